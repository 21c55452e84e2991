#!/usr/bin/env python3
"""tools/gen_gauss_refs.py: high-precision Gauss rules for the unit tests.

Writes tests/fixtures/numerics/gauss_rules.txt. Each rule is a header line
"rule NAME kind n alpha beta kpts end1 end2" followed by n lines "node weight",
nodes ascending, each rounded to the nearest double. The nodes are roots of
the orthogonal polynomials themselves (mpmath, 50 digits; closed forms for
the Chebyshev kinds), found by Newton's method from the eigenvalues of the
Jacobi matrix; the weights come from the classical formulas in the
polynomials (Christoffel numbers), not from eigenvectors.
Usage: python3 tools/gen_gauss_refs.py [output file]
"""
import os
import sys

import mpmath as mp

mp.mp.dps = 50


def jacobi_matrix_eigs(diag, off):
    n = len(diag)
    m = mp.matrix(n, n)
    for i in range(n):
        m[i, i] = diag[i]
        if i + 1 < n:
            m[i, i + 1] = m[i + 1, i] = off[i]
    e, _ = mp.eigsy(m)
    return sorted(e[i] for i in range(n))


def roots(poly, guesses):
    return sorted(mp.findroot(poly, g, tol=mp.mpf(10) ** -45) for g in guesses)


def bracketed_roots(f, lo, hi, steps=4000):
    """Roots of f strictly inside (lo, hi), by sign changes on a grid."""
    xs = [lo + (hi - lo) * mp.mpf(k) / steps for k in range(1, steps)]
    out = []
    for a, b in zip(xs, xs[1:]):
        fa, fb = f(a), f(b)
        if fa == 0:
            out.append(a)
        elif fa * fb < 0:
            out.append(mp.findroot(f, (a, b), solver="anderson", tol=mp.mpf(10) ** -45))
    return out


def legendre(n):
    off = [mp.mpf(i) / mp.sqrt(4 * i * i - 1) for i in range(1, n)]
    xs = roots(lambda x: mp.legendre(n, x), jacobi_matrix_eigs([0] * n, off))
    return [(x, 2 / ((1 - x * x) * mp.diff(lambda t: mp.legendre(n, t), x) ** 2)) for x in xs]


def cheb1(n):
    xs = sorted(mp.cos((2 * i - 1) * mp.pi / (2 * n)) for i in range(1, n + 1))
    return [(x, mp.pi / n) for x in xs]


def cheb2(n):
    pts = []
    for i in range(1, n + 1):
        th = i * mp.pi / (n + 1)
        pts.append((mp.cos(th), mp.pi / (n + 1) * mp.sin(th) ** 2))
    return sorted(pts)


def hermite(n):
    off = [mp.sqrt(mp.mpf(i) / 2) for i in range(1, n)]
    xs = roots(lambda x: mp.hermite(n, x), jacobi_matrix_eigs([0] * n, off))
    c = 2 ** (n - 1) * mp.factorial(n) * mp.sqrt(mp.pi) / n ** 2
    return [(x, c / mp.hermite(n - 1, x) ** 2) for x in xs]


def jacobi(n, a, b):
    a, b = mp.mpf(a), mp.mpf(b)
    s = a + b
    if n == 1:  # the root of P1 and the whole integral of the weight
        return [((b - a) / (s + 2), 2 ** (s + 1) * mp.gamma(a + 1) * mp.gamma(b + 1) / mp.gamma(s + 2))]
    diag, off = [], []
    for i in range(1, n + 1):
        t = s + 2 * i
        diag.append((b * b - a * a) / ((t - 2) * t) if i > 1 else (b - a) / (s + 2))
        if i < n:
            if i == 1:
                off.append(mp.sqrt(4 * (1 + a) * (1 + b) / ((s + 3) * (s + 2) ** 2)))
            else:
                off.append(mp.sqrt(4 * i * (i + a) * (i + b) * (i + s) / ((t * t - 1) * t * t)))
    p = lambda x: mp.jacobi(n, a, b, x)
    xs = roots(p, jacobi_matrix_eigs(diag, off))
    c = (mp.gamma(n + a + 1) * mp.gamma(n + b + 1) / (mp.gamma(n + s + 1) * mp.factorial(n))
         * 2 ** (s + 1))
    return [(x, c / ((1 - x * x) * mp.diff(p, x) ** 2)) for x in xs]


