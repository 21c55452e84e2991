// platform/edit_descriptors.h: Fortran-style edit descriptors.
//
// Formats numbers and texts the way a Fortran formatted WRITE does with the
// edit descriptors I, F, E (with a scale factor kP and an exponent width
// Ee), G and A, and reads numbers the way a formatted READ does. The
// message fields, the number formatting routines and the interface-file
// cards rely on these exact forms. A value that does not fit its width is
// shown as w asterisks. An exponent that needs three digits is written
// without the letter E ("1.0+100") when no exponent width is given.
// The reference is gfortran's output (tests/fixtures/edit/): digits are
// the exact binary value correctly rounded (ties to even on the exact
// value), a negative value that rounds to zero keeps its "-", Infinity and
// NaN show as "Infinity", "Inf" or "NaN" when they fit.
//
// Width w = 0 gives the minimal width (I0, F0.d, E0.d, G0.d). An edit that
// cannot be applied (a scale factor out of range, d = 0 for E without a
// positive scale factor, a negative width) gives asterisks. Gw.0 is always
// the exponent form (so only kPGw.0 with k = 1 shows a number).
//
// Stateless; uses no units; no statuses (the read functions return false
// for a field that is not a number).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace wr::edit {

// Iw and Iw.m (m < 0: no minimum digit count; Iw.0 shows 0 as blanks).
std::string I(std::int64_t v, int w, int m = -1);
// Fw.d
std::string F(double v, int w, int d);
// kPEw.d and kPEw.dEe (e = 0: no exponent width given). With scale k <= 0
// the mantissa is 0.(-k zeros)(d+k digits), with k > 0 it is k digits, the
// point and d-k+1 digits; -d < k < d+2.
std::string E(double v, int w, int d, int e = 0, int scale = 0);
// kPGw.d and kPGw.dEe: a value that rounds (to d significant digits) into
// [0.1, 10^d), and zero, is shown as F(w-n).(d-s) followed by n blanks
// (n = 4, or e+2 with Ee; s = digits before the point); others as kPEw.dEe.
// Which of the two forms a value right on a limit (0.95 for G10.1) gets is
// decided in the value's own arithmetic, so a real (float) has its own
// overload: pass a float as a float.
std::string G(double v, int w, int d, int e = 0, int scale = 0);
std::string G(float v, int w, int d, int e = 0, int scale = 0);
// Aw (w < 0: plain A, the whole text): a longer text keeps its first w
// characters, a shorter one is right-justified.
std::string A(std::string_view s, int w = -1);

// One edit descriptor given as text, such as "I5.3", "F7.3", "1PE10.3",
// "E12.4E3", "-1PG12.4", "A" or "A8" (letters in either case, blanks
// ignored, a comma allowed after kP). A scale factor goes only with E and G
// (and 0P with F).
struct Edit {
  char kind = 0;   // 'I', 'F', 'E', 'G' or 'A'
  int w = -1;      // width; -1 for a plain A
  int d = -1;      // decimals (F, E, G) or minimum digits m (I); -1 when absent
  int e = 0;       // exponent digits (E, G); 0 when absent
  int scale = 0;   // k of kP
};
// False when the text is not one such edit.
bool parseEdit(std::string_view text, Edit& edit);
// Formats a real through an F, E or G edit (asterisks for any other kind).
std::string formatReal(const Edit& edit, double v);
std::string formatReal(const Edit& edit, float v);

// Formatted input of an integer field (Iw): blanks are ignored (BN); an
// all-blank field reads 0. False for a field that is not a number.
bool readInt(std::string_view field, std::int64_t& v);
// Formatted input of a real field (Fw.d, Ew.d, Gw.d), blanks ignored (BN):
// without a decimal point the last d digits are decimals; an exponent may
// follow as E, D or Q with an optionally signed number, or as a bare sign
// and number ("1.5+3"). An all-blank field, or one of only a sign or a
// point, reads 0. The result is the correctly rounded value of the field
// (the float overload rounds once, straight to float). A value that rounds
// below the type's smallest magnitude reads as 0, with its sign; false for
// a field that is not a number, for a value beyond the type's range
// (whatever its decimals and exponent; no infinity is read), and for an
// exponent beyond +-9999 once the decimals implied by d are taken off, as
// the reference runtime refuses it. v is left alone on false.
bool readReal(std::string_view field, int d, double& v);
bool readReal(std::string_view field, int d, float& v);

}  // namespace wr::edit
