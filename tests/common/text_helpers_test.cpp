// tests/common/text_helpers_test.cpp: text lengths, packed texts, number fields, units, program end.
#include "common/text_helpers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/program_end.h"
#include "platform/record_io.h"
#include "support/test_support.h"

namespace {

using namespace std::string_literals;

// Stop actions, open units and the standard unit numbers outlive a single test, so they are reset
// before each one. The STDUNT test depends on this: it expects the defaults 5 and 6, although the
// WINDUP test stores 21 as the output unit.
class TextHelpers : public ::testing::Test {
 protected:
  void SetUp() override {
    wr::resetTextHelpersForTest();
    wr::resetStopActions();
    wr::rio::resetUnits();
  }
  // Stop actions registered in a test capture that test's locals by reference. Dropping them here
  // keeps an action left over from a failed test from running later on a dead object.
  void TearDown() override {
    wr::resetStopActions();
    wr::rio::resetUnits();
  }
};

// Positions count from 1. A text with nothing but blanks and NULs has trmlen 0 but fstnbl -1, so
// the two "none" values differ.
struct LengthCase {
  std::string text;
  int trmlen, fstnbl, trmblk;
};

// TRMLEN, LSTNBL and FSTNBL skip NULs as well as blanks, while TRMBLK drops trailing blanks only.
// In " \0X Y \0 " the first printing character is X at 3 and the last is Y at 5, but TRMBLK stops
// at the NUL in position 7.
TEST_F(TextHelpers, LengthsOverBlankAndNulMixes) {
  const LengthCase cases[] = {
      {"", 0, -1, 0},
      {"    ", 0, -1, 0},
      {"\0\0 \0"s, 0, -1, 4},
      {"AB \0 \0"s, 2, 1, 6},
      {"AB\0  "s, 2, 1, 3},
      {" \0X Y \0 "s, 5, 3, 7},
      {"ABC", 3, 1, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.text));
    EXPECT_EQ(wr::TRMLEN(c.text), c.trmlen);
    EXPECT_EQ(wr::LSTNBL(c.text), c.trmlen);
    EXPECT_EQ(wr::FSTNBL(c.text), c.fstnbl);
    EXPECT_EQ(wr::TRMBLK(c.text), c.trmblk);
  }
}

TEST_F(TextHelpers, UpcaseTouchesOnlyAtoZ) {
  // The characters next to the letter ranges ({ ` @ [) and two bytes above 127 must come through
  // unchanged, so the conversion may not depend on a locale.
  std::string t = "az{`@[09-_ \xe4\xc4 mIx";
  wr::UPCASE(t);
  EXPECT_EQ(t, "AZ{`@[09-_ \xe4\xc4 MIX");
}

TEST_F(TextHelpers, PackAndUnpack) {
  int w[2] = {-1, -1};
  // The result equals the last word packed, here all blanks because "AB" ends inside the first
  // word. The first character goes into the highest byte: A is 0x41, B is 0x42, then two blanks of
  // 0x20.
  EXPECT_EQ(wr::PACK4C(w, "AB", 2), 0x20202020);
  EXPECT_EQ(w[0], 0x41422020);
  EXPECT_EQ(w[1], 0x20202020);
  std::string t(6, 'x');
  wr::UNPK4C(t, w, 2);
  EXPECT_EQ(t, "AB    ");

  // Top bits are dropped on packing: every word is non-negative.
  int h[1];
  wr::PACK4C(h, "\xc1\xff\x80Z", 1);
  // Each byte keeps its low seven bits: 0xC1 becomes 0x41, 0xFF becomes 0x7F, 0x80 becomes 0x00,
  // and Z stays 0x5A.
  EXPECT_EQ(h[0], 0x417F005A);

  // nwords <= 0 packs nothing.
  int z[1] = {7};
  EXPECT_EQ(wr::PACK4C(z, "ABCD", 0), 0);
  EXPECT_EQ(z[0], 7);
}

TEST_F(TextHelpers, PackUnpackRoundTripAndTruncation) {
  const std::string text = "TABLE-NAME.FIELD-12";  // 19 characters, 5 words
  int w[5];
  wr::PACK4C(w, text, 5);
  std::string back(20, '?');
  wr::UNPK4C(back, w, 5);
  // Five words hold 20 bytes, so the 19 characters come back with the one blank that filled the
  // last word.
  EXPECT_EQ(back, text + " ");

  // A text of 5 characters takes only 2 of 3 words; bytes past its end drop.
  int three[3];
  wr::PACK4C(three, "ABCDEFGHIJKL", 3);
  std::string five(5, '?');
  // The text length sets the limit, not the word count: ABCD comes from the first word, E from the
  // second, and nothing may be written past the fifth character.
  wr::UNPK4C(five, three, 3);
  EXPECT_EQ(five, "ABCDE");
  std::string three_chars(3, '?');
  wr::UNPK4C(three_chars, three, 3);
  EXPECT_EQ(three_chars, "ABC");

  // Unpacking copies bytes unmasked.
  const int raw[1] = {static_cast<int>(0xC1FF0041u)};
  std::string r(4, ' ');
  wr::UNPK4C(r, raw, 1);
  // The bytes come out from the highest down: C1, FF, 00, 41. The s suffix keeps the NUL inside
  // the expected text instead of ending it there.
  EXPECT_EQ(r, "\xc1\xff\0A"s);
}

