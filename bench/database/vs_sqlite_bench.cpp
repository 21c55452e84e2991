// bench/database/vs_sqlite_bench.cpp: the DS database beside an embedded SQL
// database (SQLite, the baseline only) on the same work: records of an integer
// key, two integers, two doubles and a 16-character text, inserted in
// ascending and in shuffled key order, found by key in random order and walked
// in key order, every field read; the file saved and reopened; a million
// doubles appended to a dynamic array and read back in slices of 100. Each
// case runs both once and reports ds_ms, sqlite_ms and ratio (DS's time over
// SQLite's).
// "Memory": 100 000 records in the whole block (a directory without a file)
// against an in-memory SQLite database, neither written to a disk; "paging":
// 200 000 records on a file in a block that must page, against a SQLite
// file. 200 000 records cannot be in memory: with head and tail a record
// takes 18 words, and the whole block (2 097 152 words) is full at about
// 108 000 of them. The million doubles of the dynamic array are more than the
// whole block too, so that case runs on a file on both sides.
// Durability is the same on both sides: on a file each makes its data
// durable before the timed insert ends (the DS save syncs the file; SQLite's
// COMMIT with synchronous=FULL). One transaction, prepared statements, an
// integer primary key. The finds and walks run on records inserted in
// shuffled key order, so that key order is not creation order; the finds
// come first, so their time includes reading the key index into memory at
// its first search.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "common/messag.h"
#include "common/text_helpers.h"
#include "database/dedict.h"
#include "database/dedyar.h"
#include "database/ds.h"
#include "database/dsx.h"
#include "platform/fixed_text.h"
#include "platform/program_end.h"
#include "platform/record_io.h"

