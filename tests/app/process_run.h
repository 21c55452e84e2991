// tests/app/process_run.h: running the program (or the session driver) as a
// process from the app tests: its exit code and what it printed.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace wr::test {

using ProcessRun = ProgramOutput;

// Runs the shell command with standard error joined to standard output and
// standard input from `input` (a file name, "/dev/null" for none); the exit
// code is -1 where the process did not end normally.
inline ProcessRun runProcess(const std::string& command, const std::string& input) {
  return runShell(command + " <" + input);
}

// Private small discs: tmpfs file systems mounted in a mount namespace of
// the commands' own (unshare -m), which only a user with the privilege may
// make (root, where no container forbids it). A test that needs one skips
// where it cannot be had; what needs no privilege runs everywhere.

// Why no private tmpfs can be had here: "" when one can. Tried once: a
// namespace made and a tmpfs mounted in it.
inline const std::string& privateTmpfsRefusal() {
  static const std::string refusal = [] {
    const ProcessRun r = runShell(
        "d=$(mktemp -d) && { unshare -m sh -c \"mount -t tmpfs -o size=64k tmpfs '$d'\"; c=$?; rmdir \"$d\"; "
        "exit $c; } </dev/null");
    return r.code == 0 ? std::string() : "no private tmpfs here (unshare -m, then mount -t tmpfs): " + r.out;
  }();
  return refusal;
}

// Skips the test, with the reason, where no private tmpfs can be had.
#define WR_SKIP_WITHOUT_PRIVATE_TMPFS()                                           \
  if (const std::string& wr_refusal = ::wr::test::privateTmpfsRefusal(); \
      !wr_refusal.empty())                                                        \
  GTEST_SKIP() << wr_refusal

// A tmpfs for runOnPrivateTmpfs: where it is mounted (a folder, made when
// missing, relative to the commands' folder) and its mount options
// ("size=4m", "ro,size=64k").
struct PrivateTmpfs {
  std::string at;
  std::string options;
};

// The exit code of runOnPrivateTmpfs when a mount failed.
constexpr int kMountFailed = 99;

// Runs the shell commands (bash) in the folder in a mount namespace of
// their own, with the tmpfs file systems mounted there first; standard
// error joined, standard input /dev/null. The commands are written to
// "private-tmpfs.sh" in the folder, so they may hold any quotes. For a
// test that privateTmpfsRefusal() lets run: a mount that fails ends the
// commands with kMountFailed and its message.
inline ProcessRun runOnPrivateTmpfs(const std::string& folder, const std::vector<PrivateTmpfs>& mounts,
                                    const std::string& commands) {
  {
    std::ofstream script(folder + "/private-tmpfs.sh");
    for (const PrivateTmpfs& m : mounts) {
      script << "mkdir -p '" << m.at << "' && mount -t tmpfs -o " << m.options << " tmpfs '" << m.at
             << "' || exit " << kMountFailed << "\n";
    }
    script << commands << "\n";
  }
  return runShell("cd '" + folder + "' && unshare -m bash private-tmpfs.sh </dev/null");
}

// A process test in a scratch folder of its own holding the example
// results file examples/box.OIF, with no installation file.
class BoxProcessTest : public ::testing::Test {
 protected:
  TempDir dir_;
  EnvGuard installation_{"WAVEREST_INSTALLATION"};
  void SetUp() override {
    installation_.set(dir_.file("none.txt"));
    std::filesystem::create_directories("examples");
    std::filesystem::copy_file(std::string(WR_SOURCE_DIR) + "/examples/box.OIF", "examples/box.OIF");
  }
};

