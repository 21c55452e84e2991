// app/main.cpp: the program's entry. The only place where a program end
// (wr::ProgramEnd) becomes the process exit code.
#include <cstdio>

#include "app/startup.h"
#include "platform/program_end.h"

int main(int argc, char** argv) {
  try {
    return wr::runProgram(argc, argv);
  } catch (const wr::ProgramEnd& end) {
    std::fflush(stdout);
    return end.code;
  }
}
