// tests/session/start_test.cpp: the session start: the Initiate callback's
// action codes, the start-up steps, a new database (tables, register,
// settings, the neighbours' calls), an old one with its data sets, and the
// databases that are refused.
#include "session/start.h"

#include <gtest/gtest.h>

#include "iffile/plexan.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "database/daadm.h"
#include "database/dedyar.h"
#include "drawing/drawing.h"
#include "drawing/dwstate.h"
#include "print/destinations.h"
#include "platform/file_control.h"
#include "stats/distlib.h"
#include "session_fixture.h"

namespace wr::test {
namespace {

// Drives the session start through the callback registry and inspects what it leaves in memory, in
// the database file and in the captured messages. PCINIT runs twice, with Initiate+Upd and then,
// once the dialog's fields are in the buffer, with Initiate+Acc; the fixture's start() follows a
// successful accept with the save and the start-done call. OldDatabaseTest makes a database this
// way, and its tests then exit, reset the program and start again on that file. Further tests
// build or copy a database file and check that it is refused unchanged or extended.
// drawingStarted() judges the drawing library by the status of DWWINI.
bool drawingStarted() {
  int st = 0;
  DWWINI(0, st);
  return st == 0;
}

// Begins with a registered program and no session, whereas OldDatabaseTest below begins with a
// session already running.
class StartTest : public SessionTest {};

TEST_F(StartTest, AnyOtherActionCodeIsRefusedWithItsText) {
  // Near misses of the two accepted codes: a missing or foreign second part, other letter case, a
  // part too many, a blank before the plus sign, another callback's code and a blank. The match
  // has to be exact.
  const std::string codes[] = {"Initiate",         "Initiate+Fil",  "initiate+upd", "INITIATE+ACC",
                               "Initiate+Acc+Upd", "Initiate +Upd", "Fil+Exit",     " "};
  for (const std::string& code : codes) {
    SCOPED_TRACE(code);
    sessionLines().clear();
    const Outcome o = callPcinit(code);
    EXPECT_EQ(o.code, std::nullopt);
    EXPECT_EQ(o.status, 1);
    ASSERT_EQ(sessionLines().size(), 2u) << allLines();
    EXPECT_EQ(sessionLines()[0], "Illegal action text in S/R PCINIT:");
    // For the blank code the expected second line is empty, yet it still counts as one of the two
    // lines.
    EXPECT_EQ(sessionLines()[1], trimmedView(code));
  }
  // Checked after all the refusals: none of them may have started the drawing library or created
  // the log.
  EXPECT_FALSE(drawingStarted());
  EXPECT_FALSE(std::filesystem::exists("WAVEREST.MLG"));
}

TEST_F(StartTest, TheUpdateEventOpensTheLogWritesTheBannerAndKeepsTheInstallation) {
  // Replaces the empty list that newRun() installed. The uneven blanks are deliberate: "North  Sea
  // yard" must be stored with single blanks.
  installIdentities({"INSTALLATION   North  Sea   yard"});
  const Outcome o = callPcinit("Initiate+Upd");
  EXPECT_EQ(o.code, std::nullopt);
  EXPECT_EQ(o.status, 0);
  // Looks for a part of a printed line, so the expected texts need not include whatever surrounds
  // them in the banner.
  const auto printed = [](std::string_view text) {
    return std::any_of(printedLines().begin(), printedLines().end(),
                       [&](const std::string& l) { return l.find(text) != std::string::npos; });
  };
  EXPECT_TRUE(printed("W A V E R E S T"));
  EXPECT_TRUE(printed("Release date : 19-FEB-2020"));
  EXPECT_TRUE(std::filesystem::exists("WAVEREST.MLG"));
  std::string value(90, ' ');
  PARSTO("GET", "INSTALLATION", FText(value));
  EXPECT_EQ(trimmedView(value), "North Sea yard");
  // Without the identity nothing is recorded.
  newRun();
  (void)callPcinit("Initiate+Upd");
  // The buffer still holds the first run's value, so a blank result shows both that GET overwrote
  // it and that the reset dropped the old installation.
  PARSTO("GET", "INSTALLATION", FText(value));
  EXPECT_EQ(trimmedView(value), "");
  // The drawing library is not started by the update event; it is running after a complete start.
  EXPECT_FALSE(drawingStarted());
}

// Takes the first n entries, as the list routines report their count separately. The index is not
// checked, so n may not exceed the size of texts.
std::vector<std::string> trimmed(const std::vector<std::string>& texts, int n) {
  std::vector<std::string> r;
  for (int i = 0; i < n; ++i) r.emplace_back(trimmedView(texts[static_cast<std::size_t>(i)]));
  return r;
}

// Names of the tables in the name dictionary of the current directory.
bool tableKnown(std::string_view name) {
  // DEDIGT finds tables and fields alike. A field number of -1 marks the name as that of a table,
  // so a field such as EQD.NAM does not pass.
  int tab = 0, fld = 0, kind = 0, st = 0;
  DEDIGT(name, tab, fld, kind, st);
  return st == 0 && fld == -1;
}

TEST_F(StartTest, ANewDatabaseHoldsTheSchemaTheRegisterRowAndTheSettings) {
  const Outcome o = startNew();
  ASSERT_EQ(o.code, std::nullopt) << allLines();
  EXPECT_EQ(o.status, 0);
  EXPECT_TRUE(std::filesystem::exists("TESTDB.MOD"));
  EXPECT_EQ(trimmedView(PCSTAT().fileName), "TESTDB.MOD");
  EXPECT_EQ(RSDBUN(), 9);
  EXPECT_EQ(currentDirectory(), 1);
  for (std::string_view t :
       {"ID",  "VAR", "ADM", "DIC", "DRC", "DDC", "DCC", "DIA", "DRA", "DDA", "DCA", "SUP", "RIF",
        "BOD", "LTC", "LTD", "MAC", "MAD", "SPP", "RMP", "TIC", "TRC", "TRD", "2TC", "2TD", "WAC",
        "WAD", "FAC", "FAD", "SPD", "SPC", "FUN", "FWD", "SNC", "WST", "DWC", "DWF", "EQD", "DWD"})
    EXPECT_TRUE(tableKnown(t)) << t;
  // Exactly one data set: the common one in directory 1.
  std::vector<std::string> names(5, std::string(16, ' '));
  // There is room for five names, so a surplus data set would show in the count.
  int count = 0;
  RSLNAM("SUP.NAM", "", 5, count, std::span<std::string>(names));
  ASSERT_EQ(count, 1);
  EXPECT_EQ(trimmedView(names[0]), "COMMON");
  int dir = 0, st = 0;
  BODDIR("GET", "COMMON", dir, st);
  EXPECT_EQ(dir, 1);
  // The administration record of the first session.
  std::vector<AdmRecord> adm;
  admRecords(adm, st);
  // A start adds one administration record, so a fresh database has one and a reopened one has
  // two.
  ASSERT_EQ(adm.size(), 1u);
  EXPECT_EQ(trimmedView(adm[0].apn), "WAVEREST");
  EXPECT_EQ(adm[0].dbv, kSchemaVersion);
  EXPECT_EQ(trimmedView(adm[0].ttl), "NONE");
  // Settings of the store, of the program and of the start's own steps.
  EXPECT_EQ(textSetting("BODY NAME"), "COMMON");
  EXPECT_EQ(intSetting("FIL DBS UNIT"), 9);
  EXPECT_EQ(textSetting("VERSION ID"), "6.9-02");
  EXPECT_EQ(intSetting("SCRATCH RIF"), 14);
  EXPECT_EQ(intSetting("PRINT DESTIN"), 1);
  EXPECT_EQ(intSetting("DISP DEVICE"), 1);
  // intSetting starts from -999, so the expected -1 here and 0 in the next loop cannot be mistaken
  // for its start value.
  for (std::string_view k : {"VLD SET CMPNAM", "VLD SET DISPLAY", "VLD SET DRAWING",
                             "VLD SET GRAPH", "VLD SET GRA LIN", "VLD SET GRA X", "VLD SET GRA Y",
                             "VLD SET GRA Z", "VLD SET PLOT", "VLD SET PRINT", "VLD SET TITLE"})
    EXPECT_EQ(intSetting(k), -1) << k;
  for (std::string_view k : {"VLD SET GRA BAR", "VLD SET GRA HIS", "VLD SET GRA PIE"})
    EXPECT_EQ(intSetting(k), 0) << k;
  // The application states asked for, which the framework sets after the call.
  std::vector<std::string> states(5, std::string(12, ' '));
  int n = 0;
  XSGTVC("SetAppState", 5, states, n, st);
  // The whole list is compared, so an extra state or another order fails as well.
  EXPECT_EQ(trimmed(states, n),
            (std::vector<std::string>{"EquSolv", "SecStat", "TimeDom", "Fatigue"}));
  EXPECT_EQ(trimmedView(PCSTAT().graphicsDevice), "DUMMY");
  // The built-in S-N curve libraries and scatter diagrams of the fatigue
  // module.
  RSCTYP("SNC.NAM", "", count);
  // A blank type counts all the curves. The reopening test expects the same 201, which shows that
  // they are not added a second time.
  EXPECT_EQ(count, 201);
  RSCTYP("WST.NAM", "SCATTER", count);
  EXPECT_EQ(count, 2);
  // The distribution library's catalogue.
  int number = 0;
  DISFNM("DISTRB", "Weibull", number, st);
  EXPECT_EQ(st, 0);
  EXPECT_GT(number, 0);
}

TEST_F(StartTest, ANewDatabaseSaysWhatItDoesInOrder) {
  ASSERT_EQ(startNew().code, std::nullopt) << allLines();
  // These lines must appear in this order, but others may stand between them. Blanks inside a line
  // count, as in the wide gap before "model file".
  const std::vector<std::string> want = {
      std::string(44, '='),
      "| ............. Please wait .............. |",
      "| Initializing the WAVEREST    model file  |",
      "Initialization completed correctly",
      "Please proceed as follows:",
      "Alternative 1 : Read response file",
      "Use the command : FILE ...",
      "Alternative 2 : Define frequency range",
      "Use the command : DEFINE ...",
      "Current Graphics Device : DUMMY",
  };
  // First position still open to a match. A hit at index 7 moves it to 8, so one captured line
  // cannot serve two expectations.
  int from = 0;
  for (const std::string& line : want) {
    int i = -1;
    for (std::size_t k = static_cast<std::size_t>(from); k < sessionLines().size(); ++k) {
      const std::string& l = sessionLines()[k];
      // Leading blanks are skipped here; trailing ones were already removed when the line was
      // captured.
      const std::size_t lead = l.find_first_not_of(' ');
      if (lead != std::string::npos && std::string_view(l).substr(lead) == line) {
        i = static_cast<int>(k);
        break;
      }
    }
    // A line not found leaves i at -1, below any value of from. The position then stays put, so
    // one missing line does not make the later ones fail too.
    EXPECT_GE(i, from) << "missing or out of order: " << line << "\n" << allLines();
    if (i >= 0) from = i + 1;
  }
  // The journal is said to be there once it is (the framework opens it
  // after the start).
  EXPECT_FALSE(said("NEW journal file created"));
  // Stands in for the framework, which opens the journal after the start.
  PCJOPN();
  EXPECT_TRUE(said("NEW journal file created")) << allLines();
  EXPECT_FALSE(said("OLD journal file opened"));
}

TEST_F(StartTest, TheNeighboursAreCalledWithTheirArgumentsInOrder) {
  ASSERT_EQ(startNew().code, std::nullopt) << allLines();
  // The drawing library with the plot-file unit and its two displays.
  EXPECT_TRUE(drawingStarted());
  EXPECT_EQ(dw::dwState().unit, 18);
  EXPECT_EQ(trimmedView(dw::dwState().program), "WAVEREST");
  EXPECT_EQ(trimmedView(dw::dwState().items), "OMBRA PROG VERS DATE");
  for (const char* name : {"WAVEREST GRAPH", "PHASE"}) {
    int kind = 0, number = 0, st = 0;
    DWWLOC("GRAPH", name, kind, number, st);
    EXPECT_EQ(st, 0) << name;
    EXPECT_GT(number, 1) << name;  // after the reserved display
  }
  EXPECT_EQ(PLXNST(), 1);
  EXPECT_EQ(mdFileCount(), 1);
  EXPECT_EQ(mdFileUnit(1), 12);
  // The print destinations, "SCREEN" current; the two files on units of
  // their own.
  const struct {
    const char* name;
    int unit, type, chars, lines;
  } destinations[] = {{"FILE", 4, kPtFileType, 131, 60},
                      {"SCREEN", 6, kPtScreenType, 79, 24},
                      {"CSVFILE", kPtCsvUnit, kPtCsvType, 131, 60}};
  // Destinations are numbered from 1 in the order of the table, hence i + 1; the current
  // destination 2 checked at the end is SCREEN.
  for (int i = 0; i < 3; ++i) {
    const auto d = printDestinationInfo(i + 1);
    ASSERT_TRUE(d) << i;
    EXPECT_EQ(trimmedView(d->name), destinations[i].name);
    EXPECT_EQ(d->unit, destinations[i].unit);
    EXPECT_EQ(d->type, destinations[i].type);
    EXPECT_EQ(d->chars, destinations[i].chars);
    EXPECT_EQ(d->lines, destinations[i].lines);
  }
  EXPECT_NE(kPtCsvUnit, 4);
  EXPECT_FALSE(printDestinationInfo(4));
  EXPECT_EQ(currentPrintDestination(), 2);
}

TEST_F(StartTest, WithoutAPrefixFieldTheFileIsTheModelNameAlone) {
  (void)callPcinit("Initiate+Upd");
  // Leaves the Prefix field out of the buffer altogether, while startNew() supplies an empty one.
  dialog(std::nullopt, "NOPREFIX", "New");
  ASSERT_EQ(callPcinit("Initiate+Acc").code, std::nullopt) << allLines();
  EXPECT_EQ(trimmedView(PCSTAT().fileName), "NOPREFIX.MOD");
  EXPECT_TRUE(std::filesystem::exists("NOPREFIX.MOD"));
}

TEST_F(StartTest, APrefixIsJoinedBeforeTheModelName) {
  std::filesystem::create_directory("sub");
  (void)callPcinit("Initiate+Upd");
  // The separator is part of the prefix: "sub/" and "PRE" give sub/PRE.MOD with nothing inserted
  // between them. The folder has to exist beforehand.
  dialog("sub/", "PRE", "New");
  ASSERT_EQ(callPcinit("Initiate+Acc").code, std::nullopt) << allLines();
  EXPECT_TRUE(std::filesystem::exists("sub/PRE.MOD"));
}

// A first session on a new database, ended by File > Exit.
class OldDatabaseTest : public SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    // A fatal failure in SetUp keeps the test body from running, so no test goes on without its
    // database.
    ASSERT_EQ(startNew().code, std::nullopt) << allLines();
  }
  // The exit comes first because newRun() puts the modules back to program start; afterwards the
  // first session lives on through its files alone, in the same scratch folder.
  void exitAndRestart() {
    ASSERT_EQ(fileExit(), 1);
    newRun();
  }
  // A body data set in directory dir, registered under name.
  static void addBody(int dir, const std::string& name) {
    std::string text = padded("Body " + name, 80);
    // A new directory is opened with its sizes given here; foreignContents passes zeros for one
    // that exists already.
    int tables = 96, fields = 288, words = 268435456, st = 0;
    DSDIRO(9, dir, JNEWRW, 0, JCOMON, FText(text), tables, fields, words, st);
    ASSERT_EQ(st, 0);
    DEDIDT(st);
    DEDYDT(st);
    RSDBTB(st);
    RSDFUN(st);
    DSDIRU(9, dir, 0, " ", st);
    DEDCID(st);
    // Back to the common data set's directory before the row for the new body goes into the
    // register.
    RSSDIR(1, st);
    // The number passed is one less than the directory: HULL in directory 2 gets 1, BARGE in
    // directory 3 gets 2.
    RSSUPP(padded(name, 16), 1, dir - 1, padded("Body", 72), 0, dir, PCSTAT().date, 0, st);
    ASSERT_EQ(st, 0);
  }
};

