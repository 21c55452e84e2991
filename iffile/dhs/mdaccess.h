// iffile/dhs/mdaccess.h: word access to MD-files: integers, 4-byte values,
// doubles and untyped words at an item address.
//
// An MD-file is a sequence of 8-byte words. For 8-byte items (MARI02,
// MARD02, MAWI02, MAWT02) item IPT (from 1) occupies L words from word
// position L (IPT - 1), L being the file's kind word mod 1000; 4-byte
// values (MARS02, MAWS02) lie two to a word: value IPT in word (IPT-1)/2,
// its first four bytes when IPT is odd, its last four when even. Files of
// kind 1xxx keep their integers as 4-byte values (converted here, at most
// 1024 a call). The block-size code decides the transfer: positive through
// the buffer pool, negative directly in sectors of |code| words, 0 in the
// toolkit's in-memory array. On success IPT advances past the items moved.
//
// State block: the in-memory array of memory mode (installed by the
// toolkit) and the conversion buffers (resetMdAccessForTest()).
// Units: IW. Statuses in IERR: -1 the pool transfer failed, -2 a wrong
// argument, -3 a read beyond the used length, -4 a write beyond the maximum
// length, -5 a direct transfer off a sector, -6 a direct transfer failed,
// -7 the file cannot be extended, -8 bad control information (item length
// below 1), -9 more than 1024 integers of a kind-1 file, -218 the file is
// not open, -219 the file is protected against writing. Every routine does
// nothing when IERR < 0 on entry.
#pragma once

#include <cstdint>
#include <span>

namespace wr {

void MARI02(std::int64_t IFILE, std::int64_t& IPT, std::int64_t NW, std::span<std::int64_t> IARRAY);
void MARS02(std::int64_t IFILE, std::int64_t& IPT, std::int64_t NW, std::span<std::int32_t> IARRAY);
void MARS02(std::int64_t IFILE, std::int64_t& IPT, std::int64_t NW, std::span<float> IARRAY);
void MARD02(std::int64_t IFILE, std::int64_t& IPT, std::int64_t NW, std::span<double> IARRAY);
void MAWI02(std::int64_t IFILE, std::int64_t& IPT, std::int64_t NW, std::span<const std::int64_t> IARRAY);
void MAWS02(std::int64_t IFILE, std::int64_t& IPT, std::int64_t NW, std::span<const std::int32_t> IARRAY);
void MAWS02(std::int64_t IFILE, std::int64_t& IPT, std::int64_t NW, std::span<const float> IARRAY);
void MAWT02(std::int64_t IFILE, std::int64_t& IPT, std::int64_t NW, std::span<const std::int64_t> IARRAY);
void MAWT02(std::int64_t IFILE, std::int64_t& IPT, std::int64_t NW, std::span<const double> IARRAY);

// The toolkit's in-memory word array of memory mode (block-size code 0):
// row word 17 of a file in memory mode is the index of its first word.
void installMemoryModeArray(std::span<std::int64_t> words);

// For tests: no in-memory array, conversion buffers cleared.
void resetMdAccessForTest();

}  // namespace wr
