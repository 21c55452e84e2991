// tests/support/test_support.cpp: helpers shared by the unit tests.
#include "support/test_support.h"

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <regex>
#include <sstream>
#include <utility>

#include "platform/program_end.h"
#include "platform/record_io.h"

namespace wr::test {

// Lets tests observe and contain what code does to its process: ending the program, starting other
// programs, moving the working directory and changing the environment. The helpers that write
// input or a script use relative names, so the file lands in whatever directory a TempDir has made
// current. runWithInput and pythonCsvRows finish in runShell, which gathers output and exit code
// into one ProgramOutput. The guards save state on construction and put it back on destruction,
// and the unit 6 helpers close the unit before its file is read.
std::optional<int> exitCodeOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const ProgramEnd& end) {
    return end.code;
  }
  return std::nullopt;
}

ProgramOutput runShell(const std::string& command) {
  ProgramOutput r;
  // popen pipes standard output only, so the redirection is what brings the error text into r.out.
  // When no process can be started, the result keeps its code of -1.
  FILE* p = popen((command + " 2>&1").c_str(), "r");
  if (p == nullptr) return r;
  char buffer[4096];
  std::size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, p)) > 0) r.out.append(buffer, n);
  const int status = pclose(p);
  // pclose returns a wait status, not the exit code: only a normal exit carries one, and an end by
  // a signal is reported as -1.
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

ProgramOutput runWithInput(const std::string& command, const std::string& input) {
  {
    // The inner block closes the stream, so the text is on disk before the command opens the file.
    std::ofstream in("stdin.txt", std::ios::binary);
    in << input;
  }
  return runShell(command + " <stdin.txt");
}

std::vector<std::string> svgValidityFindings(const std::string& path) {
  const ProgramOutput r = runWithInput("XML_CATALOG_FILES=/etc/xml/catalog xmllint --valid --nonet --noout '" +
                                           path + "' 2>&1",
                                       "");
  std::vector<std::string> out;
  std::istringstream lines(r.out);
  const std::regex numericId(R"(element g: validity error : (Syntax of value for attribute id of g is not valid|ID \d+ already defined)$)");
  for (std::string line; std::getline(lines, line);) {
    // xmllint also prints the offending source line and a position marker; only lines naming an
    // error or a warning count.
    if (line.find("error") == std::string::npos && line.find("warning") == std::string::npos) continue;
    if (std::regex_search(line, numericId)) continue;
    out.push_back(line);
  }
  // Exit codes 3 and 4 stand for validation errors, which the lines above already cover, accepted
  // ids included. Another code, such as 127 for a command not found, becomes a finding, so a check
  // that never ran cannot pass as valid.
  if (r.code != 0 && r.code != 3 && r.code != 4) out.push_back("xmllint exit code " + std::to_string(r.code));
  return out;
}

ProgramOutput pythonCsvRows(const std::string& path, int least, int most) {
  {
    std::ofstream py("csv_rows.py");
    py << "import csv, sys\n"
          "least, most = int(sys.argv[2]), int(sys.argv[3])\n"
          "with open(sys.argv[1], newline='') as f:\n"
          "    for row in csv.reader(f, delimiter=';'):\n"
          "        if least <= len(row) <= most:\n"
          "            print('|'.join(x.strip() for x in row))\n";
  }
  return runShell("python3 csv_rows.py '" + path + "' " + std::to_string(least) + " " + std::to_string(most) +
                  " </dev/null");
}

std::vector<std::array<double, 3>> colorsysHlsToRgb(const std::vector<std::array<double, 3>>& hls) {
  std::ostringstream script;
  script << "import colorsys\nfor h, l, s in [";
  // Python allows the comma after the last tuple, and an empty input gives an empty list whose
  // loop prints nothing.
  for (const auto& v : hls) script << "(" << v[0] << "," << v[1] << "," << v[2] << "),";
  script << "]:\n    print('%.9f %.9f %.9f' % colorsys.hls_to_rgb(h / 360.0, l, s))\n";
  {
    std::ofstream f("hls.py");
    f << script.str();
  }
  std::vector<std::array<double, 3>> out;
  FILE* p = popen("python3 hls.py", "r");
  if (p == nullptr) return out;
  std::array<double, 3> v;
  while (std::fscanf(p, "%lf %lf %lf", &v[0], &v[1], &v[2]) == 3) out.push_back(v);
  pclose(p);
  return out;
}

TempDir::TempDir() {
  std::random_device rd;
  std::mt19937_64 gen(rd());
  namespace fs = std::filesystem;
  for (;;) {
    path_ = fs::temp_directory_path() / ("wrtest-" + std::to_string(gen()));
    // create_directory returns false for a name already taken, and another is drawn; a real
    // failure throws, so the loop cannot spin on it.
    if (fs::create_directory(path_)) break;
  }
  previous_ = fs::current_path();
  fs::current_path(path_);
}

TempDir::~TempDir() {
  std::error_code ec;
  // The process leaves the directory before it is removed. The error_code overloads keep a failure
  // from throwing out of the destructor.
  std::filesystem::current_path(previous_, ec);
  std::filesystem::remove_all(path_, ec);
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::string> splitLines(const std::string& s) {
  std::vector<std::string> out;
  std::size_t p = 0;
  // "a\n\nb" gives "a", "" and "b"; for "a\n" the position reaches the size after the first line,
  // so no empty line follows.
  while (p < s.size()) {
    std::size_t nl = s.find('\n', p);
    if (nl == std::string::npos) nl = s.size();
    out.push_back(s.substr(p, nl - p));
    p = nl + 1;
  }
  return out;
}

EnvGuard::EnvGuard(std::string name) : name_(std::move(name)) {
  // A variable that is not set leaves old_ empty, which is different from one set to an empty
  // text; the destructor needs the difference.
  if (const char* v = std::getenv(name_.c_str())) old_ = v;
}

EnvGuard::~EnvGuard() {
  if (old_) {
    ::setenv(name_.c_str(), old_->c_str(), 1);
  } else {
    ::unsetenv(name_.c_str());
  }
}

int EnvGuard::set(const std::string& value) { return ::setenv(name_.c_str(), value.c_str(), 1); }
void EnvGuard::unset() { ::unsetenv(name_.c_str()); }

int openUnit6(const TempDir& dir) { return rio::open(6, {.file = dir.file("unit6.txt")}); }

std::string unit6Text(const TempDir& dir) {
  (void)rio::close(6);
  return readFile(dir.file("unit6.txt"));
}

std::vector<std::string> unit6Records(const TempDir& dir) { return splitLines(unit6Text(dir)); }

}  // namespace wr::test
