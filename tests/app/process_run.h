// tests/app/process_run.h: running the program (or the session driver) as a
// process from the app tests: its exit code and what it printed.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace wr::test {

struct ProcessRun {
  int code = -1;
  std::string out;
};

// Runs the shell command with standard error joined to standard output and
// standard input from `input` (a file name, "/dev/null" for none); the exit
// code is -1 where the process did not end normally.
inline ProcessRun runProcess(const std::string& command, const std::string& input) {
  ProcessRun r;
  FILE* p = popen((command + " 2>&1 <" + input).c_str(), "r");
  if (p == nullptr) return r;
  char buffer[4096];
  std::size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, p)) > 0) r.out.append(buffer, n);
  const int status = pclose(p);
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

inline bool has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

}  // namespace wr::test
