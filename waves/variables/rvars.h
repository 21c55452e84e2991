// waves/variables/rvars.h: derived response variables and the rigid-body
// equation solver: user-typed variables, time derivatives, linear
// combinations, motions in a specific point (first and second order),
// mirroring onto the other side of the body, changing one stored case,
// specific points, and the motions of up to three coupled bodies solved from
// their matrices and excitation forces.
//
// Every routine that creates a variable first reads and checks everything it
// needs and computes the whole variable, and only then stores it: a refused
// command stores nothing (only a failing store half-way can leave a partial
// variable, and that is reported and refused too). Where two transfer
// functions are combined, their cases must match (directions within "TOLER
// DIR DEG", Froude numbers within "TOLER FROUDE") and so must their
// frequencies, one by one within "TOLERANCE FR"; a variable that does not is
// refused with a message, never added index by index.
//
// Names are blank-padded texts of 8 characters, descriptions of 72; they are
// taken as given and padded or cut to that length. Directions in degrees.
// All arithmetic is in 32-bit reals (the solver's in complex 32-bit reals).
//
// State: none between calls. Units: those of the results database.
// Statuses: CRERVA, RVUSER, RVDER1, RVDER2, RVCOMB, QTCOMB, MIRRVA, CHRVAL,
// DEFSPP and RUNEQS 0 done, 1 refused; MOTPNT and QTFPNT 0 done, -1 failed.
// Messages go through the message module: refusals with severity 2 (the
// accessors add their own lines), notices of progress with severity 0.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace wr {

// ---- CREATE RESPONSE-VARIABLE (dialog fields of the current data buffer) ----

// Reads the fields of the Create Response Variable dialog from the current
// data buffer ("Order", "Name", "Descr", "RType" and those of the chosen
// type) and creates the variable in the current data set; the specific
// point is looked up in the common data set, and the current data set is
// current again on return. status 0 created, 1 refused (reported).
void CRERVA(int& status);
// A user-typed variable from the table columns of the speed option
// ("Zero-speed" or "Speed-included").
void RVUSER(std::string_view name, std::string_view descr, float depth,
            std::string_view speedOption, int& status);
// The first (i·we·H) and second (−we²·H) time derivatives, we the frequency
// of encounter.
void RVDER1(std::string_view name, std::string_view descr, std::string_view source, int& status);
void RVDER2(std::string_view name, std::string_view descr, std::string_view source, int& status);
// sum of factors(j) × names(j), j < count (names of 72 characters, the first
// 8 used); first-order variables.
void RVCOMB(std::string_view name, std::string_view descr, std::span<const std::string> names,
            std::span<const float> factors, int count, int& status);
// Sorts key2 within the runs of key1 (neighbours within the tolerance),
// carrying index (1..n); option 1 ascending, otherwise descending.
void SRTGRP(int option, float tolerance, int n, std::span<const float> key1,
            std::span<float> key2, std::span<int> index);

// ---- motions in a point ----

// Motion types: 1 acceleration, 2 displacement, 3 velocity, 4 acceleration
// with the component of gravity in the tilted body. relative: 1 absolute,
// 2 relative to the incident wave surface (vertical). axis: 1 X, 2 Y, 3 Z.
// flags bit 0: slamming use (the point is taken as (x, 0, 0) and its z is
// given back). Motion names must be "SURGE" ... "YAW".
void MOTPNT(std::string_view name, std::string_view descr, std::string_view point,
            std::span<const std::string> motions, int count, int motionType, int relative,
            int axis, int flags, float& z, int& status);
// Kinematics of one case: motion is 6 × 2n (column-major: element
// (freedom d, 2i) the real part, (d, 2i+1) the imaginary part at frequency
// i); result 2n values, real and imaginary part of each frequency in turn.
// The motion matrix is changed (derivatives, relative motion).
void MOTKIN(int n, std::span<const float> point, std::span<float> motion,
            std::span<const float> freqs, float g, float depth, float dirDeg, float froude,
            int motionType, int relative, int axis, std::span<float> result);

// ---- second-order variables ----

// order 2 difference, 3 sum; motion type 1 acceleration, 2 displacement,
// 3 velocity; the seventh character of each motion name is its freedom.
void QTFPNT(std::string_view name, std::string_view descr, std::string_view point,
            std::span<const std::string> motions, int count, int motionType, int axis,
            int order, int& status);
void QTPKIN(int n, std::span<const float> fr1, std::span<const float> fr2, int order,
            std::span<const float> point, std::span<float> motion, int motionType, int axis,
            std::span<float> result);
// kind 2 difference, 3 sum.
void QTCOMB(std::string_view name, std::string_view descr, std::span<const std::string> names,
            std::span<const float> factors, int count, int kind, int& status);

// ---- CHANGE RESPONSE-VARIABLE and specific points ----

// Mirrors each named variable onto 360 − d for every stored direction d
// that is not 0 or 180; directions already stored are kept as they are.
void MIRRVA(int count, std::span<const std::string> names, int& status);
// Replaces the description and one case of the variable in the current
// data set, the case read from the dialog fields "Froud" (only with two or
// more Froude numbers), "WavDir", "Freq", "RPart" and "IPart".
void CHRVAL(std::string_view name, std::string_view descr, int& status);
// option 1 create, 2 change a specific point in table SPP of the current
// data set (the caller selects the common data set and selects its own
// again afterwards).
void DEFSPP(int option, std::string_view name, std::string_view text,
            std::span<const float> coords, int& status);

// ---- rigid-body equation solver ----

// mode 1: the chosen frequencies (replaced by a force frequency within
// "TOLERANCE FR"), merged into the stored motions; 2: every frequency of
// the excitation forces; any other mode solves nothing. Bodies from
// "MULTIPLE BODY" and "BODY NAME"; the data set current on entry is current
// again on return.
void RUNEQS(int mode, std::span<float> freqs, int nfreq, std::span<const float> dirs, int ndir,
            int& status);

}  // namespace wr
