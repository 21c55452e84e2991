// common/growvec.h: growable vectors of 64-bit integers, 64-bit reals and fixed-length texts.
//
// A vector owns two storage slots; after every successful operation exactly
// one holds storage (the active slot), whose element count is the capacity
// (every element of it is valid, numbered from 1). Growing moves the
// elements into the other slot at a larger size. The owner keeps a view, a
// non-owning reference to the active slot's elements; every operation that
// allocates or moves takes the owner's view and leaves it on the active
// slot. A view that refers to nothing is "no view".
//
// State: the module-level text list VCTLST, the integer work vector IWVVEC
// and the real work vector RWVVEC with its limit (resetGrowvecForTest).
// No units, no messages. Statuses (64-bit): 0 done; kVectorNoMemory when
// storage could not be allocated (the vector is left as it was; VALLOC:
// empty); -1 no single active slot; -2 nothing to double; -3 text list
// not created.
#pragma once

#include <cstdint>
#include <cstddef>
#include <memory>
#include <span>

#include "platform/fixed_text.h"

namespace wr {

constexpr std::int64_t kVectorNoMemory = 12;

// View of a number vector; elements 1..count.
template <class T>
struct VectorView {
  T* data = nullptr;
  std::int64_t count = 0;
  bool associated = false;
  T& operator()(std::int64_t i) const { return data[i - 1]; }
  std::span<T> elements() const { return {data, static_cast<std::size_t>(count)}; }
};

// View of a text vector: count texts of len characters each.
struct TextVectorView {
  char* data = nullptr;
  std::int64_t count = 0;
  std::int64_t len = 0;
  bool associated = false;
  FText operator()(std::int64_t i) const {
    return {data + (i - 1) * len, static_cast<std::size_t>(len)};
  }
};

// What both kinds of vector share: two slots of entries, each entry of
// width elements E (1 for numbers, the text length for texts), and the
// owner's view of type View on the active slot.
template <class E, class View>
class SlotVector {
 public:
  // Doubles the capacity.
  void VDOUBL(View& view, std::int64_t& status);
  // Makes the view hold at least n entries.
  void VGROW(View& view, std::int64_t n, std::int64_t& status);
  // Releases both slots; the owner's view is not changed.
  void VFREE();

 protected:
  struct Slot {
    std::unique_ptr<E[]> data;
    std::int64_t count = 0;
  };
  int activeSlot() const;  // 0 or 1; -1 unless exactly one slot holds storage
  // Discards what the vector held, then allocates max(n, 0) entries of
  // max(width, 0) elements in slot 0.
  void allocateSlot(View& view, std::int64_t n, std::int64_t width, std::int64_t& status);
  // Moves the entries into the other slot, resized to m entries.
  void moveTo(View& view, std::int64_t m, std::int64_t& status);
  Slot slot_[2];
  std::int64_t width_ = 0;
};

// Vector of 64-bit integers (T = std::int64_t) or reals (T = double).
template <class T>
class NumberVector : public SlotVector<T, VectorView<T>> {
 public:
  // Discards what the vector held, then allocates max(n, 0) elements.
  void VALLOC(VectorView<T>& view, std::int64_t n, std::int64_t& status) {
    this->allocateSlot(view, n, 1, status);
  }
};

using IntegerVector = NumberVector<std::int64_t>;
using RealVector = NumberVector<double>;

// Vector of texts of a length chosen at allocation.
class TextVector : public SlotVector<char, TextVectorView> {
 public:
  void VALLOC(TextVectorView& view, std::int64_t len, std::int64_t n, std::int64_t& status) {
    allocateSlot(view, n, len, status);
  }
  // Points the view at the active slot (status unchanged), or at nothing
  // with status -1.
  void VACTIV(TextVectorView& view, std::int64_t& status);
  std::int64_t length() const { return width_; }
};

// The text list and its routines.
const TextVectorView& VCTLST();
// Creates the list (len characters, 1024 entries) unless it exists.
void VCTALC(std::int64_t len, std::int64_t& status);
// Doubles the list, then until it holds at least n entries (-3 without list).
void VCTGRW(std::int64_t n, std::int64_t& status);
// Number of entries, 0 without list.
std::int64_t VCTSIZ();
// Creates the list with max(n, 0) entries, or doubles it once.
void VCTALN(std::int64_t len, std::int64_t n, std::int64_t& status);
// Creates the list with 1024 entries, or doubles it once.
void VCTALD(std::int64_t len, std::int64_t& status);
// Doubles the list once (-3 without list).
void VCTDBL(std::int64_t& status);
// Releases the list and clears VCTLST.
void VCTFRE();

// The work vectors.
const VectorView<std::int64_t>& IWVVEC();
const VectorView<double>& RWVVEC();
void IWVRSV(std::int64_t& status);                 // at least 2,000,000 elements
void IWVRSN(std::int64_t n, std::int64_t& status);  // at least max(n, 0)
void IWVFRE();
void RWVLIM(std::int64_t size);                    // limit = size / 16
void RWVRSV(std::int64_t& status);                 // at least 20,000,000
// At least max(20,000,000, min(n, limit)) elements.
void RWVRSN(std::int64_t n, std::int64_t& status);
void RWVFRE();

// For tests.
void resetGrowvecForTest();

}  // namespace wr
