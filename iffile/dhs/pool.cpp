// iffile/dhs/pool.cpp: the buffer pool (BUOP01, IBGT02, IBTS02, HCHK02,
// IBCN02, IPKT02) and the buffered transfers (IBRD02, IBWT02, IWRB01,
// IBCP02).
//
// Invariants kept here:
//  1. Every buffer is in exactly one place: the free list (empty), the ring
//     of one file or CD-array, or (during a write-behind) out of every ring
//     with its file's row word 12 holding minus its index.
//  2. A buffer holding a block is recorded in the slot of its key: the slot
//     holds its index, or a negative count that includes it.
//  3. Within a ring the order is the order of use: the first node is the
//     least recently used.
//  4. The owner word says whether the data differ from the file (+IND) or
//     equal it (-IND); a modified buffer reaches the file only when it is
//     stolen, written behind, written by CLOS02 or by the MD-file close.
#include "iffile/dhs/pool.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/strpar.h"
#include "iffile/dhs/dhs_internal.h"
#include "iffile/dhs/dhsmsg.h"
#include "iffile/sysio/transfer.h"

namespace wr {
namespace dhs {
namespace {

// Slot 0 stays unused so that countSlot can return it for a row that has no counter; the files
// themselves use slots 1 to 52.
constexpr std::size_t kCountSlots = 53;  // 25 MD-files, 25 save-files, master, CD-file

// One instance lives for the whole process. Most of it is rebuilt by each BUOP01 call, while
// firstCall and the ext fields survive, so a later start reuses the extended block instead of
// requesting another.
struct PoolState {
  bool firstCall = true;
  std::int64_t extFirstNode = 0;  // c
  std::int64_t extLast = 0;       // L
  std::int64_t extBytes = 0;
  std::int64_t counter = 1;
  CurrentRequest request;
  std::int64_t H = 0;
  // Starts at 1 so that the key calculation, a remainder by S, has a valid divisor before BUOP01
  // has run.
  std::int64_t S = 1;
  std::int64_t areaBuffers = 0;  // n: buffers of the control area
  std::int64_t extBuffers = 0;   // m: buffers of the extended block (when used)
  // Both arrays are kept up through IBCN02, which this file calls only while IPSWMD is non-zero.
  // They serve reporting, and no buffer decision here may rest on them.
  std::array<std::int64_t, kCountSlots> modified{};
  std::array<std::int64_t, kCountSlots> clean{};
  // Both counters are in blocks, not words: IWRB01 turns a count b into the 1-based position NWR *
  // b + 1.
  std::int64_t masterNext = 0;  // next free block of the master file
  std::int64_t cdNext = 0;      // next free block of the CD-file
};

PoolState& pool() {
  static PoolState s;
  return s;
}

}  // namespace

CurrentRequest& currentRequest() { return pool().request; }
std::int64_t& accessCounter() { return pool().counter; }
std::int64_t hashHead() { return pool().H; }
std::int64_t hashSize() { return pool().S; }

// A slot has three states: 0 for empty, a positive buffer index for exactly one block, and a
// negative count for blocks that share it. With S = 37, keys 40 and 77 both give slot 3: the first
// stores its index, the second turns the slot into -2, and both indexes are lost to direct lookup.
// From then on IBTS02 has to walk the ring for that slot.
void hashEnter(std::int64_t ind, std::int64_t blockAddr, std::int64_t lad) {
  std::int64_t& v = slot((ind + blockAddr) % hashSize());
  if (v == 0) v = lad;
  else if (v > 0) v = -2;
  else --v;
}

// The key is recomputed from the owner and address words, so this must run before they are
// cleared. A shared slot counts up by one: -2 becomes -1, meaning one block is left but its index
// is unknown until IBTS02 or HCHK02 finds it and stores it again. False means the slot is empty or
// names another buffer, so table and buffers disagree.
bool hashRemove(std::int64_t lad) {
  std::int64_t& v = slot((std::llabs(ownerOf(lad)) + addrOf(lad)) % hashSize());
  if (v == lad) v = 0;
  else if (v < 0) ++v;
  else return false;
  return true;
}

}  // namespace dhs

using namespace dhs;

namespace {

DhsParams& par() { return DHSPAR(); }
std::int64_t nwr() { return hNWR(); }
std::int64_t masterPacket() { return packetOf(hNMDF() + hNSF() + 1); }
std::int64_t cdPacket() { return packetOf(hNMDF() + hNSF() + 2); }

void trace(std::int64_t op) {
  if (par().IPSWMD != 0) TRAC02(op);
}

// A larger stamp means a later use. IBGT02 compares stamps across rings, which the order within a
// single ring cannot settle.
void stamp(std::int64_t lad) {
  stampOf(lad) = accessCounter();
  ++accessCounter();
}

// Maps a row to its counter: MD-files from 1, save-files from 26, the master file 51, the CD-file
// 52. The sign of the owner is ignored. A result outside 1 to 52 becomes 0, which count skips, so
// a row number out of range cannot index past the arrays.
std::size_t countSlot(std::int64_t owner) {
  const std::int64_t k = rowOf(std::llabs(owner));
  const std::int64_t behind = hNMDF() + hNSF();
  std::int64_t s = k <= hNMDF() ? k : (k > behind ? 50 + (k - behind) : 25 + (k - hNMDF()));
  return s >= 1 && s < static_cast<std::int64_t>(kCountSlots) ? static_cast<std::size_t>(s) : 0;
}

// The sign of the owner picks the array: positive for modified buffers, negative for clean ones.
// Owner 0, a buffer without a block, is not counted.
void count(std::int64_t owner, std::int64_t n) {
  if (owner == 0) return;
  const std::size_t s = countSlot(owner);
  if (s == 0) return;
  (owner > 0 ? pool().modified : pool().clean)[s] += n;
}

// G = ((pointer + NWR) / 1024 + 1) x NBYIN x 2^-20, in gigabytes.
double fileSizeGb(std::int64_t pointer) {
  std::int64_t nbyin = 8;
  IDHS00("NBYIN", nbyin, 2);
  return static_cast<double>((pointer + nwr()) / 1024 + 1) * static_cast<double>(nbyin) / 1048576.0;
}

void errorWritingLine(std::string_view lead, std::int64_t ind, std::int64_t pointer) {
  printLine(Line(lead)
                .i(rowOf(ind), 2)
                .t(" at pointer")
                .i(pointer, 20)
                .t(" length")
                .i(nwr(), 10)
                .t(" file size")
                .f(fileSizeGb(pointer), 8, 3)
                .t("GB")
                .str());
}

// Finishes the write-behind of file P: the buffer written becomes clean and
// stays out of every ring. Its index, or the negative status of the check.
std::int64_t finishWriteBehind(std::int64_t P) {
  const std::int64_t y = -rw(P, 12);
  const std::int64_t indu = rw(P, 16);
  const std::int64_t st = ICHK00(indu, indu);
  if (st < 0) return st;
  (void)IWAT00(indu);
  rw(P, 12) = 0;
  ownerOf(y) = -P;
  if (par().IPSWMD != 0) IBCN02(P, -P, 1);
  return y;
}

// A buffer back from a write-behind goes to the front of its file's ring
// (it was that file's least recently used buffer).
void relinkWrittenBehind(std::int64_t y) { ringPushFront(-ownerOf(y), y); }

// Reads the buffer through row word 12, so it has to run before anything clears that word. Only
// the file-full status -7 is also stored in IERR.
void writeBehindFailure(std::string_view routine, std::int64_t st, std::int64_t P) {
  const std::int64_t y = -rw(P, 12);
  out(std::string(" *** ERROR RETURN FROM ") + std::string(routine) + " ***");
  out(Line("     ERROR FLAG =").i(st, 3).str());
  const bool full = st == -7;
  out(Line(full ? "     Unable to extend file size." : "     Wrong status from asynchronous IO ").str());
  out(Line("     Buffer index").i(ownerOf(y), 8).t(" File address").i(addrOf(y), 12).t(" MRC").i(rw(P, 19), 12).str());
  if (full) par().IERR = -7;
}

}  // namespace

// Lays out the work area from the next free word B: the free-list head H, the hashing table, then
// the buffers, with the last 199 words left for the packets of IPKT02. The table size depends on
// the number of buffers and the number of buffers on the table size, so the count is first
// estimated, the table sized from it, and the count taken again.
void BUOP01() {
  DhsParams& p = par();
  PoolState& s = pool();
  if (p.IPSWAL > 1) {
    blank();
    out("     ENTERING BUOP01");
  }
  accessCounter() = 1;
  const std::int64_t NWR = nwr();
  const std::int64_t LENGT = hLENGT();
  // The extended block is requested on the first call only. MEMSIZ reports bytes and LENEXT counts
  // words; the larger request wins, and a MEMSIZ result of 0 leaves LENEXT as it was.
  if (s.firstCall) {
    int size = 0;
    MEMSIZ("DHSBUF  ", size);
    std::int64_t bytes = size;
    if (bytes != 0) {
      const std::int64_t w = bytes / p.NBYIN;
      p.LENEXT = p.LENEXT <= 0 ? w : std::max(p.LENEXT, w);
    } else {
      bytes = p.NBYIN * p.LENEXT;
    }
    if (p.LENEXT > NWR) {
      bytes = p.LENEXT * p.NBYIN;
      std::int64_t D = 0;
      VMAB00(bytes, D);
      if (D > 0) {
        // D is a byte offset, and the nodes are addressed by word index like those of the work
        // area, so both ends of the block are divided by the bytes per word. A negative offset is
        // given back, because the ring checks take a link below its head for damage.
        s.extFirstNode = D / p.NBYIN + 3;
        s.extLast = (D + bytes) / p.NBYIN - 1;
        s.extBytes = bytes;
        if ((s.extLast - s.extFirstNode) / (NWR + 5) < 1) {
          out("   * WARNING FROM BUOP01 * EXTENDED BUFFER AREA NOT ALLOCATED.");
          out(Line("     REQUESTED BYTES:").i(bytes, 10).t("  GRANTED BYTES:").i(p.NBYIN * p.LENEXT, 10).str());
        }
      } else if (D < 0) {
        VMFR00(D);
        out("   * WARNING FROM BUOP01 * EXTENDED BUFFER AREA NOT ALLOCATED.");
        out("     OFFSET IS NEGATIVE.");
      }
    }
    s.firstCall = false;
  }
  const std::int64_t E = s.extFirstNode > 0 ? s.extLast - s.extFirstNode + 1 : 0;
  const std::int64_t m = std::max<std::int64_t>(0, E / (NWR + 5));
  const std::int64_t B = hW2();
  const std::int64_t H = B + 2;
  hW3() = H;
  s.H = H;
  ringMakeEmpty(H);
  // Each buffer is charged NWR + 5 words for itself and 3 for hashing slots, which makes NWR + 8.
  // The extended buffers take only their 3 slots each from this area. Fewer than three buffers
  // ends the start-up with IERR -5 before any buffer is made.
  const std::int64_t o = (LENGT - (B + 3) - 3 * m - 199) / (NWR + 8);
  if (o < 3) {
    p.IERR = -5;
    hW5() = o;
    hW2() = B + 3;
    blank(3);
    out(Line(" *** ERROR RETURN FROM BUOP01 *** ERROR FLAG =").i(-5, 3).str());
    blank();
    out(Line("     Insufficient buffer area: LENGTH=").i(LENGT, 6).t(" NEXT=").i(B + 3, 5).t(" LNGTBF=").i(NWR + 5, 5).str());
    out(Line("    ").t(" BUFFER AREA=").i(LENGT - (B + 3), 8).t(" BUFFER SIZE=").i(NWR, 6).t(" NUMBER OF BUFFERS=").i(o, 5).str());
    blank();
    out("     LEAVING BUOP01");
    return;
  }
  // The table gets about three slots per buffer, and its size is the first prime at least 2 above
  // the odd start value, which spreads the remainders. For m = 0 and o = 10, T is 30 and becomes
  // 31; 33 and 35 fail on the divisors 3 and 5, and 37 is taken.
  std::int64_t T = 3 * (m + o);
  if (T % 2 == 0) ++T;
  std::int64_t S = T;
  for (bool prime = false; !prime;) {
    S += 2;
    prime = true;
    // The limit is the rounded square root plus one, so rounding in single precision cannot cut
    // off the last divisor that matters. Only odd divisors are tried because S is odd.
    const std::int64_t top = std::lround(std::sqrt(static_cast<float>(S))) + 1;
    for (std::int64_t d = 3; d <= top; d += 2) {
      if (S % d == 0 && d != S) {
        prime = false;
        break;
      }
    }
  }
  W(H) = s.extFirstNode;
  W(H + 1) = S;
  s.S = S;
  if (p.IPSWAL >= 0)
    out(Line("    ").t(" HASHING TABLE WITH ").i(S, 6).t(" ENTRIES AT INDEX").i(H, 5).str());
  // Counted again with the real table size, since the prime is larger than the three slots per
  // buffer assumed in the estimate.
  const std::int64_t n = (LENGT - (B + S + 5) - 199) / (NWR + 5);
  hW5() = n;
  // From here on word 2 is the index of the first buffer. IBGT02 starts its search for a victim
  // there, and allBuffers derives the same index as H + S + 5.
  hW2() = B + S + 7;
  s.areaBuffers = n;
  s.extBuffers = 0;
  // Each buffer is put at the front of the free list while IBGT02 takes from its end, so buffers
  // are handed out in the order they are made here, the work area before the extended block.
  auto make = [&](std::int64_t lad) {
    addrOf(lad) = 0;
    ownerOf(lad) = 0;
    stampOf(lad) = 0;
    ringPushFront(H, lad);
  };
  for (std::int64_t k = 1; k <= n; ++k) make(B + S + 7 + (k - 1) * (NWR + 5));
  if (p.IPSWAL >= 0)
    out(Line("    ").t(" BUFFER AREA=").i(LENGT - hW2(), 8).t(" BUFFER SIZE=").i(NWR, 6).t(" NUMBER OF BUFFERS=").i(n, 5).str());
  // An extended block with room for fewer than three buffers is left unused.
  if (m >= 3) {
    for (std::int64_t k = 1; k <= m; ++k) make(s.extFirstNode + (k - 1) * (NWR + 5));
    if (p.IPSWAL >= 0) {
      out(Line("    ").t(" EXTENDED BUFFER AREA=").i(E, 12).t(" BUFFER SIZE=").i(NWR, 6).t(" NUMBER OF BUFFERS=").i(m, 5).str());
      blank();
    }
    // Word 5 is the total number of buffers. IBTS02 and HCHK02 use it as the limit that tells a
    // looped chain from a long one.
    hW5() = n + m;
    s.extBuffers = m;
  }
  if (p.IPSWAL > 1) {
    blank();
    out("     LEAVING BUOP01");
  }
}

// Supplies a buffer for a block of packet IND: the one named by IBUF, else a free one, else the
// one unused for longest, which is written first when modified. The result sits last in IND's ring
// with owner and address 0 and old data still in it. The caller must set both words, call
// hashEnter and fill the data; until then no lookup finds the buffer. A negative result is a
// failure.
std::int64_t IBGT02(std::int64_t IND, std::int64_t IADR, std::int64_t IBUF) {
  DhsParams& p = par();
  CurrentRequest& r = currentRequest();
  r.ind = IND;
  const std::int64_t H = hashHead();
  const std::int64_t NWR = nwr();
  std::int64_t X = 0;
  auto freeLine = [&](std::string_view what, std::int64_t x) {
    out(Line(what).i(IND, 6).t(" K=").i(ownerOf(x), 6).t(" LAD=").i(x, 6).i(prevOf(x), 6).i(nextOf(x), 6).str());
  };
  if (IBUF > 0) {
    X = IBUF;
  } else if (nextOf(H) > H && prevOf(H) > H) {
    X = prevOf(H);
    if (p.IPSWMD < -3) freeLine(" IBGT02 FREE BUFFER: I=", X);
    ringUnlink(X);
    ringAppend(IND, X);
    r.buffer = X;
    return X;
  } else {
    X = hW2();
    // A ring is in order of use, so only its first node can be the oldest of that file. Comparing
    // these first nodes finds the oldest buffer of the pool without visiting the others. Stamps
    // decide between rings, and on a tie the earlier candidate stays.
    auto consider = [&](std::int64_t head) {
      const std::int64_t f = nextOf(head);
      if (f != head && isBuffer(f) && stampOf(f) < stampOf(X)) X = f;
    };
    for (std::int64_t k = 1; k <= hNMDF(); ++k) {
      const std::int64_t ind = packetOf(k);
      if (rw(ind, 14) < 0) continue;
      consider(ind);
    }
    if (hNCDF() > 0) {
      consider(masterPacket());
      // Blocks of the CD-file hang in one ring per CD-array, with heads 4 words apart behind the
      // CD-file packet, so each of these rings is a candidate of its own.
      for (std::int64_t k = 1; k <= p.NCDA; ++k) consider(cdPacket() + 4 * k);
      if (p.IPSWMD < -3) freeLine(" IBGT02 STOLEN BUFFER: I=", X);
    }
  }
  // A write-behind of the owner file is finished first.
  std::int64_t P = std::llabs(ownerOf(X));
  bool unlinked = false;
  if (P > 0 && rw(P, 12) != 0) {
    const std::int64_t st = finishWriteBehind(P);
    if (st < 0) {
      writeBehindFailure("IBGT02", st, P);
      if (st == -7) {
        printLine(Line(" *** Unable to extend file size to").f(fileSizeGb(addrOf(-rw(P, 12))), 8, 3).t("GB").str());
      } else {
        TRAC02(3);
        errorWritingLine("     Error writing to file", P, addrOf(-rw(P, 12)));
      }
      DHSERH();
      return -std::llabs(st);
    }
    const std::int64_t y = st;
    // The buffer just written is clean and costs no further write, so it is taken when it is at
    // least as old as the victim. This also covers the case where the victim is that very buffer.
    // Its negative links are cleared because it is in no ring, and `unlinked` keeps ringUnlink
    // away from it.
    if (stampOf(y) <= stampOf(X)) {
      nextOf(y) = 0;
      prevOf(y) = 0;
      X = y;
      unlinked = true;
    } else {
      relinkWrittenBehind(y);
    }
    P = std::llabs(ownerOf(X));
  }
  // Links of zero or below mark a buffer outside every ring; unlinking it would write through
  // indexes that are not nodes.
  if (!unlinked && nextOf(X) > 0 && prevOf(X) > 0) ringUnlink(X);
  const std::int64_t owner = ownerOf(X);
  if (owner != 0) {
    if (owner > 0) {
      trace(1);
      const std::int64_t indu = rw(owner, 16);
      const std::int64_t c = IOUT00(indu, NWR, std::span<std::int64_t>(dataOf(X), static_cast<std::size_t>(NWR)), addrOf(X), indu);
      // Anything but a full block counts as a failure. A short count is returned negated, so 512
      // words written of 1024 come back as -512, and the buffer keeps its owner, address and
      // modified state, so its data are not lost.
      if (c != NWR) {
        out(Line(" *** ERROR FROM IBGT02 *** ERROR WRITING BUFFER TO FILE").i(c, 10).i(IADR, 10).i(NWR, 10).str());
        // The trace switch is raised for this one report and put back, so an error prints the
        // state of the pool even when tracing is off.
        const std::int64_t saved = p.IPSWMD;
        p.IPSWMD = 3;
        TRAC02(3);
        p.IPSWMD = saved;
        if (c == -7) p.IERR = -7;
        errorWritingLine("     Error writing to file", owner, addrOf(X));
        DHSERH();
        // The buffer keeps its block: back into its file's ring.
        ringAppend(owner, X);
        return -std::llabs(c);
      }
    }
    // The key comes from the owner and address words, so the slot is released before they are set
    // to 0. A mismatch stops the steal with -255 and has HCHK02 print the table.
    if (!hashRemove(X)) {
      const std::int64_t s = (std::llabs(owner) + addrOf(X)) % hashSize();
      out(Line(" IBGT02 Undetected error in hashing table.").i(slot(s), 6).i(X, 6).i(s, 6).i(H, 6).str());
      DHSERH();
      HCHK02();
      return -255;
    }
    if (p.IPSWMD != 0) IBCN02(owner, 0, 1);
    addrOf(X) = 0;
    ownerOf(X) = 0;
    stampOf(X) = 0;
  }
  ringAppend(IND, X);
  r.buffer = X;
  return X;
}

// Finds a buffer for the words from zero-based address IADR on. A positive result is the buffer
// holding IADR, made the most recently used, with LEN set to 0. A negative result is minus the
// nearest later buffer within LEN words, and LEN becomes the distance to its block. 0 means that
// no ring buffer covers the range, or that the chain is damaged, in which case IERR is set.
std::int64_t IBTS02(std::int64_t IND, std::int64_t IADR, std::int64_t& LEN) {
  const std::int64_t NWR = nwr();
  const std::int64_t S = hashSize();
  if (hW3() < 1 || S < 1) {
    out(Line(" *** ERROR Hashing table is corrupted.").t(" IXHASH:").i(hW3(), 8).t(" NWHASH:").i(S, 8).str());
    DHSERH();
  }
  if (NWR < 1) {
    out(Line(" *** ERROR NWR is wrong: ").i(NWR, 8).str());
    DHSERH();
    return 0;
  }
  const std::int64_t o = IADR % NWR;
  const std::int64_t A = IADR - o;
  const std::int64_t sA = (IND + A) % S;
  const std::int64_t v = slot(sA);
  std::int64_t X = 0;
  // A slot is shared by all files, so an index in it proves nothing until the address and the file
  // both match.
  auto holds = [&](std::int64_t lad, std::int64_t blockAddr) {
    return lad > 0 && addrOf(lad) == blockAddr && std::llabs(ownerOf(lad)) == IND;
  };
  bool search = v < 0;
  if (v > 0 && holds(v, A)) {
    X = v;
    // This buffer is still being written and is out of its ring. The transfer has to end and the
    // buffer be relinked first, since the unlinking below needs real links and the caller may
    // change the data.
    if (rw(IND, 12) == -v) {
      const std::int64_t st = finishWriteBehind(IND);
      if (st < 0) {
        writeBehindFailure("IBTS02", st, IND);
        if (st != -7) TRAC02(3);
        DHSERH();
        return -std::llabs(st);
      }
      relinkWrittenBehind(st);
    }
  } else if (!search) {
    // The first block is not in the pool, so the following blocks are looked up by key. With NWR =
    // 1024, IADR = 1000 and LEN = 100, the range reaches block 1024: if that block is buffered,
    // LEN becomes 24. One shared slot on the way makes the keys inconclusive and switches to the
    // ring walk.
    for (std::int64_t j = 1; j * NWR < o + LEN; ++j) {
      const std::int64_t Aj = A + j * NWR;
      const std::int64_t vj = slot((IND + Aj) % S);
      if (vj < 0) {
        search = true;
        break;
      }
      if (vj > 0 && holds(vj, Aj)) {
        LEN = Aj - IADR;
        return -vj;
      }
    }
    if (!search) return 0;
  }
  if (search) {
    std::int64_t candidate = 0;
    std::int64_t visited = 0;
    // Walks from the most recently used buffer backwards, where a hit is likeliest. A buffer that
    // is being written behind is not in the ring and is missed here; IBRD02 and IBWT02 finish the
    // transfer after a miss and ask again.
    for (std::int64_t c = prevOf(IND); c != IND; c = prevOf(c)) {
      // Buffers lie above the packets, so a link below IND can only be a damaged chain. The visit
      // count below catches a chain that does not come back to its head.
      if (c < IND) {
        par().IERR = -1;
        out(Line("     ERROR RETURN FROM IBTS02 ERROR FLAG:").i(-1, 4).str());
        out(Line("     A buffer in front of control packet.").t(" INDX:").i(IND, 8).t(" LAD:").i(c, 12).str());
        const std::int64_t saved = par().IPSWMD;
        par().IPSWMD = 4;
        TRAC02(3);
        par().IPSWMD = saved;
        return 0;
      }
      if (++visited > hW5()) {
        par().IERR = -2;
        out(Line("     ERROR RETURN FROM IBTS02 ERROR FLAG:").i(-2, 4).str());
        out(Line("     Chain of buffers is linked in loop. N:").i(visited, 8).str());
        return 0;
      }
      const std::int64_t d = addrOf(c) - IADR;
      // d is the distance from IADR to the buffer's block. The block overlaps the range when it
      // starts before the range ends and ends after IADR. With d <= 0 it contains IADR and the
      // search is over; otherwise LEN shrinks to d, so that only a nearer block can replace the
      // candidate.
      if (d < LEN && d + NWR > 0) {
        if (d <= 0) {
          std::int64_t& sv = slot(sA);
          // When the count has fallen to one, the index goes back into the slot and the next
          // lookup is direct again. A slot still shared by several blocks keeps its count.
          if (sv == 0 || sv == -1) sv = c;
          X = c;
          break;
        }
        candidate = c;
        LEN = d;
      }
    }
    if (X == 0) return candidate > 0 ? -candidate : 0;
  }
  ringUnlink(X);
  ringAppend(IND, X);
  LEN = 0;
  currentRequest().buffer = X;
  return X;
}

// Prints the use of the table, then checks the rings of the open MD-files and of the master file
// against it. It also changes state: pending write-behinds are finished, and slots at -1 get the
// index of their remaining buffer. The first contradiction ends the check, with its code in IERR.
void HCHK02() {
  DhsParams& p = par();
  const std::int64_t S = hashSize();
  const std::int64_t H = hashHead();
  std::int64_t active = 0, previous = 0, collisions = 0, unused = 0;
  for (std::int64_t i = 0; i < S; ++i) {
    const std::int64_t v = slot(i);
    if (v > 0) {
      ++active;
      const std::int64_t ic = (std::llabs(ownerOf(v)) + addrOf(v)) % S;
      if (ic != i) {
        out(" ERROR  HCHK02 Hash table entry is wrong.");
        out(Line("        IC =").i(ic, 6).t(" is not equal to  IH =").i(i, 6).str());
        out(Line("        LAD=").i(v, 8).t(" NRBUF=").i(ownerOf(v), 8).t(" IBUF=").i(addrOf(v), 12).str());
      }
    } else if (v == -1) {
      ++previous;
    } else if (v < -1) {
      // A count of -3 stands for three buffers, so it adds 3; a slot at -1 is one buffer and is
      // counted separately. The free buffers printed below are what is left of the total.
      collisions += -v;
    } else {
      ++unused;
    }
  }
  out(Line("     Hashing table size").i(S, 6).str());
  out(Line("     Active entries    ").i(active, 6).str());
  out(Line("     Previous collision").i(previous, 6).str());
  out(Line("     Collision entries ").i(collisions, 6).str());
  out(Line("     Unused entries    ").i(unused, 6).str());
  out(Line("     Free Buffers      ").i(hW5() - collisions - previous - active, 6).str());
  if (active + collisions + previous > hW5()) out(" ERROR  HCHK02 Number of Entries exceed Buffers.");
  if (p.IPSWMD > 2) {
    blank();
    out(Line("     ENTERING HCHK02 : IFILE=").i(1, 5).str());
  }
  std::int64_t code = 0;
  std::int64_t walked = 0;
  std::int64_t lastInd = 0;
  std::vector<std::int64_t> packets;
  for (std::int64_t k = 1; k <= hNMDF(); ++k) packets.push_back(packetOf(k));
  if (hNCDF() > 0) packets.push_back(masterPacket());
  for (const std::int64_t ind : packets) {
    if (code != 0) break;
    if (rw(ind, 19) == 0 && rw(ind, 15) == 0) continue;
    if (rw(ind, 14) < 0) continue;
    lastInd = ind;
    // The buffer being written is outside the ring and would escape the walk, so it is brought
    // back first.
    if (rw(ind, 12) != 0) {
      const std::int64_t st = finishWriteBehind(ind);
      if (st < 0) {
        out(Line(" *** Error from finish of asyncronous transfer. IST:").i(st, 6).str());
        code = -211;
        break;
      }
      relinkWrittenBehind(st);
    }
    for (std::int64_t c = prevOf(ind); c != ind; c = prevOf(c)) {
      if (++walked > hW5()) {
        out(Line("     CHAIN OF BUFFERS IS LINKED IN LOOP. N:").i(walked, 8).str());
        code = -204;
        break;
      }
      const std::int64_t s = (ind + addrOf(c)) % S;
      std::int64_t& v = slot(s);
      // A slot naming this buffer, or one shared by several, is consistent. What remains after the
      // -1 case is an empty slot or one naming another buffer, which would make IBTS02 miss this
      // block and read it a second time.
      if (v == c || v < -1) continue;
      if (v == -1) {
        v = c;
        continue;
      }
      out(" HCHK02 Undetected error in hashing table.");
      out(Line("        Hash value        ").i(s, 8).str());
      out(Line("        Hash table index  ").i(H, 8).str());
      out(Line("        Hash table entry L").i(v, 8).str());
      out(Line("        Buffer index   LAD").i(c, 8).str());
      out(Line("        NRBUF             ").i(ownerOf(c), 8).str());
      out(Line("        Record Address").i(addrOf(c), 12).str());
      currentRequest().op = 3;
      TRAC02(3);
      out("     Hashing table");
      for (std::int64_t i = 0; i < S; i += 10) {
        Line l("     ");
        for (std::int64_t j = i; j < std::min(S, i + 10); ++j) l.i(slot(j), 10);
        out(l.str());
      }
      code = -255;
      break;
    }
  }
  if (code != 0) {
    blank(3);
    out(" *** ERROR RETURN FROM HCHK02 ***");
    blank();
    out(Line("     ERROR FLAG =").i(code, 5).str());
    p.IERR = code;
  }
  if (p.IPSWMD >= 1) {
    blank();
    out(Line("     LEAVING HCHK02 : NW=").i(lastInd > 0 ? rw(lastInd, 19) : 0, 8).str());
  }
}

// Moves N buffers between counters. The arguments are owner words, so (P, -P, 1) turns a modified
// buffer of P into a clean one, (0, P, 1) adds one and (P, 0, 1) removes one.
void IBCN02(std::int64_t OLD, std::int64_t NEW, std::int64_t N) {
  if (OLD == NEW) return;
  count(OLD, -N);
  count(NEW, N);
}

std::int64_t bufferCount(std::int64_t fileSlot, bool modified) {
  if (fileSlot < 1 || fileSlot >= static_cast<std::int64_t>(kCountSlots)) return 0;
  return (modified ? pool().modified : pool().clean)[static_cast<std::size_t>(fileSlot)];
}

// Copies the row of IND0 into a free row at the end of the area and links it last in IND0's ring.
// A row is free when its three tested words are zero. The search runs downwards and stops before a
// row would reach below the last 199 words, where the buffers may lie. It returns the index of the
// new row, or -1 when there is no room.
std::int64_t IPKT02(std::int64_t IND0) {
  const std::int64_t LENGT = hLENGT();
  // Only the 199 words kept at the end of the area hold further packets.
  for (std::int64_t j = LENGT; j - kRowLength + 1 > LENGT - 199; j -= kRowLength) {
    if (W(j - 8) != 0 || W(j - 2) != 0 || W(j - 1) != 0) continue;
    for (int k = 1; k <= kRowLength; ++k) rw(j, k) = rw(IND0, k);
    ringInsertAfter(prevOf(IND0), j);
    rw(j, 11) = 0;
    return j;
  }
  blank(3);
  out(" *** ERROR RETURN FROM IPKT02 ***");
  out(Line("     No free room for a further I/O packet. INDX=").i(IND0, 8).str());
  DHSERH();
  return -1;
}

namespace {

// The report of IBRD02 after its cause lines.
void ibrdReport(std::int64_t code, std::int64_t INDX, std::int64_t NW, std::int64_t IP) {
  currentRequest().op = 3;
  errorReturn("IBRD02", code, 3);
  blank();
  out(Line("     INPUT ARGUMENTS : INDX=").i(INDX, 4).t(" NW=").i(NW, 5).t(" IP=").i(IP, 15).str());
  DHSERH();
}

void ibwtReport(std::int64_t code, std::int64_t INDX, std::int64_t NW, std::int64_t IP) {
  currentRequest().op = 3;
  blank(2);
  out(" *** ERROR RETURN FROM IBWT02 ***");
  out(Line("     ERROR FLAG =").i(code, 3).str());
  out(Line("     Input arguments: INDX=").i(INDX, 12).t(" NW=").i(NW, 12).t(" IP=").i(IP, 12).str());
  DHSERH();
}

// Starts the write-behind of the oldest modified buffer of an MD-file.
std::int64_t startWriteBehind(std::int64_t INDX) {
  const DhsParams& p = par();
  // Only MD-files, whose rows come first, take part, and only when LASY is set. The test below
  // also needs a ring of at least two buffers and a modified oldest one, so the file keeps a
  // buffer in its ring.
  if (!p.LASY || INDX > hNMDF() * kRowLength || rw(INDX, 12) != 0) return 0;
  const std::int64_t x = nextOf(INDX);
  if (x == INDX || nextOf(x) == INDX || ownerOf(x) <= 0 || nextOf(x) <= 0 || prevOf(x) <= 0) return 0;
  const std::int64_t pred = prevOf(x);
  ringUnlink(x);
  // Negative links mark the buffer as outside every ring; IBGT02 tests for exactly this before it
  // unlinks.
  nextOf(x) = -pred;
  prevOf(x) = -pred;
  rw(INDX, 12) = -x;
  const std::int64_t indu = rw(INDX, 16);
  (void)IBEG00(indu);
  const std::int64_t c = IOUT00(indu, nwr(), std::span<std::int64_t>(dataOf(x), static_cast<std::size_t>(nwr())), addrOf(x), indu);
  if (c < 0) return c == -7 ? -7 : -12;
  return 0;
}

// Whether a direct transfer may start at p. A code of 1 or less demands a block boundary, a larger
// one only a multiple of itself: with code 512 and NWR = 1024, address 1536 is accepted.
bool aligned(std::int64_t INDX, std::int64_t p) {
  const std::int64_t code = rw(INDX, 14);
  return code <= 1 ? p % nwr() == 0 : p % code == 0;
}

}  // namespace

// Reads NW words from the 1-based position IP and moves IP behind them. Each pass of the loop
// serves one piece: from a buffer, by a direct transfer of whole blocks, or by loading one block
// into the pool. Returns NW, or a negative code with IP unchanged.
std::int64_t IBRD02(std::int64_t INDX, std::int64_t NW, std::span<std::int64_t> IARRAY, std::int64_t& IP) {
  DhsParams& par = DHSPAR();
  CurrentRequest& r = currentRequest();
  const std::int64_t NWR = nwr();
  r = CurrentRequest{INDX, NW, IP - 1, 1, r.buffer, 2, 0};
  trace(2);
  const std::int64_t IP0 = IP;
  // A read may end at most one word past the used length. With a used length of 100, one word at
  // IP = 101 gives -1 and passes, while IP = 102 gives -2 and is refused with -20.
  if (rw(INDX, 19) - NW - (IP - 1) < -1) return ibrdReport(-20, INDX, NW, IP0), -20;
  if (NW < 0 || NW > static_cast<std::int64_t>(IARRAY.size())) return ibrdReport(-4, INDX, NW, IP0), -4;
  const std::int64_t indu = rw(INDX, 16);
  std::int64_t p = IP - 1;
  std::int64_t ap = 0;
  std::int64_t remaining = NW;
  while (remaining > 0) {
    r.remaining = remaining;
    r.pos = p;
    r.arrayPos = ap + 1;
    const std::int64_t o = p % NWR;
    std::int64_t len = remaining;
    const std::int64_t X = IBTS02(INDX, p, len);
    if (X > 0) {
      const std::int64_t n = std::min(NWR - o, remaining);
      IBCP02(dataOf(X) + o, IARRAY.data() + ap, n);
      stamp(X);
      p += n;
      ap += n;
      remaining -= n;
      continue;
    }
    // The block may be the very one being written behind, which the ring walk of IBTS02 cannot
    // see. Reading it from the file now could return old words, so the write is finished, the
    // buffer relinked and the lookup repeated.
    if (rw(INDX, 12) != 0) {
      const std::int64_t st = finishWriteBehind(INDX);
      if (st < 0) {
        const std::int64_t code = st == -7 ? -7 : -11;
        blank();
        out(Line("     Error from finish of asyncronous transfer.").str());
        out(Line("     IST=").i(st, 8).t(" IU=").i(indu, 5).t(" L=").i(-rw(INDX, 12), 8).str());
        errorWritingLine(" *** Error writing to file", INDX, addrOf(-rw(INDX, 12)));
        if (code == -7) par.IERR = -7;
        return ibrdReport(code, INDX, NW, IP0), code;
      }
      relinkWrittenBehind(st);
      continue;
    }
    bool buffered = true;
    if (remaining >= par.DIRTRA && par.DIRTRA >= 0 && remaining >= NWR && aligned(INDX, p)) {
      // Cuts the transfer so that it ends on a block boundary; the tail goes through a buffer. For
      // NWR = 1024, o = 0 and 3000 words left, c is 2048 and 952 words remain. With o = 512, c is
      // 2560.
      const std::int64_t c = NWR * ((o + remaining) / NWR) - o;
      std::int64_t got = 0;
      while (got < c) {
        trace(2);
        const std::int64_t res = IINP00(indu, c - got, IARRAY.subspan(static_cast<std::size_t>(ap + got)), p + got, indu);
        r.status = res;
        if (res == -3) break;
        if (res < 1) return ibrdReport(-1, INDX, NW, IP0), -1;
        got += res;
        // A short read ends at the end of the file: the rest (blocks still
        // in the pool, or never written) goes through the buffers.
        if (res < c - (got - res)) break;
      }
      if (got > 0) {
        buffered = false;
        // Buffers of the range hold the current words of their blocks.
        std::int64_t q = p;
        while (q < p + got) {
          std::int64_t l = p + got - q;
          // The file can be behind the pool, so modified buffers in the range are copied over what
          // was just read; clean ones equal the file and are only stamped. A negative result skips
          // ahead to the next buffered block, and 0 means that no more follow.
          const std::int64_t Y = IBTS02(INDX, q, l);
          if (Y > 0) {
            const std::int64_t n = std::min(p + got - q, NWR);
            if (ownerOf(Y) == 0) return ibrdReport(-7, INDX, NW, IP0), -7;
            if (ownerOf(Y) > 0) IBCP02(dataOf(Y), IARRAY.data() + ap + (q - p), n);
            stamp(Y);
            q += NWR;
          } else if (Y < 0) {
            q += l;
          } else {
            break;
          }
        }
        p += got;
        ap += got;
        remaining -= got;
      }
    }
    if (!buffered) continue;
    const std::int64_t block = p - o;
    const std::int64_t K = IBGT02(INDX, block, 0);
    if (K < 0) {
      const std::int64_t code = K == -7 || par.IERR == -7 ? -7 : -6;
      return ibrdReport(code, INDX, NW, IP0), code;
    }
    // IBGT02 hands out a buffer without identity. These lines make it a clean block of this file
    // and enter it under its key.
    addrOf(K) = block;
    ownerOf(K) = -INDX;
    hashEnter(INDX, block, K);
    if (par.IPSWMD != 0) IBCN02(0, -INDX, 1);
    trace(2);
    std::int64_t got = IINP00(indu, NWR, std::span<std::int64_t>(dataOf(K), static_cast<std::size_t>(NWR)), block, indu);
    r.status = got;
    // Status -3 counts as zero words read. The unread part of the block is filled with IZERO, so
    // what an earlier block left in the buffer does not reach the caller: with 300 of 1024 words
    // read, words 300 to 1023 are filled.
    if (got == -3) got = 0;
    if (got > NWR || got < 0) return ibrdReport(-3, INDX, NW, IP0), -3;
    std::fill(dataOf(K) + got, dataOf(K) + NWR, par.IZERO);
    const std::int64_t n = std::min(NWR - o, remaining);
    IBCP02(dataOf(K) + o, IARRAY.data() + ap, n);
    stamp(K);
    p += n;
    ap += n;
    remaining -= n;
  }
  if (NW > 0) IP = p + 1;
  r.remaining = 0;
  const std::int64_t wb = startWriteBehind(INDX);
  if (wb < 0) {
    if (wb == -7) par.IERR = -7;
    errorWritingLine(" *** Error writing to file", INDX, p);
    return ibrdReport(wb, INDX, NW, IP0), wb;
  }
  return NW;
}

// Writes NW words from the 1-based position IP on and moves IP behind them. Data normally stop in
// a buffer that becomes modified; only large aligned pieces go straight to the file. Unlike a
// read, a write may pass the used length, and row word 19 is raised to the highest word written.
std::int64_t IBWT02(std::int64_t INDX, std::int64_t NW, std::span<std::int64_t> IARRAY, std::int64_t& IP) {
  DhsParams& par = DHSPAR();
  CurrentRequest& r = currentRequest();
  const std::int64_t NWR = nwr();
  r = CurrentRequest{INDX, NW, IP - 1, 1, r.buffer, 1, 0};
  trace(1);
  const std::int64_t IP0 = IP;
  if (NW < 0 || NW > static_cast<std::int64_t>(IARRAY.size())) return ibwtReport(-4, INDX, NW, IP0), -4;
  const std::int64_t indu = rw(INDX, 16);
  std::int64_t p = IP - 1;
  std::int64_t ap = 0;
  std::int64_t remaining = NW;
  auto grow = [&](std::int64_t end) { rw(INDX, 19) = std::max(rw(INDX, 19), end); };
  auto failWrite = [&](std::int64_t code, std::string_view cause) {
    out(std::string("     ") + std::string(cause));
    errorWritingLine(" *** Error writing to file", INDX, p);
    if (code == -7) par.IERR = -7;
    ibwtReport(code, INDX, NW, IP0);
    return code;
  };
  while (remaining > 0) {
    r.remaining = remaining;
    r.pos = p;
    r.arrayPos = ap + 1;
    const std::int64_t used = rw(INDX, 19);
    if (used < 0) return ibwtReport(-9, INDX, NW, IP0), -9;
    // E is the end of the last block in use: with NWR = 1024, used lengths 1 to 1024 give 1024 and
    // 1025 gives 2048. Blocks at or beyond E hold nothing to preserve.
    const std::int64_t E = used == 0 ? 0 : NWR * ((used - 1) / NWR) + NWR;
    const std::int64_t o = p % NWR;
    const std::int64_t block = p - o;
    // The lookup starts at the block's first word, so a positive result is the buffer of this
    // block, and the length grows by o to cover the same range.
    std::int64_t len = remaining + o;
    const std::int64_t X = IBTS02(INDX, block, len);
    if (X > 0) {
      const std::int64_t n = std::min(NWR - o, remaining);
      IBCP02(IARRAY.data() + ap, dataOf(X) + o, n);
      // A positive owner marks the data as newer than the file. Without it a steal would drop the
      // buffer unwritten.
      if (ownerOf(X) != INDX) {
        if (par.IPSWMD != 0) IBCN02(ownerOf(X), INDX, 1);
        ownerOf(X) = INDX;
      }
      stamp(X);
      grow(p + n);
      p += n;
      ap += n;
      remaining -= n;
      continue;
    }
    if (rw(INDX, 12) != 0) {
      const std::int64_t st = finishWriteBehind(INDX);
      if (st < 0) {
        const std::int64_t code = st == -7 ? -7 : -11;
        return failWrite(code, Line("Error from finish of asyncronous transfer. ").t("IST=").i(st, 12).t(" INDF=").i(indu, 12).t(" L=").i(-rw(INDX, 12), 12).str());
      }
      relinkWrittenBehind(st);
      continue;
    }
    // A write that would leave a gap behind the last used block is kept off the direct path under
    // LZERO, because the blocks between are cleared only on the buffered path.
    if (remaining >= par.DIRTRA && remaining >= NWR && aligned(INDX, p) && !(par.LZERO && block > E)) {
      const std::int64_t c = NWR * ((o + remaining) / NWR) - o;
      // Buffers of blocks inside the range lose their blocks to the file.
      for (std::int64_t q = p + NWR; q < p + c;) {
        std::int64_t l = p + c - q;
        const std::int64_t Y = IBTS02(INDX, q, l);
        if (Y == 0) break;
        const std::int64_t y = Y > 0 ? Y : -Y;
        if (!hashRemove(y)) {
          const std::int64_t s = (std::llabs(ownerOf(y)) + addrOf(y)) % hashSize();
          out(Line("     Undetected error in hashing table.").i(slot(s), 8).i(y, 8).i(s, 8).i(hashHead(), 8).str());
          return ibwtReport(-255, INDX, NW, IP0), -255;
        }
        if (par.IPSWMD != 0) IBCN02(ownerOf(y), 0, 1);
        // The next address is taken from the buffer while it still has one; the following line
        // clears it.
        q = addrOf(y) + NWR;
        addrOf(y) = 0;
        ownerOf(y) = 0;
        stampOf(y) = 0;
        ringUnlink(y);
        ringPushFront(hashHead(), y);
      }
      std::int64_t done = 0;
      while (done < c) {
        trace(1);
        const std::int64_t res = IOUT00(indu, c - done, IARRAY.subspan(static_cast<std::size_t>(ap + done)), p + done, indu);
        r.status = res;
        if (res < 1) {
          const std::int64_t code = res == -7 ? -7 : -1;
          return failWrite(code, Line(code == -7 ? "Unable to extend file. " : "Error from direct transfer. ")
                                     .t("IST=").i(res, 12).t(" INDF=").i(indu, 12)
                                     .t(code == -7 ? " MRC=" : " IP=").i(code == -7 ? rw(INDX, 19) : p + done, 12)
                                     .t(code == -7 ? " KMAX=" : " NO=").i(code == -7 ? rw(INDX, 15) : c - done, 12).str());
        }
        done += res;
      }
      grow(p + c);
      p += c;
      ap += c;
      remaining -= c;
      continue;
    }
    const std::int64_t K = IBGT02(INDX, block, 0);
    if (K < 0) {
      const std::int64_t code = K == -7 || par.IERR == -7 ? -7 : -6;
      return ibwtReport(code, INDX, NW, IP0), code;
    }
    addrOf(K) = block;
    ownerOf(K) = INDX;
    hashEnter(INDX, block, K);
    if (par.IPSWMD != 0) IBCN02(0, INDX, 1);
    std::int64_t* d = dataOf(K);
    // A block that already exists and is only partly replaced is read first, or its other words
    // would be lost. A block that is replaced in full needs no read.
    if (block < E && (o > 0 || remaining < NWR)) {
      trace(1);
      std::int64_t got = IINP00(indu, NWR, std::span<std::int64_t>(d, static_cast<std::size_t>(NWR)), block, indu);
      r.status = got;
      if (got == -3) got = 0;
      if (got > NWR || got < 0) return ibwtReport(-3, INDX, NW, IP0), -3;
      std::fill(d + got, d + NWR, par.IZERO);
    } else if (block >= E) {
      std::fill(d, d + NWR, par.IZERO);
      // The buffer now holds only IZERO and serves as the source for each skipped block, so this
      // must come before the caller's words are copied in. With NWR = 1024, a used length of 1000
      // and a write at 5000, E is 1024 and block is 4096, so the blocks at 1024, 2048 and 3072 are
      // written.
      if (par.LZERO && block > E) {
        for (std::int64_t g = E; g < block; g += NWR) {
          std::int64_t done = 0;
          while (done < NWR) {
            trace(1);
            const std::int64_t res = IOUT00(indu, NWR - done, std::span<std::int64_t>(d + done, static_cast<std::size_t>(NWR - done)), g + done, indu);
            r.status = res;
            if (res < 1) {
              const std::int64_t code = res == -7 ? -7 : -2;
              return failWrite(code, Line("Error clearing a block on file. ").t("IST=").i(res, 12).t(" INDF=").i(indu, 12).t(" L=").i(g, 12).t(" NWR=").i(NWR, 12).str());
            }
            done += res;
          }
        }
      }
    }
    const std::int64_t n = std::min(NWR - o, remaining);
    IBCP02(IARRAY.data() + ap, d + o, n);
    stamp(K);
    grow(p + n);
    p += n;
    ap += n;
    remaining -= n;
  }
  if (NW > 0) IP = p + 1;
  r.remaining = 0;
  const std::int64_t wb = startWriteBehind(INDX);
  if (wb < 0) return failWrite(wb, "Error from start of asyncronous transfer.");
  return NW;
}

namespace {

// Moves the ring of head `from` to head `to` (whose own ring is dropped);
// false when a link points below its head.
bool moveRing(std::int64_t from, std::int64_t to) {
  if (ringEmpty(from)) {
    ringMakeEmpty(to);
    return true;
  }
  const std::int64_t first = nextOf(from), last = prevOf(from);
  if (first < from || last < from) return false;
  nextOf(to) = first;
  prevOf(to) = last;
  prevOf(first) = to;
  nextOf(last) = to;
  ringMakeEmpty(from);
  return true;
}

void iwrbArguments(std::int64_t IA, std::int64_t JJ, std::int64_t INDI) {
  blank();
  out(Line("     INPUT ARGUMENTS : IA=").i(IA, 4).t(" JJ=").i(JJ, 8).t(" INDI=").i(INDI, 5).str());
}

}  // namespace

// Brings the block holding element JJ of CD-array IA into the pool and returns the element's
// zero-based offset among the block's elements; the buffer is left in currentBuffer(). A negative
// result is an error. INDI is the ring head of the array. With NWR = 1024 a block holds 1021
// elements, so JJ = 2000 lies in block 1, which starts with element 1022, and the result is 978.
std::int64_t IWRB01(std::int64_t IA, std::int64_t JJ, std::int64_t INDI) {
  PoolState& ps = pool();
  const std::int64_t NWR = nwr();
  // The first three words of a block are its header: its first element number, the position of the
  // block before and the position of the block after. Index blocks of the master file reserve
  // three words too and use the third as the link to the next index block.
  const std::int64_t per = NWR - 3;  // elements per block
  const std::int64_t cd = cdPacket();
  const std::int64_t master = masterPacket();
  std::int64_t warnings = 0;
  std::int64_t lastStatus = 0;

  // Every failure hangs the ring back on INDI, so the array's buffers do not stay under the
  // CD-file packet, where the next call would drop them.
  auto fail = [&](std::int64_t code, std::string_view cause) {
    if (!cause.empty()) out(cause);
    (void)moveRing(cd, INDI);
    currentRequest().op = 3;
    errorReturn("IWRB01", code, 3, 3, false);
    iwrbArguments(IA, JJ, INDI);
    DHSERH();
    return code;
  };
  auto cdFail = [&]() { return fail(-2, Line("     Error reading from CD-file. ISTUS=").i(lastStatus, 6).str()); };
  auto masterFail = [&]() { return fail(-3, Line("     Error reading from Master-file. ISTUS=").i(lastStatus, 6).str()); };
  // One word through the pool; false on failure (a CD-file read beyond the
  // used length is counted as a warning).
  auto readWord = [&](std::int64_t ind, std::int64_t pos, std::int64_t& value) {
    std::int64_t ip = pos;
    std::array<std::int64_t, 1> w{0};
    lastStatus = IBRD02(ind, 1, w, ip);
    if (lastStatus == -20 && ind == cd) {
      ++warnings;
      blank(3);
      out(" *** WARNING FROM IWRB01 ***");
      out(Line("     FLAG =").i(-20 * warnings, 3).str());
      iwrbArguments(IA, JJ, INDI);
    }
    if (lastStatus < 0) return false;
    value = w[0];
    return true;
  };
  auto writeWords = [&](std::int64_t ind, std::int64_t pos, std::span<std::int64_t> w) {
    std::int64_t ip = pos;
    lastStatus = IBWT02(ind, static_cast<std::int64_t>(w.size()), w, ip);
    return lastStatus >= 0;
  };
  // Position in the master file of index entry k of the array; index
  // blocks are added at the end of the master file as needed. 0 on failure.
  auto entryPos = [&](std::int64_t k) -> std::int64_t {
    std::int64_t index = (IA - 1) * NWR + 1;
    for (; k >= per; k -= per) {
      std::int64_t next = 0;
      if (!readWord(master, index + 2, next)) return 0;
      if (next == 0) {
        next = NWR * ps.masterNext + 1;
        ++ps.masterNext;
        std::vector<std::int64_t> zeros(static_cast<std::size_t>(NWR), 0);
        std::array<std::int64_t, 1> link{next};
        // The new index block is cleared before the link to it is written, so a failure between
        // the two leaves no link to an uncleared block.
        if (!writeWords(master, next, zeros) || !writeWords(master, index + 2, link)) return 0;
      }
      index = next;
    }
    return index + 3 + k;
  };
  auto holds = [&](std::int64_t x) {
    const std::int64_t d = JJ - dataOf(x)[0];
    return d >= 0 && d < per;
  };

  // IBTS02 searches and IBGT02 fills the ring of the packet they are given, and these blocks
  // belong to the CD-file packet. Hanging the array's ring on that packet for the length of the
  // call confines the search to this array's blocks.
  if (!moveRing(INDI, cd)) {
    out("     A buffer pointer has an impossible value.");
    out(Line().x(25).t(" INDX=").i(cd, 6).t(" INDI=").i(INDI, 6).t(" LAD =").i(nextOf(INDI), 6).i(prevOf(INDI), 6).i(INDI, 6).str());
    return fail(-1, "");
  }
  std::int64_t X = 0;
  for (std::int64_t round = 0; X == 0; ++round) {
    if (warnings > 50 || round > 100) return cdFail();
    // The ring's blocks, and the blocks next to them.
    std::int64_t neighbour = 0;
    // Neighbouring elements are often used together, so a block next to one in the ring is reached
    // through its header links, without the master file. An earlier element must have a block
    // before it, hence the error for a position below 1. A next position of 0 means that no later
    // block exists yet, and the index path creates it.
    for (std::int64_t x = nextOf(cd); x != cd; x = nextOf(x)) {
      const std::int64_t d = JJ - dataOf(x)[0];
      if (d >= 0 && d < per) {
        X = x;
        break;
      }
      if (d >= -per && d < 0) {
        neighbour = dataOf(x)[1];
        if (neighbour < 1) return cdFail();
        break;
      }
      if (d >= per && d < 2 * per) {
        neighbour = dataOf(x)[2];
        break;
      }
    }
    if (X != 0) break;
    std::int64_t v = 0;
    if (neighbour > 0 && readWord(cd, neighbour, v)) {
      // Test the current buffer directly after the CD-file read; a master-file read would replace
      // it.
      if (holds(currentBuffer())) X = currentBuffer();
      if (X != 0) break;
    } else if (neighbour > 0 && lastStatus != -20) {
      return cdFail();
    }
    // The master file's index of the array.
    const std::int64_t q = (JJ - 1) / per;
    const std::int64_t qpos = entryPos(q);
    std::int64_t entry = 0;
    if (qpos == 0 || !readWord(master, qpos, entry)) return masterFail();
    if (entry < 0) return cdFail();
    if (entry == 0) {
      std::int64_t last = -1, prevPos = 0;
      // The block does not exist yet. The index is searched backwards for the last one that does,
      // and all blocks from there up to q are created, so the chain has no holes. If only block 0
      // exists and JJ is 2100 with per = 1021, blocks 1 and 2 are added, starting with elements
      // 1022 and 2043.
      for (std::int64_t k = q - 1; k >= 0; --k) {
        const std::int64_t kp = entryPos(k);
        std::int64_t e = 0;
        if (kp == 0 || !readWord(master, kp, e)) return masterFail();
        if (e < 0) return cdFail();
        if (e > 0) {
          last = k;
          prevPos = e;
          break;
        }
      }
      for (std::int64_t k = last + 1; k <= q; ++k) {
        const std::int64_t pos = NWR * ps.cdNext + 1;
        // The new block must end within the limit in row word 15 of the CD-file; otherwise -4 is
        // returned before the counter moves.
        if (pos - 1 + NWR > rw(cd, 15)) return fail(-4, "");
        ++ps.cdNext;
        std::array<std::int64_t, 3> header{1 + k * per, prevPos, 0};
        std::array<std::int64_t, 1> link{pos};
        // The header comes first, then the link from the block before, then the index entry, so
        // each reference is written after the block it names.
        if (!writeWords(cd, pos, header)) return lastStatus == -20 ? fail(-4, "") : cdFail();
        if (prevPos > 0 && !writeWords(cd, prevPos + 2, link)) return cdFail();
        const std::int64_t kp = entryPos(k);
        if (kp == 0 || !writeWords(master, kp, link)) return masterFail();
        prevPos = pos;
      }
      entry = prevPos;
    }
    if (readWord(cd, entry, v)) {
      if (holds(currentBuffer())) X = currentBuffer();
    } else if (lastStatus != -20) {
      return cdFail();
    }
  }
  const std::int64_t d = JJ - dataOf(X)[0];
  if (!moveRing(cd, INDI)) return fail(-1, "     A buffer pointer has an impossible value.");
  // The block may have been found in the ring without any read, so the current buffer is set here
  // for the caller.
  currentRequest().buffer = X;
  return d;
}

// Source and target must not overlap, and N counts 8-byte words; zero or less copies nothing.
void IBCP02(const std::int64_t* SRC, std::int64_t* DST, std::int64_t N) {
  // Byte copies: the callers' arrays may hold doubles or pairs of 4-byte values.
  if (N > 0) std::memcpy(DST, SRC, static_cast<std::size_t>(N) * 8);
}

// Moves all buffers of the ring of `ind` to the free list. Without writeBack, modified data are
// discarded. When a write fails, its status is returned (-1 for a short write), and that buffer
// and those after it stay in the ring with their data.
std::int64_t releaseFileBuffers(std::int64_t ind, bool writeBack) {
  if (rw(ind, 12) != 0) {
    const std::int64_t st = finishWriteBehind(ind);
    if (st < 0) return st;
    relinkWrittenBehind(st);
  }
  const std::int64_t NWR = nwr();
  for (std::int64_t x = nextOf(ind); x != ind;) {
    // Taken before the buffer changes rings, because its link then leads into the free list.
    const std::int64_t next = nextOf(x);
    if (writeBack && ownerOf(x) > 0) {
      const std::int64_t indu = rw(ownerOf(x), 16);
      const std::int64_t c = IOUT00(indu, NWR, std::span<std::int64_t>(dataOf(x), static_cast<std::size_t>(NWR)), addrOf(x), indu);
      if (c != NWR) return c < 0 ? c : -1;
    }
    if (ownerOf(x) != 0) {
      (void)hashRemove(x);
      if (par().IPSWMD != 0) IBCN02(ownerOf(x), 0, 1);
    }
    addrOf(x) = 0;
    ownerOf(x) = 0;
    stampOf(x) = 0;
    ringUnlink(x);
    ringPushFront(hashHead(), x);
    x = next;
  }
  return 0;
}

// Lists every buffer by position, whatever ring it is in, including free ones and one being
// written behind. The stride and first index must match the layout made by BUOP01; extended
// buffers appear only when that start put them to use.
std::vector<std::int64_t> allBuffers() {
  const PoolState& s = pool();
  std::vector<std::int64_t> v;
  const std::int64_t step = nwr() + 5;
  const std::int64_t first = hashHead() + hashSize() + 5;
  for (std::int64_t k = 0; k < s.areaBuffers; ++k) v.push_back(first + k * step);
  for (std::int64_t k = 0; k < s.extBuffers; ++k) v.push_back(s.extFirstNode + k * step);
  return v;
}

std::int64_t currentBuffer() { return currentRequest().buffer; }

// masterBlocks must include the first index block of each array, since IWRB01 finds those by array
// number and places further index blocks from this count on.
void setCdStorageCounters(std::int64_t masterBlocks, std::int64_t cdBlocks) {
  pool().masterNext = masterBlocks;
  pool().cdNext = cdBlocks;
}

// Also restores firstCall, so the next BUOP01 asks for the extended block again. Until then the
// table has no head and the buffer list is empty.
void resetPoolForTest() {
  pool() = PoolState{};
}

}  // namespace wr