TEST_F(OldDatabaseTest, ReopensTheFileWithItsSettingsAndResetsTheFlaggedOnes) {
  DACHIC("RAINFLOW NOF STEPS", 99);  // kept
  DACHIC("FIL PRT STAT", 0);
  // Differs from the 60 expected after the restart, so the reset is visible.
  DACHIC("PRINT PAG-HE", 77);  // reset at every start
  DACHTC("DISPLAY ID Absc", "Frequency");
  exitAndRestart();
  const Outcome o = startOld();
  ASSERT_EQ(o.code, std::nullopt) << allLines();
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(PCSTAT().openCode, JOLD);
  EXPECT_TRUE(said("Accsessing an OLD database..... Please wait")) << allLines();
  EXPECT_TRUE(said("Your Current Body/Data Set is COMMON"));
  EXPECT_FALSE(said("OLD journal file opened"));
  PCJOPN();
  EXPECT_TRUE(said("OLD journal file opened"));
  EXPECT_FALSE(said("Initialization completed correctly"));
  EXPECT_EQ(intSetting("RAINFLOW NOF STEPS"), 99);
  // This key begins with the whole of the changed key; its 0 shows that the 99 went to the exact
  // name.
  EXPECT_EQ(intSetting("RAINFLOW NOF STEPS TIME"), 0);
  EXPECT_EQ(intSetting("PRINT PAG-HE"), 60);
  EXPECT_EQ(textSetting("DISPLAY ID Absc"), "Frequency");
  EXPECT_EQ(currentDirectory(), 1);
  // The session is recorded; nothing of a new database is made again.
  std::vector<AdmRecord> adm;
  int st = 0;
  // Makes the common directory current before its administration records are read.
  RSSDIR(1, st);
  admRecords(adm, st);
  EXPECT_EQ(adm.size(), 2u);
  std::vector<std::string> names(5, std::string(16, ' '));
  int count = 0;
  RSLNAM("SUP.NAM", "", 5, count, std::span<std::string>(names));
  EXPECT_EQ(count, 1);
  RSCTYP("WST.NAM", "", count);
  EXPECT_EQ(count, 2);
  RSCTYP("SNC.NAM", "", count);
  EXPECT_EQ(count, 201);
  EXPECT_EQ(currentPrintDestination(), 2);
  int number = 0;
  DISFNM("DISTRB", "Weibull", number, st);
  EXPECT_EQ(st, 0);
}

