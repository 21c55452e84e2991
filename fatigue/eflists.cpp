// fatigue/eflists.cpp: the lists of the module's dialogs.
#include "fatigue/eflists.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "common/txtlib.h"
#include "database/dedict.h"
#include "database/ds.h"
#include "fatigue/efaccess.h"
#include "fatigue/efdialog.h"
#include "fatigue/sncurve.h"
#include "fatigue/wstat.h"
#include "ui/framework/base/binding.h"

namespace wr {
namespace {

using Names = std::vector<std::string>;

// Storage for a callee that writes into existing strings: each of the n entries must already have
// its full width. Only the "SNCrv" lists need this; the other lists get finished vectors from
// efListNames.
Names blankNames(int n, int length) {
  return Names(static_cast<std::size_t>(n), std::string(static_cast<std::size_t>(length), ' '));
}

// Appends as many of more as the room left in names allows.
void appendUpTo(Names& names, const Names& more, int room, int length) {
  // room is the limit on the whole list, not the space still free: with 990 names present and room
  // 1000, ten more are taken and the rest dropped. Each added name goes through padded, so it gets
  // the width of its neighbours.
  for (const std::string& m : more) {
    if (static_cast<int>(names.size()) >= room) break;
    names.push_back(padded(m, static_cast<std::size_t>(length)));
  }
}

void leftJustified(Names& names) {
  for (std::string& n : names) TXEDIT(FText(n), "Left");
}

// Success rests on the status of XSPRVC alone; the count it gives back in put is not compared with
// n.
bool putDirections(std::string_view ident, const std::vector<float>& dirs, int n) {
  int put = 0;
  int st = 0;
  XSPRVC(ident, dirs, n, put, st);
  return st == 0;
}

}  // namespace

// The user's curves: "USER", then "LOGA", then "STOCHASTIC" names, the
// whole list sorted when it holds a stochastic curve.
std::vector<std::string> efUserCurveNames() {
  Names names = efListNames("SNC.NAM", "USER", kEfMaxNames, kSnNameLength);
  // Each further read asks only for the space the earlier ones left, so the joined list stays
  // within kEfMaxNames. With 600 "USER" names and a limit of 1000, "LOGA" is asked for at most
  // 400.
  const Names loga = efListNames("SNC.NAM", "LOGA", kEfMaxNames - static_cast<int>(names.size()),
                               kSnNameLength);
  names.insert(names.end(), loga.begin(), loga.end());
  const Names stochastic = efListNames(
      "SNC.NAM", "STOCHASTIC", kEfMaxNames - static_cast<int>(names.size()), kSnNameLength);
  names.insert(names.end(), stochastic.begin(), stochastic.end());
  // Must come before the sort: leading blanks would otherwise take part in the comparison and
  // place a name ahead of its letters.
  leftJustified(names);
  // Without a stochastic curve the list keeps its three-part order. The exchange sort compares
  // each pair once, about 500,000 comparisons for 1000 names. Writing the bound as j + 1 < size
  // avoids the unsigned wrap that size - 1 would give on an empty list.
  if (!stochastic.empty()) {
    for (std::size_t j = 0; j + 1 < names.size(); ++j)
      for (std::size_t i = j + 1; i < names.size(); ++i)
        if (names[j] > names[i]) std::swap(names[j], names[i]);
  }
  return names;
}

namespace {

// Lists of names of one table and type prefix, by Ident.
struct NameList {
  // Compared exactly with the action code after "+Fil" has been taken off.
  std::string_view ident;
  std::string_view field;
  std::string_view type;
};
constexpr std::array<NameList, 5> kNameLists{{{"WaveStat", "WST.NAM", ""},
                                              {"WaveScat", "WST.NAM", "SCATTER"},
                                              {"WaveSpr", "FUN.NAM", "WAV-SPR"},
                                              {"EQDamp", "FUN.NAM", "EQU-DMP"},
                                              {"EQSpec", "FUN.NAM", "EQU-SPC"}}};

}  // namespace

// Turns the Ident into a type prefix through a fixed table and leaves the reading to EFFLNA. The
// Ident is trimmed first because efFillList passes it padded to 20 characters.
void EFSNLS(std::string_view ident, int mtxt, int& ntxt, TextArray list) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 11> kLibraries{{
      {"SNCrvABS", "LIBRARY-ABS"},
      {"SNCrvAPI", "LIBRARY-API"},
      {"SNCrvHLXOld", "LIBRARY-HLXOLD"},
      {"SNCrvHLX2010K417", "LIBRARY-HLXRPK417-2010"},
      {"SNCrvHLX2010N413", "LIBRARY-HLXCN41.3-2010"},
      {"SNCrvDOE", "LIBRARY-DOE"},
      {"SNCrvHSE", "LIBRARY-HSE"},
      {"SNCrvISO", "LIBRARY-ISO19902"},
      {"SNCrvNO", "LIBRARY-NORSOK"},
      {"SNCrvNS", "LIBRARY-NS"},
      {"SNCrvAll", ""},
  }};
  // Set before the lookup, so an Ident that is not in the table returns a count of zero and an
  // untouched list.
  ntxt = 0;
  const std::string_view wanted = trimmedView(ident);
  const auto it = std::find_if(kLibraries.begin(), kLibraries.end(),
                               [&](const auto& l) { return l.first == wanted; });
  if (it == kLibraries.end()) return;
  EFFLNA("SNC.NAM", it->second, mtxt, ntxt, list, false);
}

