// platform/end_signals.cpp: the signals that end a session, over sigaction(2).
#include "platform/end_signals.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <climits>
#include <csignal>

namespace wr {
namespace {

constexpr int kEndSignals[] = {SIGTERM, SIGHUP, SIGINT};

volatile std::sig_atomic_t pending = 0;
int nullInput = -1;

// Only async-signal-safe calls: dup2 and _exit.
extern "C" void onEndSignal(int signal) {
  if (pending != 0) _exit(128 + signal);
  pending = signal;
  if (nullInput >= 0) (void)dup2(nullInput, STDIN_FILENO);
}

}  // namespace

void catchEndSignals() {
  if (nullInput < 0) nullInput = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  struct sigaction action {};
  action.sa_handler = &onEndSignal;
  sigemptyset(&action.sa_mask);
  for (const int s : kEndSignals) sigaddset(&action.sa_mask, s);
  // Restarted calls: a read waiting on standard input restarts on the null
  // device and ends; writes and waits elsewhere are not cut short.
  action.sa_flags = SA_RESTART;
  for (const int s : kEndSignals) (void)sigaction(s, &action, nullptr);
}

int endSignal() { return pending; }

int osOpenFileLimit() {
  struct rlimit limit {};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return INT_MAX;
  return limit.rlim_cur > static_cast<rlim_t>(INT_MAX) ? INT_MAX : static_cast<int>(limit.rlim_cur);
}

void resetEndSignalsForTest() {
  for (const int s : kEndSignals) (void)std::signal(s, SIG_DFL);
  pending = 0;
}

}  // namespace wr
