// stats/response/response.h: response spectra and co-spectra (RSCRSP), the
// response spectrum of several wave systems (RSPMUL), short-term responses
// (RSCSTR), the response of one sea state (SPRREL, SEARSP, SPDFRN, SPDRSP),
// the label of a created object (RSLABL), and the CREATE commands that
// start them (CRERSP, CRESTR, CRESPD).
//
// Wave spectra, spreading functions and speed-reduction curves are read in
// the common data set (data set 1), which a routine selects and leaves
// again on every exit; transfer functions are read from, and results
// stored in, the data set current at the call. Results are FUN rows named
// "IRS", "IRC" or "ISR" and a number counted per data set in "MAX_RE_SPEC",
// "MAX_CO_SPEC" and "MAX_ST_RESP"; a number past 99999 is refused (the
// counter stays at 99999, nothing is stored).
//
// Two functions are combined only on like frequencies: the transfer
// functions of a co-spectrum are each carried onto the spectrum's grid
// from their own frequencies (for a General Gamma spectrum, frequency lists
// that differ beyond "TOLERANCE FR" are refused), and a multi-spectra sum
// resamples every contribution onto the main spectrum's grid when the grids
// differ beyond "TOLERANCE FR".
//
// Spreading: cos-power spreading over a transfer function stored for one
// side only (directions within a half circle) adds the mirror images
// 360 - theta of the stored directions (stats/response/rspcore.h), in the
// response spectra and in the response of one sea state alike, so both
// give the same response for the same sea state (SEARSP uses only the
// per-direction weights of SpreadingSetup, images folded in). Co-spectra
// take no mirror images: the cross term of a symmetric and an antisymmetric
// motion changes its sign in the mirror. A spreading over a single
// stored direction is refused by the routines that need the expected
// number of headings (RSCRSP, RSPMUL).
//
// Bandwidth (parameter 8 of a response spectrum): sqrt(1 - m2^2/(m0 m4))
// wherever m4 exists, spread or not; kBandwidthNotAvailable for a General
// Gamma spectrum (parameter 5, m4, is 0 there).
//
// Two-dimensional wave spectra are read per heading with EFDWFG
// (waves/objects/wsobjects.h).
//
// State block: the work arrays of the runs (TFWORK, waves/rows/tfwork.h,
// and this module's own);
// resetResponseForTest(). Units: none.
// Statuses: RSCRSP, RSPMUL, RSCSTR 0 done (also for the refusals of drift
// forces, several Froude numbers and two-dimensional spectra, reported with
// severity 0), -1 something failed (reported; objects already made stay).
// The CREATE commands 1 (refused) when any call failed.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fixed_text.h"

namespace wr {

inline constexpr int kRspMaxObjects = 99999;

// ---- label ----

// "resp1[-resp2] Dir=<F6.1> [Fro=<F6.2>] spc1[-spc2] [spreading]" into text
// (46 characters at the caller's length, cut). Fro= when the element of
// "FORWARD SPEED" of the current data set is above 0.
void RSLABL(std::string_view resp1, std::string_view resp2, float dir, std::string_view spc1,
            std::string_view spc2, std::string_view spreading, float froude, FText text);

// ---- response spectra and co-spectra ----

// option 1 the response spectra of resp1, 2 the co-spectra of resp1 and
// resp2, for every Froude number of the transfer function, every spectrum
// (72-character entries, the first 8 characters the name) and every
// direction that the transfer function holds. spreading "NONE" or a
// spreading function of the common data set.
void RSCRSP(int option, std::string_view resp1, std::string_view resp2, int ndir,
            std::span<const float> dirs, int nspc, std::span<const std::string> spectra,
            std::string_view spreading, int& status);

// ---- several wave systems ----

void RSPMUL(std::string_view resp, float dir0, std::string_view spc0, std::string_view spr0, int n,
            std::span<const float> dirs, std::span<const std::string> spcs,
            std::span<const std::string> sprs, int& status);

// ---- response of one sea state ----

// The spreading prepared for one main direction: the directions taken
// (stored ones and mirror images), the stored direction each stands for and
// its weight; weight(i) sums the weights of the entries of stored
// direction i.
struct SpreadingSetup {
  std::string type;           // 16 characters, as read ("NONE" without)
  int taken = 0;              // number of directions taken
  std::vector<float> takenDeg;
  std::vector<int> source;    // 0-based stored direction
  std::vector<float> takenWeight;
  std::vector<float> weight;  // per stored direction
  int positive = 0;           // taken weights above 1.1754944e-38
};

// Prepares the spreading for main direction mainDeg over the n stored
// directions (degrees): status 0, or the status of the look-up or of the
// weights (reported).
void SPRREL(float mainDeg, int n, std::span<const float> dirsDeg, std::string_view spreading,
            SpreadingSetup& setup, int& status);

// The significant response (2 m0 for a drift force, drift = 1) and the
// zero-crossing period of one sea state; spreading "NONE" takes the given
// direction alone, else every stored direction with its weight of setup.
// aux is passed through from the closed-form moments (always 0).
void SEARSP(std::string_view resp, float dirDeg, float froude, int n,
            std::span<const float> dirsDeg, std::string_view spectrum, std::string_view spreading,
            const SpreadingSetup& setup, int drift, int& aux, float& period, float& response,
            int& status);

// While a batch lives, SEARSP keeps, for a spread sea state of a tabulated
// spectrum (not General Gamma, not two-dimensional, no drift force), the
// transfer functions it read and their sum over the weighted directions
// on the spectrum's grid (per variable, Froude number, data set and
// weights), so that a later sea state with the same ones costs one pass
// over its grid. Whoever opens a batch changes none of what SEARSP reads
// while it lives (a long-term run computes in memory and stores after);
// batches nest, and the last one to end releases what was kept.
class SeaStateBatch {
 public:
  SeaStateBatch();
  ~SeaStateBatch();
  SeaStateBatch(const SeaStateBatch&) = delete;
  SeaStateBatch& operator=(const SeaStateBatch&) = delete;
};

// The Froude number a speed-reduction curve assigned to the direction gives
// for a sea state of Hs, bracketed in the transfer function's Froude
// numbers: lower, upper and the weight between them; flag 0 inside the
// curve, -1 above it or when no curve is assigned to the direction.
void SPDFRN(float dirDeg, float hs, std::span<const float> froude, int nfroude, float& lower,
            float& upper, float& weight, int& flag, int& status);
// SEARSP at the two bracketing Froude numbers, interpolated; 0 above the
// curve. status: that of SPDFRN or of the first SEARSP that failed.
void SPDRSP(float dirDeg, float hs, std::span<const float> froude, int nfroude,
            std::string_view resp, int n, std::span<const float> dirsDeg,
            std::string_view spectrum, std::string_view spreading, const SpreadingSetup& setup,
            int drift, float& period, float& response, int& status);

// ---- short-term responses ----

void RSCSTR(std::string_view resp, int ndir, std::span<const float> dirs, int nspc,
            std::span<const std::string> spectra, std::string_view spreading, int& status);

// ---- the CREATE commands ----

// "Cre+RSp", "Cre+RCS", "Cre+RSM" (status 0 done, 1 refused).
void CRERSP(std::string_view action, int& status);
// "Cre+STR".
void CRESTR(std::string_view action, int& status);
// "Cre+SPR": name 8 and description 72 characters.
void CRESPD(std::string_view name, std::string_view description, int& status);


// For tests: the work arrays cleared.
void resetResponseForTest();

}  // namespace wr
