// tests/graphics/kernel/text_test.cpp: text: escape sequences, pieces,
// justification, rotation, clipping of hardware text, lazy attributes,
// measuring, and stroke text against the glyph programs of the font table.
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

#include "graphics/kernel/primitives.h"
#include "kernel_fixture.h"

namespace wr::test {
namespace {

// Checks text output by turning captured commands into short strings: class 5 is a point, class 7
// a piece of text, and the rest appear as bare command words. Each test opens a picture through
// the Text fixture, calls CHARC, and compares the strings with positions worked out from the cell
// size. Hardware text sends a start, an anchor one cell height above it, an end and then the
// characters; stroke text sends moves and draws computed from the glyph table. Both leave the
// current point after the text, unless justification shifts the start. Loops over cases destroy
// the driver and reset the kernel before the next picture.
std::string show(const CapturedCall& c) {
  char buf[96];
  if (c.cls() == 5) {
    const char* kind = c.type() == 1 ? "move" : c.type() == 3 ? "draw" : c.type() == 5 ? "end" : "anchor";
    std::snprintf(buf, sizeof buf, "%s %.4g %.4g", kind, c.realArg(1), c.realArg(2));
  } else if (c.cls() == 7) {
    std::snprintf(buf, sizeof buf, "text %s", c.text().c_str());
  } else {
    std::snprintf(buf, sizeof buf, "cmd %d", c.command());
  }
  return buf;
}

class Text : public KernelTest {
 protected:
  // A picture on the capturing device, window 0..10, cells 0.5 x 1, the
  // pen at (x, y); hardware text unless `software`.
  CaptureDriver& picture(float x, float y, bool software = false, int reply2 = 0) {
    CaptureDriver& d = capture(kPsType);
    // Set before NITDEV so that the opening already finds it. The tests use 0x100 for a device
    // that measures text and 0x2 for one that strokes it.
    d.reply2 = reply2;
    EXPECT_EQ(NITDEV(kPsDevice), 0);
    const std::array<float, 4> w{0, 10, 0, 10};
    WINDW(w);
    CSIZES(0.5f, 1.0f);
    SOFCHA(software ? 1 : 0);
    EXPECT_EQ(BGNPIC(1), 0);
    // A move sends nothing yet; it sets the current point from which the next CHARC starts. BGNPIC
    // puts the pen at the origin, so this has to come after it.
    LINE(x, y, 0);
    d.clear();
    return d;
  }
  static std::vector<std::string> shown(const CaptureDriver& d, bool textOnly = false) {
    std::vector<std::string> r;
    for (const CapturedCall& c : d.commands()) {
      if (!textOnly || c.cls() == 7) r.push_back(show(c));
    }
    return r;
  }
  static std::array<float, 3> current() {
    std::array<float, 3> p{};
    DATUSR(p[0], p[1], p[2]);
    return p;
  }
};

TEST_F(Text, EscapeSequences) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> out;
    int status;
  };
  // Lower case adds 0x20, which also turns "[" into "{"; the shift adds 0x80, so "B" (0x42)
  // becomes 0xC2. The literal "\x85" "B" is split because a hex escape would otherwise take the B
  // as a digit. The string with NULs is given its length, 5, since it would end at the first NUL
  // without it; two NULs turn into blanks and the third stops the text with a warning.
  const std::vector<Case> cases = {
      {"new line", "AB*NCD", {"text AB", "text CD"}, 0},
      {"lower case", "*LABC[*UDE", {"text abc{DE"}, 0},
      {"escape doubled", "x**y", {"text x*y"}, 0},
      {"end of text", "AB*.CD", {"text AB"}, 0},
      {"nothing", "A*PB", {"text AB"}, 0},
      {"shifted", "A*SB", {"text A\xC2"}, 0},
      {"controls become blanks", "A\x01\x85" "B", {"text A  B"}, 0},
      {"unknown escape", "AB*XCD", {"text AB"}, 172},
      {"three NULs", std::string("A\0\0\0B", 5), {"text A  "}, 172},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CaptureDriver& d = picture(1, 1);
    EXPECT_EQ(CHARC(c.text), c.status);
    EXPECT_EQ(shown(d, true), c.out);
    captures_.clear();
    resetGraphicsKernelForTest();
  }
}

