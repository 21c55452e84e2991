// fuzz/ui/framework/tty/tty_tokens_fuzz.cpp: arbitrary lines split into
// line-mode tokens: the cursor always moves on, a number token holds a
// finite value, and no token is empty but the end of line.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "../linemode/fuzz_input.h"
#include "ui/framework/tty/tokens.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  wr::fuzz::quietMessages();
  for (std::string_view line : wr::fuzz::inputLines({reinterpret_cast<const char*>(data), size})) {
    std::size_t cursor = 0;
    bool missing = false;
    for (std::size_t n = 0; n <= line.size() + 1; ++n) {
      const std::size_t before = cursor;
      const wr::VkTtyToken t = wr::VkTtyNextToken(line, cursor, missing);
      if (t.kind == wr::kVkTokEnd) break;
      if (cursor <= before || cursor > line.size()) std::abort();
      if ((t.kind == wr::kVkTokInteger || t.kind == wr::kVkTokReal) && !std::isfinite(t.real)) std::abort();
      if (n == line.size() + 1) std::abort();  // more tokens than characters
    }
  }
  return 0;
}
