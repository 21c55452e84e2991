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
//
// The blocks are the index's form on the file. An index in use is held in
// memory as well (database/dskeyorder.h: the keys and addresses in order),
// built from the blocks and the records' keys at its first search, key
// change or deletion in a session: from then on the searches, key changes
// and deletions work on that order alone, while the blocks keep the tree's
// shape in step (a new record's entry is made and a removed one taken out
// at the last position, blocks are made and deleted as before). The leaf
// entries of an index whose order changed are written from the order
// before the directory is saved, so that the file holds the complete tree.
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
int normalDirection(int dir) { return dir == JREVER ? JREVER : JFORWD; }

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

void indexShapeChanged() { ++dsState().keyEpoch; }

// ---------------------------------------------------------------- blocks

// Memory index of the head of a live index block of lb entries that lies
// inside the block; kNotInMemory when its page cannot be brought in, 0 when
// blk is not such a block.
int blockMem(int blk, int lb) {
  if (blk <= 0) return 0;
  int a = blk;
  const int m = DSIPAG(a, 0);
  if (m == kNotInMemory) return kNotInMemory;
  const bool sound = static_cast<long long>(m) + lb + kBlockHead + kWwtal <= dsW(cSIZIA) + 1LL &&
                     dsW(m) == blk && dsW(m + aLEN) >= lb + kBlockHead + kWwtal;
  return sound ? m : 0;
}

int blockEntry(int blk, int idx) { return dsAreaWord(blk, kBlockHead + idx); }
void setBlockEntry(int blk, int idx, int v) { dsSetAreaWord(blk, kBlockHead + idx, v); }

// A new index block of the key table, every entry JNOADR.
void createBlock(int kt, int lb, int& addr, int& status) {
  int length = lb + kBlockHead + kWwtal;
  int mem = 0;
  DSIDAL(length, mem, addr, status);
  if (status != 0) return;
  indexShapeChanged();
  DSPAGE(JPF, addr);
  DSIRCL(kt, length, mem, addr);
  mem = dsAreaMem(addr);
  std::fill(dsIA() + mem + kBlockHead, dsIA() + mem + kBlockHead + lb, JNOADR);
  dsMarkModified(mem);
  DSPAGE(JPRDT, addr);
}

