// results/import/rsinput.h: the names of the input files of FILE READ (a
// results file, the files of a WAMIT run), which may come from a file
// system that ignores case: "box.oif" read as "box" + ".OIF", "name.gdf"
// as "name" + ".GDF". Only these files are found ignoring case; the
// database, the journal, command files and every file the program writes
// keep their exact names.
//
// State block: the count of names refused (rsInputRefusals). Units: none.
#pragma once

#include <string>

namespace wr {

// The file to open for the input file `file`: itself when it exists, else
// the one file of its folder whose name equals it ignoring case (file is
// then that name); unchanged when there is none, so that the open fails
// as before. When more than one file fits, they are named in a message
// (severity 2), the refusal is counted and the result is false.
bool rsInputFile(std::string& file);
// Whether a file fits the name, exactly or ignoring case (one or more).
bool rsInputExists(const std::string& file);
// The names refused so far in this process: a conversion that met one
// while it went on fails as a whole.
int rsInputRefusals();

}  // namespace wr
