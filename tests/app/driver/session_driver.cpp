// tests/app/driver/session_driver.cpp: a line-mode session of the program
// as far as the framework's line mode is not built yet: the program's
// registration and VkInit as the program runs them, then what line mode
// will do with the start-up arguments: the start-up dialog's fields from
// PREFIX, NAME, STATUS and DISPLAY-DEVICE, PCINIT with "Initiate+Upd" and
// "Initiate+Acc" through the registry, and File > Exit (PCEXIT). The
// process ends with the exit code the program ends with.
//
//   session_driver [program arguments] -- [set KEY VALUE] [show KEY] [hold]
//
// After the start: "set" changes an integer setting, "show" prints
// "KEY = value", "READY" is printed, and "hold" waits for a line on
// standard input before File > Exit.
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "common/strpar.h"
#include "database/dalib.h"
#include "platform/program_end.h"
#include "session/registration.h"
#include "ui/framework/base/arguments.h"
#include "ui/framework/base/binding.h"
#include "ui/framework/base/callback_registry.h"
#include "ui/framework/base/services.h"
#include "ui/framework/entry.h"

namespace {

using namespace wr;

std::string argument(const char* name, const char* otherwise) {
  int status = 0;
  const VkText value = VkArgGet(name, status);
  return status == 0 && value ? *value : otherwise;
}

// The alternative of the start-up dialog's status field for the argument.
std::string statusAlternative(const std::string& value) {
  const char c = value.empty() ? 'U' : value[0];
  return c == 'N' || c == 'n' ? "New" : c == 'O' || c == 'o' ? "Old" : "Unk";
}

int run(int argc, char** argv, const std::vector<std::string>& actions) {
  installFrameworkServices();
  REGCBK();
  std::vector<VkText> vector{VkVersionText("Version_0", "PROGRAM")};
  if (argc > 1) vector.emplace_back(vkCommandLine(argc, argv));
  const int count = static_cast<int>(vector.size());
  VkArgParse(nullptr, count, vector);
  VkInit(count, vector);
  int st = 0;
  XSPTXT("Prefix", argument("PREFIX", ""), st);
  XSPTXT("Model", argument("NAME", "WAVEREST"), st);
  XSPALT("Status", statusAlternative(argument("STATUS", "UNKNOWN")), st);
  XSPTXT("Device", argument("DISPLAY-DEVICE", "DUMMY"), st);
  if (VkCbkCallByName("PCINIT", "Initiate+Upd") != 0) return 2;
  if (VkCbkCallByName("PCINIT", "Initiate+Acc") != 0) return 2;
  bool hold = false;
  for (std::size_t i = 0; i < actions.size(); ++i) {
    if (actions[i] == "set" && i + 2 < actions.size()) {
      DACHIC(actions[i + 1], std::stoi(actions[i + 2]));
      i += 2;
    } else if (actions[i] == "show" && i + 1 < actions.size()) {
      int value = 0;
      DAGEIC(actions[i + 1], value);
      std::printf("%s = %d\n", actions[i + 1].c_str(), value);
      ++i;
    } else if (actions[i] == "hold") {
      hold = true;
    }
  }
  std::printf("READY\n");
  std::fflush(stdout);
  if (hold) {
    std::string line;
    std::getline(std::cin, line);
  }
  (void)VkCbkCallByName("PCEXIT", "Fil+Exit");
  return 3;  // File > Exit does not return
}

}  // namespace

int main(int argc, char** argv) {
  int programArgs = argc;
  std::vector<std::string> actions;
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--") {
      programArgs = i;
      actions.assign(argv + i + 1, argv + argc);
      break;
    }
  }
  try {
    loadInstallationSettings("");
    const int code = run(programArgs, argv, actions);
    runStopActions(code);
    return code;
  } catch (const ProgramEnd& end) {
    std::fflush(stdout);
    return end.code;
  }
}
