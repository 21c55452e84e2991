// tests/common/messag_test.cpp: the message module: lines, wrapping,
// fields, popping, severities, suppression, the log echo, misuse reports
// and the system-error stop.
#include "common/messag.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/ai_services.h"
#include "common/text_helpers.h"
#include "platform/program_end.h"
#include "platform/record_io.h"
#include "support/common_support.h"
#include "support/test_support.h"

namespace wr {
namespace {

using namespace std::literals;

using test::gShown;

// Drives the message module through its line buffer: MSGPUT and the append calls add text, the
// fill calls replace "$" fields, and MSGPOP, MSGUSE or MSGSYS take the lines out. Messages shown
// go to a recording queue and are read from gShown; misuse reports go to unit 6, which the fixture
// puts on a file so that the records can be read back. Buffer, settings, suppression, stop actions
// and units are shared by the process, so SetUp resets them. Tests that use the buffer start with
// init().
class MessagTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetMessagForTest();
    resetTextHelpersForTest();
    resetStopActions();
    rio::resetUnits();
    // Has to come before the recording queue is installed, or TearDown would put the recorder back
    // instead of the real services.
    saved_ = aiServices();
    test::installRecordingQueue(saved_);
    openUnit6();
  }
  void TearDown() override {
    installAiServices(saved_);
    // Done while dir_ still exists: members are destroyed after TearDown.
    rio::resetUnits();
    resetMessagForTest();
  }

  // Kept out of SetUp because some tests need the module uninitialised or call MSGINI with
  // settings of their own.
  static void init() { test::startMessages(); }

  // Unit 6 (the standard output unit) on a file, to read the records back.
  void openUnit6() { ASSERT_EQ(test::openUnit6(dir_), 0); }
  std::vector<std::string> unit6Records() { return test::unit6Records(dir_); }

  // Every line of the buffer, trailing blanks removed (the buffer is emptied).
  static std::vector<std::string> popAll() {
    std::vector<std::string> out;
    for (;;) {
      char t[80];
      int len = 0;
      MSGPOP(FText(t, sizeof t), len);
      // An empty buffer is reported by a length of -1. A length of 0 is an ordinary blank line and
      // must not end the loop.
      if (len < 0) break;
      out.emplace_back(trimmedView(std::string_view(t, sizeof t)));
      // The length reported excludes trailing blanks, so it has to equal that of the trimmed text.
      EXPECT_EQ(len, static_cast<int>(out.back().size()));
    }
    return out;
  }

  test::TempDir dir_;
  AiServices saved_;
};

// A line holds 80 characters. A longer text puts 78 and " &" on the first line, and 76 between "&
// " and " &" on the middle ones. So 240 characters split into 78 + 76 + 76 + 10, and 81 into 78 +
// 3. Trailing blanks do not count towards the length.
TEST_F(MessagTest, LongTextsAreSplitAtFixedPositions) {
  init();
  std::string t240;
  // The repeating alphabet makes a split that is off by one character visible.
  for (int i = 0; i < 240; ++i) t240 += static_cast<char>('A' + i % 26);
  struct Case {
    std::string text;
    std::vector<std::string> lines;
  } cases[] = {
      {std::string(80, 'X'), {std::string(80, 'X')}},
      {std::string(80, 'Y') + "Z", {std::string(78, 'Y') + " &", "& YYZ"}},
      {t240,
       {t240.substr(0, 78) + " &", "& " + t240.substr(78, 76) + " &",
        "& " + t240.substr(154, 76) + " &", "& " + t240.substr(230)}},
      {"SHORT" + std::string(100, ' '), {"SHORT"}},
  };
  for (const auto& c : cases) {
    MSGPUT(c.text);
    EXPECT_EQ(popAll(), c.lines) << c.text.size();
  }
}

