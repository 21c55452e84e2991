// common/csolve.h: dense complex single-precision linear systems (LU with partial pivoting).
//
// CGEFA factorises, CGECO factorises and estimates the reciprocal condition
// number, CGESL solves with the factors. The vector steps are the system
// BLAS level-1 complex operations (scasum, icamax, csscal, cscal, cdotc,
// caxpy). The size of a complex z, used for every pivot choice and test, is
// |Re z| + |Im z|.
//
// The matrix a is stored by columns with leading dimension lda >= n (span
// of at least lda*(n-1)+n elements); after factorisation it holds U in its
// upper triangle and the multipliers of L below. ipvt(k) (span index k-1)
// is the 1-based row exchanged with row k; ipvt(n) = n.
//
// Stateless; no units. CGEFA's info: 0, or the last column k whose pivot
// was exactly 0. No other status: callers judge singularity from rcond
// (1 + rcond == 1 in single precision: singular; do not call CGESL).
#pragma once

#include <complex>
#include <span>

namespace wr {

using Complex = std::complex<float>;

// Factorises a and estimates rcond (0 for a zero matrix); z: work of n.
void CGECO(std::span<Complex> a, int lda, int n, std::span<int> ipvt, float& rcond,
           std::span<Complex> z);
void CGEFA(std::span<Complex> a, int lda, int n, std::span<int> ipvt, int& info);
// job 0 solves A x = b; any other job solves conj(A)^T x = b. b: in the
// right-hand side, out the solution. Divides by the diagonal of U untested.
void CGESL(std::span<const Complex> a, int lda, int n, std::span<const int> ipvt,
           std::span<Complex> b, int job);

}  // namespace wr
