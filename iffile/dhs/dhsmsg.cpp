// iffile/dhs/dhsmsg.cpp: CMSG00 and its siblings, TRAC02, SWAP00.
#include "iffile/dhs/dhsmsg.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <string>

#include "iffile/dhs/dhs_internal.h"

namespace wr {
namespace {

using namespace dhs;

// Prints messages and transfer traces on the DHS print unit and keeps a small table of byte-order
// modes. TRAC02 takes its data from the current request, uses the operation and print switches to
// decide whether to print, and may pass the file on to chainLines for its buffers. SWAP00 works
// independently of the trace but shares its state object, so one reset clears both.
struct MsgState {
  std::int64_t traceLines = 0;
  // With 101 entries a file number is used directly as the index; SWAP00 never reaches entry 0.
  std::array<std::int64_t, 101> modes{};
  MsgState() { modes.fill(-2); }
};

MsgState& state() {
  static MsgState s;
  return s;
}

constexpr std::array<const char*, 10> kOperationNames{"    ", "IBWT", "IBRD", "IERR", "MAWT", "MARD",
                                                      "FLSH", "IAWT", "IARD", "ICHK"};

// One line per buffer of the file's chain, while the next index is a buffer.
void chainLines(std::int64_t ind) {
  if (ind < kRowLength) return;
  // The count limit ends the walk if damaged links never lead back to the head.
  const std::int64_t limit = hW5() + 2;
  std::int64_t n = nextOf(ind);
  for (std::int64_t k = 0; n != ind && k < limit; ++k) {
    // An index below the first buffer is not a buffer, so the walk stops before printing its words
    // as one.
    if (n < hW2()) break;
    out(Line().x(61)
            .i(n, 8)
            .i(nextOf(n), 8)
            .i(prevOf(n), 8)
            .i(addrOf(n), 8)
            .i(ownerOf(n), 5)
            .i(stampOf(n), 8)
            .i(dataOf(n)[0], 8)
            .i(dataOf(n)[1], 8)
            .i(dataOf(n)[2], 8)
            .str());
    n = nextOf(n);
  }
}

}  // namespace

void CMSG00(std::string_view TEXT) {
  out(" ROUTINE CMSG00 CALLED:");
  out(std::string(" ") + std::string(TEXT));
}

std::int64_t MSGA00(std::string_view TEXT) {
  // Longer text is cut at 120 characters and shorter text is not padded.
  out(std::string(" ") + std::string(TEXT.substr(0, std::min<std::size_t>(TEXT.size(), 120))));
  out(" ROUTINE MSGA00 CALLED:");
  return 0;
}

void CMSW00(std::int64_t N, std::span<const std::int32_t> WORDS) {
  std::string text(120, ' ');
  // N = 9 gives (9-1)/4 = 2 words, or 8 characters, and N = 12 also gives 2. For N below 5 no word
  // is copied and the text stays blank.
  const std::int64_t words = std::min<std::int64_t>({(N - 1) / 4, 15, static_cast<std::int64_t>(WORDS.size())});
  for (std::int64_t k = 0; k < words; ++k) std::memcpy(&text[static_cast<std::size_t>(4 * k)], &WORDS[static_cast<std::size_t>(k)], 4);
  CMSG00(text);
}

std::int64_t MSGW00() {
  out(" DUMMY ROUTINE MSGW00 CALLED:");
  return 0;
}

void TRAC02(std::int64_t OP) {
  const DhsParams& p = DHSPAR();
  const CurrentRequest& r = currentRequest();
  // The request's own operation decides what is printed; the argument OP only appears as a column.
  const std::int64_t a = r.op;
  const std::int64_t md = std::llabs(p.IPSWMD), cd = std::llabs(p.IPSWCD);
  bool chain = false;
  // Operations above 6 obey IPSWMD alone, whereas the others, except 3, print when either switch
  // reaches 3. Level 4 adds the buffer chain.
  const bool async = a > 6;
  if (async) {
    if (md <= 2) return;
    chain = md > 3;
  } else if (a != 3) {
    if (cd < 3 && md < 3) return;
    chain = cd >= 4 || md >= 4;
  } else {
    chain = true;
  }
  auto& s = state();
  if (s.traceLines % 25 == 0) {
    if (async)
      out(std::string(" TEXT OP UNIT INDX    N      IP   IA    LAD     IST ") + std::string(6, ' ') +
          "MRC     L       IRD    ISKR    IBUF NBUF" + "   IACCL LADASY");
    else
      out(std::string(" TEXT OP UNIT INDX    N      IP   IA    INDI    IST ") + std::string(6, ' ') +
          "MRC     INDE    IPF    IPB     IPOS NWTR      NWSI");
  }
  ++s.traceLines;
  const std::int64_t ind = r.ind;
  // The smallest packet index is kRowLength, so row words are read only from there on and are
  // shown as 0 otherwise.
  const bool known = ind >= kRowLength;
  const std::int64_t ident = known ? rw(ind, 16) : 0;
  const std::int64_t used = known ? rw(ind, 19) : 0;
  const std::int64_t buf = r.buffer;
  // The upper bound includes the extended block, whose size in bytes is divided by 8 to give
  // words. Outside this range the buffer's words are not read.
  const bool hasBuf = buf >= kRowLength && buf < kExtFirst + static_cast<std::int64_t>(controlArea().extBytes / 8);
  Line line(" ");
  line.t(kOperationNames[static_cast<std::size_t>(a >= 0 && a <= 9 ? a : 0)]).i(OP, 3).i(ident, 5).i(ind, 5).i(r.remaining, 5);
  // Positions count from 0 internally and are printed from 1.
  line.i(r.pos + 1, 8).i(r.arrayPos, 5).i(buf, 7).i(r.status, 8).i(used, 10).x(8);
  if (async) {
    line.i(known ? rw(ind, 12) : 0, 8).i(known ? rw(ind, 11) : 0, 8).x(21).i(buf, 8);
  } else {
    line.i(hasBuf ? addrOf(buf) : 0, 8)
        .i(hasBuf ? nextOf(buf) : 0, 8)
        .i(hasBuf ? prevOf(buf) : 0, 8)
        .i(hasBuf ? ownerOf(buf) : 0, 5)
        .x(8)
        .i(known ? rw(ind, 14) : 0, 8);
  }
  out(line.str());
  if (chain && known) chainLines(ind);
}

std::int64_t SWAP00(std::int64_t VALUE, std::int64_t N) {
  auto& s = state();
  if (N < 1 || N > 100) return -2;
  // Zero means a query and cannot be stored, so putting a file back to undetermined takes VALUE =
  // -2.
  if (VALUE != 0) s.modes[static_cast<std::size_t>(N)] = VALUE;
  return s.modes[static_cast<std::size_t>(N)];
}

void resetDhsMsgForTest() { state() = MsgState{}; }

}  // namespace wr
