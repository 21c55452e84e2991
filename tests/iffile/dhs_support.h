// tests/iffile/dhs_support.h: scaffolding of the data handling system's
// tests: every DHS state block back at program start, the process in a
// fresh folder that is also TMPDIR, unit 6 on a file, and a bare DHS with
// MD-file rows on named files and the buffer pool built behind them.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "common/files.h"
#include "iffile/dhs/areas.h"
#include "iffile/dhs/cdarray.h"
#include "iffile/dhs/dhs_internal.h"
#include "iffile/dhs/dhsmsg.h"
#include "iffile/dhs/dhspar.h"
#include "iffile/dhs/groups.h"
#include "iffile/dhs/mdaccess.h"
#include "iffile/dhs/mdfile.h"
#include "iffile/dhs/pool.h"
#include "iffile/dhs/startup.h"
#include "iffile/sysio/catalogue.h"
#include "iffile/sysio/word_io.h"
#include "platform/program_end.h"
#include "platform/record_io.h"
#include "support/test_support.h"

namespace wr::test {

// Every state block of the file layer and of the DHS.
inline void resetAllDhs() {
  resetCatalogueForTest();
  resetWordIoForTest();
  resetDhsMsgForTest();
  resetPoolForTest();
  resetDhsParForTest();
  resetMdAccessForTest();
  resetCdArrayForTest();
  resetAreasForTest();
  resetGroupsForTest();
}

inline std::string fixturePath(const std::string& name) {
  return std::string(WR_FIXTURES) + "/iffile/" + name;
}

class DhsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rio::resetUnits();
    resetStopActions();
    resetFilesForTest();
    resetAllDhs();
    ASSERT_EQ(tmpdir_.set(dir_.path().string()), 0);
    ASSERT_EQ(openUnit6(dir_), 0);
  }
  void TearDown() override {
    resetCatalogueForTest();
    rio::resetUnits();
    resetFilesForTest();
  }
  // The records written on unit 6 so far (closes unit 6).
  std::vector<std::string> lines() { return unit6Records(dir_); }
  std::string text() { return unit6Text(dir_); }
  static bool has(const std::vector<std::string>& lines, const std::string& line) {
    for (const auto& l : lines)
      if (l == line) return true;
    return false;
  }
  static bool contains(const std::vector<std::string>& lines, const std::string& part) {
    for (const auto& l : lines)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }

  // Rows 1..names.size() as MD-files opened "UNKNOWN" on the named files
  // (unit 12, 13, ...), kind 2001, block-size code 1; then the pool. The
  // print switches are -1 unless quiet is false.
  void buildBareDhs(const std::vector<std::string>& names, std::int64_t lengt = 1000000,
                    bool quiet = true) {
    using namespace dhs;
    DhsParams& p = DHSPAR();
    if (quiet) p.IPSWCD = p.IPSWMD = p.IPSWAL = p.IPSWSA = -1;
    hLENGT() = lengt;
    hW2() = 1;
    hNMDF() = static_cast<std::int64_t>(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
      const std::int64_t k = static_cast<std::int64_t>(i) + 1;
      const std::int64_t indu = hW2();
      std::int64_t mx = 0, istat = 3;
      ASSERT_EQ(ICAT00(indu, hNWR(), mx, 12 + k - 1, dir_.file(names[i]), istat, 2), 0);
      const std::int64_t ind = packetOf(k);
      rw(ind, 11) = -1;
      rw(ind, 13) = 2001;
      rw(ind, 14) = 1;
      rw(ind, 15) = mx;
      rw(ind, 16) = indu;
      ringMakeEmpty(ind);
      rw(ind, 19) = 0;
      hW2() += kRowLength;
    }
    BUOP01();
    ASSERT_EQ(p.IERR, 0);
  }

  // The start-up as the toolkit makes it: print switches -1, 30 CD-arrays,
  // one MD-file on unit 12 (code 1), master file on 10, CD-file on 11.
  void startAsToolkit(std::int64_t nmdf = 1) {
    DhsParams& p = DHSPAR();
    p.IPSWCD = p.IPSWMD = p.IPSWAL = p.IPSWSA = -1;
    std::int64_t nsf = 0, nwr = 0;
    std::vector<std::int64_t> codes(static_cast<std::size_t>(nmdf), 1), units;
    for (std::int64_t i = 0; i < nmdf; ++i) units.push_back(12 + i);
    const std::vector<std::int64_t> cd{10, 11};
    OPEN00(30, nmdf, nsf, nwr, {}, codes, cd, units, {});
    ASSERT_EQ(p.IERR, 0);
  }
  // Opens MD-file k on the named file (in the test folder) with the keyword,
  // after closing the file the row has open (as the toolkit's opener does);
  // the status text back.
  std::string openMd(std::int64_t k, const std::string& name, const std::string& keyword, std::int64_t unit = 12,
                     std::int64_t code = 1, bool closeFirst = true) {
    if (closeFirst && mdFileOpen(k)) (void)closeMdFile(k);
    std::string status = padded(keyword, 8);
    MAOP02(k, code, unit, name.find('/') == std::string::npos ? dir_.file(name) : name, FText(status));
    return std::string(trimmedView(status));
  }

  TempDir dir_;
  EnvGuard tmpdir_{"TMPDIR"};
};

// The 8-byte words of a file.
inline std::vector<std::int64_t> fileWords(const std::string& path) {
  const std::string bytes = readFile(path);
  std::vector<std::int64_t> w(bytes.size() / 8);
  std::memcpy(w.data(), bytes.data(), w.size() * 8);
  return w;
}

}  // namespace wr::test
