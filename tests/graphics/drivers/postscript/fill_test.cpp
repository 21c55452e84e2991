// tests/graphics/drivers/postscript/fill_test.cpp: the PostScript driver's
// fill areas, user patterns and images, and the coding of their rows.
#include "graphics/drivers/postscript/ps_fixture.h"

namespace wr::test {
namespace {

std::string drawing(const std::string& file) {
  const std::string b = PsTest::body(file);
  const std::size_t at = b.find("1.5 SlW\n");
  return at == std::string::npos ? b : b.substr(at + 8);
}

// The 8-bit values a coded row stands for, decoded as the prolog's UnP
// does: per channel in colour (red, green, blue per dot), one channel in
// monochrome.
std::vector<std::array<int, 3>> decode(const std::string& hex, int dots, bool colour) {
  std::vector<int> bytes;
  for (std::size_t i = 0; i + 1 < hex.size();) {
    if (!std::isxdigit(static_cast<unsigned char>(hex[i]))) {
      ++i;
      continue;
    }
    bytes.push_back(std::stoi(hex.substr(i, 2), nullptr, 16));
    i += 2;
  }
  const auto widen = [](int v) { return 2 * v > 128 ? 2 * v + 1 : 2 * v; };
  std::vector<std::array<int, 3>> out;
  std::size_t at = 0;
  if (colour) {
    std::array<int, 3> count{1, 1, 1}, last{0, 0, 0};
    for (int d = 0; d < dots; ++d) {
      std::array<int, 3> dot{};
      for (std::size_t c = 0; c < 3; ++c) {
        if (count[c] == 1) {
          const int b = bytes.at(at++);
          if (b > 128) {
            count[c] = b & 127;
          } else {
            last[c] = widen(b);
          }
        } else {
          --count[c];
        }
        dot[c] = last[c];
      }
      out.push_back(dot);
    }
    return out;
  }
  int last = 0;
  for (int b : bytes) {
    if (b > 128) {
      for (int k = 0; k < (b & 127); ++k) out.push_back({last, last, last});
    } else {
      last = widen(b);
      out.push_back({last, last, last});
    }
  }
  return out;
}

// The text between the first "<" after `from` and the ">" that closes it.
std::string hexAfter(const std::string& page, std::size_t from) {
  const std::size_t a = page.find('<', from), b = page.find('>', a);
  return page.substr(a + 1, b - a - 1);
}

class PsFill : public PsTest {
 protected:
  void triangle(int fill) {
    h().command(picCommand(8, 11, fill));
    h().move(100, 100);
    h().draw(300, 100);
    h().draw(200, 300);
    h().command(picCommand(8, 11, 0));
  }
};

TEST_F(PsFill, SolidTriangleIsClosedAndFilled) {
  open({0, 1});
  beginInDeviceUnits();
  triangle(1);
  const std::string page = drawing(finish());
  EXPECT_EQ(page.substr(0, page.find("PgEnd")), "100 100 VmS\n1 -100 200 200 0 2 VmP\n");
}

struct Pattern {
  const char* name;
  std::vector<int> options;
  int high;  // fill index high part
  int fill;
  const char* text;  // after the polygon; "" refused
};

class PsPredefined : public PsFill, public ::testing::WithParamInterface<Pattern> {};

// Tiles of 8 x 2 device units: x0 = 96, 13 across; y0 = 96 and
// (1 + 300 - 96) / 2 + 1 = 103 rows.
TEST_P(PsPredefined, FillsWithItsPatternNumbers) {
  const Pattern& c = GetParam();
  open(c.options);
  beginInDeviceUnits();
  if (c.high != 0) h().command(picCommand(12, 1) + (c.high << 10));
  triangle(c.fill);
  const std::string page = drawing(finish());
  if (*c.text == 0) {
    // Refused: the outline is drawn as lines.
    EXPECT_EQ(page.substr(0, page.find("PgEnd")), "100 100 VmS\n1 -100 200 200 0 2 VmV\n");
    return;
  }
  EXPECT_EQ(page.substr(0, page.find("PgEnd")), std::string("100 100 VmS\n0 -100 200 200 0 2 VmP\nClP 13 96 96 ") + c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Fills, PsPredefined,
    ::testing::Values(
        // Pair 2 is black and red, pattern 5: only the red has red (17, the
        // inverse of 5); green and blue nowhere (24).
        Pattern{"ColourBlackRed", {0, 1}, 0, 128 + 24 * 2 + 5, "17 24 24 103 Fpdf\n"},
        // 128 + 128: pattern 128, pair 5 is red and green, pattern 8.
        Pattern{"ColourHighPart", {0, 1}, 1, 128, "8 20 24 103 Fpdf\n"},
        // The last: magenta and yellow, pattern 23 (its inverse 11).
        Pattern{"ColourLast", {0, 1}, 0, 128 + 671, "25 11 23 103 Fpdf\n"},
        Pattern{"ColourBeyond", {0, 1}, 0, 128 + 672, ""},
        Pattern{"GreyLast", {}, 0, 128 + 23, "23 103 Fpdf\n"},
        Pattern{"GreyBeyond", {}, 0, 152, ""},
        Pattern{"NoSuchStyle", {}, 0, 8, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PsFill, UserPatternIsDefinedBeforeItsFirstFillOnEveryPage) {
  open();
  // Pattern 3: 4 by 2 dots, black and white.
  h().command(picCommand(11, 2, 11), {3, 4, 2, 1, 1, 0, 0, 0, 0, 1, 1});
  for (int page = 0; page < 2; ++page) {
    if (page == 1) h().command(picCommand(8, 4, 0));
    beginInDeviceUnits();
    triangle(3);
    triangle(3);
    h().command(picCommand(10, 0));
  }
  const std::string file = finish();
  EXPECT_EQ(occurrences(file, "0 <00817f830081>8 UdP\n"), 2);
  EXPECT_EQ(occurrences(body(file), "UdP"), 2);
  // Tiles of 8 x 4 units from y0 = 4 x (1 + 300 / 4) downward: 26 across,
  // (304 - 100) / 2 + 1 rows.
  EXPECT_EQ(occurrences(file, "ClP 26 96 304 0 4 103 Fudf\n"), 4);
  const std::size_t second = file.find("%%Page: ? 2");
  EXPECT_LT(file.find("UdP\n", second), file.find("Fudf", second));
}

TEST_F(PsFill, ColourRowsAreCodedInRunsPerChannel) {
  open({0, 1});
  beginInDeviceUnits();
  // A user pattern of 200 dots of colour 8 in one row, in two pieces.
  std::vector<int> first{7 + 256, 200, 1}, second{7, 200, 1};
  first.resize(3 + 116, 8);
  second.resize(3 + 84, 8);
  h().command(picCommand(11, 2, 119), first);
  h().command(picCommand(11, 2, 87), second);
  triangle(7);
  const std::string page = drawing(finish());
  // 219 147 112 halved: 6d 49 38, then per channel 128 + 127 and 128 + 72.
  const std::size_t def = page.find("4 <");
  ASSERT_NE(def, std::string::npos) << page;
  std::string hex = hexAfter(page, def);
  std::erase(hex, '\n');
  EXPECT_EQ(hex, "6d4938ffffffc8c8c8");
  for (const auto& dot : decode(hex, 200, true)) EXPECT_EQ(dot, (std::array<int, 3>{219, 147, 112}));
}

TEST_F(PsFill, FreeImageRowsShareOneSaveLevel) {
  open();
  beginInDeviceUnits();
  h().command(picCommand(11, 6, 5), {100, 200, 1, 0, 1});
  h().command(picCommand(11, 6, 5), {100, 201, 1, 1, 1});
  h().move(0, 0);
  h().draw(10, 10);
  const std::string page = drawing(finish());
  EXPECT_EQ(page.substr(0, page.find("PgEnd")),
            "PsS\n200 400 <007f00>3 PxW\n200 402 <0082>3 PxW\nPxE\n0 0 VmS\n1 10 10 1 VmV\n");
  for (const auto& [row, grey] : {std::pair{std::string("007f00"), std::vector<int>{0, 255, 0}},
                                  std::pair{std::string("0082"), std::vector<int>{0, 0, 0}}}) {
    const auto dots = decode(row, 3, false);
    ASSERT_EQ(dots.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(dots[i][0], grey[i]);
  }
}

TEST_F(PsFill, ImageBlockRowsMayComeInPieces) {
  open();
  beginInDeviceUnits();
  h().command(picCommand(11, 4, 6), {10, 20, 3, 2, 1, 1});  // 3 by 2 dots at (10, 20)
  h().command(picCommand(11, 6, 4), {10, 21, 1, 0});
  h().command(picCommand(11, 6, 3), {10, 21, 1});
  h().command(picCommand(11, 6, 5), {10, 20, 1, 1, 1});
  h().command(picCommand(11, 5));
  const std::string page = drawing(finish());
  EXPECT_EQ(page.substr(0, page.find("PgEnd")), "6 2 20 42 3 PhS\n<007f00> PhP\n<0082> PhP\nPxE\n");
}

}  // namespace
}  // namespace wr::test
