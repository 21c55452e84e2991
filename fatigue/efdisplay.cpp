// fatigue/efdisplay.cpp: the work of the module's DISPLAY callback: the
// fields and lists of its dialogs, the drawing each display is drawn in,
// the graphs of the chosen objects, the record of the last display and its
// repeat by PLOT and Refresh.
#include "fatigue/efdisplay.h"

#include <array>
#include <string>
#include <vector>

#include "common/messag.h"
#include "database/dalib.h"
#include "database/ds.h"
#include "database/dsx.h"
#include "drawing/drawing.h"
#include "fatigue/efaccess.h"
#include "fatigue/efdialog.h"
#include "fatigue/efgraphs.h"
#include "fatigue/eflib.h"
#include "fatigue/sncurve.h"
#include "ui/framework/base/app_interface.h"

namespace wr {
namespace {

constexpr int kNameLength = 8;
constexpr int kAltLength = 20;
constexpr std::string_view kGraph = "EFLIB GRAPH";
constexpr std::string_view kPhase = "EFLIB PHASE";
constexpr std::string_view kNames = "DISPLAY ID Mname";

struct DisplayState {
  bool graphMade = false, phaseMade = false;
};

DisplayState& state() {
  static DisplayState s;
  return s;
}

// Makes the graph display unless it was made; false when that failed.
bool madeOnce(bool& made, std::string_view display) {
  if (made) return true;
  int st = 0;
  DWNDIS("GRAPH", display, st);
  made = st == 0;
  return made;
}

bool endsWith(std::string_view s, std::string_view tail) {
  return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// The names the display showed, from position 1 (they replace the last
// display's).
void recordNames(const std::vector<std::string>& names) {
  DADLTA(kNames);
  if (names.empty()) return;
  std::vector<std::string> t(names);
  int st = 0;
  DAPUTA(kNames, static_cast<int>(t.size()), TextArray(std::span<std::string>(t)), 1, st);
}

// ---- the dialogs' fields ----

// The type of the spreading function in "Name"; false (refused, reported)
// when there is none of that name or (status 1) "Name" cannot be read.
bool chosenSpreading(std::string& name, std::string& type, int& status) {
  if (efGetText("Name", name, kNameLength) != 0) {
    status = 1;
    return false;
  }
  type.assign(16, ' ');
  int st = 0;
  EFOTYP("FUN", name, FText(type), st);
  if (st != 0) {
    MSGPUT("There is no Wave Spreading Function called " + std::string(trimmedView(name)));
    MSGPUT(" ");
    MSGUSE(2);
    efRefuse(status);
    return false;
  }
  type = std::string(trimmedView(type));
  return true;
}

void spreadingChosen(int& status) {
  std::string name, type;
  if (!chosenSpreading(name, type, status)) return;
  int st = 0;
  if (type == "WAV-SPR-COS") {
    AIVALD("Space", -1, st);
    if (st == 0) st = efPutReal("Space", 30.0f);
  } else {
    AIVALD("Space", 0, st);
  }
  if (st != 0) status = 1;
}

void spreadingOpened(int& status) {
  efMarkUndefined("Space", status);
  int st = 0;
  AIVALD("Space", 0, st);
  if (st != 0) status = 1;
}

// ---- the displays ----

void displaySpreading(int& status) {
  std::string name, type;
  if (!chosenSpreading(name, type, status)) return;
  const bool cosine = type == "WAV-SPR-COS";
  float spacing = 0.0f;
  if (cosine && efGetReal("Space", spacing) != 0) {
    status = 1;
    return;
  }
  int st = 0;
  EFDWSF(name, spacing, st);
  if (st != 0) {
    status = 1;
    return;
  }
  DACHTC("DISPLAY ID Name", name);
  if (cosine) DACHRC("DISPLAY ID Space", spacing);
}

void displaySpectra(bool earthquake, int& status) {
  std::vector<std::string> names;
  if (!efSelection("MName", kNameLength, "No wave spectra are selected", names, status)) return;
  int st = 0;
  if (earthquake) {
    EFDEQS(static_cast<int>(names.size()), names, st);
  } else {
    EFDWSP(static_cast<int>(names.size()), names, st);
  }
  if (st < 0) {
    status = 1;
    return;
  }
  recordNames(names);
}

// The list field of "SN Curve Sorted": "Name" and the society read (a
// 2010 group of "HLX" standing for it); a field that cannot be read leaves
// the society or group read last, which the settings hold (so that a
// display refused, whose settings are taken back, leaves none of its own).
std::string sortedListField() {
  std::string society(kAltLength, ' ');
  std::string group(kAltLength, ' ');
  DAGETC("SN CURVE SOCIETY", FText(society));
  DAGETC("SN CURVE GROUP", FText(group));
  std::string read;
  if (efGetText("SNSoc", read, kAltLength) == 0) society = read;
  if (trimmedView(society) == "HLX") {
    if (efGetText("SNGrpHLX", read, kAltLength) == 0) group = read;
    const std::string_view g = trimmedView(group);
    if (g == "RP-K417-2010" || g == "CN-41.3-2010") society = group;
  }
  DACHTC("SN CURVE SOCIETY", trimmedView(society));
  DACHTC("SN CURVE GROUP", trimmedView(group));
  return "Name" + std::string(trimmedView(society));
}

void displayCurves(bool sorted, int& status) {
  const std::string field = sorted ? sortedListField() : std::string("MName");
  std::vector<std::string> names;
  if (!efSelection(field, kSnNameLength, "No SN curves are selected", names, status)) return;
  // Names found in no table are left out without a word.
  std::vector<std::string> found;
  for (const std::string& name : names) {
    int idir = 0, iarec = JNOADR, st = 0;
    FGCADR("SNC", name, idir, iarec, st);
    if (st == 0 && iarec != JNOADR) found.push_back(name);
  }
  int st = 0;
  EFDSNC(static_cast<int>(found.size()), found, st);
  if (st < 0) {
    status = 1;
    return;
  }
  recordNames(names);
}

constexpr std::array<EfAction, 18> kCodes{{
    {"Dis+WSP+Upd", [](int& st) { efMarkUndefined("MName", st); }},
    {"Dis+EqS+Upd", [](int& st) { efMarkUndefined("MName", st); }},
    {"Dis+WSF+Upd", spreadingOpened},
    {"Dis+WSF+Nam+Upd", spreadingChosen},
    {"Dis+WST+Upd", [](int& st) { efMarkUndefined("MName", st); }},
    {"Dis+SNC+Upd", [](int& st) { efMarkUndefined("MName", st); }},
    {"Dis+SNG+Upd", [](int&) {}},
    {"Dis+WSP+MNm+Fil", [](int& st) { efFillFunctions("MName", "WAV-SPC", st); }},
    {"Dis+EqS+MNm+Fil", [](int& st) { efFillFunctions("MName", "EQU-SPC", st); }},
    {"Dis+WSF+Nam+Fil", [](int& st) { efFillFunctions("Name", "WAV-SPR", st); }},
    {"Dis+WST+Nam+Fil",
     [](int& st) {
       if (!efPutNames("Name", efListNames("WST.NAM", "", kEfMaxNames, kNameLength))) st = 1;
     }},
    {"Dis+SNC+MNm+Fil", [](int& st) { efFillCurves("MName", st); }},
    {"Dis+WSP+Acc", [](int& st) { displaySpectra(false, st); }},
    {"Dis+EqS+Acc", [](int& st) { displaySpectra(true, st); }},
    {"Dis+WSF+Acc", displaySpreading},
    {"Dis+WST+Acc",
     [](int&) {
       MSGPUT("Sorry, display of wave statistics not programmed");
       MSGUSE(0);
     }},
    {"Dis+SNC+Acc", [](int& st) { displayCurves(false, st); }},
    {"Dis+SNG+Acc", [](int& st) { displayCurves(true, st); }},
}};

}  // namespace

void efDisplayCommand(std::string_view action, int& status) {
  status = 0;
  const std::string_view code = trimmedView(action);
  const bool accept = endsWith(code, "Acc");
  if (accept) {
    int st = 0;
    EFDINI(st);
    if (st != 0) {
      status = 1;
      return;
    }
  }
  efServe("EFCDIS", code, kCodes, status);
  if (accept) {
    if (status == 0) {
      DACHTC("DISPLAY ACTION", code);
      DACHTC("DISPLAY ORIGIN", "EFLIB");
      const std::array<std::string, 2> flags{padded("AllowPlot", 12), padded("Plot", 12)};
      int put = 0, st = 0;
      XSPTVC("SetAppFlag", flags, 2, put, st);
    }
    // What was drawn before a refusal stays in the drawing, which is ended
    // with its frame whatever happened.
    int st = 0;
    DWEDIS(st);
    DWEDRW(st);
  }
}

void EFDINI(int& status) {
  status = 0;
  DisplayState& s = state();
  // Each display is made once; one that failed is tried again next time.
  if (!madeOnce(s.graphMade, kGraph) || !madeOnce(s.phaseMade, kPhase)) {
    status = 1;
    return;
  }
  int st = 0;
  for (const std::string_view display : {kGraph, kPhase}) {
    DWKCUR(-1);
    DWKVEC(-1);
    DWIDIS("GRAPH", display, st);
  }
  st = 0;
  DWSSET(st);
  if (st != 0) {
    status = 1;
    return;
  }
  DWBDRW(st);
  if (st != 0) {
    status = 1;
    return;
  }
  DWBDIS("GRAPH", kGraph, st);
  if (st != 0) {
    DWEDRW(st);
    status = 1;
    return;
  }
  std::string adjust = "Adjust";
  DWOGAD("PUT", FText(adjust));
}

void EFCPLO(std::string_view action, int& status) {
  status = 0;
  int destination = 1;
  DAGEIC("DISP DESTINA", destination);
  const std::string_view code = trimmedView(action);
  if (code != "Plo+Acc" && code != "Fil+Plo+Acc" && code != "Dis+Ref+Acc") {
    efReportIllegal("EFCPLO", code);
    status = 1;
    return;
  }
  std::string last(60, ' ');
  DAGETC("DISPLAY ACTION", FText(last));
  std::string recorded(trimmedView(last));
  if (recorded.empty()) {
    MSGPUT("No display has been performed");
    MSGUSE(2);
    status = 1;
    return;
  }
  if (code.find("Plo+Acc") != std::string_view::npos) DACHIC("DISP DESTINA", 2);
  VkAiClear();
  std::string name(kNameLength, ' ');
  DAGETC("DISPLAY ID Name", FText(name));
  float spacing = 0.0f;
  DAGERC("DISPLAY ID Space", spacing);
  std::vector<std::string> names(kEfMaxNames, std::string(kSnNameLength, ' '));
  int n = 0, gs = 0;
  DAGETA(kNames, kEfMaxNames, 1, n, TextArray(std::span<std::string>(names)), gs);
  names.resize(static_cast<std::size_t>(std::clamp(n, 0, kEfMaxNames)));
  for (std::string& s : names) s = std::string(trimmedView(s));
  int st = efPutText("Name", trimmedView(name));
  if (st == 0) st = efPutReal("Space", spacing);
  if (st == 0) {
    if (names.empty()) {
      AIUNDF("MName", st);
    } else if (!efPutNames("MName", names)) {
      st = 1;
    }
  }
  if (st != 0) {
    status = 1;
  } else {
    // A display by society and group is repeated from the names it showed.
    if (recorded == "Dis+SNG+Acc") recorded = "Dis+SNC+Acc";
    std::string c = padded(recorded, 60);
    EFCDIS(FText(c), status);
  }
  DACHIC("DISP DESTINA", destination);
}

void EFOTYP(std::string_view table, std::string_view name, FText type, int& status) {
  status = 0;
  putText(type, "");
  const std::string t(trimmedView(table));
  int idtab = 0, nam = 0, typ = 0;
  if (!efLookUpField(t + ".NAM", idtab, nam) || !efLookUpField(t + ".TYP", idtab, typ)) {
    status = -1;
    return;
  }
  const int iarec = efFindByKey(idtab, nam, padded(name, kNameLength));
  if (iarec == JNOADR) {
    status = 1;
    return;
  }
  std::string value(16, ' ');
  int nchar = 16;
  DSXC1(JGET, idtab, iarec, typ, FText(value), nchar);
  putText(type, value);
}

void resetEfDisplayForTest() { state() = DisplayState{}; }

}  // namespace wr