TEST_F(Text, NewLineStartsUnderTheFirstCharacter) {
  CaptureDriver& d = picture(1, 3);
  EXPECT_EQ(CHARC("AB*NCD"), 0);
  // Two cells of 0.5 put the end at x = 2, and the anchor lies one cell height above the start.
  // The second line begins at x = 1 again, one height lower, and sends no attributes because they
  // still hold.
  EXPECT_EQ(shown(d), (std::vector<std::string>{
                          "cmd 712", "cmd 216", "move 1 3", "anchor 1 4", "end 2 3", "cmd 628", "cmd 580",
                          "text AB", "move 1 2", "anchor 1 3", "end 2 2", "text CD"}));
  EXPECT_EQ(current(), (std::array<float, 3>{2, 2, 0}));
}

TEST_F(Text, LowerCaseEndsWithTheText) {
  CaptureDriver& d = picture(1, 1);
  CHARC("*Lab");
  CHARC("CD");
  // The second call starts in upper case although the first never left lower case with an escape.
  EXPECT_EQ(shown(d, true), (std::vector<std::string>{"text ab", "text CD"}));
}

TEST_F(Text, JustificationMovesTheStartAndKeepsTheCurrentPoint) {
  struct Case {
    float jx, jy;
    float startX, startY;
    std::array<float, 3> after;
  };
  // The width of "ABCD" is 4 cells less the gap after the last body:
  // 4 x 0.5 - 0.3 x 0.5 = 1.85.
  const Case cases[] = {{0, 0, 5, 5, {7, 5, 0}},
                        {0.5f, 0, 5 - 0.925f, 5, {5, 5, 0}},
                        {1, 0.5f, 5 - 1.85f, 4.5f, {5, 5, 0}}};
  // With jx = 0 the point advances by the full 4 * 0.5 = 2, the last gap included; in the other
  // two cases it stays at (5, 5). A jy of 0.5 lowers the start by half the cell height, to 4.5.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.jx);
    CaptureDriver& d = picture(5, 5);
    CJUST(c.jx, c.jy);
    EXPECT_EQ(CHARC("ABCD"), 0);
    const std::vector<CapturedCall> cmds = d.commands();
    // Attribute words may come first, so the start is taken from the first class 5 command.
    const auto move = std::find_if(cmds.begin(), cmds.end(), [](const CapturedCall& k) { return k.cls() == 5; });
    ASSERT_NE(move, cmds.end());
    EXPECT_NEAR(move->realArg(1), c.startX, 1e-5f);
    EXPECT_NEAR(move->realArg(2), c.startY, 1e-5f);
    EXPECT_EQ(current(), c.after);
    captures_.clear();
    resetGraphicsKernelForTest();
  }
}

TEST_F(Text, RotationTurnsTheBaseline) {
  CaptureDriver& d = picture(1, 1);
  CROTAD(90);
  EXPECT_EQ(CHARC("AB"), 0);
  const std::vector<std::string> s = shown(d);
  ASSERT_GE(s.size(), 5u);
  // Entries 0 and 1 are attribute words. After the 90 degree turn the two cells run upwards from y
  // = 1 to 2, and the cell height runs towards -x.
  EXPECT_EQ(s[2], "move 1 1");
  EXPECT_EQ(s[3], "anchor 0 1");  // up is -x
  EXPECT_EQ(s[4], "end 1 2");
}

TEST_F(Text, LongTextGoesInPiecesOfEighty) {
  CaptureDriver& d = picture(0, 1);
  CSIZES(0.1f, 0.2f);
  EXPECT_EQ(CHARC(std::string(100, 'A')), 0);
  std::vector<int> counts;
  for (const CapturedCall& c : d.commands()) {
    // The argument of a text command is its number of characters. The pen ends after both pieces,
    // at 100 * 0.1 = 10.
    if (c.cls() == 7) counts.push_back(c.argument());
  }
  EXPECT_EQ(counts, (std::vector<int>{80, 20}));
  EXPECT_NEAR(current()[0], 10, 1e-4f);
}

