// graphics/kernel/transform.cpp: windows, the viewport, the modelling
// transformation, its stack, the views and the coordinate conversions.
#include <cmath>
#include <utility>

#include "graphics/kernel/gstate.h"

namespace wr {

using gk::g;
namespace rno = gk::rno;

namespace {

// Keeps the window, the viewport and the modelling transformation in the shared state g, and
// converts points between user, window and normalised device coordinates. A transformation routine
// builds its matrix in g.work and lets compose fold it into g.model, while TRAN stores one
// directly. BGNTRN and ENDTRN push and pop that matrix with its active flag and composition mode.
// User points pass through g.model and a division by w into the window; the stored sides and
// centres then carry them to the device.
constexpr float kDegree = 0.017453292f;

// Element (row, column), both 1-based, of a matrix stored by columns.
float& at(Mat4& m, int row, int column) { return m[static_cast<std::size_t>(4 * (column - 1) + row - 1)]; }
float at(const Mat4& m, int row, int column) { return m[static_cast<std::size_t>(4 * (column - 1) + row - 1)]; }

// Applies the work matrix to the modelling matrix: the first composition
// replaces it; then mode 0 gives M T (T acts first), mode 1 T M.
void compose() {
  if (!g.modelActive) {
    g.model = g.work;
    g.modelActive = true;
    return;
  }
  Mat4 product;
  if (g.composeMode == 0) {
    G1MMUL(g.model, g.work, product);
  } else {
    G1MMUL(g.work, g.model, product);
  }
  g.model = product;
}

int setWindow(int routine, int n, std::span<const float> lim) {
  if (!G1ENTR(routine, entry::kNone)) return g.callStatus;
  g.err.argument = 1;
  // Each axis is kept as its limits and as side with centre, so 10 to 20 is stored as 10, 20 and
  // as 10, 15. With n = 2 the third pair keeps its earlier values, which the conversions still
  // read.
  g.windowDim = n;
  for (int k = 0; k < n; ++k) {
    const float lo = lim[static_cast<std::size_t>(2 * k)], hi = lim[static_cast<std::size_t>(2 * k + 1)];
    const float side = hi - lo;
    // Reversed limits give a negative side and are refused here too. The sides serve as divisors
    // in windowToNdc.
    if (side < 1e-6f) {
      G1ERR(152, 2 * k + 1);
      return g.callStatus;
    }
    g.windowLim[static_cast<std::size_t>(2 * k)] = lo;
    g.windowLim[static_cast<std::size_t>(2 * k + 1)] = hi;
    g.windowGeom[static_cast<std::size_t>(2 * k)] = side;
    g.windowGeom[static_cast<std::size_t>(2 * k + 1)] = lo + 0.5f * side;
  }
  // The tolerance follows the window width: a width of 100 gives 1e-4, the distance at or below
  // which view refuses an eye point.
  g.geomEps = 1e-6f * g.windowGeom[0];
  // Until a character size has been set it follows the window, 1/80 of the width and 1/40 of the
  // height: 100 by 50 gives 1.25 for both.
  if (!g.charSizeSet) {
    g.charSize[0] = std::fabs(g.windowLim[1] - g.windowLim[0]) * 0.0125f;
    g.charSize[1] = std::fabs(g.windowLim[3] - g.windowLim[2]) * 0.025f;
  }
  if (g.picture != 0) gk::G1EMTR(pic::kAttribute, pic::kWindow, g.windowGeom, 6);
  return g.callStatus;
}

// p / w for the first three components.
void divide(const Vec4& p, float& x, float& y, float& z) {
  x = p[0] / p[3];
  y = p[1] / p[3];
  z = p[2] / p[3];
}

// The views: kind 0 axonometric, 1 perspective.
int view(int routine, int kind, float ex, float ey, float ez) {
  if (!G1ENTR(routine, entry::kNone)) return g.callStatus;
  const float d = std::sqrt(ex * ex + ey * ey + ez * ez);
  if (d <= g.geomEps) return gk::g1Report(113, 0);
  const float nx = ex / d, ny = ey / d, nz = ez / d;
  Mat4& w = g.work;
  // The rows become the axes of the view: row 3 points towards the eye, row 1 is horizontal and at
  // right angles to it, and row 2 is row 3 cross row 1. An eye on the positive z axis gives the
  // identity.
  G1IDEN(w);
  at(w, 3, 1) = nx;
  at(w, 3, 2) = ny;
  at(w, 3, 3) = nz;
  const float r = std::sqrt(ex * ex + ez * ez);
  // With the eye almost on the y axis, r is too small to divide by. Row 1 then stays the x axis
  // left by G1IDEN, and row 2 becomes (0, nz, -ny).
  if (r / d >= 1e-5f) {
    const float cx = ex / r, cz = ez / r;
    at(w, 1, 1) = cz;
    at(w, 1, 2) = 0;
    at(w, 1, 3) = -cx;
    at(w, 2, 1) = -cx * ny;
    at(w, 2, 2) = cz * nz + cx * nx;
    at(w, 2, 3) = -cz * ny;
  } else {
    at(w, 2, 1) = 0;
    at(w, 2, 2) = nz;
    at(w, 2, 3) = -ny;
  }
  if (kind == 1) {
    // Row 4 makes w = 1 - (n . p) / d, which is 1 at the origin and 0 at the eye. With the eye at
    // z = 5, a point at z = 2.5 gets w = 0.5, so the division by w doubles its x and y.
    at(w, 4, 1) = -nx / d;
    at(w, 4, 2) = -ny / d;
    at(w, 4, 3) = -nz / d;
    at(w, 4, 4) = 1;
  }
  compose();
  return g.callStatus;
}

// The three coordinates of a point given back to the caller.
void giveBack(const std::array<float, 3>& p, float& x, float& y, float& z) {
  x = p[0];
  y = p[1];
  z = p[2];
}

}  // namespace

// ---- matrix helpers ----

void G1MOVW(std::span<const float> from, std::span<float> to, int n) {
  for (int i = 0; i < n; ++i) to[static_cast<std::size_t>(i)] = from[static_cast<std::size_t>(i)];
}

void G1IDEN(Mat4& m) {
  m.fill(0);
  m[0] = m[5] = m[10] = m[15] = 1;
}

void G1VMUL(const Mat4& m, const Vec4& p, Vec4& out) {
  // The result is gathered apart because callers pass the same vector as p and out; writing
  // directly would spoil components still to be read.
  Vec4 r;
  for (int i = 1; i <= 4; ++i) {
    r[static_cast<std::size_t>(i - 1)] = at(m, i, 1) * p[0] + at(m, i, 2) * p[1] + at(m, i, 3) * p[2] + at(m, i, 4) * p[3];
  }
  out = r;
}

void G1MMUL(const Mat4& a, const Mat4& b, Mat4& p) {
  // The sum is built apart from p, so p may be the same matrix as a or b.
  Mat4 r{};
  for (int k = 1; k <= 4; ++k) {
    for (int i = 1; i <= 4; ++i) {
      const float aik = at(a, i, k);
      if (aik == 0) continue;
      for (int j = 1; j <= 4; ++j) at(r, i, j) += aik * at(b, k, j);
    }
  }
  p = r;
}

// Gauss-Jordan elimination with full pivoting on the matrix scaled by
// columns (each by its largest magnitude) and then by rows (those whose
// largest magnitude is below 1); the scaling is undone on the inverse.
int G1INV4(Mat4& m) {
  float a[4][4];
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) a[i][j] = at(m, i + 1, j + 1);
  float colScale[4], rowScale[4];
  for (int j = 0; j < 4; ++j) {
    float big = 0;
    for (int i = 0; i < 4; ++i) big = std::fmax(big, std::fabs(a[i][j]));
    // An all-zero column means a singular matrix; returning here leaves m as it was.
    if (big == 0) return -1;
    colScale[j] = big;
    for (int i = 0; i < 4; ++i) a[i][j] /= big;
  }
  for (int i = 0; i < 4; ++i) {
    float big = 0;
    for (int j = 0; j < 4; ++j) big = std::fmax(big, std::fabs(a[i][j]));
    // After the column scaling no magnitude exceeds 1, so this only scales rows up. A zero row
    // keeps the factor 1 to avoid dividing by zero, and the pivot search then rejects the matrix.
    rowScale[i] = (big < 1 && big > 0) ? big : 1;
    for (int j = 0; j < 4; ++j) a[i][j] /= rowScale[i];
  }
  int used[4] = {0, 0, 0, 0}, rowOf[4], colOf[4];
  for (int step = 0; step < 4; ++step) {
    float big = 0;
    int prow = 0, pcol = 0;
    for (int i = 0; i < 4; ++i) {
      if (used[i]) continue;
      for (int j = 0; j < 4; ++j) {
        if (used[j]) continue;
        if (std::fabs(a[i][j]) > big) {
          big = std::fabs(a[i][j]);
          prow = i;
          pcol = j;
        }
      }
    }
    // A matrix rejected here comes back overwritten by its scaled, partly reduced form. A caller
    // that still needs the original must invert a copy, as windowToUser does.
    if (big <= 1e-6f) {
      for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) at(m, i + 1, j + 1) = a[i][j];
      return -1;
    }
    // The row swap below brings the pivot onto the diagonal, so one flag per index marks both its
    // row and its column as done.
    used[pcol] = 1;
    if (prow != pcol) {
      for (int j = 0; j < 4; ++j) std::swap(a[prow][j], a[pcol][j]);
    }
    rowOf[step] = prow;
    colOf[step] = pcol;
    const float inv = 1 / a[pcol][pcol];
    // Putting 1 in place of the pivot before the row is multiplied leaves the reciprocal there, so
    // a pivot of 4 ends as 0.25. Zeroing the pivot column in the other rows works the same way:
    // the inverse grows in the storage of the matrix.
    a[pcol][pcol] = 1;
    for (int j = 0; j < 4; ++j) a[pcol][j] *= inv;
    for (int i = 0; i < 4; ++i) {
      if (i == pcol) continue;
      const float f = a[i][pcol];
      a[i][pcol] = 0;
      for (int j = 0; j < 4; ++j) a[i][j] -= a[pcol][j] * f;
    }
  }
  // A row swap of the matrix is a column swap of its inverse, and the swaps must be undone from
  // last to first.
  for (int step = 3; step >= 0; --step) {
    if (rowOf[step] == colOf[step]) continue;
    for (int i = 0; i < 4; ++i) std::swap(a[i][rowOf[step]], a[i][colOf[step]]);
  }
  // (R A C)^-1 = C^-1 A^-1 R^-1: row i of the inverse / column scale i,
  // column j / row scale j.
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) at(m, i + 1, j + 1) = a[i][j] / colScale[i] / rowScale[j];
  return 0;
}

