// database/dalib.cpp: the named-settings store: its tables, the directory
// switch, single settings (define, get, change, reset), the reset walk, the
// existence test and the pattern delete.
#include "database/dalib.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <exception>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <unordered_map>
#include <vector>

#include "common/messag.h"
#include "common/txtlib.h"
#include "database/daarr.h"
#include "database/dedict.h"
#include "database/dedyar.h"
#include "database/ds.h"
#include "database/ds_internal.h"
#include "database/dsx.h"

namespace wr {
namespace {

using dalib::Table;
using dalib::TableIds;
using Key16 = std::array<char, kDaKeyLength>;

struct Key16Hash {
  std::size_t operator()(const Key16& k) const noexcept {
    std::uint64_t a;
    std::uint64_t b;
    std::memcpy(&a, k.data(), 8);
    std::memcpy(&b, k.data() + 8, 8);
    return static_cast<std::size_t>(a * 0x9E3779B97F4A7C15ull ^ (b + 0x632BE59BD9B4E019ull + (a << 6)));
  }
};

}  // namespace

// What a DaChangeCount counts: per value record (table and address) the
// value it held when first changed and the value it holds now, as bytes;
// the arrays put or deleted.
struct DaChangeCount::Counted {
  std::map<std::pair<int, int>, std::pair<std::string, std::string>> values;
  int arrays = 0;
};

namespace {

// The store block.
struct DalibState {
  int storeDir = -1;   // the store's directory, -1 until installed
  int storeUnit = -1;  // its DBUNI when current at the install, else -1 (not known)
  int savedUnit = -1;  // the caller's directory saved by the last "DA"
  int savedDir = -1;
  bool switched = false;
  // Ids of the eight tables in the store's directory, while installed.
  std::array<TableIds, dalib::kTableCount> ids{};
  std::array<bool, dalib::kTableCount> resolved{};
  // Record address of each single-setting key found, per value table. Value
  // records are never deleted, so an address stays valid while the store
  // stays installed and no take-back removes its record.
  std::array<std::unordered_map<Key16, int, Key16Hash>, 4> address;
  // dsTakeBacks() when the addresses were last known good: a take-back
  // since may have removed records made after the last save.
  unsigned takeBacks = 0;
  DaChangeCount::Counted* counting = nullptr;  // that of the newest DaChangeCount alive
};

template <class T>
std::string bytesOf(const T& v) {
  return std::string(reinterpret_cast<const char*>(&v), sizeof v);
}

DalibState& state() {
  static DalibState s;
  return s;
}

// Forgets the ids and the addresses (a new or reopened database).
void forgetIds() {
  DalibState& s = state();
  s.resolved.fill(false);
  s.ids.fill(TableIds{});
  for (auto& m : s.address) m.clear();
}

constexpr std::array<std::string_view, dalib::kTableCount> kTableNames{
    "DIC", "DRC", "DDC", "DCC", "DIA", "DRA", "DDA", "DCA"};

// Looks up the ids of a table in the current directory.
TableIds lookUp(Table t) {
  static constexpr std::array<std::string_view, 5> kValueFields{"NFL", "KEY", "DEF", "CUR", "RES"};
  static constexpr std::array<std::string_view, 3> kArrayFields{"NFL", "KEY", "ARR"};
  const bool value = t < dalib::kDIA;
  const std::size_t nf = value ? kValueFields.size() : kArrayFields.size();
  TableIds ids;
  ids.ok = true;
  for (std::size_t i = 0; i < nf; ++i) {
    std::string name(kTableNames[static_cast<std::size_t>(t)]);
    name += '.';
    name += value ? kValueFields[i] : kArrayFields[i];
    int tab = 0;
    int fld = 0;
    int kind = 0;
    int st = 0;
    DEDIGT(name, tab, fld, kind, st);
    if (st != 0) {
      ids.ok = false;
      return ids;
    }
    ids.tab = tab;
    ids.f[i] = fld;
  }
  return ids;
}

// The key of a single setting as the store keeps it (see dalib.h): the
// caller's key upper-cased in 16 characters when it has no more; a longer
// key as its first 13 characters and three lower-case letters made from the
// whole key, with, for the records of earlier files, the key cut at 16
// characters as its second form.
struct SettingKey {
  Key16 stored;
  Key16 legacy;
  bool hasLegacy = false;
};

SettingKey settingKey(std::string_view key) {
  SettingKey k;
  const std::string_view used = trimmedView(key);
  k.stored = dalib::preparedKey<kDaKeyLength>(used);
  if (used.size() <= static_cast<std::size_t>(kDaKeyLength)) return k;
  k.legacy = k.stored;
  k.hasLegacy = true;
  // FNV-1a over the whole key, upper-cased as the store compares keys.
  std::uint32_t h = 2166136261u;
  for (const char c : used) {
    h ^= static_cast<unsigned char>((c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c);
    h *= 16777619u;
  }
  for (std::size_t i = kDaKeyLength - kDaKeyTagLength; i < kDaKeyLength; ++i) {
    k.stored[i] = static_cast<char>('a' + h % 26);
    h /= 26;
  }
  return k;
}

// Finds a single setting in its table: the cached address, else the key
// index under the stored key, else under the earlier form of a long key.
// JNOADR when there is none.
int findValue(Table t, const SettingKey& key, const TableIds& ids, bool installed) {
  DalibState& s = state();
  if (s.takeBacks != dsTakeBacks()) {
    s.takeBacks = dsTakeBacks();
    for (auto& m : s.address) m.clear();
  }
  auto& cache = s.address[static_cast<std::size_t>(t)];
  if (installed) {
    const auto it = cache.find(key.stored);
    if (it != cache.end()) return it->second;
  }
  int ix = 0;
  int iarec = JNOADR;
  DSKCH1(ids.tab, ids.key(), dalib::keyView(key.stored), ix, iarec);
  if (iarec == JNOADR && key.hasLegacy)
    DSKCH1(ids.tab, ids.key(), dalib::keyView(key.legacy), ix, iarec);
  if (installed && iarec != JNOADR) cache.emplace(key.stored, iarec);
  return iarec;
}

void remember(Table t, const SettingKey& key, int iarec, bool installed) {
  // (findValue came first, so the cache is of the present take-back.)
  if (installed) state().address[static_cast<std::size_t>(t)].emplace(key.stored, iarec);
}

// The two (or three) lines of a missing key, emitted with the default
// severity. The key is shown as the caller wrote it.
void reportMissing(std::string_view routine, std::string_view what, std::string_view key) {
  std::string l1(routine);
  l1 += ": Attempt to ";
  l1 += what;
  MSGPUT(l1);
  MSGPUT(std::string(routine) + ": Key: $$$$$$$$$$$$$$$$");
  MSGFTX(key);
}

std::string valueLine(std::string_view routine) {
  return std::string(routine) + ": Key: $$$$$$$$$$$$$$$$   Value: $$$$$$$$$$";
}

// A blank-padded 80-character copy of a text.
std::array<char, kDaTextLength> text80(std::string_view value) {
  std::array<char, kDaTextLength> t;
  putText(FText(t), value);
  return t;
}

// ---- typed value access of one record ----
// Scalars: the record's NFL, KEY and RES are written by writeNew; DEF and
// CUR by the value type's own entry.

// One scalar value type: its table and its one- and two-field entries.
template <Table kTable, typename T, void (*Entry1)(int, int, int, int, T&),
          void (*Entry2)(int, int, int, int, T&, int, T&)>
struct ScalarValue {
  static constexpr Table table = kTable;
  using Type = T;
  static void get(int fld, const TableIds& ids, int iarec, T& v) {
    Entry1(JGET, ids.tab, iarec, fld, v);
  }
  static void put(int fld, const TableIds& ids, int iarec, T v) {
    Entry1(JPUT, ids.tab, iarec, fld, v);
  }
  static void putBoth(const TableIds& ids, int iarec, T v) {
    T w = v;
    Entry2(JPUT, ids.tab, iarec, ids.f[2], v, ids.f[3], w);
  }
};
using IntValue = ScalarValue<dalib::kDIC, int, DSXI1, DSXI2>;
using RealValue = ScalarValue<dalib::kDRC, float, DSXR1, DSXR2>;
using DoubleValue = ScalarValue<dalib::kDDC, double, DSXD1, DSXD2>;

void getText(int fld, const TableIds& ids, int iarec, std::array<char, kDaTextLength>& t) {
  int n = kDaTextLength;
  DSXC1(JGET, ids.tab, iarec, fld, FText(t), n);
}
void putText80(int fld, const TableIds& ids, int iarec, std::array<char, kDaTextLength> t) {
  int n = kDaTextLength;
  DSXC1(JPUT, ids.tab, iarec, fld, FText(t), n);
}

// Creates the record of a new key with NFL 5, KEY and RES; status of the
// creation (JNOADR address on failure).
int createValue(const TableIds& ids, const SettingKey& key, std::string_view reset, int& status) {
  int iarec = JNOADR;
  DSRECN(ids.tab, iarec, status);
  if (status != 0) return JNOADR;
  Key16 k = key.stored;
  int nchar = kDaKeyLength;
  DSXC1(JPUT, ids.tab, iarec, ids.key(), FText(k), nchar);
  int nfl = 5;
  int res = trimmedView(reset) == "RESET" ? 1 : 0;
  DSXI2(JPUT, ids.tab, iarec, ids.nfl(), nfl, ids.f[4], res);
  return iarec;
}

// ---- the four kinds of operation, common to the value types ----

template <class V>
void defineValue(std::string_view key, typename V::Type value, std::string_view reset, int& status) {
  status = 0;
  dalib::StoreSwitch sw;
  const SettingKey k = settingKey(key);
  const TableIds& ids = dalib::tableIds(V::table, sw.installed());
  if (!ids.ok) {
    status = -1;  // the store's tables are not defined in this database
    return;
  }
  if (findValue(V::table, k, ids, sw.installed()) != JNOADR) return;
  const int iarec = createValue(ids, k, reset, status);
  if (iarec == JNOADR) return;
  V::putBoth(ids, iarec, value);
  remember(V::table, k, iarec, sw.installed());
}

template <class V>
bool getValue(std::string_view key, typename V::Type& value) {
  dalib::StoreSwitch sw;
  const SettingKey k = settingKey(key);
  const TableIds& ids = dalib::tableIds(V::table, sw.installed());
  const int iarec = ids.ok ? findValue(V::table, k, ids, sw.installed()) : JNOADR;
  if (iarec == JNOADR) return false;
  V::get(ids.f[3], ids, iarec, value);
  return true;
}

template <class V>
bool changeValue(std::string_view key, typename V::Type value) {
  dalib::StoreSwitch sw;
  const SettingKey k = settingKey(key);
  const TableIds& ids = dalib::tableIds(V::table, sw.installed());
  const int iarec = ids.ok ? findValue(V::table, k, ids, sw.installed()) : JNOADR;
  if (iarec == JNOADR) return false;
  if (DaChangeCount::Counted* r = state().counting) {
    typename V::Type held{};
    V::get(ids.f[3], ids, iarec, held);
    const auto [at, fresh] = r->values.try_emplace({V::table, iarec}, bytesOf(held), std::string());
    at->second.second = bytesOf(value);
  }
  V::put(ids.f[3], ids, iarec, value);
  return true;
}

// Walks every record of the table with DARSRE.
void resetAll(const TableIds& ids) {
  if (!ids.ok) return;
  int status = 0;
  DSRWLK(ids.tab, JNONE, JNONE, JALLNX, DARSRE, status);
}

bool isResetAll(std::string_view key) { return trimmedView(key) == kDaResetAll; }

// The record's value goes back to its default; one that holds it is not
// written (a session's start resets every setting so marked).
template <class V>
void restoreDefault(const TableIds& ids, int iarec) {
  typename V::Type v{};
  typename V::Type now{};
  V::get(ids.f[2], ids, iarec, v);
  V::get(ids.f[3], ids, iarec, now);
  if (bytesOf(now) != bytesOf(v)) V::put(ids.f[3], ids, iarec, v);
}

template <class V>
bool resetValue(std::string_view key) {
  dalib::StoreSwitch sw;
  const TableIds& ids = dalib::tableIds(V::table, sw.installed());
  if (isResetAll(key)) {
    resetAll(ids);
    return true;
  }
  const SettingKey k = settingKey(key);
  const int iarec = ids.ok ? findValue(V::table, k, ids, sw.installed()) : JNOADR;
  if (iarec == JNOADR) return false;
  restoreDefault<V>(ids, iarec);
  return true;
}

// Text settings: the same operations through an 80-character buffer.
struct TextValue {
  static constexpr Table table = dalib::kDCC;
  using Type = std::array<char, kDaTextLength>;
  static void get(int fld, const TableIds& ids, int iarec, Type& v) { getText(fld, ids, iarec, v); }
  static void put(int fld, const TableIds& ids, int iarec, const Type& v) { putText80(fld, ids, iarec, v); }
  static void putBoth(const TableIds& ids, int iarec, const Type& v) {
    Type a = v;
    Type b = v;
    int na = kDaTextLength;
    int nb = kDaTextLength;
    DSXC2(JPUT, ids.tab, iarec, ids.f[2], FText(a), na, ids.f[3], FText(b), nb);
  }
};

}  // namespace

// ---- tables ----

void DADCTB(int& status) {
  status = 0;
  struct Def {
    std::string_view name, text, nflText;
    int kind;  // value kind, or the logical kind of the array
  };
  static constexpr std::array<Def, 8> kTables{{
      {"DIC", "Integer value", "Number of fields in the integer value table", JIVAR},
      {"DRC", "Real value", "Number of fields in the Real value table", JRVAR},
      {"DDC", "Double precision value", "Number of fields in the Double prc value table", JDVAR},
      {"DCC", "Text value", "Number of fields in the Text value table", JCVAF},
      {"DIA", "Integer array", "Number of fields in the integer array table", JIARD},
      {"DRA", "Real array", "Number of fields in the real array table", JRARD},
      {"DDA", "Double presicion array", "Number of fields in the double pres. array table", JDARD},
      {"DCA", "Text array", "Number of fields in the text array table", JCARD},
  }};
  for (std::size_t t = 0; t < kTables.size(); ++t) {
    const Def& d = kTables[t];
    const std::string n(d.name);
    int idtab = 0;
    DSTAB(idtab, n, JINIT, d.text);
    int idfld = 0;
    int iktab = JNONE;
    DSFLD(idfld, n + ".NFL", JIVAR, iktab, JNONE, JNONE, JNONE, d.nflText);
    idfld = 0;
    iktab = 0;
    const bool value = t < 4;
    DSFLD(idfld, n + ".KEY", JCKEY, iktab, 500, JNONE, value ? kDaKeyLength : kDaArrayKeyLength,
          value ? "Identification of value" : "Identification of array");
    if (value) {
      const int lsfld = d.kind == JCVAF ? kDaTextLength : JNONE;
      idfld = 0;
      iktab = JNONE;
      DSFLD(idfld, n + ".DEF", d.kind, iktab, JNONE, JNONE, lsfld, "Initial value");
      idfld = 0;
      iktab = JNONE;
      DSFLD(idfld, n + ".CUR", d.kind, iktab, JNONE, JNONE, lsfld, "Current value");
      idfld = 0;
      iktab = JNONE;
      DSFLD(idfld, n + ".RES", JIVAR, iktab, JNONE, JNONE, JNONE,
            "1: Reset to default at start. 0: Keep current");
    } else {
      idfld = 0;
      DEDYNF(idfld, n + ".ARR", d.kind, "Used array");
    }
  }
  forgetIds();
}

// ---- directory switch ----

void DASDIR(std::string_view option, int& value) {
  DalibState& s = state();
  const std::string_view opt = trimmedView(option);
  if (opt == "INSTALL") {
    s.storeDir = value;
    int unit = 0;
    int dir = 0;
    DSGDIR(unit, dir);
    s.storeUnit = (dir == value && dir != 0) ? unit : -1;
    forgetIds();
    return;
  }
  if (opt == "DA") {
    value = 0;
    if (s.switched) return;
    DSGDIR(s.savedUnit, s.savedDir);
    s.switched = true;
    if (s.storeDir == -1) {
      value = -1;
      return;
    }
    const int unit = s.storeUnit >= 0 ? s.storeUnit : s.savedUnit;
    if (s.savedDir == s.storeDir && s.savedUnit == unit) return;
    int st = 0;
    DSSDIR(unit, s.storeDir, st);
    return;
  }
  if (opt == "RESET") {
    value = 0;
    if (!s.switched) return;
    s.switched = false;
    if (s.storeDir == -1) return;
    const int unit = s.storeUnit >= 0 ? s.storeUnit : s.savedUnit;
    if (s.savedDir == s.storeDir && s.savedUnit == unit) return;
    if (s.savedUnit == 0 && s.savedDir == 0) return;
    int st = 0;
    DSSDIR(s.savedUnit, s.savedDir, st);
    return;
  }
  value = -2;
}

namespace dalib {

StoreSwitch::StoreSwitch() {
  int st = 0;
  DASDIR("DA", st);
  installed_ = st == 0;
}

StoreSwitch::~StoreSwitch() noexcept(false) {
  // While the program is ending (a fatal DS error unwinding through the
  // routine) nothing is switched back: the files are already closed.
  if (std::uncaught_exceptions() > 0) {
    state().switched = false;
    return;
  }
  int st = 0;
  DASDIR("RESET", st);
}

const TableIds& tableIds(Table t, bool installed) {
  DalibState& s = state();
  const auto i = static_cast<std::size_t>(t);
  if (installed && s.resolved[i]) return s.ids[i];
  s.ids[i] = lookUp(t);
  s.resolved[i] = installed && s.ids[i].ok;
  if (!s.resolved[i] && i < s.address.size()) s.address[i].clear();
  return s.ids[i];
}

}  // namespace dalib

// ---- single settings ----

void DADFIC(std::string_view key, int value, std::string_view reset, int& status) {
  defineValue<IntValue>(key, value, reset, status);
}
void DADFRC(std::string_view key, float value, std::string_view reset, int& status) {
  defineValue<RealValue>(key, value, reset, status);
}
void DADFDC(std::string_view key, double value, std::string_view reset, int& status) {
  defineValue<DoubleValue>(key, value, reset, status);
}
void DADFTC(std::string_view key, std::string_view value, std::string_view reset, int& status) {
  defineValue<TextValue>(key, text80(value), reset, status);
}

void DAGEIC(std::string_view key, int& value) {
  if (getValue<IntValue>(key, value)) return;
  reportMissing("DAGEIC", "get a non-existing Integer Value", key);
  MSGUSE(-1);
}
void DAGERC(std::string_view key, float& value) {
  if (getValue<RealValue>(key, value)) return;
  reportMissing("DAGERC", "get a non-existing Real Value", key);
  MSGUSE(-1);
}
void DAGEDC(std::string_view key, double& value) {
  if (getValue<DoubleValue>(key, value)) return;
  reportMissing("DAGEDC", "get a non-existing Double prec. Value", key);
  MSGUSE(-1);
}
void DAGETC(std::string_view key, FText value) {
  std::array<char, kDaTextLength> t;
  if (getValue<TextValue>(key, t)) {
    putText(value, std::string_view(t.data(), t.size()));
    return;
  }
  reportMissing("DAGETC", "get a non-existing Text Value", key);
  MSGUSE(-1);
}

void DACHIC(std::string_view key, int value) {
  if (changeValue<IntValue>(key, value)) return;
  MSGPUT("DACHIC: Attempt to change a non-existing Integer Value");
  MSGPUT(valueLine("DACHIC"));
  MSGFTX(key);
  MSGFIN(value);
  MSGUSE(-1);
}
void DACHRC(std::string_view key, float value) {
  if (changeValue<RealValue>(key, value)) return;
  MSGPUT("DACHRC: Attempt to change a non-existing Real Value");
  MSGPUT(valueLine("DACHRC"));
  MSGFTX(key);
  MSGFRE(value);
  MSGUSE(-1);
}
void DACHDC(std::string_view key, double value) {
  if (changeValue<DoubleValue>(key, value)) return;
  MSGPUT("DACHDC: Attempt to change a non-existing Double prec. Value");
  MSGPUT(valueLine("DACHDC"));
  MSGFTX(key);
  MSGFDP(value);
  MSGUSE(-1);
}
void DACHTC(std::string_view key, std::string_view value) {
  if (changeValue<TextValue>(key, text80(value))) return;
  reportMissing("DACHTC", "change a non-existing Text Value", key);
  MSGPUT("DACHTC: Value: $$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$");
  MSGFTX(value);
  MSGUSE(-1);
}

void DARSIC(std::string_view key) {
  if (resetValue<IntValue>(key)) return;
  reportMissing("DARSIC", "reset a non-existing Integer Value", key);
  MSGUSE(-1);
}
void DARSRC(std::string_view key) {
  if (resetValue<RealValue>(key)) return;
  reportMissing("DARSRC", "reset a non-existing Real Value", key);
  MSGUSE(-1);
}
void DARSTC(std::string_view key) {
  if (resetValue<TextValue>(key)) return;
  reportMissing("DARSTC", "reset a non-existing Text Value", key);
  MSGUSE(-1);
}

// ---- the reset walk ----

void DARSRE(int& operation, int& idtab, int& iarec, int& status) {
  status = 0;
  if (operation == 3) return;
  DalibState& s = state();
  // The walk runs inside a routine that has switched: the ids are those of
  // the store's directory (kept when it is installed).
  const bool installed = s.storeDir != -1;
  if (operation == 1) {
    for (int t = dalib::kDIC; t <= dalib::kDCC; ++t) dalib::tableIds(static_cast<Table>(t), installed);
    return;
  }
  if (operation != 2) return;
  for (int t = dalib::kDIC; t <= dalib::kDCC; ++t) {
    const TableIds& ids = s.ids[static_cast<std::size_t>(t)];
    if (!ids.ok || ids.tab != idtab) continue;
    int res = 0;
    DSXI1(JGET, idtab, iarec, ids.f[4], res);
    if (res != 1) return;
    switch (t) {
      case dalib::kDIC:
        restoreDefault<IntValue>(ids, iarec);
        break;
      case dalib::kDRC:
        restoreDefault<RealValue>(ids, iarec);
        break;
      case dalib::kDDC:
        restoreDefault<DoubleValue>(ids, iarec);
        break;
      default:
        restoreDefault<TextValue>(ids, iarec);
        break;
    }
    return;
  }
  MSGPUT("DARSRE called with illegal table number: $$$$$$$");
  MSGFIN(idtab);
  status = -1;
}

// ---- existence test ----

bool DAEXKY(std::string_view type, std::string_view key) {
  static constexpr std::array<std::string_view, dalib::kTableCount> kCodes{
      "IC", "RC", "DC", "TC", "IA", "RA", "DA", "TA"};
  const std::string_view code = trimmedView(type);
  int t = 0;
  while (t < dalib::kTableCount && kCodes[static_cast<std::size_t>(t)] != code) ++t;
  if (t == dalib::kTableCount) return false;
  dalib::StoreSwitch sw;
  const TableIds& ids = dalib::tableIds(static_cast<Table>(t), sw.installed());
  if (!ids.ok) return false;
  if (t < dalib::kDIA)
    return findValue(static_cast<Table>(t), settingKey(key), ids, sw.installed()) != JNOADR;
  int ix = 0;
  int iarec = JNOADR;
  DSKCH1(ids.tab, ids.key(), dalib::keyView(dalib::preparedKey<kDaArrayKeyLength>(key)), ix, iarec);
  return iarec != JNOADR;
}

// ---- pattern delete ----

void DADLWC(std::string_view pattern, int idtab, int idfld) {
  constexpr int kBatch = 20;
  std::array<char, kDaArrayKeyLength> pat;
  putText(FText(pat), pattern);
  TXEDIT(FText(pat), "Upper");
  const std::string_view p(pat.data(), pat.size());
  const auto star = p.find('*');
  const auto amp = p.find('&');
  std::array<char, kDaArrayKeyLength> key;
  // Reads a record's key, upper-cased.
  auto keyOf = [&](int iarec) {
    int nchar = kDaArrayKeyLength;
    DSXC1(JGET, idtab, iarec, idfld, FText(key), nchar);
    TXEDIT(FText(key), "Upper");
    return std::string_view(key.data(), key.size());
  };
  auto matches = [&](std::string_view k) {
    return TXMTCH(k, static_cast<int>(k.size()), p, static_cast<int>(p.size()));
  };
  int ix = 0;
  int iarec = JNOADR;
  if (star == std::string_view::npos && amp == std::string_view::npos) {
    DSKCH1(idtab, idfld, p, ix, iarec);
    if (iarec != JNOADR) DEDYRD(idtab, iarec);
    return;
  }
  const std::size_t first = std::min(star, amp);
  if (first == 0) {
    int next = JNOADR;
    int left = dsRecordCount(idtab);
    dsStepRecord(idtab, JALLNX, next, left);
    while (next != JNOADR) {
      iarec = next;
      dsStepRecord(idtab, JALLNX, next, left);
      if (matches(keyOf(iarec))) DEDYRD(idtab, iarec);
    }
    return;
  }
  const std::string_view prefix = p.substr(0, first);
  const std::string search = padded(prefix, kDaArrayKeyLength);
  std::vector<int> batch;
  batch.reserve(kBatch);
  int n = 0;
  DSNREC(idtab, n);
  DSKCH1(idtab, idfld, search, ix, iarec);
  while (ix >= 1 && ix <= n) {
    batch.clear();
    bool ended = false;
    for (;;) {
      DSADIX(idtab, idfld, JNONE, ix, iarec);
      const std::string_view k = keyOf(iarec);
      if (matches(k)) {
        batch.push_back(iarec);
        if (static_cast<int>(batch.size()) == kBatch) break;
      } else if (k.substr(0, prefix.size()) != prefix) {
        ended = true;
        break;
      }
      if (++ix > n) {
        ended = true;
        break;
      }
    }
    for (int r : batch) DEDYRD(idtab, r);
    if (ended || batch.empty()) return;
    // The deletions moved the positions: search the prefix again.
    DSNREC(idtab, n);
    DSKCH1(idtab, idfld, search, ix, iarec);
  }
}

void dalib::noteArrayChange() {
  if (DaChangeCount::Counted* c = state().counting) ++c->arrays;
}

DaChangeCount::DaChangeCount() : counted_(std::make_unique<Counted>()), outer_(state().counting) {
  state().counting = counted_.get();
}

DaChangeCount::~DaChangeCount() { state().counting = outer_; }

int DaChangeCount::changed() const {
  int n = counted_->arrays;
  for (const auto& [record, values] : counted_->values) n += values.first != values.second ? 1 : 0;
  return n;
}

void resetDalibForTest() { state() = DalibState{}; }

}  // namespace wr
