// tests/common/datdef_test.cpp: component names by result type and number,
// and the reports of CMPNAM.
#include "common/datdef.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "common/ai_services.h"
#include "common/messag.h"
#include "support/common_support.h"

namespace wr {
namespace {

// Runs CMPNAM under a small fixture and checks three results together: the names it writes, the
// status it returns and the messages it sends. The fixture installs captureMsgo as the message
// service, so message text collects in lines and the kind of a flush in kinds. Both vectors
// outlive a single test and are emptied before the next one starts. The statuses seen here are 0
// for success, -1 for an unknown type and -2 for a component out of range.
std::vector<std::string> lines;  // message lines as queued, prefix removed
std::vector<int> kinds;          // kinds of the flushes

// Kind -1 carries a line of text; for other kinds just the number is kept. The first 6 characters
// are cut off as the prefix. The size test is needed because substr(6) throws on a shorter view,
// so such a line is stored as empty.
void captureMsgo(int kind, int, std::string_view text) {
  if (kind == -1) {
    const std::string_view t = trimmedView(text);
    lines.emplace_back(t.size() > 6 ? t.substr(6) : std::string_view{});
  } else {
    kinds.push_back(kind);
  }
}

class CmpnamTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetMessagForTest();
    AiServices s;
    s.msgo = &captureMsgo;
    installAiServices(s);
    test::startMessages();
    // Cleared after startMessages, so that whatever it may send through captureMsgo does not count
    // as output of CMPNAM.
    lines.clear();
    kinds.clear();
  }
  // Default services replace the captureMsgo pointer, so later tests in the same program do not
  // write into these vectors.
  void TearDown() override { installAiServices(AiServices{}); }

  // Names of components `comps` of type `ityp` at `length` characters,
  // every element starting as "?".
  std::vector<std::string> names(int ityp, const std::vector<int>& comps, int& istat,
                                 std::size_t length = 8) {
    std::vector<std::string> out(comps.size(), std::string(length, '?'));
    CMPNAM(ityp, static_cast<int>(comps.size()), comps, out, istat);
    return out;
  }
};

struct TypeTable {
  int ityp;
  std::vector<std::string> names;
};

const std::vector<std::string> kMotion{"X", "Y", "Z", "RX", "RY", "RZ"};

TEST_F(CmpnamTest, EveryComponentNameOfEveryType) {
  const std::vector<TypeTable> tables{
      {1, kMotion},
      {2, kMotion},
      {3, kMotion},
      {4, {"SIGXX",  "SIGYY",  "SIGZZ",  "TAUXY",  "TAUXZ",  "TAUYZ",  "SIGMX",  "SIGMY",  "SIGBYX",
           "SIGBZX", "SIGBXY", "SIGBZY", "SIGBXZ", "SIGBYZ", "TAUBXY", "TAUBXZ", "TAUBYX", "TAUBYZ",
           "TAUBZX", "TAUBZY", "TAUTXY", "TAUTXZ", "TAUTZY", "SIGRR",  "TAURZ",  "HOOP",   "COMP27",
           "COMP28", "COMP29", "SIGEQU", "SIGP1",  "SIGP2",  "SIGP3"}},
      {5, {"EPSXX",  "EPSYY",  "EPSZZ",  "GAMXY",  "GAMXZ",  "GAMYZ",  "EPSMX",  "EPSMY",  "EPSBYX",
           "EPSBZX", "EPSBXY", "EPSBZY", "EPSBXZ", "EPSBYZ", "GAMBXY", "GAMBXZ", "GAMBYX", "GAMBYZ",
           "GAMBZX", "GAMBZY", "GAMTXY", "GAMTXZ", "GAMTZY", "EPSRR",  "GAMRZ",  "HOOP"}},
      {6, {"NXX", "NXY", "NXZ", "NYX", "NYY", "NYZ", "NZX", "NZY", "NZZ", "MXX", "MXY", "MXZ", "MYX",
           "MYY", "MYZ", "MZX", "MZY", "MZZ", "NXXE"}},
      {7, {"FX", "FY", "FZ", "MX", "MY", "MZ"}},
  };
  for (const TypeTable& t : tables) {
    SCOPED_TRACE(t.ityp);
    EXPECT_EQ(componentCount(t.ityp), static_cast<int>(t.names.size()));
    std::vector<int> comps(t.names.size());
    // Component numbers start at 1, so names[i] belongs to component i + 1; for type 6, index 18
    // is component 19, "NXXE".
    std::iota(comps.begin(), comps.end(), 1);
    int istat = 99;
    const std::vector<std::string> got = names(t.ityp, comps, istat);
    EXPECT_EQ(istat, 0);
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], padded(t.names[i], 8));
  }
  EXPECT_TRUE(lines.empty());  // placeholders 27..29 are valid components
}

