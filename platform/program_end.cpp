// platform/program_end.cpp: stop actions and the program-end exception.
#include "platform/program_end.h"

#include <utility>
#include <vector>

namespace wr {
namespace {

struct StopState {
  std::vector<std::pair<std::string, StopAction>> actions;
};

StopState& stopState() {
  static StopState s;
  return s;
}

}  // namespace

void registerStopAction(const std::string& name, StopAction action) {
  auto& acts = stopState().actions;
  for (auto& [n, a] : acts) {
    if (n == name) {
      a = std::move(action);
      return;
    }
  }
  acts.emplace_back(name, std::move(action));
}

void removeStopAction(const std::string& name) {
  auto& acts = stopState().actions;
  std::erase_if(acts, [&](const auto& e) { return e.first == name; });
}

void runStopActions(int exitCode) {
  // Take the list first: an action that ends the program again must not
  // find itself, or any other action, still registered.
  auto acts = std::move(stopState().actions);
  stopState().actions.clear();
  for (auto it = acts.rbegin(); it != acts.rend(); ++it) {
    if (it->second) it->second(exitCode);
  }
}

void OSEXIT(int code) { throw ProgramEnd{code}; }

void resetStopActions() {
  stopState().actions.clear();
}

}  // namespace wr
