// tests/ui/framework/base/message_queue_test.cpp: the framework's message
// queue: joining, the window layer's share and the streams by kind, the log
// echo, the hook, the interrupt request and the AI* message services.
#include "ui/framework/base/message_queue.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "common/ai_services.h"
#include "common/messag.h"
#include "platform/record_io.h"
#include "support/test_support.h"

namespace wr {
namespace {

// Returns everything written to the stream since SetUp, not just the latest text, so expected
// strings grow through a test. Reading up to end of file leaves the position at the end, and that
// is also what lets the next write follow without another seek.
std::string contents(std::FILE* f) {
  std::fflush(f);
  std::string s;
  std::rewind(f);
  int c;
  while ((c = std::fgetc(f)) != EOF) s += static_cast<char>(c);
  return s;
}

struct HookCall {
  int index;
  std::string text;
};
// Global because recordHook is a plain function with no context argument. SetUp clears it, so
// calls recorded by one test do not count in the next.
std::vector<HookCall> gHook;
void recordHook(int index, std::string_view text) { gHook.push_back({index, std::string(text)}); }

// Never called; only its address matters, as a mark that a service entry survived installation.
void fakeRgcb(int, AiRoutine, std::string_view) {}

class MessageQueueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetMessageQueueForTest();
    resetWindowLayerForTest();
    resetMessagForTest();
    rio::resetUnits();
    // Must come before installMessageQueueServices, otherwise TearDown would put back the queue's
    // own services instead of the earlier ones.
    saved_ = aiServices();
    out_ = std::tmpfile();
    err_ = std::tmpfile();
    ASSERT_TRUE(out_ && err_);
    setMessageStreamsForTest(out_, err_);
    installMessageQueueServices();
    gHook.clear();
    int nstars = 5, mstaru = 2;
    MSGINI(6, nstars, mstaru);
    ASSERT_EQ(rio::open(6, {.file = dir_.file("run.MLG")}), 0);
  }
  void TearDown() override {
    resetMessageQueueForTest();
    resetWindowLayerForTest();
    installAiServices(saved_);
    rio::resetUnits();
    resetMessagForTest();
    std::fclose(out_);
    std::fclose(err_);
  }
  // Unit 6 is closed before the file is read, so call this once and only after the test's last
  // message. Each logged line carries one extra leading blank compared with the stream.
  std::string log() {
    (void)rio::close(6);
    return test::readFile(dir_.file("run.MLG"));
  }

  test::TempDir dir_;
  AiServices saved_;
  std::FILE* out_ = nullptr;
  std::FILE* err_ = nullptr;
};

// Pieces join exactly where they meet: "first " and "piece\n" make one line. The log puts its
// blank before each line of the text, not just before the first.
TEST_F(MessageQueueTest, PiecesAreJoinedAndShownOnce) {
  EXPECT_EQ(VkMsgAppend("first "), 1);
  EXPECT_EQ(VkMsgAppend("piece\nsecond line\n"), 1);
  VkMsgFlush(kVkMsgWarning, nullptr);
  VkMsgFlush(kVkMsgWarning, nullptr);  // nothing left
  EXPECT_EQ(contents(out_), "first piece\nsecond line\n");
  EXPECT_EQ(contents(err_), "");
  EXPECT_EQ(log(), " first piece\n second line\n");
}

TEST_F(MessageQueueTest, StreamsFollowTheKind) {
  // Kind 150 has neither stream set, yet its text is still expected in the log, which separates
  // the echo from the choice of stream.
  struct Case {
    int kind;
    bool toOut, toErr;
  } cases[] = {{kVkMsgInfo, true, false},  {kVkMsgWarning, true, false},
               {kVkMsgError, false, true}, {kVkMsgHelp, true, false},
               {kVkMsgPlain, true, false}, {150, false, false}};
  std::string wantOut, wantErr, wantLog;
  for (const auto& c : cases) {
    const std::string text = "kind " + std::to_string(c.kind) + "\n";
    VkMsgAppend(text);
    VkMsgFlush(c.kind, nullptr);
    if (c.toOut) wantOut += text;
    if (c.toErr) wantErr += text;
    wantLog += " " + text;  // every shown text is echoed, whatever its kind
  }
  EXPECT_EQ(contents(out_), wantOut);
  EXPECT_EQ(contents(err_), wantErr);
  EXPECT_EQ(log(), wantLog);
}

