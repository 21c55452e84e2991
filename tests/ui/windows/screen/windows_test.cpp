// tests/ui/windows/screen/windows_test.cpp: the device windows 1 to 30 on
// the recording port: creation from the device options, resize, raise,
// show, clear, move and delete, the refusals, and the shared colours.
#include <array>
#include <string>

#include "screen_fixture.h"

namespace wr::test {
namespace {

int windowCmd(int type, int id) { return picCommand(2, type, id); }

class ScreenWindows : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    open();
  }
  // Device options for the next creation: integers 1 to 13.
  static void options(std::initializer_list<int> ints) {
    std::vector<int> words(ints);
    ASSERT_EQ(DEVOPT(words, static_cast<int>(words.size()), {}, 0, {}, 0), 0);
  }
};

TEST_F(ScreenWindows, EveryWindowTo30IsMadeResizedRaisedClearedAndClosed) {
  for (int id = 2; id <= 30; ++id) {
    cmd(windowCmd(0, id), {1, 0});
    ASSERT_EQ(pendingError(), 0) << id;
  }
  for (int id = 1; id <= 30; ++id) {
    const WiHandle w = window(id);
    ASSERT_NE(w, 0) << id;
    const std::string digits = std::string(id < 10 ? "0" : "") + std::to_string(id);
    EXPECT_EQ(port_.rec(w).className, "vimb_windows" + digits);
    EXPECT_EQ(port_.rec(w).text, "VIMB-F " + digits);
    EXPECT_TRUE(port_.isVisible(w));
  }
  cmd(windowCmd(0, 31), {1, 0});
  EXPECT_EQ(pendingError(), 1051);
  for (int id = 1; id <= 30; ++id) {
    SCOPED_TRACE(id);
    const WiHandle w = window(id);
    cmd(windowCmd(8, id), {100 + id, 80, 1});
    EXPECT_EQ(port_.clientRect(w), (WiRect{0, 0, 100 + id, 80}));
    port_.log.clear();
    cmd(windowCmd(6, id), {1});
    EXPECT_EQ(port_.logged("raise"), std::vector<std::string>{"raise " + std::to_string(w)});
    cmd(windowCmd(3, id));
    begin();
    end();
    const std::size_t rects = port_.drawnOn(w, "rect").size();
    cmd(windowCmd(2, id));
    EXPECT_EQ(port_.drawnOn(w, "rect").size(), rects + 1);
    if (id == 1) continue;
    cmd(windowCmd(1, id));
    EXPECT_EQ(pendingError(), 0);
    EXPECT_FALSE(port_.exists(w));
  }
  EXPECT_EQ(port_.all(WiKind::Graphics), std::vector<WiHandle>{window(1)});
}

TEST_F(ScreenWindows, RefusedCommandsChangeNothing) {
  cmd(windowCmd(0, 2), {1, 0});
  const struct {
    int word;
    std::vector<int> args;
    int error;
  } cases[] = {
      {windowCmd(1, 1), {}, 1021},         // window 1 stays
      {windowCmd(0, 2), {1, 0}, 1011},     // already in use
      {windowCmd(2, 5), {}, 1001},         // not in use
      {windowCmd(0, 5), {2, 9}, 1071},     // child of a window not in use
      {windowCmd(9, 2), {1, 0}, 1041},     // a top-level window has no parent
      {windowCmd(0, 31), {1, 0}, 1051},    // no such identifier
  };
  const std::size_t windows = port_.all(WiKind::Graphics).size();
  for (const auto& c : cases) {
    buf_ = DrvBuf{};
    buf_.command() = c.word;
    for (std::size_t k = 0; k < c.args.size(); ++k) buf_.word[2 + k] = c.args[k];
    buf_.count() = static_cast<int>(c.args.size()) + 1;
    driver().command(driver(), buf_, ctl_);
    EXPECT_EQ(pendingError(), c.error) << c.word;
  }
  EXPECT_EQ(port_.all(WiKind::Graphics).size(), windows);
  EXPECT_TRUE(port_.exists(window(1)));
  // An adopted window is not moved.
  const WiHandle own = port_.create(WiCreate{WiKind::Graphics, 0, 0, "own", {0, 0, 100, 100}, kWiVisible, ""});
  cmd(windowCmd(0, 6), {4, static_cast<int>(own)});
  EXPECT_EQ(pendingError(), 0);
  cmd(windowCmd(7, 6), {0, 0, 1, 4});
  EXPECT_EQ(pendingError(), 1061);
}

