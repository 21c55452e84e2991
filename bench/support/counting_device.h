// bench/support/counting_device.h: the graphics device of the benchmarks,
// which only counts the picture-code words it is sent, so that what is
// measured is the work of the kernel and the layers above it.
//
// It serves device type 58, external device number 90. Its answers: the
// capability word at the open, and one real for every capability real
// that "describe" asks for.
#pragma once

#include "graphics/kernel/driver.h"

namespace wr::bench {

inline constexpr int kCountingDevice = 90;

// Picture-code words sent to the counting device.
inline long countedWords = 0;

struct CountingAnswers {
  int capabilities = 1;  // the capability word (option word 6) at the open
  float real = 0.2f;     // every capability real of "describe"
};
inline CountingAnswers countingAnswers;

inline void countWords(const GraphicsDriver&, DrvBuf& b, DevCtl&) {
  countedWords += b.count();
  b.status = 0;
}

inline void answerCounting(const GraphicsDriver&, DrvBuf& b, DevCtl& c) {
  if (c.function() == 0) c.p(6) = countingAnswers.capabilities;
  if (c.function() == 1) {
    for (int k = 1; k <= c.p(3); ++k) b.setAnswerReal(k, countingAnswers.real);
  }
}

inline constexpr GraphicsDriver kCountingDriver{"COUNT", 58, nullptr, countWords, nullptr, answerCounting};

// Installs the counting driver in the kernel's table with these answers.
inline void registerCountingDriver(const CountingAnswers& answers) {
  countingAnswers = answers;
  registerDriver(kCountingDriver);
}

}  // namespace wr::bench
