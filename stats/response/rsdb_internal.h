// stats/response/rsdb_internal.h: what the response routines share: the
// data-set guard, the reading of wave spectra, transfer functions and
// settings, the per-direction response, the counters and the messages.
#pragma once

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

// "S/R <routine>, Call to <callee>, Status = <status>", severity 2.
void reportCall(std::string_view routine, std::string_view callee, int status);

// "General Gamma wave spectrum <name> has parameters that give no
// moments", severity 2.
void reportGammaParameters(std::string_view name);

// Reader of two-dimensional spectra (null when none installed).
DirectionalSpectrumReader& directionalReader();

}  // namespace wr::rsp
