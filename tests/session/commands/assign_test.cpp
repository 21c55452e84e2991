// tests/session/commands/assign_test.cpp: ASSIGN of a speed-reduction
// curve to a wave direction.
#include <gtest/gtest.h>

#include "commands_fixture.h"

namespace wr::test {
namespace {

// Drives PCASSC by action code and reads the stored curves back to see which wave directions each
// holds. The helper curve stores a two-point curve, assign fills a cleared dialog buffer and
// accepts it, and assigned returns a curve's directions. Curves have to be stored while the common
// data set is current, because assigned looks them up in directory 1.
class AssignTest : public CommandsTest {
 protected:
  static void curve(std::string_view name) {
    std::vector<std::string> text(3, std::string(72, ' '));
    std::vector<float> hs{1, 2}, fr{0.2f, 0.1f};
    int n = 2, st = 0;
    RSSPDC("PUT", padded(name, 8), TextArray(std::span<std::string>(text)), n, hs, fr, st);
    ASSERT_EQ(st, 0);
  }
  static std::vector<float> assigned(std::string_view name) {
    const int keep = currentDirectory();
    select(1);
    std::vector<float> d(20);
    int n = 20, st = 0;
    // n goes in as the room in d, 20, and comes back as the number of directions, which sets the
    // final length.
    RSSPCC("GET", padded(name, 8), n, d, st);
    select(keep);
    d.resize(static_cast<std::size_t>(st == 0 ? n : 0));
    return d;
  }
  static int assign(std::string_view name, float dir) {
    VkAiClear();
    putReal("WavDir", dir);
    putText("SpcNam", name);
    return call("PCASSC", "Ass+SPC+Acc");
  }
};

TEST_F(AssignTest, NoCurveIsRefused) {
  EXPECT_EQ(call("PCASSC", "Ass+SPC+ScNm+Fil"), 1);
  EXPECT_TRUE(said("No Speed-reduction curve exist")) << allLines();
}

TEST_F(AssignTest, ADirectionMovesBetweenCurvesAndIsNeverHeldTwice) {
  curve("SLOW");
  curve("FAST");
  // From here the body is current, so the commands must reach the curves in directory 1 and still
  // leave directory 2 selected.
  select(2);
  EXPECT_EQ(call("PCASSC", "Ass+SPC+ScNm+Fil"), 0);
  EXPECT_EQ(getNames("SpcNam"), (std::vector<std::string>{"FAST", "SLOW"}));
  EXPECT_EQ(currentDirectory(), 2);
  EXPECT_EQ(assign("SLOW", 30), 0);
  EXPECT_EQ(assign("SLOW", 60), 0);
  // Repeating a direction the curve already holds succeeds but must not add a second 60.
  EXPECT_EQ(assign("SLOW", 60), 0);
  EXPECT_EQ(assigned("SLOW"), (std::vector<float>{30, 60}));
  // 60 is SLOW's second direction: FAST takes only that one.
  EXPECT_EQ(assign("FAST", 60), 0);
  EXPECT_EQ(assigned("SLOW"), (std::vector<float>{30}));
  EXPECT_EQ(assigned("FAST"), (std::vector<float>{60}));
  EXPECT_EQ(currentDirectory(), 2);
}

TEST_F(AssignTest, ActionCodes) {
  struct Case {
    const char* code;
    int status;
    bool illegal;
  };
  putReal("WavDir", 30);
  // Only WavDir is in the buffer and no curve is stored, so Ass+SPC+Acc fails with 1 without being
  // an illegal code.
  for (const Case& c : {Case{"Ass+SPC+Dir+Upd", 0, false}, Case{"Ass+SPC+Upd", 1, true},
                        Case{"Ass+SPC+Acc", 1, false}, Case{"Ass+WSt+Acc", 1, true}}) {
    sessionLines().clear();
    EXPECT_EQ(call("PCASSC", c.code), c.status) << c.code;
    EXPECT_EQ(illegal("PCASSC"), c.illegal) << c.code;
  }
}

}  // namespace
}  // namespace wr::test
