// fatigue/efdialog.h: the reads and writes of dialog fields that the
// module's command routines share: a field as a text of a given length, a
// real, an integer, a value put only when it is above 0, columns of reals
// or integers, lists of names, a refusal, and the report of an action code
// a routine does not serve.
//
// Every read and put of one value gives the binding's XsStatus (0 done, 1
// no such key, negative a failure the binding has reported); the column
// and list routines give true when they succeeded.
// State block: none. Units: none.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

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

// A column of at most max values: a field that is empty (or undefined)
// gives none; false when it cannot be read or holds more than max (the
// binding reports the cut).
bool efGetReals(std::string_view ident, int max, std::vector<float>& values);
bool efGetInts(std::string_view ident, int max, std::vector<int>& values);
bool efPutReals(std::string_view ident, const std::vector<float>& values);
bool efPutInts(std::string_view ident, const std::vector<int>& values);

// The names chosen in a list field, each blank-padded to length, at most
// max; false when the field cannot be read.
bool efGetNames(std::string_view ident, int max, std::size_t length,
                std::vector<std::string>& names);
bool efPutNames(std::string_view ident, const std::vector<std::string>& names);

// The names of the rows of the table of a name field ("FUN.NAM") whose type
// begins with the prefix (all rows for a blank one), in key order, at most
// room of them, each of the given length (EFFLNA).
std::vector<std::string> efListNames(std::string_view field, std::string_view type, int room,
                                     int length);

// Marks the field undefined; status 1 when that fails.
void efMarkUndefined(std::string_view ident, int& status);

// A refusal because nothing is chosen: the text and a blank line, severity
// 2, the line-mode retry, status 1.
void efRefuseNone(std::string_view what, int& status);

// The names chosen in a list field, each of the length, at most 1000;
// false when none is chosen (refused with the text, efRefuseNone) or when
// the field cannot be read (status 1).
bool efSelection(std::string_view ident, std::size_t length, std::string_view none,
                 std::vector<std::string>& names, int& status);

// Puts the names of the functions whose type begins with the prefix into
// the list field (status 1 when the put fails).
void efFillFunctions(std::string_view ident, std::string_view type, int& status);

// Puts the names of all S-N curves, in key order, left-justified, into the
// list field; more than 1000 are reported (severity 2) and the first 1000
// put.
void efFillCurves(std::string_view ident, int& status);

// "Callback to S/R <routine> is illegal. Action code:" and the action code,
// severity 5.
void efReportIllegal(std::string_view routine, std::string_view action);

// The work a routine does for one action code.
struct EfAction {
  std::string_view code;
  void (*work)(int& status);
};
// Sets status 0 and runs the work of the action code (compared whole,
// trailing blanks aside); a code the table lacks is reported as illegal
// for the routine, status 1.
void efServe(std::string_view routine, std::string_view action, std::span<const EfAction> table,
             int& status);

}  // namespace wr
