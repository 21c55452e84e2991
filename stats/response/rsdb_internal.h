// stats/response/rsdb_internal.h: what the response routines share: the
// data-set guard, the reading of wave spectra, transfer functions and
// settings, the per-direction response, the counters and the messages.
#pragma once

#include <initializer_list>

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "stats/response/response.h"
#include "stats/response/rspcore.h"

namespace wr::rsp {

constexpr float kTiny = 1.1754944e-38f;
constexpr float kDegToRad = 3.1415927f / 180.0f;

// Remembers the current data set and makes it current again on exit.
class DataSetGuard {
 public:
  DataSetGuard();
  ~DataSetGuard();
  DataSetGuard(const DataSetGuard&) = delete;
  DataSetGuard& operator=(const DataSetGuard&) = delete;
  int saved() const { return saved_; }
  void common() const;   // data set 1
  void restore() const;  // the remembered one

 private:
  int saved_ = 0;
};

std::string name8(std::string_view s);
bool isNone(std::string_view spreading);
bool isDriftType(std::string_view type);

// Control data of a response variable (current data set); status of RSTRCC.
void variableControl(std::string_view name, std::string& type, float& depth, int& status);

// A response variable's type, water depth and the distinct directions
// (degrees) and Froude numbers of its transfer function; false (reported
// by the accessors) when it cannot be read.
struct VariableInfo {
  std::string type;
  float depth = 0;
  std::vector<float> dirs, froude;
  bool drift() const { return isDriftType(type); }
};
bool readVariable(std::string_view name, VariableInfo& v);

// The expected number of contributing headings of a spreading; false
// (reported, severity 2) when the transfer function has a single direction.
bool spreadingHeadings(std::string_view resp, std::span<const float> dirs, int& nexp);
// "WARNING: For the current response variable, the no. of contributing
// headings ...", severity 1.
void reportFewHeadings();
// The counter limit: "Warning: Total number of <what> cannot be more than
// 99999" (severity 2), "<object> using: <label>" and "is not created"
// (severity 0).
void reportLimit(std::string_view what, std::string_view object, std::string_view label);

// A wave spectrum's control data, read in the common data set: first as a
// directional spectrum, else as a function row (which reports a missing
// name). par holds up to 9 parameters.
struct SpectrumInfo {
  std::string name;  // 8 characters
  std::string type;  // 16 characters
  std::array<float, 9> par{};
  int npar = 0;
  bool directional = false;
  bool gamma() const;
  bool user() const;
};
void spectrumControl(std::string_view name, SpectrumInfo& info, int& status);

// The ordinates of a tabulated spectrum (directional ones at the heading)
// in the common data set; a user spectrum resampled onto 1001 points from
// its first to its last abscissa. status non-zero when not found.
void spectrumOrdinates(const SpectrumInfo& info, float headingDeg, int& n, std::span<float> grid,
                       std::span<float> s, int& status);

// "Cannot find wavespectrum:" and the name, severity 1.
void reportMissingSpectrum(std::string_view name);
// The frequency-range check (0.01 at either end); true when consistent.
bool rangeConsistent(int n, std::span<const float> grid, int nf, std::span<const float> wtf);
void reportRange(std::string_view name, int severity);
// True when every value is a finite number; otherwise reports that the
// response moments of resp in the wave spectrum are not finite numbers
// (severity 2), so that nothing is stored for them, and gives false.
bool finiteMoments(std::initializer_list<double> values, std::string_view resp, std::string_view spectrum);

// U/g of a Froude number in the current data set ("GRAVITY", "CHAR
// LENGTH"); status non-zero (reported) when they cannot be read.
float speedOverGravity(float froude, int& status);

float setting(std::string_view key, float fallback);
// The counter of the current data set; false (reported) when it cannot be
// read.
bool readCounter(std::string_view key, int& value);
// false (reported) when the counter could not be written.
bool writeCounter(std::string_view key, int value);

// The response of one direction: R on the grid (tabulated spectra) and the
// moments; General Gamma spectra by the closed form (no ordinates, no m4).
// drift 1 takes re itself (INTMUL) instead of |H|^2. status 0, or
// non-zero (reported) when the General Gamma parameters give no moments.
void oneDirection(const SpectrumInfo& spc, int nf, std::span<const float> wtf,
                  std::span<const float> re, std::span<const float> im, int drift, int n,
                  std::span<const float> grid, std::span<const float> s, float speedOverG,
                  float betaRad, std::span<float> response, ResponseMoments& m, int& status);

// The spreading set up for mainDeg; mirror images allowed when mirror is
// true (cos-power spreading over a half circle only).
void prepareSpreading(std::string_view spreading, float mainDeg, int n,
                      std::span<const float> dirsDeg, bool mirror, SpreadingSetup& setup,
                      int& status);

// Internal status of FastPath::sumFor: the spreading could not be set up.
constexpr int kSpreadingFailed = -77;

// The responses of tabulated spectra for one Froude number: the transfer
// function of each stored direction read once, its squared amplitudes
// carried onto the current grid once, and for each selected direction the
// sum of its weighted directions (DirectionSum, mirror images included as
// for SPRREL), kept while the spectra share the grid. A spectrum then costs
// one pass over its grid whatever the spreading.
struct FastPath {
  struct Tf {
    bool read = false;
    int nf = 0;
    std::vector<float> w, amp, h2;
    int h2Grid = -1;
  };
  struct BetaSum {
    int grid = -1;
    int positive = 0;
    int badRanges = 0;
    DirectionSum sum;
  };
  float froude = 0;
  std::vector<Tf> tf;
  std::vector<BetaSum> beta;
  // The current spectrum: its grid and ordinates.
  int n = 0;
  std::array<float, kRspMaxFrequencies> grid{}, s{};
  std::vector<float> gridUsed, ones = std::vector<float>(kRspMaxFrequencies, 1.0f);
  int gridId = 0;

