// bench/fatigue/session.h: the one results database the module's
// benchmarks share: directory 1 of a new file with the result tables,
// current; opened on first use and removed at exit.
#pragma once

#include "bench/support/scratch_database.h"
#include "results/schema/rsschema.h"

namespace wr::bench {

struct Session : ScratchDatabase {
  Session() : ScratchDatabase("wr-fatigue-bench", kResultsDbUnit) {
    RSDBUN() = kResultsDbUnit;
    int st = 0;
    openDirectory(1, "Directory 1 for Common Data");
    RSINTB(st);
    makeCurrent(1);
  }
};

inline Session& session() {
  static Session s;
  return s;
}

}  // namespace wr::bench
