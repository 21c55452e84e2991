// common/text_helpers.h: the smallest text and unit helpers of the utility module.
//
// Lengths and case of fixed-length texts, packed texts (four 7-bit
// characters per word, first character in the highest byte), an integer
// written into a text field, splitting a terminated text into lines, the
// remembered pair of standard units, the CPU clock, the end of the program
// and four fixed hooks (wind-up, walkback, terminal size, identification).
//
// State: the standard-units block (input unit, output unit; 5 and 6 at
// program start), reset by resetTextHelpersForTest().
// Units: WINDUP and WALK write to the standard output unit (STDUNT).
// Statuses: none; no routine here reports an error.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fixed_text.h"

namespace wr {

// Used length: position of the last character that is neither blank nor
// NUL; 0 when there is none. LSTNBL gives the same value.
int TRMLEN(std::string_view text);
int LSTNBL(std::string_view text);
// Position (1-based) of the first character that is neither blank nor NUL;
// -1 when there is none.
int FSTNBL(std::string_view text);
// Length without trailing blanks; a NUL counts as an ordinary character.
int TRMBLK(std::string_view text);
// Letters a to z become A to Z in place; every other byte stays.
void UPCASE(FText text);

// Packs text into words[0 .. nwords-1], four characters per word, the first
// in the highest byte, low 7 bits of each; positions past the text count as
// blanks. Returns the last word packed, 0 when nwords <= 0. At most
// words.size() words are written.
int PACK4C(std::span<int> words, std::string_view text, int nwords);
// PACK4C keeping every bit of each byte: for texts that are data (a
// description, a title), which UNPK4C gives back byte for byte.
int packBytes(std::span<int> words, std::string_view text, int nwords);
// Blanks text, then unpacks min(nwords, (length-1)/4+1) words into it, each
// giving its bytes from the highest to the lowest; bytes past the end of the
// text are dropped. No masking is done.
void UNPK4C(FText text, std::span<const int> words, int nwords);

// Writes value right-aligned into text(first:last) (1-based, inclusive).
// A value that does not fit, or a width over 99, fills the field with "*".
// Positions of the field outside the text are not written.
void NUMFLD(FText text, int first, int last, int value);

// Length of one line given by LINSPL.
inline constexpr int kLinsplWidth = 125;
// Splits ctext (up to its first NUL) at line feeds into lines of 125
// characters (blank-padded, a longer line cut). A last piece without a line
// feed after it is not stored. lines is replaced; nlines = lines.size().
void LINSPL(std::string_view ctext, std::vector<std::string>& lines, int& nlines);

// Option 1 stores the two unit numbers, option 2 returns them; any other
// option does nothing.
void STDUNT(int option, int& input, int& output);
// t := (CPU seconds of the process x 100, truncated) - t.
void CPUTIM(int& t);
// The number of lines of the terminal screen: always 0 (not known).
void SCRLIN(int& n);
// Identification hook after a dump or plot file is written: does nothing.
void PUTIDN(std::string_view option, std::string_view ident, std::string_view name1,
            std::string_view name2);
// Ends the program with the exit code: runs the stop actions, closes every
// unit, then OSEXIT(code). Does not return.
[[noreturn]] void ENDPRG(int code);
// Writes " ***** WINDUP DUMMY ROUTINE CALLED" to the standard output unit.
void WINDUP();
// Writes the six-line walkback notice to the standard output unit.
void WALK();

// For tests: standard units back to 5 and 6.
void resetTextHelpersForTest();

}  // namespace wr
