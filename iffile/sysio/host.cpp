// iffile/sysio/host.cpp: the installed host of the file layer and the
// print-line builder.
#include "iffile/sysio/host.h"

#include "platform/edit_descriptors.h"
#include "platform/record_io.h"

namespace wr {
namespace {

// Keeps one process-wide copy of the host and builds print lines by appending formatted fields.
// The struct is copied, but what its pointers refer to must outlive the file layer's use.
FileLayerHost& installed() {
  static FileLayerHost h;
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
  // A width below 1 still gives the letter, because x ignores counts that are not positive.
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
