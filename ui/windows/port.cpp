// ui/windows/port.cpp: the installed port.
#include "ui/windows/port.h"

#include <cstdio>

#include "platform/program_end.h"

namespace wr {
namespace {

// Holds the one installed port as a bare pointer that nothing here deletes; wiPort() calls
// OSEXIT(1) while it is null, so callers that can do without ask wiPortOrNull().
WiPort*& installed() {
  static WiPort* port = nullptr;
  return port;
}

}  // namespace

WiPort* wiPortOrNull() { return installed(); }

WiPort& wiPort() {
  if (installed() == nullptr) {
    std::fputs("wiPort: no window port is installed\n", stderr);
    OSEXIT(1);
  }
  return *installed();
}

void installWiPort(WiPort* port) { installed() = port; }
void resetWiPortForTest() { installed() = nullptr; }

}  // namespace wr
