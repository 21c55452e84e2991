// tests/iffile/sysio/word_io_test.cpp: the word-file primitives.
#include "iffile/sysio/word_io.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/test_support.h"

namespace wr {
namespace {

using test::readFile;
using test::TempDir;

// Exercises opening, reading, writing, swapping, renaming and closing at the level of descriptors,
// below the catalogue and its rows. The calls return nothing directly: a descriptor or count and a
// system error number come back through reference arguments. Positions and lengths are in 8-byte
// words, counted from 0. Descriptors obtained through the fixture's open are remembered and closed
// after the test, and the word layer is reset before each one.
class WordIoTest : public ::testing::Test {
 protected:
  void SetUp() override { resetWordIoForTest(); }
  // Closing here also covers a test that a failed ASSERT ended early.
  void TearDown() override {
    for (std::int64_t fd : open_) {
      std::int64_t err = 0, r = 0;
      CIOCLS(fd, err, r);
    }
  }
  std::string file(const std::string& name, const std::string& bytes = "") {
    const std::string p = dir_.file(name);
    // The file is written only if there are bytes for it or its name contains "empty". Otherwise
    // just the path is returned, so asking again for an existing name does not wipe its contents.
    if (!bytes.empty() || name.find("empty") != std::string::npos) std::ofstream(p, std::ios::binary) << bytes;
    return p;
  }
  std::int64_t open(std::int64_t mode, const std::string& name, std::int64_t& err, std::int64_t& length) {
    std::int64_t fd = 0;
    CIOOPN(mode, err, fd, length, name);
    if (fd >= 0) open_.push_back(fd);
    return fd;
  }
  TempDir dir_;
  std::vector<std::int64_t> open_;
};

TEST_F(WordIoTest, OpenModesOnExistingAndMissingFiles) {
  struct Case {
    std::int64_t mode;
    bool exists;
    bool opens;
  };
  // Modes 1 and 5 need a name not yet in use, 2 and 6 an existing file, and 3 takes either. Modes
  // 4 and 7 are refused even though the file is there.
  const Case cases[] = {{1, true, false}, {1, false, true}, {2, true, true}, {2, false, false},
                        {3, true, true},  {3, false, true}, {5, true, false}, {5, false, true},
                        {6, true, true},  {6, false, false}, {4, true, false}, {7, true, false}};
  int n = 0;
  for (const Case& c : cases) {
    const std::string name = "f" + std::to_string(n++);
    const std::string p = c.exists ? file(name, std::string(24, 'x')) : dir_.file(name);
    // Starting from -1 shows that the call itself sets both values.
    std::int64_t err = -1, length = -1;
    const std::int64_t fd = open(c.mode, p, err, length);
    EXPECT_EQ(fd >= 0, c.opens) << "mode " << c.mode << " exists " << c.exists;
    if (fd < 0) {
      EXPECT_NE(err, 0) << "mode " << c.mode;
    } else {
      EXPECT_EQ(err, 0);
      // 24 bytes are 3 words; a file just created has none.
      EXPECT_EQ(length, c.exists ? 3 : 0) << "mode " << c.mode;
    }
  }
  // Mode 3 kept the existing file's contents and length.
  EXPECT_EQ(readFile(dir_.file("f4")), std::string(24, 'x'));
}

TEST_F(WordIoTest, LengthInWholeWordsAndShortReads) {
  std::string bytes(20, '\0');
  for (int i = 0; i < 20; ++i) bytes[static_cast<std::size_t>(i)] = static_cast<char>(i + 1);
  std::int64_t err = 0, length = 0;
  const std::int64_t fd = open(2, file("twenty", bytes), err, length);
  ASSERT_GE(fd, 0);
  // 20 bytes hold 2 whole words, and the 4 bytes left over do not count.
  EXPECT_EQ(length, 2);
  std::array<std::int64_t, 3> w{};
  std::int64_t result = 0;
  CIORW(fd, 2, 0, 3, w, err, result);
  // Three words are asked for and 2 are reported, yet the 4 odd bytes also reach the buffer, as
  // the comparison of all 20 shows.
  EXPECT_EQ(result, 2);
  EXPECT_EQ(std::memcmp(w.data(), bytes.data(), 20), 0);
  // With the swap flag, every 4-byte group read is reversed, the 4 bytes
  // after the second word included.
  CIOSWP(fd, 1);
  // Clearing the buffer keeps the first read's bytes from passing for the second's.
  w.fill(0);
  CIORW(fd, 2, 0, 3, w, err, result);
  EXPECT_EQ(result, 2);
  const auto* b = reinterpret_cast<const unsigned char*>(w.data());
  // Five groups of 4 cover the 20 bytes: group 0 must read 4, 3, 2, 1 and group 4 must read 20,
  // 19, 18, 17.
  for (int g = 0; g < 5; ++g)
    for (int k = 0; k < 4; ++k) EXPECT_EQ(b[4 * g + k], 4 * g + (3 - k) + 1) << g << " " << k;
  // At or past the end: no words.
  CIORW(fd, 2, 2, 1, w, err, result);
  EXPECT_EQ(result, 0);
  CIORW(fd, 2, 9, 1, w, err, result);
  EXPECT_EQ(result, 0);
}

TEST_F(WordIoTest, SwapFlagExample) {
  // The length is given because the literal contains zero bytes, at which a plain C string would
  // end.
  const std::string bytes("\x00\x00\x00\x01\x00\x00\x00\x02", 8);
  std::int64_t err = 0, length = 0;
  const std::int64_t fd = open(6, file("eight", bytes), err, length);
  ASSERT_GE(fd, 0);
  CIOSWP(fd, 1);
  std::array<std::int64_t, 1> w{};
  std::int64_t result = 0;
  CIORW(fd, 2, 0, 1, w, err, result);
  ASSERT_EQ(result, 1);
  EXPECT_EQ(std::memcmp(w.data(), "\x01\x00\x00\x00\x02\x00\x00\x00", 8), 0);
  // Opening clears the flag of the descriptor it returns.
  std::int64_t fd2 = open(6, file("eight"), err, length);
  ASSERT_GE(fd2, 0);
  CIORW(fd2, 2, 0, 1, w, err, result);
  // The first descriptor is still open with its flag set, so the flag belongs to a descriptor and
  // not to the file.
  EXPECT_EQ(std::memcmp(w.data(), bytes.data(), 8), 0);
}

TEST_F(WordIoTest, WritesAtWordPositionsAndNeverPastTheBuffer) {
  std::int64_t err = 0, length = 0;
  const std::string p = dir_.file("w");
  const std::int64_t fd = open(1, p, err, length);
  ASSERT_GE(fd, 0);
  std::array<std::int64_t, 2> w{0x1122334455667788, -2};
  std::int64_t result = 0;
  // A first argument of 1 writes and 2 reads. Two words from position 3 fill bytes 24 to 39.
  CIORW(fd, 1, 3, 2, w, err, result);
  EXPECT_EQ(result, 2);
  // A count beyond the buffer moves only what the buffer holds.
  CIORW(fd, 1, 5, 10, std::span<std::int64_t>(w).first(1), err, result);
  // Ten words were asked for, but the span holds one, which goes to bytes 40 to 47. The file
  // therefore ends at 48.
  EXPECT_EQ(result, 1);
  const std::string bytes = readFile(p);
  ASSERT_EQ(bytes.size(), 48u);
  std::int64_t v = 0;
  std::memcpy(&v, bytes.data() + 24, 8);
  EXPECT_EQ(v, 0x1122334455667788);
  std::memcpy(&v, bytes.data() + 32, 8);
  EXPECT_EQ(v, -2);
  std::memcpy(&v, bytes.data() + 40, 8);
  EXPECT_EQ(v, 0x1122334455667788);
  CIOCMT(fd, err, result);
  EXPECT_EQ(result, 0);
  // A negative position is refused with -1 and EINVAL, unlike one past the end, which simply gives
  // no words.
  CIORW(fd, 2, -1, 1, w, err, result);
  EXPECT_EQ(result, -1);
  EXPECT_EQ(err, EINVAL);
}

TEST_F(WordIoTest, ScratchFileIsGoneOnceClosed) {
  std::int64_t err = 0, length = 0, fd = 0;
  const std::string p = dir_.file("scr");
  // Called directly, not through the fixture, because the test closes this descriptor itself and
  // it must not be closed again afterwards.
  CIOOPN(5, err, fd, length, p);
  ASSERT_GE(fd, 0);
  std::int64_t result = 0;
  CIOCLS(fd, err, result);
  EXPECT_EQ(result, 0);
  EXPECT_FALSE(std::filesystem::exists(p));
}

TEST_F(WordIoTest, NewFilesGetReadWriteForAllLessTheUmask) {
  // The umask belongs to the whole process, so it is put back before any ASSERT can leave the
  // test. With 022, the mode 0666 becomes 0644.
  const mode_t old = ::umask(022);
  std::int64_t err = 0, length = 0;
  const std::string p = dir_.file("perm");
  const std::int64_t fd = open(1, p, err, length);
  ::umask(old);
  ASSERT_GE(fd, 0);
  struct stat st{};
  ASSERT_EQ(::stat(p.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0644u);
}

TEST_F(WordIoTest, ScratchFilesAreForTheOwnerOnlyWhateverTheUmask) {
  // With no umask at all, a file created 0666 would be open to everyone;
  // the scratch file (its name already gone) must still be 0600.
  const mode_t old = ::umask(0);
  std::int64_t err = 0, length = 0;
  const std::string p = dir_.file("scratch-perm");
  const std::int64_t fd = open(5, p, err, length);
  ::umask(old);
  ASSERT_GE(fd, 0);
  EXPECT_FALSE(std::filesystem::exists(p));
  struct stat st{};
  // No name is left to ask about, so the mode is read from the open descriptor. The wider mask
  // also rules out set-user, set-group and sticky bits.
  ASSERT_EQ(::fstat(static_cast<int>(fd), &st), 0);
  EXPECT_TRUE(S_ISREG(st.st_mode));
  EXPECT_EQ(st.st_mode & 07777, 0600u);
}

TEST_F(WordIoTest, NamesOver512CharactersAreRefused) {
  const std::string dir = dir_.path().string() + "/";
  // The folder's path counts towards the limit, so this name is exactly 512 characters in all; the
  // blanks added in the calls do not count.
  std::string long512 = dir + std::string(512 - dir.size(), 'a');
  std::string long513 = long512 + "b";
  std::int64_t err = -5, length = 0, fd = 0;
  CIOOPN(3, err, fd, length, long513 + "   ");
  EXPECT_EQ(fd, -1);
  // A refusal by length gives descriptor -1 with error 0, since the system was never asked; the
  // starting value -5 shows that the 0 was set.
  EXPECT_EQ(err, 0);
  // 512 characters reach the platform (which may refuse a path component
  // that long, but not by the 512 rule).
  CIOOPN(3, err, fd, length, long512 + "   ");
  // Descriptor -1 together with error 0 is the mark of the length rule, so either a valid
  // descriptor or a system error proves that 512 passed.
  EXPECT_TRUE(fd >= 0 || err != 0);
  if (fd >= 0) open_.push_back(fd);
  std::int64_t result = 0;
  CIORNM(long513, "x", err, result);
  EXPECT_EQ(result, -17);
}

TEST_F(WordIoTest, Rename) {
  const std::string a = dir_.file("a"), b = file("b", "old b");
  std::int64_t err = 0, result = 0;
  CIORNM(a + "   ", b, err, result);
  // A missing source gives 1, a result of its own, and leaves the target untouched.
  EXPECT_EQ(result, 1);
  EXPECT_EQ(readFile(b), "old b");
  file("a", "new a");
  CIORNM(a, b + "  ", err, result);
  // An existing target is replaced, and blanks after either name are ignored.
  EXPECT_EQ(result, 0);
  EXPECT_EQ(readFile(b), "new a");
  EXPECT_FALSE(std::filesystem::exists(a));
  if (::geteuid() != 0) {
    file("c", "c");
    ::chmod(dir_.file("c").c_str(), 0444);
    CIORNM(dir_.file("c"), b, err, result);
    // A plain POSIX rename looks at the folder's permissions, not at the file's, so this refusal
    // shows that CIORNM asks for more than the system does.
    EXPECT_EQ(result, -18);
    EXPECT_NE(err, 0);
  }
}

TEST_F(WordIoTest, DescriptorsBeyondTheSwapTableAreRefused) {
  // Hold the low descriptors, so that the next one opened is above 99.
  std::vector<int> held;
  // dup returns the lowest free descriptor, so holding each one fills every gap below 100. The
  // first at 100 or above is given back, and the next open receives a number in that range.
  for (int fd = ::dup(0); fd >= 0; fd = ::dup(0)) {
    if (fd >= 100) {
      ::close(fd);
      break;
    }
    held.push_back(fd);
  }
  std::int64_t err = 0, length = 0, fd = 0;
  CIOOPN(3, err, fd, length, file("high", "x"));
  // Released before the checks, so that whatever follows can open files again.
  for (int h : held) ::close(h);
  EXPECT_LT(fd, 0);
  // The refusal uses the system's code for too many open files, although the limit met here is
  // that of the swap table.
  EXPECT_EQ(err, EMFILE);
  CIOSWP(150, 1);  // no flag beyond the table: nothing happens
}

}  // namespace
}  // namespace wr
