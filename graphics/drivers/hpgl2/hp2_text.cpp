// graphics/drivers/hpgl2/hp2_text.cpp: the HP-GL/2 driver's texts: labels
// in the printer's own fonts, sized, turned and slanted to the box the
// kernel gives (the baseline from the current point to the text end point,
// the height up to the text up point).
#include <algorithm>
#include <cmath>

#include "graphics/drivers/hpgl2/hp2_state.h"

namespace wr::hp2 {

namespace {

// Character-set numbers by character-set index.
constexpr std::array<int, 13> kCharSets{0, 21, 4, 19, 39, 38, 37, 9, 83, 21, 4, 19, 0};

struct Font {
  int typeface, weight, posture, spacing;
};
constexpr std::array<Font, 8> kFonts{{{48, 0, 0, 1},
                                      {52, 0, 0, 1},
                                      {5, 0, 0, 1},
                                      {5, 0, 1, 1},
                                      {52, 3, 0, 1},
                                      {101, 0, 0, 1},
                                      {5, 3, 0, 1},
                                      {3, 0, 0, 0}}};

void selectFont() {
  State& s = state();
  const int set = (s.charSet >= 0 && s.charSet < 13) ? kCharSets[static_cast<std::size_t>(s.charSet)] : 0;
  const Font& f = kFonts[static_cast<std::size_t>(s.font)];
  if (set == s.setNow && f.typeface == s.faceNow && f.weight == s.weightNow && f.posture == s.postureNow) return;
  s.setNow = set;
  s.faceNow = f.typeface;
  s.weightNow = f.weight;
  s.postureNow = f.posture;
  put("SD1,");
  putInt(set);
  put(",2,");
  putInt(f.spacing);
  put(",5,");
  putInt(f.posture);
  put(",6,");
  putInt(f.weight);
  put(",7,");
  putInt(f.typeface);
  put("SS");
}

}  // namespace

void text(const DrvBuf& b) {
  State& s = state();
  const int n = std::clamp(picArgument(b.command()), 0, 2 * (std::max(b.count(), 1) - 1));
  if (s.attrChanged) writeAttributes();
  terminate();
  if (s.pending == 2) {
    s.absolute = true;
    toPoint(s.ix, s.iy, false);
  }
  selectFont();

  const double t = s.endX - s.cx, u = s.endY - s.cy;
  const double v = std::hypot(t, u);
  const double c = t * (s.upY - s.cy) - u * (s.upX - s.cx);
  // A box shorter than a plotter unit, of no height or of no characters
  // gives no size, slant or label.
  if (v >= 1 && c != 0 && n > 0) {
    const double height = std::fabs(c / v) * s.charHeight / 400;
    const double width = s.charWidth * (v / n) / 400;
    if (std::fabs(width - s.siWidth) > 0.0005 || std::fabs(height - s.siHeight) > 0.0005) {
      put("SI");
      putReal(width);
      put(',');
      putReal(height);
      s.siWidth = width;
      s.siHeight = height;
    }
    const double d = std::max(std::fabs(t), std::fabs(u));
    const double run = d > 127 ? t / d * 127 : t, rise = d > 127 ? u / d * 127 : u;
    if (std::fabs(run - s.diRun) > 1 || std::fabs(rise - s.diRise) > 1) {
      put("DI");
      putReal(run);
      put(',');
      putReal(rise);
      s.diRun = run;
      s.diRise = rise;
    }
    const double extra = s.charWidth != 0 ? (0.7 - s.charWidth) / s.charWidth : 0;
    if (std::fabs(extra - s.extraSpace) > 0.0005) {
      put("ES");
      putReal(extra);
      s.extraSpace = extra;
    }
    const double slant = (t * (s.upX - s.cx) + u * (s.upY - s.cy)) / c;
    if (slant != s.slant) {
      put("SL");
      if (std::fabs(slant) >= 0.01) putReal(slant);
      s.slant = slant;
    }
    // A label that fits is written out in one piece.
    if (s.out.held() + static_cast<std::size_t>(n) + 6 >= PlotOutput::kCapacity && s.out.held() > 0) writeOut();
    put("LB");
    for (int i = 0; i < n; ++i) {
      // Control codes (the label's own terminator among them) never reach
      // the printer: they are written as blanks.
      const int code = b.textCode(i) & 127;
      put(code < 32 || code == 127 ? ' ' : static_cast<char>(code));
    }
    put(static_cast<char>(7));
  }
  s.cx = s.endX;
  s.cy = s.endY;
  s.ix = wholeUnits(s.endX);
  s.iy = wholeUnits(s.endY);
  s.pending = 1;
  s.absolute = true;
}

}  // namespace wr::hp2
