// stats/secorder/cal2md.h: the statistical moments of a response that is a
// first-order part (a TRC transfer function) plus a second-order part (a
// sum- and/or a difference-frequency 2TC transfer function) in a sea state
// of a wave spectrum and, short-crested, a spreading function about a main
// direction, by the eigenvalue method (stats/secorder/sokernel.h).
//
// CAL2MD checks the meshes of the second-order functions (at one Froude
// number: a full square of equidistant directions spanning 90 degrees
// either side of the main direction, no wrap at 360; a full square of
// equidistant frequencies, the same for the sum and the difference
// function), reads the first-order function of every relevant direction
// once (usable when every direction has the working frequencies within
// "TOLERANCE FR"), has QTFMAT fill the Hermitian matrix of order
// N = 2 NREL NF and gives the seven cumulant sums of its eigenvalues and of
// the first-order projections. With the first order not usable the
// projections are 0; with the first-order flag set that is an error.
//
// Kind "X" is the response, "dX" its time derivative (the first-order
// function times i w, the sum function times i (w_k + w_l), the difference
// function times i (w_k - w_l)).
//
// Directions are degrees in the arguments and the meshes (the spreading
// weights are computed in radians); frequencies rad/s. The wave spectrum and
// the spreading function are FUN rows of the common data set; the transfer
// functions belong to the current data set, which is current again on
// every exit. The second-order data of one direction pair pass through
// QTFWRK, the first order through TFWORK's TFWFRQ, TFWREA and TFWIMA.
//
// State block: the meshes of the last call (SecondOrderMeshes), overwritten
// by the next; resetCal2mdForTest().
// Units: none (messages through the message module, severity 2).
// Statuses: 0 done; -1 failed after its message, which ends with "Cannot
// calculate moments in second order statistics". The eigenvector check
// only warns.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "common/csolve.h"

namespace wr {

// The meshes of the last call of CAL2MD.
struct SecondOrderMeshes {
  std::vector<float> dirs, freqs;  // of the sum-frequency function
  std::vector<float> dird, freqd;  // of the difference-frequency function
  int imain = 0;                   // 1-based index of the main direction
  int istart = 0;                  // 1-based first relevant direction
  int nrel = 0;                    // relevant directions
  std::vector<float> relevant;     // theta(1..NREL), degrees
  std::vector<float> frequencies;  // omega(1..NF)
  int order = 0;                   // N = 2 NREL NF
  bool firstOrder = false;         // the first order was usable
};

// sums: seven values written on status 0.
void CAL2MD(std::string_view kind, std::string_view spectrum, std::string_view spreading,
            float mainDirection, float froude, std::string_view firstName, std::string_view sumName,
            std::string_view diffName, bool firstFlag, bool sumFlag, bool diffFlag,
            std::span<float> sums, int& status);

// Fills a (order n = 2 nrel nf) from the functions of every direction pair
// of the relevant directions dirs(1..nrel) at the frequencies
// freqs(1..nf), checking each for a full frequency matrix and, for equal
// directions, the symmetry of the sum and the conjugate symmetry of the
// difference function (both exact), and the real diagonal of the
// difference function. qs, qd: work of nf x nf. status 0, or -1 after its
// message.
void QTFMAT(std::string_view kind, std::string_view spectrum, std::string_view spreading,
            float mainDirection, std::string_view sumName, bool sumFlag, std::string_view diffName,
            bool diffFlag, int nrel, std::span<const float> dirs, float froude, int nf,
            std::span<const float> freqs, int n, std::span<Complex> qs, std::span<Complex> qd,
            std::span<Complex> a, int& status);

const SecondOrderMeshes& secondOrderMeshes();

// For tests: the meshes forgotten.
void resetCal2mdForTest();

}  // namespace wr
