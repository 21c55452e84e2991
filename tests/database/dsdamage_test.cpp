// tests/database/dsdamage_test.cpp: a second session and damaged files. Sessions in
// other processes race for one name; a table of damaged files (header words,
// directory entries, descriptor tables, truncations, zeroed, swapped and
// random records) each gives its database error line or a repair, and no
// save after it loses a saved record; a new file appears complete or not at all.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "ds_core_fixture.h"

namespace wr::test {
namespace {

using namespace ds;

constexpr int kRec = 4096;

std::vector<int> fileWords(const std::string& path) {
  const std::string bytes = readFile(path);
  std::vector<int> w(bytes.size() / 4);
  std::memcpy(w.data(), bytes.data(), w.size() * 4);
  return w;
}

void writeBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}


class DsDamageTest : public DsCoreTest {
 protected:
  // Few frames: the records live on several pages that are read back in.
  int blockSize() const override { return 16 * 4096; }

  std::string path() const { return dir_.file("model.MOD"); }

  void defineSchema() {
    tab_ = table("REC");
    key_ = field("REC.KEY", JIKEY, JNONE, JNONE, 4);
    nam_ = field("REC.NAM", JCKEY, JNONE, 12, 4);
    val_ = field("REC.VAL", JIVAR);
    field("REC.PAD", JIARF, 700);
  }
  // A closed file with directory 1 holding kCount records over several pages.
  void makeFile() {
    ASSERT_EQ(openNewFile(path(), 9, 4), 0);
    ASSERT_EQ(newDirectory(9, 1, 8, 16, 64 * 4096), 0);
    defineSchema();
    for (int i = 1; i <= kCount; ++i) {
      const int r = newRecord(tab_);
      address_[i] = r;
      putInt(r, val_, 10 * i);
      putName(tab_, r, nam_, "N" + std::to_string(i));
    }
    int st = 0;
    DSDBFS(0, 0, st);
    ASSERT_EQ(st, 0);
  }
  // The process goes away.
  void crash() {
    rio::resetUnits();
    resetDsForTest();
    resetStopActions();
    DSINIT(51, 4, 4, 8, 5, 6, 6, blockSize());
  }
  // Values by key, walked in creation order.
  std::map<int, int> records() {
    std::map<int, int> found;
    for (int r = JNOADR;;) {
      DSADAD(tab_, JALLNX, r);
      if (r == JNOADR) break;
      found[word(r, key_)] = word(r, val_);
    }
    return found;
  }
  std::map<int, int> saved() const {
    std::map<int, int> m;
    for (int i = 1; i <= kCount; ++i) m[i] = 10 * i;
    return m;
  }

  // Whether the record made with key k is still there, whole at its address.
  bool sound(int k) {
    const int m = dsAreaMem(address_[k]);
    return dsW(m + aHEAD) == address_[k] && word(address_[k], key_) == k;
  }
  // The records of a file that can still be read, each at its address in a
  // session of its own on a copy of the file (a damaged record may end the
  // session): value by key.
  std::map<int, int> readable(const std::string& bytes) {
    const std::string copy = dir_.file("probe.MOD");
    std::map<int, int> found;
    for (int k = 1; k <= kCount; ++k) {
      crash();
      writeBytes(copy, bytes);
      exitCodeOf([&] {
        if (openOldFile(copy) != 0 || oldDirectory(9, 1) != 0) return;
        defineSchema();
        if (sound(k)) found[k] = word(address_[k], val_);
      });
    }
    crash();
    capturedLines().clear();
    return found;
  }

