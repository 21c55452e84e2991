// database/dskey.cpp: key indexes: search, insertion, key change, deletion, and the finds by key.
//
// A key index is a virtual array of record addresses, positions 1..NOREC of
// the owning table, sorted by the key words (signed, first word first for
// the forward index, last word first for the reverse one). It is stored as
// a complete tree of blocks of LBLCK entries (records of the field's key
// table): with NLEVL levels the root covers LBLCK**NLEVL positions; the
// child for position p of a block at height h is entry (p-1) div
// LBLCK**(h-1). Both indexes of a two-index key have the same shape and
// share NLEVL.
#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "common/text_helpers.h"
#include "database/ds_internal.h"

namespace wr {

using namespace ds;

namespace {

constexpr int kBlockHead = kWwhed;

bool twoIndexes(int k) { return k == JIAK2 || k == JAAK2; }
int rootWord(int dir) { return dir == JREVER ? rIATB2 : rIATBL; }

long long power(int base, int e) {
  long long r = 1;
  for (int i = 0; i < e; ++i) {
    r *= base;
    if (r > (1LL << 40)) return 1LL << 40;
  }
  return r;
}

// The directions whose index is kept for the field.
std::vector<int> keptDirections(int f) {
  const int isk = dsRca(dsFld(f, fIKTAB), rISKEY);
  std::vector<int> d;
  if (isk == 1 || isk == 3) d.push_back(JFORWD);
  if (isk == 2 || isk == 3) d.push_back(JREVER);
  return d;
}

int entryMem(int f, int dir, int pos) {
  int first = 0;
  int last = 0;
  int base = 0;
  int leaf = 0;
  DSIKYL(f, dir, pos, first, last, base, leaf);
  return base + pos;
}

int entryAt(int f, int dir, int pos) { return dsW(entryMem(f, dir, pos)); }

void setEntry(int f, int dir, int pos, int value) {
  const int m = entryMem(f, dir, pos);
  dsW(m) = value;
  dsMarkModified(m);
}

// Memory index of the key of record r: the entry must name a live record
// whose key lies inside the block (a damaged index ends the program).
int keyMem(int f, int r, int kw) {
  const int head = dsAreaMem(r);
  const long long m = static_cast<long long>(head) + dsFld(f, fIOFLD);
  if (dsW(head) != r || m + kw > dsW(cSIZIA)) dsErr(-3, "DSIFND", {r, 0});
  return static_cast<int>(m);
}

// Compares the key of record r with the key words, in the direction's order.
int compareKey(int f, int dir, int r, std::span<const int> key, int kw) {
  const int m = keyMem(f, r, kw);
  const int* IA = dsIA();
  for (int i = 0; i < kw; ++i) {
    const int k = dir == JREVER ? kw - 1 - i : i;
    const int a = IA[m + k];
    const int b = key[static_cast<std::size_t>(k)];
    if (a != b) return a < b ? -1 : 1;
  }
  return 0;
}

std::vector<int> recordKey(int f, int r) {
  const int kw = dsKeyWords(f);
  const int m = keyMem(f, r, kw);
  return std::vector<int>(dsIA() + m, dsIA() + m + kw);
}

int blockEntry(int blk, int idx) { return dsAreaWord(blk, kBlockHead + idx); }

// Whether blk heads a live index block of lb entries inside the block.
bool soundBlock(int blk, int lb) {
  if (blk <= 0) return false;
  int a = blk;
  const int m = DSIPAG(a, 0);
  return m != kNotInMemory && dsW(m) == blk && dsW(m + aLEN) >= lb + kBlockHead + kWwtal &&
         static_cast<long long>(m) + lb + kBlockHead + kWwtal <= dsW(cSIZIA) + 1LL;
}
void setBlockEntry(int blk, int idx, int v) { dsSetAreaWord(blk, kBlockHead + idx, v); }

// A new index block of the key table, every entry JNOADR.
void createBlock(int kt, int lb, int& addr, int& status) {
  int length = lb + kBlockHead + kWwtal;
  int mem = 0;
  DSIDAL(length, mem, addr, status);
  if (status != 0) return;
  DSPAGE(JPF, addr);
  DSIRCL(kt, length, mem, addr);
  mem = dsAreaMem(addr);
  std::fill(dsIA() + mem + kBlockHead, dsIA() + mem + kBlockHead + lb, JNOADR);
  dsMarkModified(mem);
  DSPAGE(JPRDT, addr);
}

void deleteBlock(int kt, int addr) {
  int mem = dsAreaMem(addr);
  DSPAGE(JPF, addr);
  DSIRCD(kt, mem, addr);
  mem = dsAreaMem(addr);
  DSIDLB(mem, addr);
  DSPAGE(JPRT, addr);
}

// Blocks an insertion at position norec needs in one index.
int blocksNeeded(int lb, int level, int norec) {
  const bool grow = level == 0 || power(lb, level) < norec;
  const int newLevel = grow ? level + 1 : level;
  int n = grow ? 1 : 0;
  for (int h = 2; h <= newLevel; ++h) {
    if ((norec - 1) % power(lb, h - 1) == 0) ++n;
  }
  return n;
}

// Enters addr at position norec of the index; blocks from the pool.
void addLast(int f, int dir, int norec, int addr, int level, std::vector<int>& pool) {
  const int kt = dsFld(f, fIKTAB);
  const int lb = dsFld(f, fLBLCK);
  const bool grow = level == 0 || power(lb, level) < norec;
  const int newLevel = grow ? level + 1 : level;
  int root = dsRca(kt, rootWord(dir));
  if (grow) {
    const int nb = pool.back();
    pool.pop_back();
    if (level > 0) setBlockEntry(nb, 0, root);
    root = nb;
    dsRca(kt, rootWord(dir)) = root;
  }
  int blk = root;
  long long p = norec;
  for (int h = newLevel; h > 1; --h) {
    const long long span = power(lb, h - 1);
    const int idx = static_cast<int>((p - 1) / span);
    p -= idx * span;
    int child = blockEntry(blk, idx);
    if (child == JNOADR) {
      child = pool.back();
      pool.pop_back();
      setBlockEntry(blk, idx, child);
    }
    blk = child;
  }
  setBlockEntry(blk, static_cast<int>(p - 1), addr);
}

// Removes position norec of the index, deleting the blocks that become
// empty and the root when the tree loses a level.
void removeLast(int f, int dir, int norec, int level, bool shrink) {
  const int kt = dsFld(f, fIKTAB);
  const int lb = dsFld(f, fLBLCK);
  if (level < 1) return;
  std::vector<int> path(static_cast<std::size_t>(level) + 1, JNOADR);
  std::vector<int> index(static_cast<std::size_t>(level) + 1, 0);
  int blk = dsRca(kt, rootWord(dir));
  long long p = norec;
  int h = level;
  path[static_cast<std::size_t>(h)] = blk;
  for (; h > 1 && blk != JNOADR; --h) {
    const long long span = power(lb, h - 1);
    const int idx = static_cast<int>((p - 1) / span);
    p -= idx * span;
    index[static_cast<std::size_t>(h)] = idx;
    blk = blockEntry(blk, idx);
    path[static_cast<std::size_t>(h - 1)] = blk;
  }
  if (blk == JNOADR) return;
  setBlockEntry(blk, static_cast<int>(p - 1), JNOADR);
  for (int g = 1; g <= level; ++g) {
    const int b = path[static_cast<std::size_t>(g)];
    if (b == JNOADR) continue;
    const bool empty = g < level ? (norec - 1) % power(lb, g) == 0 : norec == 1;
    if (!empty) break;
    if (g < level) setBlockEntry(path[static_cast<std::size_t>(g + 1)],
                                 index[static_cast<std::size_t>(g + 1)], JNOADR);
    deleteBlock(kt, b);
    if (g == level) dsRca(kt, rootWord(dir)) = JNOADR;
  }
  if (shrink && norec > 1) {
    const int root = dsRca(kt, rootWord(dir));
    const int child = blockEntry(root, 0);
    deleteBlock(kt, root);
    dsRca(kt, rootWord(dir)) = child;
  }
}

// Removes position norec from both indexes of a field.
void removeLastOfField(int f, int norec) {
  const int kt = dsFld(f, fIKTAB);
  const int lb = dsFld(f, fLBLCK);
  const int level = dsRca(kt, rNLEVL);
  const bool shrink =
      level >= 1 && (norec == 1 || (level > 1 && power(lb, level - 1) >= norec - 1));
  for (int dir : keptDirections(f)) removeLast(f, dir, norec, level, shrink);
  if (shrink) dsRca(kt, rNLEVL) = level - 1;
}

// The key fields of a table, in field order (at most MXFLD steps along
// the chain, whatever a file says).
std::vector<int> keyFields(int idtab, int nokey) {
  std::vector<int> r;
  const int mxfld = dsHdr(dhMXFLD);
  int steps = 0;
  for (int f = dsTab(idtab, tIFKEY); f >= 1 && f <= mxfld && steps++ < mxfld &&
                                     static_cast<int>(r.size()) < nokey;
       f = dsFld(f, fINFLD)) {
    if (dsFld(f, fIDTBF) != idtab) break;
    if (isKeyKind(dsFld(f, fKDFLD))) r.push_back(f);
  }
  return r;
}

}  // namespace

void DSIKYL(int idfld, int direction, int pos, int& first, int& last, int& base, int& leaf) {
  const int kt = dsFld(idfld, fIKTAB);
  const int lb = dsFld(idfld, fLBLCK);
  const int level = dsRca(kt, rNLEVL);
  int blk = dsRca(kt, rootWord(direction));
  long long p = pos;
  for (int h = level; h > 1 && blk != JNOADR; --h) {
    const long long span = power(lb, h - 1);
    const int idx = static_cast<int>((p - 1) / span);
    p -= idx * span;
    blk = idx < lb && soundBlock(blk, lb) ? blockEntry(blk, idx) : JNOADR;
  }
  if (blk == JNOADR || level < 1 || p < 1 || p > lb || !soundBlock(blk, lb)) dsErr(-2, "DSIKYL");
  leaf = blk;
  first = static_cast<int>(pos - (p - 1));
  last = first + lb - 1;
  base = dsAreaMem(blk) + kBlockHead - first;
}

void DSIFND(int mode, int idtab, int idfld, int direction, int norec, int keylen,
            std::span<const int> key, int& iarec, int& ixkey) {
  (void)idtab;
  if (norec < 1) {
    iarec = JNOADR;
    ixkey = mode == 3 ? 0 : 1;
    return;
  }
  const int dir = direction == JREVER ? JREVER : JFORWD;
  const int isk = dsRca(dsFld(idfld, fIKTAB), rISKEY);
  const bool kept = dir == JREVER ? (isk == 2 || isk == 3) : (isk == 1 || isk == 3);
  if (!kept) dsErr(-2, "DSIFND");
  const int kw = std::min(keylen, static_cast<int>(key.size()));
  // The leaf of the last probe is kept (pinned) while the probes stay in it.
  // (The pin count alone: a search does not count as a use of the page.)
  struct Leaf {
    int first = 1, last = 0, base = 0, frame = -1;
    void release() {
      if (frame >= 0) --dsFrame(cFXPAG, frame);
      frame = -1;
    }
    ~Leaf() { release(); }
  } leaf;
  const auto entryAt = [&](int, int, int pos) {
    if (pos < leaf.first || pos > leaf.last) {
      leaf.release();
      int addr = JNOADR;
      DSIKYL(idfld, dir, pos, leaf.first, leaf.last, leaf.base, addr);
      leaf.frame = dsFrameOf(leaf.base + leaf.first);
      ++dsFrame(cFXPAG, leaf.frame);
    }
    return dsW(leaf.base + pos);
  };
  auto cmpAt = [&](int pos) { return compareKey(idfld, dir, entryAt(idfld, dir, pos), key, kw); };
  int lo = 1;
  int hi = norec + 1;
  if (mode == 1) {
    while (lo < hi) {
      const int mid = lo + (hi - lo) / 2;
      if (cmpAt(mid) < 0) {
        lo = mid + 1;
      } else {
        hi = mid;
      }
    }
    ixkey = lo;
    iarec = (lo <= norec && cmpAt(lo) == 0) ? entryAt(idfld, dir, lo) : JNOADR;
    return;
  }
  while (lo < hi) {
    const int mid = lo + (hi - lo) / 2;
    if (cmpAt(mid) <= 0) {
      lo = mid + 1;
    } else {
      hi = mid;
    }
  }
  if (mode == 2) {
    if (lo - 1 >= 1 && cmpAt(lo - 1) == 0) {
      ixkey = lo - 1;
      iarec = entryAt(idfld, dir, lo - 1);
    } else {
      ixkey = lo;
      iarec = JNOADR;
    }
    return;
  }
  const int want = iarec;
  for (int p = lo - 1; p >= 1; --p) {
    const int e = entryAt(idfld, dir, p);
    if (compareKey(idfld, dir, e, key, kw) != 0) break;
    if (e == want) {
      ixkey = p;
      iarec = e;
      return;
    }
  }
  ixkey = 0;
  iarec = JNOADR;
}

void DSIKYI(int nokey, int idtab, int norec, int /*mem*/, int iarec, int& status) {
  status = 0;
  const std::vector<int> fields = keyFields(idtab, nokey);
  // Every block the insertion needs is taken first, so that a failure
  // leaves every index as it was.
  std::vector<std::vector<int>> pools(fields.size());
  for (std::size_t i = 0; i < fields.size() && status == 0; ++i) {
    const int f = fields[i];
    const int kt = dsFld(f, fIKTAB);
    const int need = blocksNeeded(dsFld(f, fLBLCK), dsRca(kt, rNLEVL), norec) *
                     static_cast<int>(keptDirections(f).size());
    for (int n = 0; n < need && status == 0; ++n) {
      int addr = JNOADR;
      createBlock(kt, dsFld(f, fLBLCK), addr, status);
      if (status == 0) pools[i].push_back(addr);
    }
  }
  if (status != 0) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
      for (int b : pools[i]) deleteBlock(dsFld(fields[i], fIKTAB), b);
    }
    return;
  }
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const int f = fields[i];
    const int kt = dsFld(f, fIKTAB);
    const int k = dsFld(f, fKDFLD);
    const int kw = dsKeyWords(f);
    const std::vector<int> dirs = keptDirections(f);
    // The new record's key makes it belong at the end.
    std::vector<int> key(static_cast<std::size_t>(kw), JMXINT);
    if (k == JIKEY || k == JAKEY) {
      key[0] = 1;
      if (norec > 1 && !dirs.empty()) {
        const int prev = entryAt(f, dirs[0], norec - 1);
        key[0] = recordKey(f, prev)[0] + 1;
      }
    } else if (k == JCKEY) {
      PACK4C(key, std::string(static_cast<std::size_t>(4 * kw), '~'), kw);
    }
    const int m = keyMem(f, iarec, kw);
    std::copy(key.begin(), key.end(), dsIA() + m);
    dsMarkModified(m);
    const int level = dsRca(kt, rNLEVL);
    for (int dir : dirs) addLast(f, dir, norec, iarec, level, pools[i]);
    if (!dirs.empty() && (level == 0 || power(dsFld(f, fLBLCK), level) < norec)) {
      dsRca(kt, rNLEVL) = level + 1;
    }
  }
}