// Blanks and newlines alone count as an empty queue, so not even empty lines reach the stream or
// the log. Cleared text is lost to both as well.
TEST_F(MessageQueueTest, ABlankQueueShowsAndLogsNothing) {
  VkMsgAppend("   ");
  VkMsgNewlines(2);
  VkMsgFlush(kVkMsgInfo, nullptr);
  VkMsgAppend("dropped\n");
  VkMsgClear();
  VkMsgFlush(kVkMsgInfo, nullptr);
  EXPECT_EQ(contents(out_), "");
  EXPECT_EQ(log(), "");
}

TEST_F(MessageQueueTest, AimsgoQueuesTrimmedLinesAndShowsByKind) {
  // The length is explicit because a view built from the bare literal would end at the first NUL.
  // The 19 characters are 14 of text with its indent, 3 blanks and 2 NULs; only the trailing 5 go,
  // and the indent stays.
  AIMSGO(-1, -1, std::string_view("   ** line one   \0\0", 19));
  AIMSGO(-1, -1, "line two\t ");
  AIMSGO(5, -1, " ");  // not a showing kind: the lines stay queued
  // Unlike -1, a kind of -2 queues nothing: "ignored" is absent from the output once kind 1 shows
  // the lines.
  AIMSGO(-2, -1, "ignored");
  EXPECT_EQ(contents(out_), "");
  AIMSGO(1, -1, " ");
  EXPECT_EQ(contents(out_), "   ** line one\nline two\n");
  AIMSGO(-1, -1, "an error");
  AIMSGO(102, -1, " ");
  EXPECT_EQ(contents(err_), "an error\n");
  AIMSGO(-1, -1, "help text");
  AIMSGO(110, -1, " ");
  EXPECT_EQ(contents(out_), "   ** line one\nline two\nhelp text\n");
  EXPECT_EQ(log(), "    ** line one\n line two\n an error\n help text\n");
}

TEST_F(MessageQueueTest, TheSinkIsTheHookTargetWhileShowing) {
  VkMsgSetHook(recordHook);
  // The second argument is the hook index. It takes effect in the showing call, and -1 there means
  // the text is shown without a hook call, which is why one record is expected after two showings.
  AIMSGO(-1, 3, "to the hook");
  AIMSGO(0, 3, " ");
  AIMSGO(-1, -1, "no hook call");
  AIMSGO(0, -1, " ");
  ASSERT_EQ(gHook.size(), 1u);
  EXPECT_EQ(gHook[0].index, 3);
  EXPECT_EQ(gHook[0].text, "to the hook\n");
  // The index is restored after the showing.
  VkMsgHookPush(7);
  AIMSGO(-1, 2, "x");
  AIMSGO(0, 2, " ");
  // This flush names no index of its own, so it reports the pushed 7, proving that the 2 used just
  // before was only temporary.
  VkMsgAppend("y\n");
  VkMsgFlush(kVkMsgInfo, nullptr);
  ASSERT_EQ(gHook.size(), 3u);
  EXPECT_EQ(gHook[1].index, 2);
  EXPECT_EQ(gHook[2].index, 7);
}

