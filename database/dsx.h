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
// (-41, -42, -84, -102, -103, -104, -106 and those of the record and table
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

// ---- the 73 entries (entry number: classes of its field positions) ----
// 1: I
void DSXI1(int jxxx, int idtab, int iarec, int idfld1, int& ival1);
// 2: I I
void DSXI2(int jxxx, int idtab, int iarec, int idfld1, int& ival1, int idfld2, int& ival2);
// 3: I I I
void DSXI3(int jxxx, int idtab, int iarec, int idfld1, int& ival1, int idfld2, int& ival2,
           int idfld3, int& ival3);
// 4: I I I I
void DSXI4(int jxxx, int idtab, int iarec, int idfld1, int& ival1, int idfld2, int& ival2,
           int idfld3, int& ival3, int idfld4, int& ival4);
// 5: I I I I I
void DSXI5(int jxxx, int idtab, int iarec, int idfld1, int& ival1, int idfld2, int& ival2,
           int idfld3, int& ival3, int idfld4, int& ival4, int idfld5, int& ival5);
// 6: I I I I I I
void DSXI6(int jxxx, int idtab, int iarec, int idfld1, int& ival1, int idfld2, int& ival2,
           int idfld3, int& ival3, int idfld4, int& ival4, int idfld5, int& ival5,
           int idfld6, int& ival6);
// 7: IA
void DSXIA1(int jxxx, int idtab, int iarec,
            int idfld1, std::span<int> iarr1, int ndim1, int& nval1);
// 8: IA IA
void DSXIA2(int jxxx, int idtab, int iarec,
            int idfld1, std::span<int> iarr1, int ndim1, int& nval1,
            int idfld2, std::span<int> iarr2, int ndim2, int& nval2);
// 9: IA IA IA
void DSXIA3(int jxxx, int idtab, int iarec,
            int idfld1, std::span<int> iarr1, int ndim1, int& nval1,
            int idfld2, std::span<int> iarr2, int ndim2, int& nval2,
            int idfld3, std::span<int> iarr3, int ndim3, int& nval3);
// 10: IA IA IA IA
void DSXIA4(int jxxx, int idtab, int iarec,
            int idfld1, std::span<int> iarr1, int ndim1, int& nval1,
            int idfld2, std::span<int> iarr2, int ndim2, int& nval2,
            int idfld3, std::span<int> iarr3, int ndim3, int& nval3,
            int idfld4, std::span<int> iarr4, int ndim4, int& nval4);
// 11: IA IA IA IA IA
void DSXIA5(int jxxx, int idtab, int iarec,
            int idfld1, std::span<int> iarr1, int ndim1, int& nval1,
            int idfld2, std::span<int> iarr2, int ndim2, int& nval2,
            int idfld3, std::span<int> iarr3, int ndim3, int& nval3,
            int idfld4, std::span<int> iarr4, int ndim4, int& nval4,
            int idfld5, std::span<int> iarr5, int ndim5, int& nval5);
// 12: IA IA IA IA IA IA
void DSXIA6(int jxxx, int idtab, int iarec,
            int idfld1, std::span<int> iarr1, int ndim1, int& nval1,
            int idfld2, std::span<int> iarr2, int ndim2, int& nval2,
            int idfld3, std::span<int> iarr3, int ndim3, int& nval3,
            int idfld4, std::span<int> iarr4, int ndim4, int& nval4,
            int idfld5, std::span<int> iarr5, int ndim5, int& nval5,
            int idfld6, std::span<int> iarr6, int ndim6, int& nval6);
// 13: R
void DSXR1(int jxxx, int idtab, int iarec, int idfld1, float& rval1);
// 14: R R
void DSXR2(int jxxx, int idtab, int iarec, int idfld1, float& rval1, int idfld2, float& rval2);
// 15: R R R
void DSXR3(int jxxx, int idtab, int iarec, int idfld1, float& rval1, int idfld2, float& rval2,
           int idfld3, float& rval3);
// 16: R R R R
void DSXR4(int jxxx, int idtab, int iarec, int idfld1, float& rval1, int idfld2, float& rval2,
           int idfld3, float& rval3, int idfld4, float& rval4);
