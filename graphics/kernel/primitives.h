// graphics/kernel/primitives.h: the kernel's drawing primitives: lines from
// the current point, closed polygons (filled by the device, or hatched or
// patterned in software when the device cannot), markers, text, colours,
// and the inquiries of the current state.
//
// Coordinates are user coordinates; they pass the modelling
// transformation, are clipped against the window when clipping is on
// (CLICTL) and reach the device in window coordinates. Attributes the
// device must know (line type, marker size, font and language, character
// body, justification) are sent only when they changed and afresh after
// every BGNPIC.
//
// Texts: every character of TEXT counts, trailing blanks included. The
// escape character (CESCAP, "*" at start) starts a sequence: "." end of
// the text, "C" carriage return, "N" new line, "L" lower case, "U" back to
// unchanged characters, "P" nothing, "S" the next character shifted by
// 128, the escape character itself for itself. A text taken from a user
// or a file goes through literalText() first, so that it prints as
// written.
//
// State: part of GSTATE (graphics/kernel/kernel.h). Statuses: as every
// public kernel routine (kernel.h): a polygon of fewer than 3 or more than
// 10000 points, a fill too complex to scan, a colour out of range and a
// singular modelling matrix under a clipped fill refuse the call; a fill
// code outside 1 to 127 draws the outline with a warning.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/fixed_text.h"

namespace wr {

// ---- lines, polygons, markers ----
// Line type 0 moves, 1 to 255 draw with that type.
int LINE(float x, float y, int lineType);
int LINE3(float x, float y, float z, int lineType);
int LINER(float dx, float dy, int lineType);
// Closed polygons of n points; itype 1 solid, 2 hollow, 3 and above a fill
// style (hatch or pattern).
int POLY(std::span<const float> x, std::span<const float> y, int n, int itype);
int POLY3(std::span<const float> x, std::span<const float> y, std::span<const float> z, int n,
          int itype);
int MARKER(int markerType);
int MSIZE(float size);  // in normalised device coordinates; 0 the device's own
int CLICTL(int on);

// ---- text ----
int CHARC(std::string_view text);
int CSIZES(float width, float height);
int CROTA(float radians);
int CROTAD(float degrees);
int CJUST(float jx, float jy);
int CFONT(int font);  // 0 to 127; 1 to 7 are the kernel's proportional stroke fonts
int CESCAP(std::string_view character);
// Integers: software-text switch, escape character (a text of four
// characters in one word, first in the low byte), language, font. Reals:
// W, H, the two body parts, sine, cosine, shear, angle, JX, JY.
int DATCHR(std::span<int> ints, int ni, std::span<float> reals, int nr);
// The width of the widest line of the text and its number of lines.
int DATCXC(std::string_view text, float& width, int& lines);
// The text with every escape character doubled.
std::string literalText(std::string_view text);

// ---- colours ----
int COTIND(int index);
int COTRGB(int first, std::span<const float> r, std::span<const float> g, std::span<const float> b,
           int n);
// Hue in degrees 0 to 360, lightness and saturation 0 to 1.
int COTHLS(int first, std::span<const float> h, std::span<const float> l, std::span<const float> s,
           int n);
// Integers: four attribute words and the colour index; reals: two.
int DATATR(std::span<int> ints, int ni, std::span<float> reals, int nr);

// ---- inquiries ----
int DATUSR(float& x, float& y, float& z);
int DATWIN(std::span<float, 6> lim);
int DATMAR(float& size);
int DATCIR(int& pieces, float& tolerance);

// ---- numbers as texts (right-aligned in the field) ----
// The integer in base 2 to 16: the number of blanks before it; -1 (field
// of "*") when it does not fit; -2 (field unchanged) for another base.
int G1ITXT(int value, int base, FText text);
// The real with `decimals` decimals, in the exponent form for format 'E'
// or 'e' and in the fixed form for any other: the number of blanks before
// it, or -1 (field of "*") when it does not fit or is not a finite number.
int G1RTXT(float value, char format, int decimals, FText text);

}  // namespace wr
