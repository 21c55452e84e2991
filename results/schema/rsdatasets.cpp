// results/schema/rsdatasets.cpp: data sets and bodies.
#include "results/schema/rsdatasets.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <vector>

#include "common/messag.h"
#include "common/text_helpers.h"
#include "database/dalib.h"
#include "database/dedict.h"
#include "database/ds.h"
#include "results/schema/rsnames.h"
#include "results/schema/rsschema.h"

namespace wr {
namespace {

constexpr int kCommonDirectory = 1;
constexpr std::string_view kCommonName = "COMMON";
constexpr int kSupNameLength = 16;
constexpr int kSupTextLength = 72;
constexpr int kTypeLength = 16;

// Kinds listed by RSLNAM for "TRC.NAM" without a filter, in this order; the
// names from the third kind on are sorted together.
constexpr std::array<std::string_view, 10> kAllResponseKinds{
    "RIGID-MOTION",    "EXCITATION-FORCE", "MEAN-DRIFT-FORCE", "DRIFT-FORCE",
    "SECTIONAL-FORCE", "SEA-SURFACE-ELEV", "GENERAL-RESPONSE", "RES-VAR",
    "PANEL-PRESSURE",  "RELATIVE-MOTION"};
constexpr int kFirstSortedKind = 2;
constexpr std::array<std::string_view, 7> kDifferenceKinds{
    "QTF-DIF-GENERAL", "QTF-DIF-ACCEL", "QTF-DIF-DISP", "QTF-DIF-VELOCITY",
    "ELEV-DIF",        "MOTION-DIF",    "EXCIT-FOR-DIF"};
constexpr std::array<std::string_view, 7> kSumKinds{
    "QTF-SUM-GENERAL", "QTF-SUM-ACCEL", "QTF-SUM-DISP", "QTF-SUM-VELOCITY",
    "ELEV-SUM",        "MOTION-SUM",    "EXCIT-FOR-SUM"};

// Ids of the register fields in directory 1.
struct SupIds {
  int table = 0;
  int name = 0;
  int directory = 0;
  bool ok = false;
};

struct DataSetState {
  SupIds kept;  // RSSBOD's, after its first successful look-up
};

DataSetState& state() {
  static DataSetState s;
  return s;
}

// The id of a field of the current directory; false when it is unknown.
bool fieldId(std::string_view name, int& idtab, int& idfld) {
  int kind = 0;
  int status = 0;
  DEDIGT(name, idtab, idfld, kind, status);
  return status == 0;
}

SupIds lookUpSup() {
  SupIds ids;
  int nameTable = 0;
  ids.ok = fieldId("SUP.NAM", nameTable, ids.name) &&
           fieldId("SUP.DDS", ids.table, ids.directory) && nameTable == ids.table;
  return ids;
}

// The directory registered under the name (16 characters); false when the
// name is not registered. Directory 1 must be current.
bool registeredDirectory(const SupIds& ids, std::string_view name, int& directory) {
  int ixkey = 0;
  int iarec = JNOADR;
  DSKCH1(ids.table, ids.name, padded(name, kSupNameLength), ixkey, iarec);
  if (iarec == JNOADR) return false;
  DSXI1(JGET, ids.table, iarec, ids.directory, directory);
  return true;
}

int currentDataSet() {
  int iddir = 0;
  RSGDIR(iddir);
  return iddir;
}

// Makes the data set current again (a remembered 0, no current directory,
// changes nothing).
void reselect(int iddir) {
  if (iddir <= 0) return;
  int status = 0;
  RSSDIR(iddir, status);
}

void selectCommon() {
  int status = 0;
  RSSDIR(kCommonDirectory, status);
}

// The names of the register in the order the data sets were registered
// (directory 1 current), without trailing blanks.
std::vector<std::string> namesInRegisterOrder(const SupIds& ids) {
  std::vector<std::string> names;
  char name[kSupNameLength];
  for (int iarec = JNOADR;;) {
    DSADAD(ids.table, JALLNX, iarec);
    if (iarec == JNOADR) break;
    int nchar = kSupNameLength;
    DSXC1(JGET, ids.table, iarec, ids.name, FText(name), nchar);
    names.emplace_back(trimmedView(std::string_view(name, kSupNameLength)));
  }
  return names;
}

// Number of rows of the table of a name field; 0 when the field is unknown.
int rowsOf(std::string_view field) {
  int idtab = 0;
  int idfld = 0;
  if (!fieldId(field, idtab, idfld)) return 0;
  int nrec = 0;
  DSNREC(idtab, nrec);
  return nrec;
}

// Lists the names of one type into names[at ..], within room names in all;
// returns how many were added. The lister writes into a scratch list of no
// more entries than the table has rows, so that it can start at position 0.
int listInto(std::string_view field, std::string_view type, TextArray names, int at, int room) {
  const int left = room - at;
  const int take = std::max(0, std::min(left, rowsOf(field)));
  std::vector<std::string> scratch(static_cast<std::size_t>(take),
                                   std::string(static_cast<std::size_t>(names.length()), ' '));
  int n = 0;
  listRowNames(field, type, take, n, TextArray(std::span<std::string>(scratch)));
  n = std::clamp(n, 0, take);
  for (int i = 0; i < n; ++i) putText(names.element(at + i), scratch[static_cast<std::size_t>(i)]);
  return n;
}

// Sorts names[from .. to-1] with the name sorter.
void sortRange(TextArray names, int from, int to) {
  if (to - from < 2) return;
  std::vector<std::string> scratch;
  scratch.reserve(static_cast<std::size_t>(to - from));
  for (int i = from; i < to; ++i) scratch.emplace_back(view(names.element(i)));
  sortRowNames(to - from, TextArray(std::span<std::string>(scratch)));
  for (int i = from; i < to; ++i)
    putText(names.element(i), scratch[static_cast<std::size_t>(i - from)]);
}

// A text stored up to its last non-blank character, at least one character
// and at most the field's length.
void putTrimmed(int idtab, int iarec, int idfld, std::string_view text, int fieldLength) {
  std::string copy(text);
  int nchar = std::clamp(TRMLEN(text), 1, fieldLength);
  if (copy.size() < static_cast<std::size_t>(nchar))
    copy.resize(static_cast<std::size_t>(nchar), ' ');
  DSXC1(JPUT, idtab, iarec, idfld, FText(copy), nchar);
}

void putInt(int idtab, int iarec, int idfld, int value) { DSXI1(JPUT, idtab, iarec, idfld, value); }

}  // namespace

void RSGDIR(int& iddir) {
  int dbuni = 0;
  DSGDIR(dbuni, iddir);
}

void RSSDIR(int iddir, int& status) { DSSDIR(RSDBUN(), iddir, status); }

void RSSBOD(std::string_view name, int& status) {
  status = 0;
  const int remembered = currentDataSet();
  selectCommon();
  SupIds& ids = state().kept;
  if (!ids.ok) ids = lookUpSup();
  int directory = 0;
  if (!ids.ok || !registeredDirectory(ids, name, directory)) {
    status = 1;
    reselect(remembered);
    return;
  }
  int st = 0;
  RSSDIR(directory, st);
}

void BODDIR(std::string_view operation, std::string_view name, int& iddir, int& status) {
  status = 0;
  const int remembered = currentDataSet();
  selectCommon();
  const SupIds ids = lookUpSup();
  int directory = 0;
  if (ids.ok && registeredDirectory(ids, name, directory)) {
    iddir = directory;
    const std::string_view op = trimmedView(operation);
    if (op == "SET") {
      DACHTC("BODY NAME", name);
      int st = 0;
      RSSDIR(directory, st);
    } else if (op == "GET") {
      reselect(remembered);
    } else {
      MSGPUT("Programming error. Sorry!");
      MSGPUT("Routine BODDIR with a $$$ argument.");
      MSGPUT("Program deliberetly crashed for traceback");
      MSGPUT("Please contact your OMBRA representative");
      MSGFTX(operation);
      MSGUSE(2);
      MSGSYS("BODDIR");
    }
    return;
  }
  MSGPUT("Cannot Find body: $$$$$$$$$$$$$$$$");
  MSGPUT("Please try again!. If in doubt to the body/data set");
  MSGPUT("stored in your database, use : PRINT DATA-SET");
  MSGFTX(name);
  MSGUSE(1);
  reselect(remembered);
  status = 1;
}

void RSSUPP(std::string_view name, int type, int index, std::string_view text, int hierarchy,
            int directory, std::string_view date, int resultsFile, int& status) {
  status = 0;
  static constexpr std::array<std::string_view, 8> kFields{
      "SUP.NAM", "SUP.TYP", "SUP.IDX", "SUP.TXT", "SUP.HIE", "SUP.DDS", "SUP.DAT", "SUP.RIF"};
  std::array<int, 8> id{};
  int idtab = 0;
  for (std::size_t i = 0; i < kFields.size(); ++i) {
    int table = 0;
    if (!fieldId(kFields[i], table, id[i]) || (i > 0 && table != idtab)) {
      status = -1;
      return;
    }
    idtab = table;
  }
  int iarec = JNOADR;
  DSRECN(idtab, iarec, status);
  if (status != 0 || iarec == JNOADR) {
    if (status == 0) status = -1;
    return;
  }
  putTrimmed(idtab, iarec, id[0], name, kSupNameLength);
  putInt(idtab, iarec, id[1], type);
  putInt(idtab, iarec, id[2], index);
  putTrimmed(idtab, iarec, id[3], text, kSupTextLength);
  putInt(idtab, iarec, id[4], hierarchy);
  putInt(idtab, iarec, id[5], directory);
  putTrimmed(idtab, iarec, id[6], date, kSupTextLength);
  putInt(idtab, iarec, id[7], resultsFile);
}

void RSLNAM(std::string_view field, std::string_view filter, int room, int& count,
            TextArray names) {
  count = 0;
  room = std::min(room, names.count());
  const std::string_view f = trimmedView(field);
  const std::string_view t = trimmedView(filter);
  std::span<const std::string_view> kinds;
  int sortedKind = -1;
  if (f == "TRC.NAM" && t.empty()) {
    kinds = kAllResponseKinds;
    sortedKind = kFirstSortedKind;
  } else if (f == "TRC.NAM" && t == "BASIC") {
    kinds = kTrcBasicTypes;
  } else if (f == "2TC.NAM" && t == "DIF") {
    kinds = kDifferenceKinds;
  } else if (f == "2TC.NAM" && t == "SUM") {
    kinds = kSumKinds;
  }
  if (kinds.empty()) {
    count = listInto(field, filter, names, 0, room);
    if (f == "SPP.NAM") sortRange(names, 0, count);
    return;
  }
  int sortFrom = -1;
  for (std::size_t k = 0; k < kinds.size(); ++k) {
    if (static_cast<int>(k) == sortedKind) sortFrom = count;
    count += listInto(field, kinds[k], names, count, room);
    if (count >= room) break;
  }
  if (sortFrom >= 0) sortRange(names, sortFrom, count);
}

void RSLBOD(std::string_view coupling, FText pairCode, FText first, FText second, int& status) {
  status = 0;
  putText(first, "");
  putText(second, "");
  const int remembered = currentDataSet();
  selectCommon();
  const SupIds ids = lookUpSup();
  std::vector<std::string> bodies;
  if (ids.ok) bodies = namesInRegisterOrder(ids);
  reselect(remembered);
  if (auto c = std::find(bodies.begin(), bodies.end(), kCommonName); c != bodies.end())
    bodies.erase(c);

  const std::string_view text = trimmedView(coupling);
  // The second body: the last name equal to the text after the first name
  // and one separator character; -1 when there is none.
  auto secondAfter = [&](std::size_t i) {
    const std::size_t skip = bodies[i].size() + 1;
    const std::string_view rest = skip < text.size() ? text.substr(skip) : std::string_view();
    for (std::size_t j = bodies.size(); j-- > 0;)
      if (!rest.empty() && bodies[j] == rest) return static_cast<int>(j);
    return -1;
  };
  // The first body is a name that begins the text. Where one name begins
  // another, the one that leaves a registered second name, else the one
  // that is the whole text, is taken; otherwise the first in the register.
  int i1 = -1;
  int i2 = -1;
  int whole = -1;
  for (std::size_t i = 0; i < bodies.size() && i2 < 0; ++i) {
    if (bodies[i].empty() || !text.starts_with(bodies[i])) continue;
    if (i1 < 0) i1 = static_cast<int>(i);
    if (whole < 0 && bodies[i].size() == text.size()) whole = static_cast<int>(i);
    if (const int j = secondAfter(i); j >= 0) {
      i1 = static_cast<int>(i);
      i2 = j;
    }
  }
  if (i2 < 0 && whole >= 0) i1 = whole;
  if (i1 < 0) {
    status = -1;
    return;
  }
  putText(first, bodies[static_cast<std::size_t>(i1)]);
  if (i2 < 0) {
    putText(pairCode, coupling);
    return;
  }
  putText(second, bodies[static_cast<std::size_t>(i2)]);
  std::string code = "  .  ";
  NUMFLD(FText(code), 1, 2, i1 + 1);
  NUMFLD(FText(code), 4, 5, i2 + 1);
  putText(pairCode, code);
}

void RSCTYP(std::string_view field, std::string_view type, int& count) {
  count = 0;
  if (trimmedView(type).empty()) {
    count = rowsOf(field);
    return;
  }
  forEachRowOfType(field, type, kTypeLength, [&](int, int, int) {
    ++count;
    return true;
  });
}

void resetDataSetsForTest() { state() = DataSetState{}; }

}  // namespace wr
