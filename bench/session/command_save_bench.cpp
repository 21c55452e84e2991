// bench/session/command_save_bench.cpp: a command file of 1000 small
// commands (each changes the database: a title, a specific point) run in
// a line-mode session on a new database, with the save that ends every
// command and without it. The ratio of the two times is what the save
// costs a session; each run starts a new database in a folder of its own,
// and only the command file's run is timed.
//
//   ./build/bench/bench_session
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/strpar.h"
#include "platform/program_end.h"
#include "platform/record_io.h"
#include "session/end.h"
#include "session/registration.h"
#include "ui/framework/base/arguments.h"
#include "ui/framework/base/binding.h"
#include "ui/framework/base/callback_registry.h"
#include "ui/framework/base/events.h"
#include "ui/framework/base/message_queue.h"
#include "ui/framework/base/program_exit.h"
#include "ui/framework/base/services.h"
#include "ui/framework/entry.h"
#include "ui/framework/linemode/journal.h"
#include "ui/framework/tty/interpreter.h"

namespace {

namespace fs = std::filesystem;
using namespace wr;

constexpr int kCommands = 1000;

// A folder of its own with the command file, the working directory while
// it lives.
struct Folder {
  fs::path previous = fs::current_path();
  fs::path path;
  explicit Folder(int run) {
    path = fs::temp_directory_path() / ("wr-save-bench-" + std::to_string(::getpid()) + "-" + std::to_string(run));
    fs::remove_all(path);
    fs::create_directories(path);
    fs::current_path(path);
    std::ofstream f("bench.cmd");
    for (int i = 1; i <= kCommands; ++i) {
      if (i % 2 == 0) {
        f << "CREATE SPECIFIC-POINT P" << i << " 'point' " << i << " 0 5\n";
      } else {
        f << "SET TITLE 'title " << i << "' ;\n";
      }
    }
  }
  ~Folder() {
    fs::current_path(previous);
    fs::remove_all(path);
  }
};

// The program's registration and line mode's start on a new database, as
// the program starts a session; saving: the save at the end of each
// command is installed.
void startSession(bool saving) {
  resetProgramForTest();
  installFrameworkServices();
  REGCBK();
  if (!saving) vkSetCommandDone(nullptr);
  std::vector<VkText> vector{VkVersionText("Version_0", "PROGRAM"), std::string("/NAME=BENCH /STATUS=NEW -L")};
  VkArgParse(nullptr, 2, vector);
  VkInit(2, vector);
  int st = 0;
  XSPTXT("Prefix", "", st);
  XSPTXT("Model", "BENCH", st);
  XSPALT("Status", "New", st);
  XSPTXT("Device", "DUMMY", st);
  (void)VkCbkCallByName("PCINIT", "Initiate+Upd");
  (void)VkCbkCallByName("PCINIT", "Initiate+Acc");
  (void)VkJnlOpen("BENCH.JNL", "New");
}

void endSession() {
  try {
    VkExit();
  } catch (const ProgramEnd&) {
  }
  resetProgramForTest();
}

void BM_CommandFile(benchmark::State& state) {
  const bool saving = state.range(0) != 0;
  int run = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Folder folder(++run);
    // The session's messages go to a file, not to the benchmark's output.
    std::fflush(stdout);
    const int screen = ::dup(STDOUT_FILENO);
    const int file = ::open("bench.out", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    (void)::dup2(file, STDOUT_FILENO);
    startSession(saving);
    state.ResumeTiming();
    (void)VkTtyInput("@bench.cmd");
    state.PauseTiming();
    endSession();
    std::fflush(stdout);
    (void)::dup2(screen, STDOUT_FILENO);
    ::close(screen);
    ::close(file);
    state.ResumeTiming();
  }
  state.SetLabel(saving ? "saved after each command" : "no save until the end");
}
BENCHMARK(BM_CommandFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
