// session/start.cpp: PCINIT, RSSTUP and RSCHDB.
#include "session/start.h"

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "common/banner.h"
#include "common/callit.h"
#include "common/files.h"
#include "common/messag.h"
#include "common/strpar.h"
#include "common/text_helpers.h"
#include "common/versions.h"
#include "database/daadm.h"
#include "database/dalib.h"
#include "database/dedict.h"
#include "database/dedyar.h"
#include "database/ds.h"
#include "drawing/drawing.h"
#include "fatigue/snlib.h"
#include "fatigue/wsbuiltin.h"
#include "iffile/dhs/dhspar.h"
#include "iffile/plexan.h"
#include "platform/record_io.h"
#include "print/destinations.h"
#include "print/page.h"
#include "results/schema/rsdatasets.h"
#include "results/schema/rsnames.h"
#include "results/schema/rsschema.h"
#include "session/defaults.h"
#include "session/end.h"
#include "stats/distlib.h"
#include "ui/framework/base/binding.h"
#include "ui/framework/base/window_layer.h"
#include "waves/sorts.h"

namespace wr {
namespace {

PcStat& state() {
  static PcStat s;
  return s;
}

constexpr std::string_view kCommonText = "Directory 1 for Common Data";
constexpr std::string_view kCommonDataSet = "COMMON";
constexpr int kDataSetNameLength = 16;

// The sizes of every directory of the results database.
constexpr int kDirectoryTables = 96;
constexpr int kDirectoryFields = 288;
constexpr int kDirectoryWords = 268435456;

void emit(std::initializer_list<std::string_view> lines) {
  for (std::string_view l : lines) MSGPUT(l);
  MSGUSE(0);
}

void setStep(PcStat& s, std::string_view routine) { putText(FText(s.step), routine); }

// A report line of the data handling system, written by the page layer.
void printDhsLine(std::string_view line) {
  std::string text(line);
  WRLINE(FText(text));
}

// One step of a routine that takes only its status; true when it gave 0.
bool step(PcStat& s, std::string_view name, void (*routine)(int&), int& status) {
  setStep(s, name);
  routine(status);
  return status == 0;
}

// The program's start-up steps (the update event).
void startupSteps(PcStat& s) {
  recordStartupParameters();
  int input = 5;
  int output = 6;
  STDUNT(2, input, output);
  PRGNAM("PUT", FText(s.name));
  OPNLOG(s.name, output);
  OPNINP(s.name, input);
  std::string date(11, ' ');
  int result = 0;
  DATFMT("long", s.date, FText(date), result);
  if (result != 0) date = s.date;
  PRGBAN(output, s.name, s.title, s.version, s.update, s.notes, date, "SHORT");
  // The installation identity, its words joined by single blanks.
  std::vector<std::string> words(20, std::string(132, ' '));
  int found = 0;
  IDLOOK("GET", "INSTALLATION", words, static_cast<int>(words.size()), found);
  std::string joined;
  for (int i = 0; i < found; ++i) {
    if (!joined.empty()) joined += ' ';
    joined += trimmedView(words[static_cast<std::size_t>(i)]);
  }
  std::string installation = padded(joined, 80);
  if (trimmedView(installation) != ",") PARSTO("PUT", "INSTALLATION", FText(installation));
}

// Opens (or creates, with code JNEWRW) directory dir of the database with
// the directory text and the sizes of every directory, then its
// dictionaries. false with status set when a step fails.
bool openDirectory(PcStat& s, int dir, int code, int& status) {
  setStep(s, "DSDIRO");
  std::string text = padded(s.directoryText, 80);
  int tables = kDirectoryTables;
  int fields = kDirectoryFields;
  int words = kDirectoryWords;
  DSDIRO(s.databaseUnit, dir, code, 0, JCOMON, FText(text), tables, fields, words, status);
  return status == 0 && step(s, "DEDIDT", &DEDIDT, status) && step(s, "DEDYDT", &DEDYDT, status);
}

bool newDatabase(PcStat& s, int& status) {
  MSGPUT(" ");
  MSGPUT(std::string(44, '='));
  MSGPUT("|" + std::string(42, ' ') + "|");
  MSGPUT("| ............. Please wait .............. |");
  MSGPUT("| Initializing the $$$$$$$$$$$ model file  |");
  MSGFTX(s.name);
  MSGPUT("|" + std::string(42, ' ') + "|");
  MSGPUT(std::string(44, '='));
  MSGPUT(" ");
  MSGUSE(0);
  putText(FText(s.directoryText), kCommonText);
  if (!openDirectory(s, 1, JNEWRW, status) || !step(s, "DADADM", &DADADM, status) ||
      !step(s, "DADCTB", &DADCTB, status) || !step(s, "RSINTB", &RSINTB, status))
    return false;
  setStep(s, "DSDIRU");
  DSDIRU(s.databaseUnit, 1, 0, std::string(72, ' '), status);
  if (status != 0 || !step(s, "DEDCID", &DEDCID, status)) return false;
  setStep(s, "DACADM");
  std::string name = s.name;
  std::string version = s.version;
  std::string title = padded("NONE", 72);
  int dbv = kSchemaVersion;
  DACADM("INIT", FText(name), FText(version), dbv, FText(title), status);
  if (status != 0) return false;
  emit({"Initialization completed correctly", " "});
  int dir = 1;
  DASDIR("INSTALL", dir);
  emit({"Please proceed as follows: ", "--------------------------", " ",
        "Alternative 1 : Read response file", "                Use the command : FILE ..."});
  emit({" ", "Alternative 2 : Define frequency range",
        "                Use the command : DEFINE ... ", " "});
  setStep(s, "DAINCD");
  DAINCD(s.prefix, s.model, s.name, s.version, s.date, s.screenUnit, s.databaseUnit, status);
  if (status != 0) return false;
  for (std::string_view key :
       {"VLD SET CMPNAM ", "VLD SET DISPLAY", "VLD SET DRAWING", "VLD SET GRAPH  ",
        "VLD SET GRA LIN", "VLD SET GRA X  ", "VLD SET GRA Y  ", "VLD SET GRA Z  ",
        "VLD SET PLOT   ", "VLD SET PRINT  ", "VLD SET TITLE  "})
    DACHIC(key, -1);
  setStep(s, "RSINCD");
  RSINCD(s.scratchUnit, status);
  if (status != 0) return false;
  std::string body(kDataSetNameLength, ' ');
  DAGETC("BODY NAME", FText(body));
  RSSUPP(body, 0, 0, kCommonText, 0, 1, s.date, 0, status);
  if (status != 0) return false;
  for (void (*install)(int&) : {&EFSLCO, &EFSLMS, &EFSLCN, &EFSLRP, &EFWSBI}) {
    install(status);
    if (status != 0) return false;
  }
  return true;
}

// Closes the database file without saving anything: a database that is
// refused is left as it was.
void leaveUntouched(const PcStat& s) {
  int st = 0;
  DSDBFS(s.databaseUnit, 3, st);
}

bool oldDatabase(PcStat& s, int& status) {
  emit({" ", "Accsessing an OLD database..... Please wait", " "});
  if (!openDirectory(s, 1, JOLDRW, status)) return false;
  setStep(s, "RSCHDB");
  RSCHDB(status);
  if (status == 0) {
    // The tables of the common data set that a database made before them lacks.
    setStep(s, "RSADTB");
    RSADTB(s.databaseUnit, status);
  }
  if (status != 0) {
    leaveUntouched(s);
    return false;
  }
  std::string name(16, ' ');
  std::string version(16, ' ');
  std::string title = padded("NONE", 72);
  int dbv = 0;
  int admStatus = 0;
  DACADM("ENTER", FText(name), FText(version), dbv, FText(title), admStatus);
  int dir = 1;
  DASDIR("INSTALL", dir);
  // Every data set's directory, with its dictionaries.
  int count = 0;
  RSCTYP("SUP.NAM", "", count);
  std::vector<char> names(static_cast<std::size_t>(count) * kDataSetNameLength + 1, ' ');
  int listed = 0;
  RSLNAM("SUP.NAM", "", count, listed, TextArray(std::span<char>(names), kDataSetNameLength));
  for (int i = 0; i < listed; ++i) {
    const std::string_view set(names.data() + static_cast<std::size_t>(i) * kDataSetNameLength,
                               kDataSetNameLength);
    setStep(s, "BODDIR");
    int setDir = 0;
    BODDIR("GET", set, setDir, status);
    if (status != 0) return false;
    if (setDir != 1 && !openDirectory(s, setDir, JOLDRW, status)) return false;
  }
  // The current data set: the one "BODY NAME" names, else the common one.
  std::string body;
  setStep(s, "BODDIR");
  selectNamedDataSet(body, status);
  if (status != 0) return false;
  MSGPUT("Your Current Body/Data Set is $$$$$$$$$$$$$$$$");
  MSGFTX(body);
  MSGPUT(" ");
  MSGUSE(0);
  DARSIC(kDaResetAll);
  DARSRC(kDaResetAll);
  DARSTC(kDaResetAll);
  return true;
}

// Whether the device lists of this session offer the device number as a
// display device (1) or a hardcopy device (2).
bool offered(int device, int kind) {
  std::array<std::string, 1> names{std::string(15, ' ')};
  std::array<int, 1> numbers{device};
  int n = 0;
  int istat = 0;
  GRDVCE("DEVICE-NAME", names, numbers, 1, n, istat);
  return istat == kind;
}

// One warning line: the stored device or plot format is not offered in line
// mode, and what is used in its place.
void sayUnavailable(std::string_view what, std::string_view stored, std::string_view used) {
  MSGPUT("WARNING: " + std::string(what) + " " + std::string(stored) +
         " is unavailable in line mode: " + std::string(used) + " is used");
  MSGUSE(1);
}

// A database made in window mode may hold the screen window as its display
// device and the printer as its plot format, neither of which line mode
// offers. The settings stay as they are: the session draws on the first
// display device listed instead (the device number returned), and a plot on
// the stored format is refused by its device until SET PLOT FORMAT names
// one that line mode has.
int lineModeDevices(int display) {
  const std::string_view stored = deviceTableName(display);
  int used = display;
  if (!stored.empty() && !offered(display, 1)) {
    constexpr int kRoom = 15;
    std::vector<std::string> names(kRoom, std::string(15, ' '));
    std::array<int, kRoom> numbers{};
    int n = 0;
    int istat = 0;
    GRDVCE("DISPLAY-LIST", names, numbers, kRoom, n, istat);
    if (n > 0) {
      used = numbers[0];
      sayUnavailable("Display device", stored, trimmedView(names[0]));
      dwDisplayDeviceInstead(display, used);
    }
  }
  int plot = 0;
  DAGEIC("PLOT DEVICE", plot);
  const std::string_view format = deviceTableName(plot);
  if (!format.empty() && !offered(plot, 2)) sayUnavailable("Plot format", format, "none");
  return used;
}

// The display device: for a new database whose device field begins with
// "X" the first display device named so (else the first one listed) becomes
// "DISP DEVICE"; then that device is made the default display device. In
// line mode a stored device that is not offered is stood in for (above).
bool chooseDisplayDevice(PcStat& s, int& status) {
  setStep(s, "GRDVCE");
  constexpr int kRoom = 15;
  std::vector<std::string> names(kRoom, std::string(15, ' '));
  std::array<int, kRoom> numbers{};
  int n = 0;
  int device = 0;
  if (s.openCode == JNEW && s.device[0] == 'X') {
    GRDVCE("DISPLAY-LIST", names, numbers, kRoom, n, status);
    if (n > 0) {
      int pick = 0;
      for (int i = n - 1; i >= 0; --i) {
        if (names[static_cast<std::size_t>(i)][0] == 'X') pick = i;
      }
      DACHIC("DISP DEVICE", numbers[static_cast<std::size_t>(pick)]);
    }
  }
  DAGEIC("DISP DEVICE", device);
  if (vkLineMode()) device = lineModeDevices(device);
  numbers[0] = device;
  GRDVCE("DISPLAY-DEFAULT", names, numbers, 1, n, status);
  if (status != 0) return false;
  putText(FText(s.graphicsDevice), names[0]);
  MSGPUT("Current Graphics Device : $$$$$$$$$$$$$$$");
  MSGFTX(s.graphicsDevice);
  MSGPUT(" ");
  MSGUSE(0);
  return true;
}

// The steps both kinds of database take at the end of the start.
bool finishStart(PcStat& s, int& status) {
  DISSET(status);
  if (status != 0) return false;
  INIOPT();
  // From here on the data handling system prints its report lines through
  // the page layer.
  installDhsPrintLine(&printDhsLine);
  int printUnit = 0;
  int dumpUnit = 0;
  std::string system(11, ' ');
  DAGEIC("FIL PRT UNIT", printUnit);
  DAGEIC("FIL DMP UNIT", dumpUnit);
  DAGETC("SYSTEM NAME ", FText(system));
  setStep(s, "PTINIT");
  PTINIT(dumpUnit, status);
  if (status != 0) return false;
  setStep(s, "PTPRID");
  PTPRID(system, s.name, s.title, s.version, s.update, s.notes, s.date, 0, {}, status);
  if (status != 0) return false;
  setStep(s, "PTDDEF");
  int position = 0;
  PTDDEF("FILE", printUnit, kPtFileType, position, status);
  if (status != 0) return false;
  PTDDEF("SCREEN", s.screenUnit, kPtScreenType, position, status);
  if (status != 0) return false;
  // The semicolon-separated file has a unit of its own, so that lines meant
  // for one file never land in the other.
  PTDDEF("CSVFILE", kPtCsvUnit, kPtCsvType, position, status);
  if (status != 0) return false;
  setStep(s, "PTDSEL");
  PTDSEL("SCREEN", position, status);
  if (status != 0) return false;
  DACHIC("PRINT DESTIN", 1);
  if (!chooseDisplayDevice(s, status)) return false;
  setStep(s, "DWINIT");
  DWINIT(s.name, s.version, "OMBRA PROG VERS DATE", s.plotUnit, status);
  if (status != 0) return false;
  DWNDIS("GRAPH", "WAVEREST GRAPH", status);
  if (status != 0) return false;
  DWNDIS("GRAPH", "PHASE", status);
  return status == 0;
}

// The accept event; false with status set when a step failed.
bool acceptSteps(PcStat& s, int& status) {
  RSSTUP(s.name, s.date, s.version, s.screenUnit, s.databaseUnit, s.plotUnit, s.scratchUnit,
         FText(s.step), status);
  if (status != 0) return false;
  setStep(s, "XSGTXT");
  XSGTXT("Prefix", FText(s.prefix), status);
  if (status < 0) return false;
  if (status != 0) putText(FText(s.prefix), "");
  XSGTXT("Model", FText(s.model), status);
  if (status != 0) return false;
  setStep(s, "XSGALT");
  // "Unknown" is read in full and kept as "Unk".
  std::string statusText(7, ' ');
  XSGALT("Status", FText(statusText), status);
  if (status != 0) return false;
  putText(FText(s.status), statusText);
  setStep(s, "XSGTXT");
  XSGTXT("Device", FText(s.device), status);
  if (status != 0) return false;
  FILNAM(s.prefix, s.model, padded(".MOD", 10), FText(s.fileName));
  // Unknown: the database of that name when there is one, else a new one.
  const bool unknownAndAbsent = s.status == "Unk" && !rio::fileExists(trimmedView(s.fileName));
  s.openCode = s.status == "New" || unknownAndAbsent ? JNEW : JOLD;
  setStep(s, "DSDBFO");
  int directories = 50;
  // An old file is written to only once the whole start has read it as
  // sound (RSSTDN): one refused on the way (its own report, a fatal one)
  // stays as it was.
  if (s.openCode == JOLD) dsOpenUntouched();
  DSDBFO(s.databaseUnit, s.openCode, trimmedView(s.fileName), directories, status);
  if (status != 0 && status != -19) return false;
  status = 0;
  const bool opened = s.openCode == JNEW ? newDatabase(s, status) : oldDatabase(s, status);
  return opened && finishStart(s, status);
}

[[noreturn]] void failureExit(const PcStat& s, int failed, int& status) {
  MSGPUT("An error occured during initialization");
  MSGPUT("S/R PCINIT, Call to $$$$$$, Status = $$$$$");
  MSGFTX(s.step);
  MSGFIN(failed);
  MSGPUT("Please contact your OMBRA representative");
  MSGUSE(0);
  status = -1;
  RSTERM();
}

}  // namespace

const PcStat& PCSTAT() { return state(); }

void PCJOPN() {
  emit({state().openCode == JOLD ? "OLD journal file opened" : "NEW journal file created", " "});
}

void RSSTDN() {
  PcStat& s = state();
  if (s.openCode != JOLD) return;
  setStep(s, "DSDBFO");
  int status = 0;
  dsOpenComplete(s.databaseUnit, status);
  if (status != 0) failureExit(s, status, status);
  // What the start changed in it (the session's record, the settings it
  // resets) is saved as a command's work is, so that a first command that
  // is refused, whose work is taken back, keeps it. A database that cannot
  // take it is reported so, and the session goes on with what it holds.
  (void)RSSTSV();
}

void PCINIT(FText action, int& status) {
  PcStat& s = state();
  status = 0;
  s.openCode = JNEW;
  setStep(s, "");
  VersionRecord r;
  readVersionRecord("VERSION_0", r);
  putText(FText(s.name), r.key);
  putText(FText(s.title), r.title);
  putText(FText(s.version), r.version);
  putText(FText(s.update), r.impupd);
  putText(FText(s.notes), r.notes);
  putText(FText(s.date), r.date);
  const std::string_view code = trimmedView(view(action));
  if (code == "Initiate+Upd") {
    startupSteps(s);
    return;
  }
  if (code == "Initiate+Acc") {
    int failed = 0;
    if (!acceptSteps(s, failed)) failureExit(s, failed, status);
    return;
  }
  MSGPUT("Illegal action text in S/R PCINIT:");
  MSGPUT(std::string(33, '$'));
  MSGFTX(code);
  MSGUSE(0);
  status = 1;
}

void RSSTUP(std::string_view /*program*/, std::string_view /*date*/, std::string_view /*version*/,
            int& screenUnit, int& databaseUnit, int& plotUnit, int& scratchUnit, FText step,
            int& status) {
  screenUnit = 6;
  databaseUnit = kResultsDbUnit;
  plotUnit = 18;
  scratchUnit = 14;
  RSDBUN() = databaseUnit;
  installNameSorter(&SRTNAM);
  putText(step, "DSINIT");
  DSINIT(51, 4, 4, 8, 5, 6, 6, 2097152);
  std::string installation(80, ' '), processor(80, ' '), opsys(80, ' ');
  bool upper = false;
  // The host number tells the toolkit that the program's own start-up
  // steps have run.
  HSTINF(FText(installation), FText(processor), FText(opsys), status, upper);
  putText(step, "PLEXAN");
  const std::array<int, 2> storageUnits{10, 11};
  const std::array<int, 1> mdUnits{12};
  int slots = 10;
  PLEXAN(6, -1, slots, storageUnits, 1, mdUnits, status);
  if (status != 0) return;
  const std::array<std::string, 4> states{padded("EquSolv", 12), padded("SecStat", 12),
                                          padded("TimeDom", 12), padded("Fatigue", 12)};
  int put = 0;
  XSPTVC("SetAppState", states, 4, put, status);
}

void RSCHDB(int& status) {
  std::string name(16, ' ');
  std::string version(16, ' ');
  std::string title(72, ' ');
  int dbv = 0;
  DACADM("LAST", FText(name), FText(version), dbv, FText(title), status);
  std::string_view why;
  if (status != 0 || trimmedView(name) != trimmedView(state().name)) {
    status = 1;
    why = "It was not written by this program.";
  } else if (dbv != kSchemaVersion) {
    status = 2;
    why = "It was written with another data structure version.";
  } else {
    // The register of data sets and the settings tables.
    for (std::string_view field : {"SUP.NAM", "SUP.DDS", "DIC.KEY", "DRC.KEY", "DDC.KEY", "DCC.KEY",
                                   "DIA.KEY", "DRA.KEY", "DCA.KEY"}) {
      int tab = 0, fld = 0, kind = 0, st = 0;
      DEDIGT(field, tab, fld, kind, st);
      if (st != 0) {
        status = 3;
        why = "A table of the program's data structure is missing.";
        break;
      }
    }
  }
  if (status == 0) return;
  MSGPUT("The database file is not opened:");
  MSGPUT(trimmedView(state().fileName));
  MSGPUT(why);
  MSGPUT("It is left as it is.");
  MSGUSE(0);
}

void selectNamedDataSet(std::string& body, int& status) {
  body.assign(kDataSetNameLength, ' ');
  DAGETC("BODY NAME", FText(body));
  int current = 1;
  int found = 0;
  BODDIR("GET", body, current, found);
  if (found != 0) {
    current = 1;
    putText(FText(body), kCommonDataSet);
    DACHTC("BODY NAME", body);
  }
  RSSDIR(current, status);
}

void resetSessionStartForTest() { state() = PcStat{}; }

}  // namespace wr