void EFDWDL(int nmax, int& ndir, std::span<float> dirs, int& nover) {
  ndir = 0;
  nover = 0;
  int table = 0, dirField = 0, angTable = 0, angField = 0, kind = 0, st = 0;
  // Both the direction field and the angle field must be known to the dictionary before any record
  // is read. If either is missing the counts stay zero, and the caller sees an empty list rather
  // than an error.
  DEDIGT("DWD.DIR", table, dirField, kind, st);
  if (st != 0) return;
  DEDIGT("DWD.ANG", angTable, angField, kind, st);
  if (st != 0) return;
  int n = 0;
  DSNREC(table, n);
  // Bounded by the records, by nmax and by the span, and never negative. With 12 records, nmax 10
  // and room for 8, ndir is 8 and nover becomes 4.
  ndir = std::clamp(n, 0, std::max(std::min(nmax, static_cast<int>(dirs.size())), 0));
  for (int i = 1; i <= ndir; ++i) {
    // Reset on each pass, so the search for record i does not start from the address found for the
    // one before.
    int iarec = JNOADR;
    DSADIX(table, dirField, JNONE, i, iarec);
    float angle = 0.0f;
    DSXR1(JGET, angTable, iarec, angField, angle);
    // 5729.5776 is 18000 / pi in single precision; the key's offset of 360
    // degrees is added before and taken off after the rounding.
    const float hundredths = static_cast<float>(std::lround(angle * 5729.5776f) + 36000);
    // Traced for 1.5707964 radians: 9000 hundredths, 45000 with the offset, 450 after the division
    // and 90 degrees at the end.
    float deg = hundredths / 100.0f - 360.0f;
    // Values lie on a grid of 0.01 degrees, so anything under 0.001 stands for zero and is stored
    // as exactly that.
    if (std::fabs(deg) < 0.001f) deg = 0.0f;
    dirs[static_cast<std::size_t>(i - 1)] = deg;
  }
  if (n > ndir) nover = n - ndir;
}

bool efFillList(std::string_view action, int& status) {
  status = 0;
  const std::string_view code = trimmedView(action);
  constexpr std::string_view kFill = "+Fil";
  // The code must be longer than the suffix, so "+Fil" alone is no request. The length test comes
  // first because it keeps the subtraction in substr from wrapping on a short code.
  if (code.size() <= kFill.size() || code.substr(code.size() - kFill.size()) != kFill) return false;
  const std::string_view ident = code.substr(0, code.size() - kFill.size());
  bool ok = true;
  const auto named = std::find_if(kNameLists.begin(), kNameLists.end(),
                                  [&](const NameList& l) { return l.ident == ident; });
  if (named != kNameLists.end()) {
    ok = efPutNames(ident, efListNames(named->field, named->type, kEfMaxNames, kWsNameLength));
  } else if (ident == "WaveSpec") {
    Names names = efListNames("FUN.NAM", "WAV-SPC", kEfMaxNames, kWsNameLength);
    // Directional names are read at 16 characters and then go through padded with kWsNameLength,
    // so that both groups share one list width.
    const Names directional = efListNames("DWC.NAM", "", kEfMaxNames, 16);
    appendUpTo(names, directional, kEfMaxNames, kWsNameLength);
    ok = efPutNames(ident, names);
  } else if (ident == "WaveSprN") {
    Names names{padded(kWsNoSpreading, kWsNameLength)};
    // One entry fewer is asked for because the "no spreading" choice already holds the first
    // place.
    const Names spreading = efListNames("FUN.NAM", "WAV-SPR", kEfMaxNames - 1, kWsNameLength);
    names.insert(names.end(), spreading.begin(), spreading.end());
    ok = efPutNames(ident, names);
  } else if (ident == "WaveDirec" || ident == "WaveDirD") {
    std::vector<float> dirs(kEfMaxNames, 0.0f);
    int n = 0;
    int over = 0;
    if (ident == "WaveDirec") {
      EFFWDL(kEfMaxNames, n, dirs, over);
    } else {
      EFDWDL(kEfMaxNames, n, dirs, over);
    }
    ok = putDirections(ident, dirs, n);
  } else if (ident == "SNCurve") {
    Names names = efListNames("SNC.NAM", "", kEfMaxNames, kSnNameLength);
    int table = 0, field = 0, kind = 0, st = 0;
    // The dictionary is asked first, so a database without "SN2.NAM" still gets its "SNC.NAM"
    // curves.
    DEDIGT("SN2.NAM", table, field, kind, st);
    if (st == 0) {
      appendUpTo(names, efListNames("SN2.NAM", "", kEfMaxNames - static_cast<int>(names.size()),
                                  kSnNameLength),
                 kEfMaxNames, kSnNameLength);
    }
    leftJustified(names);
    ok = efPutNames(ident, names);
  } else if (ident == "SNCuser") {
    // Same function as other callers use, so the dialog list and they agree on content and order.
    ok = efPutNames(ident, efUserCurveNames());
  } else if (ident.find("SNCrv") != std::string_view::npos) {
    // Neither "SNCurve" nor "SNCuser" contains "SNCrv", so only the library family gets here. A
    // family member unknown to EFSNLS still counts as answered: an empty list is put under its
    // Ident.
    Names names = blankNames(kEfMaxNames, kSnNameLength);
    int n = 0;
    EFSNLS(padded(ident, 20), kEfMaxNames, n, TextArray(std::span<std::string>(names)));
    // Cuts off the blank entries that EFSNLS did not fill; the clamp keeps a count outside the
    // range from growing the list.
    names.resize(static_cast<std::size_t>(std::clamp(n, 0, kEfMaxNames)));
    ok = efPutNames(ident, names);
  } else {
    // status is still 0 here; the return value alone tells the caller that the request belongs to
    // someone else.
    return false;
  }
  status = ok ? 0 : 1;
  return true;
}

}  // namespace wr
