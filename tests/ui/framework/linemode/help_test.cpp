// tests/ui/framework/linemode/help_test.cpp: the help file lookup, keyed
// sections with their directives, the fixed topics of the Help menu, the
// selection help and the help of an item's keys through VkCbkHelp.
#include "ui/framework/linemode/help.h"

#include <gtest/gtest.h>

#include <fstream>

#include "linemode_support.h"
#include "support/test_support.h"

namespace wr {
namespace {

// The leading newline puts an empty line above the rule when the text before it ends its own line.
const std::string kRule = "\n     " + std::string(70, '-') + "\n";

// A heading line: the text between dashes, 70 wide, five blanks in front.
std::string heading(const std::string& text) {
  // The 68 is the width of 70 less the two blanks around the text, which must not be longer than
  // that, as the subtraction is unsigned. "Stop here" has 9 letters, giving 29 dashes on the left
  // and the remaining 30 on the right.
  const std::size_t left = (68 - text.size()) / 2;
  std::string body = std::string(left, '-') + " " + text + " ";
  return "     " + body + std::string(70 - body.size(), '-') + "\n";
}

class HelpTest : public test::LineModeTest {
 protected:
  // The file is written under a relative name, so a test creates its TempDir first.
  void writeHelp(const std::string& name) {
    // The text holds two keyed sections and one case of each directive the tests look at: lines
    // for one mode only, the end of such a restriction, a subheader, an unknown directive that
    // shows nothing, a key in small letters without a blank, and the mark that ends a section with
    // its own return value.
    std::ofstream(name) << "lines before the first key are ignored\n"
                           "..KEY.. Spectrum\n"
                           "Wave spectra.\n"
                           "% a comment\n"
                           "..ONLYGRAPHICS..\n"
                           "Use the mouse.\n"
                           "..ONLYLINE..\n"
                           "Type the name.\n"
                           "..ONLYOFF..\n"
                           "..SUBHEADER.. Kinds\n"
                           "..unknown directive..\n"
                           "JONSWAP\n"
                           "..key..stop\n"
                           "..HEADER.. Stop here\n"
                           "..NO MORE..\n";
  }
  int run(const char* callback) {
    // The 99 is no expected result; it shows up when a callback leaves its status unset. The
    // return value of VkCbkCall tells only whether the call itself worked.
    int status = 99;
    EXPECT_EQ(VkCbkCall(callback, "", status), 0) << callback;
    return status;
  }
};

TEST_F(HelpTest, TheFirstHelpFileFoundIsKept) {
  test::TempDir dir;
  writeHelp("waverest.hlp");
  // A file that cannot be found gives 0 and leaves the path empty, so the search can go on with
  // the next name.
  EXPECT_EQ(VkHelpFileTry("missing.hlp"), 0);
  EXPECT_EQ(vkHelpFilePath(), VkText());
  EXPECT_EQ(VkHelpFileTry("waverest.hlp"), 1);
  // This file was never written, yet the answer is 2 and not 0: once a file is kept, further names
  // are not looked for.
  EXPECT_EQ(VkHelpFileTry("other.hlp"), 2);
  EXPECT_EQ(vkHelpFilePath(), VkText("waverest.hlp"));
}

TEST_F(HelpTest, SectionsOfTheKeysWithTheirDirectives) {
  test::TempDir dir;
  writeHelp("w.hlp");
  ASSERT_EQ(VkHelpFileTry("w.hlp"), 1);
  const std::vector<std::string> spectrum{"SPECTRUM"};  // keys match in any letter case
  EXPECT_EQ(VkHelpShowKeys(spectrum, true), 0);
  EXPECT_EQ(shown(),
            "     Wave spectra.\n"
            "     Type the name.\n"
            "\n     ----  Kinds\n\n"
            "     JONSWAP\n");
  // The flag selects line mode or graphics. Only the lines under the matching restriction change,
  // and JONSWAP appears both times because the restriction was switched off before it.
  EXPECT_EQ(VkHelpShowKeys(spectrum, false), 0);
  EXPECT_EQ(shown(), "     Wave spectra.\n     Use the mouse.\n\n     ----  Kinds\n\n     JONSWAP\n");
  const std::vector<std::string> stop{"Stop"};
  // The -1 comes from the ..NO MORE.. line of this section; a section without it returns 0.
  EXPECT_EQ(VkHelpShowKeys(stop, true), -1);
  EXPECT_EQ(shown(), heading("Stop here"));
  const std::vector<std::string> none{"nothing"};
  // A key that is not in the file gives 1 and no output, so the caller can tell it from a section
  // that was shown.
  EXPECT_EQ(VkHelpShowKeys(none, true), 1);
  EXPECT_EQ(shown(), "");
}

// Having no file at all looks the same to the caller as an unknown key: 1, with nothing shown and
// no error raised.
TEST_F(HelpTest, WithoutAHelpFileKeyedHelpShowsNothing) {
  const std::vector<std::string> keys{"SPECTRUM"};
  EXPECT_EQ(VkHelpShowKeys(keys, true), 1);
  EXPECT_EQ(shown(), "");
}

TEST_F(HelpTest, TopicsOfTheHelpMenuInLineMode) {
  vkSetInterfaceMode(VkInterfaceMode::Line);
  // The topics are called by name through the callback table, so they must be registered before
  // the first run().
  VkHelpRegister();
  EXPECT_EQ(run("HelpAboutCbk"), 0);
  EXPECT_EQ(shown(),
            heading("About Help") +
            "\n     ----  The Help Menu:\n\n"
            "     Select: About Help              to produce this message.\n"
            "     Select: Command Input File      to get information about using\n"
            "                                     command input files.\n"
            "     Select: Line Mode               to get information about how to use\n"
            "                                     line mode.\n"
            "     Select: Programming Mode        to get information about how to use\n"
            "                                     programming mode.\n"
            "\n     ----  Context sensitive help in line mode:\n\n"
            "     Type: ?    to get basic information about the type of input expected.\n"
            "     Type: ??   to get more specific information.\n" +
                kRule);
  EXPECT_EQ(run("HelpLineDefCbk"), 0);
  EXPECT_EQ(shown(),
            heading("Line mode - Default values") +
            "     Defaults are always presented after the prompt like this: /Default/\n"
            "\n"
            "     Type: :         to accept one default, if it exists.\n"
            "     Type: <Return>  (an empty line) to accept one default, if it exists.\n"
            "     Type: ;         to accept several defaults, until no default exists\n"
            "                     or until the command is completed.\n"
            "\n"
            "     A numerical default can be accessed in programming mode as a variable\n"
            "     named: default\n" +
                kRule);
}

TEST_F(HelpTest, EveryTopicHasItsHeadingAndClosingRule) {
  // In window mode the About topic explains help by mouse, where the test above gets the line mode
  // text from the same callback.
  vkSetInterfaceMode(VkInterfaceMode::Window);
  VkHelpRegister();
  const std::pair<const char*, const char*> topics[] = {
      {"HelpAboutCbk", "Context sensitive help using the mouse:"},
      {"HelpCIFCbk", " Command Input Files "},
      {"HelpLineCommCbk", "Type: <<<    to abort the current input back to the previous loop or"},
      {"HelpLineSelCbk", "For example, x*y&&1 matches xabycc1 and xy111 but not xaby11 ."},
      {"HelpLineOtherCbk", "Type: \\   as the last character in the command line to suspend"},
      {"HelpProgOverCbk", " Programming mode "},
      {"HelpProgExprCbk", "<command> 0.4060058497 <command> 9.407293631"},
      {"HelpProgBuiltinCbk", "     ----  Functions:\n\n  The following builtin functions are available:\n"},
      {"HelpProgVarCbk", "  No variables have been defined\n"},
  };
  for (const auto& [callback, text] : topics) {
    EXPECT_EQ(run(callback), 0);
    const std::string s = shown();
    EXPECT_NE(s.find(text), std::string::npos) << callback << ":\n" << s;
    // Five blanks and a dash are the start of a heading line, so nothing may be printed ahead of
    // it.
    EXPECT_EQ(s.substr(0, 6), "     -") << callback;
    // The last 77 characters must be the rule: a newline, five blanks, 70 dashes and a newline.
    EXPECT_EQ(s.substr(s.size() - kRule.size()), kRule) << callback;
  }
  // The empty help line of the command-input-file topic keeps its indentation.
  EXPECT_EQ(run("HelpCIFCbk"), 0);
  EXPECT_NE(shown().find("show name(s) of open command input file(s).\n     \n     When a command"),
            std::string::npos);
}

TEST_F(HelpTest, SelectionHelpWithAndWithoutWildcards) {
  VkHelpSelection(false);
  // Reading the output also empties it, so the second text below holds nothing of the first.
  const std::string plain = shown();
  EXPECT_EQ(plain.find("Wildcards"), std::string::npos);
  EXPECT_NE(plain.find("     COMMAND-INPUT-FILE can be abbreviated: C-I-F or COM or C-IN .\n"), std::string::npos);
  VkHelpSelection(true);
  const std::string wild = shown();
  EXPECT_NE(wild.find("\n     ----  Wildcards:\n\n"), std::string::npos);
  EXPECT_LT(wild.find("Wildcards:"), wild.find("Abbreviation:"));
}

std::vector<std::string> keysOfAnyItem(const VkMenuItem*) { return {"spectrum"}; }
VkText helpCallbackOf(const VkMenuItem*, int kind) { return kind == kVkCbkHelp ? VkText("APPHLP") : VkText(); }
// The application's help routine is a plain function without any context, so it leaves what it saw
// in a global.
VkTextVec gHelpList;
void appHelp(const char*, int& status) {
  // The list exists only while the callback runs, hence the copy; the pointer itself would be of
  // no use afterwards.
  if (const VkTextVec* l = vkHelpItemList()) gHelpList = *l;
  status = 0;
}

TEST_F(HelpTest, ItemHelpThroughTheEventsAndTheNamesOfAList) {
  test::TempDir dir;
  writeHelp("w.hlp");
  ASSERT_EQ(VkHelpFileTry("w.hlp"), 1);
  // Starting from the installed hooks and changing two of them keeps the others as they were.
  VkItemHooks h = vkItemHooks();
  h.helpTexts = &vkHelpTextsOf;
  h.callback = &helpCallbackOf;
  installItemHooks(h);
  vkSetHelpKeysOf(&keysOfAnyItem);
  vkSetInterfaceMode(VkInterfaceMode::Line);
  // An arbitrary address serves as the item. It must never be dereferenced, so hooks added here
  // have to ignore it as the ones above do.
  auto* any = reinterpret_cast<VkMenuItem*>(std::uintptr_t{0x40});
  (void)VkCbkInstall(reinterpret_cast<AiRoutine>(&appHelp), "APPHLP", 2);
  // This one call needs the help file, the key hook and the interface mode set above: the key
  // finds the section, and line mode picks its "Type the name." line.
  EXPECT_EQ(VkCbkHelp(1, any), 0);
  EXPECT_NE(shown().find("Type the name."), std::string::npos);
  const std::vector<std::string> names{"JONSWAP", "JONES", "PM"};
  EXPECT_EQ(VkCbkHelpNames(any, "JON*", names), 0);
  // JON* keeps JONSWAP and JONES in the order given and leaves out PM.
  EXPECT_EQ(gHelpList, (VkTextVec{std::string("JONSWAP"), std::string("JONES")}));
  EXPECT_EQ(vkHelpItemList(), nullptr);  // dropped after the call
  // A null pattern is accepted and also returns 0.
  EXPECT_EQ(VkCbkHelpNames(any, nullptr, names), 0);
}

TEST_F(HelpTest, TheHelpMenuEntries) {
  const auto entries = vkHelpMenuEntries();
  ASSERT_EQ(entries.size(), 14u);
  EXPECT_STREQ(entries[0].label, "Help");
  EXPECT_STREQ(entries[0].actTxt, "Hlp");
  int registered = 0;
  VkHelpRegister();
  for (const VkHelpMenuEntry& e : entries) {
    // Entries without a callback have nothing to look up. They account for 3 of the 14.
    if (!e.callback) continue;
    const VkCallback* c = VkCbkFind(e.callback);
    // The check must stop the test here, since the next line reads through the pointer.
    ASSERT_NE(c, nullptr) << e.callback;
    EXPECT_EQ(c->convention, 2);
    ++registered;
  }
  // The count proves that the loop really looked up callbacks and did not skip them all; a new
  // topic in the menu changes it.
  EXPECT_EQ(registered, 11);
}

}  // namespace
}  // namespace wr
