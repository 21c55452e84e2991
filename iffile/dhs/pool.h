// iffile/dhs/pool.h: the buffer pool of the data handling system with its
// hashing table, and the buffered transfers between callers and files.
//
// Every MD-file and the CD storage are read and written in blocks of NWR
// words through one pool of buffers behind the packets and CD-array entries
// of the control area (optionally extended by a reserved memory block).
// A block with block address A of the file with packet index IND hashes to
// slot (IND + A) mod S of a table of S slots (a prime, about three slots a
// buffer): 0 no buffer, LAD exactly that buffer, -k k buffers (which ones
// is found by searching the file's ring). Each file's buffers form a ring
// at its packet in order of use, so the least recently used buffer of the
// pool is the oldest first node of the rings. Pool layout from B (W2 when
// the pool is built): B, B+1 links of the free-list head H = B+2; H the
// first extended buffer (0 none); H+1 S; H+3 .. H+S+2 slots; buffers from
// LAD = B+S+7, NWR+5 words each; the last 199 words of the area are kept
// for additional packets.
//
// Buffered transfers: short or unaligned requests go block by block through
// pool buffers; requests of at least DIRTRA words on aligned positions are
// transferred directly after reconciling with the pool. The used length
// (row word 19) is one more than the highest position written. New file
// space is cleared to IZERO when LZERO is true. With LASY true the oldest
// modified buffer of an MD-file is written behind at the end of a call.
//
// State block: the pool state (extended block, set-up flag), the access
// counter, the current request, the per-file buffer counts
// (resetPoolForTest()). Units: IW. Statuses: the routines' results
// (negative codes, listed at each), IERR as each routine says.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace wr {

// Builds the pool in the control area from W2 on; IERR = -5 when fewer than
// 3 buffers fit.
void BUOP01();
// A buffer for file IND (IBUF > 0: that buffer): a free one, else the least
// recently used one, written back first when modified. The buffer is empty
// and the last node of IND's ring. Negative: a failure (-255 a hashing
// fault, -|count| a failed write-back).
std::int64_t IBGT02(std::int64_t IND, std::int64_t IADR, std::int64_t IBUF);
// Tests the range of LEN words from file position IADR of file IND: > 0 the
// buffer holding IADR's block (LEN := 0); < 0 minus the buffer of the first
// buffered block inside the range (LEN := the words up to it); 0 none.
std::int64_t IBTS02(std::int64_t IND, std::int64_t IADR, std::int64_t& LEN);
// Checks the hashing table and the rings, prints the table's statistics;
// IERR = -204, -211 or -255 on a fault.
void HCHK02();
// Moves N buffers between the per-file counts of the owner words OLD and
// NEW (modified when > 0, clean when < 0).
void IBCN02(std::int64_t OLD, std::int64_t NEW, std::int64_t N);
// The count of modified (or clean) buffers of a file slot (MD-file number;
// the master file and the CD-file after the 25 MD-files and 25 save-files).
std::int64_t bufferCount(std::int64_t fileSlot, bool modified);
// A further packet, a copy of packet IND0's, in the words kept at the end of
// the area, inserted into IND0's ring; negative when none is free.
std::int64_t IPKT02(std::int64_t IND0);

// Reads NW words of file INDX from file word IP (from 1) into IARRAY; IP
// advances. NW, or -1 direct transfer failed, -3 a block read failed, -4
// NW < 0, -6 no buffer, -7 the file cannot be extended, -11/-12 a
// write-behind failed, -20 more than one word beyond the used length.
std::int64_t IBRD02(std::int64_t INDX, std::int64_t NW, std::span<std::int64_t> IARRAY, std::int64_t& IP);
// Writes NW words from IARRAY at file word IP; IP advances. NW, or -1, -2 a
// gap could not be cleared, -3, -4, -6, -7, -9 a negative used length,
// -11/-12, -255 a hashing fault.
std::int64_t IBWT02(std::int64_t INDX, std::int64_t NW, std::span<std::int64_t> IARRAY, std::int64_t& IP);
// Makes the block holding element JJ of CD-array IA (entry INDI) present in
// a pool buffer of INDI's ring, which becomes the current buffer; returns
// the element's place d in it (data word 3 + d), or negative.
std::int64_t IWRB01(std::int64_t IA, std::int64_t JJ, std::int64_t INDI);
// Copies N words from SRC to DST (nothing when N <= 0).
void IBCP02(const std::int64_t* SRC, std::int64_t* DST, std::int64_t N);

// Frees every buffer in the ring of file ind (finishing its write-behind;
// modified blocks written back first when writeBack): 0, or the negative
// status of a failed write (the buffer then stays in the ring).
std::int64_t releaseFileBuffers(std::int64_t ind, bool writeBack);
// Every buffer of the pool (control area first, then the extended block),
// in index order.
std::vector<std::int64_t> allBuffers();

// The buffer named current by the last IBGT02/IBTS02/IWRB01.
std::int64_t currentBuffer();
// The CD storage's next free blocks of the master file and the CD-file.
void setCdStorageCounters(std::int64_t masterBlocks, std::int64_t cdBlocks);

// For tests: pool state, counter, request and counts as at program start.
void resetPoolForTest();

}  // namespace wr
