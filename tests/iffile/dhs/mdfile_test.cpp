// tests/iffile/dhs/mdfile_test.cpp: MD-files opened by keyword with their
// control information, their accounts, closed and opened again; damaged
// files; the write-back of the pool.
#include "iffile/dhs/mdfile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <random>
#include <vector>

#include "iffile/dhs_support.h"
#include "support/common_support.h"

namespace wr {
namespace {

using namespace dhs;
namespace fs = std::filesystem;

// Opens MD-files by keyword as file 1, fills, closes and reopens them, and checks the returned
// status, IERR, the printed lines and the bytes on disk. The fixture starts the toolkit with a
// recording message queue, so warnings can be searched afterwards. Control records are examined as
// 4-byte values, and the layout checked in the first test explains the offsets that later tests
// use to damage a file. Used length and account are taken before a close and compared with what
// the file or the reopened packet holds.
class MdFileTest : public test::DhsTest {
 protected:
  void SetUp() override {
    DhsTest::SetUp();
    test::installRecordingQueue(AiServices{});
    test::startMessages();
    startAsToolkit();
  }
  // The 4-byte values of a file.
  std::vector<std::int32_t> singles(const std::string& name) {
    // Element k of the result is the value at 4-byte address k + 1. The file is read from disk,
    // not through the pool, so it must be closed first for its buffers to be there.
    const std::string bytes = test::readFile(dir_.file(name));
    std::vector<std::int32_t> v(bytes.size() / 4);
    std::memcpy(v.data(), bytes.data(), v.size() * 4);
    return v;
  }
  // Four characters lie in each value, so n values give 4 * n characters; the caller must keep at
  // + n within the vector.
  static std::string text(const std::vector<std::int32_t>& v, std::size_t at, std::size_t n) {
    return std::string(reinterpret_cast<const char*>(&v[at]), 4 * n);
  }
  std::array<std::int64_t, 10> account(std::int64_t f = 1) {
    std::array<std::int64_t, 10> acc{};
    // The account of file f is the ten words from 10 * f + 1, so file 1 starts at 11. Element 0 is
    // the state and element 4 the high-water mark, the next free address.
    std::int64_t ip = 10 * f + 1;
    NCDR01(10, ip, 10, acc);
    return acc;
  }
};

TEST_F(MdFileTest, NewFileGetsItsControlRecords) {
  // A file of this name already exists, so NEW has to move it aside to r.oin.bak before it writes
  // its own.
  std::ofstream(dir_.file("r.oin")) << "earlier";
  EXPECT_EQ(openMd(1, "r.oin", "NEW"), "EMPTY");
  ASSERT_EQ(DHSPAR().IERR, 0);
  EXPECT_EQ(test::readFile(dir_.file("r.oin.bak")), "earlier");
  EXPECT_TRUE(mdFileOpen(1));
  // Taken while the file is open, as the reference for the used length stored in the first record.
  const std::int64_t used = rw(packetOf(1), 19);
  ASSERT_EQ(closeMdFile(1), 0);
  EXPECT_FALSE(mdFileOpen(1));
  const auto v = singles("r.oin");
  ASSERT_GE(v.size(), 60u);
  // "VALDOR  ": 7; 0; kind number 1; integer type 2; used length in 64 bits; 0.
  EXPECT_EQ(v[0], 2051);
  EXPECT_EQ(text(v, 1, 2), "VALDOR  ");
  // The leading 7 counts itself, so the record's values are v[3] to v[9] and the next header is
  // v[10]. The used length takes v[7] as its lower half and v[8] as its upper half.
  EXPECT_EQ(std::vector<std::int32_t>(v.begin() + 3, v.begin() + 10), (std::vector<std::int32_t>{7, 0, 1, 2, static_cast<std::int32_t>(used), 0, 0}));
  // "FILENAME": n + 1, then the name as a text record of n words.
  EXPECT_EQ(text(v, 11, 2), "FILENAME");
  const std::int32_t n = v[13] - 1;
  const std::string name = dir_.file("r.oin");
  EXPECT_EQ(v[14], n + 256 * static_cast<std::int32_t>(name.size()));  // the name as given (80 at most)
  EXPECT_EQ(text(v, 15, 8), name.substr(0, 32));
  // "ALLOCATE": 21 and the account, state 2 with its own address.
  const std::size_t al = 14 + static_cast<std::size_t>(n);
  EXPECT_EQ(text(v, al + 1, 2), "ALLOCATE");
  // One count and ten account words of two values each make 21. The lower half of account word k
  // is therefore at al + 4 + 2 * (k - 1): word 2 at al + 6, word 5 at al + 12.
  EXPECT_EQ(v[al + 3], 21);
  EXPECT_EQ(v[al + 4], 2);
  // The address counts from 1, so al + 1 names the header at index al.
  EXPECT_EQ(v[al + 6], static_cast<std::int32_t>(al + 1));  // ISAV, a single address
  EXPECT_EQ(v[al + 12], 1025);                              // IPL1
  EXPECT_EQ(text(v, al + 25, 2), "IEND    ");
  EXPECT_EQ(std::vector<std::int32_t>(v.begin() + static_cast<std::ptrdiff_t>(al) + 27, v.begin() + static_cast<std::ptrdiff_t>(al) + 32),
            (std::vector<std::int32_t>{5, 0, 0, 0, 0}));
}

TEST_F(MdFileTest, ScratchFileWithoutName) {
  EXPECT_EQ(openMd(1, "s.oin", "SCRATCH"), "EMPTY");
  std::array<std::int32_t, 40> h{};
  std::int64_t ip = 1;
  // The header is read through the open file, because nothing is left under this name after the
  // close.
  MARS02(1, ip, 40, h);
  ASSERT_EQ(DHSPAR().IERR, 0);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&h[1]), 8), "VALDOR  ");
  // No "FILENAME" record is written here, so "ALLOCATE" follows "VALDOR  " at once: its header is
  // at index 10, its state at 10 + 4 = 14 and the text "IEND    " at 10 + 25 = 35.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&h[11]), 8), "ALLOCATE");
  EXPECT_EQ(h[14], 1);  // state 1: a scratch file's account
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&h[35]), 8), "IEND    ");
  ASSERT_EQ(closeMdFile(1), 0);
  EXPECT_FALSE(fs::exists(dir_.file("s.oin")));
}

