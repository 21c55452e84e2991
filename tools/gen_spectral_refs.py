#!/usr/bin/env python3
"""tools/gen_spectral_refs.py: reference values for the spectral numerics tests.

Writes tests/fixtures/spectral/refs.txt: one row per line, a tag followed by
numbers, each the nearest double of a value computed with mpmath at 40
digits. Inputs that the tests pass as 32-bit reals are rounded to 32 bits
here first, so that both sides start from the same numbers.

The values come from the closed forms of the spectra and distributions and
from adaptive quadrature and root finding, not from the program's formulas:
  jonswap_tail   the two tail integrals of x^-5 and x^-3 exp(-1.25 x^-4) from 4
  jonswap_int    gamma sa sb -> I0 I2 of the program's rule (the 60-point
                 Gauss-Legendre rule on 0.6 < x < 4, its nodes computed here
                 from the Legendre polynomial, and the two tail constants),
                 then the exact m0 and m2 for alpha g^2 = 1, wp = 1
  pm_tz/pm_tp/issc/pm_wind/jonswap_*/tors_simple/two_peak/ochi/gga
                 inputs, w -> S(w)
  pm_wind_par    U g -> wp Hs Tz (Hs and Tz from the moments of the closed form)
  torpar         Hs Tp g -> the two peak parameter sets of the full form
  ochi_mom       hs1 tp1 l1 hs2 tp2 l2 -> Hs Tz of the sum (exact moments)
  gammom_case/gammom_pt/gammom_m
                 a response at given points against a General Gamma spectrum,
                 its moments m0 m1 m2 by quadrature
  wavnum         w g depth -> k (root of w^2 = g k tanh(k depth))
  rice_q         m0 eps x -> Q(x)
  rice_level     m0 eps P% -> the level the program's bisection or Newton
                 steps give, and how it ended (0 bisection, 2 Newton)
  herlev         mean sigma g3 g4 model u -> x (real root of the Hermite cubic)
  cosspr         p m theta(1..m) -> normalised weights (integrals of cos^p)
Usage: /usr/bin/python3 tools/gen_spectral_refs.py [output file]
"""
import os
import struct
import sys

import mpmath as mp

mp.mp.dps = 40
out = []


def f32(x):
    return struct.unpack("f", struct.pack("f", float(x)))[0]


def row(tag, *vals):
    out.append(tag + " " + " ".join(repr(float(v)) for v in vals))


# ---- Jonswap integrals ----
def peak(x, g, sa, sb):
    s = sa if x < 1 else sb
    return mp.power(g, mp.exp(-(x - 1) ** 2 / (2 * s * s)))


def legendre_rule(n):
    """Nodes and weights of the n-point Gauss-Legendre rule on (-1, 1): the
    roots of P_n by Newton's method from Tricomi's estimates, w = 2/((1-t^2) P_n'(t)^2)."""
    nodes, weights = [], []
    for i in range(1, n + 1):
        t = mp.cos(mp.pi * (i - mp.mpf(0.25)) / (n + mp.mpf(0.5)))
        for _ in range(100):
            p, dp = mp.legendre(n, t), n * (t * mp.legendre(n, t) - mp.legendre(n - 1, t)) / (t * t - 1)
            step = p / dp
            t -= step
            if abs(step) < mp.mpf(10) ** -35:
                break
        dp = n * (t * mp.legendre(n, t) - mp.legendre(n - 1, t)) / (t * t - 1)
        nodes.append(t)
        weights.append(2 / ((1 - t * t) * dp * dp))
    return nodes, weights


RULE = legendre_rule(60)
assert abs(sum(RULE[1]) - 2) < mp.mpf(10) ** -30

# The integrals of x^-5 and x^-3 times exp(-1.25 x^-4) from 4 to infinity
# in closed form (u = 1.25 x^-4: incomplete gamma functions of 1 and 1/2)
# beside the two constants the program adds for them.
U4 = mp.mpf(1.25) / 256
TAIL0 = (1 - mp.exp(-U4)) / 5
TAIL2 = mp.sqrt(mp.pi) * mp.erf(mp.sqrt(U4)) / (4 * mp.sqrt(mp.mpf(1.25)))
PROGRAM_TAIL0, PROGRAM_TAIL2 = mp.mpf("0.0009741821899873715"), mp.mpf("0.031199211875597637")
assert abs(TAIL0 - PROGRAM_TAIL0) < 1e-15 and abs(TAIL2 - PROGRAM_TAIL2) < 1e-9
row("jonswap_tail", TAIL0, TAIL2)


