// database/dspage.h: the DS page layer: page frames, page access and the DATABASE file.
//
// The page layer turns a record address into a memory index of the DS
// COMMON block and brings pages in from the DATABASE file (DSIPAG), finds
// frames for new or incoming pages and writes modified pages out (DSIPAL),
// frees frames (DSIPFR), pins, unpins and marks pages (DSPAGE), and does
// every transfer of the DATABASE file. It knows nothing of records beyond
// the area header word that gives a page run's length; the record routines
// sit above it. The disc is reached only through one seam, DsFileOps (the
// utility module's OPNSCR / CLSSCR / RWDREC by default), so a test can swap
// in a faulty file.
//
// DATABASE file layout. Direct access, unformatted, records of 4096 words
// numbered from 1. A word is 4 bytes, little-endian (the machine order of
// every supported build); a real is the bits of one word, a double the bits
// of two consecutive words, its low-order half first; texts are packed
// four 7-bit characters to a word, the first in the highest byte,
// blank-padded. Words are numbered from 1 within the area they belong to.
//
// Header area, from record 1 word 1 (records 1 .. (23 MXDIR + 27)/4096 + 1):
//   word      size  meaning
//   1         1     code word -13579 (JCODEW)
//   2         1     version of the writer, 941101 (JDSVNO); 870122 or less: refused
//   3         1     words of the header, 28 (WDBCT)
//   4         1     words of one directory entry, 23 (WDBDR)
//   5         1     number of times the file was opened
//   6         1     number of times it was closed or repaired; differing from
//                   word 5 while the file is not open: not closed properly
//   7         1     words per page, 4096
//   8         1     record holding the free-record list, 0 for none (writers
//                   that do not keep one leave it 0)
//   9, 10     2     reserved, 0
//   11 .. 16  6     NBYIN 4, NBYRE 4, NBYDP 8, NALLO 2, NGBTS 3, LNPAG 4096
//                   of the writer; any other value: refused
//   17 .. 26  10    layout constants 30 16 72 29 16 72 31 10 5 1 (not checked)
//   27        1     MXDIR, number of directory entries
//   28        1     LSTRC, the last record in use
//   28+23(d-1)+1 .. 28+23d   directory entry d (1..MXDIR):
//     +1      1     DBDIR, first record of the directory image; 0 or less:
//                   the directory is not defined
//     +2      1     SZDDT, words of the descriptor table
//     +3      1     MSDIR, the directory's maximum size in words
//     +4..+23 20    the directory text, 80 characters packed
//
// Directory image, from record DBDIR, SZDDT + F + 1 words on consecutive
// records (F = (MSDIR-1)/4096): the 30-word directory header, 29 words per
// table (MXTAB), 31 per field (MXFLD), 10 per table of record access, then
// the disc page addresses: for each logical page 0..F the record holding
// it, -2147483647 when none. A page longer than one record occupies
// consecutive records from the one its first page names.
//
// Data pages: one record per page of 4096 words, the page's words in order.
//
// Free-record list, one record: word 1 the code -24680, word 2 the count n
// (0..4094), words 3 .. n+2 record numbers that no directory image, page or
// header refers to. A list that does not carry the code is ignored.
//
// A zero word is a zero value everywhere; blank texts are packed blanks.
//
// State block: the file table of DsState (database/ds_internal.h).
// Units: the DATABASE units given to DSDBFO.
// Statuses: record-I/O statuses (0 success, positive error numbers, -3 a
// read past the end of the file) and the DS errors -10, -11, -12, -13,
// -14, -15 reported through DSERRO.
#pragma once

#include <functional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace wr {

// The seam between the page layer and the disc. Every transfer of a
// DATABASE file goes through these seven operations; each returns an I/O
// status (0 success).
struct DsFileOps {
  // Opens the direct-access file `name` (status "NEW", "OLD" or
  // "SCRATCH") on the unit with records of 4096 words.
  std::function<int(int unit, std::string_view status, std::string_view name)> open;
  // Closes the unit, keeping or deleting the file.
  std::function<int(int unit, bool keep)> close;
  // Reads / writes whole record `record` (4096 words).
  std::function<int(int unit, int record, std::span<int> words)> read;
  std::function<int(int unit, int record, std::span<int> words)> write;
  // Makes the writes so far durable before the next ones.
  std::function<int(int unit)> sync;
  // Makes the entries of the folder of the file `name` durable (after a
  // new file was renamed to that name).
  std::function<int(const std::string& name)> syncFolder;
  // Cuts the file after its first `records` records when it is longer.
  std::function<int(int unit, int records)> cut;
};

