// waves/variables/qtfpnt.cpp: second-order derived variables: the motion of
// a specific point at the difference or sum frequency, and linear
// combinations of second-order variables, at Froude number 0.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "common/interp.h"
#include "common/messag.h"
#include "results/access/rsaccess.h"
#include "platform/fixed_text.h"
#include "waves/variables/rvars.h"
#include "waves/variables/rvcommon.h"

namespace wr {

using rv::Case;
using rv::refuse;

// Second-order counterpart of MOTKIN: differentiates the six motions in place at the frequency of
// each pair, then projects them onto the axis. The motion matrix has the same layout, with i
// counting frequency pairs instead of frequencies. For n <= 0 the result is left untouched.
void QTPKIN(int n, std::span<const float> fr1, std::span<const float> fr2, int order,
            std::span<const float> point, std::span<float> motion, int motionType, int axis,
            std::span<float> result) {
  if (n <= 0) return;
  for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i) {
    // Order 2 takes the difference frequency and any other value the sum: 0.8 and 0.5 rad/s give
    // 0.3 or 1.3. Equal frequencies have difference 0, so their velocity and acceleration vanish.
    const float w = order == 2 ? std::fabs(fr1[i] - fr2[i]) : fr1[i] + fr2[i];
    for (std::size_t d = 0; d < 6; ++d) {
      float& re = motion[d + 6 * 2 * i];
      float& im = motion[d + 6 * (2 * i + 1)];
      // Copies are needed because re and im refer into the matrix, and the velocity branch uses
      // the old real part after re has been overwritten.
      const float r = re, m = im;
      if (motionType == 1) {
        re = -r * w * w;
        im = -m * w * w;
      } else if (motionType == 3) {
        re = -w * m;
        im = w * r;
      }
    }
  }
  // The row vector of six factors times the 6 by 2n matrix leaves one real and one imaginary value
  // per pair, in the order fromResult receives them.
  const std::array<float, 6> row = rv::axisRow(axis, rv::leverArm(point));
  MXMULT(row, motion, result, 1, 6, 2 * n);
}

