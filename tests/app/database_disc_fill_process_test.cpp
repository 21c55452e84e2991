// tests/app/database_disc_fill_process_test.cpp: a database file that
// cannot grow while the session runs, on a private small tmpfs (unshare -m,
// where mounts may be made) and past a file-size limit (RLIMIT_FSIZE with
// SIGXFSZ ignored, so that the write fails with "File too large"; no
// privileges needed). A read whose storing fills the disc part-way, and a
// read refused at its commit followed by commands that read the database:
// the command says which file and why and is not journalled, nothing of it
// runs on, the session shows what the database held before it and refuses
// what would change it, and ends with its closing lines and exit code 2,
// leaving no dump; the reopened database equals its journal's replay value
// by value, and the same read works on a disc with room.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/process_run.h"
#include "support/test_support.h"

namespace wr::test {
namespace {

namespace fs = std::filesystem;

const std::string kW1 = "CREATE WAVE-SPECTRUM W1 'sea' PIERSON-MOSKOWITZ SINGLE 2 8";

// Where the database file cannot grow past 1300 KiB: room for an old
// database (1216 KiB) and little more.
constexpr int kRoomKiB = 1300;
struct Limit {
  std::string name;
  std::string reason;  // the system's reason for the failed write
  bool tmpfs;          // "db" a private tmpfs of that size; else the file-size limit
  // The file-size limit in KiB, a shell expression evaluated once the old
  // database is made ("": kRoomKiB).
  std::string size = "";
  // The limit is set once the session's start is saved, by the input's
  // fileSizeLimitOnceStarted line.
  bool onceStarted = false;
};
const std::vector<Limit> kLimits = {{"tmpfs", "No space left on device", true},
                                    {"file-size", "File too large", false}};

class DiscFillProcessBase : public BoxProcessTest {
 protected:
  // In the folder: an old database db/R.MOD holding W1 made by a session of
  // its own (with the commands `more` after W1), then the session of
  // `arguments` on it with the input file, the database unable to grow past
  // the limit's size; "db" is copied to "kept" afterwards. The session's exit code and what it printed.
  static ProcessRun underLimit(const Limit& limit, const std::string& folder, const std::string& arguments,
                               const std::string& input, const std::string& more = "") {
    const std::string program = std::string(WR_PROGRAM) + " /PREFIX=db/ /NAME=R ";
    const std::string size = limit.size.empty() ? std::to_string(kRoomKiB) : limit.size;
    std::ofstream(folder + "/w1.cmd") << kW1 << " ;\n" << more;
    const std::string run =
        "mkdir -p db kept\n" + program +
        "/STATUS=NEW /COMMAND-FILE=w1.cmd /FORCED-EXIT=ON -L </dev/null >/dev/null 2>&1 || exit 98\n" +
        (limit.tmpfs ? program + "/STATUS=OLD " + arguments + " -L <" + input + "\n"
         : limit.onceStarted
             ? "(trap '' XFSZ; WR_FSIZE_ONCE_STARTED=$(( (" + size + ") * 1024 )) exec " + program + "/STATUS=OLD " +
                   arguments + " -L <" + input + ")\n"
             : "(trap '' XFSZ; ulimit -f " + size + "; exec " + program + "/STATUS=OLD " + arguments +
                   " -L <" + input + ")\n") +
        "code=$?; cp -a db/. kept/; exit $code";
    if (limit.tmpfs) return runOnPrivateTmpfs(folder, {{"db", "size=" + size + "k"}}, run);
    std::ofstream(folder + "/run.sh") << run << "\n";
    return runShell("cd " + folder + " && bash run.sh </dev/null");
  }
};

// Each test for each limit: the tmpfs where it can be had (else skipped),
// the file-size limit everywhere.
class DatabaseDiscFillProcessTest : public DiscFillProcessBase, public ::testing::WithParamInterface<Limit> {
 protected:
  void SetUp() override {
    if (GetParam().tmpfs) {
      WR_SKIP_WITHOUT_PRIVATE_TMPFS();
    }
    DiscFillProcessBase::SetUp();
  }
};

// The session ended as a failed run: exit code 2, its closing lines and the
// journal's, no internal DS error and no dump in the working folder.
void expectFailedRunEnded(const ProcessRun& r, const std::string& folder, const std::string& command) {
  EXPECT_EQ(r.code, 2) << r.out;
  EXPECT_EQ(missingInOrder(r.out, {"the commands from", command, "on were not saved.",
                                   "Your WAVEREST session is terminated"}),
            "")
      << r.out;
  EXPECT_FALSE(has(r.out, "FATAL")) << r.out;
  EXPECT_FALSE(has(r.out, "INTERNAL DS ERROR")) << r.out;
  EXPECT_FALSE(fs::exists(folder + "/dsdump.dmp"));
  const std::string journal = readFile(folder + "/kept/R.JNL");
  EXPECT_TRUE(journal.ends_with("%% \n") && has(journal, "%% Closed   : ")) << journal;
  EXPECT_FALSE(has(journal, command)) << journal;
}

// The database the session left equals its journal replayed into a new
// database of the same prefix (which its settings record), value by value,
// but the records of its sessions (the one that made it, and this one,
// whose start is saved, against the replay's one).
void expectReplaysToTheSame(const std::string& folder) {
  const std::string replay = folder + "/replay";
  fs::create_directories(replay + "/db");
  const ProcessRun again = replayJournal(folder + "/kept/R.JNL", replay, "/PREFIX=db/ /NAME=R");
  EXPECT_EQ(again.code, 0) << again.out;
  fs::create_directories(folder + "/left");
  fs::copy(folder + "/kept", folder + "/left/db", fs::copy_options::recursive);
  const std::vector<std::string> left = databaseDump("/PREFIX=db/ /NAME=R", folder + "/left");
  EXPECT_FALSE(left.empty());
  EXPECT_EQ(withoutSessionRecords(left), withoutSessionRecords(databaseDump("/PREFIX=db/ /NAME=R", replay)));
}

// The text of `out` from the first `from` to the next `to` after it.
std::string between(const std::string& out, const std::string& from, const std::string& to) {
  const std::size_t begin = out.find(from);
  if (begin == std::string::npos) return "";
  const std::size_t end = out.find(to, begin);
  return out.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

// The disc fills while the read stores its bodies (a results file larger
// than the block, so that pages go out to the file during the read): the
// read stops there, says so with the file and the reason, and keeps
// nothing; then the same read on a disc with room stores both bodies.
TEST_P(DatabaseDiscFillProcessTest, ADiscThatFillsDuringAReadFailsTheReadAndKeepsTheDatabaseAsBefore) {
  fs::create_directories("big");
  const ProcessRun made = runShell(std::string(WR_BOX_FIXTURE) + " big B 48 100");
  ASSERT_EQ(made.code, 0) << made.out;
  const std::string read = "FILE READ OIN-DIRECT-ACCESS '../big/' 'B'";
  const Limit& limit = GetParam();
  const std::string folder = fs::absolute("read-" + limit.name).string();
  fs::create_directories(folder);
  std::ofstream(folder + "/read.cmd") << read << "\n";
  const ProcessRun r = underLimit(limit, folder, "/COMMAND-FILE=read.cmd /FORCED-EXIT=ON", "/dev/null");
  EXPECT_EQ(missingInOrder(r.out, {"Transferring data for body", "Failed to WRITE to DATABASE file", "** " + read,
                                   "was not saved: the database file db/R.MOD",
                                   "could not be written (" + limit.reason + ").",
                                   "Command input stopped at line 1 of read.cmd"}),
            "")
      << r.out;
  // Nothing of the read runs on after the failure.
  EXPECT_FALSE(has(r.out, "Transferring scatter diagrams")) << r.out;
  EXPECT_FALSE(has(r.out, "could not be stored")) << r.out;
  expectFailedRunEnded(r, folder, read);
  EXPECT_EQ(splitLines(journalCommandLines(readFile(folder + "/kept/R.JNL"))), std::vector<std::string>{kW1});
  expectReplaysToTheSame(folder);

  std::ofstream(folder + "/again.cmd") << read << "\nPRINT DATA-SET\n";
  const ProcessRun again = runProcess("cd " + folder + " && " + std::string(WR_PROGRAM) +
                                          " /PREFIX=kept/ /NAME=R /STATUS=OLD /COMMAND-FILE=again.cmd "
                                          "/FORCED-EXIT=ON -L",
                                      "/dev/null");
  EXPECT_EQ(again.code, 0) << again.out;
  EXPECT_EQ(occurrences(again.out, "Transfer of body data completed"), 2u) << again.out;
  EXPECT_EQ(missingInOrder(again.out, {"Name             Text", "BARGE", "Current data set is"}), "") << again.out;
}

// A read refused at its commit, then commands that read the database: the
// data-set list and the wave spectra are what the database held before the
// read, a command that would change the database is refused, and the
// session ends as a failed run when its input ends.
TEST_P(DatabaseDiscFillProcessTest, AfterASaveRefusedForWantOfRoomTheSessionShowsWhatTheDatabaseHeld) {
  const std::string read = "FILE READ OIF-FORMATTED 'examples/' 'box'";
  const Limit& limit = GetParam();
  const std::string folder = fs::absolute("save-" + limit.name).string();
  fs::create_directories(folder + "/examples");
  fs::copy_file("examples/box.OIF", folder + "/examples/box.OIF");
  std::ofstream(folder + "/input.txt") << read << "\nPRINT DATA-SET\nPRINT WAVE-SPECTRUM ( * )\n"
                                       << "CREATE WAVE-SPECTRUM W2 'sea' PIERSON-MOSKOWITZ SINGLE 2 8 ;\n"
                                       << "PRINT WAVE-SPECTRUM ( * )\n";
  // The bodies the read stores stay in the block until its commit.
  const ProcessRun r = underLimit(limit, folder, "", "input.txt");
  EXPECT_EQ(missingInOrder(r.out, {"Transfer of body data completed", "** " + read,
                                   "was not saved: the database file db/R.MOD",
                                   "could not be written (" + limit.reason + ").", "Name             Text",
                                   "COMMON           Directory 1 for Common Data", "Current data set is : COMMON",
                                   "W1       2.000E+00", "** CREATE WAVE-SPECTRUM W2",
                                   "is refused: the database file db/R.MOD", "W1       2.000E+00",
                                   "END OF INPUT"}),
            "")
      << r.out;
  // The data sets of the read are not listed, nor the refused spectrum.
  const std::string shown = between(r.out, "was not saved", "END OF INPUT");
  EXPECT_FALSE(has(shown, "BARGE")) << shown;
  EXPECT_FALSE(has(shown, "BOX")) << shown;
  EXPECT_FALSE(has(shown, "W2       ")) << shown;
  expectFailedRunEnded(r, folder, read);
  EXPECT_FALSE(has(readFile(folder + "/kept/R.JNL"), "W2 'sea'"));
  expectReplaysToTheSame(folder);
}

// The lines of the text that show wave spectra by name: their rows, the
// names that match none, the prints that select none.
std::vector<std::string> spectraShown(const std::string& text) {
  std::vector<std::string> shown;
  for (const std::string& line : splitLines(text)) {
    for (const char* part : {"W1       ", "S0       ", "Cannot match", "No wave spectra selected", "does not exist"}) {
      if (has(line, part)) {
        shown.push_back(line);
        break;
      }
    }
  }
  return shown;
}

// A command whose save the file refuses (writes past its first 64 KiB,
// where the commit writes the pages it changed, once the session's start is
// saved) takes
// back what it changed in the session's lists of names too: PRINT
// WAVE-SPECTRUM ( * ) and ( S0 ) print in the session what they print once
// the database is opened again; S0, which the database lacks, is matched
// nowhere, nor journalled.
TEST_F(DiscFillProcessBase, AfterARefusedSaveTheListsOfNamesHoldWhatTheDatabaseHolds) {
  const Limit below{"below-size", "File too large", false, "64", true};
  const std::string prints = "PRINT WAVE-SPECTRUM ( * )\nPRINT WAVE-SPECTRUM ( S0 )\n..\n";
  struct Row {
    std::string name;
    std::string command;
    std::string said;  // the command as the report names it
  };
  const std::string create = "CREATE WAVE-SPECTRUM S0 'failed' PIERSON-MOSKOWITZ SINGLE 2.5 7.5";
  const std::vector<Row> rows = {{"delete", "DELETE WAVE-SPECTRUM ( W1 )", "DELETE WAVE-SPECTRUM ( INCLUDE W1 )"},
                                 {"create", create, create}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string folder = fs::absolute("names-" + row.name).string();
    fs::create_directories(folder);
    std::ofstream(folder + "/input.txt") << fileSizeLimitOnceStarted() << row.command << "\n" << prints;
    std::ofstream(folder + "/prints.txt") << prints;
    const ProcessRun r = underLimit(below, folder, "", "input.txt");
    EXPECT_EQ(missingInOrder(r.out, {"** " + row.said, "was not saved: the database file db/R.MOD",
                                     "could not be written (File too large).", "END OF INPUT"}),
              "")
        << r.out;
    expectFailedRunEnded(r, folder, row.said);
    const std::vector<std::string> session = spectraShown(between(r.out, "was not saved", "END OF INPUT"));
    EXPECT_EQ(missingInOrder(r.out, {"was not saved", "W1       2.000E+00", "Name: Cannot match: S0",
                                     "No wave spectra selected", "END OF INPUT"}),
              "")
        << r.out;
    EXPECT_FALSE(has(readFile(folder + "/kept/R.JNL"), "S0")) << readFile(folder + "/kept/R.JNL");
    expectReplaysToTheSame(folder);
    const ProcessRun reopened = runProcess("cd " + folder + " && " + std::string(WR_PROGRAM) +
                                               " /PREFIX=kept/ /NAME=R /STATUS=OLD -L",
                                           folder + "/prints.txt");
    EXPECT_EQ(reopened.code, 0) << reopened.out;
    EXPECT_EQ(session, spectraShown(between(reopened.out, "OLD journal file opened", "END OF INPUT")))
        << r.out << reopened.out;
  }
}

// After a database write failed, the commands that only show what the
// session holds still run: a DISPLAY (which keeps its selection for the
// PLOT) and the PLOT of it, drawn into the plot file. The first says once
// that no command is journalled any more, and neither is in the journal:
// the reopened database equals the journal's replay.
TEST_P(DatabaseDiscFillProcessTest, ADisplayAndAPlotRunUnjournalledAfterAFailedWrite) {
  const Limit& limit = GetParam();
  const std::string read = "FILE READ OIF-FORMATTED 'examples/' 'box'";
  const std::string folder = fs::absolute("display-" + limit.name).string();
  fs::create_directories(folder + "/examples");
  fs::copy_file("examples/box.OIF", folder + "/examples/box.OIF");
  std::ofstream(folder + "/input.txt") << read << "\nDISPLAY WAVE-SPECTRUM ( W1 )\nFILE PLOT\n"
                                       << "DISPLAY WAVE-SPECTRUM ( W1 )\n";
  // The plot file beside the database's folder, which has room.
  const ProcessRun r = underLimit(limit, folder, "", "input.txt", "SET PLOT FILE './' 'SHOWN' ;\n");
  EXPECT_EQ(missingInOrder(r.out, {"was not saved: the database file db/R.MOD",
                                   "could not be written (" + limit.reason + ").",
                                   "Nothing is drawn on the display device DUMMY.",
                                   "DISPLAY WAVE-SPECTRUM ( INCLUDE W1 )",
                                   "is not journalled: since the database file db/R.MOD",
                                   "could not be written, no command is journalled any more.",
                                   "Opened plot file: ./SHOWN.PLO", "END OF INPUT", "Closed plot file: ./SHOWN.PLO"}),
            "")
      << r.out;
  EXPECT_EQ(occurrences(r.out, "is not journalled"), 1u) << r.out;
  EXPECT_EQ(occurrences(r.out, "is refused: the database file"), 0u) << r.out;
  EXPECT_GT(fs::file_size(folder + "/SHOWN.PLO"), 0u);
  expectFailedRunEnded(r, folder, read);
  EXPECT_EQ(splitLines(journalCommandLines(readFile(folder + "/kept/R.JNL"))),
            (std::vector<std::string>{kW1, "SET PLOT FILE './' 'SHOWN'"}));
  expectReplaysToTheSame(folder);
}

INSTANTIATE_TEST_SUITE_P(Limits, DatabaseDiscFillProcessTest, ::testing::ValuesIn(kLimits),
                         [](const ::testing::TestParamInfo<Limit>& info) {
                           return info.param.tmpfs ? std::string("tmpfs") : std::string("fileSizeLimit");
                         });

}  // namespace
}  // namespace wr::test