TEST_F(OldDatabaseTest, TheStatusUnknownOpensTheFileAsAnOldDatabase) {
  exitAndRestart();
  const Outcome o = start("", "TESTDB", "Unk");
  ASSERT_EQ(o.code, std::nullopt) << allLines();
  // The file exists, so the unknown status is settled as old and recorded that way.
  EXPECT_EQ(PCSTAT().openCode, JOLD);
  EXPECT_TRUE(said("Accsessing an OLD database..... Please wait"));
}

TEST_F(OldDatabaseTest, EveryDataSetIsOpenedAndTheOneOfBodyNameMadeCurrent) {
  addBody(2, "HULL");
  addBody(3, "BARGE");
  // Set before the exit, so that the next start finds the name in the database.
  DACHTC("BODY NAME", "BARGE");
  exitAndRestart();
  ASSERT_EQ(startOld().code, std::nullopt) << allLines();
  EXPECT_EQ(currentDirectory(), 3);
  EXPECT_TRUE(said("Your Current Body/Data Set is BARGE")) << allLines();
  // The other body's directory is open with its tables.
  int st = 0;
  // Selecting the directory succeeds without opening it here, because the start has opened it
  // along with the current one.
  RSSDIR(2, st);
  EXPECT_EQ(st, 0);
  EXPECT_TRUE(tableKnown("TRC"));
  RSSDIR(1, st);
  EXPECT_EQ(st, 0);
}

