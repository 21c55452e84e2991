// iffile/dhs/startup.h: the start-up of the data handling system: the file
// lists checked, the files opened with one I/O packet each, the buffer
// pool built, the allocation accounts opened; the version text.
//
// The toolkit's start-up calls OPEN00 once per session with 30 CD-arrays,
// one MD-file on unit 12 (block-size code 1), no save-files, block size 0
// (the default), master file on unit 10 and CD-file on unit 11; before the
// call it sets IW and all four print switches to -1.
//
// State: the control area and DHSPAR (dhspar.h); the version text is read
// from the library's version record installed as "VERSION_4". Units: IW;
// the MD-files', save-files' and CD storage's units as given. Statuses in
// IERR: OPEN00 -1 a step failed, -2 NCDA outside 0..200 (or an MD-file unit
// with fewer than 10 CD-arrays), -3 NMDF outside 0..25, -4 NSF outside
// 0..25, -5 block size not in 1 .. LENGT-1, -6 a bad save-file record
// length, -8 a negative CD storage unit; the steps' own codes as listed at
// each.
#pragma once

#include <cstdint>
#include <span>

#include "platform/fixed_text.h"

namespace wr {

inline constexpr std::int64_t kMaxCdArrays = 200;
inline constexpr std::int64_t kMaxMdFiles = 25;
inline constexpr std::int64_t kMaxSaveFiles = 25;

// NSF < 0 asks for restart mode (made positive in place); NWR <= 1 takes the
// parameter NWR and returns it. MNWSR(NSF) save-file record lengths,
// MNWS(NMDF) block-size codes, MCDFU(2) master-file and CD-file units (0 in
// either: no CD storage), MMDFU(NMDF) MD-file units (0: a packet only; > 0
// also an allocation account), MSFU(NSF) save-file units. Arrays shorter
// than their counts are refused like counts out of range.
void OPEN00(std::int64_t NCDA, std::int64_t NMDF, std::int64_t& NSF, std::int64_t& NWR,
            std::span<const std::int64_t> MNWSR, std::span<const std::int64_t> MNWS, std::span<const std::int64_t> MCDFU,
            std::span<const std::int64_t> MMDFU, std::span<const std::int64_t> MSFU);
// MD-files (-1 not established, -2 fewer than 3 buffers, -3 on tape, -6
// code 0 for a file with a unit); MAXL(i) the maximum length of file i.
void MDOP00(std::int64_t NMDF, std::int64_t NWR, std::span<const std::int64_t> MNWS, std::span<const std::int64_t> MMDFU,
            std::span<std::int64_t> MAXL);
// Save-files (-1 not established).
void SAOP00(std::int64_t NSF, std::span<const std::int64_t> MNWSR, std::span<const std::int64_t> MSFU);
// CD storage and the CD-array entries; NCDA < 0: restart mode (-1 not
// established, -2 fewer than 3 buffers, -3 master file too short, -4 on
// tape, -7 the master file's blocks not written).
void CDOP00(std::int64_t NCDA, std::int64_t NWR, std::span<const std::int64_t> MCDFU);
// The version text: "VALDOR ", version (7), "/", date (11), "/SP" or "/DP".
void VERS00(FText text);
// The control-information header of each new MD-file.
void MDHD00(std::int64_t NWR, std::span<const std::int64_t> MMDFU, std::span<const std::int64_t> MAXL);

}  // namespace wr
