// tests/ui/framework/tty/interpreter_test.cpp: the line-mode tokenizer and
// the interpreter on a small item tree: command lines and command files ->
// the callbacks called with their action codes, or the message; loops,
// defaults and prompts.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "common/messag.h"
#include "support/test_support.h"
#include "ui/framework/base/callback_registry.h"
#include "ui/framework/base/message_queue.h"
#include "ui/framework/base/events.h"
#include "ui/framework/base/program_exit.h"
#include "ui/framework/base/services.h"
#include "ui/framework/base/window_layer.h"
#include "ui/framework/entry.h"
#include "ui/framework/items/dialogs.h"
#include "ui/framework/items/items.h"
#include "ui/framework/items/menu_item.h"
#include "ui/framework/items/menu_tree.h"
#include "ui/framework/linemode/journal.h"
#include "ui/framework/tty/interpreter.h"
#include "ui/framework/tty/navigation.h"
#include "ui/framework/tty/tokens.h"

namespace wr {
namespace {

std::vector<std::string> gCalls;

void record(const char* text, int& status) {
  gCalls.emplace_back(text ? text : "");
  status = 0;
}

void refuse(const char* text, int& status) {
  gCalls.emplace_back(std::string("refused ") + (text ? text : ""));
  status = 1;
}

struct TokenCase {
  const char* line;
  std::vector<int> kinds;
  std::vector<std::string> texts;
};

TEST(TtyTokensTest, LinesSplitIntoTheKindsOfLineMode) {
  const std::vector<TokenCase> cases = {
      {"SET title", {4, 4}, {"SET", "title"}},
      {"12 -3.5 1d2 2147483647", {1, 2, 1, 2}, {"12", "-3.5", "1d2", "2147483647"}},
      {"'it''s' ''", {3, 3}, {"it's", " "}},
      {": ; ..  <<< -? @? @..", {6, 7, 9, 23, 15, 16, 20}, {"", "", "..", "<<<", "-?", "@?", "@.."}},
      {"#SET @cmds 3", {10, 4, 17, 4, 1}, {"#", "SET", "@", "cmds", "3"}},
      {"loop End", {18, 19}, {"LOOP", "END"}},
      {"?  WA?  ?WA  wave??", {8, 8, 8, 14}, {"", "WA", "WA", "wave"}},
      {"(1 2)", {21, 1, 1, 22}, {"(", "1", "2", ")"}},
      {"a $ 2*3 $ b", {4, 12, 4}, {"a", " 2*3 ", "b"}},
      {"x % a comment", {4, 11}, {"x", " a comment"}},
      {"x !ls -l", {4, 13}, {"x", "ls -l"}},
      {"x+y a.b", {5, 5}, {"x+y", "a.b"}},
  };
  for (const TokenCase& c : cases) {
    SCOPED_TRACE(c.line);
    const std::vector<VkTtyToken> tokens = vkTtySplitLine(c.line);
    std::vector<int> kinds;
    std::vector<std::string> texts;
    for (const VkTtyToken& t : tokens) {
      kinds.push_back(t.kind);
      texts.push_back(t.text.value_or(""));
    }
    EXPECT_EQ(kinds, c.kinds);
    EXPECT_EQ(texts, c.texts);
  }
  std::size_t cursor = 0;
  bool missing = false;
  const VkTtyToken open = VkTtyNextToken("'no end", cursor, missing);
  EXPECT_TRUE(missing);
  EXPECT_EQ(open.text, VkText("no end"));
}

// The loops a text read as a command file leaves open: LOOP and END as
// tokens only (not quoted, in a comment or an operating-system command),
// a continued line joined first; an END without its LOOP makes it 0.
TEST(TtyTokensTest, TheLoopsATextLeavesOpen) {
  const std::pair<const char*, int> cases[] = {
      {"", 0},
      {"SET LOOP TITLE a\nTITLE b\n", 1},
      {"SET LOOP PRINT LOOP DESTINATION FILE\nEND\n", 1},
      {"SET LOOP TITLE a\nEND\nSET TITLE c\n", 0},
      {"create loop wave-spectrum x\r\n", 1},
      {"#SET LOOP TITLE a", 1},
      {"SET TITLE 'LOOP' 'End' ;\n", 0},
      {"% LOOP\n!echo LOOP\n%% Opened : LOOP\nSET TITLE a $ loop $\n", 0},
      {"SET TITLE 'a \\\nLOOP'\n", 0},
      {"SET \\\nLOOP TITLE a\n", 1},
      {"END\nSET LOOP TITLE a\n", 0},
  };
  for (const auto& [text, open] : cases) EXPECT_EQ(vkTtyLoopsLeftOpen(text), open) << text;
}

class InterpreterTest : public ::testing::Test {
 protected:
  test::TempDir dir_;
  VkMenuItem* bar_ = nullptr;
  VkMenuItem* create_ = nullptr;
  VkMenuItem* title_ = nullptr;
  VkMenuItem* line1_ = nullptr;

