// fuzz/iffile/word_file_fuzz.cpp: opening a direct-access results file of
// arbitrary bytes (byte-order detection), reading its words in sectors and
// unpacking its first text record.
#include <unistd.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fuzz/iffile/fuzz_support.h"
#include "iffile/dhs/dhsmsg.h"
#include "iffile/dhs/dhspar.h"
#include "iffile/dhs/textrec.h"
#include "iffile/sysio/catalogue.h"
#include "iffile/sysio/transfer.h"
#include "iffile/sysio/word_io.h"
#include "platform/record_io.h"

namespace {

// The name is worked out once, and its folder made with it; each input then overwrites this one
// file.
const std::string& scratchFile() {
  static const std::string name = [] {
    return (wr::fuzz::inputFolder("wr_fuzz_wf_") / "input.oin").string();
  }();
  return name;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace wr;
  // The parameter block is reset only here, once per process, which is why IERR is cleared by hand
  // for each input below.
  static const bool ready = [] {
    resetDhsParForTest();
    return wr::rio::open(6, {.file = "/dev/null"}) == 0;
  }();
  (void)ready;
  // An input that ICAT00 refuses returns without reaching ICLS00, so the catalogue and the word
  // layer are made new before the next one.
  resetCatalogueForTest();
  resetWordIoForTest();
  resetDhsMsgForTest();
  DHSPAR().IERR = 0;
  {
    // Truncating keeps the tail of a longer earlier input out of this one, and the end of the
    // block closes the stream before ICAT00 opens the file.
    std::ofstream f(scratchFile(), std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  std::int64_t mx = 0, istat = 2;
  if (ICAT00(1, 64, mx, 12, scratchFile(), istat, 2) != 0) return 0;
  std::vector<std::int64_t> buf(64);
  // The four reads start at words 0, 64, 128 and 192; a result below 1 ends the loop, so a short
  // file gives fewer.
  for (std::int64_t sector = 0; sector < 4; ++sector) {
    if (IINP00(1, 64, buf, sector * 64, 1) < 1) break;
    if (sector == 0) {
      std::array<std::int32_t, 24> words{};
      // The 24 words of 32 bits are 96 bytes, the first 12 of the 64 words in buf. Copying them
      // avoids reading the buffer through a pointer of another type.
      std::memcpy(words.data(), buf.data(), sizeof words);
      (void)SWTX02(1, words);
      std::string text(80, ' ');
      std::int64_t nchar = 0, nwords = 0;
      TXWD73(FText(text), nchar, words, nwords, 2);
    }
  }
  ICLS00(1);
  return 0;
}