TEST_F(TextHelpers, PackBytesKeepsEveryBitThatUnpackGivesBack) {
  const std::string text = "\xC3\x86r\xC3\xB8\t\x7f";
  int w[2];
  // Unlike PACK4C this keeps the top bit, so 0xC3 stays 0xC3 where PACK4C would store 0x43. UTF-8
  // text needs this to survive the round trip. The seven bytes leave one blank at the end of the
  // second word.
  wr::packBytes(w, text, 2);
  EXPECT_EQ(w[0], static_cast<int>(0xC38672C3u));
  std::string back(8, '?');
  wr::UNPK4C(back, w, 2);
  EXPECT_EQ(back, text + " ");
}

// A text cut to a field never splits a character of several bytes; bytes
// that are not UTF-8 are cut where they fall.
TEST_F(TextHelpers, ATextCutToItsFieldEndsOnACharacterBoundary) {
  const struct {
    std::string text;
    std::size_t room;
    std::string field;
  } cases[] = {
      {"ab\xC3\xA9", 3, "ab "},               // the two bytes of e-acute
      {"ab\xC3\xA9", 4, "ab\xC3\xA9"},
      {"a\xE2\x82\xAC", 2, "a "},            // three bytes of the euro sign, one taken
      {"a\xE2\x82\xAC", 3, "a  "},
      {"\xF0\x9F\x8C\x8A!", 3, "   "},      // four bytes
      {"\xE9t\xE9", 2, "\xE9t"},             // Latin-1: one byte a character
      {"plain text", 5, "plain"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // The question marks show that the rest of the field is really blanked. With room 3, "a" and
    // two of the euro sign's three bytes would fit, but the incomplete character is dropped and
    // the field reads "a" and two blanks. putText and padded must agree on this.
    std::string field(c.room, '?');
    wr::putText(field, c.text);
    EXPECT_EQ(field, c.field);
    EXPECT_EQ(wr::padded(c.text, c.room), c.field);
  }
}

// first and last count from 1 and both belong to the field, so its width is last - first + 1.
struct FieldCase {
  std::string before;
  int first, last, value;
  std::string after;
};

// Numbers are set to the right of the field, and one that does not fit turns the whole field into
// stars: 12345 in 2:5 has four places for five digits. A field with last before first changes
// nothing. In 1:11 the value fits its 11 places, and only the part inside the 8-character text is
// stored.
TEST_F(TextHelpers, NumfldFields) {
  const FieldCase cases[] = {
      {"abcdefgh", 2, 5, 12345, "a****fgh"},
      {"abcdefgh", 1, 3, -7, " -7defgh"},
      {"abcdefgh", 4, 8, 0, "abc    0"},
      {"abcdefgh", 3, 3, 9, "ab9defgh"},
      {"abcdefgh", 3, 3, -1, "ab*defgh"},
      {"abcdefgh", 1, 11, -2147483647, "-2147483"},  // field runs past the text: cut there
      {"abcdefgh", 5, 4, 1, "abcdefgh"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.before + " " + std::to_string(c.first) + ":" + std::to_string(c.last));
    std::string t = c.before;
    wr::NUMFLD(t, c.first, c.last, c.value);
    EXPECT_EQ(t, c.after);
  }
}

// The limit is on the width, not the value: 5 fits in 99 places as well as in 100, yet at 100 the
// field is all stars.
TEST_F(TextHelpers, NumfldWidthOver99IsAllStars) {
  std::string t(120, 'x');
  wr::NUMFLD(t, 1, 99, 5);
  EXPECT_EQ(t.substr(0, 99), std::string(98, ' ') + "5");
  std::string u(120, 'x');
  wr::NUMFLD(u, 1, 100, 5);
  EXPECT_EQ(u, std::string(100, '*') + std::string(20, 'x'));
}

TEST_F(TextHelpers, LinsplSplitsAtLineFeeds) {
  std::vector<std::string> lines{"old"};
  int n = -1;
  const std::string longLine(130, 'L');
  // Only text ended by a line feed counts as a line, and a NUL ends the input. "last-unstored"
  // meets the NUL before any line feed, so three lines remain: "one", an empty one and the long
  // one, cut from 130 to 125 characters.
  wr::LINSPL("one\n\n" + longLine + "\nlast-unstored\0after\n"s, lines, n);
  ASSERT_EQ(n, 3);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], wr::padded("one", 125));
  EXPECT_EQ(lines[1], std::string(125, ' '));
  EXPECT_EQ(lines[2], std::string(125, 'L'));

  wr::LINSPL("no line feed", lines, n);
  // The earlier three lines must be gone too: the list is replaced on each call, not added to.
  EXPECT_EQ(n, 0);
  EXPECT_TRUE(lines.empty());
}

