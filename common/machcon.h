// common/machcon.h: machine constants and the error records of the numerical library.
//
// D1MACH, RMACHC and I1MACH return fixed constants by index (the tables
// below are bit-exact; several entries are deliberately not the exact IEEE
// limits). SETERR writes the error records of the numerical routines as
// formatted records on the error-message unit I1MACH(4) = 6 only (through
// wr::rio::writeLine; the message module is not involved) and never
// returns: a recoverable error (option 1), a fatal one (option 2) and every
// misuse of SETERR itself (length <= 0, error number 0, another option) end
// the program through ENDPRG with exit code kNumericalErrorExit (stop
// actions run, so an open database is still saved).
// An I1MACH index outside 1..16 writes its bounds record on unit 6 and ends
// the program through ENDPRG with exit code 1.
//
// State: none. Units: 6 (error records).
#pragma once

#include <string_view>

namespace wr {

// Exit code of every numerical error (recoverable or fatal).
constexpr int kNumericalErrorExit = 1;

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

// Reports error nerr of a numerical routine and ends the program. message:
// the routine name and text, e.g. "DGAMMA  X IS 0" (only its first 72
// characters are written); length: its length (<= 0 is a misuse); iopt 1
// recoverable, 2 fatal: both end the program alike.
[[noreturn]] void SETERR(std::string_view message, int length, int nerr, int iopt);

}  // namespace wr