void DSIKYX(int idtab, int iarec, int memOld, int idfld, int keylen, std::span<const int> newKey,
            int unique, int& result) {
  result = 1;
  DSPAGE(JPF, iarec);
  const std::vector<int> oldKey(dsIA() + memOld, dsIA() + memOld + keylen);
  const int norec = dsRca(idtab, rNOREC);
  for (int dir : keptDirections(idfld)) {
    int addr = iarec;
    int pos = 0;
    DSIFND(3, idtab, idfld, dir, norec, keylen, oldKey, addr, pos);
    if (pos == 0) dsErr(-2, "DSIKYX");
    int equal = JNOADR;
    int ix = 0;
    DSIFND(2, idtab, idfld, dir, pos == norec ? norec - 1 : norec, keylen, newKey, equal, ix);
    if (equal != JNOADR && unique != 0) {
      result = 0;
      continue;
    }
    int target = equal != JNOADR ? ix + 1 : ix;
    if (pos < target) --target;
    if (target != pos) DSIKYS(idfld, dir, pos, target);
  }
  DSPAGE(JPRDT, iarec);
}

void DSIKYD(int mode, int nokey, int idtab, int norec, int iarec) {
  for (int f : keyFields(idtab, nokey)) {
    const int k = dsFld(f, fKDFLD);
    const int isk = dsRca(dsFld(f, fIKTAB), rISKEY);
    if (isk != (twoIndexes(k) ? 3 : 1)) dsErr(-98, "DSIKYD", {f});
    if (mode == -1) {
      const std::vector<int> key = recordKey(f, iarec);
      for (int dir : keptDirections(f)) {
        int addr = iarec;
        int pos = 0;
        DSIFND(3, idtab, f, dir, norec, static_cast<int>(key.size()), key, addr, pos);
        if (pos == 0) dsErr(-2, "DSIKYD");
        if (pos != norec) DSIKYS(f, dir, pos, norec);
      }
    }
    removeLastOfField(f, norec);
  }
}

