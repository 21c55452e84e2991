// iffile/dhs/startup.cpp: OPEN00, MDOP00, SAOP00, CDOP00, VERS00, MDHD00.
#include "iffile/dhs/startup.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "common/versions.h"
#include "iffile/dhs/cdarray.h"
#include "iffile/dhs/dhs_internal.h"
#include "iffile/dhs/mdaccess.h"
#include "iffile/dhs/mdfile.h"
#include "iffile/dhs/pool.h"
#include "iffile/dhs/textrec.h"
#include "iffile/sysio/catalogue.h"
#include "iffile/sysio/transfer.h"

namespace wr {
namespace {

using namespace dhs;

DhsParams& par() { return DHSPAR(); }

void clearArea() {
  const std::int64_t n = std::min(hLENGT(), kAreaCapacity);
  for (std::int64_t a = 1; a <= n; ++a) W(a) = 0;
}

void stepError(std::string_view routine, std::int64_t code, bool emptyLine) {
  par().IERR = code;
  errorReturn(routine, code, 3, 3, emptyLine);
  DHSERH();
}

void arrayLines(std::string_view label, std::span<const std::int64_t> v, std::int64_t n) {
  blank();
  out(std::string("     ") + std::string(label));
  Line l("     ");
  for (std::int64_t i = 0; i < n && i < static_cast<std::int64_t>(v.size()); ++i) {
    if (i > 0 && i % 20 == 0) {
      out(l.str());
      l = Line();
    }
    l.i(v[static_cast<std::size_t>(i)], 6);
  }
  out(l.str());
}

}  // namespace

void VERS00(FText text) {
  VersionRecord rec;
  readVersionRecord("VERSION_4", rec);
  const std::string t = "VALDOR " + padded(rec.version, 7) + "/" + padded(rec.date, 11) +
                        (trimmedView(rec.key) == "VALDORS" ? "/SP" : "/DP");
  putText(text, t);
}

void OPEN00(std::int64_t NCDA, std::int64_t NMDF, std::int64_t& NSF, std::int64_t& NWR,
            std::span<const std::int64_t> MNWSR, std::span<const std::int64_t> MNWS, std::span<const std::int64_t> MCDFU,
            std::span<const std::int64_t> MMDFU, std::span<const std::int64_t> MSFU) {
  DhsParams& p = par();
  p.IERR = 0;
  std::string version(30, ' ');
  VERS00(FText(version));
  bool restart = false;
  if (NSF < 0) {
    NSF = -NSF;
    restart = true;
  }
  auto entryTrace = [&] {
    blank();
    out(Line("     ENTERING OPEN00 : NCDA=").i(NCDA, 4).t(" NMDF=").i(NMDF, 4).t(" NSF=").i(NSF, 4).t(" NWR=").i(NWR, 5).str());
    if (NSF > 0) arrayLines(" MNWSR=", MNWSR, NSF);
    if (NMDF > 0) arrayLines(" MNWS=", MNWS, NMDF);
    if (NCDA > 0) arrayLines(" MCDFU=", MCDFU, 2);
    if (NMDF > 0) arrayLines(" MMDFU=", MMDFU, NMDF);
    if (NSF > 0) arrayLines(" MSFU=", MSFU, NSF);
  };
  auto leaving = [&] {
    if (p.IPSWAL > 2) {
      blank();
      out("     LEAVING OPEN00");
    }
  };
  auto fail = [&](std::int64_t code) {
    stepError("OPEN00", code, true);
    entryTrace();
    leaving();
  };
  auto separator = [&] {
    if (p.IPSWAL >= 0) out("     ");
  };
  if (p.IPSWAL >= 0) {
    out("1    CONTROL INFORMATION FROM VALDOR DATA HANDLING SYSTEM.");
    out("     " + std::string(53, '*'));
    blank();
    out("     Subroutine library version : " + std::string(trimmedView(version)));
  }
  if (p.IPSWAL > 2) entryTrace();
  p.NCDA = NCDA;
  p.mdGiven = NMDF;
  p.sfGiven = NSF;
  hW2() = 0;
  hNMDF() = 0;
  hNSF() = 0;
  hNCDF() = 0;
  if (NWR > 1) hNWR() = NWR;
  else NWR = hNWR();
  separator();
  auto count = [](std::span<const std::int64_t> v) { return static_cast<std::int64_t>(v.size()); };
  const bool anyCode = std::any_of(MNWS.begin(), MNWS.begin() + std::clamp<std::int64_t>(NMDF, 0, count(MNWS)),
                                   [](std::int64_t t) { return t > 0; });
  const bool anyUnit = std::any_of(MMDFU.begin(), MMDFU.begin() + std::clamp<std::int64_t>(NMDF, 0, count(MMDFU)),
                                   [](std::int64_t u) { return u > 0; });
  if (NCDA < 0 || NCDA > kMaxCdArrays) return fail(-2);
  if (NMDF < 0 || NMDF > kMaxMdFiles || count(MNWS) < NMDF || count(MMDFU) < NMDF) return fail(-3);
  if (NSF < 0 || NSF > kMaxSaveFiles || count(MNWSR) < NSF || count(MSFU) < NSF) return fail(-4);
  if ((NCDA > 0 || anyCode) && !(NWR > 0 && NWR < hLENGT())) return fail(-5);
  for (std::int64_t i = 0; i < NSF; ++i) {
    const std::int64_t r = MNWSR[static_cast<std::size_t>(i)];
    if (r <= 0 || 2 * r + 111 > p.NIWORK) return fail(-6);
  }
  if (NCDA > 0 && (count(MCDFU) < 2 || MCDFU[0] < 0 || MCDFU[1] < 0)) return fail(-8);
  if (anyUnit && NCDA < 10) return fail(-2);

  std::vector<std::int64_t> maxl(static_cast<std::size_t>(std::max<std::int64_t>(NMDF, 0)), 0);
  auto stopped = [&] {
    if (p.IERR >= 0) return false;
    fail(-1);
    return true;
  };
  if (NMDF > 0) {
    MDOP00(NMDF, hNWR(), MNWS, MMDFU, maxl);
    if (stopped()) return;
    separator();
  }
  NWR = hNWR();
  if (NSF > 0) {
    SAOP00(NSF, MNWSR, MSFU);
    if (stopped()) return;
    separator();
  }
  if (NCDA > 0) {
    CDOP00(restart ? -NCDA : NCDA, hNWR(), MCDFU);
    if (stopped()) return;
  }
  BUOP01();
  if (stopped()) return;
  if (NCDA > 0) {
    if (count(MCDFU) >= 2 && MCDFU[0] > 0 && MCDFU[1] > 0 && restart)
      ALRE03(hNWR(), MMDFU, maxl);
    else
      ALOP03(hNWR(), MMDFU, maxl);
    if (stopped()) return;
    separator();
    if (!restart) {
      MDHD00(hNWR(), MMDFU, maxl);
      if (stopped()) return;
      separator();
    }
  }
  leaving();
}

void MDOP00(std::int64_t NMDF, std::int64_t NWR, std::span<const std::int64_t> MNWS, std::span<const std::int64_t> MMDFU,
            std::span<std::int64_t> MAXL) {
  DhsParams& p = par();
  if (p.IERR < 0) return;
  clearArea();
  hNWR() = NWR;
  hW2() = 1;
  hNMDF() = NMDF;
  accessCounter() = 1;
  const std::int64_t B = NWR + 5;
  for (std::int64_t i = 1; i <= NMDF; ++i) {
    const auto k = static_cast<std::size_t>(i - 1);
    const std::int64_t ind = packetOf(i);
    const std::int64_t u = MMDFU[k] < 0 ? -MMDFU[k] : MMDFU[k];
    const std::int64_t t = MNWS[k];
    ringMakeEmpty(ind);
    if (u == 0) {
      rw(ind, 11) = -1;
      rw(ind, 13) = p.NIPRL;
      rw(ind, 14) = t;
      rw(ind, 15) = 0;
      rw(ind, 16) = 0;
      rw(ind, 19) = 0;
      if (p.IPSWMD >= 0) out(Line("     MD-FILE").i(i, 5).t(" RESERVED IO PACKET").t(" WITH INDEX").i(hW2(), 4).str());
      hW2() += kRowLength;
      continue;
    }
    if (t == 0) {
      out(Line(" *** MNWS(I)=0 I=").i(i, 8).t(" ILLEGAL FOR STANDARD VERSION ***").str());
      return stepError("MDOP00", -6, true);
    }
    const std::int64_t b = t == 1 ? NWR : (t > 1 ? t : -t);
    std::int64_t ident = u;
    const std::int64_t r = ICAT00(ident, b, MAXL[k]);
    if (r < 0) {
      out(Line(" *** FILE NOT ESTABLISHED. STATUS:").i(r, 8).t(" WORDS ***").str());
      return stepError("MDOP00", -1, true);
    }
    rw(ind, 11) = 0;
    rw(ind, 13) = 2000 + p.NIPRL % 1000;
    rw(ind, 14) = t == 1 ? 1 : (t > 1 ? b : -b);
    rw(ind, 15) = MAXL[k];
    rw(ind, 16) = ident;
    rw(ind, 19) = 0;
    if (p.IPSWMD >= 0)
      out(Line("     MD-FILE").i(i, 5).t(" OPENED ON UNIT").i(u, 4).t(" WITH INDEX").i(ident, 4).t(" MAX LENGTH=")
              .i(MAXL[k], 12).t(" WORDS").t(" AND BLOCKSIZE=").i(b, 6).str());
    hW2() += kRowLength;
    if (MAXL[k] == kSequentialMaxWords) {
      out(" *** ADDRESSABLE FILE ON MAGNETIC TAPE ILLEGAL FOR STANDARD VERSION ***");
      return stepError("MDOP00", -3, true);
    }
  }
  hW5() = (hLENGT() - hW2() + 1) / B;
  if (hW5() <= 2) {
    out(Line(" *** BUFFER AREA").i(hLENGT() - hW2() + 1, 8).t(" WORDS TOO SMALL FOR BUFFER SIZE").i(B, 5).t(" WORDS ***").str());
    return stepError("MDOP00", -2, true);
  }
}

void SAOP00(std::int64_t NSF, std::span<const std::int64_t> MNWSR, std::span<const std::int64_t> MSFU) {
  DhsParams& p = par();
  if (p.IERR < 0) return;
  hNSF() = NSF;
  if (hW2() == 0) {
    hW2() = 1;
    clearArea();
  }
  const std::int64_t nmdf = p.mdGiven;
  for (std::int64_t i = 1; i <= NSF; ++i) {
    const auto k = static_cast<std::size_t>(i - 1);
    const std::int64_t ind = packetOf(nmdf + i);
    const std::int64_t u = MSFU[k], r = MNWSR[k];
    ringMakeEmpty(ind);
    if (u == 0) {
      rw(ind, 14) = r;
      rw(ind, 15) = 0;
      rw(ind, 16) = 0;
      if (p.IPSWSA >= 0) out(Line("     SAVE-FILE").i(i, 3).t(" RESERVED IO PACKET").t(" WITH INDEX").i(hW2(), 4).str());
      hW2() += kRowLength;
      continue;
    }
    std::int64_t ident = -u, mx = 0;
    const std::int64_t res = ICAT00(ident, r, mx);
    if (res < 0) return stepError("SAOP00", -1, true);
    const bool tape = mx == kSequentialMaxWords;
    rw(ind, 10) = tape ? -1 : 0;
    if (p.IPSWSA >= 0) {
      Line l("     SAVE-FILE");
      l.i(i, 3).t(" OPENED ON UNIT").i(u, 4).t(" WITH INDEX").i(ident, 4);
      if (tape) l.t(" ON MAGNETIC TAPE").t(" WITH BLOCKSIZE=").i(r, 6).t(" WORDS");
      else l.t(" MAX LENGTH=").i(mx, 10).t(" WORDS").t(" AND BLOCKSIZE=").i(r, 6).t(" WORDS");
      out(l.str());
    }
    hW2() += kRowLength;
    rw(ind, 14) = r;
    rw(ind, 15) = mx;
    rw(ind, 16) = ident;
    (void)IBEG00(ident);
  }
}

void CDOP00(std::int64_t NCDA, std::int64_t NWR, std::span<const std::int64_t> MCDFU) {
  DhsParams& p = par();
  if (p.IERR < 0) return;
  bool restart = false;
  if (NCDA < 0) {
    NCDA = -NCDA;
    restart = true;
  }
  p.NCDA = NCDA;
  hNWR() = NWR;
  const std::int64_t B = NWR + 5;
  const std::int64_t behind = p.mdGiven + p.sfGiven;
  if (hW2() > 0) {
    hW2() = behind * kRowLength + 1;
  } else {
    hW2() = 1;
    clearArea();
  }
  setCdFilePacket(0);
  auto openedLine = [&] {
    if (p.IPSWCD >= 0) {
      out(Line("     MASTER-FILE AND CD-FILE OPENED ON UNITS").i(MCDFU[0], 4).t(" AND").i(MCDFU[1], 4).t(" FOR").i(NCDA, 5)
              .t(" CD-ARRAYS").t(" WITH BLOCKSIZE ").i(hNWR(), 6).str());
      blank();
    }
  };
  auto fail = [&](std::int64_t code) {
    stepError("CDOP00", code, false);
    openedLine();
  };
  if (MCDFU[0] == 0 || MCDFU[1] == 0) {
    hNCDF() = 0;
    hW2() += 2 * kRowLength + 4 * NCDA;
    return;
  }
  hNCDF() = 2;
  const std::int64_t master = packetOf(behind + 1), cd = packetOf(behind + 2);
  auto makePacket = [&](std::int64_t ind, std::int64_t unit) -> std::int64_t {
    std::int64_t ident = unit, mx = 0;
    if (ICAT00(ident, NWR, mx) < 0) return -1;
    rw(ind, 14) = NWR;
    rw(ind, 15) = mx;
    rw(ind, 16) = ident;
    ringMakeEmpty(ind);
    rw(ind, 19) = 0;
    hW2() += kRowLength;
    return mx;
  };
  const std::int64_t mxMaster = makePacket(master, MCDFU[0]);
  if (mxMaster < 0) return fail(-1);
  const std::int64_t mxCd = makePacket(cd, MCDFU[1]);
  if (mxCd < 0) return fail(-1);
  if (mxMaster == kSequentialMaxWords || mxCd == kSequentialMaxWords) return fail(-4);
  setCdFilePacket(cd);
  for (std::int64_t k = 1; k <= NCDA; ++k) {
    const std::int64_t E = cd + 4 * k;
    W(E - 3) = rw(cd, 16);
    nextOf(E) = E;
    prevOf(E) = E;
    hW2() += 4;
    if (p.IPSWCD > 0) out(Line("     CD-ARRAY").t(" INDX=").i(E, 8).str());
  }
  if (mxMaster < NWR * NCDA) return fail(-3);
  if (!restart) {
    std::vector<std::int64_t> zeros(static_cast<std::size_t>(NWR), 0);
    for (std::int64_t k = 0; k < NCDA; ++k)
      if (IOUT00(rw(master, 16), NWR, zeros, k * NWR, rw(master, 16)) < 1) return fail(-7);
  }
  setCdStorageCounters(NCDA, 0);
  hW5() = (hLENGT() - hW2() + 1) / B;
  rw(master, 19) = NWR * NCDA;
  if (hW5() <= 2) return fail(-2);
  openedLine();
}

// The packets made by MDOP00 tell which files are new and their lengths.
void MDHD00(std::int64_t /*NWR*/, std::span<const std::int64_t> /*MMDFU*/, std::span<const std::int64_t> /*MAXL*/) {
  DhsParams& p = par();
  if (p.IERR < 0) return;
  for (std::int64_t i = 1; i <= hNMDF() && p.IERR >= 0; ++i) {
    const std::int64_t ind = packetOf(i);
    if (rw(ind, 15) == 0 || rw(ind, 14) < 0) continue;
    std::int64_t a = 1;
    MAWS02(i, a, 3, nameRecord("SCRATCH"));
    const std::array<std::int32_t, 6> s{6, static_cast<std::int32_t>(rw(ind, 19)), static_cast<std::int32_t>(rw(ind, 13)), 2, 0, 0};
    MAWS02(i, a, 6, s);
    if (cdArrayLength(10) >= 10 * i + 1) {
      std::array<std::int64_t, 10> acc{};
      std::int64_t ip = 10 * i + 1;
      NCDR01(10, ip, 10, acc);
      MAWS02(i, a, 3, nameRecord("ALLOCATE"));
      const std::array<std::int32_t, 1> c{21};
      MAWS02(i, a, 1, c);
      std::array<std::int32_t, 20> singles{};
      std::memcpy(singles.data(), acc.data(), sizeof acc);
      MAWS02(i, a, 20, singles);
    }
    MAWS02(i, a, 3, nameRecord("IEND"));
    const std::array<std::int32_t, 5> e{5, 0, 0, 0, 0};
    MAWS02(i, a, 5, e);
  }
}

}  // namespace wr