// ---- windows and viewport ----

int WINDW(std::span<const float, 4> lim) { return setWindow(rno::WINDW, 2, lim); }
int WINDW3(std::span<const float, 6> lim) { return setWindow(rno::WINDW3, 3, lim); }

int VPORT(std::span<const float, 4> lim) {
  if (!G1ENTR(rno::VPORT, entry::kNoPicture)) return g.callStatus;
  g.err.argument = 1;
  for (int k = 0; k < 2; ++k) {
    const float lo = lim[static_cast<std::size_t>(2 * k)], hi = lim[static_cast<std::size_t>(2 * k + 1)];
    const float side = hi - lo;
    if (side < 1e-6f) {
      G1ERR(152, 2 * k + 1);
      return g.callStatus;
    }
    // Only side and centre are kept, since the conversions read no viewport limits: 0 to 0.5 is
    // stored as 0.5 and 0.25. The third pair is not touched here.
    g.vportGeom[static_cast<std::size_t>(2 * k)] = side;
    g.vportGeom[static_cast<std::size_t>(2 * k + 1)] = lo + 0.5f * side;
  }
  g.vportDim = 2;
  return g.callStatus;
}

// ---- conversions ----

namespace gk {

// With a viewport side from 0 to 1 and a window side from 10 to 20, 0.25 becomes (0.25 - 0.5 +
// 0.5) x 10 / 1 + 10 = 12.5.
void ndcToWindow(const std::array<float, 3>& n, std::array<float, 3>& w) {
  for (std::size_t k = 0; k < 3; ++k) {
    const float vside = g.vportGeom[2 * k], vcentre = g.vportGeom[2 * k + 1];
    const float wside = g.windowGeom[2 * k], wmin = g.windowLim[2 * k];
    w[k] = (n[k] - vcentre + 0.5f * vside) * wside / vside + wmin;
  }
}

void windowToNdc(const std::array<float, 3>& w, std::array<float, 3>& n) {
  for (std::size_t k = 0; k < 3; ++k) {
    const float vside = g.vportGeom[2 * k], vcentre = g.vportGeom[2 * k + 1];
    const float wside = g.windowGeom[2 * k], wmin = g.windowLim[2 * k];
    n[k] = ((w[k] - wmin) / wside - 0.5f) * vside + vcentre;
  }
}

void userToWindow(const std::array<float, 3>& u, std::array<float, 3>& w) {
  Vec4 p{u[0], u[1], u[2], 1};
  // Without an active transformation w stays 1 and the division changes nothing.
  if (g.modelActive) G1VMUL(g.model, p, p);
  divide(p, w[0], w[1], w[2]);
}

// Mode 1 inverts the current model and keeps the result in g.userInverse. Mode 0 reuses what is
// kept there, which spares the elimination for a run of points but does not follow later changes
// of g.model.
bool windowToUser(int mode, const std::array<float, 3>& w, std::array<float, 3>& u) {
  if (mode == 1) {
    g.userInverse = g.model;
    if (G1INV4(g.userInverse) != 0) {
      g1Report(503, -1);
      return false;
    }
  }
  Vec4 p{w[0], w[1], w[2], 1};
  G1VMUL(g.userInverse, p, p);
  divide(p, u[0], u[1], u[2]);
  return true;
}

}  // namespace gk

