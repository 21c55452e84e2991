// tests/ui/framework/base/data_buffer_test.cpp: named data buffers: every
// entry type, every status with its message lines, key matching, the walk,
// the text form and the short listing.
#include "ui/framework/base/data_buffer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/messag.h"
#include "common/msgstw.h"
#include "platform/record_io.h"
#include "support/test_support.h"

namespace wr {
namespace {

// The status word's code (0 when nothing failed) and the message lines the
// failure put, taken out of the message buffer.
struct Failure {
  int code = 0;
  std::string routine;
  std::vector<std::string> lines;
};

// Reads the code, then the routine's name, then pops the lines until none is left. Each call
// therefore reports the lines put since the call before, and a test has to call it after each
// failure it wants to tell apart.
Failure lastFailure() {
  Failure f;
  int severity = 0;
  MSGSTG(f.code, severity);
  // The routines write into storage the caller provides, so the strings are made at full width
  // with blanks, and the routine's name is trimmed afterwards.
  std::string module(40, ' '), routine(40, ' ');
  MSGSTN(FText(module), FText(routine));
  f.routine = std::string(trimmedView(routine));
  std::string line(80, ' ');
  int n = 0;
  // A length of 0 is an empty line and is kept; only a negative length ends the loop. The line
  // buffer is reused, so just its first n characters belong to the current line.
  for (MSGPOP(FText(line), n); n >= 0; MSGPOP(FText(line), n)) f.lines.emplace_back(line.substr(0, static_cast<std::size_t>(n)));
  MSGSTC();
  return f;
}

class DataBufferTest : public ::testing::Test {
 protected:
  // The buffers, messages and units are shared by the whole process. They are reset before and
  // after each test, so nothing comes in from other tests or goes out to them.
  void SetUp() override {
    resetDataBuffersForTest();
    resetMessagForTest();
    resetMsgstwForTest();
    rio::resetUnits();
    int nstars = 5, mstaru = 2;
    MSGINI(6, nstars, mstaru);
  }
  void TearDown() override {
    resetDataBuffersForTest();
    resetMsgstwForTest();
    resetMessagForTest();
    rio::resetUnits();
  }
  test::TempDir dir_;
};

TEST_F(DataBufferTest, EveryEntryTypeRoundTrips) {
  BfPutInt("I", 7);
  BfPutRea("R", 1.5f);
  BfPutDbl("D", 0.1);
  // 21 characters and 300 more make the 321 expected below.
  BfPutTxt("T", "text with any length " + std::string(300, 'x'));
  const std::vector<int> iv = {1, 2, 3};
  const std::vector<float> rv = {0.5f, 0.25f};
  const std::vector<double> dv = {1e-300, 2.0, 3.0};
  // The middle text is null, not empty, and the comparison after reading back tells the two apart.
  const VkTextVec tv = {VkText("a"), VkText(), VkText("ccc")};
  BfPutIvc("IV", iv);
  BfPutRvc("RV", rv);
  BfPutDvc("DV", dv);
  BfPutTvc("TV", tv);
  EXPECT_EQ(lastFailure().code, 0);
  int i = 0;
  float r = 0;
  double d = 0;
  BfGetInt("I", i);
  BfGetRea("R", r);
  BfGetDbl("D", d);
  EXPECT_EQ(i, 7);
  EXPECT_EQ(r, 1.5f);
  EXPECT_EQ(d, 0.1);
  EXPECT_EQ(BfGetTxt("T")->size(), 321u);
  // The arguments after the key are the largest count and the start position; a count of 0 means
  // all values from the start on.
  EXPECT_EQ(BfGetIvc("IV", 0, 0), iv);
  EXPECT_EQ(BfGetRvc("RV", 0, 0), rv);
  EXPECT_EQ(BfGetDvc("DV", 0, 0), dv);
  EXPECT_EQ(BfGetTvc("TV", 0, 0), tv);
  EXPECT_EQ(BfGetIvc("IV", 2, 1), (std::vector<int>{2, 3}));  // from position 1, at most 2
  EXPECT_EQ(BfGetIvc("IV", 1, 1), (std::vector<int>{2}));
  EXPECT_EQ(BfGetIvc("IV", 0, 3), std::vector<int>{});       // nothing left: no failure
  EXPECT_EQ(BfGetTv1("TV", 2), VkText("ccc"));
  // A single text is read like a vector of one, so index 0 gives the whole text.
  EXPECT_EQ(BfGetTv1("T", 0)->size(), 321u);
  EXPECT_EQ(BfNumVal("TV"), 3);
  EXPECT_EQ(BfNumVal("I"), 1);
  EXPECT_EQ(BfNumVal("nothing"), 0);
  // The longest text is "ccc", which gives 3. An entry without texts gives 0 and no failure.
  EXPECT_EQ(BfMaxTextLen("TV"), 3);
  EXPECT_EQ(BfMaxTextLen("IV"), 0);
  EXPECT_EQ(BfKeyType("DV"), VkText("DVC"));
  EXPECT_EQ(BfKeyType("none"), VkText());
  EXPECT_EQ(lastFailure().code, 0);
  // A put replaces the values of an entry of its type.
  BfPutInt("I", 8);
  BfPutIvc("IV", std::vector<int>{9});
  BfGetInt("I", i);
  EXPECT_EQ(i, 8);
  EXPECT_EQ(BfGetIvc("IV", 0, 0), std::vector<int>{9});
}

TEST_F(DataBufferTest, AScalarReadsAsAVectorOfOneOnlyAtPositionZero) {
  BfPutInt("N", 5);
  BfPutTxt("S", "one");
  EXPECT_EQ(BfGetIvc("N", 0, 0), std::vector<int>{5});
  EXPECT_EQ(BfGetIvc("N", 0, 1), std::vector<int>{});
  EXPECT_EQ(BfGetTvc("S", 3, 0), VkTextVec{VkText("one")});
  EXPECT_EQ(lastFailure().code, 0);
}

TEST_F(DataBufferTest, AnEmptyVectorPutEmptiesAnEntryAndCreatesNone) {
  BfPutTvc("L", VkTextVec{VkText("a")});
  // The key exists, so its values go while the entry and its type stay. The same put on the
  // unknown key "NEW" further down makes no entry, and neither one is a failure.
  BfPutTvc("L", {});
  EXPECT_EQ(BfKeyType("L"), VkText("TVC"));
  EXPECT_EQ(BfNumVal("L"), 0);
  EXPECT_EQ(BfGetTvc("L", 0, 0), VkTextVec{});
  BfPutTvc("NEW", {});
  EXPECT_EQ(BfKeyType("NEW"), VkText());
  EXPECT_EQ(lastFailure().code, 0);
}

TEST_F(DataBufferTest, FailuresSetTheStatusWordWithTheirLines) {
  BfPutTxt("T", "x");
  BfPutTvc("V", VkTextVec{VkText("a")});
  // Set to 9 so that the 0 below shows a failed get clears its output.
  int i = 9;
  BfGetInt("missing", i);
  Failure f = lastFailure();
  EXPECT_EQ(f.code, -1);
  EXPECT_EQ(i, 0);
  EXPECT_EQ(f.routine, "BfGetInt");
  EXPECT_EQ(f.lines, (std::vector<std::string>{"Cannot find any data with key: missing"}));

  BfPutRea("T", 1.0f);
  f = lastFailure();
  EXPECT_EQ(f.code, -2);
  EXPECT_EQ(f.routine, "BfPutRea");
  EXPECT_EQ(f.lines, (std::vector<std::string>{"Key: T contains TXT data, not REA data"}));
  EXPECT_EQ(BfGetTxt("T"), VkText("x"));  // unchanged

  // A vector get also accepts the scalar type, so its message names both IVC and INT. The put that
  // follows accepts only IVC, and its message names that alone.
  BfGetIvc("T", 0, 0);
  EXPECT_EQ(lastFailure().lines, (std::vector<std::string>{"Key: T contains TXT data, not IVC or INT data"}));
  BfPutIvc("T", std::vector<int>{1});
  EXPECT_EQ(lastFailure().lines, (std::vector<std::string>{"Key: T contains TXT data, not IVC data"}));

  // Reading one text past the end is a failure, unlike a vector get that starts at the end and
  // gives an empty vector. A negative start, tried next, fails with the same code.
  EXPECT_EQ(BfGetTv1("V", 1), VkText());
  f = lastFailure();
  EXPECT_EQ(f.code, -3);
  EXPECT_EQ(f.lines, (std::vector<std::string>{"Illegal index: 1 for TVC Key: V"}));
  BfGetTvc("V", 0, -1);
  EXPECT_EQ(lastFailure().code, -3);

  BfPutInt(nullptr, 3);  // an entry without a key cannot be made
  f = lastFailure();
  EXPECT_EQ(f.code, -99);
  // The 1 is the type code of an INT entry, the number the walk gives for such a key.
  EXPECT_EQ(f.lines, (std::vector<std::string>{"Cannot append key: NULL of type: 1"}));
}

TEST_F(DataBufferTest, BuffersAndKeyMatching) {
  BfPutInt("Prefix", 1);
  int v = 0;
  BfGetInt("PREFIX", v);  // DEFAULT matches ignoring case
  EXPECT_EQ(v, 1);
  // Applies to the current buffer: "PREFIX" matched a moment ago and is now a missing key.
  BfSetExact(1);
  BfGetInt("PREFIX", v);
  EXPECT_EQ(lastFailure().code, -1);
  BfSelect("second");
  // Buffer names are matched ignoring case, so "SECOND" finds the buffer selected as "second".
  EXPECT_EQ(&bfCurrent(), BfFindBuffer("SECOND"));
  EXPECT_EQ(BfNumVal("Prefix"), 0);  // another buffer
  BfPutInt("k", 2);
  BfSelect("default");
  EXPECT_EQ(BfNumVal("Prefix"), 1);
  EXPECT_EQ(BfNumVal("k"), 0);
  EXPECT_EQ(BfAppendBuffer("third")->name, "third");
  EXPECT_EQ(BfFindBuffer("nothing"), nullptr);
}

TEST_F(DataBufferTest, WalkDeleteAndDeleteAll) {
  BfPutInt("a", 1);
  BfPutTxt("b", "x");
  BfPutDvc("c", std::vector<double>{1.0});
  int type = 0;
  std::vector<std::string> keys;
  // BfNext is given no position, so the place in the walk is kept behind these functions. A null
  // key ends it, and the keys come in the order they were put.
  for (VkText k = BfFirst(type); k; k = BfNext(type)) keys.push_back(*k + ":" + std::to_string(type));
  EXPECT_EQ(keys, (std::vector<std::string>{"a:1", "b:7", "c:6"}));
  BfDelete("b");
  BfDelete("nothing");
  EXPECT_EQ(BfKeyType("b"), VkText());
  EXPECT_EQ(lastFailure().code, 0);
  BfDeleteAll();
  EXPECT_EQ(BfFirst(type), VkText());
}

TEST_F(DataBufferTest, TextFormAndShortListing) {
  BfPutInt("N", 3);
  // The entries cover the ways a text is written: a blank inside, a null in a vector, an empty
  // text, a key with a blank and a null text. As a TXT value an empty text is written as a quoted
  // blank and a null as two quotes.
  BfPutTvc("L", VkTextVec{VkText("a b"), VkText("c"), VkText()});
  BfPutTxt("T", "");
  BfPutTxt("key with blank", "plain");
  BfPutTxt("U", nullptr);
  BfPutRea("R", 0.1f);
  BfPutDvc("D", std::vector<double>{1.0 / 3.0});
  const std::string file = dir_.file("buffer.txt");
  BfBufWrite(file);
  EXPECT_EQ(lastFailure().code, 0);
  const std::vector<std::string> lines = test::splitLines(test::readFile(file));
  // Seven heading lines and twelve lines of records, the closing comment among them.
  ASSERT_EQ(lines.size(), 19u);
  EXPECT_EQ(lines[0], "% Format:  TYP key value            for INT DBL REA TXT");
  EXPECT_EQ(lines[3], "%     or:  % Comment text, not allowed within xVC data");
  EXPECT_EQ(lines[5].rfind("% Written ", 0), 0u);
  EXPECT_NE(lines[5].find(" to: " + file), std::string::npos);
  const std::vector<std::string> records(lines.begin() + 7, lines.end());
  // The real shows ten significant digits, enough to see that 0.1f is not exactly 0.1; the double
  // shows fifteen.
  EXPECT_EQ(records, (std::vector<std::string>{
                         " INT N 3",
                         " TVC L     3",
                         "     \"a b\"",
                         "     \"c\"",
                         "     \"\"",
                         " TXT T \" \"",
                         " TXT \"key with blank\" plain",
                         " TXT U \"\"",
                         " REA R 0.1000000015",
                         " DVC D     1",
                         "     0.333333333333333",
                         "% End of data",
                     }));
  const std::string dump = dir_.file("dump.txt");
  BfBufDump(dump, 0);
  BfBufDump(dump, 1);
  const std::vector<std::string> listing = test::splitLines(test::readFile(dump));
  // Each dump is 16 lines: two for each of the six entries with one value, and four for "L" with
  // its three texts. The second dump therefore starts at index 16.
  ASSERT_EQ(listing.size(), 32u);
  EXPECT_EQ(std::vector<std::string>(listing.begin(), listing.begin() + 6),
            (std::vector<std::string>{"  N :", "      3", "  L :", "      a b", "      c", "      "}));
  EXPECT_EQ(listing[16], "  N :");  // appended
}

TEST_F(DataBufferTest, AFileThatCannotBeOpened) {
  // The parent directory does not exist, so the open must fail.
  BfBufWrite(dir_.file("no/such/dir.txt"));
  Failure f = lastFailure();
  EXPECT_EQ(f.code, -11);
  EXPECT_EQ(f.routine, "BfBufWrite");
  // The first message names the file and wraps where the path is long.
  ASSERT_GE(f.lines.size(), 2u);
  EXPECT_EQ(f.lines.back(), "Cannot write buffer contents.");
  BfBufDump(dir_.file("no/such/dir.txt"), 1);
  f = lastFailure();
  EXPECT_EQ(f.code, -11);
  // Here the routine's own line comes first, while for BfBufWrite it comes last.
  EXPECT_EQ(f.lines.front(), "Cannot dump buffer contents.");
}

}  // namespace
}  // namespace wr
