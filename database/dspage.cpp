// database/dspage.cpp: page frames, page access and the transfers of the DATABASE file.
//
// Invariants of the page cache (comments and tests refer to them by number):
//  1. Frame f holds the block words 4096f+1 .. 4096f+4096. A free frame has
//     owner (ALPAG), pin count (FXPAG), mark (CDPAG) and stamp (TMPAG) 0.
//  2. A page run of n frames occupies consecutive frames with one owner; its
//     first frame carries a positive stamp, every following frame a negative
//     one. A frame with a positive stamp starts a run.
//  3. For every logical page v of an open directory the memory page address
//     is kNotInMemory or the memory index of the first word of the first
//     frame of v's run, and that frame is owned by the directory's slot.
//  4. Only frames owned by a positive slot (data pages of a directory with a
//     file) and not pinned are taken for another page. The control area
//     (owner -(MCDIR+1)) and frames owned by -slot (descriptor tables, pages
//     of memory-only directories) stay until their directory is released.
//  5. A modified run (any frame marked -1) is written to the file before its
//     frames are reused. When that write fails the run stays in its frames,
//     still modified, and the request fails.
//  6. A record that the directory image or the header on the file refer to
//     (a committed record) is never written. A run whose disc record is
//     committed is written to records taken fresh for the slot (copy on
//     write) and the run's disc page address changes in memory only.
//  7. The commit point of a save is the write of record 1 (header with the
//     free-record list and LSTRC, and the directory's entry when it lies in
//     record 1). Records the save supersedes become free only after that
//     write succeeded; a free-record list on the file never names a record
//     that the header, an image or a page on the file refers to.
//  8. A failed write or sync poisons the file: every later write on it returns the
//     failed write's status and nothing more is written to it, until it is
//     closed; its saved records are still read. The close puts a file whose
//     write failed back to its kept state (invariant 11); one whose sync
//     failed is closed without its header, so that the next opening repairs
//     it.
//  9. Finding the word of a present page is one table access and one addition.
// 10. The frame order (DsFrameOrder) lists the first frame of every run owned
//     by a positive slot with a positive stamp, in the order the stamps were
//     set (so oldest first), and marks every free frame: taking one frame
//     looks at the first free frame from RBPAG, or at the head of the order,
//     instead of at every frame. Every change of an owner or a stamp goes
//     through clearFrame, DSIPAL or setStamp.
// 11. The kept state of a file is the file as its last save left it (its
//     opening or creation, DSDIRS, dsCommit, dsOpenComplete). Until the next
//     save, a record that the kept header area names is never written: the
//     records a save in between (a new file's first directory) frees are
//     held (heldFree), and the header area is copied before it is first
//     written (keptHeader, also for a directory erased). So the kept state
//     can always be put back: its header area written again and the
//     records taken since cut off.
// 12. A modified run of a poisoned file is not lost when its frames are
//     wanted: it is held in memory (DsState::heldRuns, by slot and logical
//     page) and brought back from there, still modified, when its page is
//     asked for, so that the pages of every open directory stay whole until
//     the work since the last save is taken back or the directory released.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <limits>

#include "common/files.h"
#include "common/text_helpers.h"
#include "database/ds_internal.h"
#include "platform/file_control.h"
#include "platform/record_io.h"

