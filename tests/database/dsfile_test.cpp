// tests/database/dsfile_test.cpp: the DATABASE file and its directories: create,
// open, save, release, erase, close; the lock, the repair after an unclean
// close, the directory size limit and the save at the program's end.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "ds_core_fixture.h"

namespace wr::test {
namespace {

using namespace ds;

// The words of a file (little-endian 32-bit).
std::vector<int> fileWords(const std::string& path) {
  // A trailing part shorter than four bytes is dropped by the division. Indexes into the result
  // are 0-based, so record r of the file starts at word (r - 1) * 4096.
  const std::string bytes = readFile(path);
  std::vector<int> w(bytes.size() / 4);
  std::memcpy(w.data(), bytes.data(), w.size() * 4);
  return w;
}

// Truncates and rewrites the file under its existing name, so after the call it holds exactly
// these words. The damage tests read with fileWords, change single words and put the result back
// with this.
void writeWords(const std::string& path, const std::vector<int>& w) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(w.data()), static_cast<std::streamsize>(w.size() * 4));
}

// Fixture for one database file on unit 9. makeFile leaves the file open with directory 1 in use
// and nothing saved explicitly after the records; a test then goes through close() for an orderly
// end or crash() for a lost session, and opens the file again to see what reached the disk.
class DsFileTest : public DsCoreTest {
 protected:
  std::string path() const { return dir_.file("model.MOD"); }

  // A file with directory 1: table "REC" (key KEY, value VAL) and n records.
  void makeFile(int n) {
    // A failed ASSERT returns from this helper only; the calling test goes on, with the failure
    // recorded.
    ASSERT_EQ(openNewFile(path()), 0);
    ASSERT_EQ(newDirectory(9, 1), 0);
    defineSchema();
    for (int i = 1; i <= n; ++i) {
      const int r = newRecord(tab_);
      // The key is not set here. The tests rely on it running 1 to n in order of creation: with n
      // = 30 the record found under key 17 holds 170.
      putInt(r, val_, 10 * i);
    }
  }
  // Serves a new directory and a reopened one alike. On a reopened one the same calls are compared
  // with the stored definitions, so names, types and order have to stay as they are here.
  void defineSchema() {
    tab_ = table("REC");
    key_ = field("REC.KEY", JIKEY);
    val_ = field("REC.VAL", JIVAR);
  }
  // Values of table REC in key order.
  std::vector<int> values() {
    std::vector<int> v;
    // Positions in key order count from 1, so the last one equals the record count; an empty table
    // gives an empty vector.
    for (int p = 1; p <= count(tab_); ++p) v.push_back(word(atPosition(tab_, key_, p), val_));
    return v;
  }
  static void close() {
    int st = 0;
    // Unit 0 with option 0 stands for everything that is open: files on several units and memory
    // directories go in one call.
    DSDBFS(0, 0, st);
    ASSERT_EQ(st, 0);
  }
  // The process goes away without closing anything.
  static void crash() {
    // The three resets drop the state held in this process, and DSINIT has to follow them before
    // any other DS routine is used. Nothing is saved on the way, so a later open sees just what
    // had been written to the file before.
    rio::resetUnits();
    resetDsForTest();
    resetStopActions();
    DSINIT(51, 4, 4, 8, 5, 6, 6, 0);
  }

  // After the process went away, the file opens as properly closed and
  // holds n records.
  void expectClosedWith(int n) {
    // Dropping the session first makes the count below come from the file and not from records
    // still in memory. Captured lines are not cleared here, so an unclean-close message from
    // earlier in the test would fail the check as well.
    crash();
    ASSERT_EQ(openOldFile(path()), 0);
    EXPECT_FALSE(emitted("NOT BEEN CLOSED"));
    ASSERT_EQ(oldDirectory(9, 1), 0);
    defineSchema();
    EXPECT_EQ(count(tab_), n);
  }

  int tab_ = 0, key_ = 0, val_ = 0;
};

