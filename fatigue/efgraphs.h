// fatigue/efgraphs.h: the graphs of the module's objects, drawn with the
// graph drawing library into the graph display that the display callback
// has begun: S-N curves (EFDSNC), wave spectra (EFDWSP), earthquake spectra
// (EFDEQS) and one wave spreading function (EFDWSF).
//
// Each routine adds its curves to the current graph, sets the axes, title
// text 5 (and, for a spreading function, title text 6) and the option
// texts (lines of parameter values shown with the graph), and draws the
// graph. An object that cannot be drawn is reported (severity 1) and passed
// over; a routine fails only when nothing was drawn (severity 2). The
// drawing stays open: the caller ends the display and the drawing.
//
// S-N curves: on logarithmic axes, the number of cycles N against the
// stress range S through the points of the curve's segments (from 10 S0
// down to a tail two decades long or to a tenth of the last transition
// stress); a single stochastic curve gives its deterministic and its mean
// curve. Wave spectra: ordinates over angular frequency, period or
// deep-water wave length ("ABSCISSA AXIS" 1, 2, 3), with the parameters
// they share. Spreading functions: a cos-power function as the normalised
// cos^n weights at the given spacing in degrees with the sector weights of
// the response computation as a histogram; a user function as its points
// in degrees.
//
// State block: none of their own (the drawing library keeps the curves).
// Units: directions in degrees on the graph; the rest as stored.
// Statuses: EFDSNC, EFDWSP and EFDEQS -1 nothing drawn, else the number of
// names passed over; EFDWSF 0 drawn, -1 not drawn.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace wr {

// Names of 16 characters.
void EFDSNC(int count, std::span<const std::string> names, int& status);
// Names of 8 characters.
void EFDWSP(int count, std::span<const std::string> names, int& status);
void EFDEQS(int count, std::span<const std::string> names, int& status);
// spacing in degrees, used for a cos-power function only.
void EFDWSF(std::string_view name, float spacing, int& status);

}  // namespace wr