TEST_F(MessagTest, AppendWrapsAtTheLastBlankThatFits) {
  init();
  // Used length 65, one blank: "END OF " fits in columns 67..73, DATA wraps.
  MSGPUT(std::string(65, 'a'));
  MSGAPT(1, "END OF DATA");
  EXPECT_EQ(popAll(), (std::vector<std::string>{std::string(65, 'a') + " END OF", "DATA"}));
  // Used length 70: no blank among the 2 characters that fit.
  MSGPUT(std::string(70, 'b'));
  MSGAPT(1, "END OF DATA");
  EXPECT_EQ(popAll(), (std::vector<std::string>{std::string(70, 'b'), "END OF DATA"}));
  // The last blank before the limit; the new line starts without the blanks.
  MSGPUT(std::string(60, 'c'));
  // The text starts in column 64, so ten characters fit up to column 73: "ABCDE FGHI". The last
  // blank among them is behind ABCDE, and the line is broken there.
  MSGAPT(3, "ABCDE FGHIJKLMN");
  EXPECT_EQ(popAll(), (std::vector<std::string>{std::string(60, 'c') + "   ABCDE", "FGHIJKLMN"}));
  // On an empty buffer the text starts line 1 after the blanks; numbers.
  MSGAPT(2, "Count");
  MSGAPI(1, -42);
  // A negative number of blanks counts as none, so the "!" touches the number.
  MSGAPT(-3, "!");
  EXPECT_EQ(popAll(), (std::vector<std::string>{"  Count -42!"}));
}

TEST_F(MessagTest, AppendedRealsUseThePrettyForm) {
  init();
  MSGPUT("Values");
  MSGAPR(1, 1.5f, "Pretty", 0);
  MSGAPD(2, 12345678.0, "Pretty", 0);
  // F7.3 gives "  3.142"; its leading blanks are dropped, and the first argument alone sets the
  // gap.
  MSGAPR(1, 3.14159f, "(F7.3)", 0);
  EXPECT_EQ(popAll(), (std::vector<std::string>{"Values 1.5  12345678.0 3.142"}));
}

// The field width counts the "$" signs together with the point or letter, and a value that does
// not fit fills the field with asterisks. Thus -999 fits four columns and -1000 does not. A G
// field keeps four columns free for an exponent, hence the blanks behind 1.50. An exponent of
// three digits takes the place of the letter E, as in 0.100+151.
TEST_F(MessagTest, FieldsAreFilledByKind) {
  init();
  struct Case {
    const char* pattern;
    char op;  // 'i' integer, 't' text, 'r' real, 'd' double
    double value;
    const char* text;
    const char* expected;
  } cases[] = {
      {"<$$$$>", 'i', 12345, "", "<****>"},
      {"<$$$$>", 'i', -12, "", "< -12>"},
      {"<$$$$>", 'i', -999, "", "<-999>"},
      {"<$$$$>", 'i', -1000, "", "<****>"},
      {"<$$$>", 't', 0, "ABCD", "<***>"},
      {"<$$$$>", 't', 0, "AB      ", "<AB  >"},
      {"<$$$$$$G$$$>", 'r', 1.5, "", "<  1.50    >"},
      {"<$$$$$$$G$>", 'r', 0.95, "", "<   1.    >"},  // as TXRTOC writes the real
      {"<$$$$$$$G$>", 'd', 0.95, "", "<   1.    >"},
      {"<$$$.$$>", 'r', 3.14159, "", "<  3.14>"},
      {"<$$$.$$>", 'r', 0.5, "", "<  0.50>"},
      {"<$$$$$$$$E$$$>", 'r', 1234.56, "", "<   1.235E+03>"},
      {"<$G$$$$$$$$$$>", 'r', 0.0001, "", "<************>"},
      {"<$$$$$$$$$G$$$>", 'd', 1.0e150, "", "<    0.100+151>"},
      {"<$$$$$$$$$$E$$>", 'd', -2.5e-120, "", "<    -2.50-120>"},
      {"<$$F$$>", 'r', 123.0, "", "<*****>"},
      {"<.$$>", 'r', 0.5, "", "<.50>"},
      {"<E$$>", 'd', 5.0, "", "<***>"},
  };
  for (const auto& c : cases) {
    MSGPUT(c.pattern);
    // The table keeps numbers as double, so the integer and real cases convert back to the type
    // their call takes.
    switch (c.op) {
      case 'i': MSGFIN(static_cast<int>(c.value)); break;
      case 't': MSGFTX(c.text); break;
      case 'r': MSGFRE(static_cast<float>(c.value)); break;
      default: MSGFDP(c.value); break;
    }
    EXPECT_EQ(popAll(), (std::vector<std::string>{c.expected})) << c.pattern << " " << c.value;
  }
}

