// platform/file_control.h: locking, syncing and cutting the file of a unit; locks by
// name; exclusive creation, publication and removal of files by name.
//
// The database holds such a lock on its file while it is open, so that a
// second session cannot open (and "repair") the same file under the first.
// A lock belongs to the open file description: closing the unit releases it.
// Stateless.
#pragma once

#include <string>
#include <string_view>

namespace wr {

// Whether a file of that name exists and is not a regular file (a pipe, a
// device, a folder; a link counts as what it names). The files a session
// writes by name refuse such a file rather than wait in its open (a pipe
// waits for a reader) or move it aside as a backup.
bool notRegularFile(const std::string& name);
// The reason given for it.
inline constexpr std::string_view kNotRegularFileText = "not a regular file";

// Takes the exclusive lock of the unit's file without waiting; true when it
// is held now (or the unit has no file descriptor to lock), false when
// another open description holds it.
bool lockUnitExclusive(int unit);
// Whether another open description holds the lock of lockUnitExclusive on
// the file of that name (false when there is no such file, or it is not a
// regular file: the look never waits in its open).
bool fileLockHeld(const std::string& name);
// Releases a lock taken with lockUnitExclusive.
void unlockUnit(int unit);
// Forces what was written to the unit's file onto the disk: 0, 26 when the
// unit has no file, 38 when the system refuses.
[[nodiscard]] int syncUnit(int unit);
// Cuts the unit's file to its first `bytes` bytes when it is longer: 0, 26
// when the unit has no file, 38 when the system refuses.
[[nodiscard]] int cutUnit(int unit, long long bytes);

// Creates an empty file of that name, readable and writable by its owner
// only, failing when the name exists already. 0 created, 1 the name exists,
// -1 any other failure (the system's reason in `reason` when given).
[[nodiscard]] int createFileExclusive(const std::string& name, std::string* reason = nullptr);
// Removes the file of that name when there is one.
void removeFileIfPresent(const std::string& name);

// The lock of a file by its name, held by one session at a time: an
// exclusive lock on the lock file `lockFile` (created when missing), taken
// without waiting. It exists before the file it guards does, so that it can
// be held while that file is created or renamed. A handle >= 0 holds it;
// -1: another session holds it; -2: the lock file cannot be had.
[[nodiscard]] int lockByName(const std::string& lockFile);
// Releases the lock and removes the lock file (unless another session has
// made a new one under that name meanwhile).
void unlockByName(int handle, const std::string& lockFile);
// Gives the lock up the way an ending process does, leaving the lock file.
void dropLockByName(int handle);
// Makes the file `from` visible under the name `to` in one step; a file
// that had the name `to` stays as `backup` (an earlier backup is replaced).
// 0 done; -1 failed, `to` unchanged.
[[nodiscard]] int publishFile(const std::string& from, const std::string& to,
                              const std::string& backup);
// Forces the entries of the folder that holds the file `name` (a rename
// into it) onto the disk: 0, 26 when the folder cannot be opened, 38 when
// the system refuses.
[[nodiscard]] int syncFolderOf(const std::string& name);

}  // namespace wr
