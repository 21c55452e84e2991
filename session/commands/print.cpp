// session/commands/print.cpp: PRINT (PCPRIF): the Print dialogs' lists and
// preparation, and their OK/Apply through the table prints of the routine
// table. A print that fails refuses the command, so that nothing failed is
// journalled as done.
#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <vector>

#include "common/messag.h"
#include "common/txtlib.h"
#include "database/dalib.h"
#include "database/dedict.h"
#include "database/dedyar.h"
#include "database/ds.h"
#include "fatigue/efaccess.h"
#include "print/printing.h"
#include "results/access/rsaccess.h"
#include "results/schema/rsdatasets.h"
#include "session/commands/pccmds.h"
#include "session/commands/pccommon.h"
#include "session/commands/pcroutines.h"
#include "ui/framework/base/binding.h"
#include "waves/sorts.h"

namespace wr {

namespace {

// Handles one Print dialog action code per call. PCPRIF sends the overview, data set and
// limitation prints straight to the routine table, then tries the code as a preparation, then as a
// list to fill, and leaves the rest to accept. accept reads the selections from the dialog buffer,
// checks them and only then calls the print routines. Status 0 means done and 1 refused; -2 is
// used between accept and PCPRIF for an unknown code. The PCWORK arrays are shared scratch space,
// so a list made there must be used before the next one is built.
constexpr int kCommon = 1;

// Holds a reference to the caller's status, so creating one changes nothing; only the call posts
// the message and sets status 1. It returns void, which lets a void function write "return
// refuse(...)" and leave in the same statement.
struct Refusal {
  int& status;
  void operator()(std::string_view text, int levels) const {
    MSGPUT(text);
    MSGPUT(" ");
    MSGUSE(2);
    AINTRY(levels);
    status = 1;
  }
};

// Copies the names out of the shared work array, so the result survives later lists. Each is cut
// to width characters and keeps its padding. A failed read gives an empty vector, so the caller
// has to look at st to tell a failure from an empty selection.
std::vector<std::string> readNames(std::string_view ident, std::size_t width, int& st) {
  auto& w = pc::PCWORK().names;
  int n = 0;
  XSGTVC(ident, pc::kWorkRoom, w, n, st);
  std::vector<std::string> r;
  if (st != 0) return r;
  for (int i = 0; i < n; ++i) r.push_back(w[static_cast<std::size_t>(i)].substr(0, width));
  return r;
}
std::vector<float> readReals(std::string_view ident, int& st) {
  std::vector<float> v(static_cast<std::size_t>(pc::kWorkRoom));
  int n = 0;
  XSGRVC(ident, pc::kWorkRoom, v, n, st);
  // The count is clamped before the cast: a count of -1 would otherwise become a huge size and
  // resize would try to grow the vector. After any nonzero status the result is empty.
  v.resize(static_cast<std::size_t>(st == 0 ? std::clamp(n, 0, pc::kWorkRoom) : 0));
  return v;
}
// Keeps the same contract as readReals: at most kWorkRoom values, and an empty result on any
// nonzero status.
std::vector<int> readInts(std::string_view ident, int& st) {
  std::vector<int> v(static_cast<std::size_t>(pc::kWorkRoom));
  int n = 0;
  XSGIVC(ident, pc::kWorkRoom, v, n, st);
  v.resize(static_cast<std::size_t>(st == 0 ? std::clamp(n, 0, pc::kWorkRoom) : 0));
  return v;
}
// A read that found nothing (status 1, only the undefined marker) counts
// as an empty selection; any other failure fails.
bool readFailed(int st) { return st != 0 && st != 1; }

// Returns the text without its padding, so callers can compare it directly with a literal such as
// "Rayleigh". The text means nothing when st is nonzero, so callers test st before acting on the
// comparison.
std::string alt(std::string_view ident, int& st) {
  std::string t(50, ' ');
  XSGALT(ident, FText(t), st);
  return std::string(trimmedView(t));
}

// The list print protocol: open, one call per item, close. Status 0 when
// something was printed and the table was closed.
template <class Items, class Call>
void listPrint(const Items& items, Call call, int itemOp, int& status) {
  // items must not be empty, because front() is read without a test; the callers refuse an empty
  // selection first. The first item merely fills the argument of the open and close calls.
  int st = 0;
  call(1, items.front(), st);
  if (st != 0) {
    status = 1;
    return;
  }
  // A failing item is left out of the count but does not stop the list. With item statuses 0, 1, 0
  // the count is 2, the table is closed and the result depends on the close call alone.
  int printed = 0;
  for (const auto& item : items) {
    call(itemOp, item, st);
    if (st == 0) ++printed;
  }
  // With no item printed the close call is not made and the print is refused.
  if (printed == 0) {
    status = 1;
    return;
  }
  call(3, items.front(), st);
  status = st == 0 ? 0 : 1;
}

// The Froude number stored for a second-order transfer function (its
// first case), 0 when it has none.
float secondOrderFroude(std::string_view name) {
  // Every way of finding nothing ends in 0, so the caller cannot tell a missing value from a
  // stored Froude number of zero.
  int idtab = 0, idnam = 0, idfws = 0, kind = 0, st = 0;
  DEDIGT("2TC.NAM", idtab, idnam, kind, st);
  if (st == 0) DEDIGT("2TC.FWS", idtab, idfws, kind, st);
  if (st != 0) return 0.0f;
  // row starts at the "no address" value; if it still holds that after the search, the name is not
  // in the table.
  int ix = 0, row = JNOADR;
  DSKCH1(idtab, idnam, padded(trimmedView(name), 8), ix, row);
  if (row == JNOADR) return 0.0f;
  float f = 0.0f;
  // One value is asked for, and n is tested again after the read before f is used.
  int n = 1;
  DEDYAR(JGET, idtab, row, idfws, 1, n, std::span<float>(&f, 1));
  return n >= 1 ? f : 0.0f;
}

// Translates the three-letter middle part of an action code into the kind name the matrix routines
// take. Anything but the three listed codes gives VISCOUS. The frequency list and the print both
// use this mapping, so the frequencies offered belong to the matrix that is printed.
std::string matrixKind(std::string_view field) {
  if (field == "AdM") return "ADDMASS";
  if (field == "Pot") return "POTENTIA";
  if (field == "Tot") return "DAMPING";
  return "VISCOUS";
}


// Sets up a dialog before it is shown. Both helpers do nothing once st is nonzero, so the first
// failure skips the remaining steps. status is written only on failure and relies on PCPRIF having
// set it to 0.
void prepare(std::string_view code, bool multiple, int& status) {
  int st = 0;
  auto undef = [&](std::initializer_list<const char*> ids) {
    for (const char* id : ids)
      if (st == 0) AIUNDF(id, st);
  };
  auto put = [&](std::string_view id, std::string_view v) {
    if (st == 0) XSPALT(id, v, st);
  };
  if (code == "Pri+LTF+Upd") {
    // The preset texts here and below are compared literally when the dialog is accepted, so the
    // spelling has to agree on both sides.
    put("LTFTyp", "Rayleigh");
    undef({"ResNam", "LrsNam"});
  } else if (code == "Pri+LTR+Upd") {
    put("LTRTyp", "Response Variable");
    undef({"ResNam"});
  } else if (code == "Pri+Mat+AdM+Upd" || code == "Pri+Mat+Pot+Upd" || code == "Pri+Mat+Tot+Upd") {
    if (multiple) {
      AIVALD("Body", -1, st);
      int n = pc::listNames("SUP.NAM", " ", kCommon), dropped = 0;
      // The same RSLBPR step as in the body list of fill, so that the body preselected here is the
      // first one that list offers.
      RSLBPR(pc::kWorkRoom, pc::PCWORK().names, n, dropped);
      if (st == 0 && n > 0) XSPTXT("Body", pc::PCWORK().names[0], st);
    } else {
      AIVALD("Body", 0, st);
    }
    put("PreMod", "Full Matrix");
    undef({"Elem"});
  } else if (code == "Pri+RCS+Upd" || code == "Pri+RSp+Upd") {
    put("Spec", "Spectrum Statistics");
    undef({"RefNum"});
  } else if (code == "Pri+RVa+Upd") {
    undef({"Name", "Nam2", "WavDir", "WavDi1", "WavDi2"});
  } else if (code == "Pri+2ST+Upd") {
    undef({"Prob"});
  } else if (code == "Pri+STF+Upd") {
    undef({"Durat", "RefD", "SncD"});
  } else if (code == "Pri+STR+Upd") {
    undef({"RefNum"});
  } else if (code == "Pri+STS+Upd") {
    // This default input corresponds to kind 3 in printShortTermStatistics, which reads "Durat"
    // and "RefD". The fields of the other three kinds are cleared too, so switching the input
    // later does not bring up old selections.
    put("Dist", "Rayleigh");
    put("Input", "Sea State Duration");
    undef({"Level", "RefR", "Prob", "RefP", "Durat", "RefD", "Dur", "Probab", "RefDP"});
  } else {
    // "Pri+SPC+Upd", "Pri+SPP+Upd", "Pri+RMP+Upd", "Pri+MRP+Upd", "Pri+Wor+Upd"
    undef({"Name"});
  }
  if (st != 0) status = 1;
}

// The frequencies stored for the matrix kind of the body chosen.
void matrixFrequencies(std::string_view body, std::string_view mid, int& status) {
  auto& v = pc::PCWORK().reals;
  // n enters as the room available and is used afterwards as the number of frequencies to offer.
  // The values pass through the shared reals array.
  int n = kRsMaxMatrixFrequencies, st = 0, put = 0;
  RSMACF(body, matrixKind(mid), n, v, st);
  if (st != 0) {
    status = 1;
    return;
  }
  XSPRVC("Freq", v, n, put, st);
  status = st == 0 ? 0 : 1;
}

// Exact matches only. PCPRIF asks this before it looks at lists and prints, so a code added to
// prepare has to be added here too or it will never get there.
bool isPreparation(std::string_view code) {
  static constexpr std::array<std::string_view, 19> kCodes{
      "Pri+LTF+Upd", "Pri+LTR+Upd", "Pri+Mat+AdM+Upd", "Pri+Mat+Pot+Upd", "Pri+Mat+Tot+Upd",
      "Pri+RCS+Upd", "Pri+RSp+Upd", "Pri+RVa+Upd",     "Pri+2ST+Upd",     "Pri+STF+Upd",
      "Pri+STR+Upd", "Pri+STS+Upd", "Pri+SPC+Upd",     "Pri+SPP+Upd",     "Pri+RMP+Upd",
      "Pri+MRP+Upd", "Pri+Wor+Upd", "",                ""};
  // The codes sent when another body is chosen. They count as preparations, but PCPRIF does no
  // work for them.
  if (code == "Pri+Mat+AdM+Bdy+Upd" || code == "Pri+Mat+Pot+Bdy+Upd" ||
      code == "Pri+Mat+Tot+Bdy+Upd")
    return true;
  return !code.empty() && std::find(kCodes.begin(), kCodes.end(), code) != kCodes.end();
}

// The lists; false when the code is none of them.
bool fill(std::string_view code, bool multiple, int& status) {
  // The return value says only whether the code names a list; whether the list could be filled is
  // told by status. The lambdas below each list from one kind of source and put the result under a
  // dialog key.
  int st = 0, put = 0;
  auto names = [&](std::string_view key, std::string_view field, std::string_view filter,
                   int dir) {
    // listNames leaves its result in the shared names array and putNames offers the first n
    // entries of it, so nothing may touch that array between the two calls.
    const int n = pc::listNames(field, filter, dir);
    status = pc::putNames(key, n) == 0 ? 0 : 1;
  };
  // Offers spectra or responses by number instead of by name. The first 8 characters of each
  // listed name go through RGENUM, and the number is stored at the same index in the shared ints
  // array.
  auto numbers = [&](std::string_view key, std::string_view type) {
    const int n = pc::listNames("FUN.NAM", type);
    auto& v = pc::PCWORK().ints;
    for (int i = 0; i < n; ++i) {
      int num = 0, rs = 0;
      RGENUM(pc::PCWORK().names[static_cast<std::size_t>(i)].substr(0, 8), num, rs);
      v[static_cast<std::size_t>(i)] = num;
    }
    XSPIVC(key, v, n, put, st);
    status = st == 0 ? 0 : 1;
  };
  auto directions = [&](std::string_view key) {
    pc::KeepDataSet keep;
    // The selection has to come before EFFWDL, which is not told which data set to read.
    pc::KeepDataSet::select(kCommon);
    auto& v = pc::PCWORK().reals;
    int n = 0, over = 0;
    EFFWDL(pc::kWorkRoom, n, v, over);
    XSPRVC(key, v, n, put, st);
    status = st == 0 ? 0 : 1;
  };
  // Characters 9 to 11 of the code, counted from 1. "Pri+RVa+Di1+Fil" gives "Di1", from which the
  // directions branch below builds the key "WavDi1".
  const std::string mid = pc::part(code, 9, 3);
  if (code == "Pri+LTF+LNm+Fil") names("LrsNam", "LTC.NAM", "RESPONSE", 0);
  else if (code == "Pri+LTF+RNm+Fil") names("ResNam", "TRC.NAM", " ", 0);
  else if (code == "Pri+LTR+RNm+Fil") names("ResNam", "LTC.NAM", "RESPONSE", 0);
  else if (code == "Pri+LTR+PNm+Fil") names("PoiNam", "LTC.NAM", "SLAMMING", 0);
  else if (code.starts_with("Pri+Mat+") && code.size() == 19 && code.substr(11) == "+Bdy+Fil") {
    // The size and suffix tests leave the three letters in the middle free, so one branch serves
    // the added mass, potential and total damping dialogs.
    int n = pc::listNames("SUP.NAM", " ", kCommon), dropped = 0;
    if (multiple) RSLBPR(pc::kWorkRoom, pc::PCWORK().names, n, dropped);
    status = pc::putNames("Body", n) == 0 ? 0 : 1;
  } else if (code.starts_with("Pri+Mat+") && code.size() == 19 && code.substr(11) == "+Ele+Fil") {
    // Elements of the 6 by 6 matrix are numbered 10 * i + j: i = 2 and j = 5 give 25, and the 36
    // entries run from 11 to 66. The number chosen goes to PRTMAT in this form.
    std::vector<int> e;
    for (int i = 1; i <= 6; ++i)
      for (int j = 1; j <= 6; ++j) e.push_back(10 * i + j);
    XSPIVC("Elem", e, 36, put, st);
    status = st == 0 ? 0 : 1;
  } else if (code.starts_with("Pri+Mat+") && code.size() == 19 && code.substr(11) == "+Fre+Fil") {
    // Filled with the dialog, before a body is chosen: the buffer holds the
    // body list, whose first entry is the body offered first.
    std::string body;
    if (multiple && XSTEST("TXT", "Body") != -1) {
      std::string first(72, ' ');
      XSGTV1("Body", 1, FText(first), st);
      // Without a usable body no frequencies are offered, yet the result is true: the code was
      // recognised and must not go on to accept.
      if (st != 0 || !pc::matrixBodyOf(first, body, false, status)) return true;
    } else if (!pc::matrixBody(multiple, body, false, status)) {
      return true;
    }
    matrixFrequencies(body, mid, status);
  } else if (code == "Pri+RCS+MNm+Fil") numbers("RefNum", "RES-SPC-CROSS");
  else if (code == "Pri+RCS+SNm+Fil") numbers("SinNum", "RES-SPC-CROSS");
  else if (code == "Pri+RSp+MNm+Fil") numbers("RefNum", "RES-SPC-AUTO");
  else if (code == "Pri+RSp+SNm+Fil") numbers("SinNum", "RES-SPC-AUTO");
  else if (code == "Pri+RVa+Nam+Fil") names("Name", "TRC.NAM", " ", 0);
  else if (code == "Pri+RVa+Na2+Fil") names("Nam2", "2TC.NAM", " ", 0);
  else if (code == "Pri+RVa+Dir+Fil" || code == "Pri+RVa+Di1+Fil" || code == "Pri+RVa+Di2+Fil")
    directions("Wav" + mid);
  else if (code == "Pri+STR+Num+Fil") numbers("RefNum", "SHO-TRM-RESP");
  else if (code == "Pri+2ST+For+Fil") names("ResNam", "TRC.NAM", " ", 0);
  else if (code == "Pri+2ST+QtfD+Fil") names("QtfD", "2TC.NAM", "DIF", 0);
  else if (code == "Pri+2ST+QtfDO+Fil") names("QtfDO", "2TC.NAM", "DIF", 0);
  else if (code == "Pri+2ST+QtfS+Fil") names("QtfS", "2TC.NAM", "SUM", 0);
  else if (code == "Pri+2ST+QtfSO+Fil") names("QtfSO", "2TC.NAM", "SUM", 0);
  else if (code == "Pri+2ST+Spc+Fil") names("WavSpc", "FUN.NAM", "WAV-SPC", kCommon);
  else if (code == "Pri+2ST+Spr+Fil") {
    int n = pc::listNames("FUN.NAM", "WAV-SPR", kCommon);
    // "NONE" follows the stored spreading functions as an extra choice, padded like the other
    // names. It is left out when the work array is already full, since there is no slot for it.
    if (n < pc::kWorkRoom) pc::PCWORK().names[static_cast<std::size_t>(n++)] = padded("NONE", 72);
    status = pc::putNames("WavSpr", n) == 0 ? 0 : 1;
  } else if (code == "Pri+2ST+Dir+Fil") directions("Dir");
  else if (code == "Pri+STF+RfD+Fil") numbers("RefD", "RES-SPC-AUTO");
  else if (code == "Pri+STS+RfR+Fil") numbers("RefR", "RES-SPC-AUTO");
  else if (code == "Pri+STS+RfP+Fil") numbers("RefP", "RES-SPC-AUTO");
  else if (code == "Pri+STS+RfD+Fil") numbers("RefD", "RES-SPC-AUTO");
  else if (code == "Pri+STS+RfDP+Fil") numbers("RefDP", "RES-SPC-AUTO");
  else if (code == "Pri+SPC+Nam+Fil") names("Name", "SPD.NAM", " ", kCommon);
  else if (code == "Pri+SPP+Nam+Fil") names("Name", "SPP.NAM", " ", kCommon);
  else if (code == "Pri+RMP+Nam+Fil") names("Name", "RMP.NAM", " ", 0);
  else if (code == "Pri+MRP+Nam+Fil") {
    // The motion reference point has no stored list of names, so a single fixed entry is offered.
    std::vector<std::string> one{"MRP"};
    XSPTVC("Name", one, 1, put, st);
    status = st == 0 ? 0 : 1;
  } else if (code == "Pri+Wor+Nam+Fil") names("Name", "WAC.NAM", " ", 0);
  else
    return false;
  return true;
}

// Prints one table for all the chosen variables. First-order variables get a line per direction
// and stored Froude number, second-order ones a line per pair of directions. All selections are
// read and checked before the open call, so a refusal never leaves a table open.
void printVariables(int& status) {
  PcRoutines& r = pcRoutines();
  const Refusal refuse{status};
  int st = 0;
  std::string order(50, ' ');
  XSGALT("Order", FText(order), st);
  if (st != 0) {
    status = 1;
    return;
  }
  // TXFIND gives the position in the list, so 2 is "Second Order"; any other result is treated as
  // first order. The choice decides which name and direction fields are read.
  const bool second = TXFIND(trimmedView(order), {"First Order", "Second Order"}, 2) == 2;
  const std::vector<std::string> names = readNames(second ? "Nam2" : "Name", 8, st);
  if (readFailed(st)) {
    status = 1;
    return;
  }
  if (names.empty()) return refuse("No response variables selected", 1);
  const std::vector<float> d1 = readReals(second ? "WavDi1" : "WavDir", st);
  if (readFailed(st)) {
    status = 1;
    return;
  }
  if (d1.empty()) return refuse("No wave directions selected", second ? 2 : 1);
  std::vector<float> d2;
  if (second) {
    d2 = readReals("WavDi2", st);
    if (readFailed(st)) {
      status = 1;
      return;
    }
    if (d2.empty()) return refuse("No wave directions selected", 1);
    r.PRTRV2(1, names[0], 0.0f, 0.0f, 0.0f, st);
  } else {
    r.PRTRV1(1, names[0], 0.0f, 0.0f, st);
  }
  if (st != 0) {
    status = 1;
    return;
  }
  // Tolerance in degrees for matching a chosen direction with a stored one, since the two need not
  // be equal to the last digit.
  float tol = 0.0f;
  DAGERC("TOLER DIR DEG", tol);
  int printed = 0;
  std::vector<float> sd(kRsMaxCases), sf(kRsMaxCases);
  for (const std::string& name : names) {
    if (second) {
      // Looked up once per name, as it does not depend on the directions.
      const float fws = secondOrderFroude(name);
      for (float a : d1)
        for (float b : d2) {
          // Two first directions and three second ones give six calls for each name. A failure
          // here ends the whole print, whereas a failed first-order line is merely not counted.
          r.PRTRV2(2, name, a, b, fws, st);
          if (st != 0) {
            status = 1;
            return;
          }
          ++printed;
        }
      continue;
    }
    int nd = 0, nf = 0;
    RSTRCW(name, nd, sd, nf, sf, st);
    // A negative status empties both case lists, so every chosen direction is reported as not
    // available. A positive status leaves the lists in use.
    if (st < 0) nd = nf = 0;
    for (float a : d1) {
      // A direction the variable was not computed for gets a message of severity 1 and is skipped,
      // and the other directions still print. With two directions chosen, one of them stored, and
      // three Froude numbers, three lines are asked for.
      if (TOLIDX(a, sd, nd, tol) < 0) {
        MSGPUT("Wave direction $$$$G$$$ is not");
        MSGFRE(a);
        MSGAPT(1, "available for response variable");
        MSGAPT(1, "$$$$$$$$");
        MSGFTX(name);
        MSGPUT(" ");
        MSGUSE(1);
        continue;
      }
      for (int k = 0; k < nf; ++k) {
        r.PRTRV1(2, name, a, sf[static_cast<std::size_t>(k)], st);
        if (st == 0) ++printed;
      }
    }
  }
  // Reached with nothing printed when no direction matched or every line failed; the command is
  // then refused without the close call.
  if (printed == 0) {
    status = 1;
    return;
  }
  if (second)
    r.PRTRV2(3, names[0], 0.0f, 0.0f, 0.0f, st);
  else
    r.PRTRV1(3, names[0], 0.0f, 0.0f, st);
  status = st == 0 ? 0 : 1;
}

// Collects the whole dialog first and then makes a single PRT2ST call; there is no open and close
// protocol here.
void printSecondOrderStatistics(int& status) {
  int st = 0;
  std::string freq(20, ' '), order(20, ' '), var(20, ' ');
  XSGALT("Freq", FText(freq), st);
  if (st == 0) XSGALT("Order", FText(order), st);
  if (st == 0) XSGTXT("ResNam", FText(var), st);
  if (st != 0) {
    status = 1;
    return;
  }
  // The first letter of the frequency choice steers the rest: D for difference only, S for sum
  // only, anything else for both. A blank text becomes a space and so counts as both.
  const char f0 = trimmedView(freq).empty() ? ' ' : trimmedView(freq)[0];
  std::string dif(20, ' '), sum(20, ' ');
  // Difference-only has its own field. A failed read matters unless the choice is sum only, when
  // the difference function is not needed.
  XSGTXT(f0 == 'D' ? "QtfDO" : "QtfD", FText(dif), st);
  if (st != 0 && f0 != 'S') {
    status = 1;
    return;
  }
  // The mirror image of the step above: the sum function may be missing only when the choice is
  // difference only.
  XSGTXT(f0 == 'S' ? "QtfSO" : "QtfS", FText(sum), st);
  if (st != 0 && f0 != 'D') {
    status = 1;
    return;
  }
  std::string spc(8, ' '), spr(8, ' ');
  float dir = 0.0f;
  int duration = 0;
  XSGTXT("WavSpc", FText(spc), st);
  if (st == 0) XSGTXT("WavSpr", FText(spr), st);
  if (st == 0) XSGREA("Dir", dir, st);
  if (st != 0) {
    status = 1;
    return;
  }
  // Probabilities are optional. If none are read, the print routine gets a count of 0 instead of
  // the command being refused.
  std::vector<float> prob;
  if (XSTEST("IDENT", "Prob") == -1) {
    prob = readReals("Prob", st);
    if (readFailed(st)) {
      status = 1;
      return;
    }
  }
  XSGINT("Durat", duration, st);
  if (st != 0) {
    status = 1;
    return;
  }
  // Only one Froude number is passed on. When both functions take part, it is the one stored for
  // the difference function.
  const float fws = secondOrderFroude(f0 == 'S' ? sum : dif);
  pcRoutines().PRT2ST(freq, order, var, dif, sum, spc, spr, dir, static_cast<int>(prob.size()),
                      prob, fws, duration, st);
  status = st == 0 ? 0 : 1;
}

// The input choice decides which fields are read and which kind number goes to PRTSTS. durations
// is the caller's zeroed buffer and is filled for kind 4 only; the other kinds pass it on as
// zeros.
void printShortTermStatistics(std::span<float> durations, int& status) {
  const Refusal refuse{status};
  int st = 0;
  const int dist = alt("Dist", st) == "Rayleigh" ? 1 : 2;
  if (st != 0) {
    status = 1;
    return;
  }
  const std::string input = alt("Input", st);
  if (st != 0) {
    status = 1;
    return;
  }
  // Kind 4 is what remains when the input text is none of the three compared below.
  int kind = 4;
  std::string_view values = "Dur", refs = "RefDP";
  if (input == "Response Level") kind = 1, values = "Level", refs = "RefR";
  else if (input == "Probability of Exceedance") kind = 2, values = "Prob", refs = "RefP";
  else if (input == "Sea State Duration") kind = 3, values = "Durat", refs = "RefD";
  std::vector<float> v = readReals(values, st);
  if (readFailed(st)) {
    status = 1;
    return;
  }
  if (v.empty()) return refuse("No levels specified", 1);
  // For kind 4 the values read so far are durations. They are moved to the separate buffer because
  // v is needed for the probabilities below. With "Dur" holding 3 and 6 and "Probab" holding 0.1,
  // the buffer becomes 3, 6, 0, ... and nv is 1. The copy stops at the shorter of the two lengths.
  if (kind == 4)
    std::copy_n(v.begin(), std::min(v.size(), durations.size()), durations.begin());
  const std::vector<int> numbers = readInts(refs, st);
  if (readFailed(st)) {
    status = 1;
    return;
  }
  if (numbers.empty()) return refuse("No response spectra selected", 2);
  if (kind == 4) {
    v = readReals("Probab", st);
    if (st != 0 && st != 1) {
      status = 1;
      return;
    }
    if (v.empty()) return refuse("No levels specified", 1);
  }
  const int nv = static_cast<int>(v.size());
  // The values and durations are the same for every spectrum, so only the operation and the number
  // vary between calls.
  listPrint(numbers,
            [&](int op, int number, int& s) {
              pcRoutines().PRTSTS(op, dist, kind, number, nv, v, durations, s);
            },
            2, status);
}

// Carries out OK and Apply. status arrives as 0 from PCPRIF; selections are read and checked
// before anything is printed, and a failed read gives 1.
void accept(std::string_view code, bool multiple, std::span<float> durations, int& status) {
  PcRoutines& r = pcRoutines();
  const Refusal refuse{status};
  int st = 0;
  const std::string obj = pc::part(code, 1, 7);
  const std::string mid = pc::part(code, 9, 3);
  if (code == "Pri+LTF+Acc") {
    // The distribution selects a whole set together: the name field, the duration field, an S-N
    // curve or a format, and the print routine. The four choices must stay in step.
    const bool weibull = alt("LTFTyp", st) == "Weibull";
    if (st != 0) {
      status = 1;
      return;
    }
    std::vector<std::string> names = readNames(weibull ? "LrsNam" : "ResNam", 72, st);
    if (readFailed(st)) {
      status = 1;
      return;
    }
    std::string sn(72, ' '), format(50, ' ');
    if (weibull) XSGTXT("SncD", FText(sn), st);
    if (readFailed(st)) {
      status = 1;
      return;
    }
    const std::vector<float> durs = readReals(weibull ? "Durat" : "DuratR", st);
    if (readFailed(st)) {
      status = 1;
      return;
    }
    if (durs.empty()) return refuse("No durations specified", 1);
    if (!weibull) XSGALT("Format", FText(format), st);
    if (names.empty()) return;
    int printed = 0;
    const int nd = static_cast<int>(durs.size());
    for (const std::string& n : names) {
      if (weibull)
        r.PRTLFW(n, sn, nd, durs, st);
      else
        r.PRTLFR(trimmedView(format), n, nd, durs, st);
      if (st == 0) ++printed;
      // Asked after the item has been counted, so stopping after a successful first item still
      // ends with status 0.
      if (PTUBRK()) break;  // the user stopped the listing
    }
    status = printed > 0 ? 0 : 1;
  } else if (code == "Pri+LTR+Acc") {
    const bool variables = alt("LTRTyp", st) == "Response Variable";
    std::vector<std::string> names;
    if (st == 0 && variables) {
      names = readNames("ResNam", 72, st);
    } else if (st == 0) {
      // A slamming point is a single text field, not a list; it is put into names so that both
      // cases share the loop below.
      std::string p(72, ' ');
      XSGTXT("PoiNam", FText(p), st);
      names.push_back(p);
    }
    if (st != 0 || names.empty()) {
      status = 1;
      return;
    }
    int printed = 0;
    for (const std::string& n : names) {
      r.PRTLTR(n, st);
      if (st == 0) ++printed;
      if (PTUBRK()) break;
    }
    status = printed > 0 ? 0 : 1;
  } else if (code == "Pri+Mat+BMa+Acc" || code == "Pri+Mat+Res+Acc" || code == "Pri+Mat+Vis+Acc") {
    // These three kinds have no frequency or element choice in the dialog, so fixed arguments are
    // passed. The body is always the current one, even when several bodies are in use.
    std::string body(8, ' ');
    DAGETC("BODY NAME", FText(body));
    const std::string kind = mid == "BMa" ? "BODYMASS" : mid == "Res" ? "RESTORIN" : "VISCOUS";
    r.PRTMAT(body, -1, kind, 0.0f, 11, st);
    status = st == 0 ? 0 : 1;
  } else if (code == "Pri+Mat+AdM+Acc" || code == "Pri+Mat+Pot+Acc" || code == "Pri+Mat+Tot+Acc") {
    std::string body;
    if (multiple) {
      if (!pc::matrixBody(true, body, true, status)) return;
    } else {
      body.assign(8, ' ');
      DAGETC("BODY NAME", FText(body));
    }
    // Only the field that belongs to the chosen mode is read; the other argument stays 0. Full
    // matrix passes mode -1 and the frequency, a single element passes mode 0 and a number such as
    // 23.
    const bool full = alt("PreMod", st) == "Full Matrix";
    float freq = 0.0f;
    int elem = 0;
    if (st == 0 && full) XSGREA("Freq", freq, st);
    if (st == 0 && !full) XSGINT("Elem", elem, st);
    if (st != 0) {
      status = 1;
      return;
    }
    r.PRTMAT(body, full ? -1 : 0, matrixKind(mid), freq, elem, st);
    status = st == 0 ? 0 : 1;
  } else if (code == "Pri+RCS+Acc" || code == "Pri+RSp+Acc") {
    // Cross spectra and response spectra share this branch. PRTRSP tells them apart by kind 2 or
    // 1, while RGENAM and EFPRSP use 4 or 5.
    const bool cross = obj == "Pri+RCS";
    const bool statistics = alt("Spec", st) == "Spectrum Statistics";
    if (st != 0) {
      status = 1;
      return;
    }
    if (statistics) {
      const std::vector<int> numbers = readInts("RefNum", st);
      if (readFailed(st)) {
        status = 1;
        return;
      }
      if (numbers.empty())
        return refuse(cross ? "No response cross spectra selected" : "No response spectra selected",
                      1);
      listPrint(numbers,
                [&](int op, int n, int& s) { r.PRTRSP(op, cross ? 2 : 1, n, s); }, 2, status);
    } else {
      int number = 0;
      XSGINT("SinNum", number, st);
      if (st != 0) {
        status = 1;
        return;
      }
      std::string name(8, ' ');
      // The dialog offers numbers, so the stored name has to be rebuilt from the number before
      // EFPRSP can be called with it.
      RGENAM(cross ? 4 : 5, number, FText(name), st);
      int destination = 0;
      DAGEIC("PRINT DESTIN", destination);
      r.EFPRSP(cross ? 4 : 5, destination, name, st);
      status = st == 0 ? 0 : 1;
    }
  } else if (code == "Pri+RVa+Acc") {
    printVariables(status);
  } else if (code == "Pri+2ST+Acc") {
    printSecondOrderStatistics(status);
  } else if (code == "Pri+STF+Acc") {
    const std::vector<float> durs = readReals("Durat", st);
    if (readFailed(st)) {
      status = 1;
      return;
    }
    if (durs.empty()) return refuse("No durations specified", 1);
    const std::vector<int> numbers = readInts("RefD", st);
    if (readFailed(st)) {
      status = 1;
      return;
    }
    if (numbers.empty()) return refuse("No response spectra selected", 2);
    std::string sn(72, ' ');
    XSGTXT("SncD", FText(sn), st);
    if (st != 0) {
      status = 1;
      return;
    }
    const int nd = static_cast<int>(durs.size());
    // S-N curve and durations are common to all the spectra; each chosen spectrum is one item of
    // the table.
    listPrint(numbers, [&](int op, int n, int& s) { r.PRTSTF(op, sn, n, nd, durs, s); }, 2,
              status);
  } else if (code == "Pri+STR+Acc") {
    const std::vector<int> numbers = readInts("RefNum", st);
    if (readFailed(st)) {
      status = 1;
      return;
    }
    if (numbers.empty()) return refuse("No short term responses selected", 1);
    listPrint(numbers, [&](int op, int n, int& s) { r.PRTSTR(op, n, s); }, 2, status);
  } else if (code == "Pri+STS+Acc") {
    printShortTermStatistics(durations, status);
  } else if (code == "Pri+SPC+Acc") {
    // The list of curves was made from the COMMON data set, so the same set has to be current
    // while they are printed.
    pc::KeepDataSet::select(kCommon);
    const std::vector<std::string> names = readNames("Name", 72, st);
    if (readFailed(st)) {
      status = 1;
      return;
    }
    if (names.empty()) return refuse("No speed-curves selected", 1);
    listPrint(names, [&](int op, const std::string& n, int& s) { r.PRTSCC(op, n, s); }, 2, status);
    // Each curve goes into two tables, one after the other. If the first one fails, the second is
    // not started and its status stands.
    if (status != 0) return;
    listPrint(names, [&](int op, const std::string& n, int& s) { r.PRTSPC(op, n, s); }, 2, status);
  } else if (code == "Pri+SPP+Acc" || code == "Pri+RMP+Acc") {
    // Specific points and relative motion points share PRTSPP and differ in the item operation, 2
    // or 4. Only the specific points come from the COMMON data set; the others are read from the
    // current one.
    const bool points = code == "Pri+SPP+Acc";
    if (points) pc::KeepDataSet::select(kCommon);
    const std::vector<std::string> names = readNames("Name", 72, st);
    if (readFailed(st)) {
      status = 1;
      return;
    }
    if (names.empty())
      return refuse(points ? "No specific point selected" : "No relative motion point selected", 1);
    listPrint(names, [&](int op, const std::string& n, int& s) { r.PRTSPP(op, n, s); },
              points ? 2 : 4, status);
  } else if (code == "Pri+MRP+Acc") {
    std::array<float, 3> xyz{};
    const int d = pc::currentDataSet();
    // COMMON has to be refused before the read below: it is data set 1, for which the start
    // position 3 * d - 5 would be -2.
    if (d == kCommon) {
      MSGPUT("No motion reference point is");
      MSGPUT("assigned in the COMMON data");
      MSGPUT(" ");
      MSGUSE(2);
      AINTRY(1);
      status = 1;
      return;
    }
    int n = 0;
    // Each data set after COMMON has three consecutive values: data set 2 starts at position 1,
    // data set 3 at 4.
    DAGERA("MRP", 3, 3 * d - 5, n, xyz, st);
    // Not a refusal: the coordinates are cleared to the origin, the user is told, and the print
    // goes ahead.
    if (n <= 0) {
      xyz = {};
      MSGPUT("No motion reference point found");
      MSGPUT("Global origin is assumed");
      MSGPUT(" ");
      MSGUSE(2);
      AINTRY(1);
    }
    r.PRTMRP(xyz, st);
    status = st == 0 ? 0 : 1;
  } else if (code == "Pri+Wor+Acc") {
    const std::vector<std::string> names = readNames("Name", 8, st);
    if (readFailed(st)) {
      status = 1;
      return;
    }
    if (names.empty()) return refuse("No workability analysis selected", 1);
    // Each analysis is printed by a call of its own with no open or close, so listPrint does not
    // fit. One success is enough for status 0.
    int printed = 0;
    for (const std::string& n : names) {
      r.PRTWOR(n, st);
      if (st == 0) ++printed;
      if (PTUBRK()) break;
    }
    status = printed > 0 ? 0 : 1;
  } else {
    // Marks a code that no branch knows, so PCPRIF can tell it from a print that failed.
    status = -2;
  }
}

}  // namespace

// The entry point for every Print action. status is cleared first because several helpers write it
// only when something goes wrong. The order of the tests matters: accept comes last, as it treats
// whatever reaches it as a print or an unknown code.
void PCPRIF(FText action, int& status) {
  status = 0;
  const std::string code = pc::actionOf(action);
  // Allocated once and kept between calls, so it has to be zeroed each time; otherwise durations
  // from an earlier print would reach a later one. The function must not be entered again while a
  // call is running.
  static std::vector<float> durations(static_cast<std::size_t>(pc::kWorkRoom));
  std::fill(durations.begin(), durations.end(), 0.0f);
  int multipleBody = 0;
  DAGEIC("MULTIPLE BODY", multipleBody);
  const bool multiple = multipleBody == 1;
  // Declared before any branch runs, since accept changes the selected data set for some prints.
  pc::KeepDataSet keep;
  const std::string obj = pc::part(code, 1, 7);
  int st = 0;
  if (obj == "Pri+Ovv") {
    pcRoutines().PRTOVV(pc::part(code, 9, 3), st);
    status = st == 0 ? 0 : 1;
  } else if (obj == "Pri+Dat" || obj == "Pri+Sup") {
    // Characters 5 to 7, so the routine gets "Dat" or "Sup" and one call serves both objects.
    pcRoutines().PRTDAT(pc::part(code, 5, 3), st);
    status = st == 0 ? 0 : 1;
  } else if (obj == "Pri+Lim") {
    pcRoutines().PRTLIM(st);
    status = st == 0 ? 0 : 1;
  } else if (isPreparation(code)) {
    // The 19-character preparation codes are the three body changes, such as
    // "Pri+Mat+AdM+Bdy+Upd"; they succeed without doing anything. The others have 11 or 15
    // characters.
    if (code.size() != 19) prepare(code, multiple, status);
  } else if (pc::endsWith(code, "+Fil") && fill(code, multiple, status)) {
  } else {
    // A "+Fil" code that fill does not know also ends here, and accept answers it with -2.
    accept(code, multiple, durations, status);
    if (status == -2) refuseActionCode("PCPRIF", action, status);
  }
}

}  // namespace wr
