// tests/ui/framework/callback_registry_test.cpp: install, find, replace and
// call routines of the callback registry, and the AIRGCB/AIFNCB services.
#include "ui/framework/base/callback_registry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wr {
namespace {

// The routines below append here and SetUp empties it, so the list a test expects begins with that
// test's own first call.
std::vector<std::string> calls;

// Takes its text as an FText, the form used for convention 1. The prefix and the status are its
// own, so a test can tell from either one which routine ran.
void routineA(FText text, int& status) {
  calls.push_back("A:" + std::string(view(text)));
  status = 11;
}
void routineB(FText text, int& status) {
  calls.push_back("B:" + std::string(view(text)));
  status = 12;
}
// Takes a plain C pointer, the form used for convention 2. A null arrives as a null here and is
// logged as "(null)", while routineA given a null logs a single blank.
void routineC(const char* text, int& status) {
  calls.push_back(std::string("C:") + (text ? text : "(null)"));
  status = 13;
}

// The cast drops the parameter types, so the convention number given at install is all that says
// how the pointer must be called. Tests that register a routine under a number not matching its
// signature must not let it be called.
AiRoutine rA() { return reinterpret_cast<AiRoutine>(&routineA); }
AiRoutine rB() { return reinterpret_cast<AiRoutine>(&routineB); }
AiRoutine rC() { return reinterpret_cast<AiRoutine>(&routineC); }

class CallbackRegistryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The registry outlives a test, so entries left by an earlier one would change the counts and
    // which entry matches first.
    resetCallbackRegistryForTest();
    installAiServices(AiServices{});
    calls.clear();
  }
};

TEST_F(CallbackRegistryTest, ConventionOneIsFoundIgnoringCaseConventionTwoOnlyExactly) {
  ASSERT_EQ(VkCbkInstall(rA(), "PCDISF", 1), 0);
  ASSERT_EQ(VkCbkInstall(rC(), "VkDebugCbkCbk", 2), 0);
  EXPECT_EQ(VkCbkLookup("PCDISF"), rA());
  EXPECT_EQ(VkCbkLookup("pcdisf"), rA());
  EXPECT_EQ(VkCbkLookup("PcDiSf"), rA());
  EXPECT_EQ(VkCbkLookup("PCDIS"), nullptr);
  EXPECT_EQ(VkCbkLookup("VkDebugCbkCbk"), rC());
  EXPECT_EQ(VkCbkLookup("VKDEBUGCBKCBK"), nullptr);
  EXPECT_EQ(VkCbkFind("nothing"), nullptr);
}

TEST_F(CallbackRegistryTest, CaseInsensitiveMatchLooksAtTheFirst95Characters) {
  const std::string base(95, 'N');
  ASSERT_EQ(VkCbkInstall(rA(), base + "ONE", 1), 0);
  // The 95 leading characters agree once case is folded. "ONE" and "two" stand at positions 96 to
  // 98, which the match does not read.
  EXPECT_EQ(VkCbkLookup(std::string(95, 'n') + "two"), rA());  // differs after 95
  EXPECT_EQ(VkCbkLookup(std::string(95, 'n')), rA());
  EXPECT_EQ(VkCbkLookup(std::string(94, 'n') + "x"), nullptr);  // differs within 95
  // A convention-2 entry of the same kind is found only exactly.
  ASSERT_EQ(VkCbkInstall(rC(), "m" + base, 2), 0);
  EXPECT_EQ(VkCbkLookup("m" + base), rC());
  EXPECT_EQ(VkCbkLookup("M" + base), nullptr);
}

TEST_F(CallbackRegistryTest, InstallingAgainReplacesInPlace) {
  ASSERT_EQ(VkCbkInstall(rA(), "FIRST", 1), 0);
  ASSERT_EQ(VkCbkInstall(rC(), "second", 2), 0);
  // The lookup made by the install finds "FIRST" for "first", so that entry is overwritten and the
  // count stays 2.
  ASSERT_EQ(VkCbkInstall(rB(), "first", 1), 0);  // found ignoring case: replaces
  EXPECT_EQ(callbackCount(), 2);
  EXPECT_EQ(VkCbkLookup("FIRST"), rB());
  EXPECT_EQ(VkCbkConvention(rB()), 1);
  // No entry holds rA any more, and 0 is the answer for a routine that is not registered.
  EXPECT_EQ(VkCbkConvention(rA()), 0);
  // The entry takes the new spelling and convention, so it is found under
  // the name just installed.
  ASSERT_EQ(VkCbkInstall(rC(), "First", 2), 0);
  EXPECT_EQ(callbackCount(), 2);
  EXPECT_EQ(VkCbkLookup("First"), rC());
  EXPECT_EQ(VkCbkLookup("FIRST"), nullptr);
  EXPECT_EQ(VkCbkInstall(rA(), "", 1), 1);
  EXPECT_EQ(callbackCount(), 2);
}

