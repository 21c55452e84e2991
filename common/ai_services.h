// common/ai_services.h: the services the user-interface framework offers
// to the application side (message queue and boxes, callback registry and
// calls by name, start-up arguments).
//
// The framework sits above this library, so it installs its services here
// at start-up (installAiServices); the application routines call the AI*
// entries below, which forward to what is installed. With nothing
// installed, AIMSGO/AIPRTL/AIMSGB drop their texts, AIFNCB finds nothing
// and AIGART reads every argument as not given.
#pragma once

#include <string_view>

#include "platform/fixed_text.h"

namespace wr {

// A routine in the callback registry, type-erased; caller and routine agree
// on the real signature through the registration name and convention.
using AiRoutine = void (*)();

struct AiServices {
  void (*msgo)(int kind, int sink, std::string_view text) = nullptr;
  void (*msgb)(int kind, std::string_view text) = nullptr;
  void (*prtl)(int code, std::string_view text) = nullptr;
  void (*rgcb)(int convention, AiRoutine routine, std::string_view name) = nullptr;
  // Finds a routine by name: status 0 found, 1 not installed, -99 no memory.
  void (*fncb)(std::string_view name, AiRoutine& routine, int& convention, int& status) = nullptr;
  // Text value of a start-up argument: 0 found, 1 not given, 2 ambiguous, -4 cut, -99.
  void (*gart)(std::string_view name, FText value, int& status) = nullptr;
};

void installAiServices(const AiServices& services);
const AiServices& aiServices();

// Message queue: kind -1 queues a line; 0/1/2, 100..102 and 110 show the
// queued lines as one message. sink -1: no message hook.
void AIMSGO(int kind, int sink, std::string_view text);
// Modal message box of kind 100, 101, 102 or 110.
void AIMSGB(int kind, std::string_view text);
// code 0 queues a line; code > 0 flushes the queue as information.
void AIPRTL(int code, std::string_view text);

// Pattern match of text against pattern ("*" any run, "&" one character);
// exact != 0 compares case-sensitively. result 1 match, 0 no match.
void AISTRN(std::string_view text, std::string_view pattern, int exact, int& result);
// The same match on the texts as they are (blanks count): the one wildcard
// rule of the program, also behind the framework's VkWildMatch.
bool wildcardMatch(std::string_view pattern, std::string_view text, bool exact);

// Callback registry (calling convention 1: fixed-length texts with their
// lengths; 2: terminated texts).
void AIRGCB(int convention, AiRoutine routine, std::string_view name);
// slot receives the routine (nullptr when not found); status 0, 1 or -99.
struct AiSlot {
  AiRoutine routine = nullptr;
  int convention = 0;
};
void AIFNCB(std::string_view name, AiSlot& slot, int& status);

// Start-up argument by name; see AiServices::gart.
void AIGART(std::string_view name, FText value, int& status);

}  // namespace wr
