// session/commands/pcroutines.cpp: the routine table and its stand-ins.
#include "session/commands/pcroutines.h"

#include <string>
#include <tuple>

#include "common/messag.h"

namespace wr {

void pcNotAvailable(std::string_view what, int& status) {
  MSGPUT(std::string(what) + " is not available yet");
  MSGUSE(2);
  status = 1;
}

namespace {

// The status argument of a call: its last argument.
template <class... A>
int& lastArgument(A&... a) {
  // Picks by position: for CRWJON(range, form, status) the pack has three entries, so index 2 is
  // taken. The tuple holds references, so the result is the caller's own status variable and not a
  // copy. A member whose last argument is not a modifiable int would fail to compile here.
  return std::get<sizeof...(A) - 1>(std::forward_as_tuple(a...));
}

// A stand-in that reports and refuses (status 1).
auto notYet(const char* what) {
  // Only the pointer is captured, so the text must outlive the table; string literals do.
  return [what](auto&&... a) { pcNotAvailable(what, lastArgument(a...)); };
}
// A graph stand-in: reports, nothing drawn (status -1).
auto notDrawn(const char* what) {
  return [what](auto&&... a) {
    int& st = lastArgument(a...);
    pcNotAvailable(what, st);
    // Must follow pcNotAvailable, which has just set the status to 1.
    st = -1;
  };
}
// An empty std::function throws when called, so a member added to PcRoutines needs a line here as
// well.
PcRoutines standIns() {
  PcRoutines r;
  r.CRWGAM = notYet("Creating general gamma wave spectra");
  r.CRWJON = notYet("Creating JONSWAP wave spectra");
  r.CRWPMO = notYet("Creating Pierson Moskowitz wave spectra");
  r.CRWUSR = notYet("Creating user specified wave spectra");
  r.CRWTOR = notYet("Creating Torsethaugen wave spectra");
  r.CRWOCH = notYet("Creating Ochi-Hubble wave spectra");
  r.CRWU2D = notYet("Creating 2D user specified wave spectra");
  r.CRWISS = notYet("Creating ISSC wave spectra");
  r.CHWFIL = notYet("Change wave spectrum");
  r.CHWGAM = notYet("Changing general gamma wave spectra");
  r.CHWJON = notYet("Changing JONSWAP wave spectra");
  r.CHWPMO = notYet("Changing Pierson Moskowitz wave spectra");
  r.CHWTOR = notYet("Changing Torsethaugen wave spectra");
  r.CHWOCH = notYet("Changing Ochi-Hubble wave spectra");
  r.CHWUSR = notYet("Changing user specified wave spectra");
  r.CHWU2D = notYet("Changing 2D user specified wave spectra");
  r.CHWISS = notYet("Changing ISSC wave spectra");
  r.CRERVA = notYet("Creating response variables");
  r.DEFSPP = notYet("Defining specific points");
  r.MIRRVA = notYet("Mirroring response variables");
  r.CHRVAL = notYet("Changing response variables");
  r.RUNEQS = notYet("The equation solver");
  r.CRELTF = notYet("Long term fatigue");
  r.CRELTR = notYet("Long term response");
  r.CRERSP = notYet("Creating response spectra");
  r.CRESTR = notYet("Creating short term responses");
  r.CREWOR = notYet("Workability analysis");
  r.CRESPD = notYet("Creating speed-reduction curves");
  r.EFCPLO = notYet("Plotting this display");
  r.EFPRSP = notYet("Print of spectrum ordinates");
  r.DISLTP = notDrawn("Display of long term responses");
  r.DISLTD = notDrawn("Display of long term responses");
  r.DISLTS = notDrawn("Display of long term sectional forces");
  r.DISMAT = notDrawn("Display of matrix elements");
  r.DISRSP = notDrawn("Display of response spectra");
  r.DISSTR = notDrawn("Display of short term responses");
  r.DISSPD = notDrawn("Display of speed-reduction curves");
  r.DISRVC = notDrawn("Display of second order response variables");
  r.DISRV2 = notDrawn("Display of second order response variables");
  r.DISRVA = notDrawn("Display of response variables");
  r.DISSFD = notDrawn("Display of sectional force diagrams");
  r.DISSPP = notDrawn("Display of specific points");
  r.PRTLFW = notYet("Print of long term fatigue");
  r.PRTLFR = notYet("Print of long term fatigue");
  r.PRTLTR = notYet("Print of long term responses");
  r.PRTMAT = notYet("Print of matrices");
  r.PRTRSP = notYet("Print of response spectra");
  r.PRTRV1 = notYet("Print of response variables");
  r.PRTRV2 = notYet("Print of second order response variables");
  r.PRT2ST = notYet("Print of second order statistics");
  r.PRTSTF = notYet("Print of short term fatigue");
  r.PRTSTR = notYet("Print of short term responses");
  r.PRTSTS = notYet("Print of short term statistics");
  r.PRTWOR = notYet("Print of workability analyses");
  r.PRTMRP = notYet("Print of the motion reference point");
  r.PRTSPP = notYet("Print of specific points");
  r.PRTSCC = notYet("Print of speed-reduction curves");
  r.PRTSPC = notYet("Print of speed-reduction curves");
  r.PRTLIM = notYet("Print of limitations");
  r.PRTDAT = notYet("Print of data sets");
  r.PRTOVV = notYet("Print of overviews");
  r.DWKCUR = [](int) {};
  r.DWKVEC = [](int) {};
  r.DWIDIS = [](std::string_view, std::string_view, int& st) { st = 0; };
  r.DWSSET = [](int& st) { st = 0; };
  r.DWBDRW = [](int& st) { st = 0; };
  r.DWBDIS = [](std::string_view, std::string_view, int& st) { st = 0; };
  r.DWOGAD = [](std::string_view, std::string_view) {};
  r.DWEDIS = [](int& st) { st = 0; };
  r.DWEDRW = [](int& st) { st = 0; };
  return r;
}

}  // namespace

PcRoutines& pcRoutines() {
  // Built on first use, so code that registers routines during start-up finds a complete table
  // whatever the order of initialisation.
  static PcRoutines table = standIns();
  return table;
}

// Assigns into the existing object, so references already taken from pcRoutines() stay valid.
// Every installed routine is dropped, not just the fakes.
void resetPcRoutinesForTest() { pcRoutines() = standIns(); }

}  // namespace wr
