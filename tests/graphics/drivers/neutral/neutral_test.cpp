// Tests of the neutral plot file: the record layout read back by a reader
// of the framing written here (and by a Fortran program, when gfortran is
// there), the writer's edge cases, and the driver's mapping, clipping,
// line types, pens, markers and text from picture code.
#include "graphics/drivers/neutral/neutral.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>
#include <sys/resource.h>

#include "graphics/kernel/kernel.h"
#include "graphics/kernel/primitives.h"
#include "graphics/kernel/transform.h"
#include "platform/record_io.h"
#include "graphics/drivers/driver_harness.h"
#include "graphics/drivers/record_file.h"
#include "support/test_support.h"

namespace wr {
namespace {

using test::openUnit6;
using test::TempDir;
using test::unit6Records;

using Record = std::vector<float>;

std::vector<Record> recordsOf(const std::string& path) { return test::recordsOf<float>(path); }

struct Item {
  float x, y;
  int code;
  bool operator==(const Item&) const = default;
};

std::ostream& operator<<(std::ostream& o, const Item& i) { return o << "(" << i.x << "," << i.y << "," << i.code << ")"; }

// The items of the first plot of the file, its end item included.
std::vector<Item> itemsOf(const std::vector<Record>& records) {
  std::vector<float> words;
  for (const Record& r : records) words.insert(words.end(), r.begin(), r.end());
  std::vector<Item> items;
  for (std::size_t k = 0; k + 2 < words.size(); k += 3) {
    items.push_back({words[k], words[k + 1], static_cast<int>(words[k + 2])});
    if (items.back().code == 999) break;
  }
  return items;
}

Record endRecord() {
  Record r(200);
  for (int i = 0; i < 200; ++i) r[static_cast<std::size_t>(i)] = -static_cast<float>(i + 1);
  return r;
}

class Neutral : public ::testing::Test {
 protected:
  void SetUp() override {
    resetGraphicsKernelForTest();
    resetNeutralDriverForTest();
    rio::resetUnits();
    ASSERT_EQ(openUnit6(dir_), 0);
    registerNeutralDriver();
  }
  void TearDown() override {
    resetGraphicsKernelForTest();
    rio::resetUnits();
  }
  std::string connect(int unit, const char* name) {
    rio::OpenSpec spec;
    spec.file = dir_.file(name);
    spec.form = rio::Form::Unformatted;
    EXPECT_EQ(rio::open(unit, spec), 0);
    return spec.file;
  }
  // A picture of one line drawn through the kernel on unit 13, connected to
  // the file of that name: the file.
  std::string lineThroughTheKernel(const char* name) {
    const std::string file = connect(13, name);
    EXPECT_EQ(NITDEV(13), 0);
    EXPECT_EQ(BGNPIC(1), 0);
    LINE(0.25f, 0.5f, 0);
    LINE(0.75f, 0.5f, 1);
    EXPECT_EQ(ENDPIC(), 0);
    EXPECT_EQ(RLSDEV(13), 0);
    return file;
  }
  // Feeds the driver picture code directly: a command word and its reals.
  void send(int word, std::vector<float> reals = {}) {
    DrvBuf b;
    b.count() = static_cast<int>(reals.size()) + 1;
    b.command() = word;
    for (std::size_t i = 0; i < reals.size(); ++i) b.setReal(static_cast<int>(i) + 2, reals[i]);
    driverOf(14)->command(*driverOf(14), b, ctl_);
    EXPECT_EQ(b.status, 0);
  }
  void sendInt(int word, int value) {
    DrvBuf b;
    b.count() = 2;
    b.command() = word;
    b.word[2] = value;
    driverOf(14)->command(*driverOf(14), b, ctl_);
  }
  void open() {
    DrvBuf b;
    driverOf(14)->start(*driverOf(14), b, ctl_);
    ctl_.control() = 16 * 256 + 64;
    ctl_.p(1) = 0;
    ctl_.p(3) = 13 * 256 + 2;
    driverOf(14)->control(*driverOf(14), b, ctl_);
  }
  void end() {
    DrvBuf b;
    driverOf(14)->end(*driverOf(14), b, ctl_);
  }
  void move(float x, float y) { send(5 + 16, {x, y, 0}); }
  void draw(float x, float y) { send(5 + 48, {x, y, 0}); }
  // Window of plot units: 0 to 80 both ways is one plot unit per unit.
  void plotUnits() { send(4 + 11 * 16 + 6 * 256, {80, 40, 80, 40, 1, 0.5f}); }
  // Opens the plot, sets the dash scale (control 9, 2317) to the driver's
  // answer `scale` and draws a dotted half unit.
  void dottedHalfUnitAtDashScale(float scale) {
    open();
    DrvBuf b;
    b.setAnswerReal(1, scale);
    ctl_ = DevCtl{};
    ctl_.control() = 9 * 256 + 64 + 9;
    ctl_.p(1) = 2317;
    ctl_.p(4) = 1;
    driverOf(14)->control(*driverOf(14), b, ctl_);
    dottedHalfUnit();
  }
  // In plot units, a dotted line from (0, 1) half a unit along; ends the plot.
  void dottedHalfUnit() {
    plotUnits();
    send(10 + 16);
    send(8 + 16 + 3 * 256);
    move(0, 1);
    draw(0.5f, 1);
    end();
  }
  std::vector<Item> plotItems(const std::string& file) {
    rio::close(13);
    return itemsOf(recordsOf(file));
  }

