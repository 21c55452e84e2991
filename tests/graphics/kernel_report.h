// tests/graphics/kernel_report.h: the lines of the graphics kernel's error
// report, written out by hand, for the kernel's and the plotting layer's
// tests.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace wr::test {

// The seven lines of a kernel report.
inline std::vector<std::string> reportOf(int error, int severity, int call, int routine,
                                         int argument, int value) {
  auto line = [](const char* label, int v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, " %s %10d", label, v);
    return std::string(buf);
  };
  return {line("**VIMB ERROR   ", error),    line("* SEVERITY     ", severity),
          line("* CALL NO.     ", call),     line("* ROUTINE NO.  ", routine),
          line("* ARGUMENT NO. ", argument), line("* VALUE        ", value),
          line("**VIMB VERSION ", 9408)};
}

// A traceback line.
inline std::string calledBy(int routine) {
  char buf[64];
  std::snprintf(buf, sizeof buf, " * Called by    %10d", routine);
  return buf;
}

}  // namespace wr::test
