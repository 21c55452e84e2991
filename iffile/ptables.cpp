// iffile/ptables.cpp: PTAB73, PTCL73, DTAB73, DREC73 and the mechanics of
// final and temporary pointer tables.
#include <algorithm>
#include <array>
#include <vector>

#include "iffile/dhs/areas.h"
#include "iffile/dhs/cdarray.h"
#include "iffile/dhs/groups.h"
#include "iffile/dhs/mdaccess.h"
#include "iffile/plexan.h"
#include "iffile/rif_internal.h"
#include "iffile/riffile.h"

namespace wr {
namespace rif {
namespace {

// Creates, enlarges, completes and releases the pointer tables that lead from a group's reference
// numbers to its records in an MD-file. The routines share the header words H(ind, k) of each
// group. Word 4 equal to -1 marks a temporary table, which sits in a slot taken from the toolkit;
// otherwise the table is final and lies in the file. PTAB73 chooses between the two from the
// requested sizes, and completeTable later turns a temporary table into a final one. File steps
// report through dhsError(), which the failure exits print or translate and set back to 0.
constexpr std::int64_t kNameWords = 3;  // an 8-character name's text record

// A group without reference numbers is handled as a table with one dimension.
int dimsOf(int nref) { return std::max(nref, 1); }

// Words 4, 15 and 16 are the sizes laid out in the file. Word 4 is -1 while the table is
// temporary, so this is meaningful only for a final one.
Sizes allocated(std::int64_t ind) { return {H(ind, 4), H(ind, 15), H(ind, 16)}; }
// Words 3, 13 and 14 are the sizes in use, which may be smaller than the allocated ones;
// completeTable and resizeTable decide from them what to carry over.
Sizes used(std::int64_t ind) { return {H(ind, 3), H(ind, 13), H(ind, 14)}; }

// Clears the pointer words pos+1 .. pos+n of the entry's table in its file.
bool clearPointers(std::int64_t file, std::int64_t pos, std::int64_t n) {
  static const std::vector<std::int64_t> zeros(4096, 0);
  // Set only once: the loop counts left down and relies on MAWI02 to move at past the words
  // written. For n = 10000 the pieces are 4096, 4096 and 1808 words.
  std::int64_t at = pos + 1;
  for (std::int64_t left = n; left > 0;) {
    const std::int64_t k = std::min<std::int64_t>(left, static_cast<std::int64_t>(zeros.size()));
    MAWI02(file, at, k, zeros);
    if (dhsError() < 0) return false;
    left -= k;
  }
  return true;
}

void headerTrace(std::int64_t ind, std::string_view what) {
  if (state().printLevel < 3) return;
  say(Line(what).t(nameOf(ind)).t(" IND:").i(ind, 5).str());
  say(Line("     NREF:").i(nrefOf(H(ind, 7)), 3).t("ITAB:").i(H(ind, 4), 10).i(H(ind, 15), 8).i(H(ind, 16), 8).str());
}

// The failure lines of a pointer-table routine ("ERROR" lines as PTAB73
// writes them), IERR back to 0.
int failed(std::string_view routine, int code, std::string_view cause) {
  const bool dhs = code == -7313;
  say(Line(" *** ERROR ").t(routine).t(", ERROR FLAG=").i(code, 6).str());
  if (dhs) say(Line(" DHS ERROR FLAG=").i(dhsError(), 6).str());
  if (!cause.empty()) say(cause);
  // Reset only after the flag has been printed, so that the next check of dhsError() does not trip
  // over an error already reported.
  dhsError() = 0;
  return code;
}

// A slot for a temporary table: taken; when none is free, an older
// temporary table of the output is completed to free its slot.
int takeSlot() {
  // A round that completes a table gives its slot back, and the next round can take it. The bound
  // matters because ensureFinal may also return 0 without freeing anything.
  for (int attempt = 0; attempt <= kSlots; ++attempt) {
    int slot = 0, st = 0;
    SLTTAK("PTAB73", "POINTER TABLE", slot, st);
    if (st == 0) return slot;
    std::string text = padded("POINTER TABLE", 50);
    // Zero makes SLTFND go on behind the slot it found last, so successive rounds try different
    // tables.
    int found = 0;
    SLTFND("PTAB73", FText(text), found, st);
    if (st != 0) return 0;
    int owner = 0;
    for (int n = 1; n <= state().groups && !owner; ++n)
      if (H(indOf(n), 1) == found && H(indOf(n), 4) == -1) owner = n;
    // Only a negative result gives up. A positive one, such as 7307 for a duplicate record, still
    // means that the table was completed and its slot released.
    if (!owner || ensureFinal(indOf(owner)) < 0) return 0;
  }
  return 0;
}

// Releases the temporary table's slot: false when it cannot be released.
bool releaseSlot(std::int64_t ind) {
  int st = 0;
  SLTREL(static_cast<int>(H(ind, 1)), st);
  // Zeroed even when the release failed, so the entry no longer refers to a slot. SLTREL's status
  // 1, for a slot that was not taken, counts as success.
  H(ind, 1) = 0;
  return st >= 0;
}

// Clears the entry of ind and forgets its header in the file's directory.
void dropEntry(std::int64_t ind) {
  // Has to precede clearEntry, since file and header address come from the entry itself. A
  // temporary table has no header in the file, so its word 10 is 0.
  if (H(ind, 10) > 0) registerHeader(H(ind, 6), H(ind, 10), 0);
  clearEntry(entryOf(ind));
}

}  // namespace

// Multiplies as many sizes as there are references: 100, 20 and 5 give 10000 cells for three
// references, 2000 for two and 100 for one or none. Negative sizes count as 0.
std::int64_t cellsOf(int nref, const Sizes& n) {
  // In 64 bits, saturated above the table limit.
  static constexpr std::int64_t kBeyond = 4 * kTableLimit;
  auto times = [](std::int64_t a, std::int64_t b) {
    a = std::clamp<std::int64_t>(a, 0, kBeyond);
    b = std::clamp<std::int64_t>(b, 0, kBeyond);
    // Dividing first shows whether the product would pass the cap without forming it. With a cap
    // of 100, 30 times 4 is caught because 30 is above 100 / 4 = 25, while 25 times 4 passes as
    // 100.
    return b != 0 && a > kBeyond / b ? kBeyond : a * b;
  };
  std::int64_t c = std::clamp<std::int64_t>(n[0], 0, kBeyond);
  if (nref >= 2) c = times(c, n[1]);
  if (nref >= 3) c = times(c, n[2]);
  return c;
}

// The length of header and pointers together, as handed to REMI03 when the table is released. It
// depends on the allocated sizes, so it must be worked out before they change.
std::int64_t headerAreaWords(std::int64_t ind) {
  const int nref = nrefOf(H(ind, 7));
  const std::int64_t nwall = H(ind, 4), n2 = H(ind, 15), n3 = H(ind, 16);
  if (nref <= 1) return kNameWords + 6 + nwall;
  // The sizes decide how long the header part is. A 100 by 20 table is packed and needs 3 + 5 + 1
  // + 2000 = 2009 words; with 30000 by 20 the limit of 21474 is passed and 7 replaces 5.
  const bool packed = nref == 3 ? (nwall < 2148 && n2 < 1000 && n3 < 1000) : (nwall < 21474 && n2 < 100000);
  const std::int64_t k5 = packed ? 5 : (nref == 3 ? 9 : 7);
  return kNameWords + k5 + 1 + cellsOf(nref, allocated(ind));
}

// Copies the header words by value. Word k lands at index k - 1, so in the callers old[9] is word
// 10, the header address, and old[2] is word 3.
Entry saveEntry(std::int64_t ind) {
  Entry e{};
  for (int k = 1; k <= kEntryWords; ++k) e[static_cast<std::size_t>(k - 1)] = H(ind, k);
  return e;
}

void restoreEntry(std::int64_t ind, const Entry& e) {
  for (int k = 1; k <= kEntryWords; ++k) H(ind, k) = e[static_cast<std::size_t>(k - 1)];
}

// Overwrites the slot number, the table position and the -1 mark of a temporary table, so callers
// must first fetch what they still need and save the entry for the case of failure.
int makeFinalTable(std::int64_t ind, const Sizes& n) {
  const int nref = nrefOf(H(ind, 7));
  H(ind, 1) = 0;
  H(ind, 2) = 0;
  H(ind, 10) = 0;
  // A size of zero is raised to 1, so even a group without records gets a table with one cell in
  // each dimension.
  H(ind, 4) = std::max<std::int64_t>(n[0], 1);
  H(ind, 15) = nref >= 2 ? std::max<std::int64_t>(n[1], 1) : 0;
  H(ind, 16) = nref >= 3 ? std::max<std::int64_t>(n[2], 1) : 0;
  int st = 0;
  PHED73(nameOf(ind), static_cast<std::int32_t>(ind), nref, st);
  if (st != 0) return st;
  // An empty cell must read as 0, because later code takes a pointer of 0 or less to mean that no
  // record exists.
  if (!clearPointers(H(ind, 6), H(ind, 2), cellsOf(nref, allocated(ind))))
    return failed("PTAB73", -7314, "     Error writing to pointer table.");
  // Registered last, so a table whose cells could not be cleared does not get into the file's
  // directory.
  registerHeader(H(ind, 6), 0, H(ind, 10));
  return 0;
}

// Builds the larger table beside the old one, copies the used rows and only then releases the old
// area. If the new table cannot be made, the saved entry is put back and the group goes on using
// the old one.
int resizeTable(std::int64_t ind, const Sizes& n, std::string_view routine) {
  const int nref = nrefOf(H(ind, 7));
  const Entry old = saveEntry(ind);
  const std::int64_t file = H(ind, 6);
  // Computed while the entry still holds the old sizes; after makeFinalTable the same call would
  // give the length of the new area.
  const std::int64_t oldArea = headerAreaWords(ind);
  Sizes want = allocated(ind);
  // Taking the larger value for each dimension keeps the table from shrinking, whatever sizes are
  // passed in.
  for (int d = 0; d < dimsOf(nref); ++d) want[static_cast<std::size_t>(d)] = std::max(want[static_cast<std::size_t>(d)], n[static_cast<std::size_t>(d)]);
  const int st = makeFinalTable(ind, want);
  if (st != 0) {
    restoreEntry(ind, old);
    return st;
  }
  // The used rows move to their places in the new table.
  const Sizes u = {old[2], old[12], old[13]};
  // Gives the position just before a row's first pointer, with the last reference running fastest.
  // If the second size grows from 6 to 10, row 2 moves from offset 6 to offset 10, which is why
  // the rows cannot be copied as one block.
  auto row = [&](const Entry& e, std::int64_t i, std::int64_t j) {
    if (nref <= 1) return e[1];
    if (nref == 2) return e[1] + e[14] * (i - 1);
    return e[1] + e[15] * (e[14] * (i - 1) + j - 1);
  };
  const Entry now = saveEntry(ind);
  // A row is copied only as far as its last dimension is used; the cells beyond keep the zeros
  // written by makeFinalTable. With nothing used, the length is 0 and the loop is skipped.
  const std::int64_t length = nref <= 1 ? u[0] : (nref == 2 ? u[1] : u[2]);
  std::vector<std::int64_t> w(static_cast<std::size_t>(std::max<std::int64_t>(length, 1)));
  const std::int64_t rows1 = nref <= 1 ? 1 : u[0], rows2 = nref == 3 ? u[1] : 1;
  for (std::int64_t i = 1; i <= rows1 && length > 0; ++i)
    for (std::int64_t j = 1; j <= rows2; ++j) {
      std::int64_t at = row(old, i, j) + 1;
      MARI02(file, at, length, w);
      at = row(now, i, j) + 1;
      MAWI02(file, at, length, w);
      if (dhsError() < 0) return failed(routine, -7314, "     Error writing to pointer table.");
    }
  REMI03(file, old[9], oldArea);
  registerHeader(file, old[9], H(ind, 10));
  if (dhsError() < 0) return failed(routine, -7322, "     Error releasing pointer table.");
  return 0;
}

// Returns 0 at once for a table that is already final, so callers may use it without checking the
// kind of table.
int completeTable(std::int64_t ind) {
  if (H(ind, 4) != -1) return 0;
  const Entry old = saveEntry(ind);
  const std::int64_t file = H(ind, 6);
  const int code = static_cast<int>(H(ind, 7));
  const int nref = nrefOf(code), type = typeOf(code), prec = precisionOf(code);
  // With one reference the temporary table is indexed by the reference itself, so its used size
  // counts. With more it is a plain list of record addresses, and word 5 holds its length.
  const std::int64_t count = nref <= 1 ? H(ind, 3) : H(ind, 5);
  std::vector<std::int64_t> temp(static_cast<std::size_t>(count));
  // The addresses must be in memory before makeFinalTable runs, since that replaces the position
  // in word 2 and the -1 in word 4.
  for (std::int64_t k = 0; k < count; k += kBatch) {
    const std::int64_t m = std::min(kBatch, count - k);
    if (!readPointers(ind, H(ind, 2) + k + 1, m, std::span<std::int64_t>(temp).subspan(static_cast<std::size_t>(k))))
      return failed("FROM PTCL73", -7324, "     Error reading from pointer table.");
  }
  // Kept in a local because makeFinalTable sets word 1 to 0, while the slot is released only at
  // the end.
  const int slot = static_cast<int>(H(ind, 1));
  // A table with exactly tableLimit() cells is already refused. This happens before the entry is
  // changed, so the group keeps its temporary table.
  if (cellsOf(nref, used(ind)) >= tableLimit())
    return failed("FROM PTCL73", -7335, "     Maximum reference value exceeded. IDGR: " + nameOf(ind));
  const int st = makeFinalTable(ind, used(ind));
  if (st != 0) {
    restoreEntry(ind, old);
    return st;
  }
  int status = 0;
  // Position and reference number already agree here, so the addresses can be written as one
  // block.
  if (nref <= 1) {
    std::int64_t at = H(ind, 2) + 1;
    if (count > 0) MAWI02(file, at, count, temp);
    if (dhsError() < 0) return failed("FROM PTCL73", -7314, "     Error writing to pointer table.");
  } else {
    std::array<float, 6> start{};
    // The list does not say which cell an address belongs to. The start of each record is read
    // back to recover its references, and these give the cell.
    for (const std::int64_t adr : temp) {
      if (adr <= 0) continue;
      std::array<std::int64_t, 3> r{};
      if (!readWords(file, prec, adr, referenceWords(type, nref), start))
        return failed("FROM PTCL73", -7324, "     Error reading from pointer table.");
      referencesOf(start, type, nref, r);
      const std::int64_t pos = pointerPosition(ind, nref, r);
      std::int64_t p = 0;
      if (!readPointer(ind, pos, p)) return failed("FROM PTCL73", -7324, "     Error reading from pointer table.");
      if (p <= 0) {
        if (!writePointer(ind, pos, adr)) return failed("FROM PTCL73", -7314, "     Error writing to pointer table.");
      } else if (type == 5) {
        std::int64_t link = 0;
        // Records of type 5 may share their references and are chained. The walk goes to the last
        // record and appends there, keeping list order: for 500, 700 and 900 the cell holds 500,
        // which links to 700, which links to 900.
        for (std::int64_t cur = p;; cur = link) {
          if (!readLink(file, prec, cur, link)) return failed("FROM PTCL73", -7324, "     Error reading from pointer table.");
          if (link <= 0) {
            if (!writeLink(file, prec, cur, adr)) return failed("FROM PTCL73", -7314, "     Error writing to pointer table.");
            break;
          }
        }
      } else {
        // For other types the cell keeps the record that came first. This is only a warning, and
        // the remaining addresses are still placed.
        status = 7307;
        say(Line("     Record is already established. IDGR:").t(nameOf(ind)).t(refText(r, nref)).str());
      }
    }
  }
  H(ind, 5) = 0;
  H(ind, 8) = 0;
  // Starts as a failure, so a table without a slot number ends in the same error exit as a failed
  // release. The final table is already in place by then.
  int released = -1;
  if (slot > 0) SLTREL(slot, released);
  if (released < 0) {
    say(Line(" *** ERROR PTCL73, FLAG=").i(-7311, 6).str());
    say(" Scratch array not available.");
    return -7311;
  }
  if (state().printLevel >= 2) say("     Pointer table completed. IDGR: " + nameOf(ind));
  return status;
}

// A return of 0 does not prove that the table is final: it also comes back when the table's file
// is not open as a VALDOR file, and then nothing has been done.
int ensureFinal(std::int64_t ind) {
  if (H(ind, 4) != -1) return 0;
  RifState& s = state();
  int entry = 0;
  for (int k = 1; k <= kOpenFiles && !entry; ++k)
    if (s.files[static_cast<std::size_t>(k)].number == H(ind, 6) && s.files[static_cast<std::size_t>(k)].kind == "VALDOR")
      entry = k;
  if (!entry) return 0;
  const int saved = s.output;
  // completeTable is run with the table's own file as the current output, and the caller's choice
  // is put back afterwards whatever the result.
  s.output = entry;
  const int st = completeTable(ind);
  s.output = saved;
  return st;
}

bool releaseRecord(std::int64_t ind, std::int64_t adr) {
  const std::int64_t file = H(ind, 6);
  const int code = static_cast<int>(H(ind, 7));
  const int prec = precisionOf(code);
  const bool chained = typeOf(code) == 5;
  const std::int64_t link = chained ? linkLength(file, prec) : 0;
  // Without chaining, next stays 0 and the loop ends after one record. An address of 0 or less
  // releases nothing and counts as success.
  for (std::int64_t cur = adr; cur > 0;) {
    std::array<float, 1> w1{};
    std::int64_t next = 0;
    if (!readWords(file, prec, cur, 1, w1)) return false;
    // The link has to be read before releaseArea gives up the words that hold it.
    if (chained && !readLink(file, prec, cur, next)) return false;
    // The first word of a record is its length, and link words lie ahead of its address. With 2
    // link words, address 500 and length 40, the release covers 42 words from 498.
    releaseArea(file, prec, cur - link, std::max<std::int64_t>(whole(w1[0]), 1) + link);
    if (dhsError() < 0) return false;
    cur = next;
  }
  return true;
}

int completeTemporaryTables(std::int64_t md) {
  int status = 0;
  for (int n = 1; n <= state().groups; ++n) {
    const std::int64_t ind = indOf(n);
    if (H(ind, 6) != md || H(ind, 4) != -1 || trimmedView(state().names[static_cast<std::size_t>(n)]).empty()) continue;
    const int st = ensureFinal(ind);
    // Keeps the first result that is not zero, except that an error replaces a warning: 7307
    // followed by -7314 gives -7314, and a later 7307 does not change that. The remaining tables
    // are processed either way.
    if (status == 0 || (st < 0 && status > 0)) status = st;
  }
  return status;
}

}  // namespace rif

using namespace rif;

void PTAB73(std::string_view NAME, std::span<const int> NTAB, int code, int& status) {
  status = 0;
  RifState& s = state();
  Sizes want{};
  // Sizes that were not passed stay 0. For a new group that asks for a temporary table, for an
  // existing one it makes no demand on that dimension.
  for (std::size_t d = 0; d < 3 && d < NTAB.size(); ++d) want[d] = NTAB[d];
  OpenFile* out = currentOutput();
  if (out && (out->kind == "FORMATTED" || out->kind == "UNFORMATTED")) {
    status = putDefinition(*out, NAME, want, code);
    return;
  }
  if (!out || out->kind != "VALDOR") {
    status = failed("PTAB73", -7308, "     Impossible file type for operation.");
    return;
  }
  const std::string name = name8(NAME);
  const Group g = lookupOutput(name);
  if (g.status == 0) {
    const std::int64_t ind = g.ind;
    // The size comparison below needs real allocated sizes, so a temporary table is made final
    // first.
    if (H(ind, 4) == -1) {
      const int st = completeTable(ind);
      if (st < 0) {
        status = st;
        return;
      }
    }
    const int dims = dimsOf(nrefOf(H(ind, 7)));
    const Sizes u = used(ind), a = allocated(ind);
    bool smaller = false, larger = false;
    for (int d = 0; d < dims; ++d) {
      const auto k = static_cast<std::size_t>(d);
      // Too small is measured against the used size, too large against the allocated one. With 40
      // used of 100, a request for 30 gives 7333, one for 60 gives 7310 and one for 150 enlarges
      // the table. One dimension that is too small stops the call even if another should grow.
      if (want[k] > 0 && want[k] < u[k]) smaller = true;
      if (want[k] > a[k]) larger = true;
    }
    if (smaller) {
      status = 7333;
      say("     WARNING PTAB73, IDGR: " + name);
      say("     Attempt to reduce pointer table size is ignored.");
      return;
    }
    if (!larger) {
      status = 7310;
      if (s.printLevel >= 1) say("     Pointer table already has requested size.");
      return;
    }
    Sizes n = a;
    for (int d = 0; d < dims; ++d) n[static_cast<std::size_t>(d)] = std::max(a[static_cast<std::size_t>(d)], want[static_cast<std::size_t>(d)]);
    if (cellsOf(nrefOf(H(ind, 7)), n) >= tableLimit()) {
      status = failed("PTAB73", -7335, Line("     Maximum reference value exceeded. IDGR: ").t(name).t(" NTAB:").i(n[0], 11).i(n[1], 11).i(n[2], 11).str());
      return;
    }
    status = resizeTable(ind, n, "PTAB73");
    if (status == 0) headerTrace(ind, "     Pointer table created. IDGR: ");
    return;
  }
  // A new group.
  const int n = freeEntry();
  if (!n) {
    say(Line(" NGROUP:").i(s.groups, 6).str());
    status = failed("PTAB73", -7334, "     Too many pointer tables. IDGR: " + name);
    return;
  }
  // For status 7309 the type and reference count come from the lookup, and only the hundreds of
  // the caller's code are kept: code 231 with type 5 and 2 references becomes 252.
  const int groupCode = g.status == 7309 ? (code / 100) * 100 + 10 * g.type + g.nref : code;
  const int nref = nrefOf(groupCode), dims = dimsOf(nref);
  bool temporary = false;
  // Only the dimensions the group uses count. Sizes 100 and 0 give a temporary table for two
  // references but a final one for a single reference.
  for (int d = 0; d < dims; ++d) temporary = temporary || want[static_cast<std::size_t>(d)] <= 0;
  if (!temporary && cellsOf(nref, want) >= tableLimit()) {
    status = failed("PTAB73", -7335,
                    Line("     Maximum reference value exceeded. IDGR: ").t(name).t(" NTAB:").i(want[0], 11).i(want[1], 11).i(want[2], 11).str());
    return;
  }
  const std::int64_t ind = indOf(n);
  // Zeroed before takeSlot, which searches the entries for a slot number together with -1 in word
  // 4 and so cannot mistake this one for an old temporary table.
  for (int k = 1; k <= kEntryWords; ++k) H(ind, k) = 0;
  H(ind, 6) = outputMdFile();
  H(ind, 7) = groupCode;
  H(ind, 9) = s.defaultMode;
  if (s.printLevel >= 3) {
    say(Line("     Pointer table to be created. IDGR: ").t(name).t(" IND:").i(ind, 5).str());
    say(Line("     NTAB:").i(want[0], 10).i(want[1], 10).i(want[2], 10).t(" NREF:").i(nref, 3).t(" IREC:").i(typeOf(groupCode), 3).str());
  }
  if (temporary) {
    const int slot = takeSlot();
    if (!slot) {
      H(ind, 6) = 0;
      status = failed("PTAB73", -7311, " Scratch array not available.");
      return;
    }
    s.names[static_cast<std::size_t>(n)] = name;
    s.groups = std::max(s.groups, n);
    H(ind, 1) = slot;
    // Stored one below the first word, so that word 2 plus 1 is the first pointer here as it is in
    // a final table.
    H(ind, 2) = IACD03(slot, 0) - 1;
    H(ind, 4) = -1;
    if (dhsError() < 0) {
      (void)releaseSlot(ind);
      // Follows releaseSlot, which still needs the slot number from word 1 of this entry.
      clearEntry(n);
      status = failed("PTAB73", -7312, " Failure to create pointer table. IDGR: " + name);
      return;
    }
    if (s.printLevel >= 3) say("     Pointer table information stored. IDGR: " + name);
    return;
  }
  // The name must be in place before makeFinalTable, which passes it to PHED73 through nameOf.
  s.names[static_cast<std::size_t>(n)] = name;
  s.groups = std::max(s.groups, n);
  status = makeFinalTable(ind, want);
  if (status != 0) {
    clearEntry(n);
    return;
  }
  headerTrace(ind, "     Pointer table created. IDGR: ");
}

void PTCL73(std::string_view NAME, int& status) {
  status = 0;
  if (outputKind() != "VALDOR") return;
  const Group g = lookupOutput(NAME);
  // A group that is not found is no error here; there is simply nothing to complete and status
  // stays 0.
  if (g.status != 0) return;
  status = completeTable(g.ind);
}

void DTAB73(std::string_view NAME, int& status) {
  status = 0;
  const std::string name = name8(NAME);
  auto fail = [&](int code, std::string_view cause) {
    say(cause);
    errorReturn73("DTAB73", code);
    dhsError() = 0;
    status = code;
  };
  if (outputKind() != "VALDOR") return fail(-7308, "     Impossible file type for operation.");
  if (isName(name, "HIERARCH") || isName(name, "HSUPTRAN")) return;
  const Group g = lookupOutput(name);
  if (g.status != 0) {
    status = noPointerTable(name);
    return;
  }
  const std::int64_t ind = g.ind;
  if (state().printLevel >= 3) say("     DTAB73, Release of data group, IDGR: " + name);
  // Both walks below use this on the addresses they find, so chained records go together with the
  // first one.
  auto release = [&](std::int64_t, std::int64_t adr) { return releaseRecord(ind, adr); };
  if (H(ind, 4) == -1) {
    const std::int64_t count = nrefOf(H(ind, 7)) <= 1 ? H(ind, 3) : H(ind, 5);
    if (!walkPointers(ind, H(ind, 2), count, release)) return fail(-7328, "     Failure to release record.");
    if (!releaseSlot(ind)) return fail(-7322, "     Failure to release pointer table.");
  } else {
    // Records go first, because their addresses are known only from the table that REMI03 gives up
    // next. If a step fails, the entry is kept.
    if (!walkUsed(ind, release)) return fail(-7328, "     Failure to release record.");
    REMI03(H(ind, 6), H(ind, 10), headerAreaWords(ind));
    if (dhsError() < 0) return fail(-7322, "     Failure to release pointer table.");
  }
  dropEntry(ind);
}

void DREC73(std::string_view NAME, int /*NW*/, std::span<const int> IREF, int NREF, int& status) {
  status = 0;
  const std::string name = name8(NAME);
  auto fail = [&](int code, std::string_view cause) {
    say(cause);
    errorReturn73("DREC73", code);
    dhsError() = 0;
    status = code;
  };
  if (outputKind() != "VALDOR") return fail(-7308, "     Impossible file type for operation.");
  const Group g = lookupOutput(name);
  if (g.status != 0) {
    status = 7309;
    say("     Pointer table does not exist, IDGR:" + name);
    return;
  }
  const std::int64_t ind = g.ind;
  // A record is reached through the cell of its references, and a temporary list has no such
  // cells.
  const int st = completeTable(ind);
  if (st < 0) {
    status = st;
    return;
  }
  const int nref = g.nref;
  // A wrong count only produces a message; the work goes on with the group's own number of
  // references.
  if (NREF != nref && nref > 0)
    say(Line("     Wrong number of Reference values.").t(" IDGR:").t(name).t(" NIREF:").i(NREF, 3).t(" NREF:").i(nref, 3).str());
  std::array<std::int64_t, 3> r{};
  // References that were not passed become 0 and are then rejected with 7305 by the range check.
  for (int k = 0; k < dimsOf(nref); ++k)
    r[static_cast<std::size_t>(k)] = static_cast<std::size_t>(k) < IREF.size() ? IREF[static_cast<std::size_t>(k)] : 0;
  const Sizes lim = nref <= 1 ? Sizes{H(ind, 3), 0, 0} : allocated(ind);
  for (int k = 0; k < dimsOf(nref); ++k)
    if (r[static_cast<std::size_t>(k)] < 1 || r[static_cast<std::size_t>(k)] > lim[static_cast<std::size_t>(k)]) {
      status = 7305;
      say("     Reference outside pointer table." + refText(r, dimsOf(nref)));
      return;
    }
  const std::int64_t pos = pointerPosition(ind, nref, r);
  std::int64_t adr = 0;
  if (!readPointer(ind, pos, adr)) return fail(-7324, "     Error reading from pointer table.");
  if (adr <= 0) {
    status = 7306;
    say("     Record does not exist. IDGR:" + name + refText(r, dimsOf(nref)));
    return;
  }
  // The cell is emptied before the record is released, so the table does not point at words
  // already given up. For type 5 the whole chain behind the cell is released, not just one record.
  if (!writePointer(ind, pos, 0)) return fail(-7314, "     Error writing to pointer table.");
  if (!releaseRecord(ind, adr)) return fail(-7328, "     Failure to release record.");
}

}  // namespace wr
