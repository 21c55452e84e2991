// fatigue/efcpri.cpp: the work of the module's PRINT callback EFCPRI: the
// name lists and the opening of its dialogs, and the prints of the chosen
// wave spectra, spreading function, earthquake functions, wave statistics
// and S-N curves (fatigue/efprints.h) on the current print destination.
//
// A print that fails (a print-module call refused, reported) refuses the
// command; one the user stopped, or one whose object is incomplete, does
// not.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "common/messag.h"
#include "common/txtlib.h"
#include "database/dalib.h"
#include "database/ds.h"
#include "database/dsx.h"
#include "fatigue/efaccess.h"
#include "fatigue/efcmds.h"
#include "fatigue/efdialog.h"
#include "fatigue/efprints.h"
#include "fatigue/efprtable.h"
#include "fatigue/sncurve.h"
#include "fatigue/wstat.h"

namespace wr {
namespace {

// These widths size the blank-padded buffers that efGetText fills, which is why choices are passed
// through trimmedView before they are compared with a literal.
constexpr int kNameLength = 8;
constexpr int kAltLength = 20;
constexpr int kSpecLength = 30;

// The initial values are what a print uses wherever a DAGEIC or DAGERC call leaves its argument
// unchanged.
struct Settings {
  int orientation = 1;
  int destination = 1;
  float gravity = 9.81f;
};

// Each command that needs these reads them once, before its loop, so all objects of one selection
// are printed with the same values.
Settings settings() {
  Settings s;
  DAGEIC("PRINT ORIENT", s.orientation);
  DAGEIC("PRINT DESTIN", s.destination);
  DAGERC("GRAVITY", s.gravity);
  return s;
}

// The outcome of the prints of a selection: a print that failed refuses
// the command; a stop or an incomplete object ends the loop only.
struct Outcome {
  // A reference to the command's own status, so next() refuses the command without the caller
  // copying anything back.
  int& status;
  // False when the loop ends.
  bool next(int printStatus) {
    // A status of 2 sets the command's status to 1 and ends the loop; -1 ends the loop and leaves
    // the command's status alone; 0 goes on. The command's status is never set back to 0 here.
    if (printStatus > 0) status = 1;
    return printStatus == 0;
  }
};

// The function named in the field "Name"; false (status 1) when the field
// cannot be read or no function has the name (reported).
bool chosenFunction(std::string& name, EfFunction& f, int& status) {
  if (efGetText("Name", name, kNameLength) != 0) {
    status = 1;
    return false;
  }
  f = efFunction(name, 1);
  if (f.status != 0) status = 1;
  return f.status == 0;
}

// The spacing field gets its default of 30 only for WAV-SPR-COS, the same type for which
// printSpreading reads it. The two tests must stay alike.
void showSpreading(int& status) {
  std::string name;
  EfFunction c;
  if (!chosenFunction(name, c, status)) return;
  int st = 0;
  if (c.type == "WAV-SPR-COS") {
    AIVALD("Space", -1, st);
    // The put is skipped when AIVALD failed, so that the first failure is not overwritten by a
    // later 0.
    if (st == 0) st = efPutReal("Space", 30.0f);
  } else {
    AIVALD("Space", 0, st);
  }
  if (st != 0) status = 1;
}

void printEarthquake(bool damping, int& status) {
  std::vector<std::string> names;
  if (!efSelection("Name", kNameLength, "No earthquake spectra selected", names, status)) return;
  const Settings s = settings();
  Outcome o{status};
  for (const std::string& name : names) {
    int st = 0;
    if (damping) {
      const EfFunction c = efFunction(name, 1);
      // A name without a function refuses the command and ends it at once; functions earlier in
      // the selection have already been printed by then.
      if (c.status != 0) {
        status = 1;
        return;
      }
      // EFPRDM takes the function's first text and first parameter directly, so this type needs
      // the record read above. Other damping types go by name through EFPRSP, as the spectra do.
      if (c.type == "EQU-DMP-CON") {
        EFPRDM(s.destination, name, c.text[0], c.par[0], st);
      } else {
        EFPRSP(0, s.destination, name, st);
      }
    } else {
      EFPRSP(0, s.destination, name, st);
    }
    if (!o.next(st)) return;
  }
}

void printSpectra(int& status) {
  std::string choice;
  if (efGetText("Spec", choice, kSpecLength) != 0) {
    status = 1;
    return;
  }
  const Settings s = settings();
  // Result 2 is the second choice, "Dump Spectrum", which prints the single spectrum in SName. Any
  // other result goes on to the tables of the list MName.
  if (TXFIND(trimmedView(choice), {"Spectrum Statistics", "Dump Spectrum"}, 2) == 2) {
    std::string name;
    if (efGetText("SName", name, kNameLength) != 0) {
      status = 1;
      return;
    }
    int st = 0;
    EFPRSP(1, s.destination, name, st);
    // Nothing follows this print, so next() is called only for its effect on status.
    Outcome{status}.next(st);
    return;
  }
  std::vector<std::string> names;
  if (!efSelection("MName", kNameLength, "No wave spectra selected", names, status)) return;
  // The type of each spectrum, read once; a missing one is reported once
  // and printed in no table.
  std::vector<std::string> types;
  // types[i] must belong to names[i], so a failed lookup still pushes an entry. The empty text
  // matches nothing in kOrder.
  for (const std::string& name : names) {
    const EfFunction c = efFunction(name, 1);
    types.push_back(c.status == 0 ? c.type : std::string());
  }
  // This list sets the order of the tables, whatever the order of selection. A type that is not
  // listed here is printed in no table, so a new spectrum type needs an entry.
  static constexpr std::array<std::string_view, 7> kOrder{
      "WAV-SPC-PM",   "WAV-SPC-JONSWAP", "WAV-SPC-GAMMA", "WAV-SPC-USER",
      "WAV-SPC-TH",   "WAV-SPC-OCHIHUBB", "WAV-SPC-ISSC"};
  Outcome o{status};
  // One pass per type groups the spectra. With types JONSWAP, PM, JONSWAP selected, the PM pass
  // calls EFPRSS 1 and 2 for the second name; the JONSWAP pass then calls 1 for the first name and
  // 2 for the first and third.
  for (const std::string_view type : kOrder) {
    bool begun = false;
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (types[i] != type) continue;
      int st = 0;
      if (!begun) {
        EFPRSS(1, names[i], st);
        begun = true;
        if (!o.next(st)) return;
      }
      // The spectrum that began the table is also printed here: call 1 comes in addition to its
      // call 2, not in place of it.
      EFPRSS(2, names[i], st);
      if (!o.next(st)) return;
    }
    int st = 0;
    EFPRSS(3, names.back(), st);
    if (!o.next(st)) return;
  }
}

void printSpreading(int& status) {
  std::string name;
  EfFunction c;
  if (!chosenFunction(name, c, status)) return;
  float spacing = 0.0f;
  // The field is read only for the cosine type; for the others the test stops at the type and a
  // spacing of 0 is passed on.
  if (c.type == "WAV-SPR-COS" && efGetReal("Space", spacing) != 0) {
    status = 1;
    return;
  }
  const Settings s = settings();
  int st = 0;
  EFPRSF(name, s.orientation, spacing, st);
  Outcome{status}.next(st);
}

void printStatistics(int& status) {
  std::vector<std::string> names;
  if (!efSelection("Name", kNameLength, "No wave statistics selected", names, status)) return;
  const WstFields* w = wstFields();
  if (w == nullptr) return;
  const Settings s = settings();
  Outcome o{status};
  for (const std::string& name : names) {
    const int iarec = wsFindRow(name);
    // A selected name that no longer has a row is skipped and does not refuse the command.
    if (iarec == JNOADR) continue;
    // The buffer has its full 16 characters before the read because FText works on the string's
    // existing storage. Since at most 16 characters of the type come back, the kWsAllParam
    // constant is cut to 16 below; compared whole, a longer constant could never match.
    std::string type(16, ' ');
    int nchar = 16;
    DSXC1(JGET, w->table, iarec, w->typ, FText(type), nchar);
    const std::string_view t = trimmedView(type);
    int st = 0;
    if (t == kWsNordenstrom) {
      EFPRNO(name, s.gravity, st);
    } else if (t == kWsScatter) {
      EFPRSC(name, s.destination, st);
    } else if (t == kWsIssc) {
      EFPRIS(name, s.destination, st);
    } else if (t == kWsAllParam.substr(0, 16)) {
      EFPRAP(name, s.destination, st);
    } else if (t == kWsHsTp) {
      EFPRTP(name, s.destination, st);
    } else {
      // A type with no print routine is passed over and the next name is tried.
      continue;
    }
    if (!o.next(st)) return;
  }
}

// With sorted set, the list field read depends on the society: HLX with group RP-K417-2010 gives
// "NameRP-K417-2010", HLX with a group not singled out below gives "NameHLX". Unsorted, the field
// is plain "Name".
void printCurves(bool sorted, int& status) {
  std::string field = "Name";
  if (sorted) {
    std::string society, group;
    if (efGetText("SNSoc", society, kAltLength) != 0) {
      status = 1;
      return;
    }
    // The padding must go before the comparison and before the text becomes part of a field name,
    // or neither would match.
    society = std::string(trimmedView(society));
    if (society == "HLX") {
      if (efGetText("SNGrpHLX", group, kAltLength) != 0) {
        status = 1;
        return;
      }
      group = std::string(trimmedView(group));
      // These two groups have name lists of their own, so the group takes the society's place,
      // both in the field name and in the value passed for SN CURVE SOCIETY.
      if (group == "RP-K417-2010" || group == "CN-41.3-2010") society = group;
      DACHTC("SN CURVE GROUP", group);
    }
    field += society;
    DACHTC("SN CURVE SOCIETY", society);
  }
  std::vector<std::string> names;
  if (!efSelection(field, kSnNameLength, "No SN-curves selected", names, status)) return;
  Outcome o{status};
  int st = 0;
  // EFPRSN is called with 1 first, 2 for each curve and 3 last. efSelection has returned true, so
  // names is not empty and front() and back() are valid.
  EFPRSN(1, names.front(), st);
  if (!o.next(st)) {
    // Call 3 is made even when call 1 ended the print, so each call 1 is paired with a call 3.
    EFPRSN(3, names.back(), st);
    return;
  }
  for (const std::string& name : names) {
    int idir = 0, iarec = -1, found = 0;
    FGCADR("SNC", name, idir, iarec, found);
    // Here found is 0 when the curve has a row; a curve without one is skipped.
    if (found != 0 || iarec < 0) continue;
    EFPRSN(2, name, st);
    // This leaves the loop only, not the function, so that call 3 below still runs after a stop or
    // a failure.
    if (!o.next(st)) break;
  }
  EFPRSN(3, names.back(), st);
}

// The array size must equal the number of rows. A larger size would add entries with an empty code
// and a null work pointer, which a blank action code would match and call. An action that needs no
// work, such as Pri+SNG+Upd, still needs its row, or efServe would report it as illegal.
constexpr std::array<EfAction, 22> kActions{{
    {"Pri+WSP+Upd",
     [](int& st) {
       // Both steps run even if the first fails; either one can set the status to 1.
       if (efPutAlt("Spec", "Spectrum Statistics") != 0) st = 1;
       efMarkUndefined("MName", st);
     }},
    {"Pri+WSF+Upd",
     [](int& st) {
       // A local status is used so that st receives only 1, not AIVALD's own code.
       int s = 0;
       AIVALD("Space", 0, s);
       if (s != 0) st = 1;
     }},
    {"Pri+WSF+Nam+Upd", showSpreading},
    {"Pri+EqS+Upd", [](int& st) { efMarkUndefined("Name", st); }},
    {"Pri+EqD+Upd", [](int& st) { efMarkUndefined("Name", st); }},
    {"Pri+WST+Upd", [](int& st) { efMarkUndefined("Name", st); }},
    {"Pri+SNC+Upd", [](int& st) { efMarkUndefined("Name", st); }},
    {"Pri+SNG+Upd", [](int&) {}},
    {"Pri+EqS+Nam+Fil", [](int& st) { efFillFunctions("Name", "EQU-SPC", st); }},
    {"Pri+EqD+Nam+Fil", [](int& st) { efFillFunctions("Name", "EQU-DMP", st); }},
    {"Pri+WSP+MNm+Fil", [](int& st) { efFillFunctions("MName", "WAV-SPC", st); }},
    {"Pri+WSP+SNm+Fil", [](int& st) { efFillFunctions("SName", "WAV-SPC", st); }},
    {"Pri+WSF+Nam+Fil", [](int& st) { efFillFunctions("Name", "WAV-SPR", st); }},
    {"Pri+WST+Nam+Fil",
     [](int& st) {
       // The blank type prefix lists wave statistics of every type.
       if (!efPutNames("Name", efListNames("WST.NAM", "", kEfMaxNames, kWsNameLength))) st = 1;
     }},
    {"Pri+SNC+Nam+Fil", [](int& st) { efFillCurves("Name", st); }},
    {"Pri+EqS+Acc", [](int& st) { printEarthquake(false, st); }},
    {"Pri+EqD+Acc", [](int& st) { printEarthquake(true, st); }},
    {"Pri+WSP+Acc", printSpectra},
    {"Pri+WSF+Acc", printSpreading},
    {"Pri+WST+Acc", printStatistics},
    {"Pri+SNC+Acc", [](int& st) { printCurves(false, st); }},
    {"Pri+SNG+Acc", [](int& st) { printCurves(true, st); }},
}};

}  // namespace

void efPrintCommand(std::string_view action, int& status) {
  efServe("EFCPRI", action, kActions, status);
}

}  // namespace wr
