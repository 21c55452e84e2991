// tests/common/callit_test.cpp: named calls and their status word, the
// graphics device lists and defaults.
#include "common/callit.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "support/common_support.h"
#include "ui/framework/base/callback_registry.h"

namespace wr {
namespace {

using test::callitStatus;
// Checks calls of routines by name with the status word they leave, and the device lists, names
// and defaults that GRDVCE returns. Test routines are registered with AIRGCB and reached through
// CALTXT or CALTXA; they record the text they receive, and the status word is 0 after a routine
// ran and 1 when none was called. The device tests answer the driver probe from a set of linked
// numbers. That probe must be installed before the first GRDVCE call, because this call sets up
// the tables for all later ones until the reset in the fixture.
void setCallitStatus(int value) { CALSTS(2, value); }

// ---- named calls ----

std::vector<std::string> received;
// The text that the terminated routines hand back; a test sets it before the call.
std::string replacement;

// Writes into the caller's own text, which keeps its length: 12 characters come back as "DONE" and
// eight blanks.
void fixedRoutine(FText text) {
  received.push_back(std::string(view(text)));
  putText(text, "DONE");
}
void fixedArgRoutine(FText text, int& arg) {
  received.push_back(std::string(view(text)));
  arg += 1;
}
// Gets a string of its own that may change its length. The caller's text is filled from it
// afterwards, padded with blanks or cut to fit.
void terminatedRoutine(std::string& text) {
  received.push_back(text);
  text = replacement;
}
// Multiplies where the fixed-length routine adds 1, so the argument shows which of the two ran: 3
// becomes 30, while 41 becomes 42 there.
void terminatedArgRoutine(std::string& text, int& arg) {
  received.push_back(text);
  arg *= 10;
  text = replacement;
}

class NamedCallTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Empty services also remove an installed registry, so this has to come before
    // installCallbackRegistry().
    installAiServices(AiServices{});
    resetCallbackRegistryForTest();
    installCallbackRegistry();
    resetCallitForTest();
    received.clear();
    replacement.clear();
  }
};

TEST_F(NamedCallTest, NothingInstalledSetsTheStatusWordToOne) {
  EXPECT_EQ(callitStatus(), 0);  // program start
  std::string text = "SNCURVE   ";
  CALTXT("SNMDSN", text);
  EXPECT_EQ(callitStatus(), 1);
  EXPECT_EQ(text, "SNCURVE   ");
  // The word still holds 1 from the call before; without setting it to 0 the next check would
  // prove nothing.
  setCallitStatus(0);
  int arg = 4;
  CALTXA("WSSNEW", text, arg);
  EXPECT_EQ(callitStatus(), 1);
  EXPECT_EQ(arg, 4);
  // Without any registry installed at all the call also only sets 1.
  installAiServices(AiServices{});
  setCallitStatus(0);
  CALTXT("SNMDSN", text);
  EXPECT_EQ(callitStatus(), 1);
}

TEST_F(NamedCallTest, FixedLengthRoutineIsFoundIgnoringCaseAndGetsTheWholeText) {
  AIRGCB(1, asAiRoutine(&fixedRoutine), "WSSDEN");
  std::string text = "NORTH SEA   ";
  // Set to 1 first, so that the 0 checked below must come from the call.
  setCallitStatus(1);
  CALTXT("wssden    ", text);
  EXPECT_EQ(callitStatus(), 0);
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0], "NORTH SEA   ");  // with its trailing blanks
  EXPECT_EQ(text, "DONE        ");

  AIRGCB(1, asAiRoutine(&fixedArgRoutine), "WSSNEW");
  int arg = 41;
  CALTXA("WssNew", text, arg);
  EXPECT_EQ(callitStatus(), 0);
  EXPECT_EQ(arg, 42);
}

