// tests/iffile/dhs/startup_test.cpp: the start-up of the data handling
// system and the version text.
#include "iffile/dhs/startup.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "common/ai_services.h"
#include "iffile/dhs_support.h"

namespace wr {
namespace {

using namespace dhs;
using test::resetAllDhs;

// Runs the start-up of the data handling system through OPEN00 and MDOP00 and compares the
// packets, accounts, error flags and printed lines it leaves with fixed values. The open helper
// varies counts, codes and units, while startAsToolkit supplies the usual ones. The state blocks
// outlive a single start, so a test that starts the system more than once calls resetAllDhs in
// between. The last test stands apart: it checks the version text that VERS00 builds from an
// installed service table.
class StartupTest : public test::DhsTest {
 protected:
  // OPEN00 with the toolkit's arguments but the counts given.
  std::int64_t open(std::int64_t ncda, std::int64_t nmdf, std::int64_t nsf, std::vector<std::int64_t> mnws,
                    std::vector<std::int64_t> mmdfu, std::int64_t nwr = 0) {
    DhsParams& p = DHSPAR();
    p.IPSWCD = p.IPSWMD = p.IPSWAL = p.IPSWSA = -1;
    // A negative nsf asks for restart mode, so the vectors take its magnitude: -3 gives three
    // entries, where a direct cast to size_t would ask for a huge vector.
    std::vector<std::int64_t> mnwsr(static_cast<std::size_t>(nsf < 0 ? -nsf : nsf), 64), msfu(mnwsr.size(), 0);
    const std::vector<std::int64_t> cd{10, 11};
    // OPEN00 writes the values it settled on back through these two, so they are members that a
    // test can read after the call.
    nwr_ = nwr;
    nsf_ = nsf;
    OPEN00(ncda, nmdf, nsf_, nwr_, mnwsr, mnws, cd, mmdfu, msfu);
    return p.IERR;
  }
  std::int64_t nwr_ = 0, nsf_ = 0;
};

TEST_F(StartupTest, NumbersOfTheToolkitsStartUp) {
  startAsToolkit();
  EXPECT_EQ(hNWR(), 1024);
  EXPECT_EQ(hW3(), 180);  // B = 178: rows of the MD-file and the CD storage, 30 entries
  EXPECT_EQ(hashSize(), 2909);
  EXPECT_EQ(hW5(), 968);
  EXPECT_EQ(hW2(), 3094);
  EXPECT_EQ(hNCDF(), 2);
  // The packets: the MD-file's row 1, master file row 2, CD-file row 3.
  EXPECT_EQ(rw(packetOf(1), 13), 2001);
  EXPECT_EQ(rw(packetOf(1), 14), 1);
  EXPECT_EQ(rw(packetOf(1), 15), kDirectMaxWords);
  EXPECT_EQ(rw(packetOf(2), 19), 1024 * 30);
  EXPECT_EQ(cdFilePacket(), packetOf(3));
  // CD-array 10: header, account of file 1, the CD-array table at 21..50,
  // the first chain block at 1022 and the first free word after it.
  EXPECT_EQ(ICDR00(10, 1), 1024);
  EXPECT_EQ(ICDR00(10, 2), 1021);
  EXPECT_EQ(ICDR00(10, 10), 21);
  std::array<std::int64_t, 10> acc{};
  std::int64_t ip = 11;
  NCDR01(10, ip, 10, acc);
  EXPECT_EQ(acc, (std::array<std::int64_t, 10>{1, 0, 0, 0, 1025, kDirectMaxWords + 1, 1025, 1022, 0, 0}));
  // CD-array k - 20 has its entry at word k, so word 30 is CD-array 10's own. Its chain block
  // starts at 1022 and is 1021 words long, which puts the first free word at 2043. The other 29
  // entries are still 1.
  for (std::int64_t k = 21; k <= 50; ++k) EXPECT_EQ(ICDR00(10, k), k == 30 ? 2043 : 1) << k;
  EXPECT_EQ(DHSPAR().IERR, 0);
  // The scratch MD-file got its header: "SCRATCH ", "ALLOCATE", "IEND    ".
  std::array<std::int32_t, 37> h{};
  ip = 1;
  MARS02(1, ip, 37, h);
  // A failed read would leave h at zero, so the test stops here. Words are 32 bits wide and an
  // 8-character text fills two: the one at h[1] ends in h[2], and the next number is h[3].
  ASSERT_EQ(DHSPAR().IERR, 0);
  EXPECT_EQ(h[0], 2051);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&h[1]), 8), "SCRATCH ");
  EXPECT_EQ(h[3], 6);
  EXPECT_EQ(h[5], 2001);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&h[10]), 8), "ALLOCATE");
  EXPECT_EQ(h[12], 21);
  EXPECT_EQ(h[13], 1);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&h[34]), 8), "IEND    ");
}