  void SetUp() override {
    resetFrameworkForTest();
    gCalls.clear();
    installFrameworkServices();
    vkSetInterfaceMode(VkInterfaceMode::Line);
    installItemTreeHooks();
    installTtyHooks();
    (void)VkCbkInstall(reinterpret_cast<AiRoutine>(&record), "REC", 2);
    (void)VkCbkInstall(reinterpret_cast<AiRoutine>(&refuse), "NO", 2);
    VkMenuItem* root = VkItemInit(kVkRoot);
    VkMenuItem* main = VkItemInit(kVkMainWindow);
    VkItemLink(root, main);
    vkSetTreeRoot(root, main);
    bar_ = VkMenuItemNew(main, kVkMenuBar, 0);
    vkSetMainMenuBar(bar_);
    create_ = item(bar_, kVkPullDown, "Create", "Cre");
    create_->cbkUpd = std::string("REC");
    button(create_, "Wave Spectrum", "+Wsp", "REC");
    button(create_, "Wave Scatter", "+Wsc", "REC");
    button(create_, "Bad", "+Bad", "NO");
    title_ = item(bar_, kVkDialogBox, "Title", "Tit");
    line1_ = VkMenuItemNew(title_, kVkInputField, kVkTextType);
    line1_->label = {std::string("Line 1")};
    line1_->ident = {std::string("Line1")};
    line1_->defaults = {std::string("first")};
    VkMenuItem* count = VkMenuItemNew(title_, kVkInputField, kVkInteger);
    count->label = {std::string("Count")};
    count->ident = {std::string("Count")};
    VkMenuItem* buttons = VkMenuItemNew(title_, kVkFinalButtons, 0);
    buttons->cbkAcc = std::string("REC");
    VkMenuItemSetAction(buttons, {std::string("OK"), std::string("Cancel")});
    VkMenuItem* exit = VkMenuItemNew(bar_, kVkMenuButton, 0);
    exit->label = {std::string("Exit")};
    exit->cbkAcc = std::string("REC");
    exit->actTxt = std::string("Fil+Exit");
    exit->line = 1;
    testing::internal::CaptureStdout();
  }
  void TearDown() override {
    testing::internal::GetCapturedStdout();
    resetFrameworkForTest();
  }
  VkMenuItem* item(VkMenuItem* parent, int type, const char* label, const char* act) {
    VkMenuItem* i = VkMenuItemNew(parent, type, 0);
    i->label = {std::string(label)};
    i->actTxt = std::string(act);
    return i;
  }
  void button(VkMenuItem* parent, const char* label, const char* act, const char* cbk) {
    item(parent, kVkMenuButton, label, act)->cbkAcc = std::string(cbk);
  }
  // Runs the lines; the exit code when the program ended, else -1.
  int lines(const std::vector<std::string>& input) {
    return test::exitCodeOf([&] {
      for (const std::string& l : input) (void)VkTtyInput(l);
    }).value_or(-1);
  }
};

struct CommandCase {
  std::vector<std::string> lines;
  std::vector<std::string> calls;
  int code;  // -1: the program goes on
};

TEST_F(InterpreterTest, CommandLinesCallTheirCallbacksWithTheActionCodes) {
  const std::vector<CommandCase> cases = {
      {{"CREATE WAVE-SPECTRUM"}, {"Cre+Upd", "Cre+Wsp+Acc"}, -1},
      {{"cre wave-sc"}, {"Cre+Upd", "Cre+Wsc+Acc"}, -1},
      {{"CREATE \\", "W-SP"}, {"Cre+Upd", "Cre+Wsp+Acc"}, -1},
      {{"TITLE 'A title' 3"}, {"Tit+Acc"}, -1},
      {{"TITLE ; 3"}, {"Tit+Acc"}, -1},
      {{"TITLE", "", "$ 1+2 $"}, {"Tit+Acc"}, -1},
      {{"", "CREATE", "", "WAVE-SP"}, {"Cre+Upd", "Cre+Wsp+Acc"}, -1},
      {{":"}, {}, kVkTtyInputErrorExit},
      {{"CREATE LOOP WAVE-SPECTRUM WAVE-SCATTER END"}, {"Cre+Upd", "Cre+Wsp+Acc", "Cre+Wsc+Acc"}, -1},
      {{"CREATE .. TITLE x 1"}, {"Cre+Upd", "Tit+Acc"}, -1},
      {{"TITLE x #CREATE WAVE-SP 4"}, {"Cre+Upd", "Cre+Wsp+Acc", "Tit+Acc"}, -1},
      {{"% only a comment", "CREATE % and another", "WAVE-SP"}, {"Cre+Upd", "Cre+Wsp+Acc"}, -1},
      {{"CREATE WAVE"}, {"Cre+Upd"}, kVkTtyInputErrorExit},
      {{"PLOT"}, {}, kVkTtyInputErrorExit},
      {{"TITLE x 1.5"}, {}, kVkTtyInputErrorExit},
      {{"EXIT"}, {"Fil+Exit+Acc"}, -1},
      {{"EX"}, {}, kVkTtyInputErrorExit},
  };
  for (const CommandCase& c : cases) {
    SCOPED_TRACE(c.lines.front());
    TearDown();
    SetUp();
    EXPECT_EQ(lines(c.lines), c.code);
    EXPECT_EQ(gCalls, c.calls);
  }
}

TEST_F(InterpreterTest, ARefusedCommandDropsTheRestOfTheLineAndKeepsTheProgram) {
  EXPECT_EQ(lines({"CREATE BAD WAVE-SPECTRUM"}), -1);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"Cre+Upd", "refused Cre+Bad+Acc"}));
  EXPECT_TRUE(vkTtyLineError());
  EXPECT_EQ(VkTtyCurrentItem(), bar_);
}

