// ui/framework/base/text_files.h: whole text files read and written through
// a free unit of the record I/O layer, and lines written on standard output.
//
// State block: none. Units: the highest free unit from 99 down to 10, held
// only for the call.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/framework/base/strings.h"

namespace wr {

// Writes the lines (each followed by a newline) to the file, created anew
// or appended to, or to standard output for a none path. 0 done, else the
// I/O status of the open or the write.
[[nodiscard]] int vkWriteLines(VkTextIn path, bool append, std::span<const std::string> lines);
// Reads every line of the file (a line ending in CR LF without its CR). 0 done,
// else the I/O status of the open or the read.
[[nodiscard]] int vkReadLines(std::string_view path, std::vector<std::string>& lines);
// Writes the text on standard output as it is.
void vkWriteStdout(std::string_view text);

}  // namespace wr
