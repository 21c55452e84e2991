// database/dsfile.cpp: the DATABASE file and its directories: open, create, save, release, close.
//
// A save writes the directory's modified pages (copy on write, see
// database/dspage.cpp), then its image to records taken fresh, then the
// header and the directory's entry (the commit point). A crash at any write
// leaves the file as it was after the last save; the next opening repairs
// LSTRC and reports -19 once.
#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "common/text_helpers.h"
#include "database/ds_internal.h"
#include "platform/file_control.h"
#include "platform/os_system.h"
#include "platform/program_end.h"
#include "platform/record_io.h"

namespace wr {

using namespace ds;

namespace {

constexpr int kRec = kJlnfrc;
constexpr const char* kStopAction = "DS database";
constexpr const char* kLockedText = "DATABASE file is locked: it is in use by another session";
constexpr const char* kNoLockFileText = "DATABASE file cannot be locked: no lock file can be made";
constexpr std::array<int, 6> kParams{kJnbyin, kJnbyre, kJnbydp, kJnallo, kJngbts, kJlnpag};

long long headerRecordsFor(long long mxdir) { return (kWdbdr * mxdir + kWdbct - 1) / kRec + 1; }

std::string lockFileOf(const std::string& name) { return name + ".lck"; }

// Whether files may be created in, or renamed within, the folder of the file.
bool folderWritable(const std::string& name) {
  const std::string folder = std::filesystem::path(name).parent_path().string();
  return osFileAccess(folder.empty() ? "." : folder, false, true);
}

bool slotInUse(int s) { return dsSlot(cCMDIR, s) != 0; }

// Forgets the file of the unit (its unit closed already) and gives its
// lock by name up.
void removeFile(int unit) {
  auto& files = dsState().files;
  for (const DsFile& f : files) {
    if (f.unit == unit) unlockByName(f.lockHandle, lockFileOf(f.name));
  }
  std::erase_if(files, [unit](const DsFile& f) { return f.unit == unit; });
  if (files.empty()) dsRemoveStopAction();
}

void refuseLocked(const std::string& fname, int& status) {
  status = -11;
  dsErr(-11, "DSDBFO", {0}, fname, kLockedText);
}

// A new file becomes visible under its name once it holds a header and a
// saved directory (or at its clean close); an earlier file of that name
// stays as the backup.
// The new name is made durable with a sync of its folder, as a save makes
// its pages durable; a failed sync poisons the file like a failed write.
void publish(DsFile& file, int& status) {
  if (file.published || status != 0) return;
  if (publishFile(file.tempName, file.name, file.name + ".bak") != 0) {
    status = 38;
    file.poison = status;
    dsErr(-14, "DSDBFO", {status}, file.name);
    return;
  }
  file.published = true;
  if (const int ios = dsState().ops.syncFolder(file.name); ios != 0) {
    status = ios;
    file.poison = ios;
    dsErr(-14, "DSDBFO", {ios}, file.name);
  }
}

// Whether an existing file is open elsewhere: connected to a unit of this
// program, or locked by another one. Looked at on a free unit, read-only;
// a file that is not a regular one holds no lock (and a pipe's read-only
// open would wait for a writer).
bool fileInUse(const std::string& name) {
  if (name.empty() || !rio::fileExists(name) || notRegularFile(name)) return false;
  if (rio::unitOf(name) != 0) return true;
  int unit = 0;
  for (int u = rio::kMaxUnit; u >= 10; --u) {
    if (!rio::isOpen(u)) {
      unit = u;
      break;
    }
  }
  if (unit == 0) return false;
  rio::OpenSpec spec;
  spec.file = name;
  spec.status = "OLD";
  spec.access = rio::Access::Direct;
  spec.form = rio::Form::Unformatted;
  spec.recl = 4 * kRec;
  spec.readOnly = true;
  if (rio::open(unit, spec) != 0) return false;
  const bool busy = !lockUnitExclusive(unit);
  if (!busy) unlockUnit(unit);
  rio::close(unit, true);
  return busy;
}

// Cuts off the records taken since the file's kept state.
int cutToKept(const DsFile& file) {
  if (rio::directRecordCount(file.unit) <= file.keptRecords) return 0;
  return dsState().ops.cut(file.unit, file.keptRecords);
}

// Puts the file back as its last save left it, with `closes` more closes:
// the header area as it was then (copied before the first write since, else
// the one on the file, which is written again only for the closes), written
// past a failed write since nothing else of the file changes, then the
// records taken since cut off. A file whose sync failed is left as it is:
// what reached its disc is unknown. The status of a transfer that failed
// (reported when the file had not failed before).
int putBackKept(DsFile& file, int closes) {
  if (file.syncFailed) return file.poison;
  DsFileOps& ops = dsState().ops;
  std::vector<int> area = file.keptHeader;
  int ios = 0;
  if (area.empty() && closes > 0) {
    area.assign(static_cast<std::size_t>(kRec) * file.headerRecords, 0);
    for (int r = 1; r <= file.headerRecords && ios == 0; ++r)
      ios = ops.read(file.unit, r, std::span<int>(area).subspan(static_cast<std::size_t>(kRec) * (r - 1), kRec));
  }
  if (ios == 0 && !area.empty()) {
    dsCountSessions(area[4], area[5], 0, closes);
    // Record 1, the commit point, last.
    for (int r = file.headerRecords; r >= 1 && ios == 0; --r)
      ios = ops.write(file.unit, r, std::span<int>(area).subspan(static_cast<std::size_t>(kRec) * (r - 1), kRec));
    if (ios == 0) ios = ops.sync(file.unit);
  }
  if (ios == 0) ios = cutToKept(file);
  if (ios != 0 && file.poison == 0) {
    file.poison = ios;
    dsErr(-14, "DSIRWR", {ios}, file.name);
  }
  return ios;
}

// Closes the file: the header gets one more close, then the unit is
// closed. A file still being opened is left as it was; one whose work
// since its last save is not kept (dropped, or a write failed) is put back
// as that save left it.
void closeFile(DsFile& file, bool keep, int& status) {
  status = 0;
  const int unit = file.unit;
  const bool failed = file.poison != 0;
  if (keep && file.untouched) {
    status = cutToKept(file);
  } else if (keep && file.published && (dsState().dropUncommitted || failed)) {
    const int ios = putBackKept(file, 1);
    // A failed file has been reported already.
    if (!failed) status = ios;
  } else if (keep && !failed) {
    dsCommitHeader(file, 0, 1, false, 0, {}, status);
    publish(file, status);
  }
  int cst = 0;
  DSIFCL(unit, keep ? "KEEP" : "DELETE", file.name, cst);
  if (status == 0) status = cst;
  removeFile(unit);
}

// Frees a slot that holds no directory any more.
void clearSlot(int s, bool keepUnit) {
  const int undir = dsSlot(cUNDIR, s);
  for (int a = cUNDIR; a <= cNEDIR; ++a) dsSlot(a, s) = 0;
  for (int a = cCMDIR; a <= cLSTRC; ++a) dsSlot(a, s) = 0;
  const int tx = dsW(cTXDIR) + 20 * s - 19;
  for (int k = 0; k < 20; ++k) dsW(tx + k) = 0;
  if (keepUnit) dsSlot(cUNDIR, s) = undir;
  dsSlotSuperseded(s).clear();
  auto& held = dsState().heldRuns;
  held.erase(held.lower_bound({s, 0}), held.lower_bound({s + 1, 0}));
  if (static_cast<std::size_t>(s) < dsState().slotChanged.size()) dsState().slotChanged[static_cast<std::size_t>(s)] = 0;
  dsForgetKeyIndexes(s);
}

// Releases the block pages of a slot that was just taken (a failed DSDIRO).
void abandonSlot(int s) {
  dsSlotDiscarded(s);
  DSIPFR(0, s, 0);
  clearSlot(s, false);
  --dsW(cNODIR);
  DSICDR(0);
}

std::string text80(FText text) { return padded(view(text), kMtdir); }

}  // namespace

void dsRegisterStopAction() {
  registerStopAction(kStopAction, [](int) {
    int status = 0;
    DSDBFS(0, 0, status);
  });
}

void dsRemoveStopAction() { removeStopAction(kStopAction); }

// ---------------------------------------------------------------- file

namespace {

// What the committed structures of an opened file refer to, and whether
// the header words and directory entries that size the file fit it: the
// header area, each directory image and the disc records its pages name
// must lie in the file as it is. Records are counted from 1; refs[r] is
// set for every record in use.
bool surveyFile(int unit, int mxdir, int fileRecords, std::vector<char>& refs) {
  const long long headerRecs = headerRecordsFor(mxdir);
  if (mxdir < 1 || headerRecs > fileRecords) return false;
  refs.assign(static_cast<std::size_t>(fileRecords) + 1, 0);
  for (int r = 1; r <= headerRecs; ++r) refs[static_cast<std::size_t>(r)] = 1;
  std::vector<int> entries(static_cast<std::size_t>(kWdbdr) * mxdir, 0);
  int st = 0;
  DSIGWR(unit, 1, kWdbct, entries, st);
  if (st != 0) return false;
  for (int d = 0; d < mxdir; ++d) {
    const long long dbdir = entries[static_cast<std::size_t>(kWdbdr) * d];
    if (dbdir <= 0) continue;
    const long long szddt = entries[static_cast<std::size_t>(kWdbdr) * d + 1];
    const long long msdir = entries[static_cast<std::size_t>(kWdbdr) * d + 2];
    if (szddt < kWddct + kWwtab + kWwfld + kWwrca || szddt > dsW(cSIZIA) || msdir < 1 ||
        msdir > kMaxMsdir) {
      return false;
    }
    const long long pages = (msdir - 1) / kRec + 1;
    const long long nrec = (szddt + pages - 1) / kRec + 1;
    if (dbdir <= headerRecs || dbdir + nrec - 1 > fileRecords) return false;
    for (long long r = dbdir; r < dbdir + nrec; ++r) refs[static_cast<std::size_t>(r)] = 1;
    // The pages: a disc record, or (undefined) the continuation of the
    // run of the page before it while inside the space in use.
    std::vector<int> head(kWddct, 0);
    std::vector<int> disc(static_cast<std::size_t>(pages), 0);
    DSIGWR(unit, static_cast<int>(dbdir), 0, head, st);
    if (st == 0) DSIGWR(unit, static_cast<int>(dbdir), static_cast<int>(szddt), disc, st);
    if (st != 0) return false;
    const long long used = std::clamp<long long>((static_cast<long long>(head[dhSZDIR]) + kRec - 1) / kRec, 0, pages);
    long long run = 0;
    for (long long v = 0; v < pages; ++v) {
      const long long r = disc[static_cast<std::size_t>(v)];
      if (r > headerRecs && r <= fileRecords) {
        run = r;
      } else if (r == kUndef && v < used && run > 0 && run + 1 <= fileRecords) {
        ++run;
      } else {
        run = 0;
        continue;
      }
      refs[static_cast<std::size_t>(run)] = 1;
    }
  }
  return true;
}

}  // namespace

void DSDBFO(int dbuni, int code, std::string_view name, int& mxdir, int& status) {
  dsEnsureBlock();
  const bool untouched = std::exchange(dsState().openUntouched, false) && code == JOLD;
  if (dbuni <= 0) {
    status = -28;
    dsErr(-28, "DSDBFO", {dbuni});
    return;
  }
  status = 0;
  if (rio::isOpen(dbuni)) {
    status = -29;
    dsErr(-29, "DSDBFO", {dbuni});
    return;
  }
  const std::string fname(trimmedView(name));
  if (code != JNEW && code != JSCR && code != JOLD) {
    status = -27;
    dsErr(-27, "DSDBFO", {code});
    return;
  }
  if (code == JNEW && mxdir <= 0) {
    status = -26;
    dsErr(-26, "DSDBFO", {mxdir});
    return;
  }
  // One session at a time holds the name: the lock by name is taken before
  // anything is created or renamed, and held until the file is closed.
  int lock = -1;
  if (code != JSCR) {
    lock = lockByName(lockFileOf(fname));
    if (lock == -1) {
      refuseLocked(fname, status);
      return;
    }
    // Without the lock file, the lock on the file itself keeps one session
    // at a time only while no session can create or rename a file beside
    // it: that holds in a folder nobody may write to, not otherwise.
    if (lock == -2 && folderWritable(fname)) {
      status = -11;
      dsErr(-11, "DSDBFO", {0}, fname, kNoLockFileText);
      return;
    }
  }
  const auto giveUp = [&](bool deleteFile) {
    dsState().ops.close(dbuni, !deleteFile);
    unlockByName(lock, lockFileOf(fname));
  };
  std::string temp;
  if (code == JNEW) {
    // Nothing of a file in use may change, not even its name.
    if (fileInUse(fname)) {
      unlockByName(lock, lockFileOf(fname));
      refuseLocked(fname, status);
      return;
    }
    // The new file is written under a name of its own and published once
    // it is complete (publish).
    temp = fname + ".new";
    removeFileIfPresent(temp);
    DSIFOP(dbuni, "NEW", kRec, temp, status);
  } else if (code == JSCR) {
    DSIFOP(dbuni, "SCRATCH", kRec, fname, status);
  } else {
    mxdir = 0;
    DSIFOP(dbuni, "OLD", kRec, fname, status);
  }
  if (status != 0) {
    unlockByName(lock, lockFileOf(fname));
    return;
  }
  if (!lockUnitExclusive(dbuni)) {
    giveUp(!temp.empty());
    refuseLocked(fname, status);
    return;
  }
  DsFile file;
  file.unit = dbuni;
  file.name = fname;
  file.lockHandle = lock;
  file.tempName = temp;
  file.published = temp.empty();
  file.scratch = code == JSCR;
  dsState().files.push_back(file);
  DsFile& f = dsState().files.back();
  if (code != JOLD) {
    const int n = static_cast<int>(headerRecordsFor(mxdir));
    f.mxdir = mxdir;
    f.headerRecords = n;
    f.lstrc = n;
    DSIFA1(dbuni, 1, n, status);
    if (status != 0) {
      status = -12;
      dsState().ops.close(dbuni, false);
      removeFile(dbuni);
      return;
    }
    std::vector<int> hdr{kJcodew, kJdsvno, kWdbct, kWdbdr, 1, 0, kJlnpag, 0, 0, 0,
                         kJnbyin, kJnbyre, kJnbydp, kJnallo, kJngbts, kJlnpag,
                         kWddct, 16, 72, kWwtab, 16, 72, kWwfld, kWwrca, kWwhed, kWwtal,
                         mxdir, n};
    DSIPWR(dbuni, 1, 0, hdr, status);
    if (status != 0) {
      dsState().ops.close(dbuni, false);
      removeFile(dbuni);
      return;
    }
    f.keptRecords = n;
    dsRegisterStopAction();
    return;
  }
  std::vector<int> hdr(kWdbct, 0);
  DSIGWR(dbuni, 1, 0, hdr, status);
  if (status == -3) status = -13;  // shorter than its header
  int refusal = 0;
  std::vector<char> refs;
  const int fileRecords = rio::directRecordCount(dbuni);
  if (status == 0) {
    if (hdr[0] != kJcodew) {
      refusal = -16;
      dsErr(-16, "DSDBFO", {}, fname);
    } else if (hdr[1] <= 870122) {
      refusal = -17;
      dsErr(-17, "DSDBFO", {hdr[1], kJdsvno}, fname);
    } else if (!std::equal(kParams.begin(), kParams.end(), hdr.begin() + 10)) {
      refusal = -18;
      std::vector<int> v(hdr.begin() + 10, hdr.begin() + 16);
      v.insert(v.end(), kParams.begin(), kParams.end());
      DSERRO(-18, "DSDBFO", 0, v, fname);
    } else if (!surveyFile(dbuni, hdr[26], fileRecords, refs)) {
      // A header or directory entry that does not fit the file.
      refusal = -13;
      dsErr(-13, "DSDBFO", {-1}, fname);
    }
  } else if (status == -13) {
    refusal = -13;
    dsErr(-13, "DSDBFO", {-1}, fname);
  }
  if (status != 0 || refusal != 0) {
    if (refusal != 0) status = refusal;
    dsState().ops.close(dbuni, true);
    removeFile(dbuni);
    return;
  }
  f.mxdir = hdr[26];
  f.headerRecords = static_cast<int>(headerRecordsFor(f.mxdir));
  // The records in use end where the file ends: every record after the
  // LSTRC the header names (records written after the last save that
  // reached the header, or a damaged LSTRC) is free unless a committed
  // structure uses it. A partial record at the end was never committed.
  const int named = std::clamp(hdr[27], f.headerRecords, fileRecords);
  f.lstrc = fileRecords;
  f.keptRecords = fileRecords;
  const auto inUse = [&](long long r) { return refs[static_cast<std::size_t>(r)] != 0; };
  for (int r = named + 1; r <= fileRecords; ++r) {
    if (!inUse(r)) f.freeRecs.insert(r);
  }
  bool repaired = false;
  if (hdr[4] != hdr[5]) {
    // Not closed properly.
    dsErr(-19, "DSDBFO", {hdr[4], hdr[5]}, fname);
    repaired = true;
  }
  // The free-record list the header names; a record the file uses is never
  // taken as free.
  if (hdr[7] > f.headerRecords && hdr[7] <= f.lstrc && !inUse(hdr[7])) {
    std::vector<int> list(kRec, 0);
    int st = 0;
    DSIRRD(dbuni, hdr[7], 1, list, st);
    if (st == 0 && list[0] == kFreeListCode && list[1] >= 0 && list[1] <= kRec - 2) {
      // The list's own record holds the list until the next commit.
      f.freeListRec = hdr[7];
      f.freeRecs.erase(hdr[7]);
      for (int k = 0; k < list[1]; ++k) {
        const int r = list[static_cast<std::size_t>(k) + 2];
        if (r > f.headerRecords && r <= f.lstrc && r != hdr[7] && !inUse(r)) {
          f.freeRecs.insert(r);
          f.listed.insert(r);
        }
      }
    }
  }
  if (untouched) {
    f.untouched = true;
    f.repaired = repaired;
    mxdir = f.mxdir;
    dsRegisterStopAction();
    return;
  }
  // After a repair the counts are made equal again, so that the warning
  // and the scan do not come back at every later opening.
  dsCommitHeader(f, 1, 0, repaired, 0, {}, status);
  if (status != 0) {
    dsState().ops.close(dbuni, true);
    removeFile(dbuni);
    return;
  }
  dsFileKept(f);
  mxdir = f.mxdir;
  dsRegisterStopAction();
}

void dsOpenUntouched() { dsState().openUntouched = true; }

void dsDropUncommitted() { dsState().dropUncommitted = true; }

void dsOpenComplete(int dbuni, int& status) {
  status = 0;
  DsFile* f = dsFile(dbuni);
  if (f == nullptr || !f->untouched) return;
  dsCommitHeader(*f, 1, 0, f->repaired, 0, {}, status);
  if (status != 0) return;
  f->untouched = false;
  dsFileKept(*f);
}

void DSDBFS(int dbuni, int option, int& status) {
  status = 0;
  if (option < 0 || option == 4 || option > 5) {
    status = -27;
    dsErr(-27, "DSDBFS", {option});
    return;
  }
  if (dbuni < 0 || (dbuni == 0 && option != 0)) {
    status = -28;
    dsErr(-28, "DSDBFS", {dbuni});
    return;
  }
  int processed = 0;
  int unsaved = 0;  // the status of a failed file whose directories were not saved
  const int mc = dsW(cMCDIR);
  for (int s = 1; s <= mc; ++s) {
    if (!slotInUse(s)) continue;
    const int unit = dsSlot(cUNDIR, s);
    if (option != 0 && unit != dbuni) continue;
    const DsFile* file = unit > 0 ? dsFile(unit) : nullptr;
    // A file that failed takes no save: its directories are released, and
    // its close puts it back as its last save left it.
    const int failed = file != nullptr && !file->scratch ? file->poison : 0;
    if (failed != 0 && option != 3 && option != 5 && unsaved == 0) unsaved = failed;
    const bool untouched = (file != nullptr && file->untouched) || dsState().dropUncommitted || failed != 0;
    if (untouched && option == 2) {
      if (failed != 0) ++processed;
      continue;
    }
    const int opt = (option == 0 && unit <= 0) || untouched ? 3 : option;
    int st = 0;
    DSDIRS(unit, dsSlot(cIDDIR, s), opt, st);
    ++processed;
    if (st != 0) {
      if (status == 0) status = st;
      // At the end of a session every other directory is still saved.
      if (option != 0) return;
    }
  }
  if (option != 0 && processed == 0) {
    status = -65;
    dsErr(-65, "DSDBFS", {dbuni});
    return;
  }
  if (status == 0) status = unsaved;
  if (option == 2) return;
  std::vector<int> units;
  for (const auto& f : dsState().files) {
    if (option == 0 || f.unit == dbuni) units.push_back(f.unit);
  }
  for (int u : units) {
    DsFile* f = dsFile(u);
    if (f == nullptr) continue;
    int st = 0;
    closeFile(*f, option != 5, st);
    if (status == 0) status = st;
  }
}

// ---------------------------------------------------------------- directories

void DSIDRE(int mode, int unit, int iddir, FText text, int& dbdir, int& szddt, int& msdir,
            int& status) {
  std::vector<int> hdr(kWdbct, 0);
  DSIGWR(unit, 1, 0, hdr, status);
  if (status != 0) return;
  if (iddir < 1 || iddir > hdr[26]) {
    status = -62;
    dsErr(-62, "DSIDRE", {unit, iddir, iddir, hdr[26]});
    return;
  }
  const int off = kWdbct + kWdbdr * (iddir - 1);
  std::vector<int> entry(kWdbdr, 0);
  if (mode == 1) {
    DSIGWR(unit, 1, off, entry, status);
    if (status != 0) return;
    dbdir = entry[0];
    szddt = entry[1];
    msdir = entry[2];
    UNPK4C(text, std::span<const int>(entry).subspan(3), 20);
    return;
  }
  entry[0] = dbdir;
  entry[1] = szddt;
  entry[2] = msdir;
  PACK4C(std::span<int>(entry).subspan(3), text80(text), 20);
  if (DsFile* file = dsFile(unit)) {
    dsKeepHeaderArea(*file, {}, status);
    if (status != 0) return;
  }
  DSIPWR(unit, 1, off, entry, status);
}

void DSIDRL(int code, int dbuni, int iddir, int& slot, int& status) {
  status = 0;
  slot = 0;
  const int mc = dsW(cMCDIR);
  if (code != 0 && dsW(cNODIR) >= mc) {
    status = -64;
    dsErr(-64, "DSIDRL", {dbuni, iddir, mc});
    return;
  }
  int firstFree = 0;
  for (int s = 1; s <= mc; ++s) {
    if (!slotInUse(s)) {
      if (firstFree == 0) firstFree = s;
      continue;
    }
    if (dsSlot(cUNDIR, s) == dbuni && dsSlot(cIDDIR, s) == iddir) {
      if (code != 0) {
        status = -66;
        dsErr(-66, "DSIDRL", {dbuni, iddir});
        return;
      }
      slot = s;
      return;
    }
  }
  if (code == 0) {
    status = -67;
    dsErr(-67, "DSIDRL", {dbuni, iddir});
    return;
  }
  if (firstFree == 0) firstFree = dsW(cNODIR) + 1;
  if (dbuni > 0) {
    std::array<char, kMtdir> text{};
    int dbdir = 0;
    int szddt = 0;
    int msdir = 0;
    DSIDRE(1, dbuni, iddir, text, dbdir, szddt, msdir, status);
    if (status != 0) return;
    const bool needDefined = code == JOLDRW || code == JOLDR;
    if (needDefined && dbdir <= 0) {
      status = -63;
      dsErr(-63, "DSIDRL", {dbuni, iddir});
      return;
    }
    if (!needDefined && dbdir > 0) {
      status = -61;
      dsErr(-61, "DSIDRL", {dbuni, iddir});
      return;
    }
  }
  slot = -firstFree;
}

namespace {

// The image of the slot written to records of its own; its directory entry
// (first record, size, MSDIR, text) in entry.
void writeImage(DsFile& file, int slot, DsDirEntry& entry, int& nrec, int& status) {
  const DsDirPos p = dsDirPos(slot);
  const int words = dsSlot(cSZDDT, slot) + p.npages;
  nrec = (words - 1) / kRec + 1;
  const int image = dsTakeRecords(file, nrec, slot);
  const int whole = words / kRec;
  if (whole > 0) {
    DSIRWR(file.unit, image, whole,
           std::span<int>(dsIA() + p.dct, static_cast<std::size_t>(whole) * kRec), status);
  }
  if (status == 0 && whole < nrec) {
    std::vector<int> last(kRec, 0);
    std::copy_n(dsIA() + p.dct + whole * kRec, words - whole * kRec, last.begin());
    DSIRWR(file.unit, image + whole, 1, last, status);
  }
  entry.entryNo = dsSlot(cIDDIR, slot);
  entry.words.assign(kWdbdr, 0);
  entry.words[0] = image;
  entry.words[1] = dsSlot(cSZDDT, slot);
  entry.words[2] = dsSlot(cMSDIR, slot);
  std::copy_n(dsIA() + dsW(cTXDIR) + 20 * slot - 19, 20, entry.words.begin() + 3);
}

}  // namespace

void dsSaveDirectory(int slot, bool keep, int& status) {
  status = 0;
  DsFile* file = dsFile(dsSlot(cUNDIR, slot));
  if (file == nullptr) {
    status = 26;
    return;
  }
  if (file->poison != 0) {
    status = file->poison;
    return;
  }
  // The file holds every key index as its complete tree.
  dsWriteBackKeyIndexes(slot, status);
  if (status != 0) return;
  dsWriteDirtyPages(slot, status);
  if (status != 0) return;
  DsDirEntry entry;
  int nrec = 0;
  writeImage(*file, slot, entry, nrec, status);
  if (status != 0) return;
  dsCommitHeader(*file, 0, 0, false, entry.entryNo, entry.words, status);
  if (status != 0) return;
  publish(*file, status);
  if (status != 0) return;
  const int old = dsSlot(cDBDIR, slot);
  dsSlot(cDBDIR, slot) = entry.words[0];
  dsSlot(cLSTRC, slot) = file->lstrc;
  dsSlotCommitted(slot, old, old > 0 ? nrec : 0);
  if (keep) dsFileKept(*file);
}

void dsCommit(int dbuni, bool durable, int& status) {
  status = 0;
  if (dsState().dropUncommitted) return;
  for (std::size_t i = 0; i < dsState().files.size() && status == 0; ++i) {
    DsFile& file = dsState().files[i];
    // A file still being opened takes no write before its opening is complete.
    if (file.scratch || file.untouched || (dbuni > 0 && file.unit != dbuni)) continue;
    if (file.poison != 0) {
      status = file.poison;
      return;
    }
    std::vector<int> slots;
    for (int s = 1; s <= dsW(cMCDIR); ++s) {
      if (slotInUse(s) && dsSlot(cUNDIR, s) == file.unit && dsSlotChanged(s)) slots.push_back(s);
    }
    if (slots.empty()) {
      dsFileKept(file);
      continue;
    }
    std::vector<DsDirEntry> entries(slots.size());
    std::vector<int> records(slots.size(), 0);
    for (std::size_t k = 0; k < slots.size() && status == 0; ++k) {
      const int s = slots[k];
      dsStampTime(dsSlot(cCMDIR, s) + dhWTIME);
      dsWriteBackKeyIndexes(s, status);
      if (status == 0) dsWriteDirtyPages(s, status);
      if (status == 0) writeImage(file, s, entries[k], records[k], status);
    }
    if (status == 0) dsCommitHeader(file, 0, 0, false, entries, durable, status);
    if (status == 0) publish(file, status);
    if (status != 0) return;
    for (std::size_t k = 0; k < slots.size(); ++k) {
      const int s = slots[k];
      const int old = dsSlot(cDBDIR, s);
      dsSlot(cDBDIR, s) = entries[k].words[0];
      dsSlot(cLSTRC, s) = file.lstrc;
      dsSlotCommitted(s, old, old > 0 ? records[k] : 0);
    }
    dsFileKept(file);
  }
}

namespace {
void (*&takeBackHook())() {
  static void (*hook)() = nullptr;
  return hook;
}

// The work of dsTakeBackUncommitted.
void takeBack(int& status) {
  int currentUnit = 0;
  int currentDir = 0;
  DSGDIR(currentUnit, currentDir);
  for (std::size_t i = 0; i < dsState().files.size() && status == 0; ++i) {
    DsFile& file = dsState().files[i];
    // A file still being opened, or one without its name yet, is left to
    // its close.
    if (file.scratch || file.untouched || !file.published) continue;
    struct Released {
      int iddir, code, xxuni, kind;
    };
    std::vector<Released> released;
    for (int s = 1; s <= dsW(cMCDIR); ++s) {
      if (!slotInUse(s) || dsSlot(cUNDIR, s) != file.unit || !dsSlotChanged(s)) continue;
      released.push_back(
          {dsSlot(cIDDIR, s), dsSlot(cDOSTA, s) == JOLDR ? JOLDR : JOLDRW, dsSlot(cXXUNI, s), dsSlot(cPMDIR, s)});
      DSDIRS(file.unit, dsSlot(cIDDIR, s), 3, status);
      if (status != 0) return;
    }
    if (file.poison != 0) {
      // A file that failed is read again as its last save left it; putting
      // its header area back is tried here (and again at its close).
      (void)putBackKept(file, 0);
    } else {
      status = putBackKept(file, 0);
      if (status != 0) {
        dsWriteFailed();
        return;
      }
    }
    // The records taken since are gone; those freed since are named again.
    file.keptHeader.clear();
    file.heldFree.clear();
    file.freeRecs.erase(file.freeRecs.upper_bound(file.keptRecords), file.freeRecs.end());
    if (file.freshOwner.size() > static_cast<std::size_t>(file.keptRecords) + 1)
      file.freshOwner.resize(static_cast<std::size_t>(file.keptRecords) + 1);
    file.lstrc = file.keptRecords;
    for (int s = 1; s <= dsW(cMCDIR); ++s) {
      if (slotInUse(s) && dsSlot(cUNDIR, s) == file.unit) dsSlot(cLSTRC, s) = file.lstrc;
    }
    // Each directory released comes back as saved; one made since is gone.
    for (const Released& r : released) {
      std::array<char, kMtdir> text{};
      int dbdir = 0;
      int szddt = 0;
      int msdir = 0;
      DSIDRE(1, file.unit, r.iddir, text, dbdir, szddt, msdir, status);
      if (status == 0 && dbdir > 0) {
        int mxtab = 0;
        int mxfld = 0;
        // The further unit, in use by its owner, is recorded again unchecked.
        DSDIRO(file.unit, r.iddir, r.code, 0, r.kind, text, mxtab, mxfld, msdir, status);
        if (status == 0) dsSlot(cXXUNI, dsCurrentSlot()) = r.xxuni;
      }
      if (status != 0) return;
    }
  }
  // The directory that was current stays current where it is still open.
  int current = 0;
  for (int s = 1; s <= dsW(cMCDIR); ++s) {
    if (slotInUse(s) && dsSlot(cUNDIR, s) == currentUnit && dsSlot(cIDDIR, s) == currentDir) current = s;
  }
  DSICDR(current);
}
}  // namespace

void dsSetTakeBackHook(void (*hook)()) { takeBackHook() = hook; }

bool dsUncommitted() {
  for (const DsFile& file : dsState().files) {
    if (file.scratch || file.untouched || !file.published) continue;
    if (file.lstrc > file.keptRecords || !file.keptHeader.empty() || !file.heldFree.empty()) return true;
    for (int s = 1; s <= dsW(cMCDIR); ++s) {
      if (slotInUse(s) && dsSlot(cUNDIR, s) == file.unit && dsSlotChanged(s)) return true;
    }
  }
  return false;
}

void dsTakeBackUncommitted(int& status) {
  status = 0;
  if (dsState().dropUncommitted) return;
  ++dsState().takeBacks;
  takeBack(status);
  if (takeBackHook()) takeBackHook()();
}

namespace {
void (*&writeFailureHook())() {
  static void (*hook)() = nullptr;
  return hook;
}
}  // namespace

void dsSetWriteFailureHook(void (*hook)()) { writeFailureHook() = hook; }

void dsWriteFailed() {
  if (writeFailureHook()) writeFailureHook()();
}

unsigned dsTakeBacks() { return dsState().takeBacks; }

std::optional<DsWriteFailure> dsWriteFailure() {
  for (const DsFile& file : dsState().files) {
    if (!file.scratch && file.poison != 0) return DsWriteFailure{file.name, file.unit, file.poison};
  }
  return std::nullopt;
}

void DSDIRO(int dbuni, int iddir, int code, int xxuni, int kind, FText text, int& mxtab,
            int& mxfld, int& msdir, int& status) {
  dsEnsureBlock();
  status = 0;
  if (dbuni < 0) {
    status = -28;
    dsErr(-28, "DSDIRO", {dbuni});
    return;
  }
  if ((code != JNEWRW && code != JOLDRW && code != JOLDR) || (code != JNEWRW && dbuni == 0)) {
    status = -27;
    dsErr(-27, "DSDIRO", {code});
    return;
  }
  if (xxuni < 0) {
    status = -28;
    dsErr(-28, "DSDIRO", {xxuni});
    return;
  }
  if (xxuni >= 1 && rio::isOpen(xxuni)) {
    status = -29;
    dsErr(-29, "DSDIRO", {xxuni});
    return;
  }
  if (kind != JCOMON && kind != JPARAM) {
    status = -30;
    dsErr(-30, "DSDIRO", {kind});
    return;
  }
  int slot = 0;
  int szddt = 0;
  int ms = 0;
  std::string dirText;
  int dbdir = 0;
  if (code == JNEWRW) {
    // The limit holds for the size rounded up to whole pages.
    long long m = msdir < 1 ? 16777216LL : (static_cast<long long>(msdir) + kRec - 1) / kRec * kRec;
    if (m > kMaxMsdir) {
      status = -39;
      dsErr(-39, "DSDIRO", {msdir, kJnbyin, kJngbts});
      return;
    }
    DSIDRL(code, dbuni, iddir, slot, status);
    if (status != 0) return;
    slot = -slot;
    if (mxtab < 1) mxtab = 48;
    if (mxfld < 1) mxfld = 144;
    msdir = static_cast<int>(m);
    const long long sz = 30LL + 39LL * mxtab + 31LL * mxfld;
    if (sz > dsW(cSIZIA)) {
      status = -10;
      dsErr(-10, "DSDIRO", {static_cast<int>(std::min<long long>(sz, JMXINT))});
      return;
    }
    szddt = static_cast<int>(sz);
    ms = msdir;
    dirText = text80(text);
  } else {
    mxtab = 0;
    mxfld = 0;
    msdir = 0;
    putText(text, "");
    DSIDRL(code, dbuni, iddir, slot, status);
    if (status != 0) return;
    slot = -slot;
    std::array<char, kMtdir> t{};
    DSIDRE(1, dbuni, iddir, t, dbdir, szddt, ms, status);
    if (status != 0) return;
    if (ms < 1 || ms > kMaxMsdir || szddt < kWddct || szddt > dsW(cSIZIA)) {
      status = -13;
      dsErr(-13, "DSDIRO", {-1}, dsFile(dbuni) ? dsFile(dbuni)->name : std::string());
      return;
    }
    dirText.assign(t.data(), t.size());
  }
  const int f = (ms - 1) / kRec;
  const int npages = (szddt + 2 * f + 1) / kRec + 1;
  int first = 0;
  DSIPAL(1, npages, -slot, code == JNEWRW ? -1 : 1, 0, first, status);
  if (status != 0) return;
  dsSlot(cUNDIR, slot) = dbuni;
  dsSlot(cIDDIR, slot) = iddir;
  dsSlot(cDOSTA, slot) = code;
  dsSlot(cXXUNI, slot) = xxuni;
  dsSlot(cPMDIR, slot) = kind;
  dsSlot(cNEDIR, slot) = 0;
  dsPackAt(dsW(cTXDIR) + 20 * slot - 19, dirText, 20);
  dsSlot(cCMDIR, slot) = first;
  dsSlot(cDBDIR, slot) = dbdir;
  dsSlot(cSZDDT, slot) = szddt;
  dsSlot(cMSDIR, slot) = ms;
  DsFile* file = dsFile(dbuni);
  dsSlot(cLSTRC, slot) = file ? file->lstrc : 0;
  ++dsW(cNODIR);
  int* IA = dsIA();
  const DsDirPos p = dsDirPos(slot);
  if (code == JNEWRW) {
    std::fill(IA + first, IA + p.dba, 0);
    std::fill(IA + p.dba, IA + p.cma + p.npages, kUndef);
    IA[first + dhMXTAB] = mxtab;
    IA[first + dhMXFLD] = mxfld;
    IA[first + dhIADEL] = JNOADR;
    IA[first + dhSZMIN] = 6;
    dsPackAt(first + dhITIME, "", 20);
    DSICDR(slot);
    if (dbuni == 0) return;
    dsStampTime(first + dhITIME);
    // On a file that has its name the new directory counts once it is saved
    // (the commit of the command that made it): a process that ends before
    // leaves the file as its last save left it. A new file's first
    // directory is on it at once, which gives the file its name; the file
    // is kept as it was before until its next save.
    if (file != nullptr && file->published) return;
    dsSaveDirectory(slot, false, status);
    if (status != 0) abandonSlot(slot);
    return;
  }
  DSIGWR(dbuni, dbdir, 0, std::span<int>(IA + first, static_cast<std::size_t>(szddt + f + 1)),
         status);
  if (status == 0 && !dsImageSound(first, szddt, ms, file ? file->headerRecords : 0,
                                   file ? file->lstrc : 0)) {
    // An image that does not match its entry, or whose tables cannot be
    // trusted, is refused before any of it is used.
    status = -13;
    dsErr(-13, "DSDIRO", {-1}, file ? file->name : std::string());
  }
  if (status != 0) {
    abandonSlot(slot);
    return;
  }
  std::fill(IA + p.cma, IA + p.cma + p.npages, kNotInMemory);
  DSICDR(slot);
  // Key indexes an earlier version left empty beside records are built now.
  const int nf = IA[first + dhMXFLD];
  for (int fld = 1; fld <= nf && status == 0; ++fld)
    if (isKeyKind(dsFld(fld, fKDFLD)) && dsKeyIndexUnbuilt(fld)) dsBuildKeyIndex(fld, status);
  if (status != 0) {
    dsErr(-13, "DSDIRO", {-1}, file ? file->name : std::string());
    status = -13;
    abandonSlot(slot);
    return;
  }
  // The time of this opening is saved with the directory's next save.
  dsStampTime(first + dhRTIME);
  mxtab = IA[first + dhMXTAB];
  mxfld = IA[first + dhMXFLD];
  msdir = ms;
  putText(text, dirText);
}

void DSDIRS(int dbuni, int iddir, int option, int& status) {
  status = 0;
  if (option < 0 || option == 4 || option > 5) {
    status = -27;
    dsErr(-27, "DSDIRS", {option});
    return;
  }
  if (dbuni < 0 || (dbuni == 0 && option < 3)) {
    status = -28;
    dsErr(-28, "DSDIRS", {dbuni});
    return;
  }
  int slot = 0;
  DSIDRL(0, dbuni, iddir, slot, status);
  if (status != 0) return;
  const int before = dsCurrentSlot();
  if (option <= 2) {
    dsStampTime(dsSlot(cCMDIR, slot) + dhWTIME);
    dsSaveDirectory(slot, true, status);
    if (status != 0 || option == 2) return;
  }
  // Release.
  const DsDirPos p = dsDirPos(slot);
  std::fill(dsIA() + p.cma, dsIA() + p.cma + p.npages, kNotInMemory);
  if (option >= 3) dsSlotDiscarded(slot);
  DSIPFR(0, slot, 0);
  clearSlot(slot, option == 0);
  --dsW(cNODIR);
  DSICDR(0);
  if (option == 5 && dbuni > 0) {
    std::array<char, kMtdir> blank{};
    blank.fill(' ');
    int zero = 0;
    int zero2 = 0;
    int zero3 = 0;
    DSIDRE(2, dbuni, iddir, blank, zero, zero2, zero3, status);
  }
  if (before != slot && before >= 1 && slotInUse(before)) DSICDR(before);
}

void DSDIRU(int dbuni, int iddir, int param, std::string_view /*text*/, int& status) {
  status = 0;
  if (dbuni < 0) {
    status = -28;
    dsErr(-28, "DSDIRU", {dbuni});
    return;
  }
  if (param != 0) {
    status = -27;
    dsErr(-27, "DSDIRU", {param});
    return;
  }
  int slot = 0;
  DSIDRL(0, dbuni, iddir, slot, status);
  if (status != 0) return;
  const int errors = dsSlot(cNEDIR, slot);
  if (errors > 0) {
    dsErr(-60, "DSDIRU", {errors, dbuni, iddir});
    int st = 0;
    DSDIRS(dbuni, iddir, 3, st);
    status = -60;
  }
}

}  // namespace wr
