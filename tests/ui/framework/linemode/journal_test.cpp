// tests/ui/framework/linemode/journal_test.cpp: the journal file (header,
// closing lines, new and old sessions, the backup of a journal a new
// session replaces) and the lines built from each kind of pending entry.
#include "ui/framework/linemode/journal.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string_view>

#include "common/banner.h"
#include "linemode_support.h"
#include "support/test_support.h"

namespace wr {
namespace {

// Items are only compared by address here.
VkMenuItem* item(int k) { return reinterpret_cast<VkMenuItem*>(static_cast<std::uintptr_t>(0x1000 + 16 * k)); }

VkJnlIdentification fullIdentity() {
  return {std::string("WAVEREST"), std::string("1.0-01"), std::string("01-JAN-2024"), std::string("ACME"),
          std::string("host1"), std::string("Linux 6.1 [0]"), std::string("engineer")};
}
VkJnlIdentification bareIdentity() { return {}; }
bool noLogItem9(const VkMenuItem* i) { return i == item(9); }

class JournalTest : public test::LineModeTest {
 protected:
  void SetUp() override {
    LineModeTest::SetUp();
    setClockForTest(1718000000);  // 10-JUN-2024, local time
    installJournalHooks({&fullIdentity, &noLogItem9});
  }
  void TearDown() override {
    resetBannerForTest();
    LineModeTest::TearDown();
  }
  // The command the entries make, as written lines.
  std::vector<std::string> written() {
    test::TempDir dir;
    EXPECT_EQ(VkJnlOpen("c.jnl", "New"), 1);
    (void)VkJnlWrite(false, true);
    return closedCommands("c.jnl");
  }
  // Closes the journal and returns its lines without the five header lines
  // and the three closing lines (all of them, and a failure, where it has
  // fewer).
  static std::vector<std::string> closedCommands(const std::string& file) {
    VkJnlClose();
    std::vector<std::string> lines = test::splitLines(test::readFile(file));
    EXPECT_GE(lines.size(), 8u) << file << ": no header and closing lines";
    return lines.size() >= 8 ? std::vector<std::string>(lines.begin() + 5, lines.end() - 3) : lines;
  }
};

TEST_F(JournalTest, HeaderCommandsAndClosingLines) {
  test::TempDir dir;
  const std::string date = vkJnlDate();
  ASSERT_EQ(date.size(), 21u);  // dd-MMM-yyyy  hh:mm:ss
  EXPECT_EQ(date.substr(2, 5), "-JUN-");
  ASSERT_EQ(VkJnlOpen("run.jnl", "new"), 1);
  VkJnlPush(kJnlWord, "PRINT", item(1));
  VkJnlPush(kJnlWord, "SPECTRUM", item(2));
  VkJnlPushValue("JONSWAP 1", item(3));
  (void)VkJnlWrite(false, true);
  EXPECT_FALSE(VkJnlPending());
  VkJnlClose();
  VkJnlClose();  // nothing more
  EXPECT_EQ(test::readFile("run.jnl"),
            "%% \n"
            "%% Opened   : " + date + "  by user: engineer\n"
            "%% Program  : WAVEREST  1.0-01  01-JAN-2024\n"
            "%% Computer : ACME  host1  Linux 6.1 [0]\n"
            "%% \n"
            "PRINT SPECTRUM 'JONSWAP 1'\n"
            "%% \n"
            "%% Closed   : " + date + "\n"
            "%% \n");
}

TEST_F(JournalTest, AnOldSessionAppendsAndANewOneKeepsTheOldJournal) {
  test::TempDir dir;
  installJournalHooks({&bareIdentity, nullptr});
  ASSERT_EQ(VkJnlOpen("s.jnl", "New"), 1);
  VkJnlPush(kJnlWord, "FIRST", item(1));
  (void)VkJnlWrite(false, true);
  VkJnlClose();
  const std::string first = test::readFile("s.jnl");
  EXPECT_EQ(test::splitLines(first).size(), 3u + 1 + 3);  // no program or computer line without their values
  ASSERT_EQ(VkJnlOpen("s.jnl", "Old"), 1);
  VkJnlClose();
  const std::string both = test::readFile("s.jnl");
  EXPECT_EQ(both.substr(0, first.size()), first);
  EXPECT_EQ(test::splitLines(both).size(), 7u + 3 + 3);
  ASSERT_EQ(VkJnlOpen("s.jnl", "NEW"), 1);  // a new session: the old journal is the backup
  VkJnlClose();
  EXPECT_EQ(test::readFile("s.jnl.bak"), both);
  EXPECT_EQ(test::splitLines(test::readFile("s.jnl")).size(), 3u + 3);
  ASSERT_EQ(VkJnlReopen("t.jnl", true), 1);
  EXPECT_EQ(vkJnlPath(), VkText("t.jnl"));
}

// A stop before the session's start is complete puts the journal's file
// back as it was before VkJnlOpen; once the start is complete, a stop closes
// it as it stands.
TEST_F(JournalTest, AStopBeforeTheStartIsCompleteLeavesTheJournalAsItWas) {
  test::TempDir dir;
  const std::string old = "%% \nOLD COMMAND\n%% \n";
  const struct {
    const char* name;
    const char* status;
    bool existed;
  } rows[] = {{"appended", "Old", true}, {"made", "Old", false}, {"new beside its backup", "New", true}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    std::filesystem::remove("s.jnl");
    std::filesystem::remove("s.jnl.bak");
    if (row.existed) std::ofstream("s.jnl", std::ios::binary) << old;
    ASSERT_EQ(VkJnlOpen("s.jnl", row.status), 1);
    vkJnlCloseAtStop();
    EXPECT_FALSE(vkJnlIsOpen());
    EXPECT_EQ(std::filesystem::exists("s.jnl"), row.existed);
    if (row.existed) {
      EXPECT_EQ(test::readFile("s.jnl"), old);
    }
    EXPECT_FALSE(std::filesystem::exists("s.jnl.bak"));
    // The start complete, the header and a command stay.
    ASSERT_EQ(VkJnlOpen("s.jnl", "Old"), 1);
    vkJnlKeepOpening();
    VkJnlPush(kJnlWord, "KEPT", item(1));
    (void)VkJnlWrite(false, true);
    vkJnlCloseAtStop();
    const std::string kept = test::readFile("s.jnl");
    EXPECT_EQ(kept.substr(0, row.existed ? old.size() : 0), row.existed ? old : "");
    EXPECT_TRUE(kept.ends_with("%% \nKEPT\n")) << kept;
  }
}

TEST_F(JournalTest, AJournalThatCannotBeOpenedIsReportedAndWritingDoesNothing) {
  test::TempDir dir;
  EXPECT_EQ(VkJnlOpen("no-such-dir/x.jnl", "Old"), 0);
  EXPECT_EQ(errors(), "Cannot open journal file: no-such-dir/x.jnl with status: Old\n(No such file or directory)\n");
  VkJnlPush(kJnlWord, "PRINT", item(1));
  (void)VkJnlWrite(false, true);
  EXPECT_FALSE(VkJnlPending());
  EXPECT_FALSE(vkJnlIsOpen());
}

// A journal that takes no byte (at a file-size limit) is not taken for an
// open one: its header could not be written, and the file keeps what it held.
TEST_F(JournalTest, AJournalWhoseHeaderCannotBeWrittenIsNotOpened) {
  test::TempDir dir;
  const std::string held(512, '%');
  std::ofstream("full.jnl") << held;
  {
    const test::FileSizeLimit limit(held.size());
    EXPECT_EQ(VkJnlOpen("full.jnl", "Old"), 0);
  }
  EXPECT_EQ(errors(), "Cannot open journal file: full.jnl with status: Old\n(File too large)\n");
  EXPECT_FALSE(vkJnlIsOpen());
  EXPECT_EQ(test::readFile("full.jnl"), held);
}

// A name that is not a regular file (a device, a pipe that would hold the
// open until a reader comes) is refused at once, with either status, and
// left as it is (a new journal does not move it aside; the device is tried
// as an old journal only, which moves nothing even where that would fail).
TEST_F(JournalTest, AJournalThatIsNotARegularFileIsRefusedWithoutWaiting) {
  test::TempDir dir;
  ASSERT_EQ(::mkfifo("pipe.jnl", 0600), 0);
  for (const auto& [name, status] : {std::pair<std::string, const char*>{"pipe.jnl", "Old"}, {"pipe.jnl", "New"},
                                     {"/dev/null", "Old"}}) {
    EXPECT_EQ(VkJnlOpen(name, status), 0);
    EXPECT_EQ(errors(), "Cannot open journal file: " + name + " with status: " + status + "\n(not a regular file)\n");
    EXPECT_FALSE(vkJnlIsOpen());
  }
  EXPECT_TRUE(std::filesystem::is_fifo("pipe.jnl"));
  EXPECT_FALSE(std::filesystem::exists("pipe.jnl.bak"));
}

// A command the journal's file does not take (a file-size limit; no
// privileges needed) is reported, refused, and fails the run; the journal
// keeps what it held.
TEST_F(JournalTest, ACommandTheFileDoesNotTakeFailsTheRun) {
  test::TempDir dir;
  ASSERT_EQ(VkJnlOpen("c.jnl", "New"), 1);
  VkJnlPush(kJnlWord, "PRINT", item(1));
  EXPECT_EQ(VkJnlWrite(false, true), 0);
  EXPECT_FALSE(vkRunFailed());
  const std::string before = test::readFile("c.jnl");
  {
    const test::FileSizeLimit limit(before.size());
    ASSERT_TRUE(limit.set());
    VkJnlPush(kJnlWord, "PLOT", item(1));
    EXPECT_EQ(VkJnlWrite(false, true), 1);
  }
  EXPECT_EQ(errors(), "The journal file c.jnl could not be written (File too large):\nPLOT is not in it.\n");
  EXPECT_TRUE(vkRunFailed());
  EXPECT_EQ(test::readFile("c.jnl"), before);
  const VkJnlFailure* lost = vkJnlFailure();
  ASSERT_NE(lost, nullptr);
  EXPECT_EQ(lost->file, "c.jnl");
  EXPECT_EQ(lost->reason, "File too large");
  EXPECT_EQ(lost->command, "PLOT");
  // No later command is written, though the file would take it: the
  // journal ends before the first command it lacks.
  VkJnlPush(kJnlWord, "DISPLAY", item(1));
  EXPECT_EQ(VkJnlWrite(false, true), 0);
  EXPECT_FALSE(VkJnlPending());
  EXPECT_EQ(test::readFile("c.jnl"), before);
  EXPECT_EQ(vkJnlFailure()->command, "PLOT");
  VkJnlClose();
}

TEST_F(JournalTest, ValuesAreQuotedForTheCommandLanguage) {
  const std::pair<const char*, const char*> cases[] = {
      {"plain", "plain"},        {"two words", "'two words'"}, {"", "' '"},
      {"a:b", "'a:b'"},          {"it's (x)", "'it''s (x)'"},  {"1..3", "'1..3'"},
      {"c:\\dir", "'c:\\dir'"},  {"line\n", "'line '"},        {"50%", "'50%'"},
      {"tab\there", "'tab\there'"},
      {"'tis", "'''tis'"},       {"'x'", "'''x'''"},           {"a)", "'a)'"},
      // Line mode's own words, bare: a loop's start and end, the step back.
      {"loop", "'loop'"},        {"End", "'End'"},             {"<<<", "'<<<'"},
      {"<<<x", "'<<<x'"},        {"LOOPS", "LOOPS"},           {"ENDS", "ENDS"},
  };
  for (const auto& [value, quoted] : cases) EXPECT_EQ(vkJnlQuoteValue(value), VkText(quoted)) << value;
}

TEST_F(JournalTest, EachKindOfEntryAsWritten) {
  struct Entry {
    int kind;
    const char* text;
    int item;
  };
  struct Case {
    const char* name;
    std::vector<Entry> entries;
    std::vector<std::string> lines;
    std::vector<std::string> closed = lines;  // the file once closed
  } cases[] = {
      {"words, a list and its separators",
       {{5, "CREATE", 1}, {6, "(", 2}, {3, "1", 2}, {21, nullptr, 2}, {3, "2", 2}, {7, ")", 2}},
       {"CREATE ( 1 2 )"}},
      {"a plain line stands alone",
       {{5, "PRINT", 1}, {11, "% a comment ", 0}, {3, "X", 2}},
       {"PRINT", "% a comment ", "    X"}},
      {"a line break", {{5, "A", 1}, {25, nullptr, 1}, {3, "B", 2}}, {"A", "    B"}},
      // The loop is still open when the journal closes: its END follows.
      {"loop and end are journalled",
       {{5, "PRINT", 1}, {18, "LOOP", 1}, {5, "SPECTRUM", 2}, {3, "A", 3}},
       {"PRINT LOOP SPECTRUM A"}, {"PRINT LOOP SPECTRUM A", "END"}},
      // Whichever kind brings them (a choice, a default, a typed word, a
      // value), texts that bare read as LOOP, END or <<< are quoted; the
      // loop words are not.
      {"given texts that are line mode's words",
       {{5, "CHANGE", 1}, {5, "END", 2}, {6, "loop", 3}, {4, "End", 4}, {3, "<<<", 5}, {1, "LOOP", 6},
        {7, "end", 7}, {19, "END", 1}},
       {"CHANGE 'END' 'loop' 'End' '<<<' 'LOOP' 'end' END"}},
      {"a replacement stands for the item's own words",
       {{5, "DISPLAY", 4}, {24, nullptr, 4}, {3, "PLOT", 4}, {5, "GRAPH", 5}},
       {"PLOT GRAPH"}},
      // A Nolog dialog reached through its menu: the menu word goes too.
      {"a command with an entry of an item with NoLog is not written", {{5, "FILE", 1}, {5, "HIDDEN", 9}}, {}},
      {"a NoLog item before the insertion mark leaves the inserted command",
       {{5, "HIDDEN", 9}, {10, "#", 0}, {5, "PRINT", 2}, {3, "X", 3}},
       {"PRINT X"}},
      {"an inserted command that is complete is written alone",
       {{5, "CREATE", 1}, {10, "#", 0}, {5, "PRINT", 2}, {3, "X", 3}},
       {"PRINT X"}},
      {"an insertion inside an open list is written as a continuation",
       {{5, "CREATE", 1}, {10, "#", 0}, {21, "(", 2}, {3, "A", 2}},
       {"    # ( A"}},
  };
  for (const Case& c : cases) {
    resetJournalForTest();
    installJournalHooks({&fullIdentity, &noLogItem9});
    for (const Entry& e : c.entries) VkJnlPush(e.kind, e.text, e.item ? item(e.item) : nullptr);
    EXPECT_EQ(vkJnlCommandLines(), c.lines) << c.name;
    EXPECT_EQ(written(), c.closed) << c.name;
  }
}

TEST_F(JournalTest, LongCommandsContinueOnIndentedLines) {
  VkJnlPush(kJnlWord, "CREATE", item(1));
  for (int i = 0; i < 20; ++i) VkJnlPushValue("VALUE" + std::to_string(i), item(2));
  const std::vector<std::string> lines = vkJnlCommandLines();
  ASSERT_GE(lines.size(), 2u);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_LE(lines[i].size(), 79u) << lines[i];
    if (i > 0) {
      EXPECT_EQ(lines[i].substr(0, 5), "    V") << lines[i];
    }
  }
  EXPECT_EQ(lines[0].substr(0, 14), "CREATE VALUE0 ");
}

TEST_F(JournalTest, SuppressedCommandsWriteNothingButAreDropped) {
  VkJnlPush(kJnlWord, "FILE", item(1));
  VkJnlPush(kJnlWord, "EXIT", item(2));
  test::TempDir dir;
  ASSERT_EQ(VkJnlOpen("x.jnl", "New"), 1);
  (void)VkJnlWrite(true, true);
  VkJnlClose();
  EXPECT_EQ(test::splitLines(test::readFile("x.jnl")).size(), 8u);  // header and closing lines only
  EXPECT_FALSE(VkJnlPending());
}

// A command refused part-way is written after the mark of its refusal, the
// two in one write; the mark reads back as its count, and no other line
// does.
TEST_F(JournalTest, ACommandRefusedPartWayIsWrittenAfterItsMark) {
  test::TempDir dir;
  ASSERT_EQ(VkJnlOpen("m.jnl", "New"), 1);
  for (const int kept : {5418, 1}) {
    VkJnlPush(kJnlWord, "CREATE", item(1));
    VkJnlPush(kJnlWord, "RESPONSE-SPECTRUM", item(2));
    EXPECT_EQ(vkJnlWriteRefused(kept, false), 0);
    EXPECT_FALSE(VkJnlPending());
  }
  VkJnlPush(kJnlWord, "FILE", item(1));
  EXPECT_EQ(vkJnlWriteRefused(7, true), 0);  // suppressed: nothing, no mark
  EXPECT_EQ(closedCommands("m.jnl"),
            (std::vector<std::string>{"% Refused part-way: 5418 objects kept", "CREATE RESPONSE-SPECTRUM",
                                      "% Refused part-way: 1 object kept", "CREATE RESPONSE-SPECTRUM"}));
  struct Line {
    const char* text;
    int count;
  };
  for (const Line& l : {Line{"% Refused part-way: 5418 objects kept", 5418}, Line{"  % Refused part-way: 1 object kept  ", 1},
                        Line{"% Refused part-way: 2 object kept", 0}, Line{"% Refused part-way: 1 objects kept", 0},
                        Line{"% Refused part-way: 0 objects kept", 0}, Line{"% Refused part-way: 12x objects kept", 0},
                        Line{"% Refused part-way: 3 objects kept, and more", 0}, Line{"% a comment", 0},
                        Line{"%% Refused part-way: 3 objects kept", 0}}) {
    EXPECT_EQ(vkJnlRefusedMarkCount(l.text), l.count) << l.text;
  }
}

TEST_F(JournalTest, ALoopIsWrittenOnceAndItsEndAfterTheLastCommand) {
  // PRINT LOOP SPECTRUM A / SPECTRUM B / END, as line mode leaves the entries.
  test::TempDir dir;
  ASSERT_EQ(VkJnlOpen("loop.jnl", "New"), 1);
  VkJnlPush(kJnlWord, "PRINT", item(1));
  VkJnlPush(kJnlLoop, "LOOP", item(1));
  VkJnlPush(kJnlWord, "SPECTRUM", item(2));
  VkJnlPush(kJnlValue, "A", item(3));
  (void)VkJnlWrite(false, true);  // drops back to the LOOP word, which stays
  ASSERT_EQ(vkJnlEntries().size(), 2u);
  EXPECT_EQ(vkJnlEntries().back().kind, kJnlLoop);
  VkJnlPush(kJnlWord, "SPECTRUM", item(2));
  VkJnlPush(kJnlValue, "B", item(3));
  (void)VkJnlWrite(false, true);
  VkJnlPush(kJnlEnd, "END", item(1));
  (void)VkJnlWrite(false, false);
  VkJnlPop();  // the END, then the LOOP with its item's words
  VkJnlPop();
  EXPECT_FALSE(VkJnlPending());
  EXPECT_EQ(closedCommands("loop.jnl"), (std::vector<std::string>{"PRINT LOOP SPECTRUM A", "SPECTRUM B", "END"}));
}

TEST_F(JournalTest, PopAndDropStepBackItemByItem) {
  const auto kinds = [] {
    std::vector<int> k;
    for (const VkJnlEntry& e : vkJnlEntries()) k.push_back(e.kind);
    return k;
  };
  const auto fill = [] {
    resetJournalForTest();
    VkJnlPush(kJnlWord, "A", item(1));   // 5
    VkJnlPush(kJnlLoop, "LOOP", item(1));  // 18
    VkJnlPush(kJnlWord, "B", item(2));   // 5
    VkJnlPush(kJnlOpen, "(", item(3));   // 21
    VkJnlPush(kJnlValue, "1", item(3));  // 3
    VkJnlPush(kJnlValue, "2", item(3));  // 3
  };
  fill();
  VkJnlPop();  // both values of item 3, up to its "("
  EXPECT_EQ(kinds(), (std::vector<int>{5, 18, 5, 21}));
  fill();
  VkJnlDrop(0);  // back to the LOOP, kept
  EXPECT_EQ(kinds(), (std::vector<int>{5, 18}));
  fill();
  VkJnlDrop(-1);  // back to the opening, kept
  EXPECT_EQ(kinds(), (std::vector<int>{5, 18, 5, 21}));
  fill();
  VkJnlDrop(2);  // the values, then the "(" (not counted) and B
  EXPECT_EQ(kinds(), (std::vector<int>{5, 18}));
  fill();
  VkJnlPush(kJnlInsert, "#", nullptr);
  VkJnlPush(kJnlWord, "C", item(4));
  VkJnlDrop(-2);  // up to and with the insertion mark
  EXPECT_EQ(kinds(), (std::vector<int>{5, 18, 5, 21, 3, 3}));
  // A begun row of a list: back to its value boundary, the rows before it
  // staying.
  fill();
  VkJnlPushSeparator(item(3));
  VkJnlPush(kJnlNewline, nullptr, item(3));
  VkJnlPush(kJnlValue, "3", item(3));
  VkJnlDrop(kJnlDropRow);
  EXPECT_EQ(kinds(), (std::vector<int>{5, 18, 5, 21, 3, 3, 21}));
  VkJnlDrop(kJnlDropRow);  // at a boundary already: nothing
  EXPECT_EQ(kinds(), (std::vector<int>{5, 18, 5, 21, 3, 3, 21}));
}

// A session that ends inside loops whose commands were journalled closes
// each with an END, so that what a later session appends replays at the
// top command level; File > Exit, which leaves out the closing lines, too.
// A loop none of whose commands was journalled gets none.
TEST_F(JournalTest, LoopsStillOpenAtTheCloseGetTheirEnds) {
  test::TempDir dir;
  for (const bool exit : {false, true}) {
    SCOPED_TRACE(exit ? "file exit" : "closed");
    resetJournalForTest();
    installJournalHooks({&fullIdentity, &noLogItem9});
    ASSERT_EQ(VkJnlOpen("open.jnl", "New"), 1);
    VkJnlPush(kJnlWord, "SET", item(1));
    VkJnlPush(kJnlLoop, "LOOP", item(1));
    VkJnlPush(kJnlWord, "PRINT", item(2));
    VkJnlPush(kJnlLoop, "LOOP", item(2));
    VkJnlPush(kJnlWord, "DESTINATION", item(3));
    VkJnlPush(kJnlValue, "FILE", item(4));
    (void)VkJnlWrite(false, true);
    VkJnlPush(kJnlWord, "TITLE", item(3));
    VkJnlPush(kJnlLoop, "LOOP", item(3));  // not journalled yet
    VkJnlPush(kJnlValue, "x", item(5));
    const std::string commands = "SET LOOP PRINT LOOP DESTINATION FILE\nEND\nEND\n";
    if (exit) {
      vkJnlCloseFile();
      const std::string text = test::readFile("open.jnl");
      ASSERT_GE(text.size(), commands.size());
      EXPECT_EQ(text.substr(text.size() - commands.size()), commands);
    } else {
      EXPECT_EQ(closedCommands("open.jnl"),
                (std::vector<std::string>{"SET LOOP PRINT LOOP DESTINATION FILE", "END", "END"}));
    }
  }
}

// The ENDs come from the journal's own record of the LOOPs it wrote, not
// from the pending entries: a loop whose entries a refused or abandoned
// command dropped still gets its END at the close. A loop that the command
// path leaves gets its END then (with the loops begun inside it, innermost
// first), once; the loops outside it stay open for the close.
TEST_F(JournalTest, TheFileItselfTellsWhichLoopsAreOpen) {
  test::TempDir dir;
  const auto writeLoop = [](int at, const char* word) {
    VkJnlPush(kJnlWord, word, item(at));
    VkJnlPush(kJnlLoop, "LOOP", item(at));
  };
  ASSERT_EQ(VkJnlOpen("rec.jnl", "New"), 1);
  writeLoop(1, "SET");
  writeLoop(2, "PRINT");
  writeLoop(3, "DESTINATION");
  VkJnlPush(kJnlValue, "FILE", item(4));
  (void)VkJnlWrite(false, true);
  for (const int at : {1, 2, 3}) EXPECT_TRUE(vkJnlLoopWritten(item(at))) << at;
  EXPECT_FALSE(vkJnlLoopWritten(item(4)));
  // Everything pending dropped, as a refused command at the root drops it.
  for (int guard = 0; VkJnlPending() && guard < 100; ++guard) VkJnlDrop(-2);
  ASSERT_FALSE(VkJnlPending());
  EXPECT_EQ(vkJnlEndLoop(item(2)), 0);  // ends 3 and 2
  EXPECT_EQ(vkJnlEndLoop(item(2)), 0);  // already ended: nothing more
  EXPECT_FALSE(vkJnlLoopWritten(item(3)));
  EXPECT_TRUE(vkJnlLoopWritten(item(1)));
  // A loop begun later, not journalled yet, is no loop of the file.
  writeLoop(5, "TITLE");
  EXPECT_EQ(vkJnlEndLoop(item(5)), 0);
  EXPECT_EQ(closedCommands("rec.jnl"),
            (std::vector<std::string>{"SET LOOP PRINT LOOP DESTINATION LOOP FILE", "END", "END", "END"}));
  EXPECT_FALSE(vkJnlLoopWritten(item(1)));
}

int gLeftOpen = 0;
int leftOpen(std::string_view) { return gLeftOpen; }

// A journal appended to that ends inside loops (its session was killed
// outright) gets one END for each before the new header, said as a warning;
// a stop before the start is complete takes them back with the header.
TEST_F(JournalTest, AnOldJournalThatEndsInsideLoopsGetsTheirEndsAtOpen) {
  test::TempDir dir;
  const struct {
    const char* name;
    std::string before;
    int open;
    std::string ends;  // what follows the old text
    const char* said;
  } rows[] = {
      {"closed", "%% \nSET LOOP TITLE a\nEND\n", 0, "", ""},
      {"one open", "%% \nSET LOOP TITLE a\nTITLE b\n", 1, "END\n",
       "The journal file s.jnl ended inside a loop that its last session left open.\n"
       "END is written for it before this session's commands.\n"},
      {"two open, the last line unended", "%% \nSET LOOP PRINT LOOP DESTINATION FILE", 2, "\nEND\nEND\n",
       "The journal file s.jnl ended inside 2 loops that its last session left open.\n"
       "END is written for each before this session's commands.\n"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    VkJnlHooks hooks = vkJournalHooks();
    hooks.loopsLeftOpen = &leftOpen;
    installJournalHooks(hooks);
    gLeftOpen = row.open;
    std::ofstream("s.jnl", std::ios::binary | std::ios::trunc) << row.before;
    ASSERT_EQ(VkJnlOpen("s.jnl", "Old"), 1);
    EXPECT_EQ(shown(), row.said);
    vkJnlCloseFile();
    const std::string text = test::readFile("s.jnl");
    EXPECT_EQ(text.substr(0, row.before.size() + row.ends.size()), row.before + row.ends);
    EXPECT_EQ(text.substr(row.before.size() + row.ends.size(), 4), "%% \n");
    // The session's start not complete: the file as it was.
    std::ofstream("s.jnl", std::ios::binary | std::ios::trunc) << row.before;
    ASSERT_EQ(VkJnlOpen("s.jnl", "Old"), 1);
    (void)shown();
    vkJnlCloseAtStop();
    EXPECT_EQ(test::readFile("s.jnl"), row.before);
  }
}

// A command inserted while a loop already in the journal is in hand is
// written with its mark, so that it does not read as a command of the loop.
TEST_F(JournalTest, ACommandInsertedInsideAWrittenLoopKeepsItsMark) {
  test::TempDir dir;
  ASSERT_EQ(VkJnlOpen("ins.jnl", "New"), 1);
  VkJnlPush(kJnlWord, "SET", item(1));
  VkJnlPush(kJnlLoop, "LOOP", item(1));
  VkJnlPush(kJnlWord, "TITLE", item(2));
  (void)VkJnlWrite(false, true);
  VkJnlPush(kJnlWord, "TITLE", item(2));
  VkJnlPush(kJnlInsert, "#", nullptr);
  VkJnlPush(kJnlWord, "SET", item(1));
  VkJnlPush(kJnlWord, "COMPANY-NAME", item(3));
  VkJnlPush(kJnlValue, "Yard", item(4));
  (void)VkJnlWrite(false, true);
  // The loop is still open at the close: its END is written.
  EXPECT_EQ(closedCommands("ins.jnl"),
            (std::vector<std::string>{"SET LOOP TITLE", "# SET COMPANY-NAME Yard", "END"}));
  // The suspended command's word stays pending.
  ASSERT_FALSE(vkJnlEntries().empty());
  EXPECT_EQ(vkJnlEntries().back().text, VkText("TITLE"));
}

TEST_F(JournalTest, EchoShowsThePendingCommand) {
  VkJnlPush(kJnlWord, "CREATE", item(1));
  VkJnlPush(kJnlPlain, "% not echoed", nullptr);
  VkJnlPush(kJnlLoop, "LOOP", item(1));
  VkJnlPush(kJnlInsert, "#", nullptr);
  VkJnlPush(kJnlWord, "PRINT", item(2));
  VkJnlEcho();
  EXPECT_EQ(shown(), "CREATE LOOP\n# PRINT\n");
  EXPECT_TRUE(VkJnlPending());
}

}  // namespace
}  // namespace wr