TEST_F(OldDatabaseTest, ABodyNameThatNamesNoDataSetLeavesTheCommonOneCurrent) {
  addBody(2, "HULL");
  DACHTC("BODY NAME", "GONE");
  exitAndRestart();
  ASSERT_EQ(startOld().code, std::nullopt) << allLines();
  EXPECT_EQ(currentDirectory(), 1);
  // The stored name is corrected too, not just the current directory.
  EXPECT_EQ(textSetting("BODY NAME"), "COMMON");
  EXPECT_TRUE(said("Your Current Body/Data Set is COMMON")) << allLines();
}

// A failed start: the step's report, then the session's end.
void expectFailedStep(const Outcome& o, std::string_view step, int status) {
  EXPECT_EQ(o.code, 1);
  char line[64];
  // The step's name is cut or padded to six characters and the status set in five columns: DSDBFO
  // with -11 gives "S/R PCINIT, Call to DSDBFO, Status =   -11". The copy into a std::string
  // supplies the terminating null that a string_view does not promise.
  std::snprintf(line, sizeof line, "S/R PCINIT, Call to %-6.6s, Status = %5d",
                std::string(step).c_str(), status);
  const auto& l = sessionLines();
  const auto it = std::find(l.begin(), l.end(), "An error occured during initialization");
  ASSERT_NE(it, l.end());
  // Makes sure that the two lines after the report exist before they are read.
  ASSERT_LT(it + 2, l.end());
  EXPECT_EQ(*(it + 1), line);
  EXPECT_EQ(*(it + 2), "Please contact your OMBRA representative");
  // The search begins at the report, so the termination message has to come after it.
  EXPECT_NE(std::find(it, l.end(), "Your WAVEREST session is terminated"), l.end());
}

