// platform/word_file.h: byte files opened by name for positioned transfers,
// the file-name services around them, and reserved memory blocks.
//
// The data handling system keeps its direct-access files as plain byte
// files addressed by offset; this layer holds the system calls behind them:
// open in one of the system's open modes, positioned read and write straight
// into the caller's storage, commit, close, existence and write-permission
// tests, removal and renaming, the system's text for an error number, a
// block of reserved memory and the memory status.
//
// Open modes (the data handling system's codes):
//   1 create, failing when the name exists; read and write
//   2 an existing file only; read and write
//   3 the file, created when missing, never truncated; read and write
//   5 create exclusively, readable and writable by the owner only; the name
//     is removed at once, so the file disappears when it is closed
//   6 an existing file only; read only
// Files created in modes 1 and 3 get permission 0666 less the user's umask.
//
// State: none. Units: none (descriptors are the system's). Errors are the
// system's error numbers (errno values); functions return -1 on failure.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace wr::wordfile {

// Opens name in the mode; the descriptor, or a negative value with err set:
// -11 no such file, -12 the name exists, -15 permission denied, -18 a
// read-only file system, -7 no space, -14 a malformed name (a folder or a
// name too long for the system), -13 could not be created otherwise, -1 any
// other failure (also a mode that is not an open mode, err EINVAL).
[[nodiscard]] int open(const std::string& name, int mode, int& err);
// Size of the open file in bytes, or -1 with err.
[[nodiscard]] std::int64_t size(int fd, int& err);
// Reads up to bytes bytes at offset into buf, repeating short reads until
// the end of the file: the bytes read (0 at or past the end), or -1 with err.
[[nodiscard]] std::int64_t readAt(int fd, void* buf, std::int64_t bytes, std::int64_t offset,
                                  int& err);
// Writes bytes bytes from buf at offset, repeating short writes: the bytes
// written (fewer only when the system stops), or -1 with err.
[[nodiscard]] std::int64_t writeAt(int fd, const void* buf, std::int64_t bytes,
                                   std::int64_t offset, int& err);
// Commits the file's data to the device; 0, or -1 with err.
[[nodiscard]] int commit(int fd, int& err);
// Closes the descriptor; 0, or -1 with err.
[[nodiscard]] int close(int fd, int& err);

// Whether a file of that name exists.
bool exists(const std::string& name);
// Whether the existing file may be written by this process (err set when not).
bool writable(const std::string& name, int& err);
// Removes the file; 0, or -1 with err.
[[nodiscard]] int remove(const std::string& name, int& err);
// Renames oldName to newName (replacing newName); 0, or -1 with err.
[[nodiscard]] int rename(const std::string& oldName, const std::string& newName, int& err);

// The system's message text for an error number.
std::string errorText(int err);

// A block of read-write memory of at least bytes bytes (rounded up to whole
// pages; bytes returns the size reserved), or nullptr when the system
// refuses. Released with releaseMemory and the size returned.
void* reserveMemory(std::size_t& bytes);
void releaseMemory(void* block, std::size_t bytes);

// Memory status in bytes; false when the system cannot say.
struct MemoryStatus {
  std::int64_t totalPhysical = 0;
  std::int64_t freePhysical = 0;
  std::int64_t pageFile = 0;       // swap space
  std::int64_t freeAddressSpace = 0;
};
bool memoryStatus(MemoryStatus& status);

}  // namespace wr::wordfile
