// fuzz/iffile/rif_sequential_fuzz.cpp: arbitrary formatted (OIF) text and
// unformatted (OIU) bytes read record by record through the sequential
// reader and copied into a scratch direct-access file, as the import does;
// the copy is then read back by reference and closed.
//
// Input: the first byte chooses the form (even: formatted, odd:
// unformatted), the rest is the file. The seeds in
// fuzz/corpus/rif_sequential/ are the files of the interoperability test
// (tests/iffile/fortran/rif_interop.f90 write DIR) behind 'F' or 'U', a
// formatted file with width, table-definition and control records, and two
// unformatted files whose first IDENT record holds its own word count: by
// chance, a later GCOORD not (count_by_chance_oiu), and in the counted form
// of an earlier build (counted_oiu).
#include <unistd.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/messag.h"
#include "fuzz/iffile/fuzz_support.h"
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
#include "platform/record_io.h"

namespace {

constexpr int kUnit = 14;
constexpr int kMaxRecords = 20000;

// The target's scratch folder: the input file and the toolkit's scratch
// copy lie there, never in the tree nor where the target was started.
const wr::fuzz::ScratchFolder& scratch() {
  static const wr::fuzz::ScratchFolder s("wr_fuzz_rif", wr::fuzz::ScratchFolder::Place::Memory);
  static const bool tmp = ::setenv("TMPDIR", s.dir().c_str(), 1) == 0;
  (void)tmp;
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace wr;
  if (size < 1) return 0;
  const std::string file = scratch().file("input.oif").string();
  const fuzz::InScratch inScratch(scratch());
  static const bool ready = fuzz::startToolkitQuietly(200000);
  (void)ready;
  if (!fuzz::restartToolkit()) return 0;
  // Tables of at most 2^20 words: a reference far out is refused rather
  // than making a file of gigabytes.
  setRifTableLimitForTest(std::int64_t{1} << 20);
  const bool formatted = data[0] % 2 == 0;
  {
    std::ofstream f(file, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
  }
  rio::OpenSpec spec;
  spec.file = file;
  spec.status = "OLD";
  spec.form = formatted ? rio::Form::Formatted : rio::Form::Unformatted;
  if (rio::open(kUnit, spec) != 0) return 0;
  std::string open(7, ' ');
  open.replace(0, 7, "SCRATCH");
  OPEN73(1, "", "copy", ".OIN", FText(open));
  int in = kUnit, out = 1, st = 0;
  MDCI02(in, formatted ? "FORMATTED" : "UNFORMATTED", out, "VALDOR", 0, st);
  std::string name(8, ' ');
  std::vector<float> rec(10000);
  for (int k = 0; k < kMaxRecords; ++k) {
    int nw = 0, len = 10000;
    GREC73(FText(name), nw, rec, len, st);
    if (st < 0 || name.compare(0, 4, "IEND") == 0) break;
    if (st != 0) continue;
    int put = 0;
    PRES73(name, nw, rec, len, put);
    if (put < 0) break;
  }
  in = 1;
  out = 1;
  MDCI02(in, "VALDOR", out, "VALDOR", 0, st);
  for (const char* group : {"W1MOTION", "TEXT    "}) {
    int nrec = 0, nref = 0;
    std::array<int, 3> mx{};
    GNRC73(group, nrec, mx, nref, st);
    const std::array<int, 3> ref{1, 1, 1};
    int nw = 0;
    GRES73(group, nw, ref, nref, rec, 10000, st);
  }
  CLOS73(0, st);
  (void)rio::close(kUnit);
  DHSPAR().IERR = 0;
  MACL02(0);
  resetCatalogueForTest();
  return 0;
}
