// database/daadm.cpp: the session administration record: table ADM, one
// record per session that opened the database.
#include "database/daadm.h"

#include <algorithm>
#include <array>
#include <string>

#include "common/banner.h"
#include "common/strpar.h"
#include "common/text_helpers.h"
#include "common/versions.h"
#include "database/dedict.h"
#include "database/ds.h"
#include "database/ds_internal.h"
#include "database/dsx.h"

namespace wr {
namespace {

// Field order of ADM, with the text lengths (JNONE for the integers).
enum Field { kINX = 0, kAPN, kDBV, kAPV, kDSV, kUSR, kDTA, kDTE, kTTL, kFieldCount };
// Indexed by Field, as is kLength: a change of order must be made in the enum and in both tables.
constexpr std::array<std::string_view, kFieldCount> kNames{
    "ADM.INX", "ADM.APN", "ADM.DBV", "ADM.APV", "ADM.DSV",
    "ADM.USR", "ADM.DTA", "ADM.DTE", "ADM.TTL"};
constexpr std::array<int, kFieldCount> kLength{JNONE, 16, JNONE, 16, 16, 72, 24, 24, 72};

// Filled by admIds at the start of a call and passed to the helpers below; the ids are not kept
// between calls.
struct AdmIds {
  int tab = 0;
  std::array<int, kFieldCount> f{};
};

// The ids of ADM in the current directory; false when the dictionary does
// not know them.
bool admIds(AdmIds& ids) {
  for (int i = 0; i < kFieldCount; ++i) {
    int kind = 0;
    int st = 0;
    DEDIGT(kNames[static_cast<std::size_t>(i)], ids.tab, ids.f[static_cast<std::size_t>(i)], kind,
           st);
    // Stops at the first unknown name, which leaves ids partly filled; callers return without
    // using them.
    if (st != 0) return false;
  }
  return true;
}

int fieldOf(const AdmIds& ids, Field f) { return ids.f[static_cast<std::size_t>(f)]; }
int lengthOf(Field f) { return kLength[static_cast<std::size_t>(f)]; }

// Writes the text into the field with the length of its non-blank part (at
// least 1, at most the field's length).
void putAdmText(const AdmIds& ids, int iarec, Field f, std::string_view text) {
  std::string t = padded(text, static_cast<std::size_t>(lengthOf(f)));
  // LSTNBL gives 0 for a blank text, which is raised to 1, so one blank is stored. "WAVEREST" in
  // 20 characters gives 8, and a text longer than the field gives the field's length.
  int n = std::clamp(LSTNBL(text), 1, lengthOf(f));
  DSXC1(JPUT, ids.tab, iarec, fieldOf(ids, f), FText(t), n);
}

// Reads the text field into the caller's text (cut or blank-padded).
void getAdmText(const AdmIds& ids, int iarec, Field f, FText out) {
  int n = 0;
  DSXC1(JGET, ids.tab, iarec, fieldOf(ids, f), out, n);
}

int getAdmInt(const AdmIds& ids, int iarec, Field f) {
  int v = 0;
  DSXI1(JGET, ids.tab, iarec, fieldOf(ids, f), v);
  return v;
}

void putAdmInt(const AdmIds& ids, int iarec, Field f, int v) {
  DSXI1(JPUT, ids.tab, iarec, fieldOf(ids, f), v);
}

// The texts of this call: user, date and time ("dd-MMM-yyyy hh:mm:ss").
struct CallTexts {
  std::array<char, 72> user;
  std::array<char, 24> date;
};

CallTexts callTexts() {
  CallTexts t;
  USRNAM(FText(t.user));
  // The blanks give the separator: a date "dd-MMM-yyyy" ends at index 10, index 11 stays blank,
  // and the time starts at 12.
  t.date.fill(' ');
  DATTXT(FText(t.date));
  TIMTXT(FText(t.date).subspan(12));
  return t;
}

// A new record with session number inx and the values given.
void writeRecord(const AdmIds& ids, int inx, std::string_view name, std::string_view version,
                 int dbv, std::string_view title, const CallTexts& t, int& status) {
  int iarec = JNOADR;
  // The record must exist before its fields can be put; on failure nothing is written and the
  // status goes to the caller.
  DSRECN(ids.tab, iarec, status);
  if (status != 0) return;
  putAdmInt(ids, iarec, kINX, inx);
  putAdmInt(ids, iarec, kDBV, dbv);
  putAdmText(ids, iarec, kAPN, name);
  putAdmText(ids, iarec, kAPV, version);
  putAdmText(ids, iarec, kUSR, std::string_view(t.user.data(), t.user.size()));
  putAdmText(ids, iarec, kDTA, std::string_view(t.date.data(), t.date.size()));
  // The exit date holds this mark until "EXIT" overwrites it, so a record that still has it was
  // not closed. It is stored with the full length of 24, not the trimmed length putAdmText would
  // use.
  std::string mark = padded(kAdmNotClosed, 24);
  int n = 24;
  DSXC1(JPUT, ids.tab, iarec, fieldOf(ids, kDTE), FText(mark), n);
  putAdmText(ids, iarec, kTTL, title);
}

int lastRecord(const AdmIds& ids) {
  // The result is not checked here; DACADM calls this only after it has found at least one record.
  int iarec = JNOADR;
  DSADAD(ids.tab, JALLPV, iarec);
  return iarec;
}

std::string_view sv(FText t) { return std::string_view(t.data(), t.size()); }

}  // namespace

void DADADM(int& status) {
  status = 0;
  int idtab = 0;
  DSTAB(idtab, "ADM", JINIT, "Data Base Administration");
  struct Def {
    Field f;
    int kind;
    std::string_view text;
  };
  static constexpr std::array<Def, kFieldCount> kDefs{{
      {kINX, JIKEY, "Session index"},
      {kAPN, JCKEY, "Application name"},
      {kDBV, JIVAR, "Application data structure version"},
      {kAPV, JCVAF, "Application version identification"},
      {kDSV, JCVAF, "Version id of file handling system (DS)"},
      {kUSR, JCVAF, "User names"},
      {kDTA, JCVAF, "Database access date"},
      {kDTE, JCVAF, "Database exit date"},
      {kTTL, JCVAF, "Database title"},
  }};
  for (const Def& d : kDefs) {
    // Only the session index and the application name are key fields; the others get JNONE for
    // both key arguments.
    const bool key = d.kind == JIKEY || d.kind == JCKEY;
    int idfld = 0;
    int iktab = key ? 0 : JNONE;
    // The id returned in idfld is not kept, because admIds finds the fields again by name.
    DSFLD(idfld, kNames[static_cast<std::size_t>(d.f)], d.kind, iktab, key ? 100 : JNONE, JNONE,
          lengthOf(d.f), d.text);
  }
}

void DACADM(std::string_view action, FText name, FText version, int& dbv, FText title,
            int& status) {
  status = 0;
  const CallTexts t = callTexts();
  AdmIds ids;
  // Looked up before the action is examined, so an unknown table gives -1 even with an unknown
  // action.
  if (!admIds(ids)) {
    status = -1;
    return;
  }
  int nrec = 0;
  DSNREC(ids.tab, nrec);
  const std::string_view act = trimmedView(action);
  if (act == "INIT") {
    // "INIT" writes session 1 and is refused once a record exists; the other actions need one and
    // give -3 without it.
    if (nrec > 0) {
      status = -2;
      return;
    }
    writeRecord(ids, 1, sv(name), sv(version), dbv, sv(title), t, status);
    return;
  }
  if (act != "CHANGE" && act != "ENTER" && act != "LAST" && act != "EXIT") {
    status = -4;
    return;
  }
  if (nrec < 1) {
    status = -3;
    return;
  }
  const int last = lastRecord(ids);
  if (act == "CHANGE") {
    // The caller's values go into a new record numbered one above the latest, which itself stays
    // unchanged.
    writeRecord(ids, getAdmInt(ids, last, kINX) + 1, sv(name), sv(version), dbv, sv(title), t,
                status);
    return;
  }
  if (act == "EXIT") {
    // A copy is needed because t is const and FText refers to characters that can be changed.
    std::array<char, 24> date = t.date;
    int n = 24;
    DSXC1(JPUT, ids.tab, last, fieldOf(ids, kDTE), FText(date), n);
    return;
  }
  // "ENTER" and "LAST": the latest record's values into the arguments.
  const int inx = getAdmInt(ids, last, kINX);
  // dbv now holds the stored value, and "ENTER" writes that same value into the new record below.
  dbv = getAdmInt(ids, last, kDBV);
  getAdmText(ids, last, kAPN, name);
  getAdmText(ids, last, kAPV, version);
  getAdmText(ids, last, kTTL, title);
  if (act == "LAST") return;
  // The new session's record names the program that opened the database
  // now, not the one that created it.
  std::array<char, 16> apn;
  // Read again into texts of the field's own length, since the caller's name and version may be
  // shorter and would cut the values.
  std::array<char, 16> apv;
  getAdmText(ids, last, kAPN, FText(apn));
  getAdmText(ids, last, kAPV, FText(apv));
  VersionRecord own;
  readVersionRecord("VERSION_0", own);
  // A blank key means that no routine was found under "VERSION_0"; the previous session's name and
  // version are then kept.
  if (!trimmedView(own.key).empty()) {
    putText(FText(apn), own.key);
    putText(FText(apv), own.version);
  }
  std::array<char, 72> ttl;
  getAdmText(ids, last, kTTL, FText(ttl));
  // If the latest session is 7, this writes 8 with the old title, while the caller's arguments
  // keep the values of session 7.
  writeRecord(ids, inx + 1, sv(FText(apn)), sv(FText(apv)), dbv, sv(FText(ttl)), t, status);
}

void admRecords(std::vector<AdmRecord>& records, int& status) {
  records.clear();
  status = 0;
  AdmIds ids;
  if (!admIds(ids)) {
    status = -1;
    return;
  }
  int iarec = JNOADR;
  // The record count is taken once before the walk, and left is then handed to each step.
  int left = dsRecordCount(ids.tab);
  dsStepRecord(ids.tab, JALLNX, iarec, left);
  while (iarec != JNOADR) {
    AdmRecord r;
    r.inx = getAdmInt(ids, iarec, kINX);
    r.dbv = getAdmInt(ids, iarec, kDBV);
    auto text = [&](Field f, std::string& s) {
      // The string must have its full length before the read, because getAdmText writes into
      // existing characters and cannot make it grow.
      s.assign(static_cast<std::size_t>(lengthOf(f)), ' ');
      getAdmText(ids, iarec, f, FText(s));
    };
    text(kAPN, r.apn);
    text(kAPV, r.apv);
    text(kUSR, r.usr);
    text(kDTA, r.dta);
    text(kDTE, r.dte);
    text(kTTL, r.ttl);
    records.push_back(std::move(r));
    // Steps on from the record just read; the loop ends when the address comes back as JNOADR.
    dsStepRecord(ids.tab, JALLNX, iarec, left);
  }
}

}  // namespace wr
