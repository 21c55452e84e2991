// iffile/sysio/host.cpp: the installed host of the file layer, its stand-in,
// and the print-line builder.
#include "iffile/sysio/host.h"

#include <array>
#include <cstdio>

#include "platform/edit_descriptors.h"
#include "platform/record_io.h"

namespace wr {
namespace {

// The stand-in host: a small control area and its own flag and switches,
// serving until the data handling system installs itself.
struct StandIn {
  std::array<std::int64_t, 2010> control{};
  std::int64_t ierr = 0;
  std::int64_t iw = 6;
  std::int64_t sw = 0;
  std::array<std::int64_t, 101> modes{};
  StandIn() {
    modes.fill(-2);
    control[9] = 19;
  }
};

StandIn& standIn() {
  static StandIn s;
  return s;
}

std::int64_t standInSwap(std::int64_t value, std::int64_t n) {
  auto& s = standIn();
  if (n < 1 || n > 100) return -2;
  if (value != 0) s.modes[static_cast<std::size_t>(n)] = value;
  return s.modes[static_cast<std::size_t>(n)];
}

void standInMessage(std::string_view text) {
  putLine(standIn().iw, " ROUTINE CMSG00 CALLED:");
  putLine(standIn().iw, std::string(" ") + std::string(text));
}

void standInPrint(std::string_view line) { putLine(6, line.substr(0, 131)); }

FileLayerHost makeStandIn() {
  auto& s = standIn();
  FileLayerHost h;
  h.control = s.control.data();
  h.ierr = &s.ierr;
  h.printUnit = &s.iw;
  h.switchMd = &s.sw;
  h.switchSa = &s.sw;
  h.swapMode = standInSwap;
  h.message = standInMessage;
  h.printLine = standInPrint;
  return h;
}

FileLayerHost& installed() {
  static FileLayerHost h = makeStandIn();
  return h;
}

}  // namespace

void installFileLayerHost(const FileLayerHost& host) { installed() = host; }

const FileLayerHost& fileLayerHost() { return installed(); }

Line& Line::i(std::int64_t value, int width) {
  s_ += edit::I(value, width);
  return *this;
}

Line& Line::f(double value, int width, int decimals) {
  s_ += edit::F(value, width, decimals);
  return *this;
}

Line& Line::l(bool value, int width) {
  x(width - 1);
  s_ += value ? 'T' : 'F';
  return *this;
}

void putLine(std::int64_t unit, std::string_view line) {
  (void)rio::writeLine(static_cast<int>(unit), line);
}

void putBlank(std::int64_t unit, int n) {
  for (int k = 0; k < n; ++k) putLine(unit, "");
}

}  // namespace wr
