// iffile/sysio/transfer.h: direct-access word transfer of catalogued files
// in whole sectors, the pending-transfer protocol, and record transfer,
// rewind and backspace on the units of sequential files.
//
// IOUT00 writes when INDU > 0 and reads when INDU < 0 (file identifier
// |INDU|); IINP00 is the same with the sign reversed. Transfers start at a
// word address that is a multiple of the entry's sector length NWS. A write
// that is not a whole number of sectors writes the caller's N words and
// fills the rest of the last sector with zero words (the caller's buffer is
// never read past N words). A read stops at the entry's length when that
// is known (length word >= 0). Every transfer completes before it returns;
// the pending count of entry K (-1 none pending) adds the words moved.
//
// State: none beyond the catalogue entries (catalogue.h). Units: reports on
// IW and through the message routine and the print line (host.h).
// Statuses of IOUT00/IINP00: words moved (> 0); -1 identifier < 1 or an
// address off the sector; -3 end of data (no message); -100 a write that
// moved nothing; -7 no space left on the device (also sets IERR = -7);
// another negative value: the transfer's own failure. 0 for N <= 0 (after
// a warning).
#pragma once

#include <cstdint>
#include <span>

namespace wr {

[[nodiscard]] std::int64_t IOUT00(std::int64_t INDU, std::int64_t N, std::span<std::int64_t> BUF,
                                  std::int64_t IADR, std::int64_t K);
[[nodiscard]] std::int64_t IINP00(std::int64_t INDU, std::int64_t N, std::span<std::int64_t> BUF,
                                  std::int64_t IADR, std::int64_t K);
// A transfer starts on the entry: pending count 0; gives 0.
std::int64_t IBEG00(std::int64_t INDU);
// Words moved: 0 when INDU has no transfer pending, else the pending count
// of entry K, which is then set to 0.
[[nodiscard]] std::int64_t ICHK00(std::int64_t INDU, std::int64_t K);
// The transfer of INDU is over: pending count -1; gives 0.
std::int64_t IWAT00(std::int64_t INDU);
// |length word| of |INDU|; a pending count of 0 or more becomes 0.
[[nodiscard]] std::int64_t ILEN00(std::int64_t INDU);
// One unformatted record of NWS words on the file's unit: ITPO00 writes
// when INDU > 0 and reads when INDU < 0, ITPI00 the other way round. NWS,
// or minus the I/O status.
[[nodiscard]] std::int64_t ITPO00(std::int64_t INDU, std::span<std::int64_t> BUF);
[[nodiscard]] std::int64_t ITPI00(std::int64_t INDU, std::span<std::int64_t> BUF);
// Rewinds / backspaces the unit of the sequential file: 0 or -|status|.
[[nodiscard]] std::int64_t ITPR00(std::int64_t INDU);
[[nodiscard]] std::int64_t ITPB00(std::int64_t INDU);
// One record of N words on a direct-access record unit (op 1 write, 2
// read): 0, the I/O status, -3 at the end of the file or for a record that
// does not exist, -999 for another op.
[[nodiscard]] std::int64_t IREC00(std::int64_t op, std::int64_t unit, std::int64_t rec,
                                  std::span<std::int64_t> BUF, std::int64_t N);

}  // namespace wr
