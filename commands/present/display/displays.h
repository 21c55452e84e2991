// commands/present/display/displays.h: the graph routines of the DISPLAY
// command: one routine per kind of result object, each reading its objects
// through the result and function accessors, storing them as data vectors
// and curves of the drawing library, setting the graph's titles and limits
// and drawing the graph (DWDGRA) into the graph display "GRAPH" "WAVEREST
// GRAPH" that the caller has begun.
//
// Common arguments: a body list (count and names of 17 characters; a count
// of 0 works on the data set that is current at entry, and with a count
// above 0 every legend and message names the body), object names of 72
// characters, wave directions in degrees and Froude numbers (a count of 0:
// the single Froude number 0, with no "Fro=" part in legends and titles).
// Texts are blank-padded; spans hold at least their counts.
//
// Statuses (last argument): 0 drawn; n > 0 drawn, n curves could not be
// stored or added ("Too many curves. Display of ... ignored"); -1 nothing
// was drawn (no object had data, or drawing the graph failed).
//
// The routines read their accessors with the accessors' messages switched
// off (MSGLVL "OFF" and "ON" at level 4), so that a missing object,
// direction or Froude number is skipped silently, and switch back to the
// data-set directory that was current at entry (DISMAT and DISSPD leave
// that to the caller).
//
// Settings read: "ABSCISSA AXIS" (1 angular frequency, 2 period, 3 wave
// length, 4 frequency of encounter, 5 frequency in Hz), "ORDINATE VALUES"
// (1 amplitude, 2 phase and amplitude, 3 real and imaginary parts),
// "ORDINATE UNITS" (1 radians, 2 degrees), "TOLERANCE FR", "GRAVITY" and
// "CHAR LENGTH" (through the abscissa conversions).
//
// State block: none that outlives a call. Units: none.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace wr {

using DisNames = std::span<const std::string>;
using DisReals = std::span<const float>;
using DisInts = std::span<const int>;

// ---- first-order response variables ----
void DISRVA(int nbody, DisNames bodies, int nname, DisNames names, int ndir, DisReals dirs, int nfws,
            DisReals fws, int& status);

// ---- long-term responses ----
// Against the probability level, one curve per direction and Froude number
// (a response over all directions adds its "All Inc." curve).
void DISLTP(int slamming, int nbody, DisNames bodies, int nname, DisNames names, int ndir, DisReals dirs,
            int nfws, DisReals fws, int& status);
// At one probability level against the wave direction.
void DISLTD(int slamming, int nbody, DisNames bodies, int nname, DisNames names, float probability, int nfws,
            DisReals fws, int& status);
// Along the sections of a force component (1 to 6) at one probability level.
void DISLTS(int nbody, DisNames bodies, int dof, float probability, int ndir, DisReals dirs, int lowSection,
            int highSection, int nfws, DisReals fws, int& status);

// ---- matrices and response spectra ----
// Elements 10 i + j of the matrices of a kind ("ADDMASS", "POTENTIA",
// "DAMPING") of each selection (a data set, or two joined by "-").
void DISMAT(int nbody, DisNames bodies, std::string_view kind, int nelem, DisInts elems, int& status);
// Response spectra (cospectra 0) or co-spectra by number.
void DISRSP(int cospectra, int nbody, DisNames bodies, int nspec, DisInts numbers, int& status);

// ---- short-term responses and speed reduction ----
void DISSTR(int nbody, DisNames bodies, int n, DisInts numbers, int& status);
void DISSPD(int nbody, DisNames bodies, DisNames curves, int ncurve, int& status);

// ---- second-order response variables ----
// The amplitude over the frequency plane; kind "Surface" or "Contour"
// (contour levels low, high, step; ignored for a surface).
void DISRVC(std::string_view kind, std::string_view body, std::string_view name, float dir1, float dir2,
            float low, float high, float step, int& status);
// Cuts of the frequency plane: fixed 1 the first frequency, 2 the second,
// 3 their difference, 4 their sum held at fixedValue; abscissa 1 the first
// frequency, 2 the second, 3 the difference, 4 the sum.
void DISRV2(int nbody, DisNames bodies, int nname, DisNames names, int ndir1, DisReals dirs1, int ndir2,
            DisReals dirs2, int fixed, float fixedValue, int abscissa, int& status);

// ---- sectional force diagrams and specific points ----
void DISSFD(int nbody, DisNames bodies, int nfreq, DisReals freqs, int dof, float dir, int lowSection,
            int highSection, int nfws, DisReals fws, int& status);
// The specific points of the current data set in a plane ("XY Plane", "XZ
// Plane", "YZ Plane"), one curve each.
void DISSPP(int n, DisNames names, std::string_view plane, int& status);

}  // namespace wr