// Closed under a file-size limit below its modified buffers: the close
// fails, and the file layer keeps which file and why, a scratch file's (in
// the temporary folder) as a new file's, for the caller to report; the
// buffers stay, written once the limit is lifted.
TEST_F(MdFileTest, AWriteBackThatFailsAtTheCloseIsKeptWithTheFileAndTheReason) {
  for (const char* keyword : {"SCRATCH", "NEW"}) {
    SCOPED_TRACE(keyword);
    const bool scratch = std::string(keyword) == "SCRATCH";
    ASSERT_EQ(openMd(1, "limited.oin", keyword), "EMPTY");
    std::vector<std::int64_t> w(500, 3);
    // Words 2000 to 2499 start at byte 15992, well past the limit of 8192 bytes set below, so
    // their buffers cannot be written.
    std::int64_t ip = 2000;
    MAWI02(1, ip, 500, w);
    ASSERT_EQ(DHSPAR().IERR, 0);
    // Clears any earlier record, so that the failure read below can only come from this close.
    forgetFileLayerFailure();
    std::int64_t closed = 0;
    {
      // The limit holds only within this block; it has to be gone before the second close and
      // before the next keyword is tried.
      const test::FileSizeLimit limit(8192);
      ASSERT_TRUE(limit.set());
      closed = closeMdFile(1);
    }
    EXPECT_LT(closed, 0);
    const FileLayerFailure f = lastFileLayerFailure();
    EXPECT_EQ(f.what, "written");
    EXPECT_EQ(f.reason, "File too large");
    EXPECT_EQ(f.scratch, scratch);
    if (scratch) {
      // Only the folder is compared, since the name of a scratch file is not the one passed to
      // openMd.
      EXPECT_EQ(f.file.rfind(dir_.path().string(), 0), 0u) << f.file;
    } else {
      EXPECT_EQ(f.file, dir_.file("limited.oin"));
    }
    // The buffers stay: once the limit is lifted the close writes them.
    DHSPAR().IERR = 0;
    EXPECT_EQ(closeMdFile(1), 0);
    EXPECT_FALSE(mdFileOpen(1));
  }
}

