// fatigue/eflib.cpp: the module's frame: version record, registration,
// directory bracket, settings, callbacks and dispatch.
#include "fatigue/eflib.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "common/ai_services.h"
#include "common/callit.h"
#include "common/messag.h"
#include "common/versions.h"
#include "database/dalib.h"
#include "database/ds.h"
#include "fatigue/efcmds.h"
#include "fatigue/efdialog.h"
#include "fatigue/efdisplay.h"
#include "fatigue/eflists.h"
#include "ui/framework/base/binding.h"

namespace wr {
namespace {

// The bracket's memory between an "EF" and its "RESET". The saved unit and directory mean
// something only while switched is true, and one flag holds the state, so brackets do not nest by
// count.
struct EfDirState {
  int moduleDir = -1;  // -1: not known yet
  int dbUnit = 0;
  int savedUnit = 0;
  int savedDir = 0;
  bool switched = false;
};

// One instance serves the whole process, so every caller of EFSDIR shares the same bracket. It is
// built on first use, with the module directory unknown.
EfDirState& state() {
  static EfDirState s;
  return s;
}

// The current directory becomes the module directory (none is current:
// it stays unknown).
void takeCurrentDirectory() {
  EfDirState& s = state();
  int unit = 0;
  int dir = 0;
  DSGDIR(unit, dir);
  // A directory number of 0 or less changes nothing, so a module directory learnt earlier survives
  // a call made while no directory is current.
  if (dir > 0) {
    s.moduleDir = dir;
    s.dbUnit = unit;
  }
}

// First use of the bracket: the module directory is the named-settings
// store's directory.
void learnModuleDirectory() {
  int value = 0;
  DASDIR("DA", value);
  if (value != 0) {
    MSGPUT("PROGRAMMING ERROR:");
    MSGAPT(1, "EFSDIR cannot be called with an option other");
    MSGAPT(1, "than INSTALL before DASDIR has been");
    MSGAPT(1, "called with the INSTALL option.");
    MSGSYS("EFSDIR");
  }
  // Must run between the two DASDIR calls: "DA" has made the store's directory current, and
  // "RESET" gives the caller's directory back.
  takeCurrentDirectory();
  DASDIR("RESET", value);
}

// ---- dispatch ----

struct Route {
  // Matched exactly, case included. "Def+RFC+Upd" yields "RFC", which no table lists, so that code
  // passes on to the whole-code handler.
  std::string_view object;  // characters 5 to 7 of the action code
  EfCommand routine;
};

constexpr std::array<Route, 8> kAssign{{{"EqD", EFAEQD},
                                        {"EqS", EFAEQS},
                                        {"WDP", EFAWDP},
                                        {"WSS", EFAWSS},
                                        {"WSF", EFAWSF},
                                        {"WSt", EFAWST},
                                        {"IWa", EFAINW},
                                        {"SNT", EFASNT}}};
constexpr std::array<Route, 5> kCreate{
    {{"EqD", EFCEQD}, {"EqS", EFCEQS}, {"WSF", EFCWSF}, {"WSt", EFCWST}, {"SNC", EFCSNC}}};
// Each table has its own codes: "WSt" is known to the assign and create tables but not here, where
// "WaS" and "Spr" appear instead. A code missing from its callback's table is reported as illegal
// unless a whole-code handler takes it.
constexpr std::array<Route, 5> kDelete{
    {{"EqD", EFDLQD}, {"EqS", EFDLQS}, {"Spr", EFDLSP}, {"WaS", EFDLWS}, {"SNC", EFDLSN}}};

// A binding call of the rainflow dialog (EFCASS) that failed is reported in
// the module's manner; true when it succeeded.
bool bound(std::string_view routine, int status) {
  if (status == 0) return true;
  MSGPUT("S/R EFCASS, Call to $$$$$$, Status = $$$$$");
  // The values go in the order of the $ fields: first the routine name, then the status.
  MSGFTX(routine);
  MSGFIN(status);
  MSGUSE(2);
  return false;
}

constexpr int kAlternativeLength = 18;

// Fills the rainflow-counting dialog from the settings.
void fillRainflow(int& status) {
  // The four settings are read before any field is filled. A field that fails does not stop the
  // later ones; the status becomes 1 if at least one failed.
  int option = 0;
  float timeStep = 0.0f;
  int steps = 0;
  int seed = 0;
  DAGEIC("RAINFLOW OPTION", option);
  DAGERC("RAINFLOW TIME STEPS", timeStep);
  DAGEIC("RAINFLOW NOF STEPS", steps);
  DAGEIC("RAINFLOW SEED", seed);
  bool ok = true;
  int st = 0;
  XSPALT("RFOpt", padded(option != 0 ? "On" : "Off", kAlternativeLength), st);
  // bound stands on the left of && so that it runs even when ok is already false. The other way
  // round, the first failure would silence the reports of the later ones.
  ok = bound("XSPALT", st) && ok;
  XSPREA("TimStp", timeStep, st);
  ok = bound("XSPREA", st) && ok;
  XSPINT("StpNum", steps, st);
  ok = bound("XSPINT", st) && ok;
  XSPINT("Seed", seed, st);
  ok = bound("XSPINT", st) && ok;
  status = ok ? 0 : 1;
}

// Stores the rainflow-counting dialog: every field is read first, and
// nothing is stored when one of them cannot be read.
void acceptRainflow(int& status) {
  std::string choice(kAlternativeLength, ' ');
  int st = 0;
  XSGALT("RFOpt", FText(choice), st);
  if (!bound("XSGALT", st)) {
    status = 1;
    return;
  }
  // Anything but "Off" counts as on. The trim is needed because the choice comes back in an
  // 18-character field padded with blanks.
  const bool on = trimmedView(choice) != "Off";
  float timeStep = 0.0f;
  int steps = 0;
  int seed = 0;
  if (on) {
    bool ok = true;
    XSGREA("TimStp", timeStep, st);
    ok = bound("XSGREA", st) && ok;
    XSGINT("StpNum", steps, st);
    ok = bound("XSGINT", st) && ok;
    XSGINT("Seed", seed, st);
    ok = bound("XSGINT", st) && ok;
    if (!ok) {
      status = 1;
      return;
    }
  }
  DACHIC("RAINFLOW OPTION", on ? 1 : 0);
  // With the option off, only the option itself is stored. The time step, number of steps and seed
  // keep their former settings and reappear when the dialog is next filled.
  if (on) {
    DACHRC("RAINFLOW TIME STEPS", timeStep);
    DACHIC("RAINFLOW NOF STEPS", steps);
    DACHIC("RAINFLOW SEED", seed);
  }
  status = 0;
}

// The result says only whether the code was recognised; success or failure travels in status. An
// accept that fails therefore returns true with status 1, and serve does not report it as illegal
// as well.
bool rainflowDialog(std::string_view action, int& status) {
  const std::string_view code = trimmedView(action);
  if (code == "Def+RFC+Upd" || code == "+RFC+Upd") {
    fillRainflow(status);
    return true;
  }
  if (code == "Def+RFC+Acc" || code == "+RFC+Acc") {
    acceptRainflow(status);
    return true;
  }
  return false;
}

// Serves the action codes a callback answers as a whole (the rainflow
// dialog, the lists); false when it does not answer the code.
using WholeCodes = bool (*)(std::string_view action, int& status);

// The contract of every callback: the work between "EF" and "RESET".
void serve(std::string_view callback, FText actionText, int& status, std::span<const Route> routes,
           WholeCodes whole) {
  status = 0;
  const std::string_view action = view(actionText);
  int st = 0;
  EFSDIR("EF", st);
  if (st != 0) {
    // Never work on the module's objects in another data set.
    MSGPUT("S/R $$$$$$, Call to EFSDIR, Status = $$$$$");
    MSGFTX(callback);
    MSGFIN(st);
    MSGUSE(2);
    status = 1;
    EFSDIR("RESET", st);
    return;
  }
  // A code shorter than 7 characters gives an empty object, which matches no route. "+RFC+Upd" has
  // 8 and gives "+Up", also unmatched, so rainflowDialog still sees it whole.
  const std::string_view object = action.size() >= 7 ? action.substr(4, 3) : std::string_view();
  const auto route =
      std::find_if(routes.begin(), routes.end(), [&](const Route& r) { return r.object == object; });
  if (route != routes.end()) {
    route->routine(action, status);
  } else if (whole == nullptr || !whole(action, status)) {
    efReportIllegal(callback, action);
    status = 1;
  }
  // Runs after the routine whatever its outcome. It writes to st, not status, so the routine's own
  // status reaches the caller.
  EFSDIR("RESET", st);
}

}  // namespace

void VERSION_2(FText key, FText title, FText version, FText impupd, FText notes, FText date) {
  fillVersionRecord("EFLIB", "Environment and Fatigue module", "D3.5-5", releaseDateOf(__DATE__), key,
                    title, version, impupd, notes, date);
}

void registerEflibVersion() { AIRGCB(1, asAiRoutine(&VERSION_2), "VERSION_2"); }

// The name string and the function are separate arguments that the compiler cannot compare, so
// keep each pair in step when adding or renaming a callback.
void EFREGC() {
  AIRGCB(1, asAiRoutine(&EFCASS), "EFCASS");
  AIRGCB(1, asAiRoutine(&EFCCRE), "EFCCRE");
  AIRGCB(1, asAiRoutine(&EFCDEL), "EFCDEL");
  AIRGCB(1, asAiRoutine(&EFCDIS), "EFCDIS");
  AIRGCB(1, asAiRoutine(&EFCPRI), "EFCPRI");
  AIRGCB(1, asAiRoutine(&EFCLST), "EFCLST");
}

// Status is 0 when done, -1 when the module directory is unknown, -2 for an unknown option and -3
// when the switch did not take effect.
void EFSDIR(std::string_view option, int& status) {
  EfDirState& s = state();
  status = 0;
  const std::string_view opt = trimmedView(option);
  // Every option except INSTALL triggers this, and it is tried again on each call while the
  // directory stays unknown.
  if (s.moduleDir == -1 && opt != "INSTALL") learnModuleDirectory();
  if (opt == "EF") {
    // A second "EF" must not save again. With caller directory 3 and module directory 7, it would
    // save 7, and "RESET" would then stay in 7. The first "RESET" ends the bracket for both.
    if (s.switched) return;
    DSGDIR(s.savedUnit, s.savedDir);
    if (s.moduleDir == -1) {
      status = -1;
      return;
    }
    // Set even when the caller is already in the module directory, so that "RESET" finds an open
    // bracket; it then closes it without changing directory.
    s.switched = true;
    if (s.moduleDir == s.savedDir) return;
    int st = 0;
    DSSDIR(s.dbUnit, s.moduleDir, st);
    int unit = 0;
    int dir = 0;
    DSGDIR(unit, dir);
    // The directory is read back as well as the status checked. On failure the flag is cleared,
    // which makes a following "RESET" do nothing.
    if (st != 0 || dir != s.moduleDir) {
      s.switched = false;
      status = -3;
    }
  } else if (opt == "RESET") {
    if (!s.switched) return;
    s.switched = false;
    if (s.savedDir == s.moduleDir) return;
    int st = 0;
    DSSDIR(s.savedUnit, s.savedDir, st);
  } else if (opt == "INSTALL") {
    takeCurrentDirectory();
  } else {
    status = -2;
  }
}

void EFINCD(int& status) {
  status = 0;
  struct Setting {
    std::string_view key;
    // Selects which one of text, ival and rval is used; the other two are fillers. A kind other
    // than 'T' or 'I' is taken as real.
    char kind;  // 'T' text, 'I' integer, 'R' real
    std::string_view text;
    int ival;
    float rval;
  };
  static constexpr std::array<Setting, 19> kSettings{{
      {"DISPLAY ID Name", 'T', " ", 0, 0.0f},
      {"SN CURVE SOCIETY", 'T', "HLX", 0, 0.0f},
      {"SN CURVE GROUP", 'T', "Older", 0, 0.0f},
      {"ABSCISSA AXIS", 'I', {}, 1, 0.0f},
      {"ORDINATE VALUES", 'I', {}, 1, 0.0f},
      {"RAINFLOW OPTION", 'I', {}, 0, 0.0f},
      {"RAINFLOW NOF STEPS", 'I', {}, 14, 0.0f},
      {"RAINFLOW SEED", 'I', {}, 123456, 0.0f},
      // Kept apart from "RAINFLOW NOF STEPS" by the store (database/dalib.h).
      {"RAINFLOW NOF STEPS TIME", 'I', {}, 0, 0.0f},
      {"TIME HISTORY LOAD CASES", 'I', {}, 0, 0.0f},
      {"RAINFLOW TIME STEPS", 'R', {}, 0, 0.2f},
      {"GRAVITY", 'R', {}, 0, 9.81f},
      {"WATER DENSITY", 'R', {}, 0, 1025.0f},
      {"TOLERANCE HS", 'R', {}, 0, 0.01f},
      {"TOLERANCE TZ", 'R', {}, 0, 0.01f},
      {"TOLERANCE FR", 'R', {}, 0, 0.001f},
      {"TOLER DIR DEG", 'R', {}, 0, 0.005f},
      {"TOLER FROUDE", 'R', {}, 0, 0.0005f},
      {"DISPLAY ID Space", 'R', {}, 0, 1.0f},
  }};
  for (const Setting& d : kSettings) {
    int st = 0;
    if (d.kind == 'T') {
      DADFTC(d.key, d.text, " ", st);
    } else if (d.kind == 'I') {
      DADFIC(d.key, d.ival, " ", st);
    } else {
      DADFRC(d.key, d.rval, " ", st);
    }
    // Stops at the first setting that cannot be defined; those before it in the table stay
    // defined.
    if (st != 0) {
      status = 1;
      return;
    }
  }
}

void EFCASS(FText action, int& status) {
  serve("EFCASS", action, status, kAssign, rainflowDialog);
}
void EFCCRE(FText action, int& status) { serve("EFCCRE", action, status, kCreate, nullptr); }
void EFCDEL(FText action, int& status) { serve("EFCDEL", action, status, kDelete, nullptr); }
void EFCDIS(FText action, int& status) {
  // The empty route list sends every code to the lambda. It always returns true, so serve never
  // reports a code as illegal here. It must capture nothing, or it could not convert to the plain
  // function pointer WholeCodes.
  serve("EFCDIS", action, status, {}, [](std::string_view code, int& st) {
    efDisplayCommand(code, st);
    return true;
  });
}
void EFCPRI(FText action, int& status) {
  serve("EFCPRI", action, status, {}, [](std::string_view code, int& st) {
    efPrintCommand(code, st);
    return true;
  });
}
// Unlike the display and print callbacks, efFillList returns its own verdict, so a code it
// declines is reported as illegal.
void EFCLST(FText action, int& status) { serve("EFCLST", action, status, {}, efFillList); }

// Call it outside a bracket, since the saved directory is forgotten, not restored. The next EFSDIR
// call learns the module directory afresh.
void resetEflibForTest() { state() = EfDirState{}; }

}  // namespace wr
