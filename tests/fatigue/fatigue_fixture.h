// tests/fatigue/fatigue_fixture.h: a results database as the session start
// makes it, with the module's settings and, when asked, the built-in S-N
// curves; the framework's data buffer of the command being served; helpers
// that read SNC rows back.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "common/growvec.h"
#include "database/dsx.h"
#include "fatigue/efaccess.h"
#include "fatigue/efcmds.h"
#include "fatigue/eflib.h"
#include "fatigue/sncurve.h"
#include "fatigue/snlib.h"
#include "fatigue/wsbuiltin.h"
#include "fatigue/wsimport.h"
#include "fatigue/wstat.h"
#include "waves/rows/funrow.h"
#include "ui/framework/base/binding.h"
#include "results/schema/results_fixture.h"
#include "ui/framework/base/app_interface.h"
#include "ui/framework/base/data_buffer.h"

namespace wr::test {

// ---- an SNC row as stored ----

struct StoredCurve {
  std::string type;
  std::string text;
  std::array<std::string, 2> options;
  std::array<float, 10> par{};
  std::array<float, 3> thi{};
  int status = 99;
};

// EFSNGT of the curve with 20-character options and all ten parameters.
inline StoredCurve getCurve(std::string_view name) {
  StoredCurve c;
  c.type.assign(72, '?');
  c.text.assign(72, '?');
  c.options = {std::string(20, '?'), std::string(20, '?')};
  EFSNGT(padded(name, 16), FText(c.type), FText(c.text), TextArray(std::span<std::string>(c.options)),
         c.par, 10, c.thi, c.status);
  return c;
}

// A dialog field as the framework puts it into the data buffer: texts and
// alternatives as texts, reals, integers, the columns of matrices as
// vectors.
struct Field {
  std::string ident;
  std::variant<std::string, float, int, std::vector<float>, std::vector<int>> value;
};

class FatigueDbTest : public ResultsDbTest {
 protected:
  void SetUp() override { ResultsDbTest::SetUp(); }
  void resetModules() override {
    ResultsDbTest::resetModules();
    resetEflibForTest();
    resetEfAccessForTest();
    resetSnCurveForTest();
    resetSnLibForTest();
    resetSnEditorForTest();
    resetEfDeleteForTest();
    resetFunRowForTest();
    resetWstatForTest();
    resetWsImportForTest();
    resetDataBuffersForTest();
    resetAppInterfaceForTest();
    resetGrowvecForTest();
  }

  // The result database with the module's settings.
  void newFatigueDatabase() {
    newResultsDatabase();
    int st = -1;
    EFINCD(st);
    ASSERT_EQ(st, 0);
  }

  // The four built-in libraries as the session start stores them.
  static void installLibraries() {
    for (auto* procedure : {EFSLCO, EFSLMS, EFSLCN, EFSLRP}) {
      int st = -99;
      procedure(st);
      ASSERT_EQ(st, 0);
    }
  }

  // Every line of the messages shown since the last call.
  static std::vector<std::string> shownLines() {
    std::vector<std::string> lines;
    for (const auto& m : takeShown())
      for (const std::string& l : m) lines.emplace_back(trimmedView(l));
    return lines;
  }

  // Names of the S-N curves of a type prefix in key order.
  static std::vector<std::string> curveNames(std::string_view type = {}) {
    std::vector<std::string> names(300, std::string(16, ' '));
    int n = 0;
    EFFLNA("SNC.NAM", type, 300, n, TextArray(std::span<std::string>(names)), false);
    return trimmed(names, n);
  }

  // ---- dialog fields as the framework puts them into the data buffer ----

