// database/ds_internal.h: the DS inner routines and the layout of the DS COMMON block.
//
// For the layers built on the DS core (typed field access, name dictionary,
// dynamic arrays, dump): the state block, the word positions of the block,
// the error report, the checks, the record allocator, the key indexes and
// the page layer (database/dspage.h). Nothing outside database/ includes it.
//
// Layout of the DS COMMON block IA (words numbered from 1, as dsIA()[i]):
//   words 1..48      control words (c* below)
//   49 ..            ALPAG, FXPAG, CDPAG, TMPAG: MXPAG entries each, entry of
//                    frame f (0-based) at word IA[c*PAG] + f
//   then             five single words, the twelve slot arrays (entry of slot
//                    s at IA[base] + s; TXDIR: 20 words, IA[base]+20s-19 ..
//                    IA[base]+20s), the unit table (IA[48] + u)
//   page p           words 4096p+1 .. 4096p+4096 (frame p)
// Directory descriptor table, from word CMDIR of its slot (dh* k: word
// CMDIR + k; table t word k: OFTAB + 29t + k; field f word k: OFFLD + 31f +
// k; record access of t word k: OFRCA + 10t + k; disc page of logical page
// v: OFDBA + v; memory page of v: OFCMA + v).
// A record address IAREC is the word number in the directory times 8 plus
// a generation 1..7; its logical page is IAREC / 32768 and its word in the
// page (IAREC / 8) mod 4096. An area (record or deleted area) has a 5-word
// header (own address, previous, next, table, length in words) and a
// 1-word tail (own address); a deleted area holds its address negated.
//
// State block: DsState (one per process, dsState(); resetDsForTest()).
// Units: see database/ds.h. Statuses: see database/ds.h and dspage.h.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "database/ds.h"
#include "database/dskeyorder.h"
#include "database/dspage.h"