TEST_F(DsFileTest, ANewFileHasItsHeaderAndTheFirstDirectoryAtRecordTwo) {
  ASSERT_EQ(openNewFile(path()), 0);
  ASSERT_EQ(newDirectory(9, 1), 0);
  // Header and 50 entries take 1178 words: one record; the new directory is
  // on the file at once, its image from record 2.
  std::vector<int> w = fileWords(path());
  // The header's 28 words and 50 entries of 23 words make 28 + 1150 = 1178, which fits into the
  // first record of 4096 words. Record 2 is then the first one free for the image.
  ASSERT_GE(w.size(), 4096u * 2);
  // Word 27 is the last record in use. The entry of directory 1 starts right behind it at word 28:
  // first record of the image, size of the descriptors, size of the directory.
  EXPECT_EQ(w[27], 2);
  EXPECT_EQ(w[28], 2);
  // Each of the 16 tables takes 29 words of description and 10 of access data, each of the 48
  // fields takes 31, and 30 words are fixed: 30 + 624 + 1488 = 2142.
  EXPECT_EQ(w[29], 30 + 39 * 16 + 31 * 48);
  EXPECT_EQ(w[30], 64 * 4096);
  EXPECT_EQ(w[4096], 16);  // MXTAB, the image's first word
  close();
  w = fileWords(path());
  // Words 0 to 6. Words 4 and 5 count the openings and the closings, so they are equal, here 1 and
  // 1, only once the file has been closed.
  const std::vector<int> header{-13579, 941101, 28, 23, 1, 1, 4096};
  // Words 10 to 26: the sizes the file was built with, ending in the number of directory entries,
  // 50. A file whose values differ from the program's is refused, as the case for word 15 in a
  // later test shows.
  const std::vector<int> params{4, 4, 8, 2, 3, 4096, 30, 16, 72, 29, 16, 72, 31, 10, 5, 1, 50};
  EXPECT_TRUE(std::equal(header.begin(), header.end(), w.begin()));
  EXPECT_TRUE(std::equal(params.begin(), params.end(), w.begin() + 10));
  EXPECT_EQ(w[8], 0);
  EXPECT_EQ(w[9], 0);
}

TEST_F(DsFileTest, ADirectoryComesBackWithItsTablesAndRecords) {
  makeFile(30);
  close();
  ASSERT_EQ(openOldFile(path()), 0);
  // The text starts blank and the sizes start at zero, so the checks below can pass only on what
  // DSDIRO hands back from the file.
  std::string text(80, ' ');
  int mxtab = 0, mxfld = 0, msdir = 0, st = 0;
  DSDIRO(9, 1, JOLDRW, 0, JCOMON, FText(text), mxtab, mxfld, msdir, st);
  ASSERT_EQ(st, 0);
  EXPECT_EQ(mxtab, 16);
  EXPECT_EQ(mxfld, 48);
  EXPECT_EQ(msdir, 64 * 4096);
  EXPECT_EQ(std::string(trimmedView(text)), "Test directory");
  // The schema is defined again and checked against the stored one.
  const int before = tab_;
  defineSchema();
  EXPECT_EQ(tab_, before);
  // The slot's count of definition errors. It stays 0 when each table and field defined again
  // agrees with the stored one.
  EXPECT_EQ(dsSlot(cNEDIR, dsCurrentSlot()), 0);
  ASSERT_EQ(count(tab_), 30);
  std::vector<int> expect;
  for (int i = 1; i <= 30; ++i) expect.push_back(10 * i);
  EXPECT_EQ(values(), expect);
  EXPECT_EQ(word(findInt(tab_, key_, 17), val_), 170);
  close();
  EXPECT_FALSE(emitted("NOT BEEN CLOSED"));
}

