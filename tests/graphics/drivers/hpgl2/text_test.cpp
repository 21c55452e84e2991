// tests/graphics/drivers/hpgl2/text_test.cpp: the HP-GL/2 driver's labels
// with their font, size, direction, spacing and slant.
#include "graphics/drivers/hpgl2/hp2_fixture.h"

namespace wr::test {
namespace {

class Hp2Text : public Hp2Test {
 protected:
  void SetUp() override {
    open();
    beginInPlotterUnits();
    h().command(picCommand(8, 13, 0));
    mark_ = since().size();
  }
  // A text of the box start, end and up point; gives what it wrote.
  std::string text(std::string_view s, float sx, float sy, float ex, float ey, float ux, float uy) {
    h().move(sx, sy);
    h().point(5, ex, ey);
    h().point(9, ux, uy);
    h().text(s);
    const std::string all = since();
    const std::string out = all.substr(mark_);
    mark_ = all.size();
    return out;
  }
  std::size_t mark_ = 0;
};

// 10 characters on 1000 units, 200 high: width 0.67 x 100 / 400 cm, height
// 200 x 0.5 / 400 cm; direction (127, 0); extra space (0.7 - 0.67) / 0.67.
TEST_F(Hp2Text, FirstTextSetsFontSizeDirectionAndSpacing) {
  EXPECT_EQ(text("abcdefghij", 0, 0, 1000, 0, 0, 200),
            "SP1LTPW.2PA0,0SD1,4,2,1,5,0,6,0,7,48SSSI.168,.25DI127.0,.0ES.045LBabcdefghij\x07");
  // Another place, the same box: the label alone after an absolute move.
  EXPECT_EQ(text("klmnopqrst", 0, 500, 1000, 500, 0, 700), "PA0,500LBklmnopqrst\x07");
  // A text right after a text makes no move.
  h().point(5, 2000, 500);
  h().point(9, 1000, 700);
  h().text("uvwxyzabcd");
  EXPECT_EQ(since().substr(mark_), "LBuvwxyzabcd\x07");
}

TEST_F(Hp2Text, FixedPitchFontWithItsCharacterSet) {
  h().command(picCommand(8, 13, 7));
  EXPECT_EQ(text("ab", 0, 0, 1000, 0, 0, 200).substr(0, 37), "SP1LTPW.2PA0,0SD1,4,2,0,5,0,6,0,7,3SS");
  h().command(picCommand(8, 12, 8));   // character set 83
  h().command(picCommand(8, 13, 99));  // no such font: font 0
  EXPECT_EQ(text("ab", 0, 0, 1000, 0, 0, 200), "PA0,0SD1,83,2,1,5,0,6,0,7,48SSLBab\x07");
}

TEST_F(Hp2Text, ShortBaselineSelectsTheFontOnlyAndMovesOn) {
  EXPECT_EQ(text("abc", 100, 100, 100.5f, 100, 100, 300), "SP1LTPW.2PA100,100SD1,4,2,1,5,0,6,0,7,48SS");
  h().draw(500, 100);  // from the text's end, with an absolute move: 400 as 800 = 25 x 32
  EXPECT_EQ(since().substr(mark_), "PA100,100PE7?x_");
}

TEST_F(Hp2Text, SlantIsWrittenWhenItChangesAndDroppedWhenTiny) {
  text("abcdefghij", 0, 0, 1000, 0, 60, 200);  // slant 60 / 200
  const std::string small = text("abcdefghij", 0, 500, 1000, 500, 1, 700);
  const std::string none = text("abcdefghij", 0, 900, 1000, 900, 1, 1100);
  EXPECT_EQ(small, "PA0,500SLLBabcdefghij\x07");
  EXPECT_EQ(none, "PA0,900LBabcdefghij\x07");
}

TEST_F(Hp2Text, TurnedTextGivesItsDirectionInSteps) {
  // Up the page at 30 degrees: run and rise scaled to 127 at most.
  EXPECT_EQ(text("ab", 0, 0, 866, 500, -100, 173.2f).substr(0, 14), "SP1LTPW.2PA0,0");
  const std::string out = since();
  EXPECT_NE(out.find("DI127.0,73.326"), std::string::npos) << out;
}

TEST_F(Hp2Text, ControlCharactersBecomeBlanks) {
  const std::string out = text(std::string("a\x07\x1b\x0c" "b", 5), 0, 0, 1000, 0, 0, 200);
  EXPECT_EQ(out.substr(out.find("LB")), "LBa   b\x07");
}

}  // namespace
}  // namespace wr::test