def jonswap_rule(g, sa, sb):
    """I0 and I2 as the program defines them: the 60-point rule on 0.6 < x < 4
    (x = 2.3 + 1.7 t), nothing below 0.6, the two constants above 4."""
    g, sa, sb = mp.mpf(g), mp.mpf(sa), mp.mpf(sb)
    s0 = s2 = mp.mpf(0)
    for t, w in zip(*RULE):
        x = mp.mpf("2.3") + mp.mpf("1.7") * t
        e = w * mp.exp(-mp.mpf(1.25) / x ** 4) * peak(x, g, sa, sb)
        s0 += e / x ** 5
        s2 += e / x ** 3
    return mp.mpf("1.7") * s0 + PROGRAM_TAIL0, mp.mpf("1.7") * s2 + PROGRAM_TAIL2


def jonswap_exact(g, sa, sb):
    """m0 and m2 of the Jonswap spectrum with alpha g^2 = 1, wp = 1, over 0 < x < infinity."""
    g, sa, sb = mp.mpf(g), mp.mpf(sa), mp.mpf(sb)
    f0 = lambda x: x ** -5 * mp.exp(-mp.mpf(1.25) / x ** 4) * peak(x, g, sa, sb)
    f2 = lambda x: x ** -3 * mp.exp(-mp.mpf(1.25) / x ** 4) * peak(x, g, sa, sb)
    pts = [0, mp.mpf("0.3"), mp.mpf("0.6"), mp.mpf("0.9"), 1, mp.mpf("1.1"), mp.mpf("1.5"), 4, 16, mp.inf]
    return mp.quad(f0, pts), mp.quad(f2, pts)


shapes = [(1.0, 0.07, 0.09), (f32(3.3), f32(0.07), f32(0.09)), (f32(2.0), f32(0.1), f32(0.1)),
          (f32(7.0), f32(0.07), f32(0.09)), (f32(0.5), f32(0.07), f32(0.09))]
jint = {}
for g, sa, sb in shapes:
    i0, i2 = jonswap_rule(g, sa, sb)
    e0, e2 = jonswap_exact(g, sa, sb)
    jint[(g, sa, sb)] = (i0, i2)
    # The rule's values, then the whole integrals from 0 to infinity.
    row("jonswap_int", g, sa, sb, i0, i2, e0, e2)

# ---- single-peak spectra: closed forms ----
W = [0.375, 0.5, 0.625, 0.75, 1.0, 1.25, 1.5, 2.0, 3.0]
TWO_PI = 2 * mp.pi


def pm(hs, wp, w):
    x = mp.mpf(w) / wp
    if x < mp.mpf("0.1"):
        return 0
    return mp.mpf("0.3125") * hs ** 2 / wp * x ** -5 * mp.exp(-mp.mpf(1.25) / x ** 4)


for hs, tz in [(4.0, 8.0), (f32(2.5), f32(6.3))]:
    wp = TWO_PI * mp.mpf("0.71") / mp.mpf(tz)
    for w in W:
        row("pm_tz", hs, tz, w, pm(mp.mpf(hs), wp, w))
for hs, tp in [(4.0, 11.0)]:
    wp = TWO_PI / tp
    for w in W:
        row("pm_tp", hs, tp, w, pm(mp.mpf(hs), wp, w))
for hs, t1 in [(4.0, 9.0)]:
    w1 = TWO_PI / t1
    for w in W:
        y = mp.mpf(w) / w1
        s = 0 if y < mp.mpf("0.1") else mp.mpf("0.11086766") * hs ** 2 / w1 * y ** -5 * mp.exp(-mp.mpf("0.44347063") / y ** 4)
        row("issc", hs, t1, w, s)