// 17: R R R R R
void DSXR5(int jxxx, int idtab, int iarec, int idfld1, float& rval1, int idfld2, float& rval2,
           int idfld3, float& rval3, int idfld4, float& rval4, int idfld5, float& rval5);
// 18: R R R R R R
void DSXR6(int jxxx, int idtab, int iarec, int idfld1, float& rval1, int idfld2, float& rval2,
           int idfld3, float& rval3, int idfld4, float& rval4, int idfld5, float& rval5,
           int idfld6, float& rval6);
// 19: RA
void DSXRA1(int jxxx, int idtab, int iarec,
            int idfld1, std::span<float> rarr1, int ndim1, int& nval1);
// 20: RA RA
void DSXRA2(int jxxx, int idtab, int iarec,
            int idfld1, std::span<float> rarr1, int ndim1, int& nval1,
            int idfld2, std::span<float> rarr2, int ndim2, int& nval2);
// 21: RA RA RA
void DSXRA3(int jxxx, int idtab, int iarec,
            int idfld1, std::span<float> rarr1, int ndim1, int& nval1,
            int idfld2, std::span<float> rarr2, int ndim2, int& nval2,
            int idfld3, std::span<float> rarr3, int ndim3, int& nval3);
// 22: RA RA RA RA
void DSXRA4(int jxxx, int idtab, int iarec,
            int idfld1, std::span<float> rarr1, int ndim1, int& nval1,
            int idfld2, std::span<float> rarr2, int ndim2, int& nval2,
            int idfld3, std::span<float> rarr3, int ndim3, int& nval3,
            int idfld4, std::span<float> rarr4, int ndim4, int& nval4);
// 23: RA RA RA RA RA
void DSXRA5(int jxxx, int idtab, int iarec,
            int idfld1, std::span<float> rarr1, int ndim1, int& nval1,
            int idfld2, std::span<float> rarr2, int ndim2, int& nval2,
            int idfld3, std::span<float> rarr3, int ndim3, int& nval3,
            int idfld4, std::span<float> rarr4, int ndim4, int& nval4,
            int idfld5, std::span<float> rarr5, int ndim5, int& nval5);
// 24: RA RA RA RA RA RA
void DSXRA6(int jxxx, int idtab, int iarec,
            int idfld1, std::span<float> rarr1, int ndim1, int& nval1,
            int idfld2, std::span<float> rarr2, int ndim2, int& nval2,
            int idfld3, std::span<float> rarr3, int ndim3, int& nval3,
            int idfld4, std::span<float> rarr4, int ndim4, int& nval4,
            int idfld5, std::span<float> rarr5, int ndim5, int& nval5,
            int idfld6, std::span<float> rarr6, int ndim6, int& nval6);
// 25: C
void DSXC1(int jxxx, int idtab, int iarec, int idfld1, FText cval1, int& nchar1);
// 26: C C
void DSXC2(int jxxx, int idtab, int iarec, int idfld1, FText cval1, int& nchar1,
           int idfld2, FText cval2, int& nchar2);
// 27: C C C
void DSXC3(int jxxx, int idtab, int iarec, int idfld1, FText cval1, int& nchar1,
           int idfld2, FText cval2, int& nchar2, int idfld3, FText cval3, int& nchar3);
// 28: C C C C
void DSXC4(int jxxx, int idtab, int iarec, int idfld1, FText cval1, int& nchar1,
           int idfld2, FText cval2, int& nchar2, int idfld3, FText cval3, int& nchar3,
           int idfld4, FText cval4, int& nchar4);
// 29: C C C C C
void DSXC5(int jxxx, int idtab, int iarec, int idfld1, FText cval1, int& nchar1,
           int idfld2, FText cval2, int& nchar2, int idfld3, FText cval3, int& nchar3,
           int idfld4, FText cval4, int& nchar4, int idfld5, FText cval5, int& nchar5);
// 30: C C C C C C
void DSXC6(int jxxx, int idtab, int iarec, int idfld1, FText cval1, int& nchar1,
           int idfld2, FText cval2, int& nchar2, int idfld3, FText cval3, int& nchar3,
           int idfld4, FText cval4, int& nchar4, int idfld5, FText cval5, int& nchar5,
           int idfld6, FText cval6, int& nchar6);
