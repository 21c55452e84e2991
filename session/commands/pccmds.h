// session/commands/pccmds.h: the command callbacks of the program's menus
// as the registration installs them (ASSIGN, CHANGE, CREATE, DEFINE,
// DELETE, DISPLAY, PLOT, PRINT, FILE READ and its read options, RUN, SELECT
// and the Froude-number list), the read options of FILE READ, and the
// report of an action code that a callback does not serve.
//
// Every callback takes the action code (a fixed-length text) and sets a
// VkCbkStatus: 0 done, 1 refused, -1 end the program. Until its command is
// built, a callback serves no action code: it reports the code as illegal
// and refuses it.
//
// State block: the read options RDOPTS (include-kinematics flag and storage
// size, both set to 1 by the registration); resetCommandsForTest().
// Units: none.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/fixed_text.h"

namespace wr {

// Refuses an action code the callback does not serve: emits (severity 5)
// "Callback to S/R <callback> is illegal. Action code:" and the action
// code (without trailing blanks) as a second line; status 1.
void refuseActionCode(std::string_view callback, FText action, int& status);

void PCASSC(FText action, int& status);  // ASSIGN
void PCCHAF(FText action, int& status);  // CHANGE
void PCCREF(FText action, int& status);  // CREATE
void PCDEFF(FText action, int& status);  // DEFINE
void PCDELF(FText action, int& status);  // DELETE
void PCDISF(FText action, int& status);  // DISPLAY
void PCPLOT(FText action, int& status);  // PLOT
void PCPRIF(FText action, int& status);  // PRINT
void PCREAD(FText action, int& status);  // FILE READ
void PCRDOP(FText action, int& status);  // FILE READ OPTIONS
void PCRUNF(FText action, int& status);  // RUN
void PCSELF(FText action, int& status);  // SELECT
void PCLSTF(FText action, int& status);  // the Froude-number list

// The body list of the matrix dialogs: names[0 .. count-1] (texts of the
// caller's width) without the entry "COMMON" and, when "MULTIPLE BODY" is
// 1, followed by "<i>-<j>" for every ordered pair of different entries as
// far as room allows; status the number of pairs that did not fit.
void RSLBPR(int room, std::span<std::string> names, int& count, int& status);

// Deletes the object named (8 characters) of the type (16 characters)
// with its data records: status 0 deleted, 1 no object of that name, -1
// an unknown type (reported).
void RSDELF(std::string_view name, std::string_view type, int& status);

// The read options of FILE READ, kept for the session: whether the
// kinematics are read, and the storage size (1 to 16; a body data set gets
// storage size x 2^24 words of room).
struct ReadOptions {
  int includeKinematics = 0;
  int storageSize = 0;
};
ReadOptions& RDOPTS();

// For tests: the read options back to program start (both 0).
void resetCommandsForTest();

}  // namespace wr