TEST_F(InterpreterTest, AFieldWithInitCallsTheUpdateOnceItsValueIsTaken) {
  // The fields travel back from the buffer after an update; an undefined
  // one is reported through the message module.
  resetMessagForTest();
  int nstars = 5, mstaru = 2;
  MSGINI(6, nstars, mstaru);
  title_->cbkUpd = std::string("REC");
  line1_->init = 1;
  line1_->actTxt = std::string("+Li1");
  EXPECT_EQ(lines({"TITLE 'A title' 3"}), -1);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"Tit+Upd", "Tit+Li1+Upd", "Tit+Acc"}));
  // A refused update drops the rest of the line: the dialog is not accepted.
  gCalls.clear();
  line1_->cbkUpd = std::string("NO");
  EXPECT_EQ(lines({"TITLE 'A title' 3"}), -1);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"Tit+Upd", "refused Tit+Li1+Upd"}));
  EXPECT_TRUE(vkTtyLineError());
}

// A dialog with Select is where one of its fields is chosen; each field
// given is one accept, several in a loop.
TEST_F(InterpreterTest, ADialogWithSelectChoosesTheFieldToSet) {
  const std::vector<CommandCase> cases = {
      {{"TITLE COUNT 3"}, {"Tit+Acc"}, -1},
      {{"TITLE ;"}, {}, -1},  // no field is named as the default
      {{"TITLE LOOP LINE-1 x COUNT 2 END"}, {"Tit+Acc", "Tit+Acc"}, -1},
      {{"TITLE 3"}, {}, kVkTtyInputErrorExit},
  };
  for (const CommandCase& c : cases) {
    SCOPED_TRACE(c.lines.front());
    TearDown();
    SetUp();
    title_->select = 1;
    EXPECT_EQ(lines(c.lines), c.code);
    EXPECT_EQ(gCalls, c.calls);
  }
  TearDown();
  SetUp();
  title_->select = 1;
  title_->lastAsDef = 1;
  // The first field, then the one chosen last, is the default.
  EXPECT_EQ(lines({"TITLE ;"}), -1);
  EXPECT_EQ(gCalls, std::vector<std::string>{"Tit+Acc"});
  EXPECT_EQ(lines({"TITLE"}), -1);
  EXPECT_EQ(VkTtyCurrentItem(), title_);
  EXPECT_EQ(VkTtyPrompt(title_, false), VkText("Title? /LINE-1/"));
  EXPECT_EQ(lines({"COUNT 4"}), -1);
  EXPECT_EQ(VkTtyCurrentItem(), bar_);
  EXPECT_EQ(VkTtyDefault(title_), VkText("COUNT"));
}

