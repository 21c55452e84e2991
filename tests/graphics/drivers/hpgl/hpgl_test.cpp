// Tests of the HP-GL pen-plotter driver: the numbers and pen moves it
// writes, the open sequences and paper limits of the models, lines, line
// types, arcs, pens, texts and markers, the end of the output, the
// plotter's replies, a plotter on a pseudo-terminal that answers and one
// that stays silent; every file rendered by hp2xx.
#include "graphics/drivers/hpgl/hpgl.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "graphics/drivers/driver_harness.h"
#include "graphics/drivers/hpgl/hpgl_state.h"
#include "graphics/kernel/kernel.h"
#include "graphics/kernel/primitives.h"

namespace wr::test {
namespace {

// A one-character string rather than a char, so the expected texts below can be joined to it with
// +.
const std::string kEsc = "\x1b";

// hp2xx renders the file without an error.
void renderedByHp2xx(const std::string& path) {
  // The path stands in single quotes for the shell, so it must not hold one itself. Error output
  // is merged into the text that both checks read, and timeout turns a hanging hp2xx into a
  // nonzero code.
  const ProgramOutput r = runWithInput("timeout 60 hp2xx -q -m png -f '" + path + ".png' '" + path + "' 2>&1", "");
  EXPECT_EQ(r.code, 0) << r.out;
  // "rror" matches both "Error" and "error", so a message printed along with exit code 0 still
  // fails the test.
  EXPECT_EQ(r.out.find("rror"), std::string::npos) << r.out;
}

// Kernel and driver keep their state outside the fixture, so each test resets both before and
// after. A test that goes through open() also has its finished file rendered in TearDown; tests
// that build their own harness or call the kernel leave h_ null and are skipped there.
class Hpgl : public ::testing::Test {
 protected:
  void SetUp() override {
    resetGraphicsKernelForTest();
    resetHpglDriverForTest();
    // SilentPlotterEndsTheWaitWithAnError counts on this timing to finish within its five seconds.
    // TearDown puts the default value back.
    setHpglTiming({1, 300, 20});
    registerHpglDrivers();
  }
  void TearDown() override {
    // The flush has to come before the close, because the last bytes may still lie in the driver's
    // buffer, and hp2xx must read a complete file.
    if (h_ && !h_->path().empty() && h_->descriptor() >= 0) {
      hpgl::flush();
      h_->closeFile();
      renderedByHp2xx(h_->path());
    }
    resetHpglDriverForTest();
    setHpglTiming({});
    resetGraphicsKernelForTest();
  }
  // The device of an external number offline on a file: options 2 on.
  DriverHarness& open(int external, std::vector<int> options) {
    // Assigning drops the previous harness, so only the last one is left for TearDown. The file
    // name depends on the external number alone: two opens of device 80 in one test use the same
    // plot80.hpgl.
    h_ = std::make_unique<DriverHarness>(*driverOf(deviceTypeOf(external)), external);
    h_->open(dir_.file("plot" + std::to_string(external) + ".hpgl"), options);
    return *h_;
  }
  std::string written() {
    // Without the flush the contents would lack what is still buffered. Tests take
    // written().size() as a mark and later compare only the text behind it.
    hpgl::flush();
    return h_->contents();
  }
  // Kernel units equal to plotter units.
  void plotterUnits(float s) { h_->reals(picCommand(4, 11, 6), {s, s / 2, s, s / 2, 1, 0.5f}); }

