// results/access/rsaccess.h: the accessors of the result tables: the
// first-order transfer functions (TRC/TRD), the second-order transfer
// functions (2TC/2TD), the global matrices (MAC/MAD), the specific and
// relative-motion points (SPP, RMP), the wave directions (FWD), the
// speed-reduction curves (SPD) and their assignments (SPC).
//
// Each routine gets or puts one object by name and, for the transfer
// functions, one case by (wave direction(s), Froude number) within the
// named tolerances "TOLER DIR DEG", "TOLER FROUDE" and "TOLERANCE FR",
// read at every call. Directions are given and taken in degrees (stored in
// radians, SPC.DIR in degrees). The first case in storage order within the
// tolerances wins. Transfer functions, second-order transfer functions and
// body matrices work in the current data set; a matrix whose body argument
// is a pair code (" 1. 2") and the SPD, SPC (its caller selects), FWD rows
// live in the common data set, which the routine selects and leaves again.
//
// Storing (the calling order an importer follows):
//   RSTRCC("PUT", name, ...) then RSTRCP(name, dir, fws, n, frq, re, im)
//   per case; RS2TCC("PUT", ...) then RS2TCP per direction pair;
//   RSMACC("PUT", body, kind, ...) then RSMACP per frequency; RSFWDC("PUT").
// The frequencies of a first-order case are stored in the order given;
// RS2TCP stores its pairs ordered by FR2 and, within a run of FR2 values
// within TOLERANCE FR of the run's first, by FR1, and leaves the caller's
// arrays in that order.
//
// State block: the field handles of each routine family with the data set
// they were resolved for, and the index of the cases of each control row
// (checked against the row at every use); resetResultsAccessForTest().
// Units: RSDBUN (the database file).
// Statuses: 0 done; -1 the object or case does not exist (reported,
// severity 2; RSFWDC and RSSPCC gets without a message); -2 no stored value
// within the tolerance, or a stored set is incomplete (RSTRCF, RS2TCS,
// RS2TCF: no message; RSMACD: severity 1); -3 a stored matrix has another
// dimension than the one requested; 1 the caller's room is too small
// (filled as far as it goes); 2 refused, nothing stored (a control row that
// already holds 360 cases, a first-order case of an 11th distinct Froude
// number, a matrix kind that holds 1001 frequencies, a
// curve that holds 360 directions, a direction or Froude number that is
// not a finite number, a new name longer than its 8 characters), reported
// with severity 2. A name with a non-blank character beyond its width
// finds nothing (it is never cut onto another object's row). A field that is not in
// the data set's dictionary is reported and gives -1.
#pragma once

#include <span>
#include <string_view>

#include "database/dsx.h"
#include "platform/fixed_text.h"