TEST_F(MdFileTest, FilledClosedAndOpenedAgainEveryWordComesBack) {
  ASSERT_EQ(openMd(1, "round.oin", "NEW"), "EMPTY");
  // The fixed seed gives the same lengths and values in every run, so a failure can be repeated.
  std::mt19937_64 gen(11);
  struct Area {
    std::int64_t at;
    std::vector<std::int64_t> ints;
    std::vector<float> reals;
    std::vector<double> doubles;
  };
  std::vector<Area> areas;
  for (int k = 0; k < 40; ++k) {
    Area a;
    std::int64_t f = 1;
    const std::int64_t n = static_cast<std::int64_t>(gen() % 3000) + 1;
    a.ints.resize(static_cast<std::size_t>(n));
    // Full 64-bit patterns, so a loss in either half of a word would show.
    for (auto& x : a.ints) x = static_cast<std::int64_t>(gen());
    a.at = IAMI03(f, n);
    std::int64_t ip = a.at;
    MAWI02(1, ip, n, a.ints);
    std::int64_t fs1 = 1;
    // The address returned counts 4-byte values, not words, and fits only MAWS02 and MARS02.
    const std::int64_t s = IAMS03(fs1, 7);
    a.reals = {1.5f, -2.0f, 3.25f, 1e-20f, 7.0f, 0.0f, -0.5f};
    ip = s;
    MAWS02(1, ip, 7, a.reals);
    // The addresses of the two other areas are appended to the integers after these were written,
    // so they are not part of the file's data. The last two elements are the address of the reals,
    // then that of the doubles.
    a.ints.push_back(s);
    std::int64_t fd = 1;
    const std::int64_t d = IAMD03(fd, 5);
    a.doubles = {3.14159, -1e300, 2.5, 0.1, 42.0};
    ip = d;
    MAWT02(1, ip, 5, a.doubles);
    a.ints.push_back(d);
    areas.push_back(a);
  }
  ASSERT_EQ(DHSPAR().IERR, 0);
  const std::int64_t used = rw(packetOf(1), 19);
  const auto before = account();
  ASSERT_EQ(closeMdFile(1), 0);

  EXPECT_EQ(openMd(1, "round.oin", "OLD"), "OLD");
  ASSERT_EQ(DHSPAR().IERR, 0);
  EXPECT_EQ(rw(packetOf(1), 19), used);
  const auto after = account();
  EXPECT_EQ(after[0], 2);
  EXPECT_EQ(after[4], before[4]);  // the high-water mark carried over
  for (const Area& a : areas) {
    // Leaves out the two addresses stored at the end, which gives back the length that was
    // written.
    const std::int64_t n = static_cast<std::int64_t>(a.ints.size()) - 2;
    std::vector<std::int64_t> ints(static_cast<std::size_t>(n));
    std::int64_t ip = a.at;
    MARI02(1, ip, n, ints);
    ASSERT_EQ(ints, std::vector<std::int64_t>(a.ints.begin(), a.ints.begin() + n));
    std::vector<float> reals(7);
    ip = a.ints[static_cast<std::size_t>(n)];
    MARS02(1, ip, 7, reals);
    ASSERT_EQ(reals, a.reals);
    std::vector<double> doubles(5);
    ip = a.ints[static_cast<std::size_t>(n) + 1];
    MARD02(1, ip, 5, doubles);
    ASSERT_EQ(doubles, a.doubles);
  }
  // New areas begin after the old ones.
  std::int64_t f = 1;
  // The mark is the next free address, so the first new area must start exactly there; a lower one
  // would overwrite old data.
  EXPECT_EQ(IAMI03(f, 10), before[4]);
  EXPECT_EQ(DHSPAR().IERR, 0);
}

TEST_F(MdFileTest, OldFileWithoutDataIsEmpty) {
  ASSERT_EQ(openMd(1, "e.oin", "NEW"), "EMPTY");
  ASSERT_EQ(closeMdFile(1), 0);
  EXPECT_EQ(openMd(1, "e.oin", "OLD"), "EMPTY");
  ASSERT_EQ(closeMdFile(1), 0);
  // Creates a file of no bytes. It has no control information at all and still opens as "EMPTY",
  // without an error.
  std::ofstream(dir_.file("zero.oin"));
  EXPECT_EQ(openMd(1, "zero.oin", "OLD"), "EMPTY");
  EXPECT_EQ(DHSPAR().IERR, 0);
}

