// session/commands/pcroutines.h: the one table through which the command
// callbacks reach the routines of the subsystems above the results model:
// wave spectra and response variables (creating and changing spectra,
// response variables, specific points, the equation solver), response
// statistics (response spectra, short- and long-term responses, fatigue,
// workability, speed-reduction curves), the environment and fatigue
// module's plot callback and spectrum print, the result display and print
// commands (graphs and tables) and the drawing library.
//
// Each member has the routine's own arguments and is named for it; the
// comment beside it names the module whose routine will fill it. Until
// that routine is linked in, the member is a stand-in: it reports "<what>
// is not available yet" (severity 2) and gives status 1 (the graph routines
// -1, "nothing drawn"); the
// drawing library's stand-ins (for tests) do nothing and give status 0.
// Tests install fakes into the
// table (and put it back with resetPcRoutinesForTest()); the subsystems'
// own work points the members to their routines at registration.
//
// State block: the table itself (pcRoutines()); resetPcRoutinesForTest().
// Units: none.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "platform/fixed_text.h"

namespace wr {

using PcNames = std::span<const std::string>;  // texts at their own length
using PcReals = std::span<const float>;
using PcInts = std::span<const int>;

struct PcRoutines {
  // ---- wave spectra (COMMON): create by range (1 Full Range, 2 Scatter
  // Diagram, 3 Single); change the spectrum named in "Name" ----
  std::function<void(int range, int& status)> CRWGAM;                // waves: CRWGAM
  std::function<void(int range, int form, int& status)> CRWJON;      // waves: CRWJON
  std::function<void(int range, int& status)> CRWPMO;                // waves: CRWPMO
  std::function<void(int& status)> CRWUSR;                           // waves: CRWUSR
  std::function<void(int range, int& status)> CRWTOR;                // waves: CRWTOR
  std::function<void(int range, int& status)> CRWOCH;                // waves: CRWOCH
  std::function<void(int& status)> CRWU2D;                           // waves: CRWU2D
  std::function<void(int range, int& status)> CRWISS;                // waves: CRWISS
  std::function<void(FText action, int& status)> CHWFIL;             // waves: CHWFIL
  std::function<void(int& status)> CHWGAM;                           // waves: CHWGAM
  std::function<void(int& status)> CHWJON;                           // waves: CHWJON
  std::function<void(int& status)> CHWPMO;                           // waves: CHWPMO
  std::function<void(int& status)> CHWTOR;                           // waves: CHWTOR
  std::function<void(int& status)> CHWOCH;                           // waves: CHWOCH
  std::function<void(int& status)> CHWUSR;                           // waves: CHWUSR
  std::function<void(int& status)> CHWU2D;                           // waves: CHWU2D
  std::function<void(int& status)> CHWISS;                           // waves: CHWISS

  // ---- response variables, specific points, equation solver ----
  std::function<void(int& status)> CRERVA;  // response variables: CRERVA
  // option 1 create, 2 change; coordinates x, y, z; the selected data set.
  std::function<void(int option, std::string_view name, std::string_view text, PcReals coords,
                     int& status)>
      DEFSPP;  // response variables: DEFSPP
  std::function<void(int count, std::span<std::string> names, int& status)>
      MIRRVA;  // response variables: MIRRVA
  std::function<void(std::string_view name, std::string_view text, int& status)>
      CHRVAL;  // response variables: CHRVAL
  // option 1 the given frequencies (the solver may replace them by the
  // stored force frequencies), 2 those of the stored excitation forces.
  std::function<void(int option, std::span<float> freqs, int nfreq, PcReals dirs, int ndir,
                     int& status)>
      RUNEQS;  // equation solver: RUNEQS

  // ---- response statistics ----
  std::function<void(std::string_view action, int& status)> CRELTF;  // long-term: CRELTF
  std::function<void(std::string_view action, int& status)> CRELTR;  // long-term: CRELTR
  std::function<void(std::string_view action, int& status)> CRERSP;  // response spectra: CRERSP
  std::function<void(std::string_view action, int& status)> CRESTR;  // response spectra: CRESTR
  std::function<void(std::string_view action, int& status)> CREWOR;  // long-term: CREWOR
  std::function<void(std::string_view name, std::string_view text, int& status)>
      CRESPD;  // response spectra: CRESPD

  // ---- environment and fatigue module ----
  std::function<void(std::string_view action, int& status)> EFCPLO;  // fatigue: EFCPLO
  // kind 4 cross spectrum, 5 response spectrum; destination; generated name.
  std::function<void(int kind, int destination, std::string_view name, int& status)>
      EFPRSP;  // fatigue: EFPRSP

