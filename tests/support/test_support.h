// tests/support/test_support.h: helpers shared by the unit tests.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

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

}  // namespace wr::test