void deleteBlock(int kt, int addr) {
  indexShapeChanged();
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

enum class Leaf { found, absent, damaged };

// The leaf holding position pos, as DSIKYL (nothing reported here): absent
// when a block's page cannot be brought in, damaged when the tree is not
// sound there. The leaf of the last lookup is remembered, so that positions
// read one after the other walk the tree once per leaf.
Leaf findLeaf(int f, int dir, int pos, int& first, int& last, int& base, int& leaf) {
  DsState& st = dsState();
  DsLeafMemo& memo = st.leafMemo;
  const int lb = dsFld(f, fLBLCK);
  dir = normalDirection(dir);
  if (memo.epoch == st.keyEpoch && memo.slot == dsCurrentSlot() && memo.idfld == f &&
      memo.direction == dir && pos >= memo.first && pos <= memo.last) {
    const int m = blockMem(memo.leaf, lb);
    if (m > 0) {
      first = memo.first;
      last = memo.last;
      leaf = memo.leaf;
      base = m + kBlockHead - first;
      return Leaf::found;
    }
  }
  const int kt = dsFld(f, fIKTAB);
  const int level = dsRca(kt, rNLEVL);
  int blk = dsRca(kt, rootWord(dir));
  long long p = pos;
  for (int h = level; h > 1 && blk != JNOADR; --h) {
    const long long span = power(lb, h - 1);
    const int idx = static_cast<int>((p - 1) / span);
    p -= idx * span;
    const int m = idx < lb ? blockMem(blk, lb) : 0;
    if (m == kNotInMemory) return Leaf::absent;
    blk = m > 0 ? blockEntry(blk, idx) : JNOADR;
  }
  if (blk == JNOADR || level < 1 || p < 1 || p > lb) return Leaf::damaged;
  const int m = blockMem(blk, lb);
  if (m <= 0) return m == kNotInMemory ? Leaf::absent : Leaf::damaged;
  leaf = blk;
  first = static_cast<int>(pos - (p - 1));
  last = first + lb - 1;
  base = m + kBlockHead - first;
  memo = {st.keyEpoch, dsCurrentSlot(), f, dir, first, last, leaf};
  return Leaf::found;
}

int blockEntryAt(int f, int dir, int pos) {
  int first = 0;
  int last = 0;
  int base = 0;
  int leaf = 0;
  DSIKYL(f, dir, pos, first, last, base, leaf);
  return dsW(base + pos);
}

// ---------------------------------------------------------------- keys of records

// Memory index of the key of record r: the entry must name a live record
// whose key lies inside the block (a damaged index ends the program).
int keyMem(int f, int r, int kw) {
  const int head = dsAreaMem(r);
  const long long m = static_cast<long long>(head) + dsFld(f, fIOFLD);
  if (dsW(head) != r || m + kw > dsW(cSIZIA)) dsErr(-3, "DSIFND", {r, 0});
  return static_cast<int>(m);
}

// Copies the kw key words of record r into out: those the record holds,
// or zeros when the record ends before the field (a record made before the
// field was added to its table is shorter than the table's layout).
void copyRecordKey(int f, int r, int kw, int* out) {
  const int head = dsAreaMem(r);
  if (dsW(head) != r) dsErr(-3, "DSIFND", {r, 0});
  if (!dsRecordHolds(head, f)) {
    std::fill(out, out + kw, 0);
    return;
  }
  const long long m = static_cast<long long>(head) + dsFld(f, fIOFLD);
  if (m + kw > dsW(cSIZIA)) dsErr(-3, "DSIFND", {r, 0});
  std::copy(dsIA() + m, dsIA() + m + kw, out);
}

// Key words in the order the direction compares them: the reverse index
// compares the last word first.
std::span<const int> inOrder(int dir, std::span<const int> key, std::vector<int>& buffer) {
  if (dir != JREVER) return key;
  buffer.assign(key.rbegin(), key.rend());
  return buffer;
}

// The key of record r in the direction's order.
std::vector<int> recordKey(int f, int dir, int r) {
  const int kw = dsKeyWords(f);
  std::vector<int> k(static_cast<std::size_t>(kw));
  copyRecordKey(f, r, kw, k.data());
  if (dir == JREVER) std::reverse(k.begin(), k.end());
  return k;
}

// ---------------------------------------------------------------- indexes held in memory

DsHeldIndex* heldIndex(int f, int dir) {
  auto& slots = dsState().keyIndexes;
  const std::size_t s = static_cast<std::size_t>(dsCurrentSlot());
  if (s >= slots.size()) return nullptr;
  const std::size_t i = 2 * static_cast<std::size_t>(f) + (dir == JREVER ? 1 : 0);
  auto& held = slots[s];
  return i < held.size() && held[i].order ? &held[i] : nullptr;
}

// The index read from its blocks: every entry, then the keys of the records
// they name, page by page, so that a page is brought in once.
std::unique_ptr<DsKeyOrder> readIndex(int f, int dir) {
  const int kw = dsKeyWords(f);
  const int n = std::max(dsRecordCount(dsFld(f, fIDTBF)), 0);
  std::vector<int> addr(static_cast<std::size_t>(n));
  for (int pos = 1; pos <= n;) {
    int first = 0;
    int last = 0;
    int base = 0;
    int leaf = 0;
    DSIKYL(f, dir, pos, first, last, base, leaf);
    const int upto = std::min(last, n);
    std::copy(dsIA() + base + pos, dsIA() + base + upto + 1, addr.begin() + (pos - 1));
    pos = upto + 1;
  }
  const int pages = dsPageCount();
  const auto pageOf = [&](int a) { return a < 0 ? pages : std::min(a >> 15, pages); };
  std::vector<int> count(static_cast<std::size_t>(pages) + 2, 0);
  for (int a : addr) ++count[static_cast<std::size_t>(pageOf(a)) + 1];
  for (std::size_t v = 1; v < count.size(); ++v) count[v] += count[v - 1];
  std::vector<int> byPage(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    byPage[static_cast<std::size_t>(count[static_cast<std::size_t>(pageOf(addr[static_cast<std::size_t>(i)]))]++)] = i;
  }
  std::vector<int> keys(static_cast<std::size_t>(n) * static_cast<std::size_t>(kw));
  for (int i : byPage) {
    int* k = keys.data() + static_cast<std::size_t>(i) * static_cast<std::size_t>(kw);
    copyRecordKey(f, addr[static_cast<std::size_t>(i)], kw, k);
    if (dir == JREVER) std::reverse(k, k + kw);
  }
  auto order = std::make_unique<DsKeyOrder>(kw);
  for (int i = 0; i < n; ++i) {
    order->append(std::span<const int>(keys.data() + static_cast<std::size_t>(i) * kw,
                                       static_cast<std::size_t>(kw)),
                  addr[static_cast<std::size_t>(i)]);
  }
  return order;
}

// The index held in memory, read from its blocks when it is not held yet.
DsHeldIndex& holdIndex(int f, int dir) {
  if (DsHeldIndex* h = heldIndex(f, dir)) return *h;
  std::unique_ptr<DsKeyOrder> order = readIndex(f, dir);
  auto& slots = dsState().keyIndexes;
  const std::size_t s = static_cast<std::size_t>(dsCurrentSlot());
  if (s >= slots.size()) slots.resize(s + 1);
  const std::size_t i = 2 * static_cast<std::size_t>(f) + (dir == JREVER ? 1 : 0);
  if (i >= slots[s].size()) slots[s].resize(i + 1);
  slots[s][i].order = std::move(order);
  slots[s][i].stale = false;
  return slots[s][i];
}

// Writes the order into the leaf entries of the index's blocks; false when
// a leaf's page cannot be brought in (reported by the page layer).
bool writeBack(int f, int dir, DsKeyOrder& order) {
  const int n = order.size();
  for (int pos = 1; pos <= n;) {
    int first = 0;
    int last = 0;
    int base = 0;
    int leaf = 0;
    const Leaf found = findLeaf(f, dir, pos, first, last, base, leaf);
    if (found == Leaf::damaged) dsErr(-2, "DSIKYL");
    if (found != Leaf::found) return false;
    const int upto = std::min(last, n);
    for (int p = pos; p <= upto; ++p) {
      const int a = order.addressAtPosition(p);
      if (dsW(base + p) != a) {
        dsW(base + p) = a;
        dsMarkModified(base + p);
      }
    }
    pos = upto + 1;
  }
  return true;
}

}  // namespace