TEST_F(MessagTest, FieldsAreFilledInReadingOrderOverAllLines) {
  init();
  MSGPUT("Only $$$$ of $$$$ matches for main direction $$$$$F$$$ degrees");
  MSGFIN(3);
  MSGPUT("Line two: $$$");  // added after the first fill
  MSGFIN(10);
  // The field "$$$$$F$$$" has nine columns and three decimals, giving "   45.000".
  MSGFRE(45.0f);
  MSGFTX("XY");
  EXPECT_EQ(popAll(), (std::vector<std::string>{
                          "Only    3 of   10 matches for main direction    45.000 degrees",
                          "Line two: XY"}));
}

TEST_F(MessagTest, FieldsEndAtTheEndOfTheLine) {
  init();
  // 75 dashes and five "$" fill the line to column 80, so the field touches the "$$$" that opens
  // the next line. They must still be taken as fields of 5 and 3 columns; 12345 therefore
  // overflows the second.
  MSGPUT(std::string(75, '-') + "$$$$$");
  MSGPUT("$$$ next");
  MSGFIN(7);
  MSGFIN(12345);
  EXPECT_EQ(popAll(), (std::vector<std::string>{std::string(75, '-') + "    7", "*** next"}));
  // A run of "$" at the end of line 1 and another at the start of line 2
  // are two fields.
  MSGPUT(std::string(78, ' ') + "$$");
  MSGPUT("$$");
  MSGFIN(12);
  MSGFIN(34);
  EXPECT_EQ(popAll(), (std::vector<std::string>{std::string(78, ' ') + "12", "34"}));
}

// Columns count from 1, and the width includes the point or letter: "$$.$" in column 4 is 4 wide
// with 1 decimal. Plain "$" signs are kind I, and a point makes kind F. Repeated calls move on to
// the next field although nothing has been filled in.
TEST_F(MessagTest, FindlcReportsPositionsAndKinds) {
  init();
  MSGPUT("ab $$.$ cd");
  MSGPUT("x $$$$ .$$ E$ $$$$$$G$$$");
  struct Want {
    int line, column, width, decimals;
    char kind;
  } want[] = {{1, 4, 4, 1, 'F'}, {2, 3, 4, 0, 'I'}, {2, 8, 3, 2, 'F'},
              {2, 12, 2, 1, 'E'}, {2, 15, 10, 3, 'G'}};
  for (const auto& w : want) {
    int line, col, width, dec;
    char kind;
    FINDLC(line, col, width, dec, kind);
    EXPECT_EQ(kind, w.kind);
    EXPECT_EQ(line, w.line);
    EXPECT_EQ(col, w.column);
    EXPECT_EQ(width, w.width);
    EXPECT_EQ(dec, w.decimals);
  }
}

TEST_F(MessagTest, AMissingFieldIsReportedAndTheValueAppended) {
  init();
  openUnit6();
  MSGPUT("A $$");
  MSGFIN(1);
  MSGFIN(2);      // no field left: reported, appended after one blank
  // The search has already run to the end of the message, so later fills are reported and appended
  // in the same way.
  MSGFTX("TXT");  // every further fill of the message also finds nothing
  MSGFRE(2.5f);
  EXPECT_EQ(popAll(), (std::vector<std::string>{"A  1 2 TXT 2.5"}));
  const auto rec = unit6Records();
  ASSERT_GE(rec.size(), 3u);
  EXPECT_EQ(rec[0], "***** ILLEGAL USE OF \"MESSAG\" MODULE *****");
  EXPECT_EQ(rec[1], "      SUBROUTINE: FINDLC");
  EXPECT_EQ(rec[2], "      $$ FIELD NOT FOUND, J=     1921");
  EXPECT_EQ(rec.size(), 18u);  // three reports of six records each
}

TEST_F(MessagTest, LinesOfAnEarlierMessageTakeNoValues) {
  init();
  MSGPUT("first $$$");
  MSGPUT("second $$$");
  MSGCLR();
  MSGPUT("new");
  // The cleared message had a field on its second line. Filling it would leave "new" unchanged, so
  // the appended 5 proves that the search stops at the lines now in use.
  MSGFIN(5);
  EXPECT_EQ(popAll(), (std::vector<std::string>{"new 5"}));
}

