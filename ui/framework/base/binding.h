// ui/framework/base/binding.h: the application's field binding: the XS
// routines by which a callback reads and writes the fields of its dialog by
// Ident, the BF routines below them that work on the current data buffer
// with fixed-length texts, and the other application-callable services of
// the framework (markers, "XS New Try", the binding library's version).
//
// Idents, keys and text values are fixed-length, blank-padded texts; a key
// is used without its trailing blanks. Text results are copied into the
// caller's field, blank-padded; a longer text fills the field with its
// first characters and reports -4; text vectors report -5 with the number
// of texts cut. Vector gets write at most as many values as the caller's
// span holds; when the entry holds more, the get says so (-5). Logical
// values are integers: true -1, false 0 (stored in the buffer as 1 or 0).
//
// The XS routines work on the framework's buffer (app_interface.h) and give
// its XsStatus; the BF routines report through the status word only.
// State block: none of their own. Units: none.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/fixed_text.h"

namespace wr {

// ---- binding routines (Ident first, status last) ----
void XSGINT(std::string_view ident, int& value, int& status);
void XSGREA(std::string_view ident, float& value, int& status);
void XSGDBL(std::string_view ident, double& value, int& status);
void XSGTXT(std::string_view ident, FText text, int& status);
void XSGALT(std::string_view ident, FText text, int& status);
// -1 when the INT entry holds a non-zero value and the status is 0, else 0.
void XSGLOG(std::string_view ident, int& flag, int& status);
// The text at the 1-based index of a TVC entry (or of a TXT at index 1).
void XSGTV1(std::string_view ident, int index, FText text, int& status);
// At most capacity values (and at most the span's size) from the first on.
void XSGIVC(std::string_view ident, int capacity, std::span<int> values, int& count, int& status);
void XSGRVC(std::string_view ident, int capacity, std::span<float> values, int& count, int& status);
// Each element of texts is a field at its own length.
void XSGTVC(std::string_view ident, int capacity, std::span<std::string> texts, int& count, int& status);
// Number of values and the length of the longest text; status 1 when the
// key holds no values.
void XSGSIZ(std::string_view ident, int& count, int& length, int& status);

// Puts; on status 0 the undefined marker is removed.
void XSPINT(std::string_view ident, int value, int& status);
void XSPREA(std::string_view ident, float value, int& status);
void XSPDBL(std::string_view ident, double value, int& status);
void XSPTXT(std::string_view ident, std::string_view text, int& status);
void XSPALT(std::string_view ident, std::string_view text, int& status);
void XSPLOG(std::string_view ident, int flag, int& status);  // 1 when the lowest bit is set
// count values of the span (never more than it holds); countPut is the
// count, or 0 when the put failed.
void XSPIVC(std::string_view ident, std::span<const int> values, int count, int& countPut, int& status);
void XSPRVC(std::string_view ident, std::span<const float> values, int count, int& countPut, int& status);
// With the Ident "SetAppFlag", "ClrAppFlag", "SetAppState" or "ClrAppState"
// each text (its first 80 characters, trailing blanks cut) is set or
// cleared as an application flag or state instead of being stored.
void XSPTVC(std::string_view ident, std::span<const std::string> texts, int count, int& countPut,
            int& status);
// A logical test (-1 true, 0 false) of an action code ("ACC", "FIL",
// "PCK", "UPD"), a set application flag or state ("FLAG", "APPSTATE"), or
// the type of the entry under the argument ("IDENT", "TEXT", "TXT", "ALT",
// "LOG", "INT", or a type name such as "RVC" or "UND").
int XSTEST(std::string_view word, std::string_view argument);

// ---- other application-callable services ----
void AIUNDF(std::string_view ident, int& status);  // marks the field undefined
void AIDEFD(std::string_view ident);               // removes the undefined marker
void AIVALD(std::string_view ident, int value, int& status);
// The most values the list field (Matrix column) of the Ident takes: a row
// beyond it is refused as it is entered; 0 any number.
void XSPLIM(std::string_view ident, int count, int& status);
// Stores "XS New Try" (line-mode levels to step back); gives the status.
int AINTRY(int levels);
// The version routine of the binding library (registered as "VERSION_1").
void frameworkVersion(FText key, FText title, FText version, FText impupd, FText notes, FText date);

// ---- buffer routines on the current buffer (failures: status word) ----
void BFGINT(std::string_view key, int& value);
void BFGREA(std::string_view key, float& value);
void BFGDBL(std::string_view key, double& value);
void BFGTXT(std::string_view key, FText text);
void BFGTV1(std::string_view key, int index, FText text);  // 1-based index
// At most max values (the span's size when max is 0 or more than it), from
// the 1-based position first.
void BFGIVC(std::string_view key, int max, int first, std::span<int> values, int& count);
void BFGRVC(std::string_view key, int max, int first, std::span<float> values, int& count);
void BFGTVC(std::string_view key, int max, int first, std::span<std::string> texts, int& count);
void BFPINT(std::string_view key, int value);
void BFPREA(std::string_view key, float value);
void BFPDBL(std::string_view key, double value);
void BFPTXT(std::string_view key, std::string_view text);
void BFPIVC(std::string_view key, int count, std::span<const int> values);
void BFPRVC(std::string_view key, int count, std::span<const float> values);
void BFPTVC(std::string_view key, int count, std::span<const std::string> texts);
int BFGNVL(std::string_view key);  // number of values
int BFGTLN(std::string_view key);  // length of the longest text

}  // namespace wr
