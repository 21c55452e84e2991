// ui/framework/base/callback_registry.h: the framework's callback registry:
// routines installed by name with their calling convention, found by name
// and called in their convention; the call by name with its debug prints.
//
// Conventions: 1, the application convention: the routine takes a
// fixed-length text (FText, whose size is the text's length) and the status
// by reference; entries of convention 1 are also found ignoring letter case
// over the first 95 characters of the names. 2, the framework convention:
// the routine takes a terminated text (possibly null) and the status.
// Routines called through other paths (the named calls of common/callit.h,
// the version routines of common/versions.h) agree on their real signature
// with the caller through the name and the convention.
//
// A callback sets its status (VkCbkStatus): 0 done, 1 refused (nothing
// further happens for the event), -1 end the program.
//
// State block: the registry (entries in registration order; entries are
// replaced, never removed), the callback debug level ("Header": 0 Off,
// 1 Error, 2 All) and the busy flag, one per run;
// resetCallbackRegistryForTest(). Units: none. Statuses: VkCbkInstall 0
// installed or replaced, 1 name empty, -99 out of memory; VkCbkInvoke and
// VkCbkCall 0 called, 1 not called.
#pragma once

#include <string>
#include <string_view>

#include "common/ai_services.h"
#include "platform/fixed_text.h"
#include "ui/framework/base/strings.h"

namespace wr {

// Routine of convention 1 and of convention 2 as the framework calls them.
using VkCbkRoutine1 = void (*)(FText text, int& status);
using VkCbkRoutine2 = void (*)(const char* text, int& status);

// One registry entry.
struct VkCallback {
  std::string name;  // the name as installed
  std::string key;   // its first at most 95 characters, upper-cased (a to z)
  int convention = 0;
  AiRoutine routine = nullptr;
};

// Longest prefix of a name compared ignoring letter case.
inline constexpr std::size_t kVkCbkCaseLength = 95;

// Installs the routine under the name (used as given), or replaces the
// routine and convention of the entry the lookup finds for the name; the
// entry keeps its place and takes the new spelling of the name.
// Returns 0 installed or replaced, 1 empty name (nothing done), -99 no memory.
[[nodiscard]] int VkCbkInstall(AiRoutine routine, std::string_view name, int convention);

// First entry, in registration order, whose name equals the name exactly or,
// for convention 1, equals it ignoring letter case over 95 characters.
// nullptr when there is none. The pointer is valid until the next install.
const VkCallback* VkCbkFind(std::string_view name);
// The routine of VkCbkFind, or nullptr.
AiRoutine VkCbkLookup(std::string_view name);
// The convention of the first entry holding the routine; 0 when none does.
int VkCbkConvention(AiRoutine routine);

// Calls the routine in its convention: 1 with the text (a single blank
// when text is null) as a fixed-length text; 2 with the text as it is.
// Returns 0 when called, 1 when the routine is null or its convention is
// neither 1 nor 2 (not called).
[[nodiscard]] int VkCbkInvoke(AiRoutine routine, const char* text, int& status);
// 1 when nothing is installed under the name, else VkCbkInvoke.
[[nodiscard]] int VkCbkCall(std::string_view name, const char* text, int& status);

// Calls the routine registered under the name with the action code and
// gives the status it set. A name nothing registered gives the warning
// "Unknown: name(action). Not installed." and 0. With the debug level Error
// or All a non-zero status is reported as an error; with All every call is
// announced ("Calling: name(action)"). The framework's buffer is written on
// standard output before and after the call as the buffer dump switch
// says. The busy flag is set during the call.
int VkCbkCallByName(VkTextIn name, VkTextIn action);
// True while a call by name runs.
bool vkCbkBusy();
int vkCbkDebugLevel();
void vkSetCbkDebugLevel(int level);

// Installs the registry behind AIRGCB and AIFNCB (common/ai_services.h),
// keeping every other service installed there.
void installCallbackRegistry();

// Number of entries (for tests and the debug dialog).
int callbackCount();

// For tests: an empty registry, as at program start.
void resetCallbackRegistryForTest();

}  // namespace wr
