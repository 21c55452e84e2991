// iffile/rifwrite.cpp: PRES73 and PREM73, storing records and parts of
// records in the current output.
#include <algorithm>
#include <array>
#include <climits>
#include <vector>

#include "iffile/dhs/areas.h"
#include "iffile/dhs/cdarray.h"
#include "iffile/dhs/groups.h"
#include "iffile/rif_internal.h"
#include "iffile/riffile.h"

namespace wr {
namespace rif {
namespace {

// Stores records in the current output and fills in parts of records already there. PRES73 and
// PREM73 pick a path by the kind of the output: sequential files go to the card and record
// writers, VALDOR files to the pointer tables. On the direct path the group is looked up first,
// then its table is made or enlarged, the header counters are raised, an area is allocated and
// filled, and the new address is entered last. The group's header words, reached through H(ind,
// k), and the DHS flag IERR are shared by these steps, so a failed store has to put both back.
constexpr std::int64_t kLongestChain = 100000000;

// The failure of PRES73: its cause, the error return with the DHS flag and
// the pointer-table line; IERR back to 0.
int storeFailed(std::string_view name, int code, std::string_view cause, int nref, const std::array<std::int64_t, 3>& r) {
  if (!cause.empty()) say(cause);
  // The flag is printed before it is cleared below, so callers must leave IERR as the failing call
  // set it. The code is handed back so that a caller can report and return in one statement.
  say(Line(" *** ERROR RETURN FROM PRES73, ERROR FLAG =").i(code, 6).i(dhsError(), 6).str());
  if (state().printLevel >= 0) say(Line("     Pointer table error. IDGR:").t(name).i(nref, 3).t(refText(r, nref)).str());
  dhsError() = 0;
  return code;
}

// The eight named header words, one a line.
void headerDump(std::int64_t ind) {
  static const char* const labels[] = {"IATAB", "IPTAB", "NWTAB", "NWALL", "IDSEQ", "IFTAB", "NRTAB", "IPSEQ"};
  for (int k = 1; k <= 8; ++k) say(Line("         ").t(labels[k - 1]).i(H(ind, k), 12).str());
}

// Restores what a failed store changed in the counters of the entry.
void restoreCounters(std::int64_t ind, const Entry& e) {
  // Words 3, 13 and 14 are the used sizes, 5, 17 and 18 the last references, 8 the last position
  // in a temporary table. Word k lies at e[k - 1]. The allocated sizes (4, 15 and 16) are left
  // alone, so an enlarged table is not shrunk again.
  for (const int k : {3, 5, 8, 13, 14, 17, 18}) H(ind, k) = e[static_cast<std::size_t>(k - 1)];
}

// New sizes for references beyond the allocated ones: a dimension that is
// exceeded grows to at least twice its size (so that records stored one
// after the other do not move the table each time), within the limit.
Sizes grownSizes(int nref, const Sizes& a, const Sizes& need) {
  // With sizes {100, 10} and references {101, 4} the result is {200, 10}; with {250, 4} it is
  // {250, 10}, as doubling is not enough. When the doubled table would reach the limit the exact
  // sizes are returned, and these are not tested here: the caller must compare them with
  // tableLimit().
  Sizes exact = a, doubled = a;
  for (int d = 0; d < std::max(nref, 1); ++d) {
    const auto k = static_cast<std::size_t>(d);
    if (need[k] <= a[k]) continue;
    exact[k] = need[k];
    doubled[k] = std::max(need[k], 2 * a[k]);
  }
  return cellsOf(nref, doubled) < tableLimit() ? doubled : exact;
}

// Area for a record of `words` words of the entry's group: its address, 0 on
// a failure (reported; IERR back to 0, status in st).
std::int64_t allocateRecord(std::int64_t ind, std::int64_t words, std::int64_t stream, int& st) {
  const int code = static_cast<int>(H(ind, 7));
  std::int64_t file = H(ind, 6);
  std::int64_t adr = 0;
  st = 0;
  if (precisionOf(code) == 2) {
    adr = IAMD03(file, words);
  } else if (nrefOf(code) == 2) {
    // The reference goes in as a 32-bit number, hence the clamp to 1..INT_MAX. A failure of this
    // call brings its own status and clears IERR; the other two allocators are judged by IERR and
    // the address below, where IERR is left for the caller's report.
    CHNK73(nameOf(ind), static_cast<std::int32_t>(std::clamp<std::int64_t>(stream, 1, INT_MAX)), 0, file, adr, words, st);
    if (st != 0) {
      dhsError() = 0;
      return 0;
    }
  } else {
    adr = IAMS03(file, words);
  }
  if (dhsError() < 0 || adr <= 0) {
    st = writeProtected() ? -7319 : -7318;
    return 0;
  }
  return adr;
}

// Writes words of the record at adr; the words from `from` to `to` are
// cleared so that the area holds nothing unwritten.
bool clearWords(std::int64_t file, int prec, std::int64_t adr, std::int64_t from, std::int64_t to) {
  static const std::vector<float> zeros(1024, 0.0f);
  // Word numbers count from 1, and nothing is written when from is beyond to. Clearing 6 to 2000
  // takes two pieces: 1024 words from 6 to 1029, then 971 words from 1030 to 2000.
  for (std::int64_t k = from; k <= to;) {
    const std::int64_t n = std::min<std::int64_t>(to - k + 1, static_cast<std::int64_t>(zeros.size()));
    if (!writeWords(file, prec, adr + k - 1, n, zeros)) return false;
    k += n;
  }
  return true;
}

int storeDirect(std::string_view NAME, int NW, std::span<const float> REC, int& LENREC) {
  RifState& s = state();
  const std::string name = name8(NAME);
  const int room = std::clamp(LENREC, 0, static_cast<int>(REC.size()));
  std::array<std::int64_t, 3> r{};
  if (s.printLevel >= 4) say("     PRES73, IDGR: " + name);
  Group g = lookupOutput(name);
  if (g.status != 0) {
    // An unknown group (7331) is treated as type 0 with one reference. The kind packs type and
    // references: type 5 gives 50, type 4 with one reference 41, type 0 with two references 2. The
    // first size of -1 asks for a temporary table, whose final dimensions need not be known yet.
    const int nref = g.status == 7331 ? 1 : g.nref, type = g.status == 7331 ? 0 : g.type;
    const int kind = (type == 2 || type == 3 || type == 5) ? 10 * type : type == 4 ? 40 + nref : nref;
    const std::array<int, 3> temporary{-1, 0, 0};
    int st = 0;
    PTAB73(name, temporary, kind, st);
    if (st < 0) return storeFailed(name, st, "", nref, r);
    g = lookupOutput(name);
    if (g.status != 0) return storeFailed(name, -7337, "     Pointer table is empty or corrupted, IDGR:" + name, nref, r);
  }
  const std::int64_t ind = g.ind;
  const int nref = g.nref, type = g.type, prec = precisionOf(H(ind, 7));
  const std::int64_t md = H(ind, 6);
  // Word 4 is the allocated first dimension, or -1 while the table is temporary; no other value is
  // valid.
  if (H(ind, 4) == 0 || H(ind, 4) < -1) {
    say("     Pointer table is empty or corrupted, IDGR:" + name);
    headerDump(ind);
    return storeFailed(name, -7337, "", nref, r);
  }
  // The reference values the record carries.
  if (nref > 0 && std::min(NW, room) < referenceWords(type, nref))
    return storeFailed(name, -7336, "     Record is too short for its reference values. IDGR:" + name, nref, r);
  referencesOf(REC.first(static_cast<std::size_t>(room)), type, nref, r);
  for (int k = 0; k < nref; ++k)
    if (r[static_cast<std::size_t>(k)] < 1)
      return storeFailed(name, -7336,
                         Line("     Reference is zero or negative. IDGR:").t(name).t("  NREF:").i(nref, 3).t("  IREF:").t(refText(r, nref).substr(6)).str(),
                         nref, r);
  // Taken before the first header change, so that each later failure can return to this state.
  const Entry before = saveEntry(ind);
  int status = 0;
  std::int64_t pos = 0, old = 0;
  if (H(ind, 4) == -1) {
    if (nref <= 1) {
      const std::int64_t k = nref == 1 ? r[0] : H(ind, 3) + 1;
      r[0] = k;
      if (k >= tableLimit()) return storeFailed(name, -7335, "     Maximum reference value exceeded. IDGR: " + name, nref, r);
      pos = H(ind, 2) + k;
      // A temporary table with one dimension has no gaps: with 3 entries in use and reference 6,
      // entries 4 to 6 are added as zeros and the pointer goes to entry 6. A reference within the
      // used part may already have a record, so its pointer is read instead. The header changes
      // only after this has succeeded, which is why these error returns restore nothing.
      if (k > H(ind, 3)) {
        std::int64_t at = H(ind, 2) + H(ind, 3) + 1;
        CDAC01(H(ind, 1), at, k - H(ind, 3), 0);
        if (dhsError() < 0) return storeFailed(name, -7314, "     Error writing to pointer table.", nref, r);
      } else if (!readPointer(ind, pos, old)) {
        return storeFailed(name, -7324, "     Error reading from pointer table.", nref, r);
      }
      H(ind, 3) = std::max(H(ind, 3), k);
      H(ind, 5) = k;
    } else {
      // The final table these references will need must stay in the limit.
      const Sizes after{std::max(H(ind, 3), r[0]), std::max(H(ind, 13), r[1]), std::max(H(ind, 14), r[2])};
      if (cellsOf(nref, after) >= tableLimit())
        return storeFailed(name, -7335, "     Maximum reference value exceeded. IDGR: " + name, nref, r);
      // With two or three references the pointers are kept in order of storing, not by reference,
      // because the dimensions are still open. Word 5 counts the entries, and old stays 0 since no
      // position belongs to the references yet.
      H(ind, 5) += 1;
      pos = H(ind, 2) + H(ind, 5);
      H(ind, 3) = std::max(H(ind, 3), r[0]);
      H(ind, 13) = std::max(H(ind, 13), r[1]);
      if (nref == 3) H(ind, 14) = std::max(H(ind, 14), r[2]);
    }
    H(ind, 8) = pos;
  } else {
    // A group without references is numbered by the table itself: the record takes the entry after
    // the last one used.
    Sizes need{nref == 0 ? H(ind, 3) + 1 : r[0], r[1], r[2]};
    if (nref == 0) r[0] = need[0];
    const Sizes a{H(ind, 4), H(ind, 15), H(ind, 16)};
    bool beyond = false;
    for (int d = 0; d < std::max(nref, 1); ++d) beyond = beyond || need[static_cast<std::size_t>(d)] > a[static_cast<std::size_t>(d)];
    if (beyond) {
      const Sizes n = grownSizes(nref, a, need);
      if (cellsOf(nref, n) >= tableLimit())
        return storeFailed(name, -7335, "     Maximum reference value exceeded. IDGR: " + name, nref, r);
      const int st = resizeTable(ind, n, "PRES73");
      if (st < 0) return storeFailed(name, st, "", nref, r);
      status = 7305;
      if (s.printLevel >= 1) say(Line("     Pointer table extended. IDGR: ").t(name).i(H(ind, 7), 6).str());
    }
    bool raised = false;
    const std::array<int, 3> usedWord{3, 13, 14};
    for (int d = 0; d < std::max(nref, 1); ++d) {
      std::int64_t& u = H(ind, usedWord[static_cast<std::size_t>(d)]);
      if (need[static_cast<std::size_t>(d)] > u) {
        u = need[static_cast<std::size_t>(d)];
        raised = true;
      }
    }
    if (raised) {
      int st = 0;
      PHED73(name, static_cast<std::int32_t>(ind), nref, st);
      if (st < 0) {
        restoreCounters(ind, before);
        return storeFailed(name, st, "", nref, r);
      }
    }
    H(ind, 5) = r[0];
    H(ind, 17) = r[1];
    H(ind, 18) = r[2];
    // Worked out only now, when the references are sure to lie inside the allocated sizes.
    pos = pointerPosition(ind, nref, r);
    if (!readPointer(ind, pos, old)) {
      restoreCounters(ind, before);
      return storeFailed(name, -7324, "     Error reading from pointer table.", nref, r);
    }
  }
  // A chained group appends to the chain of its references.
  std::int64_t last = 0;
  if (type == 5 && old > 0) {
    last = old;
    // Follows the links from the first record to the one whose link is 0 or less; last then holds
    // the record to append to. The step limit ends the walk when damaged links form a circle.
    for (std::int64_t steps = 0;; ++steps) {
      std::int64_t next = 0;
      if (steps > kLongestChain || !readLink(md, prec, last, next)) {
        restoreCounters(ind, before);
        return storeFailed(name, -7324, "     Error reading from pointer table.", nref, r);
      }
      if (next <= 0) break;
      last = next;
    }
  } else if (old > 0) {
    // Other types hold one record per reference, so the stored one is kept and 7307 returned. A
    // pointer of 0 or below does not come here and gets a new record.
    say(Line("     Record is already established. IDGR:").t(name).t(refText(r, std::max(nref, 1))).str());
    say(Line("     ").i(ind, 6).i(H(ind, 1), 6).i(md, 6).i(pos, 12).i(old, 12).str());
    return 7307;
  }
  const std::int64_t n = std::min(NW, room);
  const std::int64_t w1 = room >= 1 ? whole(REC[0]) : 0;
  // The area follows the record's own count when that is larger than NW. With NW = 100 and a first
  // word of 500, 500 words are allocated, 100 written and 101 to 500 cleared, so PREM73 can later
  // fill in the rest without moving the record.
  const std::int64_t space = std::max<std::int64_t>({NW, w1 > 0 && w1 < kTableLimit ? w1 : 0, 1});
  const std::int64_t link = type == 5 ? linkLength(md, prec) : 0;
  int st = 0;
  const std::int64_t area = allocateRecord(ind, space + link, r[0], st);
  if (!area) {
    restoreCounters(ind, before);
    return storeFailed(name, st, st == -7319 ? "     Writing is not allowed on this file." : "     Error in allocation of result file record.",
                       nref, r);
  }
  const std::int64_t adr = area + link;
  auto undo = [&](int code, std::string_view cause) {
    // The failing write's flag is set aside while the area is released, as releaseArea should
    // start with IERR at 0, and then put back so that storeFailed prints the original cause.
    const int c = writeProtected() ? -7319 : code;
    const std::int64_t flag = dhsError();
    dhsError() = 0;
    releaseArea(md, prec, area, space + link);
    dhsError() = flag;
    restoreCounters(ind, before);
    return storeFailed(name, c, c == -7319 ? "     Writing is not allowed on this file." : cause, nref, r);
  };
  if (!writeWords(md, prec, adr, n, REC) || !clearWords(md, prec, adr, n + 1, space))
    return undo(-7315, "     Error writing to addressable results file.");
  if (type == 5 && !writeLink(md, prec, adr, 0)) return undo(-7315, "     Error writing to addressable results file.");
  // The record becomes reachable only here, after its words and its own link are written; entering
  // the address earlier could leave a pointer to a half-written record. The first record of a
  // chain goes into the table, a later one into the link of its predecessor.
  const bool linked = last > 0 ? writeLink(md, prec, last, adr) : writePointer(ind, pos, adr);
  if (!linked) return undo(-7314, "     Error writing to pointer table.");
  // A cut record reports 7304 even if the table was extended as well (7305).
  if (room < NW) status = 7304;
  return status;
}

}  // namespace
}  // namespace rif

using namespace rif;

void PRES73(std::string_view NAME, int NW, std::span<const float> REC, int& LENREC, int& status) {
  OpenFile* out = currentOutput();
  if (out && out->kind == "VALDOR") {
    // storeDirect only reads LENREC, whereas putSequential may lower it to the number of words it
    // took, so the caller should look at it again after 7304.
    status = storeDirect(NAME, NW, REC, LENREC);
  } else if (out && (out->kind == "FORMATTED" || out->kind == "UNFORMATTED")) {
    status = putSequential(*out, NAME, NW, REC, LENREC);
  } else {
    status = -7308;
    say("     Impossible file type.");
    errorReturn73("PRES73", status);
  }
}

void PREM73(std::string_view NAME, int NW, std::span<const int> IREF, int NREF, int IPOS, std::span<const float> REC,
            int LENREC, int& status) {
  status = 0;
  const std::string name = name8(NAME);
  OpenFile* out = currentOutput();
  auto fail = [&](int code, std::string_view cause) {
    if (!cause.empty()) say(cause);
    errorReturn73("PREM73", code);
    dhsError() = 0;
    status = code;
  };
  if (out && (out->kind == "FORMATTED" || out->kind == "UNFORMATTED")) {
    status = putSequentialRest(*out, name, IPOS, REC, LENREC);
    return;
  }
  if (!out || out->kind != "VALDOR") return fail(-7308, "     Impossible file type for operation.");
  if (state().printLevel >= 4) say("     PREM73, IDGR: " + name);
  const Group g = lookupOutput(name);
  if (g.status != 0) {
    status = noPointerTable(name);
    return;
  }
  const std::int64_t ind = g.ind;
  // PRES73 may have left the table temporary, with pointers in order of storing; it must be
  // completed before a position can be found from the references.
  const int st0 = completeTable(ind);
  if (st0 < 0) {
    status = st0;
    return;
  }
  const int nref = g.nref, type = g.type, prec = precisionOf(H(ind, 7));
  const std::int64_t md = H(ind, 6);
  const int dims = std::max(nref, 1);
  std::array<std::int64_t, 3> r{};
  // References the caller did not give become 0 and are refused below: a group of two references
  // called with NREF = 1 ends with -7336. A group without references still needs its record number
  // in IREF[0].
  for (int k = 0; k < dims; ++k)
    r[static_cast<std::size_t>(k)] = static_cast<std::size_t>(k) < IREF.size() && k < std::max(NREF, 1) ? IREF[static_cast<std::size_t>(k)] : 0;
  for (int k = 0; k < dims; ++k)
    if (r[static_cast<std::size_t>(k)] < 1)
      return fail(-7336, Line("     Reference is zero or negative. IDGR:").t(name).t("  NREF:").i(nref, 3).t(refText(r, dims)).str());
  const Sizes a{H(ind, 4), H(ind, 15), H(ind, 16)};
  bool beyond = false;
  for (int d = 0; d < dims; ++d) beyond = beyond || r[static_cast<std::size_t>(d)] > a[static_cast<std::size_t>(d)];
  if (beyond) {
    say(Line("     Reference outside pointer table.").t(" IDGR:").t(name).t(" NIREF:").i(NREF, 3).t(refText(r, dims)).str());
    const Sizes n = grownSizes(nref, a, r);
    if (cellsOf(nref, n) >= tableLimit()) return fail(-7335, "     Maximum reference value exceeded. IDGR: " + name);
    const int st = resizeTable(ind, n, "PREM73");
    if (st < 0) {
      status = st;
      return;
    }
    status = 7305;
  }
  bool raised = false;
  const std::array<int, 3> usedWord{3, 13, 14};
  for (int d = 0; d < dims; ++d) {
    std::int64_t& u = H(ind, usedWord[static_cast<std::size_t>(d)]);
    if (r[static_cast<std::size_t>(d)] > u) {
      u = r[static_cast<std::size_t>(d)];
      raised = true;
    }
  }
  if (raised) {
    int st = 0;
    PHED73(name, static_cast<std::int32_t>(ind), nref, st);
    if (st < 0) {
      status = st;
      return;
    }
  }
  const std::int64_t pos = pointerPosition(ind, nref, r);
  std::int64_t adr = 0;
  if (!readPointer(ind, pos, adr)) return fail(-7324, "     Error reading from pointer table.");
  // A negative pointer means there is no record to fill (7306), while 0 is an entry not yet
  // stored, for which a new record of NW words is made below.
  if (adr < 0) {
    status = 7306;
    say("     Record does not exist. IDGR:" + name + Line(" NIREF:").i(NREF, 3).str() + refText(r, dims));
    return;
  }
  std::int64_t nwg = 0;
  if (adr > 0) {
    std::array<float, 1> w1{};
    if (!readWords(md, prec, adr, 1, w1)) return fail(-7325, "     Error reading from results file.");
    nwg = whole(w1[0]);
  }
  if (nwg < NW) {
    // Moving a chained record would give it an end link of 0 and cut off the records behind it, so
    // only a missing one can be created here.
    if (type == 5 && adr > 0)
      return fail(-7353, Line("     Data group type 5. IDGR: ").t(name).t(" cannot be extended by PREM73").str() +
                             Line(" NWR: ").i(NW, 8).t(" NWG: ").i(nwg, 8).str());
    int st = 0;
    const std::int64_t link = type == 5 ? linkLength(md, prec) : 0;
    const std::int64_t area = allocateRecord(ind, NW + link, r[0], st);
    if (!area) return fail(st, st == -7319 ? "     Writing is not allowed on this file." : "     Error in allocation of result file record.");
    const std::int64_t fresh = area + link;
    const std::array<float, 1> head{static_cast<float>(NW)};
    if (!writeWords(md, prec, fresh, 1, head)) return fail(-7315, "     Error writing to addressable results file.");
    std::array<float, 300> piece{};
    // Word 1 already holds the new count, so copying starts at word 2. Going from 700 to 1000
    // words moves 2-301, 302-601 and 602-700, then clears 701-1000. For a missing record nwg is 0
    // and the loop does nothing.
    for (std::int64_t k = 2; k <= nwg; k += 300) {
      const std::int64_t m = std::min<std::int64_t>(300, nwg - k + 1);
      if (!readWords(md, prec, adr + k - 1, m, piece)) return fail(-7325, "     Error reading from results file.");
      if (!writeWords(md, prec, fresh + k - 1, m, piece)) return fail(-7315, "     Error writing to addressable results file.");
    }
    if (!clearWords(md, prec, fresh, std::max<std::int64_t>(nwg, 1) + 1, NW)) return fail(-7315, "     Error writing to addressable results file.");
    if (type == 5 && !writeLink(md, prec, fresh, 0)) return fail(-7315, "     Error writing to addressable results file.");
    if (!writePointer(ind, pos, fresh)) return fail(-7314, "     Error writing to pointer table.");
    // The old area is given up only after the pointer leads to the copy, so a failure before this
    // point leaves the old record in place.
    if (adr > 0) releaseArea(md, prec, adr, std::max<std::int64_t>(nwg, 1));
    dhsError() = std::min<std::int64_t>(dhsError(), 0);
    adr = fresh;
    nwg = NW;
  }
  if (IPOS > nwg || IPOS < 1) {
    status = 7332;
    say(Line("     Pointer is outside record size.").t(" IDGR:").t(name).t(" NIREF:").i(NREF, 3).t(refText(r, dims)).str());
    say(Line(" IPREC:").i(IPOS, 10).t(" NREC:").i(LENREC, 10).t(" NWR: ").i(nwg, 10).str());
    return;
  }
  // With 500 words in the record and IPOS = 101, 400 words remain; if the caller supplies 150,
  // words 101 to 250 are written and 7304 returned. LENREC is not changed, so the caller must work
  // out the next IPOS, 251, itself.
  std::int64_t count = nwg - IPOS + 1;
  const std::int64_t supplied = std::clamp<std::int64_t>(LENREC, 0, static_cast<std::int64_t>(REC.size()));
  if (count > supplied) {
    count = supplied;
    status = 7304;
  }
  if (!writeWords(md, prec, adr + IPOS - 1, count, REC)) fail(-7315, "     Error writing to addressable results file.");
}

}  // namespace wr
