// app/startup.cpp: the program's start-up sequence.
#include "app/startup.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "common/banner.h"
#include "common/files.h"
#include "common/messag.h"
#include "common/strpar.h"
#include "common/text_helpers.h"
#include "common/versions.h"
#include "ui/framework/callback_registry.h"
#include "ui/framework/message_queue.h"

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

// The session start's update step: the program's name, the message log on
// the standard output unit, the input file, and the start banner "SHORT".
void startSession() {
  int input = 5;
  int output = 6;
  STDUNT(2, input, output);
  VersionRecord program;
  readVersionRecord("VERSION_0", program);
  PRGNAM("PUT", FText(program.key));
  OPNLOG(program.key, output);
  OPNINP(program.key, input);
  PRGBAN(output, program.key, program.title, program.version, program.impupd, program.notes,
         program.date, "SHORT");
}

}  // namespace

int runProgram(int /*argc*/, char** argv) {
  // The framework's message queue first, then the message module as the
  // start-up registration sets it up: log unit 6, five star columns,
  // severities up to 2, default severity 2.
  installMessageQueueServices();
  int nstars = 5;
  int mstaru = 2;
  MSGINI(6, nstars, mstaru);
  MSGDSU(2);
  // The callback registry, then the version routines in it.
  installCallbackRegistry();
  registerVersionRoutines();
  // The installation identities and the start-up parameters, then the
  // session start's first step.
  loadInstallationSettings(programDirectory(argv));
  recordStartupParameters();
  startSession();
  return 0;
}

}  // namespace wr
