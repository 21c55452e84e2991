// tests/app/line_mode_process_test.cpp: the program in line mode as a
// process: command files and typed input through the interpreter, the
// journal of a session and its replay, the Set command's settings kept over
// a restart (every page but Plot, whose accept needs a plot format and none
// is offered until the drawing library's drivers are linked), the pages its
// validity settings allow, a database made in window mode opened there,
// the exit codes, and the
// S-N curve and wave statistics editors driven by command files, with the
// records read back in a second session.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/process_run.h"
#include "support/test_support.h"

namespace wr::test {
namespace {

// Runs the command with the input text on standard input (standard error
// joined to standard output).
ProcessRun run(const std::string& command, const std::string& input = "") {
  {
    std::ofstream in("input.txt", std::ios::binary);
    in << input;
  }
  return runProcess(command, "input.txt");
}

std::string program(const std::string& args) { return std::string(WR_PROGRAM) + " " + args + " -L"; }

void write(const std::string& path, const std::string& text) {
  std::ofstream f(path, std::ios::binary);
  f << text;
}



class LineModeProcessTest : public ::testing::Test {
 protected:
  TempDir dir_;
  EnvGuard installation_{"WAVEREST_INSTALLATION"};
  void SetUp() override { installation_.set(dir_.file("none.txt")); }
};

TEST_F(LineModeProcessTest, ACommandFileIsJournalledAndItsReplayWritesTheSameJournal) {
  write("session.cmd",
        "% titles of the plots\n"
        "SET TITLE 'Response statistics' \\\n"
        "  'Head seas' ; \n"
        "SET TITLE ; \n"
        "$ n = 3 $\n"
        "SET LOOP TITLE 'a' ; \n"
        "TITLE $ n * 2 $ ; \n"
        "END\n"
        "!echo shell-ran > shell.txt\n"
        "EXIT\n");
  const ProcessRun first = run(program("/NAME=FIRST /STATUS=NEW /COMMAND-FILE=session.cmd"));
  EXPECT_EQ(first.code, 1) << first.out;
  EXPECT_TRUE(has(first.out, "Your WAVEREST session is terminated")) << first.out;
  EXPECT_TRUE(has(readFile("shell.txt"), "shell-ran"));
  const std::string journal = readFile("FIRST.JNL");
  EXPECT_TRUE(has(journal, "%% Opened   : ")) << journal;
  // File > Exit leaves the journal without its closing lines.
  EXPECT_FALSE(has(journal, "%% Closed")) << journal;
  EXPECT_EQ(journalCommandLines(journal),
            "% titles of the plots\n"
            "SET TITLE 'Response statistics' 'Head seas' ' ' ' '\n"
            "SET TITLE 'Response statistics' 'Head seas' ' ' ' '\n"
            "% $ n = 3 $\n"
            "SET LOOP TITLE 'a' 'Head seas' ' ' ' '\n"
            "TITLE\n"
            "% $ n * 2 $\n"
            "    6 'Head seas' ' ' ' '\n"
            "END\n"
            "!echo shell-ran > shell.txt\n");

  std::filesystem::remove("shell.txt");
  // A name without an extension gets the journal's.
  std::filesystem::copy_file("FIRST.JNL", "REPLAY.JNL");
  const ProcessRun second = run(program("/NAME=SECOND /STATUS=NEW /COMMAND-FILE=REPLAY"), "EXIT\n");
  EXPECT_EQ(second.code, 1) << second.out;
  EXPECT_EQ(journalCommandLines(readFile("SECOND.JNL")), journalCommandLines(journal));
  EXPECT_TRUE(has(readFile("shell.txt"), "shell-ran"));
}

TEST_F(LineModeProcessTest, TypedInputAnswersTheStartUpQuestionsAndItsEndEnds) {
  std::filesystem::create_directory("models");
  const ProcessRun again = run(program(""), "models/\nTYPED\nNEW\nSET TITLE 'typed' ;\n");
  EXPECT_EQ(again.code, 0) << again.out;
  EXPECT_TRUE(has(again.out, "Database File Prefix?")) << again.out;
  EXPECT_TRUE(has(again.out, "Database File Name?"));
  EXPECT_TRUE(has(again.out, "END OF INPUT  --  FORCED EXIT OF PROGRAM"));
  EXPECT_TRUE(std::filesystem::exists("models/TYPED.MOD"));
  EXPECT_TRUE(has(readFile("models/TYPED.JNL"), "SET TITLE 'typed' ' ' ' ' ' '"));
}

// The README's run command: the example command file reads the boxes,
// prints the short-term response of the barge to the print file and the
// semicolon-separated file, draws its heave into the PostScript plot file,
// and FORCED-EXIT ends the session cleanly.
TEST_F(LineModeProcessTest, TheExampleCommandFileReadsTheBoxesAndEndsWithExitCodeZero) {
  std::filesystem::create_directories("examples");
  for (const char* f : {"read-box.cmd", "box.OIF"})
    std::filesystem::copy_file(std::string(WR_SOURCE_DIR) + "/examples/" + f, std::string("examples/") + f);
  std::filesystem::create_directories("build");
  const ProcessRun r = run(program("/PREFIX=build/ /NAME=EXAMPLE /STATUS=NEW /COMMAND-FILE=examples/read-box.cmd "
                                   "/FORCED-EXIT=ON"));
  EXPECT_EQ(r.code, 0) << r.out;
  EXPECT_TRUE(has(r.out, "Transferring data for body BOX")) << r.out;
  EXPECT_TRUE(has(r.out, "Current body is now: BARGE"));
  EXPECT_TRUE(has(r.out, "Your WAVEREST session is terminated"));
  EXPECT_TRUE(has(readFile("build/EXAMPLE.JNL"), "FILE READ")) << readFile("build/EXAMPLE.JNL");
  const std::string lis = readFile("build/EXAMPLE.LIS"), csv = readFile("build/EXAMPLE.csv");
  for (const std::string* file : {&lis, &csv}) {
    EXPECT_TRUE(has(*file, "Short term Response")) << *file;
    EXPECT_TRUE(has(*file, "   Short Term Response number 1: HEAVE Dir=0.0")) << *file;
  }
  EXPECT_TRUE(has(lis, "\n    8.000  4.750E+00\n")) << lis;
  EXPECT_TRUE(has(csv, "\n    8.000; 4.750E+00\n")) << csv;
  // Last, the heave against the wave period in the PostScript plot file,
  // which Ghostscript draws.
  EXPECT_TRUE(has(r.out, "Closed plot file: build/EXAMPLE.PS")) << r.out;
  EXPECT_FALSE(has(r.out, "Nothing is drawn")) << r.out;
  const ProcessRun gs = run("gs -dSAFER -dBATCH -dNOPAUSE -q -sDEVICE=bbox build/EXAMPLE.PS");
  EXPECT_EQ(gs.code, 0) << gs.out;
  EXPECT_FALSE(has(gs.out, "Error")) << gs.out;
  EXPECT_TRUE(has(gs.out, "%%HiResBoundingBox:")) << gs.out;
}

TEST_F(LineModeProcessTest, TheSetCommandsSettingsSurviveARestartOnTheSameDatabase) {
  write("set.cmd", "SET TITLE 'Kept over a restart' 'Second line' ; \n");
  // FORCED-EXIT closes the session through File > Exit and ends cleanly.
  ASSERT_EQ(run(program("/NAME=KEPT /STATUS=NEW /COMMAND-FILE=set.cmd /FORCED-EXIT=ON")).code, 0);
  write("read.cmd", "SET TITLE ; \n");
  const ProcessRun old = run(program("/NAME=KEPT /STATUS=OLD /COMMAND-FILE=read.cmd /FORCED-EXIT=ON"));
  EXPECT_EQ(old.code, 0) << old.out;
  EXPECT_TRUE(has(old.out, "Accsessing an OLD database")) << old.out;
  EXPECT_TRUE(has(readFile("KEPT.JNL"), "SET TITLE 'Kept over a restart' 'Second line' ' ' ' '\n"))
      << readFile("KEPT.JNL");
}

// The journal of the last session written to it: from its last "%% Opened".
std::string lastSession(const std::string& journal) {
  const std::size_t at = journal.rfind("%% Opened");
  return at == std::string::npos ? journal : journal.substr(at);
}

// Each page's values set by a command file in one session come back as the
// defaults of the same page in the next session on the same database (the
// journal writes what ";" took); a refused input stores nothing. A page with
// Select is a choice of one field per command, several in a LOOP.
TEST_F(LineModeProcessTest, EachSetPageKeepsWhatItStoredOverARestart) {
  struct Case {
    const char* what;
    std::string set;                // the first session's command file
    int code;                       // its exit code (FORCED-EXIT: 0)
    std::string shown;              // a part of its output ("" for none)
    std::string read;               // the second session's command file
    std::vector<std::string> back;  // parts of the second session's journal, in order ("@": the database)
  };
  const std::string longName(81, 'N');  // the setting holds 80
  const std::vector<Case> cases = {
      // The destination is set back to the screen at every start.
      {"display",
       "SET DISPLAY LOOP COLOUR OFF DESTINATION FILE WORKSTATION-WINDOW 10 100 2 90 END\n", 0, "",
       "SET DISPLAY LOOP COLOUR ; DESTINATION ; WORKSTATION-WINDOW ; END\n",
       {"SET DISPLAY LOOP COLOUR OFF\n", "DESTINATION SCREEN\n", "WORKSTATION-WINDOW 10 100 2 90\n"}},
      {"drawing",
       "SET DRAWING LOOP GRID ON FRAME OFF CHARACTER-TYPE HARDWARE FONT-TYPE ROMAN-ITALIC \\\n"
       "  FONT-SIZE RELATIVE 1.5 END\n",
       0, "", "SET DRAWING LOOP GRID ; FRAME ; CHARACTER-TYPE ; FONT-TYPE ; FONT-SIZE ; END\n",
       {"SET DRAWING LOOP GRID ON\n", "FRAME OFF\n", "CHARACTER-TYPE HARDWARE\n", "FONT-TYPE ROMAN-ITALIC\n",
        "FONT-SIZE RELATIVE 1.5\n"}},
      {"company name", "SET COMPANY-NAME 'Yard and Sons'\n", 0, "", "SET COMPANY-NAME ;\n",
       {"SET COMPANY-NAME 'Yard and Sons'\n"}},
      {"histogram", "SET GRAPH HISTOGRAM LOOP COLUMNS 12 FILLING SOLID END\n", 0, "",
       "SET GRAPH HISTOGRAM LOOP COLUMNS ; FILLING ; END\n",
       {"SET GRAPH HISTOGRAM LOOP COLUMNS 12\n", "FILLING SOLID\n"}},
      {"line options", "SET GRAPH LINE-OPTIONS LOOP MARKER ON MARKER-SIZE 2.5 END\n", 0, "",
       "SET GRAPH LINE-OPTIONS LOOP MARKER ; MARKER-SIZE ; END\n",
       {"SET GRAPH LINE-OPTIONS LOOP MARKER ON\n", "MARKER-SIZE 2.5\n"}},
      {"pie chart",
       "SET GRAPH PIE-CHART LOOP EXPLODED-SEGMENT SEGMENT-NAME 'Bow' FILLING HOLLOW LABEL VISIBILITY SHOW END\n",
       0, "", "SET GRAPH PIE-CHART LOOP EXPLODED-SEGMENT ; FILLING ; LABEL VISIBILITY ; END\n",
       {"SET GRAPH PIE-CHART LOOP EXPLODED-SEGMENT SEGMENT-NAME Bow\n", "FILLING HOLLOW\n",
        "LABEL VISIBILITY SHOW\n"}},
      {"the three axes",
       "SET GRAPH XAXIS-ATTRIBUTES LOOP DECIMAL-FORMAT EXPONENTIAL LIMITS FIXED -1.5 8 \\\n"
       "  SPACING LOGARITHMIC TITLE SPECIFIED 'Period' END\n"
       "SET GRAPH YAXIS-ATTRIBUTES LIMITS FIXED 0 2\n"
       "SET GRAPH ZAXIS-ATTRIBUTES TITLE SPECIFIED 'Heading'\n",
       0, "",
       "SET GRAPH XAXIS-ATTRIBUTES LOOP DECIMAL-FORMAT ; LIMITS ; SPACING ; TITLE ; END\n"
       "SET GRAPH YAXIS-ATTRIBUTES LIMITS ;\n"
       "SET GRAPH ZAXIS-ATTRIBUTES TITLE ;\n",
       {"SET GRAPH XAXIS-ATTRIBUTES LOOP DECIMAL-FORMAT EXPONENTIAL\n", "LIMITS FIXED -1.5 8.0\n",
        "SPACING LOGARITHMIC\n", "TITLE SPECIFIED Period\n", "SET GRAPH YAXIS-ATTRIBUTES LIMITS FIXED 0.0 2.0\n",
        "SET GRAPH ZAXIS-ATTRIBUTES TITLE SPECIFIED Heading\n"}},
      // The destination and the two heights are set back at every start.
      {"print",
       "SET PRINT LOOP PAGE-HEIGHT 70 SCREEN-HEIGHT 30 PAGE-ORIENTATION PORTRAIT FILE 'out/' 'LIST' \\\n"
       "  DESTINATION FILE END\n",
       0, "", "SET PRINT LOOP PAGE-HEIGHT ; SCREEN-HEIGHT ; PAGE-ORIENTATION ; FILE ; DESTINATION ; END\n",
       {"SET PRINT LOOP PAGE-HEIGHT 60\n", "SCREEN-HEIGHT 24\n", "PAGE-ORIENTATION PORTRAIT\n", "FILE out/ LIST\n",
        "DESTINATION SCREEN\n"}},
      // Refused: neither the prefix typed before the name nor the name is
      // stored, and the name is not cut to fit.
      {"a print file name longer than its setting", "SET PRINT FILE 'out/' '" + longName + "'\n", 2,
       "Name: '" + longName + "' is too long. It must have at most 80 characters.",
       "SET PRINT FILE ;\n", {"SET PRINT FILE ' ' @\n"}},
      // Refused: the borders typed before the wrong one are not stored.
      {"a border out of its bounds", "SET DISPLAY WORKSTATION-WINDOW 10 100 200 90\n", 2,
       "Bottom Border: 200 is too large. It must be >= 1.0 and <= 100.0.", "SET DISPLAY WORKSTATION-WINDOW ;\n",
       {"SET DISPLAY WORKSTATION-WINDOW 60 120 40 100\n"}},
  };
  const std::string driver = std::string(WR_SESSION_DRIVER);
  int row = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string database = "PAGE" + std::to_string(++row);
    // A new database offers the histogram and pie-chart pages once allowed.
    ASSERT_EQ(run(driver + " /NAME=" + database + " /STATUS=NEW -L -- set \"VLD SET GRA HIS\" -1 " +
                  "set \"VLD SET GRA PIE\" -1")
                  .code,
              1);
    write("set.cmd", c.set);
    const ProcessRun first =
        run(program("/NAME=" + database + " /STATUS=OLD /COMMAND-FILE=set.cmd /FORCED-EXIT=ON"));
    EXPECT_EQ(first.code, c.code) << first.out;
    EXPECT_TRUE(has(first.out, c.shown)) << first.out;
    write("read.cmd", c.read);
    const ProcessRun second =
        run(program("/NAME=" + database + " /STATUS=OLD /COMMAND-FILE=read.cmd /FORCED-EXIT=ON"));
    EXPECT_EQ(second.code, 0) << second.out;
    std::vector<std::string> back = c.back;
    for (std::string& part : back) {
      if (const std::size_t at = part.find('@'); at != std::string::npos) part.replace(at, 1, database);
    }
    const std::string journal = lastSession(readFile(database + ".JNL"));
    EXPECT_EQ(missingInOrder(journal, back), "") << journal;
  }
}

TEST_F(LineModeProcessTest, TheSetMenuOffersOnlyThePagesItsValiditySettingsAllow) {
  const std::string driver = std::string(WR_SESSION_DRIVER);
  ASSERT_EQ(run(driver + " /NAME=VALID /STATUS=NEW -L -- set \"VLD SET TITLE\" 0 set \"VLD SET PLOT\" 0").code, 1);
  const ProcessRun r = run(program("/NAME=VALID /STATUS=OLD"), "SET ?\n..\nSET TITLE\n");
  EXPECT_TRUE(has(r.out, "COMPANY-NAME")) << r.out;
  EXPECT_TRUE(has(r.out, "DRAWING"));
  EXPECT_TRUE(has(r.out, "PRINT"));
  EXPECT_FALSE(has(r.out, "TITLE   ")) << r.out;
  EXPECT_FALSE(has(r.out, "PLOT"));
  EXPECT_TRUE(has(r.out, "Input: TITLE does not match alternative list"));
  EXPECT_EQ(r.code, 2);
}

// Line mode prints through no window, so the printer is no plot format
// there, even with a display to hand: not listed, and refused by name
// with the input error's exit code, nothing journalled.
TEST_F(LineModeProcessTest, ThePrinterIsNoPlotFormatInLineMode) {
  write("plot.cmd", "SET PLOT FORMAT ?\nWINDOWS-PRINTER\n");
  const ProcessRun r = run("QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=" + dir_.path().string() + " " +
                           program("/NAME=PLOT /STATUS=NEW /COMMAND-FILE=plot.cmd /FORCED-EXIT=ON"));
  EXPECT_EQ(r.code, 2) << r.out;
  const std::size_t list = r.out.find("SET PLOT FORMAT ?"), named = r.out.find("\nWINDOWS-PRINTER\n");
  ASSERT_NE(list, std::string::npos) << r.out;
  ASSERT_NE(named, std::string::npos) << r.out;
  const std::string offered = r.out.substr(list, named - list);
  EXPECT_TRUE(has(offered, "POSTSCRIPT")) << offered;
  EXPECT_FALSE(has(offered, "WINDOWS-PRINTER")) << offered;
  EXPECT_TRUE(has(r.out.substr(named), "Input: WINDOWS-PRINTER does not match alternative list")) << r.out;
  EXPECT_FALSE(has(readFile("PLOT.JNL"), "WINDOWS-PRINTER"));
}

// A database made in window mode holds the screen window as its display
// device, or the printer as its plot format: line mode offers neither, yet
// the database opens there with one warning line, the session draws on
// DUMMY, a plot on the printer is refused with the reason, and the stored
// setting is left as it is: the next line-mode start warns again, and the
// desktop still draws on the screen window.
TEST_F(LineModeProcessTest, ADatabaseMadeInWindowModeOpensInLineMode) {
  struct Case {
    std::string name, windowCommands;
    std::string warning;  // the line-mode start's warning
    std::string windowDevice;  // "Current Graphics Device" of the desktop
  };
  const std::string display = "WARNING: Display device WINDOWS is unavailable in line mode: DUMMY is used";
  const std::string plot = "WARNING: Plot format WINDOWS-PRINTER is unavailable in line mode: none is used";
  const std::string qt = "QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=" + dir_.path().string() + " ";
  const std::string desktop = qt + std::string(WR_PROGRAM) + " /STATUS=OLD /COMMAND-FILE=none.cmd /FORCED-EXIT=ON";
  write("none.cmd", "");
  write("line.cmd", "PRINT LIMITATIONS\n");
  std::filesystem::create_directories("examples");
  std::filesystem::copy_file(std::string(WR_SOURCE_DIR) + "/examples/box.OIF", "examples/box.OIF");
  write("plot.cmd",
        "FILE READ OIF-FORMATTED 'examples/' 'box'\n"
        "SET DISPLAY DESTINATION FILE ;\n"
        "DISPLAY RESPONSE-VARIABLE ( HEAVE ) ( 0 ) ( 0 )\n");
  for (const Case& c : std::vector<Case>{
           {"SCREEN", "", display, "WINDOWS"},
           {"PRINTER", "SET PLOT FORMAT WINDOWS-PRINTER ;\nSET DISPLAY DEVICE DUMMY ;\n", plot, "DUMMY"}}) {
    SCOPED_TRACE(c.name);
    write("window.cmd", c.windowCommands);
    ASSERT_EQ(run(qt + std::string(WR_PROGRAM) + " /NAME=" + c.name +
                  " /STATUS=NEW /COMMAND-FILE=window.cmd /FORCED-EXIT=ON")
                  .code,
              0);
    for (int start = 0; start < 2; ++start) {
      const ProcessRun r = run(program("/NAME=" + c.name + " /STATUS=OLD /COMMAND-FILE=line.cmd /FORCED-EXIT=ON"));
      EXPECT_EQ(r.code, 0) << r.out;
      EXPECT_EQ(missingInOrder(r.out, {"Accsessing an OLD database", c.warning, "Current Graphics Device : DUMMY",
                                       "OLD journal file opened",
                                       "Maximum Number of Wave Directions               : 360"}),
                "")
          << r.out;
      EXPECT_FALSE(has(r.out, c.warning == display ? plot : display)) << r.out;
      EXPECT_FALSE(has(r.out, "An error occured during initialization")) << r.out;
    }
    ASSERT_EQ(run(desktop + " /NAME=" + c.name).code, 0);
    EXPECT_TRUE(has(readFile("WAVEREST.MLG"), "Current Graphics Device : " + c.windowDevice));
  }
  // A plot on the stored printer is refused, with the reason.
  const ProcessRun r = run(program("/NAME=PRINTER /STATUS=OLD /COMMAND-FILE=plot.cmd /FORCED-EXIT=ON"));
  EXPECT_EQ(r.code, 2) << r.out;
  EXPECT_EQ(missingInOrder(r.out, {plot, "DISPLAY RESPONSE-VARIABLE",
                                   "desktop's windows, and this session has none (line mode).",
                                   "Command input stopped at line 3 of plot.cmd"}),
            "")
      << r.out;
  // Until a plot format line mode has is chosen.
  write("format.cmd",
        "SET PLOT FORMAT POSTSCRIPT ;\n"
        "SET DISPLAY DESTINATION FILE ;\n"
        "DISPLAY RESPONSE-VARIABLE ( HEAVE ) ( 0 ) ( 0 )\n");
  const ProcessRun chosen = run(program("/NAME=PRINTER /STATUS=OLD /COMMAND-FILE=format.cmd /FORCED-EXIT=ON"));
  EXPECT_EQ(chosen.code, 0) << chosen.out;
  EXPECT_TRUE(has(chosen.out, "Opened plot file:")) << chosen.out;
}

// A database made on the desktop holds the screen device, which line mode
// stands in for with DUMMY: the display page shows DUMMY, so its defaults
// are taken ("SET DISPLAY DESTINATION FILE ;"), and the stored device stays
// for the desktop. A DISPLAY on DUMMY is drawn, journalled and said once
// to show nothing (a warning: the command file goes on, the exit code is
// 0); after SET PLOT FORMAT and SET DISPLAY DESTINATION FILE a DISPLAY
// goes into the SVG plot file.
TEST_F(LineModeProcessTest, ADatabaseMadeOnTheDesktopTakesTheDisplayPagesDefaultsInLineMode) {
  const std::string qt = "QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=" + dir_.path().string() + " ";
  write("none.cmd", "");
  ASSERT_EQ(run(qt + std::string(WR_PROGRAM) + " /NAME=DESK /STATUS=NEW /COMMAND-FILE=none.cmd /FORCED-EXIT=ON").code,
            0);
  std::filesystem::create_directories("examples");
  std::filesystem::copy_file(std::string(WR_SOURCE_DIR) + "/examples/box.OIF", "examples/box.OIF");
  const std::string display = "DISPLAY RESPONSE-VARIABLE ( HEAVE ) ( 0 ) ( 0 )\n";
  write("svg.cmd", "FILE READ OIF-FORMATTED 'examples/' 'box'\n"
                   "SET DISPLAY DESTINATION SCREEN ;\n" +
                       display + display +
                       "SET PLOT FORMAT SVG ;\n"
                       "SET DISPLAY DESTINATION FILE ;\n"
                       "SET PLOT FILE : HEAVE ;\n" +
                       display);
  const ProcessRun r = run(program("/NAME=DESK /STATUS=OLD /COMMAND-FILE=svg.cmd /FORCED-EXIT=ON"));
  EXPECT_EQ(r.code, 0) << r.out;
  EXPECT_EQ(missingInOrder(r.out, {"WARNING: Display device WINDOWS is unavailable in line mode: DUMMY is used",
                                   "SET DISPLAY DESTINATION SCREEN ;", display,
                                   "* WARNING: Nothing is drawn on the display device DUMMY.\n"
                                   "      SET PLOT FORMAT with SET DISPLAY DESTINATION FILE chooses a plot file.\n",
                                   display, "SET DISPLAY DESTINATION FILE ;", "Opened plot file: HEAVE.svg"}),
            "")
      << r.out;
  EXPECT_EQ(r.out.find("Nothing is drawn"), r.out.rfind("Nothing is drawn")) << r.out;
  EXPECT_EQ(missingInOrder(journalCommandLines(readFile("DESK.JNL")),
                           {"SET DISPLAY DESTINATION SCREEN", "DISPLAY RESPONSE-VARIABLE", "DISPLAY RESPONSE-VARIABLE",
                            "SET PLOT FORMAT SVG", "SET DISPLAY DESTINATION FILE", "DISPLAY RESPONSE-VARIABLE"}),
            "");
  expectOpensAsSvg("HEAVE.svg");
  // The screen device stays stored, and the desktop draws on it.
  const ProcessRun stored =
      run(std::string(WR_SESSION_DRIVER) + " /NAME=DESK /STATUS=OLD -L -- show \"DISP DEVICE\"");
  EXPECT_TRUE(has(stored.out, "DISP DEVICE = 72")) << stored.out;
  ASSERT_EQ(run(qt + std::string(WR_PROGRAM) + " /NAME=DESK /STATUS=OLD /COMMAND-FILE=none.cmd /FORCED-EXIT=ON").code,
            0);
  EXPECT_TRUE(has(readFile("WAVEREST.MLG"), "Current Graphics Device : WINDOWS"));
}

TEST_F(LineModeProcessTest, ExitCodesTellAnInputErrorFromFileExitAndTheEndOfInput) {
  ASSERT_EQ(run(program("/NAME=CODES /STATUS=NEW"), "EXIT\n").code, 1);
  const ProcessRun wrong = run(program("/NAME=CODES /STATUS=OLD"), "SET TITEL\n");
  EXPECT_EQ(wrong.code, 2) << wrong.out;
  EXPECT_TRUE(has(wrong.out, "INPUT FILE ERROR -- FORCED EXIT OF PROGRAM"));
  EXPECT_EQ(run(program("/NAME=CODES /STATUS=OLD"), "").code, 0);
  // Input ended during the start-up questions: nothing was started.
  EXPECT_EQ(run(program(""), "").code, 0);
}

// The run said, after the file's close, that the file ended inside the
// command, which was not run (open: which the next line goes on with); with
// no command, that nothing ended inside one.
void expectEndedInside(const ProcessRun& r, const std::string& file, const std::string& command, bool open = false) {
  if (command.empty()) {
    EXPECT_FALSE(has(r.out, "ended inside")) << r.out;
    return;
  }
  const std::string which = open ? "which has not run and is still open: the next line goes on with it\n"
                                   "(.. drops it).\n"
                                 : "which was not run.\n";
  EXPECT_EQ(missingInOrder(r.out, {"Closing input file: " + file,
                                   "The command file " + file + " ended inside the command\n" + command + "\n" + which}),
            "")
      << r.out;
}

// The database of the name journalled the first command and then the
// commands given, and holds the stored ones of the asked spectra.
void expectKept(const std::string& name, const std::string& first, const std::vector<std::string>& journalled,
                const std::vector<std::string>& asked, const std::set<std::string>& stored) {
  std::vector<std::string> journal = {first};
  journal.insert(journal.end(), journalled.begin(), journalled.end());
  EXPECT_EQ(splitLines(journalCommandLines(readFile(name + ".JNL"))), journal);
  bool opened = false;
  EXPECT_EQ(storedSpectra("/NAME=" + name, asked, opened), stored);
  EXPECT_TRUE(opened);
}

// A command file whose last command is unfinished: the file and the
// command are named, the command is not run (nothing of it in the journal
// or the database); FORCED-EXIT then ends as after a command file that
// stopped early, else the run says that the command is still open, and the
// typed input goes on with it, or drops it with "..". A file whose last
// command is whole, whose last line is a lone continuation (no command),
// or whose reading a line count ends, says nothing of it.
TEST_F(LineModeProcessTest, ACommandFileThatEndsInsideACommandSaysSoAndDoesNotRunIt) {
  struct Case {
    std::string name;
    std::string last;   // the last line of the command file
    std::string start;  // the start-up arguments beside /NAME and /STATUS
    std::string typed;
    int code;
    std::string command;  // the unfinished command as it is named; "" when none is
    std::vector<std::string> journalled;  // after the first spectrum
    std::set<std::string> stored;
    bool newline = true;  // the file ends with a line end
  };
  const std::string w1 = "CREATE WAVE-SPECTRUM W1 'sea' PIERSON-MOSKOWITZ SINGLE 2 8";
  const std::string forced = "/COMMAND-FILE=u.cmd /FORCED-EXIT=ON";
  const std::string w2 = "CREATE WAVE-SPECTRUM W2 'sea' PIERSON-MOSKOWITZ SINGLE 2 8 ;";
  const std::string continued = w2 + " \\";
  const std::vector<Case> cases = {
      {"display", "DISPLAY WAVE-SPECTRUM ( W1", forced, "", 2, "DISPLAY WAVE-SPECTRUM ( INCLUDE W1", {}, {"W1"}},
      {"create", "CREATE WAVE-SPECTRUM W2 'sea' PIERSON-MOSKOWITZ", forced, "", 2,
       "CREATE WAVE-SPECTRUM W2 'sea' PIERSON-MOSKOWITZ", {}, {"W1"}},
      {"whole", "DISPLAY WAVE-SPECTRUM ( W1 )", forced, "", 0, "", {"DISPLAY WAVE-SPECTRUM ( INCLUDE W1 )"}, {"W1"}},
      {"typed-on", "CREATE WAVE-SPECTRUM W2 'sea' PIERSON-MOSKOWITZ", "/COMMAND-FILE=u.cmd", "SINGLE 3 9 ;\n", 0,
       "CREATE WAVE-SPECTRUM W2 'sea' PIERSON-MOSKOWITZ", {"CREATE WAVE-SPECTRUM W2 'sea' PIERSON-MOSKOWITZ SINGLE 3 9"},
       {"W1", "W2"}},
      {"line-count", "CREATE WAVE-SPECTRUM W2 'sea' PIERSON-MOSKOWITZ", "", "@u.cmd 2\nSINGLE 3 9 ;\n", 0, "",
       {"CREATE WAVE-SPECTRUM W2 'sea' PIERSON-MOSKOWITZ SINGLE 3 9"}, {"W1", "W2"}},
      // A last line that goes on in the next, which the file does not have;
      // typed input is that next line.
      {"continued", continued, forced, "", 2, w2, {}, {"W1"}},
      {"continued-unended", continued, forced, "", 2, w2, {}, {"W1"}, false},
      {"continued-typed", continued, "/COMMAND-FILE=u.cmd", "SET TITLE x ;\n", 0, w2,
       {"CREATE WAVE-SPECTRUM W2 'sea' PIERSON-MOSKOWITZ SINGLE 2 8", "SET TITLE x ' ' ' ' ' '"}, {"W1", "W2"}},
      // Told that the command is still open, the user drops it and types it
      // whole.
      {"dropped-and-typed", "CREATE WAVE-SPECTRUM W2 'sea' \\", "/COMMAND-FILE=u.cmd",
       "..\n" + w2 + "\n", 0, "CREATE WAVE-SPECTRUM W2 'sea'",
       {"CREATE WAVE-SPECTRUM W2 'sea' PIERSON-MOSKOWITZ SINGLE 2 8"}, {"W1", "W2"}},
      {"continued-dropped", continued, "/COMMAND-FILE=u.cmd", "..\n", 0, w2, {}, {"W1"}},
      {"waiting-dropped", "CREATE WAVE-SPECTRUM W2 'sea' PIERSON-MOSKOWITZ", "/COMMAND-FILE=u.cmd", "..\n", 0,
       "CREATE WAVE-SPECTRUM W2 'sea' PIERSON-MOSKOWITZ", {}, {"W1"}},
      // A blank continued line is no command.
      {"lone-continuation", "\\", forced, "", 0, "", {}, {"W1"}},
      {"lone-continuation-typed", "  \\", "/COMMAND-FILE=u.cmd", "SET TITLE x ;\n", 0, "",
       {"SET TITLE x ' ' ' ' ' '"}, {"W1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    write("u.cmd", w1 + " ;\n" + c.last + (c.newline ? "\n" : ""));
    const ProcessRun r = run(program("/NAME=" + c.name + " /STATUS=NEW " + c.start), c.typed);
    EXPECT_EQ(r.code, c.code) << r.out;
    expectEndedInside(r, "u.cmd", c.command, !has(c.start, "FORCED-EXIT"));
    expectKept(c.name, w1, c.journalled, {"W1", "W2"}, c.stored);
  }
}

// A command file read from another that ends inside a command: the file
// that opened it goes on, and may finish the command (a command split
// across two files runs and is journalled); when input to it is refused
// while it is in hand, the error names the inner file and its unfinished
// command, which did not run.
TEST_F(LineModeProcessTest, ANestedCommandFileThatEndsInsideACommandIsNamedWhenInputToItIsRefused) {
  struct Case {
    std::string name;
    std::string outer;  // after the first spectrum
    std::string inner;  // inner.cmd
    int code;
    std::string command;  // the unfinished command as it is named; "" when none is
    std::vector<std::string> journalled;  // after the first spectrum
    std::set<std::string> stored;
  };
  const std::string w1 = "CREATE WAVE-SPECTRUM W1 'sea' PIERSON-MOSKOWITZ SINGLE 2 8";
  const std::string w2 = "CREATE WAVE-SPECTRUM W2 'two' PIERSON-MOSKOWITZ";
  const std::string w3 = "CREATE WAVE-SPECTRUM W3 'three' PIERSON-MOSKOWITZ SINGLE 2 8 ;\n";
  const std::vector<Case> cases = {
      {"refused", "@inner.cmd\n" + w3, w2 + "\n", 2, w2, {}, {"W1"}},
      {"continued", "@inner.cmd\nWRONG\n", w2 + " \\\n", 2, w2, {}, {"W1"}},
      {"last", "@inner.cmd\n", w2 + "\n", 2, w2, {}, {"W1"}},
      {"continued-last", "@inner.cmd\n", w2 + " \\\n", 2, w2, {}, {"W1"}},
      {"after-a-note", "@inner.cmd\n\n% a note\n" + w3, w2 + "\n", 2, w2, {}, {"W1"}},
      // Finished by the outer file: a later error is its own.
      {"finished", "@inner.cmd\nSINGLE 2 8 ;\nSET TITEL\n", w2 + "\n", 2, "", {w2 + " SINGLE 2 8"}, {"W1", "W2"}},
      {"split", "CREATE WAVE-SPECTRUM @inner.cmd\nSINGLE 2 8 ;\n", "W6 'six' PIERSON-MOSKOWITZ\n", 0, "",
       {"CREATE WAVE-SPECTRUM W6 'six' PIERSON-MOSKOWITZ SINGLE 2 8"}, {"W1", "W6"}},
      {"whole", "@inner.cmd\n" + w3, w2 + " SINGLE 2 8 ;\n", 0, "",
       {w2 + " SINGLE 2 8", "CREATE WAVE-SPECTRUM W3 'three' PIERSON-MOSKOWITZ SINGLE 2 8"}, {"W1", "W2", "W3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    write("u.cmd", w1 + " ;\n" + c.outer);
    write("inner.cmd", c.inner);
    const ProcessRun r = run(program("/NAME=" + c.name + " /STATUS=NEW /COMMAND-FILE=u.cmd /FORCED-EXIT=ON"));
    EXPECT_EQ(r.code, c.code) << r.out;
    expectEndedInside(r, "inner.cmd", c.command);
    expectKept(c.name, w1, c.journalled, {"W1", "W2", "W3", "W6"}, c.stored);
  }
}

// The line that says where a command file stopped begins a line of its own
// after the input error's last line.
TEST_F(LineModeProcessTest, TheStopOfACommandFileAfterAnInputErrorIsALineOfItsOwn) {
  write("u.cmd", "SET TITLE kept ;\nSET TITEL\n");
  const ProcessRun r = run(program("/NAME=STOP /STATUS=NEW /COMMAND-FILE=u.cmd /FORCED-EXIT=ON"));
  EXPECT_EQ(r.code, 2) << r.out;
  EXPECT_EQ(lineHolding(r.out, "FORCED-EXIT on command line?"), "FORCED-EXIT on command line?") << r.out;
  EXPECT_EQ(lineHolding(r.out, "Command input stopped"), "Command input stopped at line 2 of u.cmd") << r.out;
}

TEST_F(LineModeProcessTest, ACommandFileThatIncludesItselfIsRefused) {
  write("a.cmd", "@b.cmd\nSET TITLE 'after' ;\n");
  write("b.cmd", "SET TITLE 'in b' ;\n@a.cmd\n");
  const ProcessRun r = run(program("/NAME=SELF /STATUS=NEW"), "@a.cmd\nEXIT\n");
  EXPECT_EQ(r.code, 1) << r.out;
  EXPECT_TRUE(has(r.out, "a.cmd  is already in use as an input file")) << r.out;
  EXPECT_TRUE(has(r.out, "It is not possible to read recursively from the same file."));
  EXPECT_TRUE(has(readFile("SELF.JNL"), "SET TITLE 'in b'"));
}

TEST_F(LineModeProcessTest, StartUpValuesAreDataAndNeverReachAShell) {
  const ProcessRun r = run(program("\"/NAME=X !touch ran.txt\" /STATUS=NEW"), "EXIT\n");
  EXPECT_FALSE(std::filesystem::exists("ran.txt")) << r.out;
  write("c.cmd", "EXIT\n");
  const ProcessRun f = run(program("/NAME=Y /STATUS=NEW \"/COMMAND-FILE=c.cmd !touch ran2.txt\""), "EXIT\n");
  EXPECT_FALSE(std::filesystem::exists("ran2.txt")) << f.out;
  EXPECT_TRUE(has(f.out, "Cannot open file: c.cmd !touch ran2.txt")) << f.out;
}

// The editors' records as a later session reads them through the module's
// accessors: the session driver prints a diagram ("wave NAME: ...", EFWSGT)
// or a curve ("curve NAME: ...", EFSNGT).
std::vector<std::string> storedRecords(const std::string& database, const std::vector<std::string>& queries) {
  std::string actions;
  for (const std::string& q : queries) actions += " " + q;
  const ProcessRun r =
      run(std::string(WR_SESSION_DRIVER) + " /NAME=" + database + " /STATUS=OLD -L --" + actions);
  std::istringstream in(r.out);
  std::string line;
  std::vector<std::string> lines;
  while (std::getline(in, line)) {
    if (line.rfind("wave ", 0) == 0 || line.rfind("curve ", 0) == 0) lines.push_back(line);
  }
  return lines;
}

TEST_F(LineModeProcessTest, EditorCommandFilesStoreTheirRecordsOrSayWhyNot) {
  struct Case {
    const char* what;
    const char* commands;             // the command file
    int code;                         // the exit code (FORCED-EXIT: 0, 2 after a refused command)
    std::vector<std::string> shown;   // parts of the output, in order
    std::vector<std::string> stored;  // the records read back; "= KIND NAME" as built in
  };
  const std::vector<Case> cases = {
      {"a scatter diagram of occurrences",
       "CREATE WAVE-STATISTICS S1 'North' SCATTER-DIAGRAM OCCURENCE \\\n"
       "  ( 1.0 5.5 10 1.0 6.5 30 3.0 5.5 60 ) ;\n",
       0,
       {"Total Occurence of scatter diagram S1 is:       100.0", "Closing input file: editor.cmd"},
       {"wave S1: status 0, hs 1 3, tz 5.5 6.5, prob 0.1 0.3 0.6 -"}},
      // The change dialog offers the stored kind once the chosen name has
      // loaded it.
      {"a diagram of percentages changed",
       "CREATE WAVE-STATISTICS S2 'first' SCATTER-DIAGRAM PERCENTAGE ( 1.0 5.5 50 2.0 5.5 50 ) ;\n"
       "CHANGE WAVE-STATISTICS S2 'second' SCATTER-DIAGRAM ( ONLY 1.0 5.5 25 2.0 6.5 75 ) ;\n",
       0,
       {"Total Percentage of scatter diagram S2 is:   100. %", "Total Percentage of scatter diagram S2 is:   100. %",
        "Closing input file: editor.cmd"},
       {"wave S2: status 0, hs 1 2, tz 5.5 6.5, prob 0.25 - - 0.75"}},
      // A refused command stops the reading of the file: S4 is not made.
      {"occurrences that add up to zero",
       "CREATE WAVE-STATISTICS Z0 'zero' SCATTER-DIAGRAM OCCURENCE ( 1.0 5.5 0 3.0 5.5 0 ) ;\n"
       "CREATE WAVE-STATISTICS S4 'after' SCATTER-DIAGRAM OCCURENCE ( 1.0 5.5 1 ) ;\n",
       2,
       {"Total Occurence of scatter diagram Z0 is:         0.0",
        "** The occurrences of the diagram add up to 0. The\n      scatter diagram is not stored"},
       {"wave Z0: status -1, hs, tz, prob", "wave S4: status -1, hs, tz, prob"}},
      {"a built-in diagram changed",
       "CHANGE WAVE-STATISTICS HLX-NA 'mine' SCATTER-DIAGRAM ( ONLY 1.0 5.5 1 ) ;\n", 2,
       {"** HLX-NA scatter can not be changed."}, {"= wave HLX-NA"}},
      {"an S-N curve", "CREATE SN-CURVE C1 USER 'welded' 3 1.0E8 7 DEFAULT-TAIL\n", 0,
       {"SN-curve C1 created", "Closing input file: editor.cmd"},
       {"curve C1: status 0, USER, text 'welded', Default tail/Aligned with second, par 3 1e+08 7 31 5 0 0 47 0 0"}},
      {"an S-N curve whose second slope is below the first",
       "CREATE SN-CURVE B1 USER 'steep' 3 1.0E8 7 ARBITRARY-TAIL 2 ALIGNED-WITH-SECOND\n", 2,
       {"** Non-consistent value of M1       =   2.00     <= m0\n      SN-curve B1 is NOT created"},
       {"curve B1: status -1"}},
      // The change dialog lists the user's curves only.
      {"a library curve changed",
       "CREATE SN-CURVE C1 USER 'welded' 3 1.0E8 7 DEFAULT-TAIL\n"
       "CHANGE SN-CURVE HLX-X USER 'mine' 4 1.0E8 7 DEFAULT-TAIL\n",
       2,
       {"SN-curve C1 created", "Input: HLX-X does not match alternative list",
        "INPUT FILE ERROR -- FORCED EXIT OF PROGRAM"},
       {"= curve HLX-X",
        "curve C1: status 0, USER, text 'welded', Default tail/Aligned with second, par 3 1e+08 7 31 5 0 0 47 0 0"}},
      {"a library curve's name for a new curve", "CREATE SN-CURVE HLX-X USER 'mine' 4 1.0E8 7 DEFAULT-TAIL\n",
       2, {"SN curve name: HLX-X matches the name of an existing SN Curve.", "INPUT FILE ERROR"},
       {"= curve HLX-X"}},
      // Without curves of the user's own the change says why it is refused.
      {"a change with library curves only", "CHANGE SN-CURVE HLX-X USER 'mine' 4 1.0E8 7 DEFAULT-TAIL\n", 2,
       {"** No user defined SN curves exist\n      The CHANGE command is terminated",
        "Command input stopped at line 1 of editor.cmd"},
       {"= curve HLX-X"}},
  };
  // The built-in records as a new database holds them.
  ASSERT_EQ(run(program("/NAME=FRESH /STATUS=NEW /FORCED-EXIT=ON")).code, 0);
  const std::vector<std::string> builtIn = storedRecords("FRESH", {"curve HLX-X", "wave HLX-NA"});
  ASSERT_EQ(builtIn.size(), 2u);
  ASSERT_TRUE(has(builtIn[0], "curve HLX-X: status 0, LIBRARY")) << builtIn[0];
  ASSERT_TRUE(has(builtIn[1], "wave HLX-NA: status 0, hs 0.5 1.5")) << builtIn[1];
  int row = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string database = "EDIT" + std::to_string(++row);
    write("editor.cmd", c.commands);
    const ProcessRun r = run(program("/NAME=" + database + " /STATUS=NEW /COMMAND-FILE=editor.cmd /FORCED-EXIT=ON"));
    EXPECT_EQ(r.code, c.code) << r.out;
    EXPECT_EQ(missingInOrder(r.out, c.shown), "") << r.out;
    std::vector<std::string> queries, expected;
    for (const std::string& line : c.stored) {
      const bool asBuiltIn = line.rfind("= ", 0) == 0;
      const std::string record = asBuiltIn ? line.substr(2) : line.substr(0, line.find(':'));
      queries.push_back(record);
      expected.push_back(!asBuiltIn ? line : record == "curve HLX-X" ? builtIn[0] : builtIn[1]);
    }
    EXPECT_EQ(storedRecords(database, queries), expected);
  }
}

}  // namespace
}  // namespace wr::test