TEST_F(MessagTest, AFieldFollowedByASecondLetterStopsTheProgram) {
  init();
  openUnit6();
  MSGPUT("bad $$.$$E here");
  // After "$$.$$" the E cannot be part of the field. This is treated as a mistake in the calling
  // program: the report lists the line, and the run ends with code 1.
  EXPECT_EQ(test::exitCodeOf([] { MSGFRE(1.0f); }), 1);
  const auto rec = test::unit6Text(dir_);
  EXPECT_NE(rec.find("      $$ FIELD MAY NOT END WITH . E F G        0\n"), std::string::npos);
  EXPECT_NE(rec.find("      bad $$.$$E here\n"), std::string::npos);
  EXPECT_NE(rec.find(" ***** WINDUP DUMMY ROUTINE CALLED"), std::string::npos);
}

TEST_F(MessagTest, PopKeepsTheScanPositionInTheSameText) {
  init();
  char t[20];
  int len = 99;
  // Popping an empty buffer gives length -1 and still blanks the caller's text.
  MSGPOP(FText(t, sizeof t), len);
  EXPECT_EQ(len, -1);
  EXPECT_EQ(std::string(t, sizeof t), std::string(20, ' '));

  MSGPUT("Header line");
  MSGPUT("Value $$$$");
  MSGPOP(FText(t, sizeof t), len);
  EXPECT_EQ(len, 11);
  EXPECT_EQ(std::string(t, sizeof t), "Header line         ");
  EXPECT_EQ(messagLineCount(), 1);
  MSGFIN(42);
  EXPECT_EQ(popAll(), (std::vector<std::string>{"Value   42"}));
  // A text shorter than the line is cut; the length is the line's.
  MSGPUT("A line longer than eight");
  char s[8];
  MSGPOP(FText(s, sizeof s), len);
  EXPECT_EQ(std::string(s, sizeof s), "A line l");
  // The full length is 24 although 8 characters were returned, which lets a caller see that the
  // text was cut.
  EXPECT_EQ(len, 24);
}

TEST_F(MessagTest, ATwentyFifthLineClearsTheBufferAfterAReport) {
  init();
  openUnit6();
  for (int i = 1; i <= 24; ++i) MSGPUT("line " + std::to_string(i));
  MSGPUT("line 25");
  EXPECT_EQ(popAll(), (std::vector<std::string>{"line 25"}));
  for (int i = 1; i <= 24; ++i) MSGPUT("x");
  // Adds the text of an I/O error number as a line and clears a full buffer in the same way as
  // MSGPUT.
  MSGOPR(29);
  EXPECT_EQ(popAll(), (std::vector<std::string>{"    29:FILE NOT FOUND"}));
  // Continuation lines that no longer fit are dropped without a report.
  for (int i = 1; i <= 23; ++i) MSGPUT("y");
  // 200 characters need three lines and one is free, so the first part is kept together with its
  // continuation mark.
  MSGPUT(std::string(200, 'z'));
  EXPECT_EQ(messagLineCount(), 24);
  EXPECT_EQ(popAll().back(), std::string(78, 'z') + " &");
  // So are wrapped remainders of an append to a full buffer: the buffer
  // keeps its 24 lines and the part that fitted.
  for (int i = 1; i <= 23; ++i) MSGPUT("y");
  MSGPUT("short");
  MSGAPT(1, "FITS " + std::string(70, 'w'));
  EXPECT_EQ(messagLineCount(), 24);
  EXPECT_EQ(popAll().back(), "short FITS");
  const auto rec = unit6Records();
  // A report here has 29 records: heading, routine, reason, the contents heading, 24 lines and a
  // closing blank. The second therefore starts at index 29 and names its routine at index 30.
  ASSERT_EQ(rec.size(), 58u);  // the two reports only
  EXPECT_EQ(rec[1], "      SUBROUTINE: MSGPUT");
  EXPECT_EQ(rec[2], "      CLEARING BUFFER: TOO MANY LINES IN BUFFER:       24");
  EXPECT_EQ(rec[3], "      CONTENTS OF MESSAGE BUFFER:");
  EXPECT_EQ(rec[4], "      line 1");
  EXPECT_EQ(rec[27], "      line 24");
  EXPECT_EQ(rec[28], " ");
  EXPECT_EQ(rec[30], "      SUBROUTINE: MSGOPR");
}

