// graphics/drivers/hpgl/hpgl.h: the HP-GL pen-plotter driver for the HP
// 7440, 7470, 7475, 7550 and the 7580 family (external numbers 83, 9, 4,
// 80 and 18), one body of code behind five entries.
//
// Output: HP-GL instructions and the plotters' device-control escapes,
// gathered 228 characters at a time and written in pieces of at most 80
// bytes to the descriptor of option word 1 (the file or serial device the
// user named), or to the terminal line (descriptor 1). Online (option
// word 3 is 0) the driver asks the plotter for its status, its paper
// limits, digitised points and output options, and reads the replies
// from the same descriptor (standard input for descriptor 1). Every reply
// is awaited for a bounded time and every poll is bounded: a plotter that
// does not answer ends the wait with an error (refusal of the open, or
// driver-buffer status -1 for a drawing command, and status
// kHpglNoReply at the next status question), never a wait without end.
// A failed write is answered at the status question as kHpglWriteError;
// the end of the output is written by the final clear of the release, so
// that the release reports it.
//
// State: one plotter at a time (resetHpglDriverForTest()).
#pragma once

#include <array>
#include <span>

namespace wr {

inline constexpr int kHpglWriteError = 352;
inline constexpr int kHpglNoReply = 352;

void registerHpglDrivers();
void resetHpglDriverForTest();

// The waits of the driver: the pause between polls (500 ms for a real
// plotter; 0 none), how long one reply is awaited, and the polls of one
// wait.
struct HpglTiming {
  int pauseMs = 500;
  int replyMs = 10000;
  int polls = 120;
};
void setHpglTiming(const HpglTiming& timing);

// A plotter's reply line parsed: how many numbers it held (the count of
// fields, a trailing separator opening one more), the first four, and
// whether it was empty or an acknowledgement.
struct HpglReply {
  int fields = 0;
  std::array<int, 4> numbers{};
  bool empty = true;
};
HpglReply parseHpglReply(std::span<const int> characters);

}  // namespace wr
