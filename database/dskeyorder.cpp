// database/dskeyorder.cpp: the order of one key index held in memory, in chunks.
#include "database/dskeyorder.h"

#include <algorithm>

namespace wr {

namespace {

// Signed comparison of n words, the first unequal word deciding.
int compareWords(const int* a, const int* b, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
  }
  return 0;
}

// About 4 KiB of entries to a chunk: a move within it stays small.
constexpr int kChunkWords = 1024;

}  // namespace

// A key width below 1 counts as 1. One key word gives 2-word entries and 512 per chunk; three give
// 4-word entries and 256. From 32 key words on the quotient drops below 32, so the floor of 32
// applies.
DsKeyOrder::DsKeyOrder(int keyWords)
    : kw_(std::max(keyWords, 1)), ew_(kw_ + 1), cap_(std::max(32, kChunkWords / ew_)) {}

DsKeyOrder::Place DsKeyOrder::end() const {
  if (chunks_.empty()) return {};
  const int last = static_cast<int>(chunks_.size()) - 1;
  return {last, chunkSize(last)};
}

bool DsKeyOrder::atEnd(Place p) const {
  return chunks_.empty() ||
         (p.chunk == static_cast<int>(chunks_.size()) - 1 && p.offset == chunkSize(p.chunk));
}

bool DsKeyOrder::prev(Place& p) const {
  if (p.offset > 0) {
    --p.offset;
    return true;
  }
  if (p.chunk == 0) return false;
  --p.chunk;
  // Emptied chunks are removed at once, so the chunk before has at least one entry and this offset
  // is never -1.
  p.offset = chunkSize(p.chunk) - 1;
  return true;
}

void DsKeyOrder::next(Place& p) const {
  if (atEnd(p)) return;
  // Stepping off a chunk lands on offset 0 of the following one; only in the last chunk may the
  // offset equal the chunk size, which is what atEnd tests.
  if (++p.offset == chunkSize(p.chunk) && p.chunk + 1 < static_cast<int>(chunks_.size())) {
    ++p.chunk;
    p.offset = 0;
  }
}

DsKeyOrder::Place DsKeyOrder::bound(std::span<const int> key, bool strict) const {
  // With an empty key every entry compares equal: lower then gives the first entry and upper the
  // end.
  const std::size_t n = std::min(key.size(), static_cast<std::size_t>(kw_));
  const auto after = [&](const int* k) {
    const int c = compareWords(k, key.data(), n);
    return strict ? c > 0 : c >= 0;
  };
  // The first chunk whose last key qualifies, then the first entry in it.
  int lo = 0;
  int hi = static_cast<int>(chunks_.size());
  // With last keys 10, 20 and 30 and a search for 20, lower settles on the second chunk and upper
  // on the third, whose last key is the first above 20.
  while (lo < hi) {
    const int mid = lo + (hi - lo) / 2;
    if (after(chunkLast(mid))) {
      hi = mid;
    } else {
      lo = mid + 1;
    }
  }
  if (lo == static_cast<int>(chunks_.size())) return end();
  const int c = lo;
  int a = 0;
  int b = chunkSize(c);
  while (a < b) {
    const int mid = a + (b - a) / 2;
    if (after(entry({c, mid}))) {
      b = mid;
    } else {
      a = mid + 1;
    }
  }
  Place p{c, a};
  // Only an index out of order (a damaged file) can end a search past the
  // chunk's entries: the place is then the start of the next chunk.
  if (a == chunkSize(c) && c + 1 < static_cast<int>(chunks_.size())) p = {c + 1, 0};
  return p;
}

DsKeyOrder::Place DsKeyOrder::lower(std::span<const int> key) const { return bound(key, false); }
DsKeyOrder::Place DsKeyOrder::upper(std::span<const int> key) const { return bound(key, true); }

// Running sums, resumed at the first stale chunk: sizes 300, 200 and 250 give starts 0, 300 and
// 500. Place {1, 5} is then position 306.
void DsKeyOrder::ensureStarts(int c) {
  for (int i = startsValid_; i <= c; ++i) {
    starts_[static_cast<std::size_t>(i)] =
        i == 0 ? 0 : starts_[static_cast<std::size_t>(i) - 1] + chunkSize(i - 1);
  }
  startsValid_ = std::max(startsValid_, c + 1);
}

