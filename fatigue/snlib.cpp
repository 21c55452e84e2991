// fatigue/snlib.cpp: the built-in S-N curve libraries and their storing
// steps.
#include "fatigue/snlib.h"

#include <array>
#include <cmath>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/messag.h"
#include "database/ds.h"
#include "database/dsx.h"
#include "fatigue/efaccess.h"
#include "fatigue/sncurve.h"
#include "fatigue/snlib_general.h"

namespace wr {
namespace {

// One curve as the storing steps write it.
struct SnCurve {
  std::string name;
  std::string text;
  std::string_view type;
  // Both views must point at text that outlives the curve. Here they refer to string literals and
  // library constants, while the name and text are owned copies because some are put together at
  // run time.
  std::string_view tail2;  // option of the second segment
  std::array<float, kSnParameters> par{};
  std::array<float, kSnThickness> thi{};
  float slk = 0.0f;
};

// How a procedure words its two failures.
enum class Wording { Older, General, Note };

// Each procedure keeps its own field identifiers, so resolving them for one leaves the other three
// untouched.
struct SnLibState {
  SncFields older, general, note, practice;  // EFSLCO, EFSLMS, EFSLCN, EFSLRP
};

// Returns a reference to the one static block, so what storeCurves resolves through it is still
// there on the next call.
SnLibState& state() {
  static SnLibState s;
  return s;
}

// The caller passes name and type padded to their field lengths. Only the Note wording trims them,
// because it appends text where the others mostly fill fixed placeholders. In the General case the
// name must be filled before the type, following the order of the placeholders.
void reportExisting(Wording w, std::string_view name, std::string_view type) {
  switch (w) {
    case Wording::Older:
      MSGPUT("SN-curve $$$$$$$$ already exists");
      MSGFTX(name);
      MSGPUT("of type:");
      MSGAPT(1, type);
      break;
    case Wording::General:
      MSGPUT("SN-curve $$$$$$$$$$$$ already exists");
      MSGPUT("of type: $$$$$$$$$$$$$$$$");
      MSGFTX(name);
      MSGFTX(type);
      break;
    case Wording::Note:
      MSGPUT("SN-curve");
      MSGAPT(1, trimmedView(name));
      MSGAPT(1, "already exists of type:");
      MSGAPT(1, trimmedView(type));
      break;
  }
  MSGUSE(2);
}

void reportNotMade(Wording w, std::string_view name, int status) {
  switch (w) {
    case Wording::Older:
      MSGPUT("Cannot establish SN-curve $$$$$$$$");
      MSGFTX(name);
      MSGAPT(1, "status");
      MSGAPI(1, status);
      break;
    case Wording::General:
      MSGPUT("Cannot establish SN-curve $$$$$$$$$$$$$$$ status $$$$$$$$");
      MSGFTX(name);
      MSGFIN(status);
      break;
    case Wording::Note:
      MSGPUT("Cannot establish SN-curve");
      MSGAPT(1, trimmedView(name));
      MSGAPT(1, "status");
      MSGAPI(1, status);
      break;
  }
  MSGUSE(2);
}

// Stores one curve: false (after the report) when a curve of its name
// exists or the record cannot be made.
bool storeCurve(const SncFields& f, Wording w, const SnCurve& c) {
  // The same padded name serves as search key and as the name written to the record, so a later
  // search for this curve compares like with like.
  std::string name = padded(c.name, kSnNameLength);
  int iarec = efFindByKey(f.table, f.nam, name);
  if (iarec != JNOADR) {
    // The type of the record already in the table is read for the report, not the type of the
    // curve being stored; the two can differ.
    std::string type(kSnTextLength, ' ');
    int nchar = 0;
    DSXC1(JGET, f.table, iarec, f.typ, FText(type), nchar);
    reportExisting(w, name, type);
    return false;
  }
  int status = 0;
  DSRECN(f.table, iarec, status);
  // A zero status alone is not enough: without a record address there is no row to write. In that
  // case the report shows status 0.
  if (status != 0 || iarec == JNOADR) {
    reportNotMade(w, name, status);
    return false;
  }
  snWriteRow(f, iarec, name, c.text, c.type, c.tail2, kSnAlignedWithSecond, c.par, c.thi, c.slk);
  return true;
}

// The storing steps of a procedure for its curves, in order.
void storeCurves(SncFields& f, Wording w, std::span<const SnCurve> curves, int& status) {
  // An empty list of curves succeeds before the table is looked at.
  status = 0;
  if (curves.empty()) return;
  if (!resolveSncFields(f)) {
    // No S-N curve table in the current data set: not one curve can be made.
    reportNotMade(w, curves.front().name, -1);
    status = -1;
    return;
  }
  for (const SnCurve& c : curves) {
    // storeCurve has already reported the reason, so only the status is set here. Running a
    // procedure a second time on the same table therefore stops at its first curve with status -1.
    if (!storeCurve(f, w, c)) {
      status = -1;
      return;
    }
  }
}

// Takes the logarithm in double precision and rounds once to float, the precision in which the
// curve parameters are held.
float log10f32(float x) { return static_cast<float>(std::log10(static_cast<double>(x))); }

// ---- EFSLCO and EFSLCN: rows of ten reals for N/mm^2 and a tail choice ----

struct NoteRow {
  std::string_view name;
  std::string_view text;
  // By index from zero: c[0] is the first slope, c[2] log N at the knee, c[3] the first intercept,
  // c[4] the second slope and c[7] the second intercept. Both intercepts are for N/mm^2.
  std::array<float, 10> c;  // columns 1, 3, 4, 5 and 8 are read
  int tail;                 // 1 aligned with the first segment, 2 arbitrary
};

// clang-format off
constexpr std::array<NoteRow, 6> kOlderRows{{
    {"HLXC-I", "HLXC I-curve welded joint air or CP          (Units: N/m^2)", {3, 0, 7, 12.65f, 5, 0, 16.42f, 16.42f, 0, 0}, 2},
    {"HLXC-Ib", "HLXC Ib-curve welded joint air or CP         (Units: N/m^2)", {3, 0, 7, 12.76f, 3, 0, 12.76f, 12.76f, 0, 0}, 1},
    {"HLXC-II", "HLXC II-curve base material corrosive envir. (Units: N/m^2)", {3, 0, 7, 12.38f, 3, 0, 12.38f, 12.38f, 0, 0}, 1},
    {"HLXC-III", "HLXC III-curve base material air or CP       (Units: N/m^2)", {3, 0, 7, 12.89f, 5, 0, 16.81f, 16.81f, 0, 0}, 2},
    {"HLXCIIIb", "HLXC IIIb-curve base material air or CP      (Units: N/m^2)", {3, 0, 7, 13, 3, 0, 13, 13, 0, 0}, 1},
    {"HLXC-IV", "HLXC IV-curve base material corrosive envir. (Units: N/m^2)", {3, 0, 7, 12.62f, 3, 0, 12.62f, 12.62f, 0, 0}, 1},
}};
constexpr std::array<NoteRow, 3> kNoteRows{{
    {"HLX2010_HLXC-I", "Welded joint air/cathodic protected  CN-41.3-2010    (N/m^2)", {3, 0, 7, 12.164f, 5, 0, 15.606f, 15.606f, 0, 0}, 2},
    {"HLX2010_HLXC-III", "Base material air/cathodic protected CN-41.3-2010    (N/m^2)", {4, 0, 7, 15.117f, 5, 0, 17.146f, 17.146f, 0, 0}, 2},
    {"HLX2010_HLXC-IV", "Base material corrosive environment  CN-41.3-2010    (N/m^2)", {3, 0, 7, 12.436f, 3, 0, 12.436f, 12.436f, 0, 0}, 1},
}};
// clang-format on

std::vector<SnCurve> noteCurves(std::span<const NoteRow> rows, std::string_view type) {
  std::vector<SnCurve> curves;
  for (const NoteRow& r : rows) {
    // Any tail value other than 1 counts as arbitrary. In the rows with tail 1 both slopes and
    // both intercepts are equal, so the two segments form one line.
    SnCurve c{std::string(r.name), std::string(r.text), type, r.tail == 1 ? kSnAlignedWithFirst : kSnArbitraryTail};
    const float m0 = r.c[0];
    const float logN0 = r.c[2];
    // With log N = log a - m log S, a stress number 10^6 times larger needs 6 m added to the
    // intercept. HLX2010_HLXC-I: 18 + 12.164 = 30.164, and for its second segment 30 + 15.606 =
    // 45.606.
    const float logA0 = 6.0f * m0 + r.c[3];  // the intercept for N/mm^2 made one for N/m^2
    const float logA1 = 6.0f * r.c[4] + r.c[7];
    // 10 ** ((logA0 - logN0) / M0), with 2.3025851 = ln 10 in single precision.
    const float s0 = std::exp((logA0 - logN0) * 2.3025851f / m0);
    // Thickness values and slk keep their zero defaults, in line with the _NONE type texts passed
    // in. For HLX2010_HLXC-I, s0 is 10^((30.164 - 7) / 3), about 5.26e7 N/m^2.
    c.par = {m0, s0, logN0, logA0, r.c[4], 0.0f, logA1, logA1, 0.0f, 0.0f};
    curves.push_back(std::move(c));
  }
  return curves;
}

// ---- EFSLMS: the general library ----

std::vector<SnCurve> generalCurves() {
  std::vector<SnCurve> curves;
  for (const SnGeneralRow& r : snGeneralRows()) {
    SnCurve c{std::string(r.name), std::string(r.text), r.code, kSnHorisontalTail};
    // The rows give a point on the line, not its intercept, so the intercept is worked back from
    // that point. HSE-T-IA: 7 + 3 * log10(6.7e7) = 30.478.
    const float logA0 = r.logN0 + r.m0 * log10f32(r.s0);
    float m1 = 0.0f;
    float logA1 = 0.0f;
    // A zero second slope means there is no second segment: the horizontal tail set above stays
    // and both second-segment values remain zero.
    if (r.m1 > 0.0f) {
      m1 = r.m1;
      // Rows such as HSE-T-FC have a second slope but zeros for S1 and logN1. This test catches
      // them, so the logarithm of a zero stress is not taken in the other branch.
      if (r.logN0 > r.logN1) {
        // The second segment continues the first.
        c.tail2 = kSnAlignedWithFirst;
        logA1 = logA0;
      } else {
        c.tail2 = kSnArbitraryTail;
        // The second intercept comes from the row's second point. API-WJ-A: 16.13 + 5 * log10(1e6)
        // = 46.13.
        logA1 = r.logN1 + r.m1 * log10f32(r.s1);
      }
    }
    c.par = {r.m0, r.s0, r.logN0, logA0, m1, 0.0f, 0.0f, logA1, 0.0f, 0.0f};
    c.thi = {r.thickRef, r.thickCut, r.exponent};
    c.slk = r.slk;
    curves.push_back(std::move(c));
  }
  return curves;
}

// ---- EFSLRP: the recommended practice of 2010, intercepts for MPa ----

constexpr std::string_view kPracticeThck = "LIBRARY-HLXRPK417-2010_THCK";
constexpr std::string_view kPracticeNone = "LIBRARY-HLXRPK417-2010_NONE";

struct PracticeRow {
  std::string name;
  std::string label;
  // Numbering starts at 1 here: m1 and logA1 belong to the first segment, whereas in generalCurves
  // the same names mean the second. Intercepts are still for MPa.
  float m1, logN0, logA1;  // first segment; logN0 its end
  float m2, logA2;         // m2 0: no second segment
  std::array<float, kSnThickness> thi;
};

// The welded-detail classes: in air and with cathodic protection m2 = 5 and
// one log a2; with free corrosion one slope of 3 (log a2 = log a1).
struct PracticeClass {
  std::string_view name;
  float m1;
  float logA1Air, logA1Cp, logA2, logA1Fc;
  std::array<float, kSnThickness> thi;
};

// clang-format off
constexpr std::array<PracticeClass, 15> kClasses{{
    {"B1", 4, 15.117f, 14.917f, 17.146f, 12.436f, {0, 0, 0}},
    {"B2", 4, 14.885f, 14.685f, 16.856f, 12.262f, {0, 0, 0}},
    {"C",  3, 12.592f, 12.192f, 16.320f, 12.115f, {0.025f, 0.025f, 0.15f}},
    {"C1", 3, 12.449f, 12.049f, 16.081f, 11.972f, {0.025f, 0.025f, 0.15f}},
    {"C2", 3, 12.301f, 11.901f, 15.835f, 11.824f, {0.025f, 0.025f, 0.15f}},
    {"D",  3, 12.164f, 11.764f, 15.606f, 11.687f, {0.025f, 0.025f, 0.20f}},
    {"E",  3, 12.010f, 11.610f, 15.350f, 11.533f, {0.025f, 0.025f, 0.20f}},
    {"F",  3, 11.855f, 11.455f, 15.091f, 11.378f, {0.025f, 0.025f, 0.25f}},
    {"F1", 3, 11.699f, 11.299f, 14.832f, 11.222f, {0.025f, 0.025f, 0.25f}},
    {"F3", 3, 11.546f, 11.146f, 14.576f, 11.068f, {0.025f, 0.025f, 0.25f}},
    {"G",  3, 11.398f, 10.998f, 14.330f, 10.921f, {0.025f, 0.025f, 0.25f}},
    {"W1", 3, 11.261f, 10.861f, 14.101f, 10.784f, {0.025f, 0.025f, 0.25f}},
    {"W2", 3, 11.107f, 10.707f, 13.845f, 10.630f, {0.025f, 0.025f, 0.25f}},
    {"W3", 3, 10.970f, 10.570f, 13.617f, 10.493f, {0.025f, 0.025f, 0.25f}},
    {"T",  3, 12.164f, 11.764f, 15.606f, 11.687f, {0.032f, 0.032f, 0.25f}},
}};
// clang-format on

std::vector<PracticeRow> practiceRows() {
  // Gives 3 * 15 class rows and 8 single ones, 53 in all. Their order is the storing order, so it
  // also decides which curves are already in the table when one fails.
  std::vector<PracticeRow> rows;
  for (const PracticeClass& k : kClasses) {
    const std::string label = std::string(k.name) + (k.name == "T" ? "-curve air tubular joint"
                                                                    : "-curve air weld connection");
    rows.push_back({std::string(k.name) + "-AIR", label, k.m1, 7, k.logA1Air, 5, k.logA2, k.thi});
  }
  for (const PracticeClass& k : kClasses) {
    // The knee is at 10^6 cycles here against 10^7 in air, because the lower first line meets the
    // same second line earlier. For B1, log S = (14.917 - 6) / 4 = 2.229, and 17.146 - 5 * 2.229
    // gives 6 again.
    rows.push_back({std::string(k.name) + "-SEACP", std::string(k.name) + "-curve sea cathodic protection",
                    k.m1, 6, k.logA1Cp, 5, k.logA2, k.thi});
  }
  for (const PracticeClass& k : kClasses) {
    // The slope is the constant 3, not k.m1, because B1 and B2 have slope 4 in the other two
    // environments. Passing one intercept twice makes both segments the same line.
    rows.push_back({std::string(k.name) + "-SEAFC", std::string(k.name) + "-curve sea free corrosion", 3,
                    7, k.logA1Fc, 3, k.logA1Fc, k.thi});
  }
  const std::array<float, kSnThickness> none{0, 0, 0};
  const std::array<float, kSnThickness> cast{0.038f, 0.038f, 0.15f};
  // The only row without a second segment. Its knee, 10^((45.646 - 6.30103) / 4.7), lies at about
  // 2.35e8 N/m^2.
  rows.push_back({"HS-BMAIR", "HS-curve Base Material Air HS steel", 4.7f, 6.30103f, 17.446f, 0, 0, none});
  rows.push_back({"HS-BMVAM", "BM HS steel. Variable Ampl. > 235MPa", 4.7f, 7, 17.770f, 4.7f, 17.770f, none});
  rows.push_back({"HS-SEACP", "HS-curve Base Mater. HS steel Sea CP", 4.7f, 7, 17.446f, 4.7f, 17.446f, none});
  rows.push_back({"UM-TC", "Pipe umbilicals thickness correction", 4, 7, 15.301f, 5, 17.376f, {0.001f, 0.001f, 0.25f}});
  rows.push_back({"UM-BM", "Pipe umbilicals base material", 4, 7, 15.301f, 5, 17.376f, none});
  rows.push_back({"CN-AIR", "C-curve cast nodes air", 3, 7, 12.592f, 5, 16.320f, cast});
  rows.push_back({"CN-SEACP", "C-curve cast nodes sea cath. protect", 3, 6, 12.192f, 5, 16.320f, cast});
  rows.push_back({"CN-SEAFC", "C-curve cast node sea free corrosion", 3, 7, 12.115f, 3, 12.115f, cast});
  return rows;
}

std::vector<SnCurve> practiceCurves() {
  std::vector<SnCurve> curves;
  for (const PracticeRow& r : practiceRows()) {
    // One non-zero thickness value is enough to select the _THCK library. B1, B2 and the rows
    // given none get _NONE, so type text and stored thickness values agree.
    const bool thick = r.thi[0] != 0.0f || r.thi[1] != 0.0f || r.thi[2] != 0.0f;
    // The longest label has 36 characters, so padding to 37 leaves at least one blank before the
    // standard's name and lines that name up in every text.
    SnCurve c{"HLX2010_" + r.name, padded(r.label, 37) + "HLX-RP-K417-2010 (N/m^2)",
              thick ? kPracticeThck : kPracticeNone, kSnHorisontalTail};
    // Same change from MPa to N/m^2 as in noteCurves. B1-AIR: 15.117 + 24 = 39.117, which puts s0
    // at 10^(32.117 / 4), about 1.07e8.
    const float logA0 = r.logA1 + 6.0f * r.m1;
    const float s0 = std::pow(10.0f, (logA0 - r.logN0) / r.m1);
    c.par = {r.m1, s0, r.logN0, logA0, 0, 0, 0, 0, 0, 0};
    if (r.m2 > 0.0f) {
      c.tail2 = kSnArbitraryTail;
      c.par[4] = r.m2;
      // Index 4 holds the second slope and index 7 its intercept, the places noteCurves and
      // generalCurves use too. B1-AIR: 17.146 + 30 = 47.146.
      c.par[7] = r.logA2 + 6.0f * r.m2;
    }
    c.thi = r.thi;
    curves.push_back(std::move(c));
  }
  return curves;
}

}  // namespace

// The curves are built anew on each call, and the temporary vector lives until storeCurves
// returns, which keeps the span over it valid.
void EFSLCO(int& status) {
  storeCurves(state().older, Wording::Older, noteCurves(kOlderRows, "LIBRARY-HLXOLD_NONE"), status);
}

void EFSLMS(int& status) { storeCurves(state().general, Wording::General, generalCurves(), status); }

void EFSLCN(int& status) {
  storeCurves(state().note, Wording::Note, noteCurves(kNoteRows, "LIBRARY-HLXCN41.3-2010_NONE"),
              status);
}

// Shares the Note wording with EFSLCN but resolves its own field identifiers.
void EFSLRP(int& status) { storeCurves(state().practice, Wording::Note, practiceCurves(), status); }

// Puts all four blocks back to their defaults, not just one procedure's. Records already stored in
// the database are not touched.
void resetSnLibForTest() { state() = SnLibState{}; }

}  // namespace wr
