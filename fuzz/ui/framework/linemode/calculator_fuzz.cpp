// fuzz/ui/framework/linemode/calculator_fuzz.cpp: arbitrary lines fed to the
// calculator of programming mode, one statement a line, on a symbol table
// made anew for each input; the values handed back must be finite numbers.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fuzz_input.h"
#include "ui/framework/linemode/calculator.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  wr::fuzz::quietMessages();
  wr::resetCalculatorForTest();
  for (std::string_view line : wr::fuzz::inputLines({reinterpret_cast<const char*>(data), size})) {
    const wr::VkCalcResult r = wr::VkCalcEvaluate(line);
    for (const wr::VkCalcQueued& q : r.queued) {
      if (q.kind != wr::VkCalcQueued::Kind::CommandText && (!std::isfinite(q.real) || q.text.empty())) std::abort();
    }
  }
  return 0;
}
