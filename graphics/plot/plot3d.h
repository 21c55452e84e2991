// graphics/plot/plot3d.h: the public routines of the 3-D plotting layer:
// views of a matrix of heights z(i, j) over a regular x-y grid as a
// wire-mesh surface with its hidden lines removed, grid lines on the walls
// of the 3-D box, 3-D axes, contour plots, and the filling of a regular
// matrix from scattered points or from a matrix over an irregular grid.
//
// The height matrix: NX by NY reals stored by columns (leading dimension
// NX); element (i, j), both 1-based, at index (j - 1) * NX + (i - 1), is the
// height at x_i = XMIN + (i - 1) dx, y_j = YMIN + (j - 1) dy. A height of
// 1.0E30 or more is undefined: a surface draws it at its base level, a
// contour line does not pass it.
//
// NODMAP: the caller's array of 2-bit node codes (16 nodes per word), at
// least (NX * NY + 15) / 16 words, written by PLOMA3 and read by M3GRID and
// M3LIN for the same surface.
//
// Coordinates: x and y horizontal, z up, in data units. The 3-D box is the
// data range of axes 1 to 3 (x, y, z) of the plotting layer; PLOMA3 sets it
// from the matrix for every axis the caller has not defined with DEFAX. The
// view is fitted into the page range of the three axes (0.15 to 0.85 each
// unless DEFPAG placed them).
//
// Statuses: as the 2-D routines (graphics/plot/plot.h): 0, or the code of
// the last error reported during the call. Data the layer cannot use
// refuses the call (reported, the open picture abandoned): a matrix range
// of no length, a singular view, filling input of no interval or repeated
// coordinates, a contour line longer than the work array holds.
#pragma once

#include <span>

namespace wr {

// ---- views ----
// Scale factor of axis 1, 2 or 3 (x, y, z) before the projection; it holds
// until the next VUSCA for that axis.
int VUSCA(float scale, int axis);
// The eye at azimuth and elevation (degrees) around the centre of the box;
// r is the inverse of its distance (0: an axonometric view; negative r is
// reported and taken as 0). Azimuth 0 looks from the negative y side,
// positive azimuths turn towards positive x. Without any view routine the
// view is axonometric from (1, -1, 1).
int VUAND(float azimuth, float elevation, float r);
// The same in radians.
int VUANG(float azimuth, float elevation, float r);
// Composes the current 3-D view onto the kernel's modelling transformation,
// so that the caller's LINE3, POLY3, MARKER and text in data coordinates
// appear in the view; the caller brackets it with BGNTRN and ENDTRN.
int M3TRN();
int M3VTRN();

// ---- surfaces, walls, axes ----
// Draws the surface with hidden lines removed; lwork is the length of
// NODMAP in words.
int PLOMA3(std::span<const float> z, int nx, int ny, float xmin, float xmax, float ymin, float ymax,
           std::span<int> nodmap, int lwork);
// A line in data coordinates from the previous point to (x, y, z) with the
// parts hidden by the last surface left out; pen 0 moves, pen 2 draws
// without cutting the line at the grid lines first.
int M3LIN(float x, float y, float z, int pen, std::span<const float> zm, int nx, std::span<const int> nodmap);
// Grid lines on the walls of the box: iwall bits 1, 2, 4, 8 select the
// walls x = xmin, x = xmax, y = ymin, y = ymax (none: all four), bit 32
// keeps the back walls only, bit 64 the front walls only; ngx, ngy, ngz
// lines per label step (negative: logarithmic; 0 none); iside the side of
// the surface that hides (0 both, 1 above, 2 below); iedge whether the box
// edges hide (0 no, 1 those of the selected front walls, 2 all).
int M3GRID(int iwall, int ngx, int ngy, int ngz, int iside, int iedge, std::span<const float> zm, int nx,
           std::span<const int> nodmap);
// Places axis |iaxis| (1 x, 2 y, 3 z) on an edge of the box (negative: the
// opposite edge) and draws its line with ticks; it becomes the current
// axis, which AXLAB, AXALAB and AXTIT then label.
int AXIS3(int iaxis);

// ---- filling a regular matrix ----
// Inverse-distance weighting of np scattered points into the nx by ny
// matrix zm over xmin..xmax, ymin..ymax (w: a work matrix of the same
// size); a node farther than two cells from every point is undefined.
int PTSMAT(std::span<const float> x, std::span<const float> y, std::span<const float> z, int np,
           std::span<float> zm, int nx, int ny, std::span<float> w, float xmin, float xmax, float ymin,
           float ymax);
// Bilinear interpolation of the nxi by nyi matrix zi over the increasing
// coordinates xi, yi into the nxo by nyo matrix zo over xomin..xomax,
// yomin..yomax, extrapolated beyond the input; iwork holds nxo + nyo words.
int IRRMAT(std::span<const float> xi, int nxi, std::span<const float> yi, int nyi, std::span<const float> zi,
           std::span<float> zo, int nxo, int nyo, std::span<int> iwork, float xomin, float xomax, float yomin,
           float yomax);

// ---- contours ----
// Contour lines of the matrix laid over the page area of axes 1 and 2, at
// zlow, zlow + zstep, ... up to zhigh, with line type ltype (0 or less:
// labels only) and the level written into gaps along the lines. iwork
// holds lwork words: the edge marks, the signs of one block and three
// buffers of a line's points.
int PLOCON(std::span<const float> z, int nx, int ny, float zlow, float zhigh, float zstep, int ltype,
           std::span<int> iwork, int lwork);

}  // namespace wr