TEST_F(MessagTest, UseBeforeInitialisationStops) {
  openUnit6();
  // init() is deliberately not called. The check sits in MSGICK, which is the name the report
  // gives instead of MSGPUT.
  EXPECT_EQ(test::exitCodeOf([] { MSGPUT("x"); }), 1);
  const auto rec = unit6Records();
  ASSERT_GE(rec.size(), 6u);
  EXPECT_EQ(rec[1], "      SUBROUTINE: MSGICK");
  EXPECT_EQ(rec[2], "      MESSAG HAS NOT BEEN INITIALISED        0");
  EXPECT_EQ(rec[3], "      MESSAGE BUFFER IS EMPTY.");
  EXPECT_EQ(rec[4], " ");
  EXPECT_EQ(rec[5], " ***** WINDUP DUMMY ROUTINE CALLED");
  // The unary plus turns the captureless lambdas into plain function pointers, which gives the
  // list one common element type.
  for (auto op : {+[] { MSGAPT(0, "x"); }, +[] { MSGAPI(0, 1); },
                  +[] { MSGAPR(0, 1.0f, "Pretty", 0); }, +[] { MSGAPD(0, 1.0, "Pretty", 0); }}) {
    openUnit6();
    EXPECT_EQ(test::exitCodeOf(op), 1);
  }
}

// The stars follow the severity, up to two here. Adding 100 to a severity adds 100 to the kind, so
// 102 gives 101. A severity of -1 means the default, and 99 is that default plus 100; both act as
// severity 2. -100 asks for help and has a kind of its own, 110.
TEST_F(MessagTest, SeveritiesMapToKindsAndStars) {
  init();
  struct Case {
    int isev, kind, stars;
  } cases[] = {{0, 0, 0},     {1, 0, 1},     {2, 1, 2},     {5, 1, 2},
               {-1, 1, 2},    {99, 101, 2},  {102, 101, 2}, {100, 100, 0},
               {-100, 110, 0}};
  for (const auto& c : cases) {
    gShown.clear();
    MSGPUT("Text of the message");
    MSGPUT("second line");
    MSGUSE(c.isev);
    ASSERT_EQ(gShown.size(), 1u) << c.isev;
    EXPECT_EQ(gShown[0].kind, c.kind) << c.isev;
    // Stars are right-aligned in five columns with a blank behind them, so the text starts in
    // column 7 for any number of stars. Later lines get six blanks to match.
    const std::string prefix =
        std::string(static_cast<std::size_t>(5 - c.stars), ' ') + std::string(c.stars, '*') + " ";
    EXPECT_EQ(gShown[0].lines,
              (std::vector<std::string>{prefix + "Text of the message", "      second line"}))
        << c.isev;
    EXPECT_EQ(messagLineCount(), 0);
  }
}

TEST_F(MessagTest, ThresholdsAndDefaultSeverityFollowTheSettings) {
  init();
  openUnit6();
  auto kindOf = [](int isev) {
    gShown.clear();
    MSGPUT("m");
    MSGUSE(isev);
    // -999 is no kind of message, so a message that was not shown cannot be mistaken for one.
    return gShown.empty() ? -999 : gShown[0].kind;
  };
  int nstars = 10, mstaru = 10;
  MSGINI(6, nstars, mstaru);
  // The error threshold comes first, then the warning threshold: severities from 3 are warnings
  // and those from 6 errors. 106 is severity 6 with 100 added, hence kind 102.
  MSGSEV(6, 3);
  EXPECT_EQ(kindOf(2), 0);
  EXPECT_EQ(kindOf(3), 1);
  EXPECT_EQ(kindOf(6), 2);
  EXPECT_EQ(kindOf(106), 102);
  // The warning threshold must lie below the error threshold. The call is dropped as a whole, so
  // the pair 6 and 3 stays in force.
  MSGSEV(3, 3);  // ignored with a report
  EXPECT_EQ(kindOf(6), 2);
  EXPECT_EQ(kindOf(-1), 0);  // LSTARU 0 after MSGINI
  MSGDSU(12);                // clipped to MSTARU with a report
  EXPECT_EQ(messagSettings().lstaru, 10);
  MSGDSU(-3);
  EXPECT_EQ(messagSettings().lstaru, 0);
  EXPECT_EQ(kindOf(-7), 0);  // reported, emitted with LSTARU
  const auto rec = unit6Records();
  std::vector<std::string> reports;
  // Picks the record after a "SUBROUTINE:" line, which holds the reason. The bound i + 1 < size
  // keeps that access inside the vector, and rfind with position 0 is a test for a prefix.
  for (std::size_t i = 0; i + 1 < rec.size(); ++i)
    if (rec[i].rfind("      SUBROUTINE: ", 0) == 0) reports.push_back(rec[i + 1]);
  EXPECT_EQ(reports, (std::vector<std::string>{
                         "      CALL IGNORED: IWAR MUST BE < IERR. IERR:        3",
                         "      ILLEGAL VALUE OF LSTARU. USING:       10",
                         "      ILLEGAL VALUE OF LSTARU. USING:        0",
                         "      ILLEGAL VALUE OF ISEV=       -7"}));
}