  // Puts every field: texts and alternatives as texts, reals, integers and
  // the columns of matrices as vectors.
  static void putFields(const std::vector<Field>& fields) {
    for (const Field& f : fields) {
      int st = -99;
      int put = 0;
      if (const auto* t = std::get_if<std::string>(&f.value)) {
        XSPTXT(f.ident, *t, st);
      } else if (const auto* r = std::get_if<float>(&f.value)) {
        XSPREA(f.ident, *r, st);
      } else if (const auto* i = std::get_if<int>(&f.value)) {
        XSPINT(f.ident, *i, st);
      } else if (const auto* rv = std::get_if<std::vector<float>>(&f.value)) {
        XSPRVC(f.ident, *rv, static_cast<int>(rv->size()), put, st);
      } else {
        const auto& iv = std::get<std::vector<int>>(f.value);
        XSPIVC(f.ident, iv, static_cast<int>(iv.size()), put, st);
      }
      ASSERT_EQ(st, 0) << f.ident;
    }
  }
  // The line-mode retry count a refusal leaves in the buffer (-1: none).
  static int retry() {
    int v = -1;
    return VkAiGetInt("XS New Try", v) == 0 ? v : -1;
  }
  // Runs a callback with the action code on a data buffer that holds only
  // the dialog's fields; its status.
  static int runWith(void (*callback)(FText, int&), const std::vector<Field>& dialog,
                     std::string_view action) {
    VkAiClear();
    putFields(dialog);
    return run(callback, action);
  }
  // Runs a callback with the action code; its status.
  static int run(void (*callback)(FText, int&), std::string_view action) {
    std::string code(action);
    int status = -99;
    callback(FText(code), status);
    return status;
  }
  static std::string text(std::string_view ident) {
    std::string t(80, ' ');
    int st = 0;
    XSGTXT(ident, FText(t), st);
    EXPECT_EQ(st, 0) << ident;
    return std::string(trimmedView(t));
  }
  static float real(std::string_view ident) {
    float v = -1.0f;
    int st = 0;
    XSGREA(ident, v, st);
    EXPECT_EQ(st, 0) << ident;
    return v;
  }
  static std::vector<float> reals(std::string_view ident) {
    std::vector<float> v(1000);
    int n = 0;
    int st = 0;
    XSGRVC(ident, 1000, v, n, st);
    EXPECT_TRUE(st == 0 || (st == 1 && n == 0)) << ident;  // 1: an empty list
    v.resize(static_cast<std::size_t>(n));
    return v;
  }
  static std::vector<int> integers(std::string_view ident) {
    std::vector<int> v(1000);
    int n = 0;
    int st = 0;
    XSGIVC(ident, 1000, v, n, st);
    EXPECT_TRUE(st == 0 || (st == 1 && n == 0)) << ident;
    v.resize(static_cast<std::size_t>(n));
    return v;
  }
  static std::vector<std::string> texts(std::string_view ident) {
    std::vector<std::string> v(1001, std::string(16, ' '));
    int n = 0;
    int st = 0;
    XSGTVC(ident, 1001, v, n, st);
    EXPECT_TRUE(st == 0 || (st == 1 && n == 0)) << ident;
    return trimmed(v, n);
  }
  // Whether the field is marked undefined (emptied).
  static bool undefined(std::string_view ident) {
    const VkText type = VkAiKeyType(std::string(ident));
    return type.has_value() && *type == "UND";
  }

  // ---- rows of WST, FUN and FWD ----

  // A row of a table whose parameter array ("FUN.PAR", "WST.PAR",
  // "DWC.PAR") is sized at creation, with its name and type.
  static void addNamedRow(std::string_view table, std::string_view name, std::string_view type,
                          int npar = 1) {
    const std::string t(table);
    int idtab = 0, idnam = 0, idtyp = 0, idpar = 0, kind = 0, st = 0;
    DEDIGT(t + ".NAM", idtab, idnam, kind, st);
    DEDIGT(t + ".TYP", idtab, idtyp, kind, st);
    DEDIGT(t + ".PAR", idtab, idpar, kind, st);
    ASSERT_EQ(st, 0) << table;
    int iarec = JNOADR;
    DEDYRV(idtab, 1, std::span<const int>(&npar, 1), std::span<const int>(&idpar, 1), iarec, st);
    ASSERT_EQ(st, 0);
    std::string n = padded(name, 8);
    int nchar = 8;
    DSXC1(JPUT, idtab, iarec, idnam, FText(n), nchar);
    std::string ty(type);
    nchar = static_cast<int>(ty.size());
    DSXC1(JPUT, idtab, iarec, idtyp, FText(ty), nchar);
  }