TEST_F(DsFileTest, AChangedDefinitionIsCountedAndReleasesTheDirectory) {
  makeFile(3);
  close();
  ASSERT_EQ(openOldFile(path()), 0);
  ASSERT_EQ(oldDirectory(9, 1), 0);
  tab_ = table("REC");
  field("REC.KEY", JIKEY);
  int f = 0;
  int iktab = JNONE;
  // The stored field is JIVAR (101) and is now defined as JRVAR (115). DSFLD reports the
  // difference and returns; the program is not ended at this point, the error is only counted.
  DSFLD(f, padded("REC.VAL", 16), JRVAR, iktab, JNONE, JNONE, JNONE, padded("", 72));
  EXPECT_TRUE(emitted("%DS--------ERROR: FIELD description ERROR detected in DSFLD"));
  EXPECT_TRUE(emitted("Illegal value of KDFLD"));
  EXPECT_TRUE(emitted("New value      115 =/      101 Old value"));
  int st = 0;
  // The release is where the counted error takes effect: the status is -60, and the directory is
  // released all the same, so DSGDIR reports directory 0 as the current one.
  DSDIRU(9, 1, 0, " ", st);
  EXPECT_EQ(st, -60);
  EXPECT_TRUE(emitted("1 TABLE and FIELD description errors detected"));
  int u = 0, d = 0;
  DSGDIR(u, d);
  EXPECT_EQ(d, 0);
}

TEST_F(DsFileTest, AScratchFileWorksAndLeavesNothing) {
  int mxdir = 4, st = 0;
  DSDBFO(9, JSCR, " ", mxdir, st);
  ASSERT_EQ(st, 0);
  ASSERT_EQ(newDirectory(9, 1), 0);
  defineSchema();
  newRecord(tab_);
  close();
  // The whole folder has to be empty, which covers a lock file, a backup or a temporary file as
  // well as the database itself.
  EXPECT_TRUE(std::filesystem::is_empty(dir_.path()));
}

TEST_F(DsFileTest, FilesThatAreNotDatabaseFilesAreRefusedUnchanged) {
  struct Case {
    int word, value, code;
    const char* line;
  };
  makeFile(1);
  close();
  const std::vector<int> good = fileWords(path());
  // Each case changes one word of a good file: word 0 marks the file type, word 1 is the version,
  // and word 15 is the record length among the parameters, 2048 in place of 4096.
  for (const Case c : {Case{0, 12345, -16, "File is not a DATABASE file created by DS"},
                       Case{1, 870122, -17, "DATABASE file version = 870122  DS version = 941101"},
                       Case{15, 2048, -18, "DATABASE:       4      4      8      2      3   2048"}}) {
    std::vector<int> bad = good;
    bad[static_cast<std::size_t>(c.word)] = c.value;
    writeWords(path(), bad);
    capturedLines().clear();
    EXPECT_EQ(openOldFile(path()), c.code);
    EXPECT_TRUE(emitted("%DS--------INFO:  Failed to OPEN DATABASE file")) << c.code;
    EXPECT_TRUE(emitted(c.line)) << c.code;
    // An accepted open raises the count in word 4, so equal words show that the refusal came
    // before anything was written.
    EXPECT_EQ(fileWords(path()), bad);
    EXPECT_FALSE(rio::isOpen(9));
  }
}

TEST_F(DsFileTest, DirectoriesThatDoNotFitTheFileEndTheProgram) {
  makeFile(1);
  // Number 2 lies within the 50 entries but its entry is empty, which gives a different report
  // from a number out of range.
  EXPECT_EQ(exitCodeOf([&] { oldDirectory(9, 2); }), 1);
  EXPECT_TRUE(emitted("DIRECTORY NOT defined on DATABASE file"));
  // The fatal report saved and closed the file.
  crash();
  // Cleared so that the check for the unclean-close message looks at this opening alone.
  capturedLines().clear();
  ASSERT_EQ(openOldFile(path()), 0);
  EXPECT_FALSE(emitted("NOT BEEN CLOSED"));
  EXPECT_EQ(exitCodeOf([&] { newDirectory(9, 1); }), 1);
  EXPECT_TRUE(emitted("DIRECTORY ALREADY defined on DATABASE file"));
}