  // ---- result display: graphs into "WAVEREST GRAPH" (0 drawn, negative
  // nothing drawn, positive a warning) ----
  std::function<void(int slamming, int nbody, PcNames bodies, int nname, PcNames names, int ndir,
                     PcReals dirs, int nfws, PcReals fws, int& status)>
      DISLTP;  // display: DISLTP
  std::function<void(int slamming, int nbody, PcNames bodies, int nname, PcNames names,
                     float probability, int nfws, PcReals fws, int& status)>
      DISLTD;  // display: DISLTD
  std::function<void(int nbody, PcNames bodies, int dof, float probability, int ndir, PcReals dirs,
                     int lowSection, int highSection, int nfws, PcReals fws, int& status)>
      DISLTS;  // display: DISLTS
  std::function<void(int nbody, PcNames bodies, std::string_view kind, int nelem, PcInts elems,
                     int& status)>
      DISMAT;  // display: DISMAT
  std::function<void(int cospectra, int nbody, PcNames bodies, int nspec, PcInts numbers,
                     int& status)>
      DISRSP;  // display: DISRSP
  std::function<void(int nbody, PcNames bodies, int n, PcInts numbers, int& status)>
      DISSTR;  // display: DISSTR
  std::function<void(int nbody, PcNames bodies, PcNames curves, int ncurve, int& status)>
      DISSPD;  // display: DISSPD
  std::function<void(std::string_view kind, std::string_view body, std::string_view name,
                     float dir1, float dir2, float low, float high, float step, int& status)>
      DISRVC;  // display: DISRVC
  std::function<void(int nbody, PcNames bodies, int nname, PcNames names, int ndir1,
                     PcReals dirs1, int ndir2, PcReals dirs2, int fixed, float fixedValue,
                     int abscissa, int& status)>
      DISRV2;  // display: DISRV2
  std::function<void(int nbody, PcNames bodies, int nname, PcNames names, int ndir, PcReals dirs,
                     int nfws, PcReals fws, int& status)>
      DISRVA;  // display: DISRVA
  std::function<void(int nbody, PcNames bodies, int nfreq, PcReals freqs, int dof, float dir,
                     int lowSection, int highSection, int nfws, PcReals fws, int& status)>
      DISSFD;  // display: DISSFD
  std::function<void(int n, PcNames names, std::string_view plane, int& status)>
      DISSPP;  // display: DISSPP

  // ---- result print: tables (operation 1 open, 2 one item, 3 close) ----
  std::function<void(std::string_view var, std::string_view snCurve, int ndur, PcReals durations,
                     int& status)>
      PRTLFW;  // print: PRTLFW
  std::function<void(std::string_view format, std::string_view var, int ndur, PcReals durations,
                     int& status)>
      PRTLFR;                                                      // print: PRTLFR
  std::function<void(std::string_view name, int& status)> PRTLTR;  // print: PRTLTR
  std::function<void(std::string_view body, int mode, std::string_view kind, float frequency,
                     int element, int& status)>
      PRTMAT;                                                             // print: PRTMAT
  std::function<void(int op, int kind, int number, int& status)> PRTRSP;  // print: PRTRSP
  std::function<void(int op, std::string_view var, float dir, float fws, int& status)>
      PRTRV1;  // print: PRTRV1
  std::function<void(int op, std::string_view var, float dir1, float dir2, float fws,
                     int& status)>
      PRTRV2;  // print: PRTRV2
  std::function<void(std::string_view frequencies, std::string_view order, std::string_view var,
                     std::string_view difference, std::string_view sum, std::string_view spectrum,
                     std::string_view spreading, float dir, int nprob, PcReals probabilities,
                     float fws, int duration, int& status)>
      PRT2ST;  // print: PRT2ST
  std::function<void(int op, std::string_view snCurve, int number, int ndur, PcReals durations,
                     int& status)>
      PRTSTF;                                                   // print: PRTSTF
  std::function<void(int op, int number, int& status)> PRTSTR;  // print: PRTSTR
  std::function<void(int op, int distribution, int kind, int number, int nval, PcReals values,
                     PcReals durations, int& status)>
      PRTSTS;                                                               // print: PRTSTS
  std::function<void(std::string_view name, int& status)> PRTWOR;           // print: PRTWOR
  std::function<void(PcReals coords, int& status)> PRTMRP;                  // print: PRTMRP
  std::function<void(int op, std::string_view name, int& status)> PRTSPP;   // print: PRTSPP
  std::function<void(int op, std::string_view curve, int& status)> PRTSCC;  // print: PRTSCC
  std::function<void(int op, std::string_view curve, int& status)> PRTSPC;  // print: PRTSPC
  // These three look at no status of their own; the table gives them one
  // (0 printed) so that a print that is not there is not journalled as
  // done.
  std::function<void(int& status)> PRTLIM;                        // print: PRTLIM
  std::function<void(std::string_view kind, int& status)> PRTDAT;  // print: PRTDAT
  std::function<void(std::string_view kind, int& status)> PRTOVV;  // print: PRTOVV

  // ---- drawing library ----
  std::function<void(int curve)> DWKCUR;   // drawing: DWKCUR
  std::function<void(int vector)> DWKVEC;  // drawing: DWKVEC
  std::function<void(std::string_view type, std::string_view name, int& status)> DWIDIS;
  std::function<void(int& status)> DWSSET;
  std::function<void(int& status)> DWBDRW;
  std::function<void(std::string_view type, std::string_view name, int& status)> DWBDIS;
  std::function<void(std::string_view operation, std::string_view adjustment)> DWOGAD;
  std::function<void(int& status)> DWEDIS;
  std::function<void(int& status)> DWEDRW;
};

// The table the callbacks call through.
PcRoutines& pcRoutines();

// Reports "<what> is not available yet" (severity 2); status 1.
void pcNotAvailable(std::string_view what, int& status);

// For tests: every member back to its stand-in.
void resetPcRoutinesForTest();

}  // namespace wr
