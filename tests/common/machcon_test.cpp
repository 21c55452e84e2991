// tests/common/machcon_test.cpp: machine constants and SETERR's records and program ends.
#include "common/machcon.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "common/ai_services.h"
#include "common/messag.h"
#include "platform/fixed_text.h"
#include "platform/program_end.h"
#include "platform/record_io.h"
#include "support/common_support.h"
#include "support/test_support.h"

namespace wr {
namespace {

// Holds the machine-constant tables to their exact values, and SETERR to the records it writes on
// unit 6 before it ends the program. Calls that end the program run inside test::exitCodeOf, which
// returns the exit code so that the test can go on and read the records. Where a loop ends the
// program several times, SetUp is run again at the top of a pass so that the records read belong
// to that call.
class Machcon : public test::NumericalTest {};

TEST_F(Machcon, TablesAreBitExact) {
  const std::uint64_t d[5] = {0x00100000000F383CULL, 0x7FEFFFFFFFBE12CAULL, 0x3CA0000000000002ULL,
                              0x3CB0000000000002ULL, 0x3FD34413509F79FFULL};
  const std::uint32_t r[5] = {0x00800001U, 0x7F000000U, 0x33800000U, 0x34000000U, 0x3E9A2099U};
  for (int i = 1; i <= 5; ++i) {
    // Compared as bits, since a tolerance would accept a neighbouring value. The functions count
    // from 1, the arrays here from 0.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(D1MACH(i)), d[i - 1]) << i;
    EXPECT_EQ(std::bit_cast<std::uint32_t>(RMACHC(i)), r[i - 1]) << i;
  }
  EXPECT_EQ(R1MACH(3), 5.9604645e-08f);
  const int want[16] = {5, 6, 7, 6, 32, 4, 2, 31, 2147483647, 2, 24, -127, 127, 56, -127, 127};
  for (int i = 1; i <= 16; ++i) EXPECT_EQ(I1MACH(i), want[i - 1]) << i;
}

TEST_F(Machcon, I1machOutOfBoundsEndsWithCodeOne) {
  // The two numbers just outside the valid range 1 to 16.
  for (int i : {0, 17}) {
    SetUp();
    EXPECT_EQ(test::exitCodeOf([&] { (void)I1MACH(i); }), 1);
    // The leading 1 is the Fortran carriage control for a new page. This stop has exit code 1,
    // whereas the SETERR tests expect kNumericalErrorExit.
    EXPECT_EQ(unit6(), "1ERROR    1 IN I1MACH - I OUT OF BOUNDS\n");
  }
}

// Recoverable (1) and fatal (2) errors alike: the two records on unit 6,
// nothing through the message module, the stop actions run, and the
// program ends with a non-zero exit code.
TEST_F(Machcon, BothOptionsEndTheProgramAfterTheirRecords) {
  const std::string text = "DGAMMA  ANSWER LT HALF PRECISION";
  // The recording queue replaces services shared by the whole process, so the present ones are
  // kept here and put back at the end.
  const AiServices saved = aiServices();
  for (int iopt : {1, 2}) {
    SCOPED_TRACE(iopt);
    SetUp();
    resetMessagForTest();
    test::installRecordingQueue(saved);
    test::startMessages();
    // An action that did not run would leave the -1 in place.
    int stopped = -1;
    registerStopAction("database", [&](int code) { stopped = code; });
    // The length is passed separately from the text; the next test shows that a length of 0 is
    // itself an error.
    EXPECT_EQ(test::exitCodeOf([&] { SETERR(text, static_cast<int>(text.size()), 3, iopt); }),
              kNumericalErrorExit);
    EXPECT_NE(kNumericalErrorExit, 0);
    EXPECT_EQ(stopped, kNumericalErrorExit);
    EXPECT_EQ(test::unit6Records(dir_),
              (std::vector<std::string>{" ERROR    3 IN ", "+" + std::string(14, ' ') + padded(text, 72)}));
    EXPECT_TRUE(test::gQueued.empty());
    EXPECT_TRUE(test::gShown.empty());
  }
  resetMessagForTest();
  installAiServices(saved);
}

// A misuse is reported under SETERR's own number first. With a usable length, the caller's message
// follows in its normal two records; with length 0 there is no text to show, so the report stands
// alone. The 23 is the length of the message passed in.
TEST_F(Machcon, MisusesAreFatalWithTheirBlocks) {
  const std::string follows = "\n\n THE CURRENT ERROR MESSAGE FOLLOWS\n\n\n\n";
  const std::string msg = padded("D9LGMC  X MUST BE GE 10", 72);
  struct Case {
    int length, nerr, iopt;
    std::string want;
  } cases[] = {
      {0, 3, 2, "ERROR    1 IN SETERR - MESSAGE LENGTH NOT POSITIVE.\n"},
      {23, 0, 2,
       "ERROR    2 IN SETERR - CANNOT HAVE NERR=0" + follows + " ERROR    0 IN \n+" +
           std::string(14, ' ') + msg + "\n"},
      {23, 12345, 3,
       "ERROR    4 IN SETERR - BAD VALUE FOR IOPT" + follows + " ERROR **** IN \n+" +
           std::string(14, ' ') + msg + "\n"},
  };
  for (const Case& c : cases) {
    SetUp();
    EXPECT_EQ(test::exitCodeOf([&] { SETERR("D9LGMC  X MUST BE GE 10", c.length, c.nerr, c.iopt); }),
              kNumericalErrorExit);
    EXPECT_EQ(unit6(), c.want) << c.nerr;
  }
}

TEST_F(Machcon, OnlyTheFirst72CharactersAreWritten) {
  const std::string text = std::string(72, 'A') + "BBBBBBBB";
  // Length 80 is accepted without a report of misuse; the eight B characters are dropped.
  EXPECT_EQ(test::exitCodeOf([&] { SETERR(text, 80, 7, 1); }), kNumericalErrorExit);
  EXPECT_EQ(unit6(), " ERROR    7 IN \n+" + std::string(14, ' ') + std::string(72, 'A') + "\n");
}

}  // namespace
}  // namespace wr