TEST_F(NamedCallTest, TerminatedRoutineIsFoundOnlyExactlyAndItsTextComesBack) {
  // The first argument selects the calling convention: 1 for fixed-length texts, 2 for terminated
  // ones. It also decides how the name is matched, since the lower-case name below is not found.
  AIRGCB(2, asAiRoutine(&terminatedRoutine), "SNMCSN");
  std::string text = "CURVE-B   ";
  CALTXT("snmcsn", text);
  EXPECT_EQ(callitStatus(), 1);
  EXPECT_TRUE(received.empty());

  replacement = "abc";
  CALTXT("SNMCSN  ", text);
  EXPECT_EQ(callitStatus(), 0);
  EXPECT_EQ(received, (std::vector<std::string>{"CURVE-B"}));  // trailing blanks dropped
  EXPECT_EQ(text, "abc       ");

  replacement = "a much longer text than fits";
  CALTXT("SNMCSN", text);
  EXPECT_EQ(text, "a much lon");

  std::string blank(6, ' ');
  replacement = "xy";
  CALTXT("SNMCSN", blank);
  EXPECT_EQ(received.back(), " ");  // an all-blank text becomes one blank
  EXPECT_EQ(blank, "xy    ");

  AIRGCB(2, asAiRoutine(&terminatedArgRoutine), "WSSNEW");
  int arg = 3;
  replacement = "new";
  CALTXA("WSSNEW", text, arg);
  EXPECT_EQ(callitStatus(), 0);
  EXPECT_EQ(arg, 30);
  EXPECT_EQ(text, "new       ");
}

// A routine registered under convention 3 is treated like a missing one: it is not entered and the
// status word becomes 1. An empty slot passed directly to AICLCT gives the same result.
TEST_F(NamedCallTest, OtherConventionIsNotCalled) {
  AIRGCB(3, asAiRoutine(&fixedRoutine), "ODD");
  std::string text = "T";
  CALTXT("ODD", text);
  EXPECT_EQ(callitStatus(), 1);
  EXPECT_TRUE(received.empty());
  AiSlot empty;
  setCallitStatus(0);
  AICLCT(empty, text);
  EXPECT_EQ(callitStatus(), 1);
}

TEST_F(NamedCallTest, CalstsOptions) {
  int v = 7;
  CALSTS(2, v);
  // The word holds 7, so option 3 would show a 7 here if it read the word. It neither reads nor
  // stores, and option 0 does not store the -99 either.
  v = 0;
  CALSTS(3, v);
  EXPECT_EQ(v, 0);
  EXPECT_EQ(callitStatus(), 7);
  v = -99;
  CALSTS(0, v);
  EXPECT_EQ(callitStatus(), 7);
}

// ---- device lists ----

std::set<int> linked;
std::vector<int> probed;

// Records each number asked for, so that tests can check the order of the probes and whether the
// probe was used at all. It answers 1 for a linked device and -1 otherwise.
void testProbe(int device, int& status) {
  probed.push_back(device);
  status = linked.count(device) ? 1 : -1;
}

// The arrays and results of one GRDVCE call. The '#' characters and the -7 values are marks: where
// they survive, the call has not written.
struct Lists {
  std::vector<std::string> names;
  std::vector<int> numbers;
  int n = -7;
  int istat = -7;
  explicit Lists(std::size_t count, std::size_t length = 20)
      : names(count, std::string(length, '#')), numbers(count, 0) {}
  void call(std::string_view keyword, int maxn) { GRDVCE(keyword, names, numbers, maxn, n, istat); }
  std::string name(std::size_t i) const { return std::string(trimmedView(names[i])); }
};

class DeviceListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetCallitForTest();
    linked.clear();
    probed.clear();
  }
  static void linkAll() {
    linked = {72, 1, 13, 90, 80, 6, 93, 87, 35, 95};
    installDriverProbe(&testProbe);
  }
};

// For a list, istat is the position of the default device counted from 1, or -1 when maxn is too
// small for all devices offered. With maxn = 1 the first device is still delivered.
TEST_F(DeviceListTest, DisplayListWithBothDriversLinked) {
  linkAll();
  Lists l(50);
  l.call("DISPLAY-LIST", 50);
  EXPECT_EQ(l.n, 2);
  EXPECT_EQ(l.istat, 1);
  EXPECT_EQ(l.name(0), "WINDOWS");
  EXPECT_EQ(l.name(1), "DUMMY");
  EXPECT_EQ(l.numbers[0], 72);
  EXPECT_EQ(l.numbers[1], 1);
  EXPECT_EQ(l.names[0], "WINDOWS             ");
  EXPECT_EQ(l.names[2], std::string(20, '#'));  // behind n untouched
  l.call("DISPLAY-LIST", 1);
  EXPECT_EQ(l.n, 1);
  EXPECT_EQ(l.istat, -1);
  l.call("DISPLAY-LIST", 0);
  EXPECT_EQ(l.n, 0);
  EXPECT_EQ(l.istat, -1);
}

