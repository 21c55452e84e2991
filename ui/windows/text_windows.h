// ui/windows/text_windows.h: free-standing text windows that show a
// growing, read-only text with an optional row of buttons: the Print
// window, which takes the listings that go to the screen (Clear, Stop,
// Print All, Print Selected), and the Message window, which echoes command
// lines and messages. A listing stays interruptible: each line added looks
// for a waiting press on the Stop button.
//
// The edit-control append of these windows (line feeds made CR LF, the
// text trimmed from the front to stay under a limit, scrolled to the last
// line) also serves the main window's message pane (wiEditAppend).
//
// State block: the records of at most 10 text windows, the pending button
// registrations, the Print and Message windows, the stop request and the
// bring-up and printed flags (resetWiTextWindowsForTest).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ui/framework/base/strings.h"
#include "ui/windows/port.h"

namespace wr {

struct WiTextRecord;
using WiTextAction = void (*)(WiTextRecord* record);

struct WiTextButton {
  WiHandle window = 0;
  std::string label;
  std::string tip;
  int id = 0;
  WiTextAction action = nullptr;
};

struct WiTextRecord {
  std::string name;
  std::string title;
  std::string icon;
  WiHandle owner = 0;
  WiHandle window = 0;
  WiHandle edit = 0;
  int editId = 900;
  WiHandle toolTip = 0;
  WiTextButton buttons[10];
  int columns = 80;
  int rows = 24;
  int limit = 10000;
  bool trimOff = false;
  bool trimOn = false;
  bool shown = false;
  WiRect rect{10, 10, 10, 10};
};

void WiTextSetInstance(std::intptr_t instance);
// Registers a button for the next text window; ignored for a missing label
// or action, or when 10 are pending.
void WiTextAddButton(VkTextIn label, VkTextIn tip, WiTextAction action);
WiTextRecord* WiTextNew(WiHandle owner, VkTextIn name, VkTextIn title, VkTextIn icon, int columns, int rows,
                        int limit);
void WiTextSetNoTrim(WiTextRecord* record, bool on);
void WiTextTrimOn(WiTextRecord* record);
// Makes the window, its edit control, tooltip and buttons, unless it exists.
void witextw(WiTextRecord* record);
void WiTextSetTitle(WiTextRecord* record, VkTextIn name, VkTextIn title);
void WiTextAppend(WiTextRecord* record, std::string_view text);
void WiTextRestore(WiTextRecord* record);
void WiTextArrange();
void WiTextHardcopy(WiTextRecord* record, std::string_view text);

int WiPrintWinOpen(VkTextIn title, WiHandle owner);
// A line joins the listing's batch; the batch reaches the window with the
// listing's first line, then at most every 200 ms and at wiPrintWinFlush,
// the window then holding what appending its lines one by one gives.
int WiPrintWinLine(VkTextIn text);
// The lines of the batch into the window now (the end of a command, idle
// time, a reset, a hardcopy).
void wiPrintWinFlush();
int WiPrintWinPoll();
int WiPrintWinReset();
void WiMsgWinOpen(VkTextIn title, WiHandle owner);
int WiMsgWinLine(VkTextIn text);

WiTextRecord* wiPrintWindow();
WiTextRecord* wiMessageWindow();
// Whether the Print window took output since the last call (cleared).
bool wiTakePrinted();
// Appends the text to the edit control by the text windows' rules, with
// the limit (0: none).
void wiEditAppend(WiHandle edit, std::string_view text, int limit);

void resetWiTextWindowsForTest();

}  // namespace wr
