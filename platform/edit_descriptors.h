// platform/edit_descriptors.h: Fortran-style edit descriptors.
//
// Formats numbers and texts the way a Fortran formatted WRITE does with the
// edit descriptors I, F, E (with a scale factor kP and an exponent width
// Ee), G and A, and reads numbers the way a formatted READ does. The
// message fields, the number formatting routines and the interface-file
// cards rely on these exact forms. A value that does not fit its width is
// shown as w asterisks. An exponent that needs three digits is written
// without the letter E ("1.0+100") when no exponent width is given.
// The reference is gfortran's output (tests/fixtures/edit/).
//
// Stateless.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace wr::edit {

// Iw and Iw.m (m < 0: no minimum digit count).
std::string I(std::int64_t v, int w, int m = -1);
// Fw.d
std::string F(double v, int w, int d);
// kPEw.d and kPEw.dEe (e = 0: no exponent width given).
std::string E(double v, int w, int d, int e = 0, int scale = 0);
// kPGw.d and kPGw.dEe
std::string G(double v, int w, int d, int e = 0, int scale = 0);
// Aw (w < 0: plain A, the whole text).
std::string A(std::string_view s, int w = -1);

// Formatted input of an integer field (Iw): blanks are ignored (BN); an
// all-blank field reads 0. False for a field that is not a number.
bool readInt(std::string_view field, std::int64_t& v);
// Formatted input of a real field (Fw.d, Ew.d, Gw.d): without a decimal
// point the last d digits are decimals; an exponent may follow with or
// without E/D. An all-blank field reads 0. False when not a number.
bool readReal(std::string_view field, int d, double& v);

}  // namespace wr::edit