TEST_F(CallbackRegistryTest, FirstEntryInRegistrationOrderWins) {
  ASSERT_EQ(VkCbkInstall(rC(), "Name", 2), 0);
  // The convention-2 entry "Name" matches only its exact spelling, so "NAME" does not replace it
  // and becomes a second entry.
  ASSERT_EQ(VkCbkInstall(rA(), "NAME", 1), 0);
  // Both entries match "Name", the first exactly and the second by folding case, so the order of
  // registration decides.
  EXPECT_EQ(VkCbkLookup("Name"), rC());  // exact match of the earlier entry
  EXPECT_EQ(VkCbkLookup("name"), rA());
}

TEST_F(CallbackRegistryTest, InvokeCallsInTheRoutinesConvention) {
  ASSERT_EQ(VkCbkInstall(rA(), "A", 1), 0);
  ASSERT_EQ(VkCbkInstall(rC(), "C", 2), 0);
  ASSERT_EQ(VkCbkInstall(rB(), "B", 3), 0);
  int status = 0;
  EXPECT_EQ(VkCbkCall("a", "Set+Acc", status), 0);
  EXPECT_EQ(status, 11);
  // A null text reaches an FText routine as one blank, which is why the log below holds "A: ".
  EXPECT_EQ(VkCbkInvoke(rA(), nullptr, status), 0);
  EXPECT_EQ(VkCbkCall("C", "Set+Upd", status), 0);
  EXPECT_EQ(status, 13);
  EXPECT_EQ(VkCbkInvoke(rC(), nullptr, status), 0);
  // Cleared so that the check after the three refused calls proves they leave the status alone.
  status = 0;
  EXPECT_EQ(VkCbkCall("B", "x", status), 1);  // convention 3: not called
  EXPECT_EQ(VkCbkCall("missing", "x", status), 1);
  EXPECT_EQ(VkCbkInvoke(nullptr, "x", status), 1);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(calls, (std::vector<std::string>{"A:Set+Acc", "A: ", "C:Set+Upd", "C:(null)"}));
}

