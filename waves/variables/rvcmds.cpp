// waves/variables/rvcmds.cpp: the dialogs of CREATE and CHANGE
// RESPONSE-VARIABLE, CREATE and CHANGE SPECIFIC-POINT and RUN
// EQUATION-SOLVER: list fills, name checks, picks and the accepted command.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "common/messag.h"
#include "common/text_helpers.h"
#include "database/dsx.h"
#include "fatigue/efaccess.h"
#include "platform/fixed_text.h"
#include "results/access/rsaccess.h"
#include "results/schema/rsdatasets.h"
#include "ui/framework/base/binding.h"
#include "waves/variables/rvars.h"
#include "waves/variables/rvcommon.h"

namespace wr {
namespace {

// Three command functions compare the action code of a dialog event, read the fields they need and
// pass them to the routines that do the work. They return true for a code they know, even if the
// command is then refused, and report the outcome in status; false means that the code is not
// theirs. Specific points are kept in the common data set, so their reads and writes run inside a
// Common scope, whereas response variables use the data set that is current.
constexpr int kMaxListed = 99999;
constexpr int kMaxSolverValues = 49999;

// Makes data set 1 current for the life of the object and restores the previous one in the
// destructor, early returns included. Copying is barred because a copy would restore a second
// time.
struct Common {
  Common() {
    RSGDIR(remembered);
    int st = 0;
    RSSDIR(1, st);
  }
  ~Common() {
    int st = 0;
    if (remembered > 0) RSSDIR(remembered, st);
  }
  Common(const Common&) = delete;
  Common& operator=(const Common&) = delete;
  int remembered = 0;
};

std::vector<std::string> names(std::string_view field, std::string_view filter) {
  std::vector<std::string> out(static_cast<std::size_t>(kEfMaxNames), std::string(8, ' '));
  int n = 0;
  RSLNAM(field, filter, kEfMaxNames, n, TextArray(std::span<std::string>(out)));
  // The buffer was made for the largest list. The clamp keeps a count outside that range from
  // producing a bad size.
  out.resize(static_cast<std::size_t>(std::clamp(n, 0, kEfMaxNames)));
  return out;
}

// Puts the list; an empty one is refused with the message when one is
// given.
void fill(std::string_view ident, const std::vector<std::string>& list,
          std::initializer_list<std::string_view> whenEmpty, int& status) {
  status = 0;
  // With no message given, an empty list is not an error and is put into the field as it is.
  if (list.empty() && whenEmpty.size() > 0) {
    rv::refuse(whenEmpty);
    AINTRY(1);
    status = 1;
    return;
  }
  int put = 0, st = 0;
  XSPTVC(ident, list, static_cast<int>(std::min<std::size_t>(list.size(), kMaxListed)), put, st);
  if (st != 0) status = 1;
}

// Returns blanks of the full length when nothing is written, so st has to be checked. Callers that
// accept a missing description let status 1 pass as well as 0.
std::string text(std::string_view ident, std::size_t length, int& st) {
  std::string t(length, ' ');
  XSGTXT(ident, FText(t), st);
  return t;
}

// Gives 0 if the field leaves v unset, which looks like a real coordinate; st tells the two apart.
float real(std::string_view ident, int& st) {
  float v = 0.0f;
  XSGREA(ident, v, st);
  return v;
}

// ---- CREATE ----

void createPoint(int& status) {
  int st = 0, s1 = 0, s2 = 0, s3 = 0;
  std::string name = text("Name", 8, st);
  const std::string descr = text("Descr", 72, s1);
  if (st != 0 || (s1 != 0 && s1 != 1)) {
    status = 1;
    return;
  }
  // Upper case here matches the name check on Cre+SPP+Nam+Acc, which also converts before it
  // searches.
  UPCASE(FText(name));
  if (trimmedView(name).empty()) {
    rv::refuse({"No name given for the specific point", "Creation of specific point terminated"});
    status = 1;
    return;
  }
  const std::array<float, 3> xyz{real("XCoor", s1), real("YCoor", s2), real("ZCoor", s3)};
  if (s1 != 0 || s2 != 0 || s3 != 0) {
    status = 1;
    return;
  }
  // Entered after the dialog has been read and held until the function returns, because DEFSPP
  // works on the current data set.
  const Common common;
  DEFSPP(1, name, s1 == 0 ? descr : std::string(72, ' '), xyz, status);
}

// Maps the three-letter field code to a list. The two second-order motion lists may be empty
// without a refusal. An unknown code gives -2, which rvCreateCommand turns into a false return.
void createFill(std::string_view field, int& status) {
  if (field == "PNm") {
    std::vector<std::string> list;
    {
      // The inner scope ends before the list is put, so the caller's data set is current again by
      // then.
      const Common common;
      list = names("SPP.NAM", "");
    }
    fill("PoiNam", list, {"No specfic points exist"}, status);
  } else if (field == "RCN") {
    fill("ResNam", names("TRC.NAM", "RIGID-MOTION"), {"No motion response variables exist"}, status);
  } else if (field == "RNd") {
    fill("ResNamd", names("2TC.NAM", "MOTION-DIF"), {}, status);
  } else if (field == "RNs") {
    fill("ResNams", names("2TC.NAM", "MOTION-SUM"), {}, status);
  } else if (field == "RFN") {
    fill("FirNam", names("TRC.NAM", ""), {"No motion response variables exist"}, status);
  } else if (field == "RSN") {
    fill("SecNam", names("TRC.NAM", ""), {"No response variables exist"}, status);
  } else {
    status = -2;
  }
}

// ---- CHANGE ----

// Shows the stored case of the variable for the Froude number and
// direction picked (the variable's first ones when the name was picked).
void showCase(bool namePicked, int& status) {
  status = 0;
  int st = 0;
  std::string name = text("Name", 8, st);
  if (st != 0 || trimmedView(name).empty()) return;
  rv::Control c;
  if (!rv::getControl(name, c)) {
    status = 1;
    return;
  }
  XSPTXT("Descr", trimmedView(c.text[0]), st);
  std::vector<float> dirs(rv::kMaxDirections), fws(rv::kMaxFroude);
  int nd = 0, nf = 0;
  RSTRCW(rv::name8(name), nd, dirs, nf, fws, st);
  if (st != 0 || nd == 0) {
    status = 1;
    return;
  }
  // The flag is 0 when the variable has no Froude number or just a single zero one, as there is
  // nothing to choose then.
  AIVALD("Froud", nf > 1 || (nf == 1 && fws[0] != 0.0f) ? 1 : 0, st);
  float f = fws[0], d = dirs[0];
  if (!namePicked) {
    int sf = 0, sd = 0;
    const float pf = real("Froud", sf);
    const float pd = real("WavDir", sd);
    // A picked value replaces the first stored one if it could be read. The Froude number counts
    // only when there are several, so a leftover field value cannot hide the single stored case.
    if (sf == 0 && nf > 1) f = pf;
    if (sd == 0) d = pd;
  }
  XSPREA("WavDir", d, st);
  if (nf > 1) XSPREA("Froud", f, st);
  rv::Case k;
  // A combination without a stored case empties the three columns, so numbers of the case shown
  // before do not stay under the new direction.
  if (!rv::readCase(name, d, f, k, true)) k = rv::Case{};
  int put = 0;
  XSPRVC("Freq", k.frq, k.size(), put, st);
  XSPRVC("RPart", k.re, k.size(), put, st);
  XSPRVC("IPart", k.im, k.size(), put, st);
}

void showPoint(int& status) {
  status = 0;
  int st = 0;
  std::string name = text("Name", 8, st);
  if (st != 0 || trimmedView(name).empty()) return;
  std::string descr(72, ' ');
  std::array<float, 3> xyz{};
  {
    // Limited to the read, so the fields below are filled with the caller's data set current
    // again.
    const Common common;
    RSSPPC(rv::name8(name), FText(descr), xyz, st);
  }
  if (st != 0) {
    status = 1;
    return;
  }
  XSPTXT("Descr", trimmedView(descr), st);
  XSPREA("XCoor", xyz[0], st);
  XSPREA("YCoor", xyz[1], st);
  XSPREA("ZCoor", xyz[2], st);
}

// Type Mirror works on a list of variables; any other type replaces one case of a single variable.
// Status starts at 1, so the early returns count as refused.
void changeAccept(int& status) {
  status = 1;
  int st = 0;
  const std::string type = text("Type", 20, st);
  if (st != 0) return;
  if (trimmedView(type) == "Mirror") {
    int count = 0, len = 0;
    // The size is asked first, so that the list can be allocated to fit before the names are
    // fetched.
    XSGSIZ("Names", count, len, st);
    if (st != 0 || count <= 0) {
      rv::refuse({"No response variables selected"});
      return;
    }
    count = std::min(count, kMaxListed);
    std::vector<std::string> list(static_cast<std::size_t>(count), std::string(72, ' '));
    int n = 0;
    XSGTVC("Names", count, list, n, st);
    if (st != 0) return;
    MIRRVA(n, list, status);
    return;
  }
  std::string name = text("Name", 8, st);
  if (st != 0) return;
  int sd = 0;
  const std::string descr = text("Descr", 72, sd);
  if (sd != 0 && sd != 1) return;
  // An empty description field clears the stored text, as blanks are passed on.
  CHRVAL(name, sd == 0 ? descr : std::string(72, ' '), status);
}

// The name is used as read, without conversion to upper case; DEFSPP refuses one that has no row
// in the table.
void changePoint(int& status) {
  int st = 0, s1 = 0, s2 = 0, s3 = 0;
  const std::string name = text("Name", 8, st);
  const std::string descr = text("Descr", 72, s1);
  if (st != 0 || (s1 != 0 && s1 != 1)) {
    status = 1;
    return;
  }
  const std::array<float, 3> xyz{real("XCoor", s1), real("YCoor", s2), real("ZCoor", s3)};
  if (s1 != 0 || s2 != 0 || s3 != 0) {
    status = 1;
    return;
  }
  const Common common;
  DEFSPP(2, name, descr, xyz, status);
}

bool endsWith(std::string_view s, std::string_view tail) {
  // The length is compared first, since the unsigned subtraction would wrap for a text shorter
  // than the tail.
  return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

}  // namespace

bool rvCreateCommand(std::string_view action, int& status) {
  const std::string_view code = trimmedView(action);
  if (code == "Cre+RVa+Acc") {
    CRERVA(status);
  } else if (code == "Cre+RVa+Nam+Acc") {
    int st = 0;
    std::string name = text("Name", 8, st);
    UPCASE(FText(name));
    status = 0;
    // A name that could not be read is not looked up, and status stays 0.
    if (st == 0 && EFEXIS("TRC.NAM", "", name)) {
      rv::refuse({"Response variable " + name + " already exists"});
      AINTRY(1);
      status = 1;
    }
  } else if (code.starts_with("Cre+RVa+") && endsWith(code, "+Fil") && code.size() == 15) {
    // The length 15 is 8 for the prefix, 3 for the field and 4 for the ending, so Cre+RVa+PNm+Fil
    // passes PNm.
    createFill(code.substr(8, 3), status);
    if (status == -2) return false;
  } else if (code.starts_with("Cre+RVa") && endsWith(code, "+Upd")) {
    status = 0;
  } else if (code == "Cre+SPP+Acc") {
    createPoint(status);
  } else if (code == "Cre+SPP+Nam+Acc") {
    int st = 0;
    std::string name = text("Name", 8, st);
    UPCASE(FText(name));
    status = 0;
    bool found = false;
    {
      // The scope covers the search alone; the result is carried out in found and reported
      // afterwards.
      const Common common;
      found = st == 0 && EFEXIS("SPP.NAM", "", name);
    }
    if (found) {
      rv::refuse({"Specific point " + name + " already exists"});
      AINTRY(1);
      status = 1;
    }
  } else if (code.starts_with("Cre+SPP") && endsWith(code, "+Upd")) {
    status = 0;
  } else {
    return false;
  }
  return true;
}

bool rvChangeCommand(std::string_view action, int& status) {
  const std::string_view code = trimmedView(action);
  if (code == "Cha+RVa+Acc") {
    changeAccept(status);
  } else if (code == "Cha+RVa+Nms+Fil") {
    fill("Names", names("TRC.NAM", "BASIC"), {}, status);
  } else if (code == "Cha+RVa+Nam+Fil") {
    fill("Name", names("TRC.NAM", ""), {"No response variables exist"}, status);
  } else if (code == "Cha+RVa+Nam+Upd") {
    // The codes with work to do must stand before the general +Upd test further down, which
    // accepts any remaining update of this dialog and does nothing.
    showCase(true, status);
  } else if (code == "Cha+RVa+Fro+Upd" || code == "Cha+RVa+Dir+Upd") {
    showCase(false, status);
  } else if (code.starts_with("Cha+RVa") && endsWith(code, "+Upd")) {
    status = 0;
  } else if (code == "Cha+SPP+Acc") {
    changePoint(status);
  } else if (code == "Cha+SPP+Nam+Fil") {
    std::vector<std::string> list;
    {
      const Common common;
      list = names("SPP.NAM", "");
    }
    fill("Name", list, {"No specific points exist", "The CHANGE command is terminated"}, status);
  } else if (code == "Cha+SPP+Nam+Upd") {
    showPoint(status);
  } else if (code.starts_with("Cha+SPP") && endsWith(code, "+Upd")) {
    status = 0;
  } else {
    return false;
  }
  return true;
}

bool rvRunCommand(std::string_view action, int& status) {
  const std::string_view code = trimmedView(action);
  int st = 0;
  if (code == "Run+Equ+Upd") {
    XSPALT("AltFrq", "Specified Frequency", st);
    status = st == 0 ? 0 : 1;
  } else if (code == "Run+Equ+Dir+Fil") {
    std::vector<float> dirs(kEfMaxNames, 0.0f);
    int n = 0, over = 0;
    EFFWDL(kEfMaxNames, n, dirs, over);
    int put = 0;
    XSPRVC("WavDir", dirs, n, put, st);
    status = st == 0 ? 0 : 1;
  } else if (code == "Run+Equ+Acc") {
    // From here a return of true with status 1 means that the command was recognised but not
    // carried out.
    status = 1;
    int remembered = 0;
    RSGDIR(remembered);
    std::vector<float> dirs(kMaxSolverValues), freqs;
    int nd = 0, nf = 0;
    XSGRVC("WavDir", kMaxSolverValues, dirs, nd, st);
    if (st != 0 || nd <= 0) {
      rv::refuse({"No wave directions selected", "The equation solver is terminated"});
      return true;
    }
    const std::string alt = text("AltFrq", 20, st);
    if (st != 0) return true;
    // Mode 2 takes its frequencies from the excitation forces, so freqs stays empty and nf 0
    // unless specified frequencies are chosen.
    int mode = 2;
    if (trimmedView(alt) == "Specified Frequency") {
      mode = 1;
      freqs.assign(kMaxSolverValues, 0.0f);
      XSGRVC("Freq", kMaxSolverValues, freqs, nf, st);
      if (st != 0 && st != 1) return true;
      // An empty frequency column is passed on as a count of 0, which RUNEQS refuses with its own
      // message.
      if (st == 1) nf = 0;
    }
    RUNEQS(mode, freqs, nf, dirs, nd, status);
    if (remembered > 0) RSSDIR(remembered, st);
  } else {
    return false;
  }
  return true;
}

}  // namespace wr