TEST_F(ScreenWindows, ResizeRaiseShowMoveClearAndDelete) {
  // A child of window 1 by percentages of its smaller side (612): 10 to
  // 50 across, 20 to 60 up; on a background of colour 4 and with a border.
  options({0, 4, 10, 50, 20, 60, 0, 0, 0, 0, 1});
  cmd(windowCmd(0, 5), {2, 1});
  ASSERT_EQ(pendingError(), 0);
  const WiHandle w = window(5);
  ASSERT_NE(w, 0);
  EXPECT_EQ(port_.rec(w).parent, window(1));
  EXPECT_EQ(port_.rec(w).rect, (WiRect{61, 612 - 367, 306, 612 - 122}));
  EXPECT_NE(port_.rec(w).style & kWiBorder, 0u);
  EXPECT_EQ(port_.drawnOn(w, "rect").back().colour, wiRgb(0, 0, 255));

  // Resize in pixels to a client area of 200 x 100.
  cmd(windowCmd(8, 5), {200, 100, 1});
  EXPECT_EQ(port_.clientRect(w), (WiRect{0, 0, 200, 100}));
  EXPECT_EQ(port_.rec(w).rect.left, 61);
  // Move in pixels: corner 4 puts the top left corner there; corner 1
  // measures y from the parent's bottom to the window's bottom edge.
  cmd(windowCmd(7, 5), {30, 40, 1, 4});
  EXPECT_EQ(port_.rec(w).rect, (WiRect{30, 40, 230, 140}));
  cmd(windowCmd(3, 5));
  begin();  // reads its size again
  end();
  cmd(windowCmd(7, 5), {30, 40, 1, 1});
  EXPECT_EQ(port_.rec(w).rect.bottom, 613 - 40);

  port_.log.clear();
  cmd(windowCmd(6, 5), {1});
  EXPECT_EQ(port_.logged("raise"), std::vector<std::string>{"raise " + std::to_string(w)});
  cmd(windowCmd(4, 5), {0});
  EXPECT_FALSE(port_.isVisible(w));
  cmd(windowCmd(4, 5), {1});
  EXPECT_TRUE(port_.isVisible(w));
  cmd(windowCmd(4, 1), {0});  // a top-level window is minimised
  EXPECT_TRUE(port_.isMinimized(window(1)));

  // A clear right after drawing began repaints; a second one has nothing to clear.
  begin();
  end();
  std::size_t before = port_.drawnOn(w, "rect").size();
  cmd(windowCmd(2, 5));
  EXPECT_EQ(port_.drawnOn(w, "rect").size(), before + 1);
  cmd(windowCmd(2, 5));
  EXPECT_EQ(port_.drawnOn(w, "rect").size(), before + 1);

  cmd(windowCmd(1, 5));
  EXPECT_EQ(pendingError(), 0);
  EXPECT_FALSE(port_.exists(w));
  cmd(windowCmd(2, 5));
  EXPECT_EQ(pendingError(), 1001);
}

TEST_F(ScreenWindows, DeletingAParentDeletesItsChildren) {
  cmd(windowCmd(0, 2), {1, 0});
  cmd(windowCmd(0, 3), {2, 2});
  cmd(windowCmd(0, 4), {2, 3});
  ASSERT_EQ(pendingError(), 0);
  const WiHandle w3 = window(3);
  EXPECT_EQ(port_.rec(w3).parent, window(2));
  cmd(windowCmd(3, 4));
  cmd(windowCmd(1, 2));
  EXPECT_EQ(pendingError(), 0);
  EXPECT_FALSE(port_.exists(w3));
  for (int id : {2, 3, 4}) {
    cmd(windowCmd(3, id));
    EXPECT_EQ(pendingError(), 1001) << id;
  }
  // The selected window was deleted: drawing goes to window 1.
  begin();
  move(0.1f, 0.1f);
  drawTo(0.2f, 0.2f);
  end();
  EXPECT_EQ(drawn(1, "polyline").size(), 1u);
}

TEST_F(ScreenWindows, ClosingOneWindowLeavesTheColoursToTheOthers) {
  cmd(picCommand(11, 1, 4), {7, 12, 34, 56});
  cmd(windowCmd(0, 2), {1, 0});
  cmd(windowCmd(1, 2));
  cmd(windowCmd(0, 3), {1, 0});
  cmd(windowCmd(3, 1));
  begin();
  cmd(picCommand(11, 0, 1), {7});
  move(0.1f, 0.1f);
  drawTo(0.2f, 0.2f);
  end();
  ASSERT_EQ(drawn(1, "polyline").size(), 1u);
  EXPECT_EQ(drawn(1, "polyline")[0].pen.colour, wiRgb(12, 34, 56));
}

TEST_F(ScreenWindows, ClearingAllRepaintsOnlyWindowsDrawnIn) {
  cmd(windowCmd(0, 2), {1, 0});
  begin();
  end();
  const std::size_t one = drawn(1, "rect").size(), two = drawn(2, "rect").size();
  cmd(picCommand(8, 4, 0));
  // Window 2 was selected and drawn in; window 1 not since its creation.
  EXPECT_EQ(drawn(2, "rect").size(), two + 1);
  EXPECT_EQ(drawn(1, "rect").size(), one);
}

}  // namespace
}  // namespace wr::test
