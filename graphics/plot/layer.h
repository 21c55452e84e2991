// graphics/plot/layer.h: what the plotting routines share below their
// public entries (graphics/plot/plot.h), for the 2-D and the 3-D layer:
// the entry and exit frame with its routine stack and error traceback,
// argument checks, keyword matching, the plot transformation, lines in
// page coordinates, the blanked-area store, label texts, the area
// renderers, markers, bars, box outlines, legend texts and pie segments.
//
// Every public routine begins with PLENTR(its number) and leaves through
// PLEXIT(), whose result is its status. Errors go through plRaise (the
// kernel's G1ERR: severities 1 and 2 are reported and the routine goes on,
// 3 and 4 end the run), plRefuse (data the routine cannot use: reported,
// the open picture abandoned, the routine does nothing) or plRange (the
// kernel's range check of a program value). Drawing calls to the kernel
// go through plNote, so that a refused picture reaches the status.
//
// State: PSTATE (graphics/plot/pstate.h).
#pragma once

#include <span>
#include <string_view>

#include "graphics/kernel/kernel.h"
#include "graphics/plot/pstate.h"
#include "platform/fixed_text.h"

namespace wr {

// ---- frame ----
// Runs PLINIT the first time a plotting routine (2-D or 3-D) is entered.
void plStart();
// Entry of a public plotting routine: pushes its number (at most five
// nested) and counts the whole call as one kernel call.
void PLENTR(int routine);
// Exit: pops the routine; the result is the status of its call.
int PLEXIT();
// The argument under test, for the error record.
void PLARGN(int argument);
// The kernel's error reporter while the layer is in use: the short report
// and one "* Called by" line per plotting routine in progress.
void PLTRAC(const ErrRec& record);
// The layer's defaults (see PLINIT in frame.cpp).
void PLINIT();
// The status (a kernel routine's result) recorded for every routine in
// progress when it is not 0; returns it.
int plNote(int status);
// Raises error `code` (number x 10 + severity) for the argument of the
// routine in progress through G1ERR.
void plRaise(int argument, int code, int value);
// Refuses the routine in progress: reported, an open picture ended and
// abandoned. Returns the code.
int plRefuse(int argument, int code, int value);
// The kernel's range check of a program value (fatal outside).
int plRange(int argument, int value, int minimum, int maximum);
// The index (1-based) of the first of `count` keywords of `entryLength`
// characters in `table` that the text begins with, 0 for none. A keyword
// is significant up to its first blank; a second pass takes the text's
// letters as capitals.
int KEYMAT(std::string_view table, int count, std::string_view text, int entryLength);
// Brings the plot-to-page transformation and the ticks of axes 1 and 2 up
// to date. An axis not defined refuses the routine in progress (error 61),
// silently when a refused definition left it so; false then.
bool AXUPDT();
// The transformation brought up to date when it is not valid.
inline bool axesUpToDate() { return pstate().transformValid != 0 || AXUPDT(); }
// The character attributes into pstate().chr (DATCHR).
void readCharAttributes();

// ---- lines in page coordinates ----
// Line type -1 does nothing, 0 moves, 1 to 255 draws.
void PAGLIN(float x, float y, int lineType);
// The polyline through n points, closed back to the first when `closed`.
void PAGPOL(std::span<const float> x, std::span<const float> y, int n, bool closed, int lineType);
// Records the points as a blanked area (flag != 0; result 0), or answers
// that a point is visible (flag 0; result 1).
int BLACHK(std::span<const float> x, std::span<const float> y, int n, int flag);
// Records a polygon in the blanked-area store: 0, or 1 when the store is
// full (warning 672, once until PLINIT).
int BLAADD(std::span<const float> x, std::span<const float> y, int n);

// ---- label texts ----
// The value as a label of format (kind, width, decimals), right-aligned in
// the field; `start` is the 1-based position of its first character and
// `textWidth` its width on the page. Whole numbers that do not fit 32 bits
// are formed in 64 bits, and in the exponent form beyond.
void NUMTXT(float value, int kind, int width, int decimals, int& start, FText field,
            float& textWidth);

// ---- axes ----
// Draws the axis that the 3-D layer has set up in the current-axis record,
// in the local frame composed onto the modelling transformation.
void AX3LIN();

// ---- area renderers ----
// Both take the outline (one or more rings; `rings` holds the 1-based first
// points of rings 2 to k + 1) and return a status. HATPOL draws hatch lines
// through (x0, y0) at `angle` radians, `spacing` apart, with line type
// `style`, in the groups and crossings of the hatch repeats; 0 done, -1
// refused (far too many lines), -2 an outline whose crossings do not pair
// (warning 542 once per call). FILPOL fills the outline with POLY and the
// fill code `style`, and gives POLY's status.
using AreaRenderer = int (*)(std::span<const float> x, std::span<const float> y, int n,
                             std::span<const int> rings, int k, float x0, float y0, float spacing,
                             float angle, int style);
int HATPOL(std::span<const float> x, std::span<const float> y, int n, std::span<const int> rings, int k,
           float x0, float y0, float spacing, float angle, int style);
int FILPOL(std::span<const float> x, std::span<const float> y, int n, std::span<const int> rings, int k,
           float x0, float y0, float spacing, float angle, int style);

// The kernel's current colour index.
int plColour();
// Makes the colour index current unless it is.
void plSetColour(int colour);

// ---- markers, bars, boxes, legend texts ----
// Value i (0-based) of the array through data channel 1 to 4, converted to
// page coordinates by the channel's axis when it is defined.
float DATVAL(int channel, std::span<const float> values, int i);
// Marker `marker` centred at the page point; a negative size asks for the
// kernel's marker size (3 mm when it is 0) and is replaced by the size used.
void MARDRW(int marker, float x, float y, float& size, bool blank);
// The end of a curve: channels back to element access, a move to the end of
// the x axis at the height of the current point.
void MAREND();
// n bars at positions `x` from `low` to `high` along the other axis; style
// 0 outline only, -1 hatched, 1 and above a fill code.
void BARDRW(std::span<const float> x, std::span<const float> low, std::span<const float> high, int n,
            float width, float angle, int orient, int style, AreaRenderer render);
// The outline of a box (lower left corner, extents) in the colour, unless
// style is 1 (a solid fill, no outline); the colour stays current.
void BOXDRW(float x0, float y0, float w, float h, int colour, int style);
// The text at the page point.
void PNTTXT(float x, float y, std::string_view text);

// ---- pie segments ----
// Points of the circle about (xc, yc) from a0 over da radians (at most
// nmax - 1), then the centre; n the points written.
void ARCPOL(float xc, float yc, float r, float a0, float da, int nmax, std::span<float> x,
            std::span<float> y, int& n);
// Segment |n| of the pie: area (n > 0) with the renderer, outline, label.
void SEGDRW(int n, std::string_view text, int style, AreaRenderer render, float angle, float spacing);

}  // namespace wr
