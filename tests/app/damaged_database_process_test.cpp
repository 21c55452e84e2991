// tests/app/damaged_database_process_test.cpp: a database file with one
// changed byte, opened by the program as an old database: the session
// start ends with the database's own fatal report, never with a signal,
// and whatever step of the start refuses the file, the file and the
// journal stay as they were.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "app/process_run.h"
#include "support/test_support.h"

namespace wr::test {
namespace {

// The 32-bit word of the database file's bytes at byte offset `at`.
std::int32_t wordAt(const std::string& bytes, std::size_t at) {
  std::int32_t w = 0;
  std::memcpy(&w, bytes.data() + at, 4);
  return w;
}

class DamagedDatabaseProcessTest : public ::testing::Test {
 protected:
  TempDir dir_;
  EnvGuard installation_{"WAVEREST_INSTALLATION"};
  void SetUp() override { installation_.set(dir_.file("none.txt")); }

  static ProcessRun session(const std::string& status) {
    return runProcess(std::string(WR_PROGRAM) + " /NAME=DAMAGED /STATUS=" + status + " /FORCED-EXIT=ON -L", "/dev/null");
  }

  static void writeDatabase(const std::string& bytes) {
    std::ofstream("DAMAGED.MOD", std::ios::binary | std::ios::trunc) << bytes;
  }
};

// The bytes of a text as the database packs it: four characters to a
// word, the first in the word's highest byte.
std::string packed(std::string text) {
  text.resize((text.size() + 3) / 4 * 4, ' ');
  for (auto w = text.begin(); w != text.end(); w += 4) std::reverse(w, w + 4);
  return text;
}

// A record of the database file's bytes: the byte offset of its head (the
// area's first word, its own address), its address, its table and its
// length in words.
struct Area {
  std::size_t head = 0;
  std::int32_t address = 0, table = 0, length = 0;
};

// The record whose first words are followed by the packed text (its key or
// name): the word before the text that holds its own address (the word in
// its page that the address names) with the same address in its tail.
Area recordHolding(const std::string& bytes, const std::string& text) {
  const std::string key = packed(text);
  for (std::size_t at = bytes.find(key); at != std::string::npos; at = bytes.find(key, at + 1)) {
    for (std::size_t k = 1; at % 4 == 0 && k <= 8 && 4 * k <= at; ++k) {
      const std::size_t h = at - 4 * k;
      const Area a{h, wordAt(bytes, h), wordAt(bytes, h + 12), wordAt(bytes, h + 16)};
      const std::size_t tail = h + 4 * static_cast<std::size_t>(a.length - 1);
      if (a.address > 0 && a.address / 8 % 4096 == static_cast<std::int32_t>(h / 4 % 4096) && a.length > 5 &&
          a.length < 4096 && tail + 4 <= bytes.size() && wordAt(bytes, tail) == a.address)
        return a;
    }
  }
  return {};
}

// The byte offset of the record's entry in its table's key index: the one
// word that holds its address and is neither its head nor its tail nor a
// link of a record of its table (the next of the one before, the previous
// of the one after); 0 when there is not exactly one.
std::size_t indexEntryOf(const std::string& bytes, const Area& a) {
  std::vector<std::size_t> entries;
  for (std::size_t at = 0; at + 12 <= bytes.size(); at += 4) {
    if (wordAt(bytes, at) != a.address || at == a.head || at == a.head + 4 * static_cast<std::size_t>(a.length - 1))
      continue;
    if (wordAt(bytes, at + 4) == a.table || wordAt(bytes, at + 8) == a.table) continue;
    entries.push_back(at);
  }
  return entries.size() == 1 ? entries.front() : 0;
}

// Whatever step of the start refuses a damaged database (its opening, the
// lists filled once it is open, a stored setting read while the start sets
// up the print and drawing modules), the session ends with the refusal and
// leaves the file and the journal byte for byte as they were; so does a
// second start on it, which makes no journal where there was none.
TEST_F(DamagedDatabaseProcessTest, AFileRefusedAtAnyStepOfTheStartIsLeftAsItWas) {
  ASSERT_EQ(session("NEW").code, 0);
  const std::string sound = readFile("DAMAGED.MOD");
  const std::string journal = readFile("DAMAGED.JNL");
  ASSERT_TRUE(has(journal, "%% Closed   : ")) << journal;
  struct Row {
    const char* step;
    std::function<void(std::string&)> damage;
    std::string report;
  };
  const std::vector<Row> rows = {
      // The first record of directory 1 beyond the file's end.
      {"the open", [](std::string& b) { const std::int32_t r = 9999; std::memcpy(b.data() + 112, &r, 4); },
       "S/R PCINIT, Call to DSDBFO, Status =   -13"},
      // The head of a built-in S-N curve's record, which the list of S-N
      // curves walks to.
      {"the list fills",
       [](std::string& b) {
         const Area curve = recordHolding(b, "NS-B-SEA");
         ASSERT_GT(curve.head, 0u);
         const std::int32_t elsewhere = curve.address + 8;
         std::memcpy(b.data() + curve.head, &elsewhere, 4);
       },
       "%DS--------FATAL: PROGRAMMING ERROR detected in DSICAD"},
      // The entry of the print unit's setting in the key index of the
      // integer settings: an address beyond every page.
      {"a stored setting",
       [](std::string& b) {
         const std::size_t entry = indexEntryOf(b, recordHolding(b, "FIL PRT UNIT"));
         ASSERT_GT(entry, 0u);
         b[entry + 3] = '\x5C';
       },
       "%DS--------FATAL: INTERNAL DS ERROR detected in DSIPAG"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.step);
    std::string bytes = sound;
    row.damage(bytes);
    if (HasFatalFailure()) return;
    ASSERT_NE(bytes, sound);
    writeDatabase(bytes);
    std::ofstream("DAMAGED.JNL", std::ios::binary | std::ios::trunc) << journal;
    for (const bool withJournal : {true, false}) {
      if (!withJournal) std::filesystem::remove("DAMAGED.JNL");
      const ProcessRun r = session("OLD");
      EXPECT_EQ(r.code, 1) << r.out;
      EXPECT_TRUE(has(r.out, row.report)) << r.out;
      EXPECT_TRUE(readFile("DAMAGED.MOD") == bytes) << "the refused file was written";
      EXPECT_EQ(std::filesystem::exists("DAMAGED.JNL"), withJournal);
      if (withJournal) {
        EXPECT_EQ(readFile("DAMAGED.JNL"), journal);
      }
      EXPECT_FALSE(std::filesystem::exists("DAMAGED.JNL.bak"));
    }
  }
}

TEST_F(DamagedDatabaseProcessTest, ATableNumberFromTheDictionaryEndsInItsReport) {
  ASSERT_EQ(session("NEW").code, 0);
  std::string bytes = readFile("DAMAGED.MOD");
  // The name dictionary's entry of the settings field "DIC.RES": its name
  // packed in four words (the characters of each word in reverse), then its
  // table and field number (the field's own descriptor holds the name too,
  // followed by its text). The table number's high byte becomes 0x55.
  const auto word = [&](std::size_t at) { return wordAt(bytes, at); };
  std::size_t name = bytes.find(".CID SER        ");
  while (name != std::string::npos &&
         !(name % 4 == 0 && word(name + 16) > 0 && word(name + 16) < 256 && word(name + 20) > 0 && word(name + 20) < 1000))
    name = bytes.find(".CID SER        ", name + 1);
  ASSERT_NE(name, std::string::npos);
  bytes[name + 16 + 3] = '\x55';
  writeDatabase(bytes);

  const ProcessRun r = session("OLD");
  EXPECT_EQ(r.code, 1) << r.out;
  EXPECT_TRUE(has(r.out, "%DS--------FATAL: PROGRAMMING ERROR detected in DSICTB")) << r.out;
  EXPECT_TRUE(has(r.out, "is out of range 1 to")) << r.out;
  // Refused while it was opened, the file is left as it was.
  EXPECT_TRUE(readFile("DAMAGED.MOD") == bytes) << "the refused file was written";
}

// Open and close counts at the largest integer (a file opened that often,
// or a damaged header): the file opens, and its counts stay equal and
// positive after a clean session.
TEST_F(DamagedDatabaseProcessTest, CountsAtTheLargestIntegerOpenAndCloseCleanly) {
  ASSERT_EQ(session("NEW").code, 0);
  std::string bytes = readFile("DAMAGED.MOD");
  const auto word = [&](std::size_t at) { return wordAt(bytes, at); };
  // Header words 5 and 6: the open and the close count.
  ASSERT_EQ(word(16), word(20));
  for (int n : {std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max() - 1}) {
    SCOPED_TRACE(n);
    std::memcpy(bytes.data() + 16, &n, 4);
    std::memcpy(bytes.data() + 20, &n, 4);
    writeDatabase(bytes);
    const ProcessRun r = session("OLD");
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_FALSE(has(r.out, "closed = ")) << r.out;
    bytes = readFile("DAMAGED.MOD");
    EXPECT_EQ(word(16), word(20));
    EXPECT_GT(word(16), 0);
    // And the next session finds it closed cleanly.
    const ProcessRun again = session("OLD");
    EXPECT_EQ(again.code, 0) << again.out;
    EXPECT_FALSE(has(again.out, "closed = ")) << again.out;
    bytes = readFile("DAMAGED.MOD");
  }
}

}  // namespace
}  // namespace wr::test
