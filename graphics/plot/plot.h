// graphics/plot/plot.h: the public routines of the 2-D plotting layer, the
// parts of a graph that the drawing library draws on top of the graphics
// kernel: pages and axes with ticks, labels, grids and titles, curves of
// lines and markers, bars, pies and legends, and the conversions between
// plot (PLO), page (PAG), window and device coordinates.
//
// Coordinates: PLO values are data values on the axes; PAG values are the
// kernel's user coordinates, in which DEFPAG places the axes. PLO maps to
// PAG by a scale and an offset per axis (x_pag = sx * x_plo + tx). A data
// value of 1.0E30 or more is undefined (UNDEF): it breaks a curve, and a
// bar or a marker with an undefined value is skipped.
//
// Texts: every character counts (trailing blanks included) unless a
// routine says it drops them; a text taken from a user or a file goes
// through literalText() (graphics/kernel/primitives.h) first.
//
// Statuses: every routine returns 0 when it did its work, or the code
// (error number x 10 + severity) of the last error reported during the
// call, its own or the kernel's. Data the layer cannot use refuses the
// call as the kernel does (reported, an open picture ended and abandoned,
// the code returned, nothing stored): an axis or page of no length, a
// step of the wrong sign, a curve, bar row or pie of more values than the
// layer takes, a pie whose values add up to nothing, an axis used before
// it is defined (61). Degenerate data never end the run: constant or wholly
// undefined data widen the axis range, a curve or bar row of no values
// draws nothing with warning 112. An axis left undefined by a refused
// definition refuses, without a second report, every routine that needs it
// (AXIS, labels, grids, titles). Values only the program's own code can
// bring out of range (axis numbers, line types, markers, colours, keyword
// values) are the kernel's range check (error 11 with severity 3, the run
// ends); so are labels, grids or titles when no axis was selected (63).
//
// State: PSTATE (graphics/plot/pstate.h). Errors are reported by the
// kernel with one "* Called by" line per plotting routine in progress.
#pragma once

#include <span>
#include <string_view>

