// fatigue/sncurve.h: the S-N curve record: what the module keeps in a row of
// table SNC (common data set), the field identifiers of the table, and the
// two operations by name: EFSNGT (get a curve) and EFTSNC (get or put its
// thickness correction).
//
// A curve is up to three straight segments in a log-log diagram, on each
// log10 N = logA - m log10 S. SNC.PAR holds ten reals: M0, S0, logN0, logA0,
// M1, S1, logN1, logA1, M2, logA2 (an inverse slope of 0 is a horizontal
// tail). SNC.OPT holds the options of the second and third segment as
// 20-character texts, which readers tell apart by their first three
// letters ("Ali", "Hor", "Arb"). SNC.THI holds reference thickness,
// cut-off thickness and exponent (all 0: no correction). SNC.SLK, the
// standard deviation of log10 K0, is written and read only when the
// database defines it. A second table SN2 is consulted by EFTSNC when the
// database defines it (this system never does).
//
// State block: the field identifiers of EFSNGT and EFTSNC, resolved on
// their first call after program start (a failed SN2 look-up is retried);
// resetSnCurveForTest().
// Units: none.
// Statuses: EFSNGT 0, -1 no curve of that name; EFTSNC 0, -1 no curve of
// that name, -2 an action other than "GET" and "PUT". Failures are
// reported through the message module with severity 2.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "database/dsx.h"
#include "platform/fixed_text.h"

namespace wr {

inline constexpr int kSnNameLength = 16;
inline constexpr int kSnTextLength = 72;
inline constexpr int kSnOptionLength = 20;
inline constexpr int kSnParameters = 10;
inline constexpr int kSnThickness = 3;

// Option texts as stored ("Horisontal" is the stored spelling).
inline constexpr std::string_view kSnDefaultTail = "Default tail";
inline constexpr std::string_view kSnAlignedWithFirst = "Aligned with first";
inline constexpr std::string_view kSnHorisontalTail = "Horisontal tail";
inline constexpr std::string_view kSnArbitraryTail = "Arbitrary tail";
inline constexpr std::string_view kSnAlignedWithSecond = "Aligned with second";

// The field identifiers of SNC in the order they are looked up, with the
// note whether the database defines SNC.SLK. table <= 0: not looked up yet.
struct SncFields {
  int table = -1;
  int nam = 0, txt = 0, typ = 0, par = 0, opt = 0, thi = 0, uts = 0, slk = 0;
  bool hasSlk = false;
};
// Looks the fields up unless they are known; false when the table's name
// field is not in the dictionary of the current directory (nothing kept).
bool resolveSncFields(SncFields& f);
// Writes an SNC row: NAM, TXT and TYP (padded to their widths), the two
// option texts, the parameters, the thickness correction and, where the
// table has it, SLK.
void snWriteRow(const SncFields& f, int iarec, std::string_view name, std::string_view text,
                std::string_view type, std::string_view tail2, std::string_view tail3,
                std::array<float, kSnParameters> par, std::array<float, kSnThickness> thi, float slk);

// Gets the curve of that name: its type (TYP), description (TXT), the two
// option texts (OPT, each cut or blank-padded to the caller's elements),
// the first npar parameters when npar > 0 (at most par's size), and the
// thickness correction (THI, at most thi's size). A missing name is
// reported and leaves every output as it was.
void EFSNGT(std::string_view name, FText type, FText text, TextArray options,
            std::span<float> par, int npar, std::span<float> thi, int& status);

// action "GET" gives the thickness correction of the curve (of SNC when
// both tables hold the name), "PUT" stores it (three zeros when its first
// value is not above 0); compared exactly.
void EFTSNC(std::string_view action, std::string_view name, std::span<float> thi, int& status);

// For tests: identifiers forgotten.
void resetSnCurveForTest();

}  // namespace wr
