// ui/framework/base/callback_registry.cpp: install, find and call routines
// of the callback registry; the call by name; the AIRGCB/AIFNCB services
// built on it.
#include "ui/framework/base/callback_registry.h"

#include <algorithm>
#include <new>
#include <vector>

#include "platform/fixed_text.h"
#include "ui/framework/base/app_interface.h"
#include "ui/framework/base/data_buffer.h"
#include "ui/framework/base/message_queue.h"
#include "ui/framework/base/text_files.h"
#include "ui/framework/base/window_layer.h"

namespace wr {
namespace {

struct CallbackRegistry {
  std::vector<VkCallback> entries;  // registration order
  int debugLevel = 0;
  bool busy = false;
};

CallbackRegistry& registry() {
  static CallbackRegistry r;
  return r;
}

// First at most 95 characters of the name, upper-cased.
std::string caseKey(std::string_view name) {
  std::string k(name.substr(0, std::min(name.size(), kVkCbkCaseLength)));
  std::transform(k.begin(), k.end(), k.begin(), upperAscii);
  return k;
}

// Index of the entry the lookup finds, or -1. The searched name's key is
// made once per lookup, and only when a convention-1 entry needs it.
int findIndex(std::string_view name) {
  const auto& entries = registry().entries;
  std::string key;
  bool haveKey = false;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const VkCallback& e = entries[i];
    if (e.name == name) return static_cast<int>(i);
    if (e.convention == 1) {
      if (!haveKey) {
        key = caseKey(name);
        haveKey = true;
      }
      if (e.key == key) return static_cast<int>(i);
    }
  }
  return -1;
}

// A fixed-length name as a terminated text: up to its first NUL, without
// trailing blanks.
std::string_view terminatedName(std::string_view name) {
  const std::size_t nul = name.find('\0');
  if (nul != std::string_view::npos) name = name.substr(0, nul);
  return trimmedView(name);
}

void registryRgcb(int convention, AiRoutine routine, std::string_view name) {
  const std::string_view n = terminatedName(name);
  if (VkCbkInstall(routine, n, convention) != -99) return;
  try {
    const std::string text = "OUT OF MEMORY when attempting to install " + std::string(n);
    AIMSGB(102, text);
  } catch (const std::bad_alloc&) {
    AIMSGB(102, "OUT OF MEMORY in AIRGCB");
  }
}

void registryFncb(std::string_view name, AiRoutine& routine, int& convention, int& status) {
  routine = nullptr;
  convention = 0;
  try {
    const VkCallback* e = VkCbkFind(terminatedName(name));
    if (!e) {
      status = 1;
      return;
    }
    routine = e->routine;
    convention = e->convention;
    status = 0;
  } catch (const std::bad_alloc&) {
    status = -99;
  }
}

// A message of the call by name: flushed with its kind, and in window mode
// also written on standard output when `alsoStdout`.
void callMessage(const std::string& text, int kind, bool alsoStdout) {
  VkMsgAppend(text);
  VkMsgFlush(kind, nullptr);
  if (alsoStdout && !vkLineMode()) vkWriteStdout(text);
}

void dumpBuffer(int when) {
  const int sw = vkBufferDumpSwitch();
  if (sw != when && sw != 3) return;
  VkAiBegin();
  BfBufWrite(nullptr);
}

}  // namespace

int VkCbkInstall(AiRoutine routine, std::string_view name, int convention) {
  if (name.data() == nullptr || name.empty()) return 1;
  auto& entries = registry().entries;
  try {
    VkCallback entry;
    entry.name = std::string(name);
    entry.key = caseKey(name);
    entry.convention = convention;
    entry.routine = routine;
    const int found = findIndex(name);
    if (found >= 0) {
      entries[static_cast<std::size_t>(found)] = std::move(entry);
    } else {
      entries.push_back(std::move(entry));
    }
  } catch (const std::bad_alloc&) {
    return -99;
  }
  return 0;
}

const VkCallback* VkCbkFind(std::string_view name) {
  const int i = findIndex(name);
  return i < 0 ? nullptr : &registry().entries[static_cast<std::size_t>(i)];
}

AiRoutine VkCbkLookup(std::string_view name) {
  const VkCallback* e = VkCbkFind(name);
  return e ? e->routine : nullptr;
}

int VkCbkConvention(AiRoutine routine) {
  if (!routine) return 0;
  for (const VkCallback& e : registry().entries) {
    if (e.routine == routine) return e.convention;
  }
  return 0;
}

int VkCbkInvoke(AiRoutine routine, const char* text, int& status) {
  if (!routine) return 1;
  switch (VkCbkConvention(routine)) {
    case 1: {
      std::string t(text ? text : " ");
      reinterpret_cast<VkCbkRoutine1>(routine)(FText(t), status);
      return 0;
    }
    case 2:
      reinterpret_cast<VkCbkRoutine2>(routine)(text, status);
      return 0;
    default:
      return 1;
  }
}

int VkCbkCall(std::string_view name, const char* text, int& status) {
  const AiRoutine routine = VkCbkLookup(name);
  if (!routine) return 1;
  return VkCbkInvoke(routine, text, status);
}

int VkCbkCallByName(VkTextIn name, VkTextIn action) {
  CallbackRegistry& r = registry();
  const std::string shownName = name.null() ? "(NULL)" : std::string(*name);
  const std::string call = shownName + "(" + std::string(*action) + ")";
  if (r.debugLevel == 2) callMessage("Calling: " + call + "\n", kVkMsgInfo, true);
  dumpBuffer(1);
  int status = 0;
  const std::string text(*action);
  int called = 1;
  {
    struct Busy {
      bool& flag;
      explicit Busy(bool& f) : flag(f) { flag = true; }
      ~Busy() { flag = false; }
    } busy(r.busy);
    if (!name.null()) called = VkCbkCall(*name, action.null() ? nullptr : text.c_str(), status);
  }
  dumpBuffer(2);
  if (called != 0) {
    callMessage("Unknown: " + call + ". Not installed.\n", kVkMsgWarning, r.debugLevel > 0);
    return 0;
  }
  if (status != 0 && r.debugLevel >= 1) {
    callMessage("Call of: " + call + " returned status = " + std::to_string(status) + "\n", kVkMsgError, true);
  }
  return status;
}

bool vkCbkBusy() { return registry().busy; }
int vkCbkDebugLevel() { return registry().debugLevel; }
void vkSetCbkDebugLevel(int level) { registry().debugLevel = level; }

void installCallbackRegistry() {
  AiServices s = aiServices();
  s.rgcb = &registryRgcb;
  s.fncb = &registryFncb;
  installAiServices(s);
}

int callbackCount() { return static_cast<int>(registry().entries.size()); }

void resetCallbackRegistryForTest() { registry() = CallbackRegistry{}; }

}  // namespace wr