// The operations through the utility module (OPNSCR, CLSSCR, RWDREC).
DsFileOps dsDefaultFileOps();
// Installs other operations (tests: a faulty file); the default again by
// dsSetFileOps(dsDefaultFileOps()). resetDsForTest() restores the default.
void dsSetFileOps(DsFileOps ops);

// One open DATABASE file.
struct DsFile {
  int unit = 0;
  std::string name;            // the file name as given to DSDBFO
  int mxdir = 0;               // header word 27
  int headerRecords = 0;       // records of the header area
  int lstrc = 0;               // the last record in use
  int freeListRec = 0;         // record of the free-record list on the file, 0 none
  std::set<int> freeRecs;      // records no committed structure refers to
  std::set<int> listed;        // the records the free-record list on the file names
  std::vector<int> freshOwner; // per record: the slot that took it since its last save, 0
  int poison = 0;              // status of a failed write; non-zero: no more writes (reads go on)
  int lockHandle = -1;         // the lock by name (lockByName), -1 none
  std::string tempName;        // a new file: the name it is written under until published
  bool published = true;       // false while a new file is still under its temporary name
  bool scratch = false;        // opened JSCR: deleted at its close, never committed per command
  bool untouched = false;      // opened by dsOpenUntouched and not yet complete: nothing written
  bool repaired = false;       // untouched: the opening repaired an unclean close
  bool syncFailed = false;     // poisoned by a failed sync: what reached the disc is unknown
  // The kept state: the file as its last save left it (its opening or
  // creation, a save of a directory, a commit). A directory erased since
  // is off the file at once (and a new file's first directory on it); a
  // close that keeps nothing of the work since (dsDropUncommitted, or a
  // failed write), and dsTakeBackUncommitted, put the file back to the kept
  // state.
  int keptRecords = 0;         // records of the file then
  std::vector<int> keptHeader; // the header area then, copied before the first write to it since; empty until then
  std::set<int> heldFree;      // records freed since that the kept header may name: free once a save keeps them
};

// The not-in-memory mark and the undefined value of addresses and positions.
inline constexpr int kNotInMemory = -2147483647;

// ---- page access (current directory) ----
// Memory index of the word at the address; the page (length words long
// when a length is given) is brought in when absent. A negative address
// marks an address that is not the head of a record: its absolute value is
// used (and stored back) and no length check is made. A page its failed
// file could not take comes back from memory, still modified. kNotInMemory
// when the page does not exist or cannot be brought in (-10 / -13
// reported).
int DSIPAG(int& iarec, int length);
// n consecutive frames for `owner` (a slot, -slot, or -(MCDIR+1)), mark 1
// clean or -1 modified; first = memory index of the first word. Frames of
// unpinned data pages are reused by least recent use, modified pages being
// written first (held in memory instead once their file failed). Failure:
// -10 (reported; bit 0 of report: the dump first), or the I/O status of a
// write-out that failed where no file failed.
void DSIPAL(int report, int n, int owner, int mark, int page, int& first, int& status);
// n > 0: frees n frames from the one holding memory index first; n = 0:
// frees every frame whose owner has the absolute value of owner.
void DSIPFR(int n, int owner, int first);
// JPF pin, JPRT unpin, JPRDT unpin and mark modified, JPDT mark modified,
// JPT stamp; 42..45 also stamp the page's use. Other operations: -27.
// From check level 3 the page must be in memory (-40).
void DSPAGE(int op, int iarec);
// Makes the directory in the slot current (slot < 1: none).
void DSICDR(int slot);
// The first of the n frames DSIPAL takes (isFree: they are free, nothing
// is written out), -1 when none can be had. One frame is chosen from the
// order of use; several, or any number with scan set, by a scan of the
// frame tables (the same frame either way).
int dsFrameChoice(int n, bool scan, bool& isFree);
// Sets the time stamp of frame f (0-based), keeping the order of use.
void dsStampFrame(int f, int stamp);
// Builds the order of use from the frame tables (after DSINIT set them).
void dsResetFrameOrder();

