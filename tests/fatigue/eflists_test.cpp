// tests/fatigue/eflists_test.cpp: the lists of the module's dialogs filled
// through EFCLST: their lengths on a new database, their order, the lists
// of the user's curves, the limits and the requests it does not answer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fatigue/eflists.h"
#include "fatigue_fixture.h"

namespace wr::test {
namespace {

using Lines = std::vector<std::string>;

class EfListsTest : public FatigueDbTest {
 protected:
  void SetUp() override {
    FatigueDbTest::SetUp();
    newFatigueDatabase();
  }
  // The list of an Ident as EFCLST puts it.
  static Lines list(std::string_view ident) {
    VkAiClear();
    EXPECT_EQ(run(EFCLST, std::string(ident) + "+Fil"), 0) << ident;
    return texts(ident);
  }
  static void addCurve(std::string_view name, std::string_view type) {
    addRow("SNC", padded(name, 16), padded(type, 72));
  }
};

TEST_F(EfListsTest, ListsOfANewDatabase) {
  installLibraries();
  int st = 0;
  EFWSBI(st);
  ASSERT_EQ(st, 0);
  shownLines();
  const Lines all = list("SNCrvAll");
  EXPECT_EQ(all, curveNames());
  EXPECT_EQ(all.size(), 201u);
  EXPECT_EQ(list("SNCurve"), all);
  // Curves per library, as the libraries' tables count them.
  const std::vector<std::pair<std::string, std::size_t>> libraries{
      {"SNCrvABS", 27},         {"SNCrvAPI", 23},         {"SNCrvHLXOld", 7},
      {"SNCrvHLX2010K417", 53}, {"SNCrvHLX2010N413", 3},  {"SNCrvDOE", 4},
      {"SNCrvHSE", 24},         {"SNCrvISO", 36},         {"SNCrvNO", 15},
      {"SNCrvNS", 9}};
  std::size_t total = 0;
  for (const auto& [ident, count] : libraries) {
    const Lines names = list(ident);
    EXPECT_EQ(names.size(), count) << ident;
    total += names.size();
  }
  EXPECT_EQ(total, 201u);
  // NS 3472 alone, not the NORSOK curves, whose type also begins "LIBRARY-N".
  for (const std::string& n : list("SNCrvNS")) EXPECT_EQ(getCurve(n).type.substr(0, 11), "LIBRARY-NS_") << n;
  EXPECT_TRUE(list("SNCuser").empty());
  EXPECT_EQ(list("WaveStat"), (Lines{"HLX-NA", "HLX-WW"}));
  EXPECT_EQ(list("WaveScat"), (Lines{"HLX-NA", "HLX-WW"}));
  EXPECT_TRUE(list("WaveSpr").empty());
  EXPECT_EQ(list("WaveSprN"), (Lines{"NONE"}));
  EXPECT_TRUE(list("WaveSpec").empty());
  EXPECT_TRUE(list("EQDamp").empty());
  EXPECT_TRUE(list("EQSpec").empty());
  EXPECT_TRUE(shownLines().empty());
}

TEST_F(EfListsTest, NamesByTypeAndOrder) {
  addRow("FUN", "SP10", "WAV-SPC-JONSWAP");
  addRow("FUN", "SP9", "WAV-SPC-PM");
  addRow("FUN", "COS2", "WAV-SPR-COS");
  addRow("FUN", "DAMP", "EQU-DMP-CON");
  addRow("FUN", "ACC", "EQU-SPC-ACC");
  addNamedRow("DWC", "DIRSPEC1", "DIR");
  addNamedRow("WST", "ISSC", "ISSC-SCATTER");
  addNamedRow("WST", "MINE", "SCATTER");
  // Spectra sorted by the numbers of their names, then the directional
  // spectra; the others in key order.
  EXPECT_EQ(list("WaveSpec"), (Lines{"SP9", "SP10", "DIRSPEC1"}));
  EXPECT_EQ(list("WaveSpr"), (Lines{"COS2"}));
  EXPECT_EQ(list("WaveSprN"), (Lines{"NONE", "COS2"}));
  EXPECT_EQ(list("EQDamp"), (Lines{"DAMP"}));
  EXPECT_EQ(list("EQSpec"), (Lines{"ACC"}));
  EXPECT_EQ(list("WaveStat"), (Lines{"ISSC", "MINE"}));
  EXPECT_EQ(list("WaveScat"), (Lines{"MINE"}));
}

TEST_F(EfListsTest, TheUsersCurves) {
  addCurve("B", "USER");
  addCurve("A", "LOGA");
  addCurve("LIB", "LIBRARY-NS_NONE");
  // Users' curves first, then the LogA ones, each in key order.
  EXPECT_EQ(list("SNCuser"), (Lines{"B", "A"}));
  // A stochastic curve sorts the whole list.
  addCurve("C", "STOCHASTIC");
  EXPECT_EQ(list("SNCuser"), (Lines{"A", "B", "C"}));
  EXPECT_EQ(list("SNCurve"), (Lines{"A", "B", "C", "LIB"}));
  EXPECT_EQ(list("SNCrvNS"), (Lines{"LIB"}));
}

TEST_F(EfListsTest, AThousandNamesAtMost) {
  for (int i = 1; i <= 1000; ++i) addRow("FUN", "S" + std::to_string(i), "WAV-SPC-PM");
  addNamedRow("DWC", "DIRSPEC1", "DIR");
  const Lines spectra = list("WaveSpec");
  EXPECT_EQ(spectra.size(), 1000u);
  EXPECT_EQ(spectra.front(), "S1");
  EXPECT_EQ(spectra.back(), "S1000");
  EXPECT_TRUE(shownLines().empty());
  // One more spreading function than "WaveSprN" has room for after "NONE".
  for (int i = 1; i <= 1000; ++i) addRow("FUN", "W" + std::to_string(i), "WAV-SPR-COS");
  const Lines spreading = list("WaveSprN");
  EXPECT_EQ(spreading.size(), 1000u);
  EXPECT_EQ(spreading.front(), "NONE");
  const Lines lines = shownLines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[2], "S/R EFFLNA: NTXT=  1000 , MTXT=   999");
}

TEST_F(EfListsTest, Directions) {
  addDirection(90.0f);
  addDirection(-45.0f);
  addDirection(180.0f);
  VkAiClear();
  EXPECT_EQ(run(EFCLST, "WaveDirec+Fil"), 0);
  EXPECT_EQ(reals("WaveDirec"), (std::vector<float>{-45.0f, 90.0f, 180.0f}));
  // The system defines no table DWD: an empty list.
  EXPECT_EQ(run(EFCLST, "WaveDirD+Fil"), 0);
  EXPECT_TRUE(reals("WaveDirD").empty());
  int n = -1, over = -1;
  std::vector<float> dirs(4);
  EFDWDL(4, n, dirs, over);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(over, 0);
}

TEST_F(EfListsTest, RequestsNotAnswered) {
  // Lists the menu declares that no field uses, and Idents of the family
  // that name no library.
  for (const std::string_view code : {"SNCurveNew+Fil", "WaveStat+Upd", "Nothing+Fil", "+Fil"}) {
    VkAiClear();
    EXPECT_EQ(run(EFCLST, code), 1) << code;
    EXPECT_EQ(shownLines(),
              (Lines{"Callback to S/R EFCLST is illegal. Action code:", std::string(code)}));
  }
  addCurve("LIB", "LIBRARY-NS_NONE");
  EXPECT_TRUE(list("SNCrvXYZ").empty());
}

}  // namespace
}  // namespace wr::test