  TempDir dir_;
  DevCtl ctl_;
};

TEST_F(Neutral, PlotEndingAtWord200HasNoPaddingRecord) {
  const std::string file = connect(13, "exact.plt");
  NEUOPN(0.0f, 13);
  for (int i = 0; i < 198; ++i) NEUITM(1.0f, 2.0f, 2);
  NEUITM(0.0f, 0.0f, 999);
  rio::close(13);
  const std::vector<Record> r = recordsOf(file);
  ASSERT_EQ(r.size(), 5u);
  EXPECT_EQ(r[2][197], 0.0f);
  EXPECT_EQ(r[2][199], 999.0f);
  EXPECT_EQ(r[3], endRecord());
  EXPECT_EQ(r[4], endRecord());
  EXPECT_EQ((Item{r[0][0], r[0][1], static_cast<int>(r[0][2])}), (Item{0, 13, 6}));
}

TEST_F(Neutral, EndItemAtWord199SpillsItsCodeIntoAPaddedRecord) {
  const std::string file = connect(13, "spill.plt");
  NEUOPN(0.0f, 13);
  for (int i = 0; i < 65; ++i) NEUITM(3.0f, 4.0f, 3);
  NEUITM(0.0f, 0.0f, 999);
  rio::close(13);
  const std::vector<Record> r = recordsOf(file);
  ASSERT_EQ(r.size(), 4u);
  EXPECT_EQ(r[0][198], 0.0f);
  EXPECT_EQ(r[1][0], 999.0f);
  EXPECT_EQ(r[1], [] { Record z(200, 0.0f); z[0] = 999.0f; return z; }());
  EXPECT_EQ(r[2], endRecord());
}

TEST_F(Neutral, SecondPlotOnTheUnitReplacesTheSecondEndRecord) {
  const std::string file = connect(13, "two.plt");
  NEUOPN(0.0f, 13);
  NEUITM(5.0f, 6.0f, 2);
  NEUITM(0.0f, 0.0f, 999);
  NEUOPN(0.0f, 13);  // same unit: no second start item
  NEUITM(7.0f, 8.0f, 3);
  NEUITM(0.0f, 0.0f, 999);
  rio::close(13);
  const std::vector<Record> r = recordsOf(file);
  ASSERT_EQ(r.size(), 5u);
  EXPECT_EQ(itemsOf({r[0]}), (std::vector<Item>{{0, 13, 6}, {5, 6, 2}, {0, 0, 999}}));
  EXPECT_EQ(r[1], endRecord());
  EXPECT_EQ(itemsOf({r[2]}), (std::vector<Item>{{7, 8, 3}, {0, 0, 999}}));
  EXPECT_EQ(r[3], endRecord());
  EXPECT_EQ(r[4], endRecord());

#ifdef WR_READ_RECORDS
  // The same five records as a Fortran program reads them with READ(u).
  const std::string out = dir_.file("fortran.txt");
  const std::string cmd = std::string("'") + WR_READ_RECORDS + "' '" + file + "' 200 '" + out + "'";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  std::ifstream in(out);
  std::vector<Record> fortran;
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line.substr(4));
    Record rec;
    for (long v; words >> v;) rec.push_back(std::bit_cast<float>(static_cast<std::int32_t>(v)));
    fortran.push_back(rec);
  }
  EXPECT_EQ(fortran, r);
#endif
}

