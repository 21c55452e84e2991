// print/destinations.h: the extended print module DURURU, part 1: its
// start (PTINIT), the program identification that heads every print
// (PTPRID), and the named print destinations: up to five, each a print
// file (type 0), the screen's print window (type 1) or a semicolon-
// separated file (type 2), with its unit, line length, page length and
// file (PTDDEF, PTDSEL, PTDSIZ, PTDFIL, PTDCLS). A destination's file is
// opened as a new file at its first print (by PTTPRI, print/printing.h)
// and the program banner written on it.
//
// Names are compared exactly over 10 characters after blank padding
// (leading blanks are part of the name); a name's length without trailing
// blanks must be 1 to 10.
//
// The program banner (the main heading of every table printed on a file):
// line 1 "PROGRAM: SSSSSSSS PPPPPPPPP VV.V-VV DD-MMM-YYYY" with the system
// name in columns 10-17, the program name in 19-27, the version in 29-35
// and the release date in 37-47; line 2 blank; lines 3 to 6 the caller's.
//
// State block: the DURURU block (print/dururu_state.h), zero at program
// start and set up by PTINIT; resetDururuForTest(). Units: each file
// destination's unit while its file is open; the dump unit (inquiry.h).
// Statuses (last argument):
//   0 done
//   1 five destinations are defined already (PTDDEF)
//   2 the slot is not a defined destination (PTDSIZ, PTDCLS mode 0)
//   3 more than 4 further banner lines; nothing is changed (PTPRID)
//   62 the type is not 0, 1 or 2 (PTDDEF)
//   89 no destination has that name (PTDSEL, PTDFIL)
//   92 the name is empty (PTDDEF, PTDSEL)
//   93 the name has more than 10 characters (PTDDEF, PTDSEL)
//   94 a size that cannot print: fewer than 55 characters a line, or fewer
//      lines a page than the destination's headings and one row need; a
//      message says which, nothing is changed (PTDSIZ)
//   95 a destination of that name exists; its slot is returned (PTDDEF)
//   117 the file name is empty (PTDFIL)
//   118 the destination is the screen, which has no file (PTDFIL)
//   119 closing the unit failed (PTDCLS, PTDFIL)
//   120 opening the file at the first print failed (PTTPRI; reported with
//       the file and the reason)
//   121 a line could not be written to the destination's file (PTDFLS,
//       PTDCLS, and the printing routines of print/printing.h)
//   124 directory, file name and extension together are longer than the
//       255 characters a file name may have; a message says so, nothing
//       is changed (PTDFIL)
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/fixed_text.h"

namespace wr {

inline constexpr int kPtFileType = 0;
inline constexpr int kPtScreenType = 1;
inline constexpr int kPtCsvType = 2;
// The unit of the program's semicolon-separated file destination
// ("CSVFILE"), apart from the print file's, so that the two files never
// share a unit.
inline constexpr int kPtCsvUnit = 8;
// The least characters a line of any destination may have.
inline constexpr int kPtLeastLineLength = 55;

// Clears the whole module and keeps the dump unit.
void PTINIT(int dumpUnit, int& status);
// The identification and banner: texts cut or padded to 8, 9, 256, 8, 8,
// 131 and 11 characters; n further banner lines (0 to 4) of `lines`, each
// cut or padded to 60.
void PTPRID(std::string_view system, std::string_view program, std::string_view title,
            std::string_view version, std::string_view update, std::string_view notes,
            std::string_view date, int n, std::span<const std::string> lines, int& status);
// Defines a destination (not made current): 131 characters and the page
// layer's page size for files, 79 characters and the terminal's lines (24)
// for the screen.
void PTDDEF(std::string_view name, int unit, int type, int& slot, int& status);
// Makes the named destination current.
void PTDSEL(std::string_view name, int& slot, int& status);
// Lines per page (when above 0) and characters per line (when above 0, at
// most 1310) of the destination in the slot.
void PTDSIZ(int slot, int lines, int chars, int& status);
// Gives a file destination its file: directory and file name from their
// first non-blank character, whole (internal blanks kept), extension
// ".csv" for a semicolon-separated file and ".LIS" for a print file. An
// open file is closed first; the next print opens the new one.
void PTDFIL(std::string_view name, std::string_view directory, std::string_view file, int& status);
// mode 0 closes the unit of the slot's destination; any other mode the
// unit of every file destination whose file is open (all of them, the
// first failure kept). A write that failed since the last check (121) or a
// close that failed (119) is reported with the file and the reason.
void PTDCLS(int mode, int slot, int& status);
// Checks every open file destination written since its last check: what
// it holds is handed to the system, and a write that failed is reported
// with the file and the reason (status 121; 0 when every file took its
// lines). A file that failed takes no more lines until it is opened anew.
void PTDFLS(int& status);

// A destination as it stands (for the commands and the tests).
struct PrintDestinationInfo {
  std::string name;  // 10 characters
  int unit = 0;
  int type = 0;
  int chars = 0;
  int lines = 0;
  std::string directory;
  std::string file;
  std::string extension;
  bool open = false;
};
// The destination in the slot (1-based); nothing for a slot not defined.
std::optional<PrintDestinationInfo> printDestinationInfo(int slot);
// The current destination's slot; 0 before the first PTDSEL.
int currentPrintDestination();

// The module's version record ("DURURU"), registered as "VERSION_8"; and
// the registration of both print modules' version routines.
void VERSION_8(FText key, FText title, FText version, FText impupd, FText notes, FText date);
void registerPrintVersions();

// For tests: opens the destination's file as its first print does (the
// banner written): status 0 or 120.
void openPrintFileForTest(int slot, int& status);
// For tests: the module as at program start.
void resetDururuForTest();

}  // namespace wr