namespace wr {

using namespace ds;

namespace {

constexpr int kRec = kJlnfrc;  // words per record

// ---- the order of use of the frames (invariant 10) ----

DsFrameOrder& order() { return dsState().frames; }

void unlist(int f) {
  DsFrameOrder& o = order();
  const std::size_t i = static_cast<std::size_t>(f);
  if (i >= o.listed.size() || !o.listed[i]) return;
  const int p = o.prev[i];
  const int n = o.next[i];
  if (p >= 0) o.next[static_cast<std::size_t>(p)] = n; else o.head = n;
  if (n >= 0) o.prev[static_cast<std::size_t>(n)] = p; else o.tail = p;
  o.listed[i] = 0;
}

// The frame's run was used last: it goes to the end of the order.
void listLast(int f) {
  DsFrameOrder& o = order();
  const std::size_t i = static_cast<std::size_t>(f);
  if (i >= o.listed.size()) return;
  unlist(f);
  o.prev[i] = o.tail;
  o.next[i] = -1;
  if (o.tail >= 0) o.next[static_cast<std::size_t>(o.tail)] = f; else o.head = f;
  o.tail = f;
  o.listed[i] = 1;
}

void markFree(int f, bool free) {
  DsFrameOrder& o = order();
  const std::size_t w = static_cast<std::size_t>(f) / 64;
  if (w >= o.freeBits.size()) return;
  const std::uint64_t bit = std::uint64_t{1} << (f % 64);
  if (free) o.freeBits[w] |= bit; else o.freeBits[w] &= ~bit;
}

// Sets a frame's time stamp; the first frame of a run of a directory with
// a file (positive owner and stamp) joins the end of the order.
void setStamp(int f, int stamp) {
  dsFrame(cTMPAG, f) = stamp;
  if (stamp > 0 && dsFrame(cALPAG, f) > 0) {
    listLast(f);
  } else {
    unlist(f);
  }
}

// The first free frame at or after frame `from`, going on at frame 0; -1
// when none is free.
int firstFreeFrom(int from) {
  const std::vector<std::uint64_t>& bits = order().freeBits;
  const int words = static_cast<int>(bits.size());
  const int w0 = from / 64;
  const std::uint64_t mask = ~std::uint64_t{0} << (from % 64);
  for (int w = w0; w < words; ++w) {
    const std::uint64_t b = bits[static_cast<std::size_t>(w)] & (w == w0 ? mask : ~std::uint64_t{0});
    if (b != 0) return 64 * w + std::countr_zero(b);
  }
  for (int w = 0; w <= w0 && w < words; ++w) {
    const std::uint64_t b = bits[static_cast<std::size_t>(w)] & (w == w0 ? ~mask : ~std::uint64_t{0});
    if (b != 0) return 64 * w + std::countr_zero(b);
  }
  return -1;
}

void clearFrame(int f) {
  dsFrame(cALPAG, f) = 0;
  dsFrame(cFXPAG, f) = 0;
  dsFrame(cCDPAG, f) = 0;
  dsFrame(cTMPAG, f) = 0;
  unlist(f);
  markFree(f, true);
  --dsW(cNOPAG);
}

int frameMem(int f) { return kRec * f + 1; }

// Length in frames of the run that begins at frame f (invariant 2).
int runLength(int f) {
  const int mx = dsW(cMXPAG);
  const int owner = dsFrame(cALPAG, f);
  int n = 1;
  while (f + n < mx && dsFrame(cALPAG, f + n) == owner && dsFrame(cTMPAG, f + n) < 0) ++n;
  return n;
}

bool runModified(int f, int n) {
  for (int k = 0; k < n; ++k) {
    if (dsFrame(cCDPAG, f + k) == -1) return true;
  }
  return false;
}

// The logical page of the run starting at frame f of the slot; -1 if none.
int logicalPageOf(int slot, int f) {
  const DsDirPos p = dsDirPos(slot);
  const int mem = frameMem(f);
  const int head = dsW(mem);
  if (head != kUndef && head != 0) {
    const int v = (head < 0 ? -head : head) >> 15;
    if (v >= 0 && v < p.npages && dsW(p.cma + v) == mem) return v;
  }
  for (int v = 0; v < p.npages; ++v) {
    if (dsW(p.cma + v) == mem) return v;
  }
  return -1;
}

std::vector<int>& freshOwners(DsFile& file, int upTo) {
  if (static_cast<int>(file.freshOwner.size()) <= upTo) {
    file.freshOwner.resize(static_cast<std::size_t>(upTo) + 1, 0);
  }
  return file.freshOwner;
}

bool isFresh(DsFile& file, int rec, int slot) {
  return rec > 0 && rec < static_cast<int>(file.freshOwner.size()) &&
         file.freshOwner[static_cast<std::size_t>(rec)] == slot;
}

// The error a failed write reports: -14, or -12 while records are allocated.
int writeErrorCode = -14;

std::string unitText(int unit) {
  std::string t = "FORTRAN UNIT $$$";
  NUMFLD(t, 14, 16, unit);
  return t;
}

int transfer(bool write, int unit, int rec, std::span<int> words) {
  DsFile* file = dsFile(unit);
  if (write && file != nullptr && file->poison != 0) return file->poison;
  DsState& st = dsState();
  const int ios = write ? st.ops.write(unit, rec, words) : st.ops.read(unit, rec, words);
  if (ios != 0 && write) {
    // Invariant 8: the file and memory are out of step from here on.
    if (file != nullptr) file->poison = ios;
    if (writeErrorCode == -12) {
      dsErr(-12, "DSIFA1", {ios}, unitText(unit));
    } else {
      dsErr(-14, "DSIRWR", {ios}, file != nullptr ? std::string(file->name) : unitText(unit));
    }
    dsWriteFailed();
  }
  return ios;
}

// Makes the writes so far durable. A failed sync leaves unknown which of
// them landed (and a retry may report success for writes that were lost):
// it poisons the file like a failed write (invariant 8).
int syncFile(DsFile& file) {
  if (file.poison != 0) return file.poison;
  const int ios = dsState().ops.sync(file.unit);
  if (ios != 0) {
    file.poison = ios;
    file.syncFailed = true;
    dsErr(-14, "DSIRWR", {ios}, file.name);
    dsWriteFailed();
  }
  return ios;
}

// Writes the run of n frames from frame f, logical page v of the slot, to
// its records (copy on write: invariant 6).
int writeRun(int slot, int v, int f, int n) {
  DsFile* file = dsFile(dsSlot(cUNDIR, slot));
  if (file == nullptr) return 26;
  if (file->poison != 0) return file->poison;
  const DsDirPos p = dsDirPos(slot);
  int rec = dsW(p.dba + v);
  bool inPlace = rec > 0;
  for (int k = 0; inPlace && k < n; ++k) inPlace = isFresh(*file, rec + k, slot);
  if (!inPlace) {
    const int fresh = dsTakeRecords(*file, n, slot);
    if (rec > 0) {
      for (int k = 0; k < n; ++k) {
        if (isFresh(*file, rec + k, slot)) {
          file->freshOwner[static_cast<std::size_t>(rec + k)] = 0;
          file->freeRecs.insert(rec + k);
        } else {
          dsSlotSuperseded(slot).push_back(rec + k);
        }
      }
    }
    rec = fresh;
    dsW(p.dba + v) = rec;
  }
  std::span<int> words(dsIA() + frameMem(f), static_cast<std::size_t>(kRec) * n);
  int status = 0;
  DSIRWR(file->unit, rec, n, words, status);
  dsNoteSlotChanged(slot);
  return status;
}

// Empties the run that begins at frame f (writing it first when modified;
// held in memory when its file takes no more writes: invariant 12).
int evictRun(int f) {
  const int owner = dsFrame(cALPAG, f);
  const int n = runLength(f);
  const int v = logicalPageOf(owner, f);
  if (runModified(f, n)) {
    if (v < 0) {
      dsErr(-3, "DSIPAL", {frameMem(f), owner});
      return -3;
    }
    const int status = writeRun(owner, v, f, n);
    if (status != 0) {
      const DsFile* file = dsFile(dsSlot(cUNDIR, owner));
      if (file == nullptr || file->poison == 0) return status;
      const int* words = dsIA() + frameMem(f);
      dsState().heldRuns[{owner, v}].assign(words, words + static_cast<std::ptrdiff_t>(kRec) * n);
      dsNoteSlotChanged(owner);
    }
  }
  if (v >= 0) dsW(dsDirPos(owner).cma + v) = kNotInMemory;
  for (int k = 0; k < n; ++k) clearFrame(f + k);
  return 0;
}

}  // namespace

// ---------------------------------------------------------------- the seam

DsFileOps dsDefaultFileOps() {
  DsFileOps ops;
  ops.open = [](int unit, std::string_view status, std::string_view name) {
    int ios = 0;
    OPNSCR(unit, " ", status == "SCRATCH" ? std::string_view(" ") : name, " ", status, kRec,
           "UNFORMATTED", ios);
    return ios;
  };
  ops.close = [](int unit, bool keep) {
    int ios = 0;
    if (keep) {
      CLSSCR(unit, ios);
    } else {
      ios = rio::close(unit, false);
    }
    return ios;
  };
  ops.read = [](int unit, int record, std::span<int> words) {
    int ios = 0;
    RWDREC("R", unit, record, words, static_cast<int>(words.size()), ios);
    return ios;
  };
  ops.write = [](int unit, int record, std::span<int> words) {
    int ios = 0;
    RWDREC("W", unit, record, words, static_cast<int>(words.size()), ios);
    return ios;
  };
  ops.sync = [](int unit) { return syncUnit(unit); };
  ops.syncFolder = [](const std::string& name) { return syncFolderOf(name); };
  ops.cut = [](int unit, int records) { return cutUnit(unit, 4LL * kRec * records); };
  return ops;
}

void dsSetFileOps(DsFileOps ops) { dsState().ops = std::move(ops); }

// ---------------------------------------------------------------- frames

void dsResetFrameOrder() {
  DsFrameOrder& o = order();
  const int mx = dsW(cMXPAG);
  o = {};
  o.prev.assign(static_cast<std::size_t>(mx), -1);
  o.next.assign(static_cast<std::size_t>(mx), -1);
  o.listed.assign(static_cast<std::size_t>(mx), 0);
  o.freeBits.assign(static_cast<std::size_t>(mx + 63) / 64, 0);
  // The runs in use in the order of their stamps' ages, oldest first.
  const int timec = dsW(cTIMEC);
  std::vector<std::pair<long long, int>> used;
  for (int f = 0; f < mx; ++f) {
    const int s = dsFrame(cTMPAG, f);
    if (dsFrame(cALPAG, f) == 0) markFree(f, true);
    if (dsFrame(cALPAG, f) > 0 && s > 0) {
      used.emplace_back(static_cast<long long>(timec) - s + (timec < s ? JMXINT : 0), f);
    }
  }
  std::stable_sort(used.begin(), used.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  for (const auto& u : used) listLast(u.second);
}

void dsStampFrame(int f, int stamp) { setStamp(f, stamp); }

int dsFrameChoice(int n, bool scan, bool& isFree) {
  const int mx = dsW(cMXPAG);
  int start = dsW(cRBPAG);
  if (start < 0 || start >= mx) start = 0;
  isFree = false;
  if (!scan && n == 1) {
    // A free frame, the first from RBPAG on; else the run used longest ago
    // (of equal stamps the first from RBPAG on) that is not pinned.
    const int f = firstFreeFrom(start);
    if (f >= 0) {
      isFree = true;
      return f;
    }
    const DsFrameOrder& o = order();
    int best = -1;
    int bestStamp = 0;
    int bestDistance = 0;
    for (int g = o.head; g >= 0; g = o.next[static_cast<std::size_t>(g)]) {
      if (dsFrame(cFXPAG, g) > 0) continue;
      const int stamp = dsFrame(cTMPAG, g);
      const int distance = (g - start + mx) % mx;
      if (best >= 0 && stamp != bestStamp) break;
      if (best < 0 || distance < bestDistance) {
        best = g;
        bestStamp = stamp;
        bestDistance = distance;
      }
    }
    return best;
  }
  const int timec = dsW(cTIMEC);
  int chosen = -1;
  long long bestAge = -1;
  // First pass from RBPAG to the end, second pass from frame 0 far enough
  // to see the runs that end at or after RBPAG.
  for (int pass = 0; pass < 2; ++pass) {
    const int from = pass == 0 ? start : 0;
    const int to = pass == 0 ? mx - 1 : std::min(start + n - 2, mx - 1);
    int freeRun = 0;
    int replRun = 0;
    for (int f = from; f <= to; ++f) {
      const int own = dsFrame(cALPAG, f);
      if (own == 0) {
        ++freeRun;
        ++replRun;
      } else if (own > 0 && dsFrame(cFXPAG, f) <= 0) {
        freeRun = 0;
        ++replRun;
      } else {
        freeRun = 0;
        replRun = 0;
      }
      if (freeRun >= n) {
        isFree = true;
        return f - n + 1;
      }
      if (replRun >= n) {
        const int s = dsFrame(cTMPAG, f - n + 1);
        if (s > 0) {
          long long age = static_cast<long long>(timec) - s;
          if (timec < s) age += JMXINT;
          if (age > bestAge) {
            bestAge = age;
            chosen = f - n + 1;
          }
        }
      }
    }
  }
  return chosen;
}

void DSIPAL(int report, int n, int owner, int mark, int /*page*/, int& first, int& status) {
  first = kNotInMemory;
  status = 0;
  const int mx = dsW(cMXPAG);
  bool chosenFree = false;
  const int chosen = n >= 1 && n <= mx ? dsFrameChoice(n, n > 1, chosenFree) : -1;
  if (chosen < 0) {
    status = -10;
    if (report & 1) DSIDMP(dsW(cIDUNI), 0);
    dsErr(-10, "DSIPAL", {static_cast<int>(std::min<long long>(1LL * n * kRec, JMXINT))});
    return;
  }
  if (!chosenFree) {
    // Empty every run that begins in the chosen frames; a run that goes on
    // past them is emptied whole (invariant 2).
    for (int f = chosen; f < chosen + n; ++f) {
      if (dsFrame(cALPAG, f) != 0 && dsFrame(cTMPAG, f) > 0) {
        status = evictRun(f);
        if (status != 0) return;
      }
    }
  }
  dsW(cRBPAG) = (chosen + n) % mx;
  const int timec = dsW(cTIMEC);
  for (int k = 0; k < n; ++k) {
    const int f = chosen + k;
    dsFrame(cALPAG, f) = owner;
    dsFrame(cFXPAG, f) = 0;
    dsFrame(cCDPAG, f) = mark;
    markFree(f, false);
    setStamp(f, k == 0 ? timec : -timec);
  }
  dsW(cNOPAG) += n;
  first = frameMem(chosen);
}

void DSIPFR(int n, int owner, int first) {
  const int mx = dsW(cMXPAG);
  if (n > 0) {
    const int f0 = dsFrameOf(first);
    for (int f = f0; f < f0 + n && f < mx; ++f) {
      if (dsFrame(cALPAG, f) != 0) clearFrame(f);
    }
    return;
  }
  const int a = owner < 0 ? -owner : owner;
  for (int f = 0; f < mx; ++f) {
    const int o = dsFrame(cALPAG, f);
    if (o != 0 && (o < 0 ? -o : o) == a) clearFrame(f);
  }
}

void DSPAGE(int op, int iarec) {
  if (op < JPF || op > JPT) {
    dsErr(-27, "DSPAGE", {op});
    return;
  }
  const int a = iarec < 0 ? -iarec : iarec;
  const int v = a >> 15;
  const int cm = (v >= 0 && v < dsPageCount()) ? dsCma(v) : kNotInMemory;
  if (cm <= 0) {
    if (dsCheckLevel() >= 3) dsErr(-40, "DSPAGE", {iarec, v});
    return;
  }
  const int f = dsFrameOf(cm + ((a >> 3) & (kRec - 1)));
  switch (op) {
    case JPF:
      ++dsFrame(cFXPAG, f);
      return;
    case JPRT:
      --dsFrame(cFXPAG, f);
      break;
    case JPRDT:
      --dsFrame(cFXPAG, f);
      dsFrame(cCDPAG, f) = -1;
      break;
    case JPDT:
      dsFrame(cCDPAG, f) = -1;
      break;
    default:
      break;
  }
  int& timec = dsW(cTIMEC);
  timec = timec == JMXINT ? 1 : timec + 1;
  // A frame inside a run keeps its negative stamp (invariant 2).
  setStamp(f, dsFrame(cTMPAG, f) < 0 ? -timec : timec);
}

void dsPrefetchArea(int iarec) {
  if (iarec <= 0 || dsCurrentSlot() < 1) return;
  const int v = iarec >> 15;
  if (v >= dsPageCount()) return;
  const int cm = dsCma(v);
  if (cm <= 0) return;
  const int* head = dsIA() + cm + ((iarec >> 3) & (kRec - 1));
  // A small record spans one or two cache lines.
  __builtin_prefetch(head);
  __builtin_prefetch(head + 16);
}

int DSIPAG(int& iarec, int length) {
  bool checkLength = true;
  if (iarec < 0) {
    iarec = -iarec;
    checkLength = false;
  }
  ++dsW(cACPAG);
  const int v = iarec >> 15;
  const int off = (iarec >> 3) & (kRec - 1);
  if (dsCurrentSlot() < 1 || v >= dsPageCount()) return kNotInMemory;
  const int cm = dsCma(v);
  if (cm > 0) return cm + off;
  ++dsW(cFLPAG);
  const int slot = dsCurrentSlot();
  if (const auto held = dsState().heldRuns.find({slot, v}); held != dsState().heldRuns.end()) {
    // A run its failed file could not take comes back as it was, modified.
    std::vector<int> words = std::move(held->second);
    dsState().heldRuns.erase(held);
    int first = 0;
    int status = 0;
    DSIPAL(1, static_cast<int>(words.size()) / kRec, slot, -1, v, first, status);
    if (status != 0) {
      dsState().heldRuns[{slot, v}] = std::move(words);
      return kNotInMemory;
    }
    std::copy(words.begin(), words.end(), dsIA() + first);
    dsCma(v) = first;
    return first + off;
  }
  const int unit = dsSlot(cUNDIR, slot);
  const int rec = dsDba(v);
  if (unit <= 0 || rec <= 0) return kNotInMemory;
  const int maxRun = dsPageCount() - v;
  int n = length > 0 ? (length - 1) / kRec + 1 : 1;
  n = std::clamp(n, 1, maxRun);
  for (int attempt = 0; attempt < 2; ++attempt) {
    int first = 0;
    int status = 0;
    DSIPAL(1, n, slot, 1, v, first, status);
    if (status != 0) return kNotInMemory;
    std::span<int> words(dsIA() + first, static_cast<std::size_t>(kRec) * n);
    DSIRRD(unit, rec, n, words, status);
    if (status != 0) {
      DSIPFR(n, slot, first);
      DsFile* file = dsFile(unit);
      dsErr(-13, "DSIPAG", {status}, file ? std::string_view(file->name) : std::string_view());
      return kNotInMemory;
    }
    dsCma(v) = first;
    if (!checkLength || off != 0) return first + off;
    // A record longer than a page needs its whole run.
    const int head = dsW(first);
    const int len = dsW(first + aLEN);
    int m = 1;
    if ((head == iarec || head == -iarec) && len > kRec) m = std::min((len - 1) / kRec + 1, maxRun);
    if (m == n) return first;
    if (m < n) {
      DSIPFR(n - m, slot, first + kRec * m);
      return first;
    }
    DSIPFR(n, slot, first);
    dsCma(v) = kNotInMemory;
    n = m;
  }
  return kNotInMemory;
}

// ---------------------------------------------------------------- the file

DsFile* dsFile(int unit) {
  if (unit <= 0) return nullptr;
  for (auto& f : dsState().files) {
    if (f.unit == unit) return &f;
  }
  return nullptr;
}

std::vector<int>& dsSlotSuperseded(int slot) {
  auto& s = dsState().superseded;
  if (static_cast<int>(s.size()) <= slot) s.resize(static_cast<std::size_t>(slot) + 1);
  return s[static_cast<std::size_t>(slot)];
}

int dsTakeRecords(DsFile& file, int n, int slot) {
  int first = 0;
  if (n == 1 && !file.freeRecs.empty()) {
    first = *file.freeRecs.begin();
    file.freeRecs.erase(file.freeRecs.begin());
  } else if (n > 1) {
    int runStart = 0;
    int runLen = 0;
    int prev = -2;
    for (int r : file.freeRecs) {
      if (r == prev + 1) {
        ++runLen;
      } else {
        runStart = r;
        runLen = 1;
      }
      prev = r;
      if (runLen == n) {
        first = runStart;
        break;
      }
    }
    if (first > 0) {
      for (int k = 0; k < n; ++k) file.freeRecs.erase(first + k);
    }
  }
  if (first == 0) {
    first = file.lstrc + 1;
    file.lstrc += n;
    const int mc = dsW(cMCDIR);
    for (int s = 1; s <= mc; ++s) {
      if (dsSlot(cIDDIR, s) != 0 && dsSlot(cUNDIR, s) == file.unit) dsSlot(cLSTRC, s) = file.lstrc;
    }
  }
  auto& owners = freshOwners(file, first + n - 1);
  for (int k = 0; k < n; ++k) owners[static_cast<std::size_t>(first + k)] = slot;
  return first;
}

void dsWriteDirtyPages(int slot, int& status) {
  status = 0;
  const int mx = dsW(cMXPAG);
  for (int f = 0; f < mx; ++f) {
    if (dsFrame(cALPAG, f) != slot || dsFrame(cTMPAG, f) <= 0) continue;
    const int n = runLength(f);
    if (!runModified(f, n)) continue;
    const int v = logicalPageOf(slot, f);
    if (v < 0) {
      dsErr(-3, "DSDIRS", {frameMem(f), slot});
      status = -3;
      return;
    }
    status = writeRun(slot, v, f, n);
    if (status != 0) return;
    for (int k = 0; k < n; ++k) dsFrame(cCDPAG, f + k) = 1;
  }
}

std::vector<char>& changedSlots(int slot) {
  auto& c = dsState().slotChanged;
  if (static_cast<int>(c.size()) <= slot) c.resize(static_cast<std::size_t>(slot) + 1, 0);
  return c;
}

void dsNoteSlotChanged(int slot) {
  if (slot >= 1) changedSlots(slot)[static_cast<std::size_t>(slot)] = 1;
}

bool dsSlotChanged(int slot) {
  if (dsSlot(cDBDIR, slot) <= 0 || changedSlots(slot)[static_cast<std::size_t>(slot)] != 0) return true;
  const int mx = dsW(cMXPAG);
  for (int f = 0; f < mx; ++f) {
    if (dsFrame(cALPAG, f) == slot && dsFrame(cCDPAG, f) == -1) return true;
  }
  return dsKeyIndexesStale(slot);
}

void dsSlotCommitted(int slot, int oldImage, int oldImageRecords) {
  DsFile* file = dsFile(dsSlot(cUNDIR, slot));
  if (file == nullptr) return;
  changedSlots(slot)[static_cast<std::size_t>(slot)] = 0;
  for (auto& o : file->freshOwner) {
    if (o == slot) o = 0;
  }
  for (int r : dsSlotSuperseded(slot)) dsReleaseRecord(*file, r);
  dsSlotSuperseded(slot).clear();
  for (int k = 0; oldImage > 0 && k < oldImageRecords; ++k) dsReleaseRecord(*file, oldImage + k);
}

void dsReleaseRecord(DsFile& file, int record) {
  (file.keptHeader.empty() ? file.freeRecs : file.heldFree).insert(record);
}

void dsKeepHeaderArea(DsFile& file, std::span<const int> first, int& status) {
  status = 0;
  if (!file.keptHeader.empty()) return;
  std::vector<int> area(static_cast<std::size_t>(kRec) * file.headerRecords, 0);
  const int from = first.empty() ? 1 : 2;
  if (!first.empty()) std::copy(first.begin(), first.end(), area.begin());
  if (file.headerRecords >= from) {
    DSIRRD(file.unit, from, file.headerRecords - from + 1,
           std::span<int>(area).subspan(static_cast<std::size_t>(kRec) * (from - 1)), status);
  }
  if (status == 0) file.keptHeader = std::move(area);
}

void dsFileKept(DsFile& file) {
  file.keptHeader.clear();
  file.freeRecs.merge(file.heldFree);
  file.heldFree.clear();
  file.keptRecords = std::max(file.keptRecords, file.lstrc);
}

void dsSlotDiscarded(int slot) {
  DsFile* file = dsFile(dsSlot(cUNDIR, slot));
  if (slot >= 1) changedSlots(slot)[static_cast<std::size_t>(slot)] = 0;
  dsSlotSuperseded(slot).clear();
  if (file == nullptr) return;
  for (std::size_t r = 0; r < file->freshOwner.size(); ++r) {
    if (file->freshOwner[r] == slot) {
      file->freshOwner[r] = 0;
      file->freeRecs.insert(static_cast<int>(r));
    }
  }
}

void dsCountSessions(int& opened, int& closed, int openInc, int closeInc) {
  long long o = static_cast<long long>(opened) + openInc;
  long long c = static_cast<long long>(closed) + closeInc;
  constexpr long long kMax = std::numeric_limits<int>::max();
  if (o > kMax || c > kMax || o < -kMax || c < -kMax) {
    // Counts taken back by the close count keep their difference, which
    // tells a file that was not closed cleanly.
    o -= c;
    c = 0;
  }
  opened = static_cast<int>(std::clamp(o, -kMax, kMax));
  closed = static_cast<int>(c);
}

void dsCommitHeader(DsFile& file, int openInc, int closeInc, bool equalise, int entryNo,
                    std::span<const int> entry, int& status) {
  std::vector<DsDirEntry> entries;
  if (entryNo > 0) entries.push_back(DsDirEntry{entryNo, std::vector<int>(entry.begin(), entry.end())});
  dsCommitHeader(file, openInc, closeInc, equalise, entries, true, status);
}

void dsCommitHeader(DsFile& file, int openInc, int closeInc, bool equalise,
                    std::span<const DsDirEntry> entries, bool durable, int& status) {
  status = file.poison;
  if (status != 0) return;
  std::vector<int> rec1(kRec, 0);
  DSIRRD(file.unit, 1, 1, rec1, status);
  if (status == 0) dsKeepHeaderArea(file, rec1, status);
  if (status != 0) return;
  // The free-record list goes to a record of its own, never the one the
  // header names now (invariant 7).
  std::vector<int> listed(file.freeRecs.begin(), file.freeRecs.end());
  // A list on the file that names exactly the free records stays.
  const bool keepList = file.freeListRec > 0 && file.freeRecs == file.listed;
  if (file.freeListRec > 0 && !keepList) listed.push_back(file.freeListRec);
  int newList = keepList ? file.freeListRec : 0;
  std::set<int> written = file.listed;
  if (!keepList && !listed.empty()) {
    newList = dsTakeRecords(file, 1, 0);
    file.freshOwner[static_cast<std::size_t>(newList)] = 0;
    std::erase(listed, newList);
    std::sort(listed.begin(), listed.end());
    std::vector<int> list(kRec, 0);
    const int count = std::min(static_cast<int>(listed.size()), kRec - 2);
    list[0] = kFreeListCode;
    list[1] = count;
    std::copy_n(listed.begin(), count, list.begin() + 2);
    DSIRWR(file.unit, newList, 1, list, status);
    if (status != 0) return;
    written = std::set<int>(listed.begin(), listed.begin() + count);
  }
  if (equalise) rec1[5] = rec1[4];
  dsCountSessions(rec1[4], rec1[5], openInc, closeInc);
  rec1[7] = newList;
  rec1[27] = file.lstrc;
  // The parts of entries beyond the first record, written after it.
  std::vector<std::pair<int, std::vector<int>>> rest;
  for (const DsDirEntry& e : entries) {
    if (e.entryNo <= 0) continue;
    const int off = kWdbct + kWdbdr * (e.entryNo - 1);
    const int inFirst = std::clamp(kRec - off, 0, static_cast<int>(e.words.size()));
    std::copy_n(e.words.begin(), inFirst, rec1.begin() + off);
    if (inFirst < static_cast<int>(e.words.size())) {
      rest.emplace_back(off + inFirst, std::vector<int>(e.words.begin() + inFirst, e.words.end()));
    }
  }
  if (durable) status = syncFile(file);
  if (status == 0) DSIRWR(file.unit, 1, 1, rec1, status);
  for (auto& [offset, words] : rest) {
    if (status == 0) DSIPWR(file.unit, 1, offset, words, status);
  }
  if (status == 0 && durable) status = syncFile(file);
  if (status != 0) return;
  if (file.freeListRec > 0 && !keepList) dsReleaseRecord(file, file.freeListRec);
  file.freeListRec = newList;
  file.listed = std::move(written);
}

void DSIFOP(int unit, std::string_view status, int /*reclen*/, std::string_view name,
            int& stat) {
  const int ios = dsState().ops.open(unit, status, name);
  stat = 0;
  if (ios != 0) {
    dsErr(-11, "DSIFOP", {ios}, name);
    stat = -11;
  }
}

void DSIFCL(int unit, std::string_view disposition, std::string_view /*name*/, int& status) {
  status = 0;
  const int ios = dsState().ops.close(unit, trimmedView(disposition) != "DELETE");
  if (ios != 0) {
    dsErr(-15, "DSIFCL", {ios}, unitText(unit));
    status = -1;
  }
}

void DSIRRD(int unit, int firstRec, int nrec, std::span<int> buffer, int& status) {
  status = 0;
  for (int k = 0; k < nrec; ++k) {
    status = transfer(false, unit, firstRec + k,
                      buffer.subspan(static_cast<std::size_t>(kRec) * k, kRec));
    if (status != 0) return;
  }
}

void DSIRWR(int unit, int firstRec, int nrec, std::span<int> buffer, int& status) {
  status = 0;
  for (int k = 0; k < nrec; ++k) {
    status = transfer(true, unit, firstRec + k,
                      buffer.subspan(static_cast<std::size_t>(kRec) * k, kRec));
    if (status != 0) return;
  }
}

namespace {

// Splits words [offset, offset + size) counted from record firstRec into
// their pieces of one record each and hands every piece to move(rec, in,
// done, take): record rec, its first word in, the piece's first word done
// and its length take. Stops at the first non-zero status.
template <typename Move>
int forEachRecordPiece(int firstRec, int offset, std::size_t size, Move move) {
  std::size_t done = 0;
  while (done < size) {
    const int pos = offset + static_cast<int>(done);
    const int rec = firstRec + pos / kRec;
    const int in = pos % kRec;
    const std::size_t take = std::min(size - done, static_cast<std::size_t>(kRec - in));
    const int status = move(rec, in, done, take);
    if (status != 0) return status;
    done += take;
  }
  return 0;
}

}  // namespace

void DSIGWR(int unit, int firstRec, int offset, std::span<int> words, int& status) {
  std::vector<int> work;
  status = forEachRecordPiece(firstRec, offset, words.size(),
                              [&](int rec, int in, std::size_t done, std::size_t take) {
    if (in == 0 && take == static_cast<std::size_t>(kRec))
      return transfer(false, unit, rec, words.subspan(done, kRec));
    work.assign(kRec, 0);
    const int st = transfer(false, unit, rec, work);
    if (st == 0) std::copy_n(work.begin() + in, take, words.begin() + done);
    return st;
  });
}

void DSIPWR(int unit, int firstRec, int offset, std::span<int> words, int& status) {
  std::vector<int> work;
  status = forEachRecordPiece(firstRec, offset, words.size(),
                              [&](int rec, int in, std::size_t done, std::size_t take) {
    if (in == 0 && take == static_cast<std::size_t>(kRec))
      return transfer(true, unit, rec, words.subspan(done, kRec));
    work.assign(kRec, 0);
    int st = transfer(false, unit, rec, work);
    if (st == -3) st = 0;  // a record past the end reads as zeros
    if (st == 0) {
      std::copy_n(words.begin() + static_cast<std::ptrdiff_t>(done), take, work.begin() + in);
      st = transfer(true, unit, rec, work);
    }
    return st;
  });
}

void DSIFA1(int unit, int first, int n, int& status) {
  status = 0;
  std::vector<int> zero(kRec, 0);
  writeErrorCode = -12;
  for (int k = 0; k < n && status == 0; ++k) status = transfer(true, unit, first + k, zero);
  writeErrorCode = -14;
}

void DSIDSP(int unit, int n, int fill, int& first, int& status) {
  status = 0;
  first = 0;
  DsFile* file = dsFile(unit);
  if (file == nullptr) {
    status = 26;
    return;
  }
  first = file->lstrc + 1;
  if (fill & 1) {
    DSIFA1(unit, first, n, status);
    if (status != 0) return;
  }
  file->lstrc += n;
  freshOwners(*file, file->lstrc);
  const int mc = dsW(cMCDIR);
  for (int s = 1; s <= mc; ++s) {
    if (dsSlot(cIDDIR, s) != 0 && dsSlot(cUNDIR, s) == unit) dsSlot(cLSTRC, s) = file->lstrc;
  }
}

}  // namespace wr
