// tests/support/test_support.h: helpers shared by the unit tests.
#pragma once

#include <sys/resource.h>

#include <array>
#include <csignal>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace wr::test {

// Runs f; returns the exit code when f ends the program (ProgramEnd),
// nothing when it returns normally.
std::optional<int> exitCodeOf(const std::function<void()>& f);

// A fresh empty directory under the system's temporary directory, removed
// when the object goes away. The process works in it while it lives.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::string file(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
};

// Whole contents of a file ("" when it cannot be read).
std::string readFile(const std::string& path);

// The lines of a text, each without its newline (a last line without a
// newline counts; an empty text has none).
std::vector<std::string> splitLines(const std::string& s);

// A program run as a process: its exit code (-1 when it did not exit) and
// its standard output with standard error joined.
struct ProgramOutput {
  int code = -1;
  std::string out;
};
// Runs the shell command with standard error joined to standard output.
ProgramOutput runShell(const std::string& command);
// Runs the command in the working directory with the text on its standard
// input (written to "stdin.txt" there).
ProgramOutput runWithInput(const std::string& command, const std::string& input);

// The findings of xmllint's validation of an SVG file against the SVG 1.1
// DTD of the system's catalogue, without the network, each a line; none
// when the file is valid. The numeric group ids of the drawing (an id must
// be a name, and every picture's group has one) are the findings accepted.
std::vector<std::string> svgValidityFindings(const std::string& path);

// The rows of a file of fields separated by ';' as Python's csv module reads
// them, those of least to most fields: each field without its surrounding
// blanks, fields joined by "|", a row a line of the output. The script is
// written to "csv_rows.py" in the working directory.
ProgramOutput pythonCsvRows(const std::string& path, int least, int most = 1 << 30);

// Python's colorsys.hls_to_rgb for each (hue in degrees, lightness,
// saturation): red, green and blue from 0 to 1 (fewer, or none, when
// Python fails). The script is written to "hls.py" in the working
// directory.
std::vector<std::array<double, 3>> colorsysHlsToRgb(const std::vector<std::array<double, 3>>& hls);

// A file-size limit of the process for the scope (SIGXFSZ ignored, so that
// a write past it fails with "File too large" instead of ending the tests;
// the processes started in the scope inherit both).
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
    if (::getrlimit(RLIMIT_FSIZE, &saved_) != 0) return;
    struct rlimit limit = saved_;
    limit.rlim_cur = bytes;
    set_ = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
  }
  ~FileSizeLimit() {
    if (set_) ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, handler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  bool set() const { return set_; }

 private:
  struct rlimit saved_ {};
  void (*handler_)(int);
  bool set_ = false;
};

// Restores (or removes) an environment variable when it goes away.
class EnvGuard {
 public:
  explicit EnvGuard(std::string name);
  ~EnvGuard();
  EnvGuard(const EnvGuard&) = delete;
  EnvGuard& operator=(const EnvGuard&) = delete;
  int set(const std::string& value);  // setenv's result: 0 done
  void unset();

 private:
  std::string name_;
  std::optional<std::string> old_;
};

// Unit 6 (the standard output unit) on the file "unit6.txt" of dir, so that
// a test reads back the records written there. openUnit6 returns the I/O
// status of the open; unit6Text and unit6Records close unit 6 first.
[[nodiscard]] int openUnit6(const TempDir& dir);
std::string unit6Text(const TempDir& dir);
std::vector<std::string> unit6Records(const TempDir& dir);

}  // namespace wr::test