  static constexpr int kCount = 40;
  std::map<int, int> address_;  // by key
  int tab_ = 0, key_ = 0, nam_ = 0, val_ = 0;
};

// ---- a second session ----

// Many processes open one name with NEW and with OLD at once, again and
// again: at any time at most one holds it, the others are refused (-11), and
// the file never changes its name under its holder.
TEST_F(DsDamageTest, RacingSessionsHoldTheNameOneAtATime) {
  makeFile();
  const std::string holder = dir_.file("holder");
  constexpr int kProcesses = 8;
  constexpr int kRounds = 12;
  std::vector<pid_t> children;
  for (int p = 0; p < kProcesses; ++p) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid > 0) {
      children.push_back(pid);
      continue;
    }
    int code = 0;
    crash();
    for (int round = 0; round < kRounds && code == 0; ++round) {
      const bool fresh = (p + round) % 3 == 0;
      int st = fresh ? openNewFile(path(), 9, 4) : openOldFile(path());
      if (st != 0) {
        if (st != -11) code = 10;  // only "in use by another session"
        continue;
      }
      // Alone with the name: nobody else may be here.
      const int mark = ::open(holder.c_str(), O_CREAT | O_EXCL | O_WRONLY, 0600);
      if (mark < 0) code = 20;
      ::close(mark);
      if (fresh) {
        if (newDirectory(9, 1, 8, 16, 64 * 4096) != 0) code = 30;
      } else if (oldDirectory(9, 1) != 0) {
        code = 31;
      }
      defineSchema();
      newRecord(tab_);
      int s2 = 0;
      DSDIRS(9, 1, 2, s2);
      // The name leads to the file this session works in.
      struct stat byName {};
      struct stat held {};
      if (::stat(path().c_str(), &byName) != 0 || ::fstat(rio::descriptorOf(9), &held) != 0 ||
          byName.st_ino != held.st_ino) {
        code = 40;
      }
      ::usleep(300);
      ::unlink(holder.c_str());
      DSDBFS(0, 0, s2);
      if (s2 != 0) code = 50;
    }
    ::_exit(code);
  }
  for (pid_t pid : children) {
    int wst = 0;
    ASSERT_EQ(::waitpid(pid, &wst, 0), pid);
    ASSERT_TRUE(WIFEXITED(wst));
    EXPECT_EQ(WEXITSTATUS(wst), 0);
  }
  // What the last holder saved opens cleanly; no lock is left behind.
  EXPECT_FALSE(std::filesystem::exists(path() + ".lck"));
  ASSERT_EQ(openOldFile(path()), 0);
  EXPECT_FALSE(emitted("NOT BEEN CLOSED"));
  ASSERT_EQ(oldDirectory(9, 1), 0);
}

// ---- a new file is visible complete or not at all ----

TEST_F(DsDamageTest, ANewFileAppearsOnlyWithItsFirstDirectory) {
  makeFile();
  crash();
  std::vector<int> before = fileWords(path());
  ASSERT_EQ(openNewFile(path(), 9, 4), 0);
  // The earlier file keeps its name until the new one is complete.
  EXPECT_EQ(fileWords(path()), before);
  crash();  // the power goes before the first directory is saved
  EXPECT_EQ(fileWords(path()), before);
  ASSERT_EQ(openOldFile(path()), 0);
  EXPECT_FALSE(emitted("NOT BEEN CLOSED"));
  ASSERT_EQ(oldDirectory(9, 1), 0);
  defineSchema();
  EXPECT_EQ(records(), saved());
  int st = 0;
  DSDBFS(0, 0, st);
  before = fileWords(path());
  // Now complete: the new file takes the name, the earlier one is the backup.
  ASSERT_EQ(openNewFile(path(), 9, 4), 0);
  ASSERT_EQ(newDirectory(9, 1, 8, 16, 64 * 4096), 0);
  EXPECT_EQ(fileWords(path() + ".bak"), before);
  crash();
  ASSERT_EQ(openOldFile(path()), 0);
  ASSERT_EQ(oldDirectory(9, 1), 0);
  defineSchema();
  EXPECT_EQ(count(tab_), 0);
  DSDBFS(0, 0, st);
  EXPECT_EQ(st, 0);
}

// ---- damaged files ----

// Words of the fixture: the header, directory 1's entry and image.
struct Layout {
  int image = 0;   // first record of directory 1's image (0-based word index: image * kRec)
  int mxtab = 0, mxfld = 0;
  std::size_t tab(int t, int k) const { return static_cast<std::size_t>(kRec) * (image - 1) + 1 + 29 * t + k; }
  std::size_t fld(int f, int k) const {
    return static_cast<std::size_t>(kRec) * (image - 1) + 29 * mxtab - 1 + 31 * f + k;
  }
  std::size_t rca(int t, int k) const {
    return static_cast<std::size_t>(kRec) * (image - 1) + 29 * mxtab - 1 + 31 * mxfld + 21 +
           10 * t + k;
  }
};

enum class Expect { Refused, DirectoryRefused, Intact, NoLoss };

struct DamageCase {
  const char* name;
  Expect expect;
  std::function<void(std::string& bytes, const Layout& l)> damage;
};
void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

void setWord(std::string& b, std::size_t i, int v) { std::memcpy(b.data() + 4 * i, &v, 4); }
int getWord(const std::string& b, std::size_t i) {
  int v = 0;
  std::memcpy(&v, b.data() + 4 * i, 4);
  return v;
}
// The record of the file that holds data page v of directory 1.
int pageRecord(const std::string& b, const Layout& l, int v) {
  const int szddt = getWord(b, 29);
  return getWord(b, static_cast<std::size_t>(kRec) * (l.image - 1) + szddt + v);
}
std::string& recordBytes(std::string& b, int rec, std::string& keep) {
  keep = b.substr(static_cast<std::size_t>(rec - 1) * 4 * kRec, 4 * kRec);
  return keep;
}
void putRecord(std::string& b, int rec, const std::string& bytes) {
  b.replace(static_cast<std::size_t>(rec - 1) * 4 * kRec, 4 * kRec, bytes);
}

