// tests/ui/windows/qt/graphics_qt_test.cpp: a picture drawn through the
// graphics kernel on Qt's offscreen platform: on the screen device into a
// graphics window, whose grab (a PNG file) has the curve's colour along
// the curve, the fill's inside it and the background elsewhere; on the
// printer into a PDF file that pdftoppm renders with the curve; and in the
// program, into the graphics window docked in its main window. Then the
// program run from a command file: DISPLAY of the example barge's heave
// into the docked window and to a PDF printer, the curve found in both at
// the amplitudes of the closed form the example results were made from;
// and a graph in hardware characters on the PDF printer, its texts where
// pdftotext -bbox finds them against the lines of the rendered page, and
// in the docked window, its texts written up found in the window's grab.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "app/startup.h"
#include "common/ai_services.h"
#include "graphics/kernel/kernel.h"
#include "platform/record_io.h"
#include "support/test_support.h"
#include "ui/windows/driver_test.h"
#include "ui/windows/printer/printer.h"
#include "ui/windows/qt/qt_port.h"
#include "ui/windows/screen/screen.h"
#include "tools/box/box_model.h"
#include "qt_steps.h"

namespace wr {
namespace {

namespace fs = std::filesystem;

bool red(QRgb c) { return qRed(c) > 200 && qGreen(c) < 80 && qBlue(c) < 80; }
bool green(QRgb c) { return qGreen(c) > 200 && qRed(c) < 80 && qBlue(c) < 80; }
// The printed curve is thin (0.15 mm): its pixels are red, or pink where
// the renderer blends it with the paper.
bool reddish(QRgb c) { return qRed(c) > 200 && qRed(c) - qGreen(c) > 60 && qRed(c) - qBlue(c) > 60; }
bool white(QRgb c) { return qRed(c) > 240 && qGreen(c) > 240 && qBlue(c) > 240; }

// Whether a pixel within d of (x, y) passes the test.
template <class Test>
bool near(const QImage& image, int x, int y, int d, Test test) {
  for (int dy = -d; dy <= d; ++dy) {
    for (int dx = -d; dx <= d; ++dx) {
      if (image.valid(x + dx, y + dy) && test(image.pixel(x + dx, y + dy))) return true;
    }
  }
  return false;
}

// The checks of the test picture on a grab of its window.
void checkScreenPicture(const QImage& shot) {
  // A point of the window 0 to 10 is the pixel p / 10 x N + 0.5, rows
  // counted down from the client height less one.
  const int n = std::min(shot.width(), shot.height()) - 1;
  const auto px = [&](double v) { return static_cast<int>(v / 10 * n + 0.5); };
  const auto row = [&](double v) { return shot.height() - 1 - px(v); };
  for (int i = 0; i <= 90; i += 5) {
    const double x = 0.5 + 0.1 * i;
    EXPECT_TRUE(near(shot, px(x), row(test::testCurve(x)), 1, red)) << "curve at x = " << x;
    EXPECT_TRUE(white(shot.pixel(px(x), row(test::testCurve(x) + 1.5)))) << "above the curve at x = " << x;
    EXPECT_TRUE(white(shot.pixel(px(x), row(test::testCurve(x) - 1.5)))) << "below the curve at x = " << x;
  }
  EXPECT_TRUE(green(shot.pixel(px(7.5), row(0.8))));
  int ink = 0;
  for (int y = row(9.6); y <= row(8.9); ++y) {
    for (int x = px(1); x <= px(3); ++x) ink += qGray(shot.pixel(x, y)) < 100 ? 1 : 0;
  }
  EXPECT_GT(ink, 20) << "the text";
}

// The commands that send what DISPLAY draws to the printer.
const std::string kToThePrinter = "SET PLOT FORMAT WINDOWS-PRINTER ;\nSET DISPLAY DESTINATION FILE ;\n";

class GraphicsQtTest : public ::testing::Test {
 protected:
  test::TempDir dir_;
  void SetUp() override {
    useOffscreenQt(dir_);
    rio::resetUnits();
    ASSERT_EQ(test::openUnit6(dir_), 0);
    resetGraphicsKernelForTest();
    resetScreenForTest();
    resetPrinterForTest();
    registerScreenDriver();
    registerPrinterDriver();
  }
  void TearDown() override {
    resetScreenForTest();
    resetPrinterForTest();
    resetGraphicsKernelForTest();
    rio::resetUnits();
  }
  // The command file "run.cmd": the example barge's results read, then the
  // commands.
  void commandFile(const std::string& commands) {
    fs::create_directories(dir_.path() / "examples");
    fs::copy_file(fs::path(WR_SOURCE_DIR) / "examples" / "box.OIF", dir_.path() / "examples" / "box.OIF");
    std::ofstream f(dir_.file("run.cmd"));
    f << "FILE READ OIF-FORMATTED 'examples/' 'box'\n" << commands;
  }
  // The printer made a PDF file of this name in the test's folder: its path.
  std::string pdfPrinter(ProgramDesktop& desktop, const std::string& name) {
    const std::string pdf = dir_.file(name);
    desktop.port().setProfileString("windows", "device", "PDF,PDF," + pdf);
    return pdf;
  }
};

TEST_F(GraphicsQtTest, APictureOnTheScreenAndOnAPdfPrinter) {
  ProgramDesktop desktop;
  ASSERT_TRUE(desktop.up());

  // ---- the screen: a top-level window ----
  ASSERT_EQ(NITDEV(kScreenDevice), 0);
  QWidget* window = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->objectName() == QStringLiteral("vimb_windows01") && w->isVisible()) window = w;
  }
  ASSERT_NE(window, nullptr);
  test::drawTestPicture();
  (void)desktop.port().pumpEvents(false);
  const std::string png = dir_.file("screen.png");
  ASSERT_TRUE(window->grab().save(QString::fromStdString(png)));
  const QImage shot(QString::fromStdString(png));
  ASSERT_FALSE(shot.isNull());
  checkScreenPicture(shot);
  EXPECT_EQ(RLSDEV(kScreenDevice), 0);

