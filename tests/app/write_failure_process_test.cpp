// tests/app/write_failure_process_test.cpp: every file the session writes,
// failing as it is written (a full disc of a private small tmpfs, a
// read-only folder, a folder removed under the session, /dev/full): the
// message names the file and the reason, the command that wrote it fails,
// the command file stops (exit code 2 after FORCED-EXIT), and the reopened
// database holds exactly what the journal lists. The printer's PDF file is
// written by the desktop face (Qt's offscreen platform), whose messages are
// read from its message log. Beside them: a session refused because
// another holds the database leaves that session's message log alone.
#include <gtest/gtest.h>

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

// The shell's code when the private mounts cannot be made (no root, no
// mount namespace): the test is skipped.
constexpr int kNoMount = 99;

std::string spectrum(const std::string& name) {
  return "CREATE WAVE-SPECTRUM " + name + " 'sea' PIERSON-MOSKOWITZ SINGLE 2 8 ;\n";
}

// One writer and its cheapest failure.
struct Row {
  std::string name;
  std::string setup;   // lines after the first spectrum, before the disc is filled
  std::string writer;  // the command whose file fails
  std::vector<std::string> message;  // lines of its report, in order
  std::string arguments = "";        // start-up arguments beside /NAME and /STATUS
  std::string pdf = "";              // the printer's PDF file: the session runs in the desktop face
};

class WriteFailureProcessTest : public BoxProcessTest {
 protected:
  // Runs the session of the row in a folder of its own, "full" a tmpfs of
  // 4 MiB that the command file fills before the writer, "ro" a read-only
  // tmpfs; what "full" holds afterwards is copied to "kept". The program's
  // exit code (kNoMount when the mounts failed).
  ProcessRun run(const Row& row, const std::string& status = "NEW", const std::string& input = "/dev/null",
                 bool forcedExit = true) {
    std::ofstream(row.name + "/s.cmd") << spectrum("W1") << row.setup
                                       << "!dd if=/dev/zero of=full/fill bs=4k 2>/dev/null; true\n"
                                       << row.writer << spectrum("W3");
    const bool desktop = !row.pdf.empty();
    const std::string face = desktop ? "QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME=$PWD/config "
                                       "XDG_RUNTIME_DIR=$PWD/runtime "
                                     : "";
    const std::string program = face + std::string(WR_PROGRAM) + " " + row.arguments + " /NAME=R /STATUS=" +
                                status + " /COMMAND-FILE=s.cmd" + (forcedExit ? " /FORCED-EXIT=ON" : "") +
                                (desktop ? "" : " -L") + " <" + input;
    return runShell("cd " + row.name + " && mkdir -p full ro kept && unshare -m sh -c '" +
                    "mount -t tmpfs -o size=4m tmpfs full && mount -t tmpfs -o ro,size=64k tmpfs ro || exit " +
                    std::to_string(kNoMount) + "; " + program + "; code=$?; cp -a full/. kept/; " +
                    (desktop ? "cat WAVEREST.MLG; " : "") + "exit $code' 2>&1");
  }

