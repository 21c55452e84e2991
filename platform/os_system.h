// platform/os_system.h: the operating-system services of the framework and
// the application beyond identity and environment (platform/os_services.h):
// storage for dynamic arrays, the clock, sleeping, the date text, byte I/O
// on file descriptors with texts of one character per word, system error
// texts, the current directory, access tests, and the running of commands.
//
// Texts of one character per word: an int per character, the character
// code in its low byte. Dynamic arrays are handed over as an offset k in
// elements from a base array of the caller: element k + 1 (1-based) of the
// base array is the first element of the storage, so base[k] in C++; an
// offset of 0 holds no storage. osElement() turns an offset back into a
// pointer. New storage is zero-filled.
//
// State block: the storage blocks handed out (by their first element) and
// the clock's first reading, one per process (resetOsSystemForTest()).
// Units: none (descriptors are the system's). Statuses: see each routine.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fixed_text.h"

namespace wr {

// ---- storage ----
// New storage of n 4-byte words; offset in words from base, 0 when storage
// runs out (or n < 1).
void OSALLI(int n, const int* base, std::int64_t& offset);
// n > 0: the block at offset resized to n 8-byte words keeping its contents
// (a new block when the offset is 0); status 0, or 9999 when storage runs
// out (block and offset stay). n <= 0: the block freed (OSFREL), status 0.
// The second argument plays no part.
void OSALLR(int n, int unused, const double* base, std::int64_t& offset, int& status);
// Frees the block at the offset (4-byte or 8-byte words) and sets the
// offset to 0; an offset that holds no block of ours only becomes 0.
void OSFREI(const int* base, std::int64_t& offset);
void OSFREL(const double* base, std::int64_t& offset);
// New storage of n bytes: its address, 0 when storage runs out.
void OSALLB(std::int64_t n, std::int64_t& address);
void OSFREB(std::int64_t address);
// The address of the argument.
std::int64_t OSADDR(const void* array);
// Copies n 4-byte words between the array and the block at address from
// its word index (1-based): direction 0 from the block into the array,
// any other from the array into the block. n is bounded by the array.
void OSCOPY(std::int64_t address, int index, std::span<int> array, int n, int direction);
// The element an offset of OSALLI / OSALLR stands for (base[offset]).
template <class T>
T* osElement(const T* base, std::int64_t offset) {
  return reinterpret_cast<T*>(reinterpret_cast<std::uintptr_t>(base) +
                              static_cast<std::uintptr_t>(offset) * sizeof(T));
}

// ---- time ----
// value := (whole seconds since the first call of OSCLCK) x 100 - value.
void OSCLCK(int& value);
// Sleeps osSleepMilliseconds(ms) milliseconds.
void OSSLEP(int milliseconds);
// What OSSLEP sleeps: 0 gives 1000, negative and above 10000 give 10000.
int osSleepMilliseconds(int milliseconds);
// The local time as "Www Mmm dd hh:mm:ss yyyy": kind 3 the date (weekday,
// month, day and year, 15 characters), 4 the time (8), 5 all 24; one
// character per word into chars (at most its size); length the number
// written, 0 for any other kind.
void OSDATE(int kind, std::span<int> chars, int& length);
// The same texts for a given time (seconds since the epoch).
std::string osDateText(int kind, std::int64_t seconds);
// Seconds since the epoch.
std::int64_t osNowSeconds();
// Milliseconds of a steady clock (for intervals only).
std::int64_t osSteadyMilliseconds();

// ---- file descriptors ----
// Opens the file (the first 79 characters of the name, one per word) for
// reading and writing, created when missing and emptied when present,
// readable and writable; the descriptor or -1.
int OSOPNW(std::span<const int> name, int length);
// The system's text for why the last OSOPNW failed ("Read-only file
// system"); empty before any failed.
std::string osOpenErrorText();
// One line from the descriptor (0 and 1 both read standard input) in
// pieces of up to 80 bytes: at most room characters stored (the rest of
// the line read and dropped), the line feed not stored, bytes of a piece
// after it dropped; ends at the line feed, end of input or an error. Gives
// the number of characters stored.
int OSRDLN(int descriptor, std::span<int> text, int room);
// Writes the low bytes of the first n words (0 and 1 both write standard
// output) in pieces of at most 80 bytes; gives n, writes nothing for n <= 0.
int OSWRTX(int descriptor, std::span<const int> text, int n);
// Writes the bytes whole, in as few system calls as the system takes (0 and
// 1 both write standard output): 0 done, else the system's error number of
// the call that failed (what follows it is not written). calls, when given,
// counts the system calls made.
int osWriteBytes(int descriptor, std::span<const char> bytes, long* calls = nullptr);
// The offset at which a descriptor of a regular file writes on; -1 for
// any other descriptor (a terminal, a pipe, a device) and on a failure.
long osFileOffset(int descriptor);
// Cuts the file of the descriptor to its first length bytes and writes on
// from there: 0 done, else the system's error number.
int osCutFile(int descriptor, long length);
// Closes the descriptor: the system's result (0, or -1).
int CIOCLF(int descriptor);
// Whether the descriptor is a terminal (false for a file or a pipe, and
// for a descriptor that is not open).
bool osIsTerminal(int descriptor);
// The system's text for the error number, at most length characters (and
// the field's size), the rest of those characters zero bytes.
void CIOERR(int error, FText field, int length);

// ---- directories and files ----
// The current directory; none when it is longer than 950 characters or
// cannot be had.
std::optional<std::string> osCurrentDirectory();
// Whether the file exists and, when asked, may be read / written.
bool osFileAccess(std::string_view path, bool read, bool write);

// ---- commands ----
// Runs a command that the user wrote (typed, in a command file, in a
// journal being replayed) through the system's command interpreter
// (/bin/sh -c) in the current directory with the program's environment
// and standard streams, and waits for its end unless noWait. Only texts the
// user wrote as commands may be given here: never a value that is data
// (argument values, field values, file names, pick results). false when it
// could not be started; its exit status is not used.
bool osRunUserCommand(std::string_view command, bool noWait);
// Runs a program without a command interpreter: words[0] is the program
// (searched on PATH when it holds no "/"), the other words its arguments,
// passed as they are (no word is interpreted); waits for its end. The exit
// status, or -1 when it could not be started (or ended by a signal).
int osRunProgram(const std::vector<std::string>& words);

// For tests: no blocks held, the clock not started.
void resetOsSystemForTest();

}  // namespace wr
