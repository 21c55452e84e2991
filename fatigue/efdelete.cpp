// fatigue/efdelete.cpp: the DELETE commands of the module: earthquake
// damping functions (EFDLQD), earthquake spectra (EFDLQS), wave spreading
// functions (EFDLSP), wave statistics (EFDLWS) and S-N curves (EFDLSN).
//
// Each deletes the rows named in the dialog's list "Name" with what they
// own: their dynamic arrays, and for wave statistics the Ochi-Hubble shape
// rows of their cells that no other wave statistics names. A function
// delete removes only functions of its own kind: a name that holds a
// function of another kind (a wave spectrum, a shared spectrum shape)
// refuses the whole command and nothing is deleted. Names that no row has
// are skipped. References to a deleted object (a direction's wave
// statistics, a sea state's spreading) are left as they are.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "common/callit.h"
#include "common/messag.h"
#include "database/dedyar.h"
#include "database/ds.h"
#include "database/dsx.h"
#include "fatigue/efaccess.h"
#include "fatigue/efcmds.h"
#include "fatigue/efdialog.h"
#include "fatigue/wstat.h"

namespace wr {
namespace {

enum class Kind { kFunction, kStatistics, kCurve };

struct DeleteKind {
  std::string_view routine;
  std::string_view code;   // "Del+EqD" ...
  Kind kind;
  std::string_view field;  // the name field
  std::string_view type;   // the type prefix of the rows listed and deleted
  int nameLength;
  bool servesUpdate;
  bool servesList;
  std::array<std::string_view, 2> none;  // the report that nothing exists
  std::string_view what;                 // "a" function of this kind
};

constexpr DeleteKind kDamping{"EFDLQD", "Del+EqD", Kind::kFunction, "FUN.NAM", "EQU-DMP",
                              kWsNameLength, false, true, {}, "an earthquake damping function"};
constexpr DeleteKind kSpectrum{"EFDLQS", "Del+EqS", Kind::kFunction, "FUN.NAM", "EQU-SPC",
                               kWsNameLength, false, true, {}, "an earthquake spectrum"};
constexpr DeleteKind kSpreading{"EFDLSP",
                                "Del+Spr",
                                Kind::kFunction,
                                "FUN.NAM",
                                "WAV-SPR",
                                kWsNameLength,
                                true,
                                true,
                                {"No wave spreading function", "exist, thus none can be deleted."},
                                "a wave spreading function"};
constexpr DeleteKind kStatistics{"EFDLWS",
                                 "Del+WaS",
                                 Kind::kStatistics,
                                 "WST.NAM",
                                 "",
                                 kWsNameLength,
                                 true,
                                 true,
                                 {"No wave statistics exist,", "thus none can be deleted."},
                                 ""};
constexpr DeleteKind kCurves{"EFDLSN", "Del+SNC", Kind::kCurve, "SNC.NAM", "", 16, true, false, {}, ""};

struct DeleteState {
  bool spreadingDeleted = false;
  bool statisticsDeleted = false;
};

DeleteState& state() {
  static DeleteState s;
  return s;
}

// The just-deleted flag of the kinds that keep one.
bool* justDeleted(const DeleteKind& k) {
  if (&k == &kSpreading) return &state().spreadingDeleted;
  if (&k == &kStatistics) return &state().statisticsDeleted;
  return nullptr;
}

void fillNames(const DeleteKind& k, int& status) {
  const std::vector<std::string> names = efListNames(k.field, k.type, kEfMaxNames, k.nameLength);
  bool* flag = justDeleted(k);
  if (!names.empty() || flag == nullptr) {
    if (!efPutNames("Name", names)) status = 1;
    return;
  }
  int st = 0;
  AIUNDF("Name", st);
  if (*flag) {
    *flag = false;
    return;
  }
  MSGPUT(k.none[0]);
  MSGAPT(1, k.none[1]);
  MSGUSE(1);
  efRefuse(status);
}

std::string typeOf(int idtab, int iarec) {
  int table = 0, idtyp = 0;
  std::string type(16, ' ');
  if (!efLookUpField("FUN.TYP", table, idtyp)) return type;
  int nchar = 16;
  DSXC1(JGET, idtab, iarec, idtyp, FText(type), nchar);
  return type;
}

// The functions named that hold a function of another kind are reported;
// true when there is none.
bool allOfKind(const DeleteKind& k, int idtab, int idnam, const std::vector<std::string>& names) {
  bool ok = true;
  for (const std::string& name : names) {
    const int iarec = efFindByKey(idtab, idnam, name);
    if (iarec == JNOADR) continue;
    const std::string type = typeOf(idtab, iarec);
    if (trimmedView(type).starts_with(k.type)) continue;
    MSGPUT("Function " + std::string(trimmedView(name)) + " is of type " +
           std::string(trimmedView(type)) + ", not " + std::string(k.what) + ",");
    MSGPUT("and is not deleted. Nothing is deleted.");
    MSGUSE(1);
    ok = false;
  }
  return ok;
}

void deleteStatistics(int idtab, int iarec, std::string name) {
  CALTXT("WSSDEN", FText(name));
  std::vector<std::string> shapes;
  if (const WstFields* w = wstFields()) {
    int n = 0;
    DEDYLN(w->table, iarec, w->spc, n);
    shapes = wsReadNames(iarec, w->spc, n);
  }
  DEDYRD(idtab, iarec);
  if (funFields() != nullptr) wsDeleteUnnamedOchiRows(shapes);
}

void deleteCurve(int idtab, int iarec, std::string name) {
  CALTXT("SNMDSN", FText(name));
  DEDYRD(idtab, iarec);
  MSGPUT("SN-curve");
  MSGAPT(1, trimmedView(name));
  MSGAPT(1, "deleted");
  MSGUSE(0);
}

void deleteNamed(const DeleteKind& k, int& status) {
  std::vector<std::string> names;
  if (!efGetNames("Name", kEfMaxNames, static_cast<std::size_t>(k.nameLength), names)) {
    status = 1;
    return;
  }
  int idtab = 0, idnam = 0;
  if (!efLookUpField(k.field, idtab, idnam)) {
    status = 1;
    return;
  }
  if (k.kind == Kind::kFunction && !allOfKind(k, idtab, idnam, names)) {
    efRefuse(status);
    return;
  }
  for (const std::string& name : names) {
    const int iarec = efFindByKey(idtab, idnam, name);
    if (iarec == JNOADR) continue;
    switch (k.kind) {
      case Kind::kStatistics:
        deleteStatistics(idtab, iarec, name);
        break;
      case Kind::kCurve:
        deleteCurve(idtab, iarec, name);
        break;
      default:
        DEDYRD(idtab, iarec);
    }
  }
  if (bool* flag = justDeleted(k)) *flag = true;
}

void serveDelete(const DeleteKind& k, std::string_view action, int& status) {
  status = 0;
  const std::string_view code = trimmedView(action);
  const std::string head(k.code);
  if (k.servesUpdate && code == head + "+Upd") {
    int st = 0;
    AIUNDF("Name", st);
    if (st != 0) status = 1;
  } else if (k.servesList && code == head + "+Nam+Fil") {
    fillNames(k, status);
  } else if (code == head + "+Acc") {
    deleteNamed(k, status);
  } else {
    efReportIllegal(k.routine, code);
    status = 1;
  }
}

}  // namespace

void EFDLQD(std::string_view action, int& status) { serveDelete(kDamping, action, status); }
void EFDLQS(std::string_view action, int& status) { serveDelete(kSpectrum, action, status); }
void EFDLSP(std::string_view action, int& status) { serveDelete(kSpreading, action, status); }
void EFDLWS(std::string_view action, int& status) { serveDelete(kStatistics, action, status); }
void EFDLSN(std::string_view action, int& status) { serveDelete(kCurves, action, status); }

void resetEfDeleteForTest() { state() = DeleteState{}; }

}  // namespace wr
