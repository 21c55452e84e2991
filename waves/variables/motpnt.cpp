// waves/variables/motpnt.cpp: the first-order motion of a specific point of
// the body along one axis, from the six rigid-body motions: displacement,
// velocity, acceleration, or acceleration with the component of gravity in
// the tilted body; absolute, or vertical relative to the incident wave.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "common/interp.h"
#include "common/messag.h"
#include "database/dalib.h"
#include "platform/fixed_text.h"
#include "waves/encfrq.h"
#include "waves/abscissa.h"
#include "waves/variables/rvars.h"
#include "waves/variables/rvcommon.h"

namespace wr {

using rv::Case;
using rv::refuse;

// Works on motion in place, in a fixed order: save the rotations, subtract the wave,
// differentiate, project onto the axis, add gravity. The caller's matrix therefore no longer holds
// the displacements afterwards, unless the type is 2 and the motion absolute. For n <= 0 the
// result is left untouched.
void MOTKIN(int n, std::span<const float> point, std::span<float> motion,
            std::span<const float> freqs, float g, float depth, float dirDeg, float froude,
            int motionType, int relative, int axis, std::span<float> result) {
  if (n <= 0) return;
  const auto un = static_cast<std::size_t>(n);
  const auto at = [&](int d, std::size_t i, int part) -> float& {
    // Six freedoms per column, with a real and an imaginary column per frequency: the imaginary
    // heave (d = 2) at i = 3 is element 2 + 6 * 7 = 44.
    return motion[static_cast<std::size_t>(d) + 6 * (2 * i + static_cast<std::size_t>(part))];
  };
  // The rotations as they are on entry, for the gravity component.
  std::vector<float> roll(2 * un), pitch(2 * un);
  // The differentiation below overwrites the angles with angular accelerations, while gravity
  // needs the angles themselves, so they are copied first.
  if (motionType == 4) {
    for (std::size_t i = 0; i < un; ++i) {
      roll[2 * i] = at(3, i, 0);
      roll[2 * i + 1] = at(3, i, 1);
      pitch[2 * i] = at(4, i, 0);
      pitch[2 * i + 1] = at(4, i, 1);
    }
  }
  const float beta = dirDeg * 6.2831855f / 360.0f;
  // The wave is taken off before the differentiation, so a relative velocity or acceleration
  // includes the wave's own.
  if (relative == 2) {
    // Heave less the incident wave elevation of unit amplitude at the point.
    const float phaseDistance = point[0] * std::cos(beta) + point[1] * std::sin(beta);
    for (std::size_t i = 0; i < un; ++i) {
      const float w = freqs[i];
      // This is the deep-water wave number, kept when depth is zero or negative; a positive depth
      // passes it on to WAVNUM.
      float k = w * w / g;
      if (depth > 0.0f) {
        int steps = 0;
        WAVNUM(w, k, g, depth, 0.0f, steps);
      }
      const float kx = k * phaseDistance;
      // The wave at the point is cos(kx) - i sin(kx), hence the opposite signs of the two parts.
      // At kx = pi/2 it is -i, so the imaginary part of heave grows by 1.
      at(2, i, 0) -= std::cos(kx);
      at(2, i, 1) += std::sin(kx);
    }
  }
  if (motionType == 1 || motionType == 3 || motionType == 4) {
    std::vector<float> we(freqs.begin(), freqs.begin() + n);
    ENCFRQ(n, froude, beta, we);
    for (std::size_t i = 0; i < un; ++i) {
      const float e = we[i];
      for (int d = 0; d < 6; ++d) {
        // Both parts are copied before either is overwritten, because a velocity swaps them: it is
        // the motion times i * e, an acceleration the motion times -e * e. For e = 2 the motion 3
        // + 4i gives the velocity -8 + 6i and the acceleration -12 - 16i.
        const float re = at(d, i, 0);
        const float im = at(d, i, 1);
        if (motionType == 3) {
          at(d, i, 0) = -e * im;
          at(d, i, 1) = e * re;
        } else {
          at(d, i, 0) = -re * e * e;
          at(d, i, 1) = -im * e * e;
        }
      }
    }
  }
  const std::array<float, 6> row = rv::axisRow(axis, rv::leverArm(point));
  MXMULT(row, motion, result, 1, 6, 2 * n);
  // The gravity component seen along a tilted axis, to first order in the
  // angle: −g·θ (pitch) along X, +g·φ (roll) along Y, on the complex value.
  if (motionType == 4 && (axis == 1 || axis == 2)) {
    const std::vector<float>& angle = axis == 1 ? pitch : roll;
    const float sign = axis == 1 ? -1.0f : 1.0f;
    // The saved angles alternate real and imaginary parts just as the result does, so one index
    // serves both.
    for (std::size_t e = 0; e < 2 * un; ++e) result[e] += sign * g * angle[e];
  }
}

void MOTPNT(std::string_view name, std::string_view descr, std::string_view point,
            std::span<const std::string> motions, int count, int motionType, int relative,
            int axis, int flags, float& z, int& status) {
  // The status turns 0 on the last line alone, so every early return reports failure.
  status = -1;
  count = std::clamp(count, 0, std::min(6, static_cast<int>(motions.size())));
  if (count == 0) {
    refuse({"No rigid body response variables selected", "Combination terminated"});
    return;
  }
  float g = 9.81f;
  DAGERC("GRAVITY", g);
  // Written as a negation so that a NaN is refused too.
  if (!(g > 0.0f)) {
    refuse({"The setting GRAVITY is not positive", "Combination terminated"});
    return;
  }
  std::array<int, 6> dof{};
  for (int m = 0; m < count; ++m) {
    const std::string& mn = motions[static_cast<std::size_t>(m)];
    dof[static_cast<std::size_t>(m)] = rv::freedomOf(mn);
    if (dof[static_cast<std::size_t>(m)] == 0) {
      refuse({"Response variable " + rv::name8(mn) + " is not a rigid body motion",
              "(SURGE, SWAY, HEAVE, ROLL, PITCH or YAW)", "Combination terminated"});
      return;
    }
  }
  rv::Control first;
  if (!rv::getControl(motions[0], first)) return;
  std::array<float, 3> p{};
  if (!rv::readPoint(point, p)) return;
  if ((flags & 1) != 0) {
    // z has to be handed back before the point is moved to y = z = 0; without this flag the
    // caller's z stays as it was.
    z = p[2];
    p[1] = 0.0f;
    p[2] = 0.0f;
  }
  std::vector<Case> cases;
  if (!rv::loadCases(motions[0], cases, true)) return;
  // Velocities and accelerations are scaled with the encounter frequency, which a displacement
  // does not use.
  if (motionType != 2 && !rv::encounterAvailable(cases)) return;
  const float tol = rv::tolFreq();
  std::vector<Case> out;
  out.reserve(cases.size());
  for (const Case& c0 : cases) {
    const int n = c0.size();
    // Six rows by 2n columns; starting from zero, a freedom that was not selected adds nothing to
    // the point's motion.
    std::vector<float> matrix(static_cast<std::size_t>(12 * n), 0.0f);
    for (int m = 0; m < count; ++m) {
      Case c = c0;
      if (m > 0 && !rv::readCase(motions[static_cast<std::size_t>(m)], c0.dir, c0.fws, c)) return;
      // Values are combined by position in the frequency list, so both lists must agree in length
      // and, within the tolerance, in value.
      if (c.size() != n || !rv::sameGrid(c0, c, tol)) {
        MSGPUT("Illegal combination detected for wave direction: $$$$G$$");
        MSGPUT("No. of frequencies for variable $$$$$$$$ : $$$$$$");
        MSGPUT("and for corresponding variable  $$$$$$$$ : $$$$$$");
        MSGPUT("or their frequencies differ by more than TOLERANCE FR");
        MSGPUT("Combination terminated");
        MSGFRE(c0.dir);
        MSGFTX(rv::name8(motions[0]));
        MSGFIN(n);
        MSGFTX(rv::name8(motions[static_cast<std::size_t>(m)]));
        MSGFIN(c.size());
        MSGUSE(2);
        return;
      }
      rv::intoMotionRow(matrix, dof[static_cast<std::size_t>(m)] - 1, c);
    }
    std::vector<float> result(static_cast<std::size_t>(2 * n));
    MOTKIN(n, p, matrix, c0.frq, g, first.depth, c0.dir, c0.fws, motionType, relative, axis, result);
    out.push_back(rv::fromResult(c0, result));
  }
  // Types 1 and 4 share the acceleration label; the gravity part does not show in it.
  rv::Control c = rv::derivedControl(
      motionType == 2 ? "RES-VAR-DISP" : motionType == 3 ? "RES-VAR-VELOCITY" : "RES-VAR-ACCEL",
      descr, "Angular Frequency (rad/s)", first);
  // Storing starts after the last case has been computed, so a mismatch in a later case is found
  // before anything is written under the new name.
  if (!rv::putControl(name, c)) return;
  for (const Case& r : out)
    if (!rv::storeCase(name, r)) return;
  status = 0;
}

}  // namespace wr
