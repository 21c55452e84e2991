// iffile/dhs/cdarray.cpp: ICDR00, NCDR01, NCDW01, CDAC01, IACD03, RECD03,
// CDRM03.
#include "iffile/dhs/cdarray.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <string>

#include "iffile/dhs/dhs_internal.h"
#include "iffile/dhs/pool.h"

namespace wr {
namespace {

using namespace dhs;

// Copies words between callers' arrays and the numbered CD-arrays through the pool's buffers, and
// reserves space inside those arrays like a stack. The reading and writing routines all end in
// transfer, which finds or fetches each block; ncdr serves both directions and learns which one
// from a flag that NCDW01 sets just before calling it. The reservation routines keep their
// first-free pointers in CD-array 10, reading them with ICDR00 and storing them with NCDW01. The
// CD-file's packet index is shared state and must be set through setCdFilePacket first, since
// transfers return -2 until then.
struct CdState {
  std::int64_t indCd = 0;
  bool writeMode = false;
  std::int64_t lastIacd = 0;
};

CdState& state() {
  static CdState s;
  return s;
}

DhsParams& par() { return DHSPAR(); }

// The index returned serves both as ring head and as the address of the length word. With indCd =
// 40, array 3 has its entry at 40 + 12 = 52, its ring links in words 50 and 51 and its length in
// word 52.
std::int64_t entryOf(std::int64_t ia) { return state().indCd + 4 * ia; }
std::int64_t& lengthOf(std::int64_t ia) { return W(entryOf(ia)); }

// Words IP .. IP+NW-1 of CD-array IA to or from data (copied bytewise).
// 0, or the failure code.
std::int64_t transfer(std::int64_t IA, std::int64_t& IP, std::int64_t NW, unsigned char* data, bool write) {
  // Nothing has been touched when this check fails, and IP changes only on full success, so a
  // caller can still report the starting position.
  if (IA < 1 || IA > par().NCDA || IP < 1 || NW < 0 || state().indCd <= 0) return -2;
  if (NW == 0) return 0;
  const std::int64_t E = entryOf(IA);
  if (!write && IP + NW - 1 > W(E)) return -3;
  const std::int64_t NWR = hNWR();
  const std::int64_t indCd = state().indCd;
  std::int64_t ip = IP, left = NW, done = 0;
  while (left > 0) {
    std::int64_t b = 0, m = 0;
    // The search runs backwards from the tail because each buffer used is moved there, so the
    // latest block is tried first. The first data word gives the block's first array word, and
    // offsets 0 to NWR-4 cover its NWR-3 array words.
    for (std::int64_t x = prevOf(E); x != E && x > 0; x = prevOf(x)) {
      const std::int64_t d = ip - dataOf(x)[0];
      if (d >= 0 && d <= NWR - 4) {
        b = x;
        m = d;
        break;
      }
    }
    // No buffer in the ring holds the word, so IWRB01 supplies the block and the offset in it.
    // Code -4 is passed on unchanged, and other negative results become -1.
    if (b == 0) {
      m = IWRB01(IA, ip, E);
      if (m < 0) return m == -4 ? -4 : -1;
      b = currentBuffer();
    }
    // Unlinking before appending keeps the ring intact and makes its order run from least to most
    // recently used.
    ringUnlink(b);
    ringAppend(E, b);
    std::int64_t& counter = accessCounter();
    // A buffer that already carries the newest stamp keeps it, so repeated access to one block
    // does not advance the counter.
    if (stampOf(b) != counter) stampOf(b) = ++counter;
    // A transfer is split at block ends. With NWR = 128 a block holds 125 array words, so 10 words
    // from offset 120 go as 5 here and 5 from the next block in the following pass.
    const std::int64_t k = std::min(left, NWR - 3 - m);
    auto* words = reinterpret_cast<unsigned char*>(dataOf(b) + 3 + m);
    if (write) {
      std::memcpy(words, data + 8 * done, static_cast<std::size_t>(k) * 8);
      // A positive owner marks the buffer as modified. The test avoids repeating the change, and
      // its optional trace, for a buffer already marked.
      if (ownerOf(b) != indCd) {
        if (par().IPSWCD != 0) IBCN02(ownerOf(b), indCd, 1);
        ownerOf(b) = indCd;
      }
    } else {
      std::memcpy(data + 8 * done, words, static_cast<std::size_t>(k) * 8);
    }
    ip += k;
    left -= k;
    done += k;
  }
  // Only writing past the end lengthens the array. With length 100, ten words written at 96 leave
  // ip = 106 and length 105, while ten at 50 leave it at 100. A failure in the loop returns before
  // this, though earlier blocks may already hold new words.
  if (write) W(E) = std::max(W(E), ip - 1);
  IP = ip;
  return 0;
}

void report(std::int64_t code) { par().IERR = code; }

}  // namespace

// A result of 0 can also be a stored word, so callers have to test IERR to recognise a failure.
std::int64_t ICDR00(std::int64_t IA, std::int64_t IP) {
  DhsParams& p = par();
  if (p.IERR < 0) return 0;
  auto entry = [&] { return Line("     ENTERING ICDR00 : IA=").i(IA, 4).t(" IP=").i(IP, 15).str(); };
  if (p.IPSWCD > 0) {
    blank();
    out(entry());
  }
  std::int64_t value = 0, ip = IP;
  const std::int64_t code = transfer(IA, ip, 1, reinterpret_cast<unsigned char*>(&value), false);
  if (code != 0) {
    report(code);
    errorReturn("ICDR00", code, 3);
    blank();
    out(entry());
    return 0;
  }
  if (p.IPSWCD > 0) {
    blank();
    out(Line("     LEAVING ICDR00 : ICDR00=").i(value, 8).str());
  }
  return value;
}

namespace {

void ncdr(std::int64_t IA, std::int64_t& IP, std::int64_t NW, unsigned char* data, std::size_t room) {
  DhsParams& p = par();
  const bool write = state().writeMode;
  // The flag is cleared before the IERR test so that an early return cannot turn a later read into
  // a write.
  state().writeMode = false;
  if (p.IERR < 0) return;
  auto entry = [&](std::int64_t ip) {
    return Line("     ENTERING NCDR01 : IA=").i(IA, 4).t(" IP=").i(ip, 8).t(" NW=").i(NW, 20).str();
  };
  if (p.IERR > 0 || p.IPSWCD > 1) {
    blank();
    out(entry(IP));
  }
  std::int64_t ip = IP;
  // NW is compared with the caller's span before any copying. A negative NW skips this comparison
  // and gets its -2 from transfer.
  const std::int64_t code = NW >= 0 && static_cast<std::size_t>(NW) > room ? -2 : transfer(IA, ip, NW, data, write);
  if (code != 0) {
    blank();
    if (code == -2) out(" *** Input argument in error.");
    if (code == -3) out(" *** Attempt to read outside written data.");
    if (code == -4) out(" *** Attempt to write outside file limit.");
    out(" *** ERROR RETURN FROM NCDR01 ***");
    out(Line("     ERROR FLAG =").i(code, 3).str());
    out(entry(ip));
    DHSERH();
    report(code);
    return;
  }
  IP = ip;
  if (p.IPSWCD > 1) {
    blank();
    out(Line("     LEAVING NCDR01 : IP=").i(IP, 8).str());
    // Short transfers are listed ten values to a line, so 23 words give lines of 10, 10 and 3.
    if (p.IPSWCD > 2 && NW < 50) {
      for (std::int64_t i = 0; i < NW; i += 10) {
        Line l;
        l.x(25);
        for (std::int64_t j = i; j < std::min(NW, i + 10); ++j) {
          std::int64_t v = 0;
          std::memcpy(&v, data + 8 * j, 8);
          l.i(v, 8);
        }
        out(l.str());
      }
    }
  }
}

}  // namespace

void NCDR01(std::int64_t IA, std::int64_t& IP, std::int64_t NW, std::span<std::int64_t> ARRAY) {
  ncdr(IA, IP, NW, reinterpret_cast<unsigned char*>(ARRAY.data()), ARRAY.size());
}

void NCDW01(std::int64_t IA, std::int64_t& IP, std::int64_t NW, std::span<const std::int64_t> ARRAY) {
  DhsParams& p = par();
  if (p.IERR < 0) return;
  if (p.IPSWCD > 1) {
    blank();
    out(Line("     ENTERING NCDW01 : IA=").i(IA, 4).t(" IP=").i(IP, 7).t(" NW=").i(NW, 6).str());
  }
  state().writeMode = true;
  // The const_cast is harmless only because write mode makes transfer read from this pointer; the
  // flag must therefore be set directly before the call.
  ncdr(IA, IP, NW, reinterpret_cast<unsigned char*>(const_cast<std::int64_t*>(ARRAY.data())), ARRAY.size());
  if (p.IERR < 0) {
    blank(3);
    out(" *** ERROR RETURN FROM NCDW01 ***");
    return;
  }
  if (p.IPSWCD > 1 || p.IERR > 0) {
    blank();
    out(Line("     LEAVING NCDW01 : IP=").i(IP, 7).str());
  }
}

void CDAC01(std::int64_t IARR, std::int64_t& IP, std::int64_t NW, std::int64_t ICD) {
  DhsParams& p = par();
  if (p.IERR < 0) return;
  auto entry = [&] {
    return Line("     ENTERING CDAC01 : IARR=").i(IARR, 6).t(" IP=").i(IP, 6).t(" NW=").i(NW, 6).t(" ICD=").i(ICD, 6).str();
  };
  if (p.IPSWCD > 0) {
    blank();
    out(entry());
  }
  std::array<std::int64_t, 300> work{};
  work.fill(ICD);
  const std::int64_t ip0 = IP;
  // Clamping the span length to 0 lets a negative NW reach the argument check in NCDW01 instead of
  // becoming a huge size.
  if (NW <= 300) {
    NCDW01(IARR, IP, NW, std::span<const std::int64_t>(work.data(), static_cast<std::size_t>(std::max<std::int64_t>(NW, 0))));
  } else {
    // NW = 700 gives two chunks of 300 and then one of 100, with IP carried on from call to call.
    // Both steps stop once IERR is negative.
    for (std::int64_t k = 0; k < NW / 300 && p.IERR >= 0; ++k) NCDW01(IARR, IP, 300, work);
    if (NW % 300 > 0 && p.IERR >= 0) NCDW01(IARR, IP, NW % 300, std::span<const std::int64_t>(work.data(), static_cast<std::size_t>(NW % 300)));
  }
  // Whatever the cause, the caller sees -1 and the original IP, even if earlier chunks were
  // written.
  if (p.IERR < 0) {
    p.IERR = -1;
    IP = ip0;
    errorReturn("CDAC01", -1, 3);
    blank();
    out(entry());
    return;
  }
  if (p.IPSWCD > 0) {
    blank();
    out(Line("     LEAVING CDAC01 : IP=").i(IP, 6).str());
  }
}

std::int64_t CDRM03(std::int64_t IARR, std::int64_t IP) {
  const std::int64_t cd = state().indCd;
  const std::int64_t NWR = hNWR();
  // Whole free blocks count NWR-3 words each, plus the written words from IP on. With NWR = 128,
  // row words 15 and 19 at 1281 and 1000, length 40 and IP 31, this gives 280/128 = 2 blocks, 250
  // + 10 = 260. IARR must be valid; IACD03 checks it first.
  return (rw(cd, 15) - rw(cd, 19) - 1) / NWR * (NWR - 3) + lengthOf(IARR) - IP + 1;
}

std::int64_t IACD03(std::int64_t IARR, std::int64_t NW) {
  DhsParams& p = par();
  CdState& s = state();
  if (p.IERR < 0) return s.lastIacd;
  auto entry = [&] { return Line("     ENTERING IACD03 : IARR=").i(IARR, 6).t(" NW=").i(NW, 6).str(); };
  auto exitLine = [&](std::int64_t ip) { return Line("     LEAVING IACD03 : IP=").i(ip, 6).str(); };
  if (p.IPSWAL > 2) {
    blank();
    out(entry());
  }
  auto fail = [&](std::int64_t code) {
    p.IERR = code;
    errorReturn("IACD03", code, 3);
    blank();
    out(entry());
    return s.lastIacd = 0;
  };
  if (IARR > p.NCDA || IARR < 1 || NW < 0) return fail(-2);
  const std::int64_t T0 = ICDR00(10, 10);
  std::int64_t IP = ICDR00(10, T0 + IARR - 1);
  // One test covers both reads, because the second returns at once if the first failed.
  if (p.IERR < 0) return fail(-1);
  // A request for no words is a query: it returns the pointer as stored and reserves nothing.
  if (NW == 0) return s.lastIacd = IP;
  // A pointer below 1 is treated as 1. The flag 2 is only printed and IERR stays as it was.
  if (IP < 1) {
    blank();
    out(entry());
    blank(3);
    out(Line(" *** WARNING FROM IACD03 ***").t(" FLAG =").i(2, 3).t(" ALLOCATION POINTER IS NEGATIVE.").t(" IP=").i(IP, 6).str());
    blank();
    out(exitLine(1));
    IP = 1;
  }
  if (CDRM03(IARR, IP) < NW) return fail(-3);
  std::int64_t at = T0 + IARR - 1;
  // Reserving only moves the pointer; the reserved words are neither written nor cleared.
  const std::array<std::int64_t, 1> next{IP + NW};
  NCDW01(10, at, 1, next);
  if (p.IERR < 0) return fail(-1);
  if (p.IPSWAL > 2) {
    blank();
    out(exitLine(IP));
  }
  return s.lastIacd = IP;
}

void RECD03(std::int64_t IARR, std::int64_t IP, std::int64_t NW) {
  DhsParams& p = par();
  if (p.IERR < 0) return;
  auto entry = [&] { return Line("     ENTERING RECD03 : IARR=").i(IARR, 6).t(" IP=").i(IP, 6).t(" NW=").i(NW, 6).str(); };
  if (p.IPSWAL >= 3) {
    blank();
    out(entry());
  }
  std::int64_t ff = 0;
  auto fail = [&](std::int64_t code) {
    p.IERR = code;
    errorReturn("RECD03", code, 3);
    blank();
    out(entry());
    if (code == -3) {
      blank();
      out(Line("     FIRST FREE ELEMENT IN CD-ARRAY:").i(ff, 6).str());
    }
  };
  if (IARR < 1 || IARR > p.NCDA || IP <= 0 || NW <= 0) return fail(-2);
  const std::int64_t T0 = ICDR00(10, 10);
  ff = ICDR00(10, T0 + IARR - 1);
  if (p.IERR < 0) return fail(-1);
  // The first free word is an exclusive end. With ff = 51, releasing 10 words at 41 moves the
  // pointer back to 41, releasing 10 at 31 changes nothing and raises no error, and releasing 11
  // at 41 gives -3.
  if (IP + NW > ff) return fail(-3);
  if (IP + NW == ff) {
    std::int64_t at = T0 + IARR - 1;
    const std::array<std::int64_t, 1> v{IP};
    NCDW01(10, at, 1, v);
    if (p.IERR < 0) return fail(-1);
  }
  if (p.IPSWAL >= 3) {
    blank();
    out("     LEAVING RECD03");
  }
}

std::int64_t cdArrayLength(std::int64_t IA) {
  if (state().indCd <= 0 || IA < 1 || IA > par().NCDA) return -1;
  return lengthOf(IA);
}

void setCdFilePacket(std::int64_t indCd) { state().indCd = indCd; }
std::int64_t cdFilePacket() { return state().indCd; }

// This also drops the packet index, so setCdFilePacket is needed again before the next transfer.
void resetCdArrayForTest() { state() = CdState{}; }

}  // namespace wr
