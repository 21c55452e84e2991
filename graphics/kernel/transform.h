// graphics/kernel/transform.h: windows, the viewport, the modelling
// transformation with its stack, the views, and the conversions between
// user, window and normalised device coordinates.
//
// Matrices are 4 x 4 single-precision, acting on column vectors
// (x, y, z, w), p' = M p, stored by columns: element (row, column), both
// 1-based, at index 4 x (column - 1) + row - 1; a translation stands in the
// fourth column. The kernel transforms and clips in window coordinates
// (user coordinates through M, divided by w); the driver maps the window
// onto the viewport.
//
// State: part of GSTATE (graphics/kernel/kernel.h). Statuses: as every
// public kernel routine (kernel.h); a view from an eye point at the origin
// and a singular matrix in WINUSR refuse the call (severity 3).
#pragma once

#include <array>
#include <span>

namespace wr {

using Mat4 = std::array<float, 16>;
using Vec4 = std::array<float, 4>;

// ---- public routines ----
int WINDW(std::span<const float, 4> lim);   // xmin, xmax, ymin, ymax
int WINDW3(std::span<const float, 6> lim);  // ... zmin, zmax
int VPORT(std::span<const float, 4> lim);   // in normalised device coordinates
int NDCWIN(float nx, float ny, float nz, float& wx, float& wy, float& wz);
int WINNDC(float wx, float wy, float wz, float& nx, float& ny, float& nz);
int WINUSR(int mode, float wx, float wy, float wz, float& ux, float& uy, float& uz);
int USRWIN(float ux, float uy, float uz, float& wx, float& wy, float& wz);
int MODTRN(int mode);  // 0: new transformations act first; 1: after
int TRAN(const Mat4& m);
int COMP(const Mat4& m);
int IDEN();
int XLAT3(float dx, float dy, float dz);
int SCAL(float s, int axis);         // axis 0 all three, 1 to 3 one
int ROTAD(float degrees, int axis);  // axis 1 to 3
int SAVTRN(Mat4& m);
int BGNTRN();
int ENDTRN();
int PERS(float ex, float ey, float ez);
int AXON(float ex, float ey, float ez);

// ---- matrix helpers ----
// Copies n words.
void G1MOVW(std::span<const float> from, std::span<float> to, int n);
void G1IDEN(Mat4& m);
// Inverts in place: 0, or -1 when a pivot (after scaling) is at most 1e-6.
int G1INV4(Mat4& m);
// p' = M p.
void G1VMUL(const Mat4& m, const Vec4& p, Vec4& out);
// P = A B; products with a zero element of A are skipped.
void G1MMUL(const Mat4& a, const Mat4& b, Mat4& p);

}  // namespace wr
