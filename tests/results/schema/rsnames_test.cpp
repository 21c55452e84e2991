// tests/results/schema/rsnames_test.cpp: the stand-ins of the name lister and
// the name sorter, and the hooks that replace them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "results_fixture.h"

namespace wr::test {
namespace {

using Names = std::vector<std::string>;

// The sorter's result on names in elements of the given width, as given
// back (trailing blanks cut).
Names sorted(const Names& given, std::size_t width = 8) {
  std::vector<std::string> names;
  for (const std::string& n : given) names.push_back(padded(n, width));
  standInNameSorter(static_cast<int>(names.size()), TextArray(std::span<std::string>(names)));
  Names r;
  for (const std::string& n : names) r.emplace_back(trimmedView(n));
  return r;
}

TEST(NameSorter, TrailingNumbersCompareByValue) {
  EXPECT_EQ(sorted({"W10", "W9", "A"}), (Names{"A", "W9", "W10"}));
  EXPECT_EQ(sorted({"HS02", "HS1"}), (Names{"HS1", "HS02"}));
  EXPECT_EQ(sorted({"P10", "P2", "P1", "Q", "P"}), (Names{"P", "P1", "P2", "P10", "Q"}));
  // A name that fills its element is compared as it stands and given back
  // unchanged; so is every rewritten name.
  EXPECT_EQ(sorted({"JON2", "JON    1"}), (Names{"JON    1", "JON2"}));
  EXPECT_EQ(sorted({"AB12345X", "AB9"}), (Names{"AB9", "AB12345X"}));
  EXPECT_EQ(sorted({"7", "10", "8"}), (Names{"7", "8", "10"}));
}

TEST(NameSorter, OnlyTheCountGivenIsSorted) {
  std::vector<std::string> names{"B       ", "A       ", "0       "};
  standInNameSorter(2, TextArray(std::span<std::string>(names)));
  EXPECT_EQ(names, (Names{"A       ", "B       ", "0       "}));
  standInNameSorter(1, TextArray(std::span<std::string>(names)));
  standInNameSorter(0, TextArray(std::span<std::string>(names)));
  EXPECT_EQ(names, (Names{"A       ", "B       ", "0       "}));
}

class NameListerTest : public ResultsDbTest {
 protected:
  void SetUp() override {
    ResultsDbTest::SetUp();
    newResultsDatabase();
    // In key order: C1, S10, S9, T1.
    addRow("FUN", "S10", "WAV-SPC-JONSWAP");
    addRow("FUN", "S9", "WAV-SPC-PM");
    addRow("FUN", "C1", "WAV-SPR-COS");
    addRow("FUN", "T1", "WAV-SPC");
  }
  static Names list(std::string_view type, int room = 10) {
    std::vector<std::string> names(10, std::string(8, '?'));
    int count = -1;
    standInNameLister("FUN.NAM", type, room, count, TextArray(std::span<std::string>(names)));
    return trimmed(names, count);
  }
};

TEST_F(NameListerTest, TypesAreComparedAsPrefixesInKeyOrder) {
  EXPECT_EQ(list(""), (Names{"C1", "S10", "S9", "T1"}));
  EXPECT_EQ(list("WAV-SPR"), (Names{"C1"}));
  EXPECT_EQ(list("WAV-SPC-"), (Names{"S10", "S9"}));
  EXPECT_EQ(list(padded("WAV-SPC-PM", 16)), (Names{"S9"}));
  EXPECT_EQ(list("NONE"), Names{});
  // Only the wave-spectrum list is sorted by the numbers of the names.
  EXPECT_EQ(list("WAV-SPC"), (Names{"S9", "S10", "T1"}));
  EXPECT_TRUE(messageLog().shown.empty());
}

TEST_F(NameListerTest, AFullListKeepsTheFirstNames) {
  EXPECT_EQ(list("", 2), (Names{"C1", "S10"}));
  const auto shown = takeShown();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].back(), "S/R EFFLNA: NTXT=     3 , MTXT=     2");
}

// A lister that a later module installs: it records its calls and gives
// two names a call, "<call>A" and "<call>B".
std::vector<std::string> gCalls;
void recordingLister(std::string_view field, std::string_view type, int room, int& count,
                     TextArray names) {
  gCalls.push_back(std::string(trimmedView(field)) + "/" + std::string(trimmedView(type)));
  count = std::min(room, 2);
  for (int i = 0; i < count; ++i)
    putText(names.element(i), std::to_string(gCalls.size()) + static_cast<char>('A' + i));
}
void reversingSorter(int count, TextArray names) {
  for (int i = 0, j = count - 1; i < j; ++i, --j) {
    std::string a(view(names.element(i)));
    putText(names.element(i), view(names.element(j)));
    putText(names.element(j), a);
  }
}

TEST_F(NameListerTest, InstalledRoutinesReplaceTheStandIns) {
  for (const char* name : {"M1", "M2", "M3", "M4"}) addRow("TRC", name, "RIGID-MOTION");
  for (const char* name : {"P1", "P2"}) addRow("SPP", name);
  gCalls.clear();
  installNameLister(recordingLister);
  installNameSorter(reversingSorter);
  std::vector<std::string> names(10, std::string(8, ' '));
  auto list = [&](std::string_view field, std::string_view filter, int room) {
    int count = 0;
    RSLNAM(field, filter, room, count, TextArray(std::span<std::string>(names)));
    return trimmed(names, count);
  };
  EXPECT_EQ(list("TRC.NAM", "BASIC", 5), (Names{"1A", "1B", "2A", "2B", "3A"}));
  EXPECT_EQ(gCalls,
            (Names{"TRC.NAM/RIGID-MOTION", "TRC.NAM/EXCITATION-FORCE", "TRC.NAM/SECTIONAL-FORCE"}));
  EXPECT_EQ(list("SPP.NAM", "", 10), (Names{"4B", "4A"}));
  EXPECT_EQ(gCalls.back(), "SPP.NAM/");

  installNameLister(nullptr);
  installNameSorter(nullptr);
  EXPECT_EQ(list("SPP.NAM", "", 10), (Names{"P1", "P2"}));
}

}  // namespace
}  // namespace wr::test