TEST_F(CallbackRegistryTest, ServicesAreInstalledBesideTheOthers) {
  AiServices others;
  // Serves as a marker: installing the registry has to add its two services to the set already
  // there and keep this one.
  others.msgb = [](int, std::string_view) {};
  installAiServices(others);
  installCallbackRegistry();
  EXPECT_EQ(aiServices().msgb, others.msgb);

  AIRGCB(1, rA(), "MYNAME   ");
  AiSlot slot;
  // A value the service does not give here, so the 0 expected below must have been written by the
  // call.
  int status = -5;
  AIFNCB("myname      ", slot, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(slot.routine, rA());
  EXPECT_EQ(slot.convention, 1);
  // A name that is only the beginning of a registered one does not match, and the miss clears the
  // routine left in the slot by the find before.
  AIFNCB("MYNAM", slot, status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(slot.routine, nullptr);
  AIRGCB(1, rA(), "    ");  // blank name: nothing installed
  EXPECT_EQ(callbackCount(), 1);
}

TEST_F(CallbackRegistryTest, ReplacementFollowsTheLookupInEitherConvention) {
  struct Install {
    AiRoutine routine;
    std::string name;
    int convention;
  };
  struct Lookup {
    std::string name;
    AiRoutine expected;
  };
  struct Case {
    const char* what;
    std::vector<Install> installs;
    int count;
    std::vector<Lookup> lookups;
  };
  const std::string n95(95, 'N');
  const Case cases[] = {
      {"same name, 2 then 1: replaced, now found ignoring case",
       {{rC(), "Abc", 2}, {rA(), "Abc", 1}}, 1, {{"ABC", rA()}, {"abc", rA()}}},
      {"other case, 2 then 1: a convention-2 entry is no match, a new one is added",
       {{rC(), "Abc", 2}, {rA(), "ABC", 1}}, 2, {{"Abc", rC()}, {"ABC", rA()}, {"abc", rA()}}},
      {"other case, 1 then 2: replaced, now found only exactly",
       {{rA(), "Abc", 1}, {rC(), "ABC", 2}}, 1, {{"ABC", rC()}, {"Abc", nullptr}, {"abc", nullptr}}},
      {"names alike over 95 characters are one entry",
       {{rA(), n95 + "ONE", 1}, {rB(), std::string(95, 'n') + "TWO", 1}}, 1,
       {{n95 + "ONE", rB()}, {n95, rB()}}},
      {"names of 94 and 95 characters differ",
       {{rA(), std::string(94, 'N'), 1}, {rB(), n95, 1}}, 2,
       {{std::string(94, 'n'), rA()}, {std::string(95, 'n') + "X", rB()}}},
  };
  for (const auto& c : cases) {
    // SetUp runs once for the whole table, so each case has to empty the registry itself for its
    // count to hold.
    resetCallbackRegistryForTest();
    for (const auto& i : c.installs) ASSERT_EQ(VkCbkInstall(i.routine, i.name, i.convention), 0) << c.what;
    EXPECT_EQ(callbackCount(), c.count) << c.what;
    for (const auto& l : c.lookups) EXPECT_EQ(VkCbkLookup(l.name), l.expected) << c.what << ": " << l.name;
  }
}

TEST_F(CallbackRegistryTest, ReplacedEntryIsCalledInItsNewConvention) {
  ASSERT_EQ(VkCbkInstall(rC(), "Switch", 2), 0);
  ASSERT_EQ(VkCbkInstall(rA(), "Switch", 1), 0);
  const VkCallback* e = VkCbkFind("SWITCH");
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->name, "Switch");
  EXPECT_EQ(e->convention, 1);
  EXPECT_EQ(VkCbkConvention(rC()), 0);  // no entry holds it any more
  int status = 0;
  EXPECT_EQ(VkCbkCall("switch", "Set+Acc", status), 0);
  EXPECT_EQ(status, 11);
  // The convention is looked up by routine. With rC replaced there is none to call it in, so it is
  // refused and the log keeps its one line.
  EXPECT_EQ(VkCbkInvoke(rC(), "x", status), 1);  // not called
  EXPECT_EQ(calls, std::vector<std::string>{"A:Set+Acc"});
  // The replacing name is spelt differently: the entry takes that spelling.
  ASSERT_EQ(VkCbkInstall(rB(), "SWITCH", 1), 0);
  EXPECT_EQ(VkCbkFind("switch")->name, "SWITCH");
  // One routine under two names: the first entry's convention counts.
  ASSERT_EQ(VkCbkInstall(rB(), "Again", 2), 0);
  EXPECT_EQ(VkCbkConvention(rB()), 1);
}

TEST_F(CallbackRegistryTest, OnlyTheLettersAToZAreFoldedInTheCaseMatch) {
  // The byte \xe9 and the brace each differ from their counterparts in the lookups below by 0x20,
  // the same distance as between "a" and "A". Folding by that bit alone would wrongly match them.
  ASSERT_EQ(VkCbkInstall(rA(), "cb_1\xe9{", 1), 0);
  EXPECT_EQ(VkCbkLookup("CB_1\xe9{"), rA());
  EXPECT_EQ(VkCbkLookup("CB_1\xc9{"), nullptr);  // a Latin-1 capital is another character
  EXPECT_EQ(VkCbkLookup("CB_1\xe9["), nullptr);
}

TEST_F(CallbackRegistryTest, ServiceNamesAreCutAtNulAndTrailingBlanksOnly) {
  installCallbackRegistry();
  // The length is given because a view made from the bare literal would end at the NUL, and the
  // service would not see the rest: 4 letters, the NUL, 4 letters and 3 blanks make 12.
  AIRGCB(1, rA(), std::string_view("NAME\0junk   ", 12));
  AIRGCB(2, rC(), "cname   ");
  EXPECT_EQ(callbackCount(), 2);
  struct Case {
    std::string_view name;
    AiRoutine routine;
    int convention;
    int status;
  };
  const Case cases[] = {
      {std::string_view("name\0other", 10), rA(), 1, 0},
      {"Name    ", rA(), 1, 0},
      {"  NAME", nullptr, 0, 1},  // leading blanks stay
      {"cname", rC(), 2, 0},
      {"CNAME", nullptr, 0, 1},  // convention 2: exact only
      {"", nullptr, 0, 1},
  };
  for (const auto& c : cases) {
    AiSlot slot;
    // The slot is filled beforehand, so a miss must be seen to clear both members to null and 0.
    slot.routine = rB();
    slot.convention = 9;
    int status = -5;
    AIFNCB(c.name, slot, status);
    EXPECT_EQ(status, c.status) << c.name;
    EXPECT_EQ(slot.routine, c.routine) << c.name;
    EXPECT_EQ(slot.convention, c.convention) << c.name;
  }
}

}  // namespace
}  // namespace wr
