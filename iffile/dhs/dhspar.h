// iffile/dhs/dhspar.h: the data handling system's parameter block DHSPAR,
// its control area, the packet queries of MD-files, the error hook and the
// memory services.
//
// DHSPAR holds every setting the DHS routines read (print unit, print
// switches, buffer sizes, the error flag IERR). IERR is the common status of
// the whole DHS: 0 no error, negative failed; every DHS routine returns at
// once when it is negative on entry, so one failure stops all later DHS
// work until a caller resets it.
//
// Control area: one array of 8-byte words: nine header words, then the
// area of LENGT words (area word a, a = 1 .. LENGT). Header words: W1
// LENGT, W2 next free area word (after the pool is built: the first
// buffer), W3 free-list head, W4 NWR, W5 number of buffers, W6 NMDF, W7
// NSF, W8 NCDF, W9 IPL = 19, the row length. The area holds one row of 19
// words per file (MD-files, save-files, master file, CD-file, in that
// order), the 4-word entries of the CD-arrays, then the buffer pool. Row k
// covers area words 19(k-1)+1 .. 19k: its first word is the file identifier
// INDU (row words 1-7 the catalogue entry), its last word IND = 19k the
// packet index (row words 11-19 the I/O packet: 11 status, 12 write-behind,
// 13 kind, 14 block-size code, 15 maximum length, 16 file identifier,
// 17/18 ring links, 19 used length). The area is a fixed array of
// 1 000 000 words; an extended buffer block in reserved memory is reached
// as the area words beyond it (see VMAB00).
//
// State block: DhsParams and the control area (one per process;
// resetDhsParForTest()). Units: IW for all control and error lines.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace wr {

inline constexpr std::int64_t kAreaCapacity = 1000000;  // words of the fixed area
inline constexpr std::int64_t kRowLength = 19;          // IPL

struct DhsParams {
  std::int64_t IERR = 0;
  std::int64_t IW = 6;
  std::int64_t MAXSUB = 36;
  std::int64_t NWORK = 1000000;
  std::int64_t NIWORK = 1000000;
  std::array<std::int64_t, 9> IPSW{};  // IPSW01 .. IPSW09
  std::int64_t IPSWCD = 0;
  std::int64_t IPSWMD = 0;
  std::int64_t IPSWAL = 0;
  std::int64_t IPSWSA = 0;
  std::int64_t NCDA = 0;
  std::int64_t NWS = 64;
  std::int64_t NIPRL = 1;
  std::int64_t LENEXT = 0;
  std::int64_t NBYIN = 8;
  bool LMASY = false;
  bool LASY = false;
  bool LZERO = true;
  std::int64_t IZERO = 0;
  std::int64_t DIRTRA = 16000;
  std::int64_t FSAVE = 0, MEMA = 0, MEMH = 0, MEMR = 0, MEMP = 0, MEMV = 0;
  double lenextGb = 0;          // LENEXT x 2^-27, for its print line
  std::int64_t mdGiven = 0;     // number of MD-files given to OPEN00
  std::int64_t sfGiven = 0;     // number of save-files given to OPEN00
};

// The parameter block (the toolkit writes IW and the print switches directly).
DhsParams& DHSPAR();

// IOP 1 sets the parameter named CPAR to IPAR, IOP 2 returns it in IPAR
// (logicals as 1 and 0). Unknown names and options are reported on IW;
// IERR changes only when it is the parameter set.
void IDHS00(std::string_view CPAR, std::int64_t& IPAR, std::int64_t IOP);

// Total and free physical memory, page-file size and free address space,
// in words (bytes / NBYIN); status -1 when the system cannot say, else
// unchanged.
void MEMS00(std::int64_t& FREEPH, std::int64_t& TOTPH, std::int64_t& PAGEF, std::int64_t& FREEAS,
            std::int64_t& status);
// Reserves SIZE bytes of read-write memory as the extended block (once per
// process: later calls give the same block) and returns its byte distance
// OFFSET from area word 1 (0 when the system refuses); SIZE returns the
// bytes reserved.
void VMAB00(std::int64_t& SIZE, std::int64_t& OFFSET);
// The same in words.
void VMAW00(std::int64_t SIZE, std::int64_t& OFFSET);
// Releases the block at byte distance OFFSET; a failure is not reported.
void VMFR00(std::int64_t OFFSET);

// Class of MD-file IFILE (kind / 1000), words per double value (kind mod
// 1000), and the area granule (block-size code / MDPR02; 1 when that is 0;
// 0 for a file that is not open). A file number outside 1 .. NMDF sets
// IERR = -1 with the error lines and gives 0.
std::int64_t MDIP02(std::int64_t IFILE);
std::int64_t MDPR02(std::int64_t IFILE);
std::int64_t NWSI02(std::int64_t IFILE);

// Called right after every DHS error report; does nothing.
void DHSERH();

// The print module installs its line writer (WRLINE) here; until then the
// DHS's print lines go to unit 6, cut to 131 characters.
void installDhsPrintLine(void (*printLine)(std::string_view line));

// For tests: the parameter block and control area as at program start (the
// extended block released).
void resetDhsParForTest();

}  // namespace wr