TEST_F(CmpnamTest, NamesAreCutOrPaddedToTheCallersLength) {
  int istat = 1;
  EXPECT_EQ(names(4, {1}, istat, 4)[0], "SIGX");
  EXPECT_EQ(names(2, {3, 6}, istat, 10), (std::vector<std::string>{"Z         ", "RZ        "}));
  EXPECT_EQ(istat, 0);
}

TEST_F(CmpnamTest, ComponentOutOfRangeStopsWithAWarning) {
  int istat = 0;
  // 19 is the last valid component of type 6. 20 still gets a dummy name but stops the loop, so
  // the third element keeps its fill although component 1 is valid.
  const std::vector<std::string> got = names(6, {19, 20, 1}, istat);
  EXPECT_EQ(istat, -2);
  EXPECT_EQ(got, (std::vector<std::string>{"NXXE    ", "COMP20  ", "????????"}));
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "DATDEF::CMPNAM WARNING: Comp. 20, result type 6 is out of range [1,19].",
                       "Dummy component name generated: COMP20"}));
  EXPECT_EQ(kinds, (std::vector<int>{0}));  // severity 1: information

  lines.clear();
  EXPECT_EQ(names(4, {34}, istat)[0], "COMP34  ");
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "DATDEF::CMPNAM WARNING: Comp. 34, result type 4 is out of range [1,33].",
                       "Dummy component name generated: COMP34"}));
  EXPECT_EQ(names(7, {0}, istat)[0], "COMP0   ");
  EXPECT_EQ(istat, -2);
  EXPECT_EQ(names(1, {-2}, istat)[0], "COMP-2  ");
  EXPECT_EQ(istat, -2);
}

TEST_F(CmpnamTest, UnknownTypeIsReportedAndWritesNothing) {
  // The two values just outside the range 1 to 7. lines is emptied on each pass but kinds is not,
  // which is why two flushes are expected after the loop.
  for (int ityp : {8, 0}) {
    lines.clear();
    int istat = 0;
    const std::vector<std::string> got = names(ityp, {1}, istat);
    EXPECT_EQ(istat, -1);
    EXPECT_EQ(got[0], "????????");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].rfind("SPECIFIED RESULT TYPE:", 0), 0u);
    EXPECT_NE(lines[0].find(" " + std::to_string(ityp) + " IS UNKNOWN,"), std::string::npos);
    EXPECT_EQ(lines[1], "IT SHOULD BE IN THE REGION [1,7].");
    EXPECT_EQ(lines[2], "REPORTED BY ROUTINE \"CMPNAM\".");
  }
  EXPECT_EQ(kinds, (std::vector<int>{1, 1}));  // severity 3, lowered to 2: warning
}

TEST_F(CmpnamTest, NoComponentsAskedForGivesNothing) {
  std::vector<std::string> out(1, "keep");
  int istat = 5;
  // out already holds text, so a count of 0 or less must leave it alone and still set the status.
  CMPNAM(4, 0, std::vector<int>{1}, out, istat);
  EXPECT_EQ(istat, 0);
  EXPECT_EQ(out[0], "keep");
  CMPNAM(4, -3, std::vector<int>{1}, out, istat);
  EXPECT_EQ(istat, 0);
  EXPECT_EQ(out[0], "keep");
  EXPECT_TRUE(lines.empty());
}

}  // namespace
}  // namespace wr
