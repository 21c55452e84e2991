// iffile/dhs/mdaccess.cpp: MARI02, MARS02, MARD02, MAWI02, MAWS02, MAWT02.
//
// All six reduce to moving a run of 8-byte words at a word position of an
// MD-file (moveWords): through the pool, directly in sectors, or in the
// in-memory array. Callers' arrays are only ever copied bytewise, so the
// same core serves integers, doubles and pairs of 4-byte values.
#include "iffile/dhs/mdaccess.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "iffile/dhs/dhs_internal.h"
#include "iffile/dhs/dhsmsg.h"
#include "iffile/dhs/pool.h"
#include "iffile/sysio/transfer.h"

namespace wr {
namespace {

using namespace dhs;

// Reads and writes runs of items in word-addressed files for six entry points that share two
// drivers. items handles 8-byte items and singles handles 4-byte values; each traces the call,
// checks the arguments, turns item address and count into a word run and hands it to moveWords. A
// driver stores the advanced address in IPT on success, while fail prints the cause and sets IERR,
// after which further calls return at once until IERR is reset. The in-memory array and the
// scratch buffers sit in one static AccessState, and the rest of the file state is in the row
// words read through rw.
enum class R { MARI02, MARS02, MARD02, MAWI02, MAWS02, MAWT02 };

const char* nameOf(R r) {
  switch (r) {
    case R::MARI02: return "MARI02";
    case R::MARS02: return "MARS02";
    case R::MARD02: return "MARD02";
    case R::MAWI02: return "MAWI02";
    case R::MAWS02: return "MAWS02";
    case R::MAWT02: return "MAWT02";
  }
  return "";
}

bool writes(R r) { return r == R::MAWI02 || r == R::MAWS02 || r == R::MAWT02; }
// MAWI02 and MAWT02 share one message layout, the others another.
bool wideForm(R r) { return r == R::MAWI02 || r == R::MAWT02; }

struct AccessState {
  std::span<std::int64_t> memory;
  std::vector<std::int64_t> words;      // word scratch of the 4-byte routines
  // Must stay apart from words: items passes this buffer to MARS02 or MAWS02 as the caller's
  // array, and those use words as scratch during the same call.
  std::array<std::int32_t, 1024> conv{};  // conversion buffer of kind-1 files
};

AccessState& state() {
  static AccessState s;
  return s;
}

DhsParams& par() { return DHSPAR(); }

// ind stays 0 until check has accepted the file number, so code that prints a Call must test it
// before it reads row words.
struct Call {
  R r;
  std::int64_t IFILE, IPT, NW;
  std::int64_t ind = 0;
  std::int64_t status = 0;  // of a failed direct transfer
};

std::string enteringLine(const Call& c) {
  // entering runs before check, so ind is still 0 and the entry trace shows 0 here; the same line
  // printed from fail after check shows the real used length.
  const std::int64_t used = c.ind ? rw(c.ind, 19) : 0;
  switch (c.r) {
    case R::MAWI02:
      return Line("     ENTERING MAWI02: ").t("IFILE=").i(c.IFILE, 4).t("  IPT=").i(c.IPT, 12).t("  NW=").i(c.NW, 10).str();
    case R::MAWT02:
      return Line("     ENTERING MAWT02: ").t("IFILE=").i(c.IFILE, 4).t("  IPT=").i(c.IPT, 12).t("  NW=").i(c.NW, 12)
          .t("  MRC=").i(used, 12).str();
    case R::MAWS02:
      return Line("     ENTERING MAWS02 : IFILE=").i(c.IFILE, 4).t(" IPT=").i(c.IPT, 15).t(" NW=").i(c.NW, 10).i(used, 15).str();
    default:
      return Line("     ENTERING ").t(nameOf(c.r)).t(" : IFILE=").i(c.IFILE, 4).t(" IPT=").i(c.IPT, 15).t(" NW=").i(c.NW, 8).str();
  }
}

// MAWI02 and MAWT02 trace from level 2, the other four from level 1.
int traceLevel(R r) { return (r == R::MAWI02 || r == R::MAWT02) ? 2 : 1; }

void entering(const Call& c) {
  if (par().IPSWMD >= traceLevel(c.r)) {
    blank();
    out(enteringLine(c));
  }
  // Independent of the entry trace: at level 1 these two routines stay silent for small counts but
  // still report large ones, NW = 10000 being the first.
  if ((c.r == R::MAWI02 || c.r == R::MAWT02) && par().IPSWMD >= 1 && c.NW > 9999) {
    blank();
    out(Line("     Large MD transfer:").t("  IFILE=").i(c.IFILE, 4).t("  IPT=").i(c.IPT, 12).t("  NW=").i(c.NW, 12).str());
    DHSERH();
  }
}

void leaving(const Call& c, std::int64_t ipt) {
  if (par().IPSWMD < traceLevel(c.r)) return;
  if (!writes(c.r)) blank();
  out(Line("     LEAVING ").t(nameOf(c.r)).t(" : IPT=").i(ipt, c.r == R::MAWI02 || c.r == R::MAWT02 ? 12 : 15).str());
}

// Prints the cause, the flag and the arguments, and sets IERR last, so the calls to TRAC02 and
// DHSERH still run with the old value. IPT is left as the caller passed it.
void fail(Call& c, std::int64_t code) {
  DhsParams& p = par();
  const bool wide = wideForm(c.r);
  // These two causes get a leading blank line even in the wide layout, which otherwise prints its
  // cause without one.
  const bool protectedLine = code == -218 || code == -219;
  auto cause = [&](const std::string& text) {
    if (!wide || protectedLine) blank();
    out("     " + text);
  };
  // With ind 0 the arguments were rejected before a row was known, so zeros stand in for the row
  // words.
  const std::int64_t ident = c.ind ? rw(c.ind, 16) : 0;
  const std::int64_t used = c.ind ? rw(c.ind, 19) : 0;
  const std::int64_t maxl = c.ind ? rw(c.ind, 15) : 0;
  switch (code) {
    case -2: cause("Error in input argument."); break;
    case -3: cause("Attempt to read outside written data."); break;
    case -4: cause("Attempt to write outside file limit."); break;
    case -5: cause("Pointer is not a sector boundary on direct transfer."); break;
    // The status shown is the one moveWords stored in the Call before it returned the code.
    case -6: cause(Line("Error status from direct transfer routine.").i(c.status, c.r == R::MAWT02 ? 12 : 8).str()); break;
    case -7:
      if (wide)
        cause(Line("Unable to increase file size. ").t("IST=").i(c.status, 12).t(" INDF=").i(ident, 12).t(" MRC=").i(used, 12)
                  .t("KMAX=").i(maxl, 12).str());
      else
        cause(Line("Error status from direct transfer routine.").i(c.status, 8).str());
      break;
    case -8: cause("Error in file control information."); break;
    case -9: cause("Unable to convert integer data."); break;
    case -218: cause(Line("File is not open. IFILE").i(c.IFILE, 4).str()); break;
    case -219: cause(Line("File is protected against writing. IFILE=").i(c.IFILE, 4).str()); break;
    default: break;
  }
  blank(wide ? 2 : 3);
  out(std::string(" *** ERROR RETURN FROM ") + nameOf(c.r) + " ***");
  if (!wide) blank();
  out(Line("     ERROR FLAG =").i(code, c.r == R::MAWS02 ? 5 : 3).str());
  if (wide)
    out(Line("     Input arguments: ").t("IFILE=").i(c.IFILE, 4).t("  IPT=").i(c.IPT, 12).t("  NW=").i(c.NW, 12)
            .t("  MRC=").i(used, 12).str());
  else
    out(enteringLine(c));
  if (p.IPSWMD > 0) {
    currentRequest().op = 3;
    TRAC02(3);
  }
  DHSERH();
  p.IERR = code;
  if (wide) leaving(c, c.IPT);
}

// Moves n words at word position p0 of the file between it and data;
// end receives the position after the last word moved (rounded up to the
// sector in direct mode). 0, or the failure code.
std::int64_t moveWords(Call& c, bool write, std::int64_t p0, std::int64_t n, void* data, std::int64_t& end) {
  // ind is a local copy because the pool branch walks it from extent to extent; c.ind stays on the
  // first row, so messages report the file the caller named.
  DhsParams& p = par();
  std::int64_t ind = c.ind;
  const std::int64_t code = rw(ind, 14);
  auto* bytes = static_cast<unsigned char*>(data);
  if (code > 0) {
    // Through the pool, extent by extent when a read (or a 4-byte write)
    // passes the end of this extent's data.
    std::int64_t pos = p0, done = 0;
    // One pass per extent. The count ends a chain of rows that leads back to itself: a run that
    // still does not fit after 100 steps gives up with the range error.
    for (int extents = 0; done < n; ++extents) {
      // A write is bounded by the maximum length, whose sign is dropped because a negative value
      // marks a protected file; a read is bounded by the used length.
      const std::int64_t limit = write ? std::llabs(rw(ind, 15)) : rw(ind, 19);
      std::int64_t here = n - done;
      // A positive row word 9 names the row of the next extent. Of the writers, MAWS02 alone may
      // go on into it.
      const bool continues = rw(ind, 9) > 0 && (write ? c.r == R::MAWS02 : true);
      if (pos + here > limit) {
        if (!continues || extents > 99) return write ? -4 : -3;
        // Example: limit 1000, pos 990 and 20 words left give 10 words here and 10 for the next
        // extent. A position already past the limit moves nothing in this extent.
        here = std::max<std::int64_t>(0, limit - pos);
      }
      if (here > 0) {
        // Positions count from 0 here, while the pool calls take word addresses from 1.
        std::int64_t ip = pos + 1;
        std::span<std::int64_t> w(reinterpret_cast<std::int64_t*>(bytes + 8 * done), static_cast<std::size_t>(here));
        const std::int64_t r = write ? IBWT02(ind, here, w, ip) : IBRD02(ind, here, w, ip);
        // A code the pool call has put in IERR is passed on; -1 covers a failure that left IERR
        // unset.
        if (r < 0) return p.IERR < 0 ? p.IERR : -1;
        done += here;
        pos += here;
      }
      if (done < n) {
        // Data of the next extent start after its first NWR words. With maximum length 1000 and
        // NWR 512, position 1000 here becomes 512 there.
        const std::int64_t maxl = std::llabs(rw(ind, 15));
        ind = rw(ind, 9);
        pos = pos - maxl + hNWR();
      }
    }
    end = p0 + n;
    return 0;
  }
  if (code < 0) {
    const std::int64_t s = -code;
    // Example: with sectors of 512 words position 1024 is accepted and 1000 gives -5.
    if (p0 % s != 0) return -5;
    if (!write && p0 + n > rw(ind, 19)) return -3;
    const std::int64_t indu = rw(ind, 16);
    // The packet whose word 11 counts the words still to be moved; the file's own row unless
    // asynchronous mode supplies another.
    std::int64_t packet = ind;
    // Word 11 above 0 means an earlier transfer has words outstanding. Asynchronous mode takes a
    // separate packet and leaves that count alone; otherwise the transfer is checked first and its
    // count cleared. A count that differs from the expected one brings a warning and the new
    // transfer goes ahead.
    if (rw(ind, 11) > 0) {
      if (p.LMASY) {
        packet = IPKT02(ind);
        if (packet < 0) return c.status = packet, -6;
      } else {
        const std::int64_t got = ICHK00(indu, indu);
        if (got < 0) return c.status = got, -6;
        if (got != rw(ind, 11)) {
          blank();
          out(std::string(" *** WARNING FROM ") + nameOf(c.r) + " ***");
          out(Line(c.r == R::MAWS02 ? "     Incomplete asynchronous transfer from MD-file"
                                    : "      Incomplete asynchronous transfer from MD-file")
                  .i(c.IFILE, 3).t(" FILE IDENTIFIER").i(indu, 8).t(" STATUS=").i(got, 8).t(" NWTR=")
                  .i(rw(ind, 11), c.r == R::MAWT02 ? 12 : 8).str());
        }
        rw(ind, 11) = 0;
      }
    }
    rw(packet, 11) = n;
    std::int64_t done = 0;
    // A transfer may move fewer words than asked, so the loop repeats for the rest. Word 11 falls
    // with it and reaches 0 on success; a failure leaves it above 0 for the next call to find.
    while (done < n) {
      currentRequest().op = write ? 4 : 5;
      currentRequest().ind = ind;
      if (p.IPSWMD != 0) TRAC02(write ? 4 : 5);
      std::span<std::int64_t> w(reinterpret_cast<std::int64_t*>(bytes + 8 * done), static_cast<std::size_t>(n - done));
      const std::int64_t r = write ? IOUT00(indu, n - done, w, p0 + done, indu) : IINP00(indu, n - done, w, p0 + done, indu);
      if (r < 1) {
        c.status = r;
        return r == -7 ? -7 : -6;
      }
      // A count larger than the remainder is cut, so done cannot pass n and word 11 cannot go
      // negative.
      done += std::min(r, n - done);
      rw(packet, 11) = n - done;
      // Updated after each part, so words written before a later failure count as used. The
      // maximum keeps a rewrite near the start from shortening the file.
      if (write) rw(ind, 19) = std::max(rw(ind, 19), p0 + done);
    }
    // Rounds up to the next sector: position 1024, 600 words and sectors of 512 end at 1624, which
    // becomes 2048, so a following transfer starts on a boundary again.
    end = (p0 + n + s - 1) / s * s;
    return 0;
  }
  // Memory mode.
  std::span<std::int64_t> mem = state().memory;
  const std::int64_t first = rw(ind, 17) + p0;
  if (!write && p0 + n > rw(ind, 19)) return -3;
  // The run must also lie inside the installed array. With no array installed the size is 0 and
  // each non-empty run fails here.
  if (first < 0 || first + n > static_cast<std::int64_t>(mem.size())) return write ? -4 : -3;
  if (write) {
    std::memcpy(mem.data() + first, bytes, static_cast<std::size_t>(n) * 8);
    rw(ind, 19) = std::max(rw(ind, 19), p0 + n);
  } else {
    std::memcpy(bytes, mem.data() + first, static_cast<std::size_t>(n) * 8);
  }
  end = p0 + n;
  return 0;
}

// Checks common to all six: 0, or the failure code.
std::int64_t check(Call& c, std::size_t room) {
  // NW = 0 passes, and the callers then return without moving IPT. The row is looked up after the
  // range test because packetOf needs a valid file number.
  if (c.IFILE < 1 || c.IFILE > hNMDF() || c.NW < 0 || c.IPT < 1 || static_cast<std::size_t>(c.NW) > room) return -2;
  c.ind = packetOf(c.IFILE);
  return 0;
}

// 8-byte items: integers (conversion for kind-1 files), doubles, words.
void items(R r, std::int64_t IFILE, std::int64_t& IPT, std::int64_t NW, void* data, std::size_t room) {
  DhsParams& p = par();
  if (p.IERR < 0) return;
  Call c{r, IFILE, IPT, NW};
  entering(c);
  if (std::int64_t code = check(c, room)) return fail(c, code);
  if (NW == 0) return;
  // Example: kind 2004 gives K = 2 and L = 4 words an item; kind 1001 gives K = 1, where integers
  // are stored as 4-byte values.
  const std::int64_t kind = rw(c.ind, 13);
  const std::int64_t K = kind / 1000, L = kind % 1000;
  const bool integers = r == R::MARI02 || r == R::MAWI02;
  // The 4-byte routine does the whole job, including the advance of IPT and error reports under
  // its own name, so nothing is left to do after it returns.
  if (integers && K == 1) {
    if (NW > 1024) return fail(c, -9);
    auto& conv = state().conv;
    auto* v = static_cast<std::int64_t*>(data);
    if (r == R::MAWI02) {
      // Values must fit in 32 bits, since the cast keeps the low half.
      for (std::int64_t i = 0; i < NW; ++i) conv[static_cast<std::size_t>(i)] = static_cast<std::int32_t>(v[i]);
      MAWS02(IFILE, IPT, NW, std::span<const std::int32_t>(conv.data(), static_cast<std::size_t>(NW)));
    } else {
      MARS02(IFILE, IPT, NW, std::span<std::int32_t>(conv.data(), static_cast<std::size_t>(NW)));
      // After a failed read the caller's array stays as it was.
      if (p.IERR >= 0)
        for (std::int64_t i = 0; i < NW; ++i) v[i] = conv[static_cast<std::size_t>(i)];
    }
    return;
  }
  if (L < 1) return fail(c, -8);
  const std::int64_t p0 = L * (IPT - 1);
  if (IPT - 1 > std::numeric_limits<std::int64_t>::max() / L || NW > std::numeric_limits<std::int64_t>::max() / L)
    return fail(c, -2);
  const std::int64_t n = L * NW;
  if (writes(r)) {
    const std::int64_t maxl = rw(c.ind, 15);
    // MAWT02 tells a protected file (negative length) from a closed one (0). For MAWI02 both end
    // in -4 below, because p0 + n is at least 1.
    if (r == R::MAWT02 && maxl < 0) return fail(c, -219);
    if (r == R::MAWT02 && maxl == 0) return fail(c, -218);
    if (p0 + n > maxl) return fail(c, -4);
  }
  std::int64_t end = 0;
  if (std::int64_t code = moveWords(c, writes(r), p0, n, data, end)) return fail(c, code);
  // Example for a pooled file: L = 4, IPT = 3 and NW = 2 move words 8 to 15, so end is 16 and IPT
  // becomes 5.
  IPT = end / L + 1;
  leaving(c, IPT);
}

// 4-byte values, two to a word.
void singles(R r, std::int64_t IFILE, std::int64_t& IPT, std::int64_t NW, void* data, std::size_t room) {
  DhsParams& p = par();
  if (p.IERR < 0) return;
  Call c{r, IFILE, IPT, NW};
  entering(c);
  if (std::int64_t code = check(c, room)) return fail(c, code);
  if (NW == 0) return;
  const bool write = r == R::MAWS02;
  // Example: IPT = 4 and NW = 4 give w0 = 1, w1 = 3 and nw = 3, with offset 4 because value 4 is
  // the second half of word 1.
  const std::int64_t w0 = (IPT - 1) / 2, w1 = (IPT + NW - 2) / 2;
  const std::int64_t nw = w1 - w0 + 1;
  const std::size_t offset = static_cast<std::size_t>(4 * ((IPT - 1) % 2));
  auto& scratch = state().words;
  // The scratch grows and is kept between calls, so it holds old data until overwritten; partial
  // therefore clears its word first.
  if (scratch.size() < static_cast<std::size_t>(nw)) scratch.resize(static_cast<std::size_t>(nw));
  auto* bytes = reinterpret_cast<unsigned char*>(scratch.data());
  const std::int64_t code = rw(c.ind, 14);
  if (code < 0 && w0 % -code != 0) return fail(c, -5);
  std::int64_t end = 0;
  if (write) {
    const std::int64_t maxl = rw(c.ind, 15);
    if (maxl < 0) return fail(c, -219);
    if (maxl == 0) return fail(c, -218);
    // A write past the maximum length is let through when a further extent exists, and moveWords
    // then splits it.
    if (w1 + 1 > maxl && rw(c.ind, 9) <= 0) return fail(c, -4);
    // Words only partly covered keep their other half (read when written
    // before, else 0).
    const std::int64_t used = rw(c.ind, 19);
    auto partial = [&](std::int64_t w, std::int64_t k) -> std::int64_t {
      scratch[static_cast<std::size_t>(k)] = 0;
      if (w >= used) return 0;
      std::int64_t e = 0;
      return moveWords(c, false, w, 1, &scratch[static_cast<std::size_t>(k)], e);
    };
    if (offset != 0)
      if (std::int64_t f = partial(w0, 0)) return fail(c, f);
    // An odd last address fills the first half of the last word, so the second half has to be
    // kept. With IPT = 4 and NW = 4 the last value is 7 and word 3 is fetched.
    if ((IPT + NW - 1) % 2 == 1 && (nw > 1 || offset == 0))
      if (std::int64_t f = partial(w1, nw - 1)) return fail(c, f);
    // Must follow both calls of partial, which would otherwise overwrite the new values in the
    // edge words.
    std::memcpy(bytes + offset, data, static_cast<std::size_t>(NW) * 4);
    if (std::int64_t f = moveWords(c, true, w0, nw, scratch.data(), end)) return fail(c, f);
  } else {
    if (code >= 0 && w1 + 1 > rw(c.ind, 19) && rw(c.ind, 9) <= 0) return fail(c, -3);
    if (std::int64_t f = moveWords(c, false, w0, nw, scratch.data(), end)) return fail(c, f);
    // Copied after the whole run has arrived, so a failed read leaves the caller's array
    // untouched.
    std::memcpy(data, bytes + offset, static_cast<std::size_t>(NW) * 4);
  }
  // A direct transfer ends on a sector, so the next address is the first value after it: end = 512
  // gives IPT = 1025.
  IPT = code < 0 ? 2 * end + 1 : IPT + NW;
  leaving(c, IPT);
}

}  // namespace

void MARI02(std::int64_t IFILE, std::int64_t& IPT, std::int64_t NW, std::span<std::int64_t> IARRAY) {
  items(R::MARI02, IFILE, IPT, NW, IARRAY.data(), IARRAY.size());
}
void MARD02(std::int64_t IFILE, std::int64_t& IPT, std::int64_t NW, std::span<double> IARRAY) {
  items(R::MARD02, IFILE, IPT, NW, IARRAY.data(), IARRAY.size());
}
void MAWI02(std::int64_t IFILE, std::int64_t& IPT, std::int64_t NW, std::span<const std::int64_t> IARRAY) {
  // The const is dropped because items takes one pointer type for both directions; in the write
  // direction this code does not store through it.
  items(R::MAWI02, IFILE, IPT, NW, const_cast<std::int64_t*>(IARRAY.data()), IARRAY.size());
}
void MAWT02(std::int64_t IFILE, std::int64_t& IPT, std::int64_t NW, std::span<const std::int64_t> IARRAY) {
  items(R::MAWT02, IFILE, IPT, NW, const_cast<std::int64_t*>(IARRAY.data()), IARRAY.size());
}
void MAWT02(std::int64_t IFILE, std::int64_t& IPT, std::int64_t NW, std::span<const double> IARRAY) {
  items(R::MAWT02, IFILE, IPT, NW, const_cast<double*>(IARRAY.data()), IARRAY.size());
}
void MARS02(std::int64_t IFILE, std::int64_t& IPT, std::int64_t NW, std::span<std::int32_t> IARRAY) {
  singles(R::MARS02, IFILE, IPT, NW, IARRAY.data(), IARRAY.size());
}
void MARS02(std::int64_t IFILE, std::int64_t& IPT, std::int64_t NW, std::span<float> IARRAY) {
  singles(R::MARS02, IFILE, IPT, NW, IARRAY.data(), IARRAY.size());
}
void MAWS02(std::int64_t IFILE, std::int64_t& IPT, std::int64_t NW, std::span<const std::int32_t> IARRAY) {
  singles(R::MAWS02, IFILE, IPT, NW, const_cast<std::int32_t*>(IARRAY.data()), IARRAY.size());
}
void MAWS02(std::int64_t IFILE, std::int64_t& IPT, std::int64_t NW, std::span<const float> IARRAY) {
  singles(R::MAWS02, IFILE, IPT, NW, const_cast<float*>(IARRAY.data()), IARRAY.size());
}

// Keeps a view and copies nothing, so the caller's storage must outlive its use by memory-mode
// files.
void installMemoryModeArray(std::span<std::int64_t> words) { state().memory = words; }

void resetMdAccessForTest() { state() = AccessState{}; }

}  // namespace wr
