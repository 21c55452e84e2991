// tests/platform/os_system_test.cpp: storage handed over by offsets, the
// clock and sleep rules, the date texts, descriptor I/O with texts of one
// character per word, error texts, directories and commands.
#include "platform/os_system.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "support/test_support.h"

namespace wr {
namespace {

// Runs the storage, clock, date, descriptor and command services against the real system. Several
// of them take texts as one character per int: words spreads a string that way, and text puts the
// first n words together again. State that the services keep between calls is reset after each
// test by the fixture, so the clock test can count on making the first call.
std::vector<int> words(std::string_view s) { return {s.begin(), s.end()}; }
std::string text(std::span<const int> w, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s.push_back(static_cast<char>(w[static_cast<std::size_t>(i)]));
  return s;
}

class OsSystemTest : public ::testing::Test {
 protected:
  void TearDown() override { resetOsSystemForTest(); }
};

TEST_F(OsSystemTest, StorageByOffsetFromTheCallersArray) {
  // The array is only the origin: k is the distance from it to the block, and osElement turns the
  // two back into a pointer. An offset of 0 means that nothing is held.
  int base[1] = {};
  std::int64_t k = 0;
  OSALLI(100, base, k);
  ASSERT_NE(k, 0);
  int* block = osElement(base, k);
  for (int i = 0; i < 100; ++i) block[i] = i;
  OSFREI(base, k);
  EXPECT_EQ(k, 0);
  double dbase[1] = {};
  std::int64_t d = 0;
  int status = -1;
  OSALLR(10, 0, dbase, d, status);
  ASSERT_EQ(status, 0);
  for (int i = 0; i < 10; ++i) osElement(dbase, d)[i] = i + 0.5;
  OSALLR(1000, 0, dbase, d, status);  // grown, the contents kept
  ASSERT_EQ(status, 0);
  // The last of the ten old elements, set to 9 + 0.5 before the block grew.
  EXPECT_EQ(osElement(dbase, d)[9], 9.5);
  OSALLR(0, 0, dbase, d, status);  // freed
  EXPECT_EQ(status, 0);
  EXPECT_EQ(d, 0);
  OSFREL(dbase, d);  // nothing held: nothing happens
  OSALLI(0, base, k);
  EXPECT_EQ(k, 0);
}

TEST_F(OsSystemTest, ByteBlocksAndWordCopies) {
  std::int64_t address = 0;
  OSALLB(40, address);
  ASSERT_NE(address, 0);
  // Words of the block count from 1, and the last argument gives the direction: 1 copies into the
  // block, 0 out of it.
  std::vector<int> in{1, 2, 3, 4, 5};
  OSCOPY(address, 3, in, 5, 1);  // into words 3 to 7 of the block
  std::vector<int> out(5, 0);
  OSCOPY(address, 4, out, 5, 0);  // words 4 to 8
  EXPECT_EQ(out, (std::vector<int>{2, 3, 4, 5, 0}));
  std::vector<int> big(20, 7);
  // 40 bytes are 10 words, so from word 9 just two of the 20 fit.
  OSCOPY(address, 9, big, 20, 1);  // bounded by the block's 10 words
  OSCOPY(address, 1, big, 20, 0);
  EXPECT_EQ(big[9], 7);
  // big[2] is word 3 of the block, where the first copy began.
  EXPECT_EQ(big[2], 1);
  OSFREB(address);
  int x = 0;
  EXPECT_EQ(OSADDR(&x), static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(&x)));
}

TEST_F(OsSystemTest, ClockAndSleepRules) {
  int v = 0;
  OSCLCK(v);  // the first call starts the clock
  EXPECT_EQ(v, 0);
  int w = 500;
  OSCLCK(w);
  // The value passed in is taken off the count, so right after the start 500 gives about -500; the
  // bound allows one second to pass.
  EXPECT_LE(w, -400);  // (seconds since the first call) x 100 - 500
  // Zero stands for one second; a negative time or one above ten seconds becomes ten seconds.
  EXPECT_EQ(osSleepMilliseconds(0), 1000);
  EXPECT_EQ(osSleepMilliseconds(20000), 10000);
  EXPECT_EQ(osSleepMilliseconds(-5), 10000);
  EXPECT_EQ(osSleepMilliseconds(250), 250);
}

TEST_F(OsSystemTest, DateTexts) {
  test::EnvGuard tz("TZ");
  ASSERT_EQ(tz.set("UTC"), 0);
  // The C library takes up the changed TZ at this call.
  tzset();
  const std::int64_t t = 741398400 + 9 * 3600 + 5 * 60 + 7;  // Wed Jun 30 09:05:07 1993
  // 3 gives the date, 4 the time and 5 both; the numbers on either side, 2 and 6, give an empty
  // text.
  EXPECT_EQ(osDateText(5, t), "Wed Jun 30 09:05:07 1993");
  EXPECT_EQ(osDateText(3, t), "Wed Jun 30 1993");
  EXPECT_EQ(osDateText(4, t), "09:05:07");
  EXPECT_EQ(osDateText(2, t), "");
  EXPECT_EQ(osDateText(6, t), "");
  // A day of one digit is padded with a blank, which makes two blanks after the month.
  EXPECT_EQ(osDateText(5, 741398400 + 86400 * 2), "Fri Jul  2 00:00:00 1993");
  std::vector<int> chars(30, 0);
  int length = -1;
  OSDATE(4, chars, length);
  EXPECT_EQ(length, 8);
  OSDATE(6, chars, length);
  EXPECT_EQ(length, 0);
}

TEST_F(OsSystemTest, DescriptorsWithOneCharacterPerWord) {
  test::TempDir dir;
  const std::vector<int> name = words("out.bin");
  const int fd = OSOPNW(name, static_cast<int>(name.size()));
  ASSERT_GE(fd, 0);
  std::vector<int> data = words(std::string(200, 'a') + "\nabcdefgh\nrest");
  // 0x141 has the low byte 0x41, which is "A".
  data[0] = 0x141;  // only the low byte is written
  EXPECT_EQ(OSWRTX(fd, data, static_cast<int>(data.size())), static_cast<int>(data.size()));
  EXPECT_EQ(OSWRTX(fd, data, 0), 0);
  EXPECT_EQ(CIOCLF(fd), 0);
  EXPECT_EQ(test::readFile("out.bin"), "A" + std::string(199, 'a') + "\nabcdefgh\nrest");
  std::ofstream("in.txt") << "abcdefgh\nnext\n";
  const int in = ::open("in.txt", O_RDONLY);
  ASSERT_GE(in, 0);
  std::vector<int> line(40, 0);
  EXPECT_EQ(OSRDLN(in, line, 5), 5);
  EXPECT_EQ(text(line, 5), "abcde");
  EXPECT_EQ(OSRDLN(in, line, 40), 0);  // the rest of that read was dropped
  EXPECT_EQ(CIOCLF(in), 0);
  EXPECT_EQ(OSOPNW(name, 0), -1);
}

TEST_F(OsSystemTest, BytesAreWrittenWholeOrTheErrorIsGiven) {
  test::TempDir dir;
  const std::vector<int> name = words("out.bin");
  const int fd = OSOPNW(name, static_cast<int>(name.size()));
  ASSERT_GE(fd, 0);
  const std::string data(100000, 'x');
  long calls = 0;
  EXPECT_EQ(osWriteBytes(fd, data, &calls), 0);
  EXPECT_GE(calls, 1);
  // The third argument counts the writes made, so this tells one large write from many small ones.
  EXPECT_LT(calls, 10);  // not in pieces of 80 bytes
  EXPECT_EQ(CIOCLF(fd), 0);
  EXPECT_EQ(test::readFile("out.bin"), data);
  // Writes to this device fail with "no space left"; the error number itself is the result.
  const int full = ::open("/dev/full", O_WRONLY);
  ASSERT_GE(full, 0);
  EXPECT_EQ(osWriteBytes(full, data), ENOSPC);
  ::close(full);
  // The system may have given the number of fd to /dev/full again, so that one has to be closed
  // before this check.
  EXPECT_EQ(osWriteBytes(fd, data), EBADF);  // closed
}

TEST_F(OsSystemTest, AFileCutToItsFirstBytesIsWrittenOnFromThere) {
  test::TempDir dir;
  const std::vector<int> name = words("cut.bin");
  const int fd = OSOPNW(name, static_cast<int>(name.size()));
  ASSERT_GE(fd, 0);
  ASSERT_EQ(osWriteBytes(fd, std::string(5000, 'a')), 0);
  // The write position must go back along with the size. Left at 5000, it would put "bc" behind a
  // run of zero bytes.
  EXPECT_EQ(osCutFile(fd, 3), 0);
  ASSERT_EQ(osWriteBytes(fd, std::string("bc")), 0);
  EXPECT_EQ(CIOCLF(fd), 0);
  EXPECT_EQ(test::readFile("cut.bin"), "aaabc");  // no hole, nothing of the rest
  int pipe[2] = {-1, -1};
  ASSERT_EQ(::pipe(pipe), 0);
  EXPECT_NE(osCutFile(pipe[1], 0), 0);  // a pipe cannot be cut
  ::close(pipe[0]);
  ::close(pipe[1]);
  EXPECT_EQ(osCutFile(fd, 0), EBADF);  // closed
}

TEST_F(OsSystemTest, ErrorTextsEndInZeroBytes) {
  std::string field(60, 'x');
  CIOERR(2, FText(field), 60);
  const std::string t = field.substr(0, field.find('\0'));
  EXPECT_FALSE(t.empty());
  // The rest of the field is filled with zero bytes, not blanks.
  EXPECT_EQ(field.find_first_not_of('\0', t.size()), std::string::npos);
  std::string small(4, 'x');
  CIOERR(2, FText(small), 3);
  EXPECT_EQ(small[3], 'x');  // past the length nothing is written
}

TEST_F(OsSystemTest, DirectoriesAccessAndCommands) {
  test::TempDir dir;
  EXPECT_EQ(osCurrentDirectory(), std::filesystem::current_path().string());
  EXPECT_TRUE(osFileAccess(".", true, false));
  EXPECT_FALSE(osFileAccess("nothing-here", false, false));
  // The redirection works because a shell runs the command.
  EXPECT_TRUE(osRunUserCommand("echo ran > ran.txt", false));
  EXPECT_EQ(test::readFile("ran.txt"), "ran\n");
  EXPECT_EQ(osRunProgram({"sh", "-c", "exit 4"}), 4);
  // No shell here: the blank and the semicolon stay part of one argument and so of one file name.
  EXPECT_EQ(osRunProgram({"touch", "a b;c"}), 0);
  EXPECT_TRUE(std::filesystem::exists("a b;c"));
  EXPECT_EQ(osRunProgram({"no-such-program-of-waverest"}), -1);
  EXPECT_EQ(osRunProgram({}), -1);
}

}  // namespace
}  // namespace wr
