// graphics/drivers/plotfile/plot_output.h: what the plot-file drivers share:
// the byte output of one plot file, the answer to the kernel's "describe",
// the mapping of the kernel's window onto the device, and the digits of
// their number formats.
//
// Output: a driver appends its bytes one text at a time and says where its
// file must be complete (its flush, the end of a page or a picture). The
// bytes are gathered in a large buffer and reach the file in few system
// calls; which calls they travel in never changes the bytes. The first
// failing write is kept (its system error number) and nothing more is
// written to that file; the driver reports it when the kernel asks for its
// status, as kPlotWriteError, so that a full disk is never taken for a
// complete plot file.
//
// State: each driver owns one PlotOutput in its state block. Units: none
// (the file is the descriptor the application opened).
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "graphics/kernel/driver.h"

namespace wr {

// The status answer of a driver whose plot file could not be written:
// error 35 (unexpected I/O error) with severity 2, so that the kernel
// reports it and goes on.
inline constexpr int kPlotWriteError = 352;

class PlotOutput {
 public:
  static constexpr std::size_t kCapacity = 32768;

  // Starts output to a new file: nothing held, no error, counters 0.
  void open(int descriptor);
  void put(char c) {
    if (held_ == kCapacity) spill();
    buffer_[held_++] = c;
  }
  void put(std::string_view text);
  // Writes everything held to the file.
  void flush();
  // Cuts the file back to its first `bytes` bytes (what an earlier copy of
  // this output had handed to it), so that the copy may be put back and
  // write on from there; false when the file cannot be cut or a write had
  // failed.
  bool cutTo(long bytes);

  int descriptor() const { return descriptor_; }
  std::size_t held() const { return held_; }
  // The system's error number of the first failed write; 0 none.
  int error() const { return error_; }
  // Bytes handed to the file and the system calls that took them.
  long bytes() const { return bytes_; }
  long writes() const { return writes_; }
  // The length a mark keeps: the bytes handed to the file, -1 after a
  // failed write (no mark).
  long markLength() const { return error_ == 0 ? bytes_ : -1; }

 private:
  void spill();

  int descriptor_ = -1;
  int error_ = 0;
  long bytes_ = 0;
  long writes_ = 0;
  std::size_t held_ = 0;
  std::array<char, kCapacity> buffer_{};
};

// The mark of a driver's output (control functions 11 and 12 of the
// kernel's MRKDEV and BAKDEV): a copy of what the driver holds, taken at
// the mark with the length its file had then. Taking back cuts the file to
// that length and puts the copy back, so that the pages or pictures begun
// since are gone and the driver goes on as it stood; p1 answers 1 when
// done, 0 when not (no mark, a file whose length cannot be told, or one
// that could not be cut: the output is then left as it is).
template <class Saved>
class DriverMark {
 public:
  // length: the file's length now, below 0 when it cannot be told; cut
  // (length) true when the file was cut to it; restore(saved) puts the
  // copy back.
  template <class Cut, class Restore>
  void control(int function, DevCtl& control, const Saved& now, long length, Cut cut, Restore restore) {
    control.p(1) = 0;
    if (function == ctl::kMark - 64) {
      saved_.reset();
      if (length < 0) return;
      saved_ = std::make_unique<Saved>(now);
      length_ = length;
      control.p(1) = 1;
    } else if (function == ctl::kTakeBack - 64 && saved_ && cut(length_)) {
      restore(*saved_);
      saved_.reset();
      control.p(1) = 1;
    }
  }
  // Forgets the mark (a new file).
  void clear() { saved_.reset(); }

 private:
  std::unique_ptr<Saved> saved_;
  long length_ = 0;
};

// The mark of a driver whose state block holds its PlotOutput as `out`.
template <class State>
class OutputMark {
 public:
  void control(int function, State& state, DevCtl& control) {
    mark_.control(
        function, control, state, state.out.markLength(),
        [&state](long length) { return state.out.cutTo(length); }, [&state](const State& saved) { state = saved; });
  }
  void clear() { mark_.clear(); }

 private:
  DriverMark<State> mark_;
};

// The system's error number of the last failed write of any plot file's
// output in the process; 0 before any.
int lastPlotOutputError();
// Keeps the error number of a failed write of a driver's own output.
void notePlotOutputError(int error);

// The answer to "describe": the first min(p1, ints) capability integers
// into the driver buffer from word 1 and the first min(p3, reals) reals
// into its real view.
void answerDescribe(DrvBuf& buffer, const DevCtl& control, std::span<const int> ints,
                    std::span<const double> reals);

// The kernel's window mapped onto its viewport (both as x size, x centre,
// y size, y centre) on a square of `unit` device units: the window point
// (x, y) is at (x * sx + ox, y * sy + oy). An axis whose window has no
// size keeps the scale it had.
void mapWindow(const std::array<double, 4>& viewport, const std::array<double, 4>& window, double unit,
               double& sx, double& sy, double& ox, double& oy);

// The decimal digits of a magnitude of 0 or more, at most `widest` (a
// wider one is written as `widest`).
void appendDigits(std::string& to, long long magnitude, long long widest);

// A scaled magnitude of 0 or more rounded to a whole number, halves up; the
// small allowance keeps a value such as 0.15 from losing its last digit to
// binary fractions.
long long roundHalfUp(double scaled);

}  // namespace wr
