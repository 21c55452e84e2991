// tests/database/dscrash_test.cpp: crash safety of the DATABASE file. A faulty file
// stand-in fails the Nth write and every write after it (the power goes at
// that point), or lets only the first sectors of the Nth write land (a torn
// write) before the power goes; for every N of a short session the file is
// reopened and must open, be repaired once and hold exactly what the last
// completed save held.
#include <cstdio>
#include <map>
#include <optional>

#include "ds_core_fixture.h"

namespace wr::test {
namespace {

using namespace ds;

struct Faults {
  int writes = 0;   // writes attempted so far
  int failAt = 0;   // the first write that fails (0: none)
  int tear = 0;     // words of the failing write that land (0: none)
};
Faults faults;

DsFileOps faultyFile() {
  DsFileOps ops = dsDefaultFileOps();
  auto write = ops.write;
  auto read = ops.read;
  ops.write = [write, read](int unit, int record, std::span<int> words) {
    ++faults.writes;
    if (faults.failAt > 0 && faults.writes == faults.failAt && faults.tear > 0) {
      // A torn write: the first sectors take the new words, the rest of
      // the record keeps what it held (zeros past the end of the file).
      std::vector<int> torn(words.size(), 0);
      if (read(unit, record, torn) != 0) std::fill(torn.begin(), torn.end(), 0);
      std::copy_n(words.begin(), std::min<std::size_t>(faults.tear, words.size()), torn.begin());
      write(unit, record, torn);
      return 38;
    }
    if (faults.failAt > 0 && faults.writes >= faults.failAt) return 38;  // nothing lands
    return write(unit, record, words);
  };
  return ops;
}

// A way to lose the power: words of the failing write that land, and the
// directory the session works in (entry 6 lies in the second sector of the
// header record, apart from the header words).
struct CrashCase {
  const char* name;
  int tear;
  int iddir;
};

// Key -> (name, value) of the records of table REC.
using Records = std::map<int, std::pair<std::string, int>>;

class DsCrashTest : public DsCoreTest, public ::testing::WithParamInterface<CrashCase> {
 protected:
  int blockSize() const override { return 12 * 4096; }  // 10 frames for data

  std::string path() const { return dir_.file("crash.MOD"); }

  void defineSchema() {
    tab_ = table("REC");
    key_ = field("REC.KEY", JIKEY, JNONE, JNONE, 8);
    nam_ = field("REC.NAM", JCKEY, JNONE, 12, 8);
    val_ = field("REC.VAL", JIVAR);
    field("REC.PAD", JIARF, 1000);
  }

  bool add(Records& live, int i) {
    int r = 0;
    int st = 0;
    DSRECN(tab_, r, st);
    if (st != 0) return false;
    char n[16];
    std::snprintf(n, sizeof n, "R%03d", i);
    putName(tab_, r, nam_, n);
    putInt(r, val_, 7 * i);
    live[word(r, key_)] = {n, 7 * i};
    return true;
  }
  // A save that fails may still have reached its commit point: the file
  // then holds the saved state, else the one before.
  bool save(Records& live) {
    inFlight_ = live;
    int st = 0;
    DSDIRS(9, iddir_, 2, st);
    if (st != 0) return false;
    committed_ = live;
    inFlight_.reset();
    return true;
  }

  // The records of table REC, walked record by record.
  Records walk() {
    Records found;
    for (int r = JNOADR;;) {
      DSADAD(tab_, JALLNX, r);
      if (r == JNOADR) break;
      found[word(r, key_)] = {name(r, nam_), word(r, val_)};
    }
    return found;
  }

  // The session. committed_ follows every save that completed.
  bool session() {
    Records live;
    if (openNewFile(path(), 9, 8) != 0) return false;
    if (newDirectory(9, iddir_, 8, 16, 64 * 4096) != 0) return false;
    committed_ = Records{};
    defineSchema();
    for (int i = 1; i <= 40; ++i) {
      if (!add(live, i)) return false;
    }
    if (!save(live)) return false;
    // Deletions, new values, new keys, new names, new records.
    for (int k = 5; k <= 40; k += 5) {
      DSRECD(tab_, findInt(tab_, key_, k));
      live.erase(k);
    }
    for (int k = 3; k <= 40; k += 6) {
      if (!live.count(k)) continue;
      const int r = findInt(tab_, key_, k);
      putInt(r, val_, -k);
      putKey(tab_, r, key_, 1000 + k);
      putName(tab_, r, nam_, "X" + live[k].first);
      live[1000 + k] = {"X" + live[k].first, -k};
      live.erase(k);
    }
    for (int i = 41; i <= 60; ++i) {
      if (!add(live, i)) return false;
    }
    if (!save(live)) return false;
    for (int k = 2; k <= 30; k += 4) {
      if (!live.count(k)) continue;
      DSRECD(tab_, findInt(tab_, key_, k));
      live.erase(k);
    }
    for (int i = 61; i <= 66; ++i) {
      if (!add(live, i)) return false;
    }
    inFlight_ = live;
    closing_ = true;
    int st = 0;
    DSDBFS(0, 0, st);
    if (st != 0) return false;
    committed_ = live;
    inFlight_.reset();
    closed_ = true;
    return true;
  }

  // The process is gone: units dropped unwritten, memory lost.
  void crash() {
    rio::resetUnits();
    resetDsForTest();
    resetStopActions();
    capturedLines().clear();
    DSINIT(51, 4, 4, 8, 5, 6, 6, blockSize());
  }

