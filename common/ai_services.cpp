// common/ai_services.cpp: forwarding of the AI* entries to the services the
// framework installed.
#include "common/ai_services.h"

namespace wr {
namespace {
// Made on first use, so the set exists even when a static initializer elsewhere installs the
// services before main starts.
AiServices& installed() {
  static AiServices s;
  return s;
}
}  // namespace

// Replaces the whole set: a service left empty in the new one is off, even if it was installed
// before.
void installAiServices(const AiServices& services) { installed() = services; }
const AiServices& aiServices() { return installed(); }

// Without its service the text is dropped silently, as in the other entries that have no status.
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

// The slot is emptied before the call and again after a failure, so a caller cannot pick up a
// half-filled routine.
void AIFNCB(std::string_view name, AiSlot& slot, int& status) {
  slot = AiSlot{};
  if (!installed().fncb) {
    status = 1;
    return;
  }
  installed().fncb(name, slot.routine, slot.convention, status);
  if (status != 0) slot = AiSlot{};
}

// The value is blanked first and is therefore defined even when status 1 reports that no service
// is there.
void AIGART(std::string_view name, FText value, int& status) {
  putText(value, "");
  if (!installed().gart) {
    status = 1;
    return;
  }
  installed().gart(name, value, status);
}

// Without a service the value keeps what the caller put in, unlike the text of AIGART.
void AIGARI(std::string_view name, int& value, int& status) {
  if (!installed().gari) {
    status = 1;
    return;
  }
  installed().gari(name, value, status);
}

void AIGARP(std::string_view name, long long& value, int& status) {
  if (!installed().garp) {
    status = 1;
    return;
  }
  installed().garp(name, value, status);
}

void AISYST(std::string_view command) {
  if (installed().syst) installed().syst(command);
}

void AIPRWL(std::string_view line) {
  if (installed().prwl) installed().prwl(line);
}

int AIPAGE() { return installed().page ? installed().page() : 1; }

void AIKEPT(int count) {
  if (installed().kept && count > 0) installed().kept(count);
}

// With no service installed, work is never reported as interrupted.
bool aiInterrupted() { return installed().interrupted && installed().interrupted() != 0; }

// There is no status here; without a service the caller just gets a blank value.
void AIGVAL(std::string_view ident, FText value) {
  putText(value, "");
  if (installed().gval) installed().gval(ident, value);
}

// This entry and the three below share one service; its first argument, 0 to 3, tells them apart.
void AISAFL(std::string_view name) {
  if (installed().appFlag) installed().appFlag(0, name);
}

void AICLFL(std::string_view name) {
  if (installed().appFlag) installed().appFlag(1, name);
}

void AISAST(std::string_view name) {
  if (installed().appFlag) installed().appFlag(2, name);
}

void AICLST(std::string_view name) {
  if (installed().appFlag) installed().appFlag(3, name);
}

}  // namespace wr
