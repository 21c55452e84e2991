// tests/ui/framework/base/binding_test.cpp: the application interface
// (statuses and their messages by the XS print switch, markers, values as
// texts, flag and state requests) and the XS binding routines on top of it.
#include "ui/framework/base/binding.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "common/messag.h"
#include "common/msgstw.h"
#include "support/common_support.h"
#include "ui/framework/base/app_interface.h"
#include "ui/framework/base/data_buffer.h"
#include "ui/framework/base/message_queue.h"

namespace wr {
namespace {

// Puts values through one family of calls and reads them back through another, checking status,
// stored type and message text. The VkAi functions and the XS and AI routines work on the same
// keyed buffer, so either side can verify the other. Messages travel through the message module to
// the recording queue, and shown() empties that record, so each check sees what came since the
// previous one. All this state belongs to the process; the fixture resets it before each test and
// puts the saved services back afterwards.
class BindingTest : public ::testing::Test {
 protected:
  // The services are saved first because installRecordingQueue replaces them. The message module
  // is started last, on top of its reset and with the queue in place.
  void SetUp() override {
    saved_ = aiServices();
    resetDataBuffersForTest();
    resetAppInterfaceForTest();
    resetMessagForTest();
    resetMsgstwForTest();
    resetMessageQueueForTest();
    test::installRecordingQueue(AiServices{});
    test::startMessages();
  }
  void TearDown() override {
    installAiServices(saved_);
    resetDataBuffersForTest();
    resetAppInterfaceForTest();
    resetMsgstwForTest();
    resetMessagForTest();
  }
  // Every line shown through the message module since the last call.
  std::vector<std::string> shown() {
    // Joins the lines of all recorded messages, so a wrapped message counts as several lines.
    // Lines queued but not yet shown stay in gQueued and are not seen here.
    std::vector<std::string> lines;
    for (const auto& m : test::gShown) lines.insert(lines.end(), m.lines.begin(), m.lines.end());
    test::gShown.clear();
    return lines;
  }
  // The status is dropped, so a missing key and an empty list look alike; tests that need the
  // difference ask VkAiPresent.
  VkTextVec list(std::string_view key) {
    VkTextVec v;
    VkAiGetTvc(key, v);
    return v;
  }
  AiServices saved_;
};

VkTextVec texts(std::initializer_list<const char*> l) {
  VkTextVec v;
  for (const char* t : l) v.emplace_back(t);
  return v;
}

// The print switch governs only what is shown. A missing key returns 1 with or without a message,
// and the message appears once the switch is 2; an error such as reading a text as an integer is
// shown even at 0.
TEST_F(BindingTest, StatusesAndTheirMessagesByThePrintSwitch) {
  VkAiPutTxt("Name", "x");
  int v = 0;
  // No such key: shown only with All.
  EXPECT_EQ(VkAiGetInt("missing", v), 1);
  EXPECT_TRUE(shown().empty());
  vkSetXsPrintSwitch(2);
  EXPECT_EQ(VkAiGetInt("missing", v), 1);
  const auto lines = shown();
  // Fatal, because the next check indexes the first line.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("Cannot find any data with key: missing"), std::string::npos) << lines[0];
  // An error is shown with every switch.
  vkSetXsPrintSwitch(0);
  EXPECT_EQ(VkAiGetInt("Name", v), -2);
  ASSERT_EQ(shown().size(), 1u);
  // Statuses stay the buffer's; the status word is cleared after each call.
  int code = -1, severity = -1;
  // The calls above have failed, yet the code read here is 0: the status word does not carry their
  // results to the application.
  MSGSTG(code, severity);
  EXPECT_EQ(code, 0);
  // A message the application is building is not lost by a call that succeeds.
  MSGPUT("half built");
  VkText name;
  EXPECT_EQ(VkAiGetTxt("Name", name), 0);
  // The line put before the call is still pending, neither shown nor thrown away.
  EXPECT_EQ(messagLineCount(), 1);
}

// Set and clear requests are kept in paired lists, and a name entering one leaves the other,
// ignoring case. Clearing the last set flag removes the SetAppFlag key altogether rather than
// leaving an empty list.
TEST_F(BindingTest, FlagAndStateRequests) {
  VkAiSetAppFlag("A");
  VkAiSetAppFlag("a");  // the same name ignoring case: once
  EXPECT_EQ(list("SetAppFlag"), texts({"A"}));
  VkAiClrAppFlag("A");
  EXPECT_FALSE(VkAiPresent("SetAppFlag"));
  EXPECT_EQ(list("ClrAppFlag"), texts({"A"}));
  VkAiSetAppState("S1");
  VkAiSetAppState("S2");
  VkAiClrAppState("s1");
  EXPECT_EQ(list("SetAppState"), texts({"S2"}));
  // The request is stored as written, "s1", although the state it cancelled was "S1".
  EXPECT_EQ(list("ClrAppState"), texts({"s1"}));
  // Blank and null names are ignored; had they been stored, the key would exist again.
  VkAiSetAppFlag("  ");
  VkAiSetAppFlag(nullptr);
  EXPECT_FALSE(VkAiPresent("SetAppFlag"));
  // A list only marked undefined counts as empty.
  VkAiSetUndefined("SetAppFlag");
  VkAiSetAppFlag("B");
  EXPECT_EQ(list("SetAppFlag"), texts({"B"}));
  EXPECT_EQ(VkAiKeyType("SetAppFlag"), VkText("TVC"));
  EXPECT_TRUE(shown().empty());
}

// A marked key counts as present, with type UND and validity -1, even without a value. Storing a
// value takes the marker away.
TEST_F(BindingTest, UndefinedAndValidationMarkers) {
  EXPECT_EQ(VkAiKeyType("F"), VkText());
  EXPECT_EQ(VkAiValidity("F"), 0);
  VkAiSetUndefined("F");
  EXPECT_EQ(VkAiKeyType("F"), VkText("UND"));
  EXPECT_TRUE(VkAiPresent("F"));
  EXPECT_EQ(VkAiValidity("F"), -1);
  VkAiPutRea("F", 2.0f);
  EXPECT_EQ(VkAiKeyType("F"), VkText("REA"));
  // The marker lives under a key of its own, built from the prefix and the name, so its removal
  // can be checked directly.
  EXPECT_EQ(BfNumVal("VkUndefined_F"), 0);
  VkAiSetValidity("F", 0);
  EXPECT_EQ(VkAiValidity("F"), 0);
  VkAiSetUndefined("F");
  // Removing the marker from a key leaves no value behind, so the key is gone.
  VkAiDefined("F");
  EXPECT_FALSE(VkAiPresent("F"));
  VkAiPutInt("G", 1);
  VkAiSetUndefined("G");
  VkAiPutInt("G", 1);
  EXPECT_EQ(VkAiDelete("G"), 0);
  EXPECT_FALSE(VkAiPresent("G"));
  // The first delete returned 0; with nothing left, the second returns 1.
  EXPECT_EQ(VkAiDelete("G"), 1);
  int flag = 5;
  VkAiPutLog("L", 7);
  VkAiGetLog("L", flag);
  // A logical is normalised when stored through this call: 7 comes back as 1. The XS routines use
  // -1 for true.
  EXPECT_EQ(flag, 1);
  // The framework's buffer matches keys exactly.
  EXPECT_FALSE(VkAiPresent("l"));
}

// The requested field type decides the form of the text and must suit the stored type: the integer
// asked for as a real gives an empty text and -2, not a conversion.
TEST_F(BindingTest, ValuesAsTextByType) {
  VkAiPutTxt("N1", " abc ");
  VkAiPutTxt("N2", "a b");
  VkAiPutTxt("N3", "   ");
  VkAiPutRea("R", 1.0f / 3.0f);
  VkAiPutDbl("D", 100.0);
  VkAiPutInt("I", -4);
  int status = 9;
  EXPECT_EQ(VkAiGetValAsText("N1", kVkName, status), VkText("abc"));
  EXPECT_EQ(status, 0);
  // The inner blank keeps "a b" from being a name, but the text is still returned along with the
  // status, so callers must look at the status.
  EXPECT_EQ(VkAiGetValAsText("N2", kVkName, status), VkText("a b"));
  EXPECT_EQ(status, kXsNoConversion);
  EXPECT_EQ(VkAiGetValAsText("N3", kVkName, status), VkText());
  // A blank text is reduced to a single blank for a file name, to nothing for a name, and a plain
  // text type keeps its blanks.
  EXPECT_EQ(VkAiGetValAsText("N3", kVkFilename, status), VkText(" "));
  EXPECT_EQ(VkAiGetValAsText("N1", kVkTextType, status), VkText(" abc "));
  EXPECT_EQ(VkAiGetValAsText("R", kVkReal, status), VkText("0.333333"));
  EXPECT_EQ(VkAiGetValAsText("D", kVkDouble, status), VkText("100.0"));
  EXPECT_EQ(VkAiGetValAsText("I", kVkInteger, status), VkText("-4"));
  EXPECT_EQ(VkAiGetValAsText("I", kVkReal, status), VkText());
  EXPECT_EQ(status, -2);
  // The illegal type is reported on standard error and not through the message module, so shown()
  // would not see it.
  testing::internal::CaptureStderr();
  EXPECT_EQ(VkAiGetValAsText("I", 9, status), VkText());
  EXPECT_EQ(status, kXsIllegalType);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "VkAiGetValAsText called with illegal fieldtype: 9 and Ident I\n");
  VkAiPutIvc("IV", std::vector<int>{1, 2});
  EXPECT_EQ(VkAiGetVecAsText("IV", kVkInteger, status), texts({"1", "2"}));
  VkAiPutTvc("TV", texts({" x ", "y-1"}));
  EXPECT_EQ(VkAiGetVecAsText("TV", kVkName, status), texts({"x", "y-1"}));
  EXPECT_EQ(status, 0);
  EXPECT_EQ(VkAiGetVecAsText(nullptr, kVkName, status), VkTextVec{});
  EXPECT_EQ(status, kXsMissingArgument);
}

TEST_F(BindingTest, ValuesFromText) {
  EXPECT_EQ(VkAiPutValFromText("I", kVkInteger, "12"), 0);
  EXPECT_EQ(VkAiPutValFromText("I", kVkInteger, "1.5"), kXsNoConversion);
  int v = 0;
  VkAiGetInt("I", v);
  EXPECT_EQ(v, 12);  // the refused text stored nothing
  // 1e39 is beyond the largest float, about 3.4e38, but well inside the range of a double, so only
  // the real is refused.
  EXPECT_EQ(VkAiPutValFromText("R", kVkReal, "1e39"), kXsNoConversion);
  EXPECT_EQ(VkAiPutValFromText("D", kVkDouble, "1e39"), 0);
  EXPECT_EQ(VkAiPutValFromText("N", kVkName, "bad name"), kXsNoConversion);
  EXPECT_EQ(VkAiPutValFromText("N", kVkName, "good_name-2"), 0);
  EXPECT_EQ(VkAiPutValFromText("F", kVkFilename, "any text at all"), 0);
  EXPECT_EQ(VkAiPutValFromText("X", 0, "1"), kXsIllegalType);
  EXPECT_EQ(VkAiPutValFromText(nullptr, kVkInteger, "1"), kXsMissingArgument);
  EXPECT_EQ(VkAiPutValFromText("X", kVkInteger, nullptr), kXsMissingArgument);

  // The exponent letter D is accepted: "2.5D0" is 2.5.
  EXPECT_EQ(VkAiPutVecFromTexts("V", kVkDouble, texts({"1", "2.5D0"})), 0);
  std::vector<double> d;
  VkAiGetDvc("V", d);
  EXPECT_EQ(d, (std::vector<double>{1.0, 2.5}));
  // One bad text refuses the whole vector; the two values stored before are still there.
  EXPECT_EQ(VkAiPutVecFromTexts("V", kVkDouble, texts({"1", "x"})), kXsNoConversion);
  VkAiGetDvc("V", d);
  EXPECT_EQ(d.size(), 2u);
  EXPECT_EQ(VkAiPutVecFromTexts("V", kVkDouble, texts({" "})), 0);  // one blank text: undefined
  EXPECT_EQ(VkAiKeyType("V"), VkText("UND"));
  // An empty vector succeeds but leaves neither a value nor a marker, unlike the single blank text
  // above.
  EXPECT_EQ(VkAiPutVecFromTexts("W", kVkInteger, {}), 0);
  EXPECT_FALSE(VkAiPresent("W"));
}

// Trailing blanks of keys and values do not count, so the stored text has 12 characters. A field
// of 8 gets the first 8 and status -4; a field of 14 is padded with two blanks and gets 0.
TEST_F(BindingTest, TextsIntoFixedFieldsAreCutAndSaySo) {
  int status = 0;
  XSPTXT("Long", "twelve chars    ", status);
  ASSERT_EQ(status, 0);
  std::string field(8, '?');
  XSGTXT("Long    ", FText(field), status);
  EXPECT_EQ(field, "twelve c");
  EXPECT_EQ(status, -4);
  const auto lines = shown();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("Long: \"twelve chars\" truncated to 8 characters"), std::string::npos) << lines[0];
  std::string wide(14, '?');
  XSGALT("Long", FText(wide), status);
  EXPECT_EQ(wide, "twelve chars  ");
  EXPECT_EQ(status, 0);
  int value = 0;
  XSGINT("Long", value, status);
  EXPECT_EQ(status, -2);
  XSGINT("Missing", value, status);
  EXPECT_EQ(status, 1);
}