int NDCWIN(float nx, float ny, float nz, float& wx, float& wy, float& wz) {
  if (!G1ENTR(rno::NDCWIN, entry::kNone)) return g.callStatus;
  std::array<float, 3> w;
  gk::ndcToWindow({nx, ny, nz}, w);
  giveBack(w, wx, wy, wz);
  return g.callStatus;
}

int WINNDC(float wx, float wy, float wz, float& nx, float& ny, float& nz) {
  if (!G1ENTR(rno::WINNDC, entry::kNone)) return g.callStatus;
  std::array<float, 3> n;
  gk::windowToNdc({wx, wy, wz}, n);
  giveBack(n, nx, ny, nz);
  return g.callStatus;
}

int USRWIN(float ux, float uy, float uz, float& wx, float& wy, float& wz) {
  if (!G1ENTR(rno::USRWIN, entry::kNone)) return g.callStatus;
  std::array<float, 3> w;
  gk::userToWindow({ux, uy, uz}, w);
  giveBack(w, wx, wy, wz);
  return g.callStatus;
}

int WINUSR(int mode, float wx, float wy, float wz, float& ux, float& uy, float& uz) {
  if (!G1ENTR(rno::WINUSR, entry::kNone)) return g.callStatus;
  g.err.argument = 1;
  mode = G1RANG(mode, 0, 1);
  std::array<float, 3> u;
  // A singular transformation returns before giveBack, so the caller's ux, uy and uz keep their
  // values.
  if (!gk::windowToUser(mode, {wx, wy, wz}, u)) return g.callStatus;
  giveBack(u, ux, uy, uz);
  return g.callStatus;
}

