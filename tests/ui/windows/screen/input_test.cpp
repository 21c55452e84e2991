// tests/ui/windows/screen/input_test.cpp: graphic input on the recording
// port from scripted events: a picked point, a rubber rectangle with its
// echo, keys, pasted text and a close request.
#include "screen_fixture.h"

namespace wr::test {
namespace {

// Window 1's client area is 818 x 613: N = 612, row 612 is y = 0.
constexpr float kN = 612;

class ScreenInput : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    open();
  }
  WiEvent event(WiEventKind kind, int x = 0, int y = 0, int button = 0) const {
    WiEvent e;
    e.kind = kind;
    e.window = window(1);
    e.control = window(1);
    e.x = x;
    e.y = y;
    e.button = button;
    e.buttons = kind == WiEventKind::MouseUp ? 0 : button;
    return e;
  }
  WiEvent key(WiEventKind kind, int code) const {
    WiEvent e = event(kind);
    e.key = code;
    return e;
  }
  // An escape: its code (class x 256 + number), integers and reals.
  void escape(int code, std::initializer_list<int> ints, std::initializer_list<float> reals = {}) {
    buf_ = DrvBuf{};
    int k = 1;
    for (int v : ints) buf_.word[static_cast<std::size_t>(k++)] = v;
    k = 1;
    for (float v : reals) buf_.setAnswerReal(k++, v);
    ctl_.control() = 4 * 256 + 64 + 9;
    ctl_.p(1) = code;
    ctl_.p(2) = static_cast<int>(ints.size());
    ctl_.p(4) = static_cast<int>(reals.size());
    driver().control(driver(), buf_, ctl_);
  }
  // Waits for an input of the code; 1 when it was waited for.
  int wait(int code) {
    buf_ = DrvBuf{};
    buf_.word[1] = code;
    return control(6).word[8];
  }
  // Inquires the input of the code with n words of answer.
  void inquire(int code, int n) {
    buf_ = DrvBuf{};
    control(8, {code, n});
  }
};

TEST_F(ScreenInput, AClickReturnsThePickedPoint) {
  port_.script = {event(WiEventKind::MouseMove, 300, 200), event(WiEventKind::MouseDown, 306, 153, 1),
                  event(WiEventKind::MouseUp, 306, 153, 1)};
  ASSERT_EQ(wait(3), 1);
  inquire(3, 4);
  // The first inquiry after the wait: the status four times, the window's
  // place in the list, the point in units of the window.
  EXPECT_EQ(buf_.word[1], -1);
  EXPECT_EQ(buf_.word[4], -1);
  EXPECT_EQ(buf_.word[5], 1);
  EXPECT_FLOAT_EQ(buf_.answerReal(1), 306 / kN);
  EXPECT_FLOAT_EQ(buf_.answerReal(2), (612 - 153) / kN);
  // Then the event record: left button (1), kind 1, no keys, released.
  inquire(3, 4);
  EXPECT_EQ((std::vector<int>{buf_.word[1], buf_.word[2], buf_.word[3], buf_.word[4]}),
            (std::vector<int>{1, 1, 0, 0}));
  EXPECT_TRUE(port_.script.empty());
}

TEST_F(ScreenInput, AClickBeforeTheWaitIsNoAnswerToIt) {
  port_.send(event(WiEventKind::MouseDown, 10, 10, 1));
  port_.send(event(WiEventKind::MouseUp, 10, 10, 1));
  port_.script = {key(WiEventKind::Char, 'x')};
  ASSERT_EQ(wait(2 * 256 + 11), 1);
  inquire(2 * 256 + 11, 2);
  EXPECT_EQ(buf_.word[1], 'x');
  EXPECT_EQ(buf_.word[2], 2);
}

