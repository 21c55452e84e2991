// iffile/sysio/report.h: the error report of the file layer (inside
// iffile/sysio only).
//
// A report is a heading on the print unit IW, the message line handed to
// the message routine (CMSG00) and written as a print line (WRLINE), and,
// when an error number or I/O status is known, a line with its text from
// column 6 handed on and printed the same way. Lines are kept without
// trailing blanks and cut to 131 characters.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wr::sysio {

enum class Stars {
  None,         // the message line is handed on and printed as it is
  WhenPrinted,  // handed on as it is, printed with " *** " in columns 1-5
  Always,       // " *** " in columns 1-5 before it is handed on and printed
};

void report(std::string_view heading, std::string_view messageLine, Stars stars,
            const std::optional<std::string>& errorText);

// The text of a platform error number, up to its first zero character.
std::string errnoText(long long err);
// The text of a record I/O status (IOSTXT).
std::string ioStatusText(int status);

}  // namespace wr::sysio
