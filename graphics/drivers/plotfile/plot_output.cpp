// graphics/drivers/plotfile/plot_output.cpp: the plot-file byte output, the
// describe answer, the window mapping and the number digits.
#include "graphics/drivers/plotfile/plot_output.h"

#include <algorithm>
#include <cmath>

#include "platform/os_system.h"

namespace wr {

namespace {
// Buffers a driver's bytes and hands them on in blocks, and does the small sums for scales and
// digits. Both put and flush work on the same buffer, and flush alone moves the byte count that
// cutTo later checks. A failed write is kept in the object and also in this process-wide number,
// which open leaves as it is.
int& lastError() {
  static int e = 0;
  return e;
}
}  // namespace

int lastPlotOutputError() { return lastError(); }
void notePlotOutputError(int error) { lastError() = error; }

void PlotOutput::open(int descriptor) {
  descriptor_ = descriptor;
  error_ = 0;
  bytes_ = 0;
  writes_ = 0;
  held_ = 0;
}

void PlotOutput::put(std::string_view text) {
  while (!text.empty()) {
    if (held_ == kCapacity) spill();
    // At least 1 here, as a full buffer was just spilled: with 32760 bytes held, a text of 20 goes
    // in as 8 and then 12.
    const std::size_t n = std::min(text.size(), kCapacity - held_);
    std::copy_n(text.data(), n, buffer_.data() + held_);
    held_ += n;
    text.remove_prefix(n);
  }
}

void PlotOutput::spill() { flush(); }

void PlotOutput::flush() {
  if (held_ == 0) return;
  if (error_ == 0) {
    error_ = osWriteBytes(descriptor_, std::span<const char>(buffer_.data(), held_), &writes_);
    if (error_ == 0) bytes_ += static_cast<long>(held_);
    if (error_ != 0) notePlotOutputError(error_);
  }
  // Emptied after a failure too, so that put always finds room; those bytes are dropped.
  held_ = 0;
}

bool PlotOutput::cutTo(long bytes) {
  if (error_ != 0 || bytes < 0 || bytes > bytes_) return false;
  if (bytes < bytes_ && osCutFile(descriptor_, bytes) != 0) return false;
  return true;
}

void answerDescribe(DrvBuf& buffer, const DevCtl& control, std::span<const int> ints,
                    std::span<const double> reals) {
  const int ni = std::clamp(control.p(1), 0, static_cast<int>(ints.size()));
  for (int i = 0; i < ni; ++i) buffer.word[static_cast<std::size_t>(i + 1)] = ints[static_cast<std::size_t>(i)];
  const int nr = std::clamp(control.p(3), 0, static_cast<int>(reals.size()));
  for (int k = 0; k < nr; ++k) buffer.setAnswerReal(k + 1, static_cast<float>(reals[static_cast<std::size_t>(k)]));
}

void mapWindow(const std::array<double, 4>& viewport, const std::array<double, 4>& window, double unit,
               double& sx, double& sy, double& ox, double& oy) {
  if (window[0] != 0) sx = viewport[0] / window[0] * unit;
  if (window[2] != 0) sy = viewport[2] / window[2] * unit;
  // Needs the new sx: viewport size 1, centre 0.5, window size 10, centre 5 and unit 3000 give sx
  // 300 and ox 0.
  ox = viewport[1] * unit - window[1] * sx;
  oy = viewport[3] * unit - window[3] * sy;
}

void appendDigits(std::string& to, long long magnitude, long long widest) {
  magnitude = std::min(magnitude, widest);
  char digits[20];
  int n = 0;
  do {
    digits[n++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude > 0);
  while (n > 0) to.push_back(digits[--n]);
}

long long roundHalfUp(double scaled) {
  // For example 1.005 * 100 comes out just under 100.5 and still gives 101.
  return static_cast<long long>(std::floor(scaled + 0.5 + 1e-9 * std::max(1.0, scaled)));
}

}  // namespace wr