  // ---- the printer: a PDF file ----
  const std::string pdf = pdfPrinter(desktop, "picture.pdf");
  ASSERT_EQ(NITDEV(kPrinterDevice), 0);
  test::drawTestPicture();
  EXPECT_EQ(RLSDEV(kPrinterDevice), 0);
  ASSERT_TRUE(fs::exists(pdf));
  const test::ProgramOutput render =
      test::runWithInput("pdftoppm -r 150 -png -singlefile '" + pdf + "' '" + dir_.file("page") + "'", "");
  ASSERT_EQ(render.code, 0) << render.out;
  const QImage page(QString::fromStdString(dir_.file("page.png")));
  ASSERT_FALSE(page.isNull());
  // The curve's red, found on the page: its extent spans the data's x
  // from 0.5 to 9.5 and y from 2 to 8; the red lies along it.
  int left = page.width(), right = -1, top = page.height(), bottom = -1;
  for (int y = 0; y < page.height(); ++y) {
    for (int x = 0; x < page.width(); ++x) {
      if (!reddish(page.pixel(x, y))) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  ASSERT_GT(right - left, 50) << "no curve on the page";
  const double ymax = 8, ymin = 2;
  const double sx = (right - left) / 9.0, sy = (bottom - top) / (ymax - ymin);
  EXPECT_NEAR(sx, sy, 0.05 * sx) << "one scale across and up";
  for (int i = 0; i <= 90; i += 10) {
    const double x = 0.5 + 0.1 * i;
    const int cx = left + static_cast<int>(std::lround((x - 0.5) * sx));
    const int cy = top + static_cast<int>(std::lround((ymax - test::testCurve(x)) * sy));
    EXPECT_TRUE(near(page, cx, cy, 2, reddish)) << "curve at x = " << x;
    EXPECT_TRUE(white(page.pixel(cx, cy - static_cast<int>(1.5 * sy)))) << "above the curve at x = " << x;
  }
}

TEST_F(GraphicsQtTest, APictureInTheWindowDockedInTheMainWindow) {
  ProgramDesktop desktop;
  ASSERT_TRUE(desktop.up());
  QtSteps driver;
  QImage shot;
  WiRect docked;
  driver.steps = {
      // The main window is up: the screen device opened as the drawing
      // library opens it, as a child of the main window.
      [&] {
        if (mainWindow() == nullptr) return false;
        int hwnd = 0, found = 0;
        AIGARI("HWND", hwnd, found);
        EXPECT_EQ(found, 0);
        const int flag[] = {1};
        EXPECT_EQ(DEVOPT(flag, -16, {}, 0, {}, 0), 0);
        setDeviceOptionHandle(14, hwnd);
        EXPECT_EQ(NITDEV(kScreenDevice), 0);
        return true;
      },
      // Docked: a square area in the main window; the picture drawn there.
      [&] {
        QMainWindow* m = mainWindow();
        auto* g = m != nullptr ? m->findChild<QWidget*>(QStringLiteral("vimb_windows01")) : nullptr;
        if (g == nullptr || !g->isVisible() || g->width() != g->height() || g->width() < 100) return false;
        docked = WiRect{g->x(), g->y(), g->x() + g->width(), g->y() + g->height()};
        test::drawTestPicture();
        (void)desktop.port().pumpEvents(false);
        shot = g->grab().toImage();
        EXPECT_EQ(RLSDEV(kScreenDevice), 0);
        return true;
      },
      // Released: the window is gone from the main window.
      [&] {
        QMainWindow* m = mainWindow();
        if (m == nullptr || m->findChild<QWidget*>(QStringLiteral("vimb_windows01")) != nullptr) return false;
        m->close();
        return true;
      },
  };
  runWithStepsToTheEnd(driver, {"waverest", "/NAME=DOCK", "/STATUS=NEW"});
  ASSERT_FALSE(shot.isNull());
  EXPECT_EQ(shot.width(), docked.width());
  checkScreenPicture(shot);
}

// ---- DISPLAY of a result, from a command file ----

bool dark(QRgb c) { return qGray(c) < 128; }
bool yellow(QRgb c) { return qRed(c) > 200 && qGreen(c) > 200 && qBlue(c) < 100; }

// The longest run of drawn (not white) pixels in each column of a picture,
// or in each row, and where it ends.
struct Run {
  int length = 0, end = -1;
};
std::vector<Run> longestRuns(const QImage& image, bool columns) {
  const int lines = columns ? image.width() : image.height(), along = columns ? image.height() : image.width();
  std::vector<Run> longest(static_cast<std::size_t>(lines));
  for (int i = 0; i < lines; ++i) {
    Run& best = longest[static_cast<std::size_t>(i)];
    int run = 0;
    for (int j = 0; j < along; ++j) {
      run = white(columns ? image.pixel(i, j) : image.pixel(j, i)) ? 0 : run + 1;
      if (run > best.length) best = Run{run, j};
    }
  }
  return longest;
}

// The axes' box of a graph, from its axes (the grid lines may be dotted):
// the y axis is the first column, the x axis the last row, whose longest
// run is over half the picture's longest (its border) and short of it;
// those runs end at the axes' far ends.
struct Frame {
  int left = -1, right = -1, top = -1, bottom = -1;
};
Frame plotFrame(const QImage& image) {
  const auto axis = [](const std::vector<Run>& runs, bool last) {
    const int longest = std::max_element(runs.begin(), runs.end(), [](const Run& a, const Run& b) {
                          return a.length < b.length;
                        })->length;
    int found = -1;
    for (int i = 0; i < static_cast<int>(runs.size()); ++i) {
      const int n = runs[static_cast<std::size_t>(i)].length;
      if (2 * n <= longest || 100 * n >= 97 * longest) continue;
      found = i;
      if (!last) break;
    }
    return found;
  };
  const std::vector<Run> columns = longestRuns(image, true), rows = longestRuns(image, false);
  Frame f;
  f.left = axis(columns, false);
  f.bottom = axis(rows, true);
  if (f.left < 0 || f.bottom < 0) return Frame{};
  const Run& y = columns[static_cast<std::size_t>(f.left)];
  f.top = y.end - y.length + 1;
  f.right = rows[static_cast<std::size_t>(f.bottom)].end;
  return f;
}

// The plot frame's left side: the first of the longest columns.
int leftBorder(const QImage& image) {
  const std::vector<Run> columns = longestRuns(image, true);
  int longest = 0;
  for (const Run& r : columns) longest = std::max(longest, r.length);
  int border = 0;
  while (100 * columns[static_cast<std::size_t>(border)].length < 97 * longest) ++border;
  return border;
}

// The barge's heave amplitude per unit wave amplitude, at rest in head
// seas: the closed form the example results were made from.
double bargeHeave(double w) { return std::abs(box::motion(2, 3, 0.0f, static_cast<float>(w))); }

// The graph of the barge's heave against angular frequency: axes from 0.2
// to 1.2 rad/s and from 0 to 14, the curve straight between the five
// frequencies. In columns between them, all the curve's ink inside the
// box (rows of the horizontal grid lines left out) lies at the
// interpolated amplitude, give or take the line's steepness.
void checkHeaveGraph(const QImage& image, bool (*ink)(QRgb), const std::string& what) {
  const Frame f = plotFrame(image);
  ASSERT_GT(f.right - f.left, image.width() / 2) << what << ": no axes' box";
  ASSERT_GT(f.bottom - f.top, image.width() / 2) << what << ": no axes' box";
  const auto px = [&](double w) { return f.left + (w - 0.2) * (f.right - f.left); };
  const auto py = [&](double a) { return f.bottom - a / 14 * (f.bottom - f.top); };
  const double freq[] = {0.2, 0.4, 0.6, 0.9, 1.2};
  for (const double w : {0.3, 0.5, 0.75, 1.05, 1.15}) {
    const int k = w < 0.4 ? 0 : w < 0.6 ? 1 : w < 0.9 ? 2 : 3;
    const double w0 = freq[k], w1 = freq[k + 1], a0 = bargeHeave(w0), a1 = bargeHeave(w1);
    const double want = py(a0 + (w - w0) / (w1 - w0) * (a1 - a0));
    const double steep = std::abs(py(a1) - py(a0)) / (px(w1) - px(w0));
    const int x = static_cast<int>(std::lround(px(w)));
    int found = 0;
    for (int y = f.top + 6; y <= f.bottom - 6; ++y) {
      bool grid = false;
      for (int g = 2; g < 14; g += 2) grid = grid || std::abs(y - py(g)) < 2;
      if (grid || !ink(image.pixel(x, y))) continue;
      ++found;
      EXPECT_NEAR(y, want, 2 + steep) << what << ": ink at w = " << w;
    }
    EXPECT_GT(found, 0) << what << ": no curve at w = " << w;
  }
}

// The text of the main window's message area.
std::string messageText(QMainWindow* m) {
  std::string all;
  for (QPlainTextEdit* t : m->findChildren<QPlainTextEdit*>()) all += t->toPlainText().toStdString();
  return all;
}

// The visible main window once the command file is done (nullptr before).
QMainWindow* afterCommandFile() {
  QMainWindow* m = mainWindow();
  return m != nullptr && messageText(m).find("Closing input file: run.cmd") != std::string::npos ? m : nullptr;
}

TEST_F(GraphicsQtTest, DisplayInTheDockedWindowThenOnAPdfPrinter) {
  commandFile("DISPLAY RESPONSE-VARIABLE ( HEAVE ) ( 0 ) ( 0 )\n"
              + kToThePrinter +
              "DISPLAY RESPONSE-VARIABLE ( HEAVE ) ( 0 ) ( 0 )\n");
  ProgramDesktop desktop;
  ASSERT_TRUE(desktop.up());
  const std::string pdf = pdfPrinter(desktop, "display.pdf");
  QtSteps driver;
  QImage shot;
  test::ProgramOutput info, render;
  driver.steps = {
      // The command file done: the graph of the first DISPLAY is in the
      // graphics window docked in the main window; the second DISPLAY's
      // PDF is whole while the session still runs.
      [&] {
        QMainWindow* m = afterCommandFile();
        if (m == nullptr) return false;
        auto* g = m->findChild<QWidget*>(QStringLiteral("vimb_windows01"));
        EXPECT_NE(g, nullptr) << "no graphics window in the main window";
        if (g != nullptr) {
          EXPECT_TRUE(g->isVisible());
          EXPECT_TRUE(m->rect().contains(QRect(g->mapTo(m, QPoint(0, 0)), g->size())));
          shot = g->grab().toImage();
        }
        info = test::runWithInput("pdfinfo '" + pdf + "'", "");
        render = test::runWithInput(
            "pdftoppm -r 100 -aaVector no -png -singlefile '" + pdf + "' '" + dir_.file("display") + "'", "");
        m->close();
        return true;
      },
  };
  runWithStepsToTheEnd(driver, {"waverest", "/NAME=SHOW", "/STATUS=NEW", "/COMMAND-FILE=run.cmd"});
  EXPECT_TRUE(driver.boxes.empty()) << driver.boxes.front();
  ASSERT_FALSE(shot.isNull());
  checkHeaveGraph(shot, yellow, "window");

  // The second DISPLAY: one page of the PDF, the curve in black, read
  // before the window was closed.
  ASSERT_EQ(info.code, 0) << info.out;
  EXPECT_TRUE(std::regex_search(info.out, std::regex("Pages: +1\n"))) << info.out;
  ASSERT_EQ(render.code, 0) << render.out;
  const QImage page(QString::fromStdString(dir_.file("display.png")));
  ASSERT_FALSE(page.isNull());
  checkHeaveGraph(page, dark, "printer");
}


// No printer chosen in the profile: the DISPLAY on the printer is refused
// with the reason, and the printer is said neither connected nor flushed.
TEST_F(GraphicsQtTest, APrinterThatCannotOpenIsRefusedWithTheReason) {
  commandFile(kToThePrinter +
              "DISPLAY RESPONSE-VARIABLE ( HEAVE ) ( 0 ) ( 0 )\n");
  ProgramDesktop desktop;
  ASSERT_TRUE(desktop.up());
  QtSteps driver;
  std::string shown;
  driver.steps = {[&] {
    QMainWindow* m = mainWindow();
    if (m == nullptr) return false;
    shown = messageText(m);
    if (shown.find("Command input stopped") == std::string::npos) return false;
    m->close();
    return true;
  }};
  driver.start();
  (void)runProgramWith({"waverest", "/NAME=NONE", "/STATUS=NEW", "/COMMAND-FILE=run.cmd"});
  EXPECT_EQ(driver.failure, "") << shown;
  EXPECT_NE(shown.find("No printer is chosen: the profile entry windows/device"), std::string::npos) << shown;
  EXPECT_NE(shown.find("\",,,\" does not name a device, a driver and a port."), std::string::npos) << shown;
  EXPECT_EQ(shown.find("Online printer connected"), std::string::npos) << shown;
  EXPECT_EQ(shown.find("Plot flushed to printer"), std::string::npos) << shown;
}

// A word of `pdftotext -bbox`, in points from the page's top left corner.
struct Word {
  double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
  std::string text;
};
std::vector<Word> pdfWords(const std::string& pdf) {
  const test::ProgramOutput r = test::runWithInput("pdftotext -bbox '" + pdf + "' -", "");
  EXPECT_EQ(r.code, 0) << r.out;
  static const std::regex kWord(
      R"re(<word xMin="([-\d.]+)" yMin="([-\d.]+)" xMax="([-\d.]+)" yMax="([-\d.]+)">([^<]*)</word>)re");
  std::vector<Word> words;
  for (auto i = std::sregex_iterator(r.out.begin(), r.out.end(), kWord); i != std::sregex_iterator(); ++i) {
    const std::smatch& m = *i;
    words.push_back({std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4]), m[5]});
  }
  return words;
}

