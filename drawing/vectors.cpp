// drawing/vectors.cpp: the store of data vectors (numeric vectors in one
// pool of reals, label vectors in one pool of characters, both packed in
// the order of their entries) and the table of curves built from them.
#include <algorithm>
#include <string>

#include "common/messag.h"
#include "drawing/drawing.h"
#include "drawing/dwstate.h"

namespace wr {

using namespace dw;

namespace {

// Keeps data vectors under integer ids and builds curves that refer to them by id. DWSVEC and
// DWSVCC store numbers and labels through append, and DWKVEC removes a vector and closes its gap,
// so the used count of a pool also tells where its next vector goes. DWWGVN and DWWGVC copy ranges
// out. DWWCUR opens a curve and makes it current; DWOARR and DWOLEG act on the current curve and
// so have to follow it, as in DWNCUR. Vectors and curves both live in the shared state block.
VectorStore& store() { return dwState().vectors; }
CurveTable& table() { return dwState().curves; }

// Class 0 matches either class, 1 asks for numbers and 2 for labels. The index counts from 0 and
// goes stale when DWKVEC erases an earlier entry.
int indexOf(int id, int cls) {
  const auto& e = store().entries;
  for (std::size_t k = 0; k < e.size(); ++k) {
    if (e[k].id == id && (cls == 0 || e[k].cls == cls)) return static_cast<int>(k);
  }
  return -1;
}

// Appends an entry of n elements (numeric when elementLength is 0) under
// the id, or a new id when id is 0 or less; the position of its first
// element in its pool.
VectorEntry& append(int& id, int n, int elementLength) {
  VectorStore& v = store();
  VectorEntry e;
  // A positive id is used without a look for duplicates, so callers pass one only after removing
  // its old entry. They also test the room with fits beforehand, as nothing is tested here.
  if (id <= 0) id = v.nextId++;
  e.id = id;
  e.length = n;
  e.elementLength = elementLength;
  e.cls = elementLength > 0 ? 2 : 1;
  if (e.cls == 1) {
    // Starts count from 1. With 10 reals in use, a vector of 4 starts at 11, fills indexes 10 to
    // 13 and leaves 14 in use.
    e.start = v.valuesUsed + 1;
    v.valuesUsed += n;
  } else {
    e.start = v.charsUsed + 1;
    v.charsUsed += n * elementLength;
  }
  v.entries.push_back(e);
  return v.entries.back();
}

// Room for a vector of `size` pool places, `released` places being given
// back by the vector it replaces.
bool fits(int cls, int size, int released, bool newEntry) {
  const VectorStore& v = store();
  if (newEntry && static_cast<int>(v.entries.size()) >= kMaxVectors) return false;
  const int used = cls == 1 ? v.valuesUsed : v.charsUsed;
  const int room = cls == 1 ? kPoolSize : kCharPoolSize;
  // Places of the vector to be replaced count as free already. In a pool of 100 with 90 used,
  // replacing 20 places by 30 just fits: 90 - 20 + 30 = 100.
  return used - released + size <= room;
}

// The current curve when it is a defined slot, else 0.
Curve* currentCurve() {
  CurveTable& t = table();
  // DWKCUR leaves current at 0 and a full table leaves it at -1; both give null here.
  return t.current > 0 ? &t.curves[static_cast<std::size_t>(t.current)] : nullptr;
}

}  // namespace

// Status 1 means no room and 2 an id that is no numeric vector; the store and the id are then
// unchanged. n is cut to the number of values given.
void DWSVEC(int& id, int n, std::span<const float> values, int& status) {
  VectorStore& v = store();
  n = std::clamp(n, 0, static_cast<int>(values.size()));
  if (id <= 0) {
    if (!fits(1, n, 0, true)) {
      status = 1;
      return;
    }
    int fresh = 0;
    VectorEntry& e = append(fresh, n, 0);
    std::copy_n(values.begin(), n, v.values.begin() + (e.start - 1));
    id = fresh;
    status = 0;
    return;
  }
  const int k = indexOf(id, 1);
  if (k < 0) {
    status = 2;
    return;
  }
  const VectorEntry old = v.entries[static_cast<std::size_t>(k)];
  if (!fits(1, n, old.length, false)) {
    status = 1;
    return;
  }
  status = 0;
  // An equal length is overwritten in place and nothing moves. With another length the vector goes
  // to the end of the pool and of the entry list.
  if (n == old.length) {
    std::copy_n(values.begin(), n, v.values.begin() + (old.start - 1));
    return;
  }
  // The old vector is dropped only after the room test has passed, since its values cannot be
  // brought back. append then reuses the id.
  DWKVEC(id);
  int same = id;
  VectorEntry& e = append(same, n, 0);
  std::copy_n(values.begin(), n, v.values.begin() + (e.start - 1));
}

// Labels are padded to one common length, so that a label's place follows from its number. Unlike
// DWSVEC, a replacement is removed and appended again even when its size is the same.
void DWSVCC(int& id, int n, int elementLength, std::span<const std::string> texts, int& status) {
  VectorStore& v = store();
  n = std::clamp(n, 0, static_cast<int>(texts.size()));
  elementLength = std::clamp(elementLength, 1, kLegendLength);
  const int size = n * elementLength;
  int k = -1;
  if (id > 0) {
    k = indexOf(id, 2);
    if (k < 0) {
      status = 2;
      return;
    }
  }
  // Replacing 5 labels of 8 characters by 3 of 10 gives back 40 places and asks for 30.
  const int released = k >= 0 ? v.entries[static_cast<std::size_t>(k)].length *
                                    v.entries[static_cast<std::size_t>(k)].elementLength
                              : 0;
  if (!fits(2, size, released, k < 0)) {
    status = 1;
    return;
  }
  if (k >= 0) DWKVEC(id);
  int given = k >= 0 ? id : 0;
  VectorEntry& e = append(given, n, elementLength);
  for (int i = 0; i < n; ++i) {
    const std::string t = padded(texts[static_cast<std::size_t>(i)], static_cast<std::size_t>(elementLength));
    // With start 21 and length 8, the third label (i = 2) goes to index 20 + 16 = 36.
    std::copy(t.begin(), t.end(), v.chars.begin() + (e.start - 1 + i * elementLength));
  }
  id = given;
  status = 0;
}

// A negative id empties both pools and restarts the ids at 1; an id that is not found is passed
// over without a report.
void DWKVEC(int id) {
  VectorStore& v = store();
  if (id < 0) {
    v.valuesUsed = 0;
    v.charsUsed = 0;
    v.entries.clear();
    v.nextId = 1;
    return;
  }
  const int k = indexOf(id, 0);
  if (k < 0) return;
  const VectorEntry gone = v.entries[static_cast<std::size_t>(k)];
  const int size = gone.cls == 1 ? gone.length : gone.length * gone.elementLength;
  if (gone.cls == 1) {
    // Moves the tail down over the gap; std::copy allows this overlap because the target begins
    // before the source. With vectors at 1 to 4, 5 to 7 and 8 to 12, removing the second moves
    // indexes 7 to 11 to 4 to 8, and the third then starts at 5.
    std::copy(v.values.begin() + (gone.start - 1 + size), v.values.begin() + v.valuesUsed,
              v.values.begin() + (gone.start - 1));
    v.valuesUsed -= size;
  } else {
    std::copy(v.chars.begin() + (gone.start - 1 + size), v.chars.begin() + v.charsUsed,
              v.chars.begin() + (gone.start - 1));
    v.charsUsed -= size;
  }
  for (VectorEntry& e : v.entries) {
    // Starts of the other class count in the other pool, where nothing has moved.
    if (e.cls == gone.cls && e.start > gone.start) e.start -= size;
  }
  v.entries.erase(v.entries.begin() + k);
}

void DWWCUR(int& curve, int& status) {
  CurveTable& t = table();
  status = 0;
  // A full table shows in the curve number -1 while status stays 0, so callers test the curve.
  // Setting current to -1 as well keeps later puts off the previous curve.
  if (t.nextId > kMaxCurves) {
    curve = -1;
    t.current = -1;
    return;
  }
  curve = t.nextId++;
  // The slot may still hold a curve from before DWKCUR, which resets the numbering without
  // clearing the slots.
  t.curves[static_cast<std::size_t>(curve)] = Curve{};
  t.current = curve;
}

// An id of 0 or less leaves that part of the curve at its default.
void DWNCUR(int xid, int yid, int zid, int labelId, std::string_view legend, int& curve, int& status) {
  curve = -1;
  DWWCUR(curve, status);
  if (curve < 0) return;
  if (xid > 0) DWOARR("PUT", "X", xid);
  if (yid > 0) DWOARR("PUT", "Y", yid);
  if (zid > 0) DWOARR("PUT", "Z", zid);
  if (labelId > 0) DWOARR("PUT", "Label", labelId);
  std::string text = padded(legend, kLegendLength);
  DWOLEG("PUT", FText(text));
}

void DWKCUR(int id) {
  if (id < 0) {
    table().nextId = 1;
    table().current = 0;
    return;
  }
  MSGPUT("DWKCUR currently only supports an ID input value");
  MSGAPT(1, "less than 0");
  MSGUSE(2);
}

// The first letter of the option decides, in either case. Without a current curve or a known array
// name a get gives -1 and a put does nothing; a put also ignores an id that is not stored.
void DWOARR(std::string_view option, std::string_view array, int& id) {
  const char letter = option.empty() ? ' ' : upperAscii(option[0]);
  if (letter != 'G' && letter != 'P') {
    MSGPUT("DWOARR called with unimplemented option:");
    MSGAPT(1, option);
    MSGUSE(5);
    return;
  }
  const std::string_view name = trimmedView(array);
  Curve* c = currentCurve();
  int* slot = nullptr;
  if (c != nullptr) {
    const char first = name.empty() ? ' ' : upperAscii(name[0]);
    // X, Y and Z have to match as whole names, while the other two arrays go by their first
    // letter: "Label" and "L" reach the same field.
    if (name == "X" || name == "x") {
      slot = &c->x;
    } else if (name == "Y" || name == "y") {
      slot = &c->y;
    } else if (name == "Z" || name == "z") {
      slot = &c->z;
    } else if (first == 'A') {
      slot = &c->width;
    } else if (first == 'L') {
      slot = &c->label;
    }
  }
  if (letter == 'G') {
    id = slot != nullptr ? *slot : -1;
  } else if (slot != nullptr && vectorEntry(id) != nullptr) {
    *slot = id;
  }
}

void DWOLEG(std::string_view option, FText legend) {
  const char letter = option.empty() ? ' ' : upperAscii(option[0]);
  Curve* c = currentCurve();
  if (letter == 'G') {
    putText(legend, c != nullptr ? std::string_view(c->legend) : std::string_view());
  } else if (letter == 'P') {
    if (c != nullptr) c->legend = padded(view(legend), kLegendLength);
  } else {
    MSGPUT("DWOLEG called with unimplemented option:");
    MSGAPT(1, option);
    MSGUSE(5);
  }
}

// The answer 0 stands for an empty vector as well as for an unknown id.
int DWWVLN(int id) {
  const VectorEntry* e = vectorEntry(id);
  return e != nullptr ? e->length : 0;
}

namespace {

// The first index and count of a read: first below 1 reads from 1; the
// count is cut to what the vector holds from there.
void window(const VectorEntry& e, int& first, int& count) {
  first = std::max(first, 1);
  // From a vector of 10, five elements from 8 are cut to 10 - 8 + 1 = 3, and a read from 12 gives
  // a count of 0.
  count = std::max(0, std::min(count, e.length - first + 1));
}

}  // namespace

// count goes in as the number wanted and comes back as the number delivered. The id of a label
// vector gives status 2.
void DWWGVN(int id, int first, int& count, std::span<float> values, int& status) {
  const int k = indexOf(id, 1);
  if (k < 0) {
    count = 0;
    status = 2;
    return;
  }
  const VectorEntry& e = store().entries[static_cast<std::size_t>(k)];
  window(e, first, count);
  count = std::min(count, static_cast<int>(values.size()));
  const auto from = store().values.begin() + (e.start - 1 + first - 1);
  std::copy_n(from, count, values.begin());
  status = 0;
}

// Status 4 tells that at least one label was cut; all the counted labels are still delivered.
void DWWGVC(int id, int first, int& count, std::span<std::string> texts, int& status, int length) {
  const int k = indexOf(id, 2);
  if (k < 0) {
    count = 0;
    status = 2;
    return;
  }
  const VectorEntry& e = store().entries[static_cast<std::size_t>(k)];
  window(e, first, count);
  count = std::min(count, static_cast<int>(texts.size()));
  status = 0;
  const std::string& pool = store().chars;
  for (int i = 0; i < count; ++i) {
    const std::size_t at = static_cast<std::size_t>(e.start - 1 + (first - 1 + i) * e.elementLength);
    std::string_view element(pool.data() + at, static_cast<std::size_t>(e.elementLength));
    std::string& out = texts[static_cast<std::size_t>(i)];
    // Without a length each output string keeps its present size, so the caller has to size the
    // strings beforehand.
    const std::size_t room = length > 0 ? static_cast<std::size_t>(length) : out.size();
    if (trimmedView(element).size() > room) status = 4;
    out = padded(element, room);
  }
}

}  // namespace wr
