// iffile/dhs/cdarray.h: the CD-arrays of the data handling system's CD
// storage: numbered word arrays (1 .. NCDA, at most 200) addressed by word
// number from 1, kept in blocks of the CD-file and read and written through
// the buffer pool; and the stack-like reservation of space inside them.
//
// Entry of CD-array k: the 4 control-area words ending at E = IND_CD + 4k
// (IND_CD the CD-file's packet index): E-3 the CD-file's identifier, E-2/E-1
// the ring of the buffers holding its blocks, E its length (the highest word
// number written). A block holds three control words (the first: the number
// of its first array word) and NWR - 3 array words. Word 10 of CD-array 10
// holds T0, the table of first free words: word T0 + k - 1 is the first
// free word of CD-array k.
//
// State block: IND_CD and the transfer mode (resetCdArrayForTest()).
// Units: IW. Statuses in IERR: -2 wrong arguments, -3 reading beyond the
// written length / no room / a release beyond the first free word, -4
// writing beyond the CD-file's limit, -1 any other failure. Every routine
// returns at once when IERR < 0 on entry (IACD03 then gives its last value).
#pragma once

#include <cstdint>
#include <span>

namespace wr {

// Word IP of CD-array IA (0 on failure).
std::int64_t ICDR00(std::int64_t IA, std::int64_t IP);
// Words IP .. IP+NW-1 of CD-array IA into ARRAY; IP advances by NW.
void NCDR01(std::int64_t IA, std::int64_t& IP, std::int64_t NW, std::span<std::int64_t> ARRAY);
// ARRAY into words IP .. IP+NW-1, extending the array; IP advances by NW.
void NCDW01(std::int64_t IA, std::int64_t& IP, std::int64_t NW, std::span<const std::int64_t> ARRAY);
// Sets words IP .. IP+NW-1 of CD-array IARR to ICD (in chunks of 300).
void CDAC01(std::int64_t IARR, std::int64_t& IP, std::int64_t NW, std::int64_t ICD);
// Reserves NW words at the first free word of CD-array IARR; that word.
std::int64_t IACD03(std::int64_t IARR, std::int64_t NW);
// Gives back the NW words at IP when they are the last ones reserved.
void RECD03(std::int64_t IARR, std::int64_t IP, std::int64_t NW);
// Words still available to CD-array IARR from word IP on.
std::int64_t CDRM03(std::int64_t IARR, std::int64_t IP);

// The written length of CD-array IA; -1 when there is no such array.
std::int64_t cdArrayLength(std::int64_t IA);

// Set by the CD storage's start-up: the CD-file's packet index.
void setCdFilePacket(std::int64_t indCd);
std::int64_t cdFilePacket();

// For tests: the state block as at program start.
void resetCdArrayForTest();

}  // namespace wr
