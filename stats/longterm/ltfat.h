// stats/longterm/ltfat.h: long-term fatigue damage and workability over the
// sea states of the current environment (LTSTAB, set up with mode 2).
//
// FATRUN sums, per Froude number (once at the reduced speed with speed
// reduction), the closed-form damage rate of each sea state's Rayleigh
// stress ranges times the sea state's probability; WORRUN the probabilities
// of the sea states in which each response stays within its allowable level,
// and, for two or more variables, in which all of them do. Both compute the
// whole result first and store it only when asked, so that a CHANGE deletes
// the old result only once the new one exists. A sea state whose S-N
// descriptors the damage routine rejects adds no damage and fails the run.
//
// Settings read: "TOLERANCE TZ". Statuses: 0 done, -1 failed (reported).
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "stats/longterm/ltstab.h"

namespace wr {

struct LtFatigueDirection {
  float dir = 0.0f, fws = 0.0f, prob = 0.0f, damage = 0.0f;
  std::string statistics;
  std::vector<float> hs, tz, occ, pdm;
};
struct LtFatigue {
  std::string name, text, curve;
  std::vector<LtFatigueDirection> directions;
  std::vector<float> total;  // per pass
  bool stored = false;
};

void FATRUN(std::string_view text, std::string_view name, std::string_view curve, int ndir,
            std::span<const float> dirs, const std::vector<LtName>& statNames,
            int speedReduction, LtFatigue& out, int& status);
void ltStoreFatigue(const LtFatigue& r, int& status);

struct LtWorkability {
  std::string name, text;
  std::vector<float> dirs, statPar;
  std::vector<std::string> statistics;
  std::vector<std::string> variables;
  std::vector<float> levels;
  std::vector<std::vector<float>> values;  // per variable, per direction
  bool stored = false;
};

void WORRUN(std::string_view name, std::string_view text, const std::vector<std::string>& variables,
            const std::vector<float>& levels, int ndir, std::span<const float> dirs,
            const std::vector<LtName>& statNames, std::span<const float> statPar,
            LtWorkability& out, int& status);
void ltStoreWorkability(const LtWorkability& r, int& status);

}  // namespace wr