// ---- the DATABASE file ----
// Opens the file (-11 reported and returned on failure).
void DSIFOP(int unit, std::string_view openStatus, int reclen, std::string_view name, int& status);
// Closes it, "KEEP" or "DELETE" (-15 reported, status -1 on failure).
void DSIFCL(int unit, std::string_view disposition, std::string_view name, int& status);
// Reads / writes nrec whole records from firstRec into / from buffer.
void DSIRRD(int unit, int firstRec, int nrec, std::span<int> buffer, int& status);
void DSIRWR(int unit, int firstRec, int nrec, std::span<int> buffer, int& status);
// Reads / writes words.size() words at word offset `offset` (0-based) of
// the region that begins at record firstRec; partly covered records are
// read, merged and written back.
void DSIGWR(int unit, int firstRec, int offset, std::span<int> words, int& status);
void DSIPWR(int unit, int firstRec, int offset, std::span<int> words, int& status);
// n new records at the end of the file (fill odd: written with zeros);
// first = the first of them. -12 reported on failure.
void DSIDSP(int unit, int n, int fill, int& first, int& status);
// Writes n records of zeros from record first (-12 on failure).
void DSIFA1(int unit, int first, int n, int& status);

// The open file on the unit, nullptr when none.
DsFile* dsFile(int unit);
// Takes a run of n consecutive records for the slot (free records first,
// else at the end of the file); they may be written until the slot's next
// save.
int dsTakeRecords(DsFile& file, int n, int slot);
// The header's open and close counts raised by the amounts; counts that
// would leave the 32-bit range (a damaged or very old file) are both taken
// back by the close count, which keeps their difference.
void dsCountSessions(int& opened, int& closed, int openInc, int closeInc);
// Writes the header (with the open / close counts raised by the given
// amounts, the free-record list and LSTRC) and, when entryNo > 0, directory
// entry entryNo: the commit point of a save. The header record is written
// before any other record of the header area.
void dsCommitHeader(DsFile& file, int openInc, int closeInc, bool equalise, int entryNo,
                    std::span<const int> entry, int& status);
// The same with any number of directory entries in one commit. durable:
// the writes before the header are synced first and the header after (two
// syncs); otherwise nothing is synced and the writes keep their order: the
// header record is written last, so the file is whole at every moment for
// a process that ends, not for a system that stops before the disc has
// everything.
struct DsDirEntry {
  int entryNo = 0;
  std::vector<int> words;
};
void dsCommitHeader(DsFile& file, int openInc, int closeInc, bool equalise,
                    std::span<const DsDirEntry> entries, bool durable, int& status);
// Writes the modified data pages of the slot to the file (copy on write).
void dsWriteDirtyPages(int slot, int& status);
// After a save of the slot landed: its records count as committed, the
// records it superseded become free.
void dsSlotCommitted(int slot, int oldImage, int oldImageRecords);
// Whether the slot holds anything its last save did not write: it was never
// saved, a page of it is modified or was written out since, a key index
// held in memory differs from its blocks, or its tables changed.
bool dsSlotChanged(int slot);
// A write or sync of a file failed (reported): the hook of
// dsSetWriteFailureHook is called.
void dsWriteFailed();
// Marks the slot changed (a table or field defined, a page written out).
void dsNoteSlotChanged(int slot);
// A slot released without saving: the records it took go back to the list.
void dsSlotDiscarded(int slot);
// A record no longer named by the header on the file: free at once while
// the header area is the kept one, else held until the next save.
void dsReleaseRecord(DsFile& file, int record);
// Copies the header area as the file has it into the kept header, unless a
// copy is held already (first: record 1 when it has just been read); the
// status of the reads.
void dsKeepHeaderArea(DsFile& file, std::span<const int> first, int& status);
// The file is in its kept state now (a save landed): the copy of the header
// area is dropped, the held records are free, and the file's records are
// the kept ones.
void dsFileKept(DsFile& file);
// Records superseded by the slot's copy-on-write since its last save.
std::vector<int>& dsSlotSuperseded(int slot);

}  // namespace wr