TEST_F(StartupTest, ChecksOfTheCountsAndUnits) {
  struct Case {
    std::int64_t ncda, nmdf;
    std::vector<std::int64_t> mnws, mmdfu;
    std::int64_t ierr;
  };
  const std::vector<std::int64_t> ones25(25, 1), zeros25(25, 0), ones26(26, 1), zeros26(26, 0);
  // The pairs sit on both sides of a limit: 200 and 201 CD-arrays, 25 and 26 MD-files. Nine
  // CD-arrays are refused with MD unit 12 but pass with -12 or 0, and code 0 is an error only when
  // the unit is not 0.
  const Case cases[] = {
      {200, 1, {1}, {12}, 0},   {201, 1, {1}, {12}, -2}, {30, 25, ones25, zeros25, 0}, {30, 26, ones26, zeros26, -3},
      {9, 1, {1}, {12}, -2},    {9, 1, {1}, {-12}, 0},   {9, 1, {1}, {0}, 0},          {30, 1, {0}, {12}, -1},
      {30, 1, {0}, {0}, 0},     {30, 2, {1}, {12}, -3},  // arrays shorter than the count
  };
  for (const Case& c : cases) {
    resetAllDhs();
    EXPECT_EQ(open(c.ncda, c.nmdf, 0, c.mnws, c.mmdfu), c.ierr) << c.ncda << " " << c.nmdf;
  }
  // A reserved packet keeps its code as given.
  resetAllDhs();
  ASSERT_EQ(open(30, 1, 0, {0}, {0}), 0);
  EXPECT_EQ(rw(packetOf(1), 14), 0);
  EXPECT_EQ(rw(packetOf(1), 11), -1);
  // lines() closes unit 6, so it is called once, after the last start; the messages looked for
  // come from the refused cases in the loop.
  const auto l = lines();
  EXPECT_TRUE(has(l, " *** MNWS(I)=0 I=       1 ILLEGAL FOR STANDARD VERSION ***"));
  EXPECT_TRUE(has(l, " *** ERROR RETURN FROM OPEN00 ***"));
  EXPECT_TRUE(has(l, "     ERROR FLAG = -3"));
}

TEST_F(StartupTest, BlockSizeArgument) {
  // A block size of 1 comes back as 1024, while 2048 is kept and also reaches the account of
  // CD-array 10.
  ASSERT_EQ(open(30, 1, 0, {1}, {12}, 1), 0);
  EXPECT_EQ(nwr_, 1024);
  resetAllDhs();
  ASSERT_EQ(open(30, 1, 0, {1}, {12}, 2048), 0);
  EXPECT_EQ(nwr_, 2048);
  EXPECT_EQ(hNWR(), 2048);
  EXPECT_EQ(ICDR00(10, 1), 2048);
}

