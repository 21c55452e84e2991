// database/dskeyorder.h: the order of one key index held in memory.
//
// A key index that is in use in a session is held as an ordered sequence of
// entries, each the key's words in the order they compare (for the reverse
// index of a two-index key: last word first) followed by the record
// address. The sequence is cut into chunks of at most capacity() entries,
// so that an insertion or a removal moves the entries of one chunk only;
// a search looks at the last key of each chunk and then inside one chunk,
// both by halving. Positions (1-based ranks) come from the chunks' first
// positions, recomputed after a change only as far as they are asked for.
//
// The container knows nothing of the DS block: database/dskey.cpp fills it
// from the index blocks, keeps it in step with every change of the index
// and writes it back into the blocks (their on-file form) before a save.
//
// Keys are compared as signed 32-bit words, the first unequal word
// deciding; a search key may be shorter than the entries' keys, and then
// only its words are compared.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace wr {

class DsKeyOrder {
 public:
  // A place in the sequence: entry `offset` of chunk `chunk`. The end is
  // the place after the last entry (offset == size of the last chunk; chunk
  // 0 and offset 0 when the sequence is empty).
  struct Place {
    int chunk = 0;
    int offset = 0;
  };

  explicit DsKeyOrder(int keyWords);

  int keyWords() const { return kw_; }
  int size() const { return size_; }
  // Entries per chunk at most.
  int capacity() const { return cap_; }

  // First place whose key is not below (lower) / is above (upper) the key;
  // the end when there is none.
  Place lower(std::span<const int> key) const;
  Place upper(std::span<const int> key) const;
  Place end() const;
  bool atEnd(Place p) const;
  // The place before p; false at the first entry.
  bool prev(Place& p) const;
  // The place after p (the end after the last entry).
  void next(Place& p) const;
  // 1-based position of a place (size() + 1 for the end).
  int position(Place p);
  // Place of position pos, 1 <= pos <= size() + 1.
  Place placeOf(int pos);

  const int* keyAt(Place p) const { return entry(p); }
  int addressAt(Place p) const { return entry(p)[kw_]; }
  // Address at position pos (1..size()); reading the positions one after
  // the other costs a step each.
  int addressAtPosition(int pos);
  // The key of the last entry (size() > 0).
  const int* lastKey() const;

  // Whether the entry at p has exactly the key (key.size() words compared).
  bool keyEquals(Place p, std::span<const int> key) const;
  // The entry of the address among the entries whose key equals the key,
  // searched from the last of them backwards; false when there is none.
  bool find(std::span<const int> key, int address, Place& p) const;

  // Inserts an entry before p (p stays valid only until the next change).
  void insert(Place p, std::span<const int> key, int address);
  void append(std::span<const int> key, int address) { insert(end(), key, address); }
  void erase(Place p);
  // Replaces the key of the entry at p (the caller keeps the order).
  void setKey(Place p, std::span<const int> key);

  // Counts every change; a reader's remembered place is good while the
  // count is the one it was taken with.
  std::uint64_t version() const { return version_; }

 private:
  int chunkSize(int c) const { return static_cast<int>(chunks_[static_cast<std::size_t>(c)].size()) / ew_; }
  const int* entry(Place p) const {
    return chunks_[static_cast<std::size_t>(p.chunk)].data() + static_cast<std::size_t>(p.offset) * ew_;
  }
  const int* chunkLast(int c) const { return lastKeys_.data() + static_cast<std::size_t>(c) * kw_; }
  void refreshLast(int c);
  // First place whose key compares above (strict) or not below the key.
  Place bound(std::span<const int> key, bool strict) const;
  void ensureStarts(int c);
  void changed(int fromChunk);
  void splitChunk(int c);
  void removeChunk(int c);

  int kw_;   // key words
  int ew_;   // words per entry: the key, then the address
  int cap_;  // entries per chunk at most
  int size_ = 0;
  std::vector<std::vector<int>> chunks_;
  std::vector<int> lastKeys_;  // per chunk: the key of its last entry
  std::vector<int> starts_;    // per chunk: entries before it (valid below startsValid_)
  int startsValid_ = 0;
  std::uint64_t version_ = 0;
  // Sequential reading by position: the chunk last read and its start.
  std::uint64_t readVersion_ = ~std::uint64_t{0};
  int readChunk_ = 0;
  int readStart_ = 0;
};

}  // namespace wr