TEST_F(Text, MeasuredWidthIsTheWidestLineLessTheLastGap) {
  picture(1, 1);
  float width = 0;
  int lines = 0;
  EXPECT_EQ(DATCXC("ABC*NDE", width, lines), 0);
  // The first line is wider: three cells make 1.5, less the 0.15 gap after the last body, 1.35.
  EXPECT_FLOAT_EQ(width, 3 * 0.5f - 0.15f);
  EXPECT_EQ(lines, 2);
}

TEST_F(Text, DeviceMeasuresTextWhenItCan) {
  CaptureDriver& d = picture(1, 1, false, 0x100);
  // The driver reports twice the estimated extent.
  d.onControl = [](DrvBuf&, DevCtl& c) {
    // Other control calls pass through untouched. Function 10 appears as 74 in the low byte of the
    // control word below, that is 64 + 10.
    if (c.function() != 10) return;
    c.setRealP(2, 2 * c.realP(2));
    c.setRealP(3, 2 * c.realP(3));
  };
  float width = 0;
  int lines = 0;
  EXPECT_EQ(DATCXC("ABC", width, lines), 0);
  // The device's answer replaces the estimate of 1.5, and the gap is still taken off afterwards: 3
  // - 0.15 = 2.85.
  EXPECT_NEAR(width, 2 * 1.5f - 0.15f, 1e-5f);
  const CapturedCall& measure = d.calls().back();
  EXPECT_EQ(measure.control, 5 * 256 + 74);
  // The count of three characters is passed negated.
  EXPECT_EQ(measure.params[0], -3);
}

TEST_F(Text, ClippedHardwareTextDrawsTheCharactersWhollyInside) {
  struct Case {
    float x;
    std::string drawn;
    float anchorX;
  };
  // Bodies are 0.35 wide in cells of 0.5; the window ends at 0 and 10.
  const Case cases[] = {{8, "ABCD", 8}, {-1, "CDEFGH", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    CaptureDriver& d = picture(c.x, 5);
    CLICTL(1);
    EXPECT_EQ(CHARC("ABCDEFGH"), 0);
    const std::vector<std::string> texts = shown(d, true);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], "text " + c.drawn);
    for (const CapturedCall& k : d.commands()) {
      if (k.cls() == 5 && k.type() == 9) {
        EXPECT_FLOAT_EQ(k.realArg(1), c.anchorX);
      }
    }
    // The advance counts the eight cells, 8 * 0.5 = 4, including those that were clipped away.
    EXPECT_FLOAT_EQ(current()[0], c.x + 4);  // after the whole text
    captures_.clear();
    resetGraphicsKernelForTest();
  }
}

TEST_F(Text, AttributesAreSentOnceAPictureUntilTheyChange) {
  CaptureDriver& d = picture(1, 1);
  auto attributeWords = [&] {
    std::vector<int> r;
    for (const CapturedCall& c : d.commands()) {
      if (c.cls() == 8 || c.cls() == 4) r.push_back(c.command());
    }
    // Clearing after each reading makes the next call return only what was sent in between.
    d.clear();
    return r;
  };
  CHARC("A");
  EXPECT_EQ(attributeWords(), (std::vector<int>{712, 216, 628, 580}));
  CHARC("B");
  EXPECT_TRUE(attributeWords().empty());
  CFONT(3);
  CJUST(0, 0);
  CHARC("C");
  // The word 628 for the character body is missing because the cell size did not change.
  EXPECT_EQ(attributeWords(), (std::vector<int>{712, 8 + 13 * 16 + 3 * 256, 580}));
  ENDPIC();
  BGNPIC(2);
  d.clear();
  CHARC("D");
  // A new picture sends the whole set again, with font 3 kept from the picture before.
  EXPECT_EQ(attributeWords(), (std::vector<int>{712, 8 + 13 * 16 + 3 * 256, 628, 580}));
}

TEST_F(Text, LiteralTextPrintsAsWritten) {
  CaptureDriver& d = picture(1, 1);
  // Each asterisk is doubled, five becoming ten, and CHARC turns each pair back into one.
  EXPECT_EQ(literalText("SPC*****"), "SPC**********");
  EXPECT_EQ(CHARC(literalText("SPC*****")), 0);
  EXPECT_EQ(shown(d, true), (std::vector<std::string>{"text SPC*****"}));
}

