// fuzz/support/results_database.h: the common data set of a scratch results
// database as the session start makes it, shared by the fuzz targets that
// import into one.
#pragma once

#include <string>
#include <string_view>

#include "database/daadm.h"
#include "database/dalib.h"
#include "database/dedict.h"
#include "database/dedyar.h"
#include "database/ds.h"
#include "platform/fixed_text.h"
#include "results/schema/rsschema.h"

namespace wr::fuzz {

// A new common directory d of the file on unit with the dictionary and
// dynamic-array tables.
inline void openDirectory(int unit, int d, std::string_view text) {
  std::string t = padded(text, 80);
  int mxtab = 96, mxfld = 288, msdir = 268435456, st = 0;
  DSDIRO(unit, d, JNEWRW, 0, JCOMON, FText(t), mxtab, mxfld, msdir, st);
  DEDIDT(st);
  DEDYDT(st);
}

// Directory 1 with the administration, settings and result tables, written
// and its identifiers known, the settings store of WAVEREST 1.0-00
// installed in it; st the status of the last step that gives one.
inline void installCommonDirectory(int unit, int& st) {
  openDirectory(unit, 1, "Directory 1 for Common Data");
  DADADM(st);
  DADCTB(st);
  RSINTB(st);
  DSDIRU(unit, 1, 0, " ", st);
  DEDCID(st);
  std::string name = padded("WAVEREST", 11), version = padded("1.0-00", 11), title = padded("NONE", 72);
  int dbv = 1;
  DACADM("INIT", FText(name), FText(version), dbv, FText(title), st);
  int one = 1;
  DASDIR("INSTALL", one);
}

}  // namespace wr::fuzz