void DSIKYL(int idfld, int direction, int pos, int& first, int& last, int& base, int& leaf) {
  if (findLeaf(idfld, direction, pos, first, last, base, leaf) != Leaf::found) dsErr(-2, "DSIKYL");
}

int dsKeyEntry(int idfld, int direction, int pos) {
  const int dir = normalDirection(direction);
  if (DsHeldIndex* h = heldIndex(idfld, dir); h != nullptr && pos >= 1 && pos <= h->order->size())
    return h->order->addressAtPosition(pos);
  return blockEntryAt(idfld, dir, pos);
}

void dsWriteBackKeyIndexes(int slot, int& status) {
  status = 0;
  auto& slots = dsState().keyIndexes;
  if (slot < 1 || static_cast<std::size_t>(slot) >= slots.size()) return;
  const int before = dsCurrentSlot();
  auto& held = slots[static_cast<std::size_t>(slot)];
  for (std::size_t i = 0; i < held.size() && status == 0; ++i) {
    if (!held[i].order || !held[i].stale) continue;
    if (dsCurrentSlot() != slot) DSICDR(slot);
    const int f = static_cast<int>(i / 2);
    if (writeBack(f, i % 2 == 1 ? JREVER : JFORWD, *held[i].order)) {
      held[i].stale = false;
    } else {
      const DsFile* file = dsFile(dsSlot(cUNDIR, slot));
      status = file != nullptr && file->poison != 0 ? file->poison : -13;
    }
  }
  if (dsCurrentSlot() != before) DSICDR(before);
}

