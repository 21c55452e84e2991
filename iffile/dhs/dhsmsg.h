// iffile/dhs/dhsmsg.h: the data handling system's message routines, its
// transfer trace and its store of byte-order modes.
//
// All output goes to the DHS print unit IW. The trace writes a table line
// per buffered transfer only when the print switches ask for it (|IPSWMD|
// or |IPSWCD| 3 and above; the sign does not matter), and always after an
// error in a transfer (operation 3), with a header before every 25th line.
// Operations: 1 "IBWT", 2 "IBRD", 3 "IERR", 4 "MAWT", 5 "MARD", 6 "FLSH",
// 7 "IAWT", 8 "IARD", 9 "ICHK"; the current one is the current request's
// (dhs_internal.h).
//
// Byte-order modes, one per file number 1..100 (the file's row; -2 at
// start, undetermined): 1 swapped (set from outside), 2 swapped (detected
// at opening), other negative values native. A mode of 1 or more means the
// file may only be read. File numbers outside 1..100 have no mode: storing
// one does nothing and they read as native (-2).
//
// State block: the trace counters and the byte-order modes
// (resetDhsMsgForTest()). Units: IW. No statuses; IERR is left alone.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace wr {

// " ROUTINE CMSG00 CALLED:" then one blank and the text, on IW.
void CMSG00(std::string_view TEXT);
// One blank and the 120 characters of TEXT, then " ROUTINE MSGA00 CALLED:"; 0.
std::int64_t MSGA00(std::string_view TEXT);
// Reports, as CMSG00 does, the characters of the first (N-1)/4 words of
// WORDS (at most 15; four characters each, first character in the word's
// first byte).
void CMSW00(std::int64_t N, std::span<const std::int32_t> WORDS);
// " DUMMY ROUTINE MSGW00 CALLED:"; 0.
std::int64_t MSGW00();
// Trace entry with the call's own code OP.
void TRAC02(std::int64_t OP);
// VALUE != 0 stores VALUE as the mode of file number N and returns it;
// VALUE = 0 returns the stored mode.
std::int64_t SWAP00(std::int64_t VALUE, std::int64_t N);

// For tests: trace counters back to 0, every mode -2.
void resetDhsMsgForTest();

}  // namespace wr
