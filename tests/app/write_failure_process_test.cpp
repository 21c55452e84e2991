// tests/app/write_failure_process_test.cpp: every file the session writes,
// failing as it is written (a full disc of a private small tmpfs, a
// read-only folder, a folder removed under the session, /dev/full): the
// message names the file and the reason, the command that wrote it fails,
// the command file stops (exit code 2 after FORCED-EXIT), and the reopened
// database holds exactly what the journal lists. The printer's PDF file is
// written by the desktop face (Qt's offscreen platform), whose messages are
// read from its message log. The scratch files of the temporary folder
// (TMPDIR on the full disc) at the start and at FILE READ; the journal's
// header on a full disc; a session whose database failed ends as a failed
// run. Beside them: a session refused because another holds the database
// leaves that session's message log alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "app/process_run.h"
#include "support/test_support.h"

namespace wr::test {
namespace {

namespace fs = std::filesystem;

std::string spectrum(const std::string& name) {
  return "CREATE WAVE-SPECTRUM " + name + " 'sea' PIERSON-MOSKOWITZ SINGLE 2 8 ;\n";
}

// The lines the journal writes for spectrum() and for the line that fills
// the disc.
const std::string kW1 = "CREATE WAVE-SPECTRUM W1 'sea' PIERSON-MOSKOWITZ SINGLE 2 8";
const std::string kFill = "!dd if=/dev/zero of=full/fill bs=4k 2>/dev/null; true";

// One writer and its cheapest failure.
struct Row {
  std::string name;
  std::string setup;   // lines after the first spectrum, before the disc is filled
  std::vector<std::string> journalled;  // the setup as the journal writes it
  std::string writer;  // the command whose file fails
  std::vector<std::string> message;  // lines of its report, in order
  std::string arguments = "";        // start-up arguments beside /NAME and /STATUS
  std::string pdf = "";              // the printer's PDF file: the session runs in the desktop face
  bool scratch = false;              // the temporary folder (TMPDIR) is on the full disc
  bool discs = true;                 // "full" and "ro" are mounted and "full" filled (else a plain folder)
};

class WriteFailureProcessTest : public BoxProcessTest {
 protected:
  // Runs the shell commands in the folder, "full" a tmpfs of 4 MiB, "ro" a
  // read-only tmpfs, mounted for them alone; what "full" holds afterwards
  // is copied to "kept". Their exit code.
  static ProcessRun inPrivateMounts(const std::string& folder, const std::string& commands) {
    fs::create_directories(folder + "/kept");
    return runOnPrivateTmpfs(folder, {{"full", "size=4m"}, {"ro", "ro,size=64k"}},
                             commands + "; code=$?; cp -a full/. kept/; exit $code");
  }

  // Runs the session of the row in a folder of its own; on the private
  // discs its commands fill "full" before the writer. They are a command
  // file, the input after it from the file `input`; or, piped, the
  // session's whole input.
  enum class Feed { CommandFile, Piped };
  ProcessRun run(const Row& row, const std::string& status = "NEW", const std::string& input = "/dev/null",
                 bool forcedExit = true, Feed feed = Feed::CommandFile) {
    std::ofstream(row.name + "/s.cmd") << spectrum("W1") << row.setup << (row.discs ? kFill + "\n" : "")
                                       << row.writer << spectrum("W3");
    const bool desktop = !row.pdf.empty();
    const std::string face = desktop ? "QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME=$PWD/config "
                                       "XDG_RUNTIME_DIR=$PWD/runtime "
                                     : "";
    const std::string program = face + (row.scratch ? "TMPDIR=$PWD/full " : "") + std::string(WR_PROGRAM) + " " +
                                row.arguments + " /NAME=R /STATUS=" + status +
                                (feed == Feed::Piped ? "" : " /COMMAND-FILE=s.cmd") +
                                (forcedExit ? " /FORCED-EXIT=ON" : "") + (desktop ? "" : " -L") + " <" +
                                (feed == Feed::Piped ? "s.cmd" : input);
    const std::string commands = program + (desktop ? "; code=$?; cat WAVEREST.MLG; (exit $code)" : "");
    return row.discs ? inPrivateMounts(row.name, commands) : runShell("cd " + row.name + " && " + commands);
  }

