// database/dsx.h: typed field access: the 73 entries that store (JPUT) or
// fetch (JGET) one to six fields of one DS record, and the slice access to
// variable-length arrays that the dynamic-array layer builds on.
//
// Every entry takes the operation, the table, the record address and, per
// field position, the field id (JNONE skips the position: it is neither
// checked nor copied) followed by the value arguments of the position's
// class:
//   I  integer or address      int& ival
//   IA integer/address array   std::span<int> iarr, int ndim, int& nval
//   R  real                    float& rval
//   RA real array              std::span<float> rarr, int ndim, int& nval
//   D  double                  double& dval
//   DA double array            std::span<double> darr, int ndim, int& nval
//   C  text                    FText cval, int& nchar
//   CA text array              TextArray carr, int ndim, int& nval, int& nchar
// All entries hand their fields to one common routine, which checks the call
// as far as the check level asks (level 5: operation, table, every field's
// range, kind, class and table, then the record; 2 to 4 the record only),
// marks the record's page (modified for JPUT, use stamp otherwise) and moves
// the values: scalars bit for bit, arrays, texts packed four characters to a
// word, and key fields whose sorted key index it moves in step when the key
// changes.
//
// A record made before a field was added to its table ends before that
// field: a get of it gives zero (a fixed array its declared number of
// zeros, a variable array no elements, a text blanks) and reads no word
// beyond the record; a put of those same values stores nothing, and any
// other put is refused (-105) before a word is written, since the record
// cannot grow where it stands and keeps its address.
//
// JGET of an array copies min(ndim, caller's span size, field count)
// elements and sets nval to the field's count; a text get fills cval (cut or
// blank-padded) and sets nchar to the field's length. Whatever the check
// level, nothing is ever read from or written to a caller's span beyond its
// size. JPUT of a text into a fixed text field (or a text array element)
// blank-fills the rest of the field; JPUT of a variable array or text
// array records as its current length the number of elements actually
// stored, min(ndim, nval, span size).
//
// State block: none that lasts (a key staging area reused by every call).
// Units: none. Statuses: none; every misuse is a DS programming error
// (-41, -42, -84, -102, -103, -104, -105, -106 and those of the record and table
// checks) reported by DSERRO, which ends the program with exit code 1.
#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <string>

#include "platform/fixed_text.h"

namespace wr {

// An array of texts of one declared length, in the caller's storage: either
// one character buffer holding the elements one after the other, or a span
// of std::string whose elements all have that length (the length of the
// first; a shorter element is used at its own size).
class TextArray {
 public:
  TextArray() = default;
  TextArray(std::span<char> chars, int length)
      : chars_(chars), length_(length < 0 ? 0 : length) {}
  TextArray(std::span<std::string> texts)  // NOLINT: implicit on purpose
      : texts_(texts), length_(texts.empty() ? 0 : static_cast<int>(texts[0].size())),
        strings_(true) {}

  // Declared length of each element.
  int length() const { return length_; }
  // Number of elements the caller's storage holds.
  int count() const {
    if (strings_) return static_cast<int>(texts_.size());
    return length_ > 0 ? static_cast<int>(chars_.size() / static_cast<std::size_t>(length_)) : 0;
  }
  // Element i (0-based, i < count()).
  FText element(int i) const {
    if (strings_) {
      std::string& s = texts_[static_cast<std::size_t>(i)];
      return FText(s.data(), std::min(s.size(), static_cast<std::size_t>(length_)));
    }
    return chars_.subspan(static_cast<std::size_t>(i) * static_cast<std::size_t>(length_),
                          static_cast<std::size_t>(length_));
  }

