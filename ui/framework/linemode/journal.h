// ui/framework/linemode/journal.h: the journal: every accepted command of a
// session written in line-mode syntax, so that the session can be replayed
// as a command file.
//
// While a command is entered the items involved push pending entries
// (VkJnlEntry, oldest first); when the command's callback has returned 0
// VkJnlWrite turns them into lines of at most 79 columns and writes them.
// Entry kinds (shared with the line-mode tokens where they meet):
//   3 a value (pushed quoted by VkJnlPushValue)    5, 6, 7 a word
//  10 "#": a command inserted into the one in hand  11 a plain line
//  12 a plain line written only outside a replacement
//  18 "LOOP" at an item   19 "END" of a loop (both written, so that a
//     replay runs the loop again)
//  21 "(" opening a value list, or without text the boundary between two
//     values   22 ")" closing it   24 a replacement start: the item's
//     kind-3 entries that follow stand for its own entries   25 a line break
// A "(" or ")" pushed as kind 6 or 7 becomes 21 or 22.
//
// File: header lines ("%% ", "%% Opened   : date  by user: ...",
// "%% Program  : ...", "%% Computer : ...", "%% "), the commands, and at the
// close "%% ", "%% Closed   : date", "%% ". Dates "dd-MMM-yyyy  hh:mm:ss"
// (local time). A new journal of a name that exists keeps the old file as
// name + ".bak" (an earlier backup replaced). Writes are flushed after each
// command. Without an open journal, pushing and building still work and
// writing writes nothing.
//
// State block: the journal file, the pending entries, the loops the file
// holds open, the installed hooks (resetJournalForTest()).
// Units: none (the journal is a held text stream).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/framework/base/strings.h"
#include "ui/framework/base/window_layer.h"

