// tests/support/test_support.cpp: helpers shared by the unit tests.
#include "support/test_support.h"

#include <fstream>
#include <random>
#include <sstream>

#include "platform/program_end.h"

namespace wr::test {

std::optional<int> exitCodeOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const ProgramEnd& end) {
    return end.code;
  }
  return std::nullopt;
}

TempDir::TempDir() {
  std::random_device rd;
  std::mt19937_64 gen(rd());
  namespace fs = std::filesystem;
  for (;;) {
    path_ = fs::temp_directory_path() / ("wrtest-" + std::to_string(gen()));
    if (fs::create_directory(path_)) break;
  }
  previous_ = fs::current_path();
  fs::current_path(path_);
}

TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::current_path(previous_, ec);
  std::filesystem::remove_all(path_, ec);
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace wr::test
