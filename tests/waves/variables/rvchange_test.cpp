// tests/waves/variables/rvchange_test.cpp: mirroring onto 360 − d with the
// symmetry of each kind of variable, without writing over a stored
// direction; one case replaced from the dialog; specific points created
// and changed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "waves/variables/variables_fixture.h"

namespace wr::test {
namespace {

// Stores small transfer functions whose values reveal the direction they came from, runs the
// mirroring and change routines on them, and reads the database back through the fixture's
// accessors. The tests also check the shown messages, which pile up until they are read, so a test
// drops earlier ones before the call it examines. Each refused change is followed by a read or a
// later step showing that the stored data stayed as it was.
class ChangeTest : public VariablesTest {
 protected:
  static void store(std::string_view name, std::initializer_list<float> dirs) {
    makeTrc(name);
    // The first real value is the direction itself and the first imaginary value its negative, so
    // a case read back tells which direction it was copied from and whether its sign was turned.
    for (float d : dirs) putTf(name, d, 0.0f, {0.5f, 1.0f}, {d, 1.0f}, {-d, 2.0f});
  }
  static int mirror(std::vector<std::string> list) {
    // The start value -9 is none of the statuses the tests expect, so a status left unset shows
    // up.
    int st = -9;
    MIRRVA(static_cast<int>(list.size()), list, st);
    return st;
  }
};

TEST_F(ChangeTest, MirroringFollowsTheSymmetryOfEachKind) {
  store("SWAY", {0.0f, 45.0f, 90.0f, 180.0f});
  store("HEAVE", {45.0f});
  store("SECL2", {45.0f});
  store("SECL5", {45.0f});
  store("DRIFT1", {45.0f});
  takeShown();
  ASSERT_EQ(mirror(names({"SWAY"})), 0);
  expectDirections("SWAY", {0.0f, 45.0f, 90.0f, 180.0f, 270.0f, 315.0f});
  // Sway changes sign across the symmetry plane: {90, 1} stored at 90 becomes {-90, -1} at 360 -
  // 90 = 270.
  EXPECT_EQ(getTf("SWAY", 270.0f).re, (std::vector<float>{-90.0f, -1.0f}));
  EXPECT_EQ(getTf("SWAY", 315.0f).im, (std::vector<float>{45.0f, -2.0f}));
  // Searching the joined text finds a message even where it was broken over several lines.
  const std::string all = shownWords();
  // 90 first: the reverse order of storage.
  const auto first = all.find("Response variable SWAY for Froude number: 0.000 and direction: 90.00 is "
                              "mirrored onto direction 270.00");
  const auto second = all.find("and direction: 45.00 is mirrored onto direction 315.00");
  EXPECT_NE(first, std::string::npos) << all;
  EXPECT_NE(second, std::string::npos) << all;
  EXPECT_LT(first, second);
  // 0 and 180 are their own mirrors, so four stored directions grow to six, not eight.
  EXPECT_EQ(all.find("180.00 is mirrored"), std::string::npos);
  ASSERT_EQ(mirror(names({"HEAVE", "SECL2", "SECL5", "DRIFT1"})), 0);
  EXPECT_EQ(getTf("HEAVE", 315.0f).re, (std::vector<float>{45.0f, 1.0f}));
  EXPECT_EQ(getTf("SECL2", 315.0f).re, (std::vector<float>{-45.0f, -1.0f}));
  EXPECT_EQ(getTf("SECL5", 315.0f).re, (std::vector<float>{45.0f, 1.0f}));
  // DRIFT1 gets no mirrored case, yet the status of the whole list is still 0.
  expectDirections("DRIFT1", {45.0f});
}

// Both sides stored: each keeps its own data; a direction within the
// tolerance of 0 or 180 is its own mirror.
TEST_F(ChangeTest, MirroringNeverWritesOverAStoredDirection) {
  store("HEAVE", {30.0f, 330.0f, 179.8f});
  // 179.8 lies 0.2 from 180, outside the fixture's tolerance of 0.005 but inside 0.5, so no case
  // at 180.2 is added and the count stays 3.
  DACHRC("TOLER DIR DEG", 0.5f);
  ASSERT_EQ(mirror(names({"HEAVE"})), 0);
  EXPECT_EQ(getTf("HEAVE", 30.0f).re[0], 30.0f);
  EXPECT_EQ(getTf("HEAVE", 330.0f).re[0], 330.0f);
  EXPECT_EQ(directionsOf("HEAVE").size(), 3u);
  // Not stored: the accessor's refusal decides the status.
  EXPECT_EQ(mirror(names({"SURGE"})), 1);
}

TEST_F(ChangeTest, OneCaseReplacedSortedByFrequency) {
  store("HEAVE", {0.0f, 90.0f});
  VkAiClear();
  putFields({{"WavDir", 90.0f},
             {"Freq", std::vector<float>{0.6f, 0.2f}},
             {"RPart", std::vector<float>{1.0f, 2.0f}},
             {"IPart", std::vector<float>{0.0f, 0.5f}}});
  int st = -9;
  CHRVAL("HEAVE", "new text", st);
  ASSERT_EQ(st, 0);
  const Tf t = getTf("HEAVE", 90.0f);
  // Each row moves as a whole: 0.2 was entered second, so its real part 2 and imaginary part 0.5
  // now come first.
  EXPECT_EQ(t.frq, (std::vector<float>{0.2f, 0.6f}));
  EXPECT_EQ(t.re, (std::vector<float>{2.0f, 1.0f}));
  EXPECT_EQ(t.im, (std::vector<float>{0.5f, 0.0f}));
  EXPECT_EQ(getTf("HEAVE", 0.0f).frq, (std::vector<float>{0.5f, 1.0f}));
  // An emptied table changes nothing.
  VkAiClear();
  putFields({{"WavDir", 0.0f}, {"Freq", std::vector<float>{}}, {"RPart", std::vector<float>{}},
             {"IPart", std::vector<float>{}}});
  takeShown();
  CHRVAL("HEAVE", "other", st);
  EXPECT_EQ(st, 1);
  EXPECT_EQ(shownLines().back(), "The reponse variable is not changed");
  EXPECT_EQ(getTf("HEAVE", 0.0f).frq, (std::vector<float>{0.5f, 1.0f}));
  // More rows than a case holds: said, and nothing changes.
  VkAiClear();
  // One row more than the 1001 that getTf makes room for.
  const std::vector<float> many(1002, 0.5f);
  putFields({{"WavDir", 0.0f}, {"Freq", many}, {"RPart", many}, {"IPart", many}});
  CHRVAL("HEAVE", "other", st);
  EXPECT_EQ(st, 1);
  const auto lines = shownLines();
  // Stops here when nothing was shown, since front and back need a line.
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines.front().find("truncated from 1002 values"), std::string::npos);
  EXPECT_EQ(lines.back(), "The reponse variable is not changed");
  EXPECT_EQ(getTf("HEAVE", 0.0f).frq, (std::vector<float>{0.5f, 1.0f}));
}

TEST_F(ChangeTest, SpecificPointsCreatedOnceAndChangedInPlace) {
  int st = 0;
  RSSDIR(1, st);
  const std::array<float, 3> a{1.0f, 2.0f, 3.0f}, b{4.0f, 5.0f, 6.0f};
  DEFSPP(1, "BOW", "bow", a, st);
  ASSERT_EQ(st, 0);
  takeShown();
  DEFSPP(1, "BOW", "again", b, st);
  EXPECT_EQ(st, 1);
  // The name is shown at its full width of 8, so BOW is followed by five padding blanks and the
  // separating one.
  EXPECT_EQ(shownLines(), (std::vector<std::string>{"Specific point named BOW      already exist",
                                                     "Creation of specific point terminated"}));
  // Code 2 changes an existing point only; an unknown name is refused, not created.
  DEFSPP(2, "STERN", "stern", b, st);
  EXPECT_EQ(st, 1);
  DEFSPP(2, "BOW", "changed", b, st);
  ASSERT_EQ(st, 0);
  // The routine writes through a view of this string, so it must already have its full length of
  // 72.
  std::string text(72, ' ');
  std::array<float, 3> xyz{};
  RSSPPC(padded("BOW", 8), FText(text), xyz, st);
  ASSERT_EQ(st, 0);
  EXPECT_EQ(trimmedView(text), "changed");
  EXPECT_EQ(xyz, b);
}

}  // namespace
}  // namespace wr::test
