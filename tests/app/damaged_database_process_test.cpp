// tests/app/damaged_database_process_test.cpp: a database file with one
// changed byte, opened by the program as an old database: the session
// start ends with the database's own fatal report, never with a signal.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <limits>
#include <string>

#include "app/process_run.h"
#include "support/test_support.h"

namespace wr::test {
namespace {

class DamagedDatabaseProcessTest : public ::testing::Test {
 protected:
  TempDir dir_;
  EnvGuard installation_{"WAVEREST_INSTALLATION"};
  void SetUp() override { installation_.set(dir_.file("none.txt")); }

  static ProcessRun session(const std::string& status) {
    return runProcess(std::string(WR_PROGRAM) + " /NAME=DAMAGED /STATUS=" + status + " /FORCED-EXIT=ON -L", "/dev/null");
  }

  // The 32-bit word of the database file's bytes at byte offset `at`.
  static std::int32_t wordAt(const std::string& bytes, std::size_t at) {
    std::int32_t w = 0;
    std::memcpy(&w, bytes.data() + at, 4);
    return w;
  }

  static void writeDatabase(const std::string& bytes) {
    std::ofstream("DAMAGED.MOD", std::ios::binary | std::ios::trunc) << bytes;
  }
};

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