  struct StoredStatistics {
    bool found = false;
    std::string text, type, input, spectrum;
    std::vector<float> par, hs, period, prb;
    std::vector<std::string> spc, spr;
  };
  static StoredStatistics statistics(std::string_view name) {
    StoredStatistics r;
    const int iarec = wsFindRow(name);
    if (iarec == JNOADR) return r;
    r.found = true;
    const WstFields& f = *wstFields();
    const auto textOf = [&](int field) {
      std::string t(72, ' ');
      int nchar = 72;
      DSXC1(JGET, f.table, iarec, field, FText(t), nchar);
      return std::string(trimmedView(t));
    };
    r.text = textOf(f.txt);
    r.type = textOf(f.typ);
    r.input = textOf(f.inp);
    r.spectrum = textOf(f.asp);
    r.par.assign(215, 0.0f);
    int nval = 0;
    DSXRA1(JGET, f.table, iarec, f.par, r.par, 215, nval);
    r.par.resize(static_cast<std::size_t>(std::min(nval, 215)));
    wsReadCells(iarec, 10000, r.hs, r.period, r.prb);
    int n = 0;
    DEDYLN(f.table, iarec, f.spc, n);
    for (const std::string& s : wsReadNames(iarec, f.spc, n)) r.spc.emplace_back(trimmedView(s));
    DEDYLN(f.table, iarec, f.spr, n);
    for (const std::string& s : wsReadNames(iarec, f.spr, n)) r.spr.emplace_back(trimmedView(s));
    return r;
  }
  struct StoredFunction {
    bool found = false;
    std::string type;
    std::vector<float> par;
  };
  static StoredFunction function(std::string_view name) {
    StoredFunction r;
    const int iarec = wsFindFunction(name);
    if (iarec == JNOADR) return r;
    r.found = true;
    const FunFields& f = *funFields();
    std::string t(16, ' ');
    int nchar = 16;
    DSXC1(JGET, f.table, iarec, f.typ, FText(t), nchar);
    r.type = std::string(trimmedView(t));
    r.par.assign(20, 0.0f);
    int nval = 0;
    DSXRA1(JGET, f.table, iarec, f.par, r.par, 20, nval);
    r.par.resize(static_cast<std::size_t>(std::min(nval, 20)));
    return r;
  }
  // Names of the rows of a table's name field of a type prefix.
  static std::vector<std::string> rowNames(std::string_view field, std::string_view type = {}) {
    std::vector<std::string> names(2000, std::string(8, ' '));
    int n = 0;
    EFFLNA(field, type, 2000, n, TextArray(std::span<std::string>(names)), false);
    return trimmed(names, n);
  }
  // A wave direction row of FWD in degrees (key DIRKEY) with no statistics.
  static void addDirection(float degrees) {
    int idtab = 0, dir = 0, ang = 0, sta = 0, omg = 0, res = 0, kind = 0, st = 0;
    DEDIGT("FWD.DIR", idtab, dir, kind, st);
    DEDIGT("FWD.ANG", idtab, ang, kind, st);
    DEDIGT("FWD.STA", idtab, sta, kind, st);
    DEDIGT("FWD.OMG", idtab, omg, kind, st);
    DEDIGT("FWD.RES", idtab, res, kind, st);
    const std::array<int, 2> sizes{1, 1};
    const std::array<int, 2> fields{omg, res};
    int iarec = JNOADR;
    DSRECV(idtab, 2, sizes, fields, iarec, st);
    ASSERT_EQ(st, 0);
    int key = DIRKEY(degrees);
    DSXI1(JPUT, idtab, iarec, dir, key);
    float a = fwdAngle(degrees);
    DSXR1(JPUT, idtab, iarec, ang, a);
    std::string none = padded("NONE", 8);
    int nchar = 8;
    DSXC1(JPUT, idtab, iarec, sta, FText(none), nchar);
  }
  // The wave statistics assigned to the FWD row of that key ("?" when none).
  static std::string assignedTo(int key) {
    int idtab = 0, dir = 0, sta = 0, kind = 0, st = 0;
    DEDIGT("FWD.DIR", idtab, dir, kind, st);
    DEDIGT("FWD.STA", idtab, sta, kind, st);
    int ix = 0;
    int iarec = JNOADR;
    DSKIN1(idtab, dir, key, ix, iarec);
    if (iarec == JNOADR) return "?";
    std::string t(8, ' ');
    int nchar = 8;
    DSXC1(JGET, idtab, iarec, sta, FText(t), nchar);
    return std::string(trimmedView(t));
  }
};

}  // namespace wr::test
