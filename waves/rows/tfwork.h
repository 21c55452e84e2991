// waves/rows/tfwork.h: the two transfer-function work areas, fixed-size and
// static for the whole run: TFWORK holds one first-order response variable
// (and, in the wave-spectrum and response-spectrum routines, frequency grids
// and spectrum ordinates); QTFWRK one second-order transfer function of one
// pair of wave directions.
//
// They have no owner and no initialiser beyond zero at program start: a
// routine fills the members it needs (through the result accessors of
// results/access/rsaccess.h, passing the members as output spans, or by
// computing them) before it reads them, and a member is valid only until
// the next routine refills it. A routine must not call another that refills
// a member it still needs. Elements are 32-bit reals; the code indexes them
// from 0 (element i+1 of the text's 1-based arrays is [i]).
//
// Members:
//   TFWDIR 360  distinct wave directions of the variable (degrees, first
//               appearance order; RSTRCW, RS2TCW)
//   TFWFWS 10   distinct Froude numbers (RSTRCW)
//   TFWFRQ 1001 frequencies of one stored pair (RSTRCD); in the wave-spectrum
//               routines the frequency axis of the spectrum being built (rad/s)
//   TFWREA 1001 real parts at TFWFRQ
//   TFWIMA 1001 imaginary parts at TFWFRQ
//   TFWAMP 1001 a companion per frequency: a transfer function's amplitude in
//               the response-spectrum routines; the second variable's real
//               parts while two first-order variables are combined
//   TFWGRD 1001 a frequency grid (rad/s): a spectrum's grid; the second
//               variable's frequencies while two variables are combined
//   TFWORD 1001 ordinates on TFWGRD, or wave-spectrum ordinates at TFWFRQ;
//               the second variable's imaginary parts while combining
//   QTFFR1, QTFFR2, QTFREA, QTFIMA 3600 each: first and second frequency,
//               real and imaginary part of each frequency pair (RS2TCD)
//
// Limits that follow: at most 360 directions and 10 Froude numbers per
// variable, 1001 frequencies per pair, 3600 frequency pairs (a full square
// of 60 frequencies) per second-order pair.
//
// State block: the two areas themselves (zero at program start, never reset
// by the program); resetTfWorkForTest() zeroes them.
// Units: none. Statuses: none.
#pragma once

#include <array>

namespace wr {

inline constexpr int kTfwDirections = 360;
inline constexpr int kTfwFroude = 10;
inline constexpr int kTfwFrequencies = 1001;
inline constexpr int kQtfPairs = 3600;

struct TfWork {
  std::array<float, kTfwDirections> TFWDIR{};
  std::array<float, kTfwFroude> TFWFWS{};
  std::array<float, kTfwFrequencies> TFWFRQ{};
  std::array<float, kTfwFrequencies> TFWREA{};
  std::array<float, kTfwFrequencies> TFWIMA{};
  std::array<float, kTfwFrequencies> TFWAMP{};
  std::array<float, kTfwFrequencies> TFWGRD{};
  std::array<float, kTfwFrequencies> TFWORD{};
};

struct QtfWork {
  std::array<float, kQtfPairs> QTFFR1{};
  std::array<float, kQtfPairs> QTFFR2{};
  std::array<float, kQtfPairs> QTFREA{};
  std::array<float, kQtfPairs> QTFIMA{};
};

// The areas; zero-initialised static storage, the same object for the run.
inline TfWork& TFWORK() {
  static TfWork area;
  return area;
}
inline QtfWork& QTFWRK() {
  static QtfWork area;
  return area;
}

// For tests: both areas back to zero.
inline void resetTfWorkForTest() {
  TFWORK() = TfWork{};
  QTFWRK() = QtfWork{};
}

}  // namespace wr