bool dsKeyIndexesStale(int slot) {
  const auto& slots = dsState().keyIndexes;
  if (slot < 1 || static_cast<std::size_t>(slot) >= slots.size()) return false;
  for (const DsHeldIndex& h : slots[static_cast<std::size_t>(slot)]) {
    if (h.order && h.stale) return true;
  }
  return false;
}

void dsForgetKeyIndexes(int slot) {
  auto& slots = dsState().keyIndexes;
  if (slot >= 0 && static_cast<std::size_t>(slot) < slots.size())
    slots[static_cast<std::size_t>(slot)].clear();
  indexShapeChanged();
}

void DSIFND(int mode, int idtab, int idfld, int direction, int norec, int keylen,
            std::span<const int> key, int& iarec, int& ixkey) {
  (void)idtab;
  if (norec < 1) {
    iarec = JNOADR;
    ixkey = mode == 3 ? 0 : 1;
    return;
  }
  const int dir = normalDirection(direction);
  const int isk = dsRca(dsFld(idfld, fIKTAB), rISKEY);
  const bool kept = dir == JREVER ? (isk == 2 || isk == 3) : (isk == 1 || isk == 3);
  if (!kept) dsErr(-2, "DSIFND");
  DsKeyOrder& order = *holdIndex(idfld, dir).order;
  if (norec > order.size()) dsErr(-2, "DSIFND");
  std::vector<int> buffer;
  const std::span<const int> k =
      inOrder(dir, key.first(std::min(static_cast<std::size_t>(std::max(keylen, 0)), key.size())),
              buffer);
  // Only the first norec entries are searched.
  const auto clamp = [&](DsKeyOrder::Place p, int& pos) {
    pos = order.position(p);
    if (pos > norec + 1) {
      pos = norec + 1;
      p = order.placeOf(pos);
    }
    return p;
  };
  // The record the search ends at is brought in, as when its key is read.
  const auto reached = [&](DsKeyOrder::Place p) { keyMem(idfld, order.addressAt(p), 0); };
  int pos = 0;
  if (mode == 1) {
    const DsKeyOrder::Place p = clamp(order.lower(k), pos);
    ixkey = pos;
    iarec = JNOADR;
    if (pos <= norec) {
      reached(p);
      if (order.keyEquals(p, k)) iarec = order.addressAt(p);
    }
    return;
  }
  DsKeyOrder::Place p = clamp(order.upper(k), pos);
  if (mode == 2) {
    DsKeyOrder::Place q = p;
    ixkey = pos;
    iarec = JNOADR;
    if (order.prev(q)) {
      reached(q);
      if (order.keyEquals(q, k)) {
        ixkey = pos - 1;
        iarec = order.addressAt(q);
      }
    }
    return;
  }
  const int want = iarec;
  for (int at = pos - 1; order.prev(p); --at) {
    if (!order.keyEquals(p, k)) break;
    if (order.addressAt(p) == want) {
      reached(p);
      ixkey = at;
      iarec = want;
      return;
    }
  }
  ixkey = 0;
  iarec = JNOADR;
}