int DsKeyOrder::position(Place p) {
  if (chunks_.empty()) return 1;
  ensureStarts(p.chunk);
  return starts_[static_cast<std::size_t>(p.chunk)] + p.offset + 1;
}

DsKeyOrder::Place DsKeyOrder::placeOf(int pos) {
  if (pos > size_) return end();
  const int n = static_cast<int>(chunks_.size());
  ensureStarts(n - 1);
  // The last chunk that starts before pos.
  const auto it = std::upper_bound(starts_.begin(), starts_.begin() + n, pos - 1);
  const int c = static_cast<int>(it - starts_.begin()) - 1;
  return {c, pos - 1 - starts_[static_cast<std::size_t>(c)]};
}

int DsKeyOrder::addressAtPosition(int pos) {
  // readVersion_ starts with all bits set, so the first call does not match version_ 0 and goes
  // through placeOf.
  if (readVersion_ == version_) {
    const int in = pos - readStart_;  // 1-based within the chunk read last
    if (in >= 1 && in <= chunkSize(readChunk_)) return addressAt({readChunk_, in - 1});
    // The position just past the remembered chunk moves the memory on by one chunk, without a
    // search.
    if (in == chunkSize(readChunk_) + 1 && readChunk_ + 1 < static_cast<int>(chunks_.size())) {
      readStart_ += chunkSize(readChunk_);
      ++readChunk_;
      return addressAt({readChunk_, 0});
    }
  }
  const Place p = placeOf(pos);
  readVersion_ = version_;
  readChunk_ = p.chunk;
  readStart_ = starts_[static_cast<std::size_t>(p.chunk)];
  return addressAt(p);
}

const int* DsKeyOrder::lastKey() const { return chunkLast(static_cast<int>(chunks_.size()) - 1); }

bool DsKeyOrder::keyEquals(Place p, std::span<const int> key) const {
  return compareWords(entry(p), key.data(), std::min(key.size(), static_cast<std::size_t>(kw_))) == 0;
}

bool DsKeyOrder::find(std::span<const int> key, int address, Place& p) const {
  // upper gives the place after the last equal entry, so walking back visits the duplicates one by
  // one until the address matches or the key differs. p is written only on success.
  Place q = upper(key);
  while (prev(q)) {
    if (!keyEquals(q, key)) return false;
    if (addressAt(q) == address) {
      p = q;
      return true;
    }
  }
  return false;
}

// Chunk c must hold an entry and already have its slot in lastKeys_. bound picks chunks by these
// copies, so a stale one would send searches to the wrong chunk.
void DsKeyOrder::refreshLast(int c) {
  const int* last = entry({c, chunkSize(c) - 1});
  std::copy_n(last, kw_, lastKeys_.begin() + static_cast<std::ptrdiff_t>(c) * kw_);
}

void DsKeyOrder::changed(int fromChunk) {
  // Chunk fromChunk keeps its start; those after it may have moved.
  startsValid_ = std::min(startsValid_, fromChunk + 1);
  ++version_;
}

void DsKeyOrder::insert(Place p, std::span<const int> key, int address) {
  if (chunks_.empty()) {
    chunks_.emplace_back();
    // Room for one entry above the limit, because insert adds first and splits afterwards.
    chunks_.back().reserve(static_cast<std::size_t>(cap_ + 1) * ew_);
    lastKeys_.assign(static_cast<std::size_t>(kw_), 0);
    starts_.assign(1, 0);
    startsValid_ = 0;
    p = {};
  }
  std::vector<int>& ch = chunks_[static_cast<std::size_t>(p.chunk)];
  const std::ptrdiff_t at = static_cast<std::ptrdiff_t>(p.offset) * ew_;
  // Taken before the insertion, which changes the chunk size the offset is compared with.
  const bool last = p.offset == chunkSize(p.chunk);
  // The entry starts as zeros, so the words a short key does not supply are 0.
  const auto e = ch.insert(ch.begin() + at, static_cast<std::size_t>(ew_), 0);
  std::copy_n(key.data(), std::min(key.size(), static_cast<std::size_t>(kw_)), e);
  e[kw_] = address;
  ++size_;
  if (last) refreshLast(p.chunk);
  if (chunkSize(p.chunk) > cap_) splitChunk(p.chunk);
  // Also covers a split: the new chunk's start, entered as 0, lies beyond the valid range and is
  // recomputed before use.
  changed(p.chunk);
}

