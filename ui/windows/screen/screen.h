// ui/windows/screen/screen.h: the screen-window driver, the graphics
// kernel's driver of the display device "WINDOWS" (device type 57,
// external number 72): up to 30 device windows on the window port, each
// keeping its picture in an image of its own, with graphic input.
//
// Window 1 is made at the open: a child of the window whose handle is
// device option 14 when option 16 is not 0 (the main window, which docks
// it), else a top-level window. Class 2 commands create, place, show,
// raise, clear and delete the others. Without a window port in window
// mode (line mode, tests of other modules) the driver opens all the same
// and draws nothing.
//
// State block: WSCCOM and the drawing layer's DWITAB
// (resetScreenForTest()).
#pragma once

namespace wr {

inline constexpr int kScreenDeviceType = 57;
inline constexpr int kScreenDevice = 72;

// Installs the driver in the kernel's table.
void registerScreenDriver();

void resetScreenForTest();

}  // namespace wr
