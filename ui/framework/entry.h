// ui/framework/entry.h: the program's entry and the framework's two entry
// operations: VkInit (choose window or line mode, register the framework's
// own callbacks, read the program identification and the argument file,
// build the menu tree, find the help file, open the main window) and
// VkStart (hand control to the event handler for good); the program
// identification and the framework's File-menu callback.
//
// Argument vector: element 0 the program name (from the version record
// "VERSION_0"), element 1, when the program was given arguments, the whole
// command line as one text (count 2).
//
// State block: the program-name text, the program identification and
// title, the initialised flag, the identification routine
// (resetFrameworkEntryForTest()). Units: none of its own.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "common/ai_services.h"
#include "ui/framework/base/strings.h"

namespace wr {

// The program identification as the framework keeps it; title: Module, two
// blanks and Version ID (Module alone without a Version ID, the program
// name without a Module).
struct VkIdentification {
  VkText module;
  VkText versionId;
  VkText versionDate;
  VkText subtitle;
  VkText implUpdate;
  VkText accessTime;
  VkText computer;
  VkText operSystem;
  VkText installation;
  VkText userName;
  int cpuId = 0;
  VkText title;
};
const VkIdentification& vkProgramIdentification();

// The application's identification routine: called with the switch and
// the routine registered as "VERSION_0", it puts the identification into
// the framework's buffer. The application installs it while it registers.
using VkIdentRoutine = void (*)(int flag, AiRoutine versionRoutine);
void vkSetIdentificationRoutine(VkIdentRoutine routine);

// The program entry: installs the framework's services, calls the
// application's registration routine, builds the argument vector from the
// command line, parses the start-up arguments, then VkInit and VkStart. It
// does not return: the program ends through the framework's exit.
int VkMain(int argc, char** argv, void (*registration)());
// The command line as one text: the arguments joined by blanks; a value
// after "=" that holds white space or a "/" is put in quotes, so that it
// reads as one value.
std::string vkCommandLine(int argc, char** argv);

void VkInit(int count, std::vector<VkText>& vector);
[[noreturn]] void VkStart(int count, std::span<const VkText> vector);

// One item of a registered version record ("PROGRAM", "VERSION", ...),
// without trailing blanks; none for none arguments or an unregistered name.
VkText VkVersionText(VkTextIn routine, VkTextIn key);
// Reads the program identification: switch set, only the version fields.
void VkProgramIdent(int flag);
void VkShowMainWindow();
// The framework's File-menu callback (convention 2); sets the status 0.
void FileMenuCbk(const char* text, int& status);

// The program-name text kept by VkInit.
VkText vkProgramName();

// For tests: not initialised, nothing kept.
void resetFrameworkEntryForTest();
// For tests: every state block of the framework back to program start
// (entry, arguments, buffers, registry, messages, window layer, hooks,
// exit, number formats, journal, help, process talk, calculator).
void resetFrameworkForTest();

}  // namespace wr
