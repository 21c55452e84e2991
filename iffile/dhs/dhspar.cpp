// iffile/dhs/dhspar.cpp: DHSPAR, the control area, IDHS00, the packet
// queries, the memory services and the DHS's shared report lines.
#include "iffile/dhs/dhspar.h"

#include <algorithm>
#include <string>

#include "iffile/dhs/dhs_internal.h"
#include "iffile/dhs/dhsmsg.h"
#include "platform/fixed_text.h"
#include "platform/word_file.h"

namespace wr {
namespace dhs {

ControlArea gControlArea{std::vector<std::int64_t>(static_cast<std::size_t>(kAreaCapacity + 10), 0)};

namespace {

void (*gPrintLine)(std::string_view) = nullptr;

void defaultPrintLine(std::string_view line) { putLine(6, line.substr(0, std::min<std::size_t>(line.size(), 131))); }

void printThroughHook(std::string_view line) { (gPrintLine ? gPrintLine : defaultPrintLine)(line); }

void setHeaderDefaults() {
  auto& w = gControlArea.words;
  std::fill(w.begin(), w.end(), 0);
  w[1] = 1000000;  // LENGT
  w[4] = 1024;     // NWR
  w[9] = kRowLength;
}

void installHost(DhsParams& p) {
  FileLayerHost h;
  h.control = gControlArea.words.data();
  h.ierr = &p.IERR;
  h.printUnit = &p.IW;
  h.switchMd = &p.IPSWMD;
  h.switchSa = &p.IPSWSA;
  h.swapMode = [](std::int64_t value, std::int64_t n) { return SWAP00(value, n); };
  h.message = [](std::string_view text) { CMSG00(text); };
  h.printLine = printThroughHook;
  installFileLayerHost(h);
}

struct ParState {
  DhsParams par;
  ParState() {
    setHeaderDefaults();
    installHost(par);
  }
};

ParState& parState() {
  static ParState s;
  return s;
}

// The file layer's host is in place before any routine runs.
const bool gHostInstalled = (parState(), true);

}  // namespace

void errorReturn(std::string_view routine, std::int64_t code, int width, int blanksBefore,
                 bool emptyBeforeFlag) {
  blank(blanksBefore);
  out(std::string(" *** ERROR RETURN FROM ") + std::string(routine) + " ***");
  if (emptyBeforeFlag) blank();
  out(Line("     ERROR FLAG =").i(code, width).str());
}

void printLine(std::string_view line) { printThroughHook(line); }

}  // namespace dhs

using namespace dhs;

DhsParams& DHSPAR() { return parState().par; }

void installDhsPrintLine(void (*printLine)(std::string_view line)) { gPrintLine = printLine; }

namespace {

std::string nameOf(std::string_view cpar) { return std::string(trimmedView(cpar)); }

// The word of a named integer parameter, nullptr when the name is none.
std::int64_t* integerParameter(const std::string& n) {
  DhsParams& p = DHSPAR();
  if (n == "IERR") return &p.IERR;
  if (n == "IW") return &p.IW;
  if (n == "MAXSUB") return &p.MAXSUB;
  if (n == "NWORK") return &p.NWORK;
  if (n == "NIWORK") return &p.NIWORK;
  if (n.size() == 6 && n.compare(0, 4, "IPSW") == 0 && n[4] == '0' && n[5] >= '1' && n[5] <= '9')
    return &p.IPSW[static_cast<std::size_t>(n[5] - '1')];
  if (n == "IPSWCD") return &p.IPSWCD;
  if (n == "IPSWMD") return &p.IPSWMD;
  if (n == "IPSWAL") return &p.IPSWAL;
  if (n == "IPSWSA") return &p.IPSWSA;
  if (n == "LENGT") return &hLENGT();
  if (n == "NWR") return &hNWR();
  if (n == "NMDF") return &hNMDF();
  if (n == "NSF") return &hNSF();
  if (n == "NCDF") return &hNCDF();
  if (n == "NCDA") return &p.NCDA;
  if (n == "NWS") return &p.NWS;
  if (n == "NIPRL") return &p.NIPRL;
  if (n == "LENEXT") return &p.LENEXT;
  if (n == "NBYIN") return &p.NBYIN;
  if (n == "IZERO") return &p.IZERO;
  if (n == "DIRTRA") return &p.DIRTRA;
  if (n == "FSAVE") return &p.FSAVE;
  if (n == "MEMA") return &p.MEMA;
  if (n == "MEMH") return &p.MEMH;
  if (n == "MEMR") return &p.MEMR;
  if (n == "MEMP") return &p.MEMP;
  if (n == "MEMV") return &p.MEMV;
  return nullptr;
}

bool* logicalParameter(const std::string& n) {
  DhsParams& p = DHSPAR();
  if (n == "LMASY") return &p.LMASY;
  if (n == "LASY") return &p.LASY;
  if (n == "LZERO") return &p.LZERO;
  return nullptr;
}

void confirm(std::string_view label, std::int64_t value, int width) {
  out(Line("     ").t(label).i(value, width).str());
}

void setParameter(const std::string& n, std::int64_t v, const std::string& raw) {
  DhsParams& p = DHSPAR();
  if (n == "IERR") return p.IERR = v, confirm("Error Flag:        IERR =", v, 3);
  if (n == "IW") return p.IW = v, confirm("Print unit:        IW     =", v, 6);
  if (n == "MAXSUB") return p.MAXSUB = v, confirm("Submatrix size:    MAXSUB =", v, 6);
  if (n == "NWORK") return p.NWORK = v, confirm("Real work area:    NWORK  =", v, 8);
  if (n == "NIWORK") return p.NIWORK = v, confirm("Integer work area: NIWORK =", v, 8);
  if (n == "LENGT") {
    // The area is a fixed array: LENGT may be lowered, never raised beyond it.
    hLENGT() = std::min(v, kAreaCapacity);
    return confirm("Buffer area:       LENGT  =", hLENGT(), 12);
  }
  if (n == "DIRTRA") return p.DIRTRA = v, confirm("Direct transfer:   IDRTRA =", v, 6);
  if (n == "NWR") {
    hNWR() = v;
    if (p.IPSWAL > 2) confirm("Buffer size:       NWR    =", v, 6);
    return;
  }
  if (n == "LENEXT") {
    p.LENEXT = v;
    p.lenextGb = static_cast<double>(v) / 134217728.0;
    if (p.IPSWAL > 2)
      out(Line("     Extended buffer:   LENEXT =").i(v, 12).t(" Numbers").f(p.lenextGb, 8, 2).t(" GB").str());
    return;
  }
  if (n.compare(0, 4, "IPSW") == 0) {
    if (std::int64_t* w = integerParameter(n)) *w = v;
    return;
  }
  if (bool* b = logicalParameter(n)) {
    if (v != 0 && v != 1) return;
    *b = v == 1;
    if (b == &p.LZERO) {
      if (v == 0) out(Line("     Files Not cleared: LZERO  =").l(false, 8).str());
      else confirm("Zeroing of files:  IZERO  =", p.IZERO, 6);
    }
    return;
  }
  if (n == "NWS" || n == "NIPRL" || n == "NBYIN" || n == "IZERO" || n == "FSAVE" || n == "MEMA" ||
      n == "MEMH" || n == "MEMR" || n == "MEMP" || n == "MEMV") {
    *integerParameter(n) = v;
    return;
  }
  blank();
  out("     Not allowed to change parameter: " + raw);
  blank(2);
  out(" *** ERROR return from IDHS00 ***");
}

}  // namespace

void IDHS00(std::string_view CPAR, std::int64_t& IPAR, std::int64_t IOP) {
  DhsParams& p = DHSPAR();
  const std::string n = nameOf(CPAR);
  if (p.IPSWAL > 2) {
    blank();
    out(Line("     Entering IDHS00: CPAR=").t(n).t(" IPAR=").i(IPAR, 10).t(" IOP=").i(IOP, 4).str());
  }
  if (IOP == 1) {
    setParameter(n, IPAR, n);
  } else if (IOP == 2) {
    if (std::int64_t* w = integerParameter(n)) {
      IPAR = *w;
    } else if (bool* b = logicalParameter(n)) {
      IPAR = *b ? 1 : 0;
    } else {
      blank();
      out("     Parameter name not recognized :" + n);
      blank(2);
      out(" *** ERROR return from IDHS00 ***");
    }
  } else {
    blank();
    out(Line("     Option value not recognized :").i(IOP, 10).str());
  }
  if (p.IPSWAL > 2)
    out(Line("     Leaving IDHS00: CPAR=").t(n).t(" IPAR=").i(IPAR, 10).t(" IOP=").i(IOP, 4).str());
}

void MEMS00(std::int64_t& FREEPH, std::int64_t& TOTPH, std::int64_t& PAGEF, std::int64_t& FREEAS,
            std::int64_t& status) {
  wordfile::MemoryStatus m;
  if (!wordfile::memoryStatus(m)) {
    out(" *** ERROR GlobalMemoryStatus failed ***");
    status = -1;
    return;
  }
  std::int64_t nbyin = 8;
  IDHS00("NBYIN", nbyin, 2);
  if (nbyin < 1) nbyin = 8;
  TOTPH = m.totalPhysical / nbyin;
  FREEPH = m.freePhysical / nbyin;
  PAGEF = m.pageFile / nbyin;
  FREEAS = m.freeAddressSpace / nbyin;
  if (DHSPAR().IPSWCD >= 0) {
    auto gb = [](std::int64_t words) { return static_cast<double>(words + 1) / 134217728.0; };
    const std::string ditto = std::string(4, ' ') + "\"" + std::string(3, ' ');
    out(Line("     Total physical memory     =").i(TOTPH, 12).t(" Numbers").f(gb(TOTPH), 8, 2).t(" GB").str());
    out(Line("     Physical memory available =").i(FREEPH, 12).t(ditto).f(gb(FREEPH), 8, 2).t(" GB").str());
    out(Line("     Pagefile size             =").i(PAGEF, 12).t(ditto).f(gb(PAGEF), 8, 2).t(" GB").str());
    out(Line("     Address space available =").i(FREEAS, 14).t(ditto).f(gb(FREEAS), 8, 2).t(" GB").str());
  }
}

void VMAB00(std::int64_t& SIZE, std::int64_t& OFFSET) {
  ControlArea& c = controlArea();
  if (!c.ext) {
    std::size_t bytes = SIZE > 0 ? static_cast<std::size_t>(SIZE) : 0;
    void* block = wordfile::reserveMemory(bytes);
    if (!block) {
      OFFSET = 0;
      return;
    }
    c.ext = static_cast<std::int64_t*>(block);
    c.extBytes = bytes;
  }
  SIZE = static_cast<std::int64_t>(c.extBytes);
  OFFSET = kExtOffsetBytes;
}

void VMAW00(std::int64_t SIZE, std::int64_t& OFFSET) {
  std::int64_t bytes = SIZE * 8;
  std::int64_t off = 0;
  VMAB00(bytes, off);
  OFFSET = off / 8;
}

void VMFR00(std::int64_t OFFSET) {
  ControlArea& c = controlArea();
  if (OFFSET == kExtOffsetBytes && c.ext) {
    wordfile::releaseMemory(c.ext, c.extBytes);
    c.ext = nullptr;
    c.extBytes = 0;
  }
}

namespace {

bool queryRefused(std::string_view routine, std::int64_t IFILE, bool withFile) {
  if (IFILE >= 1 && IFILE <= hNMDF()) return false;
  DHSPAR().IERR = -1;
  errorReturn(routine, -1, 3);
  if (withFile) {
    blank();
    out(Line("      IFILE=").i(IFILE, 5).str());
  }
  return true;
}

}  // namespace

std::int64_t MDIP02(std::int64_t IFILE) {
  if (DHSPAR().IERR < 0 || queryRefused("MDIP02", IFILE, false)) return 0;
  return rw(packetOf(IFILE), 13) / 1000;
}

std::int64_t MDPR02(std::int64_t IFILE) {
  if (DHSPAR().IERR < 0 || queryRefused("MDPR02", IFILE, false)) return 0;
  return rw(packetOf(IFILE), 13) % 1000;
}

std::int64_t NWSI02(std::int64_t IFILE) {
  if (DHSPAR().IERR < 0 || queryRefused("NWSI02", IFILE, true)) return 0;
  const std::int64_t ind = packetOf(IFILE);
  if (rw(ind, 15) == 0) return 0;
  const std::int64_t k = rw(ind, 13) % 1000;
  const std::int64_t g = k != 0 ? rw(ind, 14) / k : rw(ind, 14);
  return g == 0 ? 1 : g;
}

void DHSERH() {}

void resetDhsParForTest() {
  VMFR00(kExtOffsetBytes);
  parState().par = DhsParams{};
  setHeaderDefaults();
  installHost(parState().par);
}

}  // namespace wr
