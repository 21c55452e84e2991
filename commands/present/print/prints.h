// commands/present/print/prints.h: the result print routines of the PRINT
// command: one routine per kind of result object, each reading its objects
// through the result and function accessors and printing them as tables
// through the print modules (print/tables.h, print/printing.h) on the
// current print destination (the screen, a print file or a semicolon-
// separated file).
//
// Two calling patterns:
// - Three-phase routines (PRTRSP, PRTRV1, PRTRV2, PRTSTF, PRTSTR, PRTSTS,
//   PRTSPP, PRTSCC, PRTSPC): op 1 defines the table and prints its head, op
//   2 prints one object (PRTSPP also 4, a relative-motion point), op 3
//   deletes the table. Any other op gives status -1 and prints nothing.
//   The caller calls op 3 only when an op-2 call left status 0.
// - One-call routines (PRTLTR, PRTLFW, PRTLFR, PRTWOR per object; PRTMAT,
//   PRT2ST, PRTMRP, PRTOVV, PRTDAT, PRTLIM per command) define, print and
//   delete their own tables.
//
// Every routine asks PTUBRK after each text line, row, line advance and page
// control and stops at once after a user break at a screen page, leaving
// its table defined (the next definition of the name replaces it). An
// accessor that fails has reported why; the object (or, in the long-term
// tables, the row of that direction) is left out.
//
// Table names: PRTLFW "LOTFAT"; PRTLFR "LTFRAY"; PRTLTR "LTRTB1", "LTRTB2",
// "LTRTB3"; PRTMAT "PRIMAT"; PRTRSP and PRTSTS "RSPFUN"; PRTRV1 and PRTRV2
// "RESVAR"; PRT2ST "2OSTAT"; PRTSTF "STHFAT"; PRTSTR "STRFUN"; PRTWOR
// "WAATB1", "WAATB2"; PRTOVV "GLOBOV", "NAMEOV"; PRTDAT, PRTLIM and PRTSPP
// "POINTS"; PRTMRP "MPOINT"; PRTSCC "SPCCOR"; PRTSPC "SPCURV".
//
// Settings read: "PRINT ORIENT" (1 Landscape, 2 Portrait, 3 WideAndLong),
// "MULTIPLE BODY", "BODY NAME", "ABSCISSA AXIS", "ORDINATE UNITS",
// "GRAVITY", "FORWARD SPEED", "SPEED_REDUCT", "RETURN PERIOD",
// "VERSION ID".
//
// State block: each routine's own (the table slot and layout of a
// three-phase print, the maximum-response collection of PRTSTS);
// resetPrintsForTest(). Units: the print destination's (through the print
// modules); unit 6 for the Rice distribution's diagnostics.
// Statuses (last argument), unless a routine says otherwise:
//   0 done; -1 a user break, or a phase code that is not served; 1 the
//   print modules refused the table (op 1, and the one-call routines);
//   three-phase routines leave the status as the caller set it when an
//   accessor fails;
//   PRTLTR, PRTLFW, PRTLFR: -1 also when the object cannot be read or a
//   print-module call failed last; PRTLFW the status of the S-N curve
//   accessor or of the damage routine when those fail;
//   PRTSTF: 1 an object that cannot be read or a user break, -1 a
//   print-module call that failed;
//   PRT2ST: -1 the statistics cannot be computed, else the status of the
//   extreme-value routine for the last probability;
//   PRTMAT: not changed; PRTOVV, PRTDAT, PRTLIM: 0 printed (a user break
//   included), 1 the table could not be printed.
#pragma once

#include <span>
#include <string_view>

namespace wr {

// ---- short-term responses, response variables ----
void PRTSTR(int op, int number, int& status);
void PRTRV1(int op, std::string_view name, float dir, float fws, int& status);
void PRTRV2(int op, std::string_view name, float dir1, float dir2, float fws, int& status);

// ---- long-term responses and fatigue ----
void PRTLTR(std::string_view name, int& status);
// A long-term response made without the Weibull fit has no Weibull
// damage: its table says so in two lines instead of rows (status 0).
void PRTLFW(std::string_view name, std::string_view snCurve, int ndur,
            std::span<const float> durations, int& status);
// format "Full" adds the partial results of every sea state.
void PRTLFR(std::string_view format, std::string_view name, int ndur,
            std::span<const float> durations, int& status);

// ---- response spectra and short-term statistics ----
// kind 1 response spectra, 2 cross spectra.
void PRTRSP(int op, int kind, int number, int& status);
void PRTSTF(int op, std::string_view snCurve, int number, int ndur, std::span<const float> durations,
            int& status);
// distribution 1 Rayleigh, 2 Rice; kind 1 response levels, 2 probabilities
// of exceedance, 3 durations, 4 durations (durations) with probabilities
// (values).
void PRTSTS(int op, int distribution, int kind, int number, int nval, std::span<const float> values,
            std::span<const float> durations, int& status);
// The maximum-response collection of PRTSTS: a result recorded, a new
// collection begun with one result, the collected tables printed.
void PRTMXA(int kind, float duration, float probability, int number, std::string_view text,
            float level);
void PRTMXW(std::string_view variable, int number, float dir, float level, std::string_view spectrum);
void PRTMXT(int slot);

// ---- matrices, second-order statistics, workability ----
// mode non-zero: the whole matrix at the frequency; 0: the element (row in
// the tens, column in the units) at every stored frequency.
void PRTMAT(std::string_view body, int mode, std::string_view kind, float frequency, int element,
            int& status);
void PRT2ST(std::string_view frequencies, std::string_view order, std::string_view first,
            std::string_view difference, std::string_view sum, std::string_view spectrum,
            std::string_view spreading, float dir, int nprob, std::span<const float> probabilities,
            float fws, int duration, int& status);
void PRTWOR(std::string_view name, int& status);

// ---- overviews, data sets, limitations ----
void PRTOVV(std::string_view kind, int& status);
// option "Dat" data sets, "Sup" super elements.
void PRTDAT(std::string_view option, int& status);
void PRTLIM(int& status);

// ---- points and speed-reduction curves ----
void PRTMRP(std::span<const float> coords, int& status);
void PRTSPP(int op, std::string_view name, int& status);
void PRTSCC(int op, std::string_view curve, int& status);
void PRTSPC(int op, std::string_view curve, int& status);

// For tests: every routine's state as at program start.
void resetPrintsForTest();

}  // namespace wr