TEST_F(TextHelpers, StduntDefaultsStoreAndOtherOptions) {
  int in = 0, out = 0;
  // Option 2 reads the stored pair and option 1 stores one. Other values leave both the arguments
  // and the stored pair alone, which the last read confirms with 5 and 17.
  wr::STDUNT(2, in, out);
  EXPECT_EQ(in, 5);
  EXPECT_EQ(out, 6);
  int i1 = 5, o1 = 17;
  wr::STDUNT(1, i1, o1);
  int i3 = 1, o3 = 2;
  wr::STDUNT(3, i3, o3);  // does nothing
  EXPECT_EQ(i3, 1);
  EXPECT_EQ(o3, 2);
  wr::STDUNT(2, in, out);
  EXPECT_EQ(in, 5);
  EXPECT_EQ(out, 17);
}

// CPUTIM subtracts the value passed in from the current reading, so an argument of 0 gives the
// reading itself. Callers must therefore set the argument before each call.
TEST_F(TextHelpers, CputimNeverDecreasesAndGivesDifferences) {
  int a = 0;
  wr::CPUTIM(a);
  // volatile keeps the compiler from removing the loop, which is there to use some processor time.
  volatile double sink = 0;
  for (int k = 0; k < 200000; ++k) sink = sink + k * 0.5;
  int b = 0;
  wr::CPUTIM(b);
  EXPECT_GE(a, 0);
  EXPECT_GE(b, a);
  int d = a;
  wr::CPUTIM(d);  // now - a
  // This reading was taken after b, so the difference can be larger than b - a but not smaller.
  EXPECT_GE(d, b - a);
}

TEST_F(TextHelpers, ScrlinIsUnknown) {
  int n = 99;
  wr::SCRLIN(n);
  EXPECT_EQ(n, 0);
  wr::PUTIDN("PUT-IDENT", "DURURU-DUMP", "", "");  // a hook that does nothing
}

// Actions run in the reverse order of registration and each receives the exit code. exitCodeOf
// hands the code back to the test, so the log and the closed unit can still be checked afterwards.
TEST_F(TextHelpers, EndprgRunsStopActionsClosesUnitsAndEnds) {
  wr::test::TempDir dir;
  std::vector<std::string> log;
  wr::registerStopAction("first", [&](int code) { log.push_back("first " + std::to_string(code)); });
  wr::registerStopAction("second", [&](int code) { log.push_back("second " + std::to_string(code)); });
  wr::rio::OpenSpec spec;
  spec.file = dir.file("out.txt");
  ASSERT_EQ(wr::rio::open(12, spec), 0);
  ASSERT_EQ(wr::rio::writeLine(12, "kept"), 0);

  EXPECT_EQ(wr::test::exitCodeOf([] { wr::ENDPRG(3); }), 3);
  EXPECT_EQ(log, (std::vector<std::string>{"second 3", "first 3"}));
  EXPECT_FALSE(wr::rio::isOpen(12));
  EXPECT_EQ(wr::test::readFile(dir.file("out.txt")).substr(0, 4), "kept");

  // Each action ran once: a second end finds none left.
  log.clear();
  EXPECT_EQ(wr::test::exitCodeOf([] { wr::ENDPRG(0); }), 0);
  EXPECT_TRUE(log.empty());
}

TEST_F(TextHelpers, EndprgClosesUnitsWhenAStopActionEndsTheProgram) {
  wr::test::TempDir dir;
  // This action ends the program itself while ENDPRG(1) is running. Its code 7 replaces the 1, and
  // unit 13 must still be closed on that way out.
  wr::registerStopAction("fatal", [](int) { wr::OSEXIT(7); });
  wr::rio::OpenSpec spec;
  spec.file = dir.file("out.txt");
  ASSERT_EQ(wr::rio::open(13, spec), 0);
  EXPECT_EQ(wr::test::exitCodeOf([] { wr::ENDPRG(1); }), 7);
  EXPECT_FALSE(wr::rio::isOpen(13));
}

TEST_F(TextHelpers, WindupAndWalkWriteToTheStandardOutputUnit) {
  wr::test::TempDir dir;
  wr::rio::OpenSpec spec;
  spec.file = dir.file("log.txt");
  ASSERT_EQ(wr::rio::open(21, spec), 0);
  int in = 5, out = 21;
  // Both routines write to the stored output unit, so pointing it at unit 21 sends their lines to
  // a file the test can read.
  wr::STDUNT(1, in, out);
  wr::WINDUP();
  wr::WALK();
  // The unit is closed before the file is read, so that no written line is still held back in a
  // buffer.
  wr::rio::closeAll();
  EXPECT_EQ(wr::test::readFile(dir.file("log.txt")),
            " ***** WINDUP DUMMY ROUTINE CALLED\n"
            "        \n"
            "        \n"
            " %PROGRAM WALKBACK BY AUXLIB:WALK:\n"
            " " + std::string(33, '_') + "\n"
            "        \n"
            " %NOT IMPLEMENTED\n");
}

}  // namespace
