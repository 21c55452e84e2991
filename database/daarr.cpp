// database/daarr.cpp: array settings: integer, real and text arrays under
// keys of 24 characters in DIA, DRA and DCA, read in slices, written from a
// start position (created, overwritten, appended) and deleted by key or
// pattern.
#include <algorithm>
#include <span>
#include <vector>

#include "database/daarr.h"
#include "database/dalib.h"
#include "database/dedyar.h"
#include "database/ds.h"
#include "database/dsx.h"

namespace wr {
namespace {

using dalib::Table;
using dalib::TableIds;

// The dynamic-array access of each value type, with its caller's storage.
template <typename T, void (*Access)(int, int, int, int, int, int&, std::span<T>)>
struct NumberArray {
  using Values = std::span<T>;
  static int size(Values v) { return static_cast<int>(v.size()); }
  // Numbers need no clearing. The empty function only gives getArray the same call for both kinds
  // of array.
  static void blank(Values, int) {}
  static void access(int op, const TableIds& ids, int iarec, int ipos, int& n, Values v) {
    // The span handed on is exactly n long, so n must not exceed v.size(). getArray and putArray
    // cut their counts to A::size before they come here.
    Access(op, ids.tab, iarec, ids.f[2], ipos, n,
           v.first(static_cast<std::size_t>(std::max(n, 0))));
  }
  // The values from element `from` on.
  static Values tail(Values v, int from, std::vector<char>&) {
    return v.subspan(static_cast<std::size_t>(from));
  }
};
using IntArray = NumberArray<int, DEDYIA>;
using RealArray = NumberArray<float, DEDYAR>;

// Offers the same static functions as NumberArray, so that getArray and putArray compile unchanged
// for texts.
struct TextArrayValues {
  using Values = TextArray;
  static int size(Values v) { return v.count(); }
  static void blank(Values v, int n) {
    for (int i = 0; i < n; ++i) putText(v.element(i), "");
  }
  static void access(int op, const TableIds& ids, int iarec, int ipos, int& n, Values v) {
    DEDYAC(op, ids.tab, iarec, ids.f[2], ipos, n, v);
  }
  // A copy of the elements from `from` on, in one buffer.
  static Values tail(Values v, int from, std::vector<char>& buffer) {
    const int len = v.length();
    const int n = v.count() - from;
    // The buffer is filled before the view is made, because the returned TextArray points into it.
    // The caller must keep the buffer alive and unchanged until the access is done.
    buffer.assign(static_cast<std::size_t>(std::max(n, 0) * len), ' ');
    for (int i = 0; i < n; ++i) {
      const FText e = v.element(from + i);
      std::copy(e.begin(), e.end(), buffer.begin() + static_cast<std::ptrdiff_t>(i) * len);
    }
    return TextArray(std::span<char>(buffer), len);
  }
};

// Finds the key in the table; JNOADR when there is none.
int findArray(const TableIds& ids, std::string_view key) {
  // Keys are stored through the same preparation, so "abc" and "ABC" find one record, and
  // characters beyond the key length play no part.
  const auto k = dalib::preparedKey<kDaArrayKeyLength>(key);
  int ix = 0;
  int iarec = JNOADR;
  DSKCH1(ids.tab, ids.key(), dalib::keyView(k), ix, iarec);
  return iarec;
}

// On entry a positive count limits the elements wanted, while zero or less asks for all from start
// on. On return count holds the number delivered. Status is -1 for an unknown key, otherwise the
// number of wanted elements that found no room.
template <class A>
void getArray(Table t, std::string_view key, int capacity, int start, int& count,
              typename A::Values values, int& status) {
  status = 0;
  const int s = start > 0 ? start : 1;
  // The switch comes before tableIds, which looks names up in the current directory. Its
  // destructor restores the caller's directory on every return below.
  dalib::StoreSwitch sw;
  const TableIds& ids = dalib::tableIds(t, sw.installed());
  const int iarec = ids.ok ? findArray(ids, key) : JNOADR;
  if (iarec == JNOADR) {
    status = -1;
    count = 0;
    return;
  }
  int m = 0;
  DEDYLN(ids.tab, iarec, ids.f[2], m);
  // With m = 10 and s = 4 this gives 7, the elements 4 to 10. With s = 11 it gives 0, which
  // returns an empty result with status 0.
  int a = m - s + 1;
  if (a < 1) {
    count = 0;
    return;
  }
  if (count > 0 && count < a) a = count;
  // The caller's array bounds what can be delivered, whatever capacity says.
  const int room = std::max(0, std::min(capacity, A::size(values)));
  // With 7 elements wanted and room for 5, status becomes 2 and the first 5 are still read.
  if (room < a) {
    status = a - room;
    a = room;
  }
  count = 0;
  if (a < 1) return;
  A::blank(values, a);
  int n = a;
  A::access(JGET, ids, iarec, s, n, values);
  count = n;
}

// For an existing array, a start within 1 to m overwrites from there and any other start appends.
// For a new key the values go in from start, or from 1 when start is not positive.
template <class A>
void putArray(Table t, std::string_view key, int count, typename A::Values values, int start,
              int& status) {
  status = 0;
  dalib::noteArrayChange();
  // The cut keeps the later first() and tail() calls inside the caller's storage.
  const int n = std::min(count, A::size(values));
  dalib::StoreSwitch sw;
  const TableIds& ids = dalib::tableIds(t, sw.installed());
  if (!ids.ok) {
    status = -1;  // the store's tables are not defined in this database
    return;
  }
  int iarec = findArray(ids, key);
  if (iarec == JNOADR) {
    DEDYRN(ids.tab, iarec, status);
    if (status != 0) return;
    // Key and field count are written before the test of n, so a put without values still creates
    // the key.
    auto k = dalib::preparedKey<kDaArrayKeyLength>(key);
    int nchar = kDaArrayKeyLength;
    DSXC1(JPUT, ids.tab, iarec, ids.key(), FText(k), nchar);
    int nfl = 3;
    DSXI1(JPUT, ids.tab, iarec, ids.nfl(), nfl);
    if (n <= 0) return;
    // The access takes its count by reference, so it gets a copy.
    int c = n;
    A::access(JPUT, ids, iarec, start > 0 ? start : 1, c, values);
    return;
  }
  int m = 0;
  DEDYLN(ids.tab, iarec, ids.f[2], m);
  // With m = 10, a start of 15 appends directly behind element 10 and leaves no gap.
  if (start <= 0 || start > m) {
    if (n <= 0) return;
    int c = n;
    A::access(JAPP, ids, iarec, 0, c, values);
    return;
  }
  if (n <= 0) return;
  if (start + n - 1 <= m) {
    int c = n;
    A::access(JPUT, ids, iarec, start, c, values);
    return;
  }
  // With m = 10, start = 8 and n = 5, over is 3. Three values replace elements 8 to 10, and the
  // remaining two are appended, taken from offset 3 of the caller's values.
  const int over = m - start + 1;
  int c = over;
  A::access(JPUT, ids, iarec, start, c, values);
  std::vector<char> buffer;
  int rest = n - over;
  A::access(JAPP, ids, iarec, 0, rest, A::tail(values, over, buffer));
}

void deleteArrays(Table t, std::string_view pattern) {
  dalib::noteArrayChange();
  dalib::StoreSwitch sw;
  const TableIds& ids = dalib::tableIds(t, sw.installed());
  // A pattern without "*" or "&" deletes just the record of that key. Undefined tables end the
  // call silently, as there is no status to return.
  if (ids.ok) DADLWC(pattern, ids.tab, ids.key());
}

// The access functions take one span type for reading and writing, hence the cast. Use the result
// for JPUT and JAPP only, since JGET would write into the caller's const data.
template <class T>
std::span<T> writable(std::span<const T> v) {
  return std::span<T>(const_cast<T*>(v.data()), v.size());
}

}  // namespace

void DAGEIA(std::string_view key, int capacity, int start, int& count, std::span<int> values,
            int& status) {
  getArray<IntArray>(dalib::kDIA, key, capacity, start, count, values, status);
}
void DAGERA(std::string_view key, int capacity, int start, int& count, std::span<float> values,
            int& status) {
  getArray<RealArray>(dalib::kDRA, key, capacity, start, count, values, status);
}
void DAGETA(std::string_view key, int capacity, int start, int& count, TextArray values,
            int& status) {
  getArray<TextArrayValues>(dalib::kDCA, key, capacity, start, count, values, status);
}

// The dynamic-array layer only reads the values of a put.
void DAPUIA(std::string_view key, int count, std::span<const int> values, int start, int& status) {
  putArray<IntArray>(dalib::kDIA, key, count, writable(values), start, status);
}
void DAPURA(std::string_view key, int count, std::span<const float> values, int start,
            int& status) {
  putArray<RealArray>(dalib::kDRA, key, count, writable(values), start, status);
}
void DAPUTA(std::string_view key, int count, TextArray values, int start, int& status) {
  putArray<TextArrayValues>(dalib::kDCA, key, count, values, start, status);
}

void DADLIA(std::string_view pattern) { deleteArrays(dalib::kDIA, pattern); }
void DADLRA(std::string_view pattern) { deleteArrays(dalib::kDRA, pattern); }
void DADLTA(std::string_view pattern) { deleteArrays(dalib::kDCA, pattern); }

}  // namespace wr
