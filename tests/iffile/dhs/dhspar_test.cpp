// tests/iffile/dhs/dhspar_test.cpp: DHSPAR and IDHS00, the packet queries,
// the memory services; the messages, trace and byte-order modes; text
// records.
#include "iffile/dhs/dhspar.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "iffile/dhs/dhs_internal.h"
#include "iffile/dhs/dhsmsg.h"
#include "iffile/dhs/textrec.h"
#include "iffile/dhs_support.h"

namespace wr {
namespace {

using namespace dhs;

// Adds nothing to the base fixture and does not call startAsToolkit(), so the tests meet the
// parameters as the base set-up leaves them.
class DhsParTest : public test::DhsTest {};

// Option 2 reads a parameter. An unrecognised name leaves the argument alone, so -99999 would come
// back and fail the comparison.
std::int64_t get(const char* name) {
  std::int64_t v = -99999;
  IDHS00(name, v, 2);
  return v;
}

TEST_F(DhsParTest, DefaultsByName) {
  struct Case {
    const char* name;
    std::int64_t value;
  };
  // Logical parameters are read as 1 or 0, as LZERO shows.
  const Case cases[] = {{"IERR", 0},      {"IW", 6},        {"MAXSUB", 36},   {"NWORK", 1000000},
                        {"NIWORK", 1000000}, {"IPSW05", 0},  {"IPSWMD", 0},    {"LENGT", 1000000},
                        {"NWR", 1024},    {"NMDF", 0},      {"NCDA", 0},      {"NWS", 64},
                        {"NIPRL", 1},     {"LENEXT", 0},    {"NBYIN", 8},     {"LMASY", 0},
                        {"LASY", 0},      {"LZERO", 1},     {"IZERO", 0},     {"DIRTRA", 16000},
                        {"MEMV", 0}};
  for (const Case& c : cases) EXPECT_EQ(get(c.name), c.value) << c.name;
  EXPECT_EQ(hdr(9), 19);
}

TEST_F(DhsParTest, SettingConfirmsRefusesAndIgnores) {
  std::int64_t v = 5000;
  // Option 1 sets a parameter, and trailing blanks in the name do not count.
  IDHS00("DIRTRA  ", v, 1);
  EXPECT_EQ(DHSPAR().DIRTRA, 5000);
  v = 2;
  IDHS00("LZERO", v, 1);  // neither 0 nor 1: nothing at all
  EXPECT_TRUE(DHSPAR().LZERO);
  v = 7;
  // NCDA can be read but not set: the value stays 0 and a message says so, without touching IERR.
  IDHS00("NCDA", v, 1);
  EXPECT_EQ(DHSPAR().NCDA, 0);
  IDHS00("IPSWXX", v, 1);  // an unknown print switch: nothing
  IDHS00("IPSWAL", v, 1);
  EXPECT_EQ(DHSPAR().IPSWAL, 7);
  // 134217728 numbers of 8 bytes are 2^30 bytes, hence exactly 1.00 GB.
  v = 134217728;
  IDHS00("LENEXT", v, 1);
  EXPECT_DOUBLE_EQ(DHSPAR().lenextGb, 1.0);
  // The request for 2000000 is cut to the capacity, and the confirmation prints the 1000000 in
  // force, not the number asked for.
  v = 2000000;
  IDHS00("LENGT", v, 1);  // never above the fixed area
  EXPECT_EQ(hLENGT(), kAreaCapacity);
  v = 0;
  IDHS00("LZERO", v, 1);
  EXPECT_FALSE(DHSPAR().LZERO);
  v = 3;
  // Option 3 neither sets nor reads. This call and the unknown name after it are reported in print
  // only: v keeps its 3 and IERR stays 0.
  IDHS00("IERR", v, 3);
  IDHS00("BOGUS", v, 2);
  EXPECT_EQ(v, 3);
  EXPECT_EQ(DHSPAR().IERR, 0);
  const auto l = lines();
  EXPECT_TRUE(has(l, "     Direct transfer:   IDRTRA =  5000"));
  EXPECT_TRUE(has(l, "     Not allowed to change parameter: NCDA"));
  EXPECT_TRUE(has(l, " *** ERROR return from IDHS00 ***"));
  EXPECT_TRUE(has(l, "     Extended buffer:   LENEXT =   134217728 Numbers    1.00 GB"));
  EXPECT_TRUE(has(l, "     Buffer area:       LENGT  =     1000000"));
  EXPECT_TRUE(has(l, "     Files Not cleared: LZERO  =       F"));
  EXPECT_TRUE(has(l, "     Option value not recognized :         3"));
  EXPECT_TRUE(has(l, "     Parameter name not recognized :BOGUS"));
  EXPECT_TRUE(contains(l, "Entering IDHS00: CPAR=LENEXT IPAR= 134217728 IOP=   1"));
  EXPECT_FALSE(contains(l, "IPSWXX"));
}

TEST_F(DhsParTest, PrintUnitLineGoesToTheNewUnit) {
  // Unit 44 has to be open before IW is changed, because the confirmation of the change is already
  // written there.
  ASSERT_EQ(rio::open(44, {.file = dir_.file("iw44")}), 0);
  std::int64_t v = 44;
  IDHS00("IW", v, 1);
  EXPECT_EQ(DHSPAR().IW, 44);
  // Closed before the file is read back, so that its text is complete.
  EXPECT_EQ(rio::close(44), 0);
  EXPECT_EQ(test::readFile(dir_.file("iw44")), "     Print unit:        IW     =    44\n");
}

TEST_F(DhsParTest, PacketQueries) {
  // Two files exist from here on, which makes file 3 further down an invalid number.
  hNMDF() = 2;
  const std::int64_t ind = packetOf(1);
  // The last digit of word 13 acts as a divisor of word 14 in the checks below: 2001 gives 1 / 1 =
  // 1, while 2002 gives 1 / 2 = 0, which is raised to 1. MDIP02 returns the leading 2.
  rw(ind, 13) = 2001;
  rw(ind, 14) = 1;
  // Word 15 at zero means that the file is not open; NWSI02 then answers 0 whatever word 14 holds.
  rw(ind, 15) = 0;
  EXPECT_EQ(MDIP02(1), 2);
  EXPECT_EQ(MDPR02(1), 1);
  EXPECT_EQ(NWSI02(1), 0);  // not open
  rw(ind, 15) = 5000;
  EXPECT_EQ(NWSI02(1), 1);
  rw(ind, 14) = -512;
  EXPECT_EQ(NWSI02(1), -512);
  rw(ind, 13) = 2002;
  rw(ind, 14) = 1;
  EXPECT_EQ(NWSI02(1), 1);  // 1 / 2 is 0: granule 1
  // These calls come last because the error sticks: MDIP02(1) gave 2 above and gives 0 once IERR
  // is -1.
  EXPECT_EQ(NWSI02(3), 0);
  EXPECT_EQ(DHSPAR().IERR, -1);
  EXPECT_EQ(MDIP02(1), 0);  // nothing more once IERR is negative
  const auto l = lines();
  EXPECT_TRUE(has(l, " *** ERROR RETURN FROM NWSI02 ***"));
  EXPECT_TRUE(has(l, "     ERROR FLAG = -1"));
  EXPECT_TRUE(has(l, "      IFILE=    3"));
}

TEST_F(DhsParTest, MemoryServices) {
  std::int64_t freeph = 0, totph = 0, pagef = 0, freeas = 0, status = 0;
  // The figures depend on the machine, so only their signs and their order are checked.
  MEMS00(freeph, totph, pagef, freeas, status);
  EXPECT_EQ(status, 0);
  EXPECT_GT(totph, 0);
  EXPECT_LE(freeph, totph);
  EXPECT_GT(freeas, 0);
  std::int64_t size = 10000, offset = 0;
  VMAB00(size, offset);
  EXPECT_GE(size, 10000);
  // VMAB00 counts in bytes and VMAW00 in words: the same block is at 8000000 for the first and
  // 1000000 for the second.
  EXPECT_EQ(offset, kAreaCapacity * 8);
  // The mark shows that the second request neither moves nor clears the block.
  W(kExtFirst + 5) = 42;  // the block is the area words beyond the area
  std::int64_t woff = 0;
  VMAW00(10, woff);  // the same block
  EXPECT_EQ(woff, kAreaCapacity);
  EXPECT_EQ(W(kExtFirst + 5), 42);
  // The release takes the byte offset. Afterwards ext is null, so words from kExtFirst on must not
  // be used.
  VMFR00(offset);
  EXPECT_EQ(controlArea().ext, nullptr);
  EXPECT_TRUE(contains(lines(), "     Total physical memory     ="));
}

TEST_F(DhsParTest, MessageRoutines) {
  CMSG00("");
  std::array<std::int32_t, 20> words{};
  for (int k = 0; k < 20; ++k) std::memcpy(&words[static_cast<std::size_t>(k)], "ABCD", 4);
  // The count is in characters, and only whole words of four are printed: 1 / 4 gives none, so the
  // line is blank, and 61 / 4 gives 15 words, or 60 characters. Lines are filled to 120.
  CMSW00(1, words);
  CMSW00(61, words);
  EXPECT_EQ(MSGW00(), 0);
  const auto l = lines();
  ASSERT_GE(l.size(), 7u);
  EXPECT_EQ(l[0], " ROUTINE CMSG00 CALLED:");
  EXPECT_EQ(l[1], " ");
  EXPECT_EQ(l[3], " " + std::string(120, ' '));
  std::string sixty;
  for (int k = 0; k < 15; ++k) sixty += "ABCD";
  EXPECT_EQ(l[5], " " + sixty + std::string(60, ' '));
  EXPECT_EQ(l[6], " DUMMY ROUTINE MSGW00 CALLED:");
}

TEST_F(DhsParTest, TraceFollowsTheSwitchMagnitude) {
  currentRequest().op = 2;
  DHSPAR().IPSWMD = -2;
  // Magnitude 2 is not enough for this trace, magnitude 3 is; the sign makes no difference to
  // that.
  TRAC02(2);
  EXPECT_TRUE(lines().empty());
  // Unit 6 is opened anew after lines() has read it. Three lines must follow: one heading, then
  // one for each of the two calls.
  ASSERT_EQ(test::openUnit6(dir_), 0);
  DHSPAR().IPSWMD = -3;
  TRAC02(2);
  currentRequest().op = 3;  // an error is traced whatever the switches
  DHSPAR().IPSWMD = 0;
  TRAC02(3);
  const auto l = lines();
  ASSERT_EQ(l.size(), 3u);
  EXPECT_EQ(l[0].substr(0, 52), " TEXT OP UNIT INDX    N      IP   IA    INDI    IST ");
  EXPECT_EQ(l[1].substr(0, 8), " IBRD  2");
  EXPECT_EQ(l[2].substr(0, 8), " IERR  3");
}

TEST_F(DhsParTest, ByteOrderModes) {
  // Mode 0 only asks, and -2 is the answer while no mode has been set. Numbers 0 and 101 fall
  // outside the table at either end.
  EXPECT_EQ(SWAP00(0, 5), -2);
  EXPECT_EQ(SWAP00(2, 5), 2);
  EXPECT_EQ(SWAP00(0, 5), 2);
  EXPECT_EQ(SWAP00(1, 101), -2);  // no mode beyond the table
  EXPECT_EQ(SWAP00(0, 0), -2);
}

TEST(TextRecords, PackAndUnpack) {
  std::array<std::int32_t, 24> w{};
  std::string name = "SCRATCH ";
  std::int64_t nchar = 0, nwords = 0;
  TXWD73(FText(name), nchar, w, nwords, 1);
  EXPECT_EQ(nchar, 8);
  EXPECT_EQ(nwords, 3);
  // The first word holds the record length in words plus 256 times the number of characters: 3 +
  // 256 * 8 = 2051, the 3 being this word and two words of text.
  EXPECT_EQ(w[0], 2051);
  EXPECT_EQ(std::memcmp(&w[1], "SCRATCH ", 8), 0);
  std::string back(12, '?');
  TXWD73(FText(back), nchar, w, nwords, 2);
  EXPECT_EQ(back, "SCRATCH     ");
  EXPECT_EQ(nchar, 8);
  std::string hundred(100, 'x');
  TXWD73(FText(hundred), nchar, w, nwords, 1);
  // Text is cut at 80 characters, which take 1 + 80 / 4 = 21 words.
  EXPECT_EQ(nchar, 80);
  EXPECT_EQ(nwords, 21);
  // A room too small is never written past.
  std::array<std::int32_t, 2> two{};
  TXWD73(FText(name), nchar, two, nwords, 1);
  // The length needed is still returned, so a caller can compare it with the room it gave.
  EXPECT_EQ(nwords, 3);
  // Refused records: blank text, NCHAR 0, NWORDS as read.
  struct Case {
    std::int32_t first;
    std::int64_t nwords;
  };
  // Five characters need 3 words, so lengths 1 and 2 contradict the count. The others fail on no
  // characters, on 84 characters, which is over the limit of 80, and on a negative first word.
  const Case refused[] = {{1 + 256 * 5, 1}, {2 + 256 * 5, 2}, {3 + 256 * 0, 3}, {22 + 256 * 84, 22}, {-5, -5}};
  for (const Case& c : refused) {
    w[0] = c.first;
    std::string t(8, 'z');
    TXWD73(FText(t), nchar, w, nwords, 2);
    EXPECT_EQ(t, std::string(8, ' ')) << c.first;
    EXPECT_EQ(nchar, 0) << c.first;
    EXPECT_EQ(nwords, c.nwords) << c.first;
  }
  std::string untouched = "same";
  TXWD73(FText(untouched), nchar, w, nwords, 3);
  EXPECT_EQ(untouched, "same");
  // A name's record: 8 characters, blank-padded or cut.
  for (const auto& [given, stored] : {std::pair{"IEND", "IEND    "}, std::pair{"ALLOCATES", "ALLOCATE"}}) {
    const std::array<std::int32_t, 3> r = nameRecord(given);
    EXPECT_EQ(r[0], 2051) << given;
    EXPECT_EQ(std::memcmp(&r[1], stored, 8), 0) << given;
  }
}

TEST_F(DhsParTest, TextOfASwappedFileIsPutRight) {
  std::array<std::int32_t, 3> rec{2051, 0, 0};
  // The bytes of each 4-byte word are reversed on their own: DLAV becomes VALD, and RO with two
  // blanks becomes two blanks and OR. The first word is already in readable order.
  std::memcpy(&rec[1], "DLAVRO  ", 8);
  EXPECT_EQ(SWTX02(1, rec), 0);  // not swapped: nothing
  SWAP00(2, 1);
  EXPECT_EQ(SWTX02(1, rec), 3);
  EXPECT_EQ(std::memcmp(&rec[1], "VALD  OR", 8), 0);
}

}  // namespace
}  // namespace wr
