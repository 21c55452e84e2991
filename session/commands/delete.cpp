// session/commands/delete.cpp: DELETE (PCDELF) and the deletion of one
// result object with its data records (RSDELF). Only objects the user
// created are offered: the lists filter by the created types.
#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <vector>

#include "common/messag.h"
#include "database/dalib.h"
#include "database/dedict.h"
#include "database/dedyar.h"
#include "database/ds.h"
#include "fatigue/efaccess.h"
#include "session/commands/pccmds.h"
#include "session/commands/pccommon.h"
#include "ui/framework/base/binding.h"

namespace wr {

namespace {

// One row steers a whole delete: PCDELF looks for code inside the action code, lists with field
// and filter, passes type to RSDELF to pick the tables, and words its messages with text. An empty
// filter means the name list is asked for without a type.
struct Kind {
  std::string_view code, text, field, filter, type;
  bool common;    // listed and deleted in the common data set
  int numbered;   // RGENAM kind of a numbered object, 0 for names
};
// Tried in this order: the first code found in the action code decides.
constexpr std::array<Kind, 10> kKinds{{
    {"LTR+RVa", "L-T-R Response Variable", "LTC.NAM", "RESPONSE", "RESPONSE", false, 0},
    {"LTR+Sla", "L-T-R Slamming", "LTC.NAM", "SLAMMING", "SLAMMING", false, 0},
    {"RCS", "Response Co Spectrum", "FUN.NAM", "RES-SPC-CROSS", "RES-SPC-CROSS", false, 4},
    {"RSp", "Response Spectrum", "FUN.NAM", "RES-SPC-AUTO", "RES-SPC-AUTO", false, 5},
    {"RVa", "Response Variable", "TRC.NAM", "RES-VAR", "RES-VAR", false, 0},
    {"STR", "Short Term Response", "FUN.NAM", "SHO-TRM-RESP", "SHO-TRM-RESP", false, 6},
    {"SPP", "Specific Point", "SPP.NAM", "", "SPEC-POINT", true, 0},
    {"WSP", "Wave Spectrum", "FUN.NAM", "WAV-SPC", "WAV-SPC", true, 0},
    {"Wor", "Workability Analysis", "WAC.NAM", "", "WORK-ANALY", false, 0},
    {"LTF", "Long Term Fatigue", "FAC.NAM", "", "FAT-CALC", false, 0},
}};

// Whether the last accepted delete removed something: it silences the
// message of the empty list that follows it.
bool& lastDeleteSucceeded() {
  // One flag for the whole process, false at start. The accept phase of PCDELF writes it, the fill
  // phase reads it, and pc::resetDeleteState clears it.
  static bool done = false;
  return done;
}

// A failed lookup gives 0, which RSDELF treats as "table not present" and turns into status 1.
int tableOf(std::string_view name) {
  int idtab = 0, idfld = 0, kind = 0, st = 0;
  DEDIGT(name, idtab, idfld, kind, st);
  return st == 0 ? idtab : 0;
}
// Same lookup as tableOf, but it answers the field number, so the name has to be qualified, as in
// "LTC.NAM".
int fieldOf(std::string_view name) {
  int idtab = 0, idfld = 0, kind = 0, st = 0;
  DEDIGT(name, idtab, idfld, kind, st);
  return st == 0 ? idfld : 0;
}

// The element of the integer array setting for data set d.
int counterOf(std::string_view key, int d) {
  // Any read that does not deliver exactly one value counts as 0, so a setting that was not stored
  // acts as a counter of zero.
  int v = 0, n = 0, st = 0;
  DAGEIA(key, 1, d, n, std::span<int>(&v, 1), st);
  return n == 1 ? v : 0;
}

}  // namespace

void pc::resetDeleteState() { lastDeleteSucceeded() = false; }

// Status is 0 when deleted, 1 when the table or the object is not found, and -1 for an unknown
// type. No data set is selected here, so the caller has to select the right one first, as PCDELF
// does for the common kinds.
void RSDELF(std::string_view name, std::string_view type, int& status) {
  status = 0;
  const std::string_view t = trimmedView(type);
  // The object row lies in table; address is the field of that row listing the data records, and
  // data is the table holding them. With an empty address the row alone is deleted.
  struct Target {
    std::string_view table, address, data;
  } target;
  if (t == "RESPONSE" || t == "SLAMMING")
    target = {"LTC", "LTC.LTD", "LTD"};
  else if (t == "RES-SPC-CROSS" || t == "RES-SPC-AUTO" || t == "SHO-TRM-RESP" ||
           t.starts_with("WAV-SPC"))
    target = {"FUN", "", ""};
  else if (t == "RES-VAR")
    target = {"TRC", "TRC.TFD", "TRD"};
  else if (t.starts_with("QTF"))
    target = {"2TC", "2TC.TFD", "2TD"};
  else if (t == "SPEC-POINT")
    target = {"SPP", "", ""};
  else if (t == "WORK-ANALY")
    target = {"WAC", "WAC.WAD", "WAD"};
  else if (t == "FAT-CALC")
    target = {"FAC", "FAC.FAD", "FAD"};
  else {
    MSGPUT("RSDELF called with illegal type:");
    MSGPUT(t);
    MSGUSE(2);
    status = -1;
    return;
  }
  const int idtab = tableOf(target.table);
  const int idnam = fieldOf(std::string(target.table) + ".NAM");
  if (idtab == 0 || idnam == 0) {
    status = 1;
    return;
  }
  // Preset to JNOADR so that a name without a match is recognised below and nothing is deleted.
  int ix = 0, row = JNOADR;
  DSKCH1(idtab, idnam, padded(name, 8), ix, row);
  if (row == JNOADR) {
    status = 1;
    return;
  }
  if (!target.address.empty()) {
    const int idadr = fieldOf(target.address);
    const int iddat = tableOf(target.data);
    int total = 0;
    DEDYLN(idtab, row, idadr, total);
    std::array<int, 20> block{};
    // Addresses are read in blocks of 20. With total 45 the passes start at 1, 21 and 41 and ask
    // for 20, 20 and 5.
    for (int pos = 1; pos <= total; pos += 20) {
      int n = std::min(20, total - pos + 1);
      DEDYIA(JGET, idtab, row, idadr, pos, n, block);
      for (int k = 0; k < std::min(n, 20); ++k)
        if (block[static_cast<std::size_t>(k)] != JNOADR) DEDYRD(iddat, block[static_cast<std::size_t>(k)]);
    }
  }
  // The row goes after its data records, because their addresses are read from it; deleted
  // earlier, the records could no longer be found.
  DEDYRD(idtab, row);
  const std::string_view counter =
      t == "RES-SPC-AUTO" ? "MAX_RE_SPEC" : (t == "RES-SPC-CROSS" ? "MAX_CO_SPEC" : "");
  if (!counter.empty()) {
    // The counter drops by one per deleted spectrum and stops at 0. Deleting 5, 6 and 7 with a
    // counter of 7 leaves 4, which fits because PCDELF accepts nothing but an unbroken run ending
    // at the highest number.
    const int d = std::max(pc::currentDataSet(), 1);
    const int v = std::max(counterOf(counter, d) - 1, 0);
    int st = 0;
    DAPUIA(counter, 1, std::span<const int>(&v, 1), d, st);
  }
}

void PCDELF(FText action, int& status) {
  status = 0;
  const std::string code = pc::actionOf(action);
  // Taken before select(1) can change the current data set; the spectra check below asks it for
  // the remembered one.
  pc::KeepDataSet keep;
  const std::string_view field = XSTEST("IDENT", "Name") == -1 ? "Name" : "Numb";
  int st = 0;
  // Handled before the kind is looked up, so an update needs no row in kKinds.
  if (pc::endsWith(code, "Upd")) {
    AIUNDF(field, st);
    if (st == 0 && code == "Del+RVa+Upd") AIUNDF("Nam2", st);
    status = st == 0 ? 0 : 1;
    return;
  }
  // "Del+LTR+RVa+Acc" contains both "LTR+RVa" and "RVa". The long-term rows stand first in the
  // table, so it deletes an L-T-R variable and not a plain one.
  const Kind* kind = nullptr;
  for (const Kind& k : kKinds)
    if (pc::contains(code, k.code)) {
      kind = &k;
      break;
    }
  if (kind == nullptr) {
    MSGPUT("The delete action:");
    MSGPUT(code);
    MSGPUT("is not implemented.");
    MSGUSE(1);
    status = 1;
    return;
  }
  const bool fill = pc::endsWith(code, "Fil");
  const bool accept = pc::endsWith(code, "Acc");
  if (!fill && !accept) {
    refuseActionCode("PCDELF", action, status);
    return;
  }
  std::string_view listField = kind->field, filter = kind->filter, type = kind->type;
  std::string_view nameField = field;
  // Second-order variables share the "RVa" row but live in another table and field. They are
  // chosen by an Order starting with "S" or by the "+Na2+Fil" list; if Order cannot be read, the
  // first-order values stay.
  if (kind->code == "RVa") {
    std::string order(50, ' ');
    XSGALT("Order", FText(order), st);
    if ((st == 0 && trimmedView(order).starts_with("S")) || pc::endsWith(code, "+Na2+Fil")) {
      listField = "2TC.NAM";
      filter = "QTF";
      type = "QTF";
      nameField = "Nam2";
    }
  }
  if (kind->common) pc::KeepDataSet::select(1);
  auto& names = pc::PCWORK().names;
  auto& numbers = pc::PCWORK().ints;
  if (fill) {
    // The names land in the shared work area, from which the code below takes them, so nothing in
    // between may refill it.
    const int n = pc::listNames(listField, filter);
    if (n == 0) {
      AIUNDF(nameField, st);
      if (lastDeleteSucceeded() || kind->code == "RVa") return;
      MSGPUT("No " + std::string(kind->text) + " exist, thus none can be deleted.");
      MSGUSE(1);
      status = 1;
      return;
    }
    int put = 0;
    if (kind->numbered != 0) {
      for (int i = 0; i < n; ++i) {
        int num = 0, rs = 0;
        RGENUM(names[static_cast<std::size_t>(i)].substr(0, 8), num, rs);
        numbers[static_cast<std::size_t>(i)] = num;
      }
      XSPIVC(nameField, numbers, n, put, st);
    } else {
      st = pc::putNames(nameField, n);
    }
    status = st == 0 ? 0 : 1;
    return;
  }
  // Accept: the chosen names or numbers.
  int n = 0;
  // Numbers are turned back into names in the same slots, so the delete loop below works alike for
  // numbered and named objects.
  if (kind->numbered != 0) {
    XSGIVC(nameField, pc::kWorkRoom, numbers, n, st);
    for (int i = 0; i < n && st == 0; ++i) {
      std::string name(8, ' ');
      int rs = 0;
      RGENAM(kind->numbered, numbers[static_cast<std::size_t>(i)], FText(name), rs);
      names[static_cast<std::size_t>(i)] = padded(name, 72);
    }
  } else {
    XSGTVC(nameField, pc::kWorkRoom, names, n, st);
  }
  if (st != 0 || n == 0) {
    // Status 1 and an empty selection both lead to the "has been selected" message; other failures
    // return without one.
    if (st != 0 && st != 1) {
      status = 1;
      return;
    }
    MSGPUT("No");
    MSGAPT(1, kind->text);
    MSGAPT(1, "has been selected");
    MSGPUT(" ");
    MSGUSE(2);
    AINTRY(1);
    status = 1;
    return;
  }
  if (kind->code == "RCS" || kind->code == "RSp") {
    // Numbered spectra are deleted from the top only.
    const int highest = counterOf(kind->code == "RCS" ? "MAX_CO_SPEC" : "MAX_RE_SPEC",
                                  std::max(keep.remembered(), 1));
    // With highest 7, the choice 5, 6, 7 passes; 5, 7 fails on the gap and 5, 6 because it stops
    // short of 7. The index is valid because n is at least 1 here.
    bool ok = numbers[static_cast<std::size_t>(n - 1)] == highest;
    for (int i = 1; i < n && ok; ++i)
      ok = numbers[static_cast<std::size_t>(i)] == numbers[static_cast<std::size_t>(i - 1)] + 1;
    if (!ok) {
      MSGPUT("Cannot perform this delete");
      MSGAPT(1, "operation.");
      MSGPUT("The response spectra to be");
      MSGAPT(1, "deleted have ");
      MSGAPT(1, "to be numbered in");
      MSGAPT(1, "stricly increasing order, up ");
      MSGAPT(1, "to, and including, the highest");
      MSGAPT(1, "number.");
      MSGUSE(2);
      status = 1;
      return;
    }
  }
  int deleted = 0;
  // A failing object is reported and the loop goes on with the next.
  for (int i = 0; i < n; ++i) {
    const std::string name = names[static_cast<std::size_t>(i)].substr(0, 8);
    int ds = 0;
    RSDELF(name, type, ds);
    if (ds == 0) ++deleted;
    MSGPUT(ds == 0 ? "Deleted" : "Cannot delete");
    MSGAPT(1, std::string(kind->text) + ": $$$$$$$$");
    if (kind->numbered != 0)
      MSGFIN(numbers[static_cast<std::size_t>(i)]);
    else
      MSGFTX(name);
    MSGUSE(0);
  }
  lastDeleteSucceeded() = deleted > 0;
  // A partial delete keeps status 0, so that a replay deletes the same;
  // nothing deleted is not journalled as done.
  status = deleted > 0 ? 0 : 1;
}

}  // namespace wr