  void prepare(const Row& row) {
    fs::create_directories(row.name + "/examples");
    fs::copy_file("examples/box.OIF", row.name + "/examples/box.OIF");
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

TEST_F(WriteFailureProcessTest, AWriterThatFailsSaysWhichFileAndWhyAndTheJournalListsWhatTheDatabaseHolds) {
  const std::string full = "could not be written (No space left on device): it is incomplete.";
  const std::string display = "SET DISPLAY DESTINATION FILE ;\nSET PLOT FILE 'full/' ;\n";
  const std::string draw = "DISPLAY WAVE-SPECTRUM ( W1 )\n";
  const std::string printer = "SET PLOT FORMAT WINDOWS-PRINTER ;\nSET DISPLAY DESTINATION FILE ;\n";
  const std::vector<Row> rows = {
      {"database", "", "FILE READ OIF-FORMATTED 'examples/' 'box'\n",
       {"** FILE READ OIF-FORMATTED 'examples/' 'box'", "was not saved: the database file full/R.MOD",
        "could not be written (No space left on device).", "end the", "session and open the database again."},
       "/PREFIX=full/"},
      {"print", "SET PRINT DESTINATION FILE ;\nSET PRINT FILE 'full/' ;\n", "PRINT WAVE-SPECTRUM ( W1 )\n",
       {"** The print file full/R.LIS", full}},
      {"csv", "SET PRINT DESTINATION CSV-FILE ;\nSET PRINT FILE 'full/' ;\n", "PRINT WAVE-SPECTRUM ( W1 )\n",
       {"** The print file full/R.csv", full}},
      {"postscript", "SET PLOT FORMAT POSTSCRIPT ;\n" + display, draw, {"** The plot file full/R.PS", full}},
      {"svg", "SET PLOT FORMAT SVG ;\n" + display, draw, {"** The plot file full/R.svg", full}},
      {"hpgl2", "SET PLOT FORMAT HPGL-2 ;\n" + display, draw, {"** The plot file full/R.HPG2", full}},
      {"hpgl7550", "SET PLOT FORMAT HPGL-7550 ;\n" + display, draw, {"** The plot file full/R.HP70", full}},
      {"cgm", "SET PLOT FORMAT CGM-BINARY ;\n" + display, draw, {"** The plot file full/R.CGM", full}},
      {"neutral", "SET PLOT FORMAT OMBRA-NEUTRAL ;\n" + display, draw, {"** The plot file full/R.PLO", full}},
      {"printer", printer, draw,
       {"** The plot was not printed completely.", "full/R.pdf", "(No space left on device)",
        "** The plot file full/R.pdf", full},
       "", "full/R.pdf"},
      {"printer-dev-full", printer, draw, {"** The plot file /dev/full", full}, "", "/dev/full"},
      {"printer-removed", printer + "!mkdir gone\n!rmdir gone\n", draw,
       {"** The printer cannot be opened: no print job starts on", "PDF,PDF,gone/R.pdf",
        "(No such file or directory)", "Nothing is drawn."},
       "", "gone/R.pdf"},
      {"readonly", "SET PRINT DESTINATION FILE ;\nSET PRINT FILE 'ro/' ;\n", "PRINT WAVE-SPECTRUM ( W1 )\n",
       {"** The print file ro/R.LIS", "cannot be opened (Read-only file system)."}},
      {"removed", "SET PRINT DESTINATION FILE ;\n!mkdir gone\nSET PRINT FILE 'gone/' ;\n!rmdir gone\n",
       "PRINT WAVE-SPECTRUM ( W1 )\n", {"** The print file gone/R.LIS", "cannot be opened (No such file or directory)."}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    prepare(row);
    const ProcessRun r = run(row);
    if (r.code == kNoMount) GTEST_SKIP() << "no private mounts here: " << r.out;
    expectReported(r, row);
    const std::vector<std::string> journalled = journalledSpectra(journalOf(row));
    EXPECT_EQ(journalled, std::vector<std::string>{"W1"}) << journalOf(row);
    EXPECT_FALSE(has(journalOf(row), row.writer)) << journalOf(row);
    bool opened = false;
    const std::set<std::string> stored = storedSpectra(databaseArguments(row), {"W1", "W3"}, opened);
    EXPECT_TRUE(opened);
    EXPECT_EQ(stored, std::set<std::string>(journalled.begin(), journalled.end()));
  }
}

// The bodies the failed FILE READ transferred are not in the reopened
// database either, and a typed command that would change the database is
// refused before it runs.
TEST_F(WriteFailureProcessTest, AfterTheDatabaseFailedNothingThatChangesItRunsAndNoneOfItIsKept) {
  const Row row{"refused", "", "FILE READ OIF-FORMATTED 'examples/' 'box'\n", {}, "/PREFIX=full/"};
  prepare(row);
  std::ofstream(row.name + "/typed.txt") << spectrum("W4") << "EXIT\n";
  const ProcessRun r = run(row, "NEW", "typed.txt", false);
  if (r.code == kNoMount) GTEST_SKIP() << "no private mounts here: " << r.out;
  EXPECT_EQ(missingInOrder(r.out, {"was not saved: the database file full/R.MOD", "Command input stopped",
                                   "CREATE WAVE-SPECTRUM W4 'sea' PIERSON-MOSKOWITZ SINGLE 2 8",
                                   "is refused: the database file full/R.MOD",
                                   "could not be written (No space left on device)."}),
            "")
      << r.out;
  EXPECT_FALSE(has(r.out, "spectrum W4")) << r.out;
  EXPECT_EQ(r.code, 1) << r.out;  // File > Exit, as the message asks
  EXPECT_EQ(journalledSpectra(journalOf(row)), std::vector<std::string>{"W1"});
  const ProcessRun back = runProcess(std::string(WR_SESSION_DRIVER) + " " + databaseArguments(row) +
                                         " /STATUS=OLD -L -- function W1 function W4 variable BARGE HEAVE 0 0",
                                     "/dev/null");
  EXPECT_TRUE(has(back.out, "function W1: status 0,")) << back.out;
  EXPECT_FALSE(has(back.out, "function W4: status 0,")) << back.out;
  EXPECT_FALSE(has(back.out, "variable BARGE HEAVE: status 0")) << back.out;
}

// The journal on a disc that fills: the command it could not take is named;
// it was saved (the database holds it), the journal stops before it, whole.
TEST_F(WriteFailureProcessTest, AJournalThatCannotBeWrittenStopsTheCommandFileAndStaysWhole) {
  Row row{"journal", "", "", {"The journal file R.JNL could not be written (No space left on device):", " is not in it."}};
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
  if (r.code == kNoMount) GTEST_SKIP() << "no private mounts here: " << r.out;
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
