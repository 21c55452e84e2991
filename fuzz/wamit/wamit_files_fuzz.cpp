// fuzz/wamit/wamit_files_fuzz.cpp: arbitrary text read by the readers of
// WAMIT output files, as the import does: the first scan (RWDRES) of the
// text when it is the reference file, else the transfer of one kind of
// file against the tables of a fixed small run, into a scratch results
// file; the module's state is reset for each input.
//
// Input: the first byte chooses the reader (byte % 16: 0 the first scan, 1
// forces, 2 motions, 3 matrices, 4 panel pressures, 5 radiation pressures,
// 6 field points, 7 fluid pressures, 8 horizontal drift, 9 drift damping,
// 10 six-degree drift, 11 sum-frequency forces, 12 difference-frequency
// forces, 13 the ".9" terms, 14 elevations, 15 panel pressures of second
// order); the rest is the file. The seeds in fuzz/corpus/wamit_files/ are
// lines of the fixtures of tests/fixtures/wamit behind their reader's byte.
#include <unistd.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/files.h"
#include "common/messag.h"
#include "fuzz/iffile/fuzz_support.h"
#include "fuzz/support/scratch_folder.h"
#include "iffile/dhs/dhspar.h"
#include "iffile/riffile.h"
#include "iffile/sysio/catalogue.h"
#include "platform/record_io.h"
#include "results/import/rsimport.h"
#include "wamit/rw_transfers.h"
#include "wamit/wamit.h"

namespace {

constexpr int kUnit = 36;

// The target's scratch folder: the input file and the toolkit's scratch
// file lie there, never in the tree nor where the target was started.
const wr::fuzz::ScratchFolder& scratch() {
  static const wr::fuzz::ScratchFolder s("wr_fuzz_wamit", wr::fuzz::ScratchFolder::Place::Memory);
  static const bool tmp = ::setenv("TMPDIR", s.dir().c_str(), 1) == 0;
  (void)tmp;
  return s;
}

bool openInput(const std::string& name) {
  int io = 0;
  wr::FILOPN(kUnit, "", name, "", "OLD", "FORMATTED", io);
  return io == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace wr;
  if (size < 1) return 0;
  const std::filesystem::path& dir = scratch().dir();
  const fuzz::InScratch inScratch(scratch());
  static const bool ready = fuzz::startToolkitQuietly(200000);
  (void)ready;
  if (!fuzz::restartToolkit()) return 0;
  resetWamitForTest();
  setRifTableLimitForTest(std::int64_t{1} << 20);
  std::string open = "SCRATCH";
  OPEN73(1, "", "", "OIN", FText(open));
  int in = 1, out = 1, st = 0;
  MDCI02(in, "VALDOR", out, "VALDOR", 0, st);
  RSRREC(st);
  RWDIMI(1025.0f, 1.0f, 1.0f, 9.81f, 1.0f);
  const int kind = data[0] % 16;
  {
    std::ofstream f(dir / "input", std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
  }
  const float tolDir = 0.01f, tolFr = 0.001f;
  int nref = 0;
  std::vector<float> ref;
  if (kind == 0) {
    if (openInput("input")) RWDRES(kUnit, tolDir, tolFr, 73000, nref, ref, st);
  } else {
    // A run of two headings (0, 90) and two periods (2, 4 s).
    {
      std::ofstream f(dir / "scan.3");
      for (const char* t : {"2.0", "4.0"})
        for (const char* b : {"0.0", "90.0"}) f << t << " " << b << " 1 1 0 1 0\n";
    }
    if (openInput("scan.3")) RWDRES(kUnit, tolDir, tolFr, 73000, nref, ref, st);
    int io = 0;
    CLSFIL(kUnit, io);
    if (kind >= 11) RWDRS2(st);
    if (!openInput("input")) return 0;
    int n = 0, npt = 0;
    switch (kind) {
      case 1: RW1EXF(kUnit, "W1EXFORC", tolDir, tolFr, st); break;
      case 2: RW1MOT(kUnit, "W1MOTION", tolDir, tolFr, st); break;
      case 3: RW1MAT(kUnit, "W1MATRIX", tolDir, tolFr, st); break;
      case 4: RW1PAP(kUnit, "W1PANPRE", tolDir, tolFr, n, st); break;
      case 5: RW1RPP(kUnit, "W1RPANPR", 2, tolDir, tolFr, n, st); break;
      case 6: RWFKPT(kUnit, 1, st); break;
      case 7: RWFLKN(kUnit, "WFLUIDKN", tolDir, tolFr, npt, st); break;
      case 8: RWHDRF(kUnit, "W2HDRIFT", tolDir, tolFr, st); break;
      case 9: RWWDDM(kUnit, "W2WDDMAT", tolDir, tolFr, st); break;
      case 10: RWMDRF(kUnit, "W2MDRIFT", tolDir, tolFr, st); break;
      case 11: RWQTF2(kUnit, "W2EXFSUM", st); break;
      case 12: RWEXFD(kUnit, "W2EXFDIF", st); break;
      case 13: RWEXF9(kUnit, "W2EXFDIF", tolDir, st); break;
      case 14: RWFLU2(kUnit, "W2FLUDIF", npt, st); break;
      default: RWPAN2(kUnit, "W2PANSUM", n, st); break;
    }
  }
  (void)rio::close(kUnit);
  CLOS73(0, st);
  DHSPAR().IERR = 0;
  MACL02(0);
  resetCatalogueForTest();
  return 0;
}
