// tests/ui/framework/base/arguments_test.cpp: every form of a start-up
// argument and its errors, the queries, and the argument file.
#include "ui/framework/base/arguments.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "common/ai_services.h"
#include "platform/record_io.h"
#include "support/test_support.h"

namespace wr {
namespace {

// Feeds command lines and argument files to the parser and compares the argument table, the error
// count and the exact text on standard output. The table and the message level outlive a single
// parse, so the fixture resets them around each test and the table-driven tests reset again for
// each case. Where two parses follow each other without a reset, the test is about how the later
// one adds to or replaces the earlier. Argument files are written to the fixture's temporary
// directory, which is also the working directory.
struct Want {
  const char* name;
  std::optional<std::string> text;  // nullopt: given without a text
  int intValue;
};

// Compares names by plain equality, so it suits names whose stored spelling is known. The table
// keeps the case the user typed for unknown names, and there the tests use VkStrEqualIC instead.
const VkArgSlot* given(std::string_view name) {
  for (const VkArgSlot& s : vkArgTable()) {
    if (s.name == name) return &s;
  }
  return nullptr;
}

class ArgumentsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetArgumentsForTest();
    rio::resetUnits();
  }
  // The table and the units belong to the process, not to the fixture, and would otherwise leak
  // into the next test.
  void TearDown() override {
    resetArgumentsForTest();
    rio::resetUnits();
  }
  // Parses the line; the parser's output on standard output.
  std::string parse(std::string_view line, int& errors) {
    // The capture spans just the one call. Google Test allows a single capture of standard output
    // at a time, so a test that captures VkArgFileRead starts its own after parse has returned.
    testing::internal::CaptureStdout();
    errors = vkArgParseLine(line);
    return testing::internal::GetCapturedStdout();
  }
  test::TempDir dir_;
};

