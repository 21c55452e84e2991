// database/ds.h: the DS database: public routines and named constants.
//
// DS keeps all of its data in one fixed word array, the DS COMMON block
// (2097152 32-bit words, cut into 512 pages of 4096 words), which holds a
// control table, the descriptor tables of the open directories and pages of
// record data. Pages are copied to and from an optional DATABASE file, a
// direct-access file of 4096-word records (its layout: database/dspage.h).
// A directory (one data set) holds tables; a table holds fields and
// records; records are found by address, by walking a table or through the
// sorted key index of a key field. Every routine works on the current
// directory (DSGDIR / DSSDIR).
//
// State block: the DS COMMON block and the page layer's file table (one per
// process, set up by DSINIT; resetDsForTest() for tests).
// Units: the DATABASE file units the callers pass (9 in this program); a
// fatal error writes the dump "dsdump.dmp" on a unit of its own (the
// highest free unit); messages go to the message module.
// Statuses: 0 done; negative DS error numbers (each reported through
// DSERRO with lines "%DS--------INFO:", "%DS--------ERROR: ..." or
// "%DS--------FATAL: ..."); positive record-I/O statuses for failed file
// transfers. Programming and internal errors end the program (exit code 1)
// after the dump and the close of every DATABASE file.
#pragma once

#include <optional>
#include <string>

#include <functional>
#include <span>
#include <string_view>

#include "platform/fixed_text.h"

