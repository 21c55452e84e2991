// session/stand_ins.cpp: the stand-ins of the subsystems not built yet.
#include "session/stand_ins.h"

#include <array>
#include <type_traits>
#include <utility>

#include "common/ai_services.h"
#include "common/callit.h"
#include "platform/fixed_text.h"

namespace wr {
namespace {

// Logs calls instead of doing their work: each DW routine here writes its name and arguments as
// one line through note, and those with a status give 0. The log in state() lasts as long as the
// process, so standInCalls still shows earlier lines until resetStandInsForTest runs. Apart from
// the log, registerVersions enters one moduleVersion in the registry for each kRecords index it is
// given.
struct StandIns {
  std::vector<std::string> calls;
};

StandIns& state() {
  static StandIns s;
  return s;
}

template <class... A>
void note(std::string_view routine, const A&... args) {
  std::string line(routine);
  ((
       line += ' ', line +=
                    [](const auto& a) {
                      // Chosen at compile time, since std::to_string takes no text. A blank text
                      // still adds its separator: the arguments " " and "PHASE" put two blanks
                      // before PHASE.
                      if constexpr (std::is_arithmetic_v<std::decay_t<decltype(a)>>) {
                        return std::to_string(a);
                      } else {
                        return std::string(trimmedView(a));
                      }
                    }(args)),
   ...);
  state().calls.push_back(std::move(line));
}

// The version records of the modules not built yet.
struct ModuleRecord {
  std::string_view registration, key, title, version, date;
};
constexpr std::array<ModuleRecord, 1> kRecords{{
    {"VERSION_7", "PLOVEN", " ", "2.3-10", "19-MAR-2019"},
}};

// The registry is given a plain function pointer, which carries no data, so each record gets a
// function of its own with the index compiled in.
template <std::size_t I>
void moduleVersion(FText key, FText title, FText version, FText impupd, FText notes, FText date) {
  putText(key, kRecords[I].key);
  putText(title, kRecords[I].title);
  putText(version, kRecords[I].version);
  putText(impupd, " ");
  putText(notes, " ");
  putText(date, kRecords[I].date);
}

template <std::size_t... I>
void registerVersions() {
  (AIRGCB(1, asAiRoutine(&moduleVersion<I>), kRecords[I].registration), ...);
}

}  // namespace

void standInRegisterDrawingVersion() { registerVersions<0>(); }

void standInDWINIT(std::string_view program, std::string_view version, std::string_view frame,
                   int plotUnit, int& status) {
  note("DWINIT", program, version, frame, plotUnit);
  status = 0;
}

void standInDWNDIS(std::string_view type, std::string_view name, int& status) {
  note("DWNDIS", type, name);
  status = 0;
}

void standInDWEXIT() { note("DWEXIT"); }

const std::vector<std::string>& standInCalls() { return state().calls; }

void resetStandInsForTest() { state() = StandIns{}; }

}  // namespace wr