def laguerre(n, a):
    a = mp.mpf(a)
    diag = [2 * i - 1 + a for i in range(1, n + 1)]
    off = [mp.sqrt(i * (i + a)) for i in range(1, n)]
    xs = roots(lambda x: mp.laguerre(n, a, x), jacobi_matrix_eigs(diag, off))
    c = mp.gamma(n + a + 1) / (mp.factorial(n) * (n + 1) ** 2)
    return [(x, c * x / mp.laguerre(n + 1, a, x) ** 2) for x in xs]


def lobatto(n):
    # Ends -1 and 1; inner nodes the roots of P'(n-1).
    dp = lambda x: mp.diff(lambda t: mp.legendre(n - 1, t), x)
    inner = bracketed_roots(dp, mp.mpf(-1), mp.mpf(1))
    assert len(inner) == n - 2
    pts = [mp.mpf(-1)] + inner + [mp.mpf(1)]
    return [(x, 2 / (n * (n - 1) * mp.legendre(n - 1, x) ** 2)) for x in pts]


def radau(n):
    # End -1 fixed; the others are the roots of (P(n-1) + P(n)) / (1 + x).
    q = lambda x: (mp.legendre(n - 1, x) + mp.legendre(n, x)) / (1 + x)
    inner = bracketed_roots(q, mp.mpf(-1), mp.mpf(1))
    assert len(inner) == n - 1
    pts = [(mp.mpf(-1), mp.mpf(2) / n ** 2)]
    pts += [(x, (1 - x) / (n ** 2 * mp.legendre(n - 1, x) ** 2)) for x in inner]
    return pts


RULES = [
    ("legendre5", 1, 5, 0, 0, 0, 0, 0, lambda: legendre(5)),
    ("legendre60", 1, 60, 0, 0, 0, 0, 0, lambda: legendre(60)),
    ("chebyshev1_7", 2, 7, 0, 0, 0, 0, 0, lambda: cheb1(7)),
    ("chebyshev2_7", 3, 7, 0, 0, 0, 0, 0, lambda: cheb2(7)),
    ("hermite10", 4, 10, 0, 0, 0, 0, 0, lambda: hermite(10)),
    ("jacobi8", 5, 8, 0.5, -0.3, 0, 0, 0, lambda: jacobi(8, 0.5, -0.3)),
    ("jacobi1_sym", 5, 1, 0.5, -0.5, 0, 0, 0, lambda: jacobi(1, 0.5, -0.5)),
    ("laguerre12", 6, 12, 1.5, 0, 0, 0, 0, lambda: laguerre(12, 1.5)),
    ("lobatto6", 1, 6, 0, 0, 2, -1, 1, lambda: lobatto(6)),
    ("radau5", 1, 5, 0, 0, 1, -1, 0, lambda: radau(5)),
]


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        root, "tests", "fixtures", "numerics", "gauss_rules.txt")
    with open(out, "w") as f:
        f.write("# gauss_rules.txt: generated by tools/gen_gauss_refs.py (mpmath, 50 digits);"
                " do not edit.\n")
        for name, kind, n, a, b, kpts, e1, e2, rule in RULES:
            pts = rule()
            assert len(pts) == n, name
            assert all(p[0] < q[0] for p, q in zip(pts, pts[1:])), name
            f.write("rule %s %d %d %r %r %d %r %r\n" % (name, kind, n, float(a), float(b), kpts,
                                                       float(e1), float(e2)))
            for x, w in pts:
                f.write("%r %r\n" % (float(x), float(w)))


if __name__ == "__main__":
    main()