TEST_F(MessagTest, MsginiCorrectsInconsistentSettings) {
  openUnit6();
  int nstars = 1, mstaru = 3;
  // Both numbers are passed by reference and corrected in place: NSTARS is raised to MSTARU when
  // it is smaller, and MSTARU is cut to 10. This is why the callers use variables.
  MSGINI(6, nstars, mstaru);
  EXPECT_EQ(nstars, 3);
  EXPECT_EQ(mstaru, 3);
  nstars = 20;
  mstaru = 12;
  MSGINI(6, nstars, mstaru);
  EXPECT_EQ(mstaru, 10);
  EXPECT_EQ(nstars, 20);
  const auto rec = unit6Records();
  ASSERT_GE(rec.size(), 9u);
  EXPECT_EQ(rec[1], "      SUBROUTINE: MESSAG");
  EXPECT_EQ(rec[2], "      NSTARS AND MSTARU INCOMPATIBLE. USING NSTARS:        3");
  // A report on an empty buffer has five records, so the second one starts at index 5 and gives
  // its reason at index 7.
  EXPECT_EQ(rec[7], "      MSTARU TOO LARGE. MAX VALUE USED:       10");
  const auto s = messagSettings();
  EXPECT_TRUE(s.initialised);
  EXPECT_EQ(s.iwar, 2);
  EXPECT_EQ(s.ierr, 4);
  EXPECT_EQ(s.lstaru, 0);
}

TEST_F(MessagTest, SuppressionNestsAndResets) {
  init();
  openUnit6();
  auto shows = [](int isev) {
    gShown.clear();
    MSGPUT("m");
    MSGUSE(isev);
    // A suppressed message is removed from the buffer as well, so it cannot run into the next one.
    EXPECT_EQ(messagLineCount(), 0);
    return !gShown.empty();
  };
  // Hides severities up to and including the level given.
  MSGLVL("OFF", 2);
  EXPECT_FALSE(shows(1));
  EXPECT_FALSE(shows(2));
  MSGLVL("ON  ", 2);
  EXPECT_TRUE(shows(1));
  MSGLVL("ON", 2);  // unbalanced: reported, continues
  EXPECT_TRUE(shows(0));
  MSGLVL("OFF", 2);
  MSGLVL("OFF", 2);
  MSGLVL("ON", 2);
  // Two OFF calls and one ON leave suppression in force. This also shows that the unbalanced ON
  // earlier was not counted in advance, since it would have cancelled one of the two.
  EXPECT_FALSE(shows(0));
  EXPECT_FALSE(shows(2));
  MSGLVL("RESET", 0);
  EXPECT_TRUE(shows(2));
  MSGLVL("OFF", 1);
  EXPECT_TRUE(shows(2));
  EXPECT_FALSE(shows(1));
  EXPECT_FALSE(shows(-100));  // help is severity 0
  MSGLVL("RESET", 0);
  // Options are case sensitive, and an unknown one ends the program instead of being ignored.
  EXPECT_EQ(test::exitCodeOf([] { MSGLVL("off", 2); }), 1);
  const auto rec = unit6Records();
  ASSERT_GE(rec.size(), 9u);
  EXPECT_EQ(rec[1], "      SUBROUTINE: MSGLVL");
  EXPECT_EQ(rec[2], "      ILLEGAL \"ON: CALL. LEVEL=        2");
  EXPECT_EQ(rec[7], "      " + padded("ILLEGAL VALUE OF OPTION = off", 79) + "        0");
}

