// platform/case_names.h: finding a file by its name ignoring case, for
// input files that were named on a file system that ignores case (a run
// whose files are "name.gdf" and "name.fpt" asked for as "name.GDF").
//
// State: none. Units: none.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wr {

// The files the name `path` stands for when the case of its last part is
// ignored: { path } when a file of that exact name exists (it wins);
// otherwise every file (not a folder) of path's folder whose name equals
// that last part with ASCII letters compared ignoring case, sorted, each
// as path's folder text followed by the file's own name; empty when there
// is none (or the folder cannot be read). The folder part is used as given.
std::vector<std::string> osFilesIgnoringCase(std::string_view path);

}  // namespace wr
