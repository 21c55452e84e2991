// fatigue/efaccess.cpp: the module's accessors by name and generated names.
#include "fatigue/efaccess.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "common/growvec.h"
#include "common/messag.h"
#include "common/text_helpers.h"
#include "common/txtlib.h"
#include "database/dedict.h"
#include "database/dedyar.h"
#include "database/ds.h"
#include "results/schema/rsdatasets.h"
#include "results/schema/rsnames.h"

namespace wr {
namespace {

constexpr int kTypeCompareLength = 16;  // EFEXIS compares types over 16 characters
constexpr int kTypeListLength = 72;     // EFFLNA reads types as 72 characters
constexpr int kControlTypeLength = 16;
constexpr int kControlLines = 3;
constexpr int kControlLineLength = 72;
constexpr int kScales = 2;

// The type field of a name field: its first four characters and "TYP".
std::string typeFieldOf(std::string_view field) {
  return std::string(field.substr(0, std::min<std::size_t>(4, field.size()))) + "TYP";
}

struct FieldId {
  int table = 0;
  int field = 0;
};

bool lookUp(std::string_view name, FieldId& id) { return efLookUpField(name, id.table, id.field); }

int findByName(const FieldId& nam, std::string_view name) {
  return efFindByKey(nam.table, nam.field, name);
}

// ---- control data of FUN and DWC ----

// A table of control data: its name and its dynamic arrays, which a row
// made again with more room for parameters keeps.
struct ControlTable {
  std::string_view name;
  std::string_view routine;
  std::array<std::string_view, 2> realArrays;
  std::string_view intArray;  // empty when none
  int missingStatus;          // status of a GET of an unknown name
  bool reportsMissing;        // whether that GET is reported
};
constexpr ControlTable kFun{"FUN", "EFFUND", {"FUN.FRQ", "FUN.AMP"}, {}, -1, true};
constexpr ControlTable kDwc{"DWC", "EFDWCD", {"DWC.DIR", ""}, "DWC.WFD", 1, false};

struct ControlIds {
  int unit = -1;
  int dir = -1;  // directory the ids were looked up in; -1: none yet
  bool known = false;
  int table = 0;
  int nam = 0, typ = 0, txt = 0, scl = 0, par = 0;
  std::array<int, 2> realArrays{};
  int intArray = 0;
};

struct EfAccessState {
  ControlIds fun;
  ControlIds dwc;
  FieldId fwdDir;
  FieldId fwdAng;
  bool fwdKnown = false;
  int stochastic = 1;
};

EfAccessState& state() {
  static EfAccessState s;
  return s;
}

std::string fieldName(std::string_view table, std::string_view field) {
  return std::string(table) + "." + std::string(field);
}

// The field ids of the table in the current directory, looked up again
// when the directory has changed since the last look-up.
const ControlIds& controlIds(const ControlTable& t, ControlIds& ids) {
  int unit = 0;
  int dir = 0;
  DSGDIR(unit, dir);
  if (ids.dir == dir && ids.unit == unit) return ids;
  ids = ControlIds{};
  ids.unit = unit;
  ids.dir = dir;
  FieldId f;
  bool ok = true;
  const auto get = [&](std::string_view name, int& into) {
    if (name.empty()) return;
    if (lookUp(name, f)) {
      into = f.field;
      ids.table = f.table;
    } else {
      ok = false;
    }
  };
  get(fieldName(t.name, "PAR"), ids.par);
  get(fieldName(t.name, "SCL"), ids.scl);
  get(fieldName(t.name, "TXT"), ids.txt);
  get(fieldName(t.name, "TYP"), ids.typ);
  get(fieldName(t.name, "NAM"), ids.nam);
  for (std::size_t i = 0; i < t.realArrays.size(); ++i) get(t.realArrays[i], ids.realArrays[i]);
  get(t.intArray, ids.intArray);
  ids.known = ok;
  return ids;
}

// A new row of the table with room for npar parameters; JNOADR and the
// database's status when it cannot be made.
int newControlRow(const ControlIds& ids, int npar, int& status) {
  const std::array<int, 1> size{npar};
  const std::array<int, 1> field{ids.par};
  int iarec = JNOADR;
  DEDYRV(ids.table, 1, size, field, iarec, status);
  if (status == 0 && iarec == JNOADR) status = -1;
  return iarec;
}

void putName(const ControlIds& ids, int iarec, std::string_view name) {
  std::string n = padded(name, 8);
  int nchar = static_cast<int>(n.size());
  DSXC1(JPUT, ids.table, iarec, ids.nam, FText(n), nchar);
}

// The row made again with room for npar parameters: a new row takes over
// the dynamic arrays of the old one, which is then deleted, and the name.
int remakeControlRow(const ControlTable& t, const ControlIds& ids, int old, std::string_view name,
                     int npar, int& status) {
  const int row = newControlRow(ids, npar, status);
  if (row == JNOADR) return JNOADR;
  for (std::size_t i = 0; i < t.realArrays.size(); ++i) {
    if (t.realArrays[i].empty()) continue;
    int n = 0;
    DEDYLN(ids.table, old, ids.realArrays[i], n);
    if (n <= 0) continue;
    std::vector<float> v(static_cast<std::size_t>(n));
    DEDYAR(JGET, ids.table, old, ids.realArrays[i], 1, n, v);
    DEDYAR(JAPP, ids.table, row, ids.realArrays[i], 1, n, v);
  }
  if (!t.intArray.empty()) {
    int n = 0;
    DEDYLN(ids.table, old, ids.intArray, n);
    if (n > 0) {
      std::vector<int> v(static_cast<std::size_t>(n));
      DEDYIA(JGET, ids.table, old, ids.intArray, 1, n, v);
      DEDYIA(JAPP, ids.table, row, ids.intArray, 1, n, v);
    }
  }
  DEDYRD(ids.table, old);
  putName(ids, row, name);
  return row;
}

void controlData(const ControlTable& t, ControlIds& cache, std::string_view option,
                 std::string_view name, FText type, TextArray txt, std::span<int> scl, int& npar,
                 std::span<float> par, int& status) {
  status = 0;
  const bool put = trimmedView(option) == "PUT";
  const ControlIds& ids = controlIds(t, cache);
  if (!ids.known) {
    MSGPUT("S/R $$$$$$, Call to DEDIGT, Status = $$$$$");
    MSGFTX(t.routine);
    MSGFIN(-1);
    MSGUSE(2);
    if (!put) npar = 0;
    status = -2;
    return;
  }
  const int want = std::clamp(npar, 0, static_cast<int>(par.size()));
  int iarec = findByName(FieldId{ids.table, ids.nam}, name);
  if (iarec == JNOADR) {
    if (!put) {
      status = t.missingStatus;
      if (t.reportsMissing) {
        MSGPUT("Function named $$$$$$$$ does not exist");
        MSGPUT("No function control data return");
        MSGFTX(name);
        MSGUSE(2);
        npar = 0;
      }
      return;
    }
    iarec = newControlRow(ids, want, status);
    if (iarec == JNOADR) return;
    putName(ids, iarec, name);
  } else if (put) {
    int allocated = 0;
    int current = 0;
    DSXVLN(ids.table, iarec, ids.par, allocated, current);
    if (allocated < want) {
      iarec = remakeControlRow(t, ids, iarec, name, want, status);
      if (iarec == JNOADR) return;
    }
  }
  const int op = put ? JPUT : JGET;
  int nchar = std::min(kControlTypeLength, static_cast<int>(type.size()));
  DSXC1(op, ids.table, iarec, ids.typ, type, nchar);
  int nval = kControlLines;
  nchar = kControlLineLength;
  DSXCA1(op, ids.table, iarec, ids.txt, txt, kControlLines, nval, nchar);
  nval = kScales;
  DSXIA1(op, ids.table, iarec, ids.scl, scl, kScales, nval);
  nval = want;
  DSXRA1(op, ids.table, iarec, ids.par, par, want, nval);
  // A put leaves the row holding the values given; a get gives no more
  // than the row holds.
  npar = put ? want : std::min(want, std::max(nval, 0));
}

}  // namespace

bool EFEXIS(std::string_view field, std::string_view type, std::string_view name) {
  FieldId nam;
  if (!lookUp(field, nam)) return false;
  const std::string_view prefix =
      trimmedView(type.substr(0, std::min<std::size_t>(type.size(), kTypeCompareLength)));
  const bool anyName = trimmedView(name).empty();
  if (prefix.empty()) {
    if (!anyName) return findByName(nam, name) != JNOADR;
    int n = 0;
    DSNREC(nam.table, n);
    return n > 0;
  }
  FieldId typ;
  if (!lookUp(typeFieldOf(field), typ)) return false;
  if (anyName) {
    bool found = false;
    forEachRowOfType(field, prefix, kTypeCompareLength, [&](int, int, int) {
      found = true;
      return false;
    });
    return found;
  }
  const int iarec = findByName(nam, name);
  if (iarec == JNOADR) return false;
  std::string stored(kTypeCompareLength, ' ');
  int nchar = kTypeCompareLength;
  DSXC1(JGET, typ.table, iarec, typ.field, FText(stored), nchar);
  return std::string_view(stored).substr(0, prefix.size()) == prefix;
}

void EFFLNA(std::string_view field, std::string_view type, int mtxt, int& ntxt, TextArray txt,
            bool usevec) {
  // The data-set routines' own lister does the walk, the reports and the
  // sort; into the growable list it gets the list, grown first to hold every
  // name of the type.
  if (usevec) {
    int rows = 0;
    forEachRowOfType(field, type, kTypeListLength, [&](int, int, int) {
      ++rows;
      return true;
    });
    std::int64_t st = 0;
    if (rows > VCTSIZ()) VCTGRW(rows, st);
    const TextVectorView& list = VCTLST();
    const std::int64_t room = std::min<std::int64_t>(rows, VCTSIZ());
    txt = TextArray(std::span<char>(list.data, static_cast<std::size_t>(room * list.len)),
                    static_cast<int>(list.len));
    mtxt = static_cast<int>(room);
  }
  standInNameLister(field, type, mtxt, ntxt, txt);
}

void EFFUND(std::string_view option, std::string_view name, FText type, TextArray txt,
            std::span<int> scl, int& npar, std::span<float> par, int& status) {
  controlData(kFun, state().fun, option, name, type, txt, scl, npar, par, status);
}

void EFDWCD(std::string_view option, std::string_view name, FText type, TextArray txt,
            std::span<int> scl, int& npar, std::span<float> par, int& status) {
  controlData(kDwc, state().dwc, option, name, type, txt, scl, npar, par, status);
}

void EFFWDL(int nmax, int& ndir, std::span<float> dirs, int& nover) {
  EfAccessState& s = state();
  ndir = 0;
  nover = 0;
  if (!s.fwdKnown) s.fwdKnown = lookUp("FWD.DIR", s.fwdDir) && lookUp("FWD.ANG", s.fwdAng);
  if (!s.fwdKnown) return;
  int n = 0;
  DSNREC(s.fwdDir.table, n);
  const int room = std::min(nmax, static_cast<int>(dirs.size()));
  ndir = std::clamp(n, 0, std::max(room, 0));
  for (int i = 1; i <= ndir; ++i) {
    int iarec = JNOADR;
    DSADIX(s.fwdDir.table, s.fwdDir.field, JNONE, i, iarec);
    float angle = 0.0f;
    DSXR1(JGET, s.fwdAng.table, iarec, s.fwdAng.field, angle);
    // 5729.5776 is 18000 / pi in single precision; the product is rounded
    // to whole hundredths of a degree, halves away from zero.
    const float hundredths = angle * 5729.5776f;
    float deg = static_cast<float>(std::lround(hundredths)) / 100.0f;
    if (std::fabs(deg) < 0.001f) deg = 0.0f;
    dirs[static_cast<std::size_t>(i - 1)] = deg;
  }
  if (n > ndir) nover = n - ndir;
}

int RGENUM(std::string_view name, int& num, int& status) {
  status = 0;
  num = TXCTOI(name.size() > 3 ? name.substr(3) : std::string_view(), status);
  if (status != 0) status = -1;
  return num;
}

void RGENAM(int kind, int num, FText name, int& status) {
  status = 0;
  std::string prefix;
  switch (kind) {
    case 0:
      prefix = std::string(trimmedView(view(name)).substr(0, 3));
      break;
    case 4:
      prefix = "IRC";
      break;
    case 5:
      prefix = "IRS";
      break;
    case 6:
      prefix = "ISR";
      break;
    default:
      return;
  }
  putText(name, padded(prefix, 3));
  if (name.size() <= 3) return;
  FText number = name.subspan(3);
  if (num >= 1 && num <= 99999) {
    int count = 0;
    TXITOC(num, "Right", number, 5, count);
  } else {
    std::fill_n(number.begin(), std::min<std::size_t>(5, number.size()), '*');
    status = -1;
  }
}

int EFLIDX(std::string_view name, TextArray list, int n) {
  const std::string_view wanted = trimmedView(name);
  const int count = std::min(n, list.count());
  for (int i = 0; i < count; ++i) {
    if (trimmedView(view(list.element(i))) == wanted) return i + 1;
  }
  return -1;
}

void EFSTCH(std::string_view option, int& value) {
  if (trimmedView(option) == "GET") {
    value = state().stochastic;
  } else {
    state().stochastic = value != 0 ? 1 : 0;
  }
}

void FGCADR(std::string_view kind, std::string_view name, int& idir, int& iarec, int& status) {
  static constexpr std::array<std::string_view, 6> kKinds{"MEM", "SEC", "JNT", "MAT", "TYP", "SNC"};
  const std::string_view k = kind.substr(0, std::min<std::size_t>(3, kind.size()));
  if (std::find(kKinds.begin(), kKinds.end(), k) == kKinds.end()) {
    MSGPUT("Programming error. Sorry!");
    MSGPUT("Routine FGCADR with a $$$ argument.");
    MSGFTX(kind);
    MSGPUT("Program deliberately crashed for traceback");
    MSGPUT("Please contact your OMBRA representative");
    MSGUSE(0);
    MSGSYS("SFCADR");
  }
  int current = 0;
  RSGDIR(current);
  idir = current;
  iarec = JNOADR;
  RSSDIR(1, status);
  // Without the common data set nothing is looked up: a body's data set
  // never answers for it.
  if (status != 0) return;
  std::array<std::string_view, 2> fields{};
  if (k == "SNC") {
    fields = {"SNC.NAM", "SN2.NAM"};
  } else if (k == "TYP") {
    fields = {"MEM.TYP", ""};
  }
  const std::string own = std::string(k) + ".NAM";
  if (fields[0].empty()) fields[0] = own;
  for (const std::string_view f : fields) {
    FieldId id;
    if (f.empty() || !lookUp(f, id)) {
      if (f == "SNC.NAM") break;  // no S-N curve table: SN2 is not consulted
      continue;
    }
    iarec = findByName(id, name);
    if (iarec != JNOADR) break;
  }
  if (iarec != JNOADR) {
    idir = 1;
  } else {
    status = -2;
  }
  int st = 0;
  RSSDIR(current, st);
}

bool efLookUpField(std::string_view name, int& table, int& field) {
  int kind = 0;
  int status = 0;
  DEDIGT(name, table, field, kind, status);
  return status == 0;
}

int efFindByKey(int idtab, int idfld, std::string_view name) {
  // The key search takes a key at least as long as the field and cuts it
  // there; 80 characters is the longest character key.
  constexpr std::size_t kLongestKey = 80;
  const std::string key = padded(name, std::max(name.size(), kLongestKey));
  int ix = 0;
  int iarec = JNOADR;
  DSKCH1(idtab, idfld, key, ix, iarec);
  return iarec;
}

void resetEfAccessForTest() { state() = EfAccessState{}; }

}  // namespace wr