void DsKeyOrder::splitChunk(int c) {
  std::vector<int>& ch = chunks_[static_cast<std::size_t>(c)];
  const int half = chunkSize(c) / 2;
  std::vector<int> upperHalf;
  upperHalf.reserve(static_cast<std::size_t>(cap_ + 1) * ew_);
  // The upper entries are copied out before the chunk shrinks, and chunks_ grows last because that
  // can invalidate ch. Of 513 entries 256 stay and 257 move.
  upperHalf.assign(ch.begin() + static_cast<std::ptrdiff_t>(half) * ew_, ch.end());
  ch.resize(static_cast<std::size_t>(half) * ew_);
  chunks_.insert(chunks_.begin() + c + 1, std::move(upperHalf));
  lastKeys_.insert(lastKeys_.begin() + static_cast<std::ptrdiff_t>(c + 1) * kw_,
                   static_cast<std::size_t>(kw_), 0);
  starts_.insert(starts_.begin() + c + 1, 0);
  refreshLast(c);
  refreshLast(c + 1);
}

// Keeps the three per-chunk arrays in step; lowering startsValid_ is left to the caller.
void DsKeyOrder::removeChunk(int c) {
  chunks_.erase(chunks_.begin() + c);
  lastKeys_.erase(lastKeys_.begin() + static_cast<std::ptrdiff_t>(c) * kw_,
                  lastKeys_.begin() + static_cast<std::ptrdiff_t>(c + 1) * kw_);
  starts_.erase(starts_.begin() + c);
}

void DsKeyOrder::erase(Place p) {
  int c = p.chunk;
  std::vector<int>& ch = chunks_[static_cast<std::size_t>(c)];
  const std::ptrdiff_t at = static_cast<std::ptrdiff_t>(p.offset) * ew_;
  ch.erase(ch.begin() + at, ch.begin() + at + ew_);
  --size_;
  const int left = chunkSize(c);
  if (left == 0) {
    removeChunk(c);
    // Slot c now belongs to the following chunk and its stored start still counts the erased
    // entry, so it is dropped too; changed(c) would have kept it.
    startsValid_ = std::min(startsValid_, c);
    ++version_;
    return;
  }
  if (p.offset == left) refreshLast(c);
  // A chunk that has become small joins a neighbour it fits with.
  const int n = static_cast<int>(chunks_.size());
  // With a capacity of 512, a chunk down to 127 entries joins a neighbour of at most 385, the
  // following one being tried first.
  if (left < cap_ / 4) {
    int into = -1;
    if (c + 1 < n && left + chunkSize(c + 1) <= cap_) {
      into = c;
    } else if (c > 0 && left + chunkSize(c - 1) <= cap_) {
      into = c - 1;
    }
    if (into >= 0) {
      std::vector<int>& a = chunks_[static_cast<std::size_t>(into)];
      const std::vector<int>& b = chunks_[static_cast<std::size_t>(into) + 1];
      a.insert(a.end(), b.begin(), b.end());
      removeChunk(into + 1);
      refreshLast(into);
      // The joined chunk is the first whose size changed, so starts after it become stale.
      c = into;
    }
  }
  changed(c);
}

// p must be an entry, not the end. The address stays, and so do the key words beyond a shorter
// key, unlike in insert. No chunk size changes, so the starts remain valid and only the version
// moves on.
void DsKeyOrder::setKey(Place p, std::span<const int> key) {
  int* e = chunks_[static_cast<std::size_t>(p.chunk)].data() + static_cast<std::size_t>(p.offset) * ew_;
  const std::size_t n = std::min(key.size(), static_cast<std::size_t>(kw_));
  std::copy_n(key.data(), n, e);
  if (p.offset == chunkSize(p.chunk) - 1) refreshLast(p.chunk);
  ++version_;
}

}  // namespace wr
