// session/commands/selection.cpp: SELECT (PCSELF), the Froude-number list
// of the dialogs (PCLSTF) and the body list of the matrix dialogs (RSLBPR).
#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>

#include "common/messag.h"
#include "common/text_helpers.h"
#include "database/dalib.h"
#include "results/access/rsaccess.h"
#include "results/schema/rsdatasets.h"
#include "session/commands/pccmds.h"
#include "session/commands/pccommon.h"
#include "ui/framework/base/binding.h"
#include "waves/sorts.h"

namespace wr {

namespace {

// The name of the current data set: "COMMON" for data set 1, else the
// first body of its BOD table in key order (16 characters).
std::string currentDataSetName() {
  // Data set 1 is answered without a table lookup. Any other goes through pc::listNames, which
  // leaves its names in the shared work array, so an earlier list held there is lost. An empty
  // table gives an empty string.
  const int dir = pc::currentDataSet();
  if (dir == 1) return "COMMON";
  const int n = pc::listNames("BOD.NAM", " ");
  if (n > 0) return std::string(trimmedView(pc::PCWORK().names[0].substr(0, 16)));
  return "";
}

// The Froude list of PCLSTF (at most 12) and its sort permutation.
struct FroudeList {
  std::array<float, 12> values{};
  std::array<int, 12> order{};
  int count = 0;
};
// One list lives for the whole program, so the values and order from PCLSTF outlast the call. Only
// the first count entries of either array mean anything.
FroudeList& PCLSST() {
  static FroudeList list;
  return list;
}

}  // namespace

void pc::resetSelectionState() { PCLSST() = FroudeList{}; }

// The end of the action code picks the branch: "Upd" shows the current name in the dialog, "Fil"
// fills the dialog's list of names, and "Acc" reads the chosen name and makes it current.
void PCSELF(FText action, int& status) {
  status = 0;
  const std::string code = pc::actionOf(action);
  pc::KeepDataSet keep;
  // Taken before RSSBOD can change the data set, because the closing message needs the old name.
  const std::string current = currentDataSetName();
  int st = 0;
  if (pc::endsWith(code, "Upd")) {
    XSPTXT("Name", padded(current, 16), st);
    status = st == 0 ? 0 : 1;
  } else if (pc::endsWith(code, "Fil")) {
    const int n = pc::listNames("SUP.NAM", " ", 1);
    if (n == 0) {
      MSGPUT("System error occured in S/R PCSELF");
      MSGPUT("No data sets or bodies exists");
      MSGPUT("Program execution terminated");
      MSGSYS("PCSELF");
    }
    status = pc::putNames("Name", n) == 0 ? 0 : 1;
  } else if (pc::endsWith(code, "Acc")) {
    std::string name(16, ' ');
    XSGTXT("Name", FText(name), st);
    if (st != 0) {
      status = 1;
      return;
    }
    UPCASE(FText(name));
    RSSBOD(name, st);
    if (st != 0) {
      // Not registered: the current data set and "BODY NAME" stay.
      MSGPUT("Cannot Find body: $$$$$$$$$$$$$$$$");
      MSGFTX(name);
      MSGUSE(2);
      status = 1;
      return;
    }
    DACHTC("BODY NAME", trimmedView(name));
    MSGPUT("Current data set or body changed from");
    MSGPUT("$$$$$$$$$$$$$$$$  to  $$$$$$$$$$$$$$$$");
    MSGFTX(current);
    MSGFTX(trimmedView(name));
    MSGUSE(0);
    // Reached only once RSSBOD has succeeded and "BODY NAME" is stored. The failing returns above
    // never call it.
    keep.keepNew();
    return;
  } else {
    refuseActionCode("PCSELF", action, status);
  }
}

void PCLSTF(FText action, int& status) {
  status = 0;
  if (pc::actionOf(action) != "Froude+Fil") {
    refuseActionCode("PCLSTF", action, status);
    return;
  }
  pc::KeepDataSet keep;
  const int n = pc::listNames("TRC.NAM", " ");
  float tol = 0.0f;
  DAGERC("TOLER FROUDE", tol);
  FroudeList& list = PCLSST();
  list.count = 0;
  std::vector<float> dirs(kRsMaxCases), fws(kRsMaxCases);
  // The names are copied: the accessors may use the work arrays.
  const std::vector<std::string> names(pc::PCWORK().names.begin(), pc::PCWORK().names.begin() + n);
  for (const std::string& name : names) {
    int ndir = 0, nfws = 0, st = 0;
    RSTRCW(name.substr(0, 8), ndir, dirs, nfws, fws, st);
    // Only a negative status drops the case; a positive one still contributes its values.
    if (st < 0) continue;
    nfws = std::min(nfws, static_cast<int>(fws.size()));
    // A case whose single value is practically zero adds nothing. With a tolerance of 0.0005, a
    // lone 0.0003 is skipped, while a zero beside other values is still listed.
    if (nfws == 1 && std::fabs(fws[0]) < tol) continue;
    for (int i = 0; i < nfws && list.count < 12; ++i) {
      // A negative index means no listed value matches. The first of several close values is the
      // one kept, and once twelve are listed further values are dropped without a message.
      if (TOLIDX(fws[static_cast<std::size_t>(i)], list.values, list.count, tol) < 0)
        list.values[static_cast<std::size_t>(list.count++)] = fws[static_cast<std::size_t>(i)];
    }
  }
  SRTIDX(1, list.count, list.values, list.order);
  int put = 0, st = 0;
  XSPRVC("FroudeList", list.values, list.count, put, st);
  status = st == 0 ? 0 : 1;
}

// Removes the first "COMMON" from the names, then, in multiple-body mode, appends each ordered
// pair of different bodies. Bodies A and B give A, B, A-B, B-A.
void RSLBPR(int room, std::span<std::string> names, int& count, int& status) {
  status = 0;
  count = std::clamp(count, 0, static_cast<int>(names.size()));
  for (int i = 0; i < count; ++i) {
    if (trimmedView(names[static_cast<std::size_t>(i)]) != "COMMON") continue;
    // Swapping moves "COMMON" just past the end and keeps the order of the rest: A, COMMON, B
    // becomes A, B, COMMON with count 2. Its string stays in the array, so that slot keeps its
    // length for the padding below.
    for (int j = i; j + 1 < count; ++j)
      std::swap(names[static_cast<std::size_t>(j)], names[static_cast<std::size_t>(j + 1)]);
    --count;
    break;
  }
  int multiple = 0;
  DAGEIC("MULTIPLE BODY", multiple);
  if (multiple != 1) return;
  room = std::min(room, static_cast<int>(names.size()));
  // Fixed before pairs are appended, so that pairs are not themselves paired.
  const int bodies = count;
  int total = count;
  for (int i = 0; i < bodies; ++i)
    for (int j = 0; j < bodies; ++j) {
      if (i == j) continue;
      if (total >= room) {
        // Status counts the pairs that found no room. Three bodies make six pairs; with room 7,
        // four are written and status ends at 2.
        ++status;
        continue;
      }
      std::string& out = names[static_cast<std::size_t>(total)];
      const std::size_t width = out.size();
      const std::string pair = std::string(trimmedView(names[static_cast<std::size_t>(i)])) + "-" +
                               std::string(trimmedView(names[static_cast<std::size_t>(j)]));
      out = padded(pair, width);
      ++total;
    }
  count = total;
}

}  // namespace wr