// The graph of heave and pitch in hardware characters on the printer: the
// y axis's title lies inside the plot frame, left of the axis; each y label,
// written up the page, is centred on its tick; the legend's border
// encloses its entries. Words from pdftotext -bbox, lines from the page
// rendered at 144 dots an inch (2 pixels a point).
TEST_F(GraphicsQtTest, HardwareTextOnAPdfPrinterStandsWhereItIsAimed) {
  commandFile("SET DRAWING CHARACTER-TYPE HARDWARE ;\n"
              + kToThePrinter +
              "DISPLAY RESPONSE-VARIABLE ( HEAVE PITCH ) ( 0 ) ( 0 )\n");
  ProgramDesktop desktop;
  ASSERT_TRUE(desktop.up());
  const std::string pdf = pdfPrinter(desktop, "hardware.pdf");
  QtSteps driver;
  driver.steps = {[&] {
    QMainWindow* m = afterCommandFile();
    if (m == nullptr) return false;
    m->close();
    return true;
  }};
  runWithStepsToTheEnd(driver, {"waverest", "/NAME=TEXT", "/STATUS=NEW", "/COMMAND-FILE=run.cmd"});
  const std::vector<Word> words = pdfWords(pdf);
  const test::ProgramOutput render =
      test::runWithInput("pdftoppm -r 144 -aaVector no -png -singlefile '" + pdf + "' '" + dir_.file("text") + "'", "");
  ASSERT_EQ(render.code, 0) << render.out;
  const QImage page(QString::fromStdString(dir_.file("text.png")));
  ASSERT_FALSE(page.isNull());
  const auto pt = [](int pixel) { return pixel / 2.0; };

  const int border = leftBorder(page);
  const Frame axes = plotFrame(page);
  ASSERT_GT(axes.bottom - axes.top, 100) << "no axes' box";
  ASSERT_GT(axes.left, border);

  // The y title: the "Amplitude" taller than wide.
  const auto title = std::find_if(words.begin(), words.end(), [](const Word& w) {
    return w.text == "Amplitude" && w.yMax - w.yMin > w.xMax - w.xMin;
  });
  ASSERT_NE(title, words.end());
  EXPECT_GT(title->xMin, pt(border)) << "the y title outside the frame";
  EXPECT_LT(title->xMax, pt(axes.left)) << "the y title over the axis";

  // The y labels: numbers left of the axis; the largest labels the top.
  std::vector<Word> labels;
  for (const Word& w : words) {
    if (w.xMax < pt(axes.left) && w.yMin > pt(axes.top) - 10 && std::regex_match(w.text, std::regex(R"(\d+)")))
      labels.push_back(w);
  }
  ASSERT_GE(labels.size(), 5u);
  double top = 0;
  for (const Word& w : labels) top = std::max(top, std::stod(w.text));
  for (const Word& w : labels) {
    const double tick = pt(axes.bottom) - std::stod(w.text) / top * (pt(axes.bottom) - pt(axes.top));
    EXPECT_NEAR((w.yMin + w.yMax) / 2, tick, 1.0) << "label " << w.text;
  }

  // The legend: its entries on the lines of "HEAVE" and "PITCH"; its
  // border the first column right of the entries' start dark across them.
  const auto at = [&](const std::string& text) {
    return *std::find_if(words.begin(), words.end(), [&](const Word& w) { return w.text == text; });
  };
  const Word first = at("HEAVE"), last = at("PITCH");
  double end = 0;
  for (const Word& w : words) {
    if (std::abs(w.yMin - first.yMin) < 1 || std::abs(w.yMin - last.yMin) < 1) end = std::max(end, w.xMax);
  }
  int right = -1;
  for (int x = static_cast<int>(2 * first.xMin); right < 0 && x < page.width(); ++x) {
    bool across = true;
    for (int y = static_cast<int>(2 * first.yMin) - 2; across && y <= static_cast<int>(2 * last.yMax) + 2; ++y)
      across = dark(page.pixel(x, y));
    if (across) right = x;
  }
  ASSERT_GT(right, 0) << "no legend border";
  EXPECT_GT(pt(right), end) << "the legend's border cuts its entries";
}

