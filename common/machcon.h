// common/machcon.h: machine constants and the error records of the numerical library.
//
// D1MACH, RMACHC and I1MACH return fixed constants by index (the tables
// below are bit-exact; several entries are deliberately not the exact IEEE
// limits). SETERR writes the error records of the numerical routines as
// formatted records on the error-message unit I1MACH(4) = 6 (through
// wr::rio::writeLine) and then:
//   - option 1 (recoverable): records the error number and returns to its
//     caller, which goes on as its routine documents;
//   - option 2 (fatal), and every misuse of SETERR itself (length <= 0,
//     error number 0, an option other than 1 or 2): ends the program
//     through ENDPRG with exit code kNumericalFatalExit (stop actions run,
//     so an open database is still saved).
// An I1MACH index outside 1..16 writes its bounds record on unit 6 and ends
// the program through ENDPRG with exit code 1.
//
// State: the number of the last recoverable error (numericalErrorNumber;
// resetMachconForTest). Units: 6 (error records).
#pragma once

#include <string_view>

namespace wr {

// Exit code of a fatal numerical error.
constexpr int kNumericalFatalExit = 1;

// Double-precision constants, index 1..5: smallest positive magnitude,
// largest magnitude, smallest and largest relative spacing, log10 2.
// An index outside 1..5 gives 0.
double D1MACH(int i);
// Single-precision constants, index 1..5, same meanings (0 outside).
float RMACHC(int i);
// The same table under its usual name.
inline float R1MACH(int i) { return RMACHC(i); }
// Integer constants and units, index 1..16 (see machcon.cpp); any other
// index ends the program with exit code 1.
int I1MACH(int i);

// Reports error nerr of a numerical routine. message: the routine name and
// text, e.g. "DGAMMA  X IS 0" (only its first 72 characters are written);
// length: its length (<= 0 is a misuse); iopt 1 recoverable, 2 fatal.
// Returns only for a recoverable error.
void SETERR(std::string_view message, int length, int nerr, int iopt);

// The last recoverable error SETERR reported: its number (0: none since
// the last clear) and its message (72 characters, blank-padded; empty when
// none). clearNumericalError forgets it.
int numericalErrorNumber();
std::string_view numericalErrorText();
void clearNumericalError();

// For tests.
void resetMachconForTest();

}  // namespace wr