TEST_F(Text, EscapeCharacterThatCannotBeUsedIsRefused) {
  CaptureDriver& d = picture(1, 1);
  EXPECT_EQ(CESCAP("#"), 0);
  EXPECT_EQ(CESCAP("\x1f"), 113);
  EXPECT_EQ(d.commandWords(), (std::vector<int>{10}));  // the picture was ended
  BGNPIC(2);
  d.clear();
  CHARC("a#Nb*c");
  // The refused call left "#" in force, so "#N" starts a new line and "*" is an ordinary
  // character.
  EXPECT_EQ(shown(d, true), (std::vector<std::string>{"text a", "text b*c"}));
}

// ---- stroke text ----

TEST_F(Text, StrokeTextFollowsTheGlyphPrograms) {
  // Cells 0.4 x 0.6: grid units 0.4 x 0.7 / 4 = 0.07 across and
  // 0.6 x 0.5 / 6 = 0.05 up. "A" is 76 02 70 04 63 03 31 00: draw (2,6),
  // draw (4,0), move (3,3), draw (1,3); "!" is 22 32 42 56 00: move (2,0),
  // a dot, move (2,2), draw (2,6).
  CaptureDriver& d = picture(1, 1, true);
  CSIZES(0.4f, 0.6f);
  EXPECT_EQ(CHARC("A!"), 0);
  // Each point is the glyph's origin plus its grid units: (2, 6) in "A" is 1 + 2 * 0.07 = 1.14 and
  // 1 + 6 * 0.05 = 1.3. The "!" starts one cell later, at 1.4, and its dot is a draw of zero
  // length.
  EXPECT_EQ(shown(d), (std::vector<std::string>{"move 1 1", "draw 1.14 1.3", "draw 1.28 1", "move 1.21 1.15",
                                                "draw 1.07 1.15", "move 1.54 1", "draw 1.54 1", "move 1.54 1.1",
                                                "draw 1.54 1.3"}));
  const std::array<float, 3> p = current();
  EXPECT_NEAR(p[0], 1.8f, 1e-6f);
  EXPECT_EQ(p[1], 1);
}

TEST_F(Text, StrokeTextTurnsGlyphAndAdvanceTogether) {
  CaptureDriver& d = picture(1, 1, true);
  CSIZES(0.4f, 0.6f);
  CROTAD(90);
  EXPECT_EQ(CHARC("!"), 0);
  const std::vector<std::string> s = shown(d);
  ASSERT_FALSE(s.empty());
  // A quarter turn makes (0.14, 0.3) into (-0.3, 0.14), which added to (1, 1) gives (0.7, 1.14).
  // The advance of 0.4 goes to y as well.
  EXPECT_EQ(s.back(), "draw 0.7 1.14");  // (2, 6) is (0.14, 0.3), turned
  EXPECT_NEAR(current()[1], 1.4f, 1e-6f);
  EXPECT_NEAR(current()[0], 1, 1e-6f);
}

TEST_F(Text, ControlCharacterDrawsNothingButAdvances) {
  CaptureDriver& d = picture(1, 1, true);
  CSIZES(0.4f, 0.6f);
  EXPECT_EQ(CHARC("\x01!"), 0);
  // "!" stands in the second cell: 1 + 0.4 + 2 * 0.07 = 1.54.
  EXPECT_EQ(shown(d).front(), "move 1.54 1");
}

