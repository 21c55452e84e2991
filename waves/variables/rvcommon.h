// waves/variables/rvcommon.h: what the response-variable routines share:
// one first- or second-order case held in memory, reading and storing cases
// with their statuses checked, control data, the tolerances and the
// comparison of two frequency grids.
#pragma once

#include <array>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace wr::rv {

inline constexpr int kNameLength = 8;
inline constexpr int kTextLength = 72;
inline constexpr int kTypeLength = 16;
inline constexpr int kMaxDirections = 360;
inline constexpr int kMaxFroude = 10;
inline constexpr int kMaxFrequencies = 1001;
inline constexpr int kMaxPairs = 3600;

// One first-order case (direction, Froude number) or one second-order
// case (two directions, fr1/fr2 pairs); im, re, frq of equal length.
struct Case {
  float dir = 0.0f;
  float dir2 = 0.0f;
  float fws = 0.0f;
  std::vector<float> frq;
  std::vector<float> frq2;
  std::vector<float> re;
  std::vector<float> im;
  int size() const { return static_cast<int>(frq.size()); }
};

struct Control {
  std::string type = std::string(kTypeLength, ' ');
  std::vector<std::string> text = std::vector<std::string>(3, std::string(kTextLength, ' '));
  int complexFlag = 1;
  float depth = 0.0f;
};

std::string name8(std::string_view name);

float tolFreq();
float tolDir();
float tolFroude();

// First order. The getters report through the accessors; quiet switches
// the accessor's messages off (a case that may be missing).
bool getControl(std::string_view name, Control& c);
bool putControl(std::string_view name, Control& c);
bool readCase(std::string_view name, float dir, float fws, Case& c, bool quiet = false);
// Stores the case; false (reported) when the store fails or the case holds
// more than 1001 frequencies.
bool storeCase(std::string_view name, const Case& c);
// Every stored case of the variable, Froude numbers outer and directions
// inner (or the other way round), in the order of first appearance;
// combinations of a direction and a Froude number that are not stored are
// skipped. False when the variable or its lists cannot be read.
bool loadCases(std::string_view name, std::vector<Case>& cases, bool directionsOuter = false);

// Second order (Froude number 0): all pairs (d1, d2) of the distinct first
// directions, d1 outer.
bool getControl2(std::string_view name, Control& c);
bool putControl2(std::string_view name, Control& c);
bool readCase2(std::string_view name, float d1, float d2, Case& c);
bool storeCase2(std::string_view name, Case c);
bool loadCases2(std::string_view name, std::vector<Case>& cases, int& ndir);

// True when both grids have the same length and each frequency lies within
// the tolerance of the other's (second frequencies too when both hold
// them).
bool sameGrid(const Case& a, const Case& b, float tol);

// Control data of a derived variable: the type, the texts (description,
// the given abscissa label, "Amplitude"), the source's complex flag and
// water depth.
Control derivedControl(std::string_view type, std::string_view descr, std::string_view abscissa,
                       const Control& source);

// Every value times the factor; sum += factor × v, element by element (the
// grids checked by the caller).
void scaleCases(std::vector<Case>& cases, float factor);
void addScaled(Case& sum, const Case& v, float factor);
// sum += factor × the variable's case of each case of sum (first order by
// direction and Froude number, second by the two directions); false
// (reported, "Combination terminated") when a case cannot be read or its
// frequencies differ from the sum's by more than tol.
bool addCases(std::vector<Case>& sum, std::string_view name, float factor, bool second, float tol);
// The notice of a variable whose count of directions (or Froude numbers)
// differs from the first variable's, ending "Combination terminated".
void refuseCount(std::string_view line, int count, std::string_view name, int expected);

// The motion matrix (6 × 2n, column-major, real and imaginary part of each
// frequency in turn) gets the case's values in the row of freedom d
// (0-based); a result of 2n values is turned back into a case of the
// shape's grid.
void intoMotionRow(std::vector<float>& matrix, int d, const Case& c);
Case fromResult(const Case& shape, std::span<const float> result);

// Registers the direction in the wave-direction table (text blank,
// probability 0, statistics "NONE") unless it is there; a registered
// direction keeps what it holds.
bool registerDirection(float dir);

// False (reported) when a case at forward speed is among the cases and the
// frequencies of encounter cannot be computed (the settings "GRAVITY" and
// "CHAR LENGTH" of the current data set), so that no derivative is taken
// at the wave frequency instead.
bool encounterAvailable(const std::vector<Case>& cases);

// Emits the lines with severity 2.
void refuse(std::initializer_list<std::string_view> lines);

// Freedom 1..6 of a first-order motion name ("SURGE" ... "YAW"); 0 for any
// other name.
int freedomOf(std::string_view name);

// Reads the specific point of the common data set (data set selected and
// left again); false (reported) when it does not exist.
bool readPoint(std::string_view point, std::array<float, 3>& xyz);
// The motion reference point r = p − "MRP" when the setting gives values,
// else p.
std::array<float, 3> leverArm(std::span<const float> p);
// The transfer row of a point's axis for the lever arm.
std::array<float, 6> axisRow(int axis, const std::array<float, 3>& r);

}  // namespace wr::rv