TEST_F(Neutral, OpenOnAnotherUnitEndsTheOldPlotWithAMessage) {
  const std::string a = connect(13, "a.plt");
  const std::string b = connect(20, "b.plt");
  NEUOPN(0.0f, 13);
  NEUOPN(0.0f, 20);
  rio::close(13);
  rio::close(20);
  EXPECT_EQ(itemsOf(recordsOf(a)), (std::vector<Item>{{0, 13, 6}, {0, 0, 999}}));
  EXPECT_EQ(recordsOf(a).size(), 3u);
  EXPECT_TRUE(recordsOf(b).empty());  // the start item waits in the record buffer
  const std::vector<std::string> lines = unit6Records(dir_);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], " **IRREGULAR OPEN CALL ENCOUNTERED TO PLOT FILE:   20");
}

TEST_F(Neutral, WindowMapsToPlotUnitsAndPointsStayInTheStrip) {
  const std::string file = connect(13, "map.plt");
  open();
  send(4 + 11 * 16 + 6 * 256, {2, 0, 2, 0, 1, 0.5f});  // window -1 .. 1
  send(10 + 16);
  move(-1, -1);
  draw(1, 1);
  draw(3.5f, 2);    // x beyond the limit 160, y above the height
  draw(-2, -1.5f);  // below 0 both ways
  end();
  EXPECT_EQ(plotItems(file), (std::vector<Item>{{0, 13, 6}, {1, 0, 12}, {0, 0, 3}, {80, 80, 2},
                                                {160, 80, 2}, {0, 0, 2}, {0, 0, 999}}));
}

TEST_F(Neutral, MovesWaitForTheNextLine) {
  const std::string file = connect(13, "moves.plt");
  open();
  plotUnits();
  send(10 + 16);
  move(1, 1);
  move(2, 2);
  draw(3, 2);
  end();
  EXPECT_EQ(plotItems(file), (std::vector<Item>{{0, 13, 6}, {1, 0, 12}, {2, 2, 3}, {3, 2, 2}, {0, 0, 999}}));
}

TEST_F(Neutral, DottedLineOfHalfAUnit) {
  const std::string file = connect(13, "dots.plt");
  open();
  dottedHalfUnit();
  const std::vector<Item> items = plotItems(file);
  const std::vector<Item> want{{0, 13, 6}, {1, 0, 12}, {0, 1, 3}, {0.02f, 1, 2},
                               {0.27f, 1, 3}, {0.29f, 1, 2}, {0.5f, 1, 3}, {0, 0, 999}};
  ASSERT_EQ(items.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_NEAR(items[i].x, want[i].x, 1e-5) << i;
    EXPECT_EQ(items[i].code, want[i].code) << i;
  }
}

// A dash loop that cannot get along its line writes points without end:
// the test's process may write no file beyond 64 MB, so such a fault fails
// the test (SIGXFSZ) instead of filling the disc.
void limitFileSizes() {
  const rlimit limit{64u << 20, 64u << 20};
  setrlimit(RLIMIT_FSIZE, &limit);
}

// The dash scale (control 9, 2317) multiplies the dashes: at 2 the dotted
// half unit draws 0.04 and skips 0.5. A scale of 0, below 0 or not a number
// cannot get along the line (it hung the driver): it is ignored and the
// line is dotted at the scale before.
TEST_F(Neutral, DashScaleMultipliesTheDashesAndOneOfNoLengthIsIgnored) {
  limitFileSizes();
  struct Case {
    float scale;
    std::vector<Item> drawn;
  };
  const std::vector<Item> plain{{0, 1, 3}, {0.02f, 1, 2}, {0.27f, 1, 3}, {0.29f, 1, 2}, {0.5f, 1, 3}};
  const Case cases[] = {{2, {{0, 1, 3}, {0.04f, 1, 2}, {0.5f, 1, 3}}},
                        {0, plain},
                        {-1, plain},
                        {std::nanf(""), plain}};
  int k = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scale);
    resetNeutralDriverForTest();
    const std::string file = connect(13, ("scale" + std::to_string(k++) + ".plt").c_str());
    dottedHalfUnitAtDashScale(c.scale);
    std::vector<Item> want{{0, 13, 6}, {1, 0, 12}};
    want.insert(want.end(), c.drawn.begin(), c.drawn.end());
    want.push_back({0, 0, 999});
    const std::vector<Item> items = plotItems(file);
    ASSERT_EQ(items.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
      EXPECT_NEAR(items[i].x, want[i].x, 1e-5) << i;
      EXPECT_EQ(items[i].code, want[i].code) << i;
    }
  }
}

