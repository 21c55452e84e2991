// tests/session/commands/delete_test.cpp: DELETE: lists of created objects
// only, response spectra from the top, partial and refused deletes, and
// the data records that go with an object.
#include <gtest/gtest.h>

#include "commands_fixture.h"
#include "fatigue/efaccess.h"

namespace wr::test {
namespace {

// Stores objects, deletes them through PCDELF and then checks rows, counters and messages.
// Response spectra need more setup than other objects: spectra adds the numbered rows and sets the
// counter to match, since the rule for deleting them compares the chosen numbers with that
// counter. The body is current from SetUp on, and tests on specific points switch to directory 1
// and back because those rows live in the common data set.
class DeleteTest : public CommandsTest {
 protected:
  void SetUp() override {
    // The base has to run first, as it creates the body that is selected next and ends with the
    // common data set current.
    CommandsTest::SetUp();
    select(2);
  }
  // Response spectra IRS 1 .. n of the body, with the counter at n.
  static void spectra(int n) {
    for (int i = 1; i <= n; ++i) {
      std::string name(8, ' ');
      int st = 0;
      RGENAM(5, i, FText(name), st);
      addRow("FUN", name, "RES-SPC-AUTO");
    }
    // The counter setting has one value per directory, so n goes second, for directory 2, and
    // counter reads the same place.
    std::vector<int> v{0, n};
    int st = 0;
    DAPUIA("MAX_RE_SPEC", 2, v, 1, st);
  }
  static int counter() {
    std::vector<int> v(2);
    int n = 0, st = 0;
    DAGEIA("MAX_RE_SPEC", 2, 1, n, v, st);
    return v[1];
  }
  static int deleteNumbers(std::vector<int> numbers) {
    VkAiClear();
    putInts("Numb", std::move(numbers));
    return call("PCDELF", "Del+RSp+Acc");
  }
  static bool hasSpectrum(int i) {
    std::string name(8, ' ');
    int st = 0;
    RGENAM(5, i, FText(name), st);
    return hasRow("FUN", name);
  }
};

TEST_F(DeleteTest, OnlyCreatedResponseVariablesAreOffered) {
  makeTrc("HEAVE", "RIGID-MOTION", {{0, 0}});
  makeTrc("MYVAR", "RES-VAR", {{0, 0}, {90, 0}});
  // The placeholder x puts Name into the buffer, so the list has a field to fill and must replace
  // the x.
  putNames("Name", {"x"});
  EXPECT_EQ(call("PCDELF", "Del+RVa+Nam+Fil"), 0);
  EXPECT_EQ(getNames("Name"), (std::vector<std::string>{"MYVAR"}));
  VkAiClear();
  putNames("Name", {"MYVAR"});
  EXPECT_EQ(call("PCDELF", "Del+RVa+Acc"), 0);
  EXPECT_FALSE(hasRow("TRC", "MYVAR"));
  EXPECT_TRUE(hasRow("TRC", "HEAVE"));
  EXPECT_TRUE(said("Deleted Response Variable: MYVAR")) << allLines();
  // Its data records went with it: HEAVE's case is still readable.
  std::vector<float> f(10), r(10), i(10);
  int n = 0, st = 0;
  // Each case from makeTrc has two frequencies, so reading back n = 2 shows that HEAVE's data was
  // not removed with MYVAR's.
  RSTRCD(padded("HEAVE", 8), 0, 0, n, f, r, i, st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(n, 2);
  EXPECT_EQ(currentDirectory(), 2);
}

TEST_F(DeleteTest, ResponseSpectraAreDeletedFromTheTop) {
  spectra(4);
  putInts("Numb", {0});
  EXPECT_EQ(call("PCDELF", "Del+RSp+Num+Fil"), 0);
  EXPECT_EQ(getInts("Numb"), (std::vector<int>{1, 2, 3, 4}));
  // The chosen numbers must run without a gap up to the counter of 4: {2, 4} leaves out 3, and {3}
  // leaves 4 above it.
  for (const std::vector<int>& refused : {std::vector<int>{2, 4}, std::vector<int>{3}}) {
    sessionLines().clear();
    EXPECT_EQ(deleteNumbers(refused), 1);
    EXPECT_TRUE(said("Cannot perform this delete operation.")) << allLines();
    // The check comes before any delete, so even number 4 of {2, 4} must still be there after the
    // refusal.
    for (int i = 1; i <= 4; ++i) EXPECT_TRUE(hasSpectrum(i)) << i;
    EXPECT_EQ(counter(), 4);
  }
  EXPECT_EQ(deleteNumbers({3, 4}), 0);
  EXPECT_FALSE(hasSpectrum(3));
  EXPECT_FALSE(hasSpectrum(4));
  EXPECT_TRUE(hasSpectrum(2));
  // Deleting 3 and 4 lowers the counter from 4 to 2, the highest number left.
  EXPECT_EQ(counter(), 2);
}

TEST_F(DeleteTest, NothingDeletedRefusesAPartialDeleteDoesNot) {
  makeTrc("ONE", "RES-VAR", {{0, 0}});
  VkAiClear();
  putNames("Name", {"GONE"});
  EXPECT_EQ(call("PCDELF", "Del+RVa+Acc"), 1);
  EXPECT_TRUE(said("Cannot delete Response Variable: GONE")) << allLines();
  VkAiClear();
  // One name that cannot be deleted does not stop the others: ONE goes and the status is 0 because
  // something was deleted.
  putNames("Name", {"GONE", "ONE"});
  EXPECT_EQ(call("PCDELF", "Del+RVa+Acc"), 0);
  EXPECT_FALSE(hasRow("TRC", "ONE"));
  VkAiClear();
  // A list with no names deletes nothing, so it is refused like a list of unknown names.
  putNames("Name", std::vector<std::string>{});
  sessionLines().clear();
  EXPECT_EQ(call("PCDELF", "Del+RVa+Acc"), 1);
}

TEST_F(DeleteTest, EmptyListsAfterADeleteAreSilent) {
  VkAiClear();
  putNames("Name", {"x"});
  EXPECT_EQ(call("PCDELF", "Del+SPP+Nam+Fil"), 1);
  EXPECT_TRUE(said("No Specific Point exist, thus none can be deleted.")) << allLines();
  select(1);
  addRow("SPP", "P1");
  select(2);
  VkAiClear();
  putNames("Name", {"P1"});
  EXPECT_EQ(call("PCDELF", "Del+SPP+Acc"), 0);
  select(1);
  EXPECT_FALSE(hasRow("SPP", "P1"));
  sessionLines().clear();
  VkAiClear();
  putNames("Name", {"x"});
  // This is the same call that gave 1 and a message at the start of the test; once a delete has
  // emptied the list it must return 0 and stay silent.
  EXPECT_EQ(call("PCDELF", "Del+SPP+Nam+Fil"), 0);
  EXPECT_TRUE(sessionLines().empty()) << allLines();
}

TEST_F(DeleteTest, ActionCodes) {
  struct Case {
    const char* code;
    int status;
    const char* line;
  };
  for (const Case& c : {Case{"Del+SPD+Acc", 1, "is not implemented."},
                        Case{"Del+SPD+Nam+Fil", 1, "is not implemented."},
                        Case{"Del+Wor+Pck", 1, "Callback to S/R PCDELF is illegal. Action code:"},
                        Case{"Del+RVa+Upd", 0, nullptr}}) {
    sessionLines().clear();
    VkAiClear();
    putNames("Name", {"x"});
    EXPECT_EQ(call("PCDELF", c.code), c.status) << c.code;
    // A null line marks a case where only the status is checked.
    if (c.line) {
      EXPECT_TRUE(said(c.line)) << c.code << "\n" << allLines();
    }
  }
  int st = 0;
  // Called directly, RSDELF answers an object type it does not know with -1.
  RSDELF(padded("X", 8), padded("NOTHING", 16), st);
  EXPECT_EQ(st, -1);
}

}  // namespace
}  // namespace wr::test

namespace wr::test {
namespace {

TEST_F(DeleteTest, DeletingACoSpectrumKeepsTheNumberingOfResponseSpectra) {
  spectra(2);
  std::string name(8, ' ');
  int st = 0;
  // Kind 4 names a co-spectrum and kind 5, used by spectra, a response spectrum, so both can have
  // a number 1 under different names.
  RGENAM(4, 1, FText(name), st);
  addRow("FUN", name, "RES-SPC-CROSS");
  std::vector<int> v{0, 1};
  DAPUIA("MAX_CO_SPEC", 2, v, 1, st);
  VkAiClear();
  putInts("Numb", {1});
  EXPECT_EQ(call("PCDELF", "Del+RCS+Acc"), 0);
  EXPECT_FALSE(hasRow("FUN", name));
  // The two kinds have separate counters: removing co-spectrum 1 must leave the response counter
  // at 2 and spectrum 1 in place.
  EXPECT_EQ(counter(), 2);
  EXPECT_TRUE(hasSpectrum(1));
}

}  // namespace
}  // namespace wr::test