TEST_F(StartTest, AMissingOldDatabaseEndsTheSessionAfterTheStepsReport) {
  const Outcome o = startOld("ABSENT");
  ASSERT_TRUE(o.code);
  const auto& l = sessionLines();
  const auto it = std::find(l.begin(), l.end(), "An error occured during initialization");
  ASSERT_NE(it, l.end()) << allLines();
  // The 27 characters end with the comma after DSDBFO, which leaves the status number open.
  EXPECT_EQ((it + 1)->substr(0, 27), "S/R PCINIT, Call to DSDBFO,");
  EXPECT_EQ(o.code, 1);
  // A failed open as old must not create the file.
  EXPECT_FALSE(std::filesystem::exists("ABSENT.MOD"));
  // No setting was there to read on the way out.
  for (const std::string& line : l) EXPECT_EQ(line.find("non-existing"), std::string::npos) << line;
}

// A database file written by another program: directory 1 with the
// dictionaries and, as asked, the administration record (application and
// data structure version), the settings tables and the result tables.
struct Foreign {
  // Includes the extension; the test cuts the last four characters to get the model name, so
  // OTHERAPP.MOD is started as OTHERAPP.
  const char* file;
  const char* application;  // nullptr: no administration table
  int dbv;
  bool resultTables;
  int refusal;  // RSCHDB's status
};