// 31: CA
void DSXCA1(int jxxx, int idtab, int iarec,
            int idfld1, TextArray carr1, int ndim1, int& nval1, int& nchar1);
// 32: CA CA
void DSXCA2(int jxxx, int idtab, int iarec,
            int idfld1, TextArray carr1, int ndim1, int& nval1, int& nchar1,
            int idfld2, TextArray carr2, int ndim2, int& nval2, int& nchar2);
// 33: CA CA CA
void DSXCA3(int jxxx, int idtab, int iarec,
            int idfld1, TextArray carr1, int ndim1, int& nval1, int& nchar1,
            int idfld2, TextArray carr2, int ndim2, int& nval2, int& nchar2,
            int idfld3, TextArray carr3, int ndim3, int& nval3, int& nchar3);
// 34: CA CA CA CA
void DSXCA4(int jxxx, int idtab, int iarec,
            int idfld1, TextArray carr1, int ndim1, int& nval1, int& nchar1,
            int idfld2, TextArray carr2, int ndim2, int& nval2, int& nchar2,
            int idfld3, TextArray carr3, int ndim3, int& nval3, int& nchar3,
            int idfld4, TextArray carr4, int ndim4, int& nval4, int& nchar4);
// 35: CA CA CA CA CA
void DSXCA5(int jxxx, int idtab, int iarec,
            int idfld1, TextArray carr1, int ndim1, int& nval1, int& nchar1,
            int idfld2, TextArray carr2, int ndim2, int& nval2, int& nchar2,
            int idfld3, TextArray carr3, int ndim3, int& nval3, int& nchar3,
            int idfld4, TextArray carr4, int ndim4, int& nval4, int& nchar4,
            int idfld5, TextArray carr5, int ndim5, int& nval5, int& nchar5);
// 36: CA CA CA CA CA CA
void DSXCA6(int jxxx, int idtab, int iarec,
            int idfld1, TextArray carr1, int ndim1, int& nval1, int& nchar1,
            int idfld2, TextArray carr2, int ndim2, int& nval2, int& nchar2,
            int idfld3, TextArray carr3, int ndim3, int& nval3, int& nchar3,
            int idfld4, TextArray carr4, int ndim4, int& nval4, int& nchar4,
            int idfld5, TextArray carr5, int ndim5, int& nval5, int& nchar5,
            int idfld6, TextArray carr6, int ndim6, int& nval6, int& nchar6);
// 37: D
void DSXD1(int jxxx, int idtab, int iarec, int idfld1, double& dval1);
// 38: D D
void DSXD2(int jxxx, int idtab, int iarec, int idfld1, double& dval1, int idfld2, double& dval2);
// 39: D D D
void DSXD3(int jxxx, int idtab, int iarec, int idfld1, double& dval1, int idfld2, double& dval2,
           int idfld3, double& dval3);
// 40: D D D D
void DSXD4(int jxxx, int idtab, int iarec, int idfld1, double& dval1, int idfld2, double& dval2,
           int idfld3, double& dval3, int idfld4, double& dval4);
// 41: D D D D D
void DSXD5(int jxxx, int idtab, int iarec, int idfld1, double& dval1, int idfld2, double& dval2,
           int idfld3, double& dval3, int idfld4, double& dval4, int idfld5, double& dval5);
// 42: D D D D D D
void DSXD6(int jxxx, int idtab, int iarec, int idfld1, double& dval1, int idfld2, double& dval2,
           int idfld3, double& dval3, int idfld4, double& dval4, int idfld5, double& dval5,
           int idfld6, double& dval6);
// 43: DA
void DSXDA1(int jxxx, int idtab, int iarec,
            int idfld1, std::span<double> darr1, int ndim1, int& nval1);
// 44: DA DA
void DSXDA2(int jxxx, int idtab, int iarec,
            int idfld1, std::span<double> darr1, int ndim1, int& nval1,
            int idfld2, std::span<double> darr2, int ndim2, int& nval2);
// 45: DA DA DA
void DSXDA3(int jxxx, int idtab, int iarec,
            int idfld1, std::span<double> darr1, int ndim1, int& nval1,
            int idfld2, std::span<double> darr2, int ndim2, int& nval2,
            int idfld3, std::span<double> darr3, int ndim3, int& nval3);
