// fuzz/ui/framework/linemode/fuzz_input.h: what the line-mode fuzz targets
// share: the message queue's output thrown away, an input split into lines.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "ui/framework/base/message_queue.h"

namespace wr::fuzz {

inline void quietMessages() {
  static std::FILE* sink = [] {
    std::FILE* f = std::fopen("/dev/null", "w");
    setMessageStreamsForTest(f, f);
    return f;
  }();
  (void)sink;
}

// The lines of the bytes, without their line ends (a last line without one counts).
inline std::vector<std::string_view> inputLines(std::string_view bytes) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= bytes.size(); ++i) {
    if (i < bytes.size() && bytes[i] != '\n') continue;
    lines.push_back(bytes.substr(start, i - start));
    start = i + 1;
  }
  return lines;
}

}  // namespace wr::fuzz
