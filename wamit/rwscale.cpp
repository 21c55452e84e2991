// wamit/rwscale.cpp: the factors that turn WAMIT's non-dimensional values
// into dimensional ones and convert to and from TIRAK's non-dimensional
// form (RWDIMI, RWDIMF).
#include <cmath>
#include <string>

#include "common/messag.h"
#include "wamit/rw_internal.h"
#include "wamit/wamit.h"

namespace wr {

// Must run before RWDIMF, which reads these values from the shared state. They are not checked
// here, and RWDIMF divides by each of them in some conversion, so none may be 0.
void RWDIMI(float rho, float length, float amplitude, float gravity, float volume) {
  rw::Scaling& s = rw::state().scaling;
  s.rho = rho;
  s.length = length;
  s.amplitude = amplitude;
  s.gravity = gravity;
  s.volume = volume;
  s.initialised = true;
}

// Only the elements a quantity needs are written: f[0] for pressures, f[0] and f[1] for forces and
// motions, three for the matrices. The others keep the caller's values. On a false return f[0]
// holds -999999.
bool RWDIMF(std::string_view code, std::string_view quantity, float omega, std::array<float, 3>& f) {
  f[0] = -999999.0f;
  const rw::Scaling& s = rw::state().scaling;
  if (!s.initialised) {
    MSGPUT("The TIRAK-WAMIT scaling sub-system");
    MSGPUT("has not been properly initialised.");
    MSGPUT("Include the entry RWDIMI prior to");
    MSGPUT("this entry point (RWDIMF)");
    MSGUSE(2);
    return false;
  }
  // The order is the column order of the f1 and f2 tables below, so the two must change together.
  // In each table the first column times the fourth gives the second, and the third is the
  // reciprocal of the fourth.
  enum Code { kWamitToTirak, kWamitToDim, kDimToTirak, kTirakToDim, kNoCode };
  const std::string c = rw::field16(code), q = rw::field16(quantity);
  Code k = kNoCode;
  if (c == rw::field16("WAMIT-TO-TIRAK")) k = kWamitToTirak;
  else if (c == rw::field16("WAMIT-TO-DIM")) k = kWamitToDim;
  else if (c == rw::field16("DIM-TO-TIRAK")) k = kDimToTirak;
  else if (c == rw::field16("TIRAK-TO-DIM")) k = kTirakToDim;
  // kNoCode would index past the four columns. Unlike the missing set-up, this return gives no
  // message.
  if (k == kNoCode) return false;

  // WAMIT's values are non-dimensional with the characteristic length of
  // the run (ULEN of its geometry file).
  const float rho = s.rho, L = s.length, A = s.amplitude, g = s.gravity, V = s.volume, w = omega;
  // Both lengths are the same here, so r is 1 and the ratio terms below have no effect.
  const float l = L, r = l / L;
  // Each class carries one more length than the one before. RESTORING to dimensional form with rho
  // = 1, g = 10 and L = 2 gives 40, 80 and 160.
  auto set3 = [&](float f1, float step) {
    f[0] = f1;
    f[1] = f1 * step;
    f[2] = f[1] * step;
  };
  // The step from one matrix class to the next (translation to rotation).
  const float step = k == kWamitToDim ? l : k == kTirakToDim ? L : k == kDimToTirak ? 1.0f / L : r;
  const float sq = std::sqrt(g / L);
  if (q == rw::field16("ADDED-MASS")) {
    const float f1[] = {l * l * l / V, rho * l * l * l, 1.0f / (rho * V), rho * V};
    set3(f1[k], step);
  } else if (q == rw::field16("ADDED-DAMP")) {
    const float f1[] = {w * l * l * l * std::sqrt(L / g) / V, rho * w * l * l * l, 1.0f / (rho * V * sq),
                        rho * V * sq};
    set3(f1[k], step);
  } else if (q == rw::field16("RESTORING")) {
    const float f1[] = {L * l * l / V, rho * g * l * l, L / (rho * V * g), rho * V * g / L};
    set3(f1[k], step);
  } else if (q == rw::field16("FORCE")) {
    // Moments, in f2, carry one length more than forces, in f1.
    const float f1[] = {L * l * l / V, rho * g * A * l * l, L / (rho * V * g * A), rho * V * g * A / L};
    const float f2[] = {L * l * l * r / V, rho * g * A * l * l * l, 1.0f / (rho * V * g * A), rho * V * g * A};
    f[0] = f1[k];
    f[1] = f2[k];
  } else if (q == rw::field16("PRESSURE")) {
    const float f1[] = {1.0f, rho * g * A, 1.0f / (rho * g * A), rho * g * A};
    f[0] = f1[k];
  } else if (q == rw::field16("MOTION")) {
    const float f1[] = {1.0f, A, 1.0f / A, A};
    // Rotations are amplitude over length: A = 2 and L = 100 give 2 for translations and 0.02 for
    // rotations.
    const float f2[] = {1.0f / r, A / l, L / A, A / L};
    f[0] = f1[k];
    f[1] = f2[k];
  } else if (q == rw::field16("VELOCITY")) {
    // The two WAMIT columns divide by omega, so it must not be 0 for them; the other two ignore
    // it.
    const float f1[] = {std::sqrt(g * L) / (w * l), g * A / (l * w), 1.0f / (A * sq), A * sq};
    f[0] = f1[k];
  } else if (q == rw::field16("DRIFT") || q == rw::field16("FORCE2")) {
    // Second-order values scale with the amplitude squared: doubling A makes the dimensional
    // factor four times as large.
    const float f1[] = {r, rho * g * l * A * A, 1.0f / (rho * g * L * A * A), rho * g * L * A * A};
    const float f2[] = {r * r, rho * g * l * l * A * A, 1.0f / (rho * g * L * L * A * A), rho * g * L * L * A * A};
    f[0] = f1[k];
    f[1] = f2[k];
  } else if (q == rw::field16("MOTION2")) {
    const float f1[] = {1.0f / r, A * A / l, L / (A * A), A * A / L};
    const float f2[] = {1.0f / (r * r), A * A / (l * l), L * L / (A * A), A * A / (L * L)};
    f[0] = f1[k];
    f[1] = f2[k];
  } else if (q == rw::field16("PRESS2")) {
    const float f1[] = {1.0f / r, rho * g * A * A / l, L / (rho * g * A * A), rho * g * A * A / L};
    f[0] = f1[k];
  } else if (q == rw::field16("ELEV2")) {
    const float f1[] = {1.0f / r, A * A / l, L / (A * A), A * A / L};
    f[0] = f1[k];
  } else {
    return false;
  }
  return true;
}

}  // namespace wr
