// tests/app/disc_fill_process_test.cpp: FILE READ of a results file whose
// scratch direct-access copy is larger than the toolkit's buffer pool, with
// the temporary folder (TMPDIR) filling part-way through the read: a
// private small tmpfs (where a mount namespace may be made) and a file-size
// limit of the process (SIGXFSZ ignored; no privileges needed), each for a
// formatted and an unformatted read, failing in the copy and in the
// transfer of the bodies. Each time the read fails with the results file,
// the scratch file and the system's reason, stopping at the failure; the
// command file stops (exit
// code 2 after FORCED-EXIT); the read is not journalled; the database holds
// exactly what its journal replays into a new one, value by value; no
// database dump is left; and the same read then works on a disc with room.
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

// The shell's code when the private mount cannot be made: the row is
// skipped.
constexpr int kNoMount = 99;

// The two floating boxes at 72 headings and 150 frequencies: a formatted
// file of 31 MB, an unformatted one of 9.6 MB, a scratch copy of 14 MB, of
// which the buffer pool (8 MB) holds the last part only.
constexpr const char* kHeadings = "72";
constexpr const char* kFrequencies = "150";

struct Fill {
  std::string name;
  std::string form;      // the FILE READ format word
  std::string ext;       // of the results file
  bool tmpfs;            // TMPDIR on a private tmpfs of `room`, else under a file-size limit of `room` bytes
  std::string room;
  std::string headline;  // where the read stopped: the copy, or the transfer of the bodies
  std::string reason;
};

const std::string kCopy = "A record of the Result Interface File cannot be copied";
const std::string kTransfer = "The Result Interface File cannot be read to its end";
const std::string kFull = "No space left on device";
const std::string kTooLarge = "File too large";

class DiscFillProcessTest : public ::testing::Test {
 protected:
  TempDir dir_;
  EnvGuard installation_{"WAVEREST_INSTALLATION"};
  void SetUp() override {
    installation_.set(dir_.file("none.txt"));
    fs::create_directories("big");
    ASSERT_EQ(runShell(std::string(WR_BOX_FIXTURE) + " big BIG " + kHeadings + " " + kFrequencies).code, 0);
  }
};

// The output with the message lines that were too long for the screen
// joined again (a line cut ends with " &", its rest begins "& ").
std::string unwrapped(std::string text) {
  for (std::size_t at = text.find(" &\n"); at != std::string::npos; at = text.find(" &\n", at)) {
    const std::size_t rest = text.find("& ", at + 3);
    if (rest == std::string::npos) break;
    text.erase(at, rest + 2 - at);
  }
  return text;
}

std::string program(const std::string& arguments) {
  return std::string(WR_PROGRAM) + " /NAME=R " + arguments + " /FORCED-EXIT=ON -L </dev/null";
}

// The read of the row in its own folder, on a new database, its TMPDIR
// filling part-way.
ProcessRun runFilling(const Fill& f) {
  fs::create_directories(f.name + "/tmp");
  fs::create_directory_symlink("../big", f.name + "/big");
  std::ofstream(f.name + "/read.cmd") << "SET TITLE before ;\nFILE READ " << f.form << " 'big/' 'BIG'\n"
                                      << "SET TITLE after ;\n";
  const std::string run = "TMPDIR=$PWD/tmp " + program("/STATUS=NEW /COMMAND-FILE=read.cmd");
  if (f.tmpfs) {
    return runShell("cd " + f.name + " && unshare -m sh -c 'mount -t tmpfs -o size=" + f.room +
                    " tmpfs tmp || exit " + std::to_string(kNoMount) + "; " + run + "'");
  }
  const FileSizeLimit limit(std::stoul(f.room));
  if (!limit.set()) return {kNoMount, "no file-size limit"};
  return runShell("cd " + f.name + " && " + run);
}