TEST_F(MessageQueueTest, PrintLinesAndBoxes) {
  // Kind 0 queues a line with trailing blanks cut and the leading one kept, kind 1 shows what is
  // queued, and -1 is dropped.
  AIPRTL(0, " BANNER LINE 1   ");
  AIPRTL(0, " BANNER LINE 2");
  AIPRTL(-1, "ignored");
  EXPECT_EQ(contents(out_), "");
  AIPRTL(1, "");
  EXPECT_EQ(contents(out_), " BANNER LINE 1\n BANNER LINE 2\n");
  VkMsgAppend("queued\n");
  AIMSGB(102, "Error opening X.MLG   ");
  EXPECT_EQ(contents(err_), "Error opening X.MLG\n");
  VkMsgFlush(kVkMsgInfo, nullptr);  // the box left the queue alone
  EXPECT_EQ(contents(out_), " BANNER LINE 1\n BANNER LINE 2\nqueued\n");
  // The two parts are joined by one blank; an empty second part leaves no blank behind, as
  // "Plain\n" shows.
  VkMsgError("Cannot read", "menu.txt");
  VkMsgError("Plain", "");
  EXPECT_EQ(contents(err_), "Error opening X.MLG\nCannot read menu.txt\nPlain\n");
}

TEST_F(MessageQueueTest, InstallKeepsTheOtherServices) {
  AiServices s = aiServices();
  // Emptying msgo shows that installation fills the entry in again, while the foreign rgcb has to
  // come through untouched.
  s.msgo = nullptr;
  s.rgcb = fakeRgcb;
  installAiServices(s);
  installMessageQueueServices();
  EXPECT_EQ(aiServices().rgcb, &fakeRgcb);
  EXPECT_EQ(aiServices().msgo, &vkAiMsgo);
  EXPECT_EQ(aiServices().msgb, &vkAiMsgb);
  EXPECT_EQ(aiServices().prtl, &vkAiPrtl);
}

TEST_F(MessageQueueTest, ColumnsAndTextLists) {
  struct Case {
    std::vector<std::string> names;
    std::string shown;
  } cases[] = {
      // names of 10 characters: (79 - 3 - 5) / 13 = 5 a line
      {{"AAAAAAAAA1", "AAAAAAAAA2", "AAAAAAAAA3", "AAAAAAAAA4", "AAAAAAAAA5", "AAAAAAAAA6"},
       "     AAAAAAAAA1   AAAAAAAAA2   AAAAAAAAA3   AAAAAAAAA4   AAAAAAAAA5\n"
       "     AAAAAAAAA6\n"},
      // padded to the longest name
      {{"A", "BCD", "EF"}, "     A     BCD   EF \n"},
      // a name wider than a line still gives one a line
      {{std::string(80, 'X'), "Y"}, "     " + std::string(80, 'X') + "\n     Y" + std::string(79, ' ') + "\n"},
      {{}, ""},
      {{"", ""}, ""},
  };
  for (const auto& c : cases) {
    // Every name, the last on a line included, is padded to the longest, with 3 blanks between:
    // "A" next to "BCD" becomes "A", 2 of padding and 3 of gap. For the 80-wide name, 71 / 83
    // gives 0, which is raised to one per line.
    VkMsgColumns(c.names);
    VkMsgNewlines(1);  // a blank queue would show nothing
    VkMsgFlush(kVkMsgInfo, nullptr);
  }
  std::string want;
  // The extra newline comes from VkMsgNewlines. Lists with nothing to show add nothing at all,
  // since that newline alone is a blank queue.
  for (const auto& c : cases) want += c.shown.empty() ? "" : c.shown + "\n";
  EXPECT_EQ(contents(out_), want);

  const std::vector<std::string> texts = {"first", "second"};
  VkMsgTextList(texts);
  VkMsgFlush(kVkMsgInfo, nullptr);
  EXPECT_EQ(contents(out_), want + "     first\n     second\n");
}

