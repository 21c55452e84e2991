// graphics/plot/pie.cpp: pie segments: the arc polygon of a slice, its
// area and outline, its label (text, data value, percentage) in a box
// inside the slice when it fits or beside the pie with a leader arrow,
// and the arrows themselves.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "graphics/kernel/primitives.h"
#include "graphics/plot/layer.h"
#include "graphics/plot/numeric.h"
#include "graphics/plot/plot.h"

namespace wr {

namespace {

// The geometry is worked out in double and narrowed to float where points are handed to the
// drawing routines.
struct V {
  double x = 0, y = 0;
};
V operator+(V a, V b) { return {a.x + b.x, a.y + b.y}; }
V operator-(V a, V b) { return {a.x - b.x, a.y - b.y}; }
V operator*(double k, V a) { return {k * a.x, k * a.y}; }
double dot(V a, V b) { return a.x * b.x + a.y * b.y; }
double norm(V a) { return std::hypot(a.x, a.y); }

void line(V a, V b) {
  const float x[2] = {static_cast<float>(a.x), static_cast<float>(b.x)};
  const float y[2] = {static_cast<float>(a.y), static_cast<float>(b.y)};
  PAGPOL(x, y, 2, false, 1);
}

// The larger t with |p + t d - c| = rho (d a unit vector); false when the
// line misses the circle.
bool onCircle(V p, V d, V c, double rho, double& t) {
  // With d a unit vector the crossings solve t*t + 2*b*t + dot(q, q) - rho*rho = 0. From the
  // centre of a circle of radius 5, b is 0 and t is 5. t can be negative, when both crossings lie
  // behind p, so callers that need a forward step test it.
  const V q = p - c;
  const double b = dot(q, d), disc = b * b - (dot(q, q) - rho * rho);
  // The negated test also refuses NaN; t then keeps its old value.
  if (!(disc >= 0)) return false;
  t = -b + std::sqrt(disc);
  return true;
}

// A label box: its centre, its axes (along its length, across) and size.
struct Box {
  V centre, along{1, 0}, across{0, 1};
  double width = 0, height = 0;
  // u and v run from -1 to 1 across the box, so (0, 0) is the centre and (1, 1) the right-top
  // corner.
  V corner(double u, double v) const { return centre + (u * width / 2) * along + (v * height / 2) * across; }
  // Right-top, left-top, left-bottom, right-bottom (in the box's own axes).
  std::array<V, 4> corners() const { return {corner(1, 1), corner(-1, 1), corner(-1, -1), corner(1, -1)}; }
};

// The geometry of one segment and of its label.
struct Segment {
  // In radians: the start angle, the span, half the span and the angle of the bisector.
  double a1 = 0, sigma = 0, eta = 0, am = 0;
  V dir;            // the bisector's unit vector
  V centre;         // the pie's centre
  V exploded;       // the segment's centre
  double radius = 0;
};

// The number as a label of the format, right-aligned in at least its width.
std::string numberText(double value, const std::array<int, 3>& format) {
  char field[20];
  int start = 1;
  float w = 0;
  NUMTXT(static_cast<float>(value), format[0], format[1], format[2], start, field, w);
  // start counts from 1 in a field of 20. For a width of 8 it is held to 13 at most, which keeps
  // the last 8 characters with their leading blanks; a longer number starts earlier and is kept
  // whole. The outer limit of 1 covers widths above 20.
  start = std::max(1, std::min(start, 21 - std::max(format[1], 1)));
  return std::string(field + start - 1, field + 20);
}

// An upright box inside the segment (in the segment's frame, the bisector
// as x axis): moved out until its farthest corner lies d1 inside the
// circle, then away from the edges it comes too near to. The box centre
// in that frame, or false when it does not fit.
bool fitUpright(const Segment& sg, double bw, double bt, double d1, V& centre) {
  const double r1 = sg.radius - d1;
  const double c = std::cos(sg.am), s = std::sin(sg.am);
  const std::array<V, 4> page{V{bw / 2, bt / 2}, V{-bw / 2, bt / 2}, V{-bw / 2, -bt / 2}, V{bw / 2, -bt / 2}};
  std::array<V, 4> q{};
  // Turning the corners by -am puts the bisector on the x axis, so the two edges of the segment
  // lie at +eta and -eta.
  for (int j = 0; j < 4; ++j) q[j] = {page[j].x * c + page[j].y * s, -page[j].x * s + page[j].y * c};
  double deg = std::fmod(sg.am * 180 / kPi, 360.0);
  if (deg < 0) deg += 360;
  // The quadrant of the bisector picks the corner that reaches farthest outward: at 45 degrees it
  // is corner 0, right-top.
  const int k = deg < 90 ? 0 : deg < 180 ? 1 : deg < 270 ? 2 : 3;
  if (std::fabs(q[k].y) >= r1) return false;
  // Slides the box along the bisector until corner k is on the circle r1: with r1 = 10 and the
  // corner at (3, 6), the move is 8 - 3 = 5. The test above keeps the root real.
  V move{std::sqrt(r1 * r1 - q[k].y * q[k].y) - q[k].x, 0};
  for (V& p : q) p = p + move;
  for (const V& p : q) {
    if (p.x < d1) return false;
  }
  // From half a circle on, the edges lie at or behind the centre, so corners with x of at least d1
  // are already d1 clear of them.
  if (sg.sigma >= 3.1415927) {
    centre = move;
    return true;
  }
  const double se = std::sin(sg.eta), ce = std::cos(sg.eta);
  bool upper = false, lower = false;
  int still = 0;
  // Visits the corners in turn until four in a row need no move. Corner k counts as settled
  // because each move puts it back on the circle; the limit on visits ends a search that does not
  // settle.
  for (int visit = 0, j = 0; still < 4; ++visit, j = (j + 1) % 4) {
    if (visit > 400) return false;
    if (j == k) {
      ++still;
      continue;
    }
    const bool up = std::atan2(q[j].y, q[j].x) >= 0;
    const V inward = up ? V{se, -ce} : V{se, ce};
    // The signed distance from the edge on the corner's side of the bisector, positive inside. For
    // eta = 30 degrees and the corner (10, 5) it is 5 - 4.33 = 0.67, so with d1 = 1 the box must
    // move 0.33 inward.
    const double dist = dot(q[j], inward);
    // The one percent of slack keeps a corner that was just placed at d1 from being moved again
    // through rounding.
    if (!(dist < 0.99 * d1)) {
      ++still;
      continue;
    }
    (up ? upper : lower) = true;
    // Clearing one edge has pushed the box against the other, so the segment is too narrow.
    if (upper && lower) return false;
    const V away = (d1 - dist) * inward;
    double t = 0;
    const V edge = up ? V{ce, se} : V{ce, -se};
    // The inward move takes corner k off the circle. Sliding along the edge brings it back without
    // changing the distance just gained from that edge.
    const V back = q[k] + away;
    const V origin{0, 0};
    if (!onCircle(back, edge, origin, r1, t)) return false;
    // Of the two crossings, the one nearer to where the corner is.
    const V q0 = back - origin;
    const double b = dot(q0, edge);
    // The roots of the circle equation add up to -2 * b, which gives the second crossing from the
    // first.
    const double t2 = -2 * b - t;
    if (std::fabs(t2) < std::fabs(t)) t = t2;
    const V slide = away + t * edge;
    for (V& p : q) p = p + slide;
    move = move + slide;
    // The whole box has moved, so corners that passed before must be checked again.
    still = 0;
  }
  centre = move;
  return true;
}

// A turned box along the bisector, its outer corners d1 inside the
// circle: the distance of its inner end from the centre, or false.
bool fitTurned(const Segment& sg, double bw, double bt, double d1, double& inner) {
  const double r1 = sg.radius - d1;
  if (r1 <= bt / 2) return false;
  // Half the thickness and r1 give how far out the box may reach. With r1 = 10, bt = 12 and bw =
  // 5, the outer end is at 8 and the inner end at 3.
  const double s0 = std::sqrt(r1 * r1 - bt * bt / 4) - bw;
  inner = s0;
  if (sg.sigma >= 3.1415927) return s0 >= d1;
  const double r = std::hypot(s0, bt / 2);
  // The inner corners come closest to the edges. One lies at distance r and at the angle atan2(bt
  // / 2, s0) from the bisector, so the sine term is its distance from the edge; it turns negative
  // when the corner is outside the segment.
  return r >= d1 && r * std::sin(sg.eta - std::atan2(bt / 2, s0)) >= d1;
}

// The lines of a label, split at the escape character followed by "N".
std::vector<std::string> labelLines(const std::string& label, char escape) {
  // Starts with one line, so an empty label gives one empty line rather than none.
  std::vector<std::string> lines(1);
  for (std::size_t i = 0; i < label.size(); ++i) {
    if (label[i] == escape && i + 1 < label.size()) {
      if (label[i + 1] == 'N') {
        lines.emplace_back();
        ++i;
        continue;
      }
      if (label[i + 1] == escape) {
        // A doubled escape is copied as a pair. Taken singly, its second half followed by an N
        // would be read as a line break.
        lines.back() += label.substr(i, 2);
        ++i;
        continue;
      }
    }
    lines.back() += label[i];
  }
  return lines;
}

}  // namespace

void ARCPOL(float xc, float yc, float r, float a0, float da, int nmax, std::span<float> x, std::span<float> y,
            int& n) {
  int pieces = 0;
  float tolerance = 0;
  (void)plNote(DATCIR(pieces, tolerance));
  // A piece count of 2 or more from the kernel takes the place of the tolerance below.
  int c = pieces >= 2 ? pieces : 0;
  if (c == 0) {
    std::array<float, 6> w{};
    (void)plNote(DATWIN(w));
    const double t = 30 * 0.00001 * (static_cast<double>(w[1]) - w[0]);
    if (t > 0 && t <= 0.5 * r) {
      // t is the allowed gap between chord and arc, 0.0003 of the window's width, and l the
      // tangent of half the angle of such a chord. With t = 0.0003 and r = 0.1, l is 0.0776 and a
      // full circle gets 41 pieces. Above 0.4816 fewer than 7 would result, so the minimum of 7
      // decides.
      const double l = std::sqrt((2.0 * r - t) * t) / (r - t);
      if (l <= 0.4816) c = truncToInt(3.14159 / std::atan(l) + 0.9999);
    }
  }
  c = std::max(c, 7);
  const int room = std::min({nmax, static_cast<int>(x.size()), static_cast<int>(y.size())});
  // The arc's share of the full circle, rounded up: a quarter turn at c = 41 is 10.25 and gives 11
  // points.
  int k = truncToInt(std::fabs(static_cast<double>(da)) * c / 6.2832 + 0.99999);
  // One place is held back for the centre. The limit of the arrays comes last and wins over the
  // minimum of 3 points.
  k = std::min(std::max(k, 3), room - 1);
  if (k < 1) {
    n = 0;
    return;
  }
  // k points span k - 1 steps, so the last one falls on a0 + da; a single point has no step to
  // divide by.
  const double step = k > 1 ? static_cast<double>(da) / (k - 1) : 0;
  const double cs = std::cos(step), sn = std::sin(step);
  double vx = r * std::cos(static_cast<double>(a0)), vy = r * std::sin(static_cast<double>(a0));
  for (int i = 0; i < k; ++i) {
    x[static_cast<std::size_t>(i)] = static_cast<float>(xc + vx);
    y[static_cast<std::size_t>(i)] = static_cast<float>(yc + vy);
    // Each point is the previous radius vector turned by one step. nx holds the new x until vy has
    // been worked out from the old one.
    const double nx = vx * cs - vy * sn;
    vy = vx * sn + vy * cs;
    vx = nx;
  }
  // The centre ends the polygon, so closing it draws both straight edges of the slice.
  x[static_cast<std::size_t>(k)] = xc;
  y[static_cast<std::size_t>(k)] = yc;
  n = k + 1;
}

int PLARRW(float x1, float y1, float x2, float y2, float size, float width, bool filled) {
  PLENTR(prno::PLARRW);
  readCharAttributes();
  const double h = pstate().chr.h;
  float mx = 0, my = 0;
  (void)MMLENG("PAGE", mx, my);
  const V p1{x1, y1}, p2{x2, y2};
  // The lower limit of 0.1 mm keeps the division below defined when both ends coincide.
  const double length = std::max(norm(p2 - p1), 0.1 * mx);
  const V u = (1 / length) * (p2 - p1);
  double head = h * size;
  const bool shaft = length > head;
  // An arrow shorter than its head becomes all head: at length 4 a head of 6 is cut to 4, the base
  // falls on p1 and no shaft is drawn.
  if (!shaft) head = length;
  const double w = 0.5 * width * head;
  const V base = p1 + (length - head) * u;
  const V n{u.y, -u.x};
  if (filled && w > 0) {
    const double gap = 0.3 * my;
    bool forward = true;
    // Fills the head with lines parallel to the shaft, 0.3 mm apart, each shortened in proportion
    // to its offset so that it ends on the slanted side. A gap of 0 draws none, and the count is
    // capped for very large heads.
    for (double o = -w + gap; o < w && gap > 0 && (o + w) / gap < 10000; o += gap) {
      const V from = base + o * n;
      const V to = from + (head * (1 - std::fabs(o) / w)) * u;
      if (forward) {
        line(from, to);
      } else {
        line(to, from);
      }
      // Every second line runs backwards, so the pen starts it on the side where the last one
      // ended.
      forward = !forward;
    }
  }
  const V b1 = base + w * n, b2 = base - w * n;
  const float tx[3] = {x2, static_cast<float>(b1.x), static_cast<float>(b2.x)};
  const float ty[3] = {y2, static_cast<float>(b1.y), static_cast<float>(b2.y)};
  PAGPOL(tx, ty, 3, true, 1);
  // The shaft stops at the base, which leaves the inside of an open head empty.
  if (shaft) line(base, p1);
  return PLEXIT();
}

// A positive n draws the segment and its label, a negative one just the label of segment -n. Label
// options may be updated in pstate() on the way, while the text attributes and the colour are put
// back at the end.
void SEGDRW(int n, std::string_view text, int style, AreaRenderer render, float angle, float spacing) {
  PState& s = pstate();
  const PieDat& pie = s.pie;
  PieOpt& o = s.opt;
  const int seg = n < 0 ? -n : n;
  // 1. the span of the segment
  double a0 = o.startAngle;
  // Mode 2 centres the first angle on the start angle and mode 3 ends it there: with a[1] = 1 and
  // a start of 0 the pie begins at -0.5 or at -1.
  if (o.angleMode == 2) a0 -= std::fabs(pie.a[1]) / 2;
  if (o.angleMode == 3) a0 -= std::fabs(pie.a[1]);
  Segment sg;
  // Entries seg - 1 and seg of a bound the segment, so the angles are running totals; their signs
  // are ignored here.
  sg.a1 = a0 + std::fabs(pie.a[static_cast<std::size_t>(seg - 1)]);
  const double a2 = a0 + std::fabs(pie.a[static_cast<std::size_t>(seg)]);
  sg.sigma = a2 - sg.a1;
  sg.eta = sg.sigma / 2;
  sg.am = (sg.a1 + a2) / 2;
  sg.dir = {std::cos(sg.am), std::sin(sg.am)};
  sg.centre = {pie.xc, pie.yc};
  sg.radius = pie.radius;
  // 2. the caller's text attributes
  readCharAttributes();
  // A copy, not a reference: step 13 compares with it and restores from it after the attributes
  // have changed.
  const CharAttr saved = s.chr;
  const double h = saved.h, g = saved.c4;
  // 3. the side for labels beside the pie
  const bool horizontal =
      o.boxPosition == 0 || (o.boxPosition == 2 && std::fabs(sg.dir.x) >= std::fabs(sg.dir.y));
  const double side = (horizontal ? sg.dir.x : sg.dir.y) >= 0 ? 1 : -1;
  const bool rightHalf = sg.dir.x >= 0;
  // 4. the exploded centre
  sg.exploded = sg.centre + static_cast<double>(o.explode) * sg.dir;
  // 5. the label
  std::string label(trimmedView(text.substr(0, std::min<std::size_t>(text.size(), 121))));
  label += o.prefix;
  if (o.showData) {
    // A copy too, so a format picked by NICFMT for this value does not replace the pie's own
    // setting for the other segments.
    std::array<int, 3> format = pie.format;
    const double value = sg.sigma * pie.scale;
    if (format[0] == 0) {
      (void)NICFMT(0, 0, static_cast<float>(value), format[0], format[1], format[2]);
    }
    label += numberText(value, format);
    label += o.dataText;
  }
  if (o.showPercent) {
    label += numberText(pie.p[static_cast<std::size_t>(seg - 1)], o.percentFormat);
    label += o.percentText;
  }
  // Cut to 120 characters and trimmed again; a label that ends up empty turns off every label step
  // below.
  label = std::string(trimmedView(std::string_view(label).substr(0, std::min<std::size_t>(label.size(), 120))));
  const bool hasLabel = !label.empty();
  // 6. the box
  Box box;
  bool inside = false, placed = false, arrow = false, plainLeg = false;
  V legFrom, legTo, arrowFrom, arrowTo;
  V textStart;
  double textWidth = 0;
  if (hasLabel) {
    float wide = 0;
    int lines = 1;
    (void)plNote(DATCXC(label, wide, lines));
    textWidth = wide;
    if (o.boxWidthMode == 1) {
      // The first label measured in mode 1 fixes the width and switches to mode 2, so later boxes
      // are at least as wide. A longer label still widens its own box.
      o.boxWidth = wide;
      o.boxWidthMode = 2;
    } else if (o.boxWidthMode == 2) {
      textWidth = std::max<double>(o.boxWidth, wide);
    }
    const double bh = (lines - 1) * h + g * h;
    const double d1 = o.d1 * h, mu = o.boxMargin * h;
    // The height of the first line's base above the box centre. With 3 lines, h = 10 and g = 0.7,
    // bh is 27 and the first line sits 13.5 - 7 = 6.5 above it.
    double firstLine = bh / 2 - g * h;
    box.width = textWidth + 2 * mu;
    box.height = bh + 2 * mu;
    const bool turnedText = o.rotate;
    if (turnedText) {
      box.along = sg.dir;
      box.across = {-sg.dir.y, sg.dir.x};
    }
    // 7. inside the segment
    if (o.inside == 1 || o.inside == 2) {
      if (turnedText) {
        double inner = 0;
        if (fitTurned(sg, box.width, box.height, d1, inner)) {
          box.centre = sg.exploded + (inner + box.width / 2) * sg.dir;
          inside = true;
        }
      } else {
        V c;
        if (fitUpright(sg, box.width, box.height, d1, c)) {
          // Turns the centre found in the bisector's frame back to page directions and adds it to
          // the exploded centre.
          box.centre = sg.exploded + V{c.x * sg.dir.x - c.y * sg.dir.y, c.x * sg.dir.y + c.y * sg.dir.x};
          inside = true;
        }
      }
    }
    placed = inside;
    // 8. beside the pie
    if (!inside && o.inside != 2) {
      // Reached when the label did not fit or was not to go inside. With o.inside at 2 a label
      // that does not fit is dropped.
      placed = true;
      arrow = true;
      const double d2 = o.d2 * h, q = std::min(d2, h) / 8;
      const double r = sg.radius;
      if (turnedText) {
        box.centre = sg.exploded + (r + d2 + box.width / 2) * sg.dir;
        arrowFrom = sg.exploded + (r + d2 - q) * sg.dir;
        arrowTo = sg.exploded + (r + q) * sg.dir;
      } else {
        const V e1 = horizontal ? V{side, 0} : V{0, side};
        // From the end of the leader to the box corner nearest the pie. The gap d2 is measured at
        // that corner, which must lie on the circle rho.
        const V near = horizontal ? V{0, (sg.dir.y >= 0 ? -1 : 1) * box.height / 2}
                                  : V{(sg.dir.x >= 0 ? -1 : 1) * box.width / 2, 0};
        const V m = sg.exploded + r * sg.dir;
        const double rho = r + d2;
        // a is the leader's length along the bisector and b its length along e1; the choices below
        // fix one and work out the other.
        double a = o.arrowLength1 > 0 ? o.arrowLength1 : 6 * q;
        double b = 2 * q;
        if (o.arrowMode == 1) b = o.arrowLength1 > 0 ? o.arrowLength1 : 2 * q;
        if (o.arrowMode == 2) {
          b = o.arrowLength2 > 0 ? o.arrowLength2 : 2 * q;
        } else if (o.justify) {
          double j = o.justifyDistance;
          // Lines the boxes up at distance j from the pie's centre, not the exploded one. A j
          // inside the pie is replaced by one just outside.
          if (j <= r) j = r + 8 * q;
          if (o.arrowMode == 1) a = 6 * q;
          const double reach = dot(m + a * sg.dir - sg.centre, e1);
          if (reach > j) {
            const double slope = dot(sg.dir, e1);
            // The outward part alone already passes j, so it is cut back to meet j and the second
            // part dropped. The slope test avoids dividing by almost 0.
            if (slope > 1e-6) a = std::max(0.0, (j - dot(m - sg.centre, e1)) / slope);
            b = 0;
          } else {
            b = j - reach;
          }
        } else if (o.arrowMode == 0) {
          double t = 0;
          // Keeps a and finds the b that puts the near corner on rho. When no forward step does
          // so, b is dropped and a is stretched instead.
          if (onCircle(m + a * sg.dir + near, e1, sg.exploded, rho, t) && t >= 0) {
            b = t;
          } else {
            b = 0;
            if (onCircle(m + near, sg.dir, sg.exploded, rho, t)) a = std::max(0.0, t);
          }
        } else {
          double t = 0;
          // The reverse of the case above: b is kept and a is worked out, with b alone as the
          // fallback.
          if (onCircle(m + b * e1 + near, sg.dir, sg.exploded, rho, t) && t >= 0) {
            a = t;
          } else {
            a = 0;
            if (onCircle(m + near, e1, sg.exploded, rho, t)) b = std::max(0.0, t);
          }
        }
        const V knee = m + a * sg.dir, end = knee + b * e1;
        // Each end of the leader stays q away from what it points to, so a part no longer than q
        // is not drawn as a line of its own. With both parts longer, the part next to the box is a
        // plain line and the arrow runs along the bisector.
        if (a > q) {
          arrowTo = m + q * sg.dir;
          if (b > q) {
            plainLeg = true;
            legFrom = end - q * e1;
            legTo = knee;
            arrowFrom = knee;
          } else {
            // A short second part counts towards the gap: with q = 1 and b = 0.4 the arrow starts
            // 0.6 before the knee.
            arrowFrom = knee - (q - b) * sg.dir;
          }
        } else if (b > q) {
          arrowFrom = end - q * e1;
          arrowTo = knee + q * e1;
        } else {
          arrow = false;
        }
        box.centre = end + (horizontal ? V{side * box.width / 2, 0} : V{0, side * box.height / 2});
      }
    }
    // 9. where the text starts
    if (turnedText && !rightHalf) {
      // Turned text in the left half reads from the outer end towards the pie, so it starts at the
      // far end of the box and on the opposite side across.
      textStart = box.centre + (-box.width / 2 + mu + textWidth) * box.along + (-firstLine) * box.across;
    } else {
      textStart = box.centre + (-box.width / 2 + mu) * box.along + firstLine * box.across;
    }
  }
  // 10. the starting colour
  const int start = plColour();
  // 11. the area and the outline
  if (n > 0) {
    std::array<float, 80> px{}, py{};
    int np = 0;
    bool area = false;
    if (style != 0) {
      // For a hatched segment with the label inside, the box corners go to the renderer as a
      // second contour. ARCPOL then gets 76 places, leaving 4 of the 80 for them.
      const bool ring = inside && o.textBox && style < 0 && hasLabel;
      ARCPOL(static_cast<float>(sg.exploded.x), static_cast<float>(sg.exploded.y), pie.radius,
             static_cast<float>(sg.a1), static_cast<float>(sg.sigma), ring ? 76 : 80, px, py, np);
      int total = np, rings = 0;
      // The 1-based position of the box's first corner, right after the np points of the slice.
      const std::array<int, 1> first{np + 1};
      if (ring) {
        for (const V& c : box.corners()) {
          px[static_cast<std::size_t>(total)] = static_cast<float>(c.x);
          py[static_cast<std::size_t>(total)] = static_cast<float>(c.y);
          ++total;
        }
        rings = 1;
      }
      (void)render(px, py, total, first, rings, px[0], py[0], spacing, angle, style == -1 ? 1 : style);
      area = true;
    }
    // The outline colour option counts when an area was drawn; a bare outline takes the starting
    // colour.
    const int outline = area && o.outline >= 0 ? o.outline : start;
    // An outline in the colour of a solid fill would not show, so it is skipped.
    if (!(style == 1 && outline == plColour())) {
      if (!area) {
        ARCPOL(static_cast<float>(sg.exploded.x), static_cast<float>(sg.exploded.y), pie.radius,
               static_cast<float>(sg.a1), static_cast<float>(sg.sigma), 80, px, py, np);
      }
      plSetColour(outline);
      // np, not total, so the corners of the label box stay out of the outline.
      PAGPOL(px, py, np, true, 1);
    }
  }
  // 12. the label
  if (hasLabel && placed) {
    if (arrow && o.arrow != 0) {
      plSetColour(o.arrowColour >= 0 ? o.arrowColour : start);
      if (plainLeg) line(legFrom, legTo);
      (void)PLARRW(static_cast<float>(arrowFrom.x), static_cast<float>(arrowFrom.y), static_cast<float>(arrowTo.x),
                   static_cast<float>(arrowTo.y), o.arrowSize, 1.0f, o.arrow == 1);
    }
    std::array<float, 4> bx{}, by{};
    const std::array<V, 4> corners = box.corners();
    for (int j = 0; j < 4; ++j) {
      bx[static_cast<std::size_t>(j)] = static_cast<float>(corners[static_cast<std::size_t>(j)].x);
      by[static_cast<std::size_t>(j)] = static_cast<float>(corners[static_cast<std::size_t>(j)].y);
    }
    // The box's style and colour (-1: the colour is not changed).
    int boxStyle = 1, boxColour = -1;
    // A colour of 0 or more gives a solid box in it, -1 and -2 take the segment's style, and lower
    // numbers name a style: -5 is style 5.
    if (o.boxColour >= 0) {
      boxColour = o.boxColour;
    } else if (o.boxColour >= -2) {
      boxStyle = style;
      if (style == 1) boxColour = start;
    } else {
      boxStyle = -o.boxColour;
    }
    if (o.textBox && style > 0) {
      const int shown = boxColour >= 0 ? boxColour : start;
      // A box inside the segment that would look just like it is not drawn.
      const bool same = inside && boxStyle == style && !(boxStyle == 1 && shown != start);
      if (!same) {
        if (boxColour >= 0) plSetColour(boxColour);
        (void)render(bx, by, 4, {}, 0, bx[0], by[0], spacing, angle, boxStyle);
      }
    }
    if (o.frameBox) {
      plSetColour(o.frameColour >= 0 ? o.frameColour : start);
      PAGPOL(bx, by, 4, true, 1);
    }
    const int under = o.textBox ? boxColour : (inside && style == 1 ? start : 0);
    int colour = o.textColour;
    // An automatic text colour that matches what lies under the text would vanish, so the next
    // colour index is taken.
    if (colour < 0) colour = style > 0 && under == start ? start + 1 : start;
    plSetColour(colour);
    double direction = 0;
    // In the left half the text is turned by a further half turn, so that it does not stand on its
    // head.
    if (o.rotate) direction = rightHalf ? sg.am : std::fmod(sg.am + kPi, 6.2831855);
    if (direction < 0) direction += 6.2831855;
    if (static_cast<float>(direction) != saved.angle) (void)plNote(CROTA(static_cast<float>(direction)));
    const int tj = o.textJustification;
    // The part of the text width to the left of the anchor: 0, 0.5 or 1. Choices 4 and 5 depend on
    // the side of the pie, and 4 aligns right in the right half.
    double f = tj == 1 ? 0 : tj == 3 ? 1 : 0.5;
    if (tj == 4) f = rightHalf ? 1 : 0;
    if (tj == 5) f = rightHalf ? 0 : 1;
    if (static_cast<float>(f) != saved.jx || saved.jy != 0) (void)plNote(CJUST(static_cast<float>(f), 0));
    const V along{std::cos(direction), std::sin(direction)}, down{std::sin(direction), -std::cos(direction)};
    // With f at 0 the whole label goes out in one call with its line breaks in it. Otherwise it is
    // split, because each line needs an anchor of its own.
    if (f == 0) {
      PNTTXT(static_cast<float>(textStart.x), static_cast<float>(textStart.y), label);
    } else {
      std::array<int, 4> ints{};
      (void)DATCHR(ints, 4, {}, 0);
      const std::vector<std::string> lines = labelLines(label, static_cast<char>(ints[1] & 255));
      for (std::size_t i = 0; i < lines.size(); ++i) {
        // With f = 0.5 and a width of 40 the anchor lies 20 along the line, and each further line
        // is h lower, both measured in the turned direction.
        const V at = textStart + (f * textWidth) * along + (static_cast<double>(i) * h) * down;
        PNTTXT(static_cast<float>(at.x), static_cast<float>(at.y), lines[i]);
      }
    }
    // 13. the caller's text attributes and colour
    if (static_cast<float>(direction) != saved.angle) (void)plNote(CROTA(saved.angle));
    if (static_cast<float>(f) != saved.jx || saved.jy != 0) (void)plNote(CJUST(saved.jx, saved.jy));
  }
  // Runs without a label as well, since the outline may have changed the colour.
  plSetColour(start);
}

}  // namespace wr
