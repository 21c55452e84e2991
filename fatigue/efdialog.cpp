// fatigue/efdialog.cpp: the column, list and report helpers of the module's
// command routines.
#include "fatigue/efdialog.h"

#include <algorithm>

#include "common/messag.h"
#include "common/txtlib.h"
#include "database/ds.h"
#include "database/dsx.h"
#include "fatigue/efaccess.h"
#include "fatigue/sncurve.h"

namespace wr {
namespace {

// The size is asked first, so an empty field, or one whose size cannot be had, gives an empty
// column and true. Only a failure of the read itself gives false. The get argument is the one part
// that differs between reals and integers.
template <typename T, typename Get>
bool getColumn(std::string_view ident, int max, std::vector<T>& values, Get get) {
  values.clear();
  int count = 0;
  int length = 0;
  int st = 0;
  XSGSIZ(ident, count, length, st);
  if (st != 0 || count == 0) return true;
  // The read writes into existing elements through a span and cannot grow the vector, so room for
  // max values is made beforehand.
  values.assign(static_cast<std::size_t>(std::max(max, 0)), T{});
  int n = 0;
  get(ident, max, values, n, st);
  // The unused tail is cut off before the status is tested, so a failed read still leaves the
  // values that arrived. With max 5 and a reported n of 7, five values are kept.
  values.resize(static_cast<std::size_t>(std::clamp(n, 0, max)));
  return st == 0;
}

}  // namespace

bool efGetReals(std::string_view ident, int max, std::vector<float>& values) {
  return getColumn(ident, max, values, [](std::string_view id, int m, std::span<float> v, int& n,
                                          int& st) { XSGRVC(id, m, v, n, st); });
}

bool efGetInts(std::string_view ident, int max, std::vector<int>& values) {
  return getColumn(ident, max, values, [](std::string_view id, int m, std::span<int> v, int& n,
                                          int& st) { XSGIVC(id, m, v, n, st); });
}

bool efPutReals(std::string_view ident, const std::vector<float>& values) {
  int put = 0;
  int st = 0;
  // Success is judged by the status alone; the count in put is not passed back.
  XSPRVC(ident, values, static_cast<int>(values.size()), put, st);
  return st == 0;
}

bool efPutInts(std::string_view ident, const std::vector<int>& values) {
  int put = 0;
  int st = 0;
  XSPIVC(ident, values, static_cast<int>(values.size()), put, st);
  return st == 0;
}

bool efGetNames(std::string_view ident, int max, std::size_t length,
                std::vector<std::string>& names) {
  // Each string already has its full width, because the read fills the texts in place. Unlike the
  // column reads, this one does not ask for the size first; efSelection does that before calling
  // it.
  names.assign(static_cast<std::size_t>(std::max(max, 0)), std::string(length, ' '));
  int n = 0;
  int st = 0;
  XSGTVC(ident, max, names, n, st);
  names.resize(static_cast<std::size_t>(std::clamp(n, 0, max)));
  return st == 0;
}

bool efPutNames(std::string_view ident, const std::vector<std::string>& names) {
  int put = 0;
  int st = 0;
  XSPTVC(ident, names, static_cast<int>(names.size()), put, st);
  return st == 0;
}

std::vector<std::string> efListNames(std::string_view field, std::string_view type, int room,
                                     int length) {
  std::vector<std::string> names(static_cast<std::size_t>(std::max(room, 0)),
                                 std::string(static_cast<std::size_t>(length), ' '));
  int n = 0;
  // With no room the list routine is not called and the result is an empty list.
  if (room > 0) EFFLNA(field, type, room, n, TextArray(std::span<std::string>(names)), false);
  names.resize(static_cast<std::size_t>(std::clamp(n, 0, room)));
  return names;
}

void efMarkUndefined(std::string_view ident, int& status) {
  // The local status keeps a success here from wiping out a 1 set by an earlier step.
  int st = 0;
  AIUNDF(ident, st);
  if (st != 0) status = 1;
}

void efRefuseNone(std::string_view what, int& status) {
  MSGPUT(what);
  MSGPUT(" ");
  MSGUSE(2);
  efRefuse(status);
}

bool efSelection(std::string_view ident, std::size_t length, std::string_view none,
                 std::vector<std::string>& names, int& status) {
  int count = 0, longest = 0, st = 0;
  XSGSIZ(ident, count, longest, st);
  // A field with entries that cannot be read gives status 1 without the "none selected" text. A
  // field whose size cannot be had is treated as having no selection and is refused with the text.
  if (st == 0 && count > 0 && !efGetNames(ident, kEfMaxNames, length, names)) {
    status = 1;
    return false;
  }
  // When the read was skipped, the caller's vector may still hold old names, which would pass for
  // a selection.
  if (st != 0 || count == 0) names.clear();
  if (names.empty()) {
    efRefuseNone(none, status);
    return false;
  }
  // A true result means at least one name, and callers rely on that when they use front() and
  // back().
  return true;
}

void efFillFunctions(std::string_view ident, std::string_view type, int& status) {
  if (!efPutNames(ident, efListNames("FUN.NAM", type, kEfMaxNames, 8))) status = 1;
}

void efFillCurves(std::string_view ident, int& status) {
  SncFields f;
  std::vector<std::string> names;
  if (resolveSncFields(f)) {
    // If the curve fields cannot be resolved, this part is skipped and an empty list is put into
    // the field.
    int rows = 0;
    DSNREC(f.table, rows);
    for (int ix = 1; ix <= rows; ++ix) {
      // The test comes before a row is added, so exactly kEfMaxNames curves give no report. One
      // more row brings the report, and the loop ends with the list full.
      if (static_cast<int>(names.size()) == kEfMaxNames) {
        MSGPUT("Maximum number of SN-curve names which");
        MSGPUT("may be transferred are ........: $$$$$");
        MSGPUT("Number of SN-curves stored are.: $$$$$");
        // The two numbers fill the $$$$$ places in the order of the texts: the limit first, then
        // the rows stored.
        MSGFIN(kEfMaxNames);
        MSGFIN(rows);
        MSGUSE(2);
        break;
      }
      int iarec = JNOADR;
      // ix is a position in the key order of the name field, counted from 1; DSADIX turns it into
      // the row address that DSXC1 needs.
      DSADIX(f.table, f.nam, JNONE, ix, iarec);
      std::string name(kSnNameLength, ' ');
      int nchar = kSnNameLength;
      DSXC1(JGET, f.table, iarec, f.nam, FText(name), nchar);
      TXEDIT(FText(name), "Left");
      names.push_back(name);
    }
  }
  if (!efPutNames(ident, names)) status = 1;
}

void efReportIllegal(std::string_view routine, std::string_view action) {
  MSGPUT("Callback to S/R " + std::string(routine) + " is illegal. Action code:");
  MSGPUT(trimmedView(action));
  MSGUSE(5);
}

void efServe(std::string_view routine, std::string_view action, std::span<const EfAction> table,
             int& status) {
  // Work routines only have to set the status when something fails, because it starts at 0 here.
  status = 0;
  const std::string_view code = trimmedView(action);
  for (const EfAction& a : table) {
    // The first entry with the code wins and ends the search, so a second entry with the same code
    // would never run.
    if (a.code != code) continue;
    a.work(status);
    return;
  }
  efReportIllegal(routine, code);
  status = 1;
}

}  // namespace wr
