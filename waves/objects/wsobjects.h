// waves/objects/wsobjects.h: wave spectra as stored objects of the common
// data set: CREATE WAVE-SPECTRUM (parametric spectra one at a time, as a
// family over a range of periods or over the period classes of a scatter
// diagram, user spectra of one and two dimensions), CHANGE WAVE-SPECTRUM
// (the dialog's fill and one change routine per type) and the heading
// records of two-dimensional spectra.
//
// Spectra are FUN rows of COMMON ("WAV-SPC-..."), two-dimensional ones a DWC
// row "WAV-SPC-US2D" with one DWF record per heading. A FUN row and a DWC
// row never share a name. Every command routine remembers the current data set,
// works in COMMON and selects the remembered one again on every exit; the
// frequency range ("LOWER FREQ", "UPPER FREQ") is that of the remembered
// data set. Parametric spectra are evaluated at 1001 equidistant
// frequencies in TFWORK's TFWFRQ and TFWORD (waves/rows/tfwork.h).
//
// Dialog fields are read by their Idents through the field binding of the
// framework (ui/framework/base/binding.h). The CREATE callback calls the
// creators on the accepted "Cre+WSP" dialog with the mode of its range
// field; the CHANGE callback calls CHWFIL on the dialog's updates and, on
// accept, the change routine of the row's type (DWC first, then FUN):
// "WAV-SPC-GAMMA" CHWGAM, "-JONSWAP" CHWJON, "-PM" CHWPMO, "-TH" CHWTOR,
// "-OCHIHUBB" CHWOCH, "-USER" CHWUSR, "-US2D" CHWU2D, "-ISSC" CHWISS. A
// change reads and evaluates everything before it writes: a refused change
// leaves the row as it was; a change routine refuses a row of another
// type.
//
// Modes of the parametric creators: 1 full range, 2 scatter diagram, 3
// single. Scatter-diagram periods are taken as zero-crossing periods, or
// as mean periods T1 ("ISSC-SCATTER") or peak periods Tp
// ("HSTP-SCATTER"), and converted to the spectrum's own period.
//
// State block: the DWC/DWF field identifiers of EFDWFP and EFDWFG with the
// directory they belong to; resetWsObjectsForTest().
// Units: the database's.
// Statuses: the command routines 0 done (also when members of a family
// were refused for their names), 1 refused (the dialog stays open);
// EFDWFP / EFDWFG 0, -1 no DWC row of that name (reported), EFDWFG -2 no
// stored heading within "TOLER DIR DEG" (n = 0, no message).
#pragma once

#include <span>
#include <string_view>

#include "platform/fixed_text.h"

namespace wr {

// Fixed limits of a two-dimensional spectrum.
inline constexpr int kWs2dMaxHeadings = 360;
inline constexpr int kWs2dMaxFrequencies = 1001;
inline constexpr int kWs2dMaxRows = kWs2dMaxHeadings * kWs2dMaxFrequencies;
// Most members of one family (numbered objects of a kind).
inline constexpr int kWsMaxFamily = 99999;

// ---- CREATE WAVE-SPECTRUM ----
void CRWGAM(int mode, int& status);            // General Gamma
void CRWJON(int mode, int kind, int& status);  // JONSWAP, kind 0 scatter, 1 Hs Tz, 2 alpha wp
void CRWPMO(int mode, int& status);            // Pierson Moskowitz
void CRWUSR(int& status);                      // user specified
void CRWTOR(int mode, int& status);            // Torsethaugen
void CRWOCH(int mode, int& status);            // Ochi-Hubble
// Rows (heading, frequency, density) grouped into headings within
// "TOLER DIR DEG" of a group's first heading, the tolerance EFDWFP stores
// with; at most 360 headings of at most 1001 frequencies.
void CRWU2D(int& status);                      // two-dimensional user specified
void CRWISS(int mode, int& status);            // ISSC

// ---- CHANGE WAVE-SPECTRUM ----
// Fills the dialog for the spectrum named in "Name" (application states of
// its panel, "Descr", "SpcTyp", the panel's fields); only on an action code
// ending in "Upd".
void CHWFIL(FText action, int& status);
void CHWGAM(int& status);
void CHWJON(int& status);
void CHWPMO(int& status);
void CHWUSR(int& status);
void CHWTOR(int& status);
void CHWOCH(int& status);
// Turns the reference frame of a two-dimensional spectrum by "Rot"
// degrees: each heading d becomes d - Rot, brought once into 0 to 360.
void CHWU2D(int& status);
void CHWISS(int& status);

// ---- headings of a two-dimensional spectrum (DWC row of the current data
// set) ----
// Stores n frequencies and densities of a heading (degrees): into the
// first stored heading within "TOLER DIR DEG", else as a new heading.
void EFDWFP(std::string_view name, int n, float heading, std::span<const float> frq,
            std::span<const float> dns, int& status);
// The arrays of the first stored heading within "TOLER DIR DEG" (at most
// 1001 values and the spans' size).
void EFDWFG(std::string_view name, float heading, int& n, std::span<float> frq,
            std::span<float> dns, int& status);

// For tests: identifiers forgotten.
void resetWsObjectsForTest();

}  // namespace wr
