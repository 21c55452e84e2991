// common/numfmt.h: reals and doubles written into texts, "Pretty" or through an explicit edit.
//
// TXRTOC (reals) and TXDTOC (doubles) write a number into text in the form
// "Pretty" (any form beginning with "P": the shortest readable general form
// with the given significant digits, trailing zeros of the fraction and a
// zero exponent "E+00" removed) or through one explicit F, E or G edit in
// parentheses, such as "(F7.3)", "(E10.3)" or "(1PE10.3)" (width at most
// 24 for TXRTOC, 30 for TXDTOC). The number is then justified in the first
// q characters of text: justification "C..." centres, "R..." right-aligns
// (r = q), anything else left-aligns (r = the number's length).
//
// digits: significant digits for "Pretty"; 0 gives 6 (TXRTOC) or 11
// (TXDTOC); at most 35.
// r (out): characters used. A form that cannot be applied (not "Pretty",
// not a valid F/E/G edit, or too wide) gives q "*" and r = q; a value too
// large for the edit's width gives its width in "*", justified like a
// number; a number longer than q right-aligned or centred gives q "*".
// Nothing is written beyond the text's own length, and r never exceeds it.
//
// No state block; uses no units; no status.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/fixed_text.h"

namespace wr {

void TXRTOC(float value, std::string_view justification, std::string_view form, int digits, FText text,
            int q, int& r);
void TXDTOC(double value, std::string_view justification, std::string_view form, int digits, FText text,
            int q, int& r);

// Two reals in the "Pretty" form with as many significant digits (6 to 9)
// as it takes to show them apart when they differ (9.81 and 9.80665).
std::pair<std::string, std::string> prettyApart(float a, float b);

}  // namespace wr
