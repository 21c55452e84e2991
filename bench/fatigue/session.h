// bench/fatigue/session.h: the one results database the module's
// benchmarks share: directory 1 of a new file with the result tables,
// current; opened on first use and removed at exit.
#pragma once

#include <filesystem>
#include <string>

#include "common/messag.h"
#include "database/dedict.h"
#include "database/dedyar.h"
#include "database/ds.h"
#include "platform/fixed_text.h"
#include "results/schema/rsschema.h"

namespace wr::bench {

struct Session {
  std::filesystem::path dir;
  Session() {
    dir = std::filesystem::temp_directory_path() / "wr-fatigue-bench";
    std::filesystem::create_directories(dir);
    const std::string file = (dir / "BENCH.MOD").string();
    std::filesystem::remove(file);
    int nstars = 5;
    int mstaru = 2;
    MSGINI(6, nstars, mstaru);
    DSINIT(51, 4, 4, 8, 5, 6, 6, 2097152);
    RSDBUN() = kResultsDbUnit;
    int mxdir = 50;
    int st = 0;
    DSDBFO(kResultsDbUnit, JNEW, file, mxdir, st);
    std::string t = padded("Directory 1 for Common Data", 80);
    int mxtab = 96, mxfld = 288, msdir = 268435456;
    DSDIRO(kResultsDbUnit, 1, JNEWRW, 0, JCOMON, FText(t), mxtab, mxfld, msdir, st);
    DEDIDT(st);
    DEDYDT(st);
    RSINTB(st);
    DSDIRU(kResultsDbUnit, 1, 0, " ", st);
    DEDCID(st);
  }
  ~Session() {
    int st = 0;
    DSDBFS(0, 0, st);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
};

inline Session& session() {
  static Session s;
  return s;
}

}  // namespace wr::bench
