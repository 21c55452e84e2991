// ui/framework/tty/tokens.h: splitting a line-mode command line into
// tokens (VkTtyToken, ui/framework/items/item_tty.h).
//
// The splitter only reads: an operating-system command ("!" to the end of
// the line) and a calculator expression ("$" ... "$") come back as tokens
// of their own, and the interpreter decides what to do with them.
//
// Stateless.
#pragma once

#include <string_view>
#include <vector>

#include "ui/framework/items/item_tty.h"

namespace wr {

// Reads the next token of the text from the cursor (white space skipped)
// and moves the cursor behind it; the end of the text gives kind 0. A
// quoted text without its closing quote sets missingQuote (the token takes
// the rest of the line).
VkTtyToken VkTtyNextToken(std::string_view text, std::size_t& cursor, bool& missingQuote);

// Every token of the line, up to (not including) the end of line.
std::vector<VkTtyToken> vkTtySplitLine(std::string_view line);

// The loops that reading the text (lines of line-mode input, such as a
// journal) as a command file leaves open at its end: its LOOP tokens less
// its END tokens, a line ending in "\" joined to the next as line mode
// joins it. 0 when an END comes where no LOOP is open (the text is not
// read as a whole).
int vkTtyLoopsLeftOpen(std::string_view text);

}  // namespace wr
