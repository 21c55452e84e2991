// fatigue/efprint_sn.cpp: the print of S-N curves (EFPRSN): one table
// "SNCURV", a block of rows per curve: a text line with the name and the
// description, the segments "First", "Second" and "Third" with their
// inverse slopes, transition stress ranges, cycles and intercepts (and,
// while stochastic curves are allowed, the mean and deviation of log K0),
// and the thickness correction.
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "common/messag.h"
#include "database/ds.h"
#include "database/dsx.h"
#include "fatigue/efaccess.h"
#include "fatigue/efprints.h"
#include "fatigue/efprtable.h"
#include "fatigue/sncurve.h"
#include "platform/fixed_text.h"

namespace wr {
namespace {

// These are zero-based places in the real array read from f.par. The first two segments take four
// values each (0 to 3 and 4 to 7); the third takes just a slope and an intercept (8 and 9), since
// no further branch meets it.
enum Par { kM0, kS0, kLogN0, kLogA0, kM1, kS1, kLogN1, kLogA1, kM2, kLogA2 };
// Columns count from 1 and must keep the order of kColumns in start(). The last three exist only
// while the stochastic switch is on.
enum Column { kName = 1, kBranch, kM, kS, kLogN, kLogA, kLogK, kStd, kMark };

constexpr int kValueColumn = 66;
constexpr std::string_view kThicknessLine = "                 Thickness correction:";
// Fifty-four blanks match the head of the "Arbitrary" line, 38 + 1 + 14 + 1 characters, so the
// labels of its two continuation lines stand under "ThickRef".
constexpr std::size_t kContinuation = 54;


void start(int& status) {
  EfOpenTables& s = efOpenTables();
  int on = 0;
  EFSTCH("GET", on);
  // The switch is kept beside the table so that the rows printed later fill exactly the columns
  // defined here, even if the setting is changed before the table ends.
  s.stochastic = on != 0;
  static constexpr std::array<EfColumn, 9> kColumns{{
      {"Name", "Name of the SN curve", "A", 16, 0},
      {"Branch", "Current branch of the curve", "A", 8, 0},
      {"m", "Inverse slope of the current branch of the curve", "F", 7, 3},
      {"S", "Stress range at intersection with next branch", "E", 10, 3},
      {" LogN", "Logarithm of number of cycles at branch intersection", "F", 7, 3},
      {"LogA", "Logarithm of number of cycles for stress range = 1.0", "F", 7, 3},
      {"logK", "Mean of log capacity (log(K0))", "F", 7, 3},
      {" Std(lK)", "Stdv of log capacity (log(K0))", "F", 8, 4},
      {" ", " ", "A", 1, 0},
  }};
  s.curves.emplace("EFPRSN", "SNCURV");
  EfPrintTable& t = *s.curves;
  // kLogA is 6 and doubles as a count: without the stochastic columns the table is defined with
  // the first six only.
  const std::size_t n = s.stochastic ? kColumns.size() : static_cast<std::size_t>(kLogA);
  if (t.open({"SN Curve"}, std::span<const EfColumn>(kColumns.data(), n))) {
    t.nomenclature();
    t.blankLines(2);
    t.heads();
  }
  status = t.status();
}

// A thickness line: the head, the label after it, and the value at column
// 66. The labels stand in one column, at column 55.
std::string thicknessLine(std::string_view head, std::string_view label, float value) {
  std::string line(head);
  line += std::string(label);
  efPlace(line, kValueColumn, trimmedView(efPretty(value, 4, 13)));
  return line;
}

// An exponent below 0.001, negative ones included, counts as no correction. With ref 25, cut 25
// and exponent 0.25 one line is enough; with cut 25.1 the difference 0.1 exceeds 0.001 * 25 =
// 0.025 and all three values are listed.
void printThickness(EfPrintTable& t, const std::array<float, kSnThickness>& thi) {
  const float ref = thi[0], cut = thi[1], exponent = thi[2];
  if (exponent < 0.001f) {
    t.line(std::string(kThicknessLine) + " None");
    return;
  }
  if (std::fabs(exponent - 0.25f) < 0.001f && std::fabs(ref - cut) < 0.001f * ref) {
    t.line(thicknessLine(std::string(kThicknessLine) + " Standard T curve ", "ThickRef", ref));
    return;
  }
  t.line(thicknessLine(std::string(kThicknessLine) + " " + padded("Arbitrary", 14) + " ", "ThickRef", ref));
  if (t.stopped()) return;
  t.line(thicknessLine(std::string(kContinuation, ' '), "ThickCut", cut));
  if (t.stopped()) return;
  t.line(thicknessLine(std::string(kContinuation, ' '), "Exponent", exponent));
}

// Tells a name stored under SN2 from one that is nowhere. The caller's status stays 0, so a
// missing curve does not end a listing of several.
void reportMissing(std::string_view name) {
  const std::string n(trimmedView(name));
  int table = 0, field = 0;
  const bool second = efLookUpField("SN2.NAM", table, field) &&
                      efFindByKey(table, field, padded(name, kSnNameLength)) != JNOADR;
  if (second) {
    MSGPUT("SN curve " + n + " belongs to the elevation");
    MSGPUT("dependent type that is not supported ");
    MSGPUT("in PRINT feature.");
  } else {
    MSGPUT("SN curve " + n + " does not exist.");
  }
  MSGUSE(1);
}

void printCurve(std::string_view name, int& status) {
  EfOpenTables& s = efOpenTables();
  if (!s.curves) {
    status = 1;
    return;
  }
  EfPrintTable& t = *s.curves;
  SncFields f;
  // JNOADR stands for both unresolved fields and an unknown name; the key is padded because names
  // are looked up at their full length.
  const int iarec = resolveSncFields(f) ? efFindByKey(f.table, f.nam, padded(name, kSnNameLength)) : JNOADR;
  if (iarec == JNOADR) {
    reportMissing(name);
    return;
  }
  std::string text(kSnTextLength, ' ');
  int nchar = kSnTextLength;
  DSXC1(JGET, f.table, iarec, f.txt, FText(text), nchar);
  std::array<std::string, 2> options{std::string(kSnOptionLength, ' '), std::string(kSnOptionLength, ' ')};
  int nval = 2;
  DSXCA1(JGET, f.table, iarec, f.opt, TextArray(std::span<std::string>(options)), 2, nval, nchar);
  std::array<float, kSnParameters> p{};
  nval = kSnParameters;
  DSXRA1(JGET, f.table, iarec, f.par, p, kSnParameters, nval);
  std::array<float, kSnThickness> thi{};
  nval = kSnThickness;
  DSXRA1(JGET, f.table, iarec, f.thi, thi, kSnThickness, nval);
  float slk = 0.0f;
  // slk stays 0 when the switch is off or the field is absent, and the Std column then reads
  // "None".
  if (s.stochastic && f.hasSlk) DSXR1(JGET, f.table, iarec, f.slk, slk);

  // Only a stop by the user ends the curve early. A failed call leaves status 1 while the
  // remaining rows are still attempted.
  const auto after = [&] {
    status = t.status();
    return status == -1;
  };
  t.keep(5);
  if (after()) return;
  // A free line, so that a separated file keeps the text whole.
  t.line(padded(name, kSnNameLength) + " " + std::string(trimmedView(text)));
  if (after()) return;
  t.text(kBranch, "First");
  t.real(kM, p[kM0]);
  t.real(kS, p[kS0]);
  t.real(kLogN, p[kLogN0]);
  t.real(kLogA, p[kLogA0]);
  if (s.stochastic) {
    // The mean lies two standard deviations above the printed intercept: LogA 12.0 with slk 0.2
    // gives 12.4.
    t.real(kLogK, p[kLogA0] + 2.0f * slk);
    if (slk > 0.0f) {
      t.real(kStd, slk);
    } else {
      t.span(kStd, " None", 1);
    }
    t.text(kMark, " ");
  }
  t.endRow();
  if (after()) return;
  // Three letters decide the layout. The second option settles whether a third row follows: "Hor"
  // and "Arb" give one, "Ali" and other values do not.
  const std::string_view first = std::string_view(options[0]).substr(0, 3);
  const std::string_view second = std::string_view(options[1]).substr(0, 3);
  t.text(kBranch, "Second");
  if (second == "Ali" && first == "Hor") {
    t.span(kM, "  " + std::string(trimmedView(options[0])), 2);
  } else if (second == "Ali") {
    // This segment is the last one, so it has no intersection to print and the S and LogN cells
    // are left unset.
    t.real(kM, p[kM1]);
    t.real(kLogA, p[kLogA1]);
  } else {
    t.real(kM, p[kM1]);
    t.real(kS, p[kS1]);
    t.real(kLogN, p[kLogN1]);
    t.real(kLogA, p[kLogA1]);
  }
  t.endRow();
  if (after()) return;
  if (second == "Hor" || second == "Arb") {
    t.text(kBranch, "Third");
    if (second == "Hor") {
      t.span(kM, "  " + std::string(trimmedView(options[1])), 2);
    } else {
      t.real(kM, p[kM2]);
      t.real(kLogA, p[kLogA2]);
    }
    t.endRow();
    if (after()) return;
  }
  t.endRow();
  if (after()) return;
  printThickness(t, thi);
  if (after()) return;
  t.endRow();
  // The result is not needed here; the call stores the final status.
  after();
}

}  // namespace

void EFPRSN(int code, std::string_view name, int& status) {
  status = 0;
  EfOpenTables& s = efOpenTables();
  switch (code) {
    case 1:
      start(status);
      break;
    case 2:
      printCurve(name, status);
      break;
    case 3:
      // Both steps are needed: remove() deletes the definition held by the print modules, while
      // reset() drops only the object, which has no destructor to do that. With no table started
      // the call does nothing and gives 0.
      if (s.curves) s.curves->remove();
      s.curves.reset();
      break;
    default:
      status = -1;
  }
}

}  // namespace wr