void DSIKYS(int idfld, int direction, int from, int to) {
  if (from == to) return;
  const int saved = entryAt(idfld, direction, from);
  int first = 0;
  int last = 0;
  int base = 0;
  int leaf = 0;
  int cur = from;
  int* IA = dsIA();
  if (from < to) {
    while (cur < to) {
      DSIKYL(idfld, direction, cur, first, last, base, leaf);
      const int segEnd = std::min(last, to);
      std::memmove(IA + base + cur, IA + base + cur + 1,
                   sizeof(int) * static_cast<std::size_t>(segEnd - cur));
      dsMarkModified(base + cur);
      if (segEnd < to) {
        const int next = entryAt(idfld, direction, segEnd + 1);
        setEntry(idfld, direction, segEnd, next);
        cur = segEnd + 1;
      } else {
        cur = segEnd;
      }
    }
  } else {
    while (cur > to) {
      DSIKYL(idfld, direction, cur, first, last, base, leaf);
      const int segStart = std::max(first, to);
      std::memmove(IA + base + segStart + 1, IA + base + segStart,
                   sizeof(int) * static_cast<std::size_t>(cur - segStart));
      dsMarkModified(base + segStart);
      if (segStart > to) {
        const int prev = entryAt(idfld, direction, segStart - 1);
        setEntry(idfld, direction, segStart, prev);
        cur = segStart - 1;
      } else {
        cur = segStart;
      }
    }
  }
  setEntry(idfld, direction, to, saved);
}