// ---- the modelling transformation ----

int MODTRN(int mode) {
  if (!G1ENTR(rno::MODTRN, entry::kNone)) return g.callStatus;
  g.err.argument = 2;
  g.composeMode = G1RANG(mode, 0, 1);
  return g.callStatus;
}

int TRAN(const Mat4& m) {
  if (!G1ENTR(rno::TRAN, entry::kNone)) return g.callStatus;
  g.model = m;
  // Marking the matrix active makes the next transformation multiply it instead of replacing it.
  g.modelActive = true;
  return g.callStatus;
}

int COMP(const Mat4& m) {
  if (!G1ENTR(rno::COMP, entry::kNone)) return g.callStatus;
  g.work = m;
  compose();
  return g.callStatus;
}

int IDEN() {
  if (!G1ENTR(rno::IDEN, entry::kNone)) return g.callStatus;
  // The flag alone would turn the transformation off, but SAVTRN and windowToUser read g.model
  // without testing it, so the identity must be stored as well.
  G1IDEN(g.model);
  g.modelActive = false;
  return g.callStatus;
}

int XLAT3(float dx, float dy, float dz) {
  if (!G1ENTR(rno::XLAT3, entry::kNone)) return g.callStatus;
  G1IDEN(g.work);
  at(g.work, 1, 4) = dx;
  at(g.work, 2, 4) = dy;
  at(g.work, 3, 4) = dz;
  compose();
  return g.callStatus;
}

