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

bool isVariableKind(int kind) {
  return kind == JIARV || kind == JAARV || kind == JRARV || kind == JDARV || kind == JCVAV ||
         kind == JCAVF;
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
  return word0 + (dbl ? 2 * f.iofld : f.iofld);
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

template <typename T>
int moveArray(bool put, int idtab, int iarec, int word0, const Field& f, std::span<T> arr,
              int ndim, int& nval) {
  constexpr int step = sizeof(T) / 4;  // words per element
  const int fs = fieldStart(word0, f);
  const bool variable = isVariableKind(f.kind);
  VarHeader h;
  int count = f.lafld;
  int first = fs;
  if (variable) {
    h = readHeader(f.kind, fs);
    count = h.count();
    first = fs + step * h.h2;
  }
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
  if (dsCheckLevel() >= 3) {
    if (variable) {
      if (nval < 0 || nval > h.h0) lengthError(-104, nval, 0, h.h0, idtab, f.id);
    } else if (nval < 1 || nval > f.lafld) {
      lengthError(-104, nval, 1, f.lafld, idtab, f.id);
    }
  }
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
  const int fs = fieldStart(word0, f);
  int d = f.lsfld;
  int first = fs;
  VarHeader h;
  if (f.kind == JCVAV) {
    h = readHeader(f.kind, fs);
    d = h.count();
    first = fs + h.h2;
  }
  int& nchar = *a.nchar;
  if (!put) {
    const int nw = (d - 1) / 4 + 1;
    const int take = std::min(nw, a.cval.empty() ? 0 : (static_cast<int>(a.cval.size()) - 1) / 4 + 1);
    requireInBlock(first, take);
    UNPK4C(a.cval, std::span<const int>(dsIA() + first, static_cast<std::size_t>(take)), take);
    nchar = d;
    return word0;
  }
  if (dsCheckLevel() >= 3) {
    if (f.kind == JCVAV) {
      if (nchar < 0 || nchar > h.h0) lengthError(-106, nchar, 0, h.h0, idtab, f.id);
    } else if (nchar < 1 || nchar > f.lsfld) {
      lengthError(-106, nchar, 1, f.lsfld, idtab, f.id);
    }
  }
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
  PACK4C(std::span<int>(dsIA() + first, static_cast<std::size_t>(nw)), given, nw);
  return word0;
}

int moveTextArray(bool put, int idtab, int word0, const Field& f, const DsxArg& a) {
  const int fs = fieldStart(word0, f);
  const int w = (f.lsfld - 1) / 4 + 1;
  int count = f.lafld;
  int first = fs;
  VarHeader h;
  if (f.kind == JCAVF) {
    h = readHeader(f.kind, fs);
    count = h.count();
    first = fs + h.h2;
  }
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
  if (dsCheckLevel() >= 3) {
    if (nchar < 1 || nchar > f.lsfld) lengthError(-106, nchar, 1, f.lsfld, idtab, f.id);
    if (f.kind == JCAVF) {
      if (nval < 0 || nval > h.h0) lengthError(-104, nval, 0, h.h0, idtab, f.id);
    } else if (nval < 1 || nval > f.lafld) {
      lengthError(-104, nval, 1, f.lafld, idtab, f.id);
    }
  }
  const int n = std::max(0, std::min({a.ndim, nval, room}));
  if (f.kind == JCAVF) writeCurrentLength(f.kind, fs, n);
  if (n > 0) requireInBlock(first, static_cast<long long>(n) * w);
  const std::size_t nc = static_cast<std::size_t>(std::max(nchar, 0));
  for (int i = 0; i < n; ++i) {
    FText e = a.carr.element(i);
    const std::string_view given(e.data(), std::min(e.size(), nc));
    // Each element is rewritten whole, blank-filled after its text.
    PACK4C(std::span<int>(dsIA() + first + w * i, static_cast<std::size_t>(w)), given, w);
  }
  return word0;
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
      if (classOfKind(kind) != a.cls || (requiredClass != 0 && !isVariableKind(kind)))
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
    switch (a.cls) {
      case cI: case cR: case cD:
        word0 = moveScalar(put, idtab, iarec, word0, f, a);
        break;
      case cIA:
        word0 = moveArray<int>(put, idtab, iarec, word0, f, a.iarr, a.ndim, *a.nval);
        break;
      case cRA:
        word0 = moveArray<float>(put, idtab, iarec, word0, f, a.rarr, a.ndim, *a.nval);
        break;
      case cDA:
        word0 = moveArray<double>(put, idtab, iarec, word0, f, a.darr, a.ndim, *a.nval);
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
  constexpr int step = sizeof(T) / 4;
  const int fs = fieldStart(word0, f);
  const VarHeader h = readHeader(f.kind, fs);
  count = h.count();
  if (first < 0 || first >= count) return;
  const int n = static_cast<int>(std::min<long long>(static_cast<long long>(values.size()), count - first));
  const int base = fs + step * (h.h2 + first);
  requireInBlock(base, static_cast<long long>(n) * step);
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
  const VarHeader h = readHeader(f.kind, fieldStart(word0, f));
  allocated = h.h0;
  current = h.h1;
}

// ---- the entries ----

void DSXI1(int jxxx, int idtab, int iarec, int idfld1, int& ival1) {
  const DsxArg args[] = {argI(idfld1, ival1)};
  dsxxxx(jxxx, idtab, iarec, 1, args);
}

void DSXI2(int jxxx, int idtab, int iarec, int idfld1, int& ival1, int idfld2, int& ival2) {
  const DsxArg args[] = {argI(idfld1, ival1), argI(idfld2, ival2)};
  dsxxxx(jxxx, idtab, iarec, 2, args);
}

void DSXI3(int jxxx, int idtab, int iarec, int idfld1, int& ival1, int idfld2, int& ival2,
           int idfld3, int& ival3) {
  const DsxArg args[] = {argI(idfld1, ival1), argI(idfld2, ival2), argI(idfld3, ival3)};
  dsxxxx(jxxx, idtab, iarec, 3, args);
}

void DSXI4(int jxxx, int idtab, int iarec, int idfld1, int& ival1, int idfld2, int& ival2,
           int idfld3, int& ival3, int idfld4, int& ival4) {
  const DsxArg args[] = {argI(idfld1, ival1), argI(idfld2, ival2), argI(idfld3, ival3),
                         argI(idfld4, ival4)};
  dsxxxx(jxxx, idtab, iarec, 4, args);
}

void DSXI5(int jxxx, int idtab, int iarec, int idfld1, int& ival1, int idfld2, int& ival2,
           int idfld3, int& ival3, int idfld4, int& ival4, int idfld5, int& ival5) {
  const DsxArg args[] = {argI(idfld1, ival1), argI(idfld2, ival2), argI(idfld3, ival3),
                         argI(idfld4, ival4), argI(idfld5, ival5)};
  dsxxxx(jxxx, idtab, iarec, 5, args);
}

void DSXI6(int jxxx, int idtab, int iarec, int idfld1, int& ival1, int idfld2, int& ival2,
           int idfld3, int& ival3, int idfld4, int& ival4, int idfld5, int& ival5,
           int idfld6, int& ival6) {
  const DsxArg args[] = {argI(idfld1, ival1), argI(idfld2, ival2), argI(idfld3, ival3),
                         argI(idfld4, ival4), argI(idfld5, ival5), argI(idfld6, ival6)};
  dsxxxx(jxxx, idtab, iarec, 6, args);
}

void DSXIA1(int jxxx, int idtab, int iarec,
            int idfld1, std::span<int> iarr1, int ndim1, int& nval1) {
  const DsxArg args[] = {argIA(idfld1, iarr1, ndim1, nval1)};
  dsxxxx(jxxx, idtab, iarec, 7, args);
}

void DSXIA2(int jxxx, int idtab, int iarec,
            int idfld1, std::span<int> iarr1, int ndim1, int& nval1,
            int idfld2, std::span<int> iarr2, int ndim2, int& nval2) {
  const DsxArg args[] = {argIA(idfld1, iarr1, ndim1, nval1),
                         argIA(idfld2, iarr2, ndim2, nval2)};
  dsxxxx(jxxx, idtab, iarec, 8, args);
}

void DSXIA3(int jxxx, int idtab, int iarec,
            int idfld1, std::span<int> iarr1, int ndim1, int& nval1,
            int idfld2, std::span<int> iarr2, int ndim2, int& nval2,
            int idfld3, std::span<int> iarr3, int ndim3, int& nval3) {
  const DsxArg args[] = {argIA(idfld1, iarr1, ndim1, nval1), argIA(idfld2, iarr2, ndim2, nval2),
                         argIA(idfld3, iarr3, ndim3, nval3)};
  dsxxxx(jxxx, idtab, iarec, 9, args);
}

void DSXIA4(int jxxx, int idtab, int iarec,
            int idfld1, std::span<int> iarr1, int ndim1, int& nval1,
            int idfld2, std::span<int> iarr2, int ndim2, int& nval2,
            int idfld3, std::span<int> iarr3, int ndim3, int& nval3,
            int idfld4, std::span<int> iarr4, int ndim4, int& nval4) {
  const DsxArg args[] = {argIA(idfld1, iarr1, ndim1, nval1), argIA(idfld2, iarr2, ndim2, nval2),
                         argIA(idfld3, iarr3, ndim3, nval3),
                         argIA(idfld4, iarr4, ndim4, nval4)};
  dsxxxx(jxxx, idtab, iarec, 10, args);
}

void DSXIA5(int jxxx, int idtab, int iarec,
            int idfld1, std::span<int> iarr1, int ndim1, int& nval1,
            int idfld2, std::span<int> iarr2, int ndim2, int& nval2,
            int idfld3, std::span<int> iarr3, int ndim3, int& nval3,
            int idfld4, std::span<int> iarr4, int ndim4, int& nval4,
            int idfld5, std::span<int> iarr5, int ndim5, int& nval5) {
  const DsxArg args[] = {argIA(idfld1, iarr1, ndim1, nval1), argIA(idfld2, iarr2, ndim2, nval2),
                         argIA(idfld3, iarr3, ndim3, nval3), argIA(idfld4, iarr4, ndim4, nval4),
                         argIA(idfld5, iarr5, ndim5, nval5)};
  dsxxxx(jxxx, idtab, iarec, 11, args);
}

void DSXIA6(int jxxx, int idtab, int iarec,
            int idfld1, std::span<int> iarr1, int ndim1, int& nval1,
            int idfld2, std::span<int> iarr2, int ndim2, int& nval2,
            int idfld3, std::span<int> iarr3, int ndim3, int& nval3,
            int idfld4, std::span<int> iarr4, int ndim4, int& nval4,
            int idfld5, std::span<int> iarr5, int ndim5, int& nval5,
            int idfld6, std::span<int> iarr6, int ndim6, int& nval6) {
  const DsxArg args[] = {argIA(idfld1, iarr1, ndim1, nval1), argIA(idfld2, iarr2, ndim2, nval2),
                         argIA(idfld3, iarr3, ndim3, nval3), argIA(idfld4, iarr4, ndim4, nval4),
                         argIA(idfld5, iarr5, ndim5, nval5),
                         argIA(idfld6, iarr6, ndim6, nval6)};
  dsxxxx(jxxx, idtab, iarec, 12, args);
}

void DSXR1(int jxxx, int idtab, int iarec, int idfld1, float& rval1) {
  const DsxArg args[] = {argR(idfld1, rval1)};
  dsxxxx(jxxx, idtab, iarec, 13, args);
}

void DSXR2(int jxxx, int idtab, int iarec, int idfld1, float& rval1, int idfld2, float& rval2) {
  const DsxArg args[] = {argR(idfld1, rval1), argR(idfld2, rval2)};
  dsxxxx(jxxx, idtab, iarec, 14, args);
}

void DSXR3(int jxxx, int idtab, int iarec, int idfld1, float& rval1, int idfld2, float& rval2,
           int idfld3, float& rval3) {
  const DsxArg args[] = {argR(idfld1, rval1), argR(idfld2, rval2), argR(idfld3, rval3)};
  dsxxxx(jxxx, idtab, iarec, 15, args);
}

void DSXR4(int jxxx, int idtab, int iarec, int idfld1, float& rval1, int idfld2, float& rval2,
           int idfld3, float& rval3, int idfld4, float& rval4) {
  const DsxArg args[] = {argR(idfld1, rval1), argR(idfld2, rval2), argR(idfld3, rval3),
                         argR(idfld4, rval4)};
  dsxxxx(jxxx, idtab, iarec, 16, args);
}

void DSXR5(int jxxx, int idtab, int iarec, int idfld1, float& rval1, int idfld2, float& rval2,
           int idfld3, float& rval3, int idfld4, float& rval4, int idfld5, float& rval5) {
  const DsxArg args[] = {argR(idfld1, rval1), argR(idfld2, rval2), argR(idfld3, rval3),
                         argR(idfld4, rval4), argR(idfld5, rval5)};
  dsxxxx(jxxx, idtab, iarec, 17, args);
}

void DSXR6(int jxxx, int idtab, int iarec, int idfld1, float& rval1, int idfld2, float& rval2,
           int idfld3, float& rval3, int idfld4, float& rval4, int idfld5, float& rval5,
           int idfld6, float& rval6) {
  const DsxArg args[] = {argR(idfld1, rval1), argR(idfld2, rval2), argR(idfld3, rval3),
                         argR(idfld4, rval4), argR(idfld5, rval5), argR(idfld6, rval6)};
  dsxxxx(jxxx, idtab, iarec, 18, args);
}

void DSXRA1(int jxxx, int idtab, int iarec,
            int idfld1, std::span<float> rarr1, int ndim1, int& nval1) {
  const DsxArg args[] = {argRA(idfld1, rarr1, ndim1, nval1)};
  dsxxxx(jxxx, idtab, iarec, 19, args);
}

void DSXRA2(int jxxx, int idtab, int iarec,
            int idfld1, std::span<float> rarr1, int ndim1, int& nval1,
            int idfld2, std::span<float> rarr2, int ndim2, int& nval2) {
  const DsxArg args[] = {argRA(idfld1, rarr1, ndim1, nval1),
                         argRA(idfld2, rarr2, ndim2, nval2)};
  dsxxxx(jxxx, idtab, iarec, 20, args);
}

void DSXRA3(int jxxx, int idtab, int iarec,
            int idfld1, std::span<float> rarr1, int ndim1, int& nval1,
            int idfld2, std::span<float> rarr2, int ndim2, int& nval2,
            int idfld3, std::span<float> rarr3, int ndim3, int& nval3) {
  const DsxArg args[] = {argRA(idfld1, rarr1, ndim1, nval1), argRA(idfld2, rarr2, ndim2, nval2),
                         argRA(idfld3, rarr3, ndim3, nval3)};
  dsxxxx(jxxx, idtab, iarec, 21, args);
}

void DSXRA4(int jxxx, int idtab, int iarec,
            int idfld1, std::span<float> rarr1, int ndim1, int& nval1,
            int idfld2, std::span<float> rarr2, int ndim2, int& nval2,
            int idfld3, std::span<float> rarr3, int ndim3, int& nval3,
            int idfld4, std::span<float> rarr4, int ndim4, int& nval4) {
  const DsxArg args[] = {argRA(idfld1, rarr1, ndim1, nval1), argRA(idfld2, rarr2, ndim2, nval2),
                         argRA(idfld3, rarr3, ndim3, nval3),
                         argRA(idfld4, rarr4, ndim4, nval4)};
  dsxxxx(jxxx, idtab, iarec, 22, args);
}

void DSXRA5(int jxxx, int idtab, int iarec,
            int idfld1, std::span<float> rarr1, int ndim1, int& nval1,
            int idfld2, std::span<float> rarr2, int ndim2, int& nval2,
            int idfld3, std::span<float> rarr3, int ndim3, int& nval3,
            int idfld4, std::span<float> rarr4, int ndim4, int& nval4,
            int idfld5, std::span<float> rarr5, int ndim5, int& nval5) {
  const DsxArg args[] = {argRA(idfld1, rarr1, ndim1, nval1), argRA(idfld2, rarr2, ndim2, nval2),
                         argRA(idfld3, rarr3, ndim3, nval3), argRA(idfld4, rarr4, ndim4, nval4),
                         argRA(idfld5, rarr5, ndim5, nval5)};
  dsxxxx(jxxx, idtab, iarec, 23, args);
}

void DSXRA6(int jxxx, int idtab, int iarec,
            int idfld1, std::span<float> rarr1, int ndim1, int& nval1,
            int idfld2, std::span<float> rarr2, int ndim2, int& nval2,
            int idfld3, std::span<float> rarr3, int ndim3, int& nval3,
            int idfld4, std::span<float> rarr4, int ndim4, int& nval4,
            int idfld5, std::span<float> rarr5, int ndim5, int& nval5,
            int idfld6, std::span<float> rarr6, int ndim6, int& nval6) {
  const DsxArg args[] = {argRA(idfld1, rarr1, ndim1, nval1), argRA(idfld2, rarr2, ndim2, nval2),
                         argRA(idfld3, rarr3, ndim3, nval3), argRA(idfld4, rarr4, ndim4, nval4),
                         argRA(idfld5, rarr5, ndim5, nval5),
                         argRA(idfld6, rarr6, ndim6, nval6)};
  dsxxxx(jxxx, idtab, iarec, 24, args);
}

void DSXC1(int jxxx, int idtab, int iarec, int idfld1, FText cval1, int& nchar1) {
  const DsxArg args[] = {argC(idfld1, cval1, nchar1)};
  dsxxxx(jxxx, idtab, iarec, 25, args);
}

void DSXC2(int jxxx, int idtab, int iarec, int idfld1, FText cval1, int& nchar1,
           int idfld2, FText cval2, int& nchar2) {
  const DsxArg args[] = {argC(idfld1, cval1, nchar1), argC(idfld2, cval2, nchar2)};
  dsxxxx(jxxx, idtab, iarec, 26, args);
}

void DSXC3(int jxxx, int idtab, int iarec, int idfld1, FText cval1, int& nchar1,
           int idfld2, FText cval2, int& nchar2, int idfld3, FText cval3, int& nchar3) {
  const DsxArg args[] = {argC(idfld1, cval1, nchar1), argC(idfld2, cval2, nchar2),
                         argC(idfld3, cval3, nchar3)};
  dsxxxx(jxxx, idtab, iarec, 27, args);
}

void DSXC4(int jxxx, int idtab, int iarec, int idfld1, FText cval1, int& nchar1,
           int idfld2, FText cval2, int& nchar2, int idfld3, FText cval3, int& nchar3,
           int idfld4, FText cval4, int& nchar4) {
  const DsxArg args[] = {argC(idfld1, cval1, nchar1), argC(idfld2, cval2, nchar2),
                         argC(idfld3, cval3, nchar3), argC(idfld4, cval4, nchar4)};
  dsxxxx(jxxx, idtab, iarec, 28, args);
}

void DSXC5(int jxxx, int idtab, int iarec, int idfld1, FText cval1, int& nchar1,
           int idfld2, FText cval2, int& nchar2, int idfld3, FText cval3, int& nchar3,
           int idfld4, FText cval4, int& nchar4, int idfld5, FText cval5, int& nchar5) {
  const DsxArg args[] = {argC(idfld1, cval1, nchar1), argC(idfld2, cval2, nchar2),
                         argC(idfld3, cval3, nchar3), argC(idfld4, cval4, nchar4),
                         argC(idfld5, cval5, nchar5)};
  dsxxxx(jxxx, idtab, iarec, 29, args);
}

void DSXC6(int jxxx, int idtab, int iarec, int idfld1, FText cval1, int& nchar1,
           int idfld2, FText cval2, int& nchar2, int idfld3, FText cval3, int& nchar3,
           int idfld4, FText cval4, int& nchar4, int idfld5, FText cval5, int& nchar5,
           int idfld6, FText cval6, int& nchar6) {
  const DsxArg args[] = {argC(idfld1, cval1, nchar1), argC(idfld2, cval2, nchar2),
                         argC(idfld3, cval3, nchar3), argC(idfld4, cval4, nchar4),
                         argC(idfld5, cval5, nchar5), argC(idfld6, cval6, nchar6)};
  dsxxxx(jxxx, idtab, iarec, 30, args);
}

void DSXCA1(int jxxx, int idtab, int iarec,
            int idfld1, TextArray carr1, int ndim1, int& nval1, int& nchar1) {
  const DsxArg args[] = {argCA(idfld1, carr1, ndim1, nval1, nchar1)};
  dsxxxx(jxxx, idtab, iarec, 31, args);
}

void DSXCA2(int jxxx, int idtab, int iarec,
            int idfld1, TextArray carr1, int ndim1, int& nval1, int& nchar1,
            int idfld2, TextArray carr2, int ndim2, int& nval2, int& nchar2) {
  const DsxArg args[] = {argCA(idfld1, carr1, ndim1, nval1, nchar1),
                         argCA(idfld2, carr2, ndim2, nval2, nchar2)};
  dsxxxx(jxxx, idtab, iarec, 32, args);
}

void DSXCA3(int jxxx, int idtab, int iarec,
            int idfld1, TextArray carr1, int ndim1, int& nval1, int& nchar1,
            int idfld2, TextArray carr2, int ndim2, int& nval2, int& nchar2,
            int idfld3, TextArray carr3, int ndim3, int& nval3, int& nchar3) {
  const DsxArg args[] = {argCA(idfld1, carr1, ndim1, nval1, nchar1),
                         argCA(idfld2, carr2, ndim2, nval2, nchar2),
                         argCA(idfld3, carr3, ndim3, nval3, nchar3)};
  dsxxxx(jxxx, idtab, iarec, 33, args);
}

void DSXCA4(int jxxx, int idtab, int iarec,
            int idfld1, TextArray carr1, int ndim1, int& nval1, int& nchar1,
            int idfld2, TextArray carr2, int ndim2, int& nval2, int& nchar2,
            int idfld3, TextArray carr3, int ndim3, int& nval3, int& nchar3,
            int idfld4, TextArray carr4, int ndim4, int& nval4, int& nchar4) {
  const DsxArg args[] = {argCA(idfld1, carr1, ndim1, nval1, nchar1),
                         argCA(idfld2, carr2, ndim2, nval2, nchar2),
                         argCA(idfld3, carr3, ndim3, nval3, nchar3),
                         argCA(idfld4, carr4, ndim4, nval4, nchar4)};
  dsxxxx(jxxx, idtab, iarec, 34, args);
}

void DSXCA5(int jxxx, int idtab, int iarec,
            int idfld1, TextArray carr1, int ndim1, int& nval1, int& nchar1,
            int idfld2, TextArray carr2, int ndim2, int& nval2, int& nchar2,
            int idfld3, TextArray carr3, int ndim3, int& nval3, int& nchar3,
            int idfld4, TextArray carr4, int ndim4, int& nval4, int& nchar4,
            int idfld5, TextArray carr5, int ndim5, int& nval5, int& nchar5) {
  const DsxArg args[] = {argCA(idfld1, carr1, ndim1, nval1, nchar1),
                         argCA(idfld2, carr2, ndim2, nval2, nchar2),
                         argCA(idfld3, carr3, ndim3, nval3, nchar3),
                         argCA(idfld4, carr4, ndim4, nval4, nchar4),
                         argCA(idfld5, carr5, ndim5, nval5, nchar5)};
  dsxxxx(jxxx, idtab, iarec, 35, args);
}

void DSXCA6(int jxxx, int idtab, int iarec,
            int idfld1, TextArray carr1, int ndim1, int& nval1, int& nchar1,
            int idfld2, TextArray carr2, int ndim2, int& nval2, int& nchar2,
            int idfld3, TextArray carr3, int ndim3, int& nval3, int& nchar3,
            int idfld4, TextArray carr4, int ndim4, int& nval4, int& nchar4,
            int idfld5, TextArray carr5, int ndim5, int& nval5, int& nchar5,
            int idfld6, TextArray carr6, int ndim6, int& nval6, int& nchar6) {
  const DsxArg args[] = {argCA(idfld1, carr1, ndim1, nval1, nchar1),
                         argCA(idfld2, carr2, ndim2, nval2, nchar2),
                         argCA(idfld3, carr3, ndim3, nval3, nchar3),
                         argCA(idfld4, carr4, ndim4, nval4, nchar4),
                         argCA(idfld5, carr5, ndim5, nval5, nchar5),
                         argCA(idfld6, carr6, ndim6, nval6, nchar6)};
  dsxxxx(jxxx, idtab, iarec, 36, args);
}

void DSXD1(int jxxx, int idtab, int iarec, int idfld1, double& dval1) {
  const DsxArg args[] = {argD(idfld1, dval1)};
  dsxxxx(jxxx, idtab, iarec, 37, args);
}

void DSXD2(int jxxx, int idtab, int iarec, int idfld1, double& dval1, int idfld2, double& dval2) {
  const DsxArg args[] = {argD(idfld1, dval1), argD(idfld2, dval2)};
  dsxxxx(jxxx, idtab, iarec, 38, args);
}

void DSXD3(int jxxx, int idtab, int iarec, int idfld1, double& dval1, int idfld2, double& dval2,
           int idfld3, double& dval3) {
  const DsxArg args[] = {argD(idfld1, dval1), argD(idfld2, dval2), argD(idfld3, dval3)};
  dsxxxx(jxxx, idtab, iarec, 39, args);
}

void DSXD4(int jxxx, int idtab, int iarec, int idfld1, double& dval1, int idfld2, double& dval2,
           int idfld3, double& dval3, int idfld4, double& dval4) {
  const DsxArg args[] = {argD(idfld1, dval1), argD(idfld2, dval2), argD(idfld3, dval3),
                         argD(idfld4, dval4)};
  dsxxxx(jxxx, idtab, iarec, 40, args);
}

void DSXD5(int jxxx, int idtab, int iarec, int idfld1, double& dval1, int idfld2, double& dval2,
           int idfld3, double& dval3, int idfld4, double& dval4, int idfld5, double& dval5) {
  const DsxArg args[] = {argD(idfld1, dval1), argD(idfld2, dval2), argD(idfld3, dval3),
                         argD(idfld4, dval4), argD(idfld5, dval5)};
  dsxxxx(jxxx, idtab, iarec, 41, args);
}

void DSXD6(int jxxx, int idtab, int iarec, int idfld1, double& dval1, int idfld2, double& dval2,
           int idfld3, double& dval3, int idfld4, double& dval4, int idfld5, double& dval5,
           int idfld6, double& dval6) {
  const DsxArg args[] = {argD(idfld1, dval1), argD(idfld2, dval2), argD(idfld3, dval3),
                         argD(idfld4, dval4), argD(idfld5, dval5), argD(idfld6, dval6)};
  dsxxxx(jxxx, idtab, iarec, 42, args);
}

void DSXDA1(int jxxx, int idtab, int iarec,
            int idfld1, std::span<double> darr1, int ndim1, int& nval1) {
  const DsxArg args[] = {argDA(idfld1, darr1, ndim1, nval1)};
  dsxxxx(jxxx, idtab, iarec, 43, args);
}

void DSXDA2(int jxxx, int idtab, int iarec,
            int idfld1, std::span<double> darr1, int ndim1, int& nval1,
            int idfld2, std::span<double> darr2, int ndim2, int& nval2) {
  const DsxArg args[] = {argDA(idfld1, darr1, ndim1, nval1),
                         argDA(idfld2, darr2, ndim2, nval2)};
  dsxxxx(jxxx, idtab, iarec, 44, args);
}

void DSXDA3(int jxxx, int idtab, int iarec,
            int idfld1, std::span<double> darr1, int ndim1, int& nval1,
            int idfld2, std::span<double> darr2, int ndim2, int& nval2,
            int idfld3, std::span<double> darr3, int ndim3, int& nval3) {
  const DsxArg args[] = {argDA(idfld1, darr1, ndim1, nval1), argDA(idfld2, darr2, ndim2, nval2),
                         argDA(idfld3, darr3, ndim3, nval3)};
  dsxxxx(jxxx, idtab, iarec, 45, args);
}

void DSXDA4(int jxxx, int idtab, int iarec,
            int idfld1, std::span<double> darr1, int ndim1, int& nval1,
            int idfld2, std::span<double> darr2, int ndim2, int& nval2,
            int idfld3, std::span<double> darr3, int ndim3, int& nval3,
            int idfld4, std::span<double> darr4, int ndim4, int& nval4) {
  const DsxArg args[] = {argDA(idfld1, darr1, ndim1, nval1), argDA(idfld2, darr2, ndim2, nval2),
                         argDA(idfld3, darr3, ndim3, nval3),
                         argDA(idfld4, darr4, ndim4, nval4)};
  dsxxxx(jxxx, idtab, iarec, 46, args);
}

void DSXDA5(int jxxx, int idtab, int iarec,
            int idfld1, std::span<double> darr1, int ndim1, int& nval1,
            int idfld2, std::span<double> darr2, int ndim2, int& nval2,
            int idfld3, std::span<double> darr3, int ndim3, int& nval3,
            int idfld4, std::span<double> darr4, int ndim4, int& nval4,
            int idfld5, std::span<double> darr5, int ndim5, int& nval5) {
  const DsxArg args[] = {argDA(idfld1, darr1, ndim1, nval1), argDA(idfld2, darr2, ndim2, nval2),
                         argDA(idfld3, darr3, ndim3, nval3), argDA(idfld4, darr4, ndim4, nval4),
                         argDA(idfld5, darr5, ndim5, nval5)};
  dsxxxx(jxxx, idtab, iarec, 47, args);
}

void DSXDA6(int jxxx, int idtab, int iarec,
            int idfld1, std::span<double> darr1, int ndim1, int& nval1,
            int idfld2, std::span<double> darr2, int ndim2, int& nval2,
            int idfld3, std::span<double> darr3, int ndim3, int& nval3,
            int idfld4, std::span<double> darr4, int ndim4, int& nval4,
            int idfld5, std::span<double> darr5, int ndim5, int& nval5,
            int idfld6, std::span<double> darr6, int ndim6, int& nval6) {
  const DsxArg args[] = {argDA(idfld1, darr1, ndim1, nval1), argDA(idfld2, darr2, ndim2, nval2),
                         argDA(idfld3, darr3, ndim3, nval3), argDA(idfld4, darr4, ndim4, nval4),
                         argDA(idfld5, darr5, ndim5, nval5),
                         argDA(idfld6, darr6, ndim6, nval6)};
  dsxxxx(jxxx, idtab, iarec, 48, args);
}

void DSXM49(int jxxx, int idtab, int iarec, int idfld1, int& ival1, int idfld2, int& ival2,
            int idfld3, int& ival3, int idfld4, std::span<int> iarr4, int ndim4, int& nval4) {
  const DsxArg args[] = {argI(idfld1, ival1), argI(idfld2, ival2), argI(idfld3, ival3),
                         argIA(idfld4, iarr4, ndim4, nval4)};
  dsxxxx(jxxx, idtab, iarec, 49, args);
}

void DSXM50(int jxxx, int idtab, int iarec, int idfld1, int& ival1, int idfld2, int& ival2,
            int idfld3, int& ival3, int idfld4, float& rval4, int idfld5, float& rval5,
            int idfld6, float& rval6) {
  const DsxArg args[] = {argI(idfld1, ival1), argI(idfld2, ival2), argI(idfld3, ival3),
                         argR(idfld4, rval4), argR(idfld5, rval5), argR(idfld6, rval6)};
  dsxxxx(jxxx, idtab, iarec, 50, args);
}

void DSXM51(int jxxx, int idtab, int iarec, int idfld1, int& ival1, int idfld2, int& ival2,
            int idfld3, int& ival3, int idfld4, std::span<float> rarr4, int ndim4, int& nval4) {
  const DsxArg args[] = {argI(idfld1, ival1), argI(idfld2, ival2), argI(idfld3, ival3),
                         argRA(idfld4, rarr4, ndim4, nval4)};
  dsxxxx(jxxx, idtab, iarec, 51, args);
}

void DSXM52(int jxxx, int idtab, int iarec, int idfld1, int& ival1, int idfld2, int& ival2,
            int idfld3, int& ival3, int idfld4, FText cval4, int& nchar4,
            int idfld5, FText cval5, int& nchar5) {
  const DsxArg args[] = {argI(idfld1, ival1), argI(idfld2, ival2), argI(idfld3, ival3),
                         argC(idfld4, cval4, nchar4), argC(idfld5, cval5, nchar5)};
  dsxxxx(jxxx, idtab, iarec, 52, args);
}

void DSXM53(int jxxx, int idtab, int iarec,
            int idfld1, std::span<int> iarr1, int ndim1, int& nval1, int idfld2, float& rval2,
            int idfld3, float& rval3, int idfld4, float& rval4) {
  const DsxArg args[] = {argIA(idfld1, iarr1, ndim1, nval1), argR(idfld2, rval2),
                         argR(idfld3, rval3), argR(idfld4, rval4)};
  dsxxxx(jxxx, idtab, iarec, 53, args);
}

void DSXM54(int jxxx, int idtab, int iarec,
            int idfld1, std::span<int> iarr1, int ndim1, int& nval1,
            int idfld2, std::span<float> rarr2, int ndim2, int& nval2) {
  const DsxArg args[] = {argIA(idfld1, iarr1, ndim1, nval1),
                         argRA(idfld2, rarr2, ndim2, nval2)};
  dsxxxx(jxxx, idtab, iarec, 54, args);
}

void DSXM55(int jxxx, int idtab, int iarec,
            int idfld1, std::span<int> iarr1, int ndim1, int& nval1,
            int idfld2, FText cval2, int& nchar2, int idfld3, FText cval3, int& nchar3) {
  const DsxArg args[] = {argIA(idfld1, iarr1, ndim1, nval1), argC(idfld2, cval2, nchar2),
                         argC(idfld3, cval3, nchar3)};
  dsxxxx(jxxx, idtab, iarec, 55, args);
}

void DSXM56(int jxxx, int idtab, int iarec, int idfld1, float& rval1, int idfld2, float& rval2,
            int idfld3, float& rval3, int idfld4, std::span<float> rarr4, int ndim4, int& nval4) {
  const DsxArg args[] = {argR(idfld1, rval1), argR(idfld2, rval2), argR(idfld3, rval3),
                         argRA(idfld4, rarr4, ndim4, nval4)};
  dsxxxx(jxxx, idtab, iarec, 56, args);
}

void DSXM57(int jxxx, int idtab, int iarec, int idfld1, float& rval1, int idfld2, float& rval2,
            int idfld3, float& rval3, int idfld4, FText cval4, int& nchar4,
            int idfld5, FText cval5, int& nchar5) {
  const DsxArg args[] = {argR(idfld1, rval1), argR(idfld2, rval2), argR(idfld3, rval3),
                         argC(idfld4, cval4, nchar4), argC(idfld5, cval5, nchar5)};
  dsxxxx(jxxx, idtab, iarec, 57, args);
}

void DSXM58(int jxxx, int idtab, int iarec,
            int idfld1, std::span<float> rarr1, int ndim1, int& nval1,
            int idfld2, FText cval2, int& nchar2, int idfld3, FText cval3, int& nchar3) {
  const DsxArg args[] = {argRA(idfld1, rarr1, ndim1, nval1), argC(idfld2, cval2, nchar2),
                         argC(idfld3, cval3, nchar3)};
  dsxxxx(jxxx, idtab, iarec, 58, args);
}

void DSXM59(int jxxx, int idtab, int iarec, int idfld1, int& ival1, int idfld2, int& ival2,
            int idfld3, std::span<int> iarr3, int ndim3, int& nval3, int idfld4, float& rval4) {
  const DsxArg args[] = {argI(idfld1, ival1), argI(idfld2, ival2),
                         argIA(idfld3, iarr3, ndim3, nval3), argR(idfld4, rval4)};
  dsxxxx(jxxx, idtab, iarec, 59, args);
}

void DSXM60(int jxxx, int idtab, int iarec, int idfld1, int& ival1, int idfld2, int& ival2,
            int idfld3, std::span<int> iarr3, int ndim3, int& nval3,
            int idfld4, std::span<float> rarr4, int ndim4, int& nval4) {
  const DsxArg args[] = {argI(idfld1, ival1), argI(idfld2, ival2),
                         argIA(idfld3, iarr3, ndim3, nval3),
                         argRA(idfld4, rarr4, ndim4, nval4)};
  dsxxxx(jxxx, idtab, iarec, 60, args);
}

void DSXM61(int jxxx, int idtab, int iarec, int idfld1, int& ival1, int idfld2, int& ival2,
            int idfld3, std::span<int> iarr3, int ndim3, int& nval3,
            int idfld4, FText cval4, int& nchar4) {
  const DsxArg args[] = {argI(idfld1, ival1), argI(idfld2, ival2),
                         argIA(idfld3, iarr3, ndim3, nval3), argC(idfld4, cval4, nchar4)};
  dsxxxx(jxxx, idtab, iarec, 61, args);
}

void DSXM62(int jxxx, int idtab, int iarec, int idfld1, int& ival1, int idfld2, int& ival2,
            int idfld3, float& rval3, int idfld4, std::span<float> rarr4, int ndim4, int& nval4) {
  const DsxArg args[] = {argI(idfld1, ival1), argI(idfld2, ival2), argR(idfld3, rval3),
                         argRA(idfld4, rarr4, ndim4, nval4)};
  dsxxxx(jxxx, idtab, iarec, 62, args);
}

void DSXM63(int jxxx, int idtab, int iarec, int idfld1, int& ival1, int idfld2, int& ival2,
            int idfld3, float& rval3, int idfld4, FText cval4, int& nchar4) {
  const DsxArg args[] = {argI(idfld1, ival1), argI(idfld2, ival2), argR(idfld3, rval3),
                         argC(idfld4, cval4, nchar4)};
  dsxxxx(jxxx, idtab, iarec, 63, args);
}

void DSXM64(int jxxx, int idtab, int iarec, int idfld1, int& ival1, int idfld2, int& ival2,
            int idfld3, std::span<float> rarr3, int ndim3, int& nval3,
            int idfld4, FText cval4, int& nchar4) {
  const DsxArg args[] = {argI(idfld1, ival1), argI(idfld2, ival2),
                         argRA(idfld3, rarr3, ndim3, nval3), argC(idfld4, cval4, nchar4)};
  dsxxxx(jxxx, idtab, iarec, 64, args);
}

void DSXM65(int jxxx, int idtab, int iarec,
            int idfld1, std::span<int> iarr1, int ndim1, int& nval1, int idfld2, float& rval2,
            int idfld3, std::span<float> rarr3, int ndim3, int& nval3) {
  const DsxArg args[] = {argIA(idfld1, iarr1, ndim1, nval1), argR(idfld2, rval2),
                         argRA(idfld3, rarr3, ndim3, nval3)};
  dsxxxx(jxxx, idtab, iarec, 65, args);
}

void DSXM66(int jxxx, int idtab, int iarec,
            int idfld1, std::span<int> iarr1, int ndim1, int& nval1, int idfld2, float& rval2,
            int idfld3, FText cval3, int& nchar3) {
  const DsxArg args[] = {argIA(idfld1, iarr1, ndim1, nval1), argR(idfld2, rval2),
                         argC(idfld3, cval3, nchar3)};
  dsxxxx(jxxx, idtab, iarec, 66, args);
}

void DSXM67(int jxxx, int idtab, int iarec,
            int idfld1, std::span<int> iarr1, int ndim1, int& nval1,
            int idfld2, std::span<float> rarr2, int ndim2, int& nval2,
            int idfld3, FText cval3, int& nchar3) {
  const DsxArg args[] = {argIA(idfld1, iarr1, ndim1, nval1), argRA(idfld2, rarr2, ndim2, nval2),
                         argC(idfld3, cval3, nchar3)};
  dsxxxx(jxxx, idtab, iarec, 67, args);
}

void DSXM68(int jxxx, int idtab, int iarec, int idfld1, float& rval1,
            int idfld2, std::span<float> rarr2, int ndim2, int& nval2,
            int idfld3, FText cval3, int& nchar3) {
  const DsxArg args[] = {argR(idfld1, rval1), argRA(idfld2, rarr2, ndim2, nval2),
                         argC(idfld3, cval3, nchar3)};
  dsxxxx(jxxx, idtab, iarec, 68, args);
}

void DSXM69(int jxxx, int idtab, int iarec, int idfld1, int& ival1,
            int idfld2, std::span<int> iarr2, int ndim2, int& nval2, int idfld3, float& rval3,
            int idfld4, std::span<float> rarr4, int ndim4, int& nval4) {
  const DsxArg args[] = {argI(idfld1, ival1), argIA(idfld2, iarr2, ndim2, nval2),
                         argR(idfld3, rval3), argRA(idfld4, rarr4, ndim4, nval4)};
  dsxxxx(jxxx, idtab, iarec, 69, args);
}

void DSXM70(int jxxx, int idtab, int iarec, int idfld1, int& ival1,
            int idfld2, std::span<int> iarr2, int ndim2, int& nval2, int idfld3, float& rval3,
            int idfld4, FText cval4, int& nchar4) {
  const DsxArg args[] = {argI(idfld1, ival1), argIA(idfld2, iarr2, ndim2, nval2),
                         argR(idfld3, rval3), argC(idfld4, cval4, nchar4)};
  dsxxxx(jxxx, idtab, iarec, 70, args);
}

void DSXM71(int jxxx, int idtab, int iarec, int idfld1, int& ival1,
            int idfld2, std::span<int> iarr2, int ndim2, int& nval2,
            int idfld3, std::span<float> rarr3, int ndim3, int& nval3,
            int idfld4, FText cval4, int& nchar4) {
  const DsxArg args[] = {argI(idfld1, ival1), argIA(idfld2, iarr2, ndim2, nval2),
                         argRA(idfld3, rarr3, ndim3, nval3), argC(idfld4, cval4, nchar4)};
  dsxxxx(jxxx, idtab, iarec, 71, args);
}

void DSXM72(int jxxx, int idtab, int iarec, int idfld1, int& ival1, int idfld2, float& rval2,
            int idfld3, std::span<float> rarr3, int ndim3, int& nval3,
            int idfld4, FText cval4, int& nchar4) {
  const DsxArg args[] = {argI(idfld1, ival1), argR(idfld2, rval2),
                         argRA(idfld3, rarr3, ndim3, nval3), argC(idfld4, cval4, nchar4)};
  dsxxxx(jxxx, idtab, iarec, 72, args);
}

void DSXM73(int jxxx, int idtab, int iarec,
            int idfld1, std::span<int> iarr1, int ndim1, int& nval1, int idfld2, float& rval2,
            int idfld3, std::span<float> rarr3, int ndim3, int& nval3,
            int idfld4, FText cval4, int& nchar4) {
  const DsxArg args[] = {argIA(idfld1, iarr1, ndim1, nval1), argR(idfld2, rval2),
                         argRA(idfld3, rarr3, ndim3, nval3), argC(idfld4, cval4, nchar4)};
  dsxxxx(jxxx, idtab, iarec, 73, args);
}

}  // namespace wr
