// tests/ui/windows/qt/graphics_qt_test.cpp: a picture drawn through the
// graphics kernel on Qt's offscreen platform: on the screen device into a
// graphics window, whose grab (a PNG file) has the curve's colour along
// the curve, the fill's inside it and the background elsewhere; on the
// printer into a PDF file that pdftoppm renders with the curve; and in the
// program, into the graphics window docked in its main window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/startup.h"
#include "common/ai_services.h"
#include "graphics/kernel/kernel.h"
#include "platform/record_io.h"
#include "support/test_support.h"
#include "ui/windows/driver_test.h"
#include "ui/windows/printer/printer.h"
#include "ui/windows/qt/qt_port.h"
#include "ui/windows/screen/screen.h"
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

class GraphicsQtTest : public ::testing::Test {
 protected:
  test::TempDir dir_;
  void SetUp() override {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("XDG_CONFIG_HOME", dir_.path().c_str(), 1);
    setenv("XDG_RUNTIME_DIR", dir_.path().c_str(), 1);
    fs::permissions(dir_.path(), fs::perms::owner_all, fs::perm_options::replace);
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
};

TEST_F(GraphicsQtTest, APictureOnTheScreenAndOnAPdfPrinter) {
  char program[] = "waverest";
  char* argv[] = {program, nullptr};
  WiQtDesktop desktop(1, argv);
  WiRect screen;
  ASSERT_TRUE(desktop.port().desktopRect(screen));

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
  const std::string pdf = dir_.file("picture.pdf");
  desktop.port().setProfileString("windows", "device", "PDF,PDF," + pdf);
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
  char program[] = "waverest";
  char* argv[] = {program, nullptr};
  WiQtDesktop desktop(1, argv);
  WiRect screen;
  ASSERT_TRUE(desktop.port().desktopRect(screen));  // Qt is up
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
  driver.start();
  std::string args[] = {"waverest", "/NAME=DOCK", "/STATUS=NEW"};
  char* run[] = {args[0].data(), args[1].data(), args[2].data(), nullptr};
  const std::optional<int> code = test::exitCodeOf([&] { (void)runProgram(3, run); });
  EXPECT_EQ(driver.failure, "");
  EXPECT_EQ(code, 0);
  ASSERT_FALSE(shot.isNull());
  EXPECT_EQ(shot.width(), docked.width());
  checkScreenPicture(shot);
}

}  // namespace
}  // namespace wr
