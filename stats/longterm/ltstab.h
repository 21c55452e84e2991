// stats/longterm/ltstab.h: the long-term tables LTSTAB, the state block in
// which the long-term runs keep the environment of the current command (sea
// states, distinct wave spectra, probabilities, the parametric model's class
// data), the work arrays of the long-term response routines and the partial
// fatigue damage.
//
// Indices are 0-based here: d the position of a direction in the run's list
// (0 .. 35), c a sea state of the direction (0 .. 624), s a distinct
// spectrum (0 .. 2499), k a K class and i a period class (0 .. 24). The
// sea-state list of each spectrum is held in its compact form: the sea
// states of a direction ordered by spectrum, ascending within each, with
// the first position of each spectrum's run (cellsOf).
//
// State block: one LtsTab for the whole run of the program, zero at start;
// ltEnvironment() (LTENVB) rewrites the environment fields of each direction
// it handles, the runs their work arrays. resetLtstabForTest().
// Units, statuses: none.
#pragma once

#include <array>
#include <cfloat>
#include <span>
#include <string>
#include <string_view>

namespace wr {

inline constexpr int kLtMaxDirections = 36;
inline constexpr int kLtMaxSeaStates = 625;
inline constexpr int kLtMaxSpectra = 2500;
inline constexpr int kLtMaxClasses = 25;
// The smallest positive normalised single-precision number: a value counts
// as positive when it exceeds it.
inline constexpr float kLtTiny = FLT_MIN;
inline constexpr float kLtSqrt8 = 2.828427f;  // 2 sqrt(2)

using LtName = std::array<char, 8>;
// The blank-padded 8-character name of a text (cut at 8).
LtName ltName(std::string_view text);
inline std::string_view ltView(const LtName& n) { return {n.data(), n.size()}; }

struct LtsTab {
  // Numeric fields.
  std::array<std::array<double, kLtMaxSeaStates>, kLtMaxDirections> pdam{};  // LTPDAM
  std::array<double, kLtMaxDirections> ddam{};                              // LTDDAM
  std::array<float, kLtMaxDirections> hmax{};                               // LTHMAX
  std::array<float, kLtMaxDirections> np10{}, np11{};                       // LTNP10, LTNP11
  std::array<std::array<float, kLtMaxClasses>, kLtMaxDirections> kc1{}, kc2{}, kc3{}, kc4{};
  std::array<std::array<float, kLtMaxClasses>, kLtMaxDirections> nwln{};    // LTNWLN
  std::array<std::array<float, kLtMaxClasses * kLtMaxClasses>, kLtMaxDirections> nprb{};
  std::array<std::array<float, kLtMaxSeaStates>, kLtMaxDirections> hs{};    // LTHS
  std::array<std::array<float, kLtMaxSeaStates>, kLtMaxDirections> prb{};   // LTPRB
  std::array<float, kLtMaxDirections> pdir{};                               // LTPDIR
  // LTWRK1 .. LTWRK6, indexed by sea state.
  std::array<std::array<std::array<float, kLtMaxSpectra>, kLtMaxDirections>, 6> wrk{};
  // Integer fields.
  int alld = 0;                                                            // LTALLD
  std::array<int, kLtMaxDirections> type{};                                 // LTTYPE
  std::array<int, kLtMaxDirections> ni1{}, ni2{}, ni3{};
  std::array<int, kLtMaxDirections> nhs{}, nt{}, nk{};                      // LTNHS, LTNT, LTNK
  std::array<int, kLtMaxDirections> ncel{}, nspc{};                         // LTNCEL, LTNSPC
  std::array<std::array<int, kLtMaxSeaStates>, kLtMaxDirections> spix{};    // LTSPIX (0-based)
  std::array<std::array<int, kLtMaxSpectra>, kLtMaxDirections> ncps{};      // LTNCPS
  // LTCELL compact: cells[d][first[d][s] .. first[d][s] + ncps[d][s] - 1].
  std::array<std::array<int, kLtMaxSpectra + 1>, kLtMaxDirections> first{};
  std::array<std::array<int, kLtMaxSeaStates>, kLtMaxDirections> cells{};
  // Name fields.
  std::array<std::array<LtName, kLtMaxSeaStates>, kLtMaxDirections> cspn{};  // LTCSPN
  std::array<std::array<LtName, kLtMaxSeaStates>, kLtMaxDirections> sprn{};  // LTSPRN
  std::array<std::array<LtName, kLtMaxSpectra>, kLtMaxDirections> spcn{};    // LTSPCN
  std::array<LtName, kLtMaxDirections> sprd{};                               // LTSPRD
  // The number of directions the last environment set-up handled, and a
  // count of set-ups, so that caches keyed by direction position know when
  // the environment changed.
  int ndir = 0;
  unsigned generation = 0;
};

LtsTab& ltstab();

// LTWRK1 .. LTWRK6 of direction d (which 1 .. 6).
inline std::span<float> ltWork(int which, int d) {
  return ltstab().wrk[static_cast<std::size_t>(which - 1)][static_cast<std::size_t>(d)];
}
// The sea states of spectrum s of direction d, ascending.
std::span<const int> ltCellsOf(int d, int s);
// Lays out cells/first/ncps of direction d from spix[d][0 .. ncel-1].
void ltGroupCells(int d);

// The name "HSDP" that marks a spectrum whose sea states have spectra of
// their own.
inline constexpr std::string_view kLtHsDependent = "HSDP";
bool ltIsHsDependent(int d, int s);

// For tests: the block back to zero.
void resetLtstabForTest();

}  // namespace wr
