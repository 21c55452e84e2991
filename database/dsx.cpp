// database/dsx.cpp: typed field access: the 73 entries over one common routine.
#include "database/dsx.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <vector>

#include "common/text_helpers.h"
#include "database/ds_internal.h"

namespace wr {
namespace {

constexpr std::string_view kRoutine = "DSXXXX";

// Value classes of the argument positions.
enum Cls : int { cI = 1, cIA = 2, cR = 4, cRA = 5, cD = 7, cDA = 8, cC = 10, cCA = 11 };

// One field position of a call: its class, field id and the caller's
// arguments of that class.
struct DsxArg {
  int cls = 0;
  int idfld = JNONE;
  int* ival = nullptr;
  float* rval = nullptr;
  double* dval = nullptr;
  std::span<int> iarr;
  std::span<float> rarr;
  std::span<double> darr;
  FText cval;
  TextArray carr;
  int ndim = 0;
  int* nval = nullptr;
  int* nchar = nullptr;
};

DsxArg argI(int f, int& v) { DsxArg a; a.cls = cI; a.idfld = f; a.ival = &v; return a; }
DsxArg argR(int f, float& v) { DsxArg a; a.cls = cR; a.idfld = f; a.rval = &v; return a; }
DsxArg argD(int f, double& v) { DsxArg a; a.cls = cD; a.idfld = f; a.dval = &v; return a; }
DsxArg argIA(int f, std::span<int> v, int ndim, int& nval) {
  DsxArg a; a.cls = cIA; a.idfld = f; a.iarr = v; a.ndim = ndim; a.nval = &nval; return a;
}
DsxArg argRA(int f, std::span<float> v, int ndim, int& nval) {
  DsxArg a; a.cls = cRA; a.idfld = f; a.rarr = v; a.ndim = ndim; a.nval = &nval; return a;
}
DsxArg argDA(int f, std::span<double> v, int ndim, int& nval) {
  DsxArg a; a.cls = cDA; a.idfld = f; a.darr = v; a.ndim = ndim; a.nval = &nval; return a;
}
DsxArg argC(int f, FText v, int& nchar) {
  DsxArg a; a.cls = cC; a.idfld = f; a.cval = v; a.nchar = &nchar; return a;
}
DsxArg argCA(int f, TextArray v, int ndim, int& nval, int& nchar) {
  DsxArg a; a.cls = cCA; a.idfld = f; a.carr = v; a.ndim = ndim; a.nval = &nval;
  a.nchar = &nchar; return a;
}

// Class of a stored field kind; 0 for the dynamic kinds and undefined ones.
int classOfKind(int kind) {
  switch (kind) {
    case JIVAR: case JIKEY: case JAVAR: case JAKEY: return cI;
    case JIARF: case JIARV: case JIAKY: case JIAK2: case JAARF: case JAARV: case JAAKY:
    case JAAK2: return cIA;
    case JRVAR: return cR;
    case JRARF: case JRARV: return cRA;
    case JDVAR: return cD;
    case JDARF: case JDARV: return cDA;
    case JCVAF: case JCVAV: case JCKEY: return cC;
    case JCAFF: case JCAVF: return cCA;
    default: return 0;
  }
}

bool isArrayKeyKind(int kind) {
  return kind == JIAKY || kind == JIAK2 || kind == JAAKY || kind == JAAK2;
}

// Whole number held by a real or double header element: nearest, halves
// away from zero.
int roundToInt(double v) {
  if (!(std::fabs(v) < 2147483647.0)) return v < 0 ? -2147483647 : 2147483647;
  return static_cast<int>(std::lround(v));
}

// Words [first, first + n) must lie inside the block; a position outside
// it can only come from a corrupt descriptor or an unchecked call below
// check level 5, and is refused before anything is moved.
void requireInBlock(long long first, long long n) {
  const long long size = static_cast<long long>(dsState().ia.size());
  if (first < 1 || n < 0 || first + n > size) dsErr(-2, kRoutine);
}

// Memory index of the record's word 0 (its head word): from the current
// directory's memory page addresses, else brought in by the page layer.
int recordWord0(int iarec) {
  if (dsCurrentSlot() < 1) {
    dsErr(-71, kRoutine);
    return kNotInMemory;
  }
  if (iarec < 1) {
    dsErr(-75, kRoutine, {0, iarec});
    return kNotInMemory;
  }
  const int page = iarec / 32768;
  if (page >= dsPageCount()) {
    dsErr(-75, kRoutine, {0, iarec});
    return kNotInMemory;
  }
  const int start = dsCma(page);
  if (start > 0) return start + (iarec / 8 - ds::kJlnpag * page);
  int a = iarec;
  return DSIPAG(a, 0);
}

// Descriptor items of a field that the copy rules read.
struct Field {
  int id = 0;
  int kind = 0;
  int iofld = 0;
  int lafld = 0;
  int lsfld = 0;
  int iktab = 0;
};

Field fieldOf(int idfld) {
  Field f;
  f.id = idfld;
  if (idfld < 1 || idfld > dsHdr(ds::dhMXFLD)) {
    dsErr(-41, kRoutine, {idfld, dsHdr(ds::dhMXFLD)});
    return f;
  }
  f.kind = dsFld(idfld, ds::fKDFLD);
  f.iofld = dsFld(idfld, ds::fIOFLD);
  f.lafld = dsFld(idfld, ds::fLAFLD);
  f.lsfld = dsFld(idfld, ds::fLSFLD);
  f.iktab = dsFld(idfld, ds::fIKTAB);
  return f;
}

// ISKEY of the field's key table: positive while its index is kept sorted.
bool keyIndexKept(const Field& f) {
  if (f.iktab < 1 || f.iktab > dsHdr(ds::dhMXTAB)) return false;
  return dsRca(f.iktab, ds::rISKEY) > 0;
}

// The three header elements of a variable-length field at word fs.
struct VarHeader {
  int h0 = 0, h1 = -1, h2 = 0;
  int count() const { return h1 < 0 ? h0 : h1; }
};

VarHeader readHeader(int kind, int fs) {
  VarHeader h;
  if (kind == JRARV) {
    requireInBlock(fs, 3);
    h.h0 = roundToInt(dsRealAt(fs));
    h.h1 = roundToInt(dsRealAt(fs + 1));
    h.h2 = roundToInt(dsRealAt(fs + 2));
  } else if (kind == JDARV) {
    requireInBlock(fs, 6);
    h.h0 = roundToInt(dsDoubleAt(fs));
    h.h1 = roundToInt(dsDoubleAt(fs + 2));
    h.h2 = roundToInt(dsDoubleAt(fs + 4));
  } else {
    requireInBlock(fs, 3);
    h.h0 = dsW(fs);
    h.h1 = dsW(fs + 1);
    h.h2 = dsW(fs + 2);
  }
  return h;
}

void writeCurrentLength(int kind, int fs, int n) {
  if (kind == JRARV) dsSetReal(fs + 1, static_cast<float>(n));
  else if (kind == JDARV) dsSetDouble(fs + 2, static_cast<double>(n));
  else dsW(fs + 1) = n;
}

// Word of the field's first word (its header for variable kinds).
int fieldStart(int word0, const Field& f) {
  const bool dbl = (f.kind == JDVAR || f.kind == JDARF || f.kind == JDARV);
  const long long fs = word0 + (dbl ? 2LL * f.iofld : static_cast<long long>(f.iofld));
  requireInBlock(fs, 0);
  return static_cast<int>(fs);
}

// Where a field's values stand: its first word fs, the word of its first
// value, and its number of values (fixed count, or the header's count for a
// variable field, whose values start h2 elements of `step` words after fs).
struct Placed {
  int fs = 0;
  int first = 0;
  int count = 0;
  bool variable = false;
  VarHeader h;
};

Placed place(int word0, const Field& f, bool variable, int fixedCount, int step) {
  Placed p;
  p.fs = fieldStart(word0, f);
  p.first = p.fs;
  p.count = fixedCount;
  p.variable = variable;
  if (variable) {
    p.h = readHeader(f.kind, p.fs);
    p.count = p.h.count();
    const long long first = p.fs + static_cast<long long>(step) * p.h.h2;
    requireInBlock(first, 0);
    p.first = static_cast<int>(first);
  }
  return p;
}

// Key staging area (kept between calls so that no storage is taken per call).
std::vector<int>& staging(int words) {
  static std::vector<int> area(ds::kMaxKeyWords);
  if (static_cast<int>(area.size()) < words) area.resize(static_cast<std::size_t>(words));
  return area;
}

// Moves the record's key index entry when the staged key (kw words)
// differs from the key stored at word fs, then stores it. Returns the
// (possibly new) memory index of word 0.
int storeKey(int idtab, int iarec, int word0, const Field& f, int kw, const int* key) {
  int fs = fieldStart(word0, f);
  requireInBlock(fs, kw);
  if (keyIndexKept(f) && !std::equal(key, key + kw, dsIA() + fs)) {
    int result = 0;
    DSPAGE(JPF, iarec);
    DSIKYX(idtab, iarec, fs, f.id, kw, std::span<const int>(key, static_cast<std::size_t>(kw)),
           0, result);
    word0 = recordWord0(iarec);
    DSPAGE(JPRDT, iarec);
    fs = fieldStart(word0, f);
  }
  std::copy(key, key + kw, dsIA() + fs);
  return word0;
}

void lengthError(int code, int value, int lo, int hi, int idtab, int idfld) {
  dsErr(code, kRoutine, {value, lo, hi, idtab, idfld});
}

// ---- the copy rules, by class ----

int moveScalar(bool put, int idtab, int iarec, int word0, const Field& f, const DsxArg& a) {
  const int fs = fieldStart(word0, f);
  if (a.cls == cD) {
    requireInBlock(fs, 2);
    if (put) dsSetDouble(fs, *a.dval);
    else *a.dval = dsDoubleAt(fs);
    return word0;
  }
  requireInBlock(fs, 1);
  if (!put) {
    if (a.cls == cI) *a.ival = dsW(fs);
    else *a.rval = dsRealAt(fs);
    return word0;
  }
  const int v = (a.cls == cI) ? *a.ival : std::bit_cast<int>(*a.rval);
  if (f.kind == JIKEY || f.kind == JAKEY) return storeKey(idtab, iarec, word0, f, 1, &v);
  dsW(fs) = v;
  return word0;
}

template <typename T>
T loadElem(int w);
template <>
int loadElem<int>(int w) { return dsW(w); }
template <>
float loadElem<float>(int w) { return dsRealAt(w); }
template <>
double loadElem<double>(int w) { return dsDoubleAt(w); }
void storeElem(int w, int v) { dsW(w) = v; }
void storeElem(int w, float v) { dsSetReal(w, v); }
void storeElem(int w, double v) { dsSetDouble(w, v); }

// The lengths of a put, checked at check level 3 and above: against the
// room allocated to a variable field, the declared length of a fixed one.
void checkPutLengths(int idtab, const Field& f, const DsxArg& a, int allocated) {
  if (dsCheckLevel() < 3 || a.cls == cI || a.cls == cR || a.cls == cD) return;
  const bool variable = ds::isVariableKind(f.kind);
  const auto within = [&](int code, int value, int lo, int hi) {
    if (value < lo || value > hi) lengthError(code, value, lo, hi, idtab, f.id);
  };
  if (a.cls == cC) {
    if (variable) within(-106, *a.nchar, 0, allocated);
    else within(-106, *a.nchar, 1, f.lsfld);
    return;
  }
  if (a.cls == cCA) within(-106, *a.nchar, 1, f.lsfld);
  if (variable) within(-104, *a.nval, 0, allocated);
  else within(-104, *a.nval, 1, f.lafld);
}

template <typename T>
int moveArray(bool put, int idtab, int iarec, int word0, const Field& f, const DsxArg& a,
              std::span<T> arr) {
  const int ndim = a.ndim;
  int& nval = *a.nval;
  constexpr int step = sizeof(T) / 4;  // words per element
  const Placed p = place(word0, f, ds::isVariableKind(f.kind), f.lafld, step);
  const int fs = p.fs, first = p.first, count = p.count;
  const bool variable = p.variable;
  const VarHeader& h = p.h;
  const int room = static_cast<int>(std::min<std::size_t>(arr.size(), 0x7fffffff));
  if (!put) {
    const int n = std::min({ndim, count, room});
    if (n > 0) {
      requireInBlock(first, static_cast<long long>(n) * step);
      for (int i = 0; i < n; ++i) arr[static_cast<std::size_t>(i)] = loadElem<T>(first + step * i);
    }
    nval = count;
    return word0;
  }
  checkPutLengths(idtab, f, a, h.h0);
  if constexpr (std::is_same_v<T, int>) {
    if (isArrayKeyKind(f.kind)) {
      // The whole key, LAFLD elements, is staged whatever ndim and nval say;
      // elements the caller's array does not hold keep their stored values.
      const int kw = std::max(f.lafld, 0);
      requireInBlock(fs, kw);
      std::vector<int>& st = staging(kw);
      for (int i = 0; i < kw; ++i)
        st[static_cast<std::size_t>(i)] = i < room ? arr[static_cast<std::size_t>(i)] : dsW(fs + i);
      return storeKey(idtab, iarec, word0, f, kw, st.data());
    }
  }
  const int n = std::max(0, std::min({ndim, nval, room}));
  if (variable) writeCurrentLength(f.kind, fs, n);
  if (n > 0) {
    requireInBlock(first, static_cast<long long>(n) * step);
    for (int i = 0; i < n; ++i) storeElem(first + step * i, arr[static_cast<std::size_t>(i)]);
  }
  return word0;
}

int moveText(bool put, int idtab, int iarec, int word0, const Field& f, const DsxArg& a) {
  const Placed p = place(word0, f, f.kind == JCVAV, f.lsfld, 1);
  const int fs = p.fs, first = p.first, d = p.count;
  const VarHeader& h = p.h;
  int& nchar = *a.nchar;
  if (!put) {
    const long long nw = (static_cast<long long>(d) - 1) / 4 + 1;
    const int take = static_cast<int>(std::clamp<long long>(
        std::min<long long>(nw, a.cval.empty() ? 0 : (static_cast<long long>(a.cval.size()) - 1) / 4 + 1),
        0, 0x7fffffff));
    requireInBlock(first, take);
    UNPK4C(a.cval, std::span<const int>(dsIA() + first, static_cast<std::size_t>(take)), take);
    nchar = d;
    return word0;
  }
  checkPutLengths(idtab, f, a, h.h0);
  const int n = std::max(nchar, 0);
  const std::string_view given(a.cval.data(), std::min<std::size_t>(a.cval.size(), static_cast<std::size_t>(n)));
  if (f.kind == JCKEY) {
    // The key in full, (LSFLD-1)/4+1 words: the first nchar characters (at
    // most the 80 of the work area), blanks beyond.
    const int kw = (f.lsfld - 1) / 4 + 1;
    std::vector<int>& st = staging(kw);
    PACK4C(st, given.substr(0, std::min<std::size_t>(given.size(), ds::kJmxcky)), kw);
    return storeKey(idtab, iarec, word0, f, kw, st.data());
  }
  if (f.kind == JCVAV) writeCurrentLength(f.kind, fs, n);
  // A fixed text field is rewritten whole, blank-filled after the text, so
  // that no old characters are left behind a shorter text.
  const int nw = (f.kind == JCVAF) ? (f.lsfld - 1) / 4 + 1 : (n - 1) / 4 + 1;
  requireInBlock(first, nw);
  // A text is kept byte for byte; only keys are packed to 7 bits, so that
  // they sort by their character codes.
  packBytes(std::span<int>(dsIA() + first, static_cast<std::size_t>(nw)), given, nw);
  return word0;
}

int moveTextArray(bool put, int idtab, int word0, const Field& f, const DsxArg& a) {
  const int w = (f.lsfld - 1) / 4 + 1;
  const Placed p = place(word0, f, f.kind == JCAVF, f.lafld, 1);
  const int fs = p.fs, first = p.first, count = p.count;
  const VarHeader& h = p.h;
  const int room = a.carr.count();
  if (!put) {
    const int n = std::min({a.ndim, count, room});
    if (n > 0) requireInBlock(first, static_cast<long long>(n) * w);
    for (int i = 0; i < n; ++i) {
      FText e = a.carr.element(i);
      const int take = std::min(w, e.empty() ? 0 : (static_cast<int>(e.size()) - 1) / 4 + 1);
      UNPK4C(e, std::span<const int>(dsIA() + first + w * i, static_cast<std::size_t>(take)), take);
    }
    *a.nchar = f.lsfld;
    *a.nval = count;
    return word0;
  }
  int& nchar = *a.nchar;
  int& nval = *a.nval;
  checkPutLengths(idtab, f, a, h.h0);
  const int n = std::max(0, std::min({a.ndim, nval, room}));
  if (f.kind == JCAVF) writeCurrentLength(f.kind, fs, n);
  if (n > 0) requireInBlock(first, static_cast<long long>(n) * w);
  const std::size_t nc = static_cast<std::size_t>(std::max(nchar, 0));
  for (int i = 0; i < n; ++i) {
    FText e = a.carr.element(i);
    const std::string_view given(e.data(), std::min(e.size(), nc));
    // Each element is rewritten whole, blank-filled after its text.
    packBytes(std::span<int>(dsIA() + first + w * i, static_cast<std::size_t>(w)), given, w);
  }
  return word0;
}

// ---- fields the record does not hold (dsRecordHolds) ----

// The first n elements of arr (no more than it holds).
template <typename T>
std::span<T> firstOf(std::span<T> arr, int n) {
  return arr.first(std::min(static_cast<std::size_t>(std::max(n, 0)), arr.size()));
}

bool blank(std::string_view t) { return t.find_first_not_of(' ') == std::string_view::npos; }

// A get gives what the field's words would give were they zeros, texts
// blank: zero, the declared number of zero elements of a fixed array (no
// elements of a variable one), blank texts.
void getAbsent(const Field& f, const DsxArg& a) {
  const bool variable = ds::isVariableKind(f.kind);
  const int count = variable ? 0 : f.lafld;
  switch (a.cls) {
    case cI: *a.ival = 0; break;
    case cR: *a.rval = 0.0f; break;
    case cD: *a.dval = 0.0; break;
    case cIA: std::ranges::fill(firstOf(a.iarr, std::min(a.ndim, count)), 0); *a.nval = count; break;
    case cRA: std::ranges::fill(firstOf(a.rarr, std::min(a.ndim, count)), 0.0f); *a.nval = count; break;
    case cDA: std::ranges::fill(firstOf(a.darr, std::min(a.ndim, count)), 0.0); *a.nval = count; break;
    case cC:
      std::fill(a.cval.begin(), a.cval.end(), ' ');
      *a.nchar = variable ? 0 : f.lsfld;
      break;
    case cCA: {
      const int n = std::min({a.ndim, count, a.carr.count()});
      for (int i = 0; i < n; ++i) {
        FText e = a.carr.element(i);
        std::fill(e.begin(), e.end(), ' ');
      }
      *a.nchar = f.lsfld;
      *a.nval = count;
      break;
    }
    default:
      break;
  }
}

// Whether a put leaves what a get gives unchanged: zeros and blank texts
// into a fixed field, nothing into a variable one.
bool putsNothingNew(const Field& f, const DsxArg& a) {
  const bool variable = ds::isVariableKind(f.kind);
  // The elements the put would store (an array key is staged whole, the
  // elements beyond the caller's array being the stored zeros).
  const auto zeros = [&](auto arr) {
    const int n = isArrayKeyKind(f.kind) ? f.lafld : std::min(a.ndim, *a.nval);
    const auto given = firstOf(arr, n);
    if (variable) return given.empty();
    return std::ranges::all_of(given, [](auto v) { return v == decltype(v){}; });
  };
  switch (a.cls) {
    case cI: return *a.ival == 0;
    case cR: return *a.rval == 0.0f;
    case cD: return *a.dval == 0.0;
    case cIA: return zeros(a.iarr);
    case cRA: return zeros(a.rarr);
    case cDA: return zeros(a.darr);
    case cC: {
      const std::size_t n = std::min(a.cval.size(), static_cast<std::size_t>(std::max(*a.nchar, 0)));
      const std::string_view given(a.cval.data(), n);
      return variable ? given.empty() : blank(given);
    }
    case cCA: {
      const int n = std::max(0, std::min({a.ndim, *a.nval, a.carr.count()}));
      if (variable) return n == 0;
      const std::size_t nc = static_cast<std::size_t>(std::max(*a.nchar, 0));
      for (int i = 0; i < n; ++i) {
        FText e = a.carr.element(i);
        if (!blank(std::string_view(e.data(), std::min(e.size(), nc)))) return false;
      }
      return true;
    }
    default:
      return true;
  }
}

// A put into a field the record does not hold: the record cannot grow in
// place and keeps its address, so a put that would change what a get
// gives is a programming error; nothing beyond the record is written.
void putAbsent(int idtab, int iarec, const Field& f, const DsxArg& a) {
  if (!ds::isVariableKind(f.kind)) checkPutLengths(idtab, f, a, 0);
  if (!putsNothingNew(f, a)) dsErr(-105, kRoutine, {f.id, idtab, iarec});
}

// Operations an entry accepts at check level 5.
bool acceptsOperation(int entry, int jxxx) {
  if (jxxx == JPUT || jxxx == JGET) return true;
  return (entry == 10 || entry == 20 || entry == 40) && (jxxx == JINS || jxxx == JREM);
}

// Checks of the call (before any value moves) and the location of the record.
// Returns the memory index of the record's word 0, or kNotInMemory.
int checkAndLocate(int jxxx, int idtab, int iarec, int entry, std::span<const DsxArg> args,
                   int requiredClass = 0) {
  const int level = dsCheckLevel();
  int status = 0;
  if (level >= 5) {
    if (!acceptsOperation(entry, jxxx)) dsErr(-102, kRoutine, {entry, jxxx});
    DSICTB(1, idtab, status);
    if (status != 0) return kNotInMemory;
    for (const DsxArg& a : args) {
      if (a.idfld == JNONE) continue;
      const int mxfld = dsHdr(ds::dhMXFLD);
      if (a.idfld < 1 || a.idfld > mxfld) dsErr(-41, kRoutine, {a.idfld, mxfld});
      const int kind = dsFld(a.idfld, ds::fKDFLD);
      if (kind < 101 || kind > 127) dsErr(-42, kRoutine, {a.idfld});
      if (classOfKind(kind) != a.cls || (requiredClass != 0 && !ds::isVariableKind(kind)))
        dsErr(-103, kRoutine, {entry, a.idfld});
      if (dsFld(a.idfld, ds::fIDTBF) != idtab) dsErr(-84, kRoutine, {a.idfld, idtab});
    }
  }
  if (level >= 4 && dsCurrentSlot() > 0 && idtab >= 1 && idtab <= dsHdr(ds::dhMXTAB))
    ++dsRca(idtab, ds::rNAREC);
  if (level >= 2) {
    DSICAD(idtab, iarec, status);
    if (status != 0) return kNotInMemory;
  }
  return recordWord0(iarec);
}

// The common routine of the 73 entries.
void dsxxxx(int jxxx, int idtab, int iarec, int entry, std::span<const DsxArg> args) {
  int word0 = checkAndLocate(jxxx, idtab, iarec, entry, args);
  if (word0 == kNotInMemory) return;
  const bool put = (jxxx == JPUT);
  DSPAGE(put ? JPDT : JPT, iarec);
  for (const DsxArg& a : args) {
    if (a.idfld == JNONE) continue;
    const Field f = fieldOf(a.idfld);
    if (!dsRecordHolds(word0, a.idfld)) {
      if (put) putAbsent(idtab, iarec, f, a);
      else getAbsent(f, a);
      continue;
    }
    switch (a.cls) {
      case cI: case cR: case cD:
        word0 = moveScalar(put, idtab, iarec, word0, f, a);
        break;
      case cIA:
        word0 = moveArray<int>(put, idtab, iarec, word0, f, a, a.iarr);
        break;
      case cRA:
        word0 = moveArray<float>(put, idtab, iarec, word0, f, a, a.rarr);
        break;
      case cDA:
        word0 = moveArray<double>(put, idtab, iarec, word0, f, a, a.darr);
        break;
      case cC:
        word0 = moveText(put, idtab, iarec, word0, f, a);
        break;
      case cCA:
        word0 = moveTextArray(put, idtab, word0, f, a);
        break;
      default:
        break;
    }
  }
}

// Slice access to a variable-length array field.
template <typename T>
void slice(int jxxx, int idtab, int iarec, int idfld, int first, std::span<T> values,
           int& count, int& moved, int cls, int entry) {
  moved = 0;
  DsxArg a;
  a.cls = cls;
  a.idfld = idfld;
  const DsxArg args[] = {a};
  const int word0 = checkAndLocate(jxxx, idtab, iarec, entry, args, 1);
  if (word0 == kNotInMemory) return;
  const bool put = (jxxx == JPUT);
  DSPAGE(put ? JPDT : JPT, iarec);
  const Field f = fieldOf(idfld);
  count = 0;
  if (!dsRecordHolds(word0, idfld)) return;  // no elements
  constexpr int step = sizeof(T) / 4;
  const int fs = fieldStart(word0, f);
  const VarHeader h = readHeader(f.kind, fs);
  count = h.count();
  if (first < 0 || first >= count) return;
  const int n = static_cast<int>(std::min<long long>(static_cast<long long>(values.size()), count - first));
  const long long base64 = fs + static_cast<long long>(step) * (static_cast<long long>(h.h2) + first);
  requireInBlock(base64, static_cast<long long>(n) * step);
  const int base = static_cast<int>(base64);
  if (put) {
    for (int i = 0; i < n; ++i) storeElem(base + step * i, values[static_cast<std::size_t>(i)]);
  } else {
    for (int i = 0; i < n; ++i) values[static_cast<std::size_t>(i)] = loadElem<T>(base + step * i);
  }
  moved = n;
}

}  // namespace

void DSXSLI(int jxxx, int idtab, int iarec, int idfld, int first, std::span<int> values,
            int& count, int& moved) {
  slice<int>(jxxx, idtab, iarec, idfld, first, values, count, moved, cIA, 7);
}
void DSXSLR(int jxxx, int idtab, int iarec, int idfld, int first, std::span<float> values,
            int& count, int& moved) {
  slice<float>(jxxx, idtab, iarec, idfld, first, values, count, moved, cRA, 19);
}
void DSXSLD(int jxxx, int idtab, int iarec, int idfld, int first, std::span<double> values,
            int& count, int& moved) {
  slice<double>(jxxx, idtab, iarec, idfld, first, values, count, moved, cDA, 43);
}

bool dsRecordHolds(int word0, int idfld) {
  requireInBlock(word0, ds::kWwhed);
  const int kind = dsFld(idfld, ds::fKDFLD);
  const long long first = static_cast<long long>(dsFld(idfld, ds::fIOFLD)) * dsElementBytes(kind) / 4;
  const long long words = (dsFieldBytes(kind, dsFld(idfld, ds::fLAFLD), dsFld(idfld, ds::fLSFLD)) + 3) / 4;
  // The tail word's offset, in 64 bits: a damaged head may hold any word.
  const long long tail = static_cast<long long>(dsW(word0 + ds::aLEN)) - 1;
  return first >= ds::kWwhed && first + words <= tail;
}

bool dsxValuesInPlace(int idtab, int iarec, int idfld, int linkField, DsxInPlace& out) {
  // What the checked access makes sure of, tested without reporting: a
  // table and fields of it, of a variable array kind and an address kind;
  // a live record of the table whose page is in memory; its values inside it.
  if (dsCurrentSlot() < 1 || iarec <= 0) return false;
  const int mxtab = dsHdr(ds::dhMXTAB);
  const int mxfld = dsHdr(ds::dhMXFLD);
  if (idtab < 1 || idtab > mxtab || dsTab(idtab, ds::tICODE) == 0) return false;
  for (int f : {idfld, linkField}) {
    if (f < 1 || f > mxfld || dsFld(f, ds::fIDTBF) != idtab) return false;
  }
  const int kind = dsFld(idfld, ds::fKDFLD);
  if (kind != JIARV && kind != JAARV && kind != JRARV && kind != JDARV) return false;
  if (dsFld(linkField, ds::fKDFLD) != JAVAR) return false;
  const int page = iarec / 32768;
  if (page >= dsPageCount() || iarec / 8 >= dsHdr(ds::dhSZDIR) || dsCma(page) <= 0) return false;
  const long long word0 = dsCma(page) + (iarec / 8 - static_cast<long long>(ds::kJlnpag) * page);
  if (word0 + ds::kWwhed > dsW(ds::cSIZIA) || dsW(static_cast<int>(word0) + ds::aHEAD) != iarec ||
      dsW(static_cast<int>(word0) + ds::aTABLE) != idtab)
    return false;
  const long long tail = word0 + dsW(static_cast<int>(word0) + ds::aLEN) - 1;
  if (tail > dsW(ds::cSIZIA)) return false;
  const int step = kind == JDARV ? 2 : 1;
  const long long fs = word0 + static_cast<long long>(step) * dsFld(idfld, ds::fIOFLD);
  const long long link = word0 + dsFld(linkField, ds::fIOFLD);
  if (fs < word0 + ds::kWwhed || fs + 3LL * step > tail || link < word0 + ds::kWwhed || link >= tail)
    return false;
  const VarHeader h = readHeader(kind, static_cast<int>(fs));
  const long long first = fs + static_cast<long long>(step) * h.h2;
  if (h.h2 < 0 || h.count() < 0 || first + static_cast<long long>(step) * h.count() > tail)
    return false;
  out.first = static_cast<int>(first);
  out.count = h.count();
  out.link = dsW(static_cast<int>(link));
  return true;
}

void DSXVLN(int idtab, int iarec, int idfld, int& allocated, int& current) {
  DsxArg a;
  a.idfld = idfld;
  const int kind = (dsCurrentSlot() > 0 && idfld >= 1 && idfld <= dsHdr(ds::dhMXFLD))
                       ? dsFld(idfld, ds::fKDFLD) : 0;
  a.cls = classOfKind(kind);
  if (a.cls == 0) a.cls = cIA;
  const DsxArg args[] = {a};
  const int word0 = checkAndLocate(JGET, idtab, iarec, 7, args, 1);
  if (word0 == kNotInMemory) return;
  DSPAGE(JPT, iarec);
  const Field f = fieldOf(idfld);
  allocated = current = 0;  // a header of zeros where the record holds none
  if (!dsRecordHolds(word0, idfld)) return;
  const VarHeader h = readHeader(f.kind, fieldStart(word0, f));
  allocated = h.h0;
  current = h.h1;
}

// ---- the entries ----
// Each hands its field positions to the common routine with its entry number.

#define WR_DSX_ARG_I(n) argI(idfld##n, ival##n)
#define WR_DSX_ARG_IA(n) argIA(idfld##n, iarr##n, ndim##n, nval##n)
#define WR_DSX_ARG_R(n) argR(idfld##n, rval##n)
#define WR_DSX_ARG_RA(n) argRA(idfld##n, rarr##n, ndim##n, nval##n)
#define WR_DSX_ARG_D(n) argD(idfld##n, dval##n)
#define WR_DSX_ARG_DA(n) argDA(idfld##n, darr##n, ndim##n, nval##n)
#define WR_DSX_ARG_C(n) argC(idfld##n, cval##n, nchar##n)
#define WR_DSX_ARG_CA(n) argCA(idfld##n, carr##n, ndim##n, nval##n, nchar##n)
#define WR_DSX_ARG(cls, n) WR_DSX_ARG_##cls(n)
#define WR_DSX_DEFINE(name, entry, ...)                                 \
  WR_DSX_SIGNATURE(name, __VA_ARGS__) {                                 \
    const DsxArg args[] = {WR_DSX_EACH(WR_DSX_ARG, __VA_ARGS__)};       \
    dsxxxx(jxxx, idtab, iarec, entry, args);                            \
  }
WR_DSX_ENTRIES(WR_DSX_DEFINE)
#undef WR_DSX_DEFINE

}  // namespace wr
