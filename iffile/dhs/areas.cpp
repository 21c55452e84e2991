// iffile/dhs/areas.cpp: IAMI03, IAMS03, IAMD03, REMI03, REMS03, REMD03,
// MDFL02, ALDM03, ALFS03, ALFP03.
//
// Invariants of an account (kept by allocation and release):
//  1. IPLU <= IPL1 <= IPL2; no area begins below IPLU.
//  2. Every free word lies in exactly one of: the current free area, one
//     chain slot, or [IPL1, IPL2).
//  3. A release that would break 2 (the stretch not wholly allocated) is a
//     conflict and changes nothing.
#include "iffile/dhs/areas.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "iffile/dhs/cdarray.h"
#include "iffile/dhs/dhs_internal.h"
#include "iffile/dhs/mdaccess.h"

namespace wr {
namespace {

using namespace dhs;

enum class Kind { Integer, Single, Double };

const char* allocName(Kind k) { return k == Kind::Integer ? "IAMI03" : k == Kind::Single ? "IAMS03" : "IAMD03"; }
const char* releaseName(Kind k) { return k == Kind::Integer ? "REMI03" : k == Kind::Single ? "REMS03" : "REMD03"; }

struct AreaState {
  std::array<bool, 3> warned{};
  std::vector<std::int64_t> work;  // the DHS work area of MDFL02
};

AreaState& state() {
  static AreaState s;
  return s;
}

DhsParams& par() { return DHSPAR(); }

// Words of CD-array 10.
std::int64_t cd(std::int64_t w) { return ICDR00(10, w); }
void setCd(std::int64_t w, std::int64_t v) {
  std::int64_t ip = w;
  const std::array<std::int64_t, 1> a{v};
  NCDW01(10, ip, 1, a);
}
// Account word k (1..10) of file F.
std::int64_t acct(std::int64_t F, int k) { return cd(10 * F + k); }
void setAcct(std::int64_t F, int k, std::int64_t v) { setCd(10 * F + k, v); }
std::int64_t chainLength() { return cd(2); }

// Word offsets in an account, which starts at word 10 * F + 1 of CD-array 10. The current free
// area is [IPSL1, IPSL2), with 0, 0 for none; fresh space runs from IPL1 up to IPL2; kIPRFI heads
// the chain of further free areas. State 1 or 2 permits allocation, 3 is write-protected, and
// below 1 the file has no allocation.
constexpr int kState = 1, kIPSL1 = 3, kIPSL2 = 4, kIPL1 = 5, kIPL2 = 6, kIPLU = 7, kIPRFI = 8;

// One slot of the chain: its block and index.
struct Slot {
  // A block holds the link to the next block in word 0, its slot count n in word 1 and the slots
  // from word 2 on, so index starts at 1: slot 1 of block 100 is words 102 and 103. The end is
  // exclusive, and an empty slot holds 0, 0.
  std::int64_t block;
  std::int64_t index;
  std::int64_t start() const { return cd(block + 2 * index); }
  std::int64_t end() const { return cd(block + 2 * index + 1); }
};

// Walks the chain of file F: f(slot, n) for every slot 1..n of every
// block; f returns false to stop. Stops at a broken chain.
template <class F>
void walkChain(std::int64_t file, F f) {
  const std::int64_t length = cdArrayLength(10);
  std::int64_t guard = 0;
  for (std::int64_t S = acct(file, kIPRFI); S > 0 && S <= length && par().IERR >= 0; S = cd(S)) {
    // A chain linked into a ring would never end; no sound chain has more blocks than the array
    // has words, so a longer walk is cut.
    if (++guard > length) break;
    const std::int64_t n = cd(S + 1);
    for (std::int64_t i = 1; i <= n && par().IERR >= 0; ++i)
      if (!f(Slot{S, i}, n)) return;
  }
}

// n of the slot's block lowered to the last slot whose word (0 start, 1
// end) is not 0.
void lowerCount(std::int64_t block, int word) {
  std::int64_t n = cd(block + 1);
  while (n > 0 && cd(block + 2 * n + word) == 0) --n;
  setCd(block + 1, n);
}

// n must be the block's count as it stands now. Clearing an inner slot leaves a hole, which ALFS03
// fills again; clearing the last one shrinks the count past any holes before it.
void clearSlot(const Slot& s, std::int64_t n, int lowerBy) {
  setCd(s.block + 2 * s.index, 0);
  setCd(s.block + 2 * s.index + 1, 0);
  if (s.index == n) lowerCount(s.block, lowerBy);
}

// Words to reserve, rounded up to whole granules of |G|, which must not be 0. With G = 512, 1025
// singles at two to a word need 1024 words, and 300 doubles with K = 2 need 600, rounded up to
// 1024.
std::int64_t wordsFor(Kind k, std::int64_t NW, std::int64_t G, std::int64_t K) {
  const std::int64_t g = std::llabs(G);
  switch (k) {
    case Kind::Integer: return ((NW - 1) / g + 1) * g;
    case Kind::Single: return (((NW - 1) / 2) / g + 1) * g;
    case Kind::Double: return ((K * NW - 1) / g + 1) * g;
  }
  return 0;
}

void dumpAttempt(std::int64_t F, bool upper) {
  DhsParams& p = par();
  out(Line(upper ? "     DUMP OF ALLOCATION ACCOUNT OF FILE" : "     Dump of allocation account of file").i(F, 5)
          .t(upper ? " IS ATTEMPTED" : " is attempted").str());
  // ALDM03 declines to dump under a negative flag, so the flag is put aside for the dump and then
  // restored for the caller.
  const std::int64_t saved = p.IERR;
  p.IERR = 0;
  ALDM03(F);
  p.IERR = saved;
}

// Allocation of J words in file F from its free space; 0 when no room.
std::int64_t takeFrom(std::int64_t F, std::int64_t J, bool firstFourFifths, bool highWaterOnly) {
  const std::int64_t lo = acct(F, kIPLU);
  std::int64_t hi = acct(F, kIPL2);
  // Limits only the fresh space at IPL1; areas already freed are reused wherever they lie. IPL2 =
  // 1025 gives 816.
  if (firstFourFifths) hi = (hi / 10) * 8;
  const std::int64_t s = acct(F, kIPSL1), e = acct(F, kIPSL2);
  if (!highWaterOnly) {
    if (e - J >= s) {
      std::int64_t area = 0;
      // Cut from the bottom when that lies at or above IPLU, otherwise from the top, so an area
      // straddling IPLU can still serve without the result starting below it. With s = 1, e =
      // 1025, lo = 257 and J = 512 the result is 513 and [1, 513) stays free.
      if (s >= lo) {
        area = s;
        setAcct(F, kIPSL1, s + J);
      } else if (e - J >= lo) {
        area = e - J;
        setAcct(F, kIPSL2, e - J);
      }
      if (area > 0) {
        if (acct(F, kIPSL2) - acct(F, kIPSL1) < 1) ALFP03(F);
        return area;
      }
    } else if (s > lo) {
      // The current area is kept as the highest free one. If it begins at or below IPLU, the
      // chained areas lie too low to be used and the walk is skipped; otherwise the first slot
      // that fits is taken.
      std::int64_t area = 0;
      walkChain(F, [&](const Slot& slot, std::int64_t n) {
        const std::int64_t ps = slot.start(), pe = slot.end();
        if (pe - J < ps) return true;
        if (ps >= lo) {
          area = ps;
          setCd(slot.block + 2 * slot.index, ps + J);
        } else if (pe - J >= lo) {
          area = pe - J;
          setCd(slot.block + 2 * slot.index + 1, pe - J);
        } else {
          return true;
        }
        if (slot.end() - slot.start() < 1) clearSlot(slot, n, 1);
        return false;
      });
      if (area > 0) return area;
    }
  }
  const std::int64_t nf = acct(F, kIPL1);
  if (hi - J < nf) return 0;
  std::int64_t area = 0;
  if (nf >= lo) {
    area = nf;
  } else if (hi - J >= lo) {
    // Fresh space begins below IPLU: the request starts at IPLU and the gap [IPL1, IPLU) becomes
    // the current free area, since its words would otherwise be lost. With nf = 1, lo = 513 and J
    // = 512 the result is 513, the gap is [1, 513) and IPL1 becomes 1025. The old current area
    // must reach the chain before it is overwritten.
    if (acct(F, kIPSL1) > 0) ALFS03(F, acct(F, kIPSL1), acct(F, kIPSL2));
    setAcct(F, kIPSL1, nf);
    setAcct(F, kIPSL2, lo);
    area = lo;
  } else {
    return 0;
  }
  setAcct(F, kIPL1, area + J);
  return area;
}

// A negative IERR sticks: the call does nothing and returns 0. A positive one is only a status and
// is cleared. A negative IFILE asks for file |IFILE| but lets the request move on to later files;
// on success IFILE comes back as the file really used.
std::int64_t allocate(Kind kind, std::int64_t& IFILE, std::int64_t NW) {
  DhsParams& p = par();
  if (p.IERR < 0) return 0;
  if (p.IERR > 0) p.IERR = 0;
  const char* name = allocName(kind);
  if (p.IPSWAL >= 3) {
    blank();
    out(Line("     ENTERING ").t(name).t(" : IFILE=").i(IFILE, 5).t(" NW=").i(NW, 8).str());
  }
  std::int64_t F = std::llabs(IFILE);
  auto errorLines = [&](std::int64_t code) {
    blank(2);
    out(std::string(" *** ERROR RETURN FROM ") + name + " ***");
    out(Line("     ERROR FLAG =").i(code, 3).t("  IFILE=").i(IFILE, 5).t("  NW=").i(NW, 8).str());
  };
  auto finish = [&](std::int64_t area, std::int64_t f, std::int64_t K) -> std::int64_t {
    if (p.IPSWAL > 3) ALDM03(f);
    if (p.IERR < 0) {
      p.IERR = -1;
      errorLines(-1);
      dumpAttempt(f, false);
      return 0;
    }
    IFILE = f;
    std::int64_t result = area;
    // Word numbers become indices in units of the kind, counted from 1: word 513 is single 1025,
    // or double 257 when K = 2.
    if (kind == Kind::Single) result = 2 * area - 1;
    if (kind == Kind::Double) result = (area - 1) / K + 1;
    if (p.IPSWAL >= 3) {
      blank();
      out(Line("     LEAVING ").t(name).t(" : ").t(name).t("=").i(result, 15).t(" IFILE=").i(IFILE, 4).str());
    }
    return result;
  };
  auto failNoRoom = [&](std::int64_t f, std::int64_t J) -> std::int64_t {
    const std::int64_t st = p.NCDA >= 10 && f >= 1 && f <= p.mdGiven ? acct(f, kState) : 0;
    const std::int64_t lim = p.NCDA >= 10 && f >= 1 && f <= p.mdGiven ? acct(f, kIPL2) : 0;
    if (st == 3 || lim < 0) {
      p.IERR = -319;
      blank(2);
      out(std::string(" *** ERROR RETURN FROM ") + name + " ***");
      const std::string line = Line("     File is protected against writing. IFILE=").i(IFILE, 5).str();
      out(line);
      printLine(line);
      return 0;
    }
    p.IERR = -3;
    // A negative IPSWAL silences the report but the flag is still set; MDFL02 relies on this.
    if (p.IPSWAL < 0) return 0;
    errorLines(-3);
    const std::string noRoom = Line("     Allocation not possible or space not available in file").i(IFILE, 5).str();
    out(noRoom);
    printLine(" ");
    printLine(" *** Error in DHS file area allocation.");
    printLine(noRoom);
    if (p.NCDA >= 10 && f >= 1 && f <= p.mdGiven) {
      const std::int64_t hi = acct(f, kIPL2);
      if (hi - J < acct(f, kIPLU) || hi - J < acct(f, kIPL1))
        printLine("     Previous allocation plus the present request will exceed");
      std::int64_t nbyin = 8;
      IDHS00("NBYIN", nbyin, 2);
      const std::int64_t gb = ((hi / 1024 + 1) / 1048576) * nbyin;
      printLine(Line("     allocation limit").i(hi, 20).t(" corresponding to").i(gb, 10)
                    .t(kind == Kind::Single ? "GByte file size." : "GB file size.").str());
      printLine(Line("     Largest integer pointer is").i(9223372036854775807LL, 20)
                    .t(kind == Kind::Single ? " on the current version." : " on the current processor.").str());
      dumpAttempt(f, false);
    }
    return 0;
  };

  if (F > p.mdGiven || IFILE == 0 || NW < 1) {
    p.IERR = -2;
    errorLines(-2);
    return 0;
  }
  // Integers on such a file are laid out as singles, so the whole request is rerun as one: the
  // result is a single index and messages name IAMS03.
  if (kind == Kind::Integer && MDIP02(F) == 1) return allocate(Kind::Single, IFILE, NW);
  const std::int64_t G = NWSI02(F), K = MDPR02(F);
  if (p.IERR < 0) return finish(0, F, K);
  if (G == 0 || K < 1 || p.NCDA < 10) return failNoRoom(F, 0);
  std::int64_t J = wordsFor(kind, NW, G, K);
  const bool spill = IFILE < 0;
  for (std::int64_t f = F; f <= (spill ? p.mdGiven : F); ++f) {
    if (f != F) {
      const std::int64_t g = NWSI02(f);
      // Moving on requires the same granule and the same K, since finish scales the result by the
      // K of the first file.
      if (g != G || g == 0 || MDPR02(f) != K) continue;
      J = wordsFor(kind, NW, g, K);
    }
    const std::int64_t st = acct(f, kState);
    if (p.IERR < 0) return finish(0, f, K);
    if (st < 1 || st == 3) continue;
    if (p.IPSWAL > 3) ALDM03(f);
    const std::int64_t area = takeFrom(f, J, spill, false);
    if (p.IERR < 0) return finish(0, f, K);
    if (area > 0) return finish(area, f, K);
  }
  if (!spill) return failNoRoom(F, J);
  // No room in the first four fifths of any file: the last fifth of the
  // file asked for, with a warning once per run.
  J = wordsFor(kind, NW, G, K);
  const std::int64_t st = acct(F, kState);
  if (st == 1 || st == 2) {
    // Only fresh space is tried, because the pass above has already searched the free areas of
    // this file in vain.
    const std::int64_t area = takeFrom(F, J, false, true);
    if (area > 0) {
      const std::size_t w = static_cast<std::size_t>(kind);
      if (!state().warned[w]) {
        state().warned[w] = true;
        blank(2);
        out(std::string("   * WARNING from ") + name + (kind == Kind::Single ? " *" : " * "));
        out(Line("     Remaining space in MD-file").i(IFILE, 5).t(" is small.").str());
        blank();
      }
      const std::int64_t r = finish(area, F, K);
      // Set after finish, so the area is still returned while the caller sees status 3, on each
      // such call and not just on the one that prints the warning.
      if (p.IERR >= 0) p.IERR = 3;
      return r;
    }
  }
  return failNoRoom(F, J);
}

// Turns IP and NW into a word range [a, b) of whole granules, then goes by its place relative to
// the current free area: above, inside or below. A conflict sets IERR to 1 and leaves before the
// account is changed.
void release(Kind kind, std::int64_t IFILE, std::int64_t IP, std::int64_t NW) {
  DhsParams& p = par();
  if (p.IERR < 0) return;
  p.IERR = 0;
  const char* name = releaseName(kind);
  const int ipw = kind == Kind::Integer ? 5 : 15, nww = kind == Kind::Integer ? 5 : 10;
  if (p.IPSWAL >= 3) {
    blank();
    out(Line("     ENTERING ").t(name).t(" : IFILE=").i(IFILE, 5).t(" IP=").i(IP, ipw).t(" NW=").i(NW, nww).str());
  }
  auto exitLine = [&] {
    if (p.IPSWAL > 3 && IFILE >= 1 && IFILE <= p.mdGiven) ALDM03(IFILE);
    if (p.IPSWAL >= 3) {
      blank();
      out(std::string("     LEAVING ") + name);
    }
  };
  auto errorLines = [&](std::int64_t code) {
    p.IERR = code;
    blank(kind == Kind::Double ? 2 : 3);
    out(std::string(" *** ERROR RETURN FROM ") + name + " ***");
    out(Line("     ERROR FLAG =").i(code, 3).str());
    if (kind != Kind::Double) blank();
    if (IFILE >= 1 && IFILE <= p.mdGiven && p.NCDA >= 10) dumpAttempt(IFILE, true);
  };
  auto warning = [&](std::int64_t flag, const char* text) {
    blank(2);
    out(std::string(" *** WARNING FROM ") + name + " ***");
    out(std::string("     ") + text);
    out(Line("     STATUS FLAG =").i(flag, 3).t(" IFILE=").i(IFILE, 5).t(" IP=").i(IP, 15).t(" NW=").i(NW, 10).str());
  };
  if (IFILE < 1 || IFILE > p.mdGiven) return errorLines(-2);
  if (kind == Kind::Integer && MDIP02(IFILE) == 1) return release(Kind::Single, IFILE, IP, NW);
  const std::int64_t G = std::llabs(NWSI02(IFILE));
  const std::int64_t K = MDPR02(IFILE);
  if (G == 0) {
    if (kind == Kind::Double) {
      warning(0, "Attempt to release area on file that was not open.");
      p.IERR = 0;
      return;
    }
    return errorLines(-2);
  }
  std::int64_t a = 0, b = 0;
  bool onGranule = true;
  if (kind == Kind::Single) {
    // With G = 512, IP = 1025 and NW = 1024 give a = 513 and b = 1025. a is rounded up to a
    // granule start, so a word in the middle of a granule differs from it and is refused below.
    a = ((G - 1 + IP / 2) / G) * G + 1;
    const std::int64_t lw = MDIP02(IFILE) == 1 ? (IP + NW - 1) / 2 : (IP + NW) / 2;
    b = a + ((lw - a) / G + 1) * G;
    onGranule = IP / 2 + 1 == a;
  } else {
    const std::int64_t start = kind == Kind::Integer ? IP : (IP - 1) * K + 1;
    const std::int64_t words = kind == Kind::Integer ? NW : K * NW;
    a = ((start - 1 + G - 1) / G) * G + 1;
    b = a + ((words - 1) / G + 1) * G;
    onGranule = start == a;
  }
  if (!onGranule || IP < 1 || NW < 1) return errorLines(-2);
  if (p.NCDA < 10) return errorLines(-2);
  if (p.IPSWAL > 3) ALDM03(IFILE);
  const std::int64_t st = acct(IFILE, kState);
  if (kind == Kind::Double && st == 0) {
    warning(2, "Attempt to release area on file without allocation.");
    p.IERR = 2;
    return;
  }
  if (st < 1) return errorLines(-2);
  const std::int64_t F = IFILE;
  const std::int64_t s = acct(F, kIPSL1), e = acct(F, kIPSL2), nf = acct(F, kIPL1);
  auto conflict = [&] {
    p.IERR = 1;
    if (p.IPSWAL >= 0) {
      blank(kind == Kind::Double ? 2 : 3);
      out(std::string(" *** WARNING FROM ") + name + " ***");
      out("     Attempt to release area that was not allocated.");
      if (kind != Kind::Double) blank();
      out(Line("     ERROR FLAG =").i(1, 3).t(" IFILE=").i(IFILE, 5).t(" IP=").i(IP, ipw).t(" NW=").i(NW, nww).str());
      if (p.IPSWAL > 3) ALDM03(F);
    }
  };
  // With no current area s and e are both 0, so a valid release comes here.
  if (a >= s && a != s && a >= e) {
    if (a == e) {
      if (b < nf) {
        setAcct(F, kIPSL2, b);
      } else if (b == nf) {
        // The stretch closes the gap up to IPL1, so it and the current area both return to fresh
        // space: s = 1, e = 513, nf = 1025 and a release of [513, 1025) set IPL1 to 1. ALFP03 then
        // fetches a new current area.
        setAcct(F, kIPL1, s);
        ALFP03(F);
      } else {
        return conflict();
      }
    } else {
      if (a >= nf) return conflict();
      if (b < nf) {
        // The newly freed area lies higher, so it becomes the current one and the old one moves to
        // the chain; takeFrom depends on this order.
        if (s > 0) ALFS03(F, s, e);
        setAcct(F, kIPSL1, a);
        setAcct(F, kIPSL2, b);
      } else if (b == nf) {
        setAcct(F, kIPL1, a);
      } else {
        return conflict();
      }
    }
  } else if (a >= s) {
    return conflict();
  } else {
    if (b > s) return conflict();
    const bool replaces = b == s;
    std::int64_t lo = a, hi = replaces ? e : b;
    // First the whole chain is checked; only then are slots merged.
    std::vector<std::pair<Slot, std::int64_t>> merged;
    bool bad = false;
    walkChain(F, [&](const Slot& slot, std::int64_t n) {
      const std::int64_t ps = slot.start(), pe = slot.end();
      if (ps == 0 && pe == 0) return true;
      // A slot starting exactly at hi or ending exactly at lo is a neighbour and widens the range;
      // one that overlaps means the words were already free. Releasing [513, 1025) beside slots
      // [1, 513) and [1025, 1537) ends as [1, 1537).
      if (lo < ps && ps <= hi) {
        if (ps != hi) {
          bad = true;
          return false;
        }
        hi = pe;
        merged.push_back({slot, n});
      } else if (ps <= lo) {
        if (lo == ps || lo < pe) {
          bad = true;
          return false;
        }
        if (lo == pe) {
          lo = ps;
          merged.push_back({slot, n});
        }
      }
      return true;
    });
    if (bad) return conflict();
    // The count is read again for each slot, since clearing an earlier one may have lowered it.
    for (const auto& [slot, n] : merged) clearSlot(slot, cd(slot.block + 1), 1);
    if (replaces) {
      setAcct(F, kIPSL1, lo);
      setAcct(F, kIPSL2, hi);
    } else {
      ALFS03(F, lo, hi);
    }
  }
  if (p.IERR < 0) return errorLines(-1);
  exitLine();
}

}  // namespace

std::int64_t IAMI03(std::int64_t& IFILE, std::int64_t NW) { return allocate(Kind::Integer, IFILE, NW); }
std::int64_t IAMS03(std::int64_t& IFILE, std::int64_t NW) { return allocate(Kind::Single, IFILE, NW); }
std::int64_t IAMD03(std::int64_t& IFILE, std::int64_t NW) { return allocate(Kind::Double, IFILE, NW); }
void REMI03(std::int64_t IFILE, std::int64_t IP, std::int64_t NW) { release(Kind::Integer, IFILE, IP, NW); }
void REMS03(std::int64_t IFILE, std::int64_t IP, std::int64_t NW) { release(Kind::Single, IFILE, IP, NW); }
void REMD03(std::int64_t IFILE, std::int64_t IP, std::int64_t NW) { release(Kind::Double, IFILE, IP, NW); }

// Stores a free area in the first place found: as the current area if there is none, in a hole of
// the chain, in a new slot at the end of a block, or in a new block.
void ALFS03(std::int64_t F, std::int64_t START, std::int64_t END) {
  if (par().IERR < 0) return;
  if (acct(F, kIPSL1) <= 0) {
    setAcct(F, kIPSL1, START);
    setAcct(F, kIPSL2, END);
    return;
  }
  const std::int64_t L = chainLength();
  std::int64_t last = 0;
  const std::int64_t length = cdArrayLength(10);
  std::int64_t guard = 0;
  for (std::int64_t S = acct(F, kIPRFI); S > 0 && S <= length && par().IERR >= 0; S = cd(S)) {
    if (++guard > length) break;
    last = S;
    const std::int64_t n = cd(S + 1);
    for (std::int64_t i = 1; i <= n; ++i) {
      if (cd(S + 2 * i) <= 0) {
        setCd(S + 2 * i, START);
        setCd(S + 2 * i + 1, END);
        return;
      }
    }
    // Slot n + 1 takes words 2n + 2 and 2n + 3 of the block, counted from 0, and both must lie
    // below L: a block of 8 words holds 3 slots.
    if (2 * n + 3 < L) {
      setCd(S + 1, n + 1);
      setCd(S + 2 * (n + 1), START);
      setCd(S + 2 * (n + 1) + 1, END);
      return;
    }
  }
  const std::int64_t block = IACD03(10, L);
  if (par().IERR < 0) return;
  if (last > 0) setCd(last, block);
  else setAcct(F, kIPRFI, block);
  setCd(block, 0);
  setCd(block + 1, 1);
  setCd(block + 2, START);
  setCd(block + 3, END);
}

// Moves the chained area with the highest start into the current place and overwrites what stood
// there, so callers must have used that up or given it back. An empty chain leaves 0, 0, meaning
// no current area.
void ALFP03(std::int64_t F) {
  if (par().IERR < 0) return;
  Slot best{0, 0};
  std::int64_t bestStart = 0, bestEnd = 0, bestN = 0;
  walkChain(F, [&](const Slot& slot, std::int64_t n) {
    const std::int64_t ps = slot.start();
    if (ps != 0 && ps > bestStart) {
      best = slot;
      bestStart = ps;
      bestEnd = slot.end();
      bestN = n;
    }
    return true;
  });
  if (best.block > 0) {
    setCd(best.block + 2 * best.index, 0);
    setCd(best.block + 2 * best.index + 1, 0);
    if (best.index == bestN) lowerCount(best.block, 0);
  }
  setAcct(F, kIPSL1, bestStart);
  setAcct(F, kIPSL2, bestEnd);
}

// Long fills borrow the DHS work area as a large buffer; shorter ones, and those that find no room
// to save it, use 1024 words on the stack. Both ways write chunk after chunk and rely on MAWI02
// moving IP on.
void MDFL02(std::int64_t IFILE, std::int64_t& IP, std::int64_t NW, std::int64_t IVAL) {
  DhsParams& p = par();
  if (p.IERR < 0) return;
  auto entry = [&] {
    return Line("     ENTERING MDFL02 :").t(" IFILE=").i(IFILE, 6).t(" IP=").i(IP, 6).t(" NW=").i(NW, 6).t(" I =").i(IVAL, 10).str();
  };
  if (p.IPSWMD >= 3) {
    blank();
    out(entry());
  }
  auto done = [&] {
    if (p.IERR < 0) {
      p.IERR = -1;
      errorReturn("MDFL02", -1, 3);
      blank();
      out(entry());
      return;
    }
    if (p.IPSWMD >= 3) out(Line("     LEAVING MDFL02 :").t(" IP=").i(IP, 6).str());
  };
  const std::int64_t G = NWSI02(IFILE);
  if (G == 0 || NW < 0) {  // not open (or nothing sensible to fill): refused
    if (p.IERR >= 0) p.IERR = -2;
    return done();
  }
  const std::int64_t C = 1024 / G;
  // Largest multiple of the granule within 1024 words: G = 300 gives 900, and a granule above 1024
  // gives 0.
  const std::int64_t M = G * C;
  const std::int64_t nwork = std::clamp<std::int64_t>(p.NWORK, 1, kAreaCapacity);
  std::int64_t F = G * (nwork / G);
  auto writeChunks = [&](std::span<std::int64_t> fill, std::int64_t chunk) {
    for (std::int64_t k = 0; k < NW / chunk && p.IERR >= 0; ++k)
      MAWI02(IFILE, IP, chunk, std::span<const std::int64_t>(fill.data(), static_cast<std::size_t>(chunk)));
    if (NW % chunk > 0 && p.IERR >= 0)
      MAWI02(IFILE, IP, NW % chunk, std::span<const std::int64_t>(fill.data(), static_cast<std::size_t>(NW % chunk)));
  };
  if ((NW > 10 * nwork || (M == 0 && G < 0)) && F != 0) {
    auto& work = state().work;
    work.resize(static_cast<std::size_t>(nwork));
    const std::int64_t savedSwitch = p.IPSWAL;
    p.IPSWAL = -1;
    // Negative, so that the save area may land in a later file; IAMI03 sets T to the file chosen,
    // which the transfers and REMI03 need.
    std::int64_t T = -IFILE;
    const std::int64_t t = IAMI03(T, nwork);
    p.IPSWAL = savedSwitch;
    if (t > 0 && p.IERR >= 0) {
      std::int64_t at = t;
      // The contents of the work area go to the file before the fill value overwrites them, and
      // are read back before the save area is released.
      MAWI02(T, at, nwork, work);
      if (NW < std::llabs(F)) F = std::llabs(G) + G * (NW / G);
      F = std::min<std::int64_t>(std::llabs(F), nwork);
      std::fill(work.begin(), work.begin() + F, IVAL);
      writeChunks(work, F);
      at = t;
      MARI02(T, at, nwork, work);
      REMI03(T, t, nwork);
      return done();
    }
    if (p.IERR > -3) return done();
    // Finding no room for the save area does not fail the fill: the flag is cleared and the small
    // buffer serves.
    p.IERR = 0;
  }
  std::array<std::int64_t, 1024> fill{};
  const std::int64_t chunk = M > 0 ? M : 1024;
  std::fill(fill.begin(), fill.begin() + chunk, IVAL);
  writeChunks(fill, chunk);
  done();
}

void ALDM03(std::int64_t IFILE) {
  DhsParams& p = par();
  blank();
  out(Line(" Dump of allocation account of file").i(IFILE, 3).str());
  if (p.IERR < 0) {
    out(" Dump is prohibited by the error flag");
    return;
  }
  if (acct(IFILE, kState) < 1) {
    out(" This is a Non-Allocation file");
    return;
  }
  std::array<std::int64_t, 7> w{};
  for (int k = 0; k < 7; ++k) w[static_cast<std::size_t>(k)] = acct(IFILE, k + 2);
  out(Line("     Main parameters:").t(" ISAV=").i(w[0], 6).t(" IPSL1=").i(w[1], 15).t(" IPSL2=").i(w[2], 15).str());
  out(Line().x(33).t(" IPL1 =").i(w[3], 15).t(" IPL2 =").i(w[4], 15).str());
  out(Line().x(21).t(" IPLU=").i(w[5], 6).t(" IPRFI=").i(w[6], 12).str());
  out("     Internal free areas:   START      LENGTH    DISTANCE");
  std::int64_t total = 0, empty = 0, listed = 0, previousEnd = 0;
  if (w[2] - w[1] > 0) {
    out(Line().x(21).i(w[1], 12).i(w[2] - w[1], 12).str());
    total += w[2] - w[1];
  }
  bool any = false;
  walkChain(IFILE, [&](const Slot& slot, std::int64_t) {
    any = true;
    const std::int64_t ps = slot.start(), pe = slot.end();
    if (pe <= ps) {
      ++empty;
    } else {
      total += pe - ps;
      // The distance runs from the end of the previous slot in chain order, not by address, so it
      // can be negative; after a zeroed slot it counts from 0. Areas beyond the 999 listed are
      // still summed.
      if (listed < 999 || p.IPSWAL > 2) out(Line().x(21).i(ps, 12).i(pe - ps, 12).i(ps - previousEnd, 12).str());
      ++listed;
    }
    previousEnd = pe;
    return true;
  });
  if (!any) {
    out(std::string(26, ' ') + "None");
    return;
  }
  out(Line(" Internal free areas total length:").i(total, 10).x(3).t("Number of empty entries").i(empty, 6).str());
}

void resetAreasForTest() { state() = AreaState{}; }

}  // namespace wr