TEST_F(StartupTest, RestartModeKeepsTheFilesAsTheyAre) {
  ASSERT_EQ(open(30, 1, -3, {1}, {12}), 0);
  EXPECT_EQ(nsf_, 3);
  EXPECT_EQ(DHSPAR().sfGiven, 3);
  EXPECT_EQ(rw(packetOf(1), 19), 0);  // no header written into the MD-file
  EXPECT_EQ(ICDR00(10, 2), 1021);     // ALRE03 wrote the chain block length
}

TEST_F(StartupTest, BufferAreaCheck) {
  struct Case {
    std::int64_t lengt, ierr;
  };
  // The refused area of 2058 words is exactly two buffers of 1029. 3106 is 1029 more than 2077, so
  // it adds one buffer, and that is enough.
  for (const Case c : {Case{2077, -2}, Case{3106, 0}}) {
    resetAllDhs();
    DHSPAR().IPSWMD = -1;
    hLENGT() = c.lengt;
    std::vector<std::int64_t> maxl(1);
    MDOP00(1, 1024, std::vector<std::int64_t>{1}, std::vector<std::int64_t>{12}, maxl);
    EXPECT_EQ(DHSPAR().IERR, c.ierr) << c.lengt;
  }
  const auto l = lines();
  EXPECT_TRUE(has(l, " *** BUFFER AREA    2058 WORDS TOO SMALL FOR BUFFER SIZE 1029 WORDS ***"));
  EXPECT_TRUE(has(l, " *** ERROR RETURN FROM MDOP00 ***"));
}

TEST_F(StartupTest, ControlLinesWhenSwitchedOn) {
  std::int64_t nsf = 0, nwr = 0;
  const std::vector<std::int64_t> one{1}, unit{12}, cd{10, 11};
  // Calls OPEN00 directly because the open helper sets the print switches to -1, which would
  // silence the lines checked here.
  OPEN00(30, 1, nsf, nwr, {}, one, cd, unit, {});
  ASSERT_EQ(DHSPAR().IERR, 0);
  const auto l = lines();
  EXPECT_TRUE(has(l, "1    CONTROL INFORMATION FROM VALDOR DATA HANDLING SYSTEM."));
  EXPECT_TRUE(contains(l, "     MD-FILE    1 OPENED ON UNIT  12 WITH INDEX   1 MAX LENGTH="));
  EXPECT_TRUE(has(l, "     HASHING TABLE WITH   2909 ENTRIES AT INDEX  180"));
  EXPECT_TRUE(contains(l, "     MASTER-FILE AND CD-FILE OPENED ON UNITS  10 AND  11 FOR   30 CD-ARRAYS WITH BLOCKSIZE   1024"));
  EXPECT_TRUE(has(l, "     ALLOCATION ACCOUNT OPENED FOR MD-FILE NO.   1"));
}

// Stands in for the library's version record. It is passed on as a plain AiRoutine, so its
// parameter list must match the type the caller casts back to.
void versionRoutine(FText key, FText title, FText version, FText impupd, FText notes, FText date) {
  putText(key, "VALDORD");
  putText(title, "General Finite Element Library");
  putText(version, "8.4-02");
  putText(impupd, " ");
  putText(notes, " ");
  putText(date, "19-MAR-2019");
}

TEST_F(StartupTest, VersionTextFromTheLibrarysRecord) {
  AiServices s;
  s.fncb = [](std::string_view name, AiRoutine& routine, int& convention, int& status) {
    routine = trimmedView(name) == "VERSION_4" ? reinterpret_cast<AiRoutine>(&versionRoutine) : nullptr;
    convention = 1;
    status = routine ? 0 : 1;
  };
  installAiServices(s);
  // The expected text is 30 characters long, so any position left unwritten would show as '?'.
  std::string text(30, '?');
  VERS00(FText(text));
  // Puts a default table back so that later tests do not find versionRoutine.
  installAiServices(AiServices{});
  EXPECT_EQ(text, "VALDOR 8.4-02 /19-MAR-2019/DP ");
}

}  // namespace
}  // namespace wr