// Each case lists the slots a line must leave. "/STAT=n" shows both abbreviations at work: STAT
// finds STATUS, n finds NEW, and the slot holds the full keyword with its number 1. A value that
// fits no keyword, as in "/STATUS=maybe", is kept as typed with -1. Arguments without keywords or
// whole-number values carry 0.
TEST_F(ArgumentsTest, EveryFormStoresWhatItShould) {
  struct Case {
    const char* line;
    std::vector<Want> want;
  } cases[] = {
      {"/STAT=n", {{"STATUS", "NEW", 1}}},
      {"/STATUS=maybe", {{"STATUS", "maybe", -1}}},
      {"/STATUS=O", {{"STATUS", "OLD", 0}}},
      {"/NOHEADER", {{"HEADER", "NONE", 0}}},
      {"/NOPREFIX", {{"NOPREFIX", std::nullopt, 0}}},  // PREFIX has no NO form: not known
      {"/FORCED-EXIT=NO", {{"FORCED-EXIT", "ON", 1}}},
      {"/NOFORCED-EXIT", {{"FORCED-EXIT", "OFF", 0}}},
      {"/NAME=\"a b\" /PREFIX='c d'", {{"NAME", "a b", 0}, {"PREFIX", "c d", 0}}},
      {"/NAME=\"\"", {{"NAME", "", 0}}},
      {"/NAME = x", {{"NAME", "x", 0}}},
      {"/NAME=x/PREFIX=y", {{"NAME", "x", 0}, {"PREFIX", "y", 0}}},
      {"-L", {{"INTERFACE", "LINE", 0}}},
      {"-line", {{"INTERFACE", "LINE", 0}}},
      {"/INTERFACE=L", {{"INTERFACE", "LINE", 0}}},
      {"/INTERFACE=linemode", {{"INTERFACE", "linemode", -1}}},
      {"/INTER=wind", {{"INTERFACE", "WINDOWS", 1}}},
      {"/DISPLAY-D=svga-1", {{"DISPLAY-DEVICE", "SVGA-1024x768", 6}}},
      {"/PL-P=a4", {{"PLOT-PAGE-SIZE", "A4", 4}}},
      {"/READ-SUPER=-12", {{"READ-SUPERELEMENT", "-12", -12}}},
      {"/NOREAD-SUPERELEMENT", {{"READ-SUPERELEMENT", std::nullopt, 0}}},
      {"/EYEDIR-X=1.5D0", {{"EYEDIR-X", "1.5D0", 0}}},
      {"/FOO=bar /foo=baz", {{"FOO", "baz", 0}}},  // given again: replaced (name kept as given last)
      {"one two three four", {{"ARG1", "one", 0}, {"ARG2", "two", 0}, {"ARG3", "three", 0}}},
      {"/NOARGINFO", {{"ARGINFO", "NONE", 0}}},
      {"/MENUFILE", {{"MENUFILE", std::nullopt, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // Without this the slots of earlier cases would still be found and could satisfy a later one.
    resetArgumentsForTest();
    // Starting from -1 makes the check for 0 prove that the parser set the count.
    int errors = -1;
    EXPECT_EQ(parse(c.line, errors), "");
    EXPECT_EQ(errors, 0);
    for (const Want& w : c.want) {
      const VkArgSlot* s = nullptr;
      // Names are matched ignoring case because "/FOO=bar /foo=baz" leaves the slot under the
      // spelling given last.
      for (const VkArgSlot& a : vkArgTable()) {
        if (VkStrEqualIC(a.name, w.name)) s = &a;
      }
      // A fatal check, since the next two lines read through the pointer.
      ASSERT_NE(s, nullptr) << w.name;
      EXPECT_EQ(s->text, w.text) << w.name;
      EXPECT_EQ(s->intValue, w.intValue) << w.name;
    }
  }
  EXPECT_EQ(given("ARG4"), nullptr);
}

// A faulty argument produces one message and one count, and parsing still succeeds for the rest
// unless the case says otherwise. The expected output is the whole text, so an extra message fails
// the test too.
TEST_F(ArgumentsTest, FaultyArgumentsAreReportedCountedAndLeftOut) {
  struct Case {
    const char* line;
    std::vector<std::string> messages;
  } cases[] = {
      {"/P=1", {"Ambiguous match: /P has been ignored."}},
      {"/ /NAME=a", {"Missing command line argument after / "}},
      {"/NAME= /PREFIX=x", {"Missing value after /NAME= "}},  // and the rest of the line is dropped
      {"-Lx -LINEX", {"-L must stand by itself.", "-LINE must stand by itself."}},
      {"/HEADER", {"/HEADER must have a value."}},
      {"/READ-SUPERELEMENT=x", {"/READ-SUPERELEMENT(=x) must have an integer value."}},
      {"/READ-SUPERELEMENT=99999999999", {"/READ-SUPERELEMENT(=99999999999) must have an integer value."}},
      {"/READ-SUPERELEMENT", {"/READ-SUPERELEMENT must have an integer value."}},
      {"/EYEDIR-Y=abc", {"/EYEDIR-Y(=abc) must have a numerical value."}},
      {"/EYEDIR-Z", {"/EYEDIR-Z must have a numerical value."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    resetArgumentsForTest();
    int errors = 0;
    std::string want;
    for (const std::string& m : c.messages) want += "Cmd.Line: " + m + "\n";
    const int n = static_cast<int>(c.messages.size());
    // The closing line has a singular and a plural form: "-Lx -LINEX" expects two messages and
    // then "2 errors", while "/HEADER" expects one message and "1 error".
    want += n == 1 ? "Cmd.Line: 1 error in parsing of command line arguments.\n"
                   : "Cmd.Line: " + std::to_string(n) + " errors in parsing of command line arguments.\n";
    EXPECT_EQ(parse(c.line, errors), want);
    EXPECT_EQ(errors, n);
  }
  // Nothing faulty was stored.
  resetArgumentsForTest();
  int errors = 0;
  parse("/NAME= /PREFIX=x /HEADER -Lx", errors);
  // /PREFIX=x is well formed on its own, so the empty table also shows that the text after the
  // empty /NAME= was dropped.
  EXPECT_EQ(vkArgTable().size(), 0u);
  // An ambiguous keyword value leaves the argument unset, without a message.
  EXPECT_EQ(parse("/DISPLAY-DEVICE=T", errors), "");
  EXPECT_EQ(errors, 0);
  EXPECT_EQ(given("DISPLAY-DEVICE"), nullptr);
}

TEST_F(ArgumentsTest, MessageLevels) {
  int errors = 0;
  // NONE silences the messages but not the counting: the ambiguous /P and the /HEADER without a
  // value still make 2.
  EXPECT_EQ(parse("/ARGINFO=NONE /P /HEADER", errors), "");  // no parser message at all
  EXPECT_EQ(errors, 2);
  resetArgumentsForTest();
  // ALL echoes the stored arguments, with a placeholder for one that has no text. /ARGINFO itself
  // is not echoed.
  EXPECT_EQ(parse("/ARGINFO=ALL /NAME=x /NOPREFIX", errors),
            "Cmd.Line:      /NAME = x\nCmd.Line:      /NOPREFIX = (Not specified)\n");
  EXPECT_EQ(vkArgMessageLevel(), 2);
}

TEST_F(ArgumentsTest, TheTableHoldsAHundredArguments) {
  std::string line;
  // The names run from U0 to U100, which is 101 arguments, one more than the table takes. The
  // blank after each value separates it from the next.
  for (int i = 0; i < 101; ++i) line += "/U" + std::to_string(i) + "=v ";
  int errors = 0;
  const std::string out = parse(line, errors);
  EXPECT_EQ(errors, 1);
  EXPECT_NE(out.find("Cmd.Line: Too many command line arguments. Max 100 allowed.\n"), std::string::npos);
  EXPECT_EQ(vkArgTable().size(), 100u);
}

// The status tells the outcomes apart: 0 found, 1 no such argument, 2 an ambiguous abbreviation,
// -1 a text that is not a whole number, -4 a value cut to fit.
TEST_F(ArgumentsTest, Queries) {
  int errors = 0;
  // /FOO is not a known argument but is stored under its own name; the queries below depend on
  // that.
  parse("-L /STAT=n /N=12 /FOO=bar /PARENT-NETADDR=42", errors);
  int status = -9;
  EXPECT_EQ(VkArgGiven("inter"), 1);
  EXPECT_EQ(VkArgGiven("HELPFILE"), 0);
  EXPECT_EQ(VkArgGet("INTERFACE", status), VkText("LINE"));
  EXPECT_EQ(status, 0);
  EXPECT_EQ(VkArgGet("P", status), VkText());
  EXPECT_EQ(status, 2);
  EXPECT_EQ(VkArgGet("FO", status), VkText());  // an unknown name is never abbreviated
  EXPECT_EQ(status, 1);
  EXPECT_EQ(VkArgGet("foo", status), VkText("bar"));
  EXPECT_EQ(VkArgGetInt("PARENT-NETADDR", status), 42);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(VkArgGetInt("N", status), 0);  // N abbreviates NAME and NETDEBUG: ambiguous
  EXPECT_EQ(status, 2);
  EXPECT_EQ(VkArgGetInt("STATUS", status), 0);  // "NEW" is not a whole number
  EXPECT_EQ(status, -1);
  VkArgSetInt("HWND", 77);
  VkArgSetInt("hwnd", 78);
  // The second call replaced the first although the case differs; a second slot would have left 77
  // to be found.
  EXPECT_EQ(VkArgGetInt("HWND", status), 78);
  EXPECT_EQ(status, 0);
  // AIGART: the value cut to the caller's field says so.
  installArgumentServices();
  // The field's length is the capacity: two characters take "LI" of "LINE" and the status reports
  // the cut. The field of six below is padded with blanks instead.
  std::string field(2, '?');
  AIGART("INTERFACE", FText(field), status);
  EXPECT_EQ(field, "LI");
  EXPECT_EQ(status, -4);
  std::string wide(6, '?');
  AIGART("INTERFACE   ", FText(wide), status);
  EXPECT_EQ(wide, "LINE  ");
  EXPECT_EQ(status, 0);
  // The fixture resets arguments and units but not the services, so the test puts back a default
  // set itself.
  installAiServices(AiServices{});
}

TEST_F(ArgumentsTest, ParseSetsTheExecutableAndReadsTheCommandLine) {
  const std::vector<VkText> vector = {"waverest", "/NAME=s1 word"};
  // The count decides how much of the vector is read: with 1, the second element is ignored
  // although it is there, and only the executable's name is stored.
  EXPECT_EQ(VkArgParse(nullptr, 1, vector), 0);  // count 1: no command line
  ASSERT_EQ(vkArgTable().size(), 1u);
  EXPECT_EQ(vkArgTable()[0].name, "EXECUTABLE");
  EXPECT_EQ(vkArgTable()[0].text, VkText("waverest"));
  // The second element is one whole command line, so "/NAME=s1 word" yields both NAME and the
  // positional ARG1.
  EXPECT_EQ(VkArgParse(nullptr, 2, vector), 0);
  EXPECT_NE(given("NAME"), nullptr);
  EXPECT_NE(given("ARG1"), nullptr);
}

// The file is read after the command line and fills in only what that left open. Sections for the
// application asked for and for OMBRA apply, with the application's name matched ignoring case;
// [Other] is skipped, which is why STATUS stays unset.
TEST_F(ArgumentsTest, ArgumentFileSectionsNeverReplaceTheCommandLine) {
  const std::string file = dir_.file("args.txt");
  {
    std::ofstream f(file);
    f << "/PREFIX=before\n"
      << "[Other]\n/STATUS=OLD\n"
      << "  [waverest]\n"
      << "NAME=fromfile\n"
      << "  \n"
      << "/PREFIX=p1 ignored\n"
      << "/HEADER\n"
      << "[OMBRA]\n/MENUFILE=m\n"
      << "[ wAVEREST\n/HELPFILE=h\n";  // no closing bracket: the name runs to the end
  }
  int errors = 0;
  // The path is quoted because a bare "/" inside a value would start a new argument. ALL is needed
  // for the line naming the file to be printed.
  parse("/ARGFILE=\"" + file + "\" /NAME=cmd /ARGINFO=ALL", errors);
  testing::internal::CaptureStdout();
  errors = VkArgFileRead("WAVEREST");
  const std::string out = testing::internal::GetCapturedStdout();
  // The one error is /HEADER without a value; the lines after it are still read.
  EXPECT_EQ(errors, 1);
  int status = 0;
  EXPECT_EQ(VkArgGet("NAME", status), VkText("cmd"));  // the command line's value stays
  EXPECT_EQ(VkArgGet("PREFIX", status), VkText("p1"));
  EXPECT_EQ(VkArgGet("ARG1", status), VkText("ignored"));  // positional words count on
  EXPECT_EQ(VkArgGet("MENUFILE", status), VkText("m"));
  EXPECT_FALSE(VkArgGiven("STATUS"));
  EXPECT_FALSE(VkArgGiven("HELPFILE"));
  EXPECT_NE(out.find("Cmd.Line: Reading arg. file: " + file + "\n"), std::string::npos) << out;
  EXPECT_NE(out.find("Cmd.Line: /HEADER must have a value.\n"
                     "Cmd.Line: 1 error in parsing of command line arguments.\n"
                     "Cmd.Line: Cannot interpret: /HEADER\n"),
            std::string::npos)
      << out;
  // After the file the command line overrides again.
  parse("/NAME=again", errors);
  EXPECT_EQ(VkArgGet("NAME", status), VkText("again"));
}

TEST_F(ArgumentsTest, ArgumentFileMissingOrNotGiven) {
  EXPECT_EQ(VkArgFileRead("WAVEREST"), -1);
  int errors = 0;
  parse("/ARGINFO=ALL /ARGFILE=nofile.txt", errors);
  testing::internal::CaptureStdout();
  EXPECT_EQ(VkArgFileRead("WAVEREST"), -1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Cmd.Line: Arg. file : nofile.txt not found\n");
  parse("/NOARGFILE", errors);
  EXPECT_EQ(VkArgFileRead("WAVEREST"), -1);
}

TEST_F(ArgumentsTest, LongArgumentFileLinesAreReadInPieces) {
  const std::string file = dir_.file("long.txt");
  {
    std::ofstream f(file);
    // "/COMPANY-NAME=" takes 14 characters, so with 250 more the line passes 255 before the value
    // ends: 241 characters fit in the first piece and 9 are left for the second.
    const std::string value(250, 'v');
    f << "[OMBRA]\n/COMPANY-NAME=" << value << "/MODE=x\n";  // the piece break falls inside MODE
  }
  int errors = 0;
  parse("/ARGFILE=\"" + file + "\"", errors);
  testing::internal::CaptureStdout();
  // With no application name the [OMBRA] section is still read.
  VkArgFileRead(nullptr);
  testing::internal::GetCapturedStdout();
  int status = 0;
  // 255 characters: the name, "=" and 241 of the value; the second piece
  // is a line of its own, "/" put in front.
  EXPECT_EQ(VkArgGet("COMPANY-NAME", status), VkText(std::string(241, 'v')));
  // The second piece starts with the 9 characters left over, which become an unknown argument of
  // that name; "/MODE=x" behind them is parsed as usual.
  EXPECT_NE(given(std::string(9, 'v')), nullptr);
  EXPECT_EQ(VkArgGet("MODE", status), VkText("x"));
}

}  // namespace
}  // namespace wr
