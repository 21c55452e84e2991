// tests/database/dscommit_test.cpp: the commit of every changed directory
// of a file at once (dsCommit), as a session makes it after each command:
// what it writes and syncs, and that a process that ends at any write of a
// session of such commits leaves a file that opens with exactly what the
// last commit (or the one in flight) held, in both directories; the work
// since the last commit taken back at the close, or while the work goes on.
#include <array>
#include <cstring>
#include <filesystem>
#include <map>
#include <vector>

#include "ds_core_fixture.h"

namespace wr::test {
namespace {

using namespace ds;
namespace fs = std::filesystem;

struct Counts {
  int writes = 0;
  int syncs = 0;
  int stopAt = 0;  // the write at which the process ends (0: none): it and every later one are lost
  int failAt = 0;  // a write that fails on its own (0: none): the disc was full for it
};
Counts counts;

DsFileOps countingFile() {
  DsFileOps ops = dsDefaultFileOps();
  auto write = ops.write;
  auto sync = ops.sync;
  ops.write = [write](int unit, int record, std::span<int> words) {
    ++counts.writes;
    if ((counts.stopAt > 0 && counts.writes >= counts.stopAt) || counts.writes == counts.failAt) return 38;
    return write(unit, record, words);
  };
  ops.sync = [sync](int unit) {
    ++counts.syncs;
    return sync(unit);
  };
  return ops;
}

// Value by key of table REC of each directory.
using Values = std::map<int, std::map<int, int>>;

class DsCommitTest : public DsCoreTest {
 protected:
  int blockSize() const override { return 12 * 4096; }
  std::string path() const { return dir_.file("commit.MOD"); }

  void schema() {
    tab_ = table("REC");
    key_ = field("REC.KEY", JIKEY, JNONE, JNONE, 8);
    val_ = field("REC.VAL", JIVAR);
    field("REC.PAD", JIARF, 900);
  }
  bool open(int iddir, bool fresh) {
    if ((fresh ? newDirectory(9, iddir, 8, 16, 64 * 4096) : oldDirectory(9, iddir)) != 0) return false;
    schema();
    return true;
  }
  void select(int iddir) {
    int st = 0;
    DSSDIR(9, iddir, st);
    schema();
  }
  void set(Values& live, int iddir, int key, int value) {
    select(iddir);
    int r = findInt(tab_, key_, key);
    if (r == JNOADR) {
      int st = 0;
      DSRECN(tab_, r, st);
      putKey(tab_, r, key_, key);
    }
    putInt(r, val_, value);
    live[iddir][key] = value;
  }
  void erase(Values& live, int iddir, int key) {
    select(iddir);
    DSRECD(tab_, findInt(tab_, key_, key));
    live[iddir].erase(key);
  }
  Values read(std::initializer_list<int> dirs = {1, 2}) {
    Values found;
    for (int iddir : dirs) {
      select(iddir);
      for (int r = JNOADR;;) {
        DSADAD(tab_, JALLNX, r);
        if (r == JNOADR) break;
        found[iddir][word(r, key_)] = word(r, val_);
      }
    }
    return found;
  }
  // A commit of the session; committed_ follows every one that completed.
  bool commit(const Values& live) {
    inFlight_ = live;
    int st = 0;
    dsCommit(9, false, st);
    if (st != 0) return false;
    committed_ = live;
    return true;
  }
  // Commands of a session: each changes one directory or both, and ends
  // with a commit; no directory is ever saved otherwise.
  bool session() {
    Values live;
    if (openNewFile(path(), 9, 8) != 0 || !open(1, true) || !open(2, true)) return false;
    if (!commit(live)) return false;
    for (int i = 1; i <= 12; ++i) {
      set(live, 1 + i % 2, i, 10 * i);
      if (i % 3 == 0) set(live, 1, 100 + i, i);
      if (i % 5 == 0) erase(live, 1 + i % 2, i - 2);
      if (!commit(live)) return false;
    }
    return true;
  }
  // A new file, its writes and syncs counted, with directories 1 and 2.
  void countedFileOfTwoDirectories() {
    counts = {};
    dsSetFileOps(countingFile());
    ASSERT_EQ(openNewFile(path(), 9, 8), 0);
    ASSERT_TRUE(open(1, true));
    ASSERT_TRUE(open(2, true));
  }
  // The file opened again by a later process: closed cleanly (or not, after
  // a process that ended), holding `values` (directory 2 made again when
  // fresh2), and closed again.
  void expectReopened(const Values& values, bool fresh2, bool cleanly = true) {
    processEnds();
    capturedLines().clear();
    ASSERT_EQ(openOldFile(path()), 0);
    EXPECT_EQ(emitted("NOT BEEN CLOSED"), !cleanly);
    ASSERT_TRUE(open(1, false));
    ASSERT_TRUE(open(2, fresh2));
    EXPECT_EQ(read(), values);
    int st = 0;
    DSDBFS(0, 0, st);
    EXPECT_EQ(st, 0);
  }
  void processEnds() {
    rio::resetUnits();
    resetDsForTest();
    resetStopActions();
    capturedLines().clear();
    DSINIT(51, 4, 4, 8, 5, 6, 6, blockSize());
  }