// 46: DA DA DA DA
void DSXDA4(int jxxx, int idtab, int iarec,
            int idfld1, std::span<double> darr1, int ndim1, int& nval1,
            int idfld2, std::span<double> darr2, int ndim2, int& nval2,
            int idfld3, std::span<double> darr3, int ndim3, int& nval3,
            int idfld4, std::span<double> darr4, int ndim4, int& nval4);
// 47: DA DA DA DA DA
void DSXDA5(int jxxx, int idtab, int iarec,
            int idfld1, std::span<double> darr1, int ndim1, int& nval1,
            int idfld2, std::span<double> darr2, int ndim2, int& nval2,
            int idfld3, std::span<double> darr3, int ndim3, int& nval3,
            int idfld4, std::span<double> darr4, int ndim4, int& nval4,
            int idfld5, std::span<double> darr5, int ndim5, int& nval5);
// 48: DA DA DA DA DA DA
void DSXDA6(int jxxx, int idtab, int iarec,
            int idfld1, std::span<double> darr1, int ndim1, int& nval1,
            int idfld2, std::span<double> darr2, int ndim2, int& nval2,
            int idfld3, std::span<double> darr3, int ndim3, int& nval3,
            int idfld4, std::span<double> darr4, int ndim4, int& nval4,
            int idfld5, std::span<double> darr5, int ndim5, int& nval5,
            int idfld6, std::span<double> darr6, int ndim6, int& nval6);
// 49: I I I IA
void DSXM49(int jxxx, int idtab, int iarec, int idfld1, int& ival1, int idfld2, int& ival2,
            int idfld3, int& ival3, int idfld4, std::span<int> iarr4, int ndim4, int& nval4);
// 50: I I I R R R
void DSXM50(int jxxx, int idtab, int iarec, int idfld1, int& ival1, int idfld2, int& ival2,
            int idfld3, int& ival3, int idfld4, float& rval4, int idfld5, float& rval5,
            int idfld6, float& rval6);
// 51: I I I RA
void DSXM51(int jxxx, int idtab, int iarec, int idfld1, int& ival1, int idfld2, int& ival2,
            int idfld3, int& ival3, int idfld4, std::span<float> rarr4, int ndim4, int& nval4);
// 52: I I I C C
void DSXM52(int jxxx, int idtab, int iarec, int idfld1, int& ival1, int idfld2, int& ival2,
            int idfld3, int& ival3, int idfld4, FText cval4, int& nchar4,
            int idfld5, FText cval5, int& nchar5);
// 53: IA R R R
void DSXM53(int jxxx, int idtab, int iarec,
            int idfld1, std::span<int> iarr1, int ndim1, int& nval1, int idfld2, float& rval2,
            int idfld3, float& rval3, int idfld4, float& rval4);
// 54: IA RA
void DSXM54(int jxxx, int idtab, int iarec,
            int idfld1, std::span<int> iarr1, int ndim1, int& nval1,
            int idfld2, std::span<float> rarr2, int ndim2, int& nval2);
// 55: IA C C
void DSXM55(int jxxx, int idtab, int iarec,
            int idfld1, std::span<int> iarr1, int ndim1, int& nval1,
            int idfld2, FText cval2, int& nchar2, int idfld3, FText cval3, int& nchar3);
// 56: R R R RA
void DSXM56(int jxxx, int idtab, int iarec, int idfld1, float& rval1, int idfld2, float& rval2,
            int idfld3, float& rval3, int idfld4, std::span<float> rarr4, int ndim4, int& nval4);
// 57: R R R C C
void DSXM57(int jxxx, int idtab, int iarec, int idfld1, float& rval1, int idfld2, float& rval2,
            int idfld3, float& rval3, int idfld4, FText cval4, int& nchar4,
            int idfld5, FText cval5, int& nchar5);
// 58: RA C C
void DSXM58(int jxxx, int idtab, int iarec,
            int idfld1, std::span<float> rarr1, int ndim1, int& nval1,
            int idfld2, FText cval2, int& nchar2, int idfld3, FText cval3, int& nchar3);
