// app/main.cpp: the program's entry. The only place where a program end
// (wr::ProgramEnd) becomes the process exit code.
#include <cstdio>

#include "app/startup.h"
#include "platform/program_end.h"
#include "platform/record_io.h"

int main(int argc, char** argv) {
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