TEST_F(BindingTest, VectorsIntoShorterArraysAreCutAndSaySo) {
  int status = 0, put = 0;
  const std::vector<int> five = {1, 2, 3, 4, 5};
  XSPIVC("V", five, 4, put, status);  // count 4 of the five
  EXPECT_EQ(put, 4);
  std::vector<int> three(3, 0);
  int count = 0;
  XSGIVC("V", 10, three, count, status);  // capacity beyond the array: the array bounds it
  // The number fetched is the smallest of the stored 4, the stated 10 and the array's 3.
  EXPECT_EQ(count, 3);
  EXPECT_EQ(three, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(status, -5);
  const auto lines = shown();
  ASSERT_EQ(lines.size(), 2u);  // one message, wrapped at 80 columns
  EXPECT_EQ(lines[0], "   ** ERROR from XSGIVC: INT vector with key V truncated from 4 values");
  EXPECT_EQ(lines[1], "      (stored) to 3 values (fetched).");
  std::vector<int> room(6, 0);
  XSGIVC("V", 6, room, count, status);
  EXPECT_EQ(count, 4);
  EXPECT_EQ(status, 0);

  // Without trailing blanks the lengths are 5, 2 and 8, so in fields of 4 two entries are cut and
  // "be" is padded.
  const std::vector<std::string> names = {"alpha   ", "be      ", "gammadel"};
  XSPTVC("T", names, 3, put, status);
  std::vector<std::string> fields(3, std::string(4, '?'));
  XSGTVC("T", 3, fields, count, status);
  EXPECT_EQ(fields, (std::vector<std::string>{"alph", "be  ", "gamm"}));
  EXPECT_EQ(count, 3);
  EXPECT_EQ(status, -5);
  EXPECT_NE(shown()[0].find("T: 2 entries truncated to 4 characters"), std::string::npos);
  int length = 0;
  XSGSIZ("T", count, length, status);
  EXPECT_EQ(count, 3);
  // The length is that of the longest entry, the 8 of "gammadel".
  EXPECT_EQ(length, 8);
  EXPECT_EQ(status, 0);
  XSGSIZ("none", count, length, status);
  EXPECT_EQ(status, 1);
  std::string one(8, '?');
  // Entries are counted from 1: number 2 is "be", and 4, past the last of three, gives -3.
  XSGTV1("T", 2, FText(one), status);
  EXPECT_EQ(one, "be      ");
  XSGTV1("T", 4, FText(one), status);
  EXPECT_EQ(status, -3);
}

TEST_F(BindingTest, RequestIdentsSetFlagsAndStatesInsteadOfStoring) {
  int status = 9, put = 0;
  // "a" repeats "A" ignoring case and is dropped, leaving "A" and "b" in the order given.
  const std::vector<std::string> flags = {"A", "b", "a"};
  XSPTVC("SetAppFlag  ", flags, 3, put, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(list("SetAppFlag"), texts({"A", "b"}));
  // Clearing "B" removes the stored "b" from the set list, while the clear list keeps the spelling
  // of the request.
  XSPTVC("ClrAppFlag", std::vector<std::string>{"B"}, 1, put, status);
  EXPECT_EQ(list("SetAppFlag"), texts({"A"}));
  EXPECT_EQ(list("ClrAppFlag"), texts({"B"}));
}

// Logicals are stored as integers, and the lowest bit decides the truth: -1 has it set and reads
// back as -1, while 2 is binary 10 and reads back as 0.
TEST_F(BindingTest, LogicalValuesAndTheUndefinedMarker) {
  int status = 0, flag = 0;
  AIUNDF("Opt", status);
  EXPECT_EQ(VkAiKeyType("Opt"), VkText("UND"));
  XSPLOG("Opt", -1, status);
  EXPECT_EQ(VkAiKeyType("Opt"), VkText("INT"));  // a successful put removes the marker
  XSGLOG("Opt", flag, status);
  EXPECT_EQ(flag, -1);
  XSPLOG("Opt", 2, status);  // the lowest bit is clear: false
  XSGLOG("Opt", flag, status);
  EXPECT_EQ(flag, 0);
  AIUNDF("Opt", status);
  EXPECT_EQ(VkAiKeyType("Opt"), VkText("UND"));
  AIDEFD("Opt");
  // The value stored before the marking does not come back once the marker is removed.
  EXPECT_EQ(VkAiKeyType("Opt"), VkText());
  AIVALD("Opt", 1, status);
  EXPECT_EQ(VkAiValidity("Opt"), 1);
  // The number passed is left in the buffer under the key "XS New Try".
  EXPECT_EQ(AINTRY(2), 0);
  int levels = 0;
  XSGINT("XS New Try", levels, status);
  EXPECT_EQ(levels, 2);
}

TEST_F(BindingTest, LogicalTests) {
  int status = 0;
  XSPTXT("Txt", "x", status);
  int put = 0;
  XSPRVC("Rv", std::vector<float>{1.0f}, 1, put, status);
  AIUNDF("Und", status);
  VkAiPutTvc("CurAppFlag", texts({"Graphics", "EDIT"}));
  // The first word selects the test. Upd is looked for among the parts between plus signs,
  // ignoring case and trailing blanks, and the shorter "Up" does not match it. FLAG looks in the
  // CurAppFlag list stored above, IDENT asks whether the key exists, and the type words compare
  // the stored type. True is -1.
  struct Case {
    const char* word;
    const char* argument;
    int want;
  } cases[] = {
      {"Upd", "Ass+SPC+Dir+Upd   ", -1}, {"Acc", "Ass+SPC+Dir+Upd", 0}, {"UPDATE", "x+upd", -1},
      {"Upd", "Up", 0},                  {"FLAG", "graphics", -1},      {"FLAG", "Other", 0},
      {"APPSTATE", "graphics", 0},       {"IDENT", "Txt", -1},          {"IDENT", "none", 0},
      {"TEXT", "Txt", -1},               {"ALT", "Rv", 0},              {"RVC", "Rv", -1},
      {"UND", "Und", -1},                {"LOG", "Txt", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(XSTEST(c.word, c.argument), c.want) << c.word << " " << c.argument;
}

TEST_F(BindingTest, TheBindingLibrarysVersionRecord) {
  // impupd starts filled with question marks, so finding it empty later proves that the call
  // blanked it.
  std::string key(20, ' '), title(255, ' '), version(20, ' '), impupd(20, '?'), notes(100, '?'), date(20, ' ');
  frameworkVersion(FText(key), FText(title), FText(version), FText(impupd), FText(notes), FText(date));
  EXPECT_EQ(trimmedView(key), "VARNIKB");
  EXPECT_EQ(trimmedView(title), "OMBRA User Interface Environment");
  EXPECT_EQ(trimmedView(version), "3.3-15");
  EXPECT_EQ(trimmedView(impupd), "");
  // regex_match must cover the whole text, so the padding is trimmed first. Only the shape is
  // checked, two digits, three capitals and four digits, because the date itself may change.
  EXPECT_TRUE(std::regex_match(std::string(trimmedView(date)), std::regex("[0-3][0-9]-[A-Z]{3}-[0-9]{4}")))
      << date;
}

}  // namespace
}  // namespace wr