void QTFPNT(std::string_view name, std::string_view descr, std::string_view point,
            std::span<const std::string> motions, int count, int motionType, int axis,
            int order, int& status) {
  // Stays -1 on every early return; the last line sets 0.
  status = -1;
  count = std::clamp(count, 0, std::min(6, static_cast<int>(motions.size())));
  if (count == 0) {
    refuse({"No rigid body response variables selected", "Combination terminated"});
    return;
  }
  std::array<int, 6> dof{};
  for (int m = 0; m < count; ++m) {
    const std::string n8 = rv::name8(motions[static_cast<std::size_t>(m)]);
    // The freedom is read from the seventh character of the name, not from a list of motion names:
    // a '3' there gives dof 3, which fills matrix row 2.
    const char c = n8[6];
    if (c < '1' || c > '6') {
      refuse({"Response variable " + n8 + " is not a second order rigid body motion",
              "(its seventh character is not a freedom 1 to 6)", "Combination terminated"});
      return;
    }
    dof[static_cast<std::size_t>(m)] = c - '0';
  }
  rv::Control first;
  if (!rv::getControl2(motions[0], first)) return;
  std::array<float, 3> p{};
  if (!rv::readPoint(point, p)) return;
  std::vector<Case> cases;
  int ndir = 0;
  // The cases of the first variable fix the direction pairs and the frequency pairs; the other
  // variables are read at these and must match them.
  if (!rv::loadCases2(motions[0], cases, ndir)) return;
  const float tol = rv::tolFreq();
  std::vector<Case> out;
  for (const Case& c0 : cases) {
    const int n = c0.size();
    // Rows of freedoms without a variable stay zero and so contribute nothing.
    std::vector<float> matrix(static_cast<std::size_t>(12 * n), 0.0f);
    for (int m = 0; m < count; ++m) {
      // The first variable is already loaded, so its case is used as it is; the others are read
      // for the same two directions.
      Case c = c0;
      if (m > 0 && !rv::readCase2(motions[static_cast<std::size_t>(m)], c0.dir, c0.dir2, c)) return;
      // The matrix is filled by position, so without this check values belonging to different
      // frequency pairs could be added together.
      if (!rv::sameGrid(c0, c, tol)) {
        MSGPUT("Illegal combination detected for wave directions: $$$$G$$ $$$$G$$");
        MSGPUT("No. of frequency pairs for variable $$$$$$$$ : $$$$$$");
        MSGPUT("and for corresponding variable      $$$$$$$$ : $$$$$$");
        MSGPUT("or their frequencies differ by more than TOLERANCE FR");
        MSGPUT("Combination terminated");
        MSGFRE(c0.dir);
        MSGFRE(c0.dir2);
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
    QTPKIN(n, c0.frq, c0.frq2, order, p, matrix, motionType, axis, result);
    out.push_back(rv::fromResult(c0, result));
  }
  // Any type other than 1 and 3 is labelled a displacement, in line with QTPKIN, which leaves such
  // motions undifferentiated. Order 2 with type 3 yields QTF-DIF-VELOCITY.
  const std::string_view kind = motionType == 1 ? "ACCEL" : motionType == 3 ? "VELOCITY" : "DISP";
  rv::Control c = rv::derivedControl(std::string(order == 2 ? "QTF-DIF-" : "QTF-SUM-") + std::string(kind),
                                     descr, "Angular Frequency (rad/s)", first);
  // Reached once all cases are computed, so a refused combination stores nothing under the new
  // name.
  if (!rv::putControl2(name, c)) return;
  for (const Case& r : out)
    if (!rv::storeCase2(name, r)) return;
  status = 0;
}

void QTCOMB(std::string_view name, std::string_view descr, std::span<const std::string> names,
            std::span<const float> factors, int count, int kind, int& status) {
  // Failure is 1 here, where QTFPNT uses -1; callers of both should test for nonzero.
  status = 1;
  // The shorter of the two lists limits the count, so each name used has its factor.
  count = std::clamp(count, 0, static_cast<int>(std::min(names.size(), factors.size())));
  if (count == 0) {
    refuse({"No response variables selected", "Combination terminated"});
    return;
  }
  rv::Control first;
  if (!rv::getControl2(names[0].substr(0, std::min<std::size_t>(8, names[0].size())), first)) return;
  std::vector<Case> sum;
  int d1 = 0;
  const std::string n1 = rv::name8(names[0]);
  if (!rv::loadCases2(n1, sum, d1)) return;
  // The first variable, scaled, becomes the running sum and the others are added to it. Factors 1
  // and -0.5 on values 2 + 1i and 4 + 2i give 0.
  rv::scaleCases(sum, factors[0]);
  const float tol = rv::tolFreq();
  for (int j = 1; j < count; ++j) {
    const std::string nj = rv::name8(names[static_cast<std::size_t>(j)]);
    const float cj = factors[static_cast<std::size_t>(j)];
    std::vector<float> dirs(rv::kMaxDirections);
    int dj = 0, st = 0;
    RS2TCW(nj, dj, dirs, st);
    if (st != 0) return;
    // RS2TCW is called for the number of directions; the directions themselves are not used here.
    // A differing number is refused before any value of this variable enters the sum.
    if (dj != d1) {
      rv::refuseCount("Number of wave direction: $$$ for variable $$$$$$$$", dj, nj, d1);
      return;
    }
    if (!rv::addCases(sum, nj, cj, true, tol)) return;
  }
  // kind selects the label alone; the summation is the same for difference and sum frequencies.
  rv::Control c = rv::derivedControl(kind == 2 ? "QTF-DIF-GENERAL" : "QTF-SUM-GENERAL", descr,
                                     "Angular Frequency (rad/s)", first);
  if (!rv::putControl2(name, c)) return;
  for (const Case& s : sum)
    if (!rv::storeCase2(name, s)) return;
  status = 0;
}

}  // namespace wr
