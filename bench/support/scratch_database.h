// bench/support/scratch_database.h: the database the benchmarks set up
// before they measure: a new file BENCH.MOD in a folder of its own under
// the temporary directory, with the message module and the DS system
// started; closed and removed with its folder at the end.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "common/messag.h"
#include "database/daadm.h"
#include "database/dalib.h"
#include "database/dedict.h"
#include "database/dedyar.h"
#include "database/ds.h"
#include "platform/fixed_text.h"

namespace wr::bench {

struct ScratchDatabase {
  std::filesystem::path dir;
  int unit;
  // started, when given, runs once the DS system is started and before the
  // file is opened (to install file operations of its own, say).
  ScratchDatabase(std::string_view folder, int dbUnit, const std::function<void()>& started = {})
      : unit(dbUnit) {
    dir = std::filesystem::temp_directory_path() / folder;
    std::filesystem::create_directories(dir);
    const std::string file = (dir / "BENCH.MOD").string();
    std::filesystem::remove(file);
    int nstars = 5;
    int mstaru = 2;
    MSGINI(6, nstars, mstaru);
    DSINIT(51, 4, 4, 8, 5, 6, 6, 2097152);
    if (started) started();
    int mxdir = 50;
    int st = 0;
    DSDBFO(unit, JNEW, file, mxdir, st);
  }
  ~ScratchDatabase() {
    int st = 0;
    DSDBFS(0, 0, st);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  ScratchDatabase(const ScratchDatabase&) = delete;
  ScratchDatabase& operator=(const ScratchDatabase&) = delete;

  // A new common directory d with the dictionary and dynamic-array tables.
  void openDirectory(int d, std::string_view text) const {
    std::string t = padded(text, 80);
    int mxtab = 96, mxfld = 288, msdir = 268435456, st = 0;
    DSDIRO(unit, d, JNEWRW, 0, JCOMON, FText(t), mxtab, mxfld, msdir, st);
    DEDIDT(st);
    DEDYDT(st);
  }
  // The settings store's administration record, as the program WAVEREST
  // 1.0-00 makes it, and the store installed in the current directory
  // (whose tables DADADM and DADCTB made).
  static void installSettings() {
    int st = 0;
    std::string name = padded("WAVEREST", 11), version = padded("1.0-00", 11),
                title = padded("NONE", 72);
    int dbv = 1;
    DACADM("INIT", FText(name), FText(version), dbv, FText(title), st);
    int one = 1;
    DASDIR("INSTALL", one);
  }
  // Makes directory d current and its identifiers known.
  void makeCurrent(int d) const {
    int st = 0;
    DSDIRU(unit, d, 0, " ", st);
    DEDCID(st);
  }
};

}  // namespace wr::bench