TEST_F(DeviceListTest, HardcopyListProbesModulo100AndGivesWholeNumbers) {
  linkAll();
  Lists l(9);
  l.call("HARDCOPY-LIST   ", 9);
  // Blank entries (235, 435) are never probed; CGM-BINARY is probed as 35.
  EXPECT_EQ(probed, (std::vector<int>{72, 1, 13, 90, 80, 6, 93, 87, 35, 95}));
  ASSERT_EQ(l.n, 8);
  EXPECT_EQ(l.istat, 1);
  const std::vector<std::string> names{"OMBRA-NEUTRAL", "POSTSCRIPT", "HPGL-7550", "WINDOWS-PRINTER",
                                       "HPGL-2",        "LN03-PLUS",  "CGM-BINARY", "SVG"};
  const std::vector<int> numbers{13, 90, 80, 6, 93, 87, 335, 95};
  for (std::size_t i = 0; i < 8; ++i) {
    EXPECT_EQ(l.name(i), names[i]);
    EXPECT_EQ(l.numbers[i], numbers[i]);
  }
  // DEVICE-NAME looks up numbers[0] as a whole, so 335 is found and 35 is not. istat is 1 for a
  // display device, 2 for a hardcopy device and -3 for an unknown number.
  Lists one(1);
  one.call("DEVICE-NAME", 0);
  EXPECT_EQ(one.istat, -3);
  one.numbers[0] = 335;
  one.call("DEVICE-NAME", 0);
  EXPECT_EQ(one.name(0), "CGM-BINARY");
  EXPECT_EQ(one.istat, 2);
  EXPECT_EQ(one.numbers[0], 335);
  one.numbers[0] = 35;
  one.call("DEVICE-NAME", 0);
  EXPECT_EQ(one.name(0), "UNKNOWN");
  EXPECT_EQ(one.istat, -3);
  EXPECT_EQ(one.numbers[0], 35);
  one.numbers[0] = 1;
  one.call("DEVICE-NAME", 0);
  EXPECT_EQ(one.name(0), "DUMMY");
  EXPECT_EQ(one.istat, 1);
}

TEST_F(DeviceListTest, OnlyLinkedDriversAreOfferedInTableOrder) {
  linked = {1, 35, 90};
  installDriverProbe(&testProbe);
  Lists l(9);
  l.call("HARDCOPY-LIST", 9);
  ASSERT_EQ(l.n, 2);
  EXPECT_EQ(l.name(0), "POSTSCRIPT");
  EXPECT_EQ(l.numbers[1], 335);
  EXPECT_EQ(l.istat, 1);  // default: the device now first, 90
  Lists d(1);
  d.call("HARDCOPY-DEFAULT", 0);
  EXPECT_EQ(d.name(0), "POSTSCRIPT");
  EXPECT_EQ(d.numbers[0], 90);
  EXPECT_EQ(d.istat, 0);
  d.numbers[0] = 0;  // 90 would become the display default
  d.call("DISPLAY-DEFAULT", 0);
  EXPECT_EQ(d.name(0), "DUMMY");
  EXPECT_EQ(d.numbers[0], 1);
  EXPECT_EQ(d.istat, 0);
}

TEST_F(DeviceListTest, NoDisplayDriverLinked) {
  // The set of linked devices is empty here, so the probe answers -1 for every number. The lists
  // are then empty, and asking for a default gives "UNKNOWN" with istat -2.
  installDriverProbe(&testProbe);
  Lists l(5);
  l.call("DISPLAY-LIST", 5);
  EXPECT_EQ(l.n, 0);
  EXPECT_EQ(l.istat, 1);
  l.numbers[0] = 0;
  l.call("DISPLAY-DEFAULT", 0);
  EXPECT_EQ(l.name(0), "UNKNOWN");
  EXPECT_EQ(l.numbers[0], 0);
  EXPECT_EQ(l.istat, -2);
  l.call("HARDCOPY-DEFAULT", 0);
  EXPECT_EQ(l.istat, -2);
}