namespace {

using namespace wr;
using Clock = std::chrono::steady_clock;

double msOf(const std::function<void()>& f) {
  const auto t0 = Clock::now();
  f();
  return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

std::string tempPath(const char* name) {
  return (std::filesystem::temp_directory_path() / name).string();
}

std::vector<int> keys(int n, bool shuffled) {
  std::vector<int> k(static_cast<std::size_t>(n));
  std::iota(k.begin(), k.end(), 1);
  if (shuffled) std::shuffle(k.begin(), k.end(), std::mt19937(42));
  return k;
}

// ---- DS ----

struct Ds {
  int tab = 0, key = 0, i1 = 0, i2 = 0, d1 = 0, d2 = 0, txt = 0;
  bool onFile = false;
  std::string path = tempPath("vs_sqlite.MOD");

  void start(bool file) {
    onFile = file;
    resetDsForTest();
    resetDedictForTest();
    resetDedyarForTest();
    resetStopActions();
    rio::resetUnits();
    resetMessagForTest();
    int nstars = 5, mstaru = 2;
    MSGINI(6, nstars, mstaru);
    DSINIT(51, 4, 4, 8, 5, 6, 6, file ? 256 * 4096 : 0);
    if (file) {
      std::remove(path.c_str());
      int mxdir = 4, st = 0;
      DSDBFO(9, JNEW, path, mxdir, st);
    }
    directory(JNEWRW);
  }
  void directory(int code) {
    std::string text = padded("bench", 80);
    int mxtab = 8, mxfld = 16, msdir = 4096 * 4096, st = 0;
    DSDIRO(onFile ? 9 : 0, 1, code, 0, JCOMON, FText(text), mxtab, mxfld, msdir, st);
    int d = 0;
    DEDIDT(d);
    DEDYDT(d);
    DSTAB(tab, padded("REC", 16), JINIT, padded("", 72));
    int iktab = 0;
    DSFLD(key, padded("REC.KEY", 16), JIKEY, iktab, 100, JNONE, JNONE, padded("", 72));
    const auto plain = [&](int& f, const char* name, int kind, int lsfld) {
      int none = JNONE;
      DSFLD(f, padded(name, 16), kind, none, JNONE, JNONE, lsfld, padded("", 72));
    };
    plain(i1, "REC.I1", JIVAR, JNONE);
    plain(i2, "REC.I2", JIVAR, JNONE);
    plain(d1, "REC.D1", JDVAR, JNONE);
    plain(d2, "REC.D2", JDVAR, JNONE);
    plain(txt, "REC.TXT", JCVAF, 16);
  }
  void insert(const std::vector<int>& ks) {
    std::string text = "record text 0000";
    for (int k : ks) {
      int r = 0, st = 0;
      DSRECN(tab, r, st);
      int kk = k, a = 2 * k, b = 3 * k, nchar = 16;
      double x = 0.5 * k, y = 0.25 * k;
      DSXI1(JPUT, tab, r, key, kk);
      DSXI2(JPUT, tab, r, i1, a, i2, b);
      DSXD2(JPUT, tab, r, d1, x, d2, y);
      DSXC1(JPUT, tab, r, txt, FText(text), nchar);
    }
    if (onFile) {
      int st = 0;
      DSDBFS(9, 2, st);  // the save: the records and the index on the file, synced
    }
  }
  // Every field of the record, summed (the text by its first and last
  // characters).
  long long fields(int r) {
    int k = 0, a = 0, b = 0, nchar = 16;
    double x = 0, y = 0;
    std::string text(16, ' ');
    DSXI1(JGET, tab, r, key, k);
    DSXI2(JGET, tab, r, i1, a, i2, b);
    DSXD2(JGET, tab, r, d1, x, d2, y);
    DSXC1(JGET, tab, r, txt, FText(text), nchar);
    return k + a + b + static_cast<long long>(4 * (x + y)) + text[0] + text[15];
  }
  long long find(const std::vector<int>& ks) {
    long long sum = 0;
    for (int k : ks) {
      int ix = 0, r = JNOADR;
      DSKIN1(tab, key, k, ix, r);
      sum += fields(r);
    }
    return sum;
  }
  long long walk() {
    long long sum = 0;
    int st = 0;
    DSRWLK(tab, key, 0, JALLNX, [&](int& phase, int&, int& r, int&) {
      if (phase == 2) sum += fields(r);
    }, st);
    return sum;
  }
  void saveAndReopen() {
    int st = 0;
    DSDBFS(0, 0, st);  // (nothing left to write after the insert's save)
    int mxdir = 0;
    DSINIT(51, 4, 4, 8, 5, 6, 6, 256 * 4096);
    DSDBFO(9, JOLD, path, mxdir, st);
    directory(JOLDRW);
  }
  void close() {
    int st = 0;
    DSDBFS(0, 0, st);
    std::remove(path.c_str());
  }
};

// ---- SQLite ----

struct Sql {
  sqlite3* db = nullptr;
  std::string path = tempPath("vs_sqlite.db");

  void start(bool file) {
    if (file) std::remove(path.c_str());
    sqlite3_open(file ? path.c_str() : ":memory:", &db);
    exec("PRAGMA synchronous = FULL");
    exec("CREATE TABLE rec (k INTEGER PRIMARY KEY, i1 INTEGER, i2 INTEGER, d1 REAL, d2 REAL, "
         "txt TEXT)");
  }
  void exec(const char* sql) { sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }
  void insert(const std::vector<int>& ks) {
    exec("BEGIN");
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO rec VALUES (?, ?, ?, ?, ?, ?)", -1, &s, nullptr);
    for (int k : ks) {
      sqlite3_bind_int(s, 1, k);
      sqlite3_bind_int(s, 2, 2 * k);
      sqlite3_bind_int(s, 3, 3 * k);
      sqlite3_bind_double(s, 4, 0.5 * k);
      sqlite3_bind_double(s, 5, 0.25 * k);
      sqlite3_bind_text(s, 6, "record text 0000", 16, SQLITE_STATIC);
      sqlite3_step(s);
      sqlite3_reset(s);
    }
    sqlite3_finalize(s);
    exec("COMMIT");
  }
  // Every column of the current row, summed as the DS side does.
  static long long fields(sqlite3_stmt* s) {
    const auto* text = sqlite3_column_text(s, 5);
    const int n = sqlite3_column_bytes(s, 5);
    return sqlite3_column_int(s, 0) + sqlite3_column_int(s, 1) + sqlite3_column_int(s, 2) +
           static_cast<long long>(4 * (sqlite3_column_double(s, 3) + sqlite3_column_double(s, 4))) +
           (n > 0 ? text[0] + text[n - 1] : 0);
  }
  long long find(const std::vector<int>& ks) {
    long long sum = 0;
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "SELECT k, i1, i2, d1, d2, txt FROM rec WHERE k = ?", -1, &s, nullptr);
    for (int k : ks) {
      sqlite3_bind_int(s, 1, k);
      if (sqlite3_step(s) == SQLITE_ROW) sum += fields(s);
      sqlite3_reset(s);
    }
    sqlite3_finalize(s);
    return sum;
  }
  long long walk() {
    long long sum = 0;
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "SELECT k, i1, i2, d1, d2, txt FROM rec ORDER BY k", -1, &s, nullptr);
    while (sqlite3_step(s) == SQLITE_ROW) sum += fields(s);
    sqlite3_finalize(s);
    return sum;
  }
  void saveAndReopen() {
    sqlite3_close(db);
    sqlite3_open(path.c_str(), &db);
    walk();  // the first read of the reopened file
  }
  void close() {
    sqlite3_close(db);
    db = nullptr;
    std::remove(path.c_str());
  }
};

void report(benchmark::State& state, double ds, double sql) {
  state.SetIterationTime(ds / 1000.0);
  state.counters["ds_ms"] = ds;
  state.counters["sqlite_ms"] = sql;
  state.counters["ratio"] = ds / sql;
}

// Arguments: 0 memory (100 000 records), 1 paging (200 000 on a file).
int recordsOf(benchmark::State& state) { return state.range(0) != 0 ? 200000 : 100000; }

