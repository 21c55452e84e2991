// tests/session/commands/selection_test.cpp: SELECT, the Froude-number
// list and the body list of the matrix dialogs.
#include <gtest/gtest.h>

#include "commands_fixture.h"

namespace wr::test {
namespace {

// Exercises choosing the current data set through PCSELF, the Froude-number list of PCLSTF and the
// body list built by RSLBPR. The command tests put or read dialog fields around a call and then
// check the current directory and the BODY NAME setting, which have to change together or not at
// all. RSLBPR is called directly with a name array and a count that it changes in place.
class SelectionTest : public CommandsTest {};

TEST_F(SelectionTest, ListsDataSetsAndSelectsABodyTypedInLowerCase) {
  EXPECT_EQ(call("PCSELF", "Sel+Dat+Upd"), 0);
  EXPECT_EQ(getText("Name"), "COMMON");
  VkAiClear();
  EXPECT_EQ(call("PCSELF", "Sel+Dat+Nam+Fil"), 0);
  EXPECT_EQ(getNames("Name"), (std::vector<std::string>{"COMMON", "SHIP"}));
  VkAiClear();
  putText("Name", "ship");
  EXPECT_EQ(call("PCSELF", "Sel+Dat+Acc"), 0);
  EXPECT_EQ(currentDirectory(), 2);
  EXPECT_EQ(textSetting("BODY NAME"), "SHIP");
  EXPECT_TRUE(said("Current data set or body changed from")) << allLines();
}

TEST_F(SelectionTest, AnUnknownNameChangesNothing) {
  putText("Name", "BARGE");
  EXPECT_EQ(call("PCSELF", "Sel+Dat+Acc"), 1);
  EXPECT_EQ(currentDirectory(), 1);
  EXPECT_EQ(textSetting("BODY NAME"), "COMMON");
}

TEST_F(SelectionTest, IllegalCodesAreRefused) {
  for (const char* code : {"Sel+Dat+Pck", "Sel+Dat"}) {
    sessionLines().clear();
    EXPECT_EQ(call("PCSELF", code), 1) << code;
    EXPECT_TRUE(illegal("PCSELF")) << code;
  }
  EXPECT_EQ(call("PCLSTF", "Froude+Upd"), 1);
  EXPECT_TRUE(illegal("PCLSTF"));
}

// A table holding only speed 0 gives an empty list. Of 0.2, 0.1 and 0.10004 the last two differ by
// 0.00004 and become one entry, although they belong to different directions, and the result is
// ascending.
TEST_F(SelectionTest, FroudeListSkipsZeroSpeedAndMergesWithinTolerance) {
  select(2);
  makeTrc("HEAVE", "RIGID-MOTION", {{0, 0.0f}});
  EXPECT_EQ(call("PCLSTF", "Froude+Fil"), 0);
  EXPECT_TRUE(getReals("FroudeList").empty());
  makeTrc("PITCH", "RIGID-MOTION", {{0, 0.2f}, {0, 0.1f}, {90, 0.10004f}});
  EXPECT_EQ(call("PCLSTF", "Froude+Fil"), 0);
  EXPECT_EQ(getReals("FroudeList"), (std::vector<float>{0.1f, 0.2f}));
  EXPECT_EQ(currentDirectory(), 2);
}

// COMMON is dropped from the three names, leaving A and B. With MULTIPLE BODY set, each ordered
// pair is added, so two bodies give 2 + 2 = 4 names. Room for 3 cuts the list after A-B and gives
// status 1.
TEST_F(SelectionTest, BodyListWithPairs) {
  struct Case {
    int multiple, room, count, status;
    std::vector<std::string> want;
  };
  for (const Case& c : {Case{1, 10, 4, 0, {"A", "B", "A-B", "B-A"}},
                        Case{1, 3, 3, 1, {"A", "B", "A-B"}}, Case{0, 10, 2, 0, {"A", "B"}}}) {
    DACHIC("MULTIPLE BODY", c.multiple);
    std::vector<std::string> names{padded("COMMON", 72), padded("A", 72), padded("B", 72),
                                   std::string(72, ' '), std::string(72, ' '),
                                   std::string(72, ' ')};
    // The status starts at a value that no case expects, so a 0 must have been written by the
    // call.
    int count = 3, st = -9;
    RSLBPR(c.room, names, count, st);
    EXPECT_EQ(count, c.count);
    EXPECT_EQ(st, c.status);
    std::vector<std::string> got;
    for (int i = 0; i < count; ++i) got.emplace_back(trimmedView(names[static_cast<std::size_t>(i)]));
    EXPECT_EQ(got, c.want);
  }
}

}  // namespace
}  // namespace wr::test