for u, g in [(15.0, f32(9.81))]:
    u, g = mp.mpf(u), mp.mpf(g)
    wp = (mp.mpf("0.74") / mp.mpf("1.25")) ** mp.mpf("0.25") * g / u
    alpha = mp.mpf("0.0081")
    m0 = alpha * g ** 2 / (5 * wp ** 4)  # integral of alpha g^2 w^-5 exp(-1.25 (wp/w)^4)
    m2 = alpha * g ** 2 * mp.gamma(mp.mpf(0.5)) / (4 * mp.sqrt(mp.mpf(1.25)) * wp ** 2)
    row("pm_wind_par", u, g, wp, 4 * mp.sqrt(m0), TWO_PI * mp.sqrt(m0 / m2))
    for w in W:
        x = mp.mpf(w) / wp
        s = alpha * g ** 2 * mp.mpf(w) ** -5 * mp.exp(-mp.mpf(1.25) / x ** 4)
        row("pm_wind", u, g, w, s)


def jonswap(alpha, g, wp, gam, sa, sb, w):
    x = mp.mpf(w) / wp
    if x < mp.mpf("0.1"):
        return 0
    return alpha * g ** 2 * mp.mpf(w) ** -5 * mp.exp(-mp.mpf(1.25) / x ** 4) * peak(x, mp.mpf(gam), mp.mpf(sa), mp.mpf(sb))


g981 = mp.mpf(f32(9.81))
for (gam, sa, sb) in shapes[:4]:
    i0, i2 = jint[(gam, sa, sb)]
    hs, tz = mp.mpf(4), mp.mpf(8)
    wp = TWO_PI / tz * mp.sqrt(i0 / i2)
    alpha = (mp.pi ** 2 * hs / (g981 * tz ** 2)) ** 2 * i0 / i2 ** 2
    for w in W:
        row("jonswap_tz", 4.0, 8.0, gam, sa, sb, f32(9.81), w, wp, alpha, jonswap(alpha, g981, wp, gam, sa, sb, w))
    hs, tp = mp.mpf(4), mp.mpf(11)
    wp = TWO_PI / tp
    tzp = TWO_PI / wp * mp.sqrt(i0 / i2)
    alpha = (mp.pi ** 2 * hs / (g981 * tzp ** 2)) ** 2 * i0 / i2 ** 2
    for w in W:
        row("jonswap_tp", 4.0, 11.0, gam, sa, sb, f32(9.81), w, tzp, alpha, jonswap(alpha, g981, wp, gam, sa, sb, w))
    alpha, wp = mp.mpf(f32(0.0081)), mp.mpf(f32(0.7))
    hs = 4 * g981 * mp.sqrt(alpha * i0) / wp ** 2
    tz = TWO_PI * mp.sqrt(i0 / i2) / wp
    for w in W:
        row("jonswap_alpha", f32(0.0081), f32(0.7), gam, sa, sb, f32(9.81), w, hs, tz,
            jonswap(alpha, g981, wp, gam, sa, sb, w))


# ---- two-peak spectra ----
def tor_base(hs, tp):
    tpf = mp.mpf("6.6") * mp.cbrt(hs)
    tl = 2 * mp.sqrt(hs)
    return tpf, tl, (tpf - tp) / (tpf - tl), (tp - tpf) / (25 - tpf)


def a_gamma(g):
    return (1 + mp.mpf("1.1") * mp.log(g) ** mp.mpf("1.19")) / g if g > 1 else 1 / g


def tor_peak(hs, tp, g, n, m, gg, w, simplified):
    f = mp.mpf(w) * tp / TWO_PI
    s = mp.mpf("0.07") if f < 1 else mp.mpf("0.09")
    phi = f ** -n * mp.exp(-(n / m) * f ** -m) * mp.power(g, mp.exp(-(f - 1) ** 2 / (2 * s * s)))
    level = a_gamma(g) * hs ** 2 * tp / (16 * TWO_PI) if simplified else 1
    return level * gg * phi


