// waves/objects/wscommon.cpp: the shared pieces of the wave-spectrum
// commands.
#include "waves/objects/wscommon.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "common/messag.h"
#include "common/numfmt.h"
#include "common/txtlib.h"
#include "database/dalib.h"
#include "fatigue/efaccess.h"
#include "results/schema/rsdatasets.h"
#include "ui/framework/base/binding.h"
#include "waves/grids.h"
#include "waves/rows/funrow.h"
#include "waves/rows/tfwork.h"

namespace wr::wsobj {

namespace {
// Supplies the wave-spectrum commands with input reading, settings, name checks, messages, family
// member names and the storing of functions. Most helpers wrap a library call, giving it a
// blank-filled buffer or padded name and turning its status into a bool. Two of them touch shared
// state: InCommon switches the current results directory for a scope, and fillGrid overwrites the
// frequency grid in TFWORK.
constexpr int kDataSets = 50;
constexpr int kPrefixLength = 4;
constexpr int kDescrInMember = 25;
}  // namespace

// Remembers the current directory before selecting directory 1; the destructor selects the old one
// again. A command holds one as a local, so every early return restores the directory too.
InCommon::InCommon() {
  RSGDIR(dir_);
  int st = 0;
  RSSDIR(1, st);
}

InCommon::~InCommon() {
  int st = 0;
  RSSDIR(dir_, st);
}

// Sizes out before the call because FText wraps the existing string and cannot lengthen it. The
// text keeps its trailing blanks, so users trim or pad it.
bool readText(std::string_view ident, int length, std::string& out) {
  out.assign(static_cast<std::size_t>(length), ' ');
  int st = 0;
  XSGTXT(ident, FText(out), st);
  return st == 0;
}

bool readReal(std::string_view ident, float& value) {
  int st = 0;
  XSGREA(ident, value, st);
  return st == 0;
}

bool readAlternative(std::string_view ident, std::string& out) {
  out.assign(20, ' ');
  int st = 0;
  XSGALT(ident, FText(out), st);
  return st == 0;
}

// The variable passed to DAGERC starts as the fallback, which is thus the result if the call
// leaves it unwritten.
float realSetting(std::string_view key, float fallback) {
  float v = fallback;
  DAGERC(key, v);
  return v;
}

void frequencyRange(int dir, float& lower, float& upper) {
  std::array<float, kDataSets> lo{}, hi{};
  int n = 0, st = 0;
  DAGERA("LOWER FREQ", kDataSets, 1, n, lo, st);
  DAGERA("UPPER FREQ", kDataSets, 1, n, hi, st);
  // Directories count from 1 and are clamped to the table: 0 reads the first entry and 60 the
  // fiftieth.
  const std::size_t k = static_cast<std::size_t>(std::clamp(dir, 1, kDataSets) - 1);
  lower = lo[k];
  upper = hi[k];
}

void fillGrid(int dir) {
  float lower = 0.0f, upper = 0.0f;
  frequencyRange(dir, lower, upper);
  // EQGRID takes the upper limit before the lower one, the reverse of frequencyRange.
  EQGRID(upper, lower, TFWORK().TFWFRQ, kGridPoints);
}

bool funExists(std::string_view name) { return EFEXIS("FUN.NAM", " ", padded(name, kNameLength)); }
bool dwcExists(std::string_view name) { return EFEXIS("DWC.NAM", " ", padded(name, kNameLength)); }

// The name is supplied by MSGFTX after both text lines, to fill the field of dollar signs in the
// first.
void reportUsedName(std::string_view name) {
  MSGPUT("Cannot create wave spectrum $$$$$$$$");
  MSGAPT(2, "The name has already been used.");
  MSGFTX(name);
  MSGUSE(2);
}

void reportNoSpectrum(std::string_view name, std::string_view reason) {
  MSGPUT("Cannot create wave spectrum $$$$$$$$");
  MSGAPT(2, reason);
  MSGFTX(name);
  MSGUSE(2);
}

// Only the four moments decide; hs, tz and eps are received because SPMOMS returns them, but are
// not tested.
bool momentsFinite(int n, std::span<const float> w, std::span<const float> s) {
  float m0 = 0, m1 = 0, m2 = 0, m4 = 0, hs = 0, tz = 0, eps = 0;
  SPMOMS(n, w, w, s, m0, m1, m2, m4, hs, tz, eps);
  return finite({m0, m1, m2, m4});
}

// Keeps at most four characters of the trimmed name, leaving the rest of the key for a member
// number: "WAVES1" gives "WAVE" and "AB" stays "AB".
std::string familyPrefix(std::string_view name) {
  const std::string_view t = trimmedView(name);
  return std::string(t.substr(0, std::min<std::size_t>(t.size(), kPrefixLength)));
}

std::string memberName(std::string_view prefix, int i) {
  // The number gets whatever the prefix leaves free. A prefix that fills the name leaves no room,
  // and then no digits are added.
  const int room = kNameLength - static_cast<int>(prefix.size());
  std::string digits(static_cast<std::size_t>(std::max(room, 0)), ' ');
  int count = 0;
  if (room > 0) TXITOC(i, "Left", FText(digits), room, count);
  return padded(std::string(prefix) + digits, kNameLength);
}

std::string memberText(std::string_view descr, std::string_view label,
                       std::string_view bareLabel, float period) {
  const std::string_view d = trimmedView(descr);
  // A description is cut to 25 characters and followed by label; an empty one is replaced by
  // bareLabel alone. Trimming both parts afterwards leaves exactly one blank before the period.
  std::string line = d.empty() ? std::string(bareLabel)
                               : std::string(d.substr(0, std::min<std::size_t>(d.size(), kDescrInMember))) +
                                     std::string(label);
  std::string value(16, ' ');
  int r = 0;
  TXRTOC(period, "Left", "Pretty", 3, FText(value), 16, r);
  return std::string(trimmedView(line)) + " " + std::string(trimmedView(value));
}

// Puts the definition first and the points second, under the same padded name, and returns true
// only if both succeed. The parameters are copied because the input span is const.
bool storeFunction(std::string_view name, std::string_view type, std::string_view descr,
                   std::span<const float> par, int n, std::span<const float> x,
                   std::span<const float> y) {
  std::string typ = padded(type, 16);
  std::vector<std::string> txt{padded(descr, kDescrLength), padded(kAxisLine, kDescrLength),
                               padded(kDensityLine, kDescrLength)};
  std::array<int, 2> scl{1, 1};
  std::vector<float> p(par.begin(), par.end());
  int npar = static_cast<int>(p.size());
  int st = 0;
  EFFUND("PUT", padded(name, kNameLength), FText(typ), TextArray(std::span<std::string>(txt)), scl,
         npar, p, st);
  if (st != 0) return false;
  EFFUNP(padded(name, kNameLength), n, x, y, st);
  return st == 0;
}

void appendReal(float value) { MSGAPR(1, value, "Pretty", 6); }

// False as soon as one value is infinite or NaN; an empty list gives true.
bool finite(std::initializer_list<float> values) {
  return std::all_of(values.begin(), values.end(), [](float v) { return std::isfinite(v); });
}

}  // namespace wr::wsobj