// 59: I I IA R
void DSXM59(int jxxx, int idtab, int iarec, int idfld1, int& ival1, int idfld2, int& ival2,
            int idfld3, std::span<int> iarr3, int ndim3, int& nval3, int idfld4, float& rval4);
// 60: I I IA RA
void DSXM60(int jxxx, int idtab, int iarec, int idfld1, int& ival1, int idfld2, int& ival2,
            int idfld3, std::span<int> iarr3, int ndim3, int& nval3,
            int idfld4, std::span<float> rarr4, int ndim4, int& nval4);
// 61: I I IA C
void DSXM61(int jxxx, int idtab, int iarec, int idfld1, int& ival1, int idfld2, int& ival2,
            int idfld3, std::span<int> iarr3, int ndim3, int& nval3,
            int idfld4, FText cval4, int& nchar4);
// 62: I I R RA
void DSXM62(int jxxx, int idtab, int iarec, int idfld1, int& ival1, int idfld2, int& ival2,
            int idfld3, float& rval3, int idfld4, std::span<float> rarr4, int ndim4, int& nval4);
// 63: I I R C
void DSXM63(int jxxx, int idtab, int iarec, int idfld1, int& ival1, int idfld2, int& ival2,
            int idfld3, float& rval3, int idfld4, FText cval4, int& nchar4);
// 64: I I RA C
void DSXM64(int jxxx, int idtab, int iarec, int idfld1, int& ival1, int idfld2, int& ival2,
            int idfld3, std::span<float> rarr3, int ndim3, int& nval3,
            int idfld4, FText cval4, int& nchar4);
// 65: IA R RA
void DSXM65(int jxxx, int idtab, int iarec,
            int idfld1, std::span<int> iarr1, int ndim1, int& nval1, int idfld2, float& rval2,
            int idfld3, std::span<float> rarr3, int ndim3, int& nval3);
// 66: IA R C
void DSXM66(int jxxx, int idtab, int iarec,
            int idfld1, std::span<int> iarr1, int ndim1, int& nval1, int idfld2, float& rval2,
            int idfld3, FText cval3, int& nchar3);
// 67: IA RA C
void DSXM67(int jxxx, int idtab, int iarec,
            int idfld1, std::span<int> iarr1, int ndim1, int& nval1,
            int idfld2, std::span<float> rarr2, int ndim2, int& nval2,
            int idfld3, FText cval3, int& nchar3);
// 68: R RA C
void DSXM68(int jxxx, int idtab, int iarec, int idfld1, float& rval1,
            int idfld2, std::span<float> rarr2, int ndim2, int& nval2,
            int idfld3, FText cval3, int& nchar3);
// 69: I IA R RA
void DSXM69(int jxxx, int idtab, int iarec, int idfld1, int& ival1,
            int idfld2, std::span<int> iarr2, int ndim2, int& nval2, int idfld3, float& rval3,
            int idfld4, std::span<float> rarr4, int ndim4, int& nval4);
// 70: I IA R C
void DSXM70(int jxxx, int idtab, int iarec, int idfld1, int& ival1,
            int idfld2, std::span<int> iarr2, int ndim2, int& nval2, int idfld3, float& rval3,
            int idfld4, FText cval4, int& nchar4);
// 71: I IA RA C
void DSXM71(int jxxx, int idtab, int iarec, int idfld1, int& ival1,
            int idfld2, std::span<int> iarr2, int ndim2, int& nval2,
            int idfld3, std::span<float> rarr3, int ndim3, int& nval3,
            int idfld4, FText cval4, int& nchar4);
// 72: I R RA C
void DSXM72(int jxxx, int idtab, int iarec, int idfld1, int& ival1, int idfld2, float& rval2,
            int idfld3, std::span<float> rarr3, int ndim3, int& nval3,
            int idfld4, FText cval4, int& nchar4);
// 73: IA R RA C
void DSXM73(int jxxx, int idtab, int iarec,
            int idfld1, std::span<int> iarr1, int ndim1, int& nval1, int idfld2, float& rval2,
            int idfld3, std::span<float> rarr3, int ndim3, int& nval3,
            int idfld4, FText cval4, int& nchar4);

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
