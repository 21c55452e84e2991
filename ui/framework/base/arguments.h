// ui/framework/base/arguments.h: the start-up arguments: the table of known
// arguments, the table of the arguments given, the command-line parser,
// the argument file and the queries by name.
//
// Command line: /NAME=value (white space may stand around "="; a value in
// single or double quotes may hold blanks; an unquoted value runs up to
// white space or "/"), /NAME without a value, /NONAME for an argument with
// a NO form, -L or -LINE for line mode, and up to three positional words
// (ARG1 to ARG3, counted on across the command line and the argument file).
// Names and keyword values may be abbreviated (a name equal to the text
// ignoring case wins; else exactly one abbreviation; a hyphenated name word
// by word). An argument that is not known is kept as a text argument under
// the name as given. Faulty arguments are reported ("Cmd.Line: " and the
// message on standard output while the message level ARGINFO is above
// NONE), counted and left out; the parse goes on. Values are data: nothing
// in them is run.
//
// Argument file (ARGFILE): lines of the sections "[name]" whose name is the
// section asked for or "OMBRA" (ignoring case), each parsed as a command
// line with "/" put in front when it lacks one; it never replaces a value
// the command line gave.
//
// Types: 1 switch ("ON"/"OFF", integer 1/0), 2 keyword (an allowed value's
// full spelling and its 0-based position, or the text as given and -1),
// 3 file name, 4 text, 5 integer, 6 real.
//
// State block: the two tables, the message level (1 ERROR at start), the
// override switch and the count of positional words (resetArgumentsForTest()).
// Units: the argument file is read on a free unit. Statuses: see each query.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/framework/base/strings.h"

namespace wr {

inline constexpr int kVkArgSwitch = 1;
inline constexpr int kVkArgKeyword = 2;
inline constexpr int kVkArgFile = 3;
inline constexpr int kVkArgText = 4;
inline constexpr int kVkArgInteger = 5;
inline constexpr int kVkArgReal = 6;

inline constexpr int kVkArgMaxGiven = 100;

// Index of the known arguments the framework asks for.
inline constexpr int kVkArgExecutable = 0;
inline constexpr int kVkArgArgfile = 5;
inline constexpr int kVkArgInterface = 6;
inline constexpr int kVkArgArginfo = 20;

// One argument given.
struct VkArgSlot {
  std::string name;  // as the known table spells it, or as given
  int type = kVkArgText;
  int intValue = 0;
  double realValue = 0;
  VkText text;
};

// Sets EXECUTABLE to element 0, parses element 1 (the whole command line,
// present when count is 2) and, for a section name, reads the argument
// file. The number of errors (-99 out of memory).
int VkArgParse(VkTextIn section, int count, std::span<const VkText> vector);
// Parses one command line; the number of errors.
int vkArgParseLine(std::string_view line);
// The number of errors; -1 when ARGFILE is not given or the file cannot be
// opened; -99 out of memory.
int VkArgFileRead(VkTextIn section);
// The argument file's lines read for the section (what VkArgFileRead does
// once the file is read): the number of errors.
int vkArgFileLines(std::span<const std::string> lines, VkTextIn section);
// 1 when an argument of that name (abbreviation allowed) is given, else 0;
// -99 out of memory.
int VkArgGiven(VkTextIn name);
// The text value; status 0 given, 1 unknown or given without a text,
// 2 ambiguous abbreviation, -99 out of memory.
VkText VkArgGet(VkTextIn name, int& status);
// The integer value: an integer argument's value, else its text read as a
// whole number (status -1 when it is not one); statuses 1, 2, -99 as above.
int VkArgGetInt(VkTextIn name, int& status);
// Stores an integer argument under the name (replacing one of that name).
void VkArgSetInt(VkTextIn name, int value);
// Stores known argument `index` (its NO form when negated) with the text:
// 0 stored, -1 refused (with a message), -99 out of memory.
int SetKnownArg(int index, bool negated, VkTextIn text);

// The arguments given, in order of arrival.
const std::vector<VkArgSlot>& vkArgTable();
// The message level: 0 NONE, 1 ERROR, 2 ALL.
int vkArgMessageLevel();
// Installs the table behind AIGART (common/ai_services.h), keeping every
// other service installed there: the text value, -4 when it was cut.
void installArgumentServices();

// For tests: no arguments given, message level ERROR.
void resetArgumentsForTest();

}  // namespace wr