 private:
  std::span<char> chars_;
  std::span<std::string> texts_;
  int length_ = 0;
  bool strings_ = false;
};

// ---- the 73 entries ----
// One table lists them: X(name, entry number, classes of its field
// positions). It declares them here and defines them in dsx.cpp, so that
// every entry has the same shape: void name(int jxxx, int idtab, int iarec,
// then per position n its id idfldn and the value arguments of its class
// (WR_DSX_P_<class>, below), e.g. for DSXM52 (I I I C C):
//   DSXM52(jxxx, idtab, iarec, idfld1, ival1, idfld2, ival2, idfld3, ival3,
//          idfld4, cval4, nchar4, idfld5, cval5, nchar5).
#define WR_DSX_P_I(n) int idfld##n, int& ival##n
#define WR_DSX_P_IA(n) int idfld##n, std::span<int> iarr##n, int ndim##n, int& nval##n
#define WR_DSX_P_R(n) int idfld##n, float& rval##n
#define WR_DSX_P_RA(n) int idfld##n, std::span<float> rarr##n, int ndim##n, int& nval##n
#define WR_DSX_P_D(n) int idfld##n, double& dval##n
#define WR_DSX_P_DA(n) int idfld##n, std::span<double> darr##n, int ndim##n, int& nval##n
#define WR_DSX_P_C(n) int idfld##n, FText cval##n, int& nchar##n
#define WR_DSX_P_CA(n) int idfld##n, TextArray carr##n, int ndim##n, int& nval##n, int& nchar##n

#define WR_DSX_ENTRIES(X)               \
  X(DSXI1, 1, I)                        \
  X(DSXI2, 2, I, I)                     \
  X(DSXI3, 3, I, I, I)                  \
  X(DSXI4, 4, I, I, I, I)               \
  X(DSXI5, 5, I, I, I, I, I)            \
  X(DSXI6, 6, I, I, I, I, I, I)         \
  X(DSXIA1, 7, IA)                      \
  X(DSXIA2, 8, IA, IA)                  \
  X(DSXIA3, 9, IA, IA, IA)              \
  X(DSXIA4, 10, IA, IA, IA, IA)         \
  X(DSXIA5, 11, IA, IA, IA, IA, IA)     \
  X(DSXIA6, 12, IA, IA, IA, IA, IA, IA) \
  X(DSXR1, 13, R)                       \
  X(DSXR2, 14, R, R)                    \
  X(DSXR3, 15, R, R, R)                 \
  X(DSXR4, 16, R, R, R, R)              \
  X(DSXR5, 17, R, R, R, R, R)           \
  X(DSXR6, 18, R, R, R, R, R, R)        \
  X(DSXRA1, 19, RA)                     \
  X(DSXRA2, 20, RA, RA)                 \
  X(DSXRA3, 21, RA, RA, RA)             \
  X(DSXRA4, 22, RA, RA, RA, RA)         \
  X(DSXRA5, 23, RA, RA, RA, RA, RA)     \
  X(DSXRA6, 24, RA, RA, RA, RA, RA, RA) \
  X(DSXC1, 25, C)                       \
  X(DSXC2, 26, C, C)                    \
  X(DSXC3, 27, C, C, C)                 \
  X(DSXC4, 28, C, C, C, C)              \
  X(DSXC5, 29, C, C, C, C, C)           \
  X(DSXC6, 30, C, C, C, C, C, C)        \
  X(DSXCA1, 31, CA)                     \
  X(DSXCA2, 32, CA, CA)                 \
  X(DSXCA3, 33, CA, CA, CA)             \
  X(DSXCA4, 34, CA, CA, CA, CA)         \
  X(DSXCA5, 35, CA, CA, CA, CA, CA)     \
  X(DSXCA6, 36, CA, CA, CA, CA, CA, CA) \
  X(DSXD1, 37, D)                       \
  X(DSXD2, 38, D, D)                    \
  X(DSXD3, 39, D, D, D)                 \
  X(DSXD4, 40, D, D, D, D)              \
  X(DSXD5, 41, D, D, D, D, D)           \
  X(DSXD6, 42, D, D, D, D, D, D)        \
  X(DSXDA1, 43, DA)                     \
  X(DSXDA2, 44, DA, DA)                 \
  X(DSXDA3, 45, DA, DA, DA)             \
  X(DSXDA4, 46, DA, DA, DA, DA)         \
  X(DSXDA5, 47, DA, DA, DA, DA, DA)     \
  X(DSXDA6, 48, DA, DA, DA, DA, DA, DA) \
  X(DSXM49, 49, I, I, I, IA)            \
  X(DSXM50, 50, I, I, I, R, R, R)       \
  X(DSXM51, 51, I, I, I, RA)            \
  X(DSXM52, 52, I, I, I, C, C)          \
  X(DSXM53, 53, IA, R, R, R)            \
  X(DSXM54, 54, IA, RA)                 \
  X(DSXM55, 55, IA, C, C)               \
  X(DSXM56, 56, R, R, R, RA)            \
  X(DSXM57, 57, R, R, R, C, C)          \
  X(DSXM58, 58, RA, C, C)               \
  X(DSXM59, 59, I, I, IA, R)            \
  X(DSXM60, 60, I, I, IA, RA)           \
  X(DSXM61, 61, I, I, IA, C)            \
  X(DSXM62, 62, I, I, R, RA)            \
  X(DSXM63, 63, I, I, R, C)             \
  X(DSXM64, 64, I, I, RA, C)            \
  X(DSXM65, 65, IA, R, RA)              \
  X(DSXM66, 66, IA, R, C)               \
  X(DSXM67, 67, IA, RA, C)              \
  X(DSXM68, 68, R, RA, C)               \
  X(DSXM69, 69, I, IA, R, RA)           \
  X(DSXM70, 70, I, IA, R, C)            \
  X(DSXM71, 71, I, IA, RA, C)           \
  X(DSXM72, 72, I, R, RA, C)            \
  X(DSXM73, 73, IA, R, RA, C)

// Applies M(class, position) to the classes of an entry, comma-separated.
#define WR_DSX_EACH1(M, a) M(a, 1)
#define WR_DSX_EACH2(M, a, b) WR_DSX_EACH1(M, a), M(b, 2)
#define WR_DSX_EACH3(M, a, b, c) WR_DSX_EACH2(M, a, b), M(c, 3)
#define WR_DSX_EACH4(M, a, b, c, d) WR_DSX_EACH3(M, a, b, c), M(d, 4)
#define WR_DSX_EACH5(M, a, b, c, d, e) WR_DSX_EACH4(M, a, b, c, d), M(e, 5)
#define WR_DSX_EACH6(M, a, b, c, d, e, f) WR_DSX_EACH5(M, a, b, c, d, e), M(f, 6)
#define WR_DSX_COUNT(...) WR_DSX_COUNT_(__VA_ARGS__, 6, 5, 4, 3, 2, 1, 0)
#define WR_DSX_COUNT_(a, b, c, d, e, f, n, ...) n
#define WR_DSX_JOIN(a, b) WR_DSX_JOIN_(a, b)
#define WR_DSX_JOIN_(a, b) a##b
#define WR_DSX_EACH(M, ...) WR_DSX_JOIN(WR_DSX_EACH, WR_DSX_COUNT(__VA_ARGS__))(M, __VA_ARGS__)

#define WR_DSX_PARAM(cls, n) WR_DSX_P_##cls(n)
#define WR_DSX_SIGNATURE(name, ...) \
  void name(int jxxx, int idtab, int iarec, WR_DSX_EACH(WR_DSX_PARAM, __VA_ARGS__))
#define WR_DSX_DECLARE(name, entry, ...) WR_DSX_SIGNATURE(name, __VA_ARGS__);
WR_DSX_ENTRIES(WR_DSX_DECLARE)
#undef WR_DSX_DECLARE

// ---- slice access to variable-length arrays (used by the dynamic arrays) ----
// Elements [first, first + values.size()) (first 0-based) of the integer,
// real or double variable-length array field idfld (JIARV/JAARV, JRARV,
// JDARV) of the record: JGET copies them into values, JPUT stores values
// into them; the field's current length does not change. count receives the
// field's current number of elements (H1, or H0 when nothing was stored).
// Only elements inside 0..count-1 are moved; moved receives how many were.
// Checks as the entries make them at the check level (level 5: the table,
// the field's range, kind, class and table; 2 and above the record).
void DSXSLI(int jxxx, int idtab, int iarec, int idfld, int first, std::span<int> values,
            int& count, int& moved);
void DSXSLR(int jxxx, int idtab, int iarec, int idfld, int first, std::span<float> values,
            int& count, int& moved);
void DSXSLD(int jxxx, int idtab, int iarec, int idfld, int first, std::span<double> values,
            int& count, int& moved);

// Allocated (H0) and current (H1, -1 while nothing was stored) length of
// the variable-length field idfld of the record (elements; characters for
// a variable text). Checks as for the slices.
void DSXVLN(int idtab, int iarec, int idfld, int& allocated, int& current);

}  // namespace wr