  // Declared before h_, so it is destroyed after it: the harness goes while its directory still
  // exists.
  TempDir dir_;
  std::unique_ptr<DriverHarness> h_;
};

// Formats through the driver's own output buffer and reads it back without a device. The fill
// count is cleared first and last, so nothing is left over for a later flush. The text must stay
// below the 228 bytes at which put() sends the buffer out.
std::string numbers(std::initializer_list<double> values) {
  hpgl::st().fill = 0;
  for (double v : values) {
    hpgl::putReal(v);
    hpgl::put(' ');
  }
  std::string s;
  for (int i = 0; i < hpgl::st().fill; ++i) s += static_cast<char>(hpgl::st().buffer[static_cast<std::size_t>(i)]);
  hpgl::st().fill = 0;
  return s;
}

TEST_F(Hpgl, RealsInTheShortForm) {
  // At most three decimals and at least one, with no zero before the point: 1.0004 rounds to 1.0,
  // 3.9996 carries over to 4.0, and -0.25 becomes -.25.
  EXPECT_EQ(numbers({20.0, 0.0, 1.25, 1.105, 2.5, -0.25, 1.0004, 3.9996, 0.5}),
            "20.0 .0 1.25 1.105 2.5 -.25 1.0 4.0 .5 ");
}

TEST_F(Hpgl, PenMovesFormOneRelativeList) {
  hpgl::State& s = hpgl::st();
  // No device is open here; the test reads the buffer itself and must not reach the point where it
  // would be written.
  s.descriptor = -1;
  s.moveMode = 2;
  hpgl::penMove(10, 0, 1);
  hpgl::penMove(10, 10, 1);
  hpgl::penMove(20, 15, 0);
  std::string out;
  for (int i = 0; i < s.fill; ++i) out += static_cast<char>(s.buffer[static_cast<std::size_t>(i)]);
  // From the origin the steps are 10,0 and then 0,10, joined in one PR list with the pen down. The
  // move to (20,15) is 10,5 from (10,10); it adds only PU and goes on with the same list.
  EXPECT_EQ(out, "PDPR10,0,0,10PU,10,5");
  s.fill = 0;
  // Emptying the buffer leaves the pen state alone, so the PU written above still counts for the
  // next move.
  s.moveMode = 1;
  hpgl::penMove(0, 0, 0);
  EXPECT_EQ(s.fill, 5);  // "PA0,0": the pen was already up, no "PU"
}

TEST_F(Hpgl, BufferGoesOutWhenItsLastPlaceIsFilled) {
  open(80, {0, 1, 3});
  // Reads contents() and not written(), whose flush would hide the moment at which put() itself
  // sends the buffer.
  const std::size_t before = h_->contents().size();
  // 227 bytes stay in the buffer and the 228th sends them all. The count works only because the
  // open leaves the buffer empty.
  for (int i = 0; i < 227; ++i) hpgl::put('X');
  EXPECT_EQ(h_->contents().size(), before);
  hpgl::put('Y');
  EXPECT_EQ(h_->contents().size(), before + 228);
  EXPECT_EQ(hpgl::st().fill, 0);
}

TEST_F(Hpgl, RepliesByTheirNumberOfFields) {
  // A reply is handed over with one character in each integer.
  auto parse = [](const std::string& text) {
    std::vector<int> w(text.begin(), text.end());
    return parseHpglReply(w);
  };
  EXPECT_TRUE(parse("").empty);
  EXPECT_TRUE(parse("\x06").empty);
  EXPECT_EQ(parse("12").fields, 1);
  EXPECT_EQ(parse("12").numbers[0], 12);
  const HpglReply point = parse("1000,-200,1");
  EXPECT_EQ(point.fields, 3);
  // Fields that did not arrive read as 0, here the fourth; the fields count tells them from a real
  // zero.
  EXPECT_EQ(point.numbers, (std::array<int, 4>{1000, -200, 1, 0}));
  EXPECT_EQ(parse("10,20,1,").fields, 4);  // a trailing separator counts
  EXPECT_EQ(parse("99999999999999999999").numbers[0] > 0, true);  // no overflow
}

TEST_F(Hpgl, OpenOfThe7550OfflineWritesItsSequence) {
  open(80, {0, 1, 3});
  // The V after \x07 ends the hex escape. A letter from A to F in that place would be taken into
  // the number.
  EXPECT_EQ(written(), kEsc + ".(" + kEsc + ".I30;;17:" + kEsc + ".N;19:" + kEsc + ".M;0;10:DFAP7CA5DT\x07VS;CV0;");
  // Asks for 30 integers and 2 reals. The -7 in the places behind shows that describe wrote no
  // further: it stops at 24 integers whatever is asked, and at the number of reals asked for.
  const auto [ints, reals] = h_->describe(30, 2);
  EXPECT_EQ(ints[17], 8);
  EXPECT_EQ(ints[24], -7);  // 24 integers only
  EXPECT_FLOAT_EQ(reals[0], 15970.0f / 10870);
  EXPECT_FLOAT_EQ(reals[1], 1.0f);
  EXPECT_EQ(h_->buf().word[DrvBuf::kRealBase + 3], -7);  // two reals only
  EXPECT_EQ(hpgl::st().x2, 15970);
  EXPECT_EQ(hpgl::st().y2, 10870);
}

TEST_F(Hpgl, OpenOfThe7440WritesNoSwitchingEscapes) {
  open(83, {0, 1});
  // Compared with the 7550, the leading ESC.( and the AP7, CA5 and CV0; instructions are absent.
  EXPECT_EQ(written(), kEsc + ".I30;;17:" + kEsc + ".N;19:" + kEsc + ".M;0;10:DFDT\x07VS;");
}

TEST_F(Hpgl, PaperLimitsOfTheModelsOffline) {
  struct Case {
    int external;
    std::vector<int> options;
    int x1, y1, x2, y2;
    float scale;
  };
  // The expected scale is the shorter side of the limits in plotter units: 16340 - (-16340) =
  // 32680 for the second case, 7721 for the first.
  const Case cases[] = {{4, {0, 1, 4}, 0, 0, 11040, 7721, 7721},
                        {18, {0, 1, 0, 7586}, -22790, -16340, 22790, 16340, 32680},
                        {18, {0, 1, 12080, 7580}, -24000, -16000, 24000, 16000, 32000}};
  for (const Case& c : cases) {
    // The limits live in global state, so without this reset a case could pass on values left by
    // the one before.
    resetHpglDriverForTest();
    open(c.external, c.options);
    const hpgl::State& s = hpgl::st();
    EXPECT_EQ((std::array<int, 4>{s.x1, s.y1, s.x2, s.y2}), (std::array<int, 4>{c.x1, c.y1, c.x2, c.y2}));
    EXPECT_FLOAT_EQ(s.scale, c.scale);
  }
  // The 7475 on A4: its describe reals and default pattern length.
  resetHpglDriverForTest();
  open(4, {0, 1, 4});
  const auto [ints, reals] = h_->describe(0, 6);
  EXPECT_FLOAT_EQ(reals[0], 11040.0f / 7721);
  // 7721 x 2.4875622e-5 is about 0.192. The next real, 1 / 7721, is one plotter unit as a fraction
  // of the shorter side.
  EXPECT_FLOAT_EQ(reals[3], static_cast<float>(7721 * 2.4875622e-5));
  EXPECT_FLOAT_EQ(reals[4], 1.0f / 7721);
  EXPECT_FLOAT_EQ(reals[5], 0.6f);
  EXPECT_FLOAT_EQ(hpgl::st().defaultPattern, 1.623f);
  EXPECT_EQ(hpgl::st().originX, 0.0f);
}

TEST_F(Hpgl, LinesOnA7550AfterThePictureBegins) {
  open(80, {0, 1, 3});
  // The argument is the shorter side of this paper, so a kernel coordinate of 100 comes out as 100
  // in the plot file.
  plotterUnits(10870);
  h_->command(16 + 10);
  // Marked after the picture begins, so the bytes of the open and the begin stay out of the
  // comparison.
  const std::size_t at = written().size();
  h_->move(100, 100);
  h_->move(90, 90);  // a move after a move: only the last counts
  h_->move(100, 100);
  h_->draw(150, 100);
  h_->draw(150, 150);
  // Pen, start point and line type are written once. Both lines then share one PD and one PR list:
  // (100,100) to (150,100) is 50,0, and on to (150,150) is 0,50.
  EXPECT_EQ(written().substr(at), "SP1PA100,100LTPDPR50,0,0,50");
}

TEST_F(Hpgl, LineTypesAndTheirPatternLengths) {
  struct Case {
    int external;
    int type;
    const char* lt;
  };
  // A tens digit gives the length: 25 is pattern 5 at 2.0. Without one it is a multiple of the
  // default 1.623: twice for pattern 5, 3.246, and half for pattern 3, .8115 rounded to .812. Type
  // 105 gives a negative pattern on device 80 but a positive one on device 4. Type 12 writes a
  // bare LT.
  const Case cases[] = {{80, 25, "LT5,2.0"}, {80, 5, "LT5,3.246"}, {80, 105, "LT-5,3.246"}, {4, 105, "LT5,10.0"},
                        {80, 3, "LT1,.812"}, {80, 12, "LT"}};
  for (const Case& c : cases) {
    resetHpglDriverForTest();
    open(c.external, {0, 1, c.external == 4 ? 4 : 3});
    h_->command(16 + 10);
    // Set after the open, which stores a default of its own, so that the expected lengths hold for
    // both devices.
    hpgl::st().defaultPattern = 1.623f;
    h_->command(picCommand(8, 1, c.type));
    h_->move(0.1f, 0.1f);
    const std::size_t at = written().size();
    h_->draw(0.5f, 0.5f);
    const std::string s = written().substr(at);
    EXPECT_NE(s.find(std::string(c.lt) + "PD"), std::string::npos) << c.type << " on " << c.external << ": " << s;
    // Closed and rendered inside the loop, because the next pass replaces h_ and TearDown would
    // see only the last case. written() has already flushed the buffer.
    h_->closeFile();
    renderedByHp2xx(h_->path());
  }
}

TEST_F(Hpgl, DottedLineTypeDrawsEachPointAsADot) {
  open(80, {0, 1, 3});
  plotterUnits(10870);
  h_->command(16 + 10);
  h_->command(picCommand(8, 1, 2));
  h_->move(10, 10);
  const std::size_t at = written().size();
  h_->draw(20, 10);
  // The pen travels to the end point while up and is then lowered for a relative move of 0,0,
  // which leaves the dot.
  EXPECT_EQ(written().substr(at), "LTPA20,10PDPR0,0");  // the pen was selected at the move
  h_->command(picCommand(8, 1, 1));
  h_->draw(200, 300);  // a picture of more than a dot for hp2xx
}

TEST_F(Hpgl, ArcsAndTheirLimits) {
  open(80, {0, 1, 3});
  plotterUnits(10870);
  h_->command(16 + 10);
  h_->move(2000, 1000);
  h_->point(5, 2000, 3000);  // the end
  const std::size_t at = written().size();
  h_->point(9, 2000, 2000);  // the centre
  h_->command(picCommand(8, 8, 0));
  // From (2000,1000) to (2000,3000) about (2000,2000) is half a turn, hence 180.0. The last number
  // of AA is the chord angle.
  EXPECT_EQ(written().substr(at), "PA2000,1000LTPDAA2000,2000,180.0,5.0");
  // A centre at the start point writes nothing; the next pair is absolute.
  h_->point(9, 2000, 3000);
  const std::size_t at2 = written().size();
  h_->command(picCommand(8, 8, 0));
  h_->draw(2500, 3000);
  // The pen is still down from the arc, and neither PD nor LT is repeated.
  EXPECT_EQ(written().substr(at2), "PA2500,3000");
}

TEST_F(Hpgl, PenNumbersAboveTheStallsSelectPenOne) {
  open(80, {0, 1, 3});
  plotterUnits(10870);
  h_->command(16 + 10);
  h_->command(picCommand(11, 0, 1), {9});
  h_->move(1, 1);
  h_->draw(2, 2);
  h_->command(picCommand(11, 0, 1), {1});  // the pen in use: nothing
  h_->draw(3, 3);
  const std::string s = written();
  EXPECT_EQ(occurrences(s, "SP1"), 1);
  // Counting "SP" as well as "SP1" rules out a selection of any other pen.
  EXPECT_EQ(occurrences(s, "SP"), 1);
}

TEST_F(Hpgl, TextsWriteTheirAttributesOnce) {
  open(80, {0, 1, 3});
  plotterUnits(10870);
  h_->command(16 + 10);
  h_->reals(picCommand(4, 7, 2), {0.67f, 1.0f});
  // Both texts run 2000 units to the right and reach 400 units up, so they differ only in place
  // and the second needs no new attributes.
  for (int i = 0; i < 2; ++i) {
    h_->move(1000, 1000 + 1000 * i);
    h_->point(5, 3000, 1000 + 1000 * i);
    h_->point(9, 1000, 1400 + 1000 * i);
    h_->text("AB");
  }
  h_->move(5000, 5000);
  h_->command(picCommand(8, 0, 20));  // above 14: the symbol O
  h_->move(1000, 4000);
  h_->point(5, 3000, 4000);
  h_->point(9, 1000, 4400);
  // Comes after the marker, which writes a label of its own, to show that the direction and
  // spacing written for the first text are still not repeated.
  h_->text("C");
  const std::string s = written();
  EXPECT_EQ(occurrences(s, "DI"), 1);  // horizontal throughout: the marker needs none
  EXPECT_EQ(occurrences(s, "SL"), 0);
  EXPECT_EQ(occurrences(s, "ES"), 1);
  EXPECT_NE(s.find("CS32"), std::string::npos);
  EXPECT_NE(s.find("LBAB\x07"), std::string::npos);
  EXPECT_EQ(occurrences(s, "SA"), 1);
  EXPECT_NE(s.find("LBO\x07"), std::string::npos);
  EXPECT_NE(s.find("SSSI"), std::string::npos);
}

TEST_F(Hpgl, TextBeforeAnyCharacterBodyHasAFiniteExtraSpace) {
  open(80, {0, 1, 3});
  plotterUnits(10870);
  h_->command(16 + 10);
  h_->move(1000, 1000);
  h_->point(5, 3000, 1000);
  h_->point(9, 1000, 1400);
  // No picCommand(4, 7, 2) has come before, unlike in the previous test, so the spacing rests on
  // what the open has set.
  h_->text("AB");
  // Width factor 0.67 and height factor 1 from the open.
  EXPECT_NE(written().find("ES-.005,-.5"), std::string::npos);
}

TEST_F(Hpgl, NationalCharactersOfTheSmallPlotters) {
  open(9, {0, 1});
  h_->command(16 + 10);
  h_->command(picCommand(8, 12, 4));
  h_->move(0.1f, 0.1f);
  h_->point(5, 0.5f, 0.1f);
  h_->point(9, 0.1f, 0.2f);
  h_->text("[");
  h_->command(picCommand(8, 12, 11));
  h_->move(0.1f, 0.3f);
  h_->point(5, 0.5f, 0.3f);
  h_->point(9, 0.1f, 0.4f);
  h_->text("~");
  const std::string s = written();
  EXPECT_NE(s.find("CS2"), std::string::npos);
  // One character of the text can become two in the label: "[" under set 4 goes out as "A{", and
  // "~" under set 11 as "u}".
  EXPECT_NE(s.find("LBA{\x07"), std::string::npos);
  EXPECT_NE(s.find("LBu}\x07"), std::string::npos);
}

TEST_F(Hpgl, EndOfTheOutputByModel) {
  open(18, {0, 1, 0, 7580});
  h_->command(picCommand(8, 4, 255));
  EXPECT_NE(written().find("SPNR;" + kEsc + ".)"), std::string::npos);
  resetHpglDriverForTest();
  open(4, {0, 1, 4});
  plotterUnits(7721);
  h_->command(16 + 10);
  h_->move(1000, 1000);
  h_->draw(2100, 3400);
  h_->command(picCommand(8, 4, 255));
  // The relative move takes the pen from its last point (2100,3400) back to (0,0).
  EXPECT_NE(written().find("SPPUPR-2100,-3400;"), std::string::npos);
}

TEST_F(Hpgl, WriteErrorIsTheStatusAtTheRelease) {
  DriverHarness h(*driverOf(44), 80);
  // /dev/full opens normally but fails every write with "no space left", so the error arises only
  // once the driver sends bytes. A harness of its own keeps this device out of TearDown.
  h.open("/dev/full", {0, 1, 3});
  h.command(picCommand(8, 4, 255));
  h.control(3);
  EXPECT_EQ(h.ctl().p(1), kHpglWriteError);
}

TEST_F(Hpgl, PictureThroughTheKernelRendersWithHp2xx) {
  const std::string path = dir_.file("kernel.hpgl");
  // The kernel takes a file name as one integer per character.
  std::vector<int> name(path.begin(), path.end());
  const int fd = OSOPNW(name, static_cast<int>(name.size()));
  ASSERT_GE(fd, 0);
  // The descriptor is option word 1; the words behind it are the ones the harness is given as
  // "options 2 on". NITOPT has to come before NITDEV, which opens the device with them.
  const int options[] = {fd, 0, 1, 3};
  ASSERT_EQ(NITOPT(options, 4), 0);
  ASSERT_EQ(NITDEV(80), 0);
  ASSERT_EQ(BGNPIC(1), 0);
  LINE(0.1f, 0.1f, 0);
  LINE(0.9f, 0.9f, 1);
  LINE(0.9f, 0.1f, 5);
  MARKER(3);
  LINE(0.2f, 0.5f, 0);
  EXPECT_EQ(CHARC("Plot"), 0);
  ASSERT_EQ(ENDPIC(), 0);
  ASSERT_EQ(RLSDEV(80), 0);
  // The descriptor belongs to the test and is closed only after the release, which may still write
  // to it.
  CIOCLF(fd);
  renderedByHp2xx(path);
  EXPECT_NE(readFile(path).find("SPPG;"), std::string::npos);
}

// A page drawn after a mark and taken back leaves the plot file as if it
// had never been drawn; hp2xx reads it.
TEST_F(Hpgl, APageTakenBackToItsMarkLeavesTheFileAsIfItWasNeverDrawn) {
  const auto files = pagesWithoutAndWithOneTakenBack(80, dir_.file("plain.hpgl"), dir_.file("back.hpgl"),
                                                     [](const std::string& path) {
                                                       std::vector<int> name(path.begin(), path.end());
                                                       const int fd = OSOPNW(name, static_cast<int>(name.size()));
                                                       const int options[] = {fd, 0, 1, 3};
                                                       // The chain stops at the first failure, so no device
                                                       // is opened on a bad descriptor, and -1 reports it.
                                                       return fd >= 0 && NITOPT(options, 4) == 0 && NITDEV(80) == 0
                                                                  ? fd
                                                                  : -1;
                                                     });
  EXPECT_TRUE(files[1] == files[0]);
  renderedByHp2xx(dir_.file("back.hpgl"));
}

// ---- a plotter on a pseudo-terminal ----
class FakePlotter {
 public:
  // The master end plays the plotter, and the driver is given the slave end as its line. With
  // answers false the plotter still reads everything but never replies.
  explicit FakePlotter(bool answers) : answers_(answers) {
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    EXPECT_GE(master_, 0);
    grantpt(master_);
    unlockpt(master_);
    slave_ = ::open(ptsname(master_), O_RDWR | O_NOCTTY);
    EXPECT_GE(slave_, 0);
    termios t{};
    tcgetattr(slave_, &t);
    // Raw mode stops the terminal from echoing the answers back to the master, where they would
    // look like driver output, and from translating control characters.
    cfmakeraw(&t);
    tcsetattr(slave_, TCSANOW, &t);
    thread_ = std::thread([this] { serve(); });
  }
  ~FakePlotter() {
    // The thread must have ended before the descriptors it polls are closed. It looks at stop_ at
    // least every 20 ms, so the join is short.
    stop_ = true;
    thread_.join();
    ::close(slave_);
    ::close(master_);
  }
  int line() const { return slave_; }
  std::string heard() const {
    // Returns a copy made under the lock, since the thread may be appending at the same time.
    const std::lock_guard<std::mutex> lock(mutex_);
    return heard_;
  }

