// common/growvec.cpp: growable vectors and the module-level text list and work vectors.
#include "common/growvec.h"

#include <algorithm>
#include <limits>
#include <new>

namespace wr {
namespace {

// Allocates count elements of elemBytes bytes each, uninitialised; empty
// on failure (also when the size does not fit in the address space).
template <class T>
std::unique_ptr<T[]> allocate(std::int64_t count, std::int64_t elemBytes) {
  const std::int64_t n = std::max<std::int64_t>(count, 0);
  constexpr std::int64_t maxBytes = std::numeric_limits<std::ptrdiff_t>::max() / 2;
  // Dividing the limit instead of multiplying the request keeps the test itself from overflowing:
  // at 8 bytes an entry and a 64-bit ptrdiff_t it refuses more than 576460752303423487 entries. An
  // entry size of 0 (texts of length 0) skips the division.
  if (elemBytes > 0 && n > maxBytes / elemBytes) return nullptr;
  // elemBytes is the size of a whole entry, not of one T: 10 texts of 80 characters ask for 800
  // chars, 10 doubles for 10 * 8 / 8 = 10.
  const std::int64_t elems = n * elemBytes / static_cast<std::int64_t>(sizeof(T));
  // A request for 0 elements still yields a non-null pointer, so an empty vector counts as holding
  // storage and null means failure alone.
  return std::unique_ptr<T[]>(new (std::nothrow) T[static_cast<std::size_t>(elems)]);
}

// The owner's view on count entries of width elements at data.
template <class T>
VectorView<T> viewOf(T* data, std::int64_t count, std::int64_t /*width*/) {
  return VectorView<T>{data, count, true};
}
// For char data overload resolution prefers this plain function to the template, which is how the
// shared code below gets a view that also carries the text length.
TextVectorView viewOf(char* data, std::int64_t count, std::int64_t width) {
  return TextVectorView{data, count, width, true};
}

}  // namespace

// ---- both kinds of vector --------------------------------------------------

template <class E, class View>
int SlotVector<E, View>::activeSlot() const {
  const bool s0 = slot_[0].data != nullptr, s1 = slot_[1].data != nullptr;
  // Equal flags mean that both slots are empty or both are filled; neither case names one active
  // slot.
  if (s0 == s1) return -1;
  return s0 ? 0 : 1;
}

template <class E, class View>
void SlotVector<E, View>::VFREE() {
  for (Slot& s : slot_) {
    s.data.reset();
    s.count = 0;
  }
}

template <class E, class View>
void SlotVector<E, View>::allocateSlot(View& view, std::int64_t n, std::int64_t width,
                                       std::int64_t& status) {
  // The old storage goes before the new is requested, so the two never take up memory together.
  // The price is that the old entries are lost even if the allocation then fails.
  VFREE();
  width_ = 0;
  const std::int64_t count = std::max<std::int64_t>(n, 0);
  const std::int64_t w = std::max<std::int64_t>(width, 0);
  auto p = allocate<E>(count, w * static_cast<std::int64_t>(sizeof(E)));
  if (!p) {
    status = kVectorNoMemory;
    return;
  }
  slot_[0].data = std::move(p);
  slot_[0].count = count;
  width_ = w;
  view = viewOf(slot_[0].data.get(), count, width_);
  status = 0;
}

template <class E, class View>
void SlotVector<E, View>::moveTo(View& view, std::int64_t m, std::int64_t& status) {
  const int from = activeSlot();
  // Both callers have checked that activeSlot() is 0 or 1; with -1 this would index outside slot_.
  const int to = 1 - from;
  // The new block is obtained before anything is changed, so a failure leaves slots, width and
  // view as they were.
  auto p = allocate<E>(m, width_ * static_cast<std::int64_t>(sizeof(E)));
  if (!p) {
    status = kVectorNoMemory;
    return;
  }
  // Never more than the new slot holds.
  const std::int64_t c = std::min(slot_[from].count, m);
  // Counts are in entries, the copy is in elements: doubling 1024 texts of 80 characters copies
  // 81920 chars. The entries beyond c are uninitialised and must be written before they are read.
  std::copy_n(slot_[from].data.get(), c * width_, p.get());
  slot_[to].data = std::move(p);
  slot_[to].count = m;
  // From here on a data pointer or a copy of the view taken before the move dangles; only the view
  // passed in is brought up to date.
  slot_[from].data.reset();
  slot_[from].count = 0;
  view = viewOf(slot_[to].data.get(), m, width_);
  status = 0;
}

template <class E, class View>
void SlotVector<E, View>::VDOUBL(View& view, std::int64_t& status) {
  const int a = activeSlot();
  // The slot index is tested before it is used. A capacity of 0 is refused too, since doubling it
  // would gain nothing and a loop that waits for growth would not end.
  if (!view.associated || a < 0 || slot_[a].count <= 0) {
    status = -2;
    return;
  }
  const std::int64_t m = 2 * slot_[a].count;
  if (view.count >= m) {
    status = 0;
    return;
  }
  moveTo(view, m, status);
}

template <class E, class View>
void SlotVector<E, View>::VGROW(View& view, std::int64_t n, std::int64_t& status) {
  const bool held = slot_[0].data != nullptr || slot_[1].data != nullptr;
  // A request that already fits moves nothing, and the vector is never shrunk here.
  if (view.associated && view.count >= n && held) {
    status = 0;
    return;
  }
  if (view.associated && activeSlot() >= 0) {
    // Growth is to exactly n entries, not by doubling, so a series of slightly larger requests
    // copies the whole vector each time.
    moveTo(view, std::max<std::int64_t>(n, 0), status);
    return;
  }
  status = -1;
}

// The member functions are defined in this source file, not in the header, so other sources can
// link only against the element types instantiated here. A new element type needs its own line.
template class SlotVector<std::int64_t, VectorView<std::int64_t>>;
template class SlotVector<double, VectorView<double>>;
template class SlotVector<char, TextVectorView>;

// ---- text vectors ----------------------------------------------------------

void TextVector::VACTIV(TextVectorView& view, std::int64_t& status) {
  const int a = activeSlot();
  if (a < 0) {
    view = TextVectorView{};
    status = -1;
    return;
  }
  view = TextVectorView{slot_[a].data.get(), slot_[a].count, width_, true};
}

// ---- module-level vectors --------------------------------------------------

namespace {

constexpr std::int64_t kListEntries = 1024;
constexpr std::int64_t kIntegerWork = 2000000;
// Counted in elements: the smallest real work vector takes 160,000,000 bytes at 8 bytes a double,
// the integer one above 16,000,000.
constexpr std::int64_t kRealWork = 20000000;

struct GrowvecState {
  TextVector list;
  TextVectorView listView;
  IntegerVector intWork;
  VectorView<std::int64_t> intView;
  RealVector realWork;
  VectorView<double> realView;
  std::int64_t realLimit = 0;
};

GrowvecState& state() {
  // Built at the first call, so the vectors can be used from other static initialisers too. The
  // functions below do no locking of their own.
  static GrowvecState s;
  return s;
}

// The reservation steps shared by the work vectors.
template <class T>
void reserve(NumberVector<T>& v, VectorView<T>& view, std::int64_t target, std::int64_t& status) {
  // The view decides between creating and growing, which is why the release routines must clear it
  // along with the storage.
  if (!view.associated) {
    v.VALLOC(view, target, status);
    return;
  }
  v.VGROW(view, target, status);
}

}  // namespace

// Handed out by reference: a caller who keeps the reference sees the view follow each move, while
// a copied view does not.
const TextVectorView& VCTLST() { return state().listView; }

void VCTALC(std::int64_t len, std::int64_t& status) {
  GrowvecState& s = state();
  if (s.listView.associated) return;
  s.list.VALLOC(s.listView, len, kListEntries, status);
}

void VCTGRW(std::int64_t n, std::int64_t& status) {
  GrowvecState& s = state();
  if (!s.listView.associated) {
    status = -3;
    return;
  }
  // The first doubling is unconditional, even if n already fits. From 1024 entries, n = 10 gives
  // 2048 and n = 5000 gives 2048, 4096, 8192. A failed step ends the loop and the list keeps the
  // capacity reached so far.
  s.list.VDOUBL(s.listView, status);
  while (status == 0 && s.listView.associated && s.listView.count < n) s.list.VDOUBL(s.listView, status);
}

std::int64_t VCTSIZ() {
  const GrowvecState& s = state();
  return s.listView.associated ? s.listView.count : 0;
}

void VCTALN(std::int64_t len, std::int64_t n, std::int64_t& status) {
  GrowvecState& s = state();
  if (s.listView.associated) {
    // For an existing list len and n play no part: 1024 entries become 2048 even when n is 5000.
    s.list.VDOUBL(s.listView, status);
  } else {
    s.list.VALLOC(s.listView, len, std::max<std::int64_t>(n, 0), status);
  }
}

void VCTALD(std::int64_t len, std::int64_t& status) {
  GrowvecState& s = state();
  if (s.listView.associated) {
    s.list.VDOUBL(s.listView, status);
  } else {
    s.list.VALLOC(s.listView, len, kListEntries, status);
  }
}

void VCTDBL(std::int64_t& status) {
  GrowvecState& s = state();
  if (!s.listView.associated) {
    status = -3;
    return;
  }
  s.list.VDOUBL(s.listView, status);
}

void VCTFRE() {
  GrowvecState& s = state();
  s.list.VFREE();
  // VFREE leaves the view alone. Without this line the list would still pass as created, and its
  // view would point to released storage.
  s.listView = TextVectorView{};
}

const VectorView<std::int64_t>& IWVVEC() { return state().intView; }
const VectorView<double>& RWVVEC() { return state().realView; }

void IWVRSV(std::int64_t& status) {
  GrowvecState& s = state();
  reserve(s.intWork, s.intView, kIntegerWork, status);
}

void IWVRSN(std::int64_t n, std::int64_t& status) {
  GrowvecState& s = state();
  reserve(s.intWork, s.intView, std::max<std::int64_t>(n, 0), status);
}

void IWVFRE() {
  GrowvecState& s = state();
  s.intWork.VFREE();
  s.intView = VectorView<std::int64_t>{};
}

void RWVLIM(std::int64_t size) { state().realLimit = size / 16; }

void RWVRSV(std::int64_t& status) {
  GrowvecState& s = state();
  reserve(s.realWork, s.realView, kRealWork, status);
}

void RWVRSN(std::int64_t n, std::int64_t& status) {
  GrowvecState& s = state();
  // kRealWork is the floor and the limit caps only what is asked beyond it. With a limit of
  // 50,000,000, n = 5,000,000 gives 20,000,000, n = 30,000,000 gives 30,000,000 and n = 60,000,000
  // gives 50,000,000. Until RWVLIM is called the limit is 0 and the floor applies.
  const std::int64_t target = std::max(kRealWork, std::min(n, s.realLimit));
  reserve(s.realWork, s.realView, target, status);
}

void RWVFRE() {
  GrowvecState& s = state();
  s.realWork.VFREE();
  s.realView = VectorView<double>{};
}

// Assigning a fresh state releases the storage of all three vectors and also clears their views
// and the real limit.
void resetGrowvecForTest() { state() = GrowvecState{}; }

}  // namespace wr