TEST_F(ScreenInput, ARubberRectangleReturnsBothCornersClamped) {
  escape(2 * 256 + 1, {8});
  port_.script = {event(WiEventKind::MouseDown, 100, 400, 1), event(WiEventKind::MouseMove, 250, 250, 1),
                  event(WiEventKind::MouseMove, 900, -20, 1), event(WiEventKind::MouseUp, 900, -20, 1)};
  ASSERT_EQ(wait(2 * 256 + 1), 1);
  // The echo follows the pointer inside the window and goes at the release.
  using E = WiRecordingPort::Echo;
  ASSERT_EQ(port_.echoes.size(), 4u);
  const auto same = [](const E& a, WiEcho echo, WiPoint from, WiPoint to) {
    return a.echo == echo && (echo == WiEcho::None || (a.from == from && a.to == to));
  };
  EXPECT_TRUE(same(port_.echoes[0], WiEcho::Rectangle, {100, 400}, {100, 400}));
  EXPECT_TRUE(same(port_.echoes[1], WiEcho::Rectangle, {100, 400}, {250, 250}));
  EXPECT_TRUE(same(port_.echoes[2], WiEcho::Rectangle, {100, 400}, {817, 0}));
  EXPECT_TRUE(same(port_.echoes[3], WiEcho::None, {}, {}));
  inquire(2 * 256 + 1, 4);
  // Value 1 as the first of four characters, three blanks after it;
  // kind 1, no keys, released; window 1.
  EXPECT_EQ(buf_.word[1], 1 + 0x20202000);
  EXPECT_EQ(buf_.word[2], 1);
  EXPECT_EQ(buf_.word[5], 1);
  EXPECT_FLOAT_EQ(buf_.answerReal(1), 817 / kN);
  EXPECT_FLOAT_EQ(buf_.answerReal(2), 612 / kN);
  EXPECT_FLOAT_EQ(buf_.answerReal(3), 100 / kN);
  EXPECT_FLOAT_EQ(buf_.answerReal(4), (612 - 400) / kN);
}

TEST_F(ScreenInput, KeysReturnTheirKindsAndValues) {
  port_.clipboard = "bc";
  const struct {
    std::deque<WiEvent> script;
    int kind, value, extra;
  } cases[] = {
      {{key(WiEventKind::KeyDown, 116)}, 3, 5, 0},  // F5
      {{key(WiEventKind::Char, 'a')}, 2, 97, 0},
      {{key(WiEventKind::KeyDown, 37)}, 4, 0, 37},  // the left arrow, no button held
      {{key(WiEventKind::Char, 22)}, 2, 98, 0},     // Ctrl+V types the clipboard ...
      {{}, 2, 99, 0},                               // ... one character a wait
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    port_.script = c.script;
    ASSERT_EQ(wait(2 * 256 + 11), 1);
    inquire(2 * 256 + 11, 4);
    EXPECT_EQ(buf_.word[1], c.value);
    EXPECT_EQ(buf_.word[2], c.kind);
    EXPECT_EQ(buf_.word[4], c.extra);
  }
}

TEST_F(ScreenInput, AClosedWindowIsReportedAndStays) {
  escape(9 * 256 + 11, {1});
  port_.script = {event(WiEventKind::Close)};
  ASSERT_EQ(wait(3), 1);
  inquire(2 * 256 + 11, 2);
  EXPECT_EQ(buf_.word[1], 1);
  EXPECT_EQ(buf_.word[2], 13);
  EXPECT_TRUE(port_.exists(window(1)));
  // Without window events a wait with nothing to come returns no event.
  escape(9 * 256 + 11, {0});
  EXPECT_EQ(wait(3), 1);
  inquire(2 * 256 + 11, 2);
  EXPECT_EQ(buf_.word[2], 0);
}

TEST_F(ScreenInput, TheEventListTakesWindowsInIdentifierOrder) {
  cmd(picCommand(2, 0, 9), {1, 0});
  cmd(picCommand(2, 0, 4), {1, 0});
  escape(8 * 256 + 2, {0, 1});
  EXPECT_EQ(pendingError(), 0);
  WiEvent press = event(WiEventKind::MouseUp, 10, 10, 1);
  press.window = window(9);
  port_.script = {press};
  ASSERT_EQ(wait(3), 1);
  inquire(3, 1);
  EXPECT_EQ(buf_.word[2], 3);  // window 9 is third in 1, 4, 9
  escape(8 * 256 + 2, {31, 1});
  EXPECT_EQ(pendingError(), 1051);
  escape(8 * 256 + 2, {5, 1});
  EXPECT_EQ(pendingError(), 1001);
}

}  // namespace
}  // namespace wr::test
