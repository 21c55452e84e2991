// platform/file_control.h: locking and syncing the file of a unit; exclusive
// creation and removal of files by name.
//
// The database holds such a lock on its file while it is open, so that a
// second session cannot open (and "repair") the same file under the first.
// A lock belongs to the open file description: closing the unit releases it.
// Stateless.
#pragma once

#include <string>

namespace wr {

// Takes the exclusive lock of the unit's file without waiting; true when it
// is held now (or the unit has no file descriptor to lock), false when
// another open description holds it.
bool lockUnitExclusive(int unit);
// Releases a lock taken with lockUnitExclusive.
void unlockUnit(int unit);
// Forces what was written to the unit's file onto the disk: 0, 26 when the
// unit has no file, 38 when the system refuses.
[[nodiscard]] int syncUnit(int unit);

// Creates an empty file of that name, readable and writable by its owner
// only, failing when the name exists already. 0 created, 1 the name exists,
// -1 any other failure.
[[nodiscard]] int createFileExclusive(const std::string& name);
// Removes the file of that name when there is one.
void removeFileIfPresent(const std::string& name);

}  // namespace wr
