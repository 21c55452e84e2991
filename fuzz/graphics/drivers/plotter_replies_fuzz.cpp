// fuzz/graphics/drivers/plotter_replies_fuzz.cpp: the replies of an HP-GL
// plotter. The input is what the plotter answers, line by line, on the
// other end of a socket: the driver opens a 7580 and a 7550 online (status
// and paper-limit questions), asks for a digitised point and reads a reply
// back, and ends the output; no input may crash it or make it wait
// without end.
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "graphics/drivers/hpgl/hpgl.h"
#include "graphics/kernel/driver.h"
#include "graphics/kernel/kernel.h"

namespace {

void drive(const std::uint8_t* data, std::size_t size, int external) {
  int ends[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0) return;
  std::size_t done = 0;
  while (done < size) {
    const ssize_t w = ::write(ends[1], data + done, size - done);
    if (w <= 0) break;
    done += static_cast<std::size_t>(w);
  }
  ::shutdown(ends[1], SHUT_WR);  // the plotter says no more
  const wr::GraphicsDriver& d = *wr::driverOf(wr::deviceTypeOf(external));
  wr::DrvBuf b;
  wr::DevCtl c;
  c.control() = 16 * 256 + 64;
  c.p(3) = external * 256 + 2;
  c.p(7) = ends[0];
  d.control(d, b, c);
  c = wr::DevCtl{};
  c.control() = 4 * 256 + 65;
  c.p(1) = 24;
  c.p(3) = 6;
  d.control(d, b, c);
  b.word[1] = 513;
  c = wr::DevCtl{};
  c.control() = 2 * 256 + 70;
  c.p(2) = 1;
  d.control(d, b, c);
  c = wr::DevCtl{};
  c.control() = 2 * 256 + 72;
  c.p(1) = 2325;
  c.p(2) = 80;
  d.control(d, b, c);
  b.count() = 1;
  b.command() = wr::picCommand(8, 4, 255);
  d.command(d, b, c);
  ::close(ends[0]);
  ::close(ends[1]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = [] {
    wr::registerHpglDrivers();
    wr::setHpglTiming({0, 20, 4});
    return true;
  }();
  (void)ready;
  if (size > 4096) return 0;
  for (const int external : {18, 80}) {
    wr::resetHpglDriverForTest();
    drive(data, size, external);
  }
  std::vector<int> line(data, data + std::min<std::size_t>(size, 80));
  (void)wr::parseHpglReply(line);
  return 0;
}