  int tab_ = 0, key_ = 0, val_ = 0;
  std::optional<Values> committed_, inFlight_;
};

TEST_F(DsCommitTest, ACommitWritesWhatChangedInOneHeaderAndSyncsOnlyWhenAskedTo) {
  ASSERT_NO_FATAL_FAILURE(countedFileOfTwoDirectories());
  Values live;
  int st = 0;
  counts = {};
  dsCommit(9, true, st);
  ASSERT_EQ(st, 0);
  EXPECT_EQ(counts.syncs, 2);
  // Nothing changed: nothing written, nothing synced.
  counts = {};
  dsCommit(9, false, st);
  dsCommit(9, true, st);
  EXPECT_EQ(counts.writes + counts.syncs, 0);
  // One record in each directory: both images and one header record, no
  // sync; the next commit that waits for the disc syncs twice.
  set(live, 1, 1, 10);
  set(live, 2, 2, 20);
  dsCommit(9, false, st);
  ASSERT_EQ(st, 0);
  EXPECT_EQ(counts.syncs, 0);
  const int written = counts.writes;
  EXPECT_GT(written, 2);
  set(live, 2, 3, 30);
  counts = {};
  dsCommit(9, true, st);
  EXPECT_EQ(counts.syncs, 2);
  // The file keeps its size over many commits: what a commit replaces is
  // reused by the next one.
  const int lastRecord = dsFile(9)->lstrc;
  for (int i = 0; i < 50; ++i) {
    set(live, 1, 1, i);
    dsCommit(9, false, st);
  }
  EXPECT_LE(dsFile(9)->lstrc, lastRecord + 40);
  processEnds();
  ASSERT_EQ(openOldFile(path()), 0);
  ASSERT_TRUE(open(1, false));
  ASSERT_TRUE(open(2, false));
  EXPECT_EQ(read(), live);
  DSDBFS(0, 0, st);
}

TEST_F(DsCommitTest, AProcessThatEndsAtAnyWriteLeavesTheLastCommit) {
  counts = {};
  dsSetFileOps(countingFile());
  ASSERT_TRUE(session());
  const int total = counts.writes;
  ASSERT_GT(total, 30);
  processEnds();
  for (int n = 1; n <= total; ++n) {
    for (const std::string& f : {path(), path() + ".new", path() + ".bak"}) std::remove(f.c_str());
    committed_.reset();
    inFlight_.reset();
    counts = {0, 0, n};
    dsSetFileOps(countingFile());
    (void)exitCodeOf([&] { session(); });
    processEnds();
    if (!committed_) continue;  // nothing published yet
    ASSERT_EQ(openOldFile(path()), 0) << "write " << n;
    ASSERT_TRUE(open(1, false)) << "write " << n;
    ASSERT_TRUE(open(2, false)) << "write " << n;
    const Values found = read();
    EXPECT_TRUE(found == *committed_ || (inFlight_ && found == *inFlight_)) << "write " << n;
    int st = 0;
    DSDBFS(0, 0, st);
    processEnds();
    if (HasFatalFailure()) return;
  }
}

// The work since the last commit not kept (dropped after a signal, or a
// commit whose first write failed): the close puts the file back as that
// commit left it, with one more close. A directory made since is not
// named; records taken since are cut off;
// the free-record list the commit wrote is whole. The next opening finds
// the file closed cleanly, holding the commit, and the directory can be
// made again.
TEST_F(DsCommitTest, WorkNotKeptIsTakenBackToTheLastCommitAtTheClose) {
  for (const bool failedWrite : {false, true}) {
    SCOPED_TRACE(failedWrite ? "a failed write" : "dropped");
    for (const std::string& f : {path(), path() + ".bak"}) std::remove(f.c_str());
    counts = {};
    dsSetFileOps(countingFile());
    ASSERT_EQ(openNewFile(path(), 9, 8), 0);
    ASSERT_TRUE(open(1, true));
    Values live;
    for (int k = 1; k <= 30; ++k) set(live, 1, k, k);
    ASSERT_TRUE(commit(live));
    // Every page written again, then one: the records the first time
    // replaced and the second did not take are listed free.
    for (int k = 1; k <= 30; ++k) set(live, 1, k, -k);
    ASSERT_TRUE(commit(live));
    set(live, 1, 1, 1);
    ASSERT_TRUE(commit(live));
    const std::string kept = readFile(path());
    std::vector<int> keptHeader(kWdbct + kWdbdr * 8);
    std::memcpy(keptHeader.data(), kept.data(), 4 * keptHeader.size());
    ASSERT_GT(keptHeader[7], 0);
    // Then a new directory, and more records than the block holds.
    Values more = live;
    ASSERT_TRUE(open(2, true));
    set(more, 2, 1, 1);
    for (int k = 31; k <= 120; ++k) set(more, 1, k, k);
    EXPECT_GT(fs::file_size(path()), kept.size());
    int st = 0;
    if (failedWrite) {
      counts.failAt = counts.writes + 1;
      dsCommit(9, false, st);
      EXPECT_NE(st, 0);
      EXPECT_TRUE(emitted("Failed to WRITE to DATABASE file"));
    } else {
      dsDropUncommitted();
    }
    DSDBFS(0, 0, st);
    const std::string after = readFile(path());
    EXPECT_EQ(after.size(), kept.size());
    std::vector<int> header(keptHeader.size());
    std::memcpy(header.data(), after.data(), 4 * header.size());
    ++keptHeader[5];
    EXPECT_EQ(header, keptHeader);
    std::int32_t listCode = 0;
    std::memcpy(&listCode, after.data() + 4 * static_cast<std::size_t>(kJlnfrc) * (header[7] - 1), 4);
    EXPECT_EQ(listCode, kFreeListCode);
    expectReopened(live, true);
    processEnds();
  }
}

// A write that fails part-way through work larger than the block (the disc
// full as pages go out): every directory still gives every value the work
// set, from the pages held in memory and the records the file holds; no
// commit reaches the file. The work taken back leaves the last commit, read
// again from the failed file, and more work goes on in memory; the close
// saves nothing and gives the failure, and the file opens again as the
// last commit left it, closed cleanly.
TEST_F(DsCommitTest, AfterAFailedWriteTheDirectoriesStayWholeUntilTheWorkIsTakenBack) {
  ASSERT_NO_FATAL_FAILURE(countedFileOfTwoDirectories());
  Values live;
  for (int k = 1; k <= 30; ++k) set(live, 1, k, k);
  set(live, 2, 1, 1);
  ASSERT_TRUE(commit(live));
  const Values saved = live;
  const auto size = fs::file_size(path());
  counts.failAt = counts.writes + 3;  // the third page written out
  for (int k = 1; k <= 60; ++k) set(live, 1, k, -k);
  // A record longer than a page (a run of three) made after the failure.
  const int big = table("BIG");
  const int arr = field("BIG.ARR", JIARV);
  std::vector<int> values(10000);
  for (std::size_t i = 0; i < values.size(); ++i) values[i] = static_cast<int>(7 * i + 1);
  const std::array<int, 1> sizes{10000};
  const std::array<int, 1> ids{arr};
  int r = JNOADR, st = 0, nv = 10000;
  DSRECV(big, 1, sizes, ids, r, st);
  ASSERT_EQ(st, 0);
  DSXIA1(JPUT, big, r, arr, values, 10000, nv);
  for (int k = 61; k <= 120; ++k) set(live, 1, k, -k);
  for (int k = 1; k <= 60; ++k) set(live, 2, k, 2 * k);
  ASSERT_TRUE(emitted("Failed to WRITE to DATABASE file"));
  ASSERT_TRUE(dsWriteFailure());
  EXPECT_FALSE(dsState().heldRuns.empty());  // pages the file could not take
  EXPECT_EQ(read(), live);
  select(1);
  std::vector<int> back(10000, 0);
  nv = 0;
  DSXIA1(JGET, big, r, arr, back, 10000, nv);
  EXPECT_EQ(nv, 10000);
  EXPECT_EQ(back, values);
  EXPECT_FALSE(commit(live));
  dsTakeBackUncommitted(st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(fs::file_size(path()), size);
  EXPECT_EQ(read(), saved);
  Values more = saved;
  for (int k = 1; k <= 90; ++k) set(more, 1, k, 3 * k);
  EXPECT_EQ(read(), more);
  DSDBFS(0, 0, st);
  EXPECT_NE(st, 0);
  EXPECT_EQ(fs::file_size(path()), size);
  expectReopened(saved, false);
}

// The words of the header area of the file (its header and 8 entries).
std::vector<int> headerArea(const std::string& bytes) {
  std::vector<int> area(kWdbct + kWdbdr * 8);
  std::memcpy(area.data(), bytes.data(), 4 * area.size());
  return area;
}

// A directory made after the last commit reaches the file with the next
// commit: a process that ends before it (after pages of the new directory
// were written out, the block being full) leaves the header as the commit
// wrote it, and the next opening finds the commit alone and makes the
// directory again.
TEST_F(DsCommitTest, ADirectoryMadeSinceTheLastCommitIsNotOnTheFileBeforeTheNext) {
  ASSERT_EQ(openNewFile(path(), 9, 8), 0);
  ASSERT_TRUE(open(1, true));
  Values live;
  for (int k = 1; k <= 30; ++k) set(live, 1, k, k);
  ASSERT_TRUE(commit(live));
  const std::vector<int> kept = headerArea(readFile(path()));
  const auto size = fs::file_size(path());
  ASSERT_TRUE(open(2, true));
  Values lost = live;
  for (int k = 1; k <= 120; ++k) set(lost, 2, k, k);
  EXPECT_GT(fs::file_size(path()), size);
  EXPECT_EQ(headerArea(readFile(path())), kept);
  expectReopened(live, true, false);
}

// Work taken back while the session goes on (a command that failed): the
// file as the last commit left it (its header area as then, a directory
// the work erased named again, the records taken since cut off), the
// directory changed read again as saved and still current, the one made
// since gone; what comes after is committed and opens again as the later
// commits left it.
TEST_F(DsCommitTest, WorkTakenBackLeavesTheLastCommitAndTheWorkGoesOn) {
  ASSERT_EQ(openNewFile(path(), 9, 8), 0);
  ASSERT_TRUE(open(3, true));
  ASSERT_TRUE(open(1, true));
  Values live;
  for (int k = 1; k <= 30; ++k) set(live, 1, k, k);
  ASSERT_TRUE(commit(live));
  const std::string kept = readFile(path());
  // Every record changed and more than the block holds, one erased, a
  // directory made and one erased.
  Values lost = live;
  ASSERT_TRUE(open(2, true));
  set(lost, 2, 1, 1);
  for (int k = 1; k <= 120; ++k) set(lost, 1, k, -k);
  erase(lost, 1, 5);
  int st = 0;
  DSDIRS(9, 3, 5, st);
  ASSERT_EQ(st, 0);
  ASSERT_GT(fs::file_size(path()), kept.size());
  ASSERT_NE(headerArea(readFile(path())), headerArea(kept));
  dsTakeBackUncommitted(st);
  ASSERT_EQ(st, 0);
  EXPECT_EQ(fs::file_size(path()), kept.size());
  EXPECT_EQ(headerArea(readFile(path())), headerArea(kept));
  int unit = 0, iddir = 0;
  DSGDIR(unit, iddir);
  EXPECT_EQ(iddir, 1);
  EXPECT_EQ(read({1}), live);
  ASSERT_TRUE(open(2, true));
  ASSERT_EQ(oldDirectory(9, 3), 0);
  // The work after it, in two commits, the first taking more records than
  // the file has free.
  for (int k = 1; k <= 160; ++k) set(live, 1, k, 100 + k);
  set(live, 2, 7, 70);
  ASSERT_TRUE(commit(live));
  for (int k = 1; k <= 40; k += 3) set(live, 1, k, 200 + k);
  ASSERT_TRUE(commit(live));
  processEnds();
  ASSERT_EQ(openOldFile(path()), 0);
  ASSERT_TRUE(open(1, false));
  ASSERT_TRUE(open(2, false));
  EXPECT_EQ(oldDirectory(9, 3), 0);
  EXPECT_EQ(read(), live);
  DSDBFS(0, 0, st);
  EXPECT_EQ(st, 0);
}

// What the take-back hook saw of the database when it ran.
struct Heard {
  int times = 0;
  std::uintmax_t size = 0;
  int iddir = 0;
  std::map<int, int> values;
  std::string path;
} heard;

// The layers above hear of each take-back once it is done: the file as the
// last commit left it, the directory that was current current again and
// holding what was committed; a session that drops its work takes nothing
// back and tells nothing.
TEST_F(DsCommitTest, TheLayersAboveHearOfEachTakeBackOnceItIsDone) {
  ASSERT_EQ(openNewFile(path(), 9, 8), 0);
  ASSERT_TRUE(open(1, true));
  Values live;
  for (int k = 1; k <= 30; ++k) set(live, 1, k, k);
  ASSERT_TRUE(commit(live));
  const auto size = fs::file_size(path());
  heard = Heard{};
  heard.path = path();
  static decltype(this) self = nullptr;
  self = this;
  dsSetTakeBackHook([] {
    ++heard.times;
    std::error_code error;
    heard.size = fs::file_size(heard.path, error);
    int unit = 0;
    DSGDIR(unit, heard.iddir);
    heard.values = self->read({1})[1];
  });
  Values lost = live;
  for (int k = 1; k <= 120; ++k) set(lost, 1, k, -k);
  ASSERT_GT(fs::file_size(path()), size);
  EXPECT_EQ(heard.times, 0);
  int st = 0;
  dsTakeBackUncommitted(st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(heard.times, 1);
  EXPECT_EQ(heard.size, size);
  EXPECT_EQ(heard.iddir, 1);
  EXPECT_EQ(heard.values, live[1]);
  dsDropUncommitted();
  dsTakeBackUncommitted(st);
  EXPECT_EQ(heard.times, 1);
  dsSetTakeBackHook(nullptr);
}

}  // namespace
}  // namespace wr::test