TEST_F(MessagTest, AnEmptyBufferShowsNothingAndResetsTheScan) {
  init();
  MSGUSE(2);
  EXPECT_TRUE(gShown.empty());
  MSGPUT("$$$$ found whole");
  // The MSGUSE on an empty buffer showed nothing but left the search at the start. From a later
  // position the field in column 1 would be missed or found in part.
  MSGFIN(1234);
  MSGUSE(0);
  ASSERT_EQ(gShown.size(), 1u);
  EXPECT_EQ(gShown[0].lines, (std::vector<std::string>{"      1234 found whole"}));
}

TEST_F(MessagTest, LogCopiesEachLineWithOneBlank) {
  init();
  ASSERT_EQ(rio::open(6, {.file = dir_.file("log.MLG")}), 0);
  // A line feed ends a line, so the one at the end of the text adds no empty line. Blanks in front
  // are kept behind the one that is added.
  MSGLOG("      first line\n   ** second\n");
  // The sv suffix keeps the two null characters in the text, where a plain C string would end
  // before them. The log drops them together with the blanks in front of them.
  MSGLOG("after\n\nblank before   \0\0"sv);
  (void)rio::close(6);
  EXPECT_EQ(test::readFile(dir_.file("log.MLG")),
            "       first line\n    ** second\n after\n \n blank before\n");
}

// A session that is killed leaves every message shown in its log: each one
// is in the file while the log is still open.
TEST_F(MessagTest, LogHoldsEachMessageOnceItIsShown) {
  init();
  ASSERT_EQ(rio::open(6, {.file = dir_.file("log.MLG")}), 0);
  MSGLOG("first\n");
  // Read while unit 6 is still open: text held back in a buffer would be missing here.
  EXPECT_EQ(test::readFile(dir_.file("log.MLG")), " first\n");
  MSGLOG("second\nthird");
  EXPECT_EQ(test::readFile(dir_.file("log.MLG")), " first\n second\n third\n");
  (void)rio::close(6);
}

// A log that cannot take a message (past a file-size limit, which needs no
// privileges) keeps the messages before it, takes no more, even once there
// would be room, and says so once: a message of severity 2 naming the log
// and the system's reason.
TEST_F(MessagTest, ALogThatCannotBeWrittenIsSaidOnceAndTakesNoMore) {
  init();
  ASSERT_EQ(rio::open(6, {.file = dir_.file("log.MLG")}), 0);
  const std::string line(60, 'x');
  {
    const test::FileSizeLimit limit(200);
    MSGLOG("first\n");
    // With its blank and line feed a line takes 62 bytes. "first" takes 7 and three lines bring
    // the file to 193, so the fourth crosses the limit of 200.
    for (int i = 0; i < 5; ++i) MSGLOG(line + "\n");
  }
  // The limit ended with the block above, so this text would fit; it must be left out because the
  // log has been given up.
  MSGLOG("later, with room\n");
  (void)rio::close(6);
  const std::string log = test::readFile(dir_.file("log.MLG"));
  EXPECT_EQ(log.substr(0, 7), " first\n");
  EXPECT_LE(log.size(), 200u);
  EXPECT_EQ(log.find("later"), std::string::npos) << log;
  // Several messages found no room, yet one warning is all that is shown.
  ASSERT_EQ(gShown.size(), 1u);
  EXPECT_EQ(gShown[0].kind, 1);  // severity 2: a warning of this module's thresholds
  EXPECT_EQ(gShown[0].lines,
            (std::vector<std::string>{"   ** The message log could not be written (File too large):",
                                      "      " + dir_.file("log.MLG"), "      the messages from here on are not in it."}));
}

TEST_F(MessagTest, LogIsSkippedWhenTheUnitWasNotOpenAtTheFirstCall) {
  int nstars = 5, mstaru = 2;
  MSGINI(7, nstars, mstaru);
  // The first call finds unit 7 closed and settles the matter: opening the unit afterwards does
  // not start the log.
  MSGLOG("lost\n");
  ASSERT_EQ(rio::open(7, {.file = dir_.file("late.log")}), 0);
  MSGLOG("still not written\n");
  (void)rio::close(7);
  EXPECT_EQ(test::readFile(dir_.file("late.log")), "");
}

