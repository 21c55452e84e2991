// stats/secorder/sokernel.h: the numerical kernel of the second-order
// response statistics, on plain arrays: the Hermitian kernel matrix of a
// sum- and difference-frequency transfer function weighted by a sea
// state, its eigenproblem, the projections of the first-order transfer
// function onto the eigenvectors and the seven cumulant sums.
//
// The response is sum_j (c_j W_j + lambda_j W_j^2) in independent standard
// normal W_j, where lambda_j are the eigenvalues of the matrix A of order
// N = 2 M (M = NREL NF) and c_j = |U_j|, U = V^T b, V the eigenvectors and
// b the first-order vector:
//   b(m) = a(I,k) conj(H_I(w_k)) / 2,  b(M + m) = a(I,k) H_I(w_k) / 2,
//   a(I,k) = sqrt(2 S(w_k) w_I dw),    m = (I-1) NF + k.
// The sums are
//   1 sum lambda, 2 sum c^2, 3 2 sum lambda^2, 4 6 sum c^2 lambda,
//   5 8 sum lambda^3, 6 48 sum c^2 lambda^2, 7 48 sum lambda^4
// (accumulated in double precision).
//
// Storage is column-major; element (r, s) of an n x n matrix (1-based) is
// index (r-1) + (s-1) n. sw holds S(w_k) w_I at index (I-1) NF + k-1 (w_I
// = 1 in a long-crested sea). QS and QD are NF x NF, QS(k, l) belonging to
// the frequency pair (w_k, w_l).
//
// State: none. Units: frequencies rad/s. Statuses: see each routine; the
// eigenvector check emits its warnings with severity 2.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "common/csolve.h"

namespace wr {

// Seven cumulant sums.
using SecondOrderSums = std::array<float, 7>;

// Adds the direction pair (i, j), 1-based with i <= j, to A (order
// 2 nrel nf): with F = sqrt(S_k S_l) dw, S_k = sw(i, k), S_l = sw(j, l),
// for every (k, l) with n >= m (for i = j only l >= k), d = F QD(k, l),
// s = F QS(k, l):
//   A(m, n) = d, A(n, m) = conj(d), A(M+n, M+m) = d, A(M+m, M+n) = conj(d),
//   A(m, M+n) = s, A(n, M+m) = s, A(M+n, m) = conj(s), A(M+m, n) = conj(s).
void qtfAddPair(int nrel, int nf, int i, int j, std::span<const float> sw, float dw,
                std::span<const Complex> qs, std::span<const Complex> qd, std::span<Complex> a);

// The first-order vector b (2 nrel nf) from h (nrel nf, the transfer
// function of direction I at frequency k at index (I-1) nf + k-1).
void firstOrderVector(int nrel, int nf, std::span<const float> sw, float dw,
                      std::span<const Complex> h, std::span<Complex> b);

// Workspaces of the eigen-solver for order n: max(1, 2n - 1) complex,
// max(1, 3n - 2) real.
std::size_t cheevComplexWork(int n);
std::size_t cheevRealWork(int n);

// The complex Hermitian eigenproblem of the upper triangle of a (order n,
// leading dimension n): vectors true asks for the eigenvectors (written
// over a), false for the eigenvalues alone. w: n eigenvalues, ascending.
// Returns the solver's info (0 done).
int cheevSolve(bool vectors, int n, std::span<Complex> a, std::span<float> w,
               std::span<Complex> work, std::span<float> rwork);

// || A0 v_j - lambda_j v_j ||_2 for column j (1-based) of v, divided by
// lambdaMax when lambdaMax > 1; y: work of n.
float eigenvectorResidual(int n, std::span<const Complex> a0, std::span<const Complex> v, int j,
                          float lambda, float lambdaMax, std::span<Complex> y);

// c_j = |(V^T b)_j|, j = 1..n; u: work of n.
void firstOrderProjections(int n, std::span<const Complex> v, std::span<const Complex> b,
                           std::span<Complex> u, std::span<float> c);

// The seven sums of n eigenvalues and projections (c empty: all c_j = 0).
SecondOrderSums secondOrderSums(int n, std::span<const float> lambda, std::span<const float> c);

// Solves the eigenproblem of a (order n, overwritten) and forms the sums.
// b is the first-order vector (empty: no first order, all c_j = 0). With
// enough memory the eigenvectors are checked against a copy of a (each
// residual above 0.001 warned of); the eigenvectors are computed when b is
// given or the check is on. Returns 0 done, 1 not enough memory, 2 the
// eigen-solver failed.
int secondOrderSolve(int n, std::span<Complex> a, std::span<const Complex> b,
                     SecondOrderSums& sums);

// Mean, variance, skewness and kurtosis of the response from the sums,
// with or without the first-order part; false (only the mean and the
// variance written) when the variance is not positive.
bool secondOrderMoments(const SecondOrderSums& sums, bool firstOrder, float& mean,
                        float& variance, float& skewness, float& kurtosis);

}  // namespace wr