class DsDamage : public DsDamageTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DsDamage, ReportedOrRepairedLosingNothing) {
  const DamageCase& c = GetParam();
  makeFile();
  crash();
  std::string bytes = readFile(path());
  Layout l;
  l.image = getWord(bytes, 28);
  l.mxtab = getWord(bytes, static_cast<std::size_t>(kRec) * (l.image - 1));
  l.mxfld = getWord(bytes, static_cast<std::size_t>(kRec) * (l.image - 1) + 1);
  c.damage(bytes, l);
  writeBytes(path(), bytes);
  capturedLines().clear();
  // A whole session on the damaged file: open, walk, find, add, save, close.
  int openStatus = 0, dirStatus = 0;
  std::map<int, int> seen;
  const auto end = exitCodeOf([&] {
    openStatus = openOldFile(path());
    if (openStatus != 0) return;
    dirStatus = oldDirectory(9, 1);
    if (dirStatus != 0) return;
    defineSchema();
    seen = records();
    for (const auto& [k, v] : seen) EXPECT_NE(findInt(tab_, key_, k), JNOADR) << k;
    newRecord(tab_);
    int st = 0;
    DSDIRS(9, 1, 2, st);
    DSDBFS(0, 0, st);
  });
  if (end) {
    EXPECT_EQ(*end, 1);
    EXPECT_TRUE(emitted("%DS--------FATAL:")) << c.name;
  }
  switch (c.expect) {
    case Expect::Refused:
      EXPECT_FALSE(end);
      EXPECT_NE(openStatus, 0);
      EXPECT_TRUE(emitted("%DS--------INFO:  Failed to")) << c.name;
      EXPECT_EQ(readFile(path()), bytes);  // nothing written
      return;
    case Expect::DirectoryRefused:
      EXPECT_FALSE(end);
      EXPECT_EQ(openStatus, 0);
      EXPECT_EQ(dirStatus, -13);
      EXPECT_TRUE(emitted("Failed to READ from DATABASE file"));
      return;
    case Expect::Intact:
      EXPECT_FALSE(end);
      EXPECT_EQ(seen, saved());
      break;
    case Expect::NoLoss: {
      // The session ended at the damage or went through: either way every
      // record that could be read before still reads the same. A later
      // session that changes each of them, adds one and saves loses none.
      const std::map<int, int> before = readable(bytes);
      EXPECT_FALSE(before.empty()) << c.name;
      EXPECT_EQ(readable(readFile(path())), before) << c.name;
      std::map<int, int> want = before;
      exitCodeOf([&] {
        if (openOldFile(path()) != 0 || oldDirectory(9, 1) != 0) return;
        defineSchema();
        for (auto& [k, v] : want) {
          EXPECT_TRUE(sound(k)) << k;
          EXPECT_EQ(word(address_[k], val_), v) << k;
          v += 1;
          putInt(address_[k], val_, v);
        }
        int st = 0;
        DSDIRS(9, 1, 2, st);
        EXPECT_EQ(st, 0);
        newRecord(tab_);
        DSDIRS(9, 1, 2, st);
        DSDBFS(0, 0, st);
      });
      EXPECT_EQ(readable(readFile(path())), want) << c.name;
      break;
    }
  }
  // Whatever the session saw and saved can be read back in a later one.
  crash();
  capturedLines().clear();
  std::map<int, int> after;
  const auto end2 = exitCodeOf([&] {
    if (openOldFile(path()) != 0 || oldDirectory(9, 1) != 0) return;
    defineSchema();
    after = records();
    int st = 0;
    DSDBFS(0, 0, st);
  });
  if (c.expect == Expect::Intact) {
    EXPECT_FALSE(end2);
    std::map<int, int> want = saved();
    EXPECT_EQ(after.size(), want.size() + 1);
    for (const auto& [k, v] : want) EXPECT_EQ(after[k], v) << k;
  }
}

const auto flip = [](std::size_t word, int value) {
  return [word, value](std::string& b, const Layout&) { setWord(b, word, value); };
};