inline bool has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// How often the part occurs in the text.
inline std::size_t occurrences(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

// The journal's command lines: its "%%" header and closing lines left out.
inline std::string journalCommandLines(const std::string& journal) {
  std::istringstream in(journal);
  std::string line, out;
  while (std::getline(in, line)) {
    if (line.rfind("%%", 0) != 0) out += line + "\n";
  }
  return out;
}

// The first of the parts that does not follow the part before it in the
// text; "" when all appear in this order.
inline std::string missingInOrder(const std::string& text, const std::vector<std::string>& parts) {
  std::size_t at = 0;
  for (const std::string& part : parts) {
    const std::size_t found = text.find(part, at);
    if (found == std::string::npos) return part;
    at = found + part.size();
  }
  return "";
}

// The first line of the text that holds the part ("" when none does).
inline std::string lineHolding(const std::string& text, const std::string& part) {
  const std::size_t at = text.find(part);
  if (at == std::string::npos) return "";
  const std::size_t begin = text.rfind('\n', at);
  const std::size_t end = text.find('\n', at);
  return text.substr(begin == std::string::npos ? 0 : begin + 1,
                     end == std::string::npos ? end : end - begin - 1);
}

// The values (numbers or words) after the label in the line, up to the
// next comma; none when the line lacks the label.
template <typename T = double>
std::vector<T> valuesAfter(const std::string& line, const std::string& label) {
  const std::size_t at = line.find(label);
  if (at == std::string::npos) return {};
  const std::size_t from = at + label.size();
  std::istringstream values(line.substr(from, line.find(',', from) - from));
  std::vector<T> v;
  for (T x{}; values >> x;) v.push_back(x);
  return v;
}
inline std::vector<double> numbersAfter(const std::string& line, const std::string& label) {
  return valuesAfter<double>(line, label);
}

// The SVG file opens in the standard tools: valid against the SVG 1.1 DTD
// (xmllint) and drawn by rsvg-convert.
inline void expectOpensAsSvg(const std::string& svg) {
  EXPECT_EQ(svgValidityFindings(svg), std::vector<std::string>{}) << svg;
  const ProgramOutput rendered = runWithInput("rsvg-convert -o '" + svg + ".png' '" + svg + "'", "");
  EXPECT_EQ(rendered.code, 0) << svg << "\n" << rendered.out;
}

// The program run on a command file of the text in line mode, on the
// database of the name and status ("NEW", "OLD"), ending at its end.
inline ProgramOutput runCommandFile(const std::string& file, const std::string& text, const std::string& name,
                                    const std::string& status) {
  {
    std::ofstream f(file, std::ios::binary);
    f << text;
  }
  return runWithInput(std::string(WR_PROGRAM) + " /NAME=" + name + " /STATUS=" + status + " /COMMAND-FILE=" + file +
                          " /FORCED-EXIT=ON -L",
                      "");
}

// Every line of `out` from the first that holds `from` on: none begins
// (after blanks) with `marker`, the start of a message of the severities
// refused, none holds "rror" or "not available yet".
inline void expectNoErrorLines(const std::string& out, const std::string& from, const std::string& marker) {
  const std::size_t start = out.find(from);
  ASSERT_NE(start, std::string::npos) << from << "\n" << out;
  std::istringstream in(out.substr(start));
  for (std::string line; std::getline(in, line);) {
    const std::size_t text = line.find_first_not_of(' ');
    EXPECT_FALSE(text != std::string::npos && line.compare(text, marker.size(), marker) == 0) << line;
    EXPECT_FALSE(has(line, "rror")) << line;
    EXPECT_FALSE(has(line, "not available yet")) << line;
  }
}

// The names of the wave spectra the journal's CREATE WAVE-SPECTRUM lines
// made, in order.
inline std::vector<std::string> journalledSpectra(const std::string& journal) {
  std::vector<std::string> names;
  std::istringstream in(journal);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("CREATE WAVE-SPECTRUM ", 0) != 0) continue;
    std::istringstream words(line.substr(21));
    std::string name;
    words >> name;
    names.push_back(name);
  }
  return names;
}

// The shell command that prints, in its folder, every value the database
// the arguments name (/NAME=, /PREFIX=) holds, one line each, as the
// session driver dumps them, but the dates of the sessions it recorded.
inline std::string databaseDumpCommand(const std::string& arguments) {
  return std::string(WR_SESSION_DRIVER) + " " + arguments +
         " /STATUS=OLD -L -- dump </dev/null 2>&1 | grep '^dump ' | grep -v -e ' ADM.DTA = ' -e ' ADM.DTE = '";
}