// A value that a field of a Transparent alternative takes chooses that
// alternative and the walk goes on after the field; an alternative named
// goes on to its own fields.
TEST_F(InterpreterTest, AValueATransparentAlternativesFieldTakesMovesOnAfterIt) {
  VkMenuItem* pick = item(bar_, kVkDialogBox, "Pick", "Pic");
  VkMenuItem* box = VkMenuItemNew(pick, kVkRadioBox, 0);
  box->label = {std::string("Kind")};
  box->ident = {std::string("Kind")};
  VkMenuItem* byCount = VkMenuItemNew(box, kVkRadioButton, 0);
  byCount->label = {std::string("By Count")};
  VkAttrValue transparent;
  transparent.code = kVkAttrTransparent;
  transparent.kind = kVkValInteger;
  transparent.integer = 1;
  ASSERT_EQ(VkMenuItemSetAttrib(byCount, transparent), 1);
  VkMenuItem* n = VkMenuItemNew(byCount, kVkInputField, kVkInteger);
  n->label = {std::string("N")};
  n->ident = {std::string("N")};
  VkMenuItem* other = VkMenuItemNew(box, kVkRadioButton, 0);
  other->label = {std::string("Other")};
  VkMenuItem* tail = VkMenuItemNew(pick, kVkInputField, kVkInteger);
  tail->label = {std::string("Tail")};
  tail->ident = {std::string("Tail")};
  VkMenuItem* buttons = VkMenuItemNew(pick, kVkFinalButtons, 0);
  buttons->cbkAcc = std::string("REC");
  VkMenuItemSetAction(buttons, {std::string("OK"), std::string("Cancel")});
  EXPECT_EQ(lines({"PICK 3 7"}), -1);
  EXPECT_EQ(gCalls, std::vector<std::string>{"Pic+Acc"});
  EXPECT_EQ(VkTtyCurrentItem(), bar_);
  gCalls.clear();
  EXPECT_EQ(lines({"PICK OTHER 7"}), -1);
  EXPECT_EQ(gCalls, std::vector<std::string>{"Pic+Acc"});
}

TEST_F(InterpreterTest, LoopsAndTheirRefusals) {
  EXPECT_EQ(lines({"CREATE LOOP"}), -1);
  EXPECT_EQ(VkTtyCurrentItem(), create_);
  EXPECT_EQ(create_->loopMarker, VkText("END"));
  EXPECT_EQ(lines({"WAVE-SPECTRUM"}), -1);
  EXPECT_EQ(VkTtyCurrentItem(), create_);  // the loop keeps the prompt at CREATE
  EXPECT_EQ(lines({"LOOP"}), -1);
  EXPECT_TRUE(vkTtyLineError());  // repeated LOOP
  EXPECT_EQ(lines({"END"}), -1);
  EXPECT_EQ(VkTtyCurrentItem(), bar_);
  EXPECT_FALSE(create_->loopMarker.has_value());
  EXPECT_EQ(lines({"LOOP"}), -1);
  EXPECT_TRUE(vkTtyLineError());  // not at the top level
}