  void checkReopened(int n) {
    if (!committed_) {
      // Nothing was saved: the file may be missing, empty or without directory.
      const int st = openOldFile(path());
      if (st == 0) {
        int s2 = 0;
        DSDBFS(0, 0, s2);
      }
      return;
    }
    ASSERT_EQ(openOldFile(path()), 0) << "write " << n;
    // A close whose header landed before the power went closed the file.
    if (!closing_ || closed_) {
      EXPECT_EQ(emitted("has previously NOT BEEN CLOSED properly"), !closed_) << "write " << n;
    }
    ASSERT_EQ(oldDirectory(9, iddir_), 0) << "write " << n;
    defineSchema();
    ASSERT_EQ(dsSlot(cNEDIR, dsCurrentSlot()), 0);
    // What the file holds, walked record by record.
    const Records found = walk();
    EXPECT_EQ(static_cast<int>(found.size()), count(tab_));
    const bool asSaved = found == *committed_;
    const bool asInFlight = inFlight_ && found == *inFlight_;
    EXPECT_TRUE(asSaved || asInFlight) << "write " << n << ": " << found.size() << " records";
    // The key indexes agree with the records.
    for (const auto& [k, v] : found) {
      const int r = findInt(tab_, key_, k);
      ASSERT_NE(r, JNOADR) << "write " << n << " key " << k;
      EXPECT_EQ(word(r, val_), v.second) << "write " << n << " key " << k;
      EXPECT_EQ(findName(tab_, nam_, v.first), r) << "write " << n << " key " << k;
    }
    for (int p = 2; p <= count(tab_); ++p) {
      EXPECT_LT(word(atPosition(tab_, key_, p - 1), key_), word(atPosition(tab_, key_, p), key_))
          << "write " << n << " position " << p;
    }
    committed_ = found;
    // Work goes on in the repaired file, and it closes clean.
    Records live = *committed_;
    ASSERT_TRUE(add(live, 99));
    int st = 0;
    DSDBFS(0, 0, st);
    ASSERT_EQ(st, 0);
    capturedLines().clear();
    ASSERT_EQ(openOldFile(path()), 0);
    EXPECT_FALSE(emitted("NOT BEEN CLOSED")) << "write " << n;
    ASSERT_EQ(oldDirectory(9, iddir_), 0);
    defineSchema();
    EXPECT_EQ(count(tab_), static_cast<int>(live.size())) << "write " << n;
    EXPECT_TRUE(walk() == live) << "write " << n;
    DSDBFS(0, 0, st);
  }

  int tab_ = 0, key_ = 0, nam_ = 0, val_ = 0;
  int iddir_ = 1;
  std::optional<Records> committed_;
  std::optional<Records> inFlight_;
  bool closed_ = false;
  bool closing_ = false;
};

TEST_P(DsCrashTest, EverySavedRecordSurvivesACrashAtAnyWrite) {
  iddir_ = GetParam().iddir;
  // A clean run counts the session's writes.
  faults = {};
  dsSetFileOps(faultyFile());
  ASSERT_TRUE(session());
  const int total = faults.writes;
  ASSERT_GT(total, 20);
  EXPECT_GT(dsW(cFLPAG), 0);  // pages were replaced on the way
  crash();
  for (int n = 1; n <= total; ++n) {
    std::remove(path().c_str());
    std::remove((path() + ".bak").c_str());
    committed_.reset();
    inFlight_.reset();
    closed_ = false;
    closing_ = false;
    faults = {0, n, GetParam().tear};
    dsSetFileOps(faultyFile());
    const auto end = exitCodeOf([&] { session(); });
    if (end) {
      EXPECT_EQ(*end, 1) << "write " << n;
    }
    crash();
    checkReopened(n);
    crash();
    if (HasFatalFailure()) return;
  }
}

// A sync that fails leaves unknown which writes landed; a later sync may
// succeed for writes that were lost. The file takes no more writes, and the
// next opening finds the last save.
TEST_F(DsCrashTest, AFailedSyncPoisonsTheFile) {
  bool failSync = false;
  DsFileOps ops = dsDefaultFileOps();
  auto sync = ops.sync;
  ops.sync = [&failSync, sync](int unit) { return failSync ? 5 : sync(unit); };
  dsSetFileOps(ops);
  ASSERT_EQ(openNewFile(path(), 9, 8), 0);
  ASSERT_EQ(newDirectory(9, 1, 8, 16, 64 * 4096), 0);
  defineSchema();
  Records live;
  for (int i = 1; i <= 10; ++i) ASSERT_TRUE(add(live, i));
  ASSERT_TRUE(save(live));
  const Records saved = live;
  for (int i = 11; i <= 15; ++i) ASSERT_TRUE(add(live, i));
  failSync = true;
  EXPECT_FALSE(save(live));
  EXPECT_TRUE(emitted("Failed to WRITE to DATABASE file"));
  failSync = false;
  EXPECT_FALSE(save(live));  // poisoned until closed
  int st = 0;
  DSDBFS(0, 0, st);
  EXPECT_NE(st, 0);
  crash();
  ASSERT_EQ(openOldFile(path()), 0);
  EXPECT_TRUE(emitted("has previously NOT BEEN CLOSED properly"));
  ASSERT_EQ(oldDirectory(9, 1), 0);
  defineSchema();
  EXPECT_TRUE(walk() == saved);
  DSDBFS(0, 0, st);
  EXPECT_EQ(st, 0);
}

INSTANTIATE_TEST_SUITE_P(Faults, DsCrashTest,
                         ::testing::Values(CrashCase{"FailedWrite", 0, 1},
                                           CrashCase{"HalfRecordLands", 2048, 1},
                                           CrashCase{"FirstSectorLandsDir6", 128, 6}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace wr::test
