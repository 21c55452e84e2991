// fuzz/iffile/md_file_fuzz.cpp: opening an MD-file of arbitrary bytes as an
// existing file (its control records and allocation account), reading words
// of it and closing it again.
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
#include "iffile/dhs/areas.h"
#include "iffile/dhs/cdarray.h"
#include "iffile/dhs/dhsmsg.h"
#include "iffile/dhs/dhspar.h"
#include "iffile/dhs/mdaccess.h"
#include "iffile/dhs/mdfile.h"
#include "iffile/dhs/pool.h"
#include "iffile/dhs/startup.h"
#include "iffile/sysio/catalogue.h"
#include "iffile/sysio/word_io.h"
#include "platform/record_io.h"

namespace {

// The folder is made once, on the first call, and TMPDIR is pointed at it in the same step. The
// entry point asks for the folder before it starts the toolkit, so whatever looks up TMPDIR later
// finds it already set.
const std::filesystem::path& folder() {
  static const std::filesystem::path dir = [] {
    auto d = wr::fuzz::inputFolder("wr_fuzz_md_");
    ::setenv("TMPDIR", d.c_str(), 1);
    return d;
  }();
  return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace wr;
  const std::string file = (folder() / "input.oin").string();
  static const bool ready = fuzz::startToolkitQuietly(40000);
  (void)ready;
  // The quiet start above runs once per process because this reset keeps the parameter block; the
  // other state is made new for each input.
  fuzz::resetDataHandling();
  DhsParams& p = DHSPAR();
  std::int64_t nsf = 0, nwr = 0;
  const std::vector<std::int64_t> one{1}, unit{12}, cd{10, 11};
  // File number 1 and unit 12 are given here and again to MAOP02 below, hence the close in
  // between.
  OPEN00(30, 1, nsf, nwr, {}, one, cd, unit, {});
  if (p.IERR < 0) return 0;
  (void)closeMdFile(1);
  {
    // The inner block closes the stream, so the bytes are written out before MAOP02 opens the
    // file.
    std::ofstream f(file, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  for (const char* keyword : {"OLD     ", "READ    "}) {
    // An error left by the pass before would fail the IERR test after the open, so it is cleared
    // first.
    p.IERR = 0;
    std::int64_t code = 1;
    std::string status = keyword;
    MAOP02(1, code, 12, file, FText(status));
    if (p.IERR >= 0 && mdFileOpen(1)) {
      std::array<std::int32_t, 64> singles{};
      std::int64_t ipt = 1;
      MARS02(1, ipt, 64, singles);
      // Cleared after each read as well, so that a failed read does not carry its error into the
      // next call.
      p.IERR = 0;
      std::array<std::int64_t, 16> words{};
      ipt = 1020;
      MARI02(1, ipt, 16, words);
      p.IERR = 0;
      std::int64_t f = 1;
      (void)IAMI03(f, 10);
    }
    // The close also runs where the open failed, so the second keyword starts from the same point
    // as the first.
    p.IERR = 0;
    (void)closeMdFile(1);
  }
  resetCatalogueForTest();
  return 0;
}
