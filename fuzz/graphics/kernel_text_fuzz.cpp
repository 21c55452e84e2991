// fuzz/graphics/kernel_text_fuzz.cpp: texts from users and files reach the
// kernel's text routines, which read escape sequences in them. The first
// byte chooses hardware or software text, the font, clipping and
// justification; the rest is the text, drawn and measured into a driver
// that only takes the picture code.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "graphics/kernel/driver.h"
#include "graphics/kernel/kernel.h"
#include "graphics/kernel/primitives.h"
#include "graphics/kernel/transform.h"
#include "platform/record_io.h"

namespace {

void take(const wr::GraphicsDriver&, wr::DrvBuf& b, wr::DevCtl&) { b.status = 0; }
void answer(const wr::GraphicsDriver&, wr::DrvBuf&, wr::DevCtl& c) {
  if (c.function() == 0) c.p(5) = 0x2;  // strokes text itself
}
constexpr wr::GraphicsDriver kSink{"SINK", 58, nullptr, take, nullptr, answer};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = [] {
    // The kernel's reports go to the standard output unit.
    (void)wr::rio::open(6, {.file = "/dev/null"});
    return true;
  }();
  (void)quiet;
  if (size == 0) return 0;
  const int mode = data[0];
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  wr::resetGraphicsKernelForTest();
  wr::registerDriver(kSink);
  if (wr::NITDEV(90) != 0) return 0;
  const std::array<float, 4> w{0, 10, 0, 10};
  wr::WINDW(w);
  wr::SOFCHA(mode & 1);
  wr::CFONT((mode >> 1) & 7);
  wr::CLICTL((mode >> 4) & 1);
  if (mode & 0x20) wr::CJUST(0.5f, 0.5f);
  if (mode & 0x40) wr::CROTAD(30);
  (void)wr::BGNPIC(1);
  wr::LINE(5, 5, 0);
  (void)wr::CHARC(text);
  (void)wr::CHARC(wr::literalText(text));
  float width = 0;
  int lines = 0;
  (void)wr::DATCXC(text, width, lines);
  (void)wr::ENDPIC();
  return 0;
}
