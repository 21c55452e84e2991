// session/commands/define.cpp: DEFINE (PCDEFF): the dialogs of the Define
// menu copy named settings into their fields when they open and back when
// they are accepted. Values that would make later computations meaningless
// (gravity not above zero, a negative tolerance, a lower frequency above
// the upper one) are refused before anything is stored.
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/messag.h"
#include "database/dalib.h"
#include "database/dialogs/dabridge.h"
#include "session/commands/pccmds.h"
#include "session/commands/pccommon.h"
#include "ui/framework/base/binding.h"

namespace wr {

namespace {

// Moves settings between the database and the Define dialogs, with PCDEFF choosing the work by the
// whole action code. Codes ending in Upd fill the fields when a dialog opens, and codes ending in
// Acc read them back and store them. The tables pair each field with its setting and serve both
// directions, so a field cannot be loaded from one setting and saved to another. Helper templates
// handle the short lists of integers or reals, in which a zero marks the end.
constexpr std::array<std::string_view, 2> kSimBod{"Single", "All"};
constexpr std::array<std::string_view, 5> kAbsAxi{"Angular Frequency", "Period", "Wave Length",
                                                  "Encounter Frequency", "Ordinary Frequency"};
constexpr std::array<std::string_view, 3> kOrdVal{"Amplitude", "Phase Amplitude",
                                                  "Real Imaginary"};
constexpr std::array<std::string_view, 2> kOrdUni{"Radians", "Degrees"};
constexpr std::array<std::string_view, 4> kSecond{"First Direction", "Second Direction",
                                                  "Difference", "Sum"};

// Pairs a choice field with its setting and the texts it may show. The span does not own the
// texts, so it must refer to an array that lives as long as the table, as the constants above do.
struct Option {
  std::string_view ident, key;
  std::span<const std::string_view> list;
};
const std::array<Option, 7> kOptions{{{"SimBod", "BODY ON PLOT", kSimBod},
                                      {"AbsAxi", "ABSCISSA AXIS", kAbsAxi},
                                      {"OrdVal", "ORDINATE VALUES", kOrdVal},
                                      {"OrdUni", "ORDINATE UNITS", kOrdUni},
                                      {"SOFixed", "SECOND ORDER FIXED", kSecond},
                                      {"SOSumX", "SECOND ORDER SUMX", kSecond},
                                      {"SODifX", "SECOND ORDER DIFX", kSecond}}};
struct Real {
  std::string_view ident, key;
};
// The order matters: defineConstants expects gravity at index 0 and the tolerances at 2 to 4. Its
// value array and loop bounds must change along with this table.
const std::array<Real, 5> kConstants{{{"Grav", "GRAVITY"},
                                      {"Dens", "WATER DENSITY"},
                                      {"HsTol", "TOLERANCE HS"},
                                      {"TzTol", "TOLERANCE TZ"},
                                      {"FrTol", "TOLERANCE FR"}}};
const std::array<Real, 3> kContours{{{"ConLow", "RVAR CONTOUR LOW"},
                                     {"ConHigh", "RVAR CONTOUR HIGH"},
                                     {"ConStep", "RVAR CONTOUR STEP"}}};

// A put bridge's status: a field the dialog lacks (-1) is skipped.
bool putOk(int st) { return st == 0 || st == -1; }

// Reports any number of lines and sets status. It returns void so that a caller can refuse and
// leave in one statement.
void refuse(std::initializer_list<std::string_view> lines, int& status) {
  for (std::string_view l : lines) MSGPUT(l);
  MSGUSE(2);
  status = 1;
}

// Defines the five constants; nothing is stored unless all are sound.
void defineConstants(int& status) {
  std::array<float, 5> v{};
  for (std::size_t i = 0; i < kConstants.size(); ++i) {
    int st = 0;
    XSGREA(kConstants[i].ident, v[i], st);
    if (st != 0) {
      status = 1;
      return;
    }
  }
  // Written as a negated comparison so that NaN is refused too, which v[0] <= 0 would let through.
  // The tolerance test below works the same way, but accepts zero.
  if (!(v[0] > 0.0f)) return refuse({"The gravity must be greater than zero.",
                                     "The constants are not changed."}, status);
  for (std::size_t i = 2; i < 5; ++i)
    if (!(v[i] >= 0.0f))
      return refuse({"A tolerance must not be negative.", "The constants are not changed."},
                    status);
  // Storing starts only after the five reads and the checks have passed, so a refusal leaves the
  // old set of constants whole.
  for (std::size_t i = 0; i < kConstants.size(); ++i) DACHRC(kConstants[i].key, v[i]);
}

// Shows the values of an array setting before its first zero.
template <class T>
void showLeading(std::string_view ident, std::string_view key, int& status) {
  std::vector<T> v(50);
  int n = 0, st = 0;
  // The choice is made at compile time, so the call for the other element type is not instantiated
  // for this T.
  if constexpr (std::is_same_v<T, int>)
    DAGEIA(key, 50, 1, n, v, st);
  else
    DAGERA(key, 50, 1, n, v, st);
  int lead = 0;
  while (lead < n && v[static_cast<std::size_t>(lead)] != T{}) ++lead;
  int put = 0;
  // Drops what the read left in st, so that the result of the put alone decides status.
  st = 0;
  // Stored values 2, 3, 4, 0, 0 give lead 3 and show three values. A setting that starts with zero
  // leaves the field undefined instead of showing a 0.
  if (lead == 0)
    AIUNDF(ident, st);
  else if constexpr (std::is_same_v<T, int>)
    XSPIVC(ident, v, lead, put, st);
  else
    XSPRVC(ident, v, lead, put, st);
  if (st != 0) status = 1;
}

// Stores at most five values of the field from position 1 (0 where none
// were given); more are reported and dropped.
template <class T>
void storeFive(std::string_view ident, std::string_view key, std::string_view what,
               std::string_view use, int& status) {
  // Reads with the full work room rather than five places, so that surplus values can be noticed
  // and reported. The room must hold at least five for the first(5) calls below.
  std::vector<T> v(static_cast<std::size_t>(pc::kWorkRoom), T{});
  int n = 0, st = 0;
  if constexpr (std::is_same_v<T, int>)
    XSGIVC(ident, pc::kWorkRoom, v, n, st);
  else
    XSGRVC(ident, pc::kWorkRoom, v, n, st);
  // A status of -5 is not a failure here; it is handled as too many values, like n above 5.
  if (st != 0 && st != -5) {
    status = 1;
    return;
  }
  // This is a notice, not a refusal: status stays 0 and the first five values are still stored.
  if (n > 5 || st == -5) {
    MSGPUT("The user may only define 5 " + std::string(what) + " which");
    MSGPUT(use);
    MSGUSE(2);
  }
  // With two values given, positions 3 to 5 become 0, so nothing from a longer earlier list
  // survives and showLeading stops after the second.
  for (std::size_t i = static_cast<std::size_t>(std::min(n, 5)); i < 5; ++i) v[i] = T{};
  if constexpr (std::is_same_v<T, int>)
    DAPUIA(key, 5, std::span<const int>(v).first(5), 1, st);
  else
    DAPURA(key, 5, std::span<const float>(v).first(5), 1, st);
  if (st != 0) status = 1;
}

// Puts one of the names SBody and MBody in SetAppState and the other in ClrAppState. Choice 2
// ("All") sets MBody and clears SBody; otherwise it is the other way round. The second put is made
// only if the first succeeded.
void setBodyStates(int choice, int& status) {
  const std::vector<std::string> m{"MBody"}, s{"SBody"};
  int put = 0, st = 0;
  XSPTVC(choice == 2 ? "ClrAppState" : "SetAppState", s, 1, put, st);
  if (st == 0) XSPTVC(choice == 2 ? "SetAppState" : "ClrAppState", m, 1, put, st);
  if (st != 0) status = 1;
}

}  // namespace

// Codes are compared whole, and one that matches no branch is refused. Def+SpR+Upd has a branch
// with no work in it because it would otherwise end in that refusal.
void PCDEFF(FText action, int& status) {
  status = 0;
  const std::string code = pc::actionOf(action);
  int st = 0;
  // The frequency limits are kept per data set, counted from 1. Without a current data set,
  // position 1 is used.
  const int d = std::max(pc::currentDataSet(), 1);
  if (code == "Def+Con+Upd") {
    for (const Real& r : kConstants) {
      DAPREA(r.ident, r.key, st);
      if (!putOk(st)) status = 1;
      if (status != 0) return;
    }
  } else if (code == "Def+Con+Acc") {
    defineConstants(status);
  } else if (code == "Def+Frq+Upd") {
    std::vector<float> lo(50), hi(50);
    int nl = 0, nh = 0;
    DAGERA("LOWER FREQ", 50, 1, nl, lo, st);
    DAGERA("UPPER FREQ", 50, 1, nh, hi, st);
    // Data set 3 reads element 2 here, and the Acc branch writes to position 3, which is the same
    // place. Beyond the 50 elements read, 0 is shown.
    const auto i = static_cast<std::size_t>(d - 1);
    XSPREA("Low", i < lo.size() ? lo[i] : 0.0f, st);
    if (st == 0) XSPREA("Upp", i < hi.size() ? hi[i] : 0.0f, st);
    if (st != 0) status = 1;
  } else if (code == "Def+Frq+Acc") {
    float lo = 0.0f, hi = 0.0f;
    XSGREA("Low", lo, st);
    if (st == 0) XSGREA("Upp", hi, st);
    if (st != 0) {
      status = 1;
      return;
    }
    // Equal limits are accepted, and the negated comparisons also refuse NaN. Both limits are
    // checked before either is written, so they are not changed by halves through a refusal.
    if (!(lo >= 0.0f) || !(hi >= lo))
      return refuse({"The lower frequency must not be negative nor above",
                     "the upper frequency. The frequency range is not changed."},
                    status);
    DAPURA("LOWER FREQ", 1, std::span<const float>(&lo, 1), d, st);
    if (st == 0) DAPURA("UPPER FREQ", 1, std::span<const float>(&hi, 1), d, st);
    if (st != 0) status = 1;
  } else if (code == "Def+LTP+Upd") {
    showLeading<int>("Prob", "L_T_PROBABILITY", status);
  } else if (code == "Def+LTP+Acc") {
    storeFive<int>("Prob", "L_T_PROBABILITY", "probability levels",
                   "will be used in calculation of long term probabilities", status);
  } else if (code == "Def+Pre+Upd") {
    for (const Option& o : kOptions) {
      DAPALT(o.ident, o.key, 0, static_cast<int>(o.list.size()), o.list, st);
      if (st != 0) {
        status = 1;
        return;
      }
    }
    for (const Real& r : kContours) {
      DAPREA(r.ident, r.key, st);
      if (!putOk(st)) {
        status = 1;
        return;
      }
    }
  } else if (code == "Def+Pre+Acc") {
    for (const Option& o : kOptions) {
      int index = 0;
      // DAGALT takes both the field and the setting key, so no separate store follows; index
      // reports the chosen position for the step below.
      DAGALT(o.ident, o.key, 0, static_cast<int>(o.list.size()), o.list, index, st);
      if (st != 0) {
        status = 1;
        return;
      }
      // SimBod also governs the application states, which must follow the new choice at once. The
      // other options need nothing beyond their setting.
      if (o.ident == "SimBod") {
        setBodyStates(index, status);
        if (status != 0) return;
      }
    }
    for (const Real& r : kContours) {
      float v = 0.0f;
      DAGREA(r.ident, r.key, v, st);
      if (st != 0) {
        status = 1;
        return;
      }
    }
  } else if (code == "Def+ReP+Upd") {
    showLeading<float>("Period", "RETURN PERIOD", status);
  } else if (code == "Def+ReP+Acc") {
    storeFive<float>("Period", "RETURN PERIOD", "return periods",
                     "will be used in the print of long term probabilities", status);
  } else if (code == "Def+SpR+Upd") {
    // The toggle keeps the dialog's last value.
  } else if (code == "Def+SpR+Acc") {
    int flag = 0;
    XSGLOG("SpRed", flag, st);
    if (st != 0) {
      status = 1;
      return;
    }
    // Reduces any non-zero flag to 1 before it is stored. It is a named variable because the span
    // needs its address.
    const int on = flag != 0 ? 1 : 0;
    DAPUIA("SPEED_REDUCT", 1, std::span<const int>(&on, 1), 1, st);
    if (st != 0) status = 1;
  } else if (code == "Def+SOr+Upd") {
    DAPREA("StrOri", "STRUCT ORIENT", st);
    if (!putOk(st)) status = 1;
  } else if (code == "Def+SOr+Acc") {
    float v = 0.0f;
    XSGREA("StrOri", v, st);
    if (st != 0) {
      status = 1;
      return;
    }
    DACHRC("STRUCT ORIENT", v);
  } else {
    refuseActionCode("PCDEFF", action, status);
  }
}

}  // namespace wr