def torpsm(hs, tp, grav):
    tpf, tl, el, eu = tor_base(hs, tp)
    if tp > tpf:
        r = mp.mpf("0.6") + mp.mpf("0.4") * mp.exp(-(eu / mp.mpf("0.3")) ** 2)
        g1 = 35 * (TWO_PI * hs / (grav * tpf ** 2)) ** mp.mpf("0.857") * (1 + 6 * eu)
        hs2 = hs * mp.sqrt(1 - r * r)
        return (r * hs, tp, g1), (hs2, mp.mpf("6.6") * mp.cbrt(hs2), 1)
    r = mp.mpf("0.7") + mp.mpf("0.3") * mp.exp(-(2 * el) ** 2)
    g1 = 35 * (TWO_PI * r * hs / (grav * tp ** 2)) ** mp.mpf("0.857")
    return (r * hs, tp, g1), (hs * mp.sqrt(1 - r * r), tpf + 2, 1)


def g0(n, m):
    return m * (n / m) ** ((n - 1) / m) / mp.gamma((n - 1) / m)


def torpar(hs, tp, grav):
    tpf, tl, el, eu = tor_base(hs, tp)
    n = mp.mpf("3.2") + mp.mpf("0.5") * mp.sqrt(hs)
    kg = 35 * (1 + mp.mpf("3.5") * mp.exp(-hs))
    if tp > tpf:
        r = mp.mpf("0.6") + mp.mpf("0.4") * mp.exp(-(eu / mp.mpf("0.3")) ** 2)
        p1 = (r * hs, tp, kg * (TWO_PI * hs / (grav * tpf ** 2)) ** mp.mpf("0.857") * (1 + 6 * eu), n, 4, g0(n, 4))
        hs2 = hs * mp.sqrt(1 - r * r)
        m2 = 4 * (1 - mp.mpf("0.7") * mp.exp(-hs / 3))
        gg2 = g0(n, m2)
        s4 = mp.mpf("0.08") * (1 - mp.exp(-hs / 3))
        tp2 = (16 * s4 * mp.mpf("0.4") ** n / (gg2 * hs2 ** 2)) ** (-1 / (n - 1))
        return p1, (hs2, tp2, 1, n, m2, gg2)
    r = mp.mpf("0.7") + mp.mpf("0.3") * mp.exp(-(2 * el) ** 2)
    p1 = (r * hs, tp, kg * (TWO_PI * r * hs / (grav * tp ** 2)) ** mp.mpf("0.857"), n, 4, g0(n, 4))
    return p1, (hs * mp.sqrt(1 - r * r), tpf + 2, 1, n, 4, g0(n, 4))


for hs, tp in [(4.0, 6.0), (4.0, 14.0), (f32(1.5), f32(11.5))]:
    p1, p2 = torpar(mp.mpf(hs), mp.mpf(tp), g981)
    row("torpar", hs, tp, f32(9.81), *p1, *p2)
    q1, q2 = torpsm(mp.mpf(hs), mp.mpf(tp), g981)
    for w in W:
        s = tor_peak(q1[0], q1[1], q1[2], 4, 4, mp.mpf("3.26"), w, True) + \
            tor_peak(q2[0], q2[1], q2[2], 4, 4, mp.mpf("3.26"), w, True)
        row("tors_simple", hs, tp, f32(9.81), w, s)


def two_peak(hs, tp, grav, w):
    tl, tpf = 2 * mp.sqrt(hs), mp.mpf("6.6") * mp.cbrt(hs)
    if tl >= tp or tp >= 25:
        el = eu = mp.mpf(1)
    else:
        el, eu = (tpf - tp) / (tpf - tl), (tp - tpf) / (25 - tpf)
    if tp > tpf:
        r = mp.mpf("0.6") + mp.mpf("0.4") * mp.exp(-(eu / mp.mpf("0.3")) ** 2)
        g = 35 * (TWO_PI * hs / (grav * tpf ** 2)) ** (mp.mpf(6) / 7) * (1 + 6 * eu)
        hs2 = hs * mp.sqrt(1 - r * r)
        tp2 = mp.mpf("6.6") * mp.cbrt(hs2)
    else:
        r = mp.mpf("0.7") + mp.mpf("0.3") * mp.exp(-(2 * el) ** 2)
        g = 35 * (TWO_PI * r * hs / (grav * tp ** 2)) ** (mp.mpf(6) / 7)
        hs2 = hs * mp.sqrt(1 - r * r)
        tp2 = tpf + 2
    hs1 = r * hs
    e1, e2 = hs1 ** 2 * tp / 16, hs2 ** 2 * tp2 / 16
    f = mp.mpf(w) * tp / TWO_PI
    s = mp.mpf("0.09") if f > 1 else mp.mpf("0.07")
    v = mp.mpf("3.26") * e1 * a_gamma(g) / TWO_PI * mp.power(g, mp.exp(-((f - 1) / s) ** 2 / 2)) * f ** -4 * mp.exp(-f ** -4)
    fs = mp.mpf(w) * tp2 / TWO_PI
    return v + mp.mpf("3.26") * e2 / TWO_PI * fs ** -4 * mp.exp(-fs ** -4)


