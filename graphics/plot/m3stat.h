// graphics/plot/m3stat.h: M3STAT, the 3-D plotting layer's state block,
// and what the 3-D routines share below their public entries
// (graphics/plot/plot3d.h): the 3-D entry, the building of the view, the
// visibility test and the hidden-line pen.
//
// The view maps data coordinates (x, y, z up) to page coordinates: the
// data are scaled by the axis factors, turned by -90 degrees about x (a
// data point (x, y, z) is (x, z, -y) to the kernel, whose second axis is
// up), moved so that the centre of the box is the origin, projected, and
// fitted into the page range of the three axes. The eye vector (Et, Ex,
// Ey, Ez) gives at a data point P the direction towards the viewer,
// (Ex - Et Px, Ey - Et Py, Ez - Et Pz).
//
// State: one block for the run, reset by the first 3-D call (the started
// flag is word 3 of the kernel's control words, so VIMB starts it afresh).
#pragma once

#include <array>
#include <limits>
#include <span>

#include "graphics/kernel/transform.h"
#include "graphics/plot/pstate.h"

namespace wr {

namespace prno {
inline constexpr int PLOMA3 = 700, M3TRN = 706, M3LIN = 708, AXIS3 = 710, M3GRID = 713, VUANG = 723,
                     VUAND = 724, VUSCA = 725, PTSMAT = 730, IRRMAT = 731, PLOCON = 740;
}

// Visibility codes of a point against the surface.
namespace vis {
inline constexpr int kHidden = 0, kAbove = 1, kBelow = 2;
}

// Projection kinds.
namespace view3 {
inline constexpr int kUnset = 0, kAxonData = 2, kPerspective = 3, kAxonKernel = 4;
}

struct M3Stat {
  // ---- view ----
  int kind = view3::kUnset;
  std::array<float, 3> eye{};  // data terms (kind 2) or kernel terms (3, 4)
  std::array<float, 3> scale{1, 1, 1};
  std::array<int, 3> scaleSet{};
  int viewValid = 0;
  int parallel = 0;
  float fit = 1;
  Mat4 view{};                 // data coordinates to page coordinates
  std::array<float, 4> eyeVec{};  // Et, Ex, Ey, Ez

  // ---- the last surface ----
  float xmin = 0, xmax = 1, ymin = 0, ymax = 1;
  int nx = 0, ny = 0;
  float dx = 1, dy = 1, rdx = 1, rdy = 1;
  float lo = 0, hi = 1, tol = 1e-4f, base = 0;
  // The heights the rays are walked against: the box's z range widened to
  // the defined heights where the caller's z axis leaves some outside.
  float zlo = 0, zhi = 1;
  int sideMode = 0;      // 0 both sides drawn, 1 only from above, 2 only from below
  bool hidden = false;   // hidden-line removal on
  int pen = 1;           // line type of the mesh
  std::array<float, 3> prev{};  // the hidden-line pen's previous point
  int prevCode = vis::kAbove;
  bool xEdge = false, yEdge = false;  // box edges hide (set by M3GRID)
  int ptsHalfX = 2, ptsHalfY = 2;     // PTSMAT search half-widths in cells
  float ptsPower = 2.0f;              // PTSMAT distance power

  // ---- contour labels (fixed in this system) ----
  int labelFormat = -2;     // -2 per level, -1 widest of all, 0 none, > 0 that many characters
  int labelDecimals = -1;
  int labelBackground = -2; // -2 none, < 0 current colour with fill style |value|, else colour
  int labelFrame = -2;      // -2 none, -1 current colour, else colour
  int labelFrameLine = 1;
  int labelText = -1;       // -1 current colour
  float labelAlong = 0.5f, labelAcross = 0.25f;
  float labelFirst = -0.2f;  // < 0 fraction of the line's length, else a page distance
  float labelSpacing = 0.8f; // >= 0 a page distance, < 0 fraction of the line's length
  bool labelBlank = false;
};

M3Stat& m3stat();

// The entry of every public 3-D routine: starts the plotting layer and,
// on the first 3-D call of the run, resets M3STAT; then as PLENTR.
void P3ENTR(int routine);

// Builds the view from the 3-D box and the view settings; false when the
// view matrix is singular (the call refused).
bool M3VIEW();
// The view built when it is not valid.
inline bool viewUpToDate() { return m3stat().viewValid != 0 || M3VIEW(); }

// Whether a height is undefined: 1.0E30 or more, not a number, or minus
// infinity.
inline bool undefinedHeight(float z) { return !(z < kUndefined && z > -std::numeric_limits<float>::infinity()); }

// The 2-bit code of node (i, j) (1-based) in NODMAP, and storing one.
int nodeCode(std::span<const int> nodmap, int nx, int i, int j);
void setNodeCode(std::span<int> nodmap, int nx, int i, int j, int code);

// The visibility code of the point (x, y, z) against the last surface z.
int VISPT3(std::span<const float> zm, int nx, float x, float y, float z);
// Moves (pen 0) or draws with line type `pen` from the previous point to
// (x, y, z), hidden parts left out; (i, j) the point's node, or 0.
void M3PEN(std::span<const float> zm, int nx, std::span<const int> nodmap, float x, float y, float z, int i,
           int j, int pen);

}  // namespace wr