TEST_F(DsFileTest, SaveOnlyKeepsTheDirectoryReleaseForgetsChanges) {
  makeFile(5);
  int st = 0;
  // Option 2 writes the directory and keeps it open. The five records are on the file from here
  // on, and DSGDIR still names directory 1.
  DSDIRS(9, 1, 2, st);
  ASSERT_EQ(st, 0);
  int u = 0, d = 0;
  DSGDIR(u, d);
  EXPECT_EQ(d, 1);
  newRecord(tab_);
  DSDIRS(9, 1, 3, st);  // release without saving: the sixth record is lost
  ASSERT_EQ(st, 0);
  DSGDIR(u, d);
  EXPECT_EQ(d, 0);
  ASSERT_EQ(oldDirectory(9, 1), 0);
  // The directory was read in again, so the count is that of the last save. tab_ is used without
  // defineSchema because the stored schema gives REC the same number.
  EXPECT_EQ(count(tab_), 5);
  DSDIRS(9, 1, 5, st);  // release and erase
  ASSERT_EQ(st, 0);
  // The erased entry is empty at once; the file does not have to be closed first.
  EXPECT_EQ(exitCodeOf([&] { oldDirectory(9, 1); }), 1);
  EXPECT_TRUE(emitted("DIRECTORY NOT defined on DATABASE file"));
}