namespace wr {

// Most cases of a control row; most frequencies returned of a first-order
// case; most frequency pairs returned of a second-order case; most
// frequencies of a matrix kind; most values of one matrix.
inline constexpr int kRsMaxCases = 360;
// Most distinct Froude numbers of a first-order variable.
inline constexpr int kRsMaxFroude = 10;
inline constexpr int kRsMaxFrequencies = 1001;
inline constexpr int kRsMaxPairs = 3600;
// A matrix kind holds 1001 frequencies above zero and, beside them, the
// zero- and infinite-frequency limits (frequencies 0 and -1).
inline constexpr int kRsMaxMatrixPositiveFrequencies = 1001;
inline constexpr int kRsMaxMatrixFrequencies = kRsMaxMatrixPositiveFrequencies + 2;
inline constexpr int kRsMaxMatrixValues = 10000;

// ---- first-order transfer functions ----

// The distinct directions and Froude numbers stored, in order of first
// appearance; at most as many as the spans hold (status 1 when more exist).
void RSTRCW(std::string_view name, int& ndir, std::span<float> dirs, int& nfws,
            std::span<float> fws, int& status);
// Control data. action "PUT" stores (creating the row), anything else gets.
// type 16 characters in practice, text three lines (72 in practice).
void RSTRCC(std::string_view action, std::string_view name, FText type, TextArray text,
            int& complexFlag, float& depth, int& status);
// One case: n frequencies, real and imaginary parts (at most 1001 and the
// spans' size).
void RSTRCD(std::string_view name, float dir, float fws, int& n, std::span<float> frq,
            std::span<float> rea, std::span<float> ima, int& status);
// Stores one case (replacing it when it exists); the row must exist (else
// n = 0, status -1).
void RSTRCP(std::string_view name, float dir, float fws, int& n, std::span<const float> frq,
            std::span<const float> rea, std::span<const float> ima, int& status);
// The value at the first stored frequency within TOLERANCE FR.
void RSTRCF(std::string_view name, float dir, float fws, float frequency, float& rea,
            float& ima, int& status);

// ---- second-order transfer functions ----

void RS2TCC(std::string_view action, std::string_view name, FText type, TextArray text,
            int& complexFlag, float& depth, int& status);
// The distinct first directions of the cases (status 1 when dirs is full).
void RS2TCW(std::string_view name, int& count, std::span<float> dirs, int& status);
// One case: at most 3600 pairs (and the spans' size).
void RS2TCD(std::string_view name, float dir1, float dir2, float fws, int& count,
            std::span<float> fr1, std::span<float> fr2, std::span<float> rea,
            std::span<float> ima, int& status);
// Stores one case; the four arrays are reordered in place (see above).
void RS2TCP(std::string_view name, float dir1, float dir2, float fws, int count,
            std::span<float> fr1, std::span<float> fr2, std::span<float> rea,
            std::span<float> ima, int& status);
// The ascending set of directions of the cases at one Froude number: status
// -2 when the cases do not form the full square of that set.
void RS2TCS(std::string_view name, float fws, int room, int& count, std::span<float> dirs,
            int& status);
// The set of frequencies of one case (the first row of its grid): -2 when
// the pairs do not form a complete square grid.
void RS2TCF(std::string_view name, float dir1, float dir2, float fws, int room, int& count,
            std::span<float> freqs, int& status);

// The reordering RS2TCP applies (exposed for the benchmark and the tests):
// by FR2, then FR1 within runs of FR2 within tol of the run's first; the
// same order, ties included, as the exchange sorts it stands for.
void rs2tcOrderPairs(float tol, int count, std::span<float> fr1, std::span<float> fr2,
                     std::span<float> rea, std::span<float> ima);

// ---- matrices ----

// Control data of a matrix kind: text two lines, parameters 8 (npar = 8
// transferred). "PUT" creates the row.
void RSMACC(std::string_view action, std::string_view body, std::string_view kind,
            TextArray text, int& npar, std::span<float> par, int& status);
// Stores the matrix of one frequency (rows x columns values column by
// column, leading dimension rows); the row must exist.
void RSMACP(std::string_view body, std::string_view kind, float frequency, int rows,
            int columns, std::span<const float> matrix, int& status);
// The matrix of one frequency into the caller's rows x columns.
void RSMACD(std::string_view body, std::string_view kind, float frequency, int& rows,
            int& columns, std::span<float> matrix, int& status);
// The frequencies of a kind: count in as the most wanted, out as delivered.
void RSMACF(std::string_view body, std::string_view kind, int& count, std::span<float> freqs,
            int& status);

// ---- points, wave directions, speed reduction ----

void RSSPPC(std::string_view name, FText text, std::span<float> coords, int& status);
void RSRMPC(std::string_view name, FText text, std::span<float> coords, int& status);
// A wave direction of the common data set: action "GET" gets, anything
// else puts (text 72 and statistics name 8 are read on a put).
void RSFWDC(std::string_view action, float dir, FText text, float& probability,
            FText statistics, int& status);
// A speed-reduction curve (common data set): "GET" gets every stored point
// (as many as the spans hold), anything else puts count points.
void RSSPDC(std::string_view action, std::string_view name, TextArray text, int& count,
            std::span<float> hs, std::span<float> froude, int& status);
// The directions assigned to a curve ("GET"), or assigns directions(count)
// to it: a direction belongs to one curve, so every other curve that holds
// it (anywhere in its list) loses that one direction and keeps the others;
// a direction the curve holds already is not added again.
void RSSPCC(std::string_view action, std::string_view curve, int& count,
            std::span<float> dirs, int& status);

// For tests: field handles and case indexes forgotten.
void resetResultsAccessForTest();

}  // namespace wr