// A loop keeps its journal whatever its commands do: a refused command of
// the loop drops only itself (the loop's words and LOOP stay for the next
// command and for END), and a journal closed while the loop is open ends
// it, after a refusal too. So does a command that a refused inserted
// command had suspended.
TEST_F(InterpreterTest, ALoopsJournalOutlivesARefusedCommandOfTheLoop) {
  const std::vector<CommandCase> cases = {
      {{"CREATE LOOP WAVE-SPECTRUM", "BAD", "WAVE-SCATTER", "END", "TITLE x 1"},
       {"CREATE LOOP WAVE-SPECTRUM", "WAVE-SCATTER", "END", "TITLE x 1"}, -1},
      {{"CREATE LOOP BAD", "WAVE-SCATTER", "END", "TITLE x 1"}, {"CREATE LOOP WAVE-SCATTER", "END", "TITLE x 1"}, -1},
      {{"CREATE LOOP WAVE-SPECTRUM", "BAD"}, {"CREATE LOOP WAVE-SPECTRUM", "END"}, -1},
      {{"CREATE LOOP WAVE-SPECTRUM", "WAVE-SCATTER .."}, {"CREATE LOOP WAVE-SPECTRUM", "WAVE-SCATTER", "END"}, -1},
      {{"TITLE x #CREATE BAD", "1"}, {"TITLE x 1"}, -1},
  };
  for (const CommandCase& c : cases) {
    SCOPED_TRACE(c.lines.back());
    TearDown();
    SetUp();
    ASSERT_EQ(VkJnlOpen(dir_.file("loop.jnl"), "New"), 1);
    EXPECT_EQ(lines(c.lines), c.code);
    VkJnlClose();
    std::vector<std::string> commands;
    for (const std::string& l : test::splitLines(test::readFile(dir_.file("loop.jnl")))) {
      if (l.rfind("%%", 0) != 0) commands.push_back(l);
    }
    EXPECT_EQ(commands, c.calls);
  }
}

TEST_F(InterpreterTest, DefaultsAndPrompts) {
  EXPECT_EQ(VkTtyPrompt(create_, true), VkText("Create"));
  EXPECT_EQ(lines({"TITLE"}), -1);
  EXPECT_EQ(VkTtyCurrentItem(), line1_);
  EXPECT_EQ(VkTtyPrompt(line1_, false), VkText("Line 1? /first/"));
  create_->lastAsDef = 1;
  EXPECT_EQ(lines({"..", "CREATE WAVE-SC"}), -1);
  EXPECT_EQ(VkTtyDefault(create_), VkText("WAVE-SCATTER"));
  EXPECT_EQ(VkTtyPrompt(create_, false), VkText("Create? /WAVE-SCATTER/"));
  bool ambiguous = false;
  EXPECT_EQ(vkTtyMatchChild(create_, "WAVE", ambiguous), nullptr);
  EXPECT_TRUE(ambiguous);
  EXPECT_EQ(VkItemLabel(vkTtyMatchChild(create_, "*SPEC*", ambiguous)).text(), VkText("Wave Spectrum"));
  EXPECT_EQ(vkTtyChoiceWords(create_, "W"), (VkTextVec{std::string("WAVE-SCATTER"), std::string("WAVE-SPECTRUM")}));
}

