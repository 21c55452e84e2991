// tests/app/driver/session_driver.cpp: a line-mode session of the program
// as far as the framework's line mode is not built yet: the program's
// registration and VkInit as the program runs them, then what line mode
// will do with the start-up arguments: the start-up dialog's fields from
// PREFIX, NAME, STATUS and DISPLAY-DEVICE, PCINIT with "Initiate+Upd" and
// "Initiate+Acc" through the registry, and File > Exit (PCEXIT). The
// process ends with the exit code the program ends with.
//
//   session_driver [program arguments] -- [set KEY VALUE] [show KEY]
//                  [wave NAME] [curve NAME] [result BODY PREFIX NUMBER]
//                  [direction DIR STATISTICS PROBABILITY]
//                  [longterm BODY NAME DIR FROUDE] [hold]
//                  [variable BODY NAME DIR FROUDE] [point NAME] [speedcurve NAME]
//                  [fatigue BODY NAME DIR FROUDE] [workability BODY NAME VARIABLE]
//                  [function NAME] [heading NAME DIR] [seastates NAME] [dump]
//
// After the start: "set" changes an integer setting, "show" prints
// "KEY = value", "wave" prints the scatter diagram of that name as EFWSGT
// gives it, "curve" the S-N curve as EFSNGT gives it, "result" the stored
// result row of a body (prefix IRS a response spectrum, ISR a short-term
// response; its parameters and curve) as EFFUND and EFFUNG give it,
// "direction" assigns wave statistics and a probability to a wave direction
// of the common data set (RSFWDC; "direction DIR: status S"), "longterm"
// prints a long-term response of a body at a direction and Froude number
// ("longterm BODY NAME: status S, prob ..., values ..., par ...", RSLTCD),
// "variable" prints one case of a first-order response variable of a body
// ("variable BODY NAME: status S, freq ..., re ..., im ...", RSTRCD),
// "point" a specific point of the common data set ("point NAME: status S,
// xyz ...", RSSPPC), "speedcurve" the wave directions assigned to a
// speed-reduction curve ("speedcurve NAME: status S, dirs ...", RSSPCC),
// "fatigue" prints a long-term fatigue calculation's total damages and its
// record of a direction and Froude number ("fatigue BODY NAME: status S,
// total ..., statistics W, prob P, damage D, hs ..., tz ..., occ ...,
// pdm ...", RSFACC and RSFACD), "workability" the allowable level and the
// workabilities per direction of one variable of an analysis
// ("workability BODY NAME VARIABLE: status S, level L, values ...",
// RSWACD), "function" prints a function row of the common data set (a wave
// spectrum: "function NAME: status S, type T, par ..." and its curve as
// "function x ..." and "function y ...", EFFUND and EFFUNG), "heading" the
// arrays of a heading of a two-dimensional spectrum ("heading NAME DIR:
// status S, n N", "heading x ...", "heading y ...", EFDWFG), "seastates"
// the spectrum shape and spreading function of each sea state of a wave
// statistics ("seastates NAME: status S, spc ..., spr ..."), "dump" every
// value stored in every data set ("dump DATASET TABLE RECORD FIELD =
// VALUE", below), "READY" is printed, and "hold" waits for a line on
// standard input before File > Exit.
#include <algorithm>
#include <array>
#include <map>
#include <type_traits>
#include <cstdio>
#include <iostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "common/strpar.h"
#include "database/dalib.h"
#include "database/dedict.h"
#include "database/dedyar.h"
#include "database/ds.h"
#include "database/dsx.h"
#include "database/dedyar.h"
#include "database/ds.h"
#include "fatigue/efaccess.h"
#include "fatigue/sncurve.h"
#include "fatigue/wstat.h"
#include "platform/program_end.h"
#include "results/access/rsaccess.h"
#include "results/access/rslongterm.h"
#include "results/schema/rsdatasets.h"
#include "session/registration.h"
#include "ui/framework/base/arguments.h"
#include "ui/framework/base/binding.h"
#include "ui/framework/base/callback_registry.h"
#include "ui/framework/base/events.h"
#include "ui/framework/base/services.h"
#include "ui/framework/entry.h"
#include "waves/objects/wsobjects.h"
#include "waves/rows/funrow.h"

