// ui/framework/menu/builtin_menu.h: the built-in menu description, the text
// of data/menu/waverest.mnu as a table of line texts ended by a null entry.
// The build makes the table from the file (builtin_menu.cmake); the file is
// the one copy of the text.
#pragma once

namespace wr {

extern const char* const kVkBuiltinMenu[];

}  // namespace wr