void writeForeignDatabase(const Foreign& f) {
  // The database library is set up directly, since no session start does it here. foreignContents
  // repeats the same arguments to read the file back.
  DSINIT(51, 4, 4, 8, 5, 6, 6, 2097152);
  int mxdir = 50, st = 0;
  DSDBFO(9, JNEW, f.file, mxdir, st);
  ASSERT_EQ(st, 0);
  std::string text = padded("Other", 80);
  int tables = 96, fields = 288, words = 268435456;
  DSDIRO(9, 1, JNEWRW, 0, JCOMON, FText(text), tables, fields, words, st);
  DEDIDT(st);
  DEDYDT(st);
  if (f.application) DADADM(st);
  DADCTB(st);
  // Left out for NOSUP.MOD, whose application and version are accepted, so that its refusal has
  // status 3.
  if (f.resultTables) RSINTB(st);
  DSDIRU(9, 1, 0, " ", st);
  DEDCID(st);
  if (f.application) {
    std::string name = padded(f.application, 16), version = padded("1.0", 16),
                title = padded("T", 72);
    int dbv = f.dbv;
    DACADM("INIT", FText(name), FText(version), dbv, FText(title), st);
    ASSERT_EQ(st, 0);
  }
  DSDBFS(0, 0, st);
  ASSERT_EQ(st, 0);
}