TEST_F(DsFileTest, AMemoryDirectoryIsReleasedButNeverSaved) {
  ASSERT_EQ(newDirectory(0, 1), 0);
  int st = 0;
  EXPECT_EQ(exitCodeOf([&] { DSDIRS(0, 1, 2, st); }), 1);
  EXPECT_TRUE(emitted("DBUNI =        0 has to be positive"));
  // exitCodeOf comes back here although the program has ended for DS, so its tables are set up
  // anew before the second half. There option 3, release without saving, is accepted for unit 0.
  resetDsForTest();
  DSINIT(51, 4, 4, 8, 5, 6, 6, 0);
  ASSERT_EQ(newDirectory(0, 1), 0);
  DSDIRS(0, 1, 3, st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(dsW(cNODIR), 0);
}

TEST_F(DsFileTest, ClosingEverythingSavesEachFileOnce) {
  makeFile(4);
  // A directory in memory among those of the files: closing everything has to release it too
  // without trying to save it.
  ASSERT_EQ(newDirectory(0, 7), 0);
  ASSERT_EQ(openNewFile(dir_.file("second.MOD"), 10, 4), 0);
  ASSERT_EQ(newDirectory(10, 2), 0);
  close();
  EXPECT_EQ(dsW(cNODIR), 0);
  EXPECT_FALSE(rio::isOpen(9));
  EXPECT_FALSE(rio::isOpen(10));
  for (const std::string& p : {path(), dir_.file("second.MOD")}) {
    const std::vector<int> w = fileWords(p);
    // Opened once and closed once. A file with a directory on it that was closed twice, or
    // skipped, would show another count in word 5.
    EXPECT_EQ(w[4], 1) << p;
    EXPECT_EQ(w[5], 1) << p;
  }
}

// ---- the file is locked while it is open ----

TEST_F(DsFileTest, AFileInUseIsRefusedAndLeftAlone) {
  makeFile(2);
  close();
  const std::vector<int> before = fileWords(path());
  const int fd = ::open(path().c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  // A flock lock belongs to the open file description, not to the process. This separate open
  // therefore conflicts with the one DS makes, just as one in another process would, and no fork
  // is needed.
  ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);  // another session holds it
  EXPECT_EQ(openOldFile(path()), -11);
  EXPECT_TRUE(emitted("%DS--------INFO:  Failed to OPEN DATABASE file"));
  EXPECT_TRUE(emitted("DATABASE file is locked: it is in use by another session"));
  EXPECT_FALSE(rio::isOpen(9));
  // Opening as new is refused by the same lock, and before the existing file is moved aside: no
  // backup appears.
  EXPECT_EQ(openNewFile(path()), -11);
  EXPECT_FALSE(std::filesystem::exists(path() + ".bak"));
  EXPECT_EQ(fileWords(path()), before);
  ::close(fd);
  // Closing fd, the only descriptor of its open, has released the lock, so the open now goes
  // through.
  EXPECT_EQ(openOldFile(path()), 0);
  // While this program has it open, another opening is refused too.
  const int fd2 = ::open(path().c_str(), O_RDONLY);
  EXPECT_NE(::flock(fd2, LOCK_EX | LOCK_NB), 0);
  ::close(fd2);
}

// Where the lock file cannot be made (here a folder has its name) in a
// folder where files can be made and renamed, the lock on the file itself
// would not keep a second session out of the name: the open is refused.
TEST_F(DsFileTest, AnOpenWithoutItsLockFileIsRefusedWhereTheFolderIsWritable) {
  makeFile(2);
  close();
  const std::vector<int> before = fileWords(path());
  std::filesystem::create_directory(path() + ".lck");
  for (const bool fresh : {false, true}) {
    capturedLines().clear();
    // The status is the same -11 as for a file in use; only the message tells the two reasons
    // apart.
    EXPECT_EQ(fresh ? openNewFile(path()) : openOldFile(path()), -11) << fresh;
    EXPECT_TRUE(emitted("%DS--------INFO:  Failed to OPEN DATABASE file"));
    EXPECT_TRUE(emitted("DATABASE file cannot be locked: no lock file can be made"));
    EXPECT_FALSE(rio::isOpen(9));
  }
  // Neither the temporary file nor the backup may exist: the refusal has to come before the first
  // step of creating a new file.
  EXPECT_FALSE(std::filesystem::exists(path() + ".new"));
  EXPECT_FALSE(std::filesystem::exists(path() + ".bak"));
  EXPECT_EQ(fileWords(path()), before);
  std::filesystem::remove(path() + ".lck");
  EXPECT_EQ(openOldFile(path()), 0);
}

// In a folder nobody may write to, no file beside the database can be made
// or renamed: the lock on the file itself keeps one session at a time, and
// the file opens, saves and closes in place.
TEST_F(DsFileTest, InAFolderNobodyMayWriteToTheLockOnTheFileServes) {
  // Permission bits do not hold back the superuser, so the folder would stay writable and the case
  // could not arise.
  if (::geteuid() == 0) GTEST_SKIP() << "the superuser may write to any folder";
  const std::string folder = dir_.file("shelf");
  const std::string name = folder + "/model.MOD";
  std::filesystem::create_directory(folder);
  ASSERT_EQ(openNewFile(name), 0);
  ASSERT_EQ(newDirectory(9, 1), 0);
  defineSchema();
  for (int i = 1; i <= 3; ++i) putInt(newRecord(tab_), val_, 10 * i);
  close();
  namespace fs = std::filesystem;
  // Only the folder loses its write permission. The file keeps its own, so it can still be written
  // in place, while creating or renaming entries in the folder fails.
  fs::permissions(folder, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  // A destructor gives the permission back on each way out, including the early return of a failed
  // ASSERT; until then nothing in the folder can be deleted.
  struct Restore {
    std::string folder;
    ~Restore() { fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add); }
  } restore{folder};
  ASSERT_EQ(openOldFile(name), 0);
  EXPECT_FALSE(fs::exists(name + ".lck"));
  // A second session, in a process of its own, is refused.
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  // The child inherits the parent's session and starts over with crash(). Its new open has a
  // description of its own and so meets the parent's lock. It leaves by _exit, which keeps it from
  // running the rest of the test or any exit handlers, and reports 0 only for a refusal with the
  // right message.
  if (pid == 0) {
    crash();
    const int st = openOldFile(name);
    ::_exit(st == -11 && emitted("DATABASE file is locked: it is in use by another session") ? 0 : 1);
  }
  int wst = 0;
  ASSERT_EQ(::waitpid(pid, &wst, 0), pid);
  EXPECT_TRUE(WIFEXITED(wst) && WEXITSTATUS(wst) == 0);
  ASSERT_EQ(oldDirectory(9, 1), 0);
  defineSchema();
  putInt(newRecord(tab_), val_, 40);
  close();
  crash();
  capturedLines().clear();
  ASSERT_EQ(openOldFile(name), 0);
  EXPECT_FALSE(emitted("NOT BEEN CLOSED"));
  ASSERT_EQ(oldDirectory(9, 1), 0);
  defineSchema();
  // The fourth record was added in the read-only folder, so 40 shows that saving in place reached
  // the file.
  EXPECT_EQ(values(), (std::vector<int>{10, 20, 30, 40}));
  close();
}

// ---- a new file's name is made durable ----

TEST_F(DsFileTest, ANewFileIsRenamedThenItsFolderSynced) {
  std::vector<std::string> synced;
  bool renamedFirst = false;
  DsFileOps ops = dsDefaultFileOps();
  // Kept apart because ops.syncFolder is replaced next; the wrapper has to call the original and
  // not itself.
  auto folder = ops.syncFolder;
  ops.syncFolder = [&](const std::string& name) {
    synced.push_back(name);
    // Looked up at the moment of the sync: the final name exists and the temporary one is gone, so
    // the rename came first. Syncing before the rename would not make the new name durable.
    renamedFirst = std::filesystem::exists(name) && !std::filesystem::exists(name + ".new");
    return folder(name);
  };
  dsSetFileOps(ops);
  makeFile(2);
  EXPECT_EQ(synced, std::vector<std::string>{path()});
  EXPECT_TRUE(renamedFirst);
  close();
  EXPECT_EQ(synced.size(), 1u);  // saves of a published file sync its pages only
}

TEST_F(DsFileTest, AFolderThatCannotBeSyncedFailsTheNewFile) {
  DsFileOps ops = dsDefaultFileOps();
  ops.syncFolder = [](const std::string&) { return 38; };
  dsSetFileOps(ops);
  // Opening still succeeds, as the name is published and the folder synced only with the first
  // directory. The failure therefore shows up in newDirectory, which also leaves the file marked
  // in poison.
  ASSERT_EQ(openNewFile(path()), 0);
  EXPECT_NE(newDirectory(9, 1), 0);
  EXPECT_TRUE(emitted("Failed to WRITE to DATABASE file"));
  EXPECT_NE(dsFile(9)->poison, 0);
}

// ---- after one unclean close the file is repaired once ----

TEST_F(DsFileTest, AnUncleanCloseIsReportedAndRepairedOnce) {
  makeFile(12);
  int st = 0;
  // Puts the twelve records on the file without closing it, so the crash leaves it at 1 opening
  // and 0 closings.
  DSDIRS(9, 1, 2, st);
  ASSERT_EQ(st, 0);
  crash();
  ASSERT_EQ(openOldFile(path()), 0);
  EXPECT_TRUE(emitted("has previously NOT BEEN CLOSED properly"));
  EXPECT_TRUE(emitted("No. times opened =      1 and closed =      0"));
  ASSERT_EQ(oldDirectory(9, 1), 0);
  defineSchema();
  EXPECT_EQ(count(tab_), 12);
  close();
  capturedLines().clear();
  ASSERT_EQ(openOldFile(path()), 0);
  EXPECT_FALSE(emitted("NOT BEEN CLOSED"));
  const std::vector<int> w = fileWords(path());
  EXPECT_EQ(w[4], w[5] + 1);  // open now, every earlier session accounted for
}

TEST_F(DsFileTest, TheRepairFindsTheLastReadableRecord) {
  makeFile(1);
  close();
  std::vector<int> w = fileWords(path());
  const int records = static_cast<int>(w.size() / 4096);
  w[4] = 5;
  w[5] = 4;
  w[27] = 1;  // LSTRC lags behind the records on the file
  writeWords(path(), w);
  ASSERT_EQ(openOldFile(path()), 0);
  EXPECT_TRUE(emitted("No. times opened =      5 and closed =      4"));
  // The number of whole 4096-word records in the file, found on opening in place of the stored 1.
  EXPECT_EQ(dsFile(9)->lstrc, records);
  const std::vector<int> after = fileWords(path());
  // The repair counts the missing closing, 4 to 5, and this opening is counted as well, 5 to 6.
  // The file is thus one ahead, as any open file is.
  EXPECT_EQ(after[4], 6);
  EXPECT_EQ(after[5], 5);
}

// ---- the directory size is checked after rounding up ----

TEST_F(DsFileTest, TheDirectorySizeLimitHoldsAfterRounding) {
  // 268435456 - 4095 is 65535 pages of 4096 words and one word more. Rounded up it is 65536 pages,
  // exactly the limit of 268435456, and is accepted; one word above the limit is refused.
  EXPECT_EQ(newDirectory(0, 1, 4, 4, 268435456 - 4095), 0);
  EXPECT_EQ(dsSlot(cMSDIR, 1), 268435456);
  EXPECT_EQ(exitCodeOf([] { newDirectory(0, 2, 4, 4, 268435457); }), 1);
  EXPECT_TRUE(emitted("Illegal value of MSDIR =    268435457"));
  EXPECT_TRUE(emitted("is greater than 2**(8*JNBYIN-JNGBTS-1)"));
}

// ---- an open database is saved at any stop ----

TEST_F(DsFileTest, TheProgramEndSavesAndClosesAnOpenDatabase) {
  makeFile(7);
  // makeFile has not saved its seven records, so they can be on the file afterwards only through
  // the save at the program's end.
  EXPECT_EQ(exitCodeOf([] { ENDPRG(0); }), 0);
  EXPECT_FALSE(rio::isOpen(9));
  expectClosedWith(7);
}

TEST_F(DsFileTest, AFatalErrorClosesTheFileAsItsReportSays) {
  makeFile(3);
  // The address belongs to no record. The error is the caller's and the directory is intact, so
  // its three unsaved records are still written before the program ends.
  EXPECT_EQ(exitCodeOf([&] { DSRECD(tab_, 8 * 1000000 + 1); }), 1);
  EXPECT_TRUE(emitted("No RECORD with this address"));
  EXPECT_FALSE(rio::isOpen(9));
  expectClosedWith(3);
}

// ---- misuse of the file and directory routines ends the program ----

struct MisuseCase {
  const char* name;
  bool withFile;  // "model.MOD" on unit 9 (50 entries) with directory 1
  // A plain function pointer, so the lambdas in the table cannot capture anything and carry their
  // arguments as literals.
  void (*call)();
  std::vector<std::string> lines;  // the report, its header first
};
// GoogleTest finds this by argument lookup and prints the case name for a failed parameter; it has
// to stay in the namespace of MisuseCase.
void PrintTo(const MisuseCase& c, std::ostream* os) { *os << c.name; }

class DsFileMisuse : public DsFileTest, public ::testing::WithParamInterface<MisuseCase> {};

TEST_P(DsFileMisuse, EndsWithTheReport) {
  const MisuseCase& c = GetParam();
  if (c.withFile) makeFile(1);
  // After makeFile, so that the first captured line is the header of the report under test.
  capturedLines().clear();
  EXPECT_EQ(exitCodeOf(c.call), 1);
  std::vector<std::string> got;
  for (const std::string& l : capturedLines()) {
    // Lines after the expected ones are ignored, while a report that is too short leaves got
    // shorter and fails the comparison.
    if (got.size() == c.lines.size()) break;
    // Six leading blanks are cut off where present. A detail line that starts with 24 blanks keeps
    // 18, which is kPad; the header line starts with its text and stays whole.
    got.push_back(l.compare(0, 6, "      ") == 0 ? l.substr(6) : l);  // the star columns
  }
  EXPECT_EQ(got, c.lines);
}

// kFatal and kPad have to stay above kMisuse: objects at namespace scope are initialised in order
// of definition, and the table builds its strings from these two.
const std::string kFatal = "%DS--------FATAL: PROGRAMMING ERROR detected in ";
const std::string kPad(18, ' ');

int openFile(int unit, int code, int mxdir) {
  int st = 0;
  DSDBFO(unit, code, "other.MOD", mxdir, st);
  return st;
}
// A free function, since the table stands outside the fixture and cannot use its helpers. It
// exposes the further unit and the kind for the cases that get them wrong; a size of 0 is
// accepted, as the 51 directories opened with it show.
int openDirectory(int unit, int iddir, int code, int xxuni = 0, int kind = JCOMON) {
  std::string text = padded("Directory", 80);
  int mxtab = 4, mxfld = 4, msdir = 0, st = 0;
  DSDIRO(unit, iddir, code, xxuni, kind, FText(text), mxtab, mxfld, msdir, st);
  return st;
}

// Rows with a file rely on unit 9 having 50 entries and directory 1 open: that makes unit 9 in
// use, directory 51 out of range and directory 1 already open. Each call should fail on one
// argument only, so keep the others valid when adding a row.
const MisuseCase kMisuse[] = {
    {"file_unit_zero", false, [] { openFile(0, JNEW, 5); },
     {kFatal + "DSDBFO", kPad + "DBUNI =        0 has to be positive"}},
    {"file_unit_in_use", true, [] { openFile(9, JNEW, 5); },
     {kFatal + "DSDBFO", kPad + "DBUNI =        9 is already in use"}},
    {"file_without_entries", false, [] { openFile(10, JNEW, 0); },
     {kFatal + "DSDBFO", kPad + "MXDIR =        0 has to be positive"}},
    {"file_open_code", false, [] { openFile(10, JNEWRW, 5); },
     {kFatal + "DSDBFO", kPad + "Illegal value of xxSTAT =   55"}},
    {"close_option", true, [] { int st = 0; DSDBFS(9, 4, st); },
     {kFatal + "DSDBFS", kPad + "Illegal value of xxSTAT =    4"}},
    {"close_unit_zero", true, [] { int st = 0; DSDBFS(0, 1, st); },
     {kFatal + "DSDBFS", kPad + "DBUNI =        0 has to be positive"}},
    {"close_unit_without_directories", true, [] { int st = 0; DSDBFS(10, 1, st); },
     {kFatal + "DSDBFS", kPad + "No DIRECTORY to be processed",
      kPad + "on DATABASE file DBUNI =       10"}},
    {"directory_unit_negative", false, [] { openDirectory(-1, 1, JNEWRW); },
     {kFatal + "DSDIRO", kPad + "DBUNI =       -1 has to be positive"}},
    {"directory_old_in_memory", false, [] { openDirectory(0, 1, JOLDRW); },
     {kFatal + "DSDIRO", kPad + "Illegal value of xxSTAT =   56"}},
    {"directory_further_unit_negative", false, [] { openDirectory(0, 1, JNEWRW, -3); },
     {kFatal + "DSDIRO", kPad + "DBUNI =       -3 has to be positive"}},
    {"directory_further_unit_in_use", true, [] { openDirectory(9, 2, JNEWRW, 9); },
     {kFatal + "DSDIRO", kPad + "DBUNI =        9 is already in use"}},
    {"directory_kind", false, [] { openDirectory(0, 1, JNEWRW, 0, 50); },
     {kFatal + "DSDIRO", kPad + "Illegal value of PARAM =   50"}},
    {"directory_beyond_the_entries", true, [] { openDirectory(9, 51, JNEWRW); },
     {kFatal + "DSIDRE", kPad + "DIRECTORY DBUNI =        9 and IDDIR =       51",
      kPad + "IDDIR =       51 is out of range 1 to       50"}},
    {"directory_open_twice", true, [] { openDirectory(9, 1, JOLDRW); },
     {kFatal + "DSIDRL", kPad + "DIRECTORY DBUNI =        9 and IDDIR =        1",
      kPad + "DIRECTORY is already OPEN"}},
    {"too_many_directories", false,
     [] {
       // Directories 1 to 51 fill the table and have to succeed, so that the report can come only
       // from the 52nd. A failed ASSERT leaves just the lambda; the missing exit code then fails
       // the test too.
       for (int d = 1; d <= 51; ++d) ASSERT_EQ(openDirectory(0, d, JNEWRW), 0);
       openDirectory(0, 52, JNEWRW);
     },
     {kFatal + "DSIDRL", kPad + "Creating DIRECTORY DBUNI =        0 and IDDIR =       52",
      kPad + "Too many DIRECTORIES in COMMON maximum is       51"}},
    {"save_option", true, [] { int st = 0; DSDIRS(9, 1, 4, st); },
     {kFatal + "DSDIRS", kPad + "Illegal value of xxSTAT =    4"}},
    {"save_unit_negative", true, [] { int st = 0; DSDIRS(-9, 1, 1, st); },
     {kFatal + "DSDIRS", kPad + "DBUNI =       -9 has to be positive"}},
    {"release_unit_negative", true, [] { int st = 0; DSDIRU(-9, 1, 0, " ", st); },
     {kFatal + "DSDIRU", kPad + "DBUNI =       -9 has to be positive"}},
    {"release_param", true, [] { int st = 0; DSDIRU(9, 1, 1, " ", st); },
     {kFatal + "DSDIRU", kPad + "Illegal value of xxSTAT =    1"}},
};

// The case names become part of the test names, so each has to be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Arguments, DsFileMisuse, ::testing::ValuesIn(kMisuse),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace wr::test