// The strokes of a code as the table's bytes say, read here by a decoder of
// the byte layout: (pen, x, y) on the grid.
std::vector<std::array<int, 3>> decode(int code, int variant) {
  // Four bits hold a signed coordinate: 0 to 10 stand for themselves and 11 to 15 for -1 to -5.
  auto value = [](int n) { return n <= 10 ? n : 10 - n; };
  std::vector<std::array<int, 3>> out;
  std::vector<int> stack;
  int p = G1CHIX(code, variant), x = 0, y = 0;
  for (;;) {
    const int b = G1SBYT(p++);
    // A set top bit calls another sequence at a 12-bit address, the low four bits being its high
    // part. The return address is pushed after the second byte has been read, so the caller
    // resumes behind the whole call.
    if (b >= 128) {
      const int target = (b & 15) * 256 + G1SBYT(p++);
      stack.push_back(p);
      p = target;
      continue;
    }
    if (b >> 5 == 0) {
      // The same end byte closes a called sequence and the glyph itself; only an empty stack ends
      // the decoding.
      if (stack.empty()) break;
      p = stack.back();
      stack.pop_back();
      continue;
    }
    // x and y outlive the loop turn, so a byte that sets one coordinate keeps the other from the
    // step before.
    if (b >> 5 == 1) x = value(b & 15);
    if (b >> 5 == 2) y = value(b & 15);
    if (b >> 5 == 3) {
      y = value(b & 15);
      x = value(G1SBYT(p++) & 15);
    }
    // Bit 4 is the pen: 1 draws to the point, 0 moves to it.
    out.push_back({(b >> 4) & 1, x, y});
  }
  return out;
}

TEST_F(Text, SharedSequencesAndNationalGlyphsAreDrawnAsTheTableSays) {
  struct Case {
    const char* text;
    int code;
  };
  // "B" calls the sequence at 6, which calls the one at 1; with variant 2
  // "[" is drawn as the glyph of code 198.
  for (const Case c : {Case{"B", 66}, Case{"[", 198}, Case{"~", 175}}) {
    SCOPED_TRACE(c.text);
    CaptureDriver& d = picture(0, 0, true);
    CSIZES(0.4f, 0.6f);
    CHARC(c.text);
    // Each glyph starts at the pen's position; a draw after a move (or
    // after the move to the text) starts with the move to where it begins.
    std::vector<std::string> want;
    double px = 0, py = 0;
    // Starting with the pen up makes a glyph that opens with a draw get its move first. A move is
    // only written when a draw follows it, so successive moves leave one and a last move leaves
    // none.
    bool up = true;
    for (const auto& [down, x, y] : decode(c.code, 2)) {
      char from[64], to[64];
      std::snprintf(from, sizeof from, "move %.4g %.4g", px, py);
      // 0.07 and 0.05 are the grid units of a 0.4 x 0.6 cell, so the cell size set above and these
      // factors have to change together.
      std::snprintf(to, sizeof to, "draw %.4g %.4g", x * 0.07, y * 0.05);
      if (down) {
        if (up) want.emplace_back(from);
        want.emplace_back(to);
      }
      up = !down;
      px = x * 0.07;
      py = y * 0.05;
    }
    std::vector<std::string> got = shown(d);
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got, want);
    captures_.clear();
    resetGraphicsKernelForTest();
  }
}

TEST_F(Text, TheTableKeepsItsTellingEntries) {
  EXPECT_EQ(G1CHIX('!', 2), 109);
  EXPECT_EQ(G1CHIX('A', 2), 344);
  EXPECT_EQ(G1CHIX('B', 2), 352);
  const int bang[] = {0x22, 0x32, 0x42, 0x56, 0x00};
  const int a[] = {0x76, 0x02, 0x70, 0x04, 0x63, 0x03, 0x31, 0x00};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(G1SBYT(109 + i), bang[i]);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(G1SBYT(344 + i), a[i]);
  EXPECT_EQ(std::vector<int>({G1SBYT(352), G1SBYT(353), G1SBYT(6), G1SBYT(7)}), (std::vector<int>{0x80, 6, 0x80, 1}));
  // These codes lead straight to an end byte, so they draw nothing.
  for (int blank : {32, 160, 173, 182, 5}) {
    EXPECT_EQ(G1SBYT(G1CHIX(blank, 2)), 0) << blank;
  }
  EXPECT_EQ(G1CHIX(129, 2), G1CHIX('a', 2));
  EXPECT_EQ(G1CHIX(91, 2), G1CHIX(198, 2));
  EXPECT_EQ(G1CHIX(126, 2), G1CHIX(175, 2));
  // Variants 0 and 12 give the same glyph as variant 2 for this code.
  EXPECT_EQ(G1CHIX(91, 0), G1CHIX(91, 2));
  EXPECT_EQ(G1CHIX(91, 12), G1CHIX(91, 2));
  EXPECT_EQ(G1CHIX(64, 5), G1CHIX(224, 2));
  EXPECT_NE(G1CHIX(35, 1), G1CHIX(163, 2));  // ASCII "#" only in the variant block
}

