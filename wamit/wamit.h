// wamit/wamit.h: the import of the numbered output files of one WAMIT run
// into records of the current results interface file, scaled from WAMIT's
// non-dimensional values to dimensional ones.
//
// The import writes, beside the frame the results import writes (IDENT,
// WGLOBDEF, WBODCON, WBODY), the reference records WDRESREF of every wave
// direction and frequency (RWDRES, RWDRS2) and one group of records per
// file: W1EXFORC (.2/.3), W1MATRIX (.1), W1MOTION (.4), W1RPANPR (.5pr),
// WFKPOINT (.fpt), WFLUIDKN and WSURFACE (.6, .7x/.7y/.7z), W2HDRIFT (.8),
// W2WDDMAT (.8BD), W2MDRIFT (.9), W2EXFSUM/W2EXFDIF (.11s/.11d, .12s/.12d,
// .9), W2MOTSUM/W2MOTDIF (.16s/.16d, .9), W2PANSUM/W2PANDIF (.13s/.13d),
// W2FLUSUM/W2FLUDIF (.15s/.15d). The panel pressures of .5p and .5pd, and
// the tank matrices and pressures, go to stores of this module.
//
// Every record consists of 32-bit reals, whole numbers included, its first
// word being its number of words. Directions are kept in radians, angular
// frequencies in rad/s. Tolerances: the direction tolerance is given in
// degrees (setting "TOLER DIR DEG") and the frequency tolerance in rad/s
// ("TOLERANCE FR").
//
// Zero and infinite frequency: a period below zero is the zero-frequency
// limit (frequency 0), a period from 0 up to the frequency tolerance the
// infinite-frequency limit (frequency -1, as the matrix displays take it).
// They have one reference number each, for every direction, made with a
// WDRESREF record of the frequency alone when a line first needs one, so
// that they count in no heading's frequencies (the matrices keep them at
// frequencies 0 and -1); force and motion lines at the limits are not
// read (said once per file).
//
// State block: the scaling constants (RWDIMI), the reference tables
// (RWDIRS, RWFRQS, RWREF1, RWREF2), the panel-pressure and tank stores
// and the tank table; resetWamitForTest(). Units: those the caller passes
// (the results import: 36, 37, 38). Statuses: 0 done, -1 failed (reported
// with "Error detected when transferring" ... "The operation has been
// aborted."), -2 no memory for the panel-pressure store, -10 from RWFILE
// when the exciting forces or the matrices failed.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace wr {

// ---- dimension scaling ----

// Stores water density, characteristic length, wave amplitude, gravity and
// the reference volume of the non-dimensional form of TIRAK.
void RWDIMI(float rho, float length, float amplitude, float gravity, float volume);
// The factors of a conversion ("WAMIT-TO-DIM", "TIRAK-TO-DIM",
// "DIM-TO-TIRAK", "WAMIT-TO-TIRAK") for a quantity ("ADDED-MASS",
// "ADDED-DAMP", "RESTORING", "FORCE", "PRESSURE", "MOTION", "VELOCITY",
// "DRIFT", "FORCE2", "MOTION2", "PRESS2", "ELEV2") at angular frequency
// omega: f[0] translations, f[1] rotations, f[2] rotation-rotation matrix
// terms. The WAMIT length scale is the characteristic length given to
// RWDIMI. Returns false (f[0] = -999999) for a request it does not know,
// or before RWDIMI ran (reported).
bool RWDIMF(std::string_view code, std::string_view quantity, float omega, std::array<float, 3>& f);

// ---- direction and frequency matching ----

// x * 57.295776 for "R2D", x * 0.017453292 for "D2R", else 0.
float RWANGL(std::string_view option, float x);
// The 1-based index of the entry of list[0..n) nearest to x when it is
// within tol (any order of the list); status -1 when none is. mode 1 marks
// a frequency: x below tol gives n + 1 (zero or above) or n + 2 (negative)
// without a search.
void RWBRKT(float x, std::span<const float> list, int n, float tol, int mode, int& index, int& status);
// First-order reference number of a direction (radians) and frequency
// (rad/s): mode 0 both, 1 direction only, otherwise frequency only.
// Reports an unmatched value; status 0 or -1.
void RWMTCH(int mode, float dir, float freq, int& number, float tolDir, float tolFr, int& status);
// Second-order reference number of two directions (degrees) and two
// angular frequencies; status 0 or -1 (not reported).
void RWPAIR(std::array<float, 2> dirsDeg, std::array<float, 2> freqs, int& number, int& status);
// RWREF2(m1, m2, c1, c2) (1-based); status -1 outside the table.
void RWIDX2(int m1, int m2, int c1, int c2, int& number, int& status);
// Makes RWREF2 and writes the second-order reference records, once per
// import. status 0, -1 a record could not be written or the table would
// be too large (reported).
void RWDRS2(int& status);
// The sizes and entries of the first-order tables (for the callers and
// the tests).
int rwDirectionCount();
int rwFrequencyCount();
std::span<const float> rwDirections();
std::span<const float> rwFrequencies();

// ---- the import driver ----

// Scans the open force or motion file on unit and makes the reference
// tables and the first-order reference records; nref and ref (pairs of
// direction, frequency) out. status 0 or -1.
void RWDRES(int unit, float tolDir, float tolFr, int nmax, int& nref, std::vector<float>& ref,
            int& status);

// What RWFILE is given besides the files: the option array (16 entries)
// and the run's constants.
struct RwFileRun {
  char opt = 'N';                  // 'R' reports each file read
  std::array<int, 3> units{36, 37, 38};
  std::vector<int> iop;            // at least 16 entries
  float tolDir = 0.005f, tolFr = 0.001f;
  float rho = 1025.0f, grav = 9.81f, chlen = 1.0f, vol = 1.0f;
  int isum = 0, idif = 0;          // second-order sum and difference families
  int nfq = 1, ndf = 1;            // used only when the tables do not exist
  int ibd = 0;                     // 1: the .8BD steps and the U/V files
  std::array<float, 2> vel{0, 0};  // current or speed components
};
// Converts every selected file prefix + name + extension. npan (out) the
// panels found by the pressure transfers; npt (in and out) the field
// points. status 0, -1 or -10; -1 also when a file's name fits more than
// one file ignoring case (reported where it was opened).
void RWFILE(const RwFileRun& run, std::string_view prefix, std::string_view name, int nref,
            std::span<const float> ref, int& npan, int& npt, int& status);

// Installs RWDRES and RWFILE as the conversion of the results import.
void installWamit();

// ---- stores of the module ----

// One panel pressure of the .5p (W1PANPRE) or .5pd (W1DPANPR) store:
// reference number, K and L (1-based); false when it is not held.
bool rwPanelPressure(std::string_view group, int ref, int k, int l, float& re, float& im);
// The tank table: the number of tanks and a flag per tank (lowest bit set:
// skip). Nothing in the program fills it yet.
void rwSetTanks(std::span<const int> flags);
// A tank matrix element (row mode, column mode, period number, tank, 1):
// added mass and damping; false when it is not held.
bool rwTankMatrix(int i, int j, int period, int tank, float& a, float& b);
// A tank pressure (tank, K, L, heading number, period number); false when
// it is not held.
bool rwTankPressure(int tank, int k, int l, int heading, int period, float& re, float& im);

// For tests: the module as at program start.
void resetWamitForTest();

}  // namespace wr
