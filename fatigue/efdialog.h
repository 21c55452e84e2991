// fatigue/efdialog.h: the reads and writes of dialog fields that the
// module's editors share: a field as a text of a given length, a real, an
// integer, a value put only when it is above 0, and a refusal.
//
// Every read and put gives the binding's XsStatus (0 done, 1 no such key,
// negative a failure the binding has reported).
// State block: none. Units: none.
#pragma once

#include <string>
#include <string_view>

#include "common/machcon.h"
#include "platform/fixed_text.h"
#include "ui/framework/base/binding.h"

namespace wr {

// The text of a field (an alternative too) blank-padded to length.
inline int efGetText(std::string_view ident, std::string& text, std::size_t length) {
  text.assign(length, ' ');
  int st = 0;
  XSGTXT(ident, FText(text), st);
  return st;
}

inline int efGetReal(std::string_view ident, float& value) {
  int st = 0;
  XSGREA(ident, value, st);
  return st;
}

inline int efGetInt(std::string_view ident, int& value) {
  int st = 0;
  XSGINT(ident, value, st);
  return st;
}

inline int efPutText(std::string_view ident, std::string_view text) {
  int st = 0;
  XSPTXT(ident, text, st);
  return st;
}

inline int efPutAlt(std::string_view ident, std::string_view text) {
  int st = 0;
  XSPALT(ident, text, st);
  return st;
}

inline int efPutReal(std::string_view ident, float value) {
  int st = 0;
  XSPREA(ident, value, st);
  return st;
}

inline int efPutInt(std::string_view ident, int value) {
  int st = 0;
  XSPINT(ident, value, st);
  return st;
}

// A value above the smallest positive real is put into the field; any
// other leaves the field empty (undefined).
inline int efPutPositive(std::string_view ident, float value) {
  int st = 0;
  if (value > RMACHC(1)) {
    XSPREA(ident, value, st);
  } else {
    AIUNDF(ident, st);
  }
  return st;
}

// A refused command: the dialog stays open (status 1) and line mode steps
// back one level so that the value can be typed again.
inline void efRefuse(int& status) {
  AINTRY(1);
  status = 1;
}

}  // namespace wr