void BM_Insert(benchmark::State& state, bool shuffled) {
  const bool file = state.range(0) != 0;
  const std::vector<int> ks = keys(recordsOf(state), shuffled);
  for (auto _ : state) {
    Ds ds;
    Sql sql;
    ds.start(file);
    const double tDs = msOf([&] { ds.insert(ks); });
    ds.close();
    sql.start(file);
    const double tSql = msOf([&] { sql.insert(ks); });
    sql.close();
    report(state, tDs, tSql);
  }
}
void BM_InsertAscending(benchmark::State& state) { BM_Insert(state, false); }
void BM_InsertShuffled(benchmark::State& state) { BM_Insert(state, true); }
BENCHMARK(BM_InsertAscending)->Arg(0)->Arg(1)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InsertShuffled)->Arg(0)->Arg(1)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// On records inserted in shuffled order: finds in another random order,
// the walk in key order, and (on a file) the save and reopen with its first
// walk.
void BM_FindWalkReopen(benchmark::State& state, int what) {
  const bool file = state.range(0) != 0 || what == 2;
  const std::vector<int> ks = keys(recordsOf(state), true);
  std::vector<int> probe = ks;
  std::shuffle(probe.begin(), probe.end(), std::mt19937(7));
  for (auto _ : state) {
    Ds ds;
    Sql sql;
    ds.start(file);
    ds.insert(ks);
    sql.start(file);
    sql.insert(ks);
    long long a = 0, b = 0;
    double tDs = 0, tSql = 0;
    if (what == 0) {
      tDs = msOf([&] { a = ds.find(probe); });
      tSql = msOf([&] { b = sql.find(probe); });
    } else if (what == 1) {
      tDs = msOf([&] { a = ds.walk(); });
      tSql = msOf([&] { b = sql.walk(); });
    } else {
      tDs = msOf([&] { ds.saveAndReopen(); a = ds.walk(); });
      tSql = msOf([&] { sql.saveAndReopen(); b = sql.walk(); });
    }
    if (a != b) state.SkipWithError("DS and SQLite disagree");
    ds.close();
    sql.close();
    report(state, tDs, tSql);
  }
}
void BM_Find(benchmark::State& state) { BM_FindWalkReopen(state, 0); }
void BM_Walk(benchmark::State& state) { BM_FindWalkReopen(state, 1); }
void BM_SaveReopen(benchmark::State& state) { BM_FindWalkReopen(state, 2); }
BENCHMARK(BM_Find)->Arg(0)->Arg(1)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Walk)->Arg(0)->Arg(1)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveReopen)->Arg(1)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// A million doubles appended to a dynamic array, read back in slices of 100
// (SQLite: one row per value, read by ranges of the key); both on a file.
void BM_DynamicArray(benchmark::State& state) {
  constexpr int kValues = 1000000, kSlice = 100;
  std::vector<double> values(kValues);
  for (int i = 0; i < kValues; ++i) values[static_cast<std::size_t>(i)] = 0.5 * i;
  for (auto _ : state) {
    Ds ds;
    ds.start(true);  // a million doubles are more than the whole block: on a file
    int owner = 0, dyn = 0, st = 0, rec = 0;
    DSTAB(owner, padded("ARR", 16), JINIT, padded("", 72));
    DEDYNF(dyn, padded("ARR.VAL", 16), JDARD, padded("", 72));
    int d = 0;
    DEDCID(d);
    DEDYRN(owner, rec, st);
    double sumDs = 0;
    const double tDs = msOf([&] {
      int n = kValues;
      DEDYAD(JAPP, owner, rec, dyn, 0, n, values);
      int saved = 0;
      DSDBFS(9, 2, saved);  // durable, as SQLite's COMMIT
      std::vector<double> part(kSlice);
      for (int p = 1; p <= kValues; p += kSlice) {
        int m = kSlice;
        DEDYAD(JGET, owner, rec, dyn, p, m, part);
        sumDs += part[0];
      }
    });
    ds.close();
    Sql sql;
    sql.start(true);
    double sumSql = 0;
    const double tSql = msOf([&] {
      sql.exec("CREATE TABLE arr (i INTEGER PRIMARY KEY, v REAL)");
      sql.exec("BEGIN");
      sqlite3_stmt* s = nullptr;
      sqlite3_prepare_v2(sql.db, "INSERT INTO arr VALUES (?, ?)", -1, &s, nullptr);
      for (int i = 0; i < kValues; ++i) {
        sqlite3_bind_int(s, 1, i + 1);
        sqlite3_bind_double(s, 2, values[static_cast<std::size_t>(i)]);
        sqlite3_step(s);
        sqlite3_reset(s);
      }
      sqlite3_finalize(s);
      sql.exec("COMMIT");
      sqlite3_prepare_v2(sql.db, "SELECT v FROM arr WHERE i >= ? AND i < ?", -1, &s, nullptr);
      for (int p = 1; p <= kValues; p += kSlice) {
        sqlite3_bind_int(s, 1, p);
        sqlite3_bind_int(s, 2, p + kSlice);
        bool first = true;
        while (sqlite3_step(s) == SQLITE_ROW) {
          if (first) sumSql += sqlite3_column_double(s, 0);
          first = false;
        }
        sqlite3_reset(s);
      }
      sqlite3_finalize(s);
    });
    sql.close();
    if (sumDs != sumSql) state.SkipWithError("DS and SQLite disagree");
    report(state, tDs, tSql);
  }
}
BENCHMARK(BM_DynamicArray)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