for hs, tp in [(4.0, 6.0), (4.0, 14.0), (4.0, 3.0), (4.0, 26.0)]:
    for w in W:
        row("two_peak", hs, tp, f32(9.81), w, two_peak(mp.mpf(hs), mp.mpf(tp), g981, w))


# ---- Ochi-Hubble and General Gamma ----
def ochi1(hs, tp, lam, w):
    wj = TWO_PI / tp
    c = (4 * lam + 1) / 4
    return (c * wj ** 4) ** lam * hs ** 2 * mp.mpf(w) ** -(4 * lam + 1) * mp.exp(-c * (wj / w) ** 4) / (4 * mp.gamma(lam))


oh_cases = [(f32(2.5), 14.0, f32(2.7), f32(3.0), 8.0, f32(1.2)), (4.0, 10.0, 1.0, 0.0, 8.0, 1.0)]
for c in oh_cases:
    hs1, tp1, l1, hs2, tp2, l2 = (mp.mpf(v) for v in c)
    for w in W:
        row("ochi", *c, w, ochi1(hs1, tp1, l1, w) + ochi1(hs2, tp2, l2, w))
    m0 = (hs1 ** 2 + hs2 ** 2) / 16
    m2 = mp.quad(lambda w: w ** 2 * (ochi1(hs1, tp1, l1, w) + ochi1(hs2, tp2, l2, w)), [0, 0.3, 0.6, 1, 2, mp.inf])
    row("ochi_mom", *c, 4 * mp.sqrt(m0), TWO_PI * mp.sqrt(m0 / m2))


def gga_coeffs(tz, L, N):
    g1, g3 = mp.gamma((L - 1) / N), mp.gamma((L - 3) / N)
    wz = TWO_PI / tz
    return N * wz ** (L - 1) * g1 ** ((L - 3) / 2) / (16 * g3 ** ((L - 1) / 2)), wz ** N * (g1 / g3) ** (N / 2)


for hs, tz, L, N in [(4.0, 8.0, 5.0, 4.0), (f32(3.5), f32(9.2), f32(4.5), f32(2.5)), (2.0, 6.0, 7.0, 5.0)]:
    a1, b = gga_coeffs(mp.mpf(tz), mp.mpf(L), mp.mpf(N))
    for w in W:
        row("gga", hs, tz, L, N, w, hs ** 2 * a1 * mp.mpf(w) ** -mp.mpf(L) * mp.exp(-b * mp.mpf(w) ** -mp.mpf(N)))


def gammom_ref(case_id, hs, tz, L, N, ws, ys):
    hs, tz, L, N = (mp.mpf(v) for v in (hs, tz, L, N))
    a1, b = gga_coeffs(tz, L, N)
    spec = lambda w: a1 * w ** -L * mp.exp(-b * w ** -N)
    row("gammom_case", case_id, hs, tz, L, N, len(ws))
    for w, y in zip(ws, ys):
        row("gammom_pt", case_id, w, y)
    wq = [mp.mpf(0)] + [mp.mpf(w) for w in ws]
    yq = [mp.mpf(0)] + [mp.mpf(y) for y in ys]
    moms = []
    for k in range(3):
        total = mp.mpf(0)
        for i in range(1, len(wq)):
            a, bb, ya, yb = wq[i - 1], wq[i], yq[i - 1], yq[i]
            if bb <= a:
                continue
            total += mp.quad(lambda w: (ya + (yb - ya) * (w - a) / (bb - a)) * w ** k * spec(w), [a, bb])
        wn, yn = wq[-1], yq[-1]
        total += mp.quad(lambda w: yn * (wn / w) ** N * w ** k * spec(w), [wn, 2 * wn, mp.inf])
        moms.append(hs ** 2 * total)
    row("gammom_m", case_id, *moms)


