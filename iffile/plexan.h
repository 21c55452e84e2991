// iffile/plexan.h: the interface-file toolkit's start-up, its table of 99
// slots, its start count and restart switch, and the version routines of
// the toolkit (VERSION_3) and of the finite-element library (VERSION_4).
//
// A slot is the number of an array (CD-array) of the data handling
// system's array storage: state -2 not opened, 0 free, 1 taken by a caller
// (owner tag of 6 characters, text of 50), 2 reserved for a library's own
// arrays ("PLEXAN" or "VALDOR"). PLEXAN opens the data handling system once
// per session and keeps the MD-files' units, which OPEN73 uses.
//
// State block: the slot table, the start count, the restart switch and the
// MD-file table (resetPlexanForTest()). Units: the output unit given to
// PLEXAN (messages through the message module); NUMRPT writes to its unit.
// Statuses: PLEXAN 0, -1 too many MD-files, or the data handling system's
// negative error; SLTTAK 0/-1; SLTREL 0/1/-1/-2; SLTFND 0/1.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/fixed_text.h"

namespace wr {

inline constexpr int kSlots = 99;
inline constexpr int kMaxMdFilesToolkit = 99;

// Starts the toolkit (once per session unless the restart switch is set):
// slotCount 10 is taken as 30 (also in the caller's variable);
// storageUnits: the two units of the data handling system's own files;
// mdUnits: one unit per MD-file (a negative one counts as 0 at start-up).
// printSwitch -1 starts silently; any other value is the print unit of the
// data handling system's start-up and asks for the version lines.
void PLEXAN(int outputUnit, int printSwitch, int& slotCount, std::span<const int> storageUnits, int mdCount,
            std::span<const int> mdUnits, int& status);

// The version records (texts blank-padded or cut to the caller's lengths);
// the release date is the build date, dd-MMM-yyyy.
void VERSION_3(FText key, FText title, FText version, FText impupd, FText notes, FText date);
void VERSION_4(FText key, FText title, FText version, FText impupd, FText notes, FText date);
// Installs both in the callback registry under "VERSION_3" and
// "VERSION_4" (convention 1); the application's registration calls it.
void registerToolkitVersionRoutines();

// Start count and restart switch.
void PLXINC();
int PLXNST();
void PLXSRS(bool restart);
bool PLXGRS();

// Takes the lowest free slot for the owner (6 characters) and text (50).
void SLTTAK(std::string_view owner, std::string_view text, int& slot, int& status);
// Releases a taken slot (slot -1: every taken slot).
void SLTREL(int slot, int& status);
// Finds a taken slot of the owner whose text begins with TEXT (a blank text
// matches any); TEXT returns the slot's whole text. A slot argument of 1 to
// 99 starts the search there, any other value after the slot found last.
void SLTFND(std::string_view owner, FText text, int& slot, int& status);

// The state, owner and text of slot k (for tests and reports).
struct SlotInfo {
  int state = -2;
  std::string owner;
  std::string text;
};
SlotInfo slotInfo(int k);

// The number of MD-files given to PLEXAN and the unit of MD-file k (0 for
// none).
int mdFileCount();
int mdFileUnit(int k);

// A report of the numeric model (real, double and integer kinds) on unit.
void NUMRPT(int unit);

// For tests: the state block as at program start.
void resetPlexanForTest();

}  // namespace wr