TEST_F(MdFileTest, FileNumbersAndOpenFiles) {
  ASSERT_EQ(closeMdFile(1), 0);  // the scratch file of the start-up
  EXPECT_EQ(openMd(0, "a.oin", "NEW"), "ERROR");
  EXPECT_EQ(DHSPAR().IERR, -202);
  DHSPAR().IERR = 0;
  EXPECT_EQ(openMd(2, "a.oin", "NEW"), "ERROR");
  EXPECT_EQ(DHSPAR().IERR, -202);
  DHSPAR().IERR = 0;
  // The 2^30 added to the number is not part of it: the file opens as number 1.
  EXPECT_EQ(openMd((std::int64_t{1} << 30) + 1, "a.oin", "NEW"), "EMPTY");
  EXPECT_TRUE(mdFileOpen(1));
  // With false as the last argument an open file number is refused, which the default calls in the
  // other tests do not run into.
  EXPECT_EQ(openMd(1, "b.oin", "NEW", 12, 1, false), "ERROR");
  EXPECT_EQ(DHSPAR().IERR, -208);
  DHSPAR().IERR = 0;
  EXPECT_EQ(openMd(1, "missing.oin", "OLD", 12, 1, false), "ERROR");  // still open: refused first
  EXPECT_EQ(DHSPAR().IERR, -208);
  const auto l = lines();
  EXPECT_TRUE(has(l, " *** FILE NUMBER IS WRONG       0 MAXIMUM       1"));
  EXPECT_TRUE(has(l, " *** File is open, IFILE:       1"));
  EXPECT_TRUE(has(l, " *** ERROR RETURN FROM MAOP02 ***"));
}

TEST_F(MdFileTest, OpenerFailuresGiveTheirLine) {
  EXPECT_EQ(openMd(1, "missing.oin", "OLD"), "ERROR");
  EXPECT_EQ(DHSPAR().IERR, -11);
  DHSPAR().IERR = 0;
  std::ofstream(dir_.file("exists.oin")) << "x";
  // UNKNOWN does not help when the folder itself is missing: the error is the same -11 as for a
  // missing old file.
  EXPECT_EQ(openMd(1, dir_.file("nofolder/x.oin"), "UNKNOWN"), "ERROR");
  EXPECT_EQ(DHSPAR().IERR, -11);
  EXPECT_TRUE(has(lines(), "     File not found."));
}

TEST_F(MdFileTest, NegativeBlockSizeCodeHasNoControlInformation) {
  // The status stays "NEW" instead of "EMPTY", and the used length is 0, because no control
  // records are written.
  EXPECT_EQ(openMd(1, "raw.oin", "NEW", 12, -1024), "NEW");
  EXPECT_EQ(rw(packetOf(1), 19), 0);
  EXPECT_EQ(rw(packetOf(1), 14), -1024);
  std::vector<std::int64_t> w(10, 9);
  std::int64_t ip = 1;
  MAWI02(1, ip, 10, w);
  EXPECT_EQ(ip, 1025);  // direct: the next sector
  // Ten words were written but a whole sector of 1024 words is on the file, which is why the
  // address moved from 1 to 1025.
  EXPECT_EQ(test::fileWords(dir_.file("raw.oin")).size(), 1024u);
}

TEST_F(MdFileTest, UnknownKeywordWritesNothing) {
  EXPECT_EQ(openMd(1, "k.oin", "OTHER"), "OTHER");
  EXPECT_EQ(DHSPAR().IERR, -2);
  EXPECT_TRUE(has(lines(), "     UNKNOWN FILE STATUS KEYWORD:OTHER"));
  // The file has been created by the time the keyword is rejected, but it holds no bytes.
  EXPECT_EQ(fs::file_size(dir_.file("k.oin")), 0u);
}

TEST_F(MdFileTest, ReadKeywordProtectsTheFile) {
  ASSERT_EQ(openMd(1, "p.oin", "NEW"), "EMPTY");
  ASSERT_EQ(closeMdFile(1), 0);
  openMd(1, "p.oin", "READ");
  ASSERT_EQ(DHSPAR().IERR, 0);
  // A negative word 15 marks the file as protected, so the write below gets -219.
  EXPECT_LT(rw(packetOf(1), 15), 0);
  EXPECT_EQ(account()[0], 3);
  std::array<std::int32_t, 1> v{1};
  std::int64_t ip = 3000;
  MAWS02(1, ip, 1, v);
  EXPECT_EQ(DHSPAR().IERR, -219);
}

