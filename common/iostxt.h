// common/iostxt.h: the texts of the I/O status numbers.
//
// IOSTXT turns an I/O status of the record I/O layer (platform/record_io.h)
// into a line of the I/O error text table: the number right-aligned in six
// characters, a colon and the text, for example "    29:FILE NOT FOUND".
// A number without a line gives "OPERATING SYSTEM MESSAGE NO.:" with the
// number in columns 31 to 36 when the text holds at least 36 characters.
//
// Stateless; uses no units; returns no status.
#pragma once

#include <string>
#include <string_view>

#include "platform/fixed_text.h"

namespace wr {

// text is blanked, then receives the table line of ierr (cut to its length).
void IOSTXT(int ierr, FText text);

// The reason a message gives for a failed transfer: the system's text when
// there is one, else the table line of ierr without its blanks.
std::string ioReason(int ierr, std::string_view system);

}  // namespace wr
