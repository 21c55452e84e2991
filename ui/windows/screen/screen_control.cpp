// ui/windows/screen/screen_control.cpp: the control functions of the
// screen-window driver: open, describe, error, flush, text extent, the
// escapes, and graphic input (waiting for an event with its rubber-band
// echo, inquiring the pointer and keys).
#include <algorithm>
#include <cmath>

#include "ui/windows/screen/screen_state.h"

namespace wr::scr {
namespace {

// These codes are not returned to the caller: they are parked in pendingError, where a later call
// of function 3 in screenControl() picks them up and clears them.
constexpr int kDisplayFailed = 234;
constexpr int kNotHandled = 411;
constexpr int kNotInUse = 1001;
constexpr int kBadIdentifier = 1051;

// A code of class x 256 + number, read as class x 100 + number.
int codeOf(int word) { return (word / 256) * 100 + word % 256; }

// The i-th real (from 0) of the buffer's real view.
float realArg(const DrvBuf& b, int i) { return b.answerReal(i + 1); }
void setRealArg(DrvBuf& b, int i, float v) { b.setAnswerReal(i + 1, v); }

// ---- open ----

void open(DevCtl& c) {
  Wsccom& s = wsc();
  // Kept in a local because the state block is reset further down, after the display has opened.
  const int national = c.word[8] & 255;
  c.word[9] = 4;
  c.word[10] = 417;
  c.word[11] = 35;
  std::array<int, 16> options{};
  std::array<int, 1> lengths{};
  G1DOPT(options, 16, {}, 0, lengths, FText(), 40, 0);
  const std::int64_t parent = deviceOptionHandle(14);
  std::int64_t instance = 0;
  G1GPWN(instance);
  WGINIT(parent, instance);
  WgScreen screen;
  // On failure the old state block stays as it was apart from the error, and no window is made.
  if (WGOPEN(c.word[21], c.word[20], screen) != 0) {
    s.pendingError = kDisplayFailed;
    return;
  }
  // The reset assigns into the existing block, so the reference s stays valid. Everything taken
  // from the screen has to be stored after it.
  s = Wsccom{};
  s.national = national;
  // Sizes are kept as the highest pixel coordinate, one less than the count: a screen 1920 wide is
  // stored as 1919.
  s.screenWidth1 = screen.width - 1;
  s.screenHeight1 = screen.height - 1;
  s.screenMm = screen.widthMm;
  s.highestColour = screen.highestColour;
  s.patternLimit = wiPatternLimit(s.highestColour);
  // The options count from 1 and the array from 0, so this is option 16. It decides whether the
  // handle read from option 14 is used as the parent at all; without it window 1 gets mode 1 and
  // parent 0.
  const bool child = options[15] != 0;
  createWindow(1, child ? 3 : 1, child ? parent : 0);
  s.selected = 1;
  WGDFTX();
  if (s.highestColour > 1) {
    // Two colours are left out of the count, since the defaults start at 2. With a highest colour
    // of 15, n is 14 and the entries run from 2 to 15; with 255 the cap of 18 applies.
    const int n = std::min(s.highestColour - 1, 18);
    std::vector<int> rgb;
    for (int k = 0; k < n; ++k) {
      const WiRgbEntry& e = kWiDefaultColours[static_cast<std::size_t>(k)];
      rgb.insert(rgb.end(), {e.red, e.green, e.blue});
    }
    WGPALE(2, rgb, n);
  }
}

// ---- describe ----

void describe(DrvBuf& b, DevCtl& c) {
  Wsccom& s = wsc();
  // Comes before the extents and the resolution are read from the state block below.
  makeCurrent();
  const bool twoColours = s.highestColour <= 1;
  const std::array<int, 27> ints{0, 1, 10, 0, 1, 0, 12, 4, 1, 1, 0, 1, 33, 16, 1, 2,
                                 twoColours ? 1 : 0, s.highestColour, twoColours ? 0 : 2,
                                 2, 0, 0, 1, 4095, 0, kScreenWindows, 235};
  // The caller says how many values it wants. The clamp keeps the copy inside the 27 entries, and
  // a negative count copies nothing; the reals are limited to 6 in the same way.
  const int n = std::clamp(c.p(1), 0, 27);
  for (int k = 0; k < n; ++k) b.word[static_cast<std::size_t>(1 + k)] = ints[static_cast<std::size_t>(k)];
  const std::array<float, 6> reals{s.extentX, s.extentY, 10000.0f, s.metres, s.resolution, 0.1f};
  const int m = std::clamp(c.p(3), 0, 6);
  for (int k = 0; k < m; ++k) setRealArg(b, k, reals[static_cast<std::size_t>(k)]);
}

// ---- text extent ----

void textExtent(const DrvBuf& b, DevCtl& c) {
  Wsccom& s = wsc();
  // The count arrives negated: -5 means five characters. A positive parameter leaves the call
  // without a result.
  const int n = -c.p(1);
  if (n < 0) return;
  // The characters one a word, after their negated number.
  const int first = b.word[1] < 0 ? 2 : 1;
  std::vector<int> codes(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) codes[static_cast<std::size_t>(i)] = b.word[static_cast<std::size_t>(first + i)] & 255;
  if (s.national > 1) wiNationalCodes(codes, s.national);
  // The text vectors come in normalised units and are scaled by n to pixels for the frame. The
  // measured width is divided by n again on the way back, so 100 pixels with n at 400 give 0.25.
  const WiTextFrame f = wiTextFrame({0, 0}, {c.realP(2) * s.n, c.realP(3) * s.n}, {c.realP(4) * s.n, c.realP(5) * s.n},
                                    n, s.text, s.font);
  int width = 0;
  // Empty or invisible text skips the measurement and reports a width of 0.
  if (n > 0 && f.visible) {
    const WiTextRecord record{0, 0, s.colour, s.font, static_cast<int>(f.height), f.slant, 0};
    width = WGTEXT(codes, record, f.escapement, false);
  }
  c.setRealP(2, static_cast<float>(width) / s.n);
  c.setRealP(3, 0.0f);
}

// ---- graphic input ----

// The position of a window in the event list (from 1); 0 not listed.
int listed(int id) {
  // The position depends on the order of the list, so removing or re-adding a window through
  // escape 802 changes the numbers of the windows behind it.
  const auto& l = wsc().eventList;
  const auto it = std::find(l.begin(), l.end(), id);
  return it == l.end() ? 0 : static_cast<int>(it - l.begin()) + 1;
}

// A point of a window's client pixels (y downward) in its normalised units.
Point normalised(int id, int x, int y) {
  const DeviceWindow* w = deviceWindow(id);
  if (w == nullptr) return {};
  // Both axes are divided by the same n, so the longer side can exceed 1. With width1 799, height1
  // 399 and n 399, the top edge y = 0 becomes 1.0 and x = 799 about 2.0. The lower bound of 1
  // prevents a division by zero.
  const float n = static_cast<float>(std::max(1, w->n));
  return Point{static_cast<float>(x) / n, static_cast<float>(w->height1 - y) / n};
}

// Limits a point to the client area of its window, so that a drag beyond the edge yields a point
// on the edge. The inner max keeps the upper bound from falling below 0, which std::clamp does not
// allow. For an unknown window the point passes unchanged.
WiPoint clamped(int id, int x, int y) {
  const DeviceWindow* w = deviceWindow(id);
  if (w == nullptr) return {x, y};
  return WiPoint{std::clamp(x, 0, std::max(0, w->width1)), std::clamp(y, 0, std::max(0, w->height1))};
}

// One wait from start to end: wait() fills the first half from the stored setup, then take() or
// windowEvent() fills the second. A kind still 0 afterwards means that the wait ended without an
// event.
struct Wait {
  // What to wait for.
  int echo = 0;        // locator -1 to -3; point pair 0, 7 rubber line, 8 rubber rectangle
  int anchorKind = 0;  // 1: the rubber band starts at the initial point
  Point initial;
  bool presses = false;
  bool motion = false;
  // What came.
  int kind = 0;
  // The meaning follows kind: the event's own value for kinds 1 to 3, a button mask for 4, a
  // window identifier for 11 to 13.
  int value = 0;
  int extra = 0;
  int window = 0;  // identifier
  WiPoint at;
  bool anchored = false;
  WiPoint anchor;
};

// Any rubber value other than 7 or 8 selects no echo, so passing 0 takes the band off the window.
void setEcho(int id, int rubber, WiPoint from, WiPoint to) {
  const WiHandle h = wgHandle(id);
  if (h == 0) return;
  wiPort().setEcho(h, rubber == 7 ? WiEcho::Line : rubber == 8 ? WiEcho::Rectangle : WiEcho::None, from, to);
}

// Looks at one recorded event; true when it ends the wait.
bool take(Wait& w, const WgEvent& e) {
  // Input in a window outside the event list is dropped here. Resize, paint and close states do
  // not pass this filter, because windowEvent() looks at the windows directly.
  if (listed(e.window) == 0) return false;
  const bool rubber = w.echo == 7 || w.echo == 8;
  // Returns true so that it can follow a condition with &&: when the condition fails, the result
  // is false and w stays untouched.
  const auto finish = [&](int kind, int value, int extra) {
    w.kind = kind;
    w.value = value;
    w.extra = extra;
    w.window = e.window;
    w.at = clamped(e.window, e.x, e.y);
    return true;
  };
  switch (e.type) {
    case 3:
      // Without a rubber band a press ends the wait only if presses were asked for; extra tells a
      // press (1) from a release (0).
      if (!rubber) return w.presses && finish(1, e.value, 1);
      // With a rubber band the first press fixes the anchor and its window, and the wait goes on
      // until the release. Further presses while anchored change nothing.
      if (!w.anchored) {
        w.anchored = true;
        w.window = e.window;
        w.anchor = clamped(e.window, e.x, e.y);
        // The band starts at the preset point instead of the pressed one. This is the inverse of
        // normalised(): with n 400 and height1 399, the point (0.5, 0.25) becomes pixel (200,
        // 299).
        if (w.anchorKind == 1) {
          const DeviceWindow* d = deviceWindow(e.window);
          const int n = d != nullptr ? std::max(1, d->n) : 1;
          w.anchor = WiPoint{static_cast<int>(w.initial.x * static_cast<float>(n)),
                             (d != nullptr ? d->height1 : 0) - static_cast<int>(w.initial.y * static_cast<float>(n))};
        }
        setEcho(e.window, w.echo, w.anchor, clamped(e.window, e.x, e.y));
      }
      return false;
    case 4:
      if (!rubber) return finish(1, e.value, 0);
      // A release counts only in the window where the band began; one without an anchor belongs to
      // a press that was not seen here.
      if (!w.anchored || e.window != w.window) return false;
      setEcho(e.window, 0, {}, {});
      return finish(1, e.value, 0);
    case 5:
      // While a band is open, motion redraws it and does not end the wait, even if motion events
      // were asked for.
      if (w.anchored) {
        if (e.window == w.window) setEcho(e.window, w.echo, w.anchor, clamped(e.window, e.x, e.y));
        return false;
      }
      return w.motion && finish(5, 0, 0);
    // From here on, these input events are discarded while a band is open, so that they cannot cut
    // the drag short.
    case 7: return !w.anchored && finish(2, e.value, 0);
    case 9: return !w.anchored && finish(3, e.value, 0);
    // Left counts 1 and right 2, so both held give 3. The event's own value travels in extra.
    case 10: return !w.anchored && finish(4, (e.left ? 1 : 0) + (e.right ? 2 : 0), e.value);
    case 98:
    case 99:
      if (!wgWindowEvents()) return false;
      // The same kind that windowEvent() gives a close request. The position is left unset, and an
      // open band is removed by WGWAIT().
      w.kind = 13;
      w.value = e.value;
      w.window = e.value;
      return true;
    default: return false;
  }
}

// The window events: the first close request pending, a resize or a
// paint without the picture.
bool windowEvent(Wait& w) {
  if (!wgWindowEvents()) return false;
  for (int id = 1; id <= kScreenWindows; ++id) {
    int& state = wgEventState(id);
    // A state above 9 is reported but left standing, whereas 1 and 2 are set back to 0 so that
    // each is reported once. The lowest identifier wins when several windows have something
    // pending.
    if (state > 9) {
      w.kind = 13;
    } else if (state == 1 || state == 2) {
      w.kind = state == 1 ? 11 : 12;
      state = 0;
    } else {
      continue;
    }
    w.value = id;
    w.window = id;
    return true;
  }
  return false;
}

// Runs one wait to its end: queued input first, then window states, then the port's message pump.
// The result is left in w and, as four words, in the state block for inquire().
void WGWAIT(Wait& w) {
  const auto& list = wsc().eventList;
  const int shape = w.echo > 0 ? 1 : w.echo < 0 ? 14 : 3;
  for (int id : list) {
    // A cursor shape of -1 marks the windows whose cursor follows the input mode. The same test
    // after the loop sets them back to 0, and windows with a shape of their own are not touched.
    if (wgCursorShape(id) == -1 && wgHandle(id) != 0) wiPort().setGraphicsCursor(wgHandle(id), shape);
  }
  bool done = false;
  wgListen(true);
  while (!done) {
    auto& events = wgEvents();
    while (!done && !events.empty()) {
      // Copied, because removing the event from the queue would leave a reference dangling.
      const WgEvent e = events.front();
      events.pop_front();
      done = take(w, e);
    }
    // Reached once the queue is empty, so input recorded before a resize or close is delivered
    // ahead of it.
    if (!done) done = windowEvent(w);
    // Without a port, or when the pump reports failure, the loop is left with kind 0 instead of
    // spinning forever.
    if (!done && (wiPortOrNull() == nullptr || !wiPort().pumpEvents(true))) break;
  }
  wgListen(false);
  for (int id : list) {
    if (wgCursorShape(id) == -1 && wgHandle(id) != 0) wiPort().setGraphicsCursor(wgHandle(id), 0);
  }
  // A release has already removed its band in take(). Any other end, such as a close during a
  // drag, would leave it on the screen.
  if (w.anchored && w.kind != 1 && wgHandle(w.window) != 0) setEcho(w.window, 0, {}, {});
  // The order is value, kind, keyboard state, extra; inquire() hands these words out by position.
  wsc().event = {w.value, w.kind, wiPortOrNull() != nullptr ? wiPort().keyboardState() : 0, w.extra};
}

// Dispatches every waiting event; the pointer as last seen.
const WgPointer& WGPUMP() {
  if (wiPortOrNull() != nullptr) (void)wiPort().pumpEvents(false);
  return wgPointer();
}

// Waits for an event of the class in the buffer and stores the outcome for the inquiries that
// follow. Word 8 of the control block tells the caller whether a wait took place.
void wait(const DrvBuf& b, DevCtl& c) {
  Wsccom& s = wsc();
  // The user must see the finished picture before being asked to point at it.
  flushIfPicture();
  // Rebuilt at every wait, since the selected window may have changed since the last one.
  if (s.followSelected) s.eventList = {s.selected};
  for (int id : s.eventList) {
    DeviceWindow* d = deviceWindow(id);
    if (d != nullptr && d->sizeChanged) {
      WGSIZE(0, id, true, d->width1, d->height1);
      // normalised() divides by this value, so it has to match the size before any event point is
      // converted.
      d->n = std::min(d->width1, d->height1);
    }
  }
  // An empty list counts as no code, because take() would reject every input event. As an example
  // of the coding, word 513 is 2 x 256 + 1 and gives 201.
  const int code = s.eventList.empty() ? 0 : codeOf(b.word[1]);
  if (code != 3 && code != 201 && code != 211) {
    c.word[8] = 0;
    return;
  }
  c.word[8] = 1;
  Wait w;
  if (code == 3) {
    w.echo = s.locatorEcho;
    w.presses = s.locatorPresses;
  } else {
    w.echo = s.rubber;
    w.anchorKind = s.anchorKind;
    w.initial = s.pairInitial;
    w.presses = s.pairPresses;
    w.motion = s.pairMotion;
  }
  WGWAIT(w);
  const bool windowKind = w.kind >= 11;
  // Window events carry the identifier, input events the position in the list. With windows 1 and
  // 3 listed, a key in window 3 gives 2, but its close request gives 3.
  s.eventWindow = windowKind ? w.window : listed(w.window);
  const Point p = normalised(w.window, w.at.x, w.at.y);
  if (code == 3) {
    s.locatorEvent = s.event;
    s.locatorPoint = p;
  } else {
    s.result1 = p;
    // The second point is the anchor of a completed band. In other cases both points are the same.
    s.result2 = w.anchored && w.kind == 1 ? normalised(w.window, w.anchor.x, w.anchor.y) : p;
  }
  s.firstAfterWait = true;
}

// The sample of an inquiry: the pointer, its buttons and the window under it.
void sample(int& status) {
  Wsccom& s = wsc();
  // The pump runs even when a preset sample is used, so that the button states which inquire()
  // reads afterwards are current.
  const WgPointer& p = WGPUMP();
  const int id = s.sampling && s.sampleWindow != 0 ? s.sampleWindow : p.window;
  // -1 means that the window is in the event list, 0 that it is not.
  status = listed(id) != 0 ? -1 : 0;
  s.eventWindow = listed(id);
  if (s.sampling) {
    s.locatorPoint = s.samplePoint;
  } else {
    s.locatorPoint = status != 0 ? normalised(id, p.x, p.y) : Point{};
  }
}

void inquire(DrvBuf& b, DevCtl& c) {
  Wsccom& s = wsc();
  const int code = codeOf(c.p(1));
  // Bounds the index n + 1, where the window is stored behind the n words.
  const int n = std::clamp(c.p(2), 0, 100);
  // Copied before the flag is cleared, since the branches below still need it. One sample request
  // serves one inquiry, whatever its code.
  const bool fresh = s.freshSample;
  int status = 0;
  if (fresh && (code == 3 || code == 201 || code == 211 || (code >= 401 && code <= 405))) sample(status);
  s.freshSample = false;
  if (code == 3 || code == 201 || code == 211) s.pendingError = 0;
  if (code == 3) {
    // The first inquiry after a wait, or one with a fresh sample, fills the words with the status.
    // A repeated inquiry gets the event words, the fourth being repeated when n is larger.
    const bool statusWords = s.firstAfterWait || fresh;
    if (!fresh && s.firstAfterWait) status = s.eventWindow != 0 ? -1 : 0;
    for (int k = 1; k <= n; ++k) {
      b.word[static_cast<std::size_t>(k)] = statusWords ? status : s.locatorEvent[static_cast<std::size_t>(std::min(k, 4) - 1)];
    }
    b.word[static_cast<std::size_t>(n + 1)] = s.eventWindow;
    setRealArg(b, 0, s.locatorPoint.x);
    setRealArg(b, 1, s.locatorPoint.y);
    if (s.eventWindow != 0) {
      if (s.locatorSubMode == 0) {
        const auto at = static_cast<std::size_t>(s.eventWindow - 1);
        const DeviceWindow* d = at < s.eventList.size() ? deviceWindow(s.eventList[at]) : nullptr;
        const float n1 = static_cast<float>(d != nullptr ? std::max(1, d->n) : 1);
        // Three millimetres in normalised units. With a screen of 500 mm over 2000 pixels and n
        // 600, one unit is 150 mm and the aperture 0.02.
        const float aperture = 3.0f / (static_cast<float>(s.screenMm) * n1 / static_cast<float>(std::max(1, s.screenWidth1)));
        setRealArg(b, 2, s.locatorInitialGiven ? s.locatorInitial.x : aperture);
        setRealArg(b, 3, s.locatorInitialGiven ? s.locatorInitial.y : aperture);
      } else {
        // The sub-modes 1, 2 and 3 give -10.5, -20.5 and -30.5.
        setRealArg(b, 2, -10.0f * static_cast<float>(s.locatorSubMode) - 0.5f);
      }
    }
    s.firstAfterWait = false;
    return;
  }
  if (code == 201 || code == 211) {
    if (n > 0) {
      // For 201 the value is the first of four characters, blanks after it.
      b.word[1] = s.event[0] + (code == 201 ? 0x20202000 : 0);
      for (int k = 2; k <= std::min(n, 4); ++k) b.word[static_cast<std::size_t>(k)] = s.event[static_cast<std::size_t>(k - 1)];
    }
    b.word[static_cast<std::size_t>(n + 1)] = s.eventWindow;
    setRealArg(b, 0, s.result1.x);
    setRealArg(b, 1, s.result1.y);
    setRealArg(b, 2, s.result2.x);
    setRealArg(b, 3, s.result2.y);
    s.firstAfterWait = false;
    return;
  }
  if (code >= 401 && code <= 405) {
    s.pendingError = 0;
    const WgPointer& p = wgPointer();
    const bool down = code == 402 ? p.right : p.left;
    // A button counts as down only with a fresh sample; without one the answer is 0. Code 402 asks
    // for the right button, the other four for the left.
    b.word[1] = fresh && down ? 1 : 0;
    b.word[2] = s.eventWindow;
    return;
  }
  if (code == 811) {
    const DeviceWindow* d = deviceWindow(s.inquiryWindow);
    b.word[1] = WGHWND(s.inquiryWindow);
    int w1 = 0, h1 = 0;
    if (d != nullptr) WGSIZE(0, s.inquiryWindow, false, w1, h1);
    // Reports that the live size differs from the recorded one, as long as the window is not
    // already marked for adjustment in wait().
    b.word[2] = d != nullptr && !d->sizeChanged && (w1 != d->width1 || h1 != d->height1) ? 1 : 0;
    return;
  }
  if (code == 812) {
    const DeviceWindow* d = deviceWindow(s.inquiryWindow);
    if (d == nullptr) return;
    // The screen is the reference for a top-level window; the two branches below replace it with
    // the parent's size, of which the height matters here.
    int pw = s.screenWidth1, ph = s.screenHeight1;
    if (d->mode == 2) {
      const DeviceWindow* p = deviceWindow(static_cast<int>(d->parent));
      if (p != nullptr) ph = p->height1;
    } else if (d->mode == 3) {
      WGSIZE(3, -d->parent, false, pw, ph);
    }
    const int left = d->xOffset, right = left + d->width1;
    // Turns the offset from the top into coordinates that grow upward. With ph 1000, yOffset 100
    // and height1 400, top is 900 and bottom 500.
    const int top = ph - d->yOffset, bottom = top - d->height1;
    b.word[1] = left;
    b.word[2] = right;
    b.word[3] = bottom;
    b.word[4] = top;
    const float n1 = static_cast<float>(std::max(1, d->n));
    setRealArg(b, 0, static_cast<float>(d->width1) / n1);
    setRealArg(b, 1, static_cast<float>(d->height1) / n1);
    setRealArg(b, 2, 10000.0f);
    // The length of one normalised unit in metres: 500 mm over 2000 pixels with n 600 gives 0.15.
    setRealArg(b, 3, static_cast<float>(s.screenMm) * n1 / static_cast<float>(std::max(1, s.screenWidth1)) / 1000.0f);
    return;
  }
  s.pendingError = kNotHandled;
}

// ---- escapes ----

void locatorSetup(const DrvBuf& b, int ints, int reals) {
  Wsccom& s = wsc();
  const int f = ints >= 1 ? b.word[1] : 0;
  const int w2 = ints >= 2 ? b.word[2] : 0;
  switch (f) {
    // Takes no sample yet; the next inquiry does, and so sees the pointer as it is then.
    case -2: s.freshSample = true; break;
    case 5:
      if (reals >= 1) {
        // A single real serves for both coordinates.
        s.locatorInitial = Point{realArg(b, 0), reals >= 2 ? realArg(b, 1) : realArg(b, 0)};
        s.locatorInitialGiven = true;
      }
      s.locatorEcho = ints >= 2 && w2 == 1 ? -2 : -1;
      s.locatorSubMode = 0;
      break;
    case 31:
      s.sampling = ints >= 2 && w2 == 1;
      if (s.sampling) {
        s.samplePoint = Point{reals >= 1 ? realArg(b, 0) : 0.0f, reals >= 2 ? realArg(b, 1) : 0.0f};
        s.sampleWindow = ints >= 3 && b.word[3] >= 1 && b.word[3] <= kScreenWindows ? b.word[3] : 0;
      }
      break;
    case 32: s.locatorPresses = ints >= 2 && w2 == 1; break;
    case 4:
      s.locatorEcho = -1;
      s.locatorSubMode = 0;
      break;
    case 8:
    case 9:
    case 10:
      // Depends on an earlier call with -3. The functions 8, 9 and 10 become sub-modes 1, 2 and 3,
      // which inquire() later reports.
      if (s.echoPolyline) {
        s.locatorEcho = -3;
        s.locatorSubMode = f - 7;
      } else {
        s.locatorEcho = -2;
        s.locatorSubMode = 0;
      }
      if (!(ints >= 2 && w2 == 1)) s.locatorEcho = -1;
      break;
    // The presence of a second integer decides, not its value.
    case -3: s.echoPolyline = ints >= 2; break;
    default:
      s.locatorSubMode = 0;
      if (reals >= 2) s.locatorPoint = Point{realArg(b, 0), realArg(b, 1)};
      break;
  }
}

void pairSetup(const DrvBuf& b, int ints, int reals) {
  Wsccom& s = wsc();
  const int f = ints >= 1 ? b.word[1] : 0;
  const int w2 = ints >= 2 ? b.word[2] : 0;
  if (f == -2) {
    // Leaves before the reals are looked at, so a sample request does not disturb the initial
    // point.
    s.freshSample = true;
    flushLine();
    return;
  }
  if (reals >= 2) s.pairInitial = Point{realArg(b, 0), realArg(b, 1)};
  switch (f) {
    case 7:
    case 8:
      s.rubber = f;
      s.anchorKind = 0;
      break;
    case 17:
    case 18:
      s.rubber = f - 10;
      s.anchorKind = 1;
      break;
    case 11: s.pairPresses = w2 == 1; break;
    case 31:
      s.pairMotion = w2 == 1;
      for (int k = 0; k < 4; ++k) s.reference[static_cast<std::size_t>(k)] = k < reals ? realArg(b, k) : 0.0f;
      break;
    case 32: s.pairFlag = w2 == 1; break;
    default: s.rubber = 0; break;
  }
}

int windowCheck(int id) {
  // The range is tested first, so inUse() is asked about valid identifiers only.
  if (id < 1 || id > kScreenWindows) return kBadIdentifier;
  return inUse(id) ? 0 : kNotInUse;
}

void escape(const DrvBuf& b, const DevCtl& c) {
  Wsccom& s = wsc();
  const int code = codeOf(c.p(1));
  const int ints = c.p(2);
  const int reals = c.p(4);
  // Integers that were not passed read as 0, so old buffer contents are not mistaken for
  // arguments.
  const int w1 = ints >= 1 ? b.word[1] : 0;
  const int w2 = ints >= 2 ? b.word[2] : 0;
  // An error set below therefore belongs to this escape and not to an earlier call.
  s.pendingError = 0;
  switch (code) {
    case 3: locatorSetup(b, ints, reals); break;
    case 4: WGBEEP(); break;
    case 201:
    case 211: pairSetup(b, ints, reals); break;
    case 401:
    case 402:
    case 403:
    case 404:
    case 405:
      if (w1 == -2) s.freshSample = true;
      break;
    case 801: s.inquiryWindow = w1; break;
    case 802:
      if (w1 == -1) {
        s.followSelected = true;
        s.eventList = {s.selected};
      } else if (w1 == 0) {
        s.followSelected = false;
        s.eventList.clear();
        // Any w2 other than 0 lists every window in use, in order of identifier; 0 leaves the list
        // empty.
        for (int id = 1; w2 != 0 && id <= kScreenWindows; ++id) {
          if (inUse(id)) s.eventList.push_back(id);
        }
      } else if (const int e = windowCheck(w1); e != 0) {
        s.pendingError = e;
      } else {
        // In follow mode the list holds the selected window by default, not by request, so it is
        // dropped before single windows are listed.
        if (s.followSelected) s.eventList.clear();
        s.followSelected = false;
        // Removing first prevents duplicates and moves the window to the end: adding 2 to {1, 2,
        // 3} gives {1, 3, 2}.
        std::erase(s.eventList, w1);
        if (w2 == 1) s.eventList.push_back(w1);
      }
      break;
    case 901:
      if (ints < 2) break;
      if (const int e = windowCheck(w1); e != 0) {
        s.pendingError = e;
      } else {
        WGCURS(w1, w2);
      }
      break;
    case 902:
      if (w1 < 1 || w1 > kScreenWindows) {
        s.pendingError = kBadIdentifier;
      } else {
        deviceWindow(w1)->sizeChanged = !(ints >= 2 && w2 == 1);
      }
      break;
    case 911:
    case 912: {
      int error = 0;
      const std::array<int, 2> args{w1, w2};
      // The span covers just the arguments passed, so the count reaches the callee along with the
      // values.
      WGSCRL(code, std::span<const int>(args.data(), static_cast<std::size_t>(std::clamp(ints, 0, 2))), error);
      s.pendingError = error;
      break;
    }
    default: s.pendingError = kNotHandled; break;
  }
  // Also runs after an escape that failed or was not recognised.
  flushIfPicture();
}

}  // namespace

// Entry for the control functions, chosen by number. A number not listed is ignored without
// setting an error.
void screenControl(DrvBuf& buffer, DevCtl& control) {
  Wsccom& s = wsc();
  switch (control.function()) {
    case 0: open(control); break;
    case 1: describe(buffer, control); break;
    case 3:
      // Reading the error also clears it, so each is reported once.
      control.p(1) = s.pendingError;
      s.pendingError = 0;
      break;
    case 6: wait(buffer, control); break;
    case 7:
      // An open fill has to be closed as a whole; otherwise the pending line is what is waiting to
      // be drawn.
      if (s.fillStyle > 0) {
        closeFill();
      } else {
        flushLine();
      }
      break;
    case 8: inquire(buffer, control); break;
    case 9: escape(buffer, control); break;
    case 10: textExtent(buffer, control); break;
    default: break;
  }
}

}  // namespace wr::scr
