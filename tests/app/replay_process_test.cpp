// tests/app/replay_process_test.cpp: line-mode sessions run as their users
// run them (a command file with FORCED-EXIT, typed input), each replayed
// from its journal into a new database in a folder of its own; the two
// databases are compared record by record (every value stored in every
// data set, as the session driver dumps them), and each session's exit
// code, what it said and its journal's closing lines are checked.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/process_run.h"
#include "support/test_support.h"

namespace wr::test {
namespace {

namespace fs = std::filesystem;

void write(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// Runs the program (or the driver) in the folder with the input text.
ProcessRun runIn(const fs::path& folder, const std::string& command, const std::string& input) {
  write(folder / "input.txt", input);
  return runProcess("cd '" + folder.string() + "' && " + command, (folder / "input.txt").string());
}


// Every value the database in the folder holds.
std::vector<std::string> dump(const fs::path& folder) { return databaseDump("/NAME=RUN", folder.string()); }


// A session, and what its database holds: lines of the dump that begin
// with the parts given.
struct Session {
  const char* name;
  std::map<std::string, std::string> files;  // the session's own files (command files)
  std::string args;                          // after the program's name ("-L" is added)
  std::string input;                         // standard input
  int code;                                  // the exit code
  bool closed;                               // the journal ends with its "%% Closed" lines
  std::vector<std::string> said;             // parts of the output, in order
  std::string journal;                       // its command lines; "*" not checked
  std::vector<std::string> stored;           // beginnings of lines of the database's dump
  bool terminal = false;                     // standard input read through a pseudo-terminal
  std::string nextDay = {};                  // typed input of a later session on its database (OLD)
  std::vector<std::string> nextDaySaid = {};  // parts of its output, in order
  std::string before = {};                   // typed input of an earlier session that makes the database
  // Once the session's start is saved, its database's file refuses writes
  // past its first 64 KiB, where a save writes the pages it changed (a
  // file-size limit, SIGXFSZ ignored), so that the saves of its commands fail.
  bool belowSize = false;
};

const std::string kRun = "/NAME=RUN /STATUS=NEW /COMMAND-FILE=run.cmd /FORCED-EXIT=ON";
const std::string kTitle = "SET TITLE kept ' ' ' ' ' '\n";
const std::string kStoredTitle = "dump COMMON DCC 'TITLE USER 1' DCC.CUR = 'kept'";
const std::string kReadBox = "FILE READ OIF-FORMATTED 'examples/' 'box'\n";

std::string repeated(const std::string& text, int times) {
  std::string all;
  for (int i = 0; i < times; ++i) all += text;
  return all;
}

// Names that line mode reads, bare, as its own words, given to a wave
// spectrum, a spreading function and an S-N curve and chosen at the lists
// of the commands that use them, typed and taken by ":" as the list's
// default; the spectrum's description "<<<" is taken by ":" too. The box's
// second-order functions lie on 0, 90 and 180 degrees: a spreading
// function needs the main direction 90 there.
std::vector<Session> wordNameSessions() {
  struct Names {
    const char* spectrum;
    const char* spreading;
    const char* curve;
  };
  const Names names[] = {{"END", "loop", "End"}, {"End", "LOOP", "loop"}, {"LOOP", "End", "END"},
                         {"loop", "END", "LOOP"}};
  std::vector<Session> rows;
  for (const Names& n : names) {
    const std::string w = "'" + std::string(n.spectrum) + "'";
    const std::string c = "'" + std::string(n.curve) + "'";
    const std::string second = " DIFFERENCE FRCDIF3 SECOND-ORDER-ONLY ";
    const std::string levels = " NONE 0 ( 0.1 0.5 0.9 ) 10800\n";
    const std::string spread = " 90 ( 0.1 0.5 0.9 ) 10800\n";
    const auto upper = [](std::string text) {
      for (char& ch : text) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
      return text;
    };
    const std::string stored = upper(n.spectrum);
    const std::string spreadUsed = "Wave spreading function: " + upper(n.spreading);
    rows.push_back(
        {"names that are line mode's words", {{"run.cmd", kReadBox + "SELECT DATA-SET BARGE\n"
                                                   "CREATE WAVE-SPECTRUM " + w + " '<<<' PIERSON-MOSKOWITZ SINGLE 2 8 ;\n"
                                                   "CREATE WAVE-SPECTRUM W2 'second' PIERSON-MOSKOWITZ SINGLE 2 8 ;\n"
                                                   "CHANGE WAVE-SPECTRUM " + w + " : PIERSON-MOSKOWITZ 3 9 ;\n"
                                                   "CHANGE WAVE-SPECTRUM : : PIERSON-MOSKOWITZ 3 10 ;\n"
                                                   "CREATE WAVE-SPREADING-FUNCTION '" + n.spreading +
                                                   "' 'cos squared' COSINE-POWER 2\n"
                                                   "CREATE RESPONSE-SPECTRUM ( HEAVE ) ( 0 ) ( " + w + " ) '" +
                                                   n.spreading + "'\n"
                                                   "CREATE SN-CURVE " + c + " USER 'welded' 3 1.0E8 7 DEFAULT-TAIL\n"
                                                   "ASSIGN WAVE-STATISTICS 0 HLX-NA\n"
                                                   "ASSIGN WAVE-DIRECTION-PROBABILITY 0 1.0\n"
                                                   "CREATE LONG-TERM-FATIGUE ( FORCE3 ) ( 0 ) " + c + "\n"
                                                   "CREATE LONG-TERM-FATIGUE ( FORCE2 ) ( 0 ) :\n"
                                                   "SELECT DATA-SET BOX\n"
                                                   "PRINT SECOND-ORDER-STATISTICS" + second + w + levels +
                                                   "PRINT SECOND-ORDER-STATISTICS" + second + ":" + levels +
                                                   "PRINT SECOND-ORDER-STATISTICS" + second + ": '" + n.spreading +
                                                   "'" + spread +
                                                   "PRINT SECOND-ORDER-STATISTICS" + second + ": :" + spread + kTitle}},
         kRun, "", 0, true,
         {"Created response spectrum", "Second Order Statistics", "Second Order Statistics", "Main direction: 90.00",
          spreadUsed, "Main direction: 90.00", spreadUsed, "Probability Min Extreme Max Extreme"},
         "*",
         {"dump COMMON FUN '" + stored + "' FUN.TXT = ( '<<<'", "dump COMMON FUN '" + stored + "' FUN.PAR = ( 1001 3 10 ",
          kStoredTitle}});
  }
  return rows;
}

// A session that ends inside a loop (its commands journalled), and the
// next day's session on the same database. A refused command of the loop,
// its first one too, leaves the loop's journal as it was; a loop the
// command path leaves (a recursive entrance aborts the command) is ended
// there; the journal of a session killed inside a loop is ended by the next
// session's open.
std::vector<Session> openLoopSessions() {
  const std::string loop = "CREATE WAVE-SPECTRUM LOOP D1 'd one' PIERSON-MOSKOWITZ SINGLE 1 5 ;\n"
                           "D2 'd two' PIERSON-MOSKOWITZ SINGLE 1 5 ;\n";
  const std::string day2 = "SET TITLE 'day two' ;\nCREATE WAVE-SPECTRUM D3 'd three' PIERSON-MOSKOWITZ SINGLE 1 5 ;\n";
  const std::string journal = "CREATE WAVE-SPECTRUM LOOP D1 'd one' PIERSON-MOSKOWITZ SINGLE 1 5\n"
                              "D2 'd two' PIERSON-MOSKOWITZ SINGLE 1 5\nEND\n"
                              "SET TITLE 'day two' ' ' ' ' ' '\n"
                              "CREATE WAVE-SPECTRUM D3 'd three' PIERSON-MOSKOWITZ SINGLE 1 5\n";
  const std::vector<std::string> stored = {"dump COMMON FUN 'D2' FUN.NAM = 'D2'", "dump COMMON FUN 'D3' FUN.NAM = 'D3'",
                                           "dump COMMON DCC 'TITLE USER 1' DCC.CUR = 'day two'"};
  const std::string typed = "/NAME=RUN /STATUS=NEW";
  // A read whose file cannot be opened is refused.
  const std::string box = "READ OIF-FORMATTED 'examples/' 'box'\n";
  const std::string nowhere = "READ OIF-FORMATTED 'nowhere/' 'x'\n";
  const std::string options = "READ-OPTIONS YES 16\n";
  const std::string day2Journal = journal.substr(journal.find("SET TITLE"));
  const std::string readLoop = "FILE LOOP " + box + options + "END\n" + day2Journal;
  const std::vector<std::string> read = {"dump COMMON SUP 'BARGE' SUP.NAM = 'BARGE'",
                                         "dump COMMON FUN 'D3' FUN.NAM = 'D3'",
                                         "dump COMMON DCC 'TITLE USER 1' DCC.CUR = 'day two'"};
  const std::vector<std::string> titleOnly = {read.begin() + 1, read.end()};
  const std::string cannotOpen = "Cannot open Result Interface File";
  return {
      {"a refused command inside a loop", {}, typed, "FILE LOOP " + box + nowhere + options + "END\n", 0, true,
       {cannotOpen}, readLoop, read, false, day2},
      {"a refused first command of a loop", {}, typed, "FILE LOOP " + nowhere + box + options + "END\n", 0, true,
       {cannotOpen}, readLoop, read, false, day2},
      {"a refused command inside a loop at the end of input", {}, typed, "FILE LOOP " + box + options + nowhere, 0,
       true, {cannotOpen, "END OF INPUT"}, readLoop, read, false, day2},
      {"a loop left by an aborted command", {}, typed, "SET LOOP TITLE 'one' ;\nTITLE a1 #SET TITLE b1 b2 b3 b4\n",
       0, true, {"Recursive command entrance is not allowed."},
       "SET LOOP TITLE 'one' ' ' ' ' ' '\nEND\n" + day2Journal, titleOnly, false,
       day2},
      // The next session ends the loop: its commands replay outside it.
      {"a session killed inside a loop", {}, typed, loop + "!kill -KILL $PPID\nD4 'never' PIERSON-MOSKOWITZ SINGLE 1 5 ;\n",
       137, true, {}, journal, stored, false, day2,
       {"The journal file RUN.JNL ended inside a loop that its last session left open.\n"
        "END is written for it before this session's commands.", "OLD journal file opened"}},
      {"the end of input inside a loop", {}, typed, loop, 0, true, {"END OF INPUT"}, journal, stored, false, day2},
      {"an input error inside a loop", {}, typed, loop + "D4 'd four' PIERSON-MOSKOWITZ WRONG\n", 2, true,
       {"INPUT FILE ERROR"}, journal, stored, false, day2},
      // The shell's parent is the session.
      {"a signal inside a loop", {}, typed, loop + "!kill -TERM $PPID\nD4 'never' PIERSON-MOSKOWITZ SINGLE 1 5 ;\n",
       143, true, {"ENDED BY SIGNAL"}, journal, stored, false, day2},
      {"a command file that forgets its END", {{"run.cmd", loop}}, kRun, "", 0, true, {}, journal, stored, false,
       day2},
  };
}

// Commands refused after they stored objects, which stay: each is
// journalled after the mark of its refusal, which the replay goes past
// meeting the same refusal; one refused before it stored anything is not
// journalled. A response variable given in one wave direction only (U2)
// takes neither a wave spreading nor a second direction, so that the
// commands fail at it after the variables before it.
std::vector<Session> refusedPartWaySessions() {
  const std::string variables =
      kReadBox + "SELECT DATA-SET BARGE\n"
      "CREATE RESPONSE-VARIABLE U1 'two ways' USER-SPECIFIED 100 ( 0 0.2 1 0 0 0.7 1 0 0 1.2 1 0 "
      "90 0.2 1 0 90 0.7 1 0 90 1.2 1 0 )\n"
      "CREATE RESPONSE-VARIABLE U2 'one way' USER-SPECIFIED 100 ( 0 0.2 1 0 0 0.7 1 0 0 1.2 1 0 )\n";
  const std::string journalled = kReadBox +
                                 "SELECT DATA-SET BARGE\n"
                                 "CREATE RESPONSE-VARIABLE U1 'two ways' USER-SPECIFIED 100 ( INCLUDE\n"
                                 "    0 0.2 1 0\n    0 0.7 1 0\n    0 1.2 1 0\n"
                                 "    90 0.2 1 0\n    90 0.7 1 0\n    90 1.2 1 0 )\n"
                                 "CREATE RESPONSE-VARIABLE U2 'one way' USER-SPECIFIED 100 ( INCLUDE\n"
                                 "    0 0.2 1 0\n    0 0.7 1 0\n    0 1.2 1 0 )\n";
  const std::string typed = "/NAME=RUN /STATUS=NEW";
  const std::string refused = "The command is refused part-way: the ";
  return {
      // HEAVE and PITCH have two Froude numbers: two spectra each.
      {"response spectra refused part-way", {}, typed,
       variables + "CREATE WAVE-SPECTRUM W1 'pm' PIERSON-MOSKOWITZ SINGLE 2 8 ;\n"
                   "CREATE WAVE-SPREADING-FUNCTION SP 'cos' COSINE-POWER 2\n"
                   "CREATE RESPONSE-SPECTRUM ( HEAVE U2 PITCH ) ( 0 ) ( W1 ) SP\n"
                   "CREATE RESPONSE-SPECTRUM-FROM-MULTI-WAVE-SPECTRA ( U1 U2 ) 0 W1 NONE ( 90 W1 NONE )\n"
                   "CREATE RESPONSE-CO-SPECTRUM HEAVE U2 ( 0 ) ( W1 ) NONE\n" + kTitle,
       0, true,
       {"Number:     4  using: PITCH", "U2 has one.", "Not every response spectrum could be created",
        refused + "4 objects it made or changed are kept.", "Number:     5  using: U1",
        "Transfer function U2      , for wave direction 90.0", refused + "1 object it made or changed is kept.",
        "Cannot create response co-spectrum from HEAVE and U2", "END OF INPUT"},
       journalled + "CREATE WAVE-SPECTRUM W1 'pm' PIERSON-MOSKOWITZ SINGLE 2 8\n"
                    "CREATE WAVE-SPREADING-FUNCTION SP 'cos' COSINE-POWER 2\n"
                    "% Refused part-way: 4 objects kept\n"
                    "CREATE RESPONSE-SPECTRUM ( INCLUDE HEAVE U2 PITCH ) ( INCLUDE 0 ) ( INCLUDE W1\n    ) SP\n"
                    "% Refused part-way: 1 object kept\n"
                    "CREATE RESPONSE-SPECTRUM-FROM-MULTI-WAVE-SPECTRA ( INCLUDE U1 U2 ) 0.0 W1 NONE\n"
                    "    ( INCLUDE\n    90 W1 NONE )\n" + kTitle,
       {"dump BARGE FUN 'IRS    4' FUN.TYP = 'RES-SPC-AUTO'", "dump BARGE FUN 'IRS    5' FUN.TYP = 'RES-SPC-AUTO'",
        kStoredTitle}},
      // A mark that does not say what the command keeps stops the command
      // file there; the journal holds the command after its own mark.
      {"a refusal part-way that its mark does not tell",
       {{"run.cmd", variables + "CREATE WAVE-SPECTRUM W1 'pm' PIERSON-MOSKOWITZ SINGLE 2 8 ;\n"
                                "CREATE WAVE-SPREADING-FUNCTION SP 'cos' COSINE-POWER 2\n"
                                "% Refused part-way: 3 objects kept\n"
                                "CREATE RESPONSE-SPECTRUM ( HEAVE U2 PITCH ) ( 0 ) ( W1 ) SP\n" + kTitle}},
       kRun, "", 2, true,
       {refused + "4 objects it made or changed are kept.", "Command input stopped at line 8 of run.cmd"},
       journalled + "CREATE WAVE-SPECTRUM W1 'pm' PIERSON-MOSKOWITZ SINGLE 2 8\n"
                    "CREATE WAVE-SPREADING-FUNCTION SP 'cos' COSINE-POWER 2\n"
                    "% Refused part-way: 4 objects kept\n"
                    "CREATE RESPONSE-SPECTRUM ( INCLUDE HEAVE U2 PITCH ) ( INCLUDE 0 ) ( INCLUDE W1\n    ) SP\n",
       {"dump BARGE FUN 'IRS    4' FUN.TYP = 'RES-SPC-AUTO'"}},
      // The wave statistics of 90 degrees, which U2 lacks, count.
      {"long-term results refused part-way", {}, typed,
       variables + "ASSIGN WAVE-STATISTICS 0 HLX-NA\nASSIGN WAVE-STATISTICS 90 HLX-NA\n"
                   "ASSIGN WAVE-DIRECTION-PROBABILITY 0 0.5\nASSIGN WAVE-DIRECTION-PROBABILITY 90 0.5\n"
                   "CREATE LONG-TERM-RESPONSE RESPONSE-VARIABLE ( HEAVE U2 PITCH ) ( 0 90 )\n"
                   "CREATE LONG-TERM-FATIGUE ( HEAVE U2 PITCH ) ( 0 90 ) :\n" + kTitle,
       0, true,
       {"Creating long term response for variable PITCH", "Creating long term response for variable U2",
        "Transfer function U2      , for wave direction 90.0", refused + "2 objects it made or changed are kept.",
        "Creating long term fatigue for variable PITCH", "Creating long term fatigue for variable U2",
        "Transfer function U2      , for wave direction 90.0", refused + "2 objects it made or changed are kept.",
        "END OF INPUT"},
       journalled + "ASSIGN WAVE-STATISTICS 0.0 HLX-NA\nASSIGN WAVE-STATISTICS 90.0 HLX-NA\n"
                    "ASSIGN WAVE-DIRECTION-PROBABILITY 0.0 0.5\nASSIGN WAVE-DIRECTION-PROBABILITY 90.0 0.5\n"
                    "% Refused part-way: 2 objects kept\n"
                    "CREATE LONG-TERM-RESPONSE RESPONSE-VARIABLE ( INCLUDE HEAVE U2 PITCH ) (\n    INCLUDE 0 90 )\n"
                    "% Refused part-way: 2 objects kept\n"
                    "CREATE LONG-TERM-FATIGUE ( INCLUDE HEAVE U2 PITCH ) ( INCLUDE 0 90 ) ABS-B-A\n" + kTitle,
       {"dump BARGE LTC 'PITCH' LTC.NAM = 'PITCH'", "dump BARGE FAC 'PITCH' FAC.NAM = 'PITCH'", kStoredTitle}},
  };
}

std::vector<Session> sessions() {
  std::map<std::string, std::string> chain;
  for (int i = 1; i <= 1001; ++i) chain["n" + std::to_string(i) + ".cmd"] = "@n" + std::to_string(i + 1) + ".cmd\n";
  chain["run.cmd"] = "SET TITLE kept ;\n@n1.cmd\n";
  const std::string long80(80, 'D');
  // Texts longer than their fields, with characters that line mode would
  // read as its own.
  const std::string description = "wave (" + std::string(70, 'd') + "): 50% more";
  const std::string title = "it's " + std::string(80, 't') + " ; more";
  const std::string company = "Yard; (West) " + std::string(80, 'c');
  std::string e50, e36;
  for (int i = 0; i < 50; ++i) e50 += "\xC3\xA9";
  for (int i = 0; i < 36; ++i) e36 += "\xC3\xA9";
  return {
      // The ends of a session.
      {"the end of typed input", {}, "/NAME=RUN /STATUS=NEW", "SET TITLE kept ;\n", 0, true,
       {"END OF INPUT  --  FORCED EXIT OF PROGRAM", "Your WAVEREST session is terminated"}, kTitle, {kStoredTitle}},
      {"forced exit after a command file", {{"run.cmd", "SET TITLE kept ;\n"}}, kRun, "", 0, true,
       {"Program exit requested from command line", "Your WAVEREST session is terminated"}, kTitle,
       {kStoredTitle}},
      {"file exit", {}, "/NAME=RUN /STATUS=NEW", "SET TITLE kept ;\nEXIT\n", 1, false,
       {"Your WAVEREST session is terminated"}, kTitle, {kStoredTitle}},
      {"an input error", {{"run.cmd", "SET TITLE kept ;\nSET TITEL\n"}}, kRun, "", 2, true,
       {"does not match alternative list", "Command input stopped at line 2 of run.cmd", "INPUT FILE ERROR"},
       kTitle, {kStoredTitle}},
      // A command file that stops early fails the run and says where.
      {"a refused command",
       {{"run.cmd", "SET TITLE kept ;\nCREATE WAVE-STATISTICS Z0 'zero' SCATTER-DIAGRAM OCCURENCE ( 1.0 5.5 0 ) ;\n"
                    "SET TITLE after ;\n"}},
       kRun, "", 2, true, {"add up to 0", "Command input stopped at line 2 of run.cmd"}, kTitle, {kStoredTitle}},
      {"a print of nothing", {{"run.cmd", "SET TITLE kept ;\nPRINT SHORT-TERM-RESPONSE ( 1 )\nSET TITLE after ;\n"}},
       kRun, "", 2, true, {"No short term responses selected", "Command input stopped at line 2 of run.cmd"}, kTitle,
       {kStoredTitle}},
      {"a command file that cannot be opened", {}, "/NAME=RUN /STATUS=NEW /COMMAND-FILE=none.cmd /FORCED-EXIT=ON",
       "", 2, true, {"Cannot open file: none.cmd"}, "", {}},
      {"a chain of files deeper than the files that may be open", chain, kRun, "", 2, true,
       {"Cannot open file: n", "command input files can be open at one time.", "Command input stopped at line 1 of n",
        "and from "},
       kTitle, {kStoredTitle}},
      // Loops and inserted commands the journal can replay.
      {"a loop aborted before any command", {{"run.cmd", "SET LOOP ..\nSET TITLE kept ;\n"}}, kRun, "", 0, true, {},
       kTitle, {kStoredTitle}},
      {"a loop of Nolog commands only",
       {{"run.cmd", "DEBUG LOOP CALLBACK HEADER ERROR\nCALLBACK HEADER OFF\nEND\nSET TITLE kept ;\n"}}, kRun, "", 0,
       true, {"Setting Callback Header Debug option to: Error"}, kTitle, {kStoredTitle}},
      {"a Nolog dialog reached through its menu", {{"run.cmd", "DEBUG CALLBACK ;\nSET TITLE kept ;\n"}}, kRun, "", 0,
       true, {}, kTitle, {kStoredTitle}},
      {"an inserted command that reaches the dialog in hand",
       {{"run.cmd", "SET TITLE kept ;\nSET TITLE a1 #SET TITLE b1 b2 b3 b4\nc2 c3 c4\n"}}, kRun, "", 2, true,
       {"Recursive command entrance is not allowed. Command aborted.", "stopped at line 2 of run.cmd"}, kTitle,
       {kStoredTitle}},
      {"a loop, an abort back to it and an inserted command",
       {{"run.cmd",
         "SET LOOP TITLE 'one' ;\nTITLE 'two' <<<\nTITLE 'three' ;\nEND\nSET TITLE #SET COMPANY-NAME 'Yard'\n"
         "kept ;\n"}},
       kRun, "", 0, true, {},
       // The inserted command, complete, is written before the one it
       // suspended.
       "SET LOOP TITLE 'one' ' ' ' ' ' '\nTITLE 'three' ' ' ' ' ' '\nEND\nSET COMPANY-NAME 'Yard'\n" + kTitle,
       {kStoredTitle}},
      // Command input files.
      {"the session's own journal read as a command file", {{"run.cmd", "SET TITLE kept ;\n@RUN.JNL\n"}}, kRun, "", 2,
       true, {"RUN.JNL  is the journal file of this session", "stopped at line 2 of run.cmd"}, kTitle,
       {kStoredTitle}},
      {"the control tokens of command files",
       {{"run.cmd", "@?\n-?\nSET TITLE kept ;\n@inner.cmd\nSET COMPANY-NAME 'Yard'\n"},
        {"inner.cmd", "@?\n@..\nSET TITLE never ;\n"}}, kRun, "", 0, true,
       {"Reading command input from run.cmd at line 2", "Reading command input from inner.cmd at line 2",
        "Opened from run.cmd at line 4", "Closing input file: inner.cmd"},
       kTitle + "SET COMPANY-NAME 'Yard'\n", {kStoredTitle}},
      {"an @ alone halts the reading", {{"run.cmd", "SET TITLE kept ;\n@\nSET TITLE never ;\n"}}, kRun, "", 0, true,
       {}, kTitle, {kStoredTitle}},
      {"# and @ refused at start-up", {}, "", "#\n@run.cmd\n", 0, false, {"# cannot be used at this stage"}, "*", {}},
      // Help, start-up statuses, results files and texts.
      {"help at a choosing item", {}, "/NAME=RUN /STATUS=NEW", "SET ??\nTITLE kept ;\n", 0, true,
       {"Line mode selection", "Abbreviation:", "COMPANY-NAME"}, kTitle, {kStoredTitle}},
      {"an unknown status makes a new database", {{"run.cmd", "SET TITLE kept ;\n"}},
       "/NAME=RUN /STATUS=UNKNOWN /COMMAND-FILE=run.cmd /FORCED-EXIT=ON", "", 0, true, {"NEW journal file created"},
       kTitle, {kStoredTitle}},
      {"the answer Unknown at the start-up question", {}, "", "\nRUN\nUnknown\nSET TITLE kept ;\n", 0, true,
       {"Database File Status?"}, kTitle, {kStoredTitle}},
      {"a results file read and its scatter diagram used",
       {{"run.cmd", "FILE READ OIF-FORMATTED 'examples/' 'box'\n"
                    "CREATE WAVE-SPECTRUM S 'from the file' PIERSON-MOSKOWITZ SCATTER-DIAGRAM SCAT1\n"}},
       kRun, "", 0, true, {"The spectra are named from S1"}, "*",
       {"dump COMMON WST 'SCAT1' WST.NAM = 'SCAT1'", "dump COMMON FUN 'S1' FUN.TYP = 'WAV-SPC-PM'"}},
      {"texts keep their bytes",
       {{"run.cmd", "SET TITLE '\xC3\x86r\xC3\xB8 caf\xC3\xA9' 'tab\there' ;\n"
                    "CREATE WAVE-SPECTRUM W1 '" + long80 + "' PIERSON-MOSKOWITZ SINGLE 2 8 ;\n"
                    "CREATE WAVE-SPECTRUM W2 '" + e50 + "' PIERSON-MOSKOWITZ SINGLE 2 8 ;\n"}},
       kRun, "", 0, true, {"has been truncated to", "(72 characters)", "Created Pierson Moskowitz spectrum W2"}, "*",
       {"dump COMMON DCC 'TITLE USER 1' DCC.CUR = '\xC3\x86r\xC3\xB8 caf\xC3\xA9'",
        "dump COMMON DCC 'TITLE USER 2' DCC.CUR = 'tab\there'",
        "dump COMMON FUN 'W1' FUN.TXT = ( '" + long80.substr(0, 72) + "'",
        "dump COMMON FUN 'W2' FUN.TXT = ( '" + e36 + "'"}},
      // A read refused part-way (with the largest storage size the block has
      // no room left for the fifth read's second data set) keeps nothing of
      // what it stored; the commands after it go on and are journalled.
      {"a results file read refused part-way", {}, "/NAME=RUN /STATUS=NEW",
       "FILE READ-OPTIONS YES 16\n" + repeated(kReadBox, 5) + "SET TITLE kept ;\n", 0, true,
       {"Transfer of body data completed", "Call to DSDIRO, Status =   -10",
        "No data set can be made for body BARGE_5", "None of the bodies the command read before is kept.",
        "The FILE READ command is terminated", "END OF INPUT"},
       "FILE READ-OPTIONS YES 16\n" + repeated(kReadBox, 4) + kTitle,
       {"dump COMMON SUP 'BARGE_4' SUP.NAM = 'BARGE_4'", kStoredTitle}},
      // A begun row of a value list abandoned with <<<: the complete rows
      // before it, and the action word, stay journalled as stored.
      {"a half-typed row of a value list abandoned",
       {{"run.cmd", "CREATE WAVE-SPECTRUM U1 'user' USER-SPECIFIED ( INCLUDE 0.3 <<<\n"
                    "0.2 0.1 0.5 1 0.8 2 1.1 1 1.4 0.1 ) ;\n"
                    "CREATE WAVE-SPECTRUM U2 'user' USER-SPECIFIED ( 0.2 0.1 0.5 1 0.8 <<<\n0.8 2 1.1 1 ) ;\n"}},
       kRun, "", 0, true, {"Created user defined wave spectrum: U1", "Created user defined wave spectrum: U2"}, "*",
       {"dump COMMON FUN 'U1' FUN.FRQ = [ 0.200000003 0.5 0.800000012 1.10000002 1.39999998 ]",
        "dump COMMON FUN 'U1' FUN.AMP = [ 0.100000001 1 2 1 0.100000001 ]",
        "dump COMMON FUN 'U2' FUN.FRQ = [ 0.200000003 0.5 0.800000012 1.10000002 ]"}},
      // Texts cut to their fields are journalled as stored, quoted.
      {"texts cut to their fields",
       {{"run.cmd", "CREATE WAVE-SPECTRUM W1 '" + description + "' PIERSON-MOSKOWITZ SINGLE 2 8 ;\n"
                    "SET TITLE '" + title.substr(0, 2) + "''" + title.substr(3) + "' ;\n"
                    "SET COMPANY-NAME '" + company + "'\n" + kTitle}},
       kRun, "", 0, true, {"has been truncated to", "(72 characters)", "(80 characters)", "(80 characters)"}, "*",
       {"dump COMMON FUN 'W1' FUN.TXT = ( '" + description.substr(0, 72) + "'",
        "dump COMMON DCC 'TITLE USER 1' DCC.CUR = 'kept'",
        "dump COMMON DCC 'COMPANY NAME' DCC.CUR = '" + company.substr(0, 80) + "'"}},
      {"loops nested at two items",
       {{"run.cmd", "SET LOOP PRINT LOOP DESTINATION FILE\nEND\nEND\nSET COMPANY-NAME after\n" + kTitle}}, kRun,
       "", 0, true, {}, "SET LOOP PRINT LOOP DESTINATION FILE\nEND\nEND\nSET COMPANY-NAME after\n" + kTitle,
       {"dump COMMON DCC 'COMPANY NAME' DCC.CUR = 'after'", kStoredTitle}},
      // Defaults taken with ":" and ";" whose values line mode would read
      // as its own characters, or as the start of a quoted text.
      {"defaults holding special characters",
       {{"run.cmd", "SET TITLE 'a;b: (c) 50%' 'x y' ;\nSET TITLE : : 'third' ;\nSET TITLE '''quoted' ;\n"
                    "SET TITLE : 'it''s' ;\nSET COMPANY-NAME 'Yard; (West)'\nSET COMPANY-NAME :\n"}},
       kRun, "", 0, true, {},
       "SET TITLE 'a;b: (c) 50%' 'x y' ' ' ' '\nSET TITLE 'a;b: (c) 50%' 'x y' 'third' ' '\n"
       "SET TITLE '''quoted' 'x y' third ' '\nSET TITLE '''quoted' 'it''s' third ' '\n"
       "SET COMPANY-NAME 'Yard; (West)'\nSET COMPANY-NAME 'Yard; (West)'\n",
       {"dump COMMON DCC 'TITLE USER 1' DCC.CUR = ''quoted'", "dump COMMON DCC 'TITLE USER 2' DCC.CUR = 'it's'",
        "dump COMMON DCC 'COMPANY NAME' DCC.CUR = 'Yard; (West)'"}},
      // Defaults whose values, bare, line mode would read as its own words:
      // a loop's start or end, the step back.
      {"title defaults that are line mode's words",
       {{"run.cmd", "SET TITLE 'loop' '<<<' 'End' ;\nSET TITLE : : : :\nSET COMPANY-NAME after\n"}}, kRun, "", 0,
       true, {},
       "SET TITLE 'loop' '<<<' 'End' ' '\nSET TITLE 'loop' '<<<' 'End' ' '\nSET COMPANY-NAME after\n",
       {"dump COMMON DCC 'TITLE USER 1' DCC.CUR = 'loop'", "dump COMMON DCC 'TITLE USER 2' DCC.CUR = '<<<'",
        "dump COMMON DCC 'TITLE USER 3' DCC.CUR = 'End'", "dump COMMON DCC 'COMPANY NAME' DCC.CUR = 'after'"}},
      {"a description default that is END",
       {{"run.cmd", "CREATE WAVE-SPECTRUM W1 'end' PIERSON-MOSKOWITZ SINGLE 2 8 ;\n"
                    "CHANGE WAVE-SPECTRUM W1 : PIERSON-MOSKOWITZ 3 9\n" + kTitle}},
       kRun, "", 0, true, {"Created Pierson Moskowitz spectrum W1"},
       "CREATE WAVE-SPECTRUM W1 'end' PIERSON-MOSKOWITZ SINGLE 2 8\n"
       "CHANGE WAVE-SPECTRUM W1 'end' PIERSON-MOSKOWITZ 3 9\n" + kTitle,
       {"dump COMMON FUN 'W1' FUN.TXT = ( 'end'", "dump COMMON FUN 'W1' FUN.PAR = ( 1001 3 9 ", kStoredTitle}},
      // A command inserted inside a loop keeps its mark, so that a replay
      // suspends the loop there too; the loop goes on after it.
      {"an inserted command inside a loop",
       {{"run.cmd", "SET LOOP TITLE 'one' ;\nTITLE 'two' #CREATE WAVE-SPECTRUM W1 'pm' PIERSON-MOSKOWITZ SINGLE 2 8 ;\n"
                    "TITLE #SET COMPANY-NAME 'Yard'\nkept ;\nEND\n"}},
       kRun, "", 0, true, {"Created Pierson Moskowitz spectrum W1"},
       "SET LOOP TITLE 'one' ' ' ' ' ' '\n# CREATE WAVE-SPECTRUM W1 'pm' PIERSON-MOSKOWITZ SINGLE 2 8\n"
       "TITLE 'two' ' ' ' ' ' '\n# SET COMPANY-NAME 'Yard'\nTITLE kept ' ' ' ' ' '\nEND\n",
       {"dump COMMON FUN 'W1' FUN.NAM = 'W1'", "dump COMMON DCC 'COMPANY NAME' DCC.CUR = 'Yard'", kStoredTitle}},
      // Choices typed as abbreviations, in lower case or with a wildcard are
      // journalled as the items' words.
      {"abbreviated choices",
       {{"run.cmd", "set t 'Wave run 7' ;\ncre wave-spectrum W1 'pm' p-m si 2 8 ;\nSET COMP* Yard\n"}}, kRun, "", 0,
       true, {"Created Pierson Moskowitz spectrum W1"},
       "SET TITLE 'Wave run 7' ' ' ' ' ' '\nCREATE WAVE-SPECTRUM W1 'pm' PIERSON-MOSKOWITZ SINGLE 2 8\n"
       "SET COMPANY-NAME Yard\n",
       {"dump COMMON DCC 'TITLE USER 1' DCC.CUR = 'Wave run 7'", "dump COMMON FUN 'W1' FUN.NAM = 'W1'"}},
      // The Weibull fatigue print of a long-term response without the fit
      // says it has none, keeps status 0 and the command file goes on.
      {"a Weibull fatigue print of a response without the fit",
       {{"run.cmd", kReadBox + "ASSIGN WAVE-STATISTICS 0 HLX-NA\nASSIGN WAVE-DIRECTION-PROBABILITY 0 1.0\n"
                    "CREATE LONG-TERM-RESPONSE NO-WEIBULL-FIT ( HEAVE ) ( 0 )\n"
                    "PRINT LONG-TERM-FATIGUE WEIBULL ( HEAVE ) HLXC-Ib ( 10800 )\n" + kTitle}},
       kRun, "", 0, true,
       {"HEAVE has no Weibull damage:", "its long term response was made without the Weibull fit.",
        "Program exit requested from command line"},
       "*", {"dump BARGE LTC 'HEAVE' LTC.NAM = 'HEAVE'", kStoredTitle}},
      // At a terminal a print refused after its selection matched nothing
      // ends the command with the selection's own message; the next line
      // is a new command.
      {"a refused print at a terminal", {},
       "/NAME=RUN /STATUS=NEW",
       "FILE READ OIF-FORMATTED 'examples/' 'box'\nPRINT SHORT-TERM-FATIGUE ( 10800 ) ( 99 )\nHLXC-Ib\n" + kTitle,
       0, true, {"Cannot match: 99", "No response spectra selected", "END OF INPUT"},
       "FILE READ OIF-FORMATTED 'examples/' 'box'\n" + kTitle, {kStoredTitle}, true},
  };
}

// Commands whose save failed, on a database that held W1, then prints of
// wave spectra by name: the names are those the database holds (S0 is not
// one), and the next day's session on a disc with room adds T1.
std::vector<Session> refusedSaveSessions() {
  const std::string w1 = "CREATE WAVE-SPECTRUM W1 'sea' PIERSON-MOSKOWITZ SINGLE 2 8 ;\n";
  const std::string prints = "PRINT WAVE-SPECTRUM ( * )\nPRINT WAVE-SPECTRUM ( S0 )\n..\n";
  const std::string t1 = "CREATE WAVE-SPECTRUM T1 'later' PIERSON-MOSKOWITZ SINGLE 3 9 ;\n";
  const std::vector<std::string> said = {"was not saved: the database file RUN.MOD", "W1       2.000E+00",
                                         "Name: Cannot match: S0", "the commands from"};
  const std::vector<std::string> stored = {"dump COMMON FUN 'T1' FUN.NAM = 'T1'", "dump COMMON FUN 'W1' FUN.NAM = 'W1'"};
  const std::string old = "/NAME=RUN /STATUS=OLD";
  return {
      {"a refused create of a wave spectrum, then prints by name", {}, old,
       "CREATE WAVE-SPECTRUM S0 'failed' PIERSON-MOSKOWITZ SINGLE 2.5 7.5\n" + prints, 2, true, said, "*", stored,
       false, t1, {}, w1, true},
      {"a refused delete of a wave spectrum, then prints by name", {}, old, "DELETE WAVE-SPECTRUM ( W1 )\n" + prints,
       2, true, said, "*", stored, false, t1, {}, w1, true},
  };
}

// Commands refused by their own routines, typed, each followed by one that
// saves: what a refused command changed is not kept (the data set current
// before it is current again), so the next save does not store it; nor is
// what a command whose plot file could not be written stored. The start of
// a later session whose first command is refused is kept (its record of
// the session: the dump's own session is the third).
std::vector<Session> refusedSweepSessions() {
  const std::string typed = "/NAME=RUN /STATUS=NEW";
  const std::string w1 = "CREATE WAVE-SPECTRUM W1 'pm' PIERSON-MOSKOWITZ SINGLE 2 8 ;\n";
  const std::string nowhere = "FILE READ OIF-FORMATTED 'nowhere/' 'x'\n";
  std::string refused = kReadBox + "SELECT DATA-SET BARGE\n" + w1 +
                        "CREATE SPECIFIC-POINT P1 'Bow' 10 0 5\n"
                        "CREATE RESPONSE-VARIABLE HEAVEV 'one' FIRST-DERIVATED HEAVE\n"
                        "CREATE RESPONSE-SPECTRUM ( HEAVE ) ( 0 ) ( W1 ) NONE\n";
  const char* commands[] = {"CREATE SPECIFIC-POINT P1 'Again' 11 0 5\n",
                            "CREATE RESPONSE-VARIABLE HEAVEV 'Again' FIRST-DERIVATED HEAVE\n",
                            "DELETE RESPONSE-SPECTRUM ( 1 )\n",
                            "CREATE SHORT-TERM-RESPONSE ( HEAVE ) ( 0 ) NOSUCH 1 1 NONE\n",
                            "CREATE LONG-TERM-RESPONSE RESPONSE-VARIABLE ( HEAVE ) ( 0 )\n..\n",
                            "CREATE WORKABILITY WORK1 'heave' ( ONLY HEAVE 6.0 ) ( 0 )\n..\n",
                            "DEFINE FREQUENCY-RANGE 4.0 0.1\n",
                            "CREATE WAVE-STATISTICS Z0 'zero' SCATTER-DIAGRAM OCCURENCE ( 1.0 5.5 0 ) ;\n..\n",
                            "DISPLAY RESPONSE-SPECTRUM ( )\n",
                            "CHANGE WAVE-STATISTICS HLX-NA 'mine' SCATTER-DIAGRAM ( ONLY 1.0 5.5 0 ) ;\n..\n",
                            "FILE READ OIF-FORMATTED 'nowhere/' 'x'\n"};
  int n = 0;
  for (const char* command : commands) refused += command + std::string("SET COMPANY-NAME c") + std::to_string(++n) + "\n";
  return {
      // The read refused at its file leaves the data set current before it
      // for the next read's motion reference point.
      {"a read of a file that cannot be opened, then a read", {}, typed, kReadBox + nowhere + kReadBox + kTitle, 0,
       true, {"Cannot open Result Interface File", "Transferring data for body BOX_2"}, kReadBox + kReadBox + kTitle,
       {"dump COMMON SUP 'BOX_2' SUP.NAM = 'BOX_2'", kStoredTitle}},
      {"a display whose plot file cannot be written", {}, typed,
       w1 + "SET PLOT FORMAT POSTSCRIPT ;\nSET DISPLAY DESTINATION FILE ;\nSET PLOT FILE './' 'FULL' ;\n"
            "!ln -sf /dev/full FULL.PS\nDISPLAY WAVE-SPECTRUM ( W1 )\n" + kTitle,
       0, true, {"The plot file ./FULL.PS", "could not be written (No space left on device): it is incomplete."}, "*",
       {"dump COMMON DCC 'DISPLAY ACTION' DCC.CUR = ''", kStoredTitle}},
      // The group of a refused display of sorted S-N curves is not what a
      // display of another society, which shows no group, stores.
      {"a display of sorted S-N curves refused, then one of another society", {}, typed,
       "DISPLAY SN-CURVE-SORTED HLX RP-K417-2010 ( )\n..\nDISPLAY SN-CURVE-SORTED ABS ( ABS-T-A )\n" + kTitle, 0,
       true, {"No SN curves are selected"}, "DISPLAY SN-CURVE-SORTED ABS ( INCLUDE ABS-T-A )\n" + kTitle,
       {"dump COMMON DCC 'SN CURVE GROUP' DCC.CUR = 'Older'", kStoredTitle}},
      {"commands refused by their routines, each followed by a save", {}, typed, refused + kTitle, 0, true,
       {"Specific point named P1       already exist", "Response variable HEAVEV   already exist",
        "Cannot perform this delete operation.", "the command is refused.", "Cannot calculate long term response",
        "Cannot perform workability analysis", "The lower frequency must not be negative",
        "The occurrences of the diagram add up to 0.", "No Response spectrum has been selected",
        "HLX-NA scatter can not be changed.", "Cannot open Result Interface File"},
       "*", {"dump COMMON DCC 'COMPANY NAME' DCC.CUR = 'c11'", kStoredTitle}},
      {"a later session whose first command is refused", {}, typed, kTitle, 0, true, {}, "*",
       {"dump COMMON ADM 'WAVEREST' ADM.INX = 3", kStoredTitle}, false, nowhere + "SET COMPANY-NAME later\n",
       {"Cannot open Result Interface File"}},
  };
}

std::vector<Session> allSessions() {
  std::vector<Session> all = sessions();
  for (auto* more : {&wordNameSessions, &openLoopSessions, &refusedSaveSessions, &refusedPartWaySessions,
                     &refusedSweepSessions}) {
    for (Session& s : more()) all.push_back(std::move(s));
  }
  return all;
}

class ReplayProcessTest : public ::testing::Test {
 protected:
  TempDir dir_;
  EnvGuard installation_{"WAVEREST_INSTALLATION"};
  void SetUp() override { installation_.set(dir_.file("none.txt")); }
};

TEST_F(ReplayProcessTest, EachSessionReplaysFromItsJournalToTheSameDatabase) {
  const std::string program = std::string(WR_PROGRAM);
  int row = 0;
  for (const Session& s : allSessions()) {
    SCOPED_TRACE(s.name);
    const fs::path run = dir_.path() / ("run" + std::to_string(++row));
    const fs::path replay = dir_.path() / ("replay" + std::to_string(row));
    for (const fs::path& folder : {run, replay}) {
      fs::create_directories(folder / "examples");
      fs::copy_file(std::string(WR_SOURCE_DIR) + "/examples/box.OIF", folder / "examples" / "box.OIF");
    }
    for (const auto& [name, text] : s.files) write(run / name, text);
    if (!s.before.empty()) {
      const ProcessRun made = runIn(run, program + " /NAME=RUN /STATUS=NEW -L", s.before);
      ASSERT_EQ(made.code, 0) << made.out;
    }
    const std::string command = program + " " + s.args + " -L";
    const std::string session = s.terminal ? "script -qec '" + command + "' /dev/null" : command;
    const ProcessRun first =
        s.belowSize
            ? runIn(run, limitedOnceStarted(64 * 1024, session),
                    fileSizeLimitOnceStarted() + s.input)
            : runIn(run, session, s.input);
    EXPECT_EQ(first.code, s.code) << first.out;
    EXPECT_FALSE(has(first.out, "Illegal MenuItem type")) << first.out;
    EXPECT_EQ(missingInOrder(first.out, s.said), "") << first.out;
    if (!s.nextDay.empty()) {
      const ProcessRun later = runIn(run, program + " /NAME=RUN /STATUS=OLD -L", s.nextDay);
      EXPECT_EQ(later.code, 0) << later.out;
      EXPECT_EQ(missingInOrder(later.out, s.nextDaySaid), "") << later.out;
    }
    const std::string journal = readFile((run / "RUN.JNL").string());
    if (s.journal != "*") {
      EXPECT_EQ(journalCommandLines(journal), s.journal) << journal;
    }
    const bool closed = journal.size() >= 4 && journal.find("%% Closed   : ") != std::string::npos &&
                        journal.compare(journal.size() - 4, 4, "%% \n") == 0;
    EXPECT_EQ(closed, s.closed) << journal;
    if (!fs::exists(run / "RUN.MOD")) {
      EXPECT_TRUE(s.stored.empty()) << "no database";
      continue;
    }
    const std::vector<std::string> original = dump(run);
    for (const std::string& part : s.stored) {
      const auto begins = [&part](const std::string& line) { return line.rfind(part, 0) == 0; };
      EXPECT_TRUE(std::any_of(original.begin(), original.end(), begins)) << part;
    }

    // The journal as a command file, to its end, into a new database.
    const ProcessRun second = replayJournal((run / "RUN.JNL").string(), replay.string(), "/NAME=RUN");
    EXPECT_EQ(second.code, 0) << second.out;
    EXPECT_FALSE(has(second.out, "stopped at line")) << second.out;
    EXPECT_EQ(journalCommandLines(readFile((replay / "RUN.JNL").string())), journalCommandLines(journal));
    if (s.nextDay.empty()) {
      EXPECT_EQ(dump(replay), original);
    } else {
      // One session replays two: the database's records of its sessions
      // differ by one, everything else is the same.
      EXPECT_EQ(withoutSessionRecords(dump(replay)), withoutSessionRecords(original));
    }
  }
}

// The numbers of objects the refusals part-way in the output say they
// kept, in order.
std::vector<int> keptCounts(const std::string& out) {
  std::vector<int> counts;
  for (const std::string& line : splitLines(out)) {
    if (const std::vector<double> n = numbersAfter(line, "The command is refused part-way: the "); !n.empty()) {
      counts.push_back(static_cast<int>(n.front()));
    }
  }
  return counts;
}

// Commands refused at the directory limit of a data set (a results file of
// 72 headings and 150 frequencies: 5418 response spectra fill the BARGE
// data set) keep the objects they made, say how many and are journalled
// after the mark of their refusal: the response spectra, then co-spectra
// and short-term responses in the room that response spectra deleted from
// the top leave. The journal, replayed as a command file and by @,
// rebuilds the database value by value, the command after them too; the
// same commands read from a command file stop at the first refusal.
TEST_F(ReplayProcessTest, CommandsRefusedAtTheDirectoryLimitKeepWhatTheyMadeAndReplay) {
  const fs::path root = dir_.path();
  fs::create_directories(root / "WORK/big");
  const ProcessRun made = runShell("cd '" + root.string() + "' && " + std::string(WR_BOX_FIXTURE) + " WORK/big BIG 72 150");
  ASSERT_EQ(made.code, 0) << made.out;
  const auto numbers = [](int from, int to) {
    std::string list;
    for (int i = from; i <= to; ++i) list += " " + std::to_string(i);
    return list;
  };
  const std::string spectra = "FILE READ OIF-FORMATTED 'WORK/big/' 'BIG'\n"
                              "CREATE WAVE-SPECTRUM W1 'one' PIERSON-MOSKOWITZ SINGLE 2 8 ;\n"
                              "CREATE WAVE-SPECTRUM W2 'two' PIERSON-MOSKOWITZ SINGLE 3 9 ;\n"
                              "CREATE WAVE-SPECTRUM W3 'three' PIERSON-MOSKOWITZ SINGLE 4 10 ;\n"
                              "CREATE RESPONSE-SPECTRUM ( * ) ( * ) ( W1 W2 W3 ) NONE\n";
  const std::string more = "DELETE RESPONSE-SPECTRUM (" + numbers(5319, 5418) + " )\n"
                           "CREATE RESPONSE-CO-SPECTRUM HEAVE PITCH ( * ) ( W1 W2 W3 ) NONE\n"
                           "DELETE RESPONSE-SPECTRUM (" + numbers(5299, 5318) + " )\n"
                           "CREATE SHORT-TERM-RESPONSE ( * ) ( * ) W 1 3 NONE\n"
                           "SET TITLE after ;\n";
  const std::string program = std::string(WR_PROGRAM) + " /NAME=RUN /STATUS=NEW";
  std::vector<std::string> folders;
  for (const char* name : {"run", "file", "replay-file", "replay-at"}) {
    fs::create_directories(root / name);
    fs::create_directory_symlink(root / "WORK", root / name / "WORK");
    folders.push_back((root / name).string());
  }
  write(root / "run/input.txt", spectra + more);
  write(root / "file/run.cmd", spectra + more);
  // The typed session and, at the same time, the command file.
  const ProcessRun both = runShell("(cd run && " + program + " -L <input.txt >out.txt 2>&1; echo $? >code.txt) &\n"
                                   "(cd file && " + program + " /COMMAND-FILE=run.cmd /FORCED-EXIT=ON -L </dev/null "
                                   ">out.txt 2>&1; echo $? >code.txt) &\nwait");
  const auto codeIn = [&](const std::string& name) { return readFile((root / name / "code.txt").string()); };
  ASSERT_EQ(codeIn("run"), "0\n") << both.out;
  const std::string out = readFile((root / "run/out.txt").string());
  EXPECT_EQ(missingInOrder(out, {"Not every response spectrum could be created; the command is refused.",
                                 "The command is refused part-way: the 5418 objects it made or changed are kept.",
                                 "Not every response co-spectrum could be created; the command is refused.",
                                 "The command is refused part-way: the 100 objects it made or changed are kept.",
                                 "Not every short term response could be created; the command is refused.",
                                 "The command is refused part-way: the ", "END OF INPUT"}),
            "");
  // Every object said to be created is kept: the rows the database holds.
  const std::vector<int> kept = keptCounts(out);
  ASSERT_EQ(kept.size(), 3u);
  EXPECT_EQ(occurrences(out, "Number: "), static_cast<std::size_t>(kept[0] + kept[1] + kept[2]));
  const std::string journal = journalCommandLines(readFile((root / "run/RUN.JNL").string()));
  EXPECT_EQ(missingInOrder(journal, {"CREATE WAVE-SPECTRUM W3", "\n% Refused part-way: 5418 objects kept\n"
                                     "CREATE RESPONSE-SPECTRUM ( INCLUDE * ) ( INCLUDE * ) ( INCLUDE W1 W2 W3 ) NONE\n"
                                     "DELETE RESPONSE-SPECTRUM",
                                     "\n% Refused part-way: 100 objects kept\nCREATE RESPONSE-CO-SPECTRUM HEAVE PITCH",
                                     "\n% Refused part-way: " + std::to_string(kept[2]) + " objects kept\n"
                                     "CREATE SHORT-TERM-RESPONSE",
                                     "\nSET TITLE after"}),
            "")
      << journal;

  // Read from a command file the refusal stops the file, the command
  // journalled with its mark.
  EXPECT_EQ(codeIn("file"), "2\n");
  EXPECT_TRUE(has(readFile((root / "file/out.txt").string()), "Command input stopped at line 5 of run.cmd"));
  EXPECT_TRUE(journalCommandLines(readFile((root / "file/RUN.JNL").string()))
                  .ends_with("% Refused part-way: 5418 objects kept\n"
                             "CREATE RESPONSE-SPECTRUM ( INCLUDE * ) ( INCLUDE * ) ( INCLUDE W1 W2 W3 ) NONE\n"));

  // The journal replayed both ways meets the same refusals and goes on.
  const ProcessRun asFile = replayJournal((root / "run/RUN.JNL").string(), folders[2], "/NAME=RUN");
  EXPECT_EQ(asFile.code, 0) << lineHolding(asFile.out, "stopped at line");
  fs::copy_file(root / "run/RUN.JNL", root / "replay-at/replay.jnl");
  write(root / "replay-at/input.txt", "@replay.jnl\n");
  const ProcessRun byAt = runProcess("cd '" + folders[3] + "' && " + program + " -L", folders[3] + "/input.txt");
  EXPECT_EQ(byAt.code, 0);
  for (const ProcessRun* r : {&asFile, &byAt}) {
    EXPECT_FALSE(has(r->out, "stopped at line")) << lineHolding(r->out, "stopped at line");
    EXPECT_EQ(keptCounts(r->out), kept);
  }
  for (const std::string& folder : {folders[2], folders[3]}) {
    EXPECT_EQ(journalCommandLines(readFile(folder + "/RUN.JNL")), journal) << folder;
  }
  const ProcessRun dumped = dumpDatabasesToFiles("/NAME=RUN", {folders[0], folders[2], folders[3]});
  ASSERT_EQ(dumped.code, 0) << dumped.out;
  const std::string original = folders[0] + "/dump.txt";
  const std::string rows = runShell("grep -c \"FUN.TYP = 'RES-SPC-AUTO\" '" + original + "'; grep -c \"FUN.TYP = "
                                    "'RES-SPC-CROSS\" '" + original + "'; grep -c \"FUN.TYP = 'SHO-TRM-RESP\" '" +
                                    original + "'; grep -c \"DCC.CUR = 'after'\" '" + original + "'").out;
  EXPECT_EQ(rows, std::to_string(5418 - 120) + "\n100\n" + std::to_string(kept[2]) + "\n1\n");
  EXPECT_EQ(fileDifference(original, folders[2] + "/dump.txt"), "");
  EXPECT_EQ(fileDifference(original, folders[3] + "/dump.txt"), "");
}

}  // namespace
}  // namespace wr::test
