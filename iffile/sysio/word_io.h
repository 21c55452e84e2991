// iffile/sysio/word_io.h: the word-file primitives of the data handling
// system: files of 8-byte words on the platform's file descriptors.
//
// Word position p is byte offset 8p (the first word has position 0); a
// file's length counts whole words. Open modes 1 "NEW" (create, fail when it
// exists), 2 "OLD" (existing, read-write), 3 "UNKNOWN" (create when missing,
// never truncate), 5 "SCRATCH" (create exclusively with owner-only
// permission; gone once closed), 6 "READ" (existing, read only); any other
// code opens nothing. Names are fixed-length texts taken without their
// trailing blanks (the first character always counts); a name longer than
// 512 characters is refused before the platform is asked.
//
// State block: the swap-flag table, one flag per descriptor 0..99 (all 0 at
// start; resetWordIoForTest()). A descriptor above 99 has no flag: the open
// that would return one closes it again and is refused (EMFILE).
// Units: none. Statuses: results and the platform's error numbers (errno);
// none of these routines writes a message.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace wr {

// Largest count of words moved by one CIORW call (2,147,450,880 bytes).
inline constexpr std::int64_t kCioMaxWords = 0xFFFF000;
// Longest name accepted.
inline constexpr std::size_t kCioMaxName = 512;

// Opens a file: descriptor (>= 0) and its length in whole words; a
// negative descriptor with the platform's error number on failure (-1 and
// error 0 for a name over 512 characters).
void CIOOPN(std::int64_t mode, std::int64_t& err, std::int64_t& fd, std::int64_t& length,
            std::string_view name);
// Transfers count words (op 1 writes, any other reads) at word position
// pos between the file and buffer (never more than buffer holds, nor more
// than kCioMaxWords). result: whole words moved, or negative with err; a
// write the system cut short gives the words it moved with err set.
// With the descriptor's swap flag set, every 4-byte group of the bytes read
// is reversed in place (a last incomplete group as a whole group).
void CIORW(std::int64_t fd, std::int64_t op, std::int64_t pos, std::int64_t count,
           std::span<std::int64_t> buffer, std::int64_t& err, std::int64_t& result);
// Commits the file to the device: result 0, or negative with err.
void CIOCMT(std::int64_t fd, std::int64_t& err, std::int64_t& result);
// Closes the descriptor: result 0, or negative with err.
void CIOCLS(std::int64_t fd, std::int64_t& err, std::int64_t& result);
// Renames oldName to newName: 0 done; 1 no file oldName (nothing done);
// -16 the existing newName could not be removed; -17 a name over 512
// characters; -18 oldName is not writable; -1 the rename failed.
void CIORNM(std::string_view oldName, std::string_view newName, std::int64_t& err,
            std::int64_t& result);
// Sets the descriptor's swap flag (0 off, any other value on).
void CIOSWP(std::int64_t fd, std::int32_t flag);

// The platform's message text for an error number (the framework's CIOERR
// gives the same text).
std::string cioErrorText(std::int64_t err);

// For tests: all swap flags off.
void resetWordIoForTest();

}  // namespace wr