namespace wr {

static_assert(sizeof(int) == 4, "DS words are 32-bit integers");
static_assert(sizeof(float) == 4 && sizeof(double) == 8, "DS reals and doubles");
static_assert(std::endian::native == std::endian::little,
              "the DATABASE file stores words little-endian in machine order");

namespace ds {

// Compile-time parameters (shown by the dump under these names).
inline constexpr int kJnbyin = 4, kJnbyre = 4, kJnbydp = 8, kJnallo = 2, kJngbts = 3;
inline constexpr int kJmxcky = 80, kJcodew = -13579, kJdsvno = 941101, kJmxpag = 512;
inline constexpr int kJlnpag = 4096, kJlnfrc = 4096;
inline constexpr int kJsizia = 2097152, kJsizra = 2097152, kJsizda = 1048576;
inline constexpr int kMtdir = 80, kWdbct = 28, kWdbdr = 23, kWcbct = 48;
inline constexpr int kWddct = 30, kWwtab = 29, kWwfld = 31, kWwrca = 10, kWwhed = 5, kWwtal = 1;
inline constexpr int kUndef = -2147483647;
inline constexpr int kMaxMsdir = 268435456;   // 2**(8*JNBYIN-JNGBTS-1) words
inline constexpr int kFreeListCode = -24680;  // word 1 of the free-record list
inline constexpr int kMaxKeyWords = 180;      // key staging area of the field access

// Control words.
inline constexpr int cSIZIA = 1, cMXPAG = 2, cNOPAG = 3, cRBPAG = 4, cACPAG = 5, cFLPAG = 6;
inline constexpr int cALPAG = 7, cFXPAG = 8, cCDPAG = 9, cTMPAG = 10, cTIMEC = 11;
inline constexpr int cICHCK = 12, cIEUNI = 13, cIDUNI = 14, cMCDIR = 27, cNODIR = 28;
inline constexpr int cCCDIR = 29, cOFDCT = 30, cOFTAB = 31, cOFFLD = 32, cOFRCA = 33;
inline constexpr int cOFDBA = 34, cOFCMA = 35;
inline constexpr int cUNDIR = 36, cIDDIR = 37, cDOSTA = 38, cXXUNI = 39, cPMDIR = 40;
inline constexpr int cNEDIR = 41, cTXDIR = 42, cCMDIR = 43, cDBDIR = 44, cSZDDT = 45;
inline constexpr int cMSDIR = 46, cLSTRC = 47, cUNITS = 48;

// Directory header words.
inline constexpr int dhMXTAB = 0, dhMXFLD = 1, dhIDTBC = 2, dhIDFLC = 3, dhSZDIR = 4;
inline constexpr int dhIADEL = 5, dhSDDIR = 6, dhNDDIR = 7, dhMXDEL = 8, dhSZMIN = 9;
inline constexpr int dhITIME = 10, dhCTIME = 15, dhWTIME = 20, dhRTIME = 25;
// Table descriptor words.
inline constexpr int tINIST = 0, tICODE = 1, tILTAB = 2, tIFFLD = 3, tIVFLD = 4, tNOKEY = 5;
inline constexpr int tIFKEY = 6, tNMTAB = 7, tTEXT = 11;
// Field descriptor words.
inline constexpr int fKDFLD = 0, fIOFLD = 1, fIPFLD = 2, fINFLD = 3, fIDTBF = 4, fLAFLD = 5;
inline constexpr int fLSFLD = 6, fIKTAB = 7, fLBLCK = 8, fNMFLD = 9, fTEXT = 13;
// Record access words.
inline constexpr int rNOREC = 0, rIAFST = 1, rIALST = 2, rSZREC = 3, rNDREC = 4, rNAREC = 5;
inline constexpr int rISKEY = 6, rNLEVL = 7, rIATBL = 8, rIATB2 = 9;
// Area header words.
inline constexpr int aHEAD = 0, aPREC = 1, aSUCC = 2, aTABLE = 3, aLEN = 4;

// Field kinds that keep a sorted key index.
inline bool isKeyKind(int k) {
  return k == JIKEY || k == JIAKY || k == JIAK2 || k == JAKEY || k == JAAKY || k == JAAK2 ||
         k == JCKEY;
}
inline bool isNativeDynamicKind(int k) { return k == JIARD || k == JAARD || k == JRARD || k == JDARD; }
inline bool isFixedArrayKind(int k) {
  return k == JIARF || k == JIAKY || k == JIAK2 || k == JAARF || k == JAAKY || k == JAAK2 ||
         k == JRARF || k == JDARF || k == JCAFF;
}
inline bool isFixedCharKind(int k) { return k == JCVAF || k == JCAFF || k == JCAVF || k == JCKEY; }
inline bool isVariableKind(int k) {
  return k == JIARV || k == JAARV || k == JRARV || k == JCVAV || k == JCAVF || k == JDARV;
}

}  // namespace ds

// A key index held in memory (database/dskeyorder.h) and whether its
// order differs from the leaf entries of its blocks.
struct DsHeldIndex {
  std::unique_ptr<DsKeyOrder> order;
  bool stale = false;
};

// The leaf of the last position looked up in an index's blocks; good while
// keyEpoch is the one it was found with.
struct DsLeafMemo {
  unsigned epoch = 0;
  int slot = 0, idfld = 0, direction = 0, first = 1, last = 0, leaf = -1;
};

// The page runs that may be replaced, least recently used first: the
// first frame of every run of a directory with a file, in the order their
// time stamps were set, and a bit per frame that is free.
struct DsFrameOrder {
  std::vector<int> prev, next;
  std::vector<char> listed;
  int head = -1, tail = -1;
  std::vector<std::uint64_t> freeBits;
};

// The state block of the DS module.
struct DsState {
  std::vector<int> ia;               // the DS COMMON block, ia[1..kJsizia]
  bool initialised = false;
  bool fatalGuard = false;           // set by the first fatal report
  std::vector<DsFile> files;         // open DATABASE files
  bool openUntouched = false;        // dsOpenUntouched: for the next DSDBFO
  bool dropUncommitted = false;      // dsDropUncommitted: nothing more is saved
  std::vector<std::vector<int>> superseded;  // per slot: records its copy-on-write replaced
  std::vector<char> slotChanged;             // per slot: tables changed or pages written out since its save
  DsFileOps ops;
  // Per slot: the key indexes held in memory, entry 2 IDFLD (forward) and
  // 2 IDFLD + 1 (reverse).
  std::vector<std::vector<DsHeldIndex>> keyIndexes;
  // Counts every change of the shape of an index (blocks made or deleted)
  // and every directory leaving a slot.
  unsigned keyEpoch = 1;
  // Counts every entry of an index inserted, removed, moved or given
  // another key.
  unsigned keyEntryChanges = 0;
  DsLeafMemo leafMemo;
  DsFrameOrder frames;
  // Modified page runs that a poisoned file could not take, by slot and
  // logical page (invariant 12 of database/dspage.cpp): the run's words.
  std::map<std::pair<int, int>, std::vector<int>> heldRuns;
  // Counts every take-back of the work since the last save.
  unsigned takeBacks = 0;
  DsState();
};
// The one state block, an object of namespace scope (no guard on each use),
// so that every word access inlines to an index. Nothing reaches DS before
// main() starts.
inline DsState dsStateBlock;
inline DsState& dsState() { return dsStateBlock; }

// Allocates the whole block (the words DSINIT set up, SIZIA) the first time
// a database file or directory is opened; the control page exists from the
// start. Called before any pointer into the block is taken.
void dsEnsureBlock();

// ---- word access ----
inline int* dsIA() { return dsState().ia.data(); }
inline int& dsW(int i) { return dsState().ia[static_cast<std::size_t>(i)]; }
inline float dsRealAt(int i) { return std::bit_cast<float>(dsW(i)); }
inline void dsSetReal(int i, float v) { dsW(i) = std::bit_cast<int>(v); }
inline double dsDoubleAt(int i) {
  double d;
  std::memcpy(&d, dsIA() + i, sizeof d);
  return d;
}
inline void dsSetDouble(int i, double v) { std::memcpy(dsIA() + i, &v, sizeof v); }

// Slot arrays (1-based slot).
inline int& dsSlot(int array, int s) { return dsW(dsW(array) + s); }
// Frame tables (0-based frame).
inline int& dsFrame(int table, int f) { return dsW(dsW(table) + f); }
inline int dsFrameOf(int mem) { return (mem - 1) / ds::kJlnpag; }

// Current directory words.
inline int& dsHdr(int k) { return dsW(dsW(ds::cOFDCT) + k); }
inline int& dsTab(int t, int k) { return dsW(dsW(ds::cOFTAB) + ds::kWwtab * t + k); }
inline int& dsFld(int f, int k) { return dsW(dsW(ds::cOFFLD) + ds::kWwfld * f + k); }
inline int& dsRca(int t, int k) { return dsW(dsW(ds::cOFRCA) + ds::kWwrca * t + k); }
inline int& dsDba(int v) { return dsW(dsW(ds::cOFDBA) + v); }
inline int& dsCma(int v) { return dsW(dsW(ds::cOFCMA) + v); }
inline int dsCurrentSlot() { return dsW(ds::cCCDIR); }
inline int dsCheckLevel() { return dsW(ds::cICHCK); }
// Number of logical pages of the current directory.
inline int dsPageCount() { return dsW(ds::cOFCMA) - dsW(ds::cOFDBA); }

// Positions of any slot's descriptor table (without making it current).
struct DsDirPos {
  int dct = 0, dba = 0, cma = 0, npages = 0;
};
DsDirPos dsDirPos(int slot);

// Words of an address's field: the word count of key kinds.
int dsKeyWords(int idfld);
// Element size in bytes of a field kind (8 for the double kinds, else 4)
// and the field's bytes in the fixed part of a record.
int dsElementBytes(int kind);
long long dsFieldBytes(int kind, long long lafld, long long lsfld);
// Whether the record whose word 0 (its head) is at memory index word0
// holds field idfld whole. A record made before the field was added to its
// table is shorter than the table's layout: the words where the field would
// stand are its tail or another area's.
bool dsRecordHolds(int word0, int idfld);
// Whether the descriptor table of dct (as read from a file) can be trusted:
// every number within its table, every position inside its record, every
// link in range and without a cycle, every disc record in
// (firstRecord, lastRecord] or undefined.
bool dsImageSound(int dct, int szddt, int msdir, int firstRecord, int lastRecord);

// ---- error report ----
// Reports DS error `code` from `routine`: values fill the "$" fields of
// its lines in order; text is the file name (-11..-19) or the parameter
// name (-35, -54). For -11..-15 values[0] is the I/O status whose text
// forms the last line (statusText replaces it when not empty). Returns
// after information and description errors; ends the program after
// programming and internal errors (dump, lines, DSDBFS(0, 0), walk-back,
// exit code 1).
void DSERRO(int code, std::string_view routine, int location, std::span<const int> values,
            std::string_view text, std::string_view statusText = {});
// The same with up to six values given directly.
void dsErr(int code, std::string_view routine, std::initializer_list<int> values = {},
           std::string_view text = {}, std::string_view statusText = {});
// The lines DSERRO would write for the code (for the dump and tests).
std::vector<std::string> dsErrorLines(int code, std::string_view routine,
                                      std::span<const int> values, std::string_view text,
                                      std::string_view statusText = {});

// ---- checks ----
// request 1: defined (use of data), 2: defined (schema), 3: range only,
// 4: about to be defined.
void DSICTB(int request, int idtab, int& status);
void DSICFL(int request, int idfld, int& status);
// The address must be that of a live record (-71, -74, -75).
void DSICAD(int idtab, int iarec, int& status);
// Whether the address holds a live record (of that table when idtab > 0).
bool DSRECX(int iarec, int idtab);
// Key request: kind 0 any key, 1 integer, 2 character (keylen >= LSFLD),
// 3 integer array (keylen >= LAFLD); sorted != 0: the index must be kept.
void DSICKY(int idtab, int idfld, int kind, int sorted, int keylen, int& status);

// ---- words of areas (records, deleted areas, key blocks) ----
// Memory index of the head of the area at the address (page brought in);
// internal error -3 when it cannot be had.
int dsAreaMem(int iarec);
// Asks the processor's cache for the area at the address when its page is
// in memory; never brings a page in, never reports.
void dsPrefetchArea(int iarec);
// Word k of the area / sets it and marks its page modified.
int dsAreaWord(int iarec, int k);
void dsSetAreaWord(int iarec, int k, int value);
// Marks the frame that holds memory index mem modified.
void dsMarkModified(int mem);

// ---- record space ----
// An area of at least length words (length out: its real length): memory
// index of its first word, its address; -3, -9, -10 or an I/O status.
void DSIDAL(int& length, int& mem, int& iarec, int& status);
// Returns the area to the chain of deleted areas, merging free neighbours.
void DSIDLB(int mem, int iarec);
// Header and tail of a new record; appends it to its table's list.
void DSIRCL(int idtab, int length, int mem, int iarec);
// Removes the record from its table's list (-76 for another table's record).
void DSIRCD(int idtab, int mem, int iarec);
// Every address field of a new record becomes JNOADR.
void DSIRAI(int idtab, int mem);

// ---- key indexes ----
// Leaf of position pos: first and last position of the leaf, base such
// that dsW(base + pos) is entry pos (valid until the next page is brought
// in), the leaf's address.
void DSIKYL(int idfld, int direction, int pos, int& first, int& last, int& base, int& leaf);
// Binary search of the sorted index. mode 1: first equal; 2: last equal
// (else where the value belongs); 3: the position of record iarec among the
// equal ones (0 when absent).
void DSIFND(int mode, int idtab, int idfld, int direction, int norec, int keylen,
            std::span<const int> key, int& iarec, int& ixkey);
// Enters the new record (position norec) into every key index of its table.
void DSIKYI(int nokey, int idtab, int norec, int mem, int iarec, int& status);
// Moves the record's entry after its key changed (the record still holds
// the old key at memOld). unique != 0 and an equal key present: result 0,
// nothing moves; otherwise result 1.
void DSIKYX(int idtab, int iarec, int memOld, int idfld, int keylen, std::span<const int> newKey,
            int unique, int& result);
// Removes the record from every key index (mode -1: find it first; 0: it
// is the last entry).
void DSIKYD(int mode, int nokey, int idtab, int norec, int iarec);
// Moves one entry of the index from one position to another.
void DSIKYS(int idfld, int direction, int from, int to);
// The record at position pos (1..NOREC) of the index, without the checks
// of DSADIX.
int dsKeyEntry(int idfld, int direction, int pos);
// Writes the order of every key index of the slot held in memory into the
// leaf entries of its blocks (changed entries only), before a save. status:
// 0, or that of a page that could not be brought in.
void dsWriteBackKeyIndexes(int slot, int& status);
// Whether the key field's index is kept but still empty while its table
// holds records (a key field added to a table that already had records).
bool dsKeyIndexUnbuilt(int idfld);
// Builds such an index from the records, in key order (equal keys in the
// order of the table's chain); a record that ends before the field counts
// with a key of zeros. status: 0, or that of a block that could not be had.
void dsBuildKeyIndex(int idfld, int& status);
// Whether a key index of the slot held in memory differs from its blocks.
bool dsKeyIndexesStale(int slot);
// Forgets the key indexes held for the slot (its directory leaves it).
void dsForgetKeyIndexes(int slot);

// ---- directories and the file header ----
// mode 1 reads, 2 writes directory entry iddir (text 80 characters).
void DSIDRE(int mode, int unit, int iddir, FText text, int& dbdir, int& szddt, int& msdir,
            int& status);
// code 0: the slot holding (dbuni, iddir); an open code: minus the slot to use.
void DSIDRL(int code, int dbuni, int iddir, int& slot, int& status);
// Saves the directory in the slot (pages, image, entry, header); keep: the
// file is in its kept state after it (a save the caller asked for), not
// for a new file's first directory, saved as it is made.
void dsSaveDirectory(int slot, bool keep, int& status);

// ---- values in place ----
// The values of variable array field idfld (integer, address, real or
// double) of record iarec of table idtab, when everything the checked
// access would check holds and the record's page is in memory: the word of
// the first value, the number of values, and the address held in field
// linkField (of kind JAVAR) of the record. false otherwise, with nothing
// reported (the checked access then finds and reports what is wrong).
struct DsxInPlace {
  int first = 0, count = 0, link = 0;
};
bool dsxValuesInPlace(int idtab, int iarec, int idfld, int linkField, DsxInPlace& out);

// ---- walks ----
// The next (JALLNX) or previous (JALLPV) record, as DSADAD, counting the
// steps: `left` starts at the table's NOREC; a chain that goes on beyond
// it is damaged (internal error -3), so that no file can make a walk loop.
void dsStepRecord(int idtab, int direction, int& iarec, int& left);
// NOREC of a table whose number may come from stored data (a dictionary
// entry, an array header): the number is checked first at every check
// level (DSICTB), so that a damaged number ends in its report before any
// word of the record access table is read; 0 when it fails.
int dsRecordCount(int idtab);

// ---- dump, dates ----
// The dump: unit > 0 a new file "dsdump.dmp" on a unit of its own; unit < 0
// the open unit -unit (never the message log's unit).
void DSIDMP(int unit, int section);
// Today's date in 9 characters (dd-MMM-yy) and the time in 8 (hh:mm:ss).
void DSIDAT(FText text);
void DSITIM(FText text);
// Packs "date time" (18 characters) into 5 words at word i of the block.
void dsStampTime(int i);

// ---- texts ----
// Packs text (cut or blank-padded to 4*nwords characters) into words from
// block word i; unpacks nwords words from block word i into text.
void dsPackAt(int i, std::string_view text, int nwords);
void dsUnpackAt(FText text, int i, int nwords);

// The program-end action that saves every open database.
void dsRegisterStopAction();
void dsRemoveStopAction();

}  // namespace wr