// The boxes of the words written up a picture between two columns: its
// dark pixels there, those touching each other (eight ways) one piece, the
// pieces that share a column and lie at most 4 rows apart one word; lines
// across (under 3 rows high) left out.
struct Box {
  int left = 0, right = 0, top = 0, bottom = 0;
  int width() const { return right - left + 1; }
  int height() const { return bottom - top + 1; }
  double middle() const { return (top + bottom) / 2.0; }
};
std::vector<Box> wordsUp(const QImage& image, int from, int to) {
  std::vector<Box> pieces;
  std::vector<char> seen(static_cast<std::size_t>(image.width() * image.height()), 0);
  const auto mark = [&](int x, int y) -> char& { return seen[static_cast<std::size_t>(y * image.width() + x)]; };
  // Whether (x, y) is no pixel of a piece or one already found.
  const auto done = [&](int x, int y) {
    return x < from || x > to || !image.valid(x, y) || !dark(image.pixel(x, y)) || mark(x, y) != 0;
  };
  for (int y0 = 0; y0 < image.height(); ++y0) {
    for (int x0 = from; x0 <= to; ++x0) {
      if (done(x0, y0)) continue;
      Box b{x0, x0, y0, y0};
      std::vector<QPoint> stack{QPoint(x0, y0)};
      mark(x0, y0) = 1;
      while (!stack.empty()) {
        const QPoint q = stack.back();
        stack.pop_back();
        b = Box{std::min(b.left, q.x()), std::max(b.right, q.x()), std::min(b.top, q.y()), std::max(b.bottom, q.y())};
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            const int x = q.x() + dx, y = q.y() + dy;
            if (done(x, y)) continue;
            mark(x, y) = 1;
            stack.emplace_back(x, y);
          }
        }
      }
      pieces.push_back(b);
    }
  }
  // Pieces in the order of their tops: each joins the last word it touches.
  std::sort(pieces.begin(), pieces.end(), [](const Box& a, const Box& b) { return a.top < b.top; });
  std::vector<Box> words;
  for (const Box& p : pieces) {
    const auto into = std::find_if(words.rbegin(), words.rend(), [&](const Box& w) {
      return p.left <= w.right && w.left <= p.right && p.top <= w.bottom + 4;
    });
    if (into == words.rend()) {
      words.push_back(p);
    } else {
      *into = Box{std::min(into->left, p.left), std::max(into->right, p.right), into->top, std::max(into->bottom, p.bottom)};
    }
  }
  std::erase_if(words, [](const Box& w) { return w.height() < 3; });
  return words;
}

