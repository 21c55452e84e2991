// iffile/rifopen.cpp: OPEN73, MDCI02, CLOS73, MACL02 and CSEL73: opening
// results interface files, the toolkit's file selection, closing and the
// restoring of an existing file's data groups.
#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "common/files.h"
#include "common/text_helpers.h"
#include "iffile/dhs/areas.h"
#include "iffile/dhs/cdarray.h"
#include "iffile/dhs/dhspar.h"
#include "iffile/dhs/groups.h"
#include "iffile/dhs/mdaccess.h"
#include "iffile/dhs/mdfile.h"
#include "iffile/dhs/pool.h"
#include "iffile/dhs/textrec.h"
#include "iffile/plexan.h"
#include "iffile/rif_internal.h"
#include "iffile/riffile.h"
#include "platform/record_io.h"

namespace wr {
namespace rif {
namespace {

// Opens, selects and closes results files and rebuilds the group directory from a file's stored
// table headers. The functions meet in the shared state block: the directory, the open-file table
// and the indexes of the current input and output. An opening runs from OPEN73 through MDCI02 to
// selectSide, which walks the file's control blocks to find its pointer-table directory; CSEL73
// then needs that input selected before it can restore groups. Temporary tables are completed
// before their groups are dropped, because a dropped group loses the slot that holds its pointers.
// DHS failures travel in one error flag, which must be cleared before the next DHS step can work.
constexpr int kMaxBlocks = 1000;

bool knownKind(std::string_view kind) { return kind == "VALDOR" || kind == "FORMATTED" || kind == "UNFORMATTED"; }
// False for a free entry too, whose kind is empty.
bool sequential(const OpenFile& f) { return f.kind == "FORMATTED" || f.kind == "UNFORMATTED"; }
// Groups that CSEL73 leaves in the directory when it changes superelement; dropGroupsOf tests this
// when keepHierarchy is set.
bool hierarchy(std::string_view name) {
  return isName(name, "HIERARCH") || isName(name, "HSUPTRAN") || isName(name, "HSUPSTAT");
}
// Control blocks that a walk may step over. A block with a name outside this set, RESULTS, IEND
// and IEXT ends the walk in readResultsBlock and CSEL73, since its length word cannot be relied on
// to lead to another block.
bool skipped(std::string_view name) {
  return isName(name, "VALDOR") || isName(name, "SCRATCH") || isName(name, "ALLOCATE") || isName(name, "FILENAME") ||
         isName(name, "EXTEND");
}

// Matches on number and kind together, because MD-file 1 and record unit 1 are different files and
// can both be in the table. Returns 0 when there is no match; index 0 of the array is never a real
// entry.
int findEntry(std::int64_t number, std::string_view kind) {
  for (int k = 1; k <= kOpenFiles; ++k) {
    const OpenFile& f = state().files[static_cast<std::size_t>(k)];
    if (!f.free() && f.number == number && f.kind == kind) return k;
  }
  return 0;
}

int takeEntry() {
  for (int k = 1; k <= kOpenFiles; ++k)
    if (state().files[static_cast<std::size_t>(k)].free()) return k;
  return 0;
}

// Gives back a temporary table's slot and clears the entry.
void dropGroup(int n) {
  const std::int64_t ind = indOf(n);
  if (H(ind, 1) > 0) {
    int st = 0;
    // An allocated dimension of -1 marks a temporary table, whose whole slot is released.
    // Otherwise the slot holds a table of fixed sizes, and its words are given back by the
    // allocated sizes in words 4, 15 and 16, not by the used ones.
    if (H(ind, 4) == -1) {
      SLTREL(static_cast<int>(H(ind, 1)), st);
    } else {
      const int nref = nrefOf(H(ind, 7));
      const Sizes a{H(ind, 4), H(ind, 15), H(ind, 16)};
      RECD03(H(ind, 1), H(ind, 2), cellsOf(nref, a) + 1);
      // A failure to give the area back is dropped here, so that it does not make the DHS calls
      // that follow fail.
      if (dhsError() < 0) dhsError() = 0;
    }
  }
  clearEntry(n);
}

// Removes the groups of MD-file md from the directory (the hierarchy groups
// stay when keepHierarchy).
void dropGroupsOf(std::int64_t md, bool keepHierarchy) {
  RifState& s = state();
  // Runs downwards because clearEntry lowers the group count when the last entry goes; the count
  // can then shrink step by step while the loop keeps its own index.
  for (int n = s.groups; n >= 1; --n) {
    const std::string& name = s.names[static_cast<std::size_t>(n)];
    if (trimmedView(name).empty() || H(indOf(n), 6) != md) continue;
    if (keepHierarchy && hierarchy(name)) continue;
    dropGroup(n);
  }
}

// Frees entry k of the open-file table.
void freeEntryOf(int k) {
  RifState& s = state();
  s.files[static_cast<std::size_t>(k)] = OpenFile{};
  // The same entry can be both input and output, so both indexes are tested. An index left behind
  // would point at a free entry.
  if (s.input == k) s.input = 0;
  if (s.output == k) s.output = 0;
}

// Reads the control information of MD-file md: 0 for a results file (its
// pointer-table directory noted in e), else 7341. quiet: the output side,
// which only looks for the results block.
int readResultsBlock(std::int64_t md, OpenFile& e, bool quiet) {
  const int level = state().printLevel;
  std::int64_t a = 1;
  // The walk starts at single address 1 and is bounded by a block count, so damaged control
  // information cannot keep it running.
  for (int blocks = 0; blocks < kMaxBlocks; ++blocks) {
    ControlBlock b;
    const bool read = readControlBlock(md, a, b);
    // Unreadable control information is an answer here (not a results file) and not a DHS failure,
    // so the flag is cleared before returning.
    if (!read) {
      dhsError() = 0;
      return 7341;
    }
    if (b.name.empty() || b.count < 1 || b.count > 100) return 7341;
    if (isName(b.name, "RESULTS")) {
      e.ptabDirectory = blockAddress(md, b);
      if (!quiet && level >= 1) say(Line("     MD-file:").i(md, 4).t(" is direct access Results file.").str());
      return 0;
    }
    if (isName(b.name, "IEND")) {
      if (!quiet) say(Line("     MD-file:").i(md, 4).t(" is empty.").str());
      return 7341;
    }
    if (isName(b.name, "IEXT")) {
      const std::int64_t to = blockAddress(md, b);
      // A continuation must lie further on in the file. An address at or before the present block
      // would lead the walk round in a circle.
      if (to <= a) return 7341;
      a = to;
      continue;
    }
    if (!skipped(b.name)) return 7341;
    a = b.next;
  }
  return 7341;
}

// Writes the results block of a new output file before its "IEND" record,
// with an empty pointer-table directory: false on a failure.
bool writeResultsBlock(std::int64_t md) {
  std::int64_t a = 1;
  ControlBlock b;
  for (int blocks = 0;; ++blocks) {
    // Unlike readResultsBlock, this walk does not test names against the skipped set: it follows
    // each named block to the next until IEND. It leaves in a the address of the IEND record,
    // which the new block overwrites.
    if (blocks >= kMaxBlocks || !readControlBlock(md, a, b) || b.name.empty()) return false;
    if (isName(b.name, "IEND")) break;
    a = isName(b.name, "IEXT") ? blockAddress(md, b) : b.next;
  }
  // The control information lies in the file's first block.
  std::int64_t nwr = 0;
  IDHS00("NWR", nwr, 2);
  // Both blocks take 16 single words from a on, and NWR counts double-length words, hence the
  // factor 2. With NWR = 512, a may be at most 1008. The test comes before the directory area is
  // allocated, so a refusal leaves nothing behind.
  if (a + 16 > 2 * nwr) return false;
  std::int64_t file = md;
  const std::int64_t dir = IAMI03(file, kPtabWords);
  if (dhsError() < 0 || dir <= 0) return false;
  // The directory starts as zeros with its name in front, so word 4, the number of headers, is 0
  // and CSEL73 restores no groups from it.
  std::vector<std::int64_t> words(kPtabWords, 0);
  const auto ptab = nameRecord("PTAB");
  std::memcpy(words.data(), ptab.data(), sizeof ptab);
  std::int64_t at = dir;
  // The directory is written before the control block that points to it.
  MAWI02(md, at, kPtabWords, words);
  const auto results = nameRecord("RESULTS");
  const auto iend = nameRecord("IEND");
  // Two blocks of eight words: name (3), count 5, and the four values the count covers besides
  // itself. The directory address is split low half first: 5000000000 becomes 705032704 and 1. The
  // second block is a new IEND that replaces the overwritten one, so later walks still find their
  // end.
  const std::array<std::int32_t, 16> control{
      results[0], results[1], results[2], 5, 1, static_cast<std::int32_t>(dir & 0xFFFFFFFF), static_cast<std::int32_t>(dir >> 32), 0,
      iend[0],    iend[1],    iend[2],    5, 0, 0, 0, 0};
  at = a;
  MAWS02(md, at, 16, control);
  return dhsError() >= 0;
}

// One side of MDCI02.
int selectSide(bool input, int& number, std::string_view kindText) {
  RifState& s = state();
  int& current = input ? s.input : s.output;
  const std::string kind(trimmedView(kindText));
  if (kind == "DEFAULT") return 0;
  if (kind == "CURRENT") {
    number = current ? static_cast<int>(s.files[static_cast<std::size_t>(current)].number) : 0;
    return 0;
  }
  if (!knownKind(kind)) {
    say("     Impossible file type for operation. " + kind);
    return -7308;
  }
  const std::int64_t n = number;
  // Selecting the file that is already current is done at once, which keeps its entry and all its
  // reading or writing progress. Negative numbers must get past this test to reach the removal
  // below.
  if (n >= 0 && current && s.files[static_cast<std::size_t>(current)].number == n && s.files[static_cast<std::size_t>(current)].kind == kind)
    return 0;
  if (n == 0) {
    current = 0;
    return 0;
  }
  // Leaving an output MD-file: its temporary tables are completed first.
  if (!input && s.output && s.files[static_cast<std::size_t>(s.output)].kind == "VALDOR")
    (void)completeTemporaryTables(s.files[static_cast<std::size_t>(s.output)].number);
  const std::int64_t abs = n < 0 ? -n : n;
  // A known file is selected again with its entry as it was, so a sequential file goes on where it
  // stopped.
  if (const int k = findEntry(abs, kind)) {
    if (n > 0) {
      current = k;
      return 0;
    }
    if (input && kind == "VALDOR") dropGroupsOf(abs, false);
    freeEntryOf(k);
    return 0;
  }
  // Removing a file that has no entry is no error.
  if (n < 0) return 0;
  const int k = takeEntry();
  if (!k) {
    if (s.printLevel >= 1) say("     No free entry in the table of open result files.");
    return 7399;
  }
  OpenFile& f = s.files[static_cast<std::size_t>(k)];
  f = OpenFile{};
  f.number = n;
  f.kind = kind;
  if (kind == "VALDOR") {
    // The entry's directory address is noted here for both sides. An input without a results block
    // is refused and its entry emptied again; an output is accepted without one.
    const int st = readResultsBlock(n, f, !input);
    if (st != 0 && input) {
      f = OpenFile{};
      return st;
    }
  }
  current = k;
  if (s.printLevel >= 1)
    say(Line(input ? "     Input  result file is " : "     Output result file is ")
            .t(kind == "VALDOR" ? "MD-file" : "unit").i(n, 4).str());
  return 0;
}

// The MD-file's groups released and its entries freed (its temporary tables
// completed when it is an output); then closed.
int retireMdFile(std::int64_t md) {
  int status = 0;
  if (mdEntry(md)) {
    const int st = completeTemporaryTables(md);
    if (st < 0) status = st;
  }
  dropGroupsOf(md, false);
  for (int k = 1; k <= kOpenFiles; ++k) {
    const OpenFile& f = state().files[static_cast<std::size_t>(k)];
    if (f.number == md && f.kind == "VALDOR") freeEntryOf(k);
  }
  return status;
}

}  // namespace
}  // namespace rif

using namespace rif;

void MDCI02(int& inFile, std::string_view inKind, int& outFile, std::string_view outKind, int printLevel, int& status) {
  RifState& s = state();
  // The open-file table is emptied on the first call after the state block was reset; later calls
  // keep what is open.
  if (!s.tableCleared) {
    for (int k = 1; k <= kOpenFiles; ++k) s.files[static_cast<std::size_t>(k)] = OpenFile{};
    s.input = s.output = 0;
    s.tableCleared = true;
  }
  s.printLevel = printLevel;
  // Both sides are always processed, even when the input fails. The status is the first non-zero
  // one of input, output and table completion, in that order.
  status = selectSide(true, inFile, inKind);
  const int out = selectSide(false, outFile, outKind);
  if (status == 0) status = out;
  // Temporary tables of the current files are completed.
  int notes = 0;
  for (const std::int64_t md : {inputMdFile(), outputMdFile()})
    if (md > 0 && mdEntry(md)) {
      const int st = completeTemporaryTables(md);
      // A negative status sticks, while a positive note may be replaced by the second file's
      // status.
      if (st != 0 && notes >= 0) notes = st;
    }
  if (status == 0) status = notes;
}

void OPEN73(int file, std::string_view prefix, std::string_view name, std::string_view format, FText STATUS) {
  std::string fname(512, ' ');
  FILNAM(prefix, name, format, FText(fname));
  const std::string shown(trimmedView(fname));
  auto error = [&](std::string_view extra) {
    say(" Error from OPEN73: Could not open file.");
    say(" File name: " + shown);
    if (!extra.empty()) say(extra);
    putText(STATUS, "ERROR");
    dhsError() = 0;
  };
  if (file < 1 || file > mdFileCount()) return error(Line(" Illegal MD-file number=").i(file, 6).str());
  // The caller's keyword is copied now, because STATUS is also the output argument.
  const std::string keyword(trimmedView(view(STATUS)));
  // A file number still in use is retired first: its groups and entries refer to the file about to
  // be replaced. Its closing must succeed before the number is opened again.
  if (mdFileOpen(file) || mdEntry(file)) {
    (void)retireMdFile(file);
    if (mdFileOpen(file)) MACL02(file);
    if (dhsError() > 0) dhsError() = 0;
    if (dhsError() < 0) return error("");
  }
  std::string status8 = padded(keyword, 8);
  std::int64_t code = 1;
  MAOP02(file, code, mdFileUnit(file), shown, FText(status8));
  if (dhsError() < 0 || trimmedView(status8) == "ERROR") return error("");
  const bool reading = keyword == "OLD" || keyword == "READ";
  if (reading && trimmedView(status8) == "EMPTY") {
    say(" Warning from OPEN73: Old file is empty.");
    say(" File name: " + shown);
  }
  // Local copies, because MDCI02 takes the numbers by reference.
  int in = file, out = file, st = 0;
  const int level = state().printLevel;
  if (reading) {
    MDCI02(in, "VALDOR", out, "DEFAULT", level, st);
    if (st != 0) return error("");
    putText(STATUS, "RESULTS");
    return;
  }
  // The results block has to be in the file before MDCI02 selects it, since the selection reads
  // the block to learn where the pointer-table directory lies.
  if (!writeResultsBlock(file)) return error("");
  MDCI02(in, "DEFAULT", out, "VALDOR", level, st);
  // Notes such as 7307 from completing tables do not spoil the opening; a full open-file table
  // (7399) or a missing results block (7341) does.
  if (st < 0 || st == 7399 || st == 7341) return error("");
  putText(STATUS, trimmedView(status8));
}

void CLOS73(int mode, int& status) {
  status = 0;
  RifState& s = state();
  // Temporary tables of every output MD-file are completed first, so that no
  // record written is lost.
  for (int k = 1; k <= kOpenFiles; ++k) {
    const OpenFile& f = s.files[static_cast<std::size_t>(k)];
    if (f.kind == "VALDOR") (void)completeTemporaryTables(f.number);
  }
  for (int n = s.groups; n >= 1; --n) {
    const std::int64_t ind = indOf(n);
    if (trimmedView(s.names[static_cast<std::size_t>(n)]).empty() && H(ind, 6) == 0) continue;
    if (s.printLevel >= 3) say("     CLOS73, Release of data group, IDGR: " + s.names[static_cast<std::size_t>(n)]);
    // Tables still temporary at this point were not completed above, so their slots are released.
    // A slot that is not found sets the status, but the remaining groups and files are still
    // handled.
    if (H(ind, 1) > 0 && H(ind, 4) == -1) {
      int st = 0;
      SLTREL(static_cast<int>(H(ind, 1)), st);
      if (st < 0) {
        say(Line(" *** ERROR CLOS73, FLAG=").i(-7311, 6).str());
        say(" Scratch array not located.");
        status = -7311;
      }
      H(ind, 1) = 0;
    }
    clearEntry(n);
  }
  s.groups = 0;
  for (int k = 1; k <= kOpenFiles; ++k) {
    OpenFile& f = s.files[static_cast<std::size_t>(k)];
    if (f.free()) continue;
    if (f.kind == "VALDOR") {
      if (mdFileOpen(f.number)) MACL02(f.number);
      if (dhsError() < 0) {
        say(Line(" *** ERROR CLOS73, FLAG=").i(-7349, 6).str());
        say(" Error closing result file.");
        // MACL02 returns at once while the flag is negative, so without this reset one failed
        // closing would leave all later MD-files open.
        dhsError() = 0;
        status = -7349;
      }
      if (dhsError() > 0) dhsError() = 0;
    } else if (sequential(f)) {
      (void)rio::close(static_cast<int>(f.number));
    }
    freeEntryOf(k);
  }
  if (mode < 0) {
    std::string key(7, ' '), title(100, ' '), version(10, ' '), impupd(10, ' '), notes(100, ' '), date(11, ' ');
    VERSION_3(FText(key), FText(title), FText(version), FText(impupd), FText(notes), FText(date));
    ENDRUN(key);
    ENDPRG(0);
  }
}

void MACL02(std::int64_t IFILE) {
  DhsParams& p = DHSPAR();
  // An earlier failure that was not cleared makes this call do nothing.
  if (p.IERR < 0) return;
  // The remainder removes multiples of 2^30: 2^30 + 3 closes file 3, and 2^30 itself gives 0,
  // which closes everything. A negative number keeps its sign and is refused below with -202.
  const std::int64_t d = IFILE % (std::int64_t{1} << 30);
  auto errorLines = [&](std::int64_t code) {
    p.IERR = code;
    say("");
    say(" *** ERROR RETURN FROM MACL02 ***");
    say(Line("     ERROR FLAG =").i(code, 6).str());
    DHSERH();
  };
  std::int64_t files = 0;
  IDHS00("NMDF", files, 2);
  if (d == 0) {
    // Each open file is closed by a call of this same function. The first failure stops the loop,
    // and the pool is then left open.
    for (std::int64_t k = 1; k <= files && p.IERR >= 0; ++k)
      if (mdFileOpen(k)) MACL02(k);
    if (p.IERR >= 0) CLOS02();
    return;
  }
  if (d < 1 || d > files) {
    say(Line(" *** FILE NUMBER IS WRONG").i(d, 8).t(" MAXIMUM").i(files, 8).str());
    return errorLines(-202);
  }
  if (!mdFileOpen(d)) {
    say(Line(" *** MD-FILE").i(d, 5).t(" IS NOT OPEN.").str());
    return errorLines(-218);
  }
  if (p.IPSWMD > 2) say(Line("     ENTERING MACL02 : IFIL=").i(d, 5).str());
  std::int64_t adr = 0;
  std::int32_t st = 0;
  CHNK73("        ", 1, 0, 0, adr, 0, st);
  const std::int64_t code = closeMdFile(d);
  if (code != 0) {
    say(Line(" *** Error writing buffer to disk. IST:").i(code, 6).str());
    p.IERR = 0;
    HCHK02();
    return errorLines(code);
  }
  if (p.IPSWMD > 2) say(Line("     LEAVING MACL02 : NW=").i(0, 8).str());
}

void CSEL73(int& IREF, int& status) {
  status = 0;
  RifState& s = state();
  OpenFile* in = currentInput();
  // Without a direct-access input there is nothing to restore; the status stays 0.
  if (!in || in->kind != "VALDOR") return;
  const std::int64_t md = in->number;
  const int level = s.printLevel;
  // Set to the reference at the very end, so every early return leaves the file with no
  // superelement selected.
  in->superelement = -1;
  auto fail = [&](int code, std::string_view cause, std::int64_t pointer) {
    say(cause);
    say(Line("     File:").i(md, 4).t(" Pointer:").i(pointer, 12).str());
    errorReturn73("CSEL73", code);
    dhsError() = 0;
    status = code;
  };
  // The old groups go before the search, so a reference that is not found leaves just the
  // hierarchy groups of this file in the directory.
  dropGroupsOf(md, true);
  // The results block of the superelement.
  std::int64_t a = 1;
  ControlBlock b;
  bool found = false;
  for (int blocks = 0; blocks < kMaxBlocks && !found; ++blocks) {
    if (!readControlBlock(md, a, b)) return fail(-7325, "     Error reading addressable result file.", a);
    if (level >= 3) say("     CSEL73, Text: " + b.name);
    if (isName(b.name, "RESULTS")) {
      const int ref = b.values.empty() ? 0 : b.values[0];
      // Reference 0 takes the first results block and hands its reference back through IREF. After
      // the match b still holds that block, which gives the directory address below.
      if (IREF == 0 || ref == IREF) {
        IREF = ref;
        found = true;
        break;
      }
      a = b.next;
    } else if (isName(b.name, "IEND")) {
      status = 7345;
      say(Line("     Specified Reference not found. IREF:").i(IREF, 8).str());
      return;
    } else if (isName(b.name, "IEXT")) {
      const std::int64_t to = blockAddress(md, b);
      if (to <= a) break;
      a = to;
    } else if (!b.name.empty() && skipped(b.name) && b.count >= 1) {
      a = b.next;
    } else {
      break;
    }
  }
  if (!found) {
    say(Line("     Superelement result data not found. IREF:").i(IREF, 8).t(" ").t(b.name).str());
    errorReturn73("CSEL73", status = -7346);
    return;
  }
  const std::int64_t dir = blockAddress(md, b);
  std::array<std::int64_t, 4> head{};
  std::int64_t at = dir;
  MARI02(md, at, 4, head);
  if (dhsError() < 0) return fail(-7324, "     Error reading pointer table.", dir);
  std::array<std::int32_t, 3> text{};
  // The name is packed into the first 12 bytes of the three 8-byte words, just as
  // writeResultsBlock stores it.
  std::memcpy(text.data(), head.data(), sizeof text);
  (void)SWTX02(md, text);
  std::string ptab(8, ' ');
  std::int64_t nchar = 0, nwords = 0;
  TXWD73(FText(ptab), nchar, text, nwords, 2);
  // The count is checked against 0 to 200 before it sizes the list of header addresses.
  if (!isName(ptab, "PTAB") || head[3] < 0 || head[3] > kMaxGroups) {
    say(" *** Pointer table header is empty or destroyed.");
    errorReturn73("CSEL73", status = -7337);
    return;
  }
  std::vector<std::int64_t> places(static_cast<std::size_t>(head[3]));
  at = dir + 4;
  if (!places.empty()) MARI02(md, at, head[3], places);
  if (dhsError() < 0) return fail(-7324, "     Error reading pointer table.", dir + 4);
  for (const std::int64_t h : places) {
    if (h <= 0) continue;
    std::array<std::int64_t, 12> w{};
    at = h;
    MARI02(md, at, 8, w);
    if (dhsError() < 0) return fail(-7324, "     Error reading pointer table.", h);
    // Word 4 of a header tells its form: 5 packs the sizes into two words, 7 adds two words for a
    // second dimension, 9 adds four for a second and third. The first read covers 8 words, so the
    // rest is 2 or 4 words from h + 8.
    if (w[3] == 7 || w[3] == 9) {
      at = h + 8;
      MARI02(md, at, w[3] - 5, std::span<std::int64_t>(w).subspan(8));
      if (dhsError() < 0) return fail(-7324, "     Error reading pointer table.", h);
    }
    std::memcpy(text.data(), w.data(), sizeof text);
    (void)SWTX02(md, text);
    std::string name(8, ' ');
    TXWD73(FText(name), nchar, text, nwords, 2);
    const std::int64_t k5 = w[3];
    if (trimmedView(name).empty() || (k5 != 5 && k5 != 7 && k5 != 9)) {
      // A damaged header is noted with a positive status and passed over, and the remaining groups
      // are still restored. The 7337 stays as the final status unless a later failure replaces it.
      status = 7337;
      say(" *** Pointer table header is empty or destroyed.");
      say(Line("     File:").i(md, 4).t(" Pointer:").i(h, 12).t(" Text: ").t(name).str());
      Line l("     Header:");
      for (int k = 3; k < 9; ++k) l.i(w[static_cast<std::size_t>(k)], 12);
      say(l.str());
      continue;
    }
    const Group g = lookupInput(name);
    // A hierarchy group kept by the drop above gets its own entry back, so it does not appear
    // twice.
    int n = g.status == 0 && H(g.ind, 6) == md ? entryOf(g.ind) : freeEntry();
    if (!n) {
      say("     Maximum number of Pointer tables exceeded.");
      errorReturn73("CSEL73", status = -7334);
      return;
    }
    const std::int64_t ind = indOf(n);
    // Clearing all words also sets the slot word to 0, which marks the table as lying in the file.
    for (int k = 1; k <= kEntryWords; ++k) H(ind, k) = 0;
    const std::int64_t code = w[4];
    const int nref = nrefOf(code);
    H(ind, 2) = w[5];
    H(ind, 6) = md;
    H(ind, 7) = code;
    H(ind, 9) = s.defaultMode;
    H(ind, 10) = h;
    H(ind, 11) = IREF;
    // The short form packs used sizes into word 7 and allocated sizes into word 8. Two references
    // use five digits for the second: 1200034 means 12 and 34. Three use three digits each for the
    // second and third: 12003004 means 12, 3 and 4.
    if (k5 == 5) {
      if (nref == 2) {
        H(ind, 3) = w[6] / 100000, H(ind, 13) = w[6] % 100000;
        H(ind, 4) = w[7] / 100000, H(ind, 15) = w[7] % 100000;
      } else if (nref == 3) {
        H(ind, 3) = w[6] / 1000000, H(ind, 13) = (w[6] / 1000) % 1000, H(ind, 14) = w[6] % 1000;
        H(ind, 4) = w[7] / 1000000, H(ind, 15) = (w[7] / 1000) % 1000, H(ind, 16) = w[7] % 1000;
      } else {
        H(ind, 3) = w[6];
        H(ind, 4) = w[7];
      }
    } else {
      // The longer forms store each size in a word of its own, in pairs of used and allocated, so
      // large dimensions need no packing.
      H(ind, 3) = w[6];
      H(ind, 4) = w[7];
      H(ind, 13) = w[8];
      H(ind, 15) = w[9];
      if (k5 == 9) {
        H(ind, 14) = w[10];
        H(ind, 16) = w[11];
      }
    }
    s.names[static_cast<std::size_t>(n)] = name;
    // A freed entry below the highest may have been taken, so the count is raised when needed and
    // never lowered.
    s.groups = std::max(s.groups, n);
    if (level >= 3)
      say(Line("     CSEL73, Data group restored, IDGR: ").t(name).i(ind, 6).i(H(ind, 2), 12).i(H(ind, 3), 10).i(H(ind, 4), 10).str());
  }
  in->superelement = IREF;
}

}  // namespace wr
