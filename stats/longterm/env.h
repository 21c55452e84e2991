// stats/longterm/env.h: the long-term environment: the sea states and wave
// spectra of the wave statistics assigned to a list of wave directions,
// written into LTSTAB, with one generated unit wave spectrum (Hs 1) per
// distinct pair of period and shape of a direction, or one per sea state for
// a two-peak shape, stored as FUN rows of the common data set.
//
// Generated names are reserved: "L_" d "_" s for the spectrum s of direction
// d ("L" dd "S" ssss when that is longer than 8 characters) and "LH" d "_" c
// for the own spectrum of sea state c; they never collide with each other.
// A row of such a name that this set-up did not make (a user's) stops the
// set-up with a message and is never written over. The names made are kept
// until an LtGeneratedSpectra guard deletes them.
//
// State block: the frequency grid and the names generated (with LTSTAB).
// Units: none. Status 0 done, -1 refused (a message has been emitted).
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "stats/longterm/ltstab.h"

namespace wr {

// mode 1 long-term response, 2 fatigue or workability. statNames get the
// wave statistics of each direction, statPar its "WST.PAR" position 3.
// Reads "LOWER FREQ" and "UPPER FREQ" of the current data set and works in
// the common data set, the caller's data set current again on return.
void LTENVB(int mode, int ndir, std::span<const float> dirs, float tolTz, float g, float L,
            std::vector<LtName>& statNames, std::span<float> statPar, int& status);

// The generated name of spectrum s (0-based) of direction d (0-based), and
// of the own spectrum of sea state c.
LtName ltSpectrumName(int d, int s);
LtName ltSeaStateSpectrumName(int d, int c);

// The names of the rows generated since the guard was made; the guard
// deletes exactly those rows of the common data set when it goes, on every
// path out of a command.
const std::vector<LtName>& ltGeneratedNames();
class LtGeneratedSpectra {
 public:
  LtGeneratedSpectra();
  ~LtGeneratedSpectra();
  LtGeneratedSpectra(const LtGeneratedSpectra&) = delete;
  LtGeneratedSpectra& operator=(const LtGeneratedSpectra&) = delete;
};
// Deletes the generated rows now (what the guard does).
void ltDeleteGeneratedSpectra();

// The 1001 angular frequencies of the last set-up.
std::span<const float> ltGrid();

void resetLtEnvForTest();

}  // namespace wr