TEST_F(MessagTest, LogDoesNotRepeatATextOnTheStandardStream) {
  (void)rio::close(6);  // back on standard output, as before the log is opened
  init();
  testing::internal::CaptureStdout();
  // Unit 6 is the screen at this point, so writing would show the text twice. Unlike a closed
  // unit, this does not switch logging off: the next call writes once the unit is on a file.
  MSGLOG("shown already\n");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  ASSERT_EQ(rio::open(6, {.file = dir_.file("log.MLG")}), 0);
  MSGLOG("now logged\n");
  (void)rio::close(6);
  EXPECT_EQ(test::readFile(dir_.file("log.MLG")), " now logged\n");
}

TEST_F(MessagTest, MisuseReportListsTheBufferAndContinuesWhenArmed) {
  init();
  openUnit6();
  MSGPUT("first line");
  MSGPUT("");
  MSGPUT("third");
  // This call writes no report of its own. It arms the next one to return to its caller instead of
  // ending the program.
  MSGMIS("NO ABORT", "", 0);
  MSGMIS("TESTER", "SOMETHING WRONG:", -12345);
  EXPECT_EQ(messagLineCount(), 3);  // the report leaves the buffer alone
  EXPECT_EQ(unit6Records(), (std::vector<std::string>{
                                "***** ILLEGAL USE OF \"MESSAG\" MODULE *****",
                                "      SUBROUTINE: TESTER", "      SOMETHING WRONG:   -12345",
                                "      CONTENTS OF MESSAGE BUFFER:", "      first line",
                                "       ", "      third", " "}));
  // The arming lasts for one report only.
  openUnit6();
  EXPECT_EQ(test::exitCodeOf([] { MSGMIS("TESTER", "AGAIN", 1); }), 1);
}

TEST_F(MessagTest, StopsRunTheStopActionsAndEndWithCodeOne) {
  init();
  openUnit6();
  int saved = 0;
  // The action refers to a local variable, so it must not run after this test; resetStopActions in
  // the next SetUp removes it.
  registerStopAction("test-save", [&saved](int code) { saved = code; });
  EXPECT_EQ(test::exitCodeOf([] { MSGMIS("TESTER", "STOP", 0); }), 1);
  EXPECT_EQ(saved, 1);
  saved = 0;
  openUnit6();
  registerStopAction("test-save", [&saved](int code) { saved = code + 10; });
  EXPECT_EQ(test::exitCodeOf([] { MSGSYS("PCSELF"); }), 1);
  // Adding 10 tells this action from the earlier one: 11 means that the new action ran and was
  // given code 1.
  EXPECT_EQ(saved, 11);
}

TEST_F(MessagTest, SystemErrorShowsTheBufferAsAnErrorAndEnds) {
  init();
  MSGPUT("Table not found");
  MSGPUT("  indented");
  EXPECT_EQ(test::exitCodeOf([] { MSGSYS("PCSELF"); }), 1);
  ASSERT_EQ(gShown.size(), 1u);
  // 102 is the error kind with 100 added.
  EXPECT_EQ(gShown[0].kind, 102);
  // The buffer lines stand behind the heading with six blanks in front. The two blanks of "
  // indented" are kept, which makes eight, and an empty line closes the message.
  EXPECT_EQ(gShown[0].lines,
            (std::vector<std::string>{"***** SYSTEM ERROR IN ROUTINE: PCSELF *****",
                                      "      Table not found", "        indented", ""}));
  EXPECT_EQ(messagLineCount(), 0);
  gShown.clear();
  openUnit6();
  // With nothing in the buffer the heading and the closing line are still shown.
  EXPECT_EQ(test::exitCodeOf([] { MSGSYS("X"); }), 1);
  ASSERT_EQ(gShown.size(), 1u);
  EXPECT_EQ(gShown[0].lines,
            (std::vector<std::string>{"***** SYSTEM ERROR IN ROUTINE: X *****", ""}));
}

TEST_F(MessagTest, SystemErrorIgnoresSuppression) {
  init();
  // Level 10 would hide a message of these severities sent through MSGUSE. The program is about to
  // end, so MSGSYS shows its message regardless.
  MSGLVL("OFF", 10);
  MSGPUT("shown anyway");
  EXPECT_EQ(test::exitCodeOf([] { MSGSYS("R"); }), 1);
  EXPECT_EQ(gShown.size(), 1u);
}

}  // namespace
}  // namespace wr
