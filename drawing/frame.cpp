// drawing/frame.cpp: texts, the character size, lines and the border of
// displays, and the plot frame that ends every drawing: the border of the
// page, a header line with the program, its version, the date and time and
// the company name, the logo, and the separator below the header.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "common/banner.h"
#include "common/messag.h"
#include "drawing/drawing.h"
#include "drawing/dwstate.h"
#include "graphics/kernel/kernel.h"
#include "graphics/kernel/primitives.h"
#include "graphics/kernel/transform.h"

namespace wr {

using namespace dw;

void DWDFRM() {
  if (DWWCHK("Drawing", false, 1, "DWDFRM")) return;
  const Display* d = selectedDisplay();
  if (d == nullptr) return;
  DWWCOL(0, dwState().foreground);
  const Window& w = d->current;
  const float z = (w[4] + w[5]) / 2;
  (void)LINE3(w[0], w[2], z, 0);
  (void)LINE3(w[1], w[2], z, 1);
  (void)LINE3(w[1], w[3], z, 1);
  (void)LINE3(w[0], w[3], z, 1);
  (void)LINE3(w[0], w[2], z, 1);
}

void DWDFTX(int /*reserved*/, std::span<const float, 3> position, std::span<const std::string> texts,
            int count, int& status, int textLength) {
  status = 0;
  if (count < 1) {
    status = -1;
    return;
  }
  const DwState& s = dwState();
  const bool stacked = s.rotation && s.stacked;
  const char escape = static_cast<char>(s.escape);
  (void)LINE3(position[0], position[1], position[2], 0);
  const int n = std::min(count, static_cast<int>(texts.size()));
  for (int i = 0; i < n; ++i) {
    std::string_view line = texts[static_cast<std::size_t>(i)];
    line = line.substr(0, std::min<std::size_t>(line.size(), static_cast<std::size_t>(std::clamp(textLength, 0, 80))));
    // The line prints as written; the new line after it is the writer's
    // own escape, which has room however long the line is.
    std::string text = literalText(trimmedView(line));
    if (!stacked && i < n - 1) {
      text += escape;
      text += 'N';
    }
    if (stacked && i > 0) (void)CJUST(0, 0.9f * static_cast<float>(i));
    if (!trimmedView(text).empty()) DW2TXT(text, static_cast<int>(text.size()));
  }
  if (stacked) (void)CJUST(0, 0);
}

void DW2TXT(std::string_view text, int length) {
  if (DWWCHK("Drawing DIS", false, 1, "DW2TXT")) return;
  const DwState& s = dwState();
  const Display& d = *selectedDisplay();
  // The text stands upright at the current point's place in the window,
  // whatever the view of the display.
  float ux = 0, uy = 0, uz = 0, wx = 0, wy = 0, wz = 0;
  (void)DATUSR(ux, uy, uz);
  (void)USRWIN(ux, uy, uz, wx, wy, wz);
  (void)BGNTRN();
  (void)IDEN();
  (void)LINE3(wx, wy, wz, 0);
  (void)CFONT(d.font);
  (void)COTIND(primitiveColour(kPrimText));
  if (s.rotation) (void)CROTAD(s.angle);
  (void)CHARC(text.substr(0, static_cast<std::size_t>(std::clamp(length, 0, static_cast<int>(text.size())))));
  (void)ENDTRN();
}

void DWSCHS(std::string_view option, float factor) {
  if (DWWCHK("Drawing DIS", false, 1, "DWSCHS")) return;
  DwState& s = dwState();
  const char letter = option.empty() ? ' ' : upperAscii(option[0]);
  float width = s.charWidth, height = s.charHeight;
  if (letter == 'A') {
    Display& d = *selectedDisplay();
    d.charFactor = factor;
    const Viewport& v = s.deviceViewport;
    const std::array<std::array<float, 2>, 3> corners{{{v[0], v[2]}, {v[1], v[2]}, {v[1], v[3]}}};
    std::array<Point, 3> u{};
    (void)BGNTRN();
    (void)IDEN();
    for (std::size_t k = 0; k < 3; ++k) {
      float wx = 0, wy = 0, wz = 0;
      (void)NDCWIN(corners[k][0], corners[k][1], 0.5f, wx, wy, wz);
      (void)WINUSR(1, wx, wy, wz, u[k][0], u[k][1], u[k][2]);
    }
    (void)ENDTRN();
    auto length = [](const Point& a, const Point& b) {
      return std::sqrt((b[0] - a[0]) * (b[0] - a[0]) + (b[1] - a[1]) * (b[1] - a[1]) + (b[2] - a[2]) * (b[2] - a[2]));
    };
    const float across = length(u[0], u[1]), up = length(u[1], u[2]);
    if (s.sizeMode == 1) {
      if (s.hardcopy) {
        width = across * s.sizeMm / static_cast<float>(s.pageArea[static_cast<std::size_t>(s.pageIndex)][1]);
      } else {
        std::array<int, 1> ints{};
        std::array<float, 4> reals{1, 1, 1, 1};
        (void)DATDEV(ints, 0, reals, 4);
        width = reals[3] > 0 ? across * s.sizeMm * 0.001f / reals[3] : across * 0.01f;
      }
      height = 2 * width;
    } else {
      width = across * 0.8f * s.sizeFactor / 80;
      height = up * 0.8f * s.sizeFactor / 40;
    }
  } else if (letter != 'R') {
    MSGPUT("DWSCHS called with illegal OPTION:");
    MSGAPT(1, option);
    MSGAPT(1, "and factor:");
    MSGAPR(1, factor, "Pretty", 0);
    MSGUSE(5);
    return;
  }
  s.charWidth = width * factor;
  s.charHeight = height * factor;
  (void)CSIZES(s.charWidth, s.charHeight);
}

void DWDLIN(int /*reserved*/, std::span<const float, 2> x, std::span<const float, 2> y,
            std::span<const float, 2> z, int lineType, int& status) {
  if (dwState().drawing <= 0) {
    MSGPUT("Programming error using Ploven routine DWDLIN");
    MSGPUT("A display is not being drawn");
    MSGUSE(2);
    status = -1;
    return;
  }
  status = 0;
  const Display& d = *selectedDisplay();
  const int colour = primitiveColour(kPrimLine);
  const int type = lineType == -1 ? d.lineType : lineType;
  std::array<float, 2> bx{x[0], x[1]}, by{y[0], y[1]}, bz{z[0], z[1]};
  int two = 2;
  DWWCTR("ADD", two, bx, by, bz);
  const Window& w = dwState().kernelWindow;
  std::array<Point, 2> p{};
  for (std::size_t k = 0; k < 2; ++k) (void)USRWIN(x[k], y[k], z[k], p[k][0], p[k][1], p[k][2]);
  const bool outside = (p[0][0] < w[0] && p[1][0] < w[0]) || (p[0][0] > w[1] && p[1][0] > w[1]) ||
                       (p[0][1] < w[2] && p[1][1] < w[2]) || (p[0][1] > w[3] && p[1][1] > w[3]);
  if (outside) return;
  (void)COTIND(colour);
  (void)LINE3(x[0], y[0], z[0], 0);
  (void)LINE3(x[1], y[1], z[1], type);
}

namespace dw {

void drawPlotFrame() {
  DwState& s = dwState();
  const float w = s.charWidth, h = s.charHeight;
  const std::string_view items = s.items;
  auto has = [&](std::string_view word) { return items.find(word) != std::string_view::npos; };

  // 1. the border
  DWDFRM();

  // 2. the header text: the items asked for, one blank apart
  std::string header;
  auto item = [&](std::string_view text) {
    const std::string_view t = trimmedView(text);
    if (t.empty()) return;
    if (!header.empty()) header += ' ';
    header += t;
  };
  if (has("OMBRA")) item("OMBRA");
  if (has("PROG")) item(s.program);
  if (has("VERS")) item(s.version);
  header = padded(header, 80);

  // 3. the date and time
  std::string when(40, ' ');
  if (has("DATE") || has("TIME")) {
    std::string date(11, ' ');
    DATTXT(FText(date));
    std::replace(date.begin(), date.end(), '-', ' ');
    std::string text(trimmedView(date));
    if (has("TIME")) {
      std::string time(8, ' ');
      TIMTXT(FText(time));
      text += ' ';
      text += time.substr(0, 5);
    }
    when = padded(text, 40);
  }

  // 4. the header line's place, after the logo when it is asked for
  const float y = 1 - 1.1f * h;
  float x = w;
  if (has("HLX")) {
    float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    DWDHLX("UL", w, 1 - 0.1f * h, "H", 1.3f * h, x0, x1, y0, y1);
    x = x1 + w;
  }
  int st = 0;
  auto write = [&](float at, const std::string& text) {
    const std::array<float, 3> position{at, y, 0};
    const std::array<std::string, 1> lines{text};
    DWDFTX(0, position, lines, 1, st, static_cast<int>(text.size()));
  };
  // 5. to 7. the header, the date and time at the right, the company name
  // in the middle
  if (!trimmedView(header).empty()) write(x, header);
  if (!trimmedView(when).empty()) {
    const int n = static_cast<int>(trimmedView(when).size());
    write(1 - static_cast<float>(n + 1) * w, when);
  }
  const std::string_view company = trimmedView(s.company);
  if (!company.empty()) write((1 - static_cast<float>(company.size()) * w) / 2, std::string(company));

  // 8. the separator below the header band
  if (!trimmedView(s.items).empty() || !company.empty()) {
    const std::array<float, 2> lx{0, 1}, ly{1 - 1.5f * h, 1 - 1.5f * h}, lz{0, 0};
    DWDLIN(0, lx, ly, lz, 1, st);
  }
}

}  // namespace dw

}  // namespace wr
