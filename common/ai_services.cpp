// common/ai_services.cpp: forwarding of the AI* entries to the services the
// framework installed.
#include "common/ai_services.h"

namespace wr {
namespace {
AiServices& installed() {
  static AiServices s;
  return s;
}
}  // namespace

void installAiServices(const AiServices& services) { installed() = services; }
const AiServices& aiServices() { return installed(); }

void AIMSGO(int kind, int sink, std::string_view text) {
  if (installed().msgo) installed().msgo(kind, sink, text);
}

void AIMSGB(int kind, std::string_view text) {
  if (installed().msgb) installed().msgb(kind, text);
}

void AIPRTL(int code, std::string_view text) {
  if (installed().prtl) installed().prtl(code, text);
}

void AIRGCB(int convention, AiRoutine routine, std::string_view name) {
  if (installed().rgcb) installed().rgcb(convention, routine, name);
}

void AIFNCB(std::string_view name, AiSlot& slot, int& status) {
  slot = AiSlot{};
  if (!installed().fncb) {
    status = 1;
    return;
  }
  installed().fncb(name, slot.routine, slot.convention, status);
  if (status != 0) slot = AiSlot{};
}

void AIGART(std::string_view name, FText value, int& status) {
  putText(value, "");
  if (!installed().gart) {
    status = 1;
    return;
  }
  installed().gart(name, value, status);
}

}  // namespace wr