TEST_F(MessageQueueTest, TheWindowLayerIsOfferedEveryTextFirst) {
  HeadlessWindowLayer& w = headlessWindowLayer();
  VkMsgInit("WAVEREST", 1);
  VkMsgAppend("to the stream\n");
  VkMsgFlush(kVkMsgWarning, nullptr);  // not taken: the stream of its kind
  // From here the layer reports the box as taken, so the error text must not reach err_. The hook
  // is set only now, hence a single recorded call.
  w.msgBoxAnswer = 1;
  VkMsgSetHook(recordHook);
  VkMsgHookPush(0);
  VkMsgAppend("to a box\n");
  VkMsgFlush(kVkMsgError, kVkNoOwnerWindow);  // taken: no stream, but the log and the hook
  VkMsgAppend("  \n");
  VkMsgFlush(kVkMsgInfo, nullptr);  // blank: not offered at all
  EXPECT_EQ(w.calls, (std::vector<std::string>{"WiMsgInit WAVEREST 1", "WiMsgBox 101 to the stream\n",
                                               "WiMsgBox 102 owner to a box\n"}));
  EXPECT_EQ(contents(out_), "to the stream\n");
  EXPECT_EQ(contents(err_), "");
  EXPECT_EQ(log(), " to the stream\n to a box\n");
  ASSERT_EQ(gHook.size(), 1u);
  EXPECT_EQ(gHook[0].text, "to a box\n");
}

// A long line-mode session: the headless layer keeps its latest calls, in
// order, and no more than twice the number it keeps.
TEST_F(MessageQueueTest, TheHeadlessLayerKeepsItsLatestCallsOnly) {
  HeadlessWindowLayer& w = headlessWindowLayer();
  const std::size_t shown = 5 * HeadlessWindowLayer::kKeptCalls + 7;
  for (std::size_t i = 0; i < shown; ++i) {
    VkMsgAppend("line " + std::to_string(i) + "\n");
    VkMsgFlush(kVkMsgInfo, nullptr);
  }
  ASSERT_GE(w.calls.size(), HeadlessWindowLayer::kKeptCalls);
  EXPECT_LE(w.calls.size(), 2 * HeadlessWindowLayer::kKeptCalls);
  const std::size_t first = shown - w.calls.size();
  for (std::size_t k = 0; k < w.calls.size(); k += 997) {
    EXPECT_EQ(w.calls[k], "WiMsgBox 100 line " + std::to_string(first + k) + "\n");
  }
  EXPECT_EQ(w.calls.back(), "WiMsgBox 100 line " + std::to_string(shown - 1) + "\n");
}

TEST_F(MessageQueueTest, TheInterruptButtonIsPolledThroughTheWindowLayer) {
  HeadlessWindowLayer& w = headlessWindowLayer();
  VkInterruptBegin("Listing ...");
  EXPECT_EQ(VkInterrupted(), 0);
  w.dlgPollAnswer = 1;  // Interrupt pressed
  EXPECT_EQ(VkInterrupted(), 1);
  w.dlgPollAnswer = 0;
  EXPECT_EQ(VkInterrupted(), 1);  // the request stays until cleared
  VkInterruptEnd();
  // Three VkInterrupted calls leave only two polls: once a request is pending, it is answered
  // without asking the window layer.
  EXPECT_EQ(w.calls, (std::vector<std::string>{"WiMsgDlgShow Listing ...", "WiMsgDlgPoll", "WiMsgDlgPoll",
                                               "WiMsgDlgHide"}));
}

// Begin drops an earlier request, but End does not, so a caller can still ask after the
// computation whether it was interrupted and must then clear the request itself.
TEST_F(MessageQueueTest, InterruptRequest) {
  EXPECT_EQ(VkInterrupted(), 0);
  VkInterruptSet();
  EXPECT_EQ(VkInterrupted(), 1);
  EXPECT_EQ(VkInterrupted(), 1);  // reading leaves the request set
  VkInterruptBegin("Computing");  // a long computation starts afresh
  EXPECT_EQ(VkInterrupted(), 0);
  VkInterruptSet();
  VkInterruptEnd();
  EXPECT_EQ(VkInterrupted(), 1);
  VkInterruptClear();
  EXPECT_EQ(VkInterrupted(), 0);
}

}  // namespace
}  // namespace wr