TEST_F(DiscFillProcessTest, AReadWhoseScratchCopyFillsTheDiscFailsKeepsNothingAndWorksWithRoom) {
  const std::vector<Fill> rows = {
      {"tmpfs-formatted-transfer", "OIF-FORMATTED", "OIF", true, "8m", kTransfer, kFull},
      {"tmpfs-unformatted-copy", "OIU-UNFORMATTED", "OIU", true, "4m", kCopy, kFull},
      {"limit-formatted-copy", "OIF-FORMATTED", "OIF", false, "3000000", kCopy, kTooLarge},
      {"limit-unformatted-transfer", "OIU-UNFORMATTED", "OIU", false, "7500000", kTransfer, kTooLarge},
  };
  for (const Fill& f : rows) {
    SCOPED_TRACE(f.name);
    const ProcessRun r = runFilling(f);
    if (r.code == kNoMount) {
      std::cout << "[ SKIPPED  ] " << f.name << ": " << r.out << "\n";
      continue;
    }
    EXPECT_EQ(r.code, 2) << r.out;
    // The headline, the results file as its second line, the scratch file
    // (in the temporary folder) and the reason.
    const std::vector<std::string> lines = splitLines(unwrapped(r.out));
    std::size_t at = 0;
    while (at < lines.size() && !has(lines[at], "** " + f.headline)) ++at;
    ASSERT_LT(at + 3, lines.size()) << r.out;
    EXPECT_EQ(lines[at + 1], "      big/BIG." + f.ext);
    EXPECT_TRUE(has(lines[at + 2], "The scratch file " + fs::current_path().string() + "/" + f.name + "/tmp/"))
        << lines[at + 2];
    EXPECT_EQ(lines[at + 3], "      could not be written (" + f.reason + ").");
    if (f.headline == kTransfer) {
      EXPECT_EQ(missingInOrder(r.out, {"Transferring data for body BOX", f.headline, "Nothing the command read is kept.",
                                       "The FILE READ command is terminated"}),
                "")
          << r.out;
    }
    EXPECT_EQ(missingInOrder(r.out, {f.headline, "Command input stopped at line 2 of read.cmd"}), "") << r.out;
    EXPECT_FALSE(has(r.out, "FILE READ:")) << r.out;
    EXPECT_FALSE(has(r.out, "SET TITLE after")) << r.out;
    EXPECT_FALSE(fs::exists(f.name + "/dsdump.dmp"));
    // The read stopped at the failure: a few failed writes in the message
    // log, not one for every record that came after it.
    EXPECT_LT(occurrences(readFile(f.name + "/WAVEREST.MLG"), "Error status from direct access CIO write:"), 50u);
    const std::string journal = readFile(f.name + "/R.JNL");
    EXPECT_EQ(journalCommandLines(journal), "SET TITLE before ' ' ' ' ' '\n") << journal;

    // The database holds what its journal replays into a new one.
    const std::vector<std::string> held = databaseDump("/NAME=R", f.name);
    ASSERT_FALSE(held.empty());
    const ProcessRun replayed = replayJournal(f.name + "/R.JNL", f.name + "/replay", "R");
    EXPECT_EQ(replayed.code, 0) << replayed.out;
    EXPECT_EQ(databaseDump("/NAME=R", f.name + "/replay"), held);

    // With room the same read gives both bodies their six forces and six
    // motions.
    std::ofstream(f.name + "/again.cmd") << "FILE READ " << f.form << " 'big/' 'BIG'\nPRINT OVERVIEW ALL\n";
    const ProcessRun again =
        runShell("cd " + f.name + " && TMPDIR=$PWD/tmp " + program("/STATUS=OLD /COMMAND-FILE=again.cmd"));
    EXPECT_EQ(again.code, 0) << again.out;
    EXPECT_TRUE(has(again.out, "FILE READ:  2 bodies and    1 scatter-diagram records read from")) << again.out;
    EXPECT_TRUE(has(again.out, "Wave Exciting Forces Read From File     =      6")) << again.out;
    EXPECT_TRUE(has(again.out, "Rigid Body Motions Read From File       =      6")) << again.out;
  }
}

}  // namespace
}  // namespace wr::test
