// waves/objects/wscommon.h: pieces the wave-spectrum commands share: the
// switch to the common data set, dialog reads, the frequency grid, the
// name of a family member, the row written and the messages every member
// gives alike.
#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fixed_text.h"

namespace wr::wsobj {

inline constexpr int kNameLength = 8;
inline constexpr int kDescrLength = 72;
inline constexpr int kGridPoints = 1001;
inline constexpr std::string_view kAxisLine = "Angular Frequency (rad/s)";
inline constexpr std::string_view kDensityLine = "Energy density ((l**2)*s)";
inline constexpr float kTwoPi = 6.2831855f;

// Makes COMMON current for its lifetime and selects the data set that was
// current before again when it goes.
class InCommon {
 public:
  InCommon();
  ~InCommon();
  InCommon(const InCommon&) = delete;
  InCommon& operator=(const InCommon&) = delete;
  int remembered() const { return dir_; }

 private:
  int dir_ = 1;
};

// Dialog reads: false when the field cannot be read.
bool readText(std::string_view ident, int length, std::string& out);
bool readReal(std::string_view ident, float& value);
// The chosen alternative of an option field (20 characters).
bool readAlternative(std::string_view ident, std::string& out);

// A setting; its value unchanged when missing.
float realSetting(std::string_view key, float fallback);
// "LOWER FREQ" and "UPPER FREQ" of the data set dir.
void frequencyRange(int dir, float& lower, float& upper);
// TFWFRQ filled with the 1001 frequencies of the data set dir.
void fillGrid(int dir);

// Whether a FUN or a DWC row of that name exists in the current data set.
bool funExists(std::string_view name);
bool dwcExists(std::string_view name);
// Refusal of a used name: "Cannot create wave spectrum <name>  The name has
// already been used." (severity 2).
void reportUsedName(std::string_view name);
// Refusal of a spectrum its parameters do not define: "Cannot create wave
// spectrum <name>  <reason>" (severity 2).
inline constexpr std::string_view kNoSpectrum = "Its parameters do not define a spectrum.";
inline constexpr std::string_view kMomentsNotFinite = "Its spectral moments are not finite numbers.";
void reportNoSpectrum(std::string_view name, std::string_view reason = kNoSpectrum);
// Whether the spectral moments m0, m1, m2 and m4 of the n ordinates s at
// the frequencies w (SPMOMS) are finite numbers: a spectrum whose moments
// overflow is not stored.
bool momentsFinite(int n, std::span<const float> w, std::span<const float> s);

// The prefix of a family: the name up to its last non-blank character, at
// most 4 characters.
std::string familyPrefix(std::string_view name);
// Member i of a family: the prefix and the digits of i left-justified in
// the rest of the 8 characters (digits that do not fit are cut).
std::string memberName(std::string_view prefix, int i);
// Text line 1 of a member: the first 25 characters of the description and
// the label (": Tz = "), or the bare label ("Tz =") for a blank description,
// then one blank and the period written in the "Pretty" form of 3 digits.
std::string memberText(std::string_view descr, std::string_view label,
                       std::string_view bareLabel, float period);

// Writes the FUN row (type, description and the two axis lines, scales
// (1, 1), npar parameters) and its n abscissae and ordinates; false when
// the database refused the row.
bool storeFunction(std::string_view name, std::string_view type, std::string_view descr,
                   std::span<const float> par, int n, std::span<const float> x,
                   std::span<const float> y);

// Appends a real in the "Pretty" form of 6 digits after one blank.
void appendReal(float value);

// Hs and Tz of a user spectrum of n points (frq ascending): its densities
// interpolated at 1001 points between its first and last frequency
// (TFWGRD, TFWAMP used); false when their moments are not finite numbers.
bool userMoments(int n, std::span<const float> frq, std::span<const float> dns, float& hs,
                 float& tz);
// The same after sorting the points by frequency (each density with its
// frequency).
bool userSpectrum(int n, std::span<float> frq, std::span<float> dns, float& hs, float& tz);
// TFWAMP 1 and TFWGRD 0, as the user-spectrum routines begin.
void clearUserWork();
// "Name" of a new spectrum (refused when a FUN or a DWC row has it) and
// "Descr"; false when a field cannot be read or the name is used.
bool readNewName(std::string& name, std::string& descr);
// Reads "Freq" and "Dens" (at most 1001) into TFWFRQ and TFWORD: 0 done
// (n the number of densities), -1 a field cannot be read, -2 the columns
// differ in length, -3 a frequency not above 0 or a density below 0 (or
// not a number), -4 "Freq" holds more than 1001 values.
int readUserPoints(int& n);
// The refusal of points that gave -2 or -3, ending with the outcome line.
void reportUserPoints(int problem, std::string_view outcome = "The wave spectrum is not stored");

// Periods a scatter diagram holds, by its kind.
enum class PeriodKind { Tz, T1, Tp };
inline constexpr int kMaxClasses = 25;
// The distinct period classes of a scatter diagram of COMMON, ascending,
// merged within "TOLERANCE TZ" (EFWSGT), and what periods they are; the
// status of EFWSGT.
int periodClasses(std::string_view diagram, std::span<float> tz, int& ntz, PeriodKind& kind);

// True when every value is a finite number.
bool finite(std::initializer_list<float> values);

// ---- evaluators of the parametric types ----
// Each evaluates the type at (a, b) (Hs and period, or alpha and peak
// frequency) into TFWORD on the grid in TFWFRQ and gives the row's
// parameters; false when the arguments define no spectrum (nothing of the
// row is touched).
using Evaluate = std::function<bool(float a, float b, std::vector<float>& par)>;
float gravity();                             // "GRAVITY"
Evaluate gammaEval(float l, float n);        // General Gamma (Hs, Tz)
Evaluate pmEval();                           // Pierson Moskowitz (Hs, Tz)
Evaluate isscEval();                         // ISSC (Hs, T1)
// Jonswap by (Hs, Tz) or by (alpha, peak frequency), kind stored as given.
Evaluate jonswapTzEval(float gam, float sa, float sb, float kind);
Evaluate jonswapAlphaEval(float gam, float sa, float sb, float kind);
// Tz / Tp of the Jonswap shape; 0 when it cannot be evaluated.
float jonswapTzPerTp(float gam, float sa, float sb);
Evaluate torsethaugenEval(int code);         // Torsethaugen (Hs, Tp)
// The WAVESP code of the dialog's "Version": full unless it is not "Full".
int torsethaugenCode(bool& ok);
// Ochi-Hubble of (Hs, Tp, shape) of swell then wind; a and b unused.
Evaluate ochiEval(std::array<float, 6> values);

}  // namespace wr::wsobj