TEST_F(MdFileTest, FileOfTheOtherByteOrderIsReadOnly) {
  fs::copy_file(test::fixturePath("swapped.oin"), dir_.file("sw.OIN"));
  fs::copy_file(test::fixturePath("native.oin"), dir_.file("nat.OIN"));
  for (const char* name : {"nat.OIN", "sw.OIN"}) {
    const bool swapped = std::string(name) == "sw.OIN";
    // The recorded messages are cleared for each file, or the warning for one could be counted for
    // the other.
    test::gShown.clear();
    test::gQueued.clear();
    EXPECT_EQ(openMd(1, name, "OLD"), "RESULTS") << name;
    ASSERT_EQ(DHSPAR().IERR, 0) << name;
    EXPECT_EQ(rw(packetOf(1), 15) < 0, swapped) << name;
    EXPECT_EQ(rw(packetOf(1), 19), 1032) << name;
    EXPECT_EQ(rw(packetOf(1), 13), 2001) << name;
    EXPECT_EQ(account()[4], 1033) << name;
    std::array<std::int32_t, 8> ints{};
    std::array<float, 8> reals{};
    // Word 1025 begins at 4-byte address 2 * 1024 + 1 = 2049. The first read moves the address to
    // 2057, where the reals start; both take 16 values, 8 words, which ends at the used length of
    // 1032.
    std::int64_t ip = 2 * 1024 + 1;
    MARS02(1, ip, 8, ints);
    MARS02(1, ip, 8, reals);
    EXPECT_EQ(ints, (std::array<std::int32_t, 8>{1, 2, 3, 4, 5, 6, 7, 8})) << name;
    EXPECT_EQ(reals, (std::array<float, 8>{0.5f, -1.25f, 3.0e10f, 1, 2, 4, 8, 16})) << name;
    bool warned = false;
    for (const auto& m : test::gShown)
      for (const auto& l : m.lines) warned = warned || l.find("Only Reading is allowed from existing file") != std::string::npos;
    EXPECT_EQ(warned, swapped) << name;
    ASSERT_EQ(closeMdFile(1), 0);
  }
}

TEST_F(MdFileTest, DamagedAndForeignFiles) {
  // A good file to damage.
  ASSERT_EQ(openMd(1, "good.oin", "NEW"), "EMPTY");
  std::int64_t f = 1;
  const std::int64_t at = IAMI03(f, 3000);
  std::vector<std::int64_t> data(3000, 7);
  std::int64_t ip = at;
  MAWI02(1, ip, 3000, data);
  ASSERT_EQ(closeMdFile(1), 0);
  const std::string good = test::readFile(dir_.file("good.oin"));
  auto variant = [&](const std::string& name, auto change) {
    std::string b = good;
    change(b);
    std::ofstream(dir_.file(name), std::ios::binary) << b;
  };
  // Takes the 4-byte address counted from 1, so single 9 is at byte 32, the element v[8] of the
  // first test.
  auto put32 = [](std::string& b, std::size_t single, std::int32_t v) { std::memcpy(&b[4 * (single - 1)], &v, 4); };
  variant("cut.oin", [](std::string& b) { b.resize(b.size() / 2); });
  // A count of 2 ends the record before the integer type. The file is then refused for integer
  // type 1 with -204, not as damaged.
  variant("count.oin", [&](std::string& b) { put32(b, 4, 2); });           // "VALDOR" count 2
  // Single 9 is the upper half of the used length, so 5 adds 5 * 2^32 words.
  variant("huge.oin", [&](std::string& b) { put32(b, 9, 5); });            // used length beyond the file
  variant("kind.oin", [&](std::string& b) { put32(b, 6, 0); });            // no words per double value
  variant("negative.oin", [&](std::string& b) { put32(b, 9, -1); });       // a negative used length
  variant("kindmax.oin", [&](std::string& b) { put32(b, 6, INT32_MAX); });  // a kind beyond every range
  variant("head.oin", [](std::string& b) { b.resize(20); });               // cut inside the first record
  variant("alloc.oin", [&](std::string& b) {  // IPL1 below IPLU
    std::int32_t count = 0;  // of "FILENAME": the name's words + 1, at single 14
    std::memcpy(&count, &b[4 * 13], 4);
    // With count = n + 1 the "ALLOCATE" header is at index 13 + count. Account word 5 is 12
    // further on, at index 25 + count, which is single 26 + count.
    put32(b, static_cast<std::size_t>(26 + count), 3);  // low half of account word 5
  });
  // Random bytes hold no control records, so the file counts as foreign, not damaged, and opens as
  // "OLD" without an error.
  std::string garbage(8192, '\0');
  std::mt19937 gen(5);
  for (char& c : garbage) c = static_cast<char>(gen());
  std::ofstream(dir_.file("garbage.oin"), std::ios::binary) << garbage;
  struct Case {
    const char* name;
    const char* status;
    std::int64_t ierr;
  };
  const Case cases[] = {{"cut.oin", "ERROR", -207},     {"count.oin", "ERROR", -204}, {"huge.oin", "ERROR", -207},
                        {"head.oin", "ERROR", -207},    {"alloc.oin", "ERROR", -207}, {"kind.oin", "ERROR", -207},
                        {"negative.oin", "ERROR", -207}, {"kindmax.oin", "ERROR", -207}, {"garbage.oin", "OLD", 0},
                        {"good.oin", "OLD", 0}};
  for (const Case& c : cases) {
    // A refused file leaves IERR negative, which would spoil the next case.
    DHSPAR().IERR = 0;
    EXPECT_EQ(openMd(1, c.name, "OLD"), c.status) << c.name;
    EXPECT_EQ(DHSPAR().IERR, c.ierr) << c.name;
    EXPECT_EQ(mdFileOpen(1), c.ierr == 0) << c.name;  // a refused file leaves the row closed
    if (mdFileOpen(1)) {
      DHSPAR().IERR = 0;
      ASSERT_EQ(closeMdFile(1), 0) << c.name;
    }
  }
  const auto l = lines();
  EXPECT_TRUE(has(l, " *** MD-FILE    1 HAS DAMAGED CONTROL INFORMATION: USED LENGTH BEYOND END OF FILE"));
  EXPECT_TRUE(contains(l, "HAS DAMAGED CONTROL INFORMATION: RECORD"));
  EXPECT_TRUE(has(l, " *** MD-FILE    1 HAS DAMAGED CONTROL INFORMATION: ALLOCATION ACCOUNT OUT OF RANGE"));
  EXPECT_TRUE(has(l, " *** MD-FILE    1 HAS DAMAGED CONTROL INFORMATION: KIND OF FILE OUT OF RANGE"));
  EXPECT_TRUE(has(l, " *** Integer data type in file:       1 cannot be processed by this library version."));
}

