// ui/windows/qt/qt_port.h: the window port on Qt 6 Widgets, the program's
// desktop face: the main window as a QMainWindow, dialogs as QDialogs
// (modeless, or modal through runModal), controls placed absolutely as the
// desktop computes them, menus as QMenuBar and QMenu, the message loop as
// Qt's event loop, the file and folder choosers, message boxes, the
// clipboard, and printing text through Qt's printer (CUPS or PDF). The
// fonts the desktop names by their Windows names are the Liberation faces
// ("Courier New" Liberation Mono, "MS Sans Serif" Liberation Sans).
//
// Program ends: a program end (wr::ProgramEnd) raised while Qt delivers an
// event is caught where the port hands the event to the desktop, every
// event loop is told to stop, and the end is raised again once control is
// back in the port's own frames (after the loop, a modal dialog, a box or
// a chooser returns, and after any call that delivered events at once),
// so that no exception crosses Qt's frames.
//
// Listings: while a listing polls (leftButtonPending), the user's input
// is held and handed on in its order once the program waits for input
// again; a left-button press on the watched control is noted.
//
// Windows: shown only when a display can be reached (QT_QPA_PLATFORM,
// DISPLAY or WAYLAND_DISPLAY set); otherwise available() is false and the
// program runs line mode. Qt starts on the first window asked for.
//
// The profile of the program's settings (the printer choice) is the file
// waverest/waverest.ini of the user's configuration folder (an INI file).
//
// State block: the port object of WiQtDesktop and its registry.
#pragma once

#include <memory>

#include "ui/windows/port.h"

namespace wr {

class WiQtPort;

// The desktop of the program: the Qt port installed as the framework's
// window layer for the lifetime of the object; Qt and every window it
// made are gone when it goes away.
class WiQtDesktop {
 public:
  WiQtDesktop(int argc, char** argv);
  ~WiQtDesktop();
  WiQtDesktop(const WiQtDesktop&) = delete;
  WiQtDesktop& operator=(const WiQtDesktop&) = delete;
  WiPort& port();

 private:
  std::unique_ptr<WiQtPort> port_;
};

}  // namespace wr
