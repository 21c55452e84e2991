// common/gaussq.cpp: Gauss quadrature rules from the Jacobi matrix (Golub-Welsch, implicit QL).
#include "common/gaussq.h"

#include <cmath>
#include <string_view>
#include <utility>

#include "common/gamma.h"
#include "common/machcon.h"

namespace wr {
namespace {
constexpr double kPi = 3.14159265358979323846264338327950;
}

// Fills the symmetric tridiagonal Jacobi matrix of the chosen weight: n diagonal entries in a, n -
// 1 off-diagonal ones in b, and the integral of the weight in muzero. b needs one element even for
// n = 1, since two of the cases set b[0] regardless.
void GQCLAS(int kind, int n, double alpha, double beta, std::span<double> b, std::span<double> a,
            double& muzero) {
  const int nm1 = n - 1;
  switch (kind) {
    case 2:  // Chebyshev, first kind
      muzero = kPi;
      for (int i = 0; i < nm1; ++i) {
        a[i] = 0.0;
        b[i] = 0.5;
      }
      // The first off-diagonal entry differs from the rest, so it must be set after the loop that
      // writes 0.5.
      b[0] = std::sqrt(0.5);
      a[nm1] = 0.0;
      return;
    case 3:  // Chebyshev, second kind
      muzero = kPi / 2.0;
      for (int i = 0; i < nm1; ++i) {
        a[i] = 0.0;
        b[i] = 0.5;
      }
      a[nm1] = 0.0;
      return;
    case 4:  // Hermite
      muzero = std::sqrt(kPi);
      for (int i = 0; i < nm1; ++i) {
        a[i] = 0.0;
        b[i] = std::sqrt((i + 1) / 2.0);
      }
      a[nm1] = 0.0;
      return;
    case 5: {  // Jacobi
      const double ab = alpha + beta;
      double abi = 2.0 + ab;
      muzero = std::pow(2.0, ab + 1.0) * DGAMMA(alpha + 1.0) * DGAMMA(beta + 1.0) / DGAMMA(abi);
      a[0] = (beta - alpha) / abi;
      b[0] = std::sqrt(4.0 * (1.0 + alpha) * (1.0 + beta) / ((abi + 1.0) * abi * abi));
      const double a2b2 = beta * beta - alpha * alpha;
      // Starts at 2 because the general forms can become 0/0 at i = 1: the diagonal one when alpha
      // + beta = 0, the other when alpha + beta = -1.
      for (int i = 2; i <= nm1; ++i) {
        abi = 2.0 * i + ab;
        a[i - 1] = a2b2 / ((abi - 2.0) * abi);
        b[i - 1] =
            std::sqrt(4.0 * i * (i + alpha) * (i + beta) * (i + ab) / ((abi * abi - 1.0) * abi * abi));
      }
      // For n = 1 the diagonal is a(1) above: the general form would be
      // 0/0 when alpha + beta = 0.
      if (n > 1) {
        abi = 2.0 * n + ab;
        a[nm1] = a2b2 / ((abi - 2.0) * abi);
      }
      return;
    }
    case 6:  // generalised Laguerre
      muzero = DGAMMA(alpha + 1.0);
      for (int i = 1; i <= nm1; ++i) {
        a[i - 1] = 2.0 * i - 1.0 + alpha;
        b[i - 1] = std::sqrt(i * (i + alpha));
      }
      a[nm1] = 2.0 * n - 1.0 + alpha;
      return;
    // Takes every kind not listed above.
    default:  // Legendre
      muzero = 2.0;
      for (int i = 1; i <= nm1; ++i) {
        a[i - 1] = 0.0;
        const double abi = i;
        b[i - 1] = abi / std::sqrt(4.0 * abi * abi - 1.0);
      }
      a[nm1] = 0.0;
      return;
  }
}

// Last component of the solution of (J - shift I) x = e, where J is the leading matrix of order n
// - 1 and e its last unit vector. Elimination needs only the running pivot alpha, which must not
// become 0. Needs n >= 2.
double GQSOLV(double shift, int n, std::span<const double> a, std::span<const double> b) {
  double alpha = a[0] - shift;
  for (int i = 2; i <= n - 1; ++i) alpha = a[i - 1] - shift - b[i - 2] * b[i - 2] / alpha;
  return 1.0 / alpha;
}

// On return d holds the eigenvalues in ascending order and z the matching first eigenvector
// components, provided z came in as (1, 0, ..., 0). e is destroyed and needs n elements, one more
// than the matrix uses. If an eigenvalue fails to converge, ierr is its 1-based index and nothing
// is sorted.
void GQTQL2(int n, std::span<double> d, std::span<double> e, std::span<double> z, int& ierr) {
  ierr = 0;
  if (n == 1) return;
  const double machep = D1MACH(4);
  e[n - 1] = 0.0;
  for (int l = 0; l < n; ++l) {
    int j = 0;
    for (;;) {
      // Look for a small off-diagonal element.
      int m = l;
      for (; m < n - 1; ++m) {
        // An entry this small next to its diagonal neighbours counts as zero and splits the
        // matrix; the step below then works on rows l to m only.
        if (std::fabs(e[m]) <= machep * (std::fabs(d[m]) + std::fabs(d[m + 1]))) break;
      }
      double p = d[l];
      if (m == l) break;
      if (j == 30) {
        ierr = l + 1;
        return;
      }
      ++j;
      // Shift.
      double g = (d[l + 1] - p) / (2.0 * e[l]);
      double r = std::sqrt(g * g + 1.0);
      g = d[m] - p + e[l] / (g + std::copysign(r, g));
      double s = 1.0, c = 1.0;
      p = 0.0;
      for (int i = m - 1; i >= l; --i) {
        const double f = s * e[i];
        const double b = c * e[i];
        // The smaller of f and g is divided by the larger, so the ratio that gets squared is at
        // most 1 in size.
        if (std::fabs(f) >= std::fabs(g)) {
          c = g / f;
          r = std::sqrt(c * c + 1.0);
          e[i + 1] = f * r;
          s = 1.0 / r;
          c *= s;
        } else {
          s = f / g;
          r = std::sqrt(s * s + 1.0);
          e[i + 1] = g * r;
          c = 1.0 / r;
          s *= c;
        }
        g = d[i + 1] - p;
        r = (d[i] - g) * s + 2.0 * c * b;
        p = s * r;
        d[i + 1] = g + p;
        g = c * r - b;
        // First component of the eigenvector.
        const double zf = z[i + 1];
        z[i + 1] = s * z[i] + c * zf;
        z[i] = c * z[i] - s * zf;
      }
      d[l] -= p;
      e[l] = g;
      e[m] = 0.0;
    }
  }
  // Ascending order, by selection of the smallest remaining value.
  for (int i = 0; i < n - 1; ++i) {
    int k = i;
    double p = d[i];
    for (int jj = i + 1; jj < n; ++jj) {
      if (d[jj] < p) {
        k = jj;
        p = d[jj];
      }
    }
    if (k != i) {
      // The eigenvalue and its z entry must move together, or weights would end up at the wrong
      // nodes.
      d[k] = d[i];
      d[i] = p;
      std::swap(z[i], z[k]);
    }
  }
}

void GAUSSQ(int kind, int n, double alpha, double beta, int kpts, std::span<const double> endpts,
            std::span<double> b, std::span<double> t, std::span<double> w, int& status) {
  // A negative n would become a huge size in the cast, so it is mapped to 0.
  const std::size_t un = n > 0 ? static_cast<std::size_t>(n) : 0;
  const std::size_t needEnds = kpts == 0 ? 0 : (kpts == 2 ? 2 : 1);
  if (n < 1 || (kpts != 0 && n < 2) || b.size() < un || t.size() < un || w.size() < un || endpts.size() < needEnds) {
    // Rejected before b, t or w is touched.
    status = -1;
    return;
  }
  double muzero = 0.0;
  GQCLAS(kind, n, alpha, beta, b, t, muzero);
  if (kpts == 2) {
    const double gam = GQSOLV(endpts[0], n, t, b);
    // Changes the last off-diagonal and diagonal entries so that both endpoints become
    // eigenvalues. Legendre with n = 2 and ends -1, 1: gam = 1, t1 = 1, b[0] = 1, t[1] = 0, which
    // gives the nodes -1 and 1.
    const double t1 = (endpts[0] - endpts[1]) / (GQSOLV(endpts[1], n, t, b) - gam);
    b[un - 2] = std::sqrt(t1);
    t[un - 1] = endpts[0] + gam * t1;
  } else if (kpts != 0) {
    // With one fixed end only the last diagonal entry changes. Legendre, n = 2, end -1: 1 * 1/3 -
    // 1 = -2/3, which gives the nodes -1 and 1/3.
    t[un - 1] = GQSOLV(endpts[0], n, t, b) * b[un - 2] * b[un - 2] + endpts[0];
  }
  w[0] = 1.0;
  for (std::size_t i = 1; i < un; ++i) w[i] = 0.0;
  int ierr = 0;
  GQTQL2(n, t, b, w, ierr);
  if (ierr != 0) {
    // The values reached are no quadrature rule: reported, which ends the run.
    constexpr std::string_view text = "GAUSSQ  NO CONVERGENCE IN 30 ITERATIONS FOR AN EIGENVALUE";
    SETERR(text, static_cast<int>(text.size()), 1, 1);
  }
  // A weight is muzero times the squared first component of the normalised eigenvector: for plain
  // Legendre with n = 2 that is 2 * 0.5 = 1 at each node.
  for (std::size_t i = 0; i < un; ++i) w[i] = muzero * w[i] * w[i];
  status = 0;
}

}  // namespace wr