// The administration records and the tables of directory 1 of the file.
std::string foreignContents(const char* file) {
  DSINIT(51, 4, 4, 8, 5, 6, 6, 2097152);
  int mxdir = 0, st = 0;
  DSDBFO(9, JOLD, file, mxdir, st);
  EXPECT_EQ(st, 0) << "the file must open as it was closed";
  std::string text(80, ' ');
  int tables = 0, fields = 0, words = 0;
  DSDIRO(9, 1, JOLDRW, 0, JCOMON, FText(text), tables, fields, words, st);
  DEDIDT(st);
  std::string r;
  std::vector<AdmRecord> adm;
  admRecords(adm, st);
  // Condenses the file into one text for comparison before and after. For LATER.MOD it begins
  // "WAVEREST/2 ", followed by three table names marked + or - and the number of DCC records.
  for (const AdmRecord& a : adm)
    r += std::string(trimmedView(a.apn)) + "/" + std::to_string(a.dbv) + " ";
  for (std::string_view t : {"SUP", "DIC", "BOD"})
    r += std::string(t) + (tableKnown(t) ? "+ " : "- ");
  int nrec = 0;
  int tab = 0, fld = 0, kind = 0;
  DEDIGT("DCC", tab, fld, kind, st);
  // Without a DCC table the count stays 0 instead of asking for the rows of an unknown table.
  if (st == 0) DSNREC(tab, nrec);
  r += "DCC " + std::to_string(nrec);
  DSDBFS(9, 3, st);
  return r;
}

// A database made before the common data set held EQD and DWD (see
// tests/fixtures/database/README.md) opens, gains the two tables, empty,
// and keeps what it held; a second session finds them as the first left
// them and defines nothing again.
TEST_F(StartTest, AnOlderDatabaseGainsTheEarthquakeAndDeterministicWaveTables) {
  // Works on a copy in the scratch folder, so the stored fixture keeps its old layout for the next
  // run.
  std::filesystem::copy_file(std::string(WR_FIXTURES) + "/database/common_5b27910.MOD", "OLDDB.MOD");
  for (int session = 1; session <= 2; ++session) {
    SCOPED_TRACE(session);
    newRun();
    const Outcome o = startOld("OLDDB");
    ASSERT_EQ(o.code, std::nullopt) << allLines();
    ASSERT_EQ(o.status, 0) << allLines();
    EXPECT_FALSE(saidPart("%DS")) << allLines();
    int st = 0;
    RSSDIR(1, st);
    for (std::string_view field : {"EQD.NAM", "EQD.DMP", "EQD.SPC", "EQD.SCL", "DWD.DIR", "DWD.ANG", "DWD.DIS",
                                   "DWD.HGT", "DWD.OCC"}) {
      int tab = 0, fld = 0, kind = 0;
      // The lookup of a field also gives the number of its table, which the row count below needs.
      DEDIGT(field, tab, fld, kind, st);
      EXPECT_EQ(st, 0) << field;
      // Starts at -1, so the expected 0 must have been written by DSNREC.
      int rows = -1;
      DSNREC(tab, rows);
      EXPECT_EQ(rows, 0) << field;
    }
    // What the database held before.
    int count = 0;
    RSCTYP("FUN.NAM", "WAV-SPC-PM", count);
    EXPECT_EQ(count, 1);
    RSCTYP("SNC.NAM", "", count);
    EXPECT_EQ(count, 201);
    RSCTYP("WST.NAM", "", count);
    EXPECT_EQ(count, 2);
    std::vector<AdmRecord> adm;
    admRecords(adm, st);
    // The fixture brings one record and a session adds one: two after the first, three after the
    // second.
    EXPECT_EQ(adm.size(), static_cast<std::size_t>(session + 1));
    ASSERT_EQ(fileExit(), 1);
  }
}

