// ui/framework/base/data_buffer.cpp: named data buffers, their entries, the
// text form and the short listing.
#include "ui/framework/base/data_buffer.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <new>

#include "common/banner.h"
#include "common/messag.h"
#include "common/msgstw.h"
#include "ui/framework/base/text_files.h"

namespace wr {
namespace {

struct DataBuffers {
  std::deque<BfBuffer> buffers;  // creation order; stable addresses
  BfBuffer* current = nullptr;
  int last = 0;  // BfStatus of the last entry operation
};

DataBuffers& bufs() {
  static DataBuffers b;
  return b;
}

void setStatus(std::string_view op, int code) {
  bufs().last = code;
  MSGSTS("DATABUF", op, code, 2);
}

// Every public operation starts here.
void begin() { bufs().last = 0; }

std::string shownKey(VkTextIn key) { return key.null() ? "NULL" : std::string(*key); }

// Puts the failure's lines and sets the status word.
void fail(std::string_view op, int code, std::initializer_list<std::string> lines) {
  for (const std::string& l : lines) MSGPUT(l);
  setStatus(op, code);
}

// A line and a second text appended to it after one blank.
void fail2(std::string_view op, int code, const std::string& line, const std::string& more) {
  MSGPUT(line);
  MSGAPT(1, more);
  setStatus(op, code);
}

std::string format(const char* fmt, auto... args) {
  const int n = std::snprintf(nullptr, 0, fmt, args...);
  std::string s(static_cast<std::size_t>(std::max(n, 0)) + 1, '\0');
  std::snprintf(s.data(), s.size(), fmt, args...);
  s.resize(static_cast<std::size_t>(std::max(n, 0)));
  return s;
}

void failNoKey(std::string_view op, VkTextIn key) {
  fail2(op, kBfNoKey, "Cannot find any data with key:", shownKey(key));
}

void failType(std::string_view op, VkTextIn key, int have, std::string_view asked) {
  fail(op, kBfWrongType,
       {format("Key: %s contains %s data, not %s data", shownKey(key).c_str(),
               std::string(bfTypeName(have)).c_str(), std::string(asked).c_str())});
}

void failIndex(std::string_view op, VkTextIn key, int index, int type) {
  fail(op, kBfBadIndex,
       {format("Illegal index: %d for %s Key: %s", index, std::string(bfTypeName(type)).c_str(),
               shownKey(key).c_str())});
}

void failMemory(std::string_view op) { fail2(op, kBfNoMemory, "Out of memory in:", std::string(op)); }

BfEntry* find(VkTextIn key) {
  if (key.null()) return nullptr;
  BfBuffer& b = bfCurrent();
  for (BfEntry& e : b.entries) {
    if (b.exact ? VkStrEqual(e.key, key) : VkStrEqualIC(e.key, key)) return &e;
  }
  return nullptr;
}

// The entry for a get of `kind` (a scalar type, or a vector type that also
// takes its scalar), or nullptr after reporting why not.
BfEntry* entryFor(std::string_view op, VkTextIn key, int type, int alsoScalar, std::string_view asked) {
  BfEntry* e = find(key);
  if (!e) {
    failNoKey(op, key);
    return nullptr;
  }
  if (e->type != type && e->type != alsoScalar) {
    failType(op, key, e->type, asked);
    return nullptr;
  }
  return e;
}

// The entry a put of `type` writes, created when the key is new and create
// is set; nullptr after reporting a type clash or a failed creation, or
// for a new key without creation.
BfEntry* entryToPut(std::string_view op, VkTextIn key, int type, bool create, const std::string& trace) {
  if (BfEntry* e = find(key)) {
    if (e->type == type) return e;
    failType(op, key, e->type, bfTypeName(type));
    return nullptr;
  }
  if (!create) return nullptr;
  BfEntry* e = BfAppendEntry(key, type);
  if (!e) MSGTRC("DATABUF", op, trace);
  return e;
}

std::string traceOf(VkTextIn key, const std::string& value) {
  return key.null() ? "key = NULL, " + value : "key = " + std::string(*key) + ", " + value;
}

template <class T>
std::vector<T> slice(const std::vector<T>& values, int count, int max, int first) {
  int n = count - first;
  if (max > 0) n = std::min(n, max);
  if (n <= 0) return {};
  const auto b = values.begin() + first;
  return std::vector<T>(b, b + n);
}

template <class T>
std::vector<T> getVector(std::string_view op, VkTextIn key, int max, int first, int vecType,
                         int scalarType, std::string_view asked, std::vector<T> BfEntry::*member) {
  begin();
  try {
    BfEntry* e = entryFor(op, key, vecType, scalarType, asked);
    if (!e) return {};
    if (first < 0) {
      failIndex(op, key, first, e->type);
      return {};
    }
    return slice(e->*member, e->count, e->type == scalarType ? 0 : max, first);
  } catch (const std::bad_alloc&) {
    failMemory(op);
    return {};
  }
}

template <class T>
void putScalar(std::string_view op, VkTextIn key, int type, T value, std::vector<T> BfEntry::*member,
               const std::string& trace) {
  begin();
  try {
    BfEntry* e = entryToPut(op, key, type, true, trace);
    if (!e) return;
    e->*member = {value};
    e->count = 1;
  } catch (const std::bad_alloc&) {
    failMemory(op);
  }
}

template <class T>
void putVector(std::string_view op, VkTextIn key, int type, std::span<const T> values,
               std::vector<T> BfEntry::*member) {
  begin();
  try {
    BfEntry* e = entryToPut(op, key, type, !values.empty(),
                            traceOf(key, "nval = " + std::to_string(values.size())));
    if (!e) return;
    e->*member = std::vector<T>(values.begin(), values.end());
    e->count = static_cast<int>(values.size());
  } catch (const std::bad_alloc&) {
    failMemory(op);
  }
}

// One value of an entry in the text form (TVC values are always quoted).
std::string valueText(const BfEntry& e, std::size_t i, bool quoted) {
  switch (e.type) {
    case kBfInt:
    case kBfIvc:
      return std::to_string(e.ints[i]);
    case kBfRea:
    case kBfRvc:
      return format("%.10g", static_cast<double>(e.reals[i]));
    case kBfDbl:
    case kBfDvc:
      return format("%.15g", e.doubles[i]);
    default: {
      const VkText& t = e.texts[i];
      if (!quoted) return t.value_or("");
      if (!t) return "\"\"";
      return *(e.type == kBfTxt ? VkStrQuoteIfBlank(t, '"') : VkStrQuote(t, '"'));
    }
  }
}

bool isVector(int type) { return type == kBfIvc || type == kBfRvc || type == kBfDvc || type == kBfTvc; }

void writeOut(std::string_view op, VkTextIn path, bool append, const std::vector<std::string>& lines,
              std::initializer_list<std::string> failure) {
  if (vkWriteLines(path, append, lines) == 0) return;
  std::vector<std::string> l(failure);
  for (const std::string& s : l) MSGPUT(s);
  setStatus(op, kBfNoFile);
}

}  // namespace

std::string_view bfTypeName(int type) {
  static constexpr std::string_view kNames[] = {"INT", "IVC", "REA", "RVC", "DBL", "DVC", "TXT", "TVC"};
  return type >= 1 && type <= 8 ? kNames[type - 1] : std::string_view();
}

// ---------------------------------------------------------------- buffers

BfBuffer* BfAppendBuffer(VkTextIn name) {
  begin();
  bfCurrent();
  try {
    BfBuffer b;
    b.name = std::string(*name);
    bufs().buffers.push_back(std::move(b));
    return &bufs().buffers.back();
  } catch (const std::bad_alloc&) {
    fail2("BfAppendBuffer", kBfNoMemory, "Cannot append buffer with name:", shownKey(name));
    return nullptr;
  }
}

BfBuffer* BfFindBuffer(VkTextIn name) {
  for (BfBuffer& b : bufs().buffers) {
    if (VkStrEqualIC(b.name, name)) return &b;
  }
  return nullptr;
}

BfBuffer& bfCurrent() {
  DataBuffers& d = bufs();
  if (!d.current) {
    d.current = BfFindBuffer("DEFAULT");
    if (!d.current) {
      d.buffers.push_back(BfBuffer{"DEFAULT", false, {}, 0});
      d.current = &d.buffers.back();
    }
  }
  return *d.current;
}

void BfSelect(VkTextIn name) {
  begin();
  bfCurrent();
  BfBuffer* b = BfFindBuffer(name);
  if (!b) b = BfAppendBuffer(name);
  if (!b) {
    fail2("BfSelect", kBfNoMemory, "Cannot select buffer named:", shownKey(name));
    return;
  }
  bufs().current = b;
}

void BfSetExact(int flag) { bfCurrent().exact = flag != 0; }

void BfDeleteAll() {
  BfBuffer& b = bfCurrent();
  b.entries.clear();
  b.readPosition = 0;
}

BfEntry* BfAppendEntry(VkTextIn key, int type) {
  BfBuffer& b = bfCurrent();
  try {
    if (key.null()) throw std::bad_alloc();
    BfEntry e;
    e.key = std::string(*key);
    e.type = type;
    b.entries.push_back(std::move(e));
    return &b.entries.back();
  } catch (const std::bad_alloc&) {
    MSGPUT("Cannot append key: " + shownKey(key) + " of type:");
    MSGAPI(1, type);
    setStatus("BfAppendEntry", kBfNoMemory);
    return nullptr;
  }
}

// ---------------------------------------------------------------- entries

void BfGetInt(VkTextIn key, int& value) {
  begin();
  value = 0;
  if (BfEntry* e = entryFor("BfGetInt", key, kBfInt, kBfInt, "INT")) value = e->ints[0];
}

void BfGetRea(VkTextIn key, float& value) {
  begin();
  value = 0;
  if (BfEntry* e = entryFor("BfGetRea", key, kBfRea, kBfRea, "REA")) value = e->reals[0];
}

void BfGetDbl(VkTextIn key, double& value) {
  begin();
  value = 0;
  if (BfEntry* e = entryFor("BfGetDbl", key, kBfDbl, kBfDbl, "DBL")) value = e->doubles[0];
}

VkText BfGetTxt(VkTextIn key) {
  begin();
  BfEntry* e = entryFor("BfGetTxt", key, kBfTxt, kBfTxt, "TXT");
  return e ? e->texts[0] : VkText();
}

std::vector<int> BfGetIvc(VkTextIn key, int max, int first) {
  return getVector("BfGetIvc", key, max, first, kBfIvc, kBfInt, "IVC or INT", &BfEntry::ints);
}

std::vector<float> BfGetRvc(VkTextIn key, int max, int first) {
  return getVector("BfGetRvc", key, max, first, kBfRvc, kBfRea, "RVC or REA", &BfEntry::reals);
}

std::vector<double> BfGetDvc(VkTextIn key, int max, int first) {
  return getVector("BfGetDvc", key, max, first, kBfDvc, kBfDbl, "DVC or DBL", &BfEntry::doubles);
}

VkTextVec BfGetTvc(VkTextIn key, int max, int first) {
  return getVector("BfGetTvc", key, max, first, kBfTvc, kBfTxt, "TVC or TXT", &BfEntry::texts);
}

VkText BfGetTv1(VkTextIn key, int index) {
  begin();
  BfEntry* e = entryFor("BfGetTv1", key, kBfTvc, kBfTxt, "TVC or TXT");
  if (!e) return {};
  if (index < 0 || index >= e->count) {
    failIndex("BfGetTv1", key, index, e->type);
    return {};
  }
  return e->texts[static_cast<std::size_t>(index)];
}

void BfPutInt(VkTextIn key, int value) {
  putScalar("BfPutInt", key, kBfInt, value, &BfEntry::ints,
            key.null() ? format("key = NULL, ival = %d", value) : traceOf(key, format("dval = %d", value)));
}

void BfPutRea(VkTextIn key, float value) {
  putScalar("BfPutRea", key, kBfRea, value, &BfEntry::reals,
            traceOf(key, format("rval = %g", static_cast<double>(value))));
}

void BfPutDbl(VkTextIn key, double value) {
  putScalar("BfPutDbl", key, kBfDbl, value, &BfEntry::doubles, traceOf(key, format("dval = %g", value)));
}

void BfPutTxt(VkTextIn key, VkTextIn text) {
  putScalar("BfPutTxt", key, kBfTxt, text.text(), &BfEntry::texts,
            traceOf(key, "tval = " + (text.null() ? std::string("NULL") : std::string(*text))));
}

void BfPutIvc(VkTextIn key, std::span<const int> values) {
  putVector("BfPutIvc", key, kBfIvc, values, &BfEntry::ints);
}

void BfPutRvc(VkTextIn key, std::span<const float> values) {
  putVector("BfPutRvc", key, kBfRvc, values, &BfEntry::reals);
}

void BfPutDvc(VkTextIn key, std::span<const double> values) {
  putVector("BfPutDvc", key, kBfDvc, values, &BfEntry::doubles);
}

void BfPutTvc(VkTextIn key, std::span<const VkText> values) {
  putVector("BfPutTvc", key, kBfTvc, values, &BfEntry::texts);
}

void BfDelete(VkTextIn key) {
  begin();
  BfEntry* e = find(key);
  if (!e) return;
  BfBuffer& b = bfCurrent();
  const auto at = static_cast<std::size_t>(e - b.entries.data());
  b.entries.erase(b.entries.begin() + static_cast<std::ptrdiff_t>(at));
  if (b.readPosition > at) --b.readPosition;
}

int BfNumVal(VkTextIn key) {
  const BfEntry* e = find(key);
  return e ? e->count : 0;
}

int BfMaxTextLen(VkTextIn key) {
  const BfEntry* e = find(key);
  if (!e || (e->type != kBfTxt && e->type != kBfTvc)) return 0;
  return VkStrVecMaxLen(e->texts);
}

VkText BfKeyType(VkTextIn key) {
  const BfEntry* e = find(key);
  return e ? VkText(std::string(bfTypeName(e->type))) : VkText();
}

VkText BfFirst(int& type) {
  bfCurrent().readPosition = 0;
  return BfNext(type);
}

VkText BfNext(int& type) {
  BfBuffer& b = bfCurrent();
  type = 0;
  if (b.readPosition >= b.entries.size()) return {};
  const BfEntry& e = b.entries[b.readPosition++];
  type = e.type;
  return e.key;
}

// ------------------------------------------------------ text form, listing

void BfBufWrite(VkTextIn path) {
  begin();
  const BfBuffer& b = bfCurrent();
  std::string date(11, ' '), time(8, ' ');
  DATTXT(FText(date));
  TIMTXT(FText(time));
  std::vector<std::string> lines = {
      "% Format:  TYP key value            for INT DBL REA TXT",
      "%     or:  TYP key nval",
      "%          one value per line       for IVC DVC RVC TVC",
      "%     or:  % Comment text, not allowed within xVC data",
      "%",
      "% Written " + date + " " + time + (path.null() ? "" : " to: " + std::string(*path)),
      "%"};
  for (const BfEntry& e : b.entries) {
    const std::string_view type = bfTypeName(e.type);
    std::string line = std::string(4 - std::min<std::size_t>(4, type.size()), ' ') + std::string(type) + " " +
                       *VkStrQuoteIfBlank(e.key, '"');
    if (isVector(e.type)) {
      lines.push_back(line + format("%6d", e.count));
      for (int i = 0; i < e.count; ++i) lines.push_back("     " + valueText(e, static_cast<std::size_t>(i), true));
    } else {
      lines.push_back(line + " " + valueText(e, 0, true));
    }
  }
  lines.push_back("% End of data");
  writeOut("BfBufWrite", path, false, lines,
           {"Cannot open " + shownKey(path) + " for write access.", "Cannot write buffer contents."});
}

void BfBufDump(VkTextIn path, int append) {
  begin();
  std::vector<std::string> lines;
  for (const BfEntry& e : bfCurrent().entries) {
    lines.push_back("  " + e.key + " :");
    for (int i = 0; i < e.count; ++i) lines.push_back("      " + valueText(e, static_cast<std::size_t>(i), false));
  }
  writeOut("BfBufDump", path, append != 0, lines,
           {"Cannot dump buffer contents.", "Cannot open " + shownKey(path) + " for write access."});
}

int bfLastStatus() { return bufs().last; }

void resetDataBuffersForTest() { bufs() = DataBuffers{}; }

}  // namespace wr
