// drawing/graph.cpp: the drawing of a whole graph display: its curves
// checked, the axes scaled, the page laid out (titles on top, the axes in
// the middle, the legend and the box of graph texts below or to the right,
// the characters made smaller until it fits), the axes drawn with their
// labels, grid and titles, every curve drawn and the legend framed.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "common/messag.h"
#include "common/txtlib.h"
#include "drawing/drawing.h"
#include "drawing/dwstate.h"
#include "graphics/kernel/kernel.h"
#include "graphics/kernel/primitives.h"
#include "graphics/plot/plot.h"
#include "graphics/plot/plot3d.h"

namespace wr {

using namespace dw;

namespace {

// Bound of the layout loop in DWDGRA. Ten reductions by 0.8 leave about 11 percent of the first
// character size (0.8 to the tenth is 0.107); a page that still does not fit then is given up.
constexpr int kMaxShrinks = 10;

// Looks at the first letter alone, in either case, so "x" and "X-axis" both give 0. The result
// indexes GraphOptions::axes; the graphics count their axes from 1 and get this index plus 1. An
// empty or other name gives -1.
int axisIndex(std::string_view axis) {
  const char a = axis.empty() ? ' ' : upperAscii(axis[0]);
  return a == 'X' ? 0 : a == 'Y' ? 1 : a == 'Z' ? 2 : -1;
}

// One line of text from (x, y), written as given.
void writeLine(float x, float y, std::string_view text) {
  const std::array<float, 3> at{x, y, 0};
  const std::array<std::string, 1> lines{std::string(text)};
  // The status needs no test: DWDFTX fails only for a count below 1, and the count here is 1. It
  // cuts the line at 80 characters.
  int st = 0;
  DWDFTX(0, at, lines, 1, st, static_cast<int>(text.size()));
}

int trimmedLength(std::string_view text) { return static_cast<int>(trimmedView(text).size()); }

}  // namespace

// Finds the limits and tick step of one axis, from the fixed limits or from the data of the curves
// still drawable. For a log axis the results are exponents of ten. It can also refuse curves,
// clearing their drawable marks, so a caller must look at the marks again afterwards.
void DWWAXE(std::string_view axis, std::span<float, 2> range, float& step, int& status) {
  // Failure is assumed until the last line, so that the early returns report it without setting it
  // themselves.
  status = 1;
  const int a = axisIndex(axis);
  if (a < 0) {
    MSGPUT("DWWAXE called with illegal AXIS value:");
    MSGAPT(1, axis);
    MSGUSE(2);
    return;
  }
  GraphOptions* g = selectedGraph();
  if (g == nullptr) return;
  const AxisOptions& o = g->axes[static_cast<std::size_t>(a)];
  const std::string name(1, "XYZ"[a]);
  float lo = 0, hi = 0;
  if (o.fixed) {
    lo = o.min;
    hi = o.max;
    // Fixed limits are stored in data units and converted here: 1 and 1000 become 0 and 3, with a
    // step of 1, one decade. The logarithm needs both limits above zero, hence the test first.
    if (o.log) {
      if (lo <= 0 || hi <= 0) {
        MSGPUT("The fixed limits on the");
        MSGAPT(1, name);
        MSGAPT(1, "axis are not");
        MSGPUT("both positive. Please change the limits or");
        MSGPUT("select a linear axis.");
        MSGUSE(2);
        return;
      }
      lo = std::log10(lo);
      hi = std::log10(hi);
      step = 1;
    } else if (o.step > 0) {
      // Limits may run downwards while the stored step is positive; the sign is adjusted at the
      // end. Limits 10 to 0 with step 2 give -2.
      step = o.step;
    } else {
      MSGPUT("The step between ticks on the");
      MSGAPT(1, name);
      MSGAPT(1, "axis is not");
      MSGPUT("positive. A default value has been used.");
      MSGUSE(2);
      step = (hi - lo) * 0.1f;
    }
  } else {
    bool any = false;
    for (int k = 1; k <= g->count; ++k) {
      const CurveSlot& slot = g->slots[static_cast<std::size_t>(k)];
      if (!slot.drawable) continue;
      float mn = 0, mx = 0;
      int st = 0;
      DWWRNG(name, slot.curve, mn, mx, st);
      if (st != 0) {
        MSGPUT("Internal storage confusion. Cannot find ID");
        MSGPUT("for");
        MSGAPT(1, name);
        MSGAPT(1, "vector in graph number");
        MSGAPI(1, k);
        MSGUSE(5);
        return;
      }
      // Only the offending curve is dropped, not the axis: the rest can still be drawn on a log
      // scale. Its values must stay out of lo and hi, because the logarithm is taken of the
      // combined range.
      if (o.log && mn <= 0) {
        MSGPUT("One or more values on the");
        MSGAPT(1, name);
        MSGAPT(1, "axis is 0 or");
        MSGPUT("negative.");
        const Curve* c = curveOf(slot.curve);
        refuseCurve("Graph", k, c != nullptr ? std::string_view(c->legend) : std::string_view());
        continue;
      }
      // The first accepted curve sets the range outright. Comparing it with the initial zeros
      // would stretch data from 5 to 9 down to 0.
      lo = any ? std::min(lo, mn) : mn;
      hi = any ? std::max(hi, mx) : mx;
      any = true;
    }
    // With no drawable curve left the stored limits stand in. DWDGRA finds out by itself that
    // nothing can be drawn.
    if (!any) {
      lo = o.min;
      hi = o.max;
      step = (hi - lo) * 0.1f;
    } else if (o.log) {
      lo = std::log10(lo);
      hi = std::log10(hi);
      step = 1;
    } else {
      step = (hi - lo) * 0.1f;
    }
  }
  // A range of no width is opened around its value: 10 gives 5 to 15, -4 gives -6 to -3, and 0
  // gives -1 to 1. Fixed limits that are equal come here too. On a log axis the value is already
  // an exponent, so data all at 100 gives 1 to 3.
  if (hi == lo) {
    const float v = lo;
    if (v < 0) {
      lo = 1.5f * v;
      hi = 0.75f * v;
    } else if (v > 0) {
      lo = 0.5f * v;
      hi = 1.5f * v;
    } else {
      lo = -1;
      hi = 1;
    }
    MSGPUT("The");
    MSGAPT(1, name);
    MSGAPT(1, "values are all identical.");
    MSGPUT("Using axis limits: ");
    MSGAPR(1, lo, "Pretty", 0);
    MSGAPR(1, hi, "Pretty", 0);
    MSGUSE(1);
    // The step of the widened range: a step of no length draws no axis.
    if (!o.log) step = (hi - lo) * 0.1f;
  }
  // The step goes the way of the limits.
  step = hi < lo ? -std::fabs(step) : std::fabs(step);
  // The range is written on success only; after a failure the caller's values are untouched.
  range[0] = lo;
  range[1] = hi;
  status = 0;
}

// Draws the selected graph. Status is 3 when the opening check refuses the call, 1 when the graph
// could not be drawn, and 0 otherwise, even if some of its curves were refused. Curves are checked
// before the axes are scaled, and the layout is settled before anything is written, since
// shrinking changes the character size used throughout.
void DWDGRA(int& status) {
  status = 3;
  if (DWWCHK("Drawing GRA", false, 1, "DWDGRA")) return;
  status = 0;
  DwState& s = dwState();
  Display& d = *selectedDisplay();
  GraphOptions& g = d.graph;
  DWWCOL(0, s.foreground);
  (void)CFONT(d.font);
  // The layout loop changes d.charFactor through DWSCHS. This copy restores it when the layout or
  // an axis definition fails; after a successful layout the reduced factor stays in the display.
  const float noted = d.charFactor;
  // The first slot decides the kind of the whole graph. An empty graph counts as points and ends
  // at the test for drawable curves.
  const int kind = g.count > 0 ? g.slots[1].type : kPoints;
  const bool pie = kind == kPie2D, surface = kind == kSurface, contour = kind == kContour;

  // 1. the curves
  for (int k = 1; k <= g.count; ++k) {
    const CurveSlot& slot = g.slots[static_cast<std::size_t>(k)];
    if (!slot.drawable) continue;
    const Curve* c = curveOf(slot.curve);
    // A missing curve counts as length 0 and is caught by the next test, so c is not null where
    // its Y vector is read.
    const int nx = c != nullptr ? DWWVLN(c->x) : 0;
    if (nx <= 0) {
      MSGPUT("The length of the X vector is 0");
    } else if (!pie && !surface && !contour && DWWVLN(c->y) != nx) {
      MSGPUT("The length of the X and Y vector is not");
      MSGAPT(1, "the same");
    } else {
      // A good curve leaves here; the refusal below serves both messages above.
      continue;
    }
    refuseCurve("Graph", k, c != nullptr ? std::string_view(c->legend) : std::string_view());
  }

  // 2. the axes' ranges
  std::array<std::array<float, 2>, 3> range{};
  std::array<float, 3> step{};
  // A pie has no axes and skips the scaling. A contour has two.
  const int axes = pie ? 0 : surface ? 3 : 2;
  for (int a = 0; a < axes; ++a) {
    int st = 0;
    DWWAXE(std::string(1, "XYZ"[a]), range[static_cast<std::size_t>(a)], step[static_cast<std::size_t>(a)], st);
    if (st != 0) {
      status = 1;
      return;
    }
  }
  // This test has to follow DWWAXE, which may have refused curves on a log axis. Slot 0 is unused,
  // so the search covers 1 to count and is empty when count is 0.
  const bool anyDrawable = std::any_of(g.slots.begin() + 1, g.slots.begin() + 1 + g.count,
                                       [](const CurveSlot& slot) { return slot.drawable; });
  if (!anyDrawable) {
    MSGPUT("There is no graph with legal data.");
    MSGPUT("No display has been performed.");
    MSGUSE(2);
    status = 1;
    return;
  }

  // 3. legend and text sizes, in characters
  int legendLines = 0, legendChars = 0, textChars = 0;
  // Pies, surfaces and contours get no legend: the line count stays 0, which also suppresses the
  // frame at the end.
  if (!pie && !surface && !contour) {
    if (!trimmedView(g.legendTitle).empty()) {
      legendLines = 1;
      legendChars = trimmedLength(g.legendTitle);
    }
    for (int k = 1; k <= g.count; ++k) {
      const CurveSlot& slot = g.slots[static_cast<std::size_t>(k)];
      const Curve* c = curveOf(slot.curve);
      if (!slot.drawable || c == nullptr || trimmedView(c->legend).empty()) continue;
      ++legendLines;
      // Four characters are added for the space before the text, the same 4 * w that the frame
      // measurement adds. A legend of 12 characters counts as 16.
      legendChars = std::max(legendChars, trimmedLength(c->legend) + 4);
    }
    for (int k = 0; k < g.textCount; ++k)
      textChars = std::max(textChars, trimmedLength(g.texts[static_cast<std::size_t>(k)]));
  }
  const int texts = std::max(g.textCount, 0);

  // 4. the title lines, each centred within the longest
  std::vector<std::string> titles;
  int longest = 0;
  for (int l = 1; l <= kTitleLines; ++l) {
    const std::string_view t = trimmedView(s.titles[static_cast<std::size_t>(l)]);
    // Blank title lines take no room; the others close up.
    if (t.empty()) continue;
    titles.emplace_back(t);
    longest = std::max(longest, static_cast<int>(t.size()));
  }
  for (std::string& t : titles) {
    // All titles get the same length, so one starting x serves them all.
    t = padded(t, static_cast<std::size_t>(longest));
    TXEDIT(FText(t), "Center");
  }
  const float lines = static_cast<float>(titles.size());

  // 5. the page
  const Window& win = d.current;
  const float L = win[0], R = win[1], B = win[2], T = win[3];
  float w = s.charWidth, h = s.charHeight;
  float xLeft = 0, xRight = 0, yBottom = 0, yTop = 0, titleY = 0, gap = 0;
  enum class Legend { None, Below, Right } place = Legend::None;
  // The fixed layout reserves set margins whether or not titles and legend are there; the other
  // one reserves what the contents need.
  const bool fixed = g.adjust == 0;
  if (pie) {
    xLeft = L + 2 * w;
    xRight = R - 2 * w;
    yBottom = B + h;
    titleY = T - 2 * h;
    // Room for titles at 1.25 times the character height: two lines put the top at T - h - 1.25 *
    // 3.5 * h, which is T - 5.375 * h.
    yTop = titles.empty() ? T - h : T - h - 1.25f * (lines + 1.5f) * h;
  } else {
    // Legend and graph texts share one choice of place: eight legend lines or nine texts send both
    // to the right.
    if (legendLines > 0 || texts > 0) place = legendLines > 7 || texts > 8 ? Legend::Right : Legend::Below;
    const bool yTitle = !trimmedView(g.axes[1].title).empty(), xTitle = !trimmedView(g.axes[0].title).empty();
    int shrinks = 0;
    // The margins are multiples of w and h, so they are worked out afresh from the window in each
    // round. The heights are looked at only once the width fits.
    for (;;) {
      bool fits = false;
      xLeft = L + 2 * h + (fixed || yTitle ? 2 * h : 0);
      xRight = R - 5 * w;
      if (place == Legend::Right)
        xRight = fixed ? R - 26 * w : R - 5 * w - static_cast<float>(std::max(legendChars, textChars)) * w - 4 * w;
      if (xLeft < xRight) {
        (void)DEFPAG(xLeft, xRight, 1);
        titleY = T - 3 * h;
        yTop = titles.empty() ? T - 2 * h : T - 2 * h - 1.25f * (lines + 1.5f) * h;
        const bool below = fixed || xTitle;
        gap = below ? h : 0;
        yBottom = B + (below ? 3 * h : 2 * h);
        // Below the axes, legend and texts stand side by side, so the longer one counts: five
        // legend lines and three texts take 7 * h.
        if (place == Legend::Below)
          yBottom += fixed ? 9 * h : h * static_cast<float>(std::max(texts, legendLines) + 2);
        fits = yBottom < yTop;
      }
      if (fits) {
        (void)DEFPAG(yBottom, yTop, 2);
        break;
      }
      if (shrinks == kMaxShrinks) {
        MSGPUT("Viewport is too small -");
        MSGPUT("adjustment of character size failed.");
        MSGUSE(2);
        DWSCHS("ABSOLUTE", noted);
        status = 1;
        return;
      }
      if (++shrinks == 1) {
        MSGPUT("Viewport is too small -");
        MSGPUT("adjusting character size.");
        MSGUSE(1);
      }
      // DWSCHS stores the factor in the display, so the reductions build up: 1, 0.8, 0.64. The
      // local w and h are copies and must be fetched again, or the next round would measure the
      // old size.
      DWSCHS("ABSOLUTE", d.charFactor * 0.8f);
      w = s.charWidth;
      h = s.charHeight;
    }
    // 6. the axes; one the graphics cannot hold (limits beyond the reals,
    // or a range wider than they hold) refuses the graph.
    for (int a = 0; a < axes && g1AbandonedPicture() == 0; ++a) {
      const std::array<float, 2>& r = range[static_cast<std::size_t>(a)];
      const AxisOptions& o = g.axes[static_cast<std::size_t>(a)];
      int defined = 0;
      // A fixed axis passes its exact limits and step, a fixed log axis its exponents. The other
      // two calls pass the range alone and do not use the step found by DWWAXE.
      if (o.fixed) {
        defined = DEFAX(r[0], r[1], step[static_cast<std::size_t>(a)], a + 1);
      } else if (o.log) {
        defined = DEFAXX(r, 2, a + 1);
      } else {
        defined = DEFAXA(r, 2, a + 1);
      }
      if (!g1Refused(defined)) continue;
      MSGPUT("The graph could not be drawn: its " + std::string(1, "XYZ"[a]) + " axis from");
      MSGAPR(1, r[0], "Pretty", 0);
      MSGAPT(1, "to");
      MSGAPR(1, r[1], "Pretty", 0);
      MSGPUT("is beyond what the graphics can hold.");
      MSGPUT("Graphics status = $$$$$$");
      MSGFIN(defined);
      MSGUSE(2);
      // Marks the refusal as already reported to the user.
      s.refusalSaid = true;
      DWSCHS("ABSOLUTE", noted);
      status = 1;
      return;
    }
    // 6a. the view of a surface: the box scaled to the ranges' widths
    if (surface) {
      // The scales below divide by dy and dz, so a zero width must stop the drawing first. Widths
      // 10, 5 and 2 give the factors 2 for Y and 2.5 for Z: Y then matches X's 10, and Z comes to
      // half of it.
      const float dx = range[0][1] - range[0][0], dy = range[1][1] - range[1][0], dz = range[2][1] - range[2][0];
      for (int a = 0; a < 3; ++a) {
        if (std::array<float, 3>{dx, dy, dz}[static_cast<std::size_t>(a)] != 0) continue;
        MSGPUT("Upper and lower bound on the");
        MSGAPT(1, std::string(1, "XYZ"[a]));
        MSGAPT(1, "axsis is the");
        MSGPUT("same point. Surface plot is therefore not");
        MSGPUT("possible");
        MSGUSE(1);
        status = 1;
        return;
      }
      (void)VUSCA(dx / dy, 2);
      (void)VUSCA(0.5f * dx / dz, 3);
      (void)VUAND(50, 40, 1 / (5 * std::sqrt(dx * dx + dy * dy + dz * dz)));
    }
  }

  // 7. the titles
  if (!titles.empty()) {
    // RELATIVE leaves d.charFactor alone, which is why ABSOLUTE with that factor can bring the
    // normal size back after the titles.
    DWSCHS("RELATIVE", 1.25f);
    // Must follow the enlargement, as it uses the new character width: a longest line of 40
    // characters starts 20 widths left of the middle.
    const float x = (L + R) / 2 - 0.5f * static_cast<float>(longest) * s.charWidth;
    float y = titleY;
    for (const std::string& t : titles) {
      writeLine(x, y, t);
      y -= s.charHeight;
    }
    DWSCHS("ABSOLUTE", d.charFactor);
  }

  float x0 = 0, y0 = 0;
  if (!pie) {
    // 8. the legend's origin and title
    if (place == Legend::Right) {
      x0 = xRight + 3 * w;
      y0 = yTop - h;
    } else {
      x0 = L + 3 * w;
      y0 = yBottom - 3.5f * h - gap;
    }
    // Stored before the curves are drawn, so that the display's options hold the present origin
    // when DWDCUR runs.
    g.legendX = x0;
    g.legendY = y0;
    if (legendLines > 0 && !trimmedView(g.legendTitle).empty()) writeLine(x0, y0, trimmedView(g.legendTitle));

    // 9. the graph texts in their box
    if (texts > 0) {
      float x = x0, y = y0;
      if (place == Legend::Right) {
        // On the right the texts go under the legend: five legend lines move them down by 6 * 1.1
        // * h. Below the axes they go to the right edge instead, opposite the legend.
        if (legendLines > 0) y -= static_cast<float>(legendLines + 1) * 1.1f * h;
      } else {
        x = R - static_cast<float>(textChars) * w - 3 * w;
      }
      // The box leaves one character at either side and one height above the first line. With
      // three texts it ends 2.5 * h below that line.
      const float t = static_cast<float>(textChars) * w;
      (void)PLOREC(x - w, x + t + w, y - (static_cast<float>(texts) - 0.5f) * h, y + h, 1);
      for (int k = 0; k < texts; ++k) {
        writeLine(x, y, trimmedView(g.texts[static_cast<std::size_t>(k)]).substr(0, kGraphTextLength));
        y -= h;
      }
    }

    // 10. the axes drawn
    DWWCOL(0, s.foreground);
    for (int a = 0; a < axes; ++a) {
      const AxisOptions& o = g.axes[static_cast<std::size_t>(a)];
      const int axis = a + 1;
      if (surface) {
        (void)AXIS3(axis);
      } else {
        // A factor of 1 keeps the size but sends it to the kernel again before the axis is drawn.
        DWSCHS("RELATIVE", 1);
        (void)AXIS(1, axis);
      }
      const int style = o.labelStyle;
      if (a == 0 && style != 0) (void)AXANOT("LAST", 1);
      if (style == 0) {
        (void)(o.log ? AXXLAB() : AXALAB());
      } else {
        // Any style other than 0, 1 and 2 falls to form 3 with one decimal, so the axis is still
        // labelled.
        const int form = style == 1 ? 1 : style == 2 ? 2 : 3;
        const int decimals = style == 1 ? 0 : style == 2 ? 3 : 1;
        (void)(o.log ? AXGLAB(form, 8, decimals) : AXLAB(form, 8, decimals));
      }
      if (a == 0 && style != 0 && !o.log) (void)AXANOT("BOTH", 1);
      if (g.grid != 0 && !surface && a < 2) (void)(o.log ? AXGGRD(9, g.grid) : AXGRD(1, g.grid));
      DWSCHS("ABSOLUTE", d.charFactor);
      (void)AXTIT(literalText(trimmedView(o.title)));
    }
  }

  // 11. the curves
  for (int k = 1; k <= g.count; ++k) {
    const CurveSlot& slot = g.slots[static_cast<std::size_t>(k)];
    if (!slot.drawable) continue;
    int st = 0;
    if (pie) {
      // A pie has no axes to place it, so it is given its area directly.
      DWWPIE(slot.curve, xLeft, xRight, yTop, yBottom, st);
    } else {
      DWDCUR(slot.curve, st);
    }
  }

  // 12. the legend's frame, wide enough for the widest entry as the device
  // writes it: hardware characters may be wider than their nominal size.
  DWWCOL(0, s.foreground);
  if (legendLines > 0) {
    // Starts from the nominal width and only grows. Size and font are set again first, so that the
    // measurement is made with the characters of the legend.
    float o = static_cast<float>(legendChars) * w;
    (void)CSIZES(s.charWidth, s.charHeight);
    (void)CFONT(d.font);
    const auto widen = [&](std::string_view text, float before) {
      float wide = 0;
      int lines = 1;
      // A text that cannot be measured leaves the width found so far.
      if (DATCXC(literalText(trimmedView(text)), wide, lines) == 0) o = std::max(o, before + wide);
    };
    if (!trimmedView(g.legendTitle).empty()) widen(g.legendTitle, 0);
    for (int k = 1; k <= g.count; ++k) {
      const CurveSlot& slot = g.slots[static_cast<std::size_t>(k)];
      const Curve* c = curveOf(slot.curve);
      if (slot.drawable && c != nullptr && !trimmedView(c->legend).empty()) widen(c->legend, 4 * w);
    }
    (void)PLOREC(x0 - w, x0 + o + w, y0 - (static_cast<float>(legendLines) - 0.5f) * 1.05f * h, y0 + h, 1);
  }
  // Any other refusal of the graphics abandoned the picture: the graph
  // was not drawn.
  if (const int refused = g1AbandonedPicture(); refused != 0) {
    // A refusal during the curves or the frame shows up here, after the whole drawing sequence has
    // run.
    MSGPUT("The graph could not be drawn.");
    MSGPUT("Graphics status = $$$$$$");
    MSGFIN(refused);
    MSGUSE(2);
    s.refusalSaid = true;
    status = 1;
    return;
  }
  status = 0;
}

}  // namespace wr