 private:
  void answer(const std::string& s) { (void)!::write(master_, s.data(), s.size()); }
  void serve() {
    std::size_t scanned = 0;
    while (!stop_) {
      pollfd p{master_, POLLIN, 0};
      if (::poll(&p, 1, 20) <= 0) continue;
      char buf[256];
      const ssize_t n = ::read(master_, buf, sizeof buf);
      if (n <= 0) continue;
      const std::lock_guard<std::mutex> lock(mutex_);
      heard_.append(buf, static_cast<std::size_t>(n));
      if (!answers_) continue;
      for (;;) {  // the questions in the order they came
        // The search runs over all text heard so far, so a question split between two reads is
        // found once its rest arrives.
        const std::size_t l = heard_.find("\x1b.L", scanned), o = heard_.find("\x1b.O", scanned),
                          h = heard_.find("OH;", scanned), st = heard_.find("OS;", scanned),
                          d = heard_.find("OD;", scanned);
        // npos is the largest size_t, so a question that is absent never wins the minimum; npos as
        // the result means that none is left.
        const std::size_t first = std::min({l, o, h, st, d});
        if (first == std::string::npos) break;
        if (first == l) answer("1024\n");
        if (first == o) answer("8\n");  // ready: no paper change, buffer empty
        if (first == h) answer("0,0,15970,10870\n");
        if (first == st) answer("4\n");  // a point digitised: the operator pressed ENTER
        if (first == d) answer("100,200,0\n");
        // Each of the five questions is three characters long, the escape included, so the next
        // search starts right behind the one answered.
        scanned = first + 3;
      }
    }
  }

