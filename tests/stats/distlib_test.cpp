// tests/stats/distlib_test.cpp: the distribution library's catalogue, its
// installers and look-ups, the constraints with their messages and
// attachments, the checks and the messages by key.
#include "stats/distlib.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/ai_services.h"
#include "common/messag.h"
#include "common/versions.h"
#include "support/common_support.h"
#include "waves/message_capture.h"
#include "ui/framework/callback_registry.h"

namespace wr {
namespace {

using namespace std::literals;

// SetUp empties the library before each test, so a test starts with nothing installed and calls
// the lower-case setUp() itself when it needs the catalogue. ChecksOfInitialisation relies on
// this, as it needs the state before any set-up.
class DistlibTest : public test::MessageCaptureTest {
 protected:
  void SetUp() override {
    MessageCaptureTest::SetUp();
    resetDistlibForTest();
  }
  // The status starts at 9 so that a 0 can only have come from DISSET. A failed ASSERT here leaves
  // only this helper; the calling test goes on.
  static void setUp() {
    int status = 9;
    DISSET(status);
    ASSERT_EQ(status, 0);
  }
  // Gives the trimmed name, with "|1" added for any flag other than 0. The question marks show
  // whether DISNAM wrote the name at all: for a number without a name the tests expect exactly
  // "|1", so the field has to come back blank and not as it was handed in.
  static std::string name(int number) {
    std::string n(12, '?');
    int flag = -1;
    DISNAM(number, FText(n), flag);
    return std::string(trimmedView(n)) + (flag == 0 ? "" : "|1");
  }
  static std::vector<std::string> buffer() { return bufferLines(); }
};

TEST_F(DistlibTest, SetUpInstallsTheWholeCatalogue) {
  EXPECT_FALSE(disInitialised());
  setUp();
  EXPECT_TRUE(disInitialised());
  // Each counter is the first free number of its kind, one past the last installed: distribution
  // 28 is Weibull and parameter 135 is M, so the counters stand at 29 and 136.
  const DisNextNumbers next = disNextNumbers();
  EXPECT_EQ(next.parameter, 136);
  EXPECT_EQ(next.sequence, 91);
  EXPECT_EQ(next.distribution, 29);
  EXPECT_EQ(next.constraint, 174);
  // A name is unique only within its kind: Mean is both input sequence 89 and parameter 104. The
  // number tells them apart, because the kinds have separate number ranges.
  EXPECT_EQ(name(89), "Mean");
  EXPECT_EQ(name(104), "Mean");
  EXPECT_EQ(name(135), "M");
  EXPECT_EQ(name(28), "Weibull");
  EXPECT_EQ(name(1), "Beta");
  EXPECT_EQ(name(51), "Mean-StD");
  // The first six numbers have nothing installed under them. 151 differs: it is an installed
  // constraint, but constraints carry a description and no name.
  for (int n : {0, 29, 50, 91, 100, 136, 151}) EXPECT_EQ(name(n), "|1") << n;
  EXPECT_EQ(trimmedView(disDescription(9)), "Hermite transformation distribution, defined by four moments");
  EXPECT_EQ(trimmedView(disDescription(119)), "Kurtosis  (Fourth central moment)/(Std.dev**4)");
  const DisParameter* probability = disParameter(134);
  ASSERT_NE(probability, nullptr);
  EXPECT_EQ(probability->boundKind, 3);
  EXPECT_EQ(probability->upperOperator, 3);
  EXPECT_EQ(probability->upper, 1.0);
  EXPECT_EQ(disParameter(124)->lowerOperator, 6);
  EXPECT_EQ(disParameter(133)->lower, 1.0);
  const DisDistribution* beta = disDistribution(1);
  EXPECT_EQ(beta->count, 5);
  EXPECT_EQ(beta->sequences[4], 59);
  EXPECT_EQ(beta->computationSequence, 60);
  EXPECT_EQ(disDistribution(15)->dimension, 0);
  EXPECT_EQ(disDistribution(15)->computationSequence, 84);
  EXPECT_EQ(disDistribution(21)->sequences[0], 89);
  // A count of -1 is a legal value for an input sequence and differs from an empty one with 0.
  // DISIIQ accepts -1 but refuses -2.
  EXPECT_EQ(disSequence(79)->count, -1);
  // A second set-up gives the same numbers again.
  setUp();
  // One set-up installs 23 constraints, 151 to 173. Had the second run added to the first, the
  // counter would have moved on from 174.
  EXPECT_EQ(disNextNumbers().constraint, 174);
  EXPECT_EQ(name(135), "M");
  EXPECT_TRUE(shownLines().empty());
}

TEST_F(DistlibTest, ConstraintMessagesAndAttachments) {
  setUp();
  EXPECT_EQ(trimmedView(disDescription(151)), "Argument must be greater than Lower-Bound");
  EXPECT_EQ(trimmedView(disDescription(156)), "Most-Likely must be greater than or equal to Lower-Bound");
  EXPECT_EQ(trimmedView(disDescription(160)), "3Mean - 2Lower-Bound - Upper-Bound must be >= 0");
  EXPECT_EQ(trimmedView(disDescription(161)), "Lower-Bound + 2Upper-Bound - 3Mean must be >= 0");
  EXPECT_EQ(trimmedView(disDescription(164)), "8/9 Kurtosis  - Skewness**2 must be >= 1");
  EXPECT_EQ(trimmedView(disDescription(171)), "Parameter Sigma = Abs(Mean)*Cov >= Upp-Low");
  // The flag marks constraints that name Argument, a value that is not a member of the input
  // sequence: 151 compares it with Lower-Bound, while 153 compares two bounds.
  EXPECT_TRUE(disConstraint(151)->argument);
  EXPECT_FALSE(disConstraint(153)->argument);
  EXPECT_EQ(disConstraint(164)->limitedCount, 2);
  EXPECT_EQ(disConstraint(164)->limitedTo[1], 10);
  // The positions are 1-based places in the input sequence, given in the order in which the
  // constraint lists its parameters; -1 stands for Argument, which has no place there.
  struct Attached {
    int constraint;
    std::vector<int> positions;
  };
  // Copies the attachments of one sequence into vectors that can be compared. The sequence has to
  // be installed, since its pointer is used at once. Only as many positions are taken as the
  // constraint has parameters, so the rest of the fixed array plays no part.
  auto attached = [](int seq) {
    std::vector<Attached> out;
    const DisSequence* s = disSequence(seq);
    for (int i = 0; i < s->attached; ++i) {
      const DisAttachment& a = s->attachments[i];
      std::vector<int> pos(a.positions, a.positions + disConstraint(a.constraint)->count);
      out.push_back({a.constraint, pos});
    }
    return out;
  };
  // The order here is Mean 1, Stand-Dev 2, Lower-Bound 3, Upper-Bound 4. Constraint 161 lists
  // Lower-Bound, Upper-Bound, Mean and so gets 3, 4, 1. Constraint 155 is not attached because its
  // Ksi is not in the sequence; a missing Argument does not prevent attachment, as 151 with -1, 3
  // shows.
  const std::vector<Attached> lim = attached(55);  // Mean-StD-Lim
  const std::vector<std::pair<int, std::vector<int>>> expected{
      {151, {-1, 3}}, {152, {4, -1}}, {153, {4, 3}},       {154, {1, 3}},      {157, {4, 1}},
      {160, {1, 3, 4}}, {161, {3, 4, 1}}, {167, {1, 2, 3, 4}}, {170, {2, 3, 4}}};
  // The sizes must agree before the loop, which indexes both lists with the same i.
  ASSERT_EQ(lim.size(), expected.size());
  for (std::size_t i = 0; i < lim.size(); ++i) {
    EXPECT_EQ(lim[i].constraint, expected[i].first);
    EXPECT_EQ(lim[i].positions, expected[i].second) << lim[i].constraint;
  }
  // At places 7 and 8, where sequence 55 has the Stand-Dev forms 167 and 170, sequence 56 has the
  // Coef-of-Var forms 168 and 171.
  EXPECT_EQ(attached(56)[7].constraint, 168);
  EXPECT_EQ(attached(56)[8].constraint, 171);
  const std::pair<int, int> counts[] = {{58, 7}, {59, 6}, {60, 5}, {73, 4}, {67, 3}, {81, 2}, {51, 0},
                                        {66, 0}, {68, 0}, {77, 0}, {82, 0}, {88, 0}, {89, 0}, {79, 0},
                                        {80, 0}, {84, 0}, {86, 0}};
  for (auto [seq, n] : counts) EXPECT_EQ(disSequence(seq)->attached, n) << seq;
  // Constraint 173 lists Upper-Bound before Lower-Bound, while the sequence holds them the other
  // way round, hence 4 before 3.
  EXPECT_EQ(attached(73).back().constraint, 173);
  EXPECT_EQ(attached(73).back().positions, (std::vector<int>{1, 2, 4, 3}));
  EXPECT_EQ(attached(67)[0].positions, (std::vector<int>{4, 3}));
  EXPECT_EQ(attached(67)[1].positions, (std::vector<int>{3, 4}));
  // This is the pattern of Scale, Mean, Argument: Scale is second in the sequence, Mean first, and
  // Argument has no place.
  EXPECT_EQ(attached(81)[0].positions, (std::vector<int>{2, 1, -1}));
}

// Every installed constraint: its message as stored (60 characters), the
// parameters it names, its condition and the distributions it is limited to.
TEST_F(DistlibTest, EveryConstraintHoldsItsMessageAndCondition) {
  setUp();
  // Parameters and distributions are given by name and compared through name(), so a wrong number
  // in the catalogue shows up as a wrong name. In the rows with function 1, operator code 1 goes
  // with "greater than" and 2 with "greater than or equal to".
  struct Row {
    int number;
    std::string message;
    std::vector<std::string> parameters;
    int function, operatorCode;
    std::vector<std::string> limitedTo;
  };
  const std::vector<std::string> mstdLowUp{"Mean", "Stand-Dev", "Lower-Bound", "Upper-Bound"};
  const std::vector<std::string> mcovLowUp{"Mean", "Coef-of-Var", "Lower-Bound", "Upper-Bound"};
  const std::vector<std::string> beta{"Beta"};
  const std::vector<Row> rows{
      {151, "Argument must be greater than Lower-Bound", {"Argument", "Lower-Bound"}, 1, 1, {}},
      {152, "Upper-Bound must be greater than Argument", {"Upper-Bound", "Argument"}, 1, 1, {}},
      {153, "Upper-Bound must be greater than Lower-Bound", {"Upper-Bound", "Lower-Bound"}, 1, 1, {}},
      {154, "Mean must be greater than Lower-Bound", {"Mean", "Lower-Bound"}, 1, 1, {}},
      {155, "Ksi must be greater than Lower-Bound", {"Ksi", "Lower-Bound"}, 1, 1, {}},
      {156, "Most-Likely must be greater than or equal to Lower-Bound", {"Most-Likely", "Lower-Bound"}, 1, 2, {}},
      {157, "Upper-Bound must be greater than Mean", {"Upper-Bound", "Mean"}, 1, 1, {}},
      {158, "Upper-Bound must be greater than or equal to Most-Likely", {"Upper-Bound", "Most-Likely"}, 1, 2, {}},
      {159, "T must be greater than or equal to R", {"T", "R"}, 1, 2, {}},
      {160, "3Mean - 2Lower-Bound - Upper-Bound must be >= 0", {"Mean", "Lower-Bound", "Upper-Bound"}, 4, 2,
       {"Triangle"}},
      {161, "Lower-Bound + 2Upper-Bound - 3Mean must be >= 0", {"Lower-Bound", "Upper-Bound", "Mean"}, 5, 2,
       {"Triangle"}},
      {162, "Scale - Mean + Argument must be >= 0", {"Scale", "Mean", "Argument"}, 2, 2, {}},
      {163, "Scale + Mean - Argument must be >= 0", {"Scale", "Mean", "Argument"}, 3, 2, {}},
      {164, "8/9 Kurtosis  - Skewness**2 must be >= 1", {"Kurtosis", "Skewness"}, 6, 1,
       {"Hermit-trans", "Hermit-secon"}},
      {165, "Transformation V <--> Z is not one-to-one", {"Skewness", "Kurtosis"}, 7, 3, {"Hermit-trans"}},
      {166, "Transformation V <--> Z is not one-to-one", {"Skewness", "Kurtosis"}, 8, 3, {"Hermit-secon"}},
      {167, "Parameter T will be negative", mstdLowUp, 10, 1, beta},
      {168, "Parameter T will be negative", mcovLowUp, 11, 1, beta},
      {169, "Parameter T will be negative", {"Lower-Bound", "Most-Likely", "Upper-Bound"}, 12, 1, beta},
      {170, "Parameter Sigma >= Upp-Low", {"Stand-Dev", "Lower-Bound", "Upper-Bound"}, 13, 1, beta},
      {171, "Parameter Sigma = Abs(Mean)*Cov >= Upp-Low", mcovLowUp, 14, 1, beta},
      {172, "Parameter T <= R", {"R", "T"}, 15, 1, beta},
      {173, "Cannot compute probability content in interval", {"Mu", "Sigma", "Upper-Bound", "Lower-Bound"}, 16,
       1, {"Trunc-Normal"}},
  };
  // 151 to 173 makes 23 rows. Together with the counter at 174 this ensures that a constraint
  // added to the catalogue also needs a row here.
  ASSERT_EQ(rows.size(), 23u);
  EXPECT_EQ(disNextNumbers().constraint, 174);
  for (const Row& r : rows) {
    SCOPED_TRACE(r.number);
    // Compares the untrimmed text, so the blank padding is checked too: "Parameter T <= R" has 16
    // characters and is followed by 44 blanks. A message in the table must not exceed 60
    // characters, or the unsigned subtraction wraps round.
    EXPECT_EQ(disDescription(r.number), r.message + std::string(60 - r.message.size(), ' '));
    const DisConstraint* c = disConstraint(r.number);
    ASSERT_NE(c, nullptr);
    std::vector<std::string> params, limited;
    for (int i = 0; i < c->count; ++i) params.push_back(name(c->parameters[i]));
    for (int i = 0; i < c->limitedCount; ++i) limited.push_back(name(c->limitedTo[i]));
    EXPECT_EQ(params, r.parameters);
    EXPECT_EQ(limited, r.limitedTo);
    EXPECT_EQ(c->function, r.function);
    EXPECT_EQ(c->operatorCode, r.operatorCode);
    EXPECT_EQ(c->argument, std::find(r.parameters.begin(), r.parameters.end(), "Argument") != r.parameters.end());
  }
  // The numbers just below the first constraint, just after the last and at the end of the range
  // all give a null pointer, not an empty record.
  for (int n : {150, 174, 199}) EXPECT_EQ(disConstraint(n), nullptr) << n;
  EXPECT_TRUE(shownLines().empty());
}

// Past the last constraint number nothing is installed and nothing is said.
TEST_F(DistlibTest, ConstraintNumbersUsedUpAreRefused) {
  setUp();
  int number = 0, status = 0;
  // A parameter of no input sequence, so that no sequence fills up first.
  DISIPM(number, "Free", "", 0, 0, 0, 0, 0, status);
  ASSERT_EQ(status, 0);
  const std::vector<int> free{number};
  // 174 to 199 are the 26 numbers still free, and each call must hand out the next one.
  for (int n = 174; n <= 199; ++n) {
    DISICO(number, "$ again", 1, free, 1, 1, 0, {}, status);
    ASSERT_EQ(status, 0) << n;
    ASSERT_EQ(number, n);
  }
  EXPECT_EQ(trimmedView(disDescription(199)), "Free again");
  // The -7 shows that a refusal for lack of room leaves the caller's number alone; the counter
  // stays at 200.
  number = -7;
  DISICO(number, "$ once more", 1, free, 1, 1, 0, {}, status);
  EXPECT_EQ(status, -1);
  EXPECT_EQ(number, -7);
  EXPECT_EQ(disNextNumbers().constraint, 200);
  EXPECT_TRUE(shownLines().empty());
}

TEST_F(DistlibTest, InstallersRefuseWhatTheCatalogueCannotHold) {
  setUp();
  int number = 0, status = 0;
  // Names are compared without regard to case, so this clashes with the installed Stand-Dev and
  // gives -3, the status for a name already in use.
  DISIPM(number, "stand-dev", "x", 0, 0, 0, 0, 0, status);
  EXPECT_EQ(status, -3);
  // Parameters run from 136 to 150 here, which fills their range, as 151 is the first constraint.
  // The next call therefore gets -1.
  for (int i = 0; i < 15; ++i) {
    DISIPM(number, "P" + std::to_string(i), "extra", 1, 0.0, 1, 0, 0, status);
    ASSERT_EQ(status, 0);
  }
  EXPECT_EQ(number, 150);
  DISIPM(number, "P15", "extra", 0, 0, 0, 0, 0, status);
  EXPECT_EQ(status, -1);
  // A name is compared and stored by its first 12 characters.
  DISIIQ(number, "ABCDEFGHIJKLMNOP", "long", -1, {}, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(name(number), "ABCDEFGHIJKL");
  // Cut to 12 characters and compared without case, this is the name installed just before.
  DISIIQ(number, "abcdefghijklXYZ", "again", 0, {}, status);
  EXPECT_EQ(status, -3);
  int count = 5;
  // The -9 entries show that DISPM, given the new sequence 91 with its count of -1, returns the
  // count and does not touch the list.
  std::vector<int> list(6, -9);
  DISPM(91, count, list, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(count, -1);
  EXPECT_EQ(list, std::vector<int>(6, -9));
  const std::vector<int> seven(7, 104);
  // Too long a list is answered with the limit itself, 6, whereas a count or dimension below the
  // legal range gives -2. Callers must therefore test for any status other than 0, not just for
  // negative ones.
  DISIIQ(number, "Seven", "", 7, seven, status);
  EXPECT_EQ(status, 6);
  DISIIQ(number, "Minus", "", -2, {}, status);
  EXPECT_EQ(status, -2);
  DISIDI(number, "Neg", "", -1, 0, {}, 0, status);
  EXPECT_EQ(status, -2);
  DISIDI(number, "Zero", "", 0, 0, {}, 0, status);
  EXPECT_EQ(status, 0);
  DISIDI(number, "Seven", "", 1, 7, seven, 0, status);
  EXPECT_EQ(status, 6);
  DISIDI(number, "beta", "", 1, 0, {}, 0, status);
  EXPECT_EQ(status, -3);
}

TEST_F(DistlibTest, LookUpsByKindAndIllegalSequenceNumbers) {
  setUp();
  int number = -1, status = -1;
  DISFNM("PARAM", "mean", number, status);
  EXPECT_EQ(number, 104);
  EXPECT_EQ(status, 0);
  DISFNM("INPSEQ", "MEAN", number, status);
  EXPECT_EQ(number, 89);
  // The search stays within the kind asked for: Mean exists as a parameter and as a sequence, but
  // not as a distribution, so the number is 0 and the status 1.
  DISFNM("DISTRB", "Mean", number, status);
  EXPECT_EQ(number, 0);
  EXPECT_EQ(status, 1);
  DISFNM("CONSTR", "Mean", number, status);
  EXPECT_EQ(status, 1);
  // 50 and 91 lie just outside the installed sequences. 91 is illegal only as long as nothing has
  // been installed under it.
  for (int seq : {50, 91}) {
    int count = 0;
    std::vector<int> list(6);
    DISPM(seq, count, list, status);
    EXPECT_EQ(status, 1);
    const std::vector<std::string> lines = shownLines();
    ASSERT_EQ(lines.size(), 1u);
    // The number is right-justified in 10 columns; the 10 - 2 blanks fit only because both numbers
    // have two digits.
    EXPECT_NE(lines[0].find("Illegal input sequence number: " + std::string(10 - 2, ' ') + std::to_string(seq) +
                            " in DISPM"),
              std::string::npos)
        << lines[0];
  }
}

TEST_F(DistlibTest, TemplatesWithoutNamedParametersAreRefused) {
  setUp();
  int number = 0, status = 0;
  // More "$" than parameters: refused, never read past the list.
  const std::vector<int> two{104, 102};
  // The third "$" has no parameter left and is reported as number 0. The refused constraint still
  // uses up its number: 174 comes back here and the next call gets 175.
  DISICO(number, "$ and $ and $", 2, two, 1, 1, 0, {}, status);
  EXPECT_EQ(status, -2);
  EXPECT_EQ(number, 174);
  std::vector<std::string> lines = shownLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("Illegal parameter number:          0 in DISICO"), std::string::npos) << lines[0];
  // A "$" whose number has no name (a constraint's number).
  const std::vector<int> bad{151};
  DISICO(number, "$ bad", 1, bad, 1, 1, 0, {}, status);
  EXPECT_EQ(status, -2);
  EXPECT_EQ(number, 175);
  lines = shownLines();
  EXPECT_NE(lines.at(0).find("Illegal parameter number:        151 in DISICO"), std::string::npos);
  // Fewer "$" than parameters keep the rest of the text; long names stop at 60.
  DISICO(number, "only $ here", 2, two, 1, 1, 0, {}, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(trimmedView(disDescription(number)), "only Mean here");
  const std::vector<int> many{102, 103, 102, 103, 102, 103};
  DISICO(number, "$$$$$$", 6, many, 1, 1, 0, {}, status);
  // Five names of 11 characters make 55, so only "Upper" of the sixth still fits into 60.
  EXPECT_EQ(disDescription(number), "Lower-BoundUpper-BoundLower-BoundUpper-BoundLower-BoundUpper");
  // More than 6 parameters; more than 10 distributions.
  DISICO(number, "x", 7, std::vector<int>(7, 104), 1, 1, 0, {}, status);
  EXPECT_EQ(status, 6);
  // Eleven distributions exceed the limit of 10. The message shows the count, 11, where a
  // distribution number would stand.
  DISICO(number, "x", 1, std::vector<int>{104}, 1, 1, 11, std::vector<int>(11, 1), status);
  EXPECT_EQ(status, -2);
  EXPECT_TRUE(shown(shownLines(), "Illegal distribution number:         11 in DISICO"));
}

TEST_F(DistlibTest, AnEleventhAttachmentIsRefused) {
  setUp();
  int number = 0, status = 0;
  const std::vector<int> params{104, 105};  // Mean, Stand-Dev: in Mean-StD-Lim (9 attached) and others
  DISICO(number, "$ $", 2, params, 1, 1, 0, {}, status);
  EXPECT_EQ(status, 0);
  // The new constraint is attached to every sequence that holds both parameters, which brings
  // Mean-StD-Lim from 9 to 10, the most a sequence can hold. The second call finds it full and
  // must leave the count unchanged.
  EXPECT_EQ(disSequence(55)->attached, 10);
  DISICO(number, "$ $", 2, params, 1, 1, 0, {}, status);
  EXPECT_EQ(status, -2);
  EXPECT_EQ(disSequence(55)->attached, 10);
  EXPECT_TRUE(shown(shownLines(), "Illegal constraint number:"));
}

TEST_F(DistlibTest, ChecksOfInitialisation) {
  // exitCodeOf gives the exit code if the call ends the program, and nullopt if it returns. With
  // nothing installed, "CHECK" ends it with code 1.
  EXPECT_EQ(test::exitCodeOf([] { DISCHK("CHECK"); }), 1);
  EXPECT_TRUE(shown(shownLines(), "Distribution library has not been initialized"));
  // "WRITE" sets the library up itself, as this test never calls setUp(), and a repeated call does
  // no harm.
  DISCHK("WRITE");
  DISCHK("WRITE");
  EXPECT_TRUE(disInitialised());
  // Trailing blanks in the key do not matter, but case does. The library is initialised by now, so
  // the exit on "check" comes from the key alone.
  EXPECT_EQ(test::exitCodeOf([] { DISCHK("CHECK     "); }), std::nullopt);
  EXPECT_EQ(test::exitCodeOf([] { DISCHK("check"); }), 1);
  const std::vector<std::string> lines = shownLines();
  EXPECT_TRUE(shown(lines, "Illegal input to routine DISCHK"));
  EXPECT_TRUE(shown(lines, "TEXT = check     not allowed"));
  EXPECT_TRUE(disInitialised());
}

TEST_F(DistlibTest, MessagesByKey) {
  setUp();
  // The name fills 12 columns and the value is shown with four significant digits: -1.5 becomes
  // -1.500 and 0.5 further down becomes 0.5000.
  DISMSG("MustBePos", 105, 0, -1.5, 0);
  EXPECT_EQ(buffer(), (std::vector<std::string>{"Stand-Dev   :  -1.500     must be positive"}));
  // 50 has no name. DISMSG then shows twelve question marks, where DISNAM gives blanks.
  DISMSG("MustBePos", 50, 0, 2.0, 0);
  EXPECT_EQ(buffer().at(0).substr(0, 12), "????????????");
  DISMSG("mustbepos", 105, 0, 1, 0);
  EXPECT_EQ(buffer(), (std::vector<std::string>{"DISMSG Called with illegal key: mustbepos"}));
  // Both names in this message come from the catalogue, not from the arguments, which are all 0.
  DISMSG("MeanCannotBe0WithCOV", 0, 0, 0, 0);
  EXPECT_EQ(buffer(), (std::vector<std::string>{"Mean         cannot be 0 when Coef-of-Var  is specified"}));
  DISMSG("2Params", 104, 105, 1.25, 0.5);
  EXPECT_EQ(buffer(), (std::vector<std::string>{
                          "Mean        :   1.250                 Stand-Dev   :  0.5000"}));
  DISMSG("IllOpNum", 7, 0, 0, 0);
  EXPECT_EQ(buffer(), (std::vector<std::string>{"Illegal operator number:          7 in $$$$$$"}));
  DISMSG("DistNot1Dim  ", 15, 0, 0, 0);
  EXPECT_EQ(buffer(), (std::vector<std::string>{"Multi-Normal distribution is not 1-dimensional"}));
}

TEST_F(DistlibTest, VersionRecord) {
  // The registry has to be there before the version is registered and is reset at the end, so that
  // later tests do not find this record.
  installCallbackRegistry();
  registerDistributionLibraryVersion();
  VersionRecord r;
  readVersionRecord("VERSION_6", r);
  EXPECT_EQ(trimmedView(r.key), "ZUVAROV");
  EXPECT_EQ(trimmedView(r.title), "Distribution library");
  EXPECT_EQ(trimmedView(r.version), "4.2-02");
  EXPECT_EQ(trimmedView(r.impupd), "");
  EXPECT_EQ(trimmedView(r.notes), "");
  const std::string_view date = trimmedView(r.date);
  // The date is checked for its form only, two digits' room, a month and four more places: 2 + 1 +
  // 3 + 1 + 4 = 11. The length is asserted first because the lines below index into the text.
  ASSERT_EQ(date.size(), 11u);
  EXPECT_EQ(date[2], '-');
  EXPECT_EQ(date[6], '-');
  EXPECT_NE("JANFEBMARAPRMAYJUNJULAUGSEPOCTNOVDEC"s.find(date.substr(3, 3)), std::string::npos);
  resetCallbackRegistryForTest();
}

}  // namespace
}  // namespace wr
