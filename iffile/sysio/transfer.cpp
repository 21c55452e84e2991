// iffile/sysio/transfer.cpp: IOUT00/IINP00 and the pending-transfer
// protocol; the sequential record routines and IREC00.
#include "iffile/sysio/transfer.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "iffile/sysio/catalogue.h"
#include "iffile/sysio/host.h"
#include "iffile/sysio/report.h"
#include "iffile/sysio/word_io.h"
#include "platform/record_io.h"

namespace wr {
namespace {

using sysio::Stars;

// Entry words.
std::int64_t& lengthWord(std::int64_t i) { return controlWord(i); }
std::int64_t& positionWord(std::int64_t i) { return controlWord(i + 1); }
std::int64_t unitOf(std::int64_t i) { return controlWord(i + 2); }
std::int64_t sectorOf(std::int64_t i) { return controlWord(i + 3); }
std::int64_t& pending(std::int64_t i) { return controlWord(i + 5); }
std::int64_t identOf(std::int64_t i) { return controlWord(i + 6); }

const char* shortHeading(bool write) {
  return write ? " ** ERROR ** : Error detected in IOUT00 "
               : " ** ERROR ** : Error detected in IOUT00( module IINP00) ";
}
const char* longHeading(bool write) {
  return write ? " *** ERROR ***  Error detected in IOUT00 "
               : " *** ERROR ***  Error detected in IOUT00( module IINP00) ";
}

// Counts words only between IBEG00 and IWAT00: an entry at -1 stays at -1, and a k below 1 means
// that no entry counts the transfer.
void addPending(std::int64_t k, std::int64_t w) {
  if (k >= 1 && pending(k) >= 0) pending(k) += w;
}

// Common exit of a failed direct transfer: keeps the failure on the entry, prints it and gives the
// status to return. ENOSPC replaces that status with -7, so callers can tell a full device from
// other failures.
std::int64_t failed(bool write, std::int64_t entry, std::int64_t status, std::int64_t fd, std::int64_t iadr,
                    std::int64_t count, std::int64_t err) {
  noteFileLayerFailure(entry, write, err != 0 ? sysio::errnoText(err) : "status " + std::to_string(status));
  Line m("     ");
  m.t(write ? "Error status from direct access CIO write:" : "Error status from direct access CIO read:")
      .i(status, 5)
      .t(" File")
      .i(fd, write ? 10 : 5)
      .t(" Pointer")
      .i(iadr, 15)
      .t(" Length")
      .i(count, 10)
      .t(" Errno:")
      .i(err, 10);
  sysio::report(longHeading(write), m.str(), Stars::WhenPrinted, sysio::errnoText(err));
  if (err == ENOSPC) {
    *fileLayerHost().ierr = -7;
    return -7;
  }
  return status;
}

// Common body of IOUT00 and IINP00, with i already made positive. The pending count and the length
// word change only after a successful move, so a failed transfer leaves both as they were, even if
// its whole sectors were already written.
std::int64_t directTransfer(bool write, std::int64_t i, std::int64_t N, std::span<std::int64_t> BUF,
                            std::int64_t IADR, std::int64_t K) {
  if (i < 1) {
    sysio::report(shortHeading(write), Line("     INDU equal 0 ").i(i, 10).str(), Stars::WhenPrinted,
                  std::nullopt);
    return -1;
  }
  const std::int64_t nws = sectorOf(i);
  // The test for nws below 1 must come first, since it keeps the remainder from dividing by zero.
  if (nws < 1 || IADR < 0 || IADR % nws != 0) {
    sysio::report(shortHeading(write),
                  Line("     Transfer address not at start of sector : ").i(IADR, 10).str(),
                  Stars::WhenPrinted, std::nullopt);
    return -1;
  }
  // N is cut to the span here, so the whole-sector and tail sizes below can't run past the
  // caller's buffer.
  N = std::min<std::int64_t>(N, static_cast<std::int64_t>(BUF.size()));
  if (N <= 0) {
    sysio::report(shortHeading(write), "     Warning: Called with zero words", Stars::WhenPrinted,
                  std::nullopt);
    return 0;
  }
  const std::int64_t fd = identOf(i);
  std::int64_t err = 0, moved = 0;
  std::int64_t L = lengthWord(i);
  if (write) {
    // With N = 1000 and nws = 512, whole is 512 and tail is 488. The tail goes out as a second
    // write of 512 words at IADR + 512, so the result is 1024, more than the caller asked for.
    const std::int64_t whole = N / nws * nws;
    const std::int64_t tail = N - whole;
    std::int64_t r = 0;
    if (whole > 0) {
      CIORW(fd, 1, IADR, whole, BUF.first(static_cast<std::size_t>(whole)), err, r);
      // A write the system cut short (the disc filled, the file reached its
      // size limit) failed with the system's reason.
      if (r < 0 || (r < whole && err != 0)) return failed(true, i, r < 0 ? r : -1, fd, IADR, whole, err);
      moved = r;
    }
    // The tail is skipped when the whole sectors moved only in part without an error, as it would
    // otherwise leave a gap in the file. The smaller count then tells the caller how far the write
    // got.
    if (tail > 0 && moved == whole) {
      // The last sector: the caller's words, then zero words.
      std::vector<std::int64_t> sector(static_cast<std::size_t>(nws), 0);
      std::memcpy(sector.data(), BUF.data() + whole, static_cast<std::size_t>(tail) * 8);
      CIORW(fd, 1, IADR + whole, nws, sector, err, r);
      if (r < 0 || (r < nws && err != 0)) return failed(true, i, r < 0 ? r : -1, fd, IADR + whole, nws, err);
      moved += r;
    }
    if (moved == 0) return failed(true, i, -100, fd, IADR, whole + (tail > 0 ? nws : 0), err);
  } else {
    std::int64_t count = N;
    // With a length of 1000, a read of 1000 words at 512 is cut to 488. A read starting at or
    // beyond the length gives -3, and a negative length sets no bound.
    if (L >= 0 && IADR + N > L) count = L - IADR;
    if (count <= 0) return -3;
    CIORW(fd, 2, IADR, count, BUF, err, moved);
    if (moved < 0) return failed(false, i, moved, fd, IADR, count, err);
    if (moved == 0) return -3;
  }
  addPending(K, moved);
  // A negative length keeps its sign while its absolute value grows, for reads as well as writes:
  // -1 becomes -512 after 512 words at address 0. Losing the sign would make later reads stop at
  // that point.
  if (L < 0) {
    if (IADR + moved > -L) lengthWord(i) = -(IADR + moved);
  } else if (write && IADR + moved > L) {
    lengthWord(i) = IADR + moved;
  }
  return moved;
}

// Report of the sequential routines.
void sequentialFailure(const char* heading, const char* what, const char* statusText, std::int64_t iu,
                       std::int64_t s, Stars stars) {
  const std::string line = Line("     ").t(what).i(iu, 10).t(statusText).i(s, 10).str();
  sysio::report(heading, line, stars, sysio::ioStatusText(static_cast<int>(s)));
}

// Moves one record at the unit's current place and advances the position by the full nws, even
// when the buffer or the record is shorter. The position word is bookkeeping only; it doesn't
// steer the unit.
std::int64_t recordTransfer(bool write, std::int64_t i, std::span<std::int64_t> BUF) {
  const std::int64_t iu = unitOf(i);
  const std::int64_t nws = std::max<std::int64_t>(0, sectorOf(i));
  const std::int64_t p = positionWord(i);
  int s = 0;
  const std::size_t words = std::min<std::size_t>(static_cast<std::size_t>(nws), BUF.size());
  if (write) {
    s = rio::writeRecord(static_cast<int>(iu), std::as_bytes(BUF.first(words)));
  } else {
    std::vector<std::byte> rec;
    s = rio::readRecord(static_cast<int>(iu), rec);
    // Copies no more than the shorter of record and buffer. After a short record the remaining
    // words of BUF keep their old contents.
    if (s == 0) std::memcpy(BUF.data(), rec.data(), std::min(rec.size(), words * 8));
  }
  if (s != 0) {
    if (write)
      sequentialFailure(" *** ERROR ***  Error detected in ITPO00", "Error writing on unit : ",
                        ". Status is :", iu, s, Stars::WhenPrinted);
    else
      sequentialFailure(" *** ERROR ***  Error detected in ITPI00", "Error reading on unit:",
                        ". Status is:", iu, s, Stars::WhenPrinted);
    // The status is made negative whatever its sign, so it can't be taken for a word count.
    return s > 0 ? -s : s;
  }
  addPending(i, nws);
  if (write) {
    // The record just written becomes the end of the file: at position 1 with nws = 100 the length
    // is 100 and the position 101. This also shortens the length when writing resumes after a
    // rewind.
    lengthWord(i) = p + nws - 1;
    positionWord(i) = p + nws;
  } else {
    const std::int64_t pn = p + nws;
    positionWord(i) = pn;
    // Only an unknown end grows by reading: from -1, two records of 100 words give -100 and then
    // -200.
    if (lengthWord(i) < 0 && -lengthWord(i) < pn - 1) lengthWord(i) = -(pn - 1);
  }
  return nws;
}

}  // namespace

std::int64_t IOUT00(std::int64_t INDU, std::int64_t N, std::span<std::int64_t> BUF, std::int64_t IADR,
                    std::int64_t K) {
  // An INDU of 0 takes the read branch and is refused there with -1.
  return directTransfer(INDU > 0, INDU < 0 ? -INDU : INDU, N, BUF, IADR, K);
}

std::int64_t IINP00(std::int64_t INDU, std::int64_t N, std::span<std::int64_t> BUF, std::int64_t IADR,
                    std::int64_t K) {
  return directTransfer(INDU < 0, INDU < 0 ? -INDU : INDU, N, BUF, IADR, K);
}

std::int64_t IBEG00(std::int64_t INDU) {
  pending(INDU) = 0;
  return 0;
}

std::int64_t ICHK00(std::int64_t INDU, std::int64_t K) {
  // INDU only decides whether anything is pending; the count taken and cleared belongs to K, which
  // may be another entry.
  if (pending(INDU) < 0) return 0;
  const std::int64_t w = pending(K);
  pending(K) = 0;
  return w;
}

std::int64_t IWAT00(std::int64_t INDU) {
  pending(INDU) = -1;
  return 0;
}

std::int64_t ILEN00(std::int64_t INDU) {
  const std::int64_t i = INDU < 0 ? -INDU : INDU;
  // An entry at -1 is left alone, because 0 would mark a transfer as started.
  if (pending(i) >= 0) pending(i) = 0;
  const std::int64_t L = lengthWord(i);
  return L < 0 ? -L : L;
}

std::int64_t ITPO00(std::int64_t INDU, std::span<std::int64_t> BUF) {
  return recordTransfer(INDU > 0, INDU < 0 ? -INDU : INDU, BUF);
}

std::int64_t ITPI00(std::int64_t INDU, std::span<std::int64_t> BUF) {
  return recordTransfer(INDU < 0, INDU < 0 ? -INDU : INDU, BUF);
}

std::int64_t ITPR00(std::int64_t INDU) {
  const std::int64_t i = INDU < 0 ? -INDU : INDU;
  const std::int64_t iu = unitOf(i);
  const int s = rio::rewind(static_cast<int>(iu));
  if (s != 0) {
    sequentialFailure("  ** ERROR **   Error detected in ITPR00", "Error rewinding unit:", ". Status is:",
                      iu, s, Stars::Always);
    return s < 0 ? s : -s;
  }
  // Only the position goes back; the length word still describes the file until the next write.
  positionWord(i) = 1;
  return 0;
}

std::int64_t ITPB00(std::int64_t INDU) {
  const std::int64_t i = INDU < 0 ? -INDU : INDU;
  const std::int64_t iu = unitOf(i);
  const int s = rio::backspace(static_cast<int>(iu));
  if (s != 0) {
    sequentialFailure("  ** ERROR **  Error detected in ITPB00", "Error backspaceing unit:", ". Status is:",
                      iu, s, Stars::None);
    return s < 0 ? s : -s;
  }
  // One record back, but never before word 1: with nws = 100, position 201 becomes 101, and
  // position 1 stays 1.
  positionWord(i) = std::max<std::int64_t>(positionWord(i) - sectorOf(i), 1);
  return 0;
}

std::int64_t IREC00(std::int64_t op, std::int64_t unit, std::int64_t rec, std::span<std::int64_t> BUF,
                    std::int64_t N) {
  if (op != 1 && op != 2) return -999;
  // A negative N must become 0 before the cast, which would turn it into a huge unsigned count.
  const std::size_t words = N < 0 ? 0 : std::min<std::size_t>(static_cast<std::size_t>(N), BUF.size());
  int s = 0;
  if (op == 1) {
    s = rio::writeDirect(static_cast<int>(unit), static_cast<int>(rec), std::as_bytes(BUF.first(words)));
  } else {
    s = rio::readDirect(static_cast<int>(unit), static_cast<int>(rec), std::as_writable_bytes(BUF.first(words)));
  }
  if (s == rio::kEndOfFile || s == 36) return -3;
  // Other statuses keep their sign here, unlike in the sequential routines, so a failure may be
  // positive and callers must test for nonzero.
  return s;
}

}  // namespace wr
