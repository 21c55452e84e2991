// graphics/kernel/colour.cpp: colour selection by index, colour
// definitions from RGB and HLS, the eight fixed colour codes of devices
// without a colour table, and the attribute inquiry.
#include <algorithm>
#include <vector>

#include "graphics/kernel/gstate.h"
#include "graphics/kernel/primitives.h"

namespace wr {

using gk::g;
namespace rno = gk::rno;

namespace {

// Checks and converts colour definitions, then either sends them to a device with a colour table
// or reduces them to fixed colour codes. COTRGB and COTHLS share defineColours, which works on RGB
// from 0 to 255 once the values are checked. Bit 0 of the slot's caps decides the way, both there
// and in COTIND. Without a table the definitions stay in the slot's colourCodes, and the device
// sees a code when COTIND selects the index or a picture begins.
constexpr int kEntriesPerCommand = 39;

struct BasicColour {
  int code, r, g, b;
};
// The components are the exact levels colourCode rounds to; green alone has a middle level, 127,
// used by code 50.
constexpr BasicColour kBasic[] = {{100, 0, 0, 0},   {0, 255, 255, 255}, {10, 255, 0, 255},
                                  {20, 0, 0, 255},  {30, 0, 255, 0},    {40, 255, 255, 0},
                                  {50, 255, 127, 0}, {60, 255, 0, 0},    {70, 0, 255, 255}};

// The code of the basic colour an RGB colour (0 to 255) comes nearest.
int colourCode(int r, int gr, int b) {
  // Example: (200, 100, 20) rounds to (255, 127, 0), which is code 50.
  const int qr = r < 128 ? 0 : 255, qb = b < 128 ? 0 : 255;
  const int qg = gr < 64 ? 0 : (gr < 192 ? 127 : 255);
  for (const BasicColour& c : kBasic) {
    if (c.r == qr && c.g == qg && c.b == qb) return c.code;
  }
  return 0;
}

float hlsValue(float m1, float m2, float h) {
  // One turn is enough, as a hue of 0 to 360 shifted by 120 stays within -120 to 480.
  if (h < 0) {
    h += 360;
  } else if (h > 360) {
    h -= 360;
  }
  // The curve of one channel: up from m1 to m2 over 60 degrees, level to 180, down to m1 at 240.
  // Callers shift the hue for red and blue; hue 0 at lightness 0.5 and saturation 1 gives pure
  // red.
  if (h < 60) return m1 + (m2 - m1) * h / 60;
  if (h < 180) return m2;
  if (h < 240) return m1 + (m2 - m1) * (240 - h) / 60;
  return m1;
}

struct Rgb {
  int r, g, b;
};

int defineColours(int routine, int first, std::span<const float> c1, std::span<const float> c2,
                  std::span<const float> c3, int n, bool hls) {
  if (!G1ENTR(routine, entry::kDevice)) return g.callStatus;
  // The colours come from the user's settings: values that cannot be used
  // refuse the call, and nothing is defined.
  if (!gk::g1CheckRange(1, first, 0, 32767)) return g.callStatus;
  // The shortest of the three spans limits n, so the loop cannot read past any of them.
  const int room = static_cast<int>(std::min({c1.size(), c2.size(), c3.size()}));
  if (!gk::g1CheckRange(5, n, 1, std::min(32767 - first, room))) return g.callStatus;
  // Written so that a NaN fails both comparisons and is refused.
  auto fraction = [](float v) { return v >= 0 && v <= 1; };
  std::vector<Rgb> rgb;
  for (std::size_t k = 0; k < static_cast<std::size_t>(n); ++k) {
    const float a = c1[k], b = c2[k], c = c3[k];
    // The number of the offending argument in the public call, where the components are 2 to 4.
    // The second and third are tested before the first.
    int bad = 0;
    if (!fraction(b)) {
      bad = 3;
    } else if (!fraction(c)) {
      bad = 4;
    } else if (hls ? !(a >= 0 && a <= 360) : !fraction(a)) {
      bad = 2;
    }
    if (bad != 0) {
      g.err.argument = bad;
      gk::g1Report(113, -9999);
      return g.callStatus;
    }
    float r = a, gr = b, bl = c;
    if (hls) {
      const float l = b, s = c;
      const float m2 = l <= 0.5f ? l * (1 + s) : l + s - l * s;
      const float m1 = 2 * l - m2;
      // Without saturation m1 and m2 are equal, and the hue has no effect.
      if (s < 1e-8f) {
        r = gr = bl = l;
      } else {
        r = hlsValue(m1, m2, a + 120);
        gr = hlsValue(m1, m2, a);
        bl = hlsValue(m1, m2, a - 120);
      }
    }
    // Cuts off the fraction: 0.5 becomes 127.
    rgb.push_back({static_cast<int>(r * 255), static_cast<int>(gr * 255), static_cast<int>(bl * 255)});
  }
  gk::DeviceSlot& slot = gk::currentSlot();
  if ((slot.caps & 1) == 0) {
    for (int k = 0; k < n; ++k) {
      const int index = first + k;
      // There are codes for the indices 0 to 7 only; higher ones are passed over without an error.
      if (index <= 7) {
        const Rgb& c = rgb[static_cast<std::size_t>(k)];
        slot.colourCodes[static_cast<std::size_t>(index)] = colourCode(c.r, c.g, c.b);
      }
    }
    return g.callStatus;
  }
  DrvBuf& buf = g.buf;
  // A long definition is split: 100 colours go out as 39, 39 and 22, each command with its own
  // first index in word 2.
  for (int start = 0; start < n; start += kEntriesPerCommand) {
    const int m = std::min(kEntriesPerCommand, n - start);
    buf.word[2] = first + start;
    for (int k = 0; k < m; ++k) {
      const Rgb& c = rgb[static_cast<std::size_t>(start + k)];
      buf.word[static_cast<std::size_t>(3 + 3 * k)] = c.r;
      buf.word[static_cast<std::size_t>(4 + 3 * k)] = c.g;
      buf.word[static_cast<std::size_t>(5 + 3 * k)] = c.b;
    }
    buf.command() = picCommand(pic::kColour, pic::kColourTable, 1 + 3 * m);
    // The count includes the command word, the argument above does not: 39 colours make 119 words
    // and an argument of 118.
    buf.count() = 2 + 3 * m;
    gk::G1ROUT();
  }
  return g.callStatus;
}

}  // namespace

int COTIND(int index) {
  if (!G1ENTR(rno::COTIND, entry::kPicture)) return g.callStatus;
  g.err.argument = 1;
  index = G1RANG(index, 0, 32767);
  const gk::DeviceSlot& slot = gk::currentSlot();
  if ((slot.caps & 1) != 0) {
    const int v[1] = {index};
    gk::G1EMTN(pic::kColour, pic::kColourIndex, v, 1);
  } else {
    // Without a colour table an index such as 12 becomes 1, and the replaced value is what
    // g.colourIndex remembers.
    if (index > 7) index = 1;
    gk::G1EMT1(pic::kControl, pic::kColourCode, slot.colourCodes[static_cast<std::size_t>(index)]);
  }
  g.colourIndex = index;
  return g.callStatus;
}

int COTRGB(int first, std::span<const float> r, std::span<const float> gr, std::span<const float> b,
           int n) {
  return defineColours(rno::COTRGB, first, r, gr, b, n, false);
}

int COTHLS(int first, std::span<const float> h, std::span<const float> l, std::span<const float> s,
           int n) {
  return defineColours(rno::COTHLS, first, h, l, s, n, true);
}

int DATATR(std::span<int> ints, int ni, std::span<float> reals, int nr) {
  if (!G1ENTR(rno::DATATR, entry::kNone)) return g.callStatus;
  g.err.argument = 2;
  ni = G1RANG(ni, 0, 10000);
  g.err.argument = 4;
  nr = G1RANG(nr, 0, 10000);
  const int iv[5] = {g.attrWords[0], g.attrWords[1], g.attrWords[2], g.attrWords[3], g.colourIndex};
  // Limited by the number asked for, the values there are and the caller's span; elements beyond
  // that keep their contents.
  for (int i = 0; i < std::min({ni, 5, static_cast<int>(ints.size())}); ++i) ints[static_cast<std::size_t>(i)] = iv[i];
  for (int i = 0; i < std::min({nr, 2, static_cast<int>(reals.size())}); ++i) {
    reals[static_cast<std::size_t>(i)] = g.attrReals[static_cast<std::size_t>(i)];
  }
  return g.callStatus;
}

}  // namespace wr