ws60 = [f32(0.05 + k * 2.95 / 59) for k in range(60)]
gammom_ref(1, 4.0, 8.0, 5.0, 4.0, ws60, [1.0] * 60)
ws5 = [f32(v) for v in (0.3, 0.5, 0.8, 1.1, 1.7)]
gammom_ref(2, f32(3.0), f32(7.5), f32(4.5), f32(3.0), ws5, [f32(v) for v in (0.2, 1.4, 2.6, 1.1, 0.4)])
gammom_ref(3, 2.0, 9.0, 5.0, 4.0, [f32(0.7)], [f32(1.3)])
ws200 = [f32(0.02 + k * 0.015) for k in range(200)]
gammom_ref(4, 5.0, 10.0, 6.0, 4.0, ws200, [f32(1.0 / (1 + (w - 0.8) ** 2 * 4)) for w in ws200])

# ---- dispersion relation ----
for w, depth in [(0.5, 10.0), (1.0, 1000.0), (f32(0.3), 5.0), (f32(1.2), 30.0), (2.0, 2.0)]:
    w, depth = mp.mpf(w), mp.mpf(depth)
    k0 = w * w / g981
    k = mp.findroot(lambda k: g981 * k * mp.tanh(k * depth) - w * w, max(k0, w / mp.sqrt(g981 * depth)))
    row("wavnum", w, f32(9.81), depth, k)


# ---- Rice ----
def rice_q(m0, eps, x):
    s = mp.sqrt(m0)
    c = mp.sqrt(1 - eps ** 2)
    z = x / (mp.sqrt(2) * s * eps)
    return (mp.erfc(z) + c * mp.exp(-x * x / (2 * m0)) * mp.erfc(-c * z)) / 2


def rice_slope(m0, eps, x):
    s = mp.sqrt(m0)
    c = mp.sqrt(1 - eps ** 2)
    z = x / (mp.sqrt(2) * s * eps)
    return -(eps * mp.exp(-x * x / (2 * m0 * eps * eps)) +
             mp.exp(-x * x / (2 * m0)) * mp.sqrt(mp.pi / 2) * (c / s) * mp.erfc(-c * z) * x) / mp.sqrt(2 * mp.pi * m0)


def rice_level_rule(m0, eps, percent):
    """The wide-band level of a probability of exceedance as the program finds
    it: 15 bisections when Q(x) = P has its root between 0.9 and 1.1 sigma,
    else Newton steps in 32-bit reals from the nearer end until |Q(x) - P| <=
    1e-5, at most 100 steps. Returns (level, Newton state: 2 converged, 3 out
    of steps, 4 no change, 5 zero slope; 0 for the bisection)."""
    m0, eps = mp.mpf(m0), mp.mpf(eps)
    p = mp.mpf(percent) / 100
    f = lambda x: rice_q(m0, eps, x) - p
    s = mp.sqrt(m0)
    lo, hi = mp.mpf("0.9") * s, mp.mpf("1.1") * s
    if f(lo) <= 0:
        x = f32(lo)
    elif f(hi) >= 0:
        x = f32(hi)
    else:
        for _ in range(15):
            mid = (lo + hi) / 2
            fm = f(mid)
            if fm <= 0:
                hi = mid
            if fm >= 0:
                lo = mid
        return (lo + hi) / 2, 0
    tol = f32(1e-5)
    for steps in range(101):
        fx, dfx = f32(f(x)), f32(rice_slope(m0, eps, mp.mpf(x)))
        if tol >= abs(fx):
            return x, 2
        if steps == 100:
            return x, 3
        if dfx == 0:
            return x, 5
        nx = f32(x - f32(fx / dfx))
        if nx == x:
            return x, 4
        x = nx


