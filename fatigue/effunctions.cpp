// fatigue/effunctions.cpp: the CREATE commands of the functions of one
// variable that the module keeps in FUN: earthquake damping functions
// (EFCEQD), earthquake spectra (EFCEQS) and wave spreading functions
// (EFCWSF, which also serves CHANGE).
//
// Names are unique among all functions, whatever their kind, and are
// checked by key look-up. Points are read whole, checked and sorted by
// their abscissa before the row is written, so a refused command stores
// nothing and a refused change leaves the function as it was.
#include <array>
#include <cmath>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/messag.h"
#include "common/txtlib.h"
#include "database/ds.h"
#include "database/dsx.h"
#include "fatigue/efaccess.h"
#include "fatigue/efcmds.h"
#include "fatigue/efdialog.h"
#include "fatigue/efroom.h"
#include "fatigue/wstat.h"
#include "waves/rows/funrow.h"
#include "waves/sorts.h"

namespace wr {
namespace {

// Serves the action codes of three dialogs by reading their fields, checking them and writing one
// function row with its optional points. Each entry point passes its table of codes through
// serveFunctions, which refuses when the table of functions is absent; the handlers below depend
// on that check. A create settles the name and the room in the list first, then reads the
// remaining values, and writes last through writeFunction. The single parameter of a row means
// different things by type: a constant coefficient, a cosine power or the number of points.
// Directions are degrees in the dialog and radians in the row.
constexpr int kNameLength = 8;
constexpr int kAltLength = 20;
constexpr int kTypeLength = 16;
constexpr int kLines = 3;
constexpr int kLineLength = 72;
constexpr int kMaxPoints = 1001;           // earthquake functions
constexpr int kMaxSpreadingPoints = 360;   // user-defined spreading
constexpr float kDegreesToRadians = 3.1415927f / 180.0f;
constexpr float kRadiansToDegrees = 180.0f / 3.1415927f;

// Full-length blank lines that EFFUND can fill on "GET"; showSpreading uses the first one as the
// description.
std::vector<std::string> blankLines() {
  return std::vector<std::string>(kLines, std::string(kLineLength, ' '));
}

// The type of the function of that name; false when there is none.
bool functionType(std::string_view name, std::string& type) {
  const int iarec = wsFindFunction(name);
  if (iarec == JNOADR) return false;
  // No null test is needed here because serveFunctions has already turned away every command when
  // funFields() is null. A new caller that does not come through it must make that test itself.
  const FunFields& f = *funFields();
  // The result keeps its fixed 16 characters with trailing blanks, so callers trim it before they
  // compare or print it.
  type.assign(kTypeLength, ' ');
  int nchar = kTypeLength;
  DSXC1(JGET, f.table, iarec, f.typ, FText(type), nchar);
  return true;
}

void reportTaken(std::string_view name, std::string_view type, int& status) {
  MSGPUT("Function $$$$$$$$$$$$ already exists");
  MSGPUT("as function type: $$$$$$$$$$$$$$$$");
  MSGFTX(trimmedView(name));
  MSGFTX(trimmedView(type));
  MSGUSE(2);
  efRefuse(status);
}

// True when the name is free; a name any function holds is reported.
bool nameFree(std::string_view name, int& status) {
  // The type is fetched only to tell the user what kind of function holds the name.
  std::string type;
  if (!functionType(name, type)) return true;
  reportTaken(name, type, status);
  return false;
}

void checkNewName(int& status) {
  std::string name;
  if (efGetText("Name", name, kNameLength) != 0) {
    status = 1;
    return;
  }
  // The returned flag can be dropped because a taken name has already been reported and refused
  // through status. This is an early check of the name field alone; it reserves nothing, so the
  // Acc handlers check the name again before they write.
  nameFree(name, status);
}

// Two columns of points, at most max each, sorted by ascending abscissa;
// false (status 1) when a column cannot be read, or (reported, the second
// line saying what is not stored) when there are none or the columns
// differ in length.
bool readPoints(std::string_view xIdent, std::string_view yIdent, int max, std::string_view none,
                std::string_view notStored, std::vector<float>& x, std::vector<float>& y,
                int& status) {
  if (!efGetReals(xIdent, max, x) || !efGetReals(yIdent, max, y)) {
    status = 1;
    return false;
  }
  // An empty y column gets the "none" message whatever x holds. An empty x beside 5 values of y is
  // reported as a difference in length, 0 and 5 values.
  if (y.empty() || x.size() != y.size()) {
    if (y.empty()) {
      MSGPUT(none);
    } else {
      MSGPUT("The columns " + std::string(xIdent) + " and " + std::string(yIdent) +
             " differ in length (" + std::to_string(x.size()) + " and " +
             std::to_string(y.size()) + " values).");
    }
    MSGPUT(notStored);
    MSGUSE(2);
    efRefuse(status);
    return false;
  }
  // One slot per point is needed for the sort, but nothing reads the order afterwards. Equal
  // abscissae are not refused here.
  std::vector<int> order(x.size());
  SRTR2I(1, static_cast<int>(x.size()), x, y, order);
  return true;
}

// Writes the control data of the function (creating its row when the name
// is new) and, when given, its points.
bool writeFunction(std::string_view name, std::string_view type, std::string_view description,
                   std::string_view abscissa, float par1, const std::vector<float>* x,
                   const std::vector<float>* y, int& status) {
  // Local padded copies, because EFFUND takes the type and the text lines as writable buffers: the
  // same arguments receive data in the "GET" call of showSpreading.
  std::string t = padded(type, kTypeLength);
  std::vector<std::string> text{padded(description, kLineLength), padded(abscissa, kLineLength),
                                padded("Density", kLineLength)};
  std::array<int, 2> scl{1, 1};
  std::array<float, 1> par{par1};
  int npar = 1;
  int st = 0;
  EFFUND("PUT", padded(name, kNameLength), FText(t), TextArray(std::span<std::string>(text)), scl,
         npar, par, st);
  // The points go in only after the control data were accepted. Only x is tested for null, so a
  // caller must give both columns or neither.
  if (st == 0 && x != nullptr) EFFUNP(padded(name, kNameLength), static_cast<int>(x->size()), *x, *y, st);
  if (st != 0) status = 1;
  return st == 0;
}

// Serves the action code when the database holds the table of functions;
// status 1 when it does not.
void serveFunctions(std::string_view routine, std::string_view action, std::span<const EfAction> table,
                    int& status) {
  // This test comes before any handler runs, since functionType dereferences funFields()
  // unchecked.
  if (funFields() == nullptr) {
    status = 1;
    return;
  }
  efServe(routine, action, table, status);
}

// ---- earthquake functions ----

struct Earthquake {
  std::string_view defaultType;
  // Parallel to typeCodes: the choice at one index is stored under the code at the same index, so
  // both must be reordered together.
  std::array<std::string_view, 3> types;
  std::array<std::string_view, 3> typeCodes;
  // The number of entries in use, counted from the front. Damping uses 2, which keeps its empty
  // third entry out of the search.
  int count;
  std::string_view what;        // in the reports
  std::string_view created;     // "Earthquake DAMPING function"
  EfNamed listed;               // the list that offers it
};

constexpr Earthquake kDamping{"Constant",
                              {"Constant", "Frequency Dependent", ""},
                              {"EQU-DMP-CON", "EQU-DMP-FRQ", ""},
                              2,
                              "earthquake damping function",
                              "Earthquake DAMPING function",
                              EfNamed::EarthquakeDamping};
constexpr Earthquake kSpectrum{"Displacement",
                               {"Acceleration", "Displacement", "Velocity"},
                               {"EQU-SPC-ACC", "EQU-SPC-DIS", "EQU-SPC-VEL"},
                               3,
                               "earthquake spectrum",
                               "Earthquake spectrum function",
                               EfNamed::EarthquakeSpectrum};

void earthquakeDefaults(const Earthquake& e, int& status) {
  // Each call has its own status, so all three fields are attempted even when one fails, and a
  // single failure still gives status 1.
  int st1 = 0, st2 = 0;
  const int st = efPutAlt("Type", e.defaultType);
  AIUNDF("Freq", st1);
  AIUNDF("Value", st2);
  if (st != 0 || st1 != 0 || st2 != 0) status = 1;
}

void createEarthquake(const Earthquake& e, int& status) {
  std::string name, description, choice;
  if (efGetText("Name", name, kNameLength) != 0) {
    status = 1;
    return;
  }
  if (!nameFree(name, status)) return;
  // The row about to be created adds one entry to the list that offers it, so room for one more is
  // required before anything is written.
  if (!efListHasRoom(e.listed, 1)) {
    efRefuse(status);
    return;
  }
  if (efGetText("Descr", description, kLineLength) != 0 ||
      efGetText("Type", choice, kAltLength) != 0) {
    status = 1;
    return;
  }
  // The position found counts from 1; anything outside 1 to count is treated as an unreadable
  // choice.
  const int kind = TXFIND(trimmedView(choice), std::span<const std::string_view>(e.types), e.count);
  if (kind < 1 || kind > e.count) {
    status = 1;
    return;
  }
  // For the spectrum, "Velocity" is position 3, hence index 2 and "EQU-SPC-VEL".
  const std::string_view type = e.typeCodes[static_cast<std::size_t>(kind - 1)];
  // Constant damping has no points: its coefficient is stored as the parameter of the row, and
  // null columns make writeFunction skip the points.
  if (type == "EQU-DMP-CON") {
    float coefficient = 0.0f;
    if (efGetReal("Coeff", coefficient) != 0) {
      status = 1;
      return;
    }
    if (!writeFunction(name, type, description, "Angular frequency", coefficient, nullptr, nullptr,
                       status))
      return;
  } else {
    std::vector<float> freq, value;
    // The message is split over two lines: "The" ends the first, and the second continues with the
    // text of the kind, as in "earthquake spectrum is not stored".
    if (!readPoints("Freq", "Value", kMaxPoints, "No wave frequencies specified. The",
                    std::string(e.what) + " is not stored", freq, value, status))
      return;
    // With points the parameter is their number, so 25 pairs store 25.0; every count up to
    // kMaxPoints is exact in a float.
    if (!writeFunction(name, type, description, "Angular frequency",
                       static_cast<float>(value.size()), &freq, &value, status))
      return;
  }
  MSGPUT(e.created);
  MSGAPT(1, trimmedView(name));
  MSGAPT(1, "is created.");
  MSGUSE(0);
}

// ---- wave spreading functions ----

constexpr std::array<std::string_view, 2> kSpreadingTypes{"Cosine Power", "User Defined"};
constexpr std::string_view kCosine = "WAV-SPR-COS";
constexpr std::string_view kUser = "WAV-SPR-USER";

void reportNoSpreading(std::string_view name, int& status) {
  MSGPUT("Wave spreading function $$$$$$$$ does not exist");
  MSGFTX(trimmedView(name));
  MSGUSE(2);
  efRefuse(status);
}

// The spreading function of that name for a change or a display: false
// (reported) when there is none or the name holds a function of another
// kind.
bool spreadingFunction(std::string_view name, std::string& type, int& status) {
  if (!functionType(name, type)) {
    reportNoSpreading(name, status);
    return false;
  }
  // Trimming matters: "WAV-SPR-USER" comes back with four trailing blanks and would not equal the
  // constant.
  const std::string_view t = trimmedView(type);
  if (t == kCosine || t == kUser) return true;
  reportTaken(name, type, status);
  return false;
}

// Serves the opening of both the create and the change dialog. The status calls for the three
// cleared fields run even when setting the type or the power failed.
void spreadingDefaults(int& status) {
  int st1 = 0, st2 = 0, st3 = 0;
  const bool ok = efPutAlt("Type", kSpreadingTypes[0]) == 0 && efPutInt("Power", 2) == 0;
  AIUNDF("Descr", st1);
  AIUNDF("Dir", st2);
  AIUNDF("Weight", st3);
  if (!ok || st1 != 0 || st2 != 0 || st3 != 0) status = 1;
}

void showSpreading(int& status) {
  std::string name, type;
  if (efGetText("Name", name, kNameLength) != 0) {
    status = 1;
    return;
  }
  if (!spreadingFunction(name, type, status)) return;
  std::vector<std::string> text = blankLines();
  std::array<int, 2> scl{};
  std::array<float, 1> par{};
  int npar = 1;
  int st = 0;
  // The call also overwrites type, and the branch below goes by that value.
  EFFUND("GET", padded(name, kNameLength), FText(type), TextArray(std::span<std::string>(text)),
         scl, npar, par, st);
  if (st != 0) {
    status = 1;
    return;
  }
  bool ok = true;
  int st1 = 0, st2 = 0;
  if (trimmedView(type) == kCosine) {
    // The power is kept as a real and shown as the nearest integer. A parameter that is not finite
    // shows as 0, because lround has no defined result for it.
    ok = efPutAlt("Type", kSpreadingTypes[0]) == 0 &&
         efPutInt("Power", std::isfinite(par[0]) ? static_cast<int>(std::lround(par[0])) : 0) == 0;
    // The fields of the other type are cleared, so values of a function shown earlier cannot be
    // mistaken for this one's.
    AIUNDF("Dir", st1);
    AIUNDF("Weight", st2);
  } else {
    std::vector<float> dir(kFunMaxValues), weight(kFunMaxValues);
    int n = 0;
    EFFUNG(padded(name, kNameLength), n, dir, weight, st);
    // The declared number of points is held within what was actually read: 12 declared with 10
    // read shows 10, and a failed read shows none.
    const long declared = std::isfinite(par[0]) ? std::lround(par[0]) : 0;
    const int points = static_cast<int>(std::clamp<long>(declared, 0, st == 0 ? n : 0));
    dir.resize(static_cast<std::size_t>(points));
    weight.resize(static_cast<std::size_t>(points));
    for (float& d : dir) d *= kRadiansToDegrees;
    AIUNDF("Power", st1);
    ok = efPutAlt("Type", kSpreadingTypes[1]) == 0 && efPutReals("Dir", dir) &&
         efPutReals("Weight", weight);
  }
  // The description is put last, and only when everything before it succeeded.
  if (!ok || st1 != 0 || st2 != 0 || efPutText("Descr", text[0]) != 0) status = 1;
}

void storeSpreading(bool create, int& status) {
  std::string name, description, choice;
  if (efGetText("Name", name, kNameLength) != 0 ||
      efGetText("Descr", description, kLineLength) != 0 ||
      efGetText("Type", choice, kAltLength) != 0) {
    status = 1;
    return;
  }
  const int kind = TXFIND(trimmedView(choice), std::span<const std::string_view>(kSpreadingTypes), 2);
  if (kind != 1 && kind != 2) {
    status = 1;
    return;
  }
  std::string type;
  // The two modes need opposite things of the name: a create needs one that no function holds, a
  // change needs one that already holds a spreading function of either type. The type chosen in
  // the dialog may differ from the stored one.
  if (create ? !nameFree(name, status) : !spreadingFunction(name, type, status)) return;
  // A change reuses its row and adds no entry to the list, so only a create needs room.
  if (create && !efListHasRoom(EfNamed::SpreadingFunction, 1)) {
    efRefuse(status);
    return;
  }
  if (kind == 1) {
    int power = 0;
    if (efGetInt("Power", power) != 0) {
      status = 1;
      return;
    }
    // The result is not tested because nothing follows; a failure reaches the caller through
    // status.
    writeFunction(name, kCosine, description, "Wave direction", static_cast<float>(power), nullptr,
                  nullptr, status);
    return;
  }
  std::vector<float> dir, weight;
  if (!readPoints("Dir", "Weight", kMaxSpreadingPoints, "No wave directions specified",
                  "The wave spreading function is not stored", dir, weight, status))
    return;
  // Converted after the sort; the factor is positive, so the ascending order holds. A direction of
  // 90 degrees is stored as about 1.5708, and showSpreading turns it back.
  for (float& d : dir) d *= kDegreesToRadians;
  // The count stored as parameter is what showSpreading later reads as the declared number of
  // points.
  writeFunction(name, kUser, description, "Wave direction", static_cast<float>(weight.size()), &dir,
                &weight, status);
}

}  // namespace

void EFCEQD(std::string_view action, int& status) {
  static constexpr std::array<EfAction, 3> kActions{{
      {"Cre+EqD+Upd", [](int& st) { earthquakeDefaults(kDamping, st); }},
      {"Cre+EqD+Nam+Acc", checkNewName},
      {"Cre+EqD+Acc", [](int& st) { createEarthquake(kDamping, st); }},
  }};
  serveFunctions("EFCEQD", action, kActions, status);
}

void EFCEQS(std::string_view action, int& status) {
  static constexpr std::array<EfAction, 3> kActions{{
      {"Cre+EqS+Upd", [](int& st) { earthquakeDefaults(kSpectrum, st); }},
      {"Cre+EqS+Nam+Acc", checkNewName},
      {"Cre+EqS+Acc", [](int& st) { createEarthquake(kSpectrum, st); }},
  }};
  serveFunctions("EFCEQS", action, kActions, status);
}

void EFCWSF(std::string_view action, int& status) {
  // Create and change share the handlers for defaults and storing; the flag given to
  // storeSpreading is what separates the two Acc codes.
  static constexpr std::array<EfAction, 7> kActions{{
      {"Cre+WSF+Upd", spreadingDefaults},
      {"Cha+WSF+Upd", spreadingDefaults},
      {"Cha+WSF+Nam+Fil",
       [](int& st) {
         // "WAV-SPR" is the common beginning of the cosine and user-defined type codes.
         if (!efPutNames("Name", efListNames("FUN.NAM", "WAV-SPR", kEfMaxNames, kNameLength))) st = 1;
       }},
      {"Cha+WSF+Nam+Upd", showSpreading},
      {"Cre+WSF+Nam+Acc", checkNewName},
      {"Cre+WSF+Acc", [](int& st) { storeSpreading(true, st); }},
      {"Cha+WSF+Acc", [](int& st) { storeSpreading(false, st); }},
  }};
  serveFunctions("EFCWSF", action, kActions, status);
}

}  // namespace wr