TEST_F(DeviceListTest, DefaultsChangeAndAreFoundInTheLists) {
  linkAll();
  Lists d(1);
  d.call("DISPLAY-DEFAULT", 0);
  EXPECT_EQ(d.name(0), "WINDOWS");
  EXPECT_EQ(d.numbers[0], 72);
  EXPECT_EQ(d.istat, 0);
  // A number other than 0 becomes the new default; 0 only asks for the current one.
  d.numbers[0] = 1;
  d.call("DISPLAY-DEFAULT", 0);
  EXPECT_EQ(d.name(0), "DUMMY");
  EXPECT_EQ(d.istat, 0);
  Lists l(2);
  l.call("DISPLAY-LIST", 2);
  EXPECT_EQ(l.istat, 2);
  d.numbers[0] = 5;  // no device offered: still becomes the default
  d.call("DISPLAY-DEFAULT", 0);
  EXPECT_EQ(d.name(0), "UNKNOWN");
  EXPECT_EQ(d.numbers[0], 5);
  EXPECT_EQ(d.istat, -2);
  l.call("DISPLAY-LIST", 2);
  // Device 5 is not in the list, so the position falls back to 1.
  EXPECT_EQ(l.istat, 1);
  d.numbers[0] = 6;
  d.call("HARDCOPY-DEFAULT", 0);
  EXPECT_EQ(d.name(0), "WINDOWS-PRINTER");
  Lists h(9);
  h.call("HARDCOPY-LIST", 9);
  // Device 6 is fourth in the list, behind 13, 90 and 80.
  EXPECT_EQ(h.istat, 4);
}

TEST_F(DeviceListTest, KeywordsAreExactAndNamesFitTheCallersLength) {
  linkAll();
  Lists l(9, 15);
  l.call("display-list", 9);
  EXPECT_EQ(l.istat, -99);
  EXPECT_EQ(l.n, -7);
  l.call("HARDCOPY-LIST", 9);
  EXPECT_EQ(l.names[0], "OMBRA-NEUTRAL  ");
  EXPECT_EQ(l.names[3], "WINDOWS-PRINTER");
  Lists shortNames(2, 4);
  shortNames.call("DISPLAY-LIST", 2);
  EXPECT_EQ(shortNames.names[0], "WIND");
}

TEST_F(DeviceListTest, TablesAreSetUpOnceWithTheProbeOfTheFirstCall) {
  Lists l(5);
  l.call("NO-SUCH-KEY", 5);  // any keyword sets the tables up
  EXPECT_EQ(l.istat, -99);
  // Too late to have an effect: the tables exist already, so the new probe is not asked and the
  // list keeps the answers of the built-in one.
  linkAll();
  l.call("DISPLAY-LIST", 5);
  EXPECT_TRUE(probed.empty());
  // The built-in probe: only the null display device, no hardcopy device.
  EXPECT_EQ(l.n, 1);
  EXPECT_EQ(l.name(0), "DUMMY");
  EXPECT_EQ(l.istat, 1);
  l.call("HARDCOPY-LIST", 5);
  EXPECT_EQ(l.n, 0);
  EXPECT_EQ(l.istat, 1);
}

// The built-in probe answers -1 for a known device that is not linked and -2 for a number it does
// not know. It expects the number already reduced modulo 100: 35 is known, 335 is not.
TEST_F(DeviceListTest, BuiltinProbeAnswers) {
  int s = 0;
  builtinDriverProbe(1, s);
  EXPECT_EQ(s, 1);
  builtinDriverProbe(72, s);
  EXPECT_EQ(s, -1);
  builtinDriverProbe(35, s);
  EXPECT_EQ(s, -1);
  builtinDriverProbe(335, s);
  EXPECT_EQ(s, -2);
  builtinDriverProbe(4, s);
  EXPECT_EQ(s, -2);
}

}  // namespace
}  // namespace wr