void DSIKYI(int nokey, int idtab, int norec, int /*mem*/, int iarec, int& status) {
  status = 0;
  ++dsState().keyEntryChanges;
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
        const DsHeldIndex* h = heldIndex(f, dirs[0]);
        const unsigned largest = static_cast<unsigned>(
            h != nullptr ? h->order->lastKey()[0]
                         : recordKey(f, dirs[0], blockEntryAt(f, dirs[0], norec - 1))[0]);
        key[0] = static_cast<int>(largest + 1U);
      }
    } else if (k == JCKEY) {
      PACK4C(key, std::string(static_cast<std::size_t>(4 * kw), '~'), kw);
    }
    const int m = keyMem(f, iarec, kw);
    std::copy(key.begin(), key.end(), dsIA() + m);
    dsMarkModified(m);
    const int level = dsRca(kt, rNLEVL);
    for (int dir : dirs) {
      addLast(f, dir, norec, iarec, level, pools[i]);
      // Every word of the key is the same: its order does not matter.
      if (DsHeldIndex* h = heldIndex(f, dir)) h->order->append(key, iarec);
    }
    if (!dirs.empty() && (level == 0 || power(dsFld(f, fLBLCK), level) < norec)) {
      dsRca(kt, rNLEVL) = level + 1;
    }
  }
}

bool dsKeyIndexUnbuilt(int idfld) {
  const int kt = dsFld(idfld, fIKTAB);
  return dsRca(kt, rISKEY) > 0 && dsRca(kt, rNLEVL) == 0 && dsRca(kt, rIATBL) == JNOADR &&
         dsRca(kt, rIATB2) == JNOADR && dsRca(dsFld(idfld, fIDTBF), rNOREC) > 0;
}

void dsBuildKeyIndex(int idfld, int& status) {
  status = 0;
  if (!dsKeyIndexUnbuilt(idfld)) return;
  const int f = idfld;
  const int t = dsFld(f, fIDTBF);
  const int kt = dsFld(f, fIKTAB);
  const int lb = dsFld(f, fLBLCK);
  const int kw = dsKeyWords(f);
  // The table's records in the order of its chain, with their keys.
  std::vector<int> records;
  int left = dsRecordCount(t);
  records.reserve(static_cast<std::size_t>(left));
  int r = JNOADR;
  dsStepRecord(t, JALLNX, r, left);
  while (r != JNOADR) {
    records.push_back(r);
    dsStepRecord(t, JALLNX, r, left);
  }
  const int n = static_cast<int>(records.size());
  if (n != dsRecordCount(t)) dsErr(-3, "DSFLD", {t, n});
  std::vector<int> keys(static_cast<std::size_t>(n) * static_cast<std::size_t>(kw));
  for (int i = 0; i < n; ++i)
    copyRecordKey(f, records[static_cast<std::size_t>(i)], kw, keys.data() + static_cast<std::size_t>(i) * kw);
  const std::vector<int> dirs = keptDirections(f);
  // Per direction: the records in key order (equal keys in chain order).
  std::vector<std::vector<int>> sorted;
  for (int dir : dirs) {
    std::vector<int> order(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) order[static_cast<std::size_t>(i)] = i;
    const auto key = [&](int i, int j) {
      const int w = dir == JREVER ? kw - 1 - j : j;
      return keys[static_cast<std::size_t>(i) * kw + static_cast<std::size_t>(w)];
    };
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
      for (int j = 0; j < kw; ++j)
        if (key(a, j) != key(b, j)) return key(a, j) < key(b, j);
      return false;
    });
    for (int& i : order) i = records[static_cast<std::size_t>(i)];
    sorted.push_back(std::move(order));
  }
  // Entered position by position, as record insertions enter them.
  for (int pos = 1; pos <= n && status == 0; ++pos) {
    const int level = dsRca(kt, rNLEVL);
    std::vector<int> pool;
    const int need = blocksNeeded(lb, level, pos) * static_cast<int>(dirs.size());
    for (int b = 0; b < need && status == 0; ++b) {
      int addr = JNOADR;
      createBlock(kt, lb, addr, status);
      if (status == 0) pool.push_back(addr);
    }
    if (status != 0) break;
    for (std::size_t d = 0; d < dirs.size(); ++d)
      addLast(f, dirs[d], pos, sorted[d][static_cast<std::size_t>(pos - 1)], level, pool);
    if (level == 0 || power(lb, level) < pos) dsRca(kt, rNLEVL) = level + 1;
  }
  indexShapeChanged();
}

