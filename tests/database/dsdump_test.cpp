// tests/database/dsdump_test.cpp: the DS dump: its sections after a fatal error, area checks.
#include <limits>
#include <string>

#include "database/ds_internal.h"
#include "database/ds_layers_fixture.h"

namespace wr::test {
namespace {

class DsDumpTest : public DsLayerTest {
 protected:
  void SetUp() override {
    DsLayerTest::SetUp();
    tab = table("TRC");
    fNum = field("TRC.NUM", JIVAR);
    int st = 0;
    DEDCID(st);
    for (int i = 0; i < 3; ++i) recs[i] = newRecord(tab);
  }
  // One section written to a file of our own, read back.
  std::string section(int s) {
    const std::string file = dir_.file("part.txt");
    rio::OpenSpec spec;
    spec.file = file;
    spec.status = "REPLACE";
    EXPECT_EQ(rio::open(20, spec), 0);
    DSIDMP(-20, s);
    rio::close(20);
    return readFile(file);
  }
  static int count(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
    return n;
  }
  int tab = 0, fNum = 0;
  int recs[3] = {};
};

TEST_F(DsDumpTest, FatalErrorWritesTheFullDump) {
  int v = 0;
  EXPECT_EQ(exitCodeOf([&] { DSXI1(JINS, tab, recs[0], fNum, v); }), 1);
  const std::string dump = readFile(dir_.file("dsdump.dmp"));
  ASSERT_FALSE(dump.empty());
  EXPECT_EQ(dump.find("\n DATA STRUCTURE SYSTEM (DS)   "), 0u);
  for (const char* heading :
       {"FORTRAN PARAMETERS", "COMMON BLOCK CONTROL TABLE",
        "PAGES IN COMMON BLOCK", "DIRECTORIES IN COMMON BLOCK", "TABLES TABLE", "FIELDS TABLE",
        "RECORD ACCESS TABLE  -  KEY INFORMATION", "VIRTUAL DATA ARRAY", "NAME and DESCRIPTION"})
    EXPECT_NE(dump.find(std::string(" ") + heading + "\n " + std::string(std::string(heading).size(), '-')),
              std::string::npos)
        << heading;
  EXPECT_EQ(dump.find("DELETED AREA LIST"), std::string::npos);
  for (const char* item : {"JDSVNO =      941101", "JSIZIA =     2097152", "ICHCK  =           5",
                           "ADM. COMMON", "ADM. ICDIR=1", "TXDIR  = Test directory",
                           "TRC.NUM", "VAR.POINT"})
    EXPECT_NE(dump.find(item), std::string::npos) << item;
  // One line per frame: heading, underline, column titles, 512 frames, blank.
  const std::size_t from = dump.find(" PAGES IN COMMON BLOCK");
  const std::size_t to = dump.find(" DIRECTORIES IN COMMON BLOCK");
  ASSERT_LT(from, to);
  EXPECT_EQ(count(dump.substr(from, to - from), "\n"), 3 + 512 + 1);
}

TEST_F(DsDumpTest, AreaWalkNamesOwnersAndFindsABrokenTail) {
  std::string areas = section(6);
  EXPECT_EQ(count(areas, "TRC "), 3);
  EXPECT_EQ(areas.find("TAIL-ADR"), std::string::npos);
  EXPECT_EQ(areas.find("HEAD-ADR"), std::string::npos);
  // Break the tail word of the second record.
  const int m = dsAreaMem(recs[1]);
  dsW(m + dsW(m + ds::aLEN) - 1) = 12345;
  areas = section(6);
  EXPECT_EQ(count(areas, "TAIL-ADR"), 1);
}

TEST_F(DsDumpTest, DeletedAreaListFollowsTheChain) {
  DSRECD(tab, recs[1]);
  const std::string list = section(7);
  EXPECT_NE(list.find("DELETED AREA LIST"), std::string::npos);
  EXPECT_NE(list.find(std::to_string(-recs[1])), std::string::npos);
  EXPECT_EQ(list.find("-ADR"), std::string::npos);
  // The walk shows the deleted area without an owner.
  const std::string areas = section(6);
  EXPECT_EQ(count(areas, "TRC "), 2);
}

// A head word of the most negative integer (read from a damaged file) is
// shown as its magnitude and flagged, in the area walk and the deleted list.
TEST_F(DsDumpTest, AHeadOfTheMostNegativeIntegerIsShownAndFlagged) {
  DSRECD(tab, recs[1]);
  const int m = dsAreaMem(recs[1]);
  dsW(m + ds::aHEAD) = std::numeric_limits<int>::min();
  const std::string areas = section(6);
  const std::size_t at = areas.find(" 2147483648 ");
  ASSERT_NE(at, std::string::npos) << areas;
  const std::string line = areas.substr(at, areas.find('\n', at) - at);
  EXPECT_NE(line.find("HEAD-ADR"), std::string::npos) << line;
  EXPECT_EQ(count(areas, "HEAD-ADR"), 1);
  const std::string list = section(7);
  EXPECT_NE(list.find(" -2147483648 "), std::string::npos) << list;
  EXPECT_EQ(count(list, "HEAD-ADR"), 1);
}

TEST_F(DsDumpTest, EveryDirectoryIsDumpedAndTheCurrentOneKept) {
  openDirectory(2);
  int unit = 0, dir = 0;
  DSGDIR(unit, dir);
  ASSERT_EQ(dir, 2);
  const std::string dump = section(0);
  EXPECT_EQ(count(dump, " DIRECTORY\n"), 2);
  EXPECT_EQ(count(dump, "NAME and DESCRIPTION"), 2);
  DSGDIR(unit, dir);
  EXPECT_EQ(dir, 2);
}

}  // namespace
}  // namespace wr::test
