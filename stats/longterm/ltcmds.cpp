// stats/longterm/ltcmds.cpp: the long-term CREATE and CHANGE commands.
#include "stats/longterm/ltcmds.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "common/ai_services.h"
#include "common/messag.h"
#include "database/dalib.h"
#include "fatigue/efaccess.h"
#include "fatigue/efroom.h"
#include "platform/fixed_text.h"
#include "results/access/rslongterm.h"
#include "results/schema/rsdatasets.h"
#include "stats/longterm/dataset.h"
#include "stats/longterm/env.h"
#include "stats/longterm/ltfat.h"
#include "stats/longterm/ltresp.h"
#include "ui/framework/base/binding.h"
#include "waves/variables/rvars.h"

namespace wr {
namespace {

// Settings that a whole command works with, read once at its start. L keeps 1 when the data set
// number lies outside the lengths read, so divisions by it leave values as they are;
// speedReduction keeps 0 unless its read succeeds.
struct Physics {
  float L = 1.0f, rho = 1025.0f, g = 9.81f, tolTz = 0.1f;
  int speedReduction = 0;
};

// The characteristic length is stored per data set: number 3 with five lengths read takes
// lengths[2]. Density, gravity and the period tolerance are single values, and of the speed
// reduction list only the first entry counts.
Physics readSettings(int dataSet) {
  Physics p;
  std::vector<float> lengths(50, 1.0f);
  int n = 0, st = 0;
  DAGERA("CHAR LENGTH", 50, 1, n, lengths, st);
  if (dataSet >= 1 && dataSet <= n) p.L = lengths[static_cast<std::size_t>(dataSet - 1)];
  DAGERC("WATER DENSITY", p.rho);
  DAGERC("GRAVITY", p.g);
  DAGERC("TOLERANCE TZ", p.tolTz);
  std::array<int, 50> sr{};
  n = 0;
  DAGEIA("SPEED_REDUCT", 50, 1, n, sr, st);
  if (st == 0 && n > 0) p.speedReduction = sr[0];
  return p;
}

// Taking the first three characters is valid on a shorter or empty action too: the view just comes
// out shorter and compares unequal, which means CREATE.
bool isChange(std::string_view action) { return action.substr(0, 3) == "Cha"; }

// Ends a command from any depth. Callers write "return refuse(status)", so the status is set on
// the same line that leaves the function.
void refuse(int& status) {
  status = 1;
  AINTRY(1);
}

// An interrupt (or a signal ending the session) between two response
// variables stops the run: the command is refused, its variables not all made.
bool interrupted(int& status) {
  if (!aiInterrupted()) return false;
  MSGPUT("The long term run is interrupted");
  MSGUSE(2);
  refuse(status);
  return true;
}

// Both lines are put before the name is filled in. The callers' pairs hold one run of eight dollar
// signs, in the first line, to match the single MSGFTX.
void message2(std::string_view a, std::string_view b, std::string_view name) {
  MSGPUT(a);
  MSGPUT(b);
  MSGFTX(name);
  MSGUSE(2);
}

// Whether a variable's result may be made: CREATE needs no result of that
// name ("fatigue" or "response"), CHANGE one; otherwise the two-line
// message.
bool mayMake(bool change, std::string_view field, std::string_view what, std::string_view name) {
  // A false answer leaves the status alone: the callers then go on to the next variable, so one
  // unsuitable name does not refuse the whole command.
  const bool exists = EFEXIS(field, " ", name);
  if (!change && exists) {
    message2("Long term " + std::string(what) + " already exist for $$$$$$$$ ",
             "It can be modified by use of the CHANGE command", name);
    return false;
  }
  if (change && !exists) {
    message2("Long term " + std::string(what) + " does not exist for $$$$$$$$ ",
             "It can be created by use of the CREATE command", name);
    return false;
  }
  return true;
}

// The wave directions of a field; false after a message when none.
bool readDirections(std::string_view field, std::vector<float>& dirs, int& status) {
  // The buffer holds 360 values, far more than a run may use, so that too large a selection is
  // seen and refused instead of being cut off. With 40 directions selected, the size check below
  // finds 40 and refuses. Where this returns false the status is already set, so callers simply
  // return.
  dirs.assign(360, 0.0f);
  int n = 0, st = 0;
  XSGRVC(field, 360, dirs, n, st);
  if (st != 0) {
    refuse(status);
    return false;
  }
  // A negative count must not reach the cast to an unsigned size; it becomes an empty list and
  // gets the message below.
  dirs.resize(static_cast<std::size_t>(std::max(n, 0)));
  if (dirs.empty()) {
    MSGPUT("No wave directions selected.");
    MSGUSE(2);
    refuse(status);
    return false;
  }
  if (dirs.size() > kLtMaxDirections) {
    MSGPUT("At most 36 wave directions can be used in a long term analysis");
    MSGUSE(2);
    refuse(status);
    return false;
  }
  return true;
}

// A failed read counts as zero, so the callers report it as nothing selected.
int countOf(std::string_view field) {
  int count = 0, length = 0, st = 0;
  XSGSIZ(field, count, length, st);
  return st == 0 ? count : 0;
}

// The internal response variables of a slamming run, deleted on every way
// out.
class SlamVariables {
 public:
  // Both deletions run even if only one variable, or neither, was made. Their status is dropped,
  // since a destructor has no caller to give it to.
  ~SlamVariables() {
    int st = 0;
    rsDeleteLongTerm(padded(kLtSlamMotion, 8), "RES-VAR", st);
    rsDeleteLongTerm(padded(kLtSlamVelocity, 8), "RES-VAR", st);
  }
};

// Long-term slamming in a point: its relative motion and velocity as
// internal response variables, then the run with the slamming
// distribution.
void slamming(std::string_view action, const Physics& ph, int& status) {
  std::string point(8, ' ');
  int st = 0;
  XSGTXT("PoiNam", FText(point), st);
  if (st != 0) return refuse(status);
  // Looked up once: the answer decides here whether the action fits, and after the run whether
  // there is an old result to delete.
  const bool exists = EFEXIS("LTC.NAM", " ", point);
  if (isChange(action) && !exists) {
    message2("Long term slamming does not exist in $$$$$$$$ ",
             "It can be created by use of the CREATE command", point);
    return refuse(status);
  }
  if (!isChange(action) && exists) {
    message2("Long term slamming already exist in $$$$$$$$ ",
             "It can be modified by use of the CHANGE command", point);
    return refuse(status);
  }
  float pressure = 0.0f, threshold = 0.0f;
  XSGREA("Slam", pressure, st);
  if (st != 0) return refuse(status);
  XSGREA("Thres", threshold, st);
  if (st != 0) return refuse(status);
  std::vector<float> dirs;
  if (!readDirections("WavDi2", dirs, status)) return;
  // Names of the slamming run's own variables must not be a user's.
  for (std::string_view v : {kLtSlamMotion, kLtSlamVelocity})
    if (EFEXIS("TRC.NAM", " ", v)) {
      message2("A response variable named $$$$$$$$ exists: the name is given to the",
               "internal variables of long term slamming. Rename or delete it", v);
      return refuse(status);
    }
  // Declared before the environment is set up, so that its clean-up also covers the returns that
  // follow a failing step.
  LtGeneratedSpectra generated;
  const int ndir = static_cast<int>(dirs.size());
  std::vector<LtName> stat;
  std::vector<float> statPar(static_cast<std::size_t>(ndir));
  // Mode 1 sets up the shared sea-state table for response runs; fatigue and workability use mode
  // 2. LTRFIT takes its sea states from that table, so this call must come first.
  LTENVB(1, ndir, dirs, ph.tolTz, ph.g, ph.L, stat, statPar, st);
  if (st != 0) return refuse(status);
  // Must stand after the name check above and before the first MOTPNT. Constructed earlier, its
  // destructor would delete a user's variable of the same name when the check refuses; constructed
  // later, a failing MOTPNT would leave internal variables behind.
  SlamVariables internal;
  // The rigid-body motions the body has.
  std::vector<std::string> motions;
  // MOTPNT gets the names of those motions that exist as response variables, in this fixed order.
  for (const char* m : {"SURGE", "SWAY", "HEAVE", "ROLL", "PITCH", "YAW"})
    if (EFEXIS("TRC.NAM", " ", m)) motions.emplace_back(m);
  const int nmot = static_cast<int>(motions.size());
  float z = 0.0f;
  // The z returned by this call goes into the run's scale factor below; the zv of the velocity
  // call is not used further.
  MOTPNT(padded(kLtSlamMotion, 8), "Internal relative motion in point: " + std::string(trimmedView(point)),
         point, motions, nmot, 2, 2, 3, 1, z, st);
  if (st != 0) return refuse(status);
  float zv = 0.0f;
  MOTPNT(padded(kLtSlamVelocity, 8), "Internal relative velocity in point: " + std::string(trimmedView(point)),
         point, motions, nmot, 3, 2, 3, 1, zv, st);
  if (st != 0) return refuse(status);
  MSGPUT("Creating long term slamming in station $$$$$$$$ ");
  MSGFTX(point);
  MSGUSE(0);
  LtResponseArgs a;
  a.name = point;
  a.ndir = ndir;
  a.slamming = 1;
  a.rho = ph.rho;
  a.g = ph.g;
  a.L = ph.L;
  a.threshold = threshold;
  a.pressure = pressure;
  // Made non-dimensional with the characteristic length and with its sign turned: z = 5 and L =
  // 100 give -0.05.
  a.scale = -z / ph.L;
  a.dirs = dirs;
  LtResponse result;
  LTRFIT(a, result, st);
  if (st != 0) return refuse(status);
  // The old slamming goes only after the new run has succeeded, so a failed run leaves it in
  // place.
  if (exists) rsDeleteLongTerm(point, "SLAMMING", st);
  ltStoreResponse(result, st);
  if (st != 0) return refuse(status);
}

}  // namespace

// Settings, directions and environment are prepared once and shared by the selected variables.
// Then each variable is checked, computed by FATRUN and stored before the next begins, so work
// already done does not depend on later variables.
void CRELTF(std::string_view action, int& status) {
  status = 0;
  LtDataSet ds;
  const Physics ph = readSettings(ds.saved());
  std::vector<float> dirs;
  if (!readDirections("WavDi1", dirs, status)) return;
  LtGeneratedSpectra generated;
  const int ndir = static_cast<int>(dirs.size());
  std::vector<LtName> stat;
  std::vector<float> statPar(static_cast<std::size_t>(ndir));
  int st = 0;
  // Mode 2 is the set-up FATRUN needs. The call fills the shared sea-state table and returns the
  // statistics name of each direction in stat.
  LTENVB(2, ndir, dirs, ph.tolTz, ph.g, ph.L, stat, statPar, st);
  if (st != 0) return refuse(status);
  const int nvar = countOf("ResNam");
  if (nvar == 0) {
    MSGPUT("No response variable is selected.");
    MSGUSE(2);
    return refuse(status);
  }
  const bool change = isChange(action);
  // The results of the variables finished stay when a later one refuses the run.
  int finished = 0;
  // The lambda captures the counter by reference, so it yields the count at the moment it is
  // called and not the zero of this line. The counter is declared first and therefore outlives it.
  const AiKeptIfRefused kept(status, [&] { return finished; });
  for (int i = 1; i <= nvar; ++i) {
    if (interrupted(status)) return;
    std::string name(8, ' ');
    XSGTV1("ResNam", i, FText(name), st);
    // An entry that cannot be read is passed over, while a failing S-N curve field below refuses
    // the command.
    if (st != 0) continue;
    if (!mayMake(change, "FAC.NAM", "fatigue", name)) continue;
    std::string curve(16, ' ');
    XSGTXT("SncD", FText(curve), st);
    if (st != 0) return refuse(status);
    MSGPUT("Creating long term fatigue for variable $$$$$$$$ ");
    MSGFTX(name);
    MSGUSE(0);
    LtFatigue result;
    FATRUN(" ", name, curve, ndir, dirs, stat, ph.speedReduction, result, st);
    if (st != 0) return refuse(status);
    // A change's old result is gone once it is deleted.
    if (change) rsDeleteLongTerm(name, "FAT-CALC", st);
    ltStoreFatigue(result, st);
    // Counts variables whose stored data has changed. A CREATE whose store fails is not counted; a
    // CHANGE is counted even then, because its old result has already been deleted.
    if (st == 0 || change) ++finished;
    if (st != 0) return refuse(status);
  }
}

// Three kinds of run share this entry: with Weibull fit, without fit, and slamming, which takes
// any other choice. The two variable runs differ in the dialog fields they read and in the final
// call, LTRFIT or LTRNOF.
void CRELTR(std::string_view action, int& status) {
  status = 0;
  LtDataSet ds;
  const Physics ph = readSettings(ds.saved());
  std::string kind(20, ' ');
  int st = 0;
  XSGALT("LTRTyp", FText(kind), st);
  if (st != 0) return refuse(status);
  // A view into kind, which must stay alive and unchanged while k is in use.
  const std::string_view k = trimmedView(kind);
  const bool fit = k == "Response Variable";
  if (!fit && k != "No Weibull-fit") return slamming(action, ph, status);
  const std::string_view varField = fit ? "ResNam" : "ResNamNW";
  std::vector<float> dirs;
  if (!readDirections(fit ? "WavDi1" : "WavDi1NW", dirs, status)) return;
  LtGeneratedSpectra generated;
  const int ndir = static_cast<int>(dirs.size());
  std::vector<LtName> stat;
  std::vector<float> statPar(static_cast<std::size_t>(ndir));
  LTENVB(1, ndir, dirs, ph.tolTz, ph.g, ph.L, stat, statPar, st);
  if (st != 0) return refuse(status);
  const int nvar = countOf(varField);
  if (nvar == 0) {
    MSGPUT("No response variable is selected.");
    MSGUSE(2);
    return refuse(status);
  }
  const bool change = isChange(action);
  // The results of the variables finished stay when a later one refuses the run.
  int finished = 0;
  const AiKeptIfRefused kept(status, [&] { return finished; });
  for (int i = 1; i <= nvar; ++i) {
    if (interrupted(status)) return;
    std::string name(8, ' ');
    XSGTV1(varField, i, FText(name), st);
    if (st != 0) continue;
    if (!mayMake(change, "LTC.NAM", "response", name)) continue;
    MSGPUT("Creating long term response for variable $$$$$$$$ ");
    MSGFTX(name);
    MSGUSE(0);
    LtResponseArgs a;
    a.name = name;
    a.ndir = ndir;
    a.speedReduction = ph.speedReduction;
    a.rho = ph.rho;
    a.g = ph.g;
    a.L = ph.L;
    a.dirs = dirs;
    LtResponse result;
    if (fit)
      LTRFIT(a, result, st);
    else
      LTRNOF(a, result, st);
    if (st != 0) return refuse(status);
    // LTRFIT and LTRNOF can succeed without a result, as they do for drift forces. Skipping here,
    // before the deletion, keeps a CHANGE from removing the old result with nothing to replace it.
    if (!result.stored) continue;
    if (change) rsDeleteLongTerm(name, "RESPONSE", st);
    ltStoreResponse(result, st);
    if (st == 0 || change) ++finished;
    if (st != 0) return refuse(status);
  }
}

// The action is ignored: an existing analysis of the same name is replaced, so CREATE and CHANGE
// would do the same thing.
void CREWOR(std::string_view /*action*/, int& status) {
  status = 0;
  LtDataSet ds;
  const Physics ph = readSettings(ds.saved());
  std::string name(8, ' '), descr(72, ' ');
  int st = 0;
  XSGTXT("Name", FText(name), st);
  if (st != 0) return refuse(status);
  XSGTXT("Descr", FText(descr), st);
  if (st != 0) return refuse(status);
  // Only a new name takes up another place in the list, so room is asked for just then, and before
  // any computing.
  if (!EFEXIS("WAC.NAM", " ", name) && !efListHasRoom(EfNamed::Workability, 1)) return refuse(status);
  const int room = std::max(countOf("Resp"), 0);
  std::vector<std::string> resp(static_cast<std::size_t>(room), std::string(72, ' '));
  int nvar = 0;
  if (room > 0) {
    XSGTVC("Resp", room, resp, nvar, st);
    if (st != 0) return refuse(status);
  }
  resp.resize(static_cast<std::size_t>(std::max(nvar, 0)));
  if (resp.empty()) {
    MSGPUT("No response variables specified");
    MSGUSE(2);
    return refuse(status);
  }
  // Names are put in upper case in place, ASCII letters only, so "heave" finds HEAVE. One unknown
  // name refuses the command before the levels are read.
  for (auto& r : resp) {
    for (char& c : r)
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (!EFEXIS("TRC.NAM", " ", r)) {
      message2("Response variable $$$$$$$$ does not exist", "Combination terminated", r);
      return refuse(status);
    }
  }
  // One place more than there are variables, so that a level too many shows up in the count: three
  // variables give room for four, and a fourth level makes nallow 4, which is refused below.
  std::vector<float> allow(resp.size() + 1, 0.0f);
  int nallow = 0;
  XSGRVC("Allow", static_cast<int>(allow.size()), allow, nallow, st);
  if (st != 0) return refuse(status);
  if (nallow != static_cast<int>(resp.size())) {
    MSGPUT("$$$$$ allowable levels are given for $$$$$ response variables:");
    MSGPUT("give one level for each response variable");
    // The numbers must follow the order of the placeholders: levels first, then variables.
    MSGFIN(nallow);
    MSGFIN(static_cast<int>(resp.size()));
    MSGUSE(2);
    return refuse(status);
  }
  allow.resize(resp.size());
  std::vector<float> dirs;
  if (!readDirections("WavDir", dirs, status)) return;
  std::vector<std::string> vars;
  std::vector<float> levels;
  // vars and levels grow together, so that entry i of one belongs to entry i of the other; a
  // skipped variable takes its level with it.
  for (std::size_t i = 0; i < resp.size(); ++i) {
    if (!EFEXIS("TRC.NAM", " ", resp[i])) {
      message2("Response variable $$$$$$$$ does not exist",
               "This is skipped in the workability analysis", resp[i]);
      continue;
    }
    vars.push_back(padded(trimmedView(resp[i]), 8));
    levels.push_back(allow[i]);
  }
  if (vars.empty()) {
    MSGPUT("No response variable specified exists.");
    MSGPUT("Workability analysis is terminated.");
    MSGUSE(2);
    return refuse(status);
  }
  LtGeneratedSpectra generated;
  const int ndir = static_cast<int>(dirs.size());
  std::vector<LtName> stat;
  std::vector<float> statPar(static_cast<std::size_t>(ndir));
  LTENVB(2, ndir, dirs, ph.tolTz, ph.g, ph.L, stat, statPar, st);
  if (st != 0) return refuse(status);
  LtWorkability result;
  // Works on the shared table just set up and stores nothing itself, so a failure here leaves an
  // existing analysis untouched.
  WORRUN(name, descr, vars, levels, ndir, dirs, stat, statPar, result, st);
  if (st != 0) return refuse(status);
  // An analysis of that name is replaced as a whole, never mixed with the
  // response variables of the old one.
  if (EFEXIS("WAC.NAM", " ", name)) {
    rsDeleteLongTerm(name, "WORKABILITY", st);
    MSGPUT("Workability analysis $$$$$$$$ is replaced by the new analysis");
    MSGFTX(name);
    MSGUSE(0);
  }
  ltStoreWorkability(result, st);
  if (st != 0) return refuse(status);
}

}  // namespace wr
