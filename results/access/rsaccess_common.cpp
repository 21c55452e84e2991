// results/access/rsaccess_common.cpp: what the table accessors share.
#include <algorithm>
#include <cmath>
#include <span>
#include <string>

#include "common/messag.h"
#include "database/dalib.h"
#include "database/dedict.h"
#include "database/dedyar.h"
#include "database/dsx.h"
#include "platform/fixed_text.h"
#include "results/access/rsaccess_internal.h"
#include "results/schema/rsdatasets.h"
#include "results/schema/rsschema.h"

namespace wr::rsacc {

bool resolveFields(std::string_view routine, std::span<const std::string_view> names, int& dir,
                   bool& known, std::span<int> ids, std::span<int> tables) {
  const int now = currentDir();
  if (now == dir && known) return true;
  dir = now;
  known = false;
  for (std::size_t i = 0; i < names.size(); ++i) {
    int kind = 0;
    int status = 0;
    DEDIGT(names[i], tables[i], ids[i], kind, status);
    if (status != 0) {
      MSGPUT("S/R $$$$$$, Call to DEDIGT, Status = $$$$$");
      MSGFTX(routine);
      MSGFIN(status);
      MSGAPT(1, names[i]);
      MSGUSE(2);
      return false;
    }
  }
  known = true;
  return true;
}

int findByName(int idtab, int idfld, std::string_view name, std::size_t width) {
  if (trimmedView(name).size() > width) return JNOADR;
  // The key search cuts a longer key at the field's width.
  const std::string key = padded(name.substr(0, std::min(name.size(), width)), width);
  int ix = 0;
  int iarec = JNOADR;
  DSKCH1(idtab, idfld, key, ix, iarec);
  return iarec;
}

bool nameFits(std::string_view kind, std::string_view name, std::size_t width) {
  if (trimmedView(name).size() <= width) return true;
  MSGPUT(std::string(kind) + " name");
  MSGAPT(1, trimmedView(name));
  MSGAPT(1, "is longer than " + std::to_string(width) + " characters. Nothing stored");
  MSGUSE(2);
  return false;
}

int createNamedRow(int idtab, int idnam, std::string_view name, std::size_t width) {
  int iarec = JNOADR;
  int status = 0;
  DEDYRN(idtab, iarec, status);
  if (status != 0 || iarec == JNOADR) return JNOADR;
  std::string n = padded(name.substr(0, std::min(name.size(), width)), width);
  int nchar = static_cast<int>(n.size());
  DSXC1(JPUT, idtab, iarec, idnam, FText(n), nchar);
  return iarec;
}

void moveControlData(int op, const ControlFields& f, std::string_view kind, std::string_view name,
                     void (*reportMissing)(std::string_view name), FText type, TextArray text,
                     int& complexFlag, float& depth, int& status) {
  int row = findByName(f.table, f.nam, name);
  if (row == JNOADR) {
    if (op == JGET) {
      reportMissing(name);
      status = -1;
      return;
    }
    if (!nameFits(kind, name)) {
      status = 2;
      return;
    }
    row = createNamedRow(f.table, f.nam, name);
    if (row == JNOADR) {
      status = -1;
      return;
    }
  }
  int nchar = static_cast<int>(type.size());
  DSXC1(op, f.table, row, f.typ, type, nchar);
  int nval = std::min(3, text.count());
  int nc = text.length();
  DSXCA1(op, f.table, row, f.txt, text, 3, nval, nc);
  DSXI1(op, f.table, row, f.cpx, complexFlag);
  DSXR1(op, f.table, row, f.dep, depth);
}

float tolerance(std::string_view key, float fallback) {
  float v = fallback;
  DAGERC(key, v);
  return v;
}
float tolDir() { return tolerance("TOLER DIR DEG", 0.005f); }
float tolFroude() { return tolerance("TOLER FROUDE", 0.0005f); }
float tolFreq() { return tolerance("TOLERANCE FR", 0.001f); }

int currentDir() {
  int dir = 0;
  RSGDIR(dir);
  return dir;
}
void selectDir(int dir) {
  if (dir == currentDir()) return;
  int status = 0;
  RSSDIR(dir, status);
}
DirGuard::DirGuard() : saved_(currentDir()) {}
DirGuard::~DirGuard() { selectDir(saved_); }

float toDegrees(float radians) { return radians * kRadiansToDegrees; }
float toRadians(float degrees) { return degrees * kDegreesToRadians; }

void appendReal(int idtab, int iarec, int idfld, float v) {
  int n = 1;
  DEDYAR(JAPP, idtab, iarec, idfld, 1, n, std::span<float>(&v, 1));
}
void appendInt(int idtab, int iarec, int idfld, int v) {
  int n = 1;
  DEDYIA(JAPP, idtab, iarec, idfld, 1, n, std::span<int>(&v, 1));
}
void writeReals(int idtab, int iarec, int idfld, int action, int count,
                std::span<const float> values) {
  // The dynamic-array layer only reads the values of a put, replace or
  // append; its signature takes them as writable.
  const std::size_t k = std::min(values.size(), static_cast<std::size_t>(std::max(count, 0)));
  std::span<float> v(const_cast<float*>(values.data()), k);
  int n = static_cast<int>(k);
  DEDYAR(action, idtab, iarec, idfld, 1, n, v);
}

// ---- the case index ----

int CaseIndex::find(float q1, float q2, bool pairOfDirs, float qf, float tolD, float tolF) const {
  if (byD1.empty() || !(tolD >= 0.0f)) return -1;
  // Candidates by direction 1 in a range a little wider than the
  // tolerance; the exact test below decides, so rounding at the edges of
  // the range cannot lose a case.
  const float slack = tolD + 1.0e-3f * std::max(1.0f, std::fabs(q1));
  const auto lo = std::lower_bound(byD1.begin(), byD1.end(), std::pair<float, int>(q1 - tolD - slack, -1));
  int best = -1;
  for (auto it = lo; it != byD1.end() && it->first <= q1 + tolD + slack; ++it) {
    const int i = it->second;
    if (best >= 0 && i >= best) continue;
    const auto u = static_cast<std::size_t>(i);
    if (!(std::fabs(q1 - d1[u]) <= tolD)) continue;
    if (pairOfDirs && !(std::fabs(q2 - d2[u]) <= tolD)) continue;
    if (!(std::fabs(qf - fws[u]) <= tolF)) continue;
    best = i;
  }
  return best;
}

void CaseIndex::append(float a1, float a2, float f, int address) {
  const int pos = size();
  d1.push_back(a1);
  d2.push_back(a2);
  fws.push_back(f);
  addr.push_back(address);
  if (std::isnan(a1)) return;  // never within a tolerance of anything
  const std::pair<float, int> e(a1, pos);
  byD1.insert(std::upper_bound(byD1.begin(), byD1.end(), e), e);
}

const std::vector<float>& CaseIndex::distinctFroude(float tol) {
  // Another tolerance merges differently: start again (a NaN one always).
  if (distinctOf_ > fws.size() || !(tol == distinctTol_)) {
    distinct_.clear();
    distinctOf_ = 0;
    distinctTol_ = tol;
  }
  for (; distinctOf_ < fws.size(); ++distinctOf_) {
    const float f = fws[distinctOf_];
    if (std::none_of(distinct_.begin(), distinct_.end(), [&](float g) { return std::fabs(f - g) <= tol; }))
      distinct_.push_back(f);
  }
  return distinct_;
}

namespace {

struct IndexKey {
  int dir;
  int table;
  int row;
  bool operator==(const IndexKey&) const = default;
};
struct IndexKeyHash {
  std::size_t operator()(const IndexKey& k) const {
    return std::hash<std::int64_t>()((static_cast<std::int64_t>(k.dir) << 48) ^
                                     (static_cast<std::int64_t>(k.table) << 32) ^
                                     static_cast<std::uint32_t>(k.row));
  }
};

std::unordered_map<IndexKey, CaseIndex, IndexKeyHash>& indexes() {
  static std::unordered_map<IndexKey, CaseIndex, IndexKeyHash> m;
  return m;
}

int lastAddress(int idtab, int row, int idfld, int n) {
  int v = JNOADR;
  int k = 1;
  DEDYIA(JGET, idtab, row, idfld, n, k, std::span<int>(&v, 1));
  return k == 1 ? v : JNOADR;
}

// Reads the row's arrays as the accessors do: directions at most 360,
// Froude numbers and record addresses at most 10000.
void load(const CaseFields& f, int row, bool countByAddresses, CaseIndex& x) {
  x = CaseIndex{};
  std::vector<float> a1(kMaxCases), a2(kMaxCases), fw(kMaxIndexValues);
  std::vector<int> ad(kMaxIndexValues);
  // Count 0 asks for each whole array, cut at its vector's room: a count
  // above the number stored would be reported as an error.
  int n1 = 0;
  DEDYAR(JGET, f.table, row, f.dir1, 1, n1, a1);
  int n2 = n1;
  if (f.dir2 != 0) {
    n2 = 0;
    DEDYAR(JGET, f.table, row, f.dir2, 1, n2, a2);
  }
  int nf = 0;
  DEDYAR(JGET, f.table, row, f.fws, 1, nf, fw);
  int na = 0;
  DEDYIA(JGET, f.table, row, f.tfd, 1, na, ad);
  // Cases beyond what every array delivered are not searched: their
  // values would not be there to compare.
  int n = countByAddresses ? na : nf;
  n = std::min({n, n1, n2, nf, na});
  for (int i = 0; i < n; ++i) {
    const auto u = static_cast<std::size_t>(i);
    x.append(toDegrees(a1[u]), f.dir2 != 0 ? toDegrees(a2[u]) : 0.0f, fw[u], ad[u]);
  }
}

}  // namespace

CaseIndex& caseIndex(const CaseFields& f, int row, bool countByAddresses) {
  CaseIndex& x = indexes()[IndexKey{currentDir(), f.table, row}];
  int stored = 0;
  DEDYLN(f.table, row, f.tfd, stored);
  bool same = stored == x.size();
  if (same && stored > 0) {
    // The last case as stored: a row made again in the same place with
    // as many cases would differ here.
    const auto u = static_cast<std::size_t>(stored - 1);
    float d = 0.0f, fw = 0.0f;
    int k = 1;
    DEDYAR(JGET, f.table, row, f.dir1, stored, k, std::span<float>(&d, 1));
    k = 1;
    DEDYAR(JGET, f.table, row, f.fws, stored, k, std::span<float>(&fw, 1));
    same = lastAddress(f.table, row, f.tfd, stored) == x.addr[u] && toDegrees(d) == x.d1[u] &&
           fw == x.fws[u];
  }
  if (!same) load(f, row, countByAddresses, x);
  return x;
}

void forgetCaseIndexes() { indexes().clear(); }

}  // namespace wr::rsacc
