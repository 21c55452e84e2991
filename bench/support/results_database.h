// bench/support/results_database.h: the common data set of a results
// database on the scratch database: the result routines pointed at its
// unit, directory 1 with the administration, settings and result tables
// made current, and the settings store installed.
#pragma once

#include "bench/support/scratch_database.h"
#include "database/daadm.h"
#include "results/schema/rsschema.h"

namespace wr::bench {

inline void makeResultsCommon(const ScratchDatabase& db) {
  RSDBUN() = db.unit;
  int st = 0;
  db.openDirectory(1, "Directory 1 for Common Data");
  DADADM(st);
  DADCTB(st);
  RSINTB(st);
  db.makeCurrent(1);
  ScratchDatabase::installSettings();
}

}  // namespace wr::bench
