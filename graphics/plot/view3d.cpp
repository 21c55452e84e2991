// graphics/plot/view3d.cpp: the 3-D layer's frame: its entry with the
// first-call reset, the view settings (axis scales, angles, eye distance)
// and the building of the view transformation with its fit into the plot
// area.
#include <algorithm>
#include <cmath>

#include "graphics/kernel/kernel.h"
#include "graphics/kernel/transform.h"
#include "graphics/plot/layer.h"
#include "graphics/plot/m3stat.h"
#include "graphics/plot/plot3d.h"

namespace wr {

namespace {

M3Stat gM3;

constexpr float kDegree = 0.017453292f;

// Axes count from 1 in the calls and from 0 in the arrays. An axis of 0 would wrap to a huge
// index, so VUSCA passes its argument through plRange first.
std::size_t ix(int axis) { return static_cast<std::size_t>(axis - 1); }

}  // namespace

M3Stat& m3stat() { return gM3; }

// The first-call flag sits in the kernel's control words, not in M3Stat: whenever that word reads
// 0, the next entry puts the view settings back to their defaults.
void P3ENTR(int routine) {
  plStart();
  int& started = g1ControlWords()[plword::k3D];
  if (started == 0) {
    gM3 = M3Stat{};
    started = 1;
  }
  PLENTR(routine);
}

int VUSCA(float scale, int axis) {
  P3ENTR(prno::VUSCA);
  axis = plRange(2, axis, 1, 3);
  gM3.scale[ix(axis)] = scale;
  gM3.scaleSet[ix(axis)] = 1;
  gM3.viewValid = 0;
  return PLEXIT();
}

int VUAND(float azimuth, float elevation, float r) {
  P3ENTR(prno::VUAND);
  // Dealt with here so that the error is raised under this entry; VUANG then receives 0 and does
  // not raise it again.
  if (r < 0) {
    plRaise(3, 112, 0);
    r = 0;
  }
  (void)VUANG(azimuth * kDegree, elevation * kDegree, r);
  return PLEXIT();
}

int VUANG(float azimuth, float elevation, float r) {
  P3ENTR(prno::VUANG);
  if (r < 0) {
    // Taken as an axonometric view, as VUAND does.
    plRaise(3, 112, 0);
    r = 0;
  }
  // The eye is kept as the unit view direction divided by the distance: azimuth 0, elevation 0 and
  // r 4 give {0, 0, 0.25}. With r 0 the divisor 0.001 avoids a division by zero, and the kind
  // sends the vector to AXON instead of PERS.
  const float q = r == 0 ? 0.001f : r;
  const float ce = std::cos(elevation);
  gM3.eye = {std::sin(azimuth) * ce / q, std::sin(elevation) / q, std::cos(azimuth) * ce / q};
  gM3.kind = r == 0 ? view3::kAxonKernel : view3::kPerspective;
  gM3.viewValid = 0;
  return PLEXIT();
}

bool M3VIEW() {
  M3Stat& m = gM3;
  const PState& s = pstate();
  for (std::size_t a = 0; a < 3; ++a) {
    if (m.scaleSet[a] == 0) m.scale[a] = 1.0f;
  }
  const float sx = m.scale[0], sy = m.scale[1], sz = m.scale[2];
  if (m.kind == view3::kUnset) {
    m.eye = {1, -1, 1};
    m.kind = view3::kAxonData;
  }
  std::array<float, 3> dir = m.eye;
  // Data axes map to kernel axes as (x, y, z) to (x, z, -y), the same turn ROTAD(-90, 1) makes
  // below; the default eye {1, -1, 1} with unit scales becomes {1, 1, 1}.
  if (m.kind == view3::kAxonData) dir = {m.eye[0] * sx, m.eye[2] * sz, -m.eye[1] * sy};
  const auto mid = [&s](std::size_t a) { return 0.5f * (s.dataStart[a] + s.dataEnd[a]); };

  (void)plNote(BGNTRN());
  (void)plNote(MODTRN(0));
  (void)plNote(IDEN());
  int status = 0;
  if (m.kind == view3::kPerspective) {
    status = PERS(dir[0], dir[1], dir[2]);
    m.parallel = 0;
  } else {
    status = AXON(dir[0], dir[1], dir[2]);
    m.parallel = 1;
  }
  (void)plNote(status);
  if (g1Refused(status)) {
    (void)plNote(ENDTRN());
    return false;
  }
  (void)plNote(XLAT3(-mid(0) * sx, -mid(2) * sz, mid(1) * sy));
  (void)plNote(ROTAD(-90, 1));
  for (int a = 1; a <= 3; ++a) {
    if (m.scaleSet[ix(a)] != 0) (void)plNote(SCAL(m.scale[ix(a)], a));
  }
  Mat4 v{};
  (void)plNote(SAVTRN(v));

  // The eye vector: the direction towards the viewer (window z) taken back
  // into data coordinates.
  Mat4 inverse = v;
  if (G1INV4(inverse) != 0) {
    (void)plNote(ENDTRN());
    (void)plRefuse(0, 754, -1);
    return false;
  }
  Vec4 e{};
  G1VMUL(inverse, Vec4{0, 0, 1, 0}, e);
  const float c = 1.0f / (1.0f + e[3]);
  m.eyeVec = {e[3] * c, e[0] * c, e[1] * c, e[2] * c};

  // The projected box.
  std::array<float, 3> lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
  for (int k = 0; k < 8; ++k) {
    // The bits of k pick the corner: k = 5 takes the end of x and z and the start of y.
    const Vec4 p{(k & 1) != 0 ? s.dataEnd[0] : s.dataStart[0], (k & 2) != 0 ? s.dataEnd[1] : s.dataStart[1],
                 (k & 4) != 0 ? s.dataEnd[2] : s.dataStart[2], 1};
    Vec4 q{};
    G1VMUL(v, p, q);
    const float w = q[3] != 0 ? q[3] : 1e-30f;
    for (std::size_t a = 0; a < 3; ++a) {
      lo[a] = std::min(lo[a], q[a] / w);
      hi[a] = std::max(hi[a], q[a] / w);
    }
  }
  // One factor for all axes keeps the proportions: page ranges 10, 8, 10 over extents 2, 2, 1 give
  // 5, 4, 10, so k becomes 4. An axis without extent is skipped.
  float k = 1e30f;
  for (std::size_t a = 0; a < 3; ++a) {
    const float extent = hi[a] - lo[a];
    if (extent > 0) k = std::min(k, (s.pageEnd[a] - s.pageStart[a]) / extent);
  }
  (void)plNote(IDEN());
  (void)plNote(MODTRN(0));
  (void)plNote(XLAT3(0.5f * (s.pageStart[0] + s.pageEnd[0]), 0.5f * (s.pageStart[1] + s.pageEnd[1]),
                     0.5f * (s.pageStart[2] + s.pageEnd[2])));
  (void)plNote(SCAL(k, 0));
  (void)plNote(XLAT3(-0.5f * (lo[0] + hi[0]), -0.5f * (lo[1] + hi[1]), -0.5f * (lo[2] + hi[2])));
  (void)plNote(COMP(v));
  (void)plNote(SAVTRN(m.view));
  (void)plNote(ENDTRN());
  m.fit = k;
  // Set last, so that a refused build above leaves the flag as it was.
  m.viewValid = 1;
  return true;
}

int M3TRN() {
  P3ENTR(prno::M3TRN);
  if (viewUpToDate()) (void)plNote(COMP(gM3.view));
  return PLEXIT();
}

int M3VTRN() { return M3TRN(); }

}  // namespace wr
