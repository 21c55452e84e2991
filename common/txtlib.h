// common/txtlib.h: the text module: name look-up with abbreviations, edits of
// texts in place, integers into texts, numbers read from texts, appends and
// wildcard matching.
//
// State: none. Units: none.
// Statuses (TXCTOI, TXCTOD): 0 done; -1 out of the integer range; -2 not
// integral; -3 no digit; 64 (input conversion error) for a text that is not
// a number, whose value is beyond the double range, whose exponent is beyond
// +-9999, or whose last non-blank character lies beyond position 99. A value
// below the smallest double magnitude reads as 0 with status 0 (the field is
// read as platform/edit_descriptors.h reads it).
// "Blank" means a space or a NUL unless a routine says otherwise. Real
// numbers are written into texts by common/numfmt.h.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "platform/fixed_text.h"

namespace wr {

// I/O error number given by TXCTOD/TXCTOI for a text that is not a number.
inline constexpr int kTxInputConversionError = 64;

// Index (1-based) of name among the first count entries of list, letter
// case ignored, each hyphen-separated word of an entry abbreviable; an
// exact match wins at once; otherwise the one match, or minus the number of
// matches (0 when none). At most list.size() entries are looked at.
int TXFIND(std::string_view name, std::span<const std::string_view> list, int count);
int TXFIND(std::string_view name, std::span<const std::string> list, int count);
int TXFIND(std::string_view name, std::initializer_list<std::string_view> list, int count);
// The list as count consecutive entries of entryLength characters each
// (a character array of fixed-length names).
int TXFIND(std::string_view name, std::string_view packedList, int entryLength, int count);

// Edits text in place by the first two letters of option (either case):
// U upper, LO lower, LE left-justify, R right-justify, C centre (CL... with
// an L in position 7: one to the right when the spare room is odd),
// I initial capitals, +H blanks to hyphens, -H hyphens to blanks,
// X:chars remove those characters, -T tabs to blanks; else no change.
void TXEDIT(FText text, std::string_view option);

// Writes value into text by option's first letter: C centred, R right,
// Z zero-filled right within the field length f; anything else left in the
// whole text. count: f for C/R/Z, the number of characters otherwise.
// A field length beyond the text is taken as the text's length; a number
// that does not fit its field fills the field with "*".
void TXITOC(int value, std::string_view option, FText text, int f, int& count);

// Appends add after the last non-blank character, gap blanks between
// (a negative gap counts as 0); nothing when that lies beyond the text.
void TXAPND(FText text, int gap, std::string_view add);
// The same for an integer, written left-justified.
void TXAPNI(FText text, int gap, int value);

// Integer read from text (truncated toward zero); statuses above.
int TXCTOI(std::string_view text, int& status);
// Double read from text; statuses above.
double TXCTOD(std::string_view text, int& status);

// True when the first n characters of text match the first m characters of
// pattern ("*" any run, "&" one character), case-sensitive, both without
// trailing blanks. n and m below 0 count as 0; beyond the text as its length.
bool TXMTCH(std::string_view text, int n, std::string_view pattern, int m);

// Position (1-based) of the first character that is neither space nor NUL;
// length + 1 when there is none.
int TXFNBL(std::string_view text);

}  // namespace wr
