// fuzz/ui/framework/linemode/calculator_fuzz.cpp: arbitrary lines fed to the
// calculator of programming mode, one statement a line, on a symbol table
// made anew for each input; the values handed back must be finite numbers.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "ui/framework/base/message_queue.h"
#include "ui/framework/linemode/calculator.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static std::FILE* sink = [] {
    std::FILE* f = std::fopen("/dev/null", "w");
    wr::setMessageStreamsForTest(f, f);
    return f;
  }();
  (void)sink;
  wr::resetCalculatorForTest();
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::size_t start = 0;
  for (std::size_t i = 0; i <= bytes.size(); ++i) {
    if (i < bytes.size() && bytes[i] != '\n') continue;
    const wr::VkCalcResult r = wr::VkCalcEvaluate(bytes.substr(start, i - start));
    for (const wr::VkCalcQueued& q : r.queued) {
      if (q.kind != wr::VkCalcQueued::Kind::CommandText && (!std::isfinite(q.real) || q.text.empty())) std::abort();
    }
    start = i + 1;
  }
  return 0;
}