TEST_F(InterpreterTest, ACommandFileRunsItsLinesAndRefusesToIncludeItself) {
  {
    std::ofstream f(dir_.file("inner.cmd"));
    f << "CREATE WAVE-SPECTRUM\n\nTITLE x 2\n";
  }
  {
    std::ofstream f(dir_.file("self.cmd"));
    f << "@inner.cmd\n@self.cmd\nCREATE WAVE-SCATTER\n";
  }
  EXPECT_EQ(lines({"@self.cmd"}), -1);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"Cre+Upd", "Cre+Wsp+Acc", "Tit+Acc"}));
  EXPECT_TRUE(vkTtyLineError());
  EXPECT_EQ(lines({"@inner 2"}), -1);  // the journal's extension; two lines
  EXPECT_EQ(lines({"@missing.cmd"}), -1);
  EXPECT_TRUE(vkTtyLineError());
}

// A menu that offers nothing at all (its entries not valid now) aborts the
// command with its own message; one whose only entry is not offered as a
// word (a Transparent button) takes that entry for the word.
TEST_F(InterpreterTest, AMenuWithoutAValidAlternativeAbortsTheCommand) {
  VkMenuItem* empty = item(bar_, kVkPullDown, "Empty", "Emp");
  VkMenuItem* gone = item(empty, kVkMenuButton, "Gone", "+Gon");
  gone->cbkAcc = std::string("REC");
  gone->obsolete = 1;  // offered only while a command file is read
  testing::internal::GetCapturedStdout();
  testing::internal::CaptureStderr();
  vkTtySetCommandPane(true);
  EXPECT_EQ(lines({"EMPTY GONE"}), -1);
  const std::string said = testing::internal::GetCapturedStderr();
  testing::internal::CaptureStdout();
  EXPECT_NE(said.find("Error in PullDown item with label: Empty\nCannot find a valid alternative."
                      " The command is aborted."),
            std::string::npos)
      << said;
  EXPECT_TRUE(gCalls.empty());
  EXPECT_TRUE(vkTtyLineError());
  EXPECT_EQ(VkTtyCurrentItem(), bar_);
}

// After each step the current item is armed for graphics picks when it has
// a pick callback; otherwise the item remembered for picks is.
TEST_F(InterpreterTest, TheCurrentItemIsArmedForPicksAfterEachStep) {
  line1_->cbkPck = std::string("REC");
  VkMenuItem* remembered = create_;
  VkPickArm(remembered, 0);
  EXPECT_EQ(lines({"TITLE"}), -1);
  EXPECT_EQ(vkPickState().armed, line1_);
  EXPECT_EQ(vkPickState().mode, 1);
  EXPECT_EQ(lines({"'x'"}), -1);  // on to Count, which takes no picks
  EXPECT_EQ(vkPickState().armed, remembered);
}

// The application's command-done action follows every accepted command,
// before the command is journalled; a refused command has none.
TEST_F(InterpreterTest, EveryAcceptedCommandEndsWithTheCommandDoneAction) {
  static std::vector<std::string>* seen;
  seen = &gCalls;
  vkSetCommandDone([] {
    seen->push_back("done " + std::to_string(VkJnlPending() ? 1 : 0));
    return 0;
  });
  EXPECT_EQ(lines({"CREATE WAVE-SPECTRUM", "CREATE BAD", "TITLE x 3"}), -1);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"Cre+Upd", "Cre+Wsp+Acc", "done 1", "Cre+Upd", "refused Cre+Bad+Acc",
                                              "Tit+Acc", "done 1"}));
}

// The tokens after "@file count" on a line of a file are worked off when
// the file they opened has been read (before the count of lines is used
// up); the file that opened it goes on.
TEST_F(InterpreterTest, TheRestOfALineThatOpenedAFileFollowsThatFile) {
  std::ofstream(dir_.file("inner.cmd")) << "CREATE WAVE-SPECTRUM\n";
  std::ofstream(dir_.file("outer.cmd")) << "@inner.cmd 5 CREATE WAVE-SCATTER\nTITLE x 2\n";
  EXPECT_EQ(lines({"@outer.cmd"}), -1);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"Cre+Upd", "Cre+Wsp+Acc", "Cre+Upd", "Cre+Wsc+Acc", "Tit+Acc"}));
  EXPECT_FALSE(vkTtyLineError());
}

}  // namespace
}  // namespace wr