// A scale too small for the dashes to move the pen on in single precision
// is held to a thousandth: the dotted half unit is then 0.00002 drawn and
// 0.00025 skipped, about 2 x 0.5 / 0.00027 = 3704 points.
TEST_F(Neutral, TinyDashScaleIsHeldToAThousandth) {
  limitFileSizes();
  const std::string file = connect(13, "tiny.plt");
  dottedHalfUnitAtDashScale(1e-12f);
  const std::vector<Item> items = plotItems(file);
  const std::size_t points = items.size() - 4;  // open, frame, start, end of plot
  EXPECT_GE(points, 3702u);
  EXPECT_LE(points, 3706u);
  EXPECT_NEAR(items[3].x, 0.00002, 1e-7);
  EXPECT_NEAR(items[4].x, 0.00027, 1e-7);
}

TEST_F(Neutral, DashPhaseRunsOnAlongAPolylineAndAMoveResetsIt) {
  const std::string file = connect(13, "dash.plt");
  open();
  plotUnits();
  send(10 + 16);
  send(8 + 16 + 4 * 256);  // dashed: 0.25 drawn, 0.25 skipped
  move(0, 0);
  draw(0.1f, 0);
  draw(0.1f, 0.3f);  // the first dash ends 0.15 up this side
  move(1, 0);
  draw(1.3f, 0);     // a fresh pattern
  end();
  const std::vector<Item> items = plotItems(file);
  const std::vector<Item> want{{0, 13, 6}, {1, 0, 12}, {0, 0, 3}, {0.1f, 0, 2}, {0.1f, 0.15f, 2},
                               {0.1f, 0.3f, 3}, {1, 0, 3}, {1.25f, 0, 2}, {1.3f, 0, 3}, {0, 0, 999}};
  ASSERT_EQ(items.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_NEAR(items[i].x, want[i].x, 1e-5) << i;
    EXPECT_NEAR(items[i].y, want[i].y, 1e-5) << i;
    EXPECT_EQ(items[i].code, want[i].code) << i;
  }
}

TEST_F(Neutral, LineTypeTwoDotsEachVertexAfterTheFirst) {
  const std::string file = connect(13, "vertex.plt");
  open();
  plotUnits();
  send(10 + 16);
  send(8 + 16 + 2 * 256);
  move(1, 1);
  draw(2, 1);
  draw(2, 3);
  end();
  EXPECT_EQ(plotItems(file), (std::vector<Item>{{0, 13, 6}, {1, 0, 12}, {2, 1, 3}, {2, 1, 2}, {2, 3, 3},
                                                {2, 3, 2}, {0, 0, 999}}));
}

TEST_F(Neutral, PensFramesAndTheFinalClear) {
  const std::string file = connect(13, "pens.plt");
  open();
  plotUnits();
  send(10 + 16);
  sendInt(11 + 256, 9);  // above 7: pen 1, already current
  sendInt(11 + 256, 3);
  sendInt(11 + 256, 3);
  move(1, 1);
  draw(2, 2);
  send(8 + 4 * 16);  // clear: a new frame before the next line
  move(1, 1);
  draw(2, 2);
  send(8 + 4 * 16 + 255 * 256);  // the final clear ends the plot, no frame
  end();                         // nothing more
  EXPECT_EQ(plotItems(file), (std::vector<Item>{{0, 13, 6}, {3, 0, 12}, {1, 1, 3}, {2, 2, 2}, {0, 0, 16},
                                                {1, 1, 3}, {2, 2, 2}, {0, 0, 999}}));
  EXPECT_EQ(recordsOf(file).size(), 3u);
}

TEST_F(Neutral, MarkerTwelveDrawsTheSmallSquare) {
  const std::string file = connect(13, "marker.plt");
  open();
  plotUnits();
  send(10 + 16);
  send(4 + 6 * 16 + 256, {0.025f});  // half width 0.5 x 0.025 x 80 = 1
  move(10, 10);
  send(8 + 12 * 256);
  draw(20, 10);  // after a marker the line starts with a move
  end();
  // The move before it wrote the pen item; the marker writes strokes only.
  EXPECT_EQ(plotItems(file), (std::vector<Item>{{0, 13, 6}, {1, 0, 12}, {9.5f, 9.5f, 3}, {9.5f, 10.5f, 2},
                                                {10.5f, 10.5f, 2}, {10.5f, 9.5f, 2}, {9.5f, 9.5f, 2}, {10, 10, 3},
                                                {20, 10, 2}, {0, 0, 999}}));
}