namespace {

using namespace wr;

std::string argument(const char* name, const char* otherwise) {
  int status = 0;
  const VkText value = VkArgGet(name, status);
  return status == 0 && value ? *value : otherwise;
}

// "wave NAME: status S, hs ..., tz ..., prob ..." with the cells row by row
// (Hs class by Hs class), a cell no sea state falls into as "-", from the
// common data set (which stays current).
void printWave(const std::string& name) {
  constexpr int kRoom = 25;
  std::vector<float> hs(kRoom), tz(kRoom), prob(kRoom * kRoom, -1.0f);
  int nhs = 0, ntz = 0, status = 99;
  RSSDIR(1, status);  // the diagrams are those of the common data set
  EFWSGT(name, kRoom, kWsClassTolerance, kWsClassTolerance, nhs, hs, ntz, tz, prob, status);
  std::printf("wave %s: status %d, hs", name.c_str(), status);
  for (int i = 0; i < nhs; ++i) std::printf(" %g", hs[static_cast<std::size_t>(i)]);
  std::printf(", tz");
  for (int j = 0; j < ntz; ++j) std::printf(" %g", tz[static_cast<std::size_t>(j)]);
  std::printf(", prob");
  for (int i = 0; i < nhs; ++i) {
    for (int j = 0; j < ntz; ++j) {
      const float p = prob[static_cast<std::size_t>(i + kRoom * j)];
      if (p < 0.0f) {
        std::printf(" -");
      } else {
        std::printf(" %g", p);
      }
    }
  }
  std::printf("\n");
}

// "curve NAME: status S, TYPE, text 'TEXT', OPTION1/OPTION2, par ..." with
// the ten parameters, from the common data set (which stays current).
void printCurve(const std::string& name) {
  std::string type(72, ' '), text(72, ' ');
  std::array<std::string, 2> options{std::string(20, ' '), std::string(20, ' ')};
  std::array<float, 10> par{};
  std::array<float, 3> thi{};
  int status = 99;
  RSSDIR(1, status);  // the curves are those of the common data set
  EFSNGT(name, FText(type), FText(text), TextArray(std::span<std::string>(options)), par, 10, thi, status);
  std::printf("curve %s: status %d", name.c_str(), status);
  if (status == 0) {
    std::printf(", %s, text '%s', %s/%s, par", std::string(trimmedView(type)).c_str(),
                std::string(trimmedView(text)).c_str(), std::string(trimmedView(options[0])).c_str(),
                std::string(trimmedView(options[1])).c_str());
    for (const float p : par) std::printf(" %g", p);
  }
  std::printf("\n");
}

// "result BODY NAME: status S, type T, par ..." and, when the row holds a
// curve, "result x ..." and "result y ..." (the values at %.9g).
void printResult(const std::string& body, const std::string& prefix, int number) {
  std::string name = prefix;
  name.resize(8, ' ');
  int st = 0;
  RGENAM(0, number, FText(name), st);
  RSSBOD(padded(body, 16), st);
  std::printf("result %s %s: ", body.c_str(), std::string(trimmedView(name)).c_str());
  if (st != 0) {
    std::printf("body status %d\n", st);
    return;
  }
  std::string type(16, ' ');
  std::vector<std::string> text(3, std::string(72, ' '));
  std::array<int, 2> scl{};
  std::array<float, 20> par{};
  int npar = 20;
  EFFUND("GET", name, FText(type), TextArray(std::span<std::string>(text)), scl, npar, par, st);
  std::printf("status %d, type %s, par", st, std::string(trimmedView(type)).c_str());
  for (int i = 0; st == 0 && i < npar; ++i) std::printf(" %.9g", par[static_cast<std::size_t>(i)]);
  std::printf("\n");
  if (st != 0) return;
  std::vector<float> x(kFunMaxValues), y(kFunMaxValues);
  int n = 0;
  EFFUNG(name, n, x, y, st);
  if (st != 0 || n < 1) return;
  for (const auto* v : {&x, &y}) {
    std::printf("result %s", v == &x ? "x" : "y");
    for (int i = 0; i < n; ++i) std::printf(" %.9g", (*v)[static_cast<std::size_t>(i)]);
    std::printf("\n");
  }
}

void assignDirection(float dir, const std::string& statistics, float probability) {
  int st = 0;
  RSSDIR(1, st);
  std::string text(72, ' '), name = padded(statistics, 8);
  float p = probability;
  if (st == 0) RSFWDC("PUT", dir, FText(text), p, FText(name), st);
  std::printf("direction %g: status %d\n", dir, st);
}

void printSeaStates(const std::string& name) {
  int st = 0;
  RSSDIR(1, st);
  const int row = wsFindRow(name);
  std::printf("seastates %s: status %d", name.c_str(), row == JNOADR ? -1 : 0);
  for (const bool spc : {true, false}) {
    std::printf(", %s", spc ? "spc" : "spr");
    if (row == JNOADR) continue;
    const int field = spc ? wstFields()->spc : wstFields()->spr;
    int n = 0;
    DEDYLN(wstFields()->table, row, field, n);
    for (const std::string& s : wsReadNames(row, field, n)) std::printf(" %s", std::string(trimmedView(s)).c_str());
  }
  std::printf("\n");
}

void printLongTerm(const std::string& body, const std::string& name, float dir, float fws) {
  int st = 0;
  RSSBOD(padded(body, 16), st);
  std::printf("longterm %s %s: status ", body.c_str(), name.c_str());
  if (st != 0) {
    std::printf("%d (body)\n", st);
    return;
  }
  std::array<float, 20> prob{}, values{}, par{};
  int count = 0, npar = 20;
  RSLTCD(padded(name, 8), dir, fws, count, prob, values, npar, par, st);
  std::printf("%d", st);
  if (st == 0) {
    for (const auto& [word, v, n] : {std::tuple{"prob", &prob, count}, std::tuple{"values", &values, count},
                                     std::tuple{"par", &par, npar}}) {
      std::printf(", %s", word);
      for (int i = 0; i < n; ++i) std::printf(" %.9g", (*v)[static_cast<std::size_t>(i)]);
    }
  }
  std::printf("\n");
}

void printVariable(const std::string& body, const std::string& name, float dir, float fws) {
  int st = 0;
  RSSBOD(padded(body, 16), st);
  std::printf("variable %s %s: status ", body.c_str(), name.c_str());
  if (st != 0) {
    std::printf("%d (body)\n", st);
    return;
  }
  std::vector<float> frq(kRsMaxFrequencies), re(kRsMaxFrequencies), im(kRsMaxFrequencies);
  int n = 0;
  RSTRCD(padded(name, 8), dir, fws, n, frq, re, im, st);
  std::printf("%d", st);
  if (st == 0) {
    for (const auto& [word, v] : {std::pair{"freq", &frq}, std::pair{"re", &re}, std::pair{"im", &im}}) {
      std::printf(", %s", word);
      for (int i = 0; i < n; ++i) std::printf(" %.9g", (*v)[static_cast<std::size_t>(i)]);
    }
  }
  std::printf("\n");
}

void printPoint(const std::string& name) {
  int st = 0;
  RSSDIR(1, st);
  std::string text(72, ' ');
  std::array<float, 3> xyz{};
  if (st == 0) RSSPPC(padded(name, 8), FText(text), xyz, st);
  std::printf("point %s: status %d", name.c_str(), st);
  if (st == 0) std::printf(", xyz %g %g %g", xyz[0], xyz[1], xyz[2]);
  std::printf("\n");
}

void printSpeedCurve(const std::string& name) {
  int st = 0;
  RSSDIR(1, st);
  std::array<float, 360> dirs{};
  int count = static_cast<int>(dirs.size());
  if (st == 0) RSSPCC("GET", padded(name, 8), count, dirs, st);
  std::printf("speedcurve %s: status %d, dirs", name.c_str(), st);
  for (int i = 0; st == 0 && i < count; ++i) std::printf(" %g", dirs[static_cast<std::size_t>(i)]);
  std::printf("\n");
}

void printFatigue(const std::string& body, const std::string& name, float dir, float fws) {
  int st = 0;
  RSSBOD(padded(body, 16), st);
  std::printf("fatigue %s %s: status ", body.c_str(), name.c_str());
  if (st != 0) {
    std::printf("%d (body)\n", st);
    return;
  }
  std::string text(72, ' '), curve(16, ' '), statistics(8, ' ');
  std::array<float, 10> total{};
  int count = 10;
  RSFACC("GET", padded(name, 8), FText(text), FText(curve), count, total, st);
  if (st != 0) {
    std::printf("%d (control)\n", st);
    return;
  }
  constexpr int kRoom = 625;
  std::vector<float> hs(kRoom), tz(kRoom), occ(kRoom), pdm(kRoom);
  float prob = 0.0f, damage = 0.0f;
  int n = kRoom;
  RSFACD(padded(name, 8), dir, fws, FText(statistics), prob, damage, n, hs, tz, occ, pdm, st);
  std::printf("%d, total", st);
  for (int i = 0; i < count; ++i) std::printf(" %.9g", total[static_cast<std::size_t>(i)]);
  if (st == 0) {
    std::printf(", statistics %s, prob %.9g, damage %.9g", std::string(trimmedView(statistics)).c_str(), prob,
                damage);
    for (const auto& [word, v] :
         {std::pair{"hs", &hs}, std::pair{"tz", &tz}, std::pair{"occ", &occ}, std::pair{"pdm", &pdm}}) {
      std::printf(", %s", word);
      for (int i = 0; i < n; ++i) std::printf(" %.9g", (*v)[static_cast<std::size_t>(i)]);
    }
  }
  std::printf("\n");
}

void printWorkability(const std::string& body, const std::string& name, const std::string& variable) {
  int st = 0;
  RSSBOD(padded(body, 16), st);
  std::printf("workability %s %s %s: status ", body.c_str(), name.c_str(), variable.c_str());
  if (st != 0) {
    std::printf("%d (body)\n", st);
    return;
  }
  std::array<float, 36> values{};
  float level = 0.0f;
  int n = 36;
  RSWACD(padded(name, 8), padded(variable, 8), level, n, values, st);
  std::printf("%d", st);
  if (st == 0) {
    std::printf(", level %.9g, values", level);
    for (int i = 0; i < n; ++i) std::printf(" %.9g", values[static_cast<std::size_t>(i)]);
  }
  std::printf("\n");
}

void printCurveValues(const char* head, int n, const std::vector<float>& x, const std::vector<float>& y) {
  for (const auto* v : {&x, &y}) {
    std::printf("%s %s", head, v == &x ? "x" : "y");
    for (int i = 0; i < n; ++i) std::printf(" %.9g", (*v)[static_cast<std::size_t>(i)]);
    std::printf("\n");
  }
}

void printFunction(const std::string& name) {
  int st = 0;
  RSSDIR(1, st);
  std::string row = padded(name, 8), type(16, ' ');
  std::vector<std::string> text(3, std::string(72, ' '));
  std::array<int, 2> scl{};
  std::array<float, 20> par{};
  int npar = 20;
  EFFUND("GET", row, FText(type), TextArray(std::span<std::string>(text)), scl, npar, par, st);
  std::printf("function %s: status %d, type %s, par", name.c_str(), st, std::string(trimmedView(type)).c_str());
  for (int i = 0; st == 0 && i < npar; ++i) std::printf(" %.9g", par[static_cast<std::size_t>(i)]);
  std::printf("\n");
  if (st != 0) return;
  std::vector<float> x(kFunMaxValues), y(kFunMaxValues);
  int n = 0;
  EFFUNG(row, n, x, y, st);
  if (st == 0 && n > 0) printCurveValues("function", n, x, y);
}

void printHeading(const std::string& name, float dir) {
  int st = 0;
  RSSDIR(1, st);
  std::vector<float> x(kWs2dMaxFrequencies), y(kWs2dMaxFrequencies);
  int n = 0;
  EFDWFG(padded(name, 8), dir, n, x, y, st);
  std::printf("heading %s %g: status %d, n %d\n", name.c_str(), dir, st, n);
  if (st == 0 && n > 0) printCurveValues("heading", n, x, y);
}

// ---- dump: every stored value of every data set ----

std::string trimmed(const std::string& t) { return std::string(trimmedView(t)); }

template <class T>
std::string joined(const std::vector<T>& values, int n) {
  std::string out;
  char buffer[40];
  for (int i = 0; i < n && i < static_cast<int>(values.size()); ++i) {
    if constexpr (std::is_same_v<T, float>) {
      std::snprintf(buffer, sizeof buffer, " %.9g", static_cast<double>(values[static_cast<std::size_t>(i)]));
    } else if constexpr (std::is_same_v<T, double>) {
      std::snprintf(buffer, sizeof buffer, " %.17g", values[static_cast<std::size_t>(i)]);
    } else {
      std::snprintf(buffer, sizeof buffer, " %d", values[static_cast<std::size_t>(i)]);
    }
    out += buffer;
  }
  return out;
}

// The value of one field of one record as text; "" for an address (record
// addresses say where a record lies in the file, not what it holds).
std::string fieldValue(int idtab, int iarec, int idfld, int logical) {
  constexpr int kRoom = 200000;
  int n = 0;
  if (logical == JIARD || logical == JRARD || logical == JDARD || logical == JCARD) {
    DEDYLN(idtab, iarec, idfld, n);
    if (n <= 0) return "[]";
    if (logical == JIARD) {
      std::vector<int> v(static_cast<std::size_t>(n));
      DEDYIA(JGET, idtab, iarec, idfld, 1, n, v);
      return "[" + joined(v, n) + " ]";
    }
    if (logical == JRARD) {
      std::vector<float> v(static_cast<std::size_t>(n));
      DEDYAR(JGET, idtab, iarec, idfld, 1, n, v);
      return "[" + joined(v, n) + " ]";
    }
    if (logical == JDARD) {
      std::vector<double> v(static_cast<std::size_t>(n));
      DEDYAD(JGET, idtab, iarec, idfld, 1, n, v);
      return "[" + joined(v, n) + " ]";
    }
    std::vector<std::string> v(static_cast<std::size_t>(n), std::string(512, ' '));
    DEDYAC(JGET, idtab, iarec, idfld, 1, n, TextArray(std::span<std::string>(v)));
    std::string out = "[";
    for (int i = 0; i < n; ++i) out += " '" + trimmed(v[static_cast<std::size_t>(i)]) + "'";
    return out + " ]";
  }
  const int kind = dsFieldKind(idfld);
  int nused = 0, ndecl = 0, sused = 0, sdecl = 0;
  DSFLDL(idtab, iarec, idfld, nused, ndecl, sused, sdecl);
  const int count = std::clamp(nused, 0, kRoom);
  switch (kind) {
    case JIVAR: case JIKEY: {
      int v = 0;
      DSXI1(JGET, idtab, iarec, idfld, v);
      return std::to_string(v);
    }
    case JRVAR: {
      float v = 0;
      DSXR1(JGET, idtab, iarec, idfld, v);
      return joined(std::vector<float>{v}, 1).substr(1);
    }
    case JDVAR: {
      double v = 0;
      DSXD1(JGET, idtab, iarec, idfld, v);
      return joined(std::vector<double>{v}, 1).substr(1);
    }
    case JCVAF: case JCVAV: case JCKEY: {
      std::string v(static_cast<std::size_t>(std::clamp(sdecl, 1, kRoom)), ' ');
      int nchar = 0;
      DSXC1(JGET, idtab, iarec, idfld, FText(v), nchar);
      return "'" + trimmed(v) + "'";
    }
    case JIARF: case JIARV: case JIAKY: case JIAK2: {
      std::vector<int> v(static_cast<std::size_t>(std::max(count, 1)));
      DSXIA1(JGET, idtab, iarec, idfld, v, count, n);
      return "(" + joined(v, std::min(n, count)) + " )";
    }
    case JRARF: case JRARV: {
      std::vector<float> v(static_cast<std::size_t>(std::max(count, 1)));
      DSXRA1(JGET, idtab, iarec, idfld, v, count, n);
      return "(" + joined(v, std::min(n, count)) + " )";
    }
    case JDARF: case JDARV: {
      std::vector<double> v(static_cast<std::size_t>(std::max(count, 1)));
      DSXDA1(JGET, idtab, iarec, idfld, v, count, n);
      return "(" + joined(v, std::min(n, count)) + " )";
    }
    case JCAFF: case JCAVF: {
      std::vector<std::string> v(static_cast<std::size_t>(std::max(count, 1)),
                                 std::string(static_cast<std::size_t>(std::clamp(sdecl, 1, 4096)), ' '));
      int nchar = 0;
      DSXCA1(JGET, idtab, iarec, idfld, TextArray(std::span<std::string>(v)), count, n, nchar);
      std::string out = "(";
      for (int i = 0; i < std::min(n, count); ++i) out += " '" + trimmed(v[static_cast<std::size_t>(i)]) + "'";
      return out + " )";
    }
    default:
      return "";
  }
}

// "dump DATASET TABLE RECORD FIELD = VALUE" for every field of every record
// of every table of the data set's directory but the name dictionary and
// the values of dynamic arrays (shown with the field that owns them);
// tables and fields by name, records in the order they were made, each
// named by its text key when its table has one ('KEY'), else by its place
// (#N).
void dumpDirectory(const std::string& dataSet) {
  const DictNumbers d = dictNumbers();
  std::vector<std::pair<std::string, std::vector<int>>> entries;  // name, (table, field, kind)
  int iarec = JNOADR;
  for (DSADAD(d.idTab, JALLNX, iarec); iarec != JNOADR; DSADAD(d.idTab, JALLNX, iarec)) {
    std::string key(kDictNameLength, ' ');
    int nchar = 0, n = 0;
    std::vector<int> tbl(3, 0);
    DSXC1(JGET, d.idTab, iarec, d.keyField, FText(key), nchar);
    DSXIA1(JGET, d.idTab, iarec, d.tblField, tbl, 3, n);
    entries.emplace_back(trimmed(key), tbl);
  }
  std::map<std::string, int> tables;
  std::map<int, std::string> tableNames;
  for (const auto& [name, tbl] : entries) {
    if (tbl[1] != -1) continue;
    tables[name] = tbl[0];
    tableNames[tbl[0]] = name;
  }
  std::map<std::string, std::map<std::string, std::pair<int, int>>> fields;  // table -> field -> (id, kind)
  for (const auto& [name, tbl] : entries) {
    if (tbl[1] > 0 && tableNames.count(tbl[0]) != 0) fields[tableNames[tbl[0]]][name] = {tbl[1], tbl[2]};
  }
  for (const auto& [table, idtab] : tables) {
    if (table == "ID" || table == "VAR") continue;
    int keyField = 0;
    for (const auto& [field, idKind] : fields[table]) {
      if (keyField == 0 && idKind.second == -1 && dsFieldKind(idKind.first) == JCKEY) keyField = idKind.first;
    }
    int record = 0;
    for (DSADAD(idtab, JALLNX, iarec); iarec != JNOADR; DSADAD(idtab, JALLNX, iarec)) {
      ++record;
      const std::string label = keyField != 0 ? fieldValue(idtab, iarec, keyField, -1) : "#" + std::to_string(record);
      for (const auto& [field, idKind] : fields[table]) {
        const std::string value = fieldValue(idtab, iarec, idKind.first, idKind.second);
        if (!value.empty()) {
          std::printf("dump %s %s %s %s = %s\n", dataSet.c_str(), table.c_str(), label.c_str(), field.c_str(),
                      value.c_str());
        }
      }
    }
  }
}

void dumpDatabase() {
  int st = 0;
  RSSDIR(1, st);
  constexpr int kRoom = 100;
  std::vector<std::string> names(kRoom, std::string(kDictNameLength, ' '));
  int count = 0;
  RSLNAM("SUP.NAM", "", kRoom, count, TextArray(std::span<std::string>(names)));
  dumpDirectory("COMMON");
  for (int i = 0; i < count; ++i) {
    const std::string name = trimmed(names[static_cast<std::size_t>(i)]);
    int iddir = 0;
    BODDIR("GET", padded(name, 8), iddir, st);
    if (st != 0 || iddir == 1) continue;
    RSSDIR(iddir, st);
    if (st == 0) dumpDirectory(name);
  }
  RSSDIR(1, st);
}

// The alternative of the start-up dialog's status field for the argument.
std::string statusAlternative(const std::string& value) {
  const char c = value.empty() ? 'U' : value[0];
  return c == 'N' || c == 'n' ? "New" : c == 'O' || c == 'o' ? "Old" : "Unk";
}

int run(int argc, char** argv, const std::vector<std::string>& actions) {
  installFrameworkServices();
  REGCBK();
  std::vector<VkText> vector{VkVersionText("Version_0", "PROGRAM")};
  if (argc > 1) vector.emplace_back(vkCommandLine(argc, argv));
  const int count = static_cast<int>(vector.size());
  VkArgParse(nullptr, count, vector);
  VkInit(count, vector);
  int st = 0;
  XSPTXT("Prefix", argument("PREFIX", ""), st);
  XSPTXT("Model", argument("NAME", "WAVEREST"), st);
  XSPALT("Status", statusAlternative(argument("STATUS", "UNKNOWN")), st);
  XSPTXT("Device", argument("DISPLAY-DEVICE", "DUMMY"), st);
  if (VkCbkCallByName("PCINIT", "Initiate+Upd") != 0) return 2;
  if (VkCbkCallByName("PCINIT", "Initiate+Acc") != 0) return 2;
  vkStartDone();
  bool hold = false;
  for (std::size_t i = 0; i < actions.size(); ++i) {
    if (actions[i] == "set" && i + 2 < actions.size()) {
      DACHIC(actions[i + 1], std::stoi(actions[i + 2]));
      i += 2;
    } else if (actions[i] == "show" && i + 1 < actions.size()) {
      int value = 0;
      DAGEIC(actions[i + 1], value);
      std::printf("%s = %d\n", actions[i + 1].c_str(), value);
      ++i;
    } else if (actions[i] == "wave" && i + 1 < actions.size()) {
      printWave(actions[++i]);
    } else if (actions[i] == "curve" && i + 1 < actions.size()) {
      printCurve(actions[++i]);
    } else if (actions[i] == "result" && i + 3 < actions.size()) {
      printResult(actions[i + 1], actions[i + 2], std::stoi(actions[i + 3]));
      i += 3;
    } else if (actions[i] == "direction" && i + 3 < actions.size()) {
      assignDirection(std::stof(actions[i + 1]), actions[i + 2], std::stof(actions[i + 3]));
      i += 3;
    } else if (actions[i] == "longterm" && i + 4 < actions.size()) {
      printLongTerm(actions[i + 1], actions[i + 2], std::stof(actions[i + 3]), std::stof(actions[i + 4]));
      i += 4;
    } else if (actions[i] == "hold") {
      hold = true;
    } else if (actions[i] == "function" && i + 1 < actions.size()) {
      printFunction(actions[++i]);
    } else if (actions[i] == "heading" && i + 2 < actions.size()) {
      printHeading(actions[i + 1], std::stof(actions[i + 2]));
      i += 2;
    } else if (actions[i] == "fatigue" && i + 4 < actions.size()) {
      printFatigue(actions[i + 1], actions[i + 2], std::stof(actions[i + 3]), std::stof(actions[i + 4]));
      i += 4;
    } else if (actions[i] == "workability" && i + 3 < actions.size()) {
      printWorkability(actions[i + 1], actions[i + 2], actions[i + 3]);
      i += 3;
    } else if (actions[i] == "variable" && i + 4 < actions.size()) {
      printVariable(actions[i + 1], actions[i + 2], std::stof(actions[i + 3]), std::stof(actions[i + 4]));
      i += 4;
    } else if (actions[i] == "point" && i + 1 < actions.size()) {
      printPoint(actions[++i]);
    } else if (actions[i] == "seastates" && i + 1 < actions.size()) {
      printSeaStates(actions[++i]);
    } else if (actions[i] == "speedcurve" && i + 1 < actions.size()) {
      printSpeedCurve(actions[++i]);
    } else if (actions[i] == "dump") {
      dumpDatabase();
    }
  }
  std::printf("READY\n");
  std::fflush(stdout);
  if (hold) {
    std::string line;
    std::getline(std::cin, line);
  }
  (void)VkCbkCallByName("PCEXIT", "Fil+Exit");
  return 3;  // File > Exit does not return
}

}  // namespace

int main(int argc, char** argv) {
  int programArgs = argc;
  std::vector<std::string> actions;
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--") {
      programArgs = i;
      actions.assign(argv + i + 1, argv + argc);
      break;
    }
  }
  try {
    loadInstallationSettings("");
    const int code = run(programArgs, argv, actions);
    runStopActions(code);
    return code;
  } catch (const ProgramEnd& end) {
    std::fflush(stdout);
    return end.code;
  }
}