// The graph of heave in hardware characters in the docked window: the y
// axis's title, right-aligned to the axis's top end and written up it, ends
// there, inside the window and left of the axis; each y label, centred on
// its tick and written up, has its middle on the tick's row, one label a
// tick from 0 to 14.
TEST_F(GraphicsQtTest, HardwareTextInTheDockedWindowStandsWhereItIsAimed) {
  commandFile("SET DRAWING CHARACTER-TYPE HARDWARE ;\n"
              "DISPLAY RESPONSE-VARIABLE ( HEAVE ) ( 0 ) ( 0 )\n");
  ProgramDesktop desktop;
  ASSERT_TRUE(desktop.up());
  QtSteps driver;
  QImage shot;
  driver.steps = {[&] {
    QMainWindow* m = afterCommandFile();
    if (m == nullptr) return false;
    auto* g = m->findChild<QWidget*>(QStringLiteral("vimb_windows01"));
    EXPECT_NE(g, nullptr) << "no graphics window in the main window";
    if (g != nullptr) shot = g->grab().toImage();
    m->close();
    return true;
  }};
  runWithStepsToTheEnd(driver, {"waverest", "/NAME=TEXT", "/STATUS=NEW", "/COMMAND-FILE=run.cmd"});
  ASSERT_FALSE(shot.isNull());
  checkHeaveGraph(shot, yellow, "window");
  const int border = leftBorder(shot);
  const Frame axes = plotFrame(shot);
  ASSERT_GT(axes.left, border);

  std::vector<Box> words = wordsUp(shot, border + 1, axes.left - 1);
  ASSERT_FALSE(words.empty()) << "no text written up left of the axis";
  // The title: "Amplitude", the tallest, over three times taller than wide.
  const auto title = std::max_element(words.begin(), words.end(), [](const Box& a, const Box& b) {
    return a.height() < b.height();
  });
  EXPECT_GT(title->height(), 3 * title->width()) << "no y title";
  EXPECT_NEAR(title->top, axes.top, 3) << "the y title does not end at the axis's top";
  const Box t = *title;
  words.erase(title);

  // The labels: the others, right of the title; one on each tick, give or
  // take the glyphs' bearings (a centred label started from the tick's row
  // would stand half its length, 4 pixels or more, above it).
  const auto row = [&](int a) { return axes.bottom - a / 14.0 * (axes.bottom - axes.top); };
  for (int a = 0; a <= 14; a += 2) {
    const auto on = std::count_if(words.begin(), words.end(), [&](const Box& w) {
      return w.left > t.right && std::abs(w.middle() - row(a)) <= 2.5;
    });
    EXPECT_EQ(on, 1) << "the label of " << a;
  }
}

}  // namespace
}  // namespace wr
