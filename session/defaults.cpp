// session/defaults.cpp: RSINCD, the program's default settings.
#include "session/defaults.h"

#include <array>
#include <span>
#include <string_view>

#include "database/dalib.h"
#include "fatigue/eflib.h"

namespace wr {
namespace {

// One single setting with its initial value.
struct SettingDefault {
  // Kind tells defineSettings which one of text, integer and real to read; the other two keep
  // their empty or zero defaults.
  enum Kind { kText, kInteger, kReal };
  std::string_view key;
  Kind kind;
  std::string_view text = {};
  int integer = 0;
  float real = 0.0f;
};
constexpr SettingDefault textSetting(std::string_view key, std::string_view value) {
  return {key, SettingDefault::kText, value};
}
// The braces fill the fields in declaration order, so the empty pair stands for text. Reordering
// the fields of SettingDefault means changing these helpers too.
constexpr SettingDefault intSetting(std::string_view key, int value) {
  return {key, SettingDefault::kInteger, {}, value};
}
constexpr SettingDefault realSetting(std::string_view key, float value) {
  return {key, SettingDefault::kReal, {}, 0, value};
}

// The array length follows from the entries, and their order is the order of definition. After a
// failure, the entries below the failing one stay undefined.
constexpr std::array kScalars{
    textSetting("BODY NAME", "COMMON"),
    textSetting("DISPLAY ID RVaS", ""),
    textSetting("DISPLAY ID RVaC", ""),
    textSetting("DISPLAY ID Body", ""),
    textSetting("DISPLAY ID Absc", "Wave Direction"),
    textSetting("DISPLAY ID Plane", "XZ Plane"),
    textSetting("DISPLAY ID Order", "First Order"),
    textSetting("DISPLAY ID 2ndType", "Surface"),
    intSetting("SCRATCH RIF", 0),  // the caller's unit
    intSetting("MULTIPLE BODY", 0),
    intSetting("SMOOTHING", 0),
    intSetting("AVERAGING", 1),
    intSetting("SEA STATE DUR", 21600),
    intSetting("REMOVE MAD", 4),
    intSetting("BODY ON PLOT", 1),
    intSetting("ORDINATE VALUES", 1),
    intSetting("ORDINATE UNITS", 1),
    intSetting("SECOND ORDER FIXED", 1),
    intSetting("SECOND ORDER SUMX", 1),
    intSetting("SECOND ORDER DIFX", 1),
    intSetting("DISPLAY ID DoF", 1),
    intSetting("DISPLAY ID LSeq", 1),
    intSetting("DISPLAY ID USeq", 1),
    intSetting("DISPLAY ID Elem", 11),
    realSetting("TOLER FROUDE", 0.0005f),
    realSetting("RVAR CONTOUR LOW", -1.0f),
    realSetting("RVAR CONTOUR HIGH", 1.0f),
    realSetting("RVAR CONTOUR STEP", 0.2f),
    realSetting("DISPLAY ID Prob", 0.5f),
    realSetting("DISPLAY ID WavDir", 0.0f),
    realSetting("DISPLAY ID WavDi1", 0.0f),
    realSetting("DISPLAY ID WavDi2", 0.0f),
    realSetting("DISPLAY ID WavDi3", 0.0f),
    realSetting("DISPLAY ID WavDi4", 0.0f),
    realSetting("DISPLAY ID Fixval", 1.0f),
    realSetting("STRUCT ORIENT", 0.0f),
};
// Position counted from zero: eight text settings come first, so the first integer has index 8.
// Adding or removing an entry above it stops the build at the assertion until this number is
// adjusted.
constexpr std::size_t kScratchRif = 8;
static_assert(kScalars[kScratchRif].key == "SCRATCH RIF");

// One value for each of the at most 50 data sets.
constexpr int kDataSets = 50;

template <class T, std::size_t N>
constexpr std::array<T, N> filled(T value) {
  std::array<T, N> a{};
  a.fill(value);
  return a;
}

// Returns true on success, so that putArrays can chain the calls with &&.
bool putInts(std::string_view key, std::span<const int> values) {
  int st = 0;
  DAPUIA(key, static_cast<int>(values.size()), values, 1, st);
  return st == 0;
}

bool putReals(std::string_view key, std::span<const float> values) {
  int st = 0;
  DAPURA(key, static_cast<int>(values.size()), values, 1, st);
  return st == 0;
}

// The && chain stops at the first put that fails: the arrays before it are already written, those
// after it are not.
bool putArrays() {
  constexpr auto zeros = filled<int, kDataSets>(0);
  std::array<int, kDataSets> forward = zeros;
  // Only the first data set starts at -1; the other 49 start at 0.
  forward[0] = -1;
  constexpr std::array<int, 10> probabilities{2, 4, 6, 8, 10, 0, 0, 0, 0, 0};
  constexpr std::array<int, 1> speedReduction{0};
  constexpr std::array<float, 5> returnPeriods{1.0f, 5.0f, 10.0f, 50.0f, 100.0f};
  return putInts("MAX_CO_SPEC", zeros) && putInts("MAX_RE_SPEC", zeros) &&
         putInts("MAX_ST_RESP", zeros) && putInts("FORWARD SPEED", forward) &&
         putInts("L_T_PROBABILITY", probabilities) && putInts("SPEED_REDUCT", speedReduction) &&
         putReals("LOWER FREQ", filled<float, kDataSets>(0.1f)) &&
         putReals("UPPER FREQ", filled<float, kDataSets>(1.0f)) &&
         putReals("CHAR LENGTH", filled<float, kDataSets>(1.0f)) &&
         putReals("RETURN PERIOD", returnPeriods);
}

// Defines each setting in turn (blank reset flag); false at the first
// definition that fails (the later ones are not made).
bool defineSettings(std::span<const SettingDefault> settings) {
  // The kind selects the matching define call, and st starts at zero for each setting, so a result
  // never carries over from the one before.
  for (const SettingDefault& s : settings) {
    int st = 0;
    switch (s.kind) {
      case SettingDefault::kText:
        DADFTC(s.key, s.text, " ", st);
        break;
      case SettingDefault::kInteger:
        DADFIC(s.key, s.integer, " ", st);
        break;
      case SettingDefault::kReal:
        DADFRC(s.key, s.real, " ", st);
        break;
    }
    if (st != 0) return false;
  }
  return true;
}

}  // namespace

// A failure of EFINCD is returned with its own status, before any setting here is touched.
void RSINCD(int scratchUnit, int& status) {
  EFINCD(status);
  if (status != 0) return;
  // The table is constant, so the unit goes into a copy. With scratchUnit 17, "SCRATCH RIF" is
  // defined from 17 instead of the 0 in the table, which itself stays unchanged for a later call.
  auto scalars = kScalars;
  scalars[kScratchRif].integer = scratchUnit;
  // The arrays are attempted only when every scalar succeeded; a failure in either group gives 1.
  status = defineSettings(scalars) && putArrays() ? 0 : 1;
}

}  // namespace wr