TEST_F(Neutral, TextStaysInItsBoxAndLeavesThePenAtItsEnd) {
  const std::string file = connect(13, "text.plt");
  open();
  plotUnits();
  send(10 + 16);
  move(10, 10);
  send(5 + 5 * 16, {30, 10, 0});  // end of the baseline
  send(5 + 9 * 16, {10, 16, 0});  // top of the characters
  DrvBuf b;
  b.count() = 2;
  b.command() = 7 + 16 + 2 * 256;
  b.word[2] = ('H' << 8) | 'I';
  driverOf(14)->command(*driverOf(14), b, ctl_);
  // A text of no characters and one with A at the pen draw nothing.
  send(7 + 16);
  send(7 + 16 + 256, {0});
  draw(40, 10);
  end();
  const std::vector<Item> items = plotItems(file);
  ASSERT_GT(items.size(), 8u);
  int draws = 0;
  for (std::size_t i = 2; i + 3 < items.size(); ++i) {  // after the start and pen items
    EXPECT_GE(items[i].x, 10.0f);
    EXPECT_LE(items[i].x, 30.0f);
    EXPECT_GE(items[i].y, 10.0f);
    EXPECT_LE(items[i].y, 16.0f);
    draws += items[i].code == 2;
  }
  EXPECT_GE(draws, 4);  // H needs three strokes, I one
  // The line after the text starts at its end.
  EXPECT_EQ(items[items.size() - 3], (Item{30, 10, 3}));
  EXPECT_EQ(items[items.size() - 2], (Item{40, 10, 2}));
}

TEST_F(Neutral, FailedWriteIsTheStatusAtTheRelease) {
  rio::OpenSpec spec;
  spec.file = dir_.file("formatted.plt");  // a formatted unit takes no records
  ASSERT_EQ(rio::open(13, spec), 0);
  ASSERT_EQ(NITDEV(13), 0);
  ASSERT_EQ(BGNPIC(1), 0);
  for (int i = 0; i < 100; ++i) LINE(0.1f * (i % 10), 0.5f, 1);
  ASSERT_EQ(ENDPIC(), 0);
  EXPECT_EQ(RLSDEV(13), kNeutralWriteError);
}

TEST_F(Neutral, PictureThroughTheKernel) {
  const std::string file = lineThroughTheKernel("kernel.plt");
  EXPECT_EQ(plotItems(file), (std::vector<Item>{{0, 13, 6}, {1, 0, 12}, {20, 40, 3}, {60, 40, 2}, {0, 0, 999}}));
}

// A file opened anew on the unit, once the file of the plot before is
// closed, is a plot file of its own: it begins with its start item, as
// the first did.
TEST_F(Neutral, AFileOpenedAnewOnTheUnitBeginsWithItsStartItem) {
  std::array<std::string, 2> files;
  for (int k = 0; k < 2; ++k) {
    files[static_cast<std::size_t>(k)] = lineThroughTheKernel(k == 0 ? "first.plt" : "second.plt");
    ASSERT_EQ(rio::close(13), 0);
  }
  const std::vector<Item> first = plotItems(files[0]);
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first[0], (Item{0, 13, 6}));
  EXPECT_EQ(plotItems(files[1]), first);
}

// A page drawn after a mark and taken back leaves the plot file as if it
// had never been drawn: the records already written are cut off, the
// record being filled is as it was at the mark.
TEST_F(Neutral, APageTakenBackToItsMarkLeavesTheFileAsIfItWasNeverDrawn) {
  std::array<std::string, 2> files;
  for (const bool taken : {false, true}) {
    SCOPED_TRACE(taken);
    resetNeutralDriverForTest();  // each file a plot of its own
    const std::string file = connect(13, taken ? "back.plt" : "plain.plt");
    ASSERT_EQ(NITDEV(13), 0);
    std::array<int, 2> done{};
    test::drawPagesTakingOneBack(13, taken, done);
    if (taken) {
      EXPECT_EQ(done, (std::array<int, 2>{1, 1}));
    }
    ASSERT_EQ(rio::close(13), 0);
    files[taken ? 1 : 0] = test::readFile(file);
  }
  EXPECT_TRUE(files[1] == files[0]);
  EXPECT_GT(files[0].size(), 3u * 200 * 4);
}

}  // namespace
}  // namespace wr
