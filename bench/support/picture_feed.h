// bench/support/picture_feed.h: picture code fed straight to a driver's
// entry, and the picture the driver benchmarks draw: 10^5 line segments
// (1000 polylines of 100 in 7 colours), 10^3 texts and 10^2 filled
// triangles, from the begin of the picture to its end.
#pragma once

#include <cmath>
#include <initializer_list>
#include <string_view>

#include "graphics/kernel/driver.h"

namespace wr::bench {

// Packs one picture-code command at a time into a single reused buffer and passes it straight to
// the driver's command entry, with no kernel layer between. Each helper sets the count, the
// command word and the operands before calling run, because the buffer still holds the previous
// command. The driver is held by reference and must outlive the feed.
struct Feed {
  const GraphicsDriver& driver;
  DrvBuf buf;
  DevCtl ctl;

  void run() { driver.command(driver, buf, ctl); }
  void command(int word, std::initializer_list<int> ints = {}) {
    // The count includes the command word itself, so operands start at word 2.
    buf.count() = static_cast<int>(ints.size()) + 1;
    buf.command() = word;
    int i = 2;
    for (int v : ints) buf.word[static_cast<std::size_t>(i++)] = v;
    run();
  }
  void point(int type, float x, float y) {
    buf.count() = 4;
    buf.command() = picCommand(pic::kPoint, type);
    buf.setReal(2, x);
    buf.setReal(3, y);
    buf.setReal(4, 0);
    run();
  }
  void text(std::string_view s) {
    const int n = static_cast<int>(s.size());
    // Two characters share a word, rounded up: 18 characters take 9 words, giving a count of 10.
    buf.count() = (n + 1) / 2 + 1;
    buf.command() = picCommand(pic::kText, pic::kHardwareText, n);
    for (int i = 0; i < n; ++i) {
      int& w = buf.word[static_cast<std::size_t>(2 + i / 2)];
      const int c = static_cast<unsigned char>(s[static_cast<std::size_t>(i)]);
      // The first character of a pair overwrites the whole word, clearing old contents; an odd
      // last character leaves the low byte zero.
      w = (i % 2 == 0) ? c << 8 : w | c;
    }
    run();
  }
};

inline void drawBenchPicture(Feed& f) {
  f.command(picCommand(10, 1));
  for (int line = 0; line < 1000; ++line) {
    const float y0 = 0.05f + 0.0009f * static_cast<float>(line);
    // Colours cycle through 1 to 7.
    f.command(picCommand(11, 0, 1), {1 + line % 7});
    f.point(1, 0.05f, y0);
    // The starting point plus 100 more gives 100 segments per polyline.
    for (int i = 1; i <= 100; ++i) {
      const float x = 0.05f + 0.009f * static_cast<float>(i);
      f.point(3, x, y0 + 0.02f * std::sin(x * 40 + static_cast<float>(line)));
    }
  }
  f.command(picCommand(4, 7, 2));
  f.buf.setReal(2, 0.7f);
  f.buf.setReal(3, 1);
  for (int t = 0; t < 1000; ++t) {
    const float x = 0.1f + 0.0008f * static_cast<float>(t), y = 0.5f + 0.0003f * static_cast<float>(t % 100);
    f.point(1, x, y);
    f.point(5, x + 0.2f, y);
    f.point(9, x, y + 0.02f);
    f.text("Response amplitude");
  }
  for (int k = 0; k < 100; ++k) {
    const float x = 0.1f + 0.008f * static_cast<float>(k);
    f.command(picCommand(8, 11, 1));
    f.point(1, x, 0.8f);
    f.point(3, x + 0.006f, 0.8f);
    f.point(3, x + 0.003f, 0.85f);
    // Repeats the first corner, closing the outline before the fill command ends.
    f.point(3, x, 0.8f);
    f.command(picCommand(8, 11, 0));
  }
  f.command(picCommand(10, 0));
}

}  // namespace wr::bench