// The lines of databaseDumpCommand for the database in the folder.
inline std::vector<std::string> databaseDump(const std::string& arguments, const std::string& folder = ".") {
  const ProcessRun r = runShell("cd '" + folder + "' && " + databaseDumpCommand(arguments));
  std::vector<std::string> lines;
  std::istringstream in(r.out);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The dump without the database's records of its sessions (the ADM rows):
// one session replays several.
inline std::vector<std::string> withoutSessionRecords(std::vector<std::string> lines) {
  std::erase_if(lines, [](const std::string& l) { return l.rfind("dump COMMON ADM ", 0) == 0; });
  return lines;
}

// The lines databaseDump gives of the database the arguments name in each
// of the folders, written to "dump.txt" there, all made at the same time:
// for databases whose dumps are too large to hold in memory. The run of
// the shell that made them.
inline ProcessRun dumpDatabasesToFiles(const std::string& arguments, const std::vector<std::string>& folders) {
  std::string script;
  for (const std::string& folder : folders) {
    script += "(cd '" + folder + "' && " + databaseDumpCommand(arguments) + " >dump.txt) &\n";
  }
  return runShell(script + "wait");
}

// "" when the two files hold the same bytes, else the start of their
// difference.
inline std::string fileDifference(const std::string& a, const std::string& b) {
  const ProcessRun r = runShell("cmp -s '" + a + "' '" + b + "' || { echo differ; diff '" + a + "' '" + b +
                                "' | head -6 | cut -c1-300; }");
  return r.out;
}

// The journal file replayed as a command file, to its end, into a new
// database the arguments name (/NAME=, /PREFIX=, as for databaseDump) in
// the folder (made when missing): the run of the program there. In line
// mode, or on the desktop with the environment given (Qt's platform and
// the desktop's folders, "NAME=value" words).
inline ProcessRun replayJournal(const std::string& journal, const std::string& folder, const std::string& arguments,
                                const std::string& desktopEnvironment = "") {
  std::filesystem::create_directories(folder);
  std::filesystem::copy_file(journal, std::filesystem::path(folder) / "replay.jnl",
                             std::filesystem::copy_options::overwrite_existing);
  const bool desktop = !desktopEnvironment.empty();
  return runProcess("cd '" + folder + "' && " + desktopEnvironment + (desktop ? " " : "") + std::string(WR_PROGRAM) +
                        " " + arguments + " /STATUS=NEW /COMMAND-FILE=replay.jnl /FORCED-EXIT=ON" +
                        (desktop ? "" : " -L"),
                    "/dev/null");
}

// A line of line-mode input that limits the size of the files the session
// writes to `bytes` (RLIMIT_FSIZE on the session itself, SIGXFSZ ignored)
// once its start is saved, where the environment gives it the limit
// (limitedOnceStarted); elsewhere, in a replay of its journal, it does
// nothing.
inline std::string fileSizeLimitOnceStarted() {
  return "!test -z \"$WR_FSIZE_ONCE_STARTED\" || prlimit --pid $PPID --fsize=$WR_FSIZE_ONCE_STARTED\n";
}
// The shell command that runs `command` with that limit for its
// fileSizeLimitOnceStarted line.
inline std::string limitedOnceStarted(std::uintmax_t bytes, const std::string& command) {
  return "trap '' XFSZ; WR_FSIZE_ONCE_STARTED=" + std::to_string(bytes) + " " + command;
}

// Which of the asked wave spectra the database the arguments name holds
// (/NAME=, /PREFIX=), as the session driver reads them back, and whether
// it opened the database.
inline std::set<std::string> storedSpectra(const std::string& arguments, const std::vector<std::string>& asked,
                                           bool& opened) {
  std::string actions;
  for (const std::string& n : asked) actions += " function " + n;
  const ProcessRun r =
      runProcess(std::string(WR_SESSION_DRIVER) + " " + arguments + " /STATUS=OLD -L --" + actions, "/dev/null");
  opened = has(r.out, "READY");
  std::set<std::string> found;
  std::istringstream in(r.out);
  for (std::string line; std::getline(in, line);) {
    const std::size_t colon = line.find(": status 0,");
    if (line.rfind("function ", 0) == 0 && colon != std::string::npos) found.insert(line.substr(9, colon - 9));
  }
  return found;
}

}  // namespace wr::test