  // The row's writer fails and says so; the journal holds the commands
  // before it, as it writes them, and nothing after; the database what the
  // journal lists.
  void expectFailsAndTheJournalListsWhatTheDatabaseHolds(const Row& row);

  void prepare(const Row& row) {
    fs::create_directories(row.name + "/examples");
    fs::copy_file("examples/box.OIF", row.name + "/examples/box.OIF");
    fs::copy(std::string(WR_SOURCE_DIR) + "/tests/fixtures/wamit/sphere-drift", row.name + "/wamit");
    if (row.pdf.empty()) return;
    // The printer of the desktop's profile prints into the PDF file.
    fs::create_directories(row.name + "/config/waverest");
    fs::create_directories(row.name + "/runtime");
    fs::permissions(row.name + "/runtime", fs::perms::owner_all, fs::perm_options::replace);
    std::ofstream(row.name + "/config/waverest/waverest.ini") << "[windows]\ndevice=\"PDF,PDF," << row.pdf << "\"\n";
  }
};

// The journal of the row: the one on the failing disc when it is there.
std::string journalOf(const Row& row) {
  const std::string kept = readFile(row.name + "/kept/R.JNL");
  return kept.empty() ? readFile(row.name + "/R.JNL") : kept;
}

std::string databaseArguments(const Row& row) {
  return fs::exists(row.name + "/kept/R.MOD") || fs::exists(row.name + "/kept/R.MOD.new")
             ? "/PREFIX=" + row.name + "/kept/ /NAME=R"
             : "/PREFIX=" + row.name + "/ /NAME=R";
}

void expectReported(const ProcessRun& r, const Row& row) {
  EXPECT_EQ(r.code, 2) << r.out;
  EXPECT_EQ(missingInOrder(r.out, row.message), "") << r.out;
  EXPECT_TRUE(has(r.out, "Command input stopped at line")) << r.out;
  EXPECT_FALSE(has(r.out, "spectrum W3")) << r.out;  // the command file stopped at the writer
}

// Each writer and its cheapest failure: a full disc, a read-only disc, a
// folder removed, /dev/full.
std::vector<Row> writerRows() {
  const std::string full = "could not be written (No space left on device): it is incomplete.";
  const std::string display = "SET DISPLAY DESTINATION FILE ;\nSET PLOT FILE 'full/' ;\n";
  const std::string draw = "DISPLAY WAVE-SPECTRUM ( W1 )\n";
  const std::string printer = "SET PLOT FORMAT WINDOWS-PRINTER ;\nSET DISPLAY DESTINATION FILE ;\n";
  const std::string read = "FILE READ OIF-FORMATTED 'examples/' 'box'\n";
  const std::vector<std::string> toFile = {"SET DISPLAY DESTINATION FILE", "SET PLOT FILE 'full/' R"};
  const auto plot = [&](const std::string& format, std::vector<std::string> later = {}) {
    std::vector<std::string> lines = {"SET PLOT FORMAT " + format};
    lines.insert(lines.end(), toFile.begin(), toFile.end());
    lines.insert(lines.end(), later.begin(), later.end());
    return lines;
  };
  const std::vector<std::string> printerLines = {"SET PLOT FORMAT WINDOWS-PRINTER", "SET DISPLAY DESTINATION FILE"};
  return {
      {"database", "", {}, read,
       {"** FILE READ OIF-FORMATTED 'examples/' 'box'", "was not saved: the database file full/R.MOD",
        "could not be written (No space left on device).", "end the", "session and open the database again."},
       "/PREFIX=full/"},
      {"print", "SET PRINT DESTINATION FILE ;\nSET PRINT FILE 'full/' ;\n",
       {"SET PRINT DESTINATION FILE", "SET PRINT FILE 'full/' R"}, "PRINT WAVE-SPECTRUM ( W1 )\n",
       {"** The print file full/R.LIS", full}},
      {"csv", "SET PRINT DESTINATION CSV-FILE ;\nSET PRINT FILE 'full/' ;\n",
       {"SET PRINT DESTINATION CSV-FILE", "SET PRINT FILE 'full/' R"}, "PRINT WAVE-SPECTRUM ( W1 )\n",
       {"** The print file full/R.csv", full}},
      {"postscript", "SET PLOT FORMAT POSTSCRIPT ;\n" + display, plot("POSTSCRIPT"), draw,
       {"** The plot file full/R.PS", full}},
      {"svg", "SET PLOT FORMAT SVG ;\n" + display, plot("SVG"), draw, {"** The plot file full/R.svg", full}},
      {"hpgl2", "SET PLOT FORMAT HPGL-2 ;\n" + display, plot("HPGL-2"), draw, {"** The plot file full/R.HPG2", full}},
      {"hpgl7550", "SET PLOT FORMAT HPGL-7550 ;\n" + display, plot("HPGL-7550"), draw,
       {"** The plot file full/R.HP70", full}},
      {"cgm", "SET PLOT FORMAT CGM-BINARY ;\n" + display, plot("CGM-BINARY"), draw, {"** The plot file full/R.CGM", full}},
      {"neutral", "SET PLOT FORMAT OMBRA-NEUTRAL ;\n" + display, plot("OMBRA-NEUTRAL"), draw,
       {"** The plot file full/R.PLO", full}},
      // The neutral file is opened on a record unit: its open gives the
      // system's reason as the byte-written formats do.
      {"neutral-readonly", "SET PLOT FORMAT OMBRA-NEUTRAL ;\nSET DISPLAY DESTINATION FILE ;\nSET PLOT FILE 'ro/' ;\n",
       {"SET PLOT FORMAT OMBRA-NEUTRAL", "SET DISPLAY DESTINATION FILE", "SET PLOT FILE 'ro/' R"}, draw,
       {"** Cannot open the plot file through record I/O:", "ro/R.PLO", "30:OPEN FAILURE", "(Read-only file system)"}},
      {"neutral-removed",
       "SET PLOT FORMAT OMBRA-NEUTRAL ;\nSET DISPLAY DESTINATION FILE ;\n!mkdir gone\nSET PLOT FILE 'gone/' ;\n"
       "!rmdir gone\n",
       {"SET PLOT FORMAT OMBRA-NEUTRAL", "SET DISPLAY DESTINATION FILE", "!mkdir gone", "SET PLOT FILE 'gone/' R",
        "!rmdir gone"},
       draw,
       {"** Cannot open the plot file through record I/O:", "gone/R.PLO", "30:OPEN FAILURE",
        "(No such file or directory)"},
       "", "", false, false},
      {"printer", printer, printerLines, draw,
       {"** The plot was not printed completely.", "full/R.pdf", "(No space left on device)",
        "** The plot file full/R.pdf", full},
       "", "full/R.pdf"},
      {"printer-dev-full", printer, printerLines, draw, {"** The plot file /dev/full", full}, "", "/dev/full", false,
       false},
      {"printer-removed", printer + "!mkdir gone\n!rmdir gone\n",
       {printerLines[0], printerLines[1], "!mkdir gone", "!rmdir gone"}, draw,
       {"** The printer cannot be opened: no print job starts on", "PDF,PDF,gone/R.pdf",
        "(No such file or directory)", "Nothing is drawn."},
       "", "gone/R.pdf", false, false},
      {"readonly", "SET PRINT DESTINATION FILE ;\nSET PRINT FILE 'ro/' ;\n",
       {"SET PRINT DESTINATION FILE", "SET PRINT FILE 'ro/' R"}, "PRINT WAVE-SPECTRUM ( W1 )\n",
       {"** The print file ro/R.LIS", "cannot be opened (Read-only file system)."}},
      {"removed", "SET PRINT DESTINATION FILE ;\n!mkdir gone\nSET PRINT FILE 'gone/' ;\n!rmdir gone\n",
       {"SET PRINT DESTINATION FILE", "!mkdir gone", "SET PRINT FILE 'gone/' R", "!rmdir gone"},
       "PRINT WAVE-SPECTRUM ( W1 )\n", {"** The print file gone/R.LIS", "cannot be opened (No such file or directory)."},
       "", "", false, false},
      // The scratch files of the temporary folder: a results file is copied
      // into one, so the read cannot go on without it.
      {"scratch-formatted", "", {}, read,
       {"** Cannot open the scratch file of the direct access form", "/full/",
        "could not be written (No space left on device)."},
       "", "", true},
      {"scratch-wamit", "", {}, "FILE READ WAMIT-RESULTS 'wamit/' 'sphere'\n",
       {"** Cannot open scratch OIN file", "/full/", "could not be written (No space left on device)."}, "", "",
       true},
  };
}

void WriteFailureProcessTest::expectFailsAndTheJournalListsWhatTheDatabaseHolds(const Row& row) {
  SCOPED_TRACE(row.name);
  prepare(row);
  const ProcessRun r = run(row);
  expectReported(r, row);
  std::vector<std::string> expected = {kW1};
  expected.insert(expected.end(), row.journalled.begin(), row.journalled.end());
  if (row.discs) expected.push_back(kFill);
  EXPECT_EQ(splitLines(journalCommandLines(journalOf(row))), expected) << journalOf(row);
  bool opened = false;
  const std::set<std::string> stored = storedSpectra(databaseArguments(row), {"W1", "W3"}, opened);
  EXPECT_TRUE(opened);
  EXPECT_EQ(stored, std::set<std::string>{"W1"});
}

TEST_F(WriteFailureProcessTest, AWriterThatFailsSaysWhichFileAndWhyAndTheJournalListsWhatTheDatabaseHolds) {
  WR_SKIP_WITHOUT_PRIVATE_TMPFS();
  for (const Row& row : writerRows()) {
    if (row.discs) expectFailsAndTheJournalListsWhatTheDatabaseHolds(row);
  }
}

// The rows that need no private disc (a folder removed, /dev/full) run
// for any user.
TEST_F(WriteFailureProcessTest, AWriterThatFailsWithoutAPrivateDiscSaysWhichFileAndWhy) {
  for (const Row& row : writerRows()) {
    if (!row.discs) expectFailsAndTheJournalListsWhatTheDatabaseHolds(row);
  }
}

// The bodies the failed FILE READ transferred are not in the reopened
// database either, and a command that would change the database is refused
// before it runs. The session, ended by File > Exit or by the end of its
// piped input, says from which command on nothing was saved and fails.
TEST_F(WriteFailureProcessTest, AfterTheDatabaseFailedNothingThatChangesItRunsAndTheSessionEndsAsAFailure) {
  WR_SKIP_WITHOUT_PRIVATE_TMPFS();
  struct End {
    std::string name;
    Feed feed;
    std::string typed;  // after the command file
    std::vector<std::string> said;
  };
  const std::vector<std::string> unsaved = {"** The database file full/R.MOD could not be written",
                                            "(No space left on device): the commands from",
                                            "FILE READ OIF-FORMATTED 'examples/' 'box'", "on were not saved.",
                                            "Your WAVEREST session is terminated"};
  const std::vector<End> ends = {
      {"file-exit", Feed::CommandFile, spectrum("W4") + "EXIT\n",
       {"was not saved: the database file full/R.MOD", "Command input stopped",
        "CREATE WAVE-SPECTRUM W4 'sea' PIERSON-MOSKOWITZ SINGLE 2 8", "is refused: the database file full/R.MOD",
        "could not be written (No space left on device)."}},
      {"piped", Feed::Piped, "",
       {"was not saved: the database file full/R.MOD", "CREATE WAVE-SPECTRUM W3 'sea' PIERSON-MOSKOWITZ SINGLE 2 8",
        "is refused: the database file full/R.MOD", "END OF INPUT  --  FORCED EXIT OF PROGRAM"}},
  };
  for (const End& e : ends) {
    SCOPED_TRACE(e.name);
    const Row row{e.name, "", {}, "FILE READ OIF-FORMATTED 'examples/' 'box'\n", {}, "/PREFIX=full/"};
    prepare(row);
    std::ofstream(row.name + "/typed.txt") << e.typed;
    const ProcessRun r = run(row, "NEW", "typed.txt", false, e.feed);
    std::vector<std::string> said = e.said;
    said.insert(said.end(), unsaved.begin(), unsaved.end());
    EXPECT_EQ(missingInOrder(r.out, said), "") << r.out;
    EXPECT_FALSE(has(r.out, "spectrum W3")) << r.out;
    EXPECT_FALSE(has(r.out, "spectrum W4")) << r.out;
    EXPECT_EQ(r.code, 2) << r.out;
    EXPECT_EQ(splitLines(journalCommandLines(journalOf(row))), (std::vector<std::string>{kW1, kFill}));
    const ProcessRun back = runProcess(std::string(WR_SESSION_DRIVER) + " " + databaseArguments(row) +
                                           " /STATUS=OLD -L -- function W1 function W3 function W4 "
                                           "variable BARGE HEAVE 0 0",
                                       "/dev/null");
    EXPECT_TRUE(has(back.out, "function W1: status 0,")) << back.out;
    EXPECT_FALSE(has(back.out, "function W3: status 0,")) << back.out;
    EXPECT_FALSE(has(back.out, "function W4: status 0,")) << back.out;
    EXPECT_FALSE(has(back.out, "variable BARGE HEAVE: status 0")) << back.out;
  }
}

// The journal on a disc that fills: the command it could not take is named;
// it was saved (the database holds it), the journal stops before it, whole.
TEST_F(WriteFailureProcessTest, AJournalThatCannotBeWrittenStopsTheCommandFileAndStaysWhole) {
  WR_SKIP_WITHOUT_PRIVATE_TMPFS();
  Row row{"journal", "", {}, "", {"The journal file R.JNL could not be written (No space left on device):", " is not in it."}};
  prepare(row);
  ASSERT_EQ(runShell("cd journal && " + std::string(WR_PROGRAM) + " /NAME=R /STATUS=NEW /FORCED-EXIT=ON -L </dev/null")
                .code,
            0);
  // The journal of the old database appends to a file on the small disc.
  fs::remove("journal/R.JNL");
  fs::create_symlink("full/R.JNL", "journal/R.JNL");
  std::vector<std::string> names;
  for (int i = 10; i < 110; ++i) {
    names.push_back("W" + std::to_string(i));
    row.writer += spectrum(names.back());
  }
  const ProcessRun r = run(row, "OLD");
  EXPECT_EQ(r.code, 2) << r.out;
  EXPECT_EQ(missingInOrder(r.out, row.message), "") << r.out;
  const std::string failed = lineHolding(r.out, " is not in it.");
  const std::string journal = journalOf(row);
  // Every line it holds is whole: its header, and commands as written.
  for (const std::string& line : splitLines(journal)) {
    EXPECT_TRUE(line.rfind("%%", 0) == 0 || line.rfind("!dd ", 0) == 0 ||
                (line.rfind("CREATE WAVE-SPECTRUM W", 0) == 0 && line.ends_with(" SINGLE 2 8")))
        << line;
  }
  std::vector<std::string> journalled = journalledSpectra(journal);
  ASSERT_GE(journalled.size(), 2u) << journal;
  ASSERT_LT(journalled.size(), names.size()) << journal;
  const std::string lost = names[journalled.size() - 1];  // the first the journal lacks
  EXPECT_EQ(failed, "CREATE WAVE-SPECTRUM " + lost + " 'sea' PIERSON-MOSKOWITZ SINGLE 2 8 is not in it.");
  std::vector<std::string> asked = names;
  asked.push_back("W1");
  bool opened = false;
  const std::set<std::string> stored = storedSpectra("/PREFIX=journal/ /NAME=R", asked, opened);
  ASSERT_TRUE(opened);
  std::set<std::string> expected(journalled.begin(), journalled.end());
  expected.insert(lost);
  EXPECT_EQ(stored, expected);
}

// Piped commands (no command file to stop) on a journal that cannot take
// them, on a full disc of a private tmpfs and past a file-size limit (the
// journal filled up to just below it; no privileges needed): the first
// command the journal lacks is named, and the commands after it that would
// change the database are refused, each saying so with the journal file
// and the reason (a PRINT still runs, unjournalled); the session goes on to
// the end of its input, names that command again at its end, and ends as a
// failed run (exit code 2), its journal whole. The reopened database
// differs from its journal's replay by that one command at most.
TEST_F(WriteFailureProcessTest, PipedCommandsThatTheJournalCannotTakeEndTheSessionAsAFailedRun) {
  struct Disc {
    std::string name;
    std::string reason;
    bool tmpfs;
  };
  // The row that needs no privileges first: the other skips where the
  // mounts cannot be made.
  const std::vector<Disc> discs = {{"piped-file-size", "File too large", false},
                                   {"piped-tmpfs", "No space left on device", true}};
  std::string titles;
  for (int i = 1; i <= 200; ++i) titles += "SET TITLE 't" + std::to_string(i) + "' ;\n";
  // The session's input ends with a PRINT and W3 (run() adds W3).
  const std::string after = "PRINT DATA-SET\n";
  for (const Disc& d : discs) {
    SCOPED_TRACE(d.name);
    Row row{d.name, "", {}, titles + after, {}};
    prepare(row);
    ASSERT_EQ(runShell("cd " + d.name + " && " + std::string(WR_PROGRAM) +
                       " /NAME=R /STATUS=NEW /FORCED-EXIT=ON -L </dev/null")
                  .code,
              0);
    ProcessRun r;
    if (d.tmpfs) {
      WR_SKIP_WITHOUT_PRIVATE_TMPFS();
      // The journal of the old database appends to a file on the small disc.
      fs::remove(d.name + "/R.JNL");
      fs::create_symlink("full/R.JNL", d.name + "/R.JNL");
      r = run(row, "OLD", "/dev/null", false, Feed::Piped);
    } else {
      // Comment lines up to 2000 KiB, more than the database holds, and a
      // limit 1 KiB above: the journal's header and a few commands fit.
      std::string journal = readFile(d.name + "/R.JNL");
      const std::string comment = "% " + std::string(76, '-') + "\n";
      while (journal.size() + comment.size() <= 2000 * 1024) journal += comment;
      std::ofstream(d.name + "/R.JNL", std::ios::binary) << journal;
      std::ofstream(d.name + "/s.cmd") << spectrum("W1") << kFill << "\n" << titles << after << spectrum("W3");
      const FileSizeLimit limit(2001 * 1024);
      ASSERT_TRUE(limit.set());
      r = runShell("cd " + d.name + " && " + std::string(WR_PROGRAM) + " /NAME=R /STATUS=OLD -L <s.cmd 2>&1");
    }
    EXPECT_EQ(r.code, 2) << r.out;
    const std::string failed = lineHolding(r.out, " is not in it.");
    ASSERT_TRUE(failed.rfind("SET TITLE 't", 0) == 0) << failed << "\n" << r.out;
    const std::string lost = failed.substr(0, failed.size() - std::string(" is not in it.").size());
    const int n = std::stoi(lost.substr(std::string("SET TITLE 't").size()));
    ASSERT_LT(n, 200) << r.out;
    const std::string next = "SET TITLE 't" + std::to_string(n + 1) + "' ' ' ' ' ' '";
    EXPECT_EQ(missingInOrder(r.out, {"The journal file R.JNL could not be written (" + d.reason + "):", failed,
                                     "** " + next, "is refused: the journal file R.JNL",
                                     "could not be written (" + d.reason + ").", "Current data set is : COMMON",
                                     "is not journalled: since the journal file R.JNL",
                                     "** CREATE WAVE-SPECTRUM W3 'sea' PIERSON-MOSKOWITZ SINGLE 2 8",
                                     "is refused: the journal file R.JNL", "END OF INPUT",
                                     "** The journal file R.JNL could not be written", "(" + d.reason + "): the command",
                                     lost, "is saved in the database but not in its journal.",
                                     "Your WAVEREST session is terminated"}),
              "")
        << r.out;
    // Said once for each command refused: every one after the one lost.
    EXPECT_EQ(occurrences(r.out, "is refused: the journal file R.JNL"), static_cast<std::size_t>(200 - n + 1))
        << r.out;
    EXPECT_FALSE(has(r.out, "Created Pierson Moskowitz spectrum W3")) << r.out;
    const std::string journal = journalOf(row);
    const std::vector<std::string> lines = splitLines(journal);
    for (const std::string& line : lines) {
      EXPECT_TRUE(line.rfind("%", 0) == 0 || line == kFill || line == kW1 ||
                  (line.rfind("SET TITLE 't", 0) == 0 && line.ends_with("' ' ' ' ' ' '")))
          << line;
    }
    // The journal stops before the command it lacks: its last command is
    // the one before.
    EXPECT_EQ(std::find(lines.begin(), lines.end(), lost), lines.end()) << lost;
    const auto last = std::find_if(lines.rbegin(), lines.rend(), [](const std::string& l) { return l[0] != '%'; });
    ASSERT_NE(last, lines.rend()) << journal;
    EXPECT_EQ(*last, "SET TITLE 't" + std::to_string(n - 1) + "' ' ' ' ' ' '") << journal;
    EXPECT_FALSE(has(journal, "W3")) << journal;
    // The journal's replay into a new database: the reopened one holds the
    // title of the command lost where the replay holds the one before it,
    // and everything else the same.
    const std::string replay = d.name + "/replay";
    fs::create_directories(replay);
    std::ofstream(replay + "/replay.jnl", std::ios::binary) << journal;
    const ProcessRun again = runShell("cd " + replay + " && " + std::string(WR_PROGRAM) +
                                      " /NAME=R /STATUS=NEW /COMMAND-FILE=replay.jnl /FORCED-EXIT=ON -L </dev/null 2>&1");
    EXPECT_EQ(again.code, 0) << again.out;
    const std::string where = fs::exists(d.name + "/kept/R.MOD") ? d.name + "/kept" : d.name;
    std::vector<std::string> held = withoutSessionRecords(databaseDump("/NAME=R", where));
    std::vector<std::string> replayed = withoutSessionRecords(databaseDump("/NAME=R", replay));
    const std::string title = "dump COMMON DCC 'TITLE USER 1' DCC.CUR = ";
    const auto heldTitle = std::find(held.begin(), held.end(), title + "'t" + std::to_string(n) + "'");
    const auto replayedTitle = std::find(replayed.begin(), replayed.end(), title + "'t" + std::to_string(n - 1) + "'");
    ASSERT_NE(heldTitle, held.end());
    ASSERT_NE(replayedTitle, replayed.end());
    held.erase(heldTitle);
    replayed.erase(replayedTitle);
    EXPECT_EQ(held, replayed);
  }
}

// An old database with W1 in the folder, made by a session of its own; its
// journal's text.
std::string oldDatabaseWithW1(const std::string& folder) {
  fs::create_directories(folder);
  std::ofstream(folder + "/w1.cmd") << spectrum("W1");
  EXPECT_EQ(runShell("cd " + folder + " && " + std::string(WR_PROGRAM) +
                     " /NAME=R /STATUS=NEW /COMMAND-FILE=w1.cmd /FORCED-EXIT=ON -L </dev/null")
                .code,
            0);
  return readFile(folder + "/R.JNL");
}

// Failures at the start: the scratch files of the temporary folder on a
// full disc, and a journal whose header the full disc does not take (its
// file ends a little before a page of the disc, so that a part of the header
// reaches it). Each says which file and why and ends the start with code 1;
// the journal is left as it was, the database holds what it held (the
// scratch files fail before it is opened: it is left byte for byte).
TEST_F(WriteFailureProcessTest, AStartThatCannotWriteItsScratchFilesOrJournalHeaderLeavesTheSessionAsItWas) {
  WR_SKIP_WITHOUT_PRIVATE_TMPFS();
  struct Start {
    std::string name;
    std::string before;  // shell commands before the disc is filled
    std::string environment;
    std::vector<std::string> said;
    std::vector<std::string> unsaid;
    bool untouched;  // the database file is left byte for byte
  };
  const std::vector<Start> starts = {
      {"start-scratch", "", "TMPDIR=$PWD/full ",
       {"PLEXANT ACCESS IS REFUSED", "CANNOT INITIATE I/O SYSTEM", "The scratch file ", "/full/",
        "could not be written (No space left on device).", "S/R PCINIT, Call to PLEXAN, Status =    -1"},
       {"Accsessing an OLD database"}, true},
      {"start-journal", "cp R.JNL full/R.JNL && rm R.JNL && ln -s full/R.JNL R.JNL", "",
       {"Accsessing an OLD database", "Current Graphics Device", "Cannot open journal file: R.JNL with status: Old",
        "(No space left on device)"},
       {"OLD journal file opened"}, false},
  };
  for (const Start& s : starts) {
    SCOPED_TRACE(s.name);
    std::string journal = oldDatabaseWithW1(s.name);
    // Comment lines, so that the journal ends 96 bytes before a page.
    const std::string comment = "% " + std::string(76, '-') + "\n";
    while (journal.size() + comment.size() <= 4000) journal += comment;
    journal += std::string(4000 - journal.size() - 1, '%') + "\n";
    std::ofstream(s.name + "/R.JNL", std::ios::binary) << journal;
    const std::string database = readFile(s.name + "/R.MOD");
    const ProcessRun r = inPrivateMounts(
        s.name, (s.before.empty() ? "" : s.before + " && ") + kFill.substr(1) + "; " + s.environment +
                    std::string(WR_PROGRAM) + " /NAME=R /STATUS=OLD /FORCED-EXIT=ON -L </dev/null");
    EXPECT_EQ(r.code, 1) << r.out;
    EXPECT_EQ(missingInOrder(r.out, s.said), "") << r.out;
    for (const std::string& u : s.unsaid) EXPECT_FALSE(has(r.out, u)) << u << "\n" << r.out;
    const std::string kept = readFile(s.name + "/kept/R.JNL");
    EXPECT_EQ(kept.empty() ? readFile(s.name + "/R.JNL") : kept, journal);
    if (s.untouched) {
      EXPECT_EQ(readFile(s.name + "/R.MOD"), database);
    }
    bool opened = false;
    EXPECT_EQ(storedSpectra("/PREFIX=" + s.name + "/ /NAME=R", {"W1"}, opened), std::set<std::string>{"W1"});
    EXPECT_TRUE(opened);
  }
}

// Two sessions refused because a running one holds the database: the
// running session's message log and its backup stay as they are; each
// refused one logs under a name of its own, which its first lines give.
TEST_F(WriteFailureProcessTest, RefusedSessionsLeaveTheRunningSessionsMessageLogAlone) {
  std::ofstream("WAVEREST.MLG") << "an earlier log\n";
  const std::string program = std::string(WR_PROGRAM) + " /NAME=HELD /STATUS=UNKNOWN -L";
  const ProcessRun r = runShell("(sleep 4) | " + program + " > first.txt 2>&1 & " +
                                "for i in $(seq 100); do grep -q 'Current Graphics Device' first.txt 2>/dev/null && "
                                "break; sleep 0.05; done; " +
                                program + " </dev/null > second.txt 2>&1; echo $? > second.rc; " + program +
                                " </dev/null > third.txt 2>&1; echo $? > third.rc; wait");
  ASSERT_EQ(r.code, 0) << r.out;
  EXPECT_EQ(readFile("WAVEREST.MLG.bak"), "an earlier log\n");
  const std::string log = readFile("WAVEREST.MLG");
  EXPECT_TRUE(has(log, "Current Graphics Device")) << log;
  EXPECT_TRUE(has(log, "Your WAVEREST session is terminated")) << log;
  EXPECT_FALSE(has(log, "in use by another session")) << log;
  std::set<std::string> own;
  for (const char* refused : {"second", "third"}) {
    SCOPED_TRACE(refused);
    EXPECT_EQ(readFile(std::string(refused) + ".rc"), "1\n");
    const std::string out = readFile(std::string(refused) + ".txt");
    const std::vector<std::string> lines = splitLines(out);
    ASSERT_GE(lines.size(), 2u) << out;
    EXPECT_EQ(lines[0], " The message log WAVEREST.MLG is in use by a running session:");
    const std::string prefix = " this session's messages are logged in ";
    ASSERT_EQ(lines[1].rfind(prefix, 0), 0u) << lines[1];
    const std::string name = lines[1].substr(prefix.size(), lines[1].size() - prefix.size() - 1);
    EXPECT_TRUE(name.starts_with("WAVEREST-") && name.ends_with(".MLG")) << name;
    EXPECT_TRUE(has(out, "DATABASE file is locked: it is in use by another session")) << out;
    EXPECT_TRUE(has(readFile(name), "DATABASE file is locked: it is in use by another session")) << name;
    own.insert(name);
  }
  EXPECT_EQ(own.size(), 2u);
}

}  // namespace
}  // namespace wr::test
