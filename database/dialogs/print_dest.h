// database/dialogs/print_dest.h: the print destinations as the Set command's
// print page uses them: up to five named destinations (a print file, the
// screen, a comma-separated file), each with its unit, size and file, and
// the current one.
//
// Stand-in: the print modules own the destinations. Until they exist this
// small table stands in for their destination routines, with their names,
// arguments and statuses; it opens no file (nothing prints yet), so a
// destination's file is never open unless a test marks it so. The print
// modules replace these files and define the routines themselves.
//
// Names are compared exactly over 10 characters after blank padding; a
// name's length without trailing blanks must be 1 to 10.
// State block: the destinations and the current one, empty at program
// start (resetPrintDestForTest()). Units: none opened here.
// Statuses: 0 done; 1 five destinations exist; 2 no such destination
// number; 62 type not 0, 1 or 2; 89 no destination of that name; 92 empty
// name; 93 name longer than 10 characters; 95 the name exists (its number
// is given); 117 empty file name; 118 a screen destination; 119 a close
// failed.
#pragma once

#include <string>
#include <string_view>

namespace wr {

inline constexpr int kPtFileType = 0;
inline constexpr int kPtScreenType = 1;
inline constexpr int kPtCsvType = 2;

// Defines a destination (not made current); a screen starts with 79
// characters per line and 24 lines, a file with 131 and 60. An existing
// name gives its number with status 95 and changes nothing.
void PTDDEF(std::string_view name, int unit, int type, int& number, int& status);
// Makes the named destination current and gives its number.
void PTDSEL(std::string_view name, int& number, int& status);
// Lines per page (when lines > 0) and characters per line (when chars > 0,
// at most 1310) of destination number.
void PTDSIZ(int number, int lines, int chars, int& status);
// option 0 closes the file of destination number; any other option every
// open file of a file destination.
void PTDCLS(int option, int number, int& status);
// Gives a file destination its file: prefix and file name from their first
// non-blank character (cut to 80), extension ".csv" for a comma-separated
// destination, ".LIS" for a print file; an open file is closed first.
void PTDFIL(std::string_view name, std::string_view prefix, std::string_view file, int& status);

// For tests: one destination as it stands.
struct PrintDestination {
  std::string name;  // 10 characters
  int unit = 0;
  int type = 0;
  int chars = 0;
  int lines = 0;
  std::string directory = "[]";
  std::string file = "DURURU";
  std::string extension = ".LIS";
  bool open = false;
  int closes = 0;  // files closed so far
};
// Destination number (1-based), nullptr when none has it.
PrintDestination* printDestinationForTest(int number);
// The current destination's number; 0 before the first selection.
int currentPrintDestinationForTest();
void resetPrintDestForTest();

}  // namespace wr
