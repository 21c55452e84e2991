// tests/graphics/kernel/lines_test.cpp: the line path: command encodings,
// lazy line types, clipping against textbook Cohen-Sutherland cases, the
// cut at the eye, polygons on the device and markers.
#include <algorithm>
#include <array>
#include <bit>

#include "graphics/kernel/primitives.h"
#include "kernel_fixture.h"

namespace wr::test {
namespace {

// Compares, in order, the words a capturing driver received with what each drawing call should
// have sent. The Lines fixture opens a picture and then clears the driver's log, so a test sees
// only its own output, which drawn() and describe() turn into short texts. A command word is class
// + 16 * type + 256 * argument: 21 is class 5 type 1, 53 is class 5 type 3. A nonzero status is 10
// * error + severity, so 113 is error 11 of severity 3.
constexpr int kMove = 21, kDraw = 53;

std::string describe(const CapturedCall& c) {
  char buf[96];
  // Word 0 is the command, so the reals start at 1. Four significant digits let 0.1f compare as
  // 0.1, but they also hide smaller differences; tests that need a tolerance read realArg
  // themselves.
  if (c.cls() == 5) {
    std::snprintf(buf, sizeof buf, "%s %.4g %.4g %.4g", c.type() == 1 ? "move" : (c.type() == 3 ? "draw" : "pt"),
                  c.realArg(1), c.realArg(2), c.realArg(3));
  } else {
    std::snprintf(buf, sizeof buf, "cmd %d", c.command());
  }
  return buf;
}

class Lines : public KernelTest {
 protected:
  // A picture open on the capturing PostScript device, window 0..1.
  CaptureDriver& picture(int caps = 1) {
    // captures_ owns the driver, so the returned reference dangles once captures_.clear() has run;
    // a test that clears has to call picture() again.
    CaptureDriver& d = capture(kPsType);
    d.caps = caps;
    EXPECT_EQ(NITDEV(kPsDevice), 0);
    const std::array<float, 4> w{0, 1, 0, 1};
    WINDW(w);
    EXPECT_EQ(BGNPIC(1), 0);
    d.clear();
    return d;
  }
  static std::vector<std::string> drawn(const CaptureDriver& d) {
    std::vector<std::string> r;
    for (const CapturedCall& c : d.commands()) r.push_back(describe(c));
    return r;
  }
};

TEST_F(Lines, PointsAndLineTypesTravelAsTheProtocolSays) {
  CaptureDriver& d = picture();
  EXPECT_EQ(LINE3(1, 2, 3, 7), 0);
  const std::vector<CapturedCall> c = d.commands();
  ASSERT_EQ(c.size(), 3u);
  EXPECT_EQ(c[0].command(), kMove);  // from the origin, where BGNPIC put the pen
  // The command and three reals make four words. The line type below fits in the argument of its
  // command (8 + 16 + 7 * 256 = 1816) and needs one word only.
  EXPECT_EQ(c[0].words.size(), 4u);
  EXPECT_EQ(c[1].command(), 1816);  // line type 7
  EXPECT_EQ(c[1].words.size(), 1u);
  EXPECT_EQ(c[2].command(), kDraw);
  EXPECT_EQ(c[2].words.size(), 4u);
  EXPECT_EQ(std::vector<float>({c[2].realArg(1), c[2].realArg(2), c[2].realArg(3)}), (std::vector<float>{1, 2, 3}));
}

TEST_F(Lines, LineTypeIsSentOnlyWhenItChanges) {
  CaptureDriver& d = picture();
  LINE(0.1f, 0.1f, 1);
  LINE(0.2f, 0.1f, 3);
  LINE(0.3f, 0.1f, 3);
  LINE(0.4f, 0.1f, 1);
  // The first line sends no type, since a picture begins with type 1. Type 3 goes out once for two
  // lines, and the return to 1 is a change again.
  EXPECT_EQ(d.commandWords(), (std::vector<int>{kMove, kDraw, 8 + 16 + 3 * 256, kDraw, kDraw, 8 + 16 + 256, kDraw}));
  // A new picture starts again from line type 1.
  EXPECT_EQ(ENDPIC(), 0);
  EXPECT_EQ(BGNPIC(2), 0);
  d.clear();
  LINE(0.5f, 0.5f, 1);
  EXPECT_EQ(d.commandWords(), (std::vector<int>{kMove, kDraw}));
}

TEST_F(Lines, MoveEmitsNothingAndTheNextLineStartsThere) {
  CaptureDriver& d = picture();
  LINE(0.5f, 0.5f, 1);
  d.clear();
  // Type 0 moves without drawing. The position stays pending until a visible line needs it, and
  // then goes out as the move before the draw.
  LINE(0.7f, 0.2f, 0);
  EXPECT_TRUE(d.calls().empty());
  LINE(0.9f, 0.2f, 1);
  EXPECT_EQ(drawn(d), (std::vector<std::string>{"move 0.7 0.2 0", "draw 0.9 0.2 0"}));
}

TEST_F(Lines, ClippingAgainstTheWindowAsCohenSutherland) {
  // Window 0..1 x 0..1; each case draws from the first point to the second
  // and then on to (0.5, 0.5), so that what follows a clipped end shows.
  struct Case {
    const char* name;
    float x0, y0, x1, y1;
    std::vector<std::string> out;
  };
  // In "wholly left" the first segment vanishes, and the second runs from (-1, 0.8) to (0.5, 0.5):
  // it meets x = 0 two thirds of the way, at y = 0.8 - 0.2 = 0.6. After a clipped end the next
  // segment needs a move of its own, even to the same point, as in "leaving right"; an end inside
  // the window needs none.
  const std::vector<Case> cases = {
      {"inside", 0.2f, 0.2f, 0.8f, 0.6f, {"move 0.2 0.2 0", "draw 0.8 0.6 0", "draw 0.5 0.5 0"}},
      {"wholly left", -2, 0.2f, -1, 0.8f, {"move 0 0.6 0", "draw 0.5 0.5 0"}},
      {"leaving right", 0.5f, 0.5f, 1.5f, 1.0f, {"move 0.5 0.5 0", "draw 1 0.75 0", "move 1 0.75 0", "draw 0.5 0.5 0"}},
      {"entering from below", 0.5f, -1, 0.5f, 0.5f, {"move 0.5 0 0", "draw 0.5 0.5 0", "draw 0.5 0.5 0"}},
      {"through two edges", -0.5f, 0.5f, 1.5f, 0.5f, {"move 0 0.5 0", "draw 1 0.5 0", "move 1 0.5 0", "draw 0.5 0.5 0"}},
      {"across a corner", -0.2f, 0.7f, 0.3f, 1.2f, {"move 0 0.9 0", "draw 0.1 1 0", "move 0.3571 1 0", "draw 0.5 0.5 0"}},
      {"missing a corner", -1, 0.5f, 0.5f, 2, {"move 0.5 1 0", "draw 0.5 0.5 0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CaptureDriver& d = picture();
    EXPECT_EQ(CLICTL(1), 0);
    LINE(c.x0, c.y0, 0);
    LINE(c.x1, c.y1, 1);
    LINE(0.5f, 0.5f, 1);
    EXPECT_EQ(drawn(d), c.out);
    // ENDPIC still sends to the driver, so it has to come before the driver is destroyed. The
    // kernel reset then lets the next case open the same device afresh.
    EXPECT_EQ(ENDPIC(), 0);
    captures_.clear();
    resetGraphicsKernelForTest();
  }
}

TEST_F(Lines, SegmentFromBeforeTheEyeToBehindItIsCutAtTheFarPlane) {
  CaptureDriver& d = picture();
  const std::array<float, 6> w3{-10, 10, -10, 10, -10, 10};
  WINDW3(w3);
  PERS(0, 0, 5);
  CLICTL(1);
  d.clear();
  LINE3(1, 0, 0, 0);
  LINE3(1, 0, 10, 1);  // behind the eye: w = 1 - 10 / 5
  // On the homogeneous segment (1, 0, 0, 1) .. (1, 0, 10, -1), z / w = 10
  // at t = 1/3 from the start: (1, 0, 10/3, 1/3).
  const std::vector<CapturedCall> c = d.commands();
  ASSERT_EQ(c.size(), 2u);
  EXPECT_EQ(describe(c[0]), "move 1 0 0");
  const CapturedCall& end = c[1];
  EXPECT_EQ(end.command(), kDraw);
  // x / w = 1 / (1/3) = 3. Dividing the uncut end by its w of -1 would give (-1, 0, -10), a point
  // within the window, so the cut has to come before the division.
  EXPECT_NEAR(end.realArg(1), 3, 1e-5f);
  EXPECT_NEAR(end.realArg(2), 0, 1e-6f);
  EXPECT_FLOAT_EQ(end.realArg(3), 10);
}

TEST_F(Lines, RelativeLinesAreNotTranslated) {
  CaptureDriver& d = picture();
  XLAT3(5, 0, 0);
  LINE(0, 0, 0);
  LINER(1, 0, 1);
  // The start (0, 0) is translated to (5, 0) and the offset (1, 0) is added to that, giving 6;
  // translating the offset as well would give 11. DATUSR answers in untranslated coordinates,
  // hence 1.
  EXPECT_EQ(drawn(d), (std::vector<std::string>{"move 5 0 0", "draw 6 0 0"}));
  float x, y, z;
  DATUSR(x, y, z);
  EXPECT_EQ(x, 1);
}

TEST_F(Lines, DevicePolygonIsBeginOutlineEnd) {
  CaptureDriver& d = picture();
  const std::array<float, 4> x{0.1f, 0.9f, 0.9f, 0.1f}, y{0.1f, 0.1f, 0.8f, 0.8f};
  EXPECT_EQ(POLY(x, y, 4, 1), 0);
  // 440 is 8 + 11 * 16 + 256, the begin with fill code 1, and 184 is the same word with argument
  // 0, the end. Four points give four draws because the outline is closed back to the first one,
  // where the current point stays.
  EXPECT_EQ(drawn(d), (std::vector<std::string>{"cmd 440", "move 0.1 0.1 0", "draw 0.9 0.1 0", "draw 0.9 0.8 0",
                                                "draw 0.1 0.8 0", "draw 0.1 0.1 0", "cmd 184"}));
  float cx, cy, cz;
  DATUSR(cx, cy, cz);
  EXPECT_EQ(std::vector<float>({cx, cy}), std::vector<float>({0.1f, 0.1f}));
}

TEST_F(Lines, PolygonOfTooFewOrTooManyPointsIsRefused) {
  CaptureDriver& d = picture();
  const std::vector<float> x(10001, 0.5f), y(10001, 0.5f);
  EXPECT_EQ(POLY(x, y, 2, 1), 113);
  EXPECT_EQ(d.commandWords(), (std::vector<int>{10}));  // the picture is ended
  // The refused picture hands its code to ENDPIC without another report, so the two POLY refusals
  // alone make up the 14 lines below, seven each.
  EXPECT_EQ(ENDPIC(), 113);
  EXPECT_EQ(BGNPIC(2), 0);
  EXPECT_EQ(POLY(x, y, 10001, 1), 113);
  const std::vector<std::string> lines = reportLines();
  ASSERT_EQ(lines.size(), 14u);
  EXPECT_EQ(lines[4], reportOf(11, 3, 0, 134, 3, 2)[4]);
  EXPECT_EQ(lines[5], reportOf(11, 3, 0, 134, 3, 2)[5]);
}

TEST_F(Lines, FillStyleChoosesHatchOrTheDevicesPolygon) {
  const std::array<float, 3> x{0.1f, 0.5f, 0.3f}, y{0.1f, 0.1f, 0.4f};
  {
    CaptureDriver& d = picture(1);
    EXPECT_EQ(POLY(x, y, 3, 5), 0);
    const std::vector<int> w = d.commandWords();
    EXPECT_EQ(w.front(), 12 + 16 + 256);  // fill style 1: hatched in software
    // A device polygon with fill code 5 would start with this word; none may appear when the
    // hatching is drawn as separate lines.
    EXPECT_EQ(std::count(w.begin(), w.end(), 8 + 11 * 16 + 5 * 256), 0);
    EXPECT_GT(std::count(w.begin(), w.end(), kDraw), 10);
  }
  // The inner blocks end the life of each reference d before its driver is destroyed here.
  captures_.clear();
  resetGraphicsKernelForTest();
  {
    CaptureDriver& d = picture(1 | 0x20);  // prefers patterns but fills none
    EXPECT_EQ(POLY(x, y, 3, 5), 0);
    const std::vector<int> w = d.commandWords();
    EXPECT_EQ(w.front(), 12 + 16 + 512);
    EXPECT_EQ(w[1], 8 + 11 * 16 + 2 * 256);  // sent as a hollow device polygon
    EXPECT_EQ(w.back(), 8 + 11 * 16);
  }
}

TEST_F(Lines, UnknownFillCodeDrawsTheOutlineWithAWarning) {
  CaptureDriver& d = picture();
  const std::array<float, 3> x{0.1f, 0.5f, 0.3f}, y{0.1f, 0.1f, 0.4f};
  // Severity 2 lets the call go on: the unknown code 300 is replaced by the hollow code 2, and the
  // report carries 300 as the value.
  EXPECT_EQ(POLY(x, y, 3, 300), 112);
  const std::vector<int> w = d.commandWords();
  EXPECT_EQ(w.front(), 8 + 11 * 16 + 2 * 256);
  EXPECT_EQ(w.back(), 8 + 11 * 16);
  EXPECT_EQ(reportLines(), reportOf(11, 2, 4, 134, 4, 300));
}

TEST_F(Lines, MarkersWithSizeAndClipping) {
  CaptureDriver& d = picture();
  EXPECT_EQ(MSIZE(0.02f), 0);
  LINE(0.3f, 0.4f, 0);
  EXPECT_EQ(MARKER(4), 0);
  EXPECT_EQ(MARKER(4), 0);  // size and position already known
  const std::vector<CapturedCall> c = d.commands();
  // The first marker costs three commands (size, move, marker), the second only the marker itself.
  ASSERT_EQ(c.size(), 4u);
  EXPECT_EQ(c[0].command(), 4 + 6 * 16 + 256);
  EXPECT_FLOAT_EQ(c[0].realArg(1), 0.02f);
  EXPECT_EQ(describe(c[1]), "move 0.3 0.4 0");
  EXPECT_EQ(c[2].command(), 8 + 4 * 256);
  EXPECT_EQ(c[3].command(), 8 + 4 * 256);
  d.clear();
  CLICTL(1);
  LINE(1.5f, 0.4f, 0);
  EXPECT_EQ(MARKER(4), 0);
  // The position x = 1.5 lies outside the window 0..1, so neither the marker nor a move to it is
  // sent, and the status is still 0.
  EXPECT_TRUE(d.calls().empty());
}

TEST_F(Lines, NegativeMarkerSizeKeepsThePreviousOne) {
  EXPECT_EQ(MSIZE(0.03f), 0);
  EXPECT_EQ(MSIZE(-1), 112);
  float size = 0;
  DATMAR(size);
  EXPECT_FLOAT_EQ(size, 0.03f);
  // The value in a report is an integer, so a real is passed by its bits: -1.0f is 0xBF800000, or
  // -1082130432 when read as an int.
  EXPECT_EQ(reportLines(), reportOf(11, 2, 2, 198, 1, std::bit_cast<int>(-1.0f)));
}

TEST_F(Lines, DrawingWithoutAPictureWarnsOnce) {
  openPs();
  EXPECT_EQ(LINE(0.5f, 0.5f, 1), 82);
  EXPECT_EQ(LINE(0.6f, 0.5f, 1), 82);
  float x, y, z;
  DATUSR(x, y, z);  // no picture: zeros, though the point moved
  EXPECT_EQ(std::vector<float>({x, y, z}), std::vector<float>(3, 0));
  // The report is that of the first LINE, call 2 after NITDEV; the second one returns the code in
  // silence.
  EXPECT_EQ(reportLines(), reportOf(8, 2, 2, 106, 0, 0));
}

}  // namespace
}  // namespace wr::test