namespace wr {

inline constexpr int kJnlValue = 3;
inline constexpr int kJnlWord = 5;
inline constexpr int kJnlWord6 = 6;
inline constexpr int kJnlWord7 = 7;
inline constexpr int kJnlInsert = 10;
inline constexpr int kJnlPlain = 11;
inline constexpr int kJnlPlainOutside = 12;
inline constexpr int kJnlLoop = 18;
inline constexpr int kJnlEnd = 19;
inline constexpr int kJnlOpen = 21;
inline constexpr int kJnlClose = 22;
inline constexpr int kJnlReplace = 24;
inline constexpr int kJnlNewline = 25;
// VkJnlDrop's drop of a begun row of a value list.
inline constexpr int kJnlDropRow = -3;

struct VkJnlEntry {
  int kind = 0;
  VkText text;
  const VkMenuItem* item = nullptr;
  bool written = false;
};

// What the journal asks of the program and the item tree; installed by
// the framework (identification) and the tree (NoLog). Empty: unknown.
struct VkJnlIdentification {
  VkText module, versionId, versionDate, installation, computer, operSystem, userName;
};
struct VkJnlHooks {
  VkJnlIdentification (*identification)() = nullptr;  // read anew at each open
  bool (*noLog)(const VkMenuItem* item) = nullptr;    // the item has NoLog
  void (*opened)() = nullptr;                         // VkJnlOpen's journal is open, its header written
  // The loops that a replay of the text (a journal's lines) leaves open at
  // its end; 0 also where an END has no LOOP before it.
  int (*loopsLeftOpen)(std::string_view text) = nullptr;
};
// Installs the hooks (a copy): take vkJournalHooks(), fill your slots, install.
void installJournalHooks(const VkJnlHooks& hooks);
const VkJnlHooks& vkJournalHooks();

// Opens the journal file for the session: status beginning "new" (first
// three characters, case ignored) creates it (an existing file kept as its
// backup), any other appends to it; writes the header, then calls the
// opened hook. A journal appended to that ends inside loops (a session
// killed outright left them open) gets one END for each before the header,
// said as a warning, so that this session's commands replay at the top
// command level. 1 done; 0 when it cannot be opened or its header cannot be
// written ("Cannot open journal file: %s with status: %s" flushed as an
// error, with the reason): what reached the file of the header is cut
// back, so the file ends where it ended before.
int VkJnlOpen(VkTextIn path, VkTextIn status);
// Closes an open journal with its closing lines, then opens the path anew
// (newFile) or for appending, as VkJnlOpen does. 1 done, 0 not opened.
int VkJnlReopen(VkTextIn path, bool newFile);
// Writes the closing lines and closes; nothing when no journal is open.
// Before them, one END for each loop whose LOOP the file holds without its
// END (the journal's own record of what it wrote, whatever became of the
// pending entries), so that what a later session appends replays at the
// top command level.
void VkJnlClose();
// Closes the file as it stands (the ENDs of open loops written), without
// closing lines: the end of a session through File > Exit, which leaves
// the journal unclosed by design.
void vkJnlCloseFile();
// The session's start is complete: the journal VkJnlOpen opened stays,
// whatever ends the session.
void vkJnlKeepOpening();
// Closes the file at a stop of the program, without closing lines: as it
// stands once the start is complete (vkJnlKeepOpening), else as it was
// before VkJnlOpen (the header it appended cut off, a file it made removed,
// one it moved to the backup put back): a session that ends before its
// first command has recorded nothing.
void vkJnlCloseAtStop();
bool vkJnlIsOpen();
VkText vkJnlPath();

// Whether the file holds the LOOP of the loop at the item without its END.
bool vkJnlLoopWritten(const VkMenuItem* item);
// The loop at the item has ended without its END being journalled (the
// command path left it): when the file holds its LOOP, END is written for
// it and for each loop begun inside it still open, innermost first. 1 when
// the file did not take them (reported as VkJnlWrite reports), else 0.
[[nodiscard]] int vkJnlEndLoop(const VkMenuItem* item);

// An entry, other than the journal's own marks, plain lines and loop words,
// whose text bare would be read back as LOOP, END or "<<<"
// (vkStrIsLineWord) is kept quoted (vkJnlQuoteValue), whichever path
// pushes it: typed, a list's choice, a default, a selection, a matrix cell.
void VkJnlPush(int kind, VkTextIn text, const VkMenuItem* item);
// A value, quoted for the command language (kind 3).
void VkJnlPushValue(VkTextIn text, const VkMenuItem* item);
// A plain line (kind 11), its final newline a blank.
void VkJnlPushText(VkTextIn text);
// The boundary between two values of a list (kind 21 without text).
void VkJnlPushSeparator(const VkMenuItem* item);
// The value as the journal writes it (vkStrLineValue).
VkText vkJnlQuoteValue(VkTextIn text);

// Removes the newest entry and, going back, the further entries of its
// item, up to (not including) an insertion mark, an opening "(" or a LOOP.
void VkJnlPop();
// n > 0: n steps (each a VkJnlPop) that began at an entry other than LOOP
// and "("; 0: steps until the newest entry is a LOOP (kept) or an insertion
// mark (removed as the last step); -1: the same, also keeping an opening;
// -2: steps until an insertion mark has been removed. The first step of 0
// and -1 is always made. kJnlDropRow (-3): the newest entries one by one
// until the newest is an opening or a value boundary, a LOOP or an
// insertion mark (kept): the begun row of a value list, the rows before it
// staying.
void VkJnlDrop(int n);
bool VkJnlPending();
const std::vector<VkJnlEntry>& vkJnlEntries();

// Builds the command from the pending entries, writes it (nothing with
// suppress) and flushes the file; with drop, then removes the written
// command's entries as VkJnlDrop(0) does. 0 written (or nothing to write);
// 1 when the file did not take it ("The journal file %s could not be
// written (%s):" and the command's first line with " is not in it.",
// flushed as an error); the run is then noted as failed (vkNoteFailedRun),
// so that it does not end with exit code 0. Once a write failed, nothing
// more is written (0): the journal ends before the first command it lacks.
[[nodiscard]] int VkJnlWrite(bool suppress, bool drop);
// The first write of the journal that failed in this session: the file,
// the system's reason and the command (its first line; "END" for the end
// of a loop) that is not in it. None while every write reached the file.
struct VkJnlFailure {
  std::string file;
  std::string reason;
  std::string command;
};
const VkJnlFailure* vkJnlFailure();
// A command refused part-way that kept what it made (saved) is journalled
// after a comment line that marks it so, in one write with it:
// "% Refused part-way: <n> objects kept" ("1 object kept"). A replay of the
// journal as a command file goes on past a command so marked when it meets
// the same refusal, keeping as many objects; it stops at any other.
std::string vkJnlRefusedMark(int kept);
// The number of objects of the mark the line is (blanks around it
// ignored); 0 when the line is no such mark.
int vkJnlRefusedMarkCount(std::string_view line);
// Writes the command as VkJnlWrite(suppress, true) does, after the mark of
// its refusal part-way keeping `kept` objects; 0 written (or nothing to
// write), 1 not taken (reported).
[[nodiscard]] int vkJnlWriteRefused(int kept, bool suppress);
// The command as VkJnlWrite would write it now, without writing or marking.
std::vector<std::string> vkJnlCommandLines();
// The pending entries as an echo, flushed to the message queue as information.
void VkJnlEcho();
// The date and time now as the journal writes them (the clock of
// common/banner.h, which tests may fix).
std::string vkJnlDate();

// For tests: no journal, no entries, no hooks.
void resetJournalForTest();

}  // namespace wr