INSTANTIATE_TEST_SUITE_P(
    Files, DsDamage,
    ::testing::Values(
        DamageCase{"lstrc_behind_the_records", Expect::Intact, flip(27, 1)},
        DamageCase{"lstrc_largest_integer", Expect::Intact, flip(27, 2147483647)},
        DamageCase{"lstrc_a_billion", Expect::Intact, flip(27, 1000000000)},
        DamageCase{"lstrc_negative", Expect::Intact, flip(27, -2147483647 - 1)},
        DamageCase{"mxdir_largest_integer", Expect::Refused, flip(26, 2147483647)},
        DamageCase{"mxdir_zero", Expect::Refused, flip(26, 0)},
        DamageCase{"image_beyond_the_file", Expect::Refused, flip(28, 5000)},
        DamageCase{"image_in_the_header", Expect::Refused, flip(28, 1)},
        DamageCase{"directory_size_huge", Expect::Refused, flip(30, 2147483647)},
        DamageCase{"descriptor_size_huge", Expect::Refused, flip(29, 2147483647)},
        DamageCase{"header_zeroed", Expect::Refused,
                   [](std::string& b, const Layout&) { putRecord(b, 1, std::string(4 * kRec, '\0')); }},
        DamageCase{"empty_file", Expect::Refused, [](std::string& b, const Layout&) { b.clear(); }},
        DamageCase{"header_only_half", Expect::Refused,
                   [](std::string& b, const Layout&) { b.resize(2 * kRec); }},
        DamageCase{"cut_inside_the_last_page", Expect::Refused,
                   [](std::string& b, const Layout&) { b.resize(b.size() - 100); }},
        DamageCase{"last_page_missing", Expect::Refused,
                   [](std::string& b, const Layout&) { b.resize(b.size() - 4 * kRec); }},
        DamageCase{"bytes_after_the_last_record", Expect::Intact,
                   [](std::string& b, const Layout&) { b.append(100, 'x'); }},
        DamageCase{"key_table_number_flipped", Expect::DirectoryRefused,
                   [](std::string& b, const Layout& l) {
                     setWord(b, l.fld(2, fIKTAB), getWord(b, l.fld(2, fIKTAB)) ^ 0x40);
                   }},
        DamageCase{"field_link_back_into_its_chain", Expect::DirectoryRefused,
                   [](std::string& b, const Layout& l) { setWord(b, l.fld(4, fINFLD), 2); }},
        DamageCase{"field_outside_its_record", Expect::DirectoryRefused,
                   [](std::string& b, const Layout& l) { setWord(b, l.fld(3, fIOFLD), 100000); }},
        DamageCase{"record_count_beyond_the_space", Expect::DirectoryRefused,
                   [](std::string& b, const Layout& l) {
                     setWord(b, l.rca(1, rNOREC), 1 << 30);
                   }},
        DamageCase{"descriptor_area_garbage", Expect::DirectoryRefused,
                   [](std::string& b, const Layout& l) {
                     std::mt19937 gen(7);
                     for (int k = 0; k < 200; ++k) setWord(b, l.fld(1, 0) + k, static_cast<int>(gen()));
                   }},
        DamageCase{"page_record_beyond_the_file", Expect::DirectoryRefused,
                   [](std::string& b, const Layout& l) {
                     setWord(b, static_cast<std::size_t>(kRec) * (l.image - 1) + getWord(b, 29), 99999);
                   }},
        DamageCase{"data_page_zeroed", Expect::NoLoss,
                   [](std::string& b, const Layout& l) {
                     putRecord(b, pageRecord(b, l, 1), std::string(4 * kRec, '\0'));
                   }},
        DamageCase{"data_pages_swapped", Expect::NoLoss,
                   [](std::string& b, const Layout& l) {
                     std::string p1, p2;
                     const int r1 = pageRecord(b, l, 0), r2 = pageRecord(b, l, 2);
                     recordBytes(b, r1, p1);
                     recordBytes(b, r2, p2);
                     putRecord(b, r1, p2);
                     putRecord(b, r2, p1);
                   }},
        DamageCase{"data_page_random", Expect::NoLoss,
                   [](std::string& b, const Layout& l) {
                     std::mt19937 gen(3);
                     std::string junk(4 * kRec, '\0');
                     for (char& ch : junk) ch = static_cast<char>(gen());
                     putRecord(b, pageRecord(b, l, 1), junk);
                   }},
        DamageCase{"image_and_page_swapped", Expect::DirectoryRefused,
                   [](std::string& b, const Layout& l) {
                     std::string img, pg;
                     const int r = pageRecord(b, l, 0);
                     recordBytes(b, l.image, img);
                     recordBytes(b, r, pg);
                     putRecord(b, l.image, pg);
                     putRecord(b, r, img);
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace wr::test
