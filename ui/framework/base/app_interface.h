// ui/framework/base/app_interface.h: the framework's side of its exchange
// with the application: the framework's own data buffer "Varnik", typed
// reads and writes by Ident with a status in the application's terms, the
// undefined and validation markers, values converted to and from text by
// value type, and the requests by which a callback sets or clears
// application flags and states.
//
// Every operation selects the framework's buffer first (exact key
// matching). A field is present when its entry or its undefined marker
// ("VkUndefined_" + Ident, an INT 0) has values; the validation marker is
// the INT "VkValidate_" + Ident. Flag and state requests are the text lists
// "SetAppFlag", "ClrAppFlag", "SetAppState", "ClrAppState"; a name stands in
// at most one list of its kind (names compared ignoring case).
//
// Statuses (XsStatus, from the buffer layer's status word): 0 done, 1 no
// such key, -2 another type, -3 index out of range, -4 text truncated,
// -5 entries truncated, -99 out of memory, -90 any other failure; and -7
// illegal value type, -10 missing argument, -11 a text that does not
// convert. After each buffer call the message lines of a failure are shown
// or dropped by the XS print switch (0 Off, 1 Error, 2 All): no such key
// only with All, a warning unless Off, an error always.
//
// Value types (VkValueType): 1 Integer, 2 Real, 3 Double (INT, REA, DBL
// entries), 4 Name, 5 Filename, 6 Dirname, 7 Text (TXT entries).
//
// State block: the XS print switch and the buffer dump switch
// (resetAppInterfaceForTest()); the buffer is the data buffers' own.
// Units: none.
#pragma once

#include <span>
#include <vector>

#include "ui/framework/base/data_buffer.h"
#include "ui/framework/base/strings.h"
#include "ui/framework/base/text_lists.h"
#include "ui/framework/base/value_types.h"

namespace wr {

inline constexpr int kXsNoKey = 1;
inline constexpr int kXsOther = -90;
inline constexpr int kXsIllegalType = -7;
inline constexpr int kXsMissingArgument = -10;
inline constexpr int kXsNoConversion = -11;


// The XsStatus of the last buffer call; shows or drops the lines of its
// failure by the XS print switch and clears the status word.
int VkAiStatus();

void VkAiBegin();
void VkAiClear();
bool VkAiPresent(VkTextIn ident);
// "INT" ... "TVC"; "UND" when only the undefined marker is there; none.
VkText VkAiKeyType(VkTextIn ident);

int VkAiGetInt(VkTextIn ident, int& value);
int VkAiGetRea(VkTextIn ident, float& value);
int VkAiGetDbl(VkTextIn ident, double& value);
int VkAiGetTxt(VkTextIn ident, VkText& text);
int VkAiGetIvc(VkTextIn ident, std::vector<int>& values);
int VkAiGetRvc(VkTextIn ident, std::vector<float>& values);
int VkAiGetDvc(VkTextIn ident, std::vector<double>& values);
int VkAiGetTvc(VkTextIn ident, VkTextVec& values);
int VkAiGetLog(VkTextIn ident, int& flag);  // 1 when the INT is not 0

// Typed writes; each removes the undefined marker first.
int VkAiPutInt(VkTextIn ident, int value);
int VkAiPutRea(VkTextIn ident, float value);
int VkAiPutDbl(VkTextIn ident, double value);
int VkAiPutTxt(VkTextIn ident, VkTextIn text);
int VkAiPutIvc(VkTextIn ident, std::span<const int> values);
int VkAiPutRvc(VkTextIn ident, std::span<const float> values);
int VkAiPutDvc(VkTextIn ident, std::span<const double> values);
int VkAiPutTvc(VkTextIn ident, std::span<const VkText> values);
int VkAiPutLog(VkTextIn ident, int flag);  // stores 1 or 0

// Deletes the entry and then its undefined marker: 0, or 1 (nothing
// deleted) when there is no entry.
int VkAiDelete(VkTextIn ident);
void VkAiDefined(VkTextIn ident);        // deletes the undefined marker
int VkAiSetUndefined(VkTextIn ident);    // marker 0, entry deleted
int VkAiSetValidity(VkTextIn ident, int value);
// The validation marker's value; else -1 when the Ident is present, 0 when not.
int VkAiValidity(VkTextIn ident);
// The most rows (values) the application takes in the list field of the
// Ident, as the field's item holds it from the next buffer-to-item transfer
// on: 0 any number. VkAiRowLimit gives -1 while none was put.
int VkAiSetRowLimit(VkTextIn ident, int rows);
int VkAiRowLimit(VkTextIn ident);

// The value as text by value type: numbers in the framework's number forms;
// a Name, Filename or Dirname without leading and trailing white space (a
// Name not of the name form gives -11 with the text; an empty Name gives
// none, an empty Filename or Dirname one blank); a Text as it is. Another
// type gives -7 with an error message. -99 gives none.
VkText VkAiGetValAsText(VkTextIn ident, int type, int& status);
// The same value by value of a vector (IVC, RVC, DVC or TVC entry); -10
// for a none Ident.
VkTextVec VkAiGetVecAsText(VkTextIn ident, int type, int& status);
// Converts the text by type and writes it: -10 for a none Ident or text,
// -7 for another type, -11 when it does not convert (nothing stored).
int VkAiPutValFromText(VkTextIn ident, int type, VkTextIn text);
// The same for a vector; no texts write nothing (0); one empty or blank
// text marks the Ident undefined instead (0).
int VkAiPutVecFromTexts(VkTextIn ident, int type, std::span<const VkText> texts);

// Requests to set or clear an application flag or state (a none, empty or
// blank name does nothing).
void VkAiSetAppFlag(VkTextIn name);
void VkAiClrAppFlag(VkTextIn name);
void VkAiSetAppState(VkTextIn name);
void VkAiClrAppState(VkTextIn name);

// A name of the name form: empty, or a letter or digit followed by
// letters, digits, "_" and "-".
bool vkIsNameForm(std::string_view text);

// The debug dialog's switches: the XS print switch (0 Off, 1 Error, 2 All)
// and the buffer dump switch (0 Off, 1 before each callback, 2 after it,
// 3 both).
int vkXsPrintSwitch();
void vkSetXsPrintSwitch(int value);
int vkBufferDumpSwitch();
void vkSetBufferDumpSwitch(int value);

// For tests: the switches Off.
void resetAppInterfaceForTest();

}  // namespace wr
