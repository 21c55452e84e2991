// ui/windows/screen/screen_layer.h: the screen drawing layer under the
// screen-window driver: it owns the device windows 1 to 30 on the window
// port (each a graphics window whose picture is kept in its own image),
// the colour table, the text font, the cursors, and the window procedure
// that repaints, keeps the picture in step with the window's size and
// records the mouse, key and window events for graphic input.
//
// Coordinates arrive in pixels with y upward from the bottom of the
// current window's client area; the row in the window is (client
// height - 1) - y. Without a window port in window mode (line mode, the
// tests of other modules) every operation draws nothing and a window's
// size is the one it was asked for.
//
// State block: DWITAB, one per process (resetScreenLayerForTest()).
#pragma once

#include <cstdint>
#include <deque>
#include <span>
#include <string_view>

#include "ui/windows/device_drawing.h"
#include "ui/windows/port.h"

namespace wr {

inline constexpr int kScreenWindows = 30;

// What the display offers: screen width and height in pixels, screen
// width in millimetres, highest colour index.
struct WgScreen {
  int width = 0;
  int height = 0;
  int widthMm = 0;
  int highestColour = 0;
};

// A window to create: show flag, background colour index, left and top
// of the client area in the parent's client pixels (the screen's for a
// top-level window), client width and height, backing option (negative
// none, 0 an image, positive an image and a recording) and border option.
struct WgWindowRecord {
  int show = 1;
  int background = 0;
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  int backing = 0;
  int border = 0;
};

// One recorded event of a device window: 3 button pressed, 4 released,
// 5 pointer moved, 7 character, 9 function key, 10 navigation key,
// 98 close requested, 99 window destroyed; the window, the pointer
// (client pixels, y downward) and the buttons held then.
struct WgEvent {
  int type = 0;
  int value = 0;
  int window = 0;
  int x = 0;
  int y = 0;
  bool left = false;
  bool right = false;
};

void WGINIT(std::int64_t parent, std::int64_t instance);
int WGOPEN(int paletteOption, int colourOption, WgScreen& screen);
// Creates device window id (mode 1 top-level, 2 child of the device
// window `parent`, 3 child of the window handle `parent`) or adopts the
// window handle `parent` (mode 4).
void WGCREW(int id, int mode, std::int64_t parent, const WgWindowRecord& record, std::string_view title);
void WGSELW(int id);
// The client size less one (width - 1, height - 1) of a device window
// (kind other than 3) or of a window handle (kind 3); kept in the
// window's entry when asked.
void WGSIZE(int kind, std::int64_t idOrHandle, bool store, int& width1, int& height1);
std::int32_t WGHWND(int id);
void WGCLRW(int id);
// 1 close (a != 0: the window itself too), 4 show (a != 0) or hide
// (minimise when b is 1), 6 raise (a != 0), 7 move to (a, b), 8 give a
// client area of a x b.
void WGWCTL(int op, int id, int a, int b);
// A pen of width in pixels (0: one).
void WGPLIN(std::span<const int> x, std::span<const int> y, const WiIndexedPen& pen);
void WGFILL(std::span<const int> x, std::span<const int> y, int colour, int style);
void WGPROW(int x, int y, std::span<const int> colours);
// Draws (or only measures) the characters (Latin-1 codes); the drawn
// width in pixels.
int WGTEXT(std::span<const int> characters, const WiTextRecord& text, int escapement, bool draw);
void WGDFTX();
void WGDFNT();
void WGPALE(int first, std::span<const int> rgb, int count);
void WGFCOL(int mode, int colour);
void WGCURS(int id, int shape);
void WGBEEP();
// 911: window events reported (args[0] != 0); 912: scroll window args[0]
// by args[1] pixels. Any other code: error 411.
void WGSCRL(int code, std::span<const int> args, int& error);
// The window procedure of the device windows.
int WGWPRC(const WiEvent& event);

// ---- for graphic input ----
// The events recorded and not yet taken, oldest first. Events are
// recorded only while listening (a wait for graphic input): what comes
// between waits is no answer to the next one. Those left when a wait
// returns (the rest of a paste) wait for the next.
std::deque<WgEvent>& wgEvents();
void wgListen(bool on);
// The event state of a window: 0 quiet, 1 resized, 2 painted without its
// picture; 10 added while a close request is pending.
int& wgEventState(int id);
bool wgWindowEvents();
int wgCursorShape(int id);
WiHandle wgHandle(int id);
// The last pointer position and buttons, and the window of the last
// mouse event (0 none of the device windows).
struct WgPointer {
  int x = 0;
  int y = 0;
  bool left = false;
  bool right = false;
  int window = 0;
};
const WgPointer& wgPointer();

void resetScreenLayerForTest();

}  // namespace wr
