// app/startup.cpp: the program's start.
#include "app/startup.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "common/strpar.h"
#include "session/registration.h"
#include "ui/framework/entry.h"

namespace wr {
namespace {

// The folder of the running program ("" when it cannot be found).
std::string programDirectory(char** argv) {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec && argv != nullptr && argv[0] != nullptr) {
    ec.clear();
    exe = std::filesystem::absolute(argv[0], ec);
  }
  return ec ? std::string() : exe.parent_path().string();
}

}  // namespace

int runProgram(int argc, char** argv) {
  loadInstallationSettings(programDirectory(argv));
  return VkMain(argc, argv, &REGCBK);
}

}  // namespace wr
