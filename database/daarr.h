// database/daarr.h: internals of the named-settings store shared by its
// sources (dalib.cpp, daarr.cpp): the directory switch as a scope, the
// prepared keys and the table and field ids of the eight settings tables.
//
// State block: none of its own; the ids live in the store block of
// dalib.cpp (resetDalibForTest()). Units: none. Statuses: none.
#pragma once

#include <array>
#include <string_view>

#include "platform/fixed_text.h"

namespace wr::dalib {

// The eight tables in the order DADCTB defines them.
enum Table : int { kDIC = 0, kDRC, kDDC, kDCC, kDIA, kDRA, kDDA, kDCA, kTableCount };

// Table and field ids of one settings table in the store's directory. For a
// value table: f[0] NFL, f[1] KEY, f[2] DEF, f[3] CUR, f[4] RES; for an
// array table: f[0] NFL, f[1] KEY, f[2] ARR. ok is false when the name
// dictionary of the store's directory does not know the table's fields.
struct TableIds {
  int tab = 0;
  std::array<int, 5> f{};
  bool ok = false;
  int nfl() const { return f[0]; }
  int key() const { return f[1]; }
};

// DASDIR "DA" for the lifetime of the object, DASDIR "RESET" at its end.
class StoreSwitch {
 public:
  StoreSwitch();
  ~StoreSwitch() noexcept(false);
  StoreSwitch(const StoreSwitch&) = delete;
  StoreSwitch& operator=(const StoreSwitch&) = delete;
  // True when the store's directory is installed (the switch took place).
  bool installed() const { return installed_; }

 private:
  bool installed_ = false;
};

// An array of the store was put or deleted (counted by a DaChangeCount).
void noteArrayChange();

// The ids of a table, looked up in the current directory (the store's,
// inside a StoreSwitch) the first time and kept while the store stays
// installed; looked up afresh on every call while it is not installed.
const TableIds& tableIds(Table t, bool installed);

// The caller's key cut or blank-padded to the key's length, letters a to z
// upper-cased.
template <std::size_t N>
std::array<char, N> preparedKey(std::string_view key) {
  std::array<char, N> k;
  k.fill(' ');
  for (std::size_t i = 0; i < N && i < key.size(); ++i) {
    const char c = key[i];
    k[i] = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  }
  return k;
}

template <std::size_t N>
std::string_view keyView(const std::array<char, N>& a) {
  return std::string_view(a.data(), N);
}

}  // namespace wr::dalib
