// waves/objects/crwpar.cpp: CREATE WAVE-SPECTRUM of the parametric types
// (single spectra and families over a range or a scatter diagram) and of
// user spectra given as points.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "common/messag.h"
#include "database/ds.h"
#include "database/dsx.h"
#include "fatigue/efroom.h"
#include "ui/framework/base/binding.h"
#include "waves/gammom.h"
#include "waves/grids.h"
#include "waves/objects/wscommon.h"
#include "waves/objects/wsobjects.h"
#include "waves/ochi_gamma.h"
#include "waves/rows/tfwork.h"
#include "waves/sorts.h"
#include "waves/user_rows.h"
#include "waves/wavesp.h"
#include "ui/framework/base/data_buffer.h"

namespace wr {
namespace {

using namespace wsobj;

constexpr int kTruncated = kBfEntriesCut;  // a vector get that had more values
constexpr float kIsscT1PerTz = 1.086f;    // T1 = 1.086 Tz of the ISSC shape
constexpr float kIsscT1PerTp = 0.7718f;   // T1 = 0.7718 Tp of the ISSC shape
constexpr float kPmTpPerTz = 1.4077158f;  // Tp = 1.4077 Tz of the Pierson Moskowitz shape

// What tells one parametric member from another.
struct Member {
  // The same texts stand in kPanels and in the CHW routines, which compare them with the type of
  // the stored row; a type spelled differently here could not be changed afterwards.
  std::string_view type;        // FUN.TYP
  std::string_view rangeTitle;  // "Creating full range of ... spectra"
  std::string_view rangeLabel;  // "(Tz ="
  std::string_view textLabel;   // ": Tz = "
  std::string_view bareLabel;   // "Tz ="
  // The two message lines createRange gives when the minimum exceeds the maximum.
  std::array<std::string_view, 2> emptyRange;
  bool namedFromLayout = false;  // Jonswap's full-range message
};

constexpr std::array<std::string_view, 2> kTzEmpty{"Maximum Tz value must be greater or",
                                                   "equal to minimum Tz value specified"};

const Member kGamma{"WAV-SPC-GAMMA", "Creating full range of General Gamma spectra", "(Tz =",
                    ": Tz = ", "Tz =", kTzEmpty};
const Member kJonswapTz{"WAV-SPC-JONSWAP", "Creating full range of Jonswap spectra", "(Tz =",
                        ": Tz = ", "Tz =", kTzEmpty, true};
const Member kJonswapWp{"WAV-SPC-JONSWAP",
                        "Creating full range of Jonswap spectra",
                        "(OmegaP =",
                        ": Omega P = ",
                        "Omega P = ",
                        {"Maximum peak frequency must be greater or",
                         "equal to minimum peak frequency specified"},
                        true};
const Member kPm{"WAV-SPC-PM", "Creating full range of Pierson Moskowitz spectra", "(Tz =",
                 ": Tz = ", "Tz =", kTzEmpty};
const Member kTorsethaugen{"WAV-SPC-TH",
                           "Creating full range of Torsethaugen spectra",
                           "(Tp =",
                           ": Tp = ",
                           "Tp =",
                           {"Maximum Tp value must be greater or",
                            "equal to minimum Tp value specified"}};
const Member kIssc{"WAV-SPC-ISSC",
                   "Creating full range of ISSC spectra",
                   "(T1 =",
                   ": T1 = ",
                   "T1 =",
                   {"Maximum T1 value must be greater or", "equal to minimum T1 value specified"}};

// Stores one member unless its name is used; false when it was not stored.
bool storeMember(const Member& m, std::string_view name, std::string_view line1, float hs,
                 float period, const Evaluate& eval) {
  // The name is looked up among both the FUN and the DWC rows, since a wave spectrum may be stored
  // as either kind.
  if (funExists(name) || dwcExists(name)) {
    reportUsedName(name);
    return false;
  }
  if (!efListHasRoom(EfNamed::WaveSpectrum, 1)) return false;
  std::vector<float> par;
  // The evaluator hands back only the parameters in par. The ordinates are picked up from the
  // shared work area afterwards, so the frequency grid must have been filled before this call and
  // the row stored before the next member is evaluated.
  if (!eval(hs, period, par)) {
    reportNoSpectrum(name);
    return false;
  }
  const TfWork& w = TFWORK();
  // Tested before the store, so a spectrum whose moments overflow is reported and leaves no row
  // behind.
  if (!momentsFinite(kGridPoints, w.TFWFRQ, w.TFWORD)) {
    reportNoSpectrum(name, kMomentsNotFinite);
    return false;
  }
  return storeFunction(name, m.type, line1, par, kGridPoints, w.TFWFRQ, w.TFWORD);
}

// Whether the list of wave spectra has room for the members of a family
// whose names are new (a used name is skipped when the members are stored).
bool familyHasRoom(const std::string& prefix, int count) {
  // Counts only the names that will lead to a new row: a family of 5 of which 2 names are used
  // asks for room for 3.
  int fresh = 0;
  for (int i = 1; i <= count; ++i) {
    const std::string n = memberName(prefix, i);
    if (!funExists(n) && !dwcExists(n)) ++fresh;
  }
  return efListHasRoom(EfNamed::WaveSpectrum, fresh);
}

// The members of a range: Tz_i = min(max, min + (i - 1) inc) while below
// the maximum, each of unit height (for a range of Jonswap peak
// frequencies the 1 is alpha).
void createRange(const Member& m, std::string_view name, std::string_view descr, float mn,
                 float mx, float inc, const Evaluate& eval, int& status) {
  // This test has to come first: comparisons with a NaN are false, so a NaN bound would pass the
  // minimum and maximum test below.
  if (!finite({mn, mx, inc})) {
    MSGPUT("The range of the family is not given by numbers");
    MSGUSE(2);
    status = 1;
    return;
  }
  if (mn > mx) {
    MSGPUT(m.emptyRange[0]);
    MSGPUT(m.emptyRange[1]);
    MSGUSE(2);
    status = 1;
    return;
  }
  // The increment matters only when the bounds differ. With equal bounds the family is one member
  // and any finite increment, 0 included, is accepted.
  if (!(inc > 0.0f) && mn < mx) {
    MSGPUT("The increment of the range must be greater than 0");
    MSGUSE(2);
    status = 1;
    return;
  }
  // Capping at mx makes the last member fall exactly on the maximum, even when the increment does
  // not divide the range. From 4 to 10 by 2.5 the periods are 4, 6.5, 9 and 10, so the last step
  // is shorter.
  const auto period = [&](int i) { return std::min(mx, mn + static_cast<float>(i - 1) * inc); };
  int count = 1;
  while (period(count) < mx) {
    // The limit also ends the loop when the increment is so small that adding it to mn does not
    // change the 32-bit sum. A family of exactly kWsMaxFamily members is still accepted.
    if (++count > kWsMaxFamily) {
      MSGPUT("The range gives more than $$$$$ spectra");
      MSGPUT("Nothing is created: choose a larger increment");
      MSGFIN(kWsMaxFamily);
      MSGUSE(2);
      status = 1;
      return;
    }
  }
  const std::string prefix = familyPrefix(name);
  // Room for the whole family is checked before the announcement and the first store, so a full
  // list refuses the family instead of leaving part of it.
  if (!familyHasRoom(prefix, count)) return void(status = 1);
  MSGPUT(m.rangeTitle);
  if (m.namedFromLayout) {
    MSGAPT(1, "named from");
    MSGPUT(prefix);
  } else {
    MSGAPT(1, "named");
    MSGPUT("from");
    MSGAPT(1, prefix);
  }
  MSGAPI(0, 1);
  MSGAPT(1, m.rangeLabel);
  appendReal(mn);
  MSGAPT(0, ") to");
  MSGAPT(1, prefix);
  MSGAPI(0, count);
  MSGAPT(1, m.rangeLabel);
  appendReal(mx);
  MSGAPT(0, ")");
  MSGUSE(0);
  // The result of storeMember is not used: a member that is refused is reported there, the loop
  // goes on and status stays as it is. Numbers are tied to periods, so if member 2 is skipped,
  // member 3 still has the third period.
  for (int i = 1; i <= count; ++i) {
    const float t = period(i);
    storeMember(m, memberName(prefix, i), memberText(descr, m.textLabel, m.bareLabel, t), 1.0f,
                t, eval);
  }
}

// The factor that turns a class period into the member's own period; 0
// when the member has no conversion for that kind.
using Convert = std::function<float(PeriodKind)>;

// The members of a scatter diagram: one per period class, ascending.
void createScatter(const Member& m, std::string_view name, std::string_view descr,
                   std::string_view diagram, const Convert& convert, const Evaluate& eval,
                   int& status) {
  std::array<float, kMaxClasses> tz{};
  int ntz = 0;
  PeriodKind kind = PeriodKind::Tz;
  const int st = periodClasses(diagram, tz, ntz, kind);
  // Shared ending of the refusals: two message lines, the diagram name for the field in the first,
  // and status 1. Nothing has been stored when it is called.
  const auto refuse = [&](std::string_view line1, std::string_view line2) {
    MSGPUT(line1);
    MSGPUT(line2);
    MSGFTX(diagram);
    MSGUSE(2);
    status = 1;
  };
  if (st == -1) return refuse("Scatter diagram $$$$$$$$ does not exist", "No wave spectra are created");
  if (st == -3)
    return refuse("Scatter diagram $$$$$$$$ has more than 25 period classes",
                  "No wave spectra are created");
  if (st != 0 || ntz < 1)
    return refuse("Scatter diagram $$$$$$$$ has no period classes", "No wave spectra are created");
  const float factor = convert(kind);
  // A factor of 0 is how a Convert says that the diagram's kind of period cannot be used for this
  // type. The negated comparison refuses a NaN factor as well.
  if (!(factor > 0.0f))
    return refuse("The periods of scatter diagram $$$$$$$$ are not those of this spectrum type",
                  "No wave spectra are created");
  // Scaled before the messages and the member texts are built, so both show the period the
  // evaluator receives and not the one in the diagram.
  for (int j = 0; j < ntz; ++j) tz[static_cast<std::size_t>(j)] *= factor;
  const std::string prefix = familyPrefix(name);
  if (!familyHasRoom(prefix, ntz)) return void(status = 1);
  MSGPUT(m.rangeTitle);
  MSGAPT(1, "using the scatter diagram");
  MSGAPT(1, diagram);
  MSGAPT(0, ". The spectra are named from");
  MSGAPT(1, prefix);
  MSGAPI(0, 1);
  MSGAPT(1, m.rangeLabel);
  appendReal(tz[0]);
  MSGAPT(0, ") to");
  MSGAPT(1, prefix);
  MSGAPI(0, ntz);
  MSGAPT(1, m.rangeLabel);
  appendReal(tz[static_cast<std::size_t>(ntz - 1)]);
  MSGAPT(0, ")");
  MSGUSE(0);
  // One member per class in class order, with height 1. As in createRange, a refused member is
  // skipped without changing status.
  for (int i = 1; i <= ntz; ++i) {
    const float t = tz[static_cast<std::size_t>(i - 1)];
    storeMember(m, memberName(prefix, i), memberText(descr, m.textLabel, m.bareLabel, t), 1.0f,
                t, eval);
  }
}

// One spectrum under the dialog's name; the confirmation is the caller's.
// A used name is refused (status 1): nothing is stored.
bool createSingle(const Member& m, std::string_view name, std::string_view descr, float hs,
                  float period, const Evaluate& eval, int& status) {
  // storeMember has already reported the reason, so only the status is set here. On success status
  // is left alone, and the caller goes on to its confirmation.
  if (!storeMember(m, name, descr, hs, period, eval)) {
    status = 1;
    return false;
  }
  return true;
}

// The dialog's name and description.
bool readNameAndDescr(std::string& name, std::string& descr) {
  return readText("Name", kNameLength, name) && readText("Descr", kDescrLength, descr);
}

// Reads in list order and stops at the first field that fails; targets before it have been set by
// then, so callers give up the command on false.
bool readReals(std::initializer_list<std::pair<std::string_view, float*>> fields) {
  for (const auto& [ident, value] : fields)
    if (!readReal(ident, *value)) return false;
  return true;
}

void reportModeNotOffered(int& status) {
  MSGPUT("This range alternative is not offered for the spectrum type");
  MSGUSE(2);
  status = 1;
}

// The report of a single spectrum: "<created> <name> with Hs = .. and Tz = ..".
void reportCreated(std::string_view created, std::string_view name,
                   std::initializer_list<std::pair<std::string_view, float>> values) {
  MSGPUT(created);
  MSGAPT(1, name);
  for (const auto& [label, value] : values) {
    MSGAPT(1, label);
    appendReal(value);
  }
  MSGUSE(0);
}

}  // namespace

// The mode picks the source of the periods: 1 a range, 2 a scatter diagram, 3 a single spectrum.
// The other parametric CRW routines use the same numbers, though some offer fewer modes.
void CRWGAM(int mode, int& status) {
  status = 0;
  InCommon common;
  // The evaluators work on the frequencies in the work area, so the grid is filled before any mode
  // can store a member.
  fillGrid(common.remembered());
  std::string name, descr, diagram;
  if (!readNameAndDescr(name, descr)) return void(status = 1);
  float mn = 0, mx = 0, inc = 0, l = 0, n = 0, hs = 0, tz = 0;
  if (mode == 1) {
    if (!readReals({{"GTzMin", &mn}, {"GTzMax", &mx}, {"GInc", &inc}, {"GFL", &l}, {"GFN", &n}}))
      return void(status = 1);
    createRange(kGamma, name, descr, mn, mx, inc, gammaEval(l, n), status);
  } else if (mode == 2) {
    if (!readText("GSDNam", kNameLength, diagram) || !readReals({{"GSDL", &l}, {"GSDN", &n}}))
      return void(status = 1);
    // Only diagrams of zero-crossing periods are accepted for this type; for Tp or T1 the factor
    // is 0 and createScatter refuses the diagram.
    createScatter(kGamma, name, descr, diagram,
                  [](PeriodKind k) { return k == PeriodKind::Tz ? 1.0f : 0.0f; }, gammaEval(l, n),
                  status);
  } else if (mode == 3) {
    if (!readReals({{"GHs", &hs}, {"GTz", &tz}, {"GSL", &l}, {"GSN", &n}})) return void(status = 1);
    if (createSingle(kGamma, name, descr, hs, tz, gammaEval(l, n), status))
      reportCreated("Created General Gamma spectrum", name, {{"with Hs =", hs}, {"and Tz =", tz}});
  } else {
    reportModeNotOffered(status);
  }
}

// kind selects the parameter form in modes 1 and 3: 1 is Hs with Tz, 2 is alpha with the peak
// frequency. Mode 2 does not look at it, because a diagram supplies periods and the Tz form is
// used.
void CRWJON(int mode, int kind, int& status) {
  status = 0;
  InCommon common;
  fillGrid(common.remembered());
  std::string name, descr, diagram;
  if (!readNameAndDescr(name, descr)) return void(status = 1);
  float mn = 0, mx = 0, inc = 0, gam = 0, sa = 0, sb = 0, a = 0, b = 0;
  if (mode == 1 && kind == 1) {
    if (!readReals({{"JTzMin", &mn}, {"JTzMax", &mx}, {"JTInc", &inc}, {"JFHGam", &gam},
                    {"JFHSiA", &sa}, {"JFHSiB", &sb}}))
      return void(status = 1);
    createRange(kJonswapTz, name, descr, mn, mx, inc, jonswapTzEval(gam, sa, sb, 1.0f), status);
  } else if (mode == 1 && kind == 2) {
    if (!readReals({{"JOmPMin", &mn}, {"JOmPMax", &mx}, {"JAInc", &inc}, {"JFAGam", &gam},
                    {"JFASiA", &sa}, {"JFASiB", &sb}}))
      return void(status = 1);
    // createRange passes its fixed height of 1 as alpha here, and the stepped value is a peak
    // frequency instead of a period.
    createRange(kJonswapWp, name, descr, mn, mx, inc, jonswapAlphaEval(gam, sa, sb, 2.0f), status);
  } else if (mode == 2) {
    if (!readText("JSDNam", kNameLength, diagram) ||
        !readReals({{"JSDGam", &gam}, {"JSDSiA", &sa}, {"JSDSiB", &sb}}))
      return void(status = 1);
    // Peak periods become zero-crossing periods with the shape's own ratio.
    const Convert convert = [&](PeriodKind k) {
      // The shape parameters are captured by reference, so they must have been read before
      // createScatter calls this. Tz classes pass unchanged, Tp classes are multiplied by the
      // ratio for this gamma and these sigmas, and T1 classes are refused.
      if (k == PeriodKind::Tz) return 1.0f;
      return k == PeriodKind::Tp ? jonswapTzPerTp(gam, sa, sb) : 0.0f;
    };
    createScatter(kJonswapTz, name, descr, diagram, convert, jonswapTzEval(gam, sa, sb, 0.0f),
                  status);
  } else if (mode == 3 && kind == 1) {
    if (!readReals({{"JHs", &a}, {"JTz", &b}, {"JSHGam", &gam}, {"JSHSiA", &sa}, {"JSHSiB", &sb}}))
      return void(status = 1);
    // The last argument has to agree with CHWJON, which passes 1 for the Hs and Tz form and the
    // rounded P(9) of the stored row for the alpha form.
    if (createSingle(kJonswapTz, name, descr, a, b, jonswapTzEval(gam, sa, sb, 1.0f), status))
      reportCreated("Created Jonswap spectrum", name, {{"with Hs =", a}, {"and Tz =", b}});
  } else if (mode == 3 && kind == 2) {
    if (!readReals({{"JAlp", &a}, {"JOmP", &b}, {"JSAGam", &gam}, {"JSASiA", &sa}, {"JSASiB", &sb}}))
      return void(status = 1);
    if (createSingle(kJonswapWp, name, descr, a, b, jonswapAlphaEval(gam, sa, sb, 2.0f), status))
      reportCreated("Created Jonswap spectrum", name, {{"with Alpha =", a}, {"and OmegaP =", b}});
  } else {
    reportModeNotOffered(status);
  }
}

void CRWPMO(int mode, int& status) {
  status = 0;
  InCommon common;
  fillGrid(common.remembered());
  std::string name, descr, diagram;
  if (!readNameAndDescr(name, descr)) return void(status = 1);
  float mn = 0, mx = 0, inc = 0, hs = 0, tz = 0;
  if (mode == 1) {
    if (!readReals({{"PTzMin", &mn}, {"PTzMax", &mx}, {"PInc", &inc}})) return void(status = 1);
    createRange(kPm, name, descr, mn, mx, inc, pmEval(), status);
  } else if (mode == 2) {
    if (!readText("PSDNam", kNameLength, diagram)) return void(status = 1);
    const Convert convert = [](PeriodKind k) {
      switch (k) {
        case PeriodKind::Tz: return 1.0f;
        // The constant is Tp per Tz, so its inverse is the factor: a peak period of 14.077 becomes
        // a Tz of about 10. The T1 case inverts the ISSC ratio in the same way, 10.86 giving 10.
        case PeriodKind::Tp: return 1.0f / kPmTpPerTz;
        case PeriodKind::T1: return 1.0f / kIsscT1PerTz;
      }
      // Reached only by a value outside the three named kinds; 0 makes createScatter refuse the
      // diagram.
      return 0.0f;
    };
    createScatter(kPm, name, descr, diagram, convert, pmEval(), status);
  } else if (mode == 3) {
    if (!readReals({{"PHs", &hs}, {"PTz", &tz}})) return void(status = 1);
    if (createSingle(kPm, name, descr, hs, tz, pmEval(), status))
      reportCreated("Created Pierson Moskowitz spectrum", name, {{"with Hs =", hs}, {"and Tz =", tz}});
  } else {
    reportModeNotOffered(status);
  }
}

void CRWTOR(int mode, int& status) {
  status = 0;
  InCommon common;
  fillGrid(common.remembered());
  std::string name, descr;
  if (!readNameAndDescr(name, descr)) return void(status = 1);
  bool ok = false;
  // The version is read before the mode is looked at, since both the range and the single spectrum
  // build their evaluator from this code. Mode 2 ends in the message that the alternative is not
  // offered.
  const int code = torsethaugenCode(ok);
  if (!ok) return void(status = 1);
  float mn = 0, mx = 0, inc = 0, hs = 0, tp = 0;
  if (mode == 1) {
    if (!readReals({{"TTpMin", &mn}, {"TTpMax", &mx}, {"TInc", &inc}})) return void(status = 1);
    createRange(kTorsethaugen, name, descr, mn, mx, inc, torsethaugenEval(code), status);
  } else if (mode == 3) {
    if (!readReals({{"THs", &hs}, {"TTp", &tp}})) return void(status = 1);
    if (createSingle(kTorsethaugen, name, descr, hs, tp, torsethaugenEval(code), status)) {
      std::vector<float> par;
      // storeMember keeps its parameter list to itself, so the spectrum is evaluated once more to
      // get it. The row is already stored, and overwriting the work area no longer affects it.
      torsethaugenEval(code)(hs, tp, par);
      // The dialog gives Tp, but the confirmation shows the Tz that the evaluator worked out, the
      // third parameter of the list.
      reportCreated("Created Torsethaugen spectrum", name, {{"with Hs =", hs}, {"and Tz =", par[2]}});
      std::string version;
      readText("Version", 10, version);
      MSGPUT("Version is");
      MSGAPT(1, version);
      MSGUSE(0);
    }
  } else {
    reportModeNotOffered(status);
  }
}

void CRWOCH(int mode, int& status) {
  status = 0;
  InCommon common;
  fillGrid(common.remembered());
  std::string name, descr;
  if (!readNameAndDescr(name, descr)) return void(status = 1);
  if (mode != 3) return reportModeNotOffered(status);
  float h1 = 0, t1 = 0, s1 = 0, h2 = 0, t2 = 0, s2 = 0;
  if (!readReals({{"OHHss", &h1}, {"OHTps", &t1}, {"OHShs", &s1}, {"OHHsw", &h2}, {"OHTpw", &t2},
                  {"OHShw", &s2}}))
    return void(status = 1);
  gravity();  // read as the other members do; the shape does not use it
  // The six swell and wind parameters are bound into the evaluator. The height and period
  // arguments of createSingle have no role for this type and are passed as 0, just as CHWOCH
  // leaves its two at 0.
  const Evaluate eval = ochiEval({h1, t1, s1, h2, t2, s2});
  // The range and label texts stay empty because they are used only by createRange and
  // createScatter, which this type does not call.
  const Member ochi{"WAV-SPC-OCHIHUBB", "", "", "", "", {"", ""}};
  if (createSingle(ochi, name, descr, 0.0f, 0.0f, eval, status))
    reportCreated("Created Ochi-Hubble spectrum", name,
                  {{"with Hs swell =", h1}, {", Tp swell =", t1}, {", Hs wind =", h2}, {"and Tp wind =", t2}});
}

void CRWISS(int mode, int& status) {
  status = 0;
  InCommon common;
  fillGrid(common.remembered());
  std::string name, descr, diagram;
  if (!readNameAndDescr(name, descr)) return void(status = 1);
  float mn = 0, mx = 0, inc = 0, hs = 0, t1 = 0;
  if (mode == 1) {
    if (!readReals({{"IT1Min", &mn}, {"IT1Max", &mx}, {"IInc", &inc}})) return void(status = 1);
    createRange(kIssc, name, descr, mn, mx, inc, isscEval(), status);
  } else if (mode == 2) {
    if (!readText("ISDNam", kNameLength, diagram)) return void(status = 1);
    const Convert convert = [](PeriodKind k) {
      switch (k) {
        case PeriodKind::T1: return 1.0f;
        // These factors multiply the diagram's periods: a Tz of 10 becomes a T1 of 10.86, and a Tp
        // of 10 becomes 7.718.
        case PeriodKind::Tz: return kIsscT1PerTz;
        case PeriodKind::Tp: return kIsscT1PerTp;
      }
      return 0.0f;
    };
    createScatter(kIssc, name, descr, diagram, convert, isscEval(), status);
  } else if (mode == 3) {
    if (!readReals({{"IHs", &hs}, {"IT1", &t1}})) return void(status = 1);
    if (createSingle(kIssc, name, descr, hs, t1, isscEval(), status))
      reportCreated("Created ISSC spectrum", name, {{"with Hs =", hs}, {"and T1 =", t1}});
  } else {
    reportModeNotOffered(status);
  }
}

namespace wsobj {

// Needs n of at least 1 and ascending frequencies, because the first and last become the ends of
// the integration grid. It overwrites TFWAMP and TFWGRD but leaves the points alone. A single
// point gives a grid of zero width: RSPORD returns zeros, hs and tz are 0 and the result is still
// true.
bool userMoments(int n, std::span<const float> frq, std::span<const float> dns, float& hs,
                 float& tz) {
  TfWork& w = TFWORK();
  std::fill(w.TFWAMP.begin(), w.TFWAMP.end(), 1.0f);
  EQGRID(frq[static_cast<std::size_t>(n - 1)], frq[0], w.TFWGRD, kGridPoints);
  std::array<float, kGridPoints> s{};
  RSPORD(n, frq, dns, kGridPoints, w.TFWGRD, w.TFWAMP, s);
  // RSPORD squares the interpolated value and multiplies it by the weight, here 1, so the root
  // brings the density back: 3 becomes 9 and then 3 again. A square too large for a float becomes
  // infinite and stays so, which the final test on the moments catches.
  for (float& v : s) v = std::sqrt(std::max(v, 0.0f));
  float m0 = 0, m1 = 0, m2 = 0, m4 = 0, eps = 0;
  SPMOMS(kGridPoints, w.TFWGRD, w.TFWGRD, s, m0, m1, m2, m4, hs, tz, eps);
  // eps is left out of the test because it is neither returned nor stored.
  return finite({m0, m1, m2, m4, hs, tz});
}

bool userSpectrum(int n, std::span<float> frq, std::span<float> dns, float& hs, float& tz) {
  std::vector<int> p(static_cast<std::size_t>(n));
  // The points are sorted in place, densities moving with their frequencies, before userMoments
  // relies on the order. The callers store the same arrays afterwards, so the row holds the sorted
  // points.
  SRTR2I(1, n, frq, dns, p);
  return userMoments(n, frq, dns, hs, tz);
}

void clearUserWork() {
  TfWork& w = TFWORK();
  std::fill(w.TFWAMP.begin(), w.TFWAMP.end(), 1.0f);
  std::fill(w.TFWGRD.begin(), w.TFWGRD.end(), 0.0f);
}

bool readNewName(std::string& name, std::string& descr) {
  if (!readText("Name", kNameLength, name)) return false;
  // A used name or a full list is refused before the description and the points are read.
  if (funExists(name) || dwcExists(name)) {
    reportUsedName(name);
    return false;
  }
  if (!efListHasRoom(EfNamed::WaveSpectrum, 1)) return false;
  return readText("Descr", kDescrLength, descr);
}

// Returns 0 when the points can be used, -1 when a field cannot be read, -2 when the counts
// differ, -3 for a value out of range and -4 for too many frequencies. With 0 the caller must
// still test n, which is 0 when no densities were given.
int readUserPoints(int& n) {
  TfWork& w = TFWORK();
  n = 0;
  int nf = 0, nd = 0, st = 0;
  XSGRVC("Freq", kUserSpectrumPoints, w.TFWFRQ, nf, st);
  if (st == kTruncated) return -4;
  // Status 1 is accepted along with 0; the counts decide below whether there are points to use.
  if (st != 0 && st != 1) return -1;
  XSGRVC("Dens", kUserSpectrumPoints, w.TFWORD, nd, st);
  if (st != 0 && st != 1) return -1;
  n = nd;
  if (nd == 0) return 0;
  // Equal counts are established before the loop, which reads both vectors up to n.
  if (nf != nd) return -2;
  for (int k = 0; k < n; ++k) {
    const float f = w.TFWFRQ[static_cast<std::size_t>(k)];
    const float d = w.TFWORD[static_cast<std::size_t>(k)];
    // Frequencies must be strictly positive while a density of 0 is allowed. One bad pair rejects
    // the whole set.
    if (!std::isfinite(f) || !std::isfinite(d) || !(f > 0.0f) || d < 0.0f) return -3;
  }
  return 0;
}

void reportUserPoints(int problem, std::string_view outcome) {
  // Only -2 and -3 are meant to arrive here; both callers deal with 0, -1 and -4 before calling.
  if (problem == -2) {
    MSGPUT("The numbers of frequencies and densities differ");
  } else {
    MSGPUT("Frequencies must be above 0 and densities not below 0");
  }
  MSGPUT(outcome);
  MSGUSE(2);
}

}  // namespace wsobj

void CRWUSR(int& status) {
  status = 0;
  InCommon common;
  clearUserWork();
  TfWork& w = TFWORK();
  std::string name, descr;
  if (!readNewName(name, descr)) return void(status = 1);
  int n = 0;
  const int problem = readUserPoints(n);
  if (problem == -1 || problem == -4) return void(status = 1);
  if (problem == 0 && n == 0) {
    MSGPUT("No wave frequencies specified");
    MSGPUT("The wave spectrum is not stored");
    MSGUSE(2);
    return void(status = 1);
  }
  if (problem != 0) {
    reportUserPoints(problem);
    return void(status = 1);
  }
  float hs = 0, tz = 0;
  // This step also sorts the points, so it has to precede the store, and it supplies the hs and tz
  // that go into the parameters.
  if (!userSpectrum(n, w.TFWFRQ, w.TFWORD, hs, tz)) {
    MSGPUT("The spectral moments of the densities are not finite numbers");
    MSGPUT("The wave spectrum is not stored");
    MSGUSE(2);
    return void(status = 1);
  }
  // The order is fixed by the readers of the row: putUserPoints takes P(1) as the largest number
  // of points to show, and CHWUSR rewrites the same three values.
  const std::array<float, 3> par{static_cast<float>(n), hs, tz};
  if (!storeFunction(name, "WAV-SPC-USER", descr, par, n, w.TFWFRQ, w.TFWORD)) return void(status = 1);
  MSGPUT("Created user defined wave spectrum:");
  MSGAPT(1, name);
  MSGUSE(0);
}

}  // namespace wr
