// app/startup.cpp: the program's start-up sequence.
#include "app/startup.h"

#include <cstdio>

namespace wr {

int runProgram(int /*argc*/, char** /*argv*/) {
  std::printf(" WAVEREST\n");
  return 0;
}

}  // namespace wr