void DSIKYX(int idtab, int iarec, int memOld, int idfld, int keylen, std::span<const int> newKey,
            int unique, int& result) {
  (void)idtab;
  ++dsState().keyEntryChanges;
  result = 1;
  DSPAGE(JPF, iarec);
  const std::vector<int> oldKey(dsIA() + memOld, dsIA() + memOld + keylen);
  std::vector<int> oldBuffer;
  std::vector<int> newBuffer;
  for (int dir : keptDirections(idfld)) {
    DsHeldIndex& held = holdIndex(idfld, dir);
    DsKeyOrder& order = *held.order;
    const std::span<const int> k0 = inOrder(dir, oldKey, oldBuffer);
    const std::span<const int> k1 =
        inOrder(dir, newKey.first(std::min(newKey.size(), oldKey.size())), newBuffer);
    DsKeyOrder::Place p;
    if (!order.find(k0, iarec, p)) dsErr(-2, "DSIKYX");
    DsKeyOrder::Place after = p;
    order.next(after);
    const bool last = order.atEnd(after);
    if (unique != 0) {
      // An equal key among the entries searched: every one, except the
      // record itself when it is the last.
      DsKeyOrder::Place q = order.upper(k1);
      bool equal = false;
      while (!equal && order.prev(q) && order.keyEquals(q, k1)) {
        equal = !(q.chunk == p.chunk && q.offset == p.offset) || !last;
      }
      if (equal) {
        result = 0;
        continue;
      }
    }
    // The entry goes after the entries whose key equals the new one. When
    // that is where it stands, only its key changes.
    const auto below = [&](const int* b) {  // the new key compares below b
      return std::lexicographical_compare(k1.begin(), k1.end(), b, b + k1.size());
    };
    DsKeyOrder::Place before = p;
    const bool stays = (!order.prev(before) || !below(order.keyAt(before))) &&
                       (last || below(order.keyAt(after)));
    if (stays) {
      order.setKey(p, k1);
    } else {
      order.erase(p);
      order.insert(order.upper(k1), k1, iarec);
      held.stale = true;
    }
  }
  DSPAGE(JPRDT, iarec);
}

void DSIKYD(int mode, int nokey, int idtab, int norec, int iarec) {
  ++dsState().keyEntryChanges;
  for (int f : keyFields(idtab, nokey)) {
    const int k = dsFld(f, fKDFLD);
    const int isk = dsRca(dsFld(f, fIKTAB), rISKEY);
    if (isk != (twoIndexes(k) ? 3 : 1)) dsErr(-98, "DSIKYD", {f});
    for (int dir : keptDirections(f)) {
      DsHeldIndex& held = holdIndex(f, dir);
      DsKeyOrder& order = *held.order;
      if (order.size() != norec) dsErr(-2, "DSIKYD");
      DsKeyOrder::Place p = order.end();
      if (mode == -1) {
        if (!order.find(recordKey(f, dir, iarec), iarec, p)) dsErr(-2, "DSIKYD");
      } else {
        order.prev(p);
      }
      DsKeyOrder::Place after = p;
      order.next(after);
      if (!order.atEnd(after)) held.stale = true;
      order.erase(p);
    }
    removeLastOfField(f, norec);
  }
}

void DSIKYS(int idfld, int direction, int from, int to) {
  if (from == to) return;
  ++dsState().keyEntryChanges;
  const int dir = normalDirection(direction);
  DsHeldIndex& held = holdIndex(idfld, dir);
  DsKeyOrder& order = *held.order;
  const int n = order.size();
  if (from < 1 || from > n || to < 1 || to > n) dsErr(-2, "DSIKYS");
  const DsKeyOrder::Place p = order.placeOf(from);
  const std::vector<int> key(order.keyAt(p), order.keyAt(p) + order.keyWords());
  const int addr = order.addressAt(p);
  order.erase(p);
  order.insert(order.placeOf(to), key, addr);
  held.stale = true;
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
  iarec = dsKeyEntry(idfld, jksign, ixkey);
}

}  // namespace wr
