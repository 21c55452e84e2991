// tests/results/schema/table_rows.h: a row of a named-object table (its NAM
// and, when given, TYP field) written straight into the current data set,
// as the fixtures of the results and the session commands store them.
#pragma once

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>

#include "database/dedict.h"
#include "database/dedyar.h"
#include "database/ds.h"
#include "database/dsx.h"
#include "platform/fixed_text.h"

namespace wr::test {

// FUN and WST rows get a parameter array (FUN.PAR, WST.PAR) of one value.
inline void addTableRow(std::string_view table, std::string_view name, std::string_view type = {}) {
  int idtab = 0, idnam = 0, kind = 0, st = 0;
  DEDIGT(std::string(table) + ".NAM", idtab, idnam, kind, st);
  ASSERT_EQ(st, 0) << table;
  int iarec = JNOADR;
  if (table == "FUN" || table == "WST") {
    int idpar = 0;
    DEDIGT(std::string(table) + ".PAR", idtab, idpar, kind, st);
    const int size = 1;
    DEDYRV(idtab, 1, std::span<const int>(&size, 1), std::span<const int>(&idpar, 1), iarec, st);
  } else {
    DEDYRN(idtab, iarec, st);
  }
  ASSERT_EQ(st, 0);
  std::string n(name);
  int nchar = static_cast<int>(n.size());
  DSXC1(JPUT, idtab, iarec, idnam, FText(n), nchar);
  if (type.empty()) return;
  int idtyp = 0;
  DEDIGT(std::string(table) + ".TYP", idtab, idtyp, kind, st);
  ASSERT_EQ(st, 0) << table;
  std::string t(type);
  nchar = static_cast<int>(t.size());
  DSXC1(JPUT, idtab, iarec, idtyp, FText(t), nchar);
}

}  // namespace wr::test
