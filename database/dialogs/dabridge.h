// database/dialogs/dabridge.h: the dialog bridges: one value moved between a
// field of the current dialog (by its Ident, through the framework's binding
// routines) and a named setting (by its key, through the settings store).
//
// A put bridge (DAP...) copies the setting's current value into the field;
// a get bridge (DAG...) reads the field into the value argument and stores
// it as the setting's current value. Toggles are integer settings 1 (on) or
// 0 (off); a stored 1 shows as on, anything else as off. An option field is
// stored as the position of its text in the caller's list of alternatives
// (from 1) minus a shift; its text is matched without regard to letter
// case, abbreviations allowed (TXFIND).
//
// State block: the value each put bridge read last and DAGALT's field text
// (resetDabridgeForTest()); a put bridge whose setting is missing puts that
// value (zero or blanks before any read). Units: none.
// Statuses: -1 the buffer holds no entry under the Ident (nothing done);
// 0 done; 1 (get bridges) the field holds no value (only its undefined
// marker); 2 any other failure of the binding routine; 3 (option bridges)
// the text matches no single alternative, or the stored number is out of
// range; 4 (DAGPTH) the path is longer than its setting holds.
#pragma once

#include <span>
#include <string_view>

#include "platform/fixed_text.h"

namespace wr {

// ---- put bridges: the setting's current value into the field ----
void DAPLOG(std::string_view ident, std::string_view key, int& status);
void DAPINT(std::string_view ident, std::string_view key, int& status);
void DAPREA(std::string_view ident, std::string_view key, int& status);
void DAPDBL(std::string_view ident, std::string_view key, int& status);
void DAPTXT(std::string_view ident, std::string_view key, int& status);
// The alternative at position stored value + shift (1 to count). Out of
// range: the report "Alternative index out of range in DAPALT" with the
// key, the position, the stored value, the shift and the list, status 3,
// the field left as it was.
void DAPALT(std::string_view ident, std::string_view key, int shift, int count,
            std::span<const std::string_view> alternatives, int& status);

// ---- get bridges: the field into the value and the setting ----
// value is cleared first (false, 0, blanks).
void DAGLOG(std::string_view ident, std::string_view key, bool& value, int& status);
void DAGINT(std::string_view ident, std::string_view key, int& value, int& status);
void DAGREA(std::string_view ident, std::string_view key, float& value, int& status);
void DAGDBL(std::string_view ident, std::string_view key, double& value, int& status);
// The field's text at value's length; a longer text is cut by the binding
// routine, which reports the cut, and its first characters are stored (the
// setting keeps 80).
void DAGTXT(std::string_view ident, std::string_view key, FText value, int& status);
// A file name or prefix: as DAGTXT, but a text longer than the setting
// holds (80 characters, trailing blanks not counted) is refused with a
// message and status 4; nothing is stored and value stays blank.
void DAGPTH(std::string_view ident, std::string_view key, FText value, int& status);
// index (out): the position found (TXFIND: 0 no match, minus the number of
// matches when several abbreviations match; 0 when the field was not read).
void DAGALT(std::string_view ident, std::string_view key, int shift, int count,
            std::span<const std::string_view> alternatives, int& index, int& status);

// For tests: the bridges' values back to program start.
void resetDabridgeForTest();

}  // namespace wr
