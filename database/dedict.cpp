// database/dedict.cpp: the name dictionary (table ID) and its cached look-up.
#include "database/dedict.h"

#include <array>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>

#include "database/dedyar.h"
#include "database/ds_internal.h"
#include "database/dsx.h"
#include "common/text_helpers.h"

namespace wr {
namespace {

using Name = std::array<char, kDictNameLength>;

// The bytes of the name are folded one after another, XOR first and then multiply, with unsigned
// wraparound. The cast to unsigned char keeps a character above 127 from being sign-extended into
// the high bits. Blanks take part too, so names must be padded alike before hashing.
struct NameHash {
  std::size_t operator()(const Name& n) const noexcept {
    std::size_t h = 1469598103934665603ull;
    for (char c : n) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return h;
  }
};

// The numbers are shared by all directories, while record addresses hold only within one, hence
// the outer key of the cache.
struct DedictState {
  DictNumbers numbers;
  // Per directory (DBUNI, IDDIR): the dictionary record of each name found.
  std::map<std::pair<int, int>, std::unordered_map<Name, int, NameHash>> cache;
};

DedictState& state() {
  static DedictState s;
  return s;
}

const std::string kBlankText(72, ' ');

// Padding is required because the cache hashes and compares all 16 characters: "TRC" becomes three
// letters and 13 blanks. Longer names that agree in their first 16 characters give the same key.
Name nameOf(std::string_view name) {
  Name n;
  n.fill(' ');
  std::copy_n(name.data(), std::min(name.size(), n.size()), n.data());
  return n;
}

// True when the current directory holds the dictionary table with the
// stored numbers.
bool dictionaryPresent() {
  const DictNumbers& d = state().numbers;
  // The range tests come before the table and field reads below, which use these numbers as
  // indexes.
  if (dsCurrentSlot() < 1 || d.idTab < 1 || d.idTab > dsHdr(ds::dhMXTAB)) return false;
  if (dsTab(d.idTab, ds::tICODE) != JAPPL) return false;
  if (d.keyField < 1 || d.tblField < 1 || d.keyField > dsHdr(ds::dhMXFLD) ||
      d.tblField > dsHdr(ds::dhMXFLD))
    return false;
  // The same numbers may belong to something else in another directory, so both fields must also
  // point back to the dictionary table.
  return dsFld(d.keyField, ds::fIDTBF) == d.idTab && dsFld(d.tblField, ds::fIDTBF) == d.idTab;
}

// Reads ID.TBL of the record at iarec when it is a live dictionary record
// holding the packed name; false otherwise (a stale cache entry).
bool readCached(int iarec, const std::array<int, 4>& packed, int& t, int& f, int& k) {
  const DictNumbers& d = state().numbers;
  if (iarec < 1) return false;
  // A page spans 32768 address units and a word 8. Address 70000 lies on page 2, and its word
  // offset there is 8750 less two page lengths.
  const int page = iarec / 32768;
  if (page >= dsPageCount()) return false;
  int word0 = dsCma(page);
  if (word0 > 0) {
    word0 += iarec / 8 - ds::kJlnpag * page;
  } else {
    int a = iarec;
    word0 = DSIPAG(a, 0);
    if (word0 == kNotInMemory) return false;
  }
  // Address and table are checked before the key, so a record that has been replaced is rejected
  // before its words are taken for a name.
  if (dsW(word0 + ds::aHEAD) != iarec || dsW(word0 + ds::aTABLE) != d.idTab) return false;
  const int key = word0 + dsFld(d.keyField, ds::fIOFLD);
  for (int i = 0; i < 4; ++i)
    if (dsW(key + i) != packed[static_cast<std::size_t>(i)]) return false;
  const int tbl = word0 + dsFld(d.tblField, ds::fIOFLD);
  t = dsW(tbl);
  f = dsW(tbl + 1);
  k = dsW(tbl + 2);
  DSPAGE(JPT, iarec);
  return true;
}

void putRecord(int iarec, std::string_view name, int a, int b, int c) {
  const DictNumbers& d = state().numbers;
  std::string key(name.substr(0, kDictNameLength));
  key.resize(kDictNameLength, ' ');
  int nchar = kDictNameLength;
  DSXC1(JPUT, d.idTab, iarec, d.keyField, key, nchar);
  std::array<int, 3> tbl{a, b, c};
  int nval = 3;
  DSXIA1(JPUT, d.idTab, iarec, d.tblField, tbl, 3, nval);
}

// Enters name with (a, b, c) unless it is present; false when a record
// could not be created.
bool enter(std::string_view name, int a, int b, int c) {
  // A name already present keeps its stored numbers and counts as success, which lets DEDCID be
  // run again after new definitions or a failure.
  const DictNumbers& d = state().numbers;
  int ixkey = 0;
  int iarec = JNOADR;
  DSKCH1(d.idTab, d.keyField, name, ixkey, iarec);
  if (iarec != JNOADR) return true;
  int status = 0;
  DSRECN(d.idTab, iarec, status);
  if (status != 0 || iarec == JNOADR) return false;
  putRecord(iarec, name, a, b, c);
  return true;
}

}  // namespace

void DEDIDT(int& status) {
  status = 0;
  // A reference, so the numbers that DSTAB and DSFLD return stay in the state block and are passed
  // in again for the next directory.
  DictNumbers& d = state().numbers;
  DSTAB(d.idTab, padded("ID", kDictNameLength), JINIT, kBlankText);
  int iktab = d.keyTable;
  DSFLD(d.keyField, padded("ID.KEY", kDictNameLength), JCKEY, iktab, 100, JNONE,
        kDictNameLength, kBlankText);
  d.keyTable = iktab;
  int none = JNONE;
  DSFLD(d.tblField, padded("ID.TBL", kDictNameLength), JIARF, none, JNONE, 3, JNONE,
        kBlankText);
}

void DEDCID(int& status) {
  status = 0;
  if (!dictionaryPresent()) {
    status = -1;
    return;
  }
  char name[kDictNameLength];
  const int mxtab = dsHdr(ds::dhMXTAB);
  // Tables go in before fields, so if a table and a field share a name, the table's entry stands.
  // A failure stops the run but leaves the records entered so far.
  for (int t = 1; t <= mxtab; ++t) {
    if (dsTab(t, ds::tICODE) != JAPPL) continue;
    dsUnpackAt(name, dsW(ds::cOFTAB) + ds::kWwtab * t + ds::tNMTAB, 4);
    if (!enter(std::string_view(name, kDictNameLength), t, -1, 0)) {
      status = -1;
      return;
    }
  }
  const int mxfld = dsHdr(ds::dhMXFLD);
  for (int f = 1; f <= mxfld; ++f) {
    if (dsFld(f, ds::fKDFLD) <= 0) continue;
    dsUnpackAt(name, dsW(ds::cOFFLD) + ds::kWwfld * f + ds::fNMFLD, 4);
    if (!enter(std::string_view(name, kDictNameLength), dsFld(f, ds::fIDTBF), f,
               dedyLogicalKind(f))) {
      status = -1;
      return;
    }
  }
}

void DEDIGT(std::string_view name, int& idtab, int& idfld, int& kind, int& status) {
  status = -1;
  if (!dictionaryPresent()) return;
  const Name key = nameOf(name);
  std::array<int, 4> packed{};
  PACK4C(packed, std::string_view(key.data(), key.size()), 4);
  int dbuni = 0, iddir = 0;
  DSGDIR(dbuni, iddir);
  auto& names = state().cache[{dbuni, iddir}];
  // Read into locals so that the caller's arguments stay untouched if the cached record proves
  // stale.
  int t = 0, f = 0, k = 0;
  if (auto it = names.find(key); it != names.end()) {
    if (readCached(it->second, packed, t, f, k)) {
      idtab = t;
      idfld = f;
      kind = k;
      status = 0;
      return;
    }
    // A stale entry is dropped and the name searched again through the key index, as on a first
    // look-up.
    names.erase(it);
  }
  const DictNumbers& d = state().numbers;
  int ixkey = 0;
  int iarec = JNOADR;
  DSKCH1(d.idTab, d.keyField, std::string_view(key.data(), key.size()), ixkey, iarec);
  // A miss is not cached, so a name entered later by DEDCID is found on the next call.
  if (iarec == JNOADR) return;
  std::array<int, 3> tbl{};
  int nval = 0;
  DSXIA1(JGET, d.idTab, iarec, d.tblField, tbl, 3, nval);
  names[key] = iarec;
  idtab = tbl[0];
  idfld = tbl[1];
  kind = tbl[2];
  status = 0;
}

int DEDIFK(std::string_view nmfld, int jtype, std::span<const int> ikey, std::string_view ckey,
           int& status) {
  int idtab = 0, idfld = 0, kind = 0, st = 0;
  DEDIGT(nmfld, idtab, idfld, kind, st);
  if (st != 0) {
    status = 2;
    return JNOADR;
  }
  int iarec = JNOADR;
  int ixkey = 0;
  if (jtype == 1) {
    if (ikey.empty()) {
      status = 1;
      return JNOADR;
    }
    DSKIN1(idtab, idfld, ikey[0], ixkey, iarec);
  } else if (jtype <= 0) {
    DSKCH1(idtab, idfld, ckey, ixkey, iarec);
  } else {
    const std::string_view dir = trimmedView(ckey);
    const int direction = dir == "FORWARD" ? JFORWD : dir == "REVERSE" ? JREVER : JNONE;
    // The key length is the smaller of jtype and the values supplied: jtype 5 with three values
    // searches on three.
    const std::size_t n = std::min(ikey.size(), static_cast<std::size_t>(jtype));
    DSKIA1(idtab, idfld, direction, ikey.first(n), static_cast<int>(n), iarec, ixkey);
  }
  status = (iarec == JNOADR) ? 1 : 0;
  return iarec;
}

DictNumbers dictNumbers() { return state().numbers; }

void resetDedictForTest() { state() = DedictState{}; }

}  // namespace wr