TEST_F(MdFileTest, ContinuationAddressMustLeadForward) {
  ASSERT_EQ(openMd(1, "x.oin", "NEW"), "EMPTY");
  // An "IEXT" record after "VALDOR  " that points back to address 1.
  std::int64_t a = 11;
  std::array<std::int32_t, 3> name{2051, 0, 0};
  std::memcpy(&name[1], "IEXT    ", 8);
  MAWS02(1, a, 3, name);
  // The count 3 includes itself; 1 and 0 are the lower and upper half of the continuation address.
  const std::array<std::int32_t, 3> v{3, 1, 0};
  MAWS02(1, a, 3, v);
  ASSERT_EQ(closeMdFile(1), 0);
  EXPECT_EQ(openMd(1, "x.oin", "OLD"), "ERROR");
  EXPECT_EQ(DHSPAR().IERR, -207);
  EXPECT_TRUE(has(lines(), " *** MD-FILE    1 HAS DAMAGED CONTROL INFORMATION: CONTINUATION ADDRESS OUT OF RANGE"));
}

TEST_F(MdFileTest, EndOfSessionWritesEveryBufferBack) {
  ASSERT_EQ(openMd(1, "end.oin", "NEW"), "EMPTY");
  std::vector<std::int64_t> w(500, 3);
  std::int64_t ip = 2000;
  MAWI02(1, ip, 500, w);
  CLOS02();
  ASSERT_EQ(DHSPAR().IERR, 0);
  const auto words = test::fileWords(dir_.file("end.oin"));
  ASSERT_GE(words.size(), 2500u);
  EXPECT_EQ(words[1999], 3);
  // The 500 words from address 2000 end at 2499, index 2498, so this is the last one written.
  EXPECT_EQ(words[2498], 3);
  // After the session no block may still be recorded in the hashing table, and the free ring must
  // hold as many buffers as the pool has; a smaller count would mean one was not given back.
  for (std::int64_t s = 0; s < hashSize(); ++s) ASSERT_EQ(slot(s), 0) << s;
  std::int64_t free = 0;
  for (std::int64_t x = nextOf(hashHead()); x != hashHead(); x = nextOf(x)) ++free;
  EXPECT_EQ(free, hW5());
}

}  // namespace
}  // namespace wr
