// drawing/pies.cpp: a page of pie charts: each drawable pie of the graph in
// its cell of a grid of cells over the page rectangle, its segments from
// the curve's X values with the labels of its label vector, one segment
// exploded, filled, hatched or hollow.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "common/messag.h"
#include "common/txtlib.h"
#include "drawing/drawing.h"
#include "drawing/dwstate.h"
#include "graphics/kernel/primitives.h"
#include "graphics/plot/plot.h"

namespace wr {

using namespace dw;

namespace {

constexpr int kMaxSegments = 30;

// Columns and rows of the grid of cells for j pies.
std::array<int, 2> cellsFor(int j) {
  // Up to nine pies the grid is chosen by steps; beyond that there are four rows and the columns
  // are j / 4 rounded up: 10 pies give 13 / 4 = 3 columns, 13 give 4.
  if (j <= 1) return {1, 1};
  if (j == 2) return {2, 1};
  if (j <= 4) return {2, 2};
  if (j <= 6) return {3, 2};
  if (j <= 9) return {3, 3};
  return {(j + 3) / 4, 4};
}

// The shift, in cell widths, that centres an incomplete last row.
float rowShift(int j, int i) {
  // The shift is half the number of empty cells in the last row, and i counts from 0. Five pies in
  // three columns leave one cell empty, so pies 3 and 4 move by 0.5; thirteen in four columns
  // leave three, so pie 12 moves by 1.5. These cases must agree with cellsFor; counts above 15 get
  // no shift.
  if ((j == 3 && i == 2) || (j == 5 && i > 2) || (j == 8 && i > 5) || (j == 11 && i > 8) || (j == 15 && i > 11))
    return 0.5f;
  if ((j == 7 && i == 6) || (j == 10 && i > 8) || (j == 14 && i > 11)) return 1.0f;
  if (j == 13 && i == 12) return 1.5f;
  return 0.0f;
}

void pieSet(std::string_view option, int value, float real = 0.0f) {
  const std::array<int, 1> iv{value};
  const std::array<float, 1> rv{real};
  (void)PIESET(option, iv, rv);
}

}  // namespace

void DWWPIE(int curve, float xLeft, float xRight, float yTop, float yBottom, int& status) {
  // The status is set ahead of each stage: 3 when the state check refuses, 2 when the curve is no
  // drawable pie of this graph, 1 when its data cannot be used, 0 once drawn.
  status = 3;
  if (DWWCHK("Drawing GRA", false, 1, "DWWPIE")) return;
  DwState& s = dwState();
  const Display& d = *selectedDisplay();
  GraphOptions& g = *selectedGraph();

  // 1. the pies of the graph and this one's place among them
  int pies = 0, i = -1, slotNumber = 0;
  // The loop runs on after the curve is found because the total decides the grid. If a curve is
  // listed twice, its first drawable pie slot gives the place.
  for (int k = 1; k <= g.count; ++k) {
    const CurveSlot& slot = g.slots[static_cast<std::size_t>(k)];
    if (!slot.drawable || slot.type != kPie2D) continue;
    if (slot.curve == curve && i < 0) {
      i = pies;
      slotNumber = k;
    }
    ++pies;
  }
  status = 2;
  if (i < 0) return;
  const CurveSlot& slot = g.slots[static_cast<std::size_t>(slotNumber)];
  const Curve& c = *curveOf(curve);
  auto refuse = [&] {
    refuseCurve("Pie", slotNumber, c.legend);
    status = 1;
  };

  // 2. and 3. the values and their labels
  int n = DWWVLN(c.x);
  if (n <= 0) {
    MSGPUT("No pie segment sizes defined.");
    refuse();
    return;
  }
  int m = c.label > 0 ? DWWVLN(c.label) : 0;
  // The lengths are compared before the cut to kMaxSegments, so 40 values with 30 labels are
  // refused. A missing or empty label vector is accepted and leaves the labels blank.
  if (m > 0 && m != n) {
    MSGPUT("Number of pie segment labels does not match");
    MSGAPT(1, "number of values");
    refuse();
    return;
  }
  if (n > kMaxSegments) {
    MSGPUT("The number of segments in a pie cannot be larger");
    MSGPUT("than");
    MSGAPI(1, kMaxSegments);
    MSGPUT("Only the first");
    MSGAPI(1, kMaxSegments);
    MSGAPT(1, "segments will be drawn");
    if (!trimmedView(c.legend).empty()) {
      MSGPUT("for pie:");
      MSGAPT(1, trimmedView(c.legend));
    }
    MSGUSE(1);
    n = kMaxSegments;
    m = std::min(m, kMaxSegments);
  }
  int st = 0;
  std::vector<float> values = readValues(c.x, st);
  if (st != 0 || static_cast<int>(values.size()) < n) {
    MSGPUT("Cannot access pie segment values.");
    refuse();
    return;
  }
  values.resize(static_cast<std::size_t>(n));
  // Labels start as blanks of full width, so segments without a label vector still have an entry
  // for the steps below.
  std::vector<std::string> labels(static_cast<std::size_t>(n), std::string(kLegendLength, ' '));
  if (m > 0) {
    int count = m;
    DWWGVC(c.label, 1, count, labels, st, kLegendLength);
    // Status 4 is not treated as a failure here; drawing goes on with the labels as they stand.
    if (st != 0 && st != 4) {
      status = 1;
      return;
    }
  }

  // 4. the characters, the cell and the pie in it
  (void)CSIZES(s.charWidth, s.charHeight);
  (void)CFONT(d.font);
  const float w = s.charWidth, h = s.charHeight;
  const auto [columns, rows] = cellsFor(pies);
  const float cw = (xRight - xLeft) / static_cast<float>(columns), ch = (yTop - yBottom) / static_cast<float>(rows);
  // Cells are filled row by row from the top left. With five pies, i = 4 gives column 1 and row 1;
  // the shift of 0.5 puts its centre two cell widths from the left edge.
  const int column = i % columns, row = i / columns;
  const float left = xLeft + static_cast<float>(column) * cw + rowShift(pies, i) * cw;
  const float cx = left + cw / 2;
  const float yt = yTop - static_cast<float>(row) * ch;
  // The pie's diameter as a share of the smaller cell side: 0.75 for one column, then 0.65, 0.55,
  // and 0.45 from four columns on.
  const float size = 0.75f - 0.1f * static_cast<float>(std::min(columns - 1, 3));
  const float r = size * std::min(cw, ch) / 2;
  // The centre lies slightly above the middle of the cell, which leaves more room for the legend
  // below. In a cell of side 1 with size 0.75, r is 0.375 and the centre is about 0.453 below the
  // cell's top.
  const float cy = yt + (r * (1 - size) - ch) / 2;
  (void)DEFPIE(cx, cy, r);
  (void)PIEDEF(values, n);

  // 5. the exploded segment and the pie's legend
  int exploded = 0;
  const std::string_view explode = trimmedView(g.pie.explode);
  // Without a named segment the first one with a blank label is exploded, so a pie with no labels
  // at all explodes segment 1. A name that matches no label explodes none.
  if (explode.empty()) {
    for (int k = 0; k < n && exploded == 0; ++k)
      if (trimmedView(labels[static_cast<std::size_t>(k)]).empty()) exploded = k + 1;
  } else {
    exploded = std::max(TXFIND(explode, std::span<const std::string>(labels), n), 0);
  }
  const float distance = 0.04f / static_cast<float>(rows);
  const std::string_view legend = trimmedView(c.legend);
  if (!legend.empty()) {
    const float lx = cx - 0.5f * w * static_cast<float>(legend.size());
    // The legend goes three character heights below the pie, but its position is not let below the
    // cell's bottom edge.
    const float ly = std::max(cy - r - 3 * h, yt - ch);
    const std::array<float, 3> at{lx, ly, 0};
    const std::array<std::string, 1> lines{std::string(legend)};
    DWDFTX(0, at, lines, 1, st, static_cast<int>(legend.size()));
  }

  // 6. the settings and the segments
  pieSet("DEFAULT", 0);
  // Numbers are shown only when both labels and values are on. Of PERCENT and DATA, one is
  // switched off before the other is switched on.
  if (g.pie.labels && g.pie.values) {
    pieSet(g.pie.percent ? "DATA" : "PERCENT", 0);
    pieSet(g.pie.percent ? "PERCENT" : "DATA", 1);
    const std::string_view prefix = trimmedView(g.pie.prefix);
    if (!prefix.empty()) pieSet("PREFIX " + literalText(prefix), 0);
  } else {
    pieSet("PERCENT", 0);
    pieSet("DATA", 0);
  }
  pieSet("INSIDE", g.pie.inside);
  pieSet("ROTATE", g.pie.rotate);
  const int fg = DWWGCO(0, s.foreground);
  pieSet("OUTLINE", fg);
  pieSet("FRAMECOL", fg);
  pieSet("TEXTCOL", fg);
  // A default fill becomes solid when colour is in use and hollow otherwise; a fill set for the
  // slot is taken as it is.
  const int fill = slot.fill == kFillDefault ? (s.colourInUse ? kFillSolid : kFillHollow) : slot.fill;
  int hatched = 0;
  for (int k = 1; k <= n; ++k) {
    DWWCOL(-k, kDefault);
    const std::string label =
        g.pie.labels ? literalText(trimmedView(labels[static_cast<std::size_t>(k - 1)])) : std::string();
    // The setting is given anew for each segment, so the distance meant for the exploded one does
    // not carry over to the next.
    if (k == exploded) {
      pieSet("EXPLODE", 1, distance);
    } else {
      pieSet("EXPLODE", 0, 0.0f);
    }
    if (fill == kFillHollow) {
      (void)HACSEG(k, label, -1);
    } else if (fill == kFillHatched) {
      (void)HACREP(1, 0, hatched % 2 == 0 ? 1 : 0, 0);
      (void)HACSEG(k, label, 30.0f + 15.0f * static_cast<float>(hatched));
      // Raised only after both uses above, so neighbouring segments differ in angle and in the
      // alternating HACREP value: 30 with 1, 45 with 0, 60 with 1.
      ++hatched;
    } else {
      (void)FILSEG(k, label, 1);
    }
  }
  status = 0;
}

}  // namespace wr
