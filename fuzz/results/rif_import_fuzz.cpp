// fuzz/results/rif_import_fuzz.cpp: an arbitrary results interface file
// read by the import as FILE READ does: copied from its formatted (OIF) or
// unformatted (OIU) form into a scratch direct-access file (RSRRIF), then
// its first body transferred into a new data set (RSRBOD, RSRMAT), which is
// erased again so that every input starts alike.
//
// Input: the first byte chooses the form (even: formatted, odd:
// unformatted), the rest is the file. The seeds in fuzz/corpus/rif_import/
// are the floating boxes of tests/fixtures/results (tools/box/box_fixture)
// behind 'F' or 'U', cut to a few records.
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/ai_services.h"
#include "common/messag.h"
#include "database/daadm.h"
#include "database/dalib.h"
#include "database/dedict.h"
#include "database/dedyar.h"
#include "database/ds.h"
#include "fuzz/support/results_database.h"
#include "fuzz/support/scratch_folder.h"
#include "iffile/dhs/areas.h"
#include "iffile/dhs/cdarray.h"
#include "iffile/dhs/dhsmsg.h"
#include "iffile/dhs/dhspar.h"
#include "iffile/dhs/groups.h"
#include "iffile/dhs/mdaccess.h"
#include "iffile/dhs/pool.h"
#include "iffile/plexan.h"
#include "iffile/riffile.h"
#include "iffile/sysio/catalogue.h"
#include "iffile/sysio/word_io.h"
#include "platform/fixed_text.h"
#include "platform/record_io.h"
#include "results/access/rsaccess.h"
#include "results/import/rsimport.h"
#include "results/schema/rsdatasets.h"
#include "results/schema/rsschema.h"

namespace {

using namespace wr;
constexpr int kDbUnit = 9;

void quiet(int, int, std::string_view) {}

// The target's scratch folder: the database, the input file and the
// toolkit's scratch files lie there, never in the tree nor where the target
// was started.
const fuzz::ScratchFolder& scratch() {
  static const fuzz::ScratchFolder s("wr_fuzz_import", fuzz::ScratchFolder::Place::Memory);
  static const bool tmp = ::setenv("TMPDIR", s.dir().c_str(), 1) == 0;
  (void)tmp;
  return s;
}

bool startDatabase() {
  AiServices s = aiServices();
  s.msgo = quiet;
  installAiServices(s);
  (void)rio::open(6, {.file = "/dev/null"});
  int nstars = 5, mstaru = 2;
  MSGINI(6, nstars, mstaru);
  DSINIT(51, 4, 4, 8, 5, 6, 6, 2097152);
  RSDBUN() = kDbUnit;
  const std::string path = scratch().file("FUZZ.MOD").string();
  int mxdir = 4, st = 0;
  DSDBFO(kDbUnit, JNEW, path, mxdir, st);
  if (st != 0) return false;
  fuzz::installCommonDirectory(kDbUnit, st);
  DADFRC("TOLER DIR DEG", 0.005f, " ", st);
  DADFRC("TOLER FROUDE", 0.0005f, " ", st);
  DADFRC("TOLERANCE FR", 0.001f, " ", st);
  DADFIC("SCRATCH RIF", 14, " ", st);
  return st == 0;
}

void resetToolkit() {
  resetCatalogueForTest();
  resetWordIoForTest();
  resetDhsMsgForTest();
  resetPoolForTest();
  resetCdArrayForTest();
  resetAreasForTest();
  resetGroupsForTest();
  resetMdAccessForTest();
  resetPlexanForTest();
  resetRifForTest();
  setRifTableLimitForTest(std::int64_t{1} << 20);
  resetDhsParForTest();
  DhsParams& p = DHSPAR();
  p.IPSWCD = p.IPSWMD = p.IPSWAL = p.IPSWSA = -1;
  std::int64_t lengt = 200000;
  IDHS00("LENGT", lengt, 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const fuzz::InScratch inScratch(scratch());
  static const bool ready = startDatabase();
  if (!ready) return 0;
  resetToolkit();
  int slots = 10, status = 0;
  const std::array<int, 2> storage{10, 11};
  const std::array<int, 1> md{12};
  PLEXAN(6, -1, slots, storage, 1, md, status);
  if (status != 0) return 0;
  const bool formatted = data[0] % 2 == 0;
  {
    std::ofstream f(formatted ? "input.OIF" : "input.OIU", std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
  }
  int file = 0, st = 0;
  RSRRIF("", "input", formatted ? "OIF" : "OIU", file, st);
  if (st >= 0) {
    // The conditions of the first body, as FILE READ lists them.
    std::vector<int> conds;
    std::vector<float> speeds;
    std::vector<float> rec(10000);
    int body = -1;
    for (int r = 1; r <= 200 && conds.size() < 10; ++r) {
      int nw = 0, rs = 0;
      const std::array<int, 1> ref{r};
      GRES73("WBODCON ", nw, ref, 1, rec, 10000, rs);
      if (rs != 0 && rs != 7304) break;
      const float b = nw >= 3 ? rec[2] : 0.0f;
      if (!std::isfinite(b)) continue;
      if (body < 0) body = static_cast<int>(std::lround(b));
      if (std::lround(b) != body) continue;
      conds.push_back(r);
      speeds.push_back(nw >= 7 && std::isfinite(rec[6]) ? rec[6] : 0.0f);
    }
    if (!conds.empty()) {
      fuzz::openDirectory(kDbUnit, 2, "Body directory: FUZZ");
      int ds = 0;
      RSDBTB(ds);
      RSDFUN(ds);
      DSDIRU(kDbUnit, 2, 0, " ", ds);
      DEDCID(ds);
      int bs = 0;
      RSRBOD(padded("FUZZ", 16), padded("Fuzz", 72), body, static_cast<int>(conds.size()), speeds, conds, 9.81f,
             1025.0f, 0.0f, bs);
      RSRMAT(1, 1, conds, conds, 0.0f, bs);
      RSSDIR(1, ds);
      DSDIRS(kDbUnit, 2, 5, ds);
    }
    CLOS73(1, st);
  }
  rsForgetReferences();
  resetResultsAccessForTest();
  DHSPAR().IERR = 0;
  MACL02(0);
  return 0;
}
