// tests/ui/windows/screen/dock_test.cpp: window 1 of the screen device as
// a child of the main window, docked beside its panes: the picture maps
// to the docked size, graphic input reaches it through the main window's
// pick filter, and releasing the device gives the room back to the
// message pane.
#include "graphics/kernel/kernel.h"
#include "graphics/kernel/primitives.h"
#include "graphics/kernel/transform.h"
#include "ui/windows/desktop_fixture.h"
#include "ui/windows/screen/screen.h"

namespace wr {
namespace {

constexpr const char* kMenu = R"(TEST:
MenuBar "# " {
  PullDownMenu "Edit" {
    MenuButton "Undo" ActTxt "Edi+Und" CbkAcc REC
  }
})";

class ScreenDock : public test::DesktopTest {
 protected:
  void SetUp() override {
    DesktopTest::SetUp();
    resetGraphicsKernelForTest();
    resetScreenForTest();
    registerScreenDriver();
  }
  void TearDown() override {
    resetScreenForTest();
    resetGraphicsKernelForTest();
    DesktopTest::TearDown();
  }
};

TEST_F(ScreenDock, WindowOneDocksInTheMainWindow) {
  start(kMenu);
  loop();
  const WiRect paneAlone = wiMessagePaneRect();
  const int child[] = {1};
  ASSERT_EQ(DEVOPT(child, -16, {}, 0, {}, 0), 0);
  setDeviceOptionHandle(14, wiMainWindow());
  ASSERT_EQ(NITDEV(kScreenDevice), 0);
  const WiHandle g = port_.graphics(1);
  ASSERT_NE(g, 0);
  EXPECT_EQ(port_.rec(g).parent, wiMainWindow());
  EXPECT_EQ(wiDockedGraphics(), g);
  // A square area above the message pane.
  const WiRect r = port_.rec(g).rect;
  EXPECT_EQ(r.width(), r.height());
  EXPECT_LT(r.bottom, wiMessagePaneRect().top);

  // The picture is drawn at the docked size: the middle of the unit
  // square is the middle of the area.
  const float window[] = {0, 1, 0, 1}, viewport[] = {0, 1, 0, 1};
  ASSERT_EQ(WINDW(window), 0);
  ASSERT_EQ(VPORT(viewport), 0);
  ASSERT_EQ(BGNPIC(1), 0);
  EXPECT_EQ(LINE(0.5f, 0.5f, 0), 0);
  EXPECT_EQ(LINE(1, 0.5f, 1), 0);
  EXPECT_EQ(ENDPIC(), 0);
  const auto lines = port_.drawnOn(g, "polyline");
  ASSERT_EQ(lines.size(), 1u);
  const int n = r.width() - 1;
  EXPECT_EQ(lines[0].points[0], (WiPoint{static_cast<int>(0.5f * n + 0.5f), n - static_cast<int>(0.5f * n + 0.5f)}));

  // A click in the docked window is a located point for graphic input.
  const GraphicsDriver& d = *driverOf(kScreenDeviceType);
  WiEvent e;
  e.window = g;
  e.control = g;
  e.x = 10;
  e.y = n - 20;
  e.button = 1;
  e.kind = WiEventKind::MouseDown;
  port_.script.push_back(e);
  e.kind = WiEventKind::MouseUp;
  port_.script.push_back(e);
  DrvBuf b;
  DevCtl c;
  b.word[1] = 3;
  c.control() = 64 + 6;
  d.control(d, b, c);
  c.control() = 2 * 256 + 64 + 8;
  c.p(1) = 3;
  c.p(2) = 1;
  d.control(d, b, c);
  EXPECT_EQ(b.word[1], -1);
  EXPECT_FLOAT_EQ(b.answerReal(1), 10.0f / static_cast<float>(n));
  EXPECT_FLOAT_EQ(b.answerReal(2), 20.0f / static_cast<float>(n));

  EXPECT_EQ(RLSDEV(kScreenDevice), 0);
  EXPECT_FALSE(port_.exists(g));
  EXPECT_EQ(wiDockedGraphics(), 0);
  // The message pane is back at the top, where the graphics was.
  EXPECT_EQ(wiMessagePaneRect().top, paneAlone.top);
}

}  // namespace
}  // namespace wr
