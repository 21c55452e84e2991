// common/ai_services.h: the services the user-interface framework offers
// to the application side (message queue and boxes, callback registry and
// calls by name, start-up arguments).
//
// The framework sits above this library, so it installs its services here
// at start-up (installAiServices); the application routines call the AI*
// entries below, which forward to what is installed. With nothing
// installed, AIMSGO/AIPRTL/AIMSGB drop their texts, AIFNCB finds nothing,
// AIGART, AIGARI and AIGARP read every argument as not given, AIGVAL gives
// a blank, AIPAGE answers 1 and the other entries do nothing.
#pragma once

#include <string_view>
#include <utility>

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
  // Integer value of a start-up argument, and of a start-up handle setting.
  void (*gari)(std::string_view name, int& value, int& status) = nullptr;
  void (*garp)(std::string_view name, long long& value, int& status) = nullptr;
  void (*syst)(std::string_view command) = nullptr;
  void (*prwl)(std::string_view line) = nullptr;
  int (*page)() = nullptr;
  void (*gval)(std::string_view ident, FText value) = nullptr;
  // op 0 set an application flag, 1 clear it, 2 set an application state, 3 clear it.
  void (*appFlag)(int op, std::string_view name) = nullptr;
  // 1 when the user asked for an interrupt, or a signal that ends the
  // session came (the framework's VkInterrupted).
  int (*interrupted)() = nullptr;
  // The command in hand keeps count more objects it stored, should it be
  // refused (the framework's vkNoteKept).
  void (*kept)(int count) = nullptr;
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
// Integer value of a start-up argument by name or abbreviation: status 0
// found (value set), 1 not given, 2 ambiguous, another non-zero status when
// it is no integer.
void AIGARI(std::string_view name, int& value, int& status);
// Value of a start-up handle setting (such as the program instance):
// status 0 found, 1 none, 2 ambiguous.
void AIGARP(std::string_view name, long long& value, int& status);

// Runs a program the application composed: its first word the program,
// the other words its arguments, passed as they are without a command
// interpreter, so that no text in it (a file name) can change what runs;
// waits for its end.
void AISYST(std::string_view command);
// A line of printed screen output (trailing blanks and NULs cut) to the
// print text window.
void AIPRWL(std::string_view line);
// After a page of printed screen output: 1 go on, 2 stop.
int AIPAGE();
// Whether long work should stop now (the interrupt, or a signal ending the
// session); false with nothing installed. Long loops poll it.
bool aiInterrupted();
// The command in hand stored count more objects (rows, settings, motions)
// that stay should it then be refused: a command that makes or changes
// several objects says so after each it stored, so that its refusal
// part-way is saved and journalled as such, and a replay makes the same.
// Nothing with nothing installed.
void AIKEPT(int count);
// AIKEPT at the end of a command routine's scope, when the routine's
// status is then not 0: `kept()` gives the number of objects that stay.
// For a routine that refuses at many points after storing.
template <class Kept>
class AiKeptIfRefused {
 public:
  AiKeptIfRefused(const int& status, Kept kept) : status_(status), kept_(std::move(kept)) {}
  ~AiKeptIfRefused() {
    if (status_ != 0) AIKEPT(kept_());
  }
  AiKeptIfRefused(const AiKeptIfRefused&) = delete;
  AiKeptIfRefused& operator=(const AiKeptIfRefused&) = delete;

 private:
  const int& status_;
  Kept kept_;
};

// The value of a dialog field by Ident as text; "UND" when it is marked
// undefined, blank when it is not there.
void AIGVAL(std::string_view ident, FText value);
// Set or clear an application flag or state by name.
void AISAFL(std::string_view name);
void AICLFL(std::string_view name);
void AISAST(std::string_view name);
void AICLST(std::string_view name);

}  // namespace wr
