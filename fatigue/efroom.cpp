// fatigue/efroom.cpp: the room of the name lists.
#include "fatigue/efroom.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "common/messag.h"
#include "fatigue/efaccess.h"
#include "database/ds.h"
#include "results/schema/rsnames.h"

namespace wr {
namespace {

// The command callbacks' name lists (their work arrays).
constexpr int kCommandListRoom = 99999;
constexpr int kTypeLength = 72;  // as the lists read the types

struct Listed {
  std::string_view field;  // empty: none
  std::string_view type;   // prefix; empty: every row
};

struct Kind {
  EfNamed kind;
  std::string_view objects, object;
  int room;
  bool common;  // kept in the common data set, else in the current one
  std::array<Listed, 2> lists;
};

constexpr std::array<Kind, 11> kKinds{{
    {EfNamed::WaveSpectrum, "wave spectra", "wave spectrum", kEfMaxNames, true,
     {{{"FUN.NAM", "WAV-SPC"}, {"DWC.NAM", ""}}}},
    {EfNamed::WaveStatistics, "wave statistics", "wave statistics", kEfMaxNames, true,
     {{{"WST.NAM", ""}, {}}}},
    {EfNamed::SpreadingFunction, "wave spreading functions", "wave spreading function",
     kEfMaxNames - 1, true, {{{"FUN.NAM", "WAV-SPR"}, {}}}},
    {EfNamed::EarthquakeDamping, "earthquake damping functions", "earthquake damping function",
     kEfMaxNames, true, {{{"FUN.NAM", "EQU-DMP"}, {}}}},
    {EfNamed::EarthquakeSpectrum, "earthquake spectra", "earthquake spectrum", kEfMaxNames, true,
     {{{"FUN.NAM", "EQU-SPC"}, {}}}},
    {EfNamed::SnCurve, "SN curves", "SN curve", kEfMaxNames, true,
     {{{"SNC.NAM", ""}, {"SN2.NAM", ""}}}},
    {EfNamed::SpecificPoint, "specific points", "specific point", kCommandListRoom, true,
     {{{"SPP.NAM", ""}, {}}}},
    {EfNamed::SpeedCurve, "speed-reduction curves", "speed-reduction curve", kCommandListRoom,
     true, {{{"SPD.NAM", ""}, {}}}},
    {EfNamed::ResponseVariable, "response variables", "response variable", kCommandListRoom,
     false, {{{"TRC.NAM", ""}, {}}}},
    {EfNamed::SecondOrderVariable, "second order response variables",
     "second order response variable", kCommandListRoom, false, {{{"2TC.NAM", ""}, {}}}},
    {EfNamed::Workability, "workability analyses", "workability analysis", kCommandListRoom,
     false, {{{"WAC.NAM", ""}, {}}}},
}};

const Kind& kindOf(EfNamed kind) {
  return *std::find_if(kKinds.begin(), kKinds.end(), [&](const Kind& k) { return k.kind == kind; });
}

// The objects of the kind stored now (rows of every table of its lists).
long long stored(const Kind& k) {
  // The common data set is directory 1 of the database in use.
  int unit = 0, remembered = 0, st = 0;
  DSGDIR(unit, remembered);
  const bool away = k.common && unit > 0 && remembered != 1;
  if (away) DSSDIR(unit, 1, st);
  long long n = 0;
  for (const Listed& l : k.lists) {
    if (l.field.empty()) continue;
    forEachRowOfType(l.field, l.type, kTypeLength, [&](int, int, int) {
      ++n;
      return true;
    });
  }
  if (away && remembered > 0) DSSDIR(unit, remembered, st);
  return n;
}

}  // namespace

bool efListHasRoom(EfNamed kind, int more) {
  const Kind& k = kindOf(kind);
  const long long n = stored(k);
  if (n + std::max(more, 0) <= k.room) return true;
  MSGPUT("The list of " + std::string(k.objects) + " holds at most");
  MSGAPI(1, k.room);
  MSGAPT(1, "names");
  MSGPUT("and");
  MSGAPI(1, static_cast<int>(std::min<long long>(n, 2147483647)));
  MSGAPT(1, "exist: " + (more == 1 ? "the " + std::string(k.object) + " is not created"
                                   : "none of the " + std::string(k.objects) + " is created"));
  MSGUSE(2);
  return false;
}

}  // namespace wr