TEST_F(Text, TheTableIsTheGeneratorsOutput) {
  const std::string out = dir_.file("strfnt.inc");
  const std::string cmd = std::string("python3 ") + WR_SOURCE_DIR "/tools/strfnt/make_strfnt.py > " + out;
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  // The committed table has to equal the script's output byte for byte, so a change belongs in
  // make_strfnt.py and the table is generated again. The test needs python3 on the path.
  EXPECT_EQ(readFile(out), readFile(WR_SOURCE_DIR "/graphics/kernel/strfnt_table.inc"));
}

TEST_F(Text, ProportionalFontsMeasureAndAdvanceAlike) {
  CaptureDriver& d = picture(1, 1, true);
  CFONT(1);
  // A national position draws its variant's glyph.
  CHARC("[");
  const std::vector<std::string> bracket = shown(d);
  EXPECT_FALSE(bracket.empty());
  // The pen goes back to (1, 1) so that both glyphs start at the same place and their coordinates
  // can be compared.
  LINE(1, 1, 0);
  d.clear();
  CHARC("\xC6");
  EXPECT_EQ(shown(d), bracket);
  // Glyphs have widths of their own; the pen ends where the measure says.
  float narrow = 0, wide = 0;
  int lines = 0;
  DATCXC("il", narrow, lines);
  DATCXC("mw", wide, lines);
  EXPECT_LT(narrow, wide);
  LINE(1, 1, 0);
  EXPECT_EQ(CHARC("mw"), 0);
  d.clear();
  // Moves are sent late, so the pen's position shows only when something is drawn: this line of
  // zero length brings out a move to where "mw" ended.
  LINER(0, 0, 1);
  ASSERT_FALSE(d.commands().empty());
  EXPECT_NEAR(d.commands().front().realArg(1), 1 + wide, 1e-5f);
}

TEST_F(Text, DeviceStrokesTextUnderTheCharacterMatrix) {
  CaptureDriver& d = picture(1, 1, true, 0x2);
  EXPECT_EQ(CHARC("ABC"), 0);
  const std::vector<CapturedCall> c = d.commands();
  ASSERT_EQ(c.size(), 5u);
  EXPECT_EQ(c[0].command(), 628);  // character body
  EXPECT_EQ(show(c[1]), "move 1 1");
  EXPECT_EQ(c[2].command(), 4 + 12 * 16 + 16 * 256);
  // The diagonal holds the cell width 0.5 and height 1; without rotation the other scale terms are
  // zero.
  const std::vector<float> m = {0.5f, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  for (int i = 0; i < 16; ++i) EXPECT_FLOAT_EQ(c[2].realArg(i + 1), m[static_cast<std::size_t>(i)]) << i;
  EXPECT_EQ(show(c[3]), "text ABC");
  EXPECT_EQ(c[3].type(), 2);
  EXPECT_EQ(c[4].command(), 4 + 14 * 16);
  // Three cells of 0.5 from x = 1; the kernel advances the point itself although the device
  // strokes the text.
  EXPECT_EQ(current()[0], 2.5f);
}

TEST_F(Text, CharacterAttributesInquiry) {
  CSIZES(0.3f, 0.4f);
  CJUST(0.5f, 1);
  CFONT(9);
  std::array<int, 4> ints{};
  std::array<float, 10> reals{};
  EXPECT_EQ(DATCHR(ints, 4, reals, 10), 0);
  // The escape character sits in the low byte with three blanks above it, and the font comes last.
  EXPECT_EQ(ints, (std::array<int, 4>{1, '*' | 0x20202000, 2, 9}));
  // 0.7 is the body's share of the cell width, the complement of the 0.3 gap used in the width
  // tests; the last two are the justification.
  EXPECT_EQ(reals, (std::array<float, 10>{0.3f, 0.4f, 0.7f, 0.5f, 0, 1, 0, 0, 0.5f, 1}));
}

}  // namespace
}  // namespace wr::test