namespace wr {

// ---- pages and axes ----
// Page start and end (PAG units) of axis 1 (x), 2 (y) or 3.
int DEFPAG(float pmin, float pmax, int axis);
// Data range and label step (its sign that of dmax - dmin).
int DEFAX(float dmin, float dmax, float step, int axis);
// A nice range and step covering the first |n| values (n < 0: a falling
// axis); DEFAXX the whole decades of values that are exponents of ten.
int DEFAXA(std::span<const float> values, int n, int axis);
int DEFAXX(std::span<const float> values, int n, int axis);
// Selects axis |axis| (1 x, 2 y) on its ordinary side (axis > 0) or the
// opposite one (axis < 0).
int SELAX(int axis);
// Selects and places the axis: position 1 at the edge of the plot area,
// 2 outside what is already on that side, 0 (or 3) through the current
// point; drawn with its ticks when position >= 0.
int AXIS(int position, int axis);
// End labels: "BOT" all, "LAS" not the first, "FIR" not the last, "NON"
// neither, "CEN" between the ticks.
int AXANOT(std::string_view option, int axis);
// Labels at the ticks of the current axis: kind 1 integer, 2 fixed point,
// 3 exponent form; width and decimals as NUMTXT. AXALAB chooses the format.
int AXLAB(int kind, int width, int decimals);
int AXALAB();
// Labels 10 to the power of the tick values; AXXLAB chooses the format.
int AXGLAB(int kind, int width, int decimals);
int AXXLAB();
// Grid lines across the plot: n per label interval (AXGGRD: the lines of
// the decades); line type 0 nothing, 2 dots, -1 markers.
int AXGRD(int n, int lineType);
int AXGGRD(int n, int lineType);
// The title of the current axis (trailing blanks dropped).
int AXTIT(std::string_view title);
// A rectangle in page coordinates; line type 0 draws nothing.
int PLOREC(float xa, float xb, float ya, float yb, int lineType);

// ---- curves, bars, legends ----
// The polyline through the first n points (1 to 10000); an undefined
// point breaks it.
int PLOTAB(std::span<const float> x, std::span<const float> y, int n, int lineType);
// The marker (-255 to 255) at each defined point.
int PLOMAR(std::span<const float> x, std::span<const float> y, int n, int marker);
// n bars (1 to 100) at positions p from q to r, width in plot units of the
// position axis (1 x, 2 y): plain, hatched at `angle` degrees (a negative
// angle: plain), or filled with the fill code `colour`.
int PLOBAR(std::span<const float> p, std::span<const float> q, std::span<const float> r, int n,
           float width, int axis);
int HACBAR(std::span<const float> p, std::span<const float> q, std::span<const float> r, int n,
           float width, float angle, int axis);
int FILBAR(std::span<const float> p, std::span<const float> q, std::span<const float> r, int n,
           float width, int colour, int axis);
// One legend entry at the kernel's current point, which then moves below
// it: a line and marker sample (marker < 0: a line only), a hatched box
// (angle in degrees, negative: plain) or a filled box; size 0 takes twice
// the character width.
int TABLEG(int lineType, int marker, std::string_view text);
int BARLEG(float size, float angle, std::string_view text);
int FILLEG(float size, int colour, std::string_view text);

// ---- pies ----
// Centre and radius of the pie in page coordinates.
int DEFPIE(float x, float y, float radius);
// The n (1 to 30) values of the pie: their absolute values give the
// segments, a negative value is kept as such.
int PIEDEF(std::span<const float> values, int n);
// A pie option by keyword (the shortest form; a longer text that begins
// with it is taken): ival and rval hold its values, "DAT", "PER" and "PRE"
// take the text after the option's first blank.
int PIESET(std::string_view option, std::span<const int> ival, std::span<const float> rval);
// Segment n (1 to the count) hatched at `angle` degrees (negative: not
// hatched) or filled with fill code `colour`, with its label; a negative
// segment draws the label of segment |n| alone.
int HACSEG(int segment, std::string_view text, float angle);
int FILSEG(int segment, std::string_view text, int colour);
// Hatch lines in groups of groupCount (1 to 9) spread over groupSpacing of
// the spacing, and a crossing family of crossCount (0 to 9) lines.
int HACREP(int groupCount, float groupSpacing, int crossCount, float crossSpacing);
// An arrow from (x1, y1) to its head at (x2, y2): head length `size`
// character heights, head width `width` times its length.
int PLARRW(float x1, float y1, float x2, float y2, float size, float width, bool filled);

// ---- coordinates ----
int UNDEF(float& value);  // 1.0E30
int PLOPAG(float xplo, float yplo, float& xpag, float& ypag);
int PAGPLO(float xpag, float ypag, float& xplo, float& yplo);
// Units of "PLO", "PAG", "WIN" or "NDC" per millimetre on the current
// device, along x and y.
int MMLENG(std::string_view system, float& xlen, float& ylen);

// ---- nice labels and formats ----
// A nice step near (xmax - xmin) / n (n 1 to 1000) and the whole steps
// covering [xmin, xmax]; refused (113) for a range that is reversed, not
// finite, or whose step or whole steps overflow the reals.
int NICLAB(float xmin, float xmax, int n, float& lmin, float& lmax, float& step);
// The whole numbers at or outside xmin and xmax.
int NIGLAB(float xmin, float xmax, float& lmin, float& lmax);
// The label format (kind, width, decimals) for labels a to b by step, and
// for 10^e1 to 10^e2.
int NICFMT(float a, float b, float step, int& kind, int& width, int& decimals);
int NIGFMT(float e1, float e2, int& kind, int& width, int& decimals);
// The least and greatest defined value of values[0], values[stride], ...
// (n values, 1 to 10000); 1.0E30 and -1.0E30 when none is defined.
int MIMATB(std::span<const float> values, int n, int stride, float& vmin, float& vmax);

}  // namespace wr
