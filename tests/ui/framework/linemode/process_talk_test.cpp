// tests/ui/framework/linemode/process_talk_test.cpp: process records and
// their attributes, the debug log, the command read from standard input,
// and the headers and typed transfers over a transport.
#include "ui/framework/linemode/process_talk.h"

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <fstream>

#include "common/msgstw.h"
#include "linemode_support.h"
#include "support/test_support.h"

namespace wr {
namespace {

class ProcessTalkTest : public test::LineModeTest {};

TEST_F(ProcessTalkTest, AttributesByAbbreviation) {
  ASSERT_EQ(PrTlkSet("Parent"), 0);
  EXPECT_EQ(PrTlkSetInt("net-addr", 17), 0);
  int v = 0;
  EXPECT_EQ(PrTlkGetInt("NET-ADDRESS", v), 0);
  EXPECT_EQ(v, 17);
  EXPECT_EQ(PrTlkSetInt("colour", 1), -11);
  int code = 0, severity = 0;
  MSGSTG(code, severity);
  EXPECT_EQ(code, 0);  // the lines were emitted and the word cleared
  EXPECT_NE(shown().find("There is no integer attribute named: colour"), std::string::npos);
  EXPECT_EQ(PrTlkSetText("program", "  solver "), 0);
  EXPECT_EQ(PrTlkSetText("arg-add", "/STATUS=OLD"), 0);
  EXPECT_EQ(PrTlkSetText("arg-add", "-L"), 0);
  EXPECT_EQ(PrTlkSetText("arg-del", "/STATUS=OLD"), 0);
  EXPECT_EQ(prTlkArguments(), (std::vector<std::string>{"solver", "-L"}));
  EXPECT_EQ(PrTlkSetText("nothing", "x"), -11);
  EXPECT_EQ(PrTlkSetText(nullptr, "x"), -11);
  // Selecting ignores case and finds the same record.
  ASSERT_EQ(PrTlkSet("PARENT"), 0);
  EXPECT_EQ(PrTlkGetInt("net", v), 0);
  EXPECT_EQ(v, 17);
}

TEST_F(ProcessTalkTest, DeleteAndCloseFailures) {
  EXPECT_EQ(PrTlkDelete("ghost"), -1);
  EXPECT_NE(shown().find("Cannot delete process ghost, it does not exist"), std::string::npos);
  EXPECT_EQ(PrTlkClose(), -3);
  ASSERT_EQ(PrTlkSet("Child"), 0);
  EXPECT_EQ(PrTlkClose(), -3);  // not open
  EXPECT_EQ(PrTlkOpen(), 0);
  EXPECT_FALSE(prTlkConnected());  // this program's transport connects nothing
  EXPECT_EQ(PrTlkDelete("child"), 0);
  EXPECT_EQ(PrTlkSetInt("call-ident", 1), -4);  // the selection went with it
}

TEST_F(ProcessTalkTest, DebugLogNeverHoldsThePassword) {
  test::TempDir dir;
  ASSERT_EQ(PrTlkSet("Parent"), 0);
  ASSERT_EQ(PrTlkSetText("debug-file", "first.dbg"), 0);
  ASSERT_EQ(PrTlkSetText("PASSWORD", "s3cret-word"), 0);
  ASSERT_EQ(PrTlkSetText("debug-file", "second.dbg"), 0);  // the first is closed
  EXPECT_EQ(prTlkDebugFile(), VkText("second.dbg"));
  EXPECT_EQ(PrTlkSendEvent(0, true), 0);
  BfPutTxt("Commandtext", "s3cret-word");
  ASSERT_EQ(rio::open(5, {.file = dir.file("none.txt"), .status = "REPLACE"}), 0);
  (void)PrTlkReceiveCommand("> ");
  const std::string log = test::readFile("second.dbg");
  EXPECT_NE(log.find("PrTlkSendEvent start\nPrTlkSendEvent exit, process not opened\n"), std::string::npos);
  EXPECT_EQ(log.find("s3cret"), std::string::npos);
  EXPECT_EQ(test::readFile("first.dbg").find("s3cret"), std::string::npos);
}

TEST_F(ProcessTalkTest, CommandsAreReadFromStandardInput) {
  test::TempDir dir;
  std::ofstream("in.txt") << "PRINT SPECTRUM\n\n" << std::string(1200, 'x') << "\n";
  ASSERT_EQ(rio::open(5, {.file = dir.file("in.txt"), .status = "OLD"}), 0);
  ASSERT_EQ(PrTlkSet("Parent"), 0);
  EXPECT_EQ(PrTlkReceiveCommand(nullptr), VkText("PRINT SPECTRUM\n"));
  EXPECT_EQ(PrTlkReceiveCommand(nullptr), VkText("\n"));  // an empty typed line is not the end
  EXPECT_EQ(PrTlkReceiveCommand(nullptr), VkText(std::string(999, 'x') + "\n"));
  EXPECT_EQ(PrTlkReceiveCommand(nullptr), VkText(""));  // the end of input
  EXPECT_EQ(PrTlkReceiveEvent(kPrTlkAny), kPrTlkAny);
}

// A partner that acknowledges every header and text and records what it got.
class Loopback final : public PrTlkTransport {
 public:
  bool connect(std::string_view node, int& ident) override {
    ident = node == "host" ? 7 : 0;
    return true;
  }
  int send(int, const void* data, int bytes) override {
    const auto* b = static_cast<const unsigned char*>(data);
    sent.insert(sent.end(), b, b + bytes);
    if (bytes == sizeof(PrTlkHeader)) {
      PrTlkHeader h;
      std::memcpy(&h, data, sizeof h);
      headers.push_back(h);
      if (h.type != 0) queue(0, 0);  // acknowledge a header
      lastText = h.type == kPrTlkText ? h.count : -1;
    } else if (lastText == bytes) {
      queue(0, bytes);  // acknowledge a text's bytes
    }
    return bytes;
  }
  int receive(int, void* data, int bytes) override {
    if (incoming.size() < static_cast<std::size_t>(bytes)) return -1;
    auto* b = static_cast<unsigned char*>(data);
    for (int i = 0; i < bytes; ++i) {
      b[i] = incoming.front();
      incoming.pop_front();
    }
    return bytes;
  }
  bool close(int) override { return true; }
  void queue(int type, int count, std::string_view key = {}) {
    PrTlkHeader h;
    h.type = type;
    h.count = count;
    if (!key.empty()) std::memcpy(h.key.data(), key.data(), std::min<std::size_t>(key.size(), 31));
    const auto* b = reinterpret_cast<const unsigned char*>(&h);
    incoming.insert(incoming.end(), b, b + sizeof h);
  }
  void queueBytes(const void* data, int bytes) {
    const auto* b = static_cast<const unsigned char*>(data);
    incoming.insert(incoming.end(), b, b + bytes);
  }
  std::vector<unsigned char> sent;
  std::vector<PrTlkHeader> headers;
  std::deque<unsigned char> incoming;
  int lastText = -1;
};

TEST_F(ProcessTalkTest, EventsAndTransfersOverAConnection) {
  Loopback link;
  installProcessTalkTransport(&link);
  ASSERT_EQ(PrTlkSet("Parent"), 0);
  ASSERT_EQ(PrTlkSetInt("net-address", 1), 0);
  ASSERT_EQ(PrTlkSetText("parent-node", "host"), 0);
  ASSERT_EQ(PrTlkOpen(), 0);
  ASSERT_TRUE(prTlkConnected());
  BfPutInt("Status", 3);
  BfPutTxt("Prompt", "PRINT? ");
  EXPECT_EQ(PrTlkSendEvent(1, true), 1);
  ASSERT_EQ(link.headers.size(), 4u);  // INT, TXT, the bytes of its text, the event
  EXPECT_EQ(link.headers[0].type, 101);
  EXPECT_EQ(link.headers[0].count, 1);
  EXPECT_STREQ(link.headers[0].key.data(), "Status");
  EXPECT_EQ(link.headers[1].type, 107);
  EXPECT_EQ(link.headers[2].type, kPrTlkText);
  EXPECT_EQ(link.headers[2].count, 8);  // "PRINT? " and its zero
  EXPECT_EQ(link.headers.back().type, 1);
  // The parent sends a command: its text as a transfer, then event 201.
  link.queue(107, 1, "Commandtext");
  link.queue(kPrTlkText, 6);
  link.queueBytes("EXIT\n", 6);
  link.queue(kPrTlkCommand, 0);
  EXPECT_EQ(PrTlkReceiveCommand("ignored"), VkText("EXIT\n"));
  EXPECT_EQ(PrTlkClose(), 0);
  EXPECT_FALSE(prTlkConnected());
  EXPECT_EQ(PrTlkDelete("Parent"), 0);
}

}  // namespace
}  // namespace wr