  // A new Froude number over nd stored and ndir selected directions.
  void newFroude(float fn, int nd, int ndir);
  // The grid of the spectrum just put into n, grid and s: a new one
  // invalidates what was carried onto the old.
  void useGrid();
  // The sum of selected direction id (betaDeg) on the current grid; false
  // when a transfer function could not be read (st its status) or the
  // spreading failed (st kSpreadingFailed).
  bool sumFor(int id, float betaDeg, std::string_view resp, std::string_view spreading, int nd,
              std::span<const float> tfDirs, float speedOverG, float tolDir, int& st);
  // The same for weights already set up (the stored directions whose
  // weight is above kTiny taken); false when a transfer function could not
  // be read (st its status).
  bool sumWith(int id, std::span<const float> weight, std::string_view resp, int nd,
               std::span<const float> tfDirs, float speedOverG, int& st);

 private:
  bool load(std::string_view resp, int i, float dirDeg, int& st);
  std::span<const float> h2(int i);
  bool fold(BetaSum& b, const std::vector<int>& idx, const std::vector<float>& wt,
            const std::vector<float>& dir, std::string_view resp, float speedOverG, int& st);
};
// Work of the runs: 0 response spectra, 1 short-term responses.
FastPath& fastPath(int which);

// The response of one sea state from its (weighted) moments: 0 when |m0|
// and |m2| are both below 1e-15; 2 m0 for a drift force, else 4 sqrt(m0) (0
// for m0 < 0); the period 2 pi sqrt(m0/m2) (0 for a negative ratio).
float seaStateResponse(double m0, double m2, int drift);
float seaStatePeriod(double m0, double m2);

// "S/R <routine>, Call to <callee>, Status = <status>", severity 2.
void reportCall(std::string_view routine, std::string_view callee, int status);

// "General Gamma wave spectrum <name> has parameters that give no
// moments", severity 2.
void reportGammaParameters(std::string_view name);


}  // namespace wr::rsp
