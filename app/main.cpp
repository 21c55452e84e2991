// app/main.cpp: the program's entry. The only place where a program end
// (wr::ProgramEnd) becomes the process exit code.
#include <cstdio>

#include "app/startup.h"
#include "platform/program_end.h"
#include "platform/record_io.h"
#ifdef WR_DESKTOP
#include "ui/windows/qt/qt_port.h"
#endif

int main(int argc, char** argv) {
#ifdef WR_DESKTOP
  // The desktop face: windows when a display is there, else line mode.
  wr::WiQtDesktop desktop(argc, argv);
#endif
  try {
    const int code = wr::runProgram(argc, argv);
    // A normal end does what every other end does: the stop actions, then
    // every unit closed.
    wr::runStopActions(code);
    wr::rio::closeAll();
    return code;
  } catch (const wr::ProgramEnd& end) {
    std::fflush(stdout);
    return end.code;
  }
}