// ---------------------------------------------------------------- finds

void DSKIN1(int idtab, int idfld, int key, int& ixkey, int& iarec) {
  if (dsCheckLevel() == 5) {
    int status = 0;
    DSICKY(idtab, idfld, 1, 1, 1, status);
  }
  const std::array<int, 1> k{key};
  DSIFND(1, idtab, idfld, JFORWD, dsRca(idtab, rNOREC), 1, k, iarec, ixkey);
}

void DSKCH1(int idtab, int idfld, std::string_view key, int& ixkey, int& iarec) {
  if (dsCheckLevel() == 5) {
    int status = 0;
    DSICKY(idtab, idfld, 2, 1, static_cast<int>(key.size()), status);
  }
  const int lsfld = dsFld(idfld, fLSFLD);
  const int kw = (lsfld - 1) / 4 + 1;
  std::array<int, kJmxcky / 4> words{};
  const std::string text =
      padded(key.substr(0, std::min(key.size(), static_cast<std::size_t>(std::max(lsfld, 0)))),
             static_cast<std::size_t>(4 * kw));
  PACK4C(std::span<int>(words.data(), static_cast<std::size_t>(kw)), text, kw);
  DSIFND(1, idtab, idfld, JFORWD, dsRca(idtab, rNOREC), kw,
         std::span<const int>(words.data(), static_cast<std::size_t>(kw)), iarec, ixkey);
}

