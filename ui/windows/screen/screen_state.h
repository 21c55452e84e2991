// ui/windows/screen/screen_state.h: WSCCOM, the state of the screen-window
// driver, shared by its picture-code interpreter, its device-window
// commands and its control functions; and the routines they share.
//
// Points are pixels as reals, y upward from the bottom of the current
// device window's client area. Window sizes are kept less one (width - 1,
// height - 1), as the drawing layer gives them.
//
// State block: WSCCOM, one per process (resetScreenForTest()).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "graphics/kernel/driver.h"
#include "ui/windows/device_drawing.h"
#include "ui/windows/screen/screen_layer.h"

namespace wr::scr {

struct DeviceWindow {
  int mode = 0;             // 0 free, 1 top-level, 2 child of a device window, 3 child of an outside window, 4 adopted
  std::int64_t parent = 0;  // mode 2 the parent's identifier, mode 3 minus its handle
  int width1 = 0;           // client width - 1
  int height1 = 0;
  int xOffset = 0;
  int yOffset = 0;
  int n = 0;  // the smaller of the two sizes
  int background = 0;
  bool sizeChanged = false;  // nothing drawn since creation or clearing: read the size again
};

using Point = WiDrawPoint;

struct Wsccom {
  // The window and viewport and their mapping to pixels.
  WiDeviceMapping map;
  float n = 1;        // pixels per normalised unit: the loaded window's smaller side
  float nAspect = 1;  // the same times the aspect factor
  float aspect = 1;
  // Of the loaded window: its normalised extents, its smaller side in
  // metres and its resolution.
  float extentX = 1, extentY = 1, metres = 0.1f, resolution = 0.1f;

  Point last, current, second, third;
  WiTextFactors text;
  int national = 0;
  int font = 0;

  int lineStyle = 1;
  int lineWidth = 0;
  int colour = 1;
  int highestColour = 1;
  int highlight = 0;  // 0 off, 1 erase in the background, 2 all in the highlight colour
  int highlightColour = 0;
  int markerHalf = -1;  // pixels; -1 until a size is given

  int fillStyle = 0;
  int patternBank = 0;
  int patternLimit = 0;
  std::vector<int> fillX, fillY;  // the open fill area's vertices, all of them

  // The polyline buffer: up to 200 points and its pen.
  static constexpr int kLine = 200;
  std::array<int, kLine> lineX{}, lineY{};
  int count = 0;
  WiIndexedPen pen{-1, -1, -1};
  int restart = 2;  // 2 a new polyline at the next draw, 1 text continues, 0 the polyline goes on
  Point continuation;

  int picture = 0;
  int pendingError = 0;
  WiSavedDrawing saved;

  // Device windows.
  std::array<DeviceWindow, kScreenWindows + 1> win{};
  int selected = 1;
  int loaded = 0;  // the window whose mapping is loaded
  int keepFirst = 0;
  int screenWidth1 = 1279, screenHeight1 = 1023, screenMm = 340;

  // Graphic input.
  std::vector<int> eventList;
  bool followSelected = true;
  int eventWindow = 0;  // position in the list (window identifier for kinds 11 to 13)
  std::array<int, 4> event{};  // value, kind, modifier bits, extra
  // Locator.
  std::array<int, 4> locatorEvent{};
  Point locatorPoint;
  int locatorEcho = -1;
  int locatorSubMode = 0;
  Point locatorInitial{0.5f, 0.5f};
  bool locatorInitialGiven = false;
  bool locatorPresses = false;
  bool echoPolyline = false;
  // Point pair.
  int rubber = 0;      // 0 none, 7 rubber line, 8 rubber rectangle
  int anchorKind = 0;  // 0 at the press, 1 at the initial point
  bool pairPresses = false;
  bool pairMotion = false;
  bool pairFlag = false;
  std::array<float, 4> reference{};
  Point pairInitial{0.5f, 0.5f};
  Point result1, result2;
  // Inquiries.
  bool freshSample = false;
  bool firstAfterWait = false;
  bool sampling = false;
  Point samplePoint;
  int sampleWindow = 0;
  int inquiryWindow = 1;
};

Wsccom& wsc();

// The device window's entry (nullptr outside 1 to 30).
DeviceWindow* deviceWindow(int id);
bool inUse(int id);

// Draws the buffered polyline (when it has two or more points) and empties it.
void flushLine();
// Fills the open fill area with all its vertices and closes it.
void closeFill();
// The state a wait or an inquiry finds: the polyline flushed when a
// picture is open.
void flushIfPicture();
// The selected window made current for drawing: its size read again when
// flagged, the mapping recomputed, the drawing layer told.
void makeCurrent();

// The device-window commands (class 2) and the creation of a window.
void windowCommand(const DrvBuf& buffer);
void createWindow(int id, int mode, std::int64_t parent);
// Closes every window (the close of class 8 type 4 with 255 and above).
void closeAll();

// The control functions.
void screenControl(DrvBuf& buffer, DevCtl& control);

}  // namespace wr::scr
