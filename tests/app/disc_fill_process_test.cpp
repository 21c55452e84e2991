// tests/app/disc_fill_process_test.cpp: FILE READ of a results file, or of
// a WAMIT run, whose scratch direct-access file is larger than the
// toolkit's buffer pool, with the temporary folder (TMPDIR) filling
// part-way through the read: a private small tmpfs (where a mount namespace
// may be made) and a file-size limit of the process (SIGXFSZ ignored; no
// privileges needed), each for a formatted and an unformatted read, failing
// in the copy and in the transfer of the bodies, and for a WAMIT read,
// failing in the conversion of the run and in the transfer. Each time the
// read fails with the results file (the run), the scratch file and the
// system's reason, stopping at the failure; the command file stops (exit
// code 2 after FORCED-EXIT); the read is not journalled; the database holds
// exactly what its journal replays into a new one, value by value; no
// database dump is left; and the same read then works on a disc with room.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/process_run.h"
#include "support/test_support.h"

namespace wr::test {
namespace {

namespace fs = std::filesystem;

// The two floating boxes at 72 headings and 150 frequencies: a formatted
// file of 31 MB, an unformatted one of 9.6 MB, a scratch copy of 14 MB, of
// which the buffer pool (8 MB) holds the last part only.
constexpr const char* kHeadings = "72";
constexpr const char* kFrequencies = "150";

// A WAMIT run of one body, BIG in the folder: 72 headings at 150 periods,
// with its matrices (.1), exciting forces (.3), motions (.4), mean drift
// (.9) and the pressure at 10 field points (.6, .fpt): 28 MB of files and a
// scratch file of 15 MB, of which the buffer pool holds about half.
void writeWamitRun(const std::string& folder) {
  constexpr int kRunHeadings = 72, kRunPeriods = 150, kPoints = 10;
  fs::create_directories(folder);
  std::ofstream(folder + "/BIG.GDF") << "generated run\n1.0 9.81    ULEN GRAV\n0 0         ISX ISY\n";
  std::ofstream(folder + "/BIG.fpt") << [&] {
    std::string points;
    for (int k = 1; k <= kPoints; ++k) points += std::to_string(k) + " " + std::to_string(k) + ".0 0.0 -1.0\n";
    return points;
  }();
  char line[160];
  const auto period = [](int c) { return 6.2831853 / (0.2 + 0.01 * c); };
  std::ofstream matrices(folder + "/BIG.1");
  matrices << " WAMIT Numeric Output -- Filename  BIG.1\n";
  for (int c = 0; c < kRunPeriods; ++c)
    for (int i = 1; i <= 6; ++i)
      for (int j = 1; j <= 6; ++j) {
        std::snprintf(line, sizeof line, "%14.6E %5d %5d%14.6E%14.6E\n", period(c), i, j, i + j + 0.0, 0.1 * (i + j));
        matrices << line;
      }
  // Lines of period, heading (twice for the drift), index, modulus, phase,
  // real and imaginary part.
  for (const auto& [ext, count] : {std::pair{".3", 6}, {".4", 6}, {".9", 6}, {".6", kPoints}}) {
    std::ofstream out(folder + "/BIG" + ext);
    out << " WAMIT Numeric Output -- Filename  BIG" << ext << "\n";
    for (int c = 0; c < kRunPeriods; ++c)
      for (int m = 0; m < kRunHeadings; ++m) {
        const double beta = 5.0 * m;
        for (int k = 1; k <= count; ++k) {
          const double re = k + 0.5, im = -0.25 * k;
          int n = std::snprintf(line, sizeof line, "%14.6E%14.6E", period(c), beta);
          if (std::string(ext) == ".9") n += std::snprintf(line + n, sizeof line - n, "%14.6E", beta);
          std::snprintf(line + n, sizeof line - n, " %5d%14.6E%14.6E%14.6E%14.6E\n", k, std::hypot(re, im),
                        std::atan2(im, re) * 57.29578, re, im);
          out << line;
        }
      }
  }
}

struct Fill {
  std::string name;
  std::string form;      // the FILE READ format word
  std::string ext;       // of the results file; none for a WAMIT run
  bool tmpfs;            // TMPDIR on a private tmpfs of `room`, else under a file-size limit of `room` bytes
  std::string room;
  std::vector<std::string> headline;  // where the read stopped: the copy (the conversion), or the transfer
  std::string reason;
};

const std::vector<std::string> kCopy = {"A record of the Result Interface File cannot be copied"};
const std::vector<std::string> kConversion = {"Error detected when transferring", "data from WAMIT files."};
const std::vector<std::string> kTransfer = {"The Result Interface File cannot be read to its end"};
const std::string kWamit = "WAMIT-RESULTS";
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
    writeWamitRun("wamit");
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

// The folder of the row's results file or run.
std::string folderOf(const Fill& f) { return f.form == kWamit ? "wamit" : "big"; }

// The FILE READ command of the row.
std::string readCommand(const Fill& f) { return "FILE READ " + f.form + " '" + folderOf(f) + "/' 'BIG'\n"; }

// The row's folder: the initials of its name's words, so that the scratch
// file's name in its TMPDIR stays within the 80 characters of a temporary
// file's name where the test's own folder lies deep.
std::string folder(const Fill& f) {
  std::string initials(1, f.name[0]);
  for (std::size_t at = f.name.find('-'); at != std::string::npos; at = f.name.find('-', at + 1))
    initials += f.name[at + 1];
  return initials;
}

// The read of the row in its own folder, on a new database, its TMPDIR
// filling part-way.
ProcessRun runFilling(const Fill& f) {
  fs::create_directories(folder(f) + "/tmp");
  fs::create_directory_symlink("../" + folderOf(f), folder(f) + "/" + folderOf(f));
  std::ofstream(folder(f) + "/read.cmd") << "SET TITLE before ;\n" << readCommand(f) << "SET TITLE after ;\n";
  const std::string run = "TMPDIR=$PWD/tmp " + program("/STATUS=NEW /COMMAND-FILE=read.cmd");
  if (f.tmpfs) return runOnPrivateTmpfs(folder(f), {{"tmp", "size=" + f.room}}, run);
  const FileSizeLimit limit(std::stoul(f.room));
  if (!limit.set()) return {-1, "no file-size limit could be set"};
  return runShell("cd " + folder(f) + " && " + run);
}

// The row's read fails where it fills its TMPDIR, keeps nothing, and works
// with room.
void expectFailsKeepsNothingAndWorksWithRoom(const Fill& f) {
  SCOPED_TRACE(f.name);
  const ProcessRun r = runFilling(f);
  EXPECT_EQ(r.code, 2) << r.out;
  // The headline, the results file (the run) on the line after it, the
  // scratch file (in the temporary folder) and the reason.
  const std::vector<std::string> lines = splitLines(unwrapped(r.out));
  const std::size_t h = f.headline.size();
  std::size_t at = 0;
  const auto headlineAt = [&](std::size_t i) {
    if (i + h > lines.size() || !has(lines[i], "** " + f.headline[0])) return false;
    for (std::size_t k = 1; k < h; ++k)
      if (lines[i + k] != "      " + f.headline[k]) return false;
    return true;
  };
  while (at < lines.size() && !headlineAt(at)) ++at;
  ASSERT_LT(at + h + 2, lines.size()) << r.out;
  EXPECT_EQ(lines[at + h], "      " + folderOf(f) + "/BIG" + (f.ext.empty() ? "" : "." + f.ext));
  EXPECT_TRUE(has(lines[at + h + 1], "The scratch file " + fs::current_path().string() + "/" + folder(f) + "/tmp/"))
      << lines[at + h + 1];
  EXPECT_EQ(lines[at + h + 2], "      could not be written (" + f.reason + ").");
  const std::string body = f.form == kWamit ? "BODY1" : "BOX";
  if (f.headline == kTransfer) {
    EXPECT_EQ(missingInOrder(r.out, {"Transferring data for body " + body, f.headline[0],
                                     "Nothing the command read is kept.", "The FILE READ command is terminated"}),
              "")
        << r.out;
  }
  if (f.headline == kConversion) {
    EXPECT_EQ(lines[at + h + 3], "      The operation has been aborted.");
    EXPECT_EQ(missingInOrder(r.out, {f.reason, "GRAVITY and CHAR LENGTH keep the values they had before the"}), "")
        << r.out;
    EXPECT_FALSE(has(r.out, "Transferring data for body")) << r.out;
  }
  EXPECT_EQ(missingInOrder(r.out, {f.headline[0], "Command input stopped at line 2 of read.cmd"}), "") << r.out;
  EXPECT_FALSE(has(r.out, "FILE READ:")) << r.out;
  EXPECT_FALSE(has(r.out, "SET TITLE after")) << r.out;
  EXPECT_FALSE(fs::exists(folder(f) + "/dsdump.dmp"));
  // No scratch file is left in the temporary folder (the tmpfs is gone
  // with its namespace).
  if (!f.tmpfs) {
    EXPECT_TRUE(fs::is_empty(folder(f) + "/tmp"));
  }
  // The read stopped at the failure: a few failed writes in the message
  // log, not one for every record that came after it.
  EXPECT_LT(occurrences(readFile(folder(f) + "/WAVEREST.MLG"), "Error status from direct access CIO write:"), 50u);
  const std::string journal = readFile(folder(f) + "/R.JNL");
  EXPECT_EQ(journalCommandLines(journal), "SET TITLE before ' ' ' ' ' '\n") << journal;

  // The database holds what its journal replays into a new one.
  const std::vector<std::string> held = databaseDump("/NAME=R", folder(f));
  ASSERT_FALSE(held.empty());
  const ProcessRun replayed = replayJournal(folder(f) + "/R.JNL", folder(f) + "/replay", "/NAME=R");
  EXPECT_EQ(replayed.code, 0) << replayed.out;
  EXPECT_EQ(databaseDump("/NAME=R", folder(f) + "/replay"), held);

  // With room the same read gives the bodies (both boxes, the run's one)
  // their six forces and six motions.
  std::ofstream(folder(f) + "/again.cmd") << readCommand(f) << "PRINT OVERVIEW ALL\n";
  const ProcessRun again =
      runShell("cd " + folder(f) + " && TMPDIR=$PWD/tmp " + program("/STATUS=OLD /COMMAND-FILE=again.cmd"));
  EXPECT_EQ(again.code, 0) << again.out;
  EXPECT_TRUE(has(again.out, f.form == kWamit ? "FILE READ:  1 bodies and    0 scatter-diagram records read from"
                                              : "FILE READ:  2 bodies and    1 scatter-diagram records read from"))
      << again.out;
  EXPECT_TRUE(has(again.out, "Wave Exciting Forces Read From File     =      6")) << again.out;
  EXPECT_TRUE(has(again.out, "Rigid Body Motions Read From File       =      6")) << again.out;
}

// TMPDIR on a private small tmpfs: the disc fills.
TEST_F(DiscFillProcessTest, AReadWhoseScratchCopyFillsTheDiscFailsKeepsNothingAndWorksWithRoom) {
  WR_SKIP_WITHOUT_PRIVATE_TMPFS();
  for (const Fill& f : std::vector<Fill>{
           {"tmpfs-formatted-transfer", "OIF-FORMATTED", "OIF", true, "8m", kTransfer, kFull},
           {"tmpfs-unformatted-copy", "OIU-UNFORMATTED", "OIU", true, "4m", kCopy, kFull},
           {"tmpfs-wamit-conversion", kWamit, "", true, "4m", kConversion, kFull},
           {"tmpfs-wamit-transfer", kWamit, "", true, "11m", kTransfer, kFull},
       }) {
    expectFailsKeepsNothingAndWorksWithRoom(f);
  }
}

// The process under a file-size limit: the scratch file cannot grow past it
// (no privileges needed).
TEST_F(DiscFillProcessTest, AReadWhoseScratchCopyPassesTheFileSizeLimitFailsKeepsNothingAndWorksWithRoom) {
  for (const Fill& f : std::vector<Fill>{
           {"limit-formatted-copy", "OIF-FORMATTED", "OIF", false, "3000000", kCopy, kTooLarge},
           {"limit-unformatted-transfer", "OIU-UNFORMATTED", "OIU", false, "7500000", kTransfer, kTooLarge},
           {"limit-wamit-conversion", kWamit, "", false, "3000000", kConversion, kTooLarge},
           {"limit-wamit-transfer", kWamit, "", false, "11000000", kTransfer, kTooLarge},
       }) {
    expectFailsKeepsNothingAndWorksWithRoom(f);
  }
}

}  // namespace
}  // namespace wr::test