  bool answers_;
  int master_ = -1, slave_ = -1;
  std::atomic<bool> stop_{false};
  mutable std::mutex mutex_;
  std::string heard_;
  std::thread thread_;
};

TEST_F(Hpgl, OnlinePlotterAnswersItsStatusAndPaperLimits) {
  FakePlotter plotter(true);
  const int options[] = {plotter.line(), 0, 0};
  ASSERT_EQ(NITOPT(options, 3), 0);
  ASSERT_EQ(NITDEV(80), 0);
  std::array<int, 24> ints{};
  std::array<float, 6> reals{};
  ASSERT_EQ(DATDEV(ints, 24, reals, 6), 0);
  EXPECT_FLOAT_EQ(reals[0], 15970.0f / 10870);  // the limits the plotter gave
  EXPECT_EQ(hpgl::st().x2, 15970);
  // What went down the line cannot be taken back: no mark.
  int marked = -1;
  EXPECT_EQ(MRKDEV(marked), 0);
  EXPECT_EQ(marked, 0);
  EXPECT_EQ(RLSDEV(80), 0);
}

TEST_F(Hpgl, PenBeyondTheStallsOfThe7470IsChangedByHand) {
  FakePlotter plotter(true);
  DriverHarness h(*driverOf(10), 9);
  h.openOn(plotter.line(), {0, 0});
  h.command(16 + 10);
  h.command(picCommand(11, 0, 1), {5});
  h.move(0.1f, 0.1f);
  h.draw(0.2f, 0.2f);
  hpgl::flush();
  // The plotter reads on its own thread; the pause lets it take in the flushed bytes before they
  // are examined.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  const std::string s = plotter.heard();
  // The sheet first, then the pen: "SP" returns the pen, the operator puts
  // pen 5 in by hand and acknowledges; no "SP5" is ever written.
  EXPECT_EQ(occurrences(s, "DP;"), 2);
  // A lower bound only, since the status may be asked repeatedly while the driver waits; the
  // digitised point is fetched exactly once for each of the two stops.
  EXPECT_GE(occurrences(s, "OS;"), 2);
  EXPECT_EQ(occurrences(s, "OD;"), 2);
  EXPECT_NE(s.find("PA0,3820SPDP;"), std::string::npos);
  EXPECT_EQ(s.find("SP5"), std::string::npos);
  EXPECT_TRUE(hpgl::st().operatorPen);
  // The first number of the plotter's OD reply, "100,200,0".
  EXPECT_EQ(hpgl::st().digX, 100);
}

TEST_F(Hpgl, SilentPlotterEndsTheWaitWithAnError) {
  FakePlotter plotter(false);
  const int options[] = {plotter.line(), 0, 0};
  ASSERT_EQ(NITOPT(options, 3), 0);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(NITDEV(80), 133);  // refused, never a wait without end
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

}  // namespace
}  // namespace wr::test
