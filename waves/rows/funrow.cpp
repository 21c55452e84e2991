// waves/rows/funrow.cpp: the curve arrays of FUN rows.
#include "waves/rows/funrow.h"

#include <algorithm>
#include <string>

#include "platform/fixed_text.h"
#include "database/dedict.h"
#include "database/dedyar.h"
#include "database/ds.h"

namespace wr {
namespace {

constexpr int kNameLength = 8;
constexpr int kReplace = 5;  // DEDYAR: remove the stored values, then append

struct FunRowState {
  int unit = -1;
  int dir = -1;  // directory the ids belong to; -1: not looked up yet
  bool known = false;
  int table = 0;
  int nam = 0;
  int frq = 0;
  int amp = 0;
};

FunRowState& state() {
  static FunRowState s;
  return s;
}

// The ids of the current directory, looked up again after a change of it.
const FunRowState& ids() {
  FunRowState& s = state();
  int unit = 0;
  int dir = 0;
  DSGDIR(unit, dir);
  if (s.unit == unit && s.dir == dir) return s;
  s = FunRowState{};
  s.unit = unit;
  s.dir = dir;
  int kind = 0;
  int st1 = 0, st2 = 0, st3 = 0;
  int t1 = 0, t2 = 0, t3 = 0;
  DEDIGT("FUN.NAM", t1, s.nam, kind, st1);
  DEDIGT("FUN.FRQ", t2, s.frq, kind, st2);
  DEDIGT("FUN.AMP", t3, s.amp, kind, st3);
  s.known = st1 == 0 && st2 == 0 && st3 == 0 && t1 == t2 && t2 == t3;
  s.table = t1;
  return s;
}

// The row of the name; JNOADR when none. A name with a non-blank character
// beyond the key's width names no row (it is never cut onto another).
int findRow(const FunRowState& s, std::string_view name) {
  const std::string_view t = trimmedView(name);
  if (t.size() > static_cast<std::size_t>(kNameLength)) return JNOADR;
  const std::string key = padded(t, 80);
  int ix = 0;
  int iarec = JNOADR;
  DSKCH1(s.table, s.nam, key, ix, iarec);
  return iarec;
}

}  // namespace

void EFFUNG(std::string_view name, int& n, std::span<float> x, std::span<float> y, int& status) {
  status = 0;
  const FunRowState& s = ids();
  if (!s.known) {
    status = -2;
    return;
  }
  const int iarec = findRow(s, name);
  if (iarec == JNOADR) {
    status = -1;
    return;
  }
  // Ask for no more than the row holds: the database reports a longer
  // request as an error.
  int stored = 0;
  DEDYLN(s.table, iarec, s.frq, stored);
  const int room = std::min({kFunMaxValues, stored, static_cast<int>(x.size()), static_cast<int>(y.size())});
  if (room <= 0) {
    n = 0;
    return;
  }
  int nx = room;
  DEDYAR(JGET, s.table, iarec, s.frq, 1, nx, x);
  int ny = room;
  DEDYAR(JGET, s.table, iarec, s.amp, 1, ny, y);
  n = std::min(nx, ny);
}

void EFFUNP(std::string_view name, int n, std::span<const float> x, std::span<const float> y,
            int& status) {
  status = 0;
  const FunRowState& s = ids();
  if (!s.known) {
    status = -2;
    return;
  }
  const int iarec = findRow(s, name);
  if (iarec == JNOADR) {
    status = -1;
    return;
  }
  const int count = std::clamp(n, 0, static_cast<int>(std::min(x.size(), y.size())));
  // The database's slice routines take writable spans; they only read them
  // on a store.
  const auto in = [](std::span<const float> v, int k) {
    return std::span<float>(const_cast<float*>(v.data()), static_cast<std::size_t>(k));
  };
  for (const int field : {s.frq, s.amp}) {
    int stored = 0;
    DEDYLN(s.table, iarec, field, stored);
    int k = count;
    if (stored <= 0) {
      if (k > 0) DEDYAR(JPUT, s.table, iarec, field, 1, k, in(field == s.frq ? x : y, count));
    } else if (k > 0) {
      DEDYAR(kReplace, s.table, iarec, field, 1, k, in(field == s.frq ? x : y, count));
    } else {
      DEDYFR(s.table, iarec, field);
    }
  }
}

void resetFunRowForTest() { state() = FunRowState{}; }

}  // namespace wr
