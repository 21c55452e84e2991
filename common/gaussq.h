// common/gaussq.h: nodes and weights of Gauss quadrature rules (Golub-Welsch).
//
// GAUSSQ builds the n-point Gauss rule of one of six classical weight
// functions, optionally with one (Gauss-Radau) or two (Gauss-Lobatto) nodes
// fixed at given end points, from the symmetric tridiagonal Jacobi matrix of
// the weight's orthogonal polynomials, by the implicit QL method.
//
//   kind 1  1 on (-1, 1)                      (any kind outside 2..6 too)
//        2  (1 - x^2)^(-1/2) on (-1, 1)
//        3  (1 - x^2)^(1/2) on (-1, 1)
//        4  exp(-x^2) on (-inf, inf)
//        5  (1 - x)^alpha (1 + x)^beta on (-1, 1)
//        6  x^alpha exp(-x) on (0, inf)
//
// State: none. Units: 6 through SETERR, which ends the program: the gamma
// functions of kinds 5 and 6, and an eigenvalue iteration that does not
// converge in 30 steps (error 1 of "GAUSSQ": the values reached are no
// quadrature rule). Status of GAUSSQ: 0 done; -1 n < 1, a fixed node with
// n < 2, or an array shorter than n (nothing done).
#pragma once

#include <span>

namespace wr {

// kpts: 0 no fixed node, 2 nodes fixed at endpts(1) and endpts(2), any
// other value one node fixed at endpts(1). b: scratch of n doubles. t: the
// nodes, ascending; w: the weights.
void GAUSSQ(int kind, int n, double alpha, double beta, int kpts, std::span<const double> endpts,
            std::span<double> b, std::span<double> t, std::span<double> w, int& status);

// The Jacobi matrix of a kind: diagonal a(1..n), off-diagonal b(1..n-1)
// (b needs n elements), muzero the integral of the weight function.
void GQCLAS(int kind, int n, double alpha, double beta, std::span<double> b, std::span<double> a,
            double& muzero);
// 1/d(n-1) of the recurrence d(1) = a(1) - shift, d(i) = a(i) - shift - b(i-1)^2/d(i-1).
double GQSOLV(double shift, int n, std::span<const double> a, std::span<const double> b);
// Implicit QL on the tridiagonal matrix (d diagonal -> eigenvalues in
// ascending order; e off-diagonal, n elements, destroyed; z first row in ->
// first components of the normalised eigenvectors out). ierr 0, or the
// eigenvalue l that needed more than 30 iterations (values then unsorted).
void GQTQL2(int n, std::span<double> d, std::span<double> e, std::span<double> z, int& ierr);

}  // namespace wr