namespace wr {

// ---- named constants (JXXX); DSJVAL looks them up by name ----
inline constexpr int JNONE = -2;
inline constexpr int JNOADR = -1;
inline constexpr int JPUT = 1;
inline constexpr int JGET = 2;
inline constexpr int JINS = 3;
inline constexpr int JREM = 4;
inline constexpr int JAPP = 6;
inline constexpr int JIARR = 1;
inline constexpr int JRARR = 2;
inline constexpr int JDARR = 3;
inline constexpr int JALLNX = 11;
inline constexpr int JALLPV = 12;
inline constexpr int JINIT = 21;
inline constexpr int JAPPL = 22;
inline constexpr int JSTOFF = 31;
inline constexpr int JSTON = 32;
inline constexpr int JSTONL = 33;
inline constexpr int JSTONR = 34;
inline constexpr int JFORWD = 35;
inline constexpr int JREVER = 36;
inline constexpr int JPF = 41;
inline constexpr int JPRT = 42;
inline constexpr int JPRDT = 43;
inline constexpr int JPDT = 44;
inline constexpr int JPT = 45;
inline constexpr int JCOMON = 51;
inline constexpr int JPARAM = 52;
inline constexpr int JNEW = 53;
inline constexpr int JOLD = 54;
inline constexpr int JNEWRW = 55;
inline constexpr int JOLDRW = 56;
inline constexpr int JOLDR = 57;
inline constexpr int JSCR = 58;
inline constexpr int JICHCK = 61;
inline constexpr int JIEUNI = 62;
inline constexpr int JIDUNI = 63;
inline constexpr int JFALMD = 64;
inline constexpr int JFIOMD = 65;
inline constexpr int JFSWMD = 66;
inline constexpr int JFIODP = 67;
inline constexpr int JFSWDP = 68;
inline constexpr int JMXINT = 2147483647;

// Field kinds (KDFLD). First letter after J: I integer, A record address,
// R real, D double, C character. VAR one value; ARF fixed array (LAFLD);
// ARV array of a length given per record; ARD dynamic array; KEY key;
// AKY / AK2 array key with one / two indexes; VAF text of LSFLD
// characters; VAV text of a length given per record; AFF LAFLD texts; AVF
// texts whose count is given per record.
inline constexpr int JIVAR = 101;
inline constexpr int JIARF = 102;
inline constexpr int JIARV = 103;
inline constexpr int JIARD = 104;
inline constexpr int JIKEY = 105;
inline constexpr int JIAKY = 106;
inline constexpr int JIAK2 = 107;
inline constexpr int JAVAR = 108;
inline constexpr int JAARF = 109;
inline constexpr int JAARV = 110;
inline constexpr int JAARD = 111;
inline constexpr int JAKEY = 112;
inline constexpr int JAAKY = 113;
inline constexpr int JAAK2 = 114;
inline constexpr int JRVAR = 115;
inline constexpr int JRARF = 116;
inline constexpr int JRARV = 117;
inline constexpr int JRARD = 118;
inline constexpr int JDVAR = 119;
inline constexpr int JDARF = 120;
inline constexpr int JDARV = 121;
inline constexpr int JDARD = 122;
inline constexpr int JCVAF = 123;
inline constexpr int JCVAV = 124;
inline constexpr int JCAFF = 125;
inline constexpr int JCAVF = 126;
inline constexpr int JCKEY = 127;
inline constexpr int JCARD = 128;

// ---- the block and the current directory ----
// Sets up the DS COMMON block. The program passes 51, 4, 4, 8, 5, 6, 6,
// 2097152. The check level is limited to 1..5; SIZIA < 1 gives the whole
// block; a SIZIA above the block's room is refused (-20).
void DSINIT(int mcdir, int nbyin, int nbyre, int nbydp, int ichck, int ieuni, int iduni,
            int sizia);
// The current directory; 0 and 0 when there is none.
void DSGDIR(int& dbuni, int& iddir);
// Makes the open directory (dbuni, iddir) current; 0 and 0 changes nothing.
void DSSDIR(int dbuni, int iddir, int& status);
// Value of a named constant ("JGET  ", "JNOADR", ...); 0 for an unknown name.
void DSJVAL(std::string_view name, int& value);
// The DS parameters: version 941101, bytes per integer, real and double,
// longest character key, number of page frames, page length.
void DSPARM(int& version, int& nbyin, int& nbyre, int& nbydp, int& mxcky, int& mxpag,
            int& lnpag);

// ---- DATABASE file and directories ----
// Opens (JOLD, mxdir out) or creates (JNEW with mxdir entries; JSCR a
// scratch file) the DATABASE file `name` on unit dbuni. One session at a
// time holds the name: a lock on the lock file name + ".lck" (removed at the
// close) and on the file itself; a file in use is refused (-11) and left
// as it is. A new file is written as name + ".new" and takes the name (an
// earlier file becoming name + ".bak") once its first directory is saved,
// or at its clean close. An old file whose header or directory entries do
// not fit the file is refused (-13); records after the last one in use are
// found from the file's size. A file that was not closed properly is
// reported (-19, information), repaired, and opened with status 0.
void DSDBFO(int dbuni, int code, std::string_view name, int& mxdir, int& status);
// The next DSDBFO of an old file writes nothing to it until dsOpenComplete
// (dsCommit passes it by): a close before that (a file refused while it is
// opened, a fatal report) releases its directories unsaved and leaves the
// file byte for byte as it was (pages written out meanwhile went to records
// after its end, which are cut off).
void dsOpenUntouched();
// The opening of the file on dbuni is complete: the raised open count (and
// a repair's equal counts) held back by dsOpenUntouched are written; the
// status of that write.
void dsOpenComplete(int dbuni, int& status);
// What was changed since the last commit is dropped: no later commit or
// close writes it; for a command that a signal interrupted, after which the
// session ends. The close puts each file back as its last save left it:
// its header area as it was then (a directory created since is not named),
// with one more close, and the records taken since cut off. A close after
// a failed write does the same.
void dsDropUncommitted();
// What was changed since the last save is taken back, and the work goes
// on: for a command that failed, so that nothing of it is kept and the next
// commit saves only what comes after. Each file is put back as its last
// save left it (its header area as then, the records taken since cut off),
// each directory changed since is read again as then saved, and one made
// since is released; the current directory stays current where it is still
// open. A record made since is gone: an address of one kept by a caller is
// no longer valid (dsTakeBacks counts the take-backs). A file whose write
// failed is read again the same way (its header area put back where the
// disc takes it, else at its close); one still being opened is left to its
// close. status: 0, or that of a transfer that failed (reported).
void dsTakeBackUncommitted(int& status);
// Whether anything was changed since the last save in a file that a
// commit or take-back works on (scratch files, and files still being
// opened, left out): a directory changed, made or erased, a record taken,
// the header area written. Cheap: no transfer.
bool dsUncommitted();
// The number of take-backs so far: a cache of record addresses made before
// the last one may name records that are gone.
unsigned dsTakeBacks();
// Called after each take-back (whatever its status), so that the layers
// above drop what they hold of the database's contents, which may name
// objects that are gone or miss ones that are back (the session installs
// it; none by default). It must not run application callbacks: a
// take-back may come inside one.
void dsSetTakeBackHook(void (*hook)());
// Saves and closes: option 0 every directory in the block and every file
// (dbuni 0), 1 save and close, 2 save only, 3 close without saving, 5 close
// and delete the file.
void DSDBFS(int dbuni, int option, int& status);
// Saves every directory of the file on dbuni (0: of every file but scratch
// files) that changed since it was last saved, all in one commit of its
// file: pages, key indexes and images to records of their own, then the
// header that names them. durable: synced before and after the header, as
// DSDIRS saves; otherwise nothing waits for the disc: the writes keep their
// order (the header last), so the file is whole at every moment for a
// process that ends, since every write it made is kept; a system that
// stops before the disc has them all may leave it as the disc has it.
// Nothing is written when nothing changed. status: 0, or that of the
// failed write (reported).
void dsCommit(int dbuni, bool durable, int& status);
// The first file (scratch files left out) whose write or sync failed, so
// that it takes no more writes: its name and the failed transfer's status;
// nothing while every file is whole. Such a file is still read: its
// directories keep their pages (modified ones held in memory) and give what
// they hold, every save and commit of it fails with that status, and its
// close saves nothing (DSDBFS gives the status) and puts it back as its
// last save left it.
struct DsWriteFailure {
  std::string name;
  int unit = 0;
  int status = 0;
};
std::optional<DsWriteFailure> dsWriteFailure();
// Called each time a write or sync of a file fails, after the failure's
// report (the session installs it; none by default).
void dsSetWriteFailureHook(void (*hook)());
// Brings directory iddir of the file on dbuni (0: memory only) into the
// block and makes it current. code JNEWRW creates it (text, mxtab, mxfld,
// msdir are inputs): on a file that has its name it reaches the file with
// its first save (dsCommit, DSDIRS), so that a process that ends before
// leaves the file without it; a new file's first directory is saved at
// once and gives the file its name. JOLDRW / JOLDR open it (they are
// outputs; an image whose descriptor tables cannot be trusted is refused,
// -13). kind JCOMON or JPARAM. xxuni: a further unit, checked to be free.
void DSDIRO(int dbuni, int iddir, int code, int xxuni, int kind, FText text, int& mxtab,
            int& mxfld, int& msdir, int& status);
// Saves and/or releases one directory: option 0 save and release, 1 save
// and release, 2 save only, 3 release, 5 release and erase it on the file.
void DSDIRS(int dbuni, int iddir, int option, int& status);
// Releases the directory (option 3) when its table or field definitions
// counted errors (-60). param must be 0; text is not used.
void DSDIRU(int dbuni, int iddir, int param, std::string_view text, int& status);

// ---- tables, fields, records ----
// Defines (or, with the same name, redefines) table idtab (0 in a JCOMON
// directory: chosen and returned) and makes it the current table. inist is
// JINIT (new records cleared) or JNONE. Names 16, texts 72 characters.
void DSTAB(int& idtab, std::string_view nmtab, int inist, std::string_view text);
// Defines or redefines a field of the current table. iktab and lblck only
// for key and native dynamic kinds (iktab 0 in a JCOMON directory: chosen),
// lafld only for fixed arrays, lsfld only for fixed-length texts; every
// other one is JNONE.
void DSFLD(int& idfld, std::string_view nmfld, int kdfld, int& iktab, int lblck, int lafld,
           int lsfld, std::string_view text);
// A new record of a fixed-length table.
void DSRECN(int idtab, int& iarec, int& status);
// A new record with the sizes aszfld[i] of its variable-length fields aidfld[i].
void DSRECV(int idtab, int nvfld, std::span<const int> aszfld, std::span<const int> aidfld,
            int& iarec, int& status);
// Number of records of the table.
void DSNREC(int idtab, int& count);
// Deletes the record: its key entries, its place in the table, its space.
void DSRECD(int idtab, int iarec);
// Record whose integer / character key field idfld equals key (JNOADR when
// none); ixkey its position in the sorted index, or where it would stand.
void DSKIN1(int idtab, int idfld, int key, int& ixkey, int& iarec);
void DSKCH1(int idtab, int idfld, std::string_view key, int& ixkey, int& iarec);
// The same for an integer-array key of keylen words (>= LAFLD); direction
// JFORWD or JREVER for two-index kinds, JNONE otherwise.
void DSKIA1(int idtab, int idfld, int direction, std::span<const int> key, int keylen,
            int& iarec, int& ixkey);
// The record at position ixkey (1..NOREC) of the key index of idfld;
// jksign JFORWD / JREVER for two-index kinds, JNONE otherwise.
void DSADIX(int idtab, int idfld, int jksign, int ixkey, int& iarec);
// Next (JALLNX) or previous (JALLPV) record in creation order; from JNOADR
// the first or last; JNOADR after the end.
void DSADAD(int idtab, int direction, int& iarec);
// Calls routine(phase, idtab, iarec, status): phase 1 once, phase 2 for
// every record (key field JNONE: creation order; otherwise key order), phase
// 3 once; status -1 set by the routine stops the walk (status -1 returned).
using DsWalkRoutine = std::function<void(int& phase, int& idtab, int& iarec, int& status)>;
void DSRWLK(int idtab, int idfld, int keyarg, int direction, const DsWalkRoutine& routine,
            int& status);
// The kind (JIVAR ... JCARD) of field idfld of the current directory; 0
// when there is no such field.
int dsFieldKind(int idfld);
// Used / declared array length and used / declared text length of the
// field in the record (JNONE where a length does not apply).
void DSFLDL(int idtab, int iarec, int idfld, int& nused, int& ndecl, int& sused, int& sdecl);

// For tests: the block, the file table and the fatal-error guard back to
// program start (open units are not touched; the stop action is removed).
void resetDsForTest();

}  // namespace wr