void DSKIA1(int idtab, int idfld, int direction, std::span<const int> key, int keylen,
            int& iarec, int& ixkey) {
  if (dsCheckLevel() == 5) {
    int status = 0;
    DSICKY(idtab, idfld, 3, 1, keylen, status);
    const bool two = twoIndexes(dsFld(idfld, fKDFLD));
    if (two ? (direction != JFORWD && direction != JREVER) : direction != JNONE) {
      dsErr(-90, "DSKIA1", {direction});
    }
  }
  const int lafld = dsFld(idfld, fLAFLD);
  DSIFND(1, idtab, idfld, direction == JREVER ? JREVER : JFORWD, dsRca(idtab, rNOREC), lafld,
         key.first(std::min(key.size(), static_cast<std::size_t>(std::max(lafld, 0)))), iarec,
         ixkey);
}

void DSADIX(int idtab, int idfld, int jksign, int ixkey, int& iarec) {
  const int level = dsCheckLevel();
  if (level == 5) {
    int status = 0;
    DSICKY(idtab, idfld, 0, 1, 0, status);
    const bool two = twoIndexes(dsFld(idfld, fKDFLD));
    if (two ? (jksign != JFORWD && jksign != JREVER) : jksign != JNONE) {
      dsErr(-90, "DSADIX", {jksign});
    }
  }
  const int norec = dsRca(idtab, rNOREC);
  if (level >= 3 && (ixkey < 1 || ixkey > norec)) dsErr(-91, "DSADIX", {ixkey, norec, idtab});
  iarec = entryAt(idfld, jksign == JREVER ? JREVER : JFORWD, ixkey);
}

}  // namespace wr