int SCAL(float s, int axis) {
  if (!G1ENTR(rno::SCAL, entry::kNone)) return g.callStatus;
  g.err.argument = 2;
  axis = G1RANG(axis, 0, 3);
  G1IDEN(g.work);
  for (int k = 1; k <= 3; ++k) {
    if (axis == 0 || axis == k) at(g.work, k, k) = s;
  }
  compose();
  return g.callStatus;
}

int ROTAD(float degrees, int axis) {
  if (!G1ENTR(rno::ROTAD, entry::kNone)) return g.callStatus;
  const float angle = degrees * kDegree;
  g.err.argument = 2;
  axis = G1RANG(axis, 1, 3);
  const float c = std::cos(angle), s = std::sin(angle);
  // For axis 3 the plane is (1, 2): 90 degrees puts 1 at row 2, column 1 and takes (1, 0, 0) to
  // (0, 1, 0).
  G1IDEN(g.work);
  // The two axes of the plane of rotation, in the order that makes the
  // rotation counter-clockwise seen from the positive axis.
  const int i = axis == 1 ? 2 : (axis == 2 ? 3 : 1);
  const int j = axis == 1 ? 3 : (axis == 2 ? 1 : 2);
  at(g.work, i, i) = c;
  at(g.work, i, j) = -s;
  at(g.work, j, i) = s;
  at(g.work, j, j) = c;
  compose();
  return g.callStatus;
}

int SAVTRN(Mat4& m) {
  if (!G1ENTR(rno::SAVTRN, entry::kNone)) return g.callStatus;
  m = g.model;
  return g.callStatus;
}

int BGNTRN() {
  if (!G1ENTR(rno::BGNTRN, entry::kNone)) return g.callStatus;
  // The stack holds ten levels; a call refused here pushes nothing.
  if (g.tranDepth == 10) {
    G1ERR(162, 10);
    return g.callStatus;
  }
  if (g.tranDepth == 0) g.packedModes = 0;
  g.tranStack[static_cast<std::size_t>(g.tranDepth)] = g.model;
  g.tranActive[static_cast<std::size_t>(g.tranDepth)] = g.modelActive;
  // The modes are stacked as binary digits, the newest lowest. Modes 1 and then 0 give 1 and then
  // 2; ENDTRN takes 2 % 2 = 0 back first, and the remaining 1 afterwards.
  g.packedModes = g.composeMode + 2 * g.packedModes;
  ++g.tranDepth;
  return g.callStatus;
}

int ENDTRN() {
  if (!G1ENTR(rno::ENDTRN, entry::kNone)) return g.callStatus;
  if (g.tranDepth == 0) {
    G1ERR(162, 0);
    return g.callStatus;
  }
  // The depth counts filled levels, so it is lowered before it can index the top one.
  --g.tranDepth;
  g.model = g.tranStack[static_cast<std::size_t>(g.tranDepth)];
  g.modelActive = g.tranActive[static_cast<std::size_t>(g.tranDepth)];
  g.composeMode = g.packedModes % 2;
  g.packedModes /= 2;
  return g.callStatus;
}

int PERS(float ex, float ey, float ez) { return view(rno::PERS, 1, ex, ey, ez); }
int AXON(float ex, float ey, float ez) { return view(rno::AXON, 0, ex, ey, ez); }

}  // namespace wr
