// fuzz/iffile/fuzz_support.h: what the toolkit's fuzz targets share: a
// folder for their input files and the toolkit's quiet start.
#pragma once

#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "common/messag.h"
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

namespace wr::fuzz {

// A new folder "<tag><pid>" for the inputs, on a memory file system when
// there is one (every input is a file).
inline std::filesystem::path inputFolder(std::string_view tag) {
  const std::filesystem::path base = std::filesystem::is_directory("/dev/shm")
                                         ? std::filesystem::path("/dev/shm")
                                         : std::filesystem::temp_directory_path();
  auto d = base / (std::string(tag) + std::to_string(::getpid()));
  std::filesystem::create_directories(d);
  return d;
}

// The message module as the program starts it, its log thrown away, and the
// parameter block with every print switch off and LENGT words of pool, kept
// small so that each start (which clears them) is cheap. True where the log
// went to /dev/null.
inline bool startToolkitQuietly(std::int64_t lengt) {
  const bool quiet = wr::rio::open(6, {.file = "/dev/null"}) == 0;
  int nstars = 5, mstaru = 2;
  MSGINI(6, nstars, mstaru);
  resetDhsParForTest();
  DhsParams& p = DHSPAR();
  p.IPSWCD = p.IPSWMD = p.IPSWAL = p.IPSWSA = -1;
  IDHS00("LENGT", lengt, 1);
  return quiet;
}

// Before each input: the file layer, the DHS messages, the buffer pool, the
// current-data array and the areas as new (the parameter block is kept).
inline void resetDataHandling() {
  resetCatalogueForTest();
  resetWordIoForTest();
  resetDhsMsgForTest();
  resetPoolForTest();
  resetCdArrayForTest();
  resetAreasForTest();
}

// The data handling system and the toolkit as new, started as the session
// start does it (PLEXAN with one MD-file on unit 12); false when the start
// failed.
inline bool restartToolkit() {
  resetDataHandling();
  resetGroupsForTest();
  resetMdAccessForTest();
  resetPlexanForTest();
  resetRifForTest();
  DHSPAR().IERR = 0;
  int slots = 10, status = 0;
  const std::array<int, 2> storage{10, 11};
  const std::array<int, 1> md{12};
  PLEXAN(6, -1, slots, storage, 1, md, status);
  return status == 0;
}

}  // namespace wr::fuzz