TEST_F(StartTest, ADatabaseOfAnotherProgramOrDataStructureIsRefusedAndLeftAsItIs) {
  // The cases follow the order of the checks: another application or none gives 1, a different
  // data structure version gives 2, and missing result tables give 3 once the first two agree.
  const Foreign cases[] = {
      {"OTHERAPP.MOD", "OTHERAPP", 1, true, 1},
      {"NOADM.MOD", nullptr, 1, true, 1},
      {"LATER.MOD", "WAVEREST", 2, true, 2},
      {"NOSUP.MOD", "WAVEREST", 1, false, 3},
  };
  for (const Foreign& f : cases) {
    SCOPED_TRACE(f.file);
    // The program is reset between writing, reading, starting and reading again, so that no step
    // sees the file through state left by another.
    newRun();
    writeForeignDatabase(f);
    newRun();
    const std::string before = foreignContents(f.file);
    newRun();
    const std::string model(
        std::string_view(f.file).substr(0, std::string_view(f.file).size() - 4));
    const Outcome o = startOld(model);
    expectFailedStep(o, "RSCHDB", f.refusal);
    const int i = at("The database file is not opened:");
    ASSERT_GE(i, 0) << allLines();
    EXPECT_EQ(sessionLines()[static_cast<std::size_t>(i) + 1], f.file);
    EXPECT_EQ(sessionLines()[static_cast<std::size_t>(i) + 3], "It is left as it is.");
    EXPECT_FALSE(said("Your Current Body/Data Set is COMMON"));
    newRun();
    // Compares the contents after the refused start with those taken before it.
    EXPECT_EQ(foreignContents(f.file), before);
  }
}

TEST_F(OldDatabaseTest, ADatabaseThatAnotherSessionHoldsIsRefusedAndLeftAsItIs) {
  exitAndRestart();
  const std::string before = readFile("TESTDB.MOD");
  // Holding the lock file plays the part of the other session; a negative result would mean that
  // no lock was obtained.
  const int lock = lockByName("TESTDB.MOD.lck");
  ASSERT_GE(lock, 0);
  // New is tried as well, because it must not replace a database that is in use.
  for (const char* status : {"Old", "New"}) {
    SCOPED_TRACE(status);
    newRun();
    const Outcome o = start("", "TESTDB", status);
    expectFailedStep(o, "DSDBFO", -11);
    EXPECT_TRUE(said("DATABASE file is locked: it is in use by another session") ||
                std::any_of(sessionLines().begin(), sessionLines().end(),
                            [](const std::string& l) {
                              return l.find("in use by another session") != std::string::npos;
                            }))
        << allLines();
    EXPECT_EQ(readFile("TESTDB.MOD"), before);
  }
  unlockByName(lock, "TESTDB.MOD.lck");
  newRun();
  // Once the lock is released the same file opens, which ties the refusals to the lock.
  EXPECT_EQ(startOld().code, std::nullopt) << allLines();
}

}  // namespace
}  // namespace wr::test