for m0, eps in [(f32(2.25), f32(0.35)), (4.0, f32(0.75)), (1.0, 1.0), (f32(0.64), f32(0.1001))]:
    for x in [-2.0, -0.5, 0.0, 0.5, 1.0, 2.0, 3.5]:
        row("rice_q", m0, eps, x, rice_q(mp.mpf(m0), mp.mpf(eps), mp.mpf(x)))
    # A probability whose level lies inside 0.9 to 1.1 sigma, and 0% and
    # 100%, which the tolerance on Q makes finite.
    inside = f32(rice_q(mp.mpf(m0), mp.mpf(eps), mp.sqrt(mp.mpf(m0)) * mp.mpf("1.03")) * 100)
    for percent in [f32(p * 100) for p in (0.001, 0.01, 0.1, 0.28, 0.5, 0.7, 0.9, 0.99)] + [inside, 0.0, 100.0]:
        level, state = rice_level_rule(m0, eps, percent)
        assert state in (0, 2), (m0, eps, percent, state)
        row("rice_level", m0, eps, percent, level, state)


# ---- Hermite levels ----
def herlev(mean, sigma, g3, g4, model, u):
    mean, sigma, g3, g4, u = (mp.mpf(v) for v in (mean, sigma, g3, g4, u))
    if g4 < 3:
        h3, h4 = g3 / 6, (g4 - 3) / 24
        if model == 2:
            h4 = h4 - 27 * h4 ** 2
            h3 = h3 / abs(1 + 24 * h4)
        kappa = 1 if model == 1 else 1 / mp.sqrt(1 + 10 * h3 ** 2 + 42 * h4 ** 2)
        roots = mp.polyroots([-h4, -h3, 1 + 3 * h4, h3 - u], maxsteps=200, extraprec=60)
        z = [r.real for r in roots if abs(r.imag) < mp.mpf(10) ** -25]
        assert len(z) == 1
        z = z[0]
        return mean + sigma * kappa * (z if model == 1 else z - 6 * h3 * h4)
    h4 = (mp.sqrt(1 + mp.mpf(1.5) * (g4 - 3)) - 1) / 18
    h3 = g3 / (6 + 36 * h4)
    kappa = 1 / mp.sqrt(1 + 2 * h3 ** 2 + 6 * h4 ** 2)
    return mean + sigma * kappa * (u + h3 * (u * u - 1) + h4 * (u ** 3 - 3 * u))


for args in [(0.0, 1.0, 0.0, 4.0, 1, 2.0), (10.0, 2.0, 0.5, 4.0, 2, 3.0), (0.0, 1.0, 0.0, 2.5, 1, 1.0),
             (0.0, 1.0, 0.0, 2.5, 2, 1.0), (1.5, 0.8, 0.3, 2.7, 1, -2.5), (1.5, 0.8, 0.3, 2.7, 2, 3.7),
             (-2.0, 3.0, -0.4, 5.5, 1, -3.1)]:
    row("herlev", *args, herlev(*args))


# ---- cos-power sector weights ----
def cos_weights(p, thetas):
    t = [min(max(mp.mpf(v), -mp.pi / 2), mp.pi / 2) for v in thetas]
    bounds = [-mp.pi / 2] + [(t[k] + t[k + 1]) / 2 for k in range(len(t) - 1)] + [mp.pi / 2]
    w = [abs(mp.quad(lambda th: mp.cos(th) ** p, [bounds[k], bounds[k + 1]])) for k in range(len(t))]
    s = sum(w)
    return [v / s for v in w]


d15 = [f32(k * 15 * 3.1415927 / 180) for k in range(-6, 7)]
for p, thetas in [(2, d15), (0, d15), (1, d15), (5, [f32(v) for v in (-1.2, -0.3, 0.1, 0.9)]), (3, [f32(0.2)])]:
    row("cosspr", p, len(thetas), *thetas, *cos_weights(p, thetas))

path = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "tests", "fixtures",
                                                            "spectral", "refs.txt")
os.makedirs(os.path.dirname(path), exist_ok=True)
with open(path, "w") as f:
    f.write("# refs.txt: generated by tools/gen_spectral_refs.py (mpmath, 40 digits); do not edit.\n")
    f.write("\n".join(out) + "\n")
