// stats/distlib.cpp: the distribution library's catalogue, set-up, checks,
// messages and version record.
#include "stats/distlib.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "common/ai_services.h"
#include "common/callit.h"
#include "common/gamma.h"
#include "common/machcon.h"
#include "common/messag.h"
#include "common/versions.h"

namespace wr {
namespace {

// Keeps a catalogue of probability distributions in one static DistlibState and looks its entries
// up by number or by name. DISSET fills it from the constant tables below through the installers
// DISIPM, DISIIQ, DISIDI and DISICO, in that order, since later entries refer to earlier ones by
// name and become numbers on the way in. DISICO also links its constraint to the input sequences
// that list its parameters. DISCHK marks the library as ready at the end of a successful set-up.
// DISMSG words the library's messages, and the disXxx functions at the end give read access to
// what was installed.
constexpr int kFirstDistribution = 1, kLastDistribution = 49;
// One number space serves the four kinds, so a bare number tells its kind: 1 to 49 a distribution,
// 51 to 99 an input sequence, 101 to 150 a parameter, 151 to 199 a constraint. The ranges must not
// overlap, because names and descriptions are stored by the number itself; 50 and 100 belong to no
// kind.
constexpr int kFirstSequence = 51, kLastSequence = 99;
constexpr int kFirstParameter = 101, kLastParameter = 150;
constexpr int kFirstConstraint = 151, kLastConstraint = 199;

// Library constants (nothing in this system reads them).
struct DisConstants {
  // Filled by D9GAML with the smallest and largest argument at which the gamma function can be
  // computed.
  double gammaMin = 0, gammaMax = 0;
  double pi = 0, sqrtPi = 0, invSqrtTwoPi = 0, piOverSqrt6 = 0, sqrtHalfPi = 0, euler = 0,
         sqrt2 = 0, minusLnSqrtTwoPi = 0;
  // Powers just inside the machine's smallest and largest double, with their logarithms, so that a
  // product or quotient of such limits still has some room before it underflows or overflows.
  double tinyPow = 0, lnTinyPow = 0, hugePow = 0, lnHugePow = 0, sqrtHugePow = 0;
  double spacing = 0, cbrtSpacing = 0, spacingPow = 0;
};

// The single catalogue. An entry counts as installed when its number lies between the first number
// of its kind and the matching member of next, so lowering next hides entries without clearing
// them.
struct DistlibState {
  // The number that the next entry of each kind will get, which is also one past the last
  // installed one. The initialiser follows the member order parameter, sequence, distribution,
  // constraint.
  DisNextNumbers next{kFirstParameter, kFirstSequence, kFirstDistribution, kFirstConstraint};
  // Indexed by the number itself, and ends at 150 because constraints have no name. Indexing it
  // with a constraint number would run past its end.
  std::array<std::string, kLastParameter + 1> names;
  // Also indexed by the number itself, but reaches 199: for a constraint it holds the finished
  // message text.
  std::array<std::string, kLastConstraint + 1> descriptions;
  // This table and the three after it are indexed by number minus the first number of the kind, so
  // parameter 104 is at index 3.
  std::array<DisParameter, kLastParameter - kFirstParameter + 1> parameters{};
  std::array<DisSequence, kLastSequence - kFirstSequence + 1> sequences{};
  std::array<DisDistribution, kLastDistribution - kFirstDistribution + 1> distributions{};
  std::array<DisConstraint, kLastConstraint - kFirstConstraint + 1> constraints{};
  // Numbers of the parameters the routines name.
  int argument = 0, mean = 0, coefOfVar = 0;
  DisConstants constants;
  // Set through DISCHK("WRITE") and tested by DISCHK("CHECK").
  bool initialised = false;
};

// A function-local static is built on first use, so the catalogue exists even if another file's
// static initialiser calls in early.
DistlibState& state() {
  static DistlibState s;
  return s;
}

// The form in which names are compared: padded to the name length and in upper case, so "Mean-Cov"
// and "Mean-CoV" are the same name.
std::string upper12(std::string_view s) {
  std::string r = padded(s, kDisNameLength);
  for (char& c : r) c = upperAscii(c);
  return r;
}

// The upper limit is the next free number, not the end of the range. The table below has 35
// parameters, so after a full set-up next.parameter is 136: 135 passes and 136 does not, although
// it lies within the range.
bool installedParameter(const DistlibState& st, int n) {
  return n >= kFirstParameter && n < st.next.parameter;
}
bool installedSequence(const DistlibState& st, int n) {
  return n >= kFirstSequence && n < st.next.sequence;
}
bool installedDistribution(const DistlibState& st, int n) {
  return n >= kFirstDistribution && n < st.next.distribution;
}
bool installedConstraint(const DistlibState& st, int n) {
  return n >= kFirstConstraint && n < st.next.constraint;
}
// Constraints are left out on purpose: callers use a true result as leave to index names, which
// has no slot for them.
bool named(const DistlibState& st, int n) {
  return installedParameter(st, n) || installedSequence(st, n) || installedDistribution(st, n);
}

// Valid for numbers up to 150, as it writes to names as well. DISICO therefore writes a
// constraint's description itself.
void store(DistlibState& st, int number, std::string_view name, std::string_view description) {
  st.names[static_cast<std::size_t>(number)] = padded(name, kDisNameLength);
  st.descriptions[static_cast<std::size_t>(number)] = padded(description, kDisTextLength);
}

// The installers' last steps: the name must be new within the kind (else
// status -3), then the entry takes the kind's next number. True when it did.
bool takeNumber(std::string_view kind, int& next, std::string_view name, std::string_view description,
                int& number, int& status) {
  // The number found is kept apart from the caller's number, so a rejected name leaves the
  // caller's variable as it was.
  int found = 0;
  DISFNM(kind, name, found, status);
  // Here status 0 from DISFNM is the bad outcome: the name is already taken. The test comes before
  // next is raised, so a duplicate uses up no number.
  if (status == 0) {
    status = -3;
    return false;
  }
  // The caller must have checked that the range is not full, since neither this step nor store
  // tests the limit.
  number = next++;
  store(state(), number, name, description);
  status = 0;
  return true;
}

// The name of a number for a message: twelve "?" when it has none.
std::string messageName(int number) {
  // Lets DISMSG word a message about a bad number without failing on that number itself.
  const DistlibState& st = state();
  return named(st, number) ? st.names[static_cast<std::size_t>(number)] : std::string(12, '?');
}

// ---- the fixed catalogue ----

struct ParameterRow {
  const char* name;
  const char* description;
  // Selects which bounds DISIPM keeps: 1 and 4 the lower one, 2 the upper one, 3 both, 0 neither.
  // The values of a bound that is not kept are dropped, so the zeros in such columns are fillers
  // and not limits.
  int kind;
  double lower;
  int lowerOp;
  double upper;
  int upperOp;
};
// The order fixes the numbers, counted from 101: Argument is 101, Lower-Bound 102, Upper-Bound
// 103, Mean 104 and Coef-of-Var 106. Inserting a row shifts the numbers after it, so append new
// ones unless nothing holds on to a number.
constexpr ParameterRow kParameters[] = {
    {"Argument", "The argument", 0, 0, 0, 0, 0},
    {"Lower-Bound", "Lower bound", 0, 0, 0, 0, 0},
    {"Upper-Bound", "Upper bound", 0, 0, 0, 0, 0},
    {"Mean", "Mean", 0, 0, 0, 0, 0},
    {"Stand-Dev", "Standard deviation", 1, 0, 1, 0, 0},
    {"Coef-of-Var", "Coefficient of variation (Std.dev/Mean)", 1, 0, 1, 0, 0},
    {"R", "R-1 is the power on (x-low)", 1, 0, 1, 0, 0},
    {"T", "T-R-1 is the power on (up-x)", 1, 0, 2, 0, 0},
    {"S", "S-1 is the power on (up-x)", 1, 0, 1, 0, 0},
    {"Deg-of-Freed", "Degrees of freedom", 1, 0, 1, 0, 0},
    {"Rate", "Rate (reciprocal of mean)", 1, 0, 1, 0, 0},
    {"K", "K", 1, 0, 1, 0, 0},
    {"Lambda", "Lambda", 1, 0, 1, 0, 0},
    {"Alpha", "Alpha", 1, 0, 1, 0, 0},
    {"Beta", "Beta", 1, 0, 1, 0, 0},
    {"B", "B", 0, 0, 0, 0, 0},
    {"C", "C", 1, 0, 1, 0, 0},
    {"Skewness", "Skewness  (Third central moment)/(Std.dev**3)", 0, 0, 0, 0, 0},
    {"Kurtosis", "Kurtosis  (Fourth central moment)/(Std.dev**4)", 1, 0, 1, 0, 0},
    {"Variance", "Variance", 1, 0, 1, 0, 0},
    {"Third-C-Mom", "Third central moment", 0, 0, 0, 0, 0},
    {"Fourth-C-Mom", "Fourth central moment", 1, 0, 2, 0, 0},
    {"Ksi", "Ksi", 1, 0, 1, 0, 0},
    {"KsiP", "KsiP", 4, 0, 6, 0, 0},
    {"Mu", "Mean in corresponding normal dist.", 0, 0, 0, 0, 0},
    {"Sigma", "Standard deviation in corresponding normal dist.", 1, 0, 1, 0, 0},
    {"N-Cycles", "No. of cycles", 1, 0, 1, 0, 0},
    {"Theta", "Theta", 1, 0, 1, 0, 0},
    {"Scale", "Radius of oval along X-axis", 1, 0, 1, 0, 0},
    {"Most-Likely", "Most likely value (modus)", 0, 0, 0, 0, 0},
    {"Delta", "Delta", 1, 0, 1, 0, 0},
    {"Median", "Median  (50% fractile)", 0, 0, 0, 0, 0},
    {"Number", "Number of observations", 1, 1, 2, 0, 0},
    {"Probability", "Probability of occurrence", 3, 0, 1, 1, 3},
    {"M", "M", 1, 0, 1, 0, 0},
};

// Lists name their members by name; nullptr ends a list, and an empty list
// with variable = true is a sequence of variable length.
struct SequenceRow {
  const char* name;
  const char* description;
  // Makes DISSET install the count -1, which keeps a sequence of variable length apart from a
  // fixed one that has no parameters.
  bool variable;
  // Members not given in a row are nullptr, which is where lookUp stops; a row that uses every
  // place needs no end mark. The order matters, because attachments store positions in this list.
  std::array<const char*, kDisMaxParams> parameters;
};
// Names must be unique among sequences, compared without regard to case, but may repeat a name of
// another kind: "Mean" is both a parameter and a sequence. Parameter names used here must stand in
// kParameters, as lookUp turns an unknown name into number 0.
constexpr SequenceRow kSequences[] = {
    {"Mean-StD", "Mean and Standard deviation", false, {"Mean", "Stand-Dev"}},
    {"Mean-CoV", "Mean and Coefficient of variation", false, {"Mean", "Coef-of-Var"}},
    {"Mean-StD-Low", "Mean, Standard deviation and Lower bound", false, {"Mean", "Stand-Dev", "Lower-Bound"}},
    {"Mean-CoV-Low", "Mean, Coefficient of variation and Lower bound", false, {"Mean", "Coef-of-Var", "Lower-Bound"}},
    {"Mean-StD-Lim", "Mean, Standard deviation, Lower bound and Upper bound", false,
     {"Mean", "Stand-Dev", "Lower-Bound", "Upper-Bound"}},
    {"Mean-Cov-Lim", "Mean, Coefficient of variation, Lower bound and Upper bound", false,
     {"Mean", "Coef-of-Var", "Lower-Bound", "Upper-Bound"}},
    {"Mean-Low", "Mean and Lower bound", false, {"Mean", "Lower-Bound"}},
    {"Low-Mean-Upp", "Lower bound, Mean and Upper bound", false, {"Lower-Bound", "Mean", "Upper-Bound"}},
    {"Low-MostL-Up", "Lower bound, Most likely value and Upper bound", false,
     {"Lower-Bound", "Most-Likely", "Upper-Bound"}},
    {"R-T-Lim", "R, T, Lower bound and Upper bound", false, {"R", "T", "Lower-Bound", "Upper-Bound"}},
    {"R-S-Lim", "R, S, Lower bound and Upper bound", false, {"R", "S", "Lower-Bound", "Upper-Bound"}},
    {"DoF-Low", "Degrees of freedom and Lower bound", false, {"Deg-of-Freed", "Lower-Bound"}},
    {"Rate-Low", "Rate (Reciprocal of mean) and Lower bound", false, {"Rate", "Lower-Bound"}},
    {"K-Lambda-Low", "K, Lambda and lower bound", false, {"K", "Lambda", "Lower-Bound"}},
    {"Al-B-C-Low", "Alpha, B, C and Lower bound", false, {"Alpha", "B", "C", "Lower-Bound"}},
    {"Central-Mom", "Mean, Variance, Third and fourth central moments", false,
     {"Mean", "Variance", "Third-C-Mom", "Fourth-C-Mom"}},
    {"Moments", "Mean, Standard deviation, Skewness and Kurtosis", false,
     {"Mean", "Stand-Dev", "Skewness", "Kurtosis"}},
    {"Alpha-B", "Alpha and B", false, {"Alpha", "B"}},
    {"Alp-Beta-Low", "Alpha, Beta and Lower bound", false, {"Alpha", "Beta", "Lower-Bound"}},
    {"Delt-Bet-Low", "Delta, Beta and Lower bound", false, {"Delta", "Beta", "Lower-Bound"}},
    {"Sig-KsiP-Low", "Sigma, Ksi-Pareto, Lower bound", false, {"Sigma", "KsiP", "Lower-Bound"}},
    {"Sigma-Mu-Low", "Standard deviation and Mean for Normal dist., Lower bound", false,
     {"Sigma", "Mu", "Lower-Bound"}},
    {"Mu-Sigma-Lim", "Mean and Stand. dev. for Normal dist., Lower and Upper bound", false,
     {"Mu", "Sigma", "Lower-Bound", "Upper-Bound"}},
    {"Mu-CoV-Lim", "Mean and Coef-of-Var for Normal dist., Lower and Upper bound", false,
     {"Mu", "Coef-of-Var", "Lower-Bound", "Upper-Bound"}},
    {"Sigma-Low", "Standard deviation for Normal dist., Lower bound", false, {"Sigma", "Lower-Bound"}},
    {"Ksi-Lamb-Low", "Ksi Lambda and Lower bound", false, {"Ksi", "Lambda", "Lower-Bound"}},
    {"NCycle-Delta", "No. of cycles and Delta", false, {"N-Cycles", "Delta"}},
    {"Theta-Low", "Theta and Lower bound", false, {"Theta", "Lower-Bound"}},
    {"Cor-StD-Mean", "Correlations (upper triangle), Standard deviations and Means", true, {}},
    {"Covar-Mean", "Covariances (upper triangle) and Means", true, {}},
    {"Mean-Scale", "Mean and Radius in oval along x-axis", false, {"Mean", "Scale"}},
    {"DoF-Mean", "Degrees of freedom and mean", false, {"Deg-of-Freed", "Mean"}},
    {"Limits", "Lower bound and Upper bound", false, {"Lower-Bound", "Upper-Bound"}},
    {"Chol-Mean", "Cholesky factorization (upper triangle) and Means", true, {}},
    {"Spline-1D", "Input used to fit one dimensional spline", false, {"Lower-Bound", "Upper-Bound"}},
    {"Spline-C-1D", "Calculation parameters used for one dimensional spline", true, {}},
    {"Med-Beta-Low", "Median, Beta and Lower bound", false, {"Median", "Beta", "Lower-Bound"}},
    {"N-Probab", "Number of obs and Probability", false, {"Number", "Probability"}},
    {"Mean", "Mean value", false, {"Mean"}},
    {"M-C-K-Low", "M, C, K and Lower bound", false, {"M", "C", "K", "Lower-Bound"}},
};

// Ties a distribution to the input sequences it offers and to the one sequence its calculations
// use, all given by the names in kSequences.
struct DistributionRow {
  const char* name;
  const char* description;
  // DISIDI refuses a negative value but accepts 0, which the multidimensional normal distribution
  // uses.
  int dimension;
  std::array<const char*, kDisMaxSequences> sequences;
  // Looked up on its own, so it need not be among the sequences offered: Multi-Normal takes
  // Cor-StD-Mean or Covar-Mean as input but names Chol-Mean here.
  const char* computation;
};
// The order fixes the numbers, counted from 1: Beta is 1, Binomial 2, Burr 3. The rows must follow
// the sequences in set-up, and constraints can then be limited to these names.
constexpr DistributionRow kDistributions[] = {
    {"Beta", "Beta distribution", 1, {"Mean-StD-Lim", "Mean-Cov-Lim", "R-T-Lim", "R-S-Lim", "Low-MostL-Up"}, "R-T-Lim"},
    {"Binomial", "Binomial distribution", 1, {"N-Probab"}, "N-Probab"},
    {"Burr", "Burr distribution", 1, {"M-C-K-Low"}, "M-C-K-Low"},
    {"Chi-square", "Chi-square distribution", 1, {"Mean-Low", "DoF-Low"}, "DoF-Low"},
    {"Exponential", "Exponential distribution", 1, {"Mean-Low", "Rate-Low"}, "Rate-Low"},
    {"Gamma", "Gamma distribution", 1, {"Mean-StD-Low", "Mean-CoV-Low", "K-Lambda-Low"}, "K-Lambda-Low"},
    {"Gen-Gamma", "Generalized gamma distribution", 1, {"Al-B-C-Low"}, "Al-B-C-Low"},
    {"Gumbel", "Gumbel distribution", 1, {"Mean-StD", "Mean-CoV", "Alpha-B"}, "Alpha-B"},
    {"Hermit-trans", "Hermite transformation distribution, defined by four moments", 1,
     {"Moments", "Central-Mom"}, "Moments"},
    {"Hermit-secon", "Second order Hermite transformation distribution", 1, {"Moments", "Central-Mom"}, "Moments"},
    {"Inv-Gauss", "Inverse Gaussian distribution", 1, {"Mean-StD-Low", "Mean-CoV-Low", "Ksi-Lamb-Low"}, "Ksi-Lamb-Low"},
    {"Lognormal", "Lognormal distribution", 1, {"Mean-StD-Low", "Mean-CoV-Low", "Sigma-Mu-Low"}, "Sigma-Mu-Low"},
    {"Long-Higgins", "Longuet-Higgins distribution", 1, {"NCycle-Delta"}, "NCycle-Delta"},
    {"Maxwell", "Maxwell distribution", 1, {"Mean-Low", "Theta-Low"}, "Theta-Low"},
    {"Multi-Normal", "Multidimensional normal distribution", 0, {"Cor-StD-Mean", "Covar-Mean"}, "Chol-Mean"},
    {"Normal", "Normal distribution", 1, {"Mean-StD", "Mean-CoV"}, "Mean-StD"},
    {"Onesi-Normal", "Normal distribution, truncated at lower bound", 1, {"Mean-Low", "Sigma-Low"}, "Sigma-Low"},
    {"Oval", "Oval distribution (density is a half oval)", 1, {"Mean-Scale"}, "Mean-Scale"},
    {"Gen-Pareto", "Generalized Pareto distribution", 1, {"Sig-KsiP-Low"}, "Sig-KsiP-Low"},
    {"POD-Distrib", "POD curve formulation", 1, {"Med-Beta-Low"}, "Med-Beta-Low"},
    {"Poisson", "Poisson distribution", 1, {"Mean"}, "Mean"},
    {"Rayleigh", "Rayleigh distribution", 1, {"Mean-Low", "Theta-Low"}, "Theta-Low"},
    {"Spline-1Dim", "One dimensional splined distribution", 1, {"Spline-1D"}, "Spline-C-1D"},
    {"Student-t", "Student (t) distribution", 1, {"DoF-Mean"}, "DoF-Mean"},
    {"Triangle", "Triangular distribution (density is a triangle)", 1, {"Low-MostL-Up", "Low-Mean-Upp"}, "Low-MostL-Up"},
    {"Trunc-Normal", "Normal distribution, truncated at lower and upper bound", 1, {"Mu-Sigma-Lim", "Mu-CoV-Lim"},
     "Mu-Sigma-Lim"},
    {"Uniform", "Uniform (Rectangular) distribution", 1, {"Limits", "Mean-Low", "Mean-StD", "Mean-CoV"}, "Limits"},
    {"Weibull", "Weibull distribution", 1, {"Mean-StD-Low", "Mean-CoV-Low", "Delt-Bet-Low", "Alp-Beta-Low"},
     "Delt-Bet-Low"},
};

struct ConstraintRow {
  // Each "$" takes the name of the next parameter and other characters are copied, digits
  // included: "3$ - 2$ - $ must be >= 0" with Mean, Lower-Bound and Upper-Bound reads "3Mean -
  // 2Lower-Bound - Upper-Bound must be >= 0".
  const char* templateText;
  // Serves two ends: the names for the text, and the parameters a sequence must list to get the
  // constraint. A text may have fewer "$" than there are parameters, but one more would make
  // DISICO fail.
  std::array<const char*, kDisMaxParams> parameters;
  int function;
  int operatorCode;
  // An empty list gives a limited count of 0, that is, a constraint that names no particular
  // distribution.
  std::array<const char*, 2> limitedTo;
};
// The order of the parameters gives the sense: {"Upper-Bound", "Argument"} reads "Upper-Bound must
// be greater than Argument".
constexpr const char* kGreater = "$ must be greater than $";
constexpr const char* kGreaterEqual = "$ must be greater than or equal to $";
// Has no "$", so the parameters do not show in the text; they still decide which sequences get the
// constraint. Rows that share this text differ in their function code and distribution.
constexpr const char* kNotOneToOne = "Transformation V <--> Z is not one-to-one";
constexpr const char* kTNegative = "Parameter T will be negative";
// Numbered from 151 in this order. These rows come last in set-up because they refer to parameters
// and distributions by name and are attached to the sequences present at that moment.
constexpr ConstraintRow kConstraints[] = {
    {kGreater, {"Argument", "Lower-Bound"}, 1, 1, {}},
    {kGreater, {"Upper-Bound", "Argument"}, 1, 1, {}},
    {kGreater, {"Upper-Bound", "Lower-Bound"}, 1, 1, {}},
    {kGreater, {"Mean", "Lower-Bound"}, 1, 1, {}},
    {kGreater, {"Ksi", "Lower-Bound"}, 1, 1, {}},
    {kGreaterEqual, {"Most-Likely", "Lower-Bound"}, 1, 2, {}},
    {kGreater, {"Upper-Bound", "Mean"}, 1, 1, {}},
    {kGreaterEqual, {"Upper-Bound", "Most-Likely"}, 1, 2, {}},
    {kGreaterEqual, {"T", "R"}, 1, 2, {}},
    {"3$ - 2$ - $ must be >= 0", {"Mean", "Lower-Bound", "Upper-Bound"}, 4, 2, {"Triangle"}},
    {"$ + 2$ - 3$ must be >= 0", {"Lower-Bound", "Upper-Bound", "Mean"}, 5, 2, {"Triangle"}},
    {"$ - $ + $ must be >= 0", {"Scale", "Mean", "Argument"}, 2, 2, {}},
    {"$ + $ - $ must be >= 0", {"Scale", "Mean", "Argument"}, 3, 2, {}},
    {"8/9 $  - $**2 must be >= 1", {"Kurtosis", "Skewness"}, 6, 1, {"Hermit-trans", "Hermit-secon"}},
    {kNotOneToOne, {"Skewness", "Kurtosis"}, 7, 3, {"Hermit-trans"}},
    {kNotOneToOne, {"Skewness", "Kurtosis"}, 8, 3, {"Hermit-secon"}},
    {kTNegative, {"Mean", "Stand-Dev", "Lower-Bound", "Upper-Bound"}, 10, 1, {"Beta"}},
    {kTNegative, {"Mean", "Coef-of-Var", "Lower-Bound", "Upper-Bound"}, 11, 1, {"Beta"}},
    {kTNegative, {"Lower-Bound", "Most-Likely", "Upper-Bound"}, 12, 1, {"Beta"}},
    {"Parameter Sigma >= Upp-Low", {"Stand-Dev", "Lower-Bound", "Upper-Bound"}, 13, 1, {"Beta"}},
    {"Parameter Sigma = Abs(Mean)*Cov >= Upp-Low", {"Mean", "Coef-of-Var", "Lower-Bound", "Upper-Bound"}, 14, 1,
     {"Beta"}},
    {"Parameter T <= R", {"R", "T"}, 15, 1, {"Beta"}},
    {"Cannot compute probability content in interval", {"Mu", "Sigma", "Upper-Bound", "Lower-Bound"}, 16, 1,
     {"Trunc-Normal"}},
};

// The numbers of the named members of a list (up to its first nullptr).
template <std::size_t N>
std::vector<int> lookUp(std::string_view kind, const std::array<const char*, N>& names) {
  // Built afresh at each call. The result keeps the order of the row, and its size becomes the
  // count handed to the installer.
  std::vector<int> numbers;
  for (const char* name : names) {
    if (name == nullptr) break;
    int number = 0, status = 0;
    DISFNM(kind, name, number, status);
    // The status is not looked at: a name that is not installed goes in as number 0, which no kind
    // uses. The kind looked up must therefore have been installed before.
    numbers.push_back(number);
  }
  return numbers;
}

// The phase's first line, then the lines of the status.
void phaseFailure(std::string_view first, std::string_view limitLine, int status,
                  std::string_view kind, std::string_view name, int count) {
  // Status values are those of the installers: -1 the range is full, -2 an illegal count or
  // dimension, -3 a name already in use, and 6, handled by the default branch, a list longer than
  // its array.
  MSGPUT(first);
  switch (status) {
    case -1:
      MSGPUT(limitLine);
      break;
    case -2:
      // Only sequences and distributions have a value to show for -2. For another kind the first
      // line stands alone.
      if (kind == "input sequence") {
        MSGPUT("Illegal specification of number of parameters: $$$$$$$$$");
        MSGFIN(count);
        MSGPUT("This value must be -1, 0 or positive");
      } else if (kind == "distribution") {
        MSGPUT("Illegal specification of dimension: $$$$$$$$$");
        MSGFIN(count);
        MSGPUT("This value must be 0 or positive");
      }
      break;
    case -3:
      MSGPUT(std::string("Name of ") + std::string(kind) + ": $$$$$$$$$$$$ is not unique.");
      MSGFTX(name);
      MSGPUT("Please change the name");
      break;
    default:
      if (kind == "distribution") {
        MSGPUT("Too many input sequences: $$$$$$$$$$$ in a distribution");
        MSGFIN(count);
        MSGPUT("MDISIQ must be increased in DISTMX");
      } else {
        MSGPUT(std::string("Too many parameters: $$$$$$$$$$ in ") +
               (kind == "constraint" ? "a constraint" : "an input sequence"));
        MSGFIN(count);
        MSGPUT("MDISPM must be increased in DISTMX");
      }
      break;
  }
  MSGUSE(5);
}

void computeConstants(DisConstants& c) {
  // Called first, with both members as outputs; the rest of the function does not depend on it.
  D9GAML(c.gammaMin, c.gammaMax);
  c.pi = 3.141592653589793;
  c.sqrtPi = 1.7724538509055159;
  c.invSqrtTwoPi = 1.0 / std::sqrt(6.283185307179586);
  c.piOverSqrt6 = 1.282549830161864;
  c.sqrtHalfPi = 1.2533141373155001;
  c.euler = 0.5772156649015329;
  c.sqrt2 = 1.4142135623730951;
  c.minusLnSqrtTwoPi = -0.9189385332046727;
  // D1MACH(1) is the smallest positive normal double, about 2.2e-308, so this is about 5.4e-293
  // and its logarithm about -673.
  c.tinyPow = std::pow(D1MACH(1), 0.95);
  c.lnTinyPow = std::log(c.tinyPow);
  // The exponent is the single-precision 0.95, which widens to about 0.949999988. The logarithm of
  // the result is thereby some 8.5e-6 lower than with the double 0.95 used for tinyPow, so
  // changing the literal changes the stored value.
  c.hugePow = std::pow(D1MACH(2), static_cast<double>(0.95f));
  c.lnHugePow = std::log(c.hugePow);
  c.sqrtHugePow = std::sqrt(c.hugePow);
  // D1MACH(3) is the smallest relative spacing, 2 to the power -53 or about 1.1e-16 for IEEE
  // doubles; its cube root is about 4.8e-6.
  c.spacing = D1MACH(3);
  c.cbrtSpacing = std::cbrt(c.spacing);
  c.spacingPow = std::pow(c.spacing, 0.8);
}

// Attaches constraint `number` to every installed input sequence that lists
// its parameters; false (after the message) when a sequence is full.
bool attach(int number, const DisConstraint& con) {
  DistlibState& st = state();
  // Walks the sequences installed so far. One installed later would not get this constraint, which
  // is why sequences come before constraints in DISSET. The constraint's limit to certain
  // distributions plays no part here.
  for (int seq = kFirstSequence; seq < st.next.sequence; ++seq) {
    int count = 0, status = 0;
    std::array<int, kDisMaxParams> list{};
    // The status needs no test, since the loop stays within installed numbers. A sequence of
    // variable length returns count -1, so the search below finds nothing in it and a constraint
    // on a named parameter is not attached.
    DISPM(seq, count, list, status);
    DisAttachment a;
    a.constraint = number;
    // Stays true while the parameters looked at so far were found; the loop stops at the first one
    // missing from the sequence.
    bool all = true;
    for (int k = 0; k < con.count && all; ++k) {
      const int p = con.parameters[k];
      // The argument is no member of a sequence but the point at which the distribution is
      // evaluated, so it gets the mark -1 instead of a position and does not prevent the
      // attachment.
      if (p == st.argument) {
        a.positions[k] = -1;
        continue;
      }
      all = false;
      for (int i = 0; i < count; ++i) {
        if (list[static_cast<std::size_t>(i)] == p) {
          // Positions count from 1. For "Argument must be greater than Lower-Bound" and the
          // sequence Mean-StD-Low, whose third parameter is Lower-Bound, the positions become -1
          // and 3.
          a.positions[k] = i + 1;
          all = true;
          break;
        }
      }
    }
    if (!all) continue;
    DisSequence& s = st.sequences[static_cast<std::size_t>(seq - kFirstSequence)];
    // Tested before writing, as the array has a fixed size. Sequences handled earlier in the loop
    // keep their new attachment when this one fails.
    if (s.attached == kDisMaxAttached) {
      DISMSG("IllConNum", number, 0, 0.0, 0.0);
      // Fills the last field of the line, "in $$$$$$", which DISMSG leaves open for the caller to
      // name the routine.
      MSGFTX("DISICO");
      MSGUSE(5);
      return false;
    }
    s.attachments[s.attached++] = a;
  }
  return true;
}

}  // namespace

void DISIPM(int& number, std::string_view name, std::string_view description, int boundKind,
            double lower, int lowerOperator, double upper, int upperOperator, int& status) {
  DistlibState& st = state();
  // Must come before takeNumber: with the range full the next number is 151, which has no slot in
  // names and belongs to the constraints.
  if (st.next.parameter > kLastParameter) {
    status = -1;
    return;
  }
  // On a duplicate name the status is already -3 and number is unchanged; on success takeNumber
  // has set both.
  if (!takeNumber("PARAM", st.next.parameter, name, description, number, status)) return;
  DisParameter& p = st.parameters[static_cast<std::size_t>(number - kFirstParameter)];
  // Clears what an earlier set-up left in this slot, since DISSET resets the numbers but not the
  // tables.
  p = DisParameter{};
  p.boundKind = boundKind;
  // Bounds that the kind does not use keep their default values, whatever the caller passed.
  if (boundKind == 1 || boundKind == 3 || boundKind == 4) {
    p.lower = lower;
    p.lowerOperator = lowerOperator;
  }
  if (boundKind == 2 || boundKind == 3) {
    p.upper = upper;
    p.upperOperator = upperOperator;
  }
}

void DISIIQ(int& number, std::string_view name, std::string_view description, int count,
            std::span<const int> parameters, int& status) {
  DistlibState& st = state();
  if (st.next.sequence > kLastSequence) {
    status = -1;
    return;
  }
  // Checked before a number is taken, so a refused sequence leaves no gap in the numbering.
  if (count > kDisMaxParams) {
    status = 6;
    return;
  }
  // -1 is legal and stands for a variable length; the copying loop below then does nothing.
  if (count < -1) {
    status = -2;
    return;
  }
  if (!takeNumber("INPSEQ", st.next.sequence, name, description, number, status)) return;
  DisSequence& s = st.sequences[static_cast<std::size_t>(number - kFirstSequence)];
  // Also drops the attachments of an earlier set-up. Without this, running DISSET again would add
  // to the old ones until the sequence was full.
  s = DisSequence{};
  s.count = count;
  // The span must hold at least count numbers. They are stored as given, without a test that they
  // are installed parameters.
  for (int i = 0; i < count; ++i) s.parameters[i] = parameters[static_cast<std::size_t>(i)];
}

void DISIDI(int& number, std::string_view name, std::string_view description, int dimension,
            int count, std::span<const int> sequences, int computationSequence, int& status) {
  DistlibState& st = state();
  if (st.next.distribution > kLastDistribution) {
    status = -1;
    return;
  }
  if (count > kDisMaxSequences) {
    status = 6;
    return;
  }
  // Status -2 refers to the dimension here, while in DISIIQ it refers to the parameter count;
  // DISSET passes phaseFailure the value that fits.
  if (dimension < 0) {
    status = -2;
    return;
  }
  if (!takeNumber("DISTRB", st.next.distribution, name, description, number, status)) return;
  DisDistribution& d = st.distributions[static_cast<std::size_t>(number - kFirstDistribution)];
  d = DisDistribution{};
  d.dimension = dimension;
  d.count = count;
  for (int i = 0; i < count; ++i) d.sequences[i] = sequences[static_cast<std::size_t>(i)];
  // Kept apart from the offered sequences and not checked against them.
  d.computationSequence = computationSequence;
}

void DISICO(int& number, std::string_view templateText, int count, std::span<const int> parameters,
            int function, int operatorCode, int distributionCount,
            std::span<const int> distributions, int& status) {
  DistlibState& st = state();
  if (st.next.constraint > kLastConstraint) {
    status = -1;
    return;
  }
  if (count > kDisMaxParams) {
    status = 6;
    return;
  }
  // A constraint has no name, so the uniqueness test of takeNumber does not apply and the number
  // is taken directly.
  number = st.next.constraint++;
  status = 0;
  // The message: each "$" takes the name of the next parameter.
  std::string message(kDisTextLength, ' ');
  // The next free place in the message. Text beyond the fixed message length is cut off, not
  // reported.
  std::size_t column = 0;
  int next = 0;
  for (const char ch : templateText) {
    if (column >= message.size()) break;
    if (ch != '$') {
      message[column++] = ch;
      continue;
    }
    // A "$" without a parameter left gives number 0, which has no name, so it ends in the same
    // error as an illegal parameter number.
    const int p = next < count ? parameters[static_cast<std::size_t>(next)] : 0;
    ++next;
    // Created at full width because DISNAM writes into it in place through FText.
    std::string name(kDisNameLength, ' ');
    int flag = 0;
    DISNAM(p, FText(name), flag);
    if (flag != 0) {
      DISMSG("IllParamNum", p, 0, 0.0, 0.0);
      MSGFTX("DISICO");
      MSGUSE(5);
      status = -2;
      return;
    }
    // The stored name is padded with blanks; trimming keeps them out of the middle of the
    // sentence.
    const std::string_view used = trimmedView(name);
    // Limits the name to the room left, so that replace cannot lengthen the message; once it is
    // full, the next pass ends the loop.
    const std::size_t n = std::min(used.size(), message.size() - column);
    message.replace(column, n, used.substr(0, n));
    column += n;
  }
  if (distributionCount > kDisMaxLimitedTo) {
    DISMSG("IllDistNum", distributionCount, 0, 0.0, 0.0);
    MSGFTX("DISICO");
    MSGUSE(5);
    status = -2;
    return;
  }
  // Stored once the whole text has been built and the distribution count has passed its test.
  st.descriptions[static_cast<std::size_t>(number)] = message;
  DisConstraint& c = st.constraints[static_cast<std::size_t>(number - kFirstConstraint)];
  c = DisConstraint{};
  c.count = count;
  for (int i = 0; i < count; ++i) {
    c.parameters[i] = parameters[static_cast<std::size_t>(i)];
    // Records that the constraint involves the argument and so depends on more than the
    // distribution's own parameters. It relies on DISSET having noted the number of "Argument"
    // before the first constraint.
    if (c.parameters[i] == st.argument) c.argument = true;
  }
  c.function = function;
  c.operatorCode = operatorCode;
  c.limitedCount = distributionCount;
  for (int i = 0; i < distributionCount; ++i) c.limitedTo[i] = distributions[static_cast<std::size_t>(i)];
  // The last step, since attach searches with the parameter list just stored. It has already put
  // its own message when it returns false.
  if (!attach(number, c)) status = -2;
}

// Searches one kind for a name, ignoring case. Status is 0 with the number, or 1 with number 0
// when the name is not installed or the kind is not one of the three words below; constraints
// cannot be found, having no name.
void DISFNM(std::string_view kind, std::string_view name, int& number, int& status) {
  const DistlibState& st = state();
  number = 0;
  status = 1;
  // The kind word is compared exactly, in upper case, unlike the name.
  const std::string_view k = trimmedView(kind);
  int first = 0, end = 0;
  if (k == "DISTRB") {
    first = kFirstDistribution;
    end = st.next.distribution;
  } else if (k == "INPSEQ") {
    first = kFirstSequence;
    end = st.next.sequence;
  } else if (k == "PARAM") {
    first = kFirstParameter;
    end = st.next.parameter;
  } else {
    return;
  }
  const std::string wanted = upper12(name);
  // The end is the next free number, so entries left from an earlier set-up are not found.
  for (int i = first; i < end; ++i) {
    if (upper12(st.names[static_cast<std::size_t>(i)]) == wanted) {
      number = i;
      status = 0;
      return;
    }
  }
}

// Gives flag 0 and the name, or flag 1 for a number that has none, constraint numbers included. It
// puts no message, so the caller decides how to report it.
void DISNAM(int number, FText name, int& flag) {
  const DistlibState& st = state();
  if (named(st, number)) {
    putText(name, st.names[static_cast<std::size_t>(number)]);
    flag = 0;
  } else {
    putText(name, "");
    flag = 1;
  }
}

void DISPM(int sequence, int& count, std::span<int> parameters, int& status) {
  const DistlibState& st = state();
  // On this path count and parameters are left as the caller had them, so test status before using
  // them.
  if (!installedSequence(st, sequence)) {
    DISMSG("IllInpSeqNum", sequence, 0, 0.0, 0.0);
    MSGFTX("DISPM");
    MSGUSE(5);
    status = 1;
    return;
  }
  const DisSequence& s = st.sequences[static_cast<std::size_t>(sequence - kFirstSequence)];
  count = s.count;
  // The caller's span must have room for count entries; kDisMaxParams is enough, as DISIIQ accepts
  // no more. With count -1 nothing is written.
  for (int i = 0; i < s.count; ++i) parameters[static_cast<std::size_t>(i)] = s.parameters[i];
  status = 0;
}

void DISCHK(std::string_view text) {
  const std::string_view t = trimmedView(text);
  // The words are matched exactly, in upper case.
  if (t == "WRITE") {
    state().initialised = true;
    return;
  }
  if (t == "CHECK") {
    if (state().initialised) return;
    MSGPUT("Distribution library has not been initialized");
    MSGSYS("DISCHK");
  }
  MSGPUT("Illegal input to routine DISCHK");
  MSGPUT("TEXT = $$$$$$$$$ not allowed");
  MSGFTX(text);
  MSGSYS("DISCHK");
}

// Finds the row for the key and fills its fields from the arguments; the ones a row does not use
// are ignored, so callers pass zeros there.
void DISMSG(std::string_view key, int number1, int number2, double value1, double value2) {
  // kNone must stay first: rows list fewer than four fills, and the rest are value-initialised to
  // 0, which has to mean that nothing is filled.
  enum Fill { kNone, kName1, kValue1, kNumber1, kValue2, kName2, kMeanCov };
  struct Row {
    const char* key;
    const char* line;
    std::array<Fill, 4> fills;
  };
  // The fills stand in the order of the "$" fields from left to right. Lines ending in "in $$$$$$"
  // have one field more than fills, and the caller adds the routine's name with MSGFTX after the
  // call.
  static constexpr Row kRows[] = {
      {"1Param", "$$$$$$$$$$$$: $$$$$$G$$$$", {kName1, kValue1}},
      {"2Params", "$$$$$$$$$$$$: $$$$$$G$$$$             $$$$$$$$$$$$: $$$$$$G$$$$",
       {kName1, kValue1, kName2, kValue2}},
      {"IllDistNum", "Illegal distribution number: $$$$$$$$$$ in $$$$$$", {kNumber1}},
      {"IllInpSeqNum", "Illegal input sequence number: $$$$$$$$$$ in $$$$$$", {kNumber1}},
      {"IllParamNum", "Illegal parameter number: $$$$$$$$$$ in $$$$$$", {kNumber1}},
      {"IllConNum", "Illegal constraint number: $$$$$$$$$$ in $$$$$$", {kNumber1}},
      {"IllFuNum", "Illegal function number: $$$$$$$$$$ in $$$$$$", {kNumber1}},
      {"IllOpNum", "Illegal operator number: $$$$$$$$$$ in $$$$$$", {kNumber1}},
      {"IllProb", "Illegal probability: $$$$G$$$$$$$ in $$$$$$", {kValue1}},
      {"MustBePos", "$$$$$$$$$$$$: $$$$$$G$$$$ must be positive", {kName1, kValue1}},
      {"MustBeLessThan", "$$$$$$$$$$$$: $$$$$$G$$$$ must be < $$$$$$G$$$$", {kName1, kValue1, kValue2}},
      {"MustBeGreaterThan", "$$$$$$$$$$$$: $$$$$$G$$$$ must be > $$$$$$G$$$$", {kName1, kValue1, kValue2}},
      {"CannotBeLessThan", "$$$$$$$$$$$$: $$$$$$G$$$$ cannot be < $$$$$$G$$$$", {kName1, kValue1, kValue2}},
      {"CannotBeGreaterThan", "$$$$$$$$$$$$: $$$$$$G$$$$ cannot be > $$$$$$G$$$$", {kName1, kValue1, kValue2}},
      {"MustBeEqualTo", "$$$$$$$$$$$$: $$$$$$G$$$$ must be = $$$$$$G$$$$", {kName1, kValue1, kValue2}},
      {"CannotComputeGamma", "The Gamma function can not be computed at: $$$$$$$$G$$$$", {kValue1}},
      {"MeanCannotBe0WithCOV", "$$$$$$$$$$$$ cannot be 0 when $$$$$$$$$$$$ is specified", {kMeanCov}},
      {"CannotCalComPar", "$$$$$$$$$$$$: Cannot calculate computation parameters", {kName1}},
      {"CannotCalDistF", "Cannot calculate $$$$$$$$$$$$ distr. function at $$$$$$G$$$$", {kName1, kValue1}},
      {"CannotCalZfromV", "Cannot calculate $$$$$$$$$$$$ fractile from V = $$$$$$$$G$$$$", {kName1, kValue1}},
      {"CannotCalZfromP", "Cannot calculate $$$$$$$$$$$$ fractile from P = $G$$$$$$$$$$", {kName1, kValue1}},
      {"CannotCalDens", "Cannot calculate $$$$$$$$$$$$ density at $$$$$$$$G$$$$", {kName1, kValue1}},
      {"CannotCalDist", "Cannot calculate $$$$$$$$$$$$ distribution at $$$$$$$$G$$$$", {kName1, kValue1}},
      {"CannotCalCDist", "Cannot calculate $$$$$$$$$$$$ 1 - distribution at $$$$$$$$G$$$$", {kName1, kValue1}},
      {"CannotCalDensDist", "Cannot calculate $$$$$$$$$$$$ density/distr. at $$$$$$$$G$$$$", {kName1, kValue1}},
      {"CannotCalDensCDist", "Cannot calculate $$$$$$$$$$$$ density/1-distr. at $$$$$$$$G$$$$", {kName1, kValue1}},
      {"CannotCalMEAN", "Cannot calculate mean of $$$$$$$$$$$$ distribution", {kName1}},
      {"CannotCalSTDV", "Cannot calculate stand. deviation of $$$$$$$$$$$$ distribution", {kName1}},
      {"CannotCalSKEW", "Cannot calculate skewness of $$$$$$$$$$$$ distribution", {kName1}},
      {"CannotCalKURT", "Cannot calculate kurtosis of $$$$$$$$$$$$ distribution", {kName1}},
      {"CannotCalMEDIAN", "Cannot calculate median of $$$$$$$$$$$$ distribution", {kName1}},
      {"DDINotImplem", "DDI not implemented with $$$$$$$$$$$$ distribution", {kName1}},
      {"DistNot1Dim", "$$$$$$$$$$$$ distribution is not 1-dimensional", {kName1}},
  };
  const std::string_view k = trimmedView(key);
  for (const Row& row : kRows) {
    // Keys are compared exactly, case included. A key that matches no row falls through to the
    // message after the loop.
    if (k != row.key) continue;
    MSGPUT(row.line);
    for (const Fill f : row.fills) {
      switch (f) {
        case kName1:
          MSGFTX(messageName(number1));
          break;
        case kName2:
          MSGFTX(messageName(number2));
          break;
        case kValue1:
          MSGFDP(value1);
          break;
        case kValue2:
          MSGFDP(value2);
          break;
        case kNumber1:
          MSGFIN(number1);
          break;
        case kMeanCov:
          // The two names come from the numbers DISSET noted and not from the arguments. Before
          // those are set the numbers are 0, and the line shows question marks.
          MSGFTX(messageName(state().mean));
          MSGFTX(messageName(state().coefOfVar));
          break;
        case kNone:
          break;
      }
    }
    return;
  }
  MSGPUT("DISMSG Called with illegal key: $$$$$$$$$$$$$$$$$$$$$$$$$$");
  MSGFTX(key);
}

// Returns 0 when the whole catalogue is installed and 1 at the first entry that fails, after a
// message. Entries installed up to that point stay visible through the lookup functions.
void DISSET(int& status) {
  DistlibState& st = state();
  // Restarting the numbers hides the entries of an earlier run, so their names do not count as
  // duplicates and each entry gets the same number again.
  st.next = {kFirstParameter, kFirstSequence, kFirstDistribution, kFirstConstraint};
  st.argument = st.mean = st.coefOfVar = 0;
  int number = 0;
  int s = 0;

  for (const ParameterRow& r : kParameters) {
    DISIPM(number, r.name, r.description, r.kind, r.lower, r.lowerOp, r.upper, r.upperOp, s);
    if (s != 0) {
      phaseFailure("Cannot install all parameters in distribution library", "PMMMMM must be increased in DISTRB",
                   s, "parameter", r.name, 0);
      status = 1;
      return;
    }
    const std::string_view name = r.name;
    // These numbers are noted during the parameter phase because DISICO and attach compare with
    // the argument's, and DISMSG names the mean and the coefficient of variation.
    if (name == "Argument") st.argument = number;
    if (name == "Mean") st.mean = number;
    if (name == "Coef-of-Var") st.coefOfVar = number;
  }

  for (const SequenceRow& r : kSequences) {
    const std::vector<int> list = lookUp("PARAM", r.parameters);
    // For a row of variable length the list is empty, and -1 says so; a size of 0 would mean a
    // sequence without parameters.
    const int count = r.variable ? -1 : static_cast<int>(list.size());
    DISIIQ(number, r.name, r.description, count, list, s);
    if (s != 0) {
      phaseFailure("Cannot install all input sequences in distribution library",
                   "IQMMMM must be increased in DISTRB", s, "input sequence", r.name, count);
      status = 1;
      return;
    }
  }

  for (const DistributionRow& r : kDistributions) {
    const std::vector<int> list = lookUp("INPSEQ", r.sequences);
    int computation = 0, found = 0;
    // The computation sequence is a single name and not a list, so it is looked up directly; it
    // must stand in kSequences, or number 0 would be stored.
    DISFNM("INPSEQ", r.computation, computation, found);
    DISIDI(number, r.name, r.description, r.dimension, static_cast<int>(list.size()), list, computation, s);
    if (s != 0) {
      phaseFailure("Cannot install all distributions in distribution library",
                   "DIMMMM must be increased in DISTRB", s, "distribution", r.name,
                   s == -2 ? r.dimension : static_cast<int>(list.size()));
      status = 1;
      return;
    }
  }

  for (const ConstraintRow& r : kConstraints) {
    const std::vector<int> params = lookUp("PARAM", r.parameters);
    const std::vector<int> limited = lookUp("DISTRB", r.limitedTo);
    DISICO(number, r.templateText, static_cast<int>(params.size()), params, r.function, r.operatorCode,
           static_cast<int>(limited.size()), limited, s);
    if (s != 0) {
      // DISICO and attach have already reported the details of a -2, so just the phase's headline
      // is added. Other statuses come without a message and go through phaseFailure.
      if (s == -2) {
        MSGPUT("Cannot install all constraints in distribution library");
        MSGUSE(5);
      } else {
        phaseFailure("Cannot install all constraints in distribution library",
                     "COMMMM must be increased in DISTRB", s, "constraint", "", static_cast<int>(params.size()));
      }
      status = 1;
      return;
    }
  }

  computeConstants(st.constants);
  // Placed after the last phase, so a first set-up that fails part way does not mark the library
  // as initialised.
  DISCHK("WRITE");
  status = 0;
}

void VERSION_6(FText key, FText title, FText version, FText impupd, FText notes, FText date) {
  // The release date is derived from __DATE__, so it follows the day this source file was
  // compiled.
  fillVersionRecord("ZUVAROV", "Distribution library", "4.2-02", releaseDateOf(__DATE__), key,
                    title, version, impupd, notes, date);
}

void registerDistributionLibraryVersion() { AIRGCB(1, asAiRoutine(&VERSION_6), "VERSION_6"); }

// Returns nullptr for a number that is not an installed parameter, so the result must be tested.
// The pointer leads into the static catalogue: it stays usable, but a new set-up changes the entry
// behind it. The three functions that follow work the same way for their kinds.
const DisParameter* disParameter(int number) {
  const DistlibState& st = state();
  return installedParameter(st, number) ? &st.parameters[static_cast<std::size_t>(number - kFirstParameter)]
                                        : nullptr;
}
const DisSequence* disSequence(int number) {
  const DistlibState& st = state();
  return installedSequence(st, number) ? &st.sequences[static_cast<std::size_t>(number - kFirstSequence)] : nullptr;
}
const DisDistribution* disDistribution(int number) {
  const DistlibState& st = state();
  return installedDistribution(st, number)
             ? &st.distributions[static_cast<std::size_t>(number - kFirstDistribution)]
             : nullptr;
}
const DisConstraint* disConstraint(int number) {
  const DistlibState& st = state();
  return installedConstraint(st, number) ? &st.constraints[static_cast<std::size_t>(number - kFirstConstraint)]
                                         : nullptr;
}
std::string_view disDescription(int number) {
  const DistlibState& st = state();
  // Constraints need their own test because named leaves them out. A number that is not installed
  // gives an empty view.
  if (!named(st, number) && !installedConstraint(st, number)) return {};
  // The view refers to the stored string and not to a copy, so do not keep it across a new set-up
  // or a reset.
  return st.descriptions[static_cast<std::size_t>(number)];
}
// Returned by value, so a caller cannot move the catalogue's counters.
DisNextNumbers disNextNumbers() { return state().next; }
bool disInitialised() { return state().initialised; }

// Unlike a new DISSET, this also empties the tables and withdraws the initialised mark, so
// DISCHK("CHECK") reports again until the next set-up.
void resetDistlibForTest() { state() = DistlibState{}; }

}  // namespace wr
