// ui/windows/services.h: the small window-side services that the text
// windows, the main window, the dialogs and the framework share: the
// printer choice and a print job on the chosen printer, the open-file and
// folder choosers, the two user-interface fonts, character and text
// measurement, rectangles, tooltips, bitmaps of owner-drawn buttons, the
// default push button, and one-line wrappers of list, combo-box and button
// operations.
//
// The printer: the choice is kept in the program's own profile (section
// "windows", key "device", the text device,driver,port), never in the
// system's default printer.
//
// State block: the two fonts, made on first use (resetWiServicesForTest).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/framework/base/strings.h"
#include "ui/framework/base/text_lists.h"
#include "ui/windows/port.h"

namespace wr {

// ---- printer ----
// The printer choice for the owner; a chosen printer is written to the
// profile as device,driver,port.
void WiSelectPrinter(WiHandle owner);
// The printer of the profile entry (default ",,,"): its device, driver and
// port, none when one of them is not given.
std::optional<WiPrinterChoice> WiProfilePrinter();
// A print job on the printer of the profile: 0 when the profile names none
// or it cannot open.
WiHandle WiPrinterDC();

// ---- choosers ----
// The filter is pairs of description and pattern separated by "|". The
// path chosen, or none when cancelled (both positions 0); lastSlash is the
// position of the last separator, extension that of the extension's point
// (0 when there is none). A path of 260 characters or more is not taken.
std::optional<std::string> WiOpenFileDialog(WiHandle owner, VkTextIn title, VkTextIn filter, VkTextIn folder,
                                            VkTextIn file, VkTextIn defaultExtension, bool mustExist,
                                            bool pathMustExist, int& lastSlash, int& extension);
// The folder chosen, with a separator appended when it has 1 to 258
// characters and does not end in one; empty when nothing was chosen.
std::string WiBrowseFolder(WiHandle owner, VkTextIn title, VkTextIn folder);

// ---- fonts and measuring ----
// "Courier New" 8 points (7 on a large screen of 120 dots per inch) and
// "MS Sans Serif" 8 points (9 on a large screen), made once.
const WiFont& wiFixedFont();
const WiFont& wiVarFont();
// "C" the fixed font, "S" the system fixed font, "A" the ANSI fixed font;
// another letter changes nothing.
void WiSetFixedFont(WiHandle window, char kind);
// "V" the variable font, "S" the system font, "A" the ANSI variable font.
void WiSetVarFont(WiHandle window, char kind);
// Width = extent of "abcdefghIJKLMNOP" / 16, height = its extent's height;
// from the text metrics when the extent cannot be had.
void WiCharSize(WiHandle window, int& width, int& height);
int WiTextWidth(WiHandle window, VkTextIn text);
int WiLargeFonts(WiHandle window);
int WiEditVisibleLines(WiHandle edit);
int WiLButtonPending(WiHandle window);

// ---- rectangles ----
WiRect WiDesktopRect();
void WiCentreRect(WiRect& r, const WiRect& in);
void WiClampRect(WiRect& r);
void WiMoveRect(WiRect& r, int x, int y);

// ---- tooltips and bitmaps ----
WiHandle WiToolTipNew(WiHandle owner, bool always, bool prefix);
void WiToolTipAdd(WiHandle tip, WiHandle control, VkTextIn text, bool centre);
void WiBitmapSize(WiHandle bitmap, int& width, int& height);
// Draws the selected bitmap while the button is selected (when there is
// one), else the bitmap; 1.
int WiOwnerDrawBitmap(const WiEvent& draw, WiHandle bitmap, WiHandle selected);

// ---- the default push button ----
int WiGetDefId(WiHandle dialog);
void WiSetDefButton(WiHandle dialog, WiHandle control);

// ---- control wrappers ----
int WiEditLineCount(WiHandle edit);
VkText WiGetText(WiHandle window);
void WiListAdd(WiHandle list, VkTextIn text);
void WiListClear(WiHandle list);
void WiListDelete(WiHandle list, int index);
VkText WiListGetText(WiHandle list, int index);
void WiListInsert(WiHandle list, int index, VkTextIn text);
int WiListNextSel(WiHandle list, int start);
VkTextVec WiListSelTexts(WiHandle list, int& count);
int WiListIsSel(WiHandle list, int index);
int WiListSelCount(WiHandle list);
void WiListSetSel(WiHandle list, int index, bool on);
int WiListCount(WiHandle list);
void WiListShow(WiHandle list, int rows, int top);
void WiListReplace(WiHandle list, int index, VkTextIn text);
void WiListSetCur(WiHandle list, int index);
void WiListSelectText(WiHandle list, VkTextIn text);
int WiListGetCur(WiHandle list);
void WiComboAdd(WiHandle combo, VkTextIn text);
void WiComboClear(WiHandle combo);
int WiComboGetCur(WiHandle combo);
int WiComboCount(WiHandle combo);
void WiComboSetCur(WiHandle combo, int index);
int WiButtonGetCheck(WiHandle button);
void WiButtonSetCheck(WiHandle button, int on);

// For tests: the fonts made again.
void resetWiServicesForTest();

}  // namespace wr
