#!/usr/bin/python3
"""Fits the coefficient tables of LogGamma and ErrorFunction.

Each table row is a polynomial on one piece of the argument range; the piece
layout is fixed by math/special/SpecialFunctions.cpp. Every row is interpolated at
Chebyshev nodes in 60-digit arithmetic (near-minimax for these smooth pieces),
rounded to doubles, and then checked by evaluating exactly as the C++ code
does (double Horner steps, no fused multiply-add) against mpmath on a dense
grid. The accuracy reached is printed and written into the generated file.

Usage: /usr/bin/python3 math/special/tools/fit_special_tables.py > math/special/SpecialFunctions.Tables.inc
Needs python3-mpmath (Debian). The generated file is committed, so neither the
build nor the tests run this script.
"""

import math
import sys

import mpmath as mp

mp.mp.dps = 60


def cheb_nodes(a, b, count):
    return [mp.mpf(a + b) / 2 + mp.mpf(b - a) / 2 * mp.cos(mp.pi * (2 * i + 1) / (2 * count))
            for i in range(count)]


def interpolate(f, a, b, degree):
    """Monomial coefficients, constant term first, of the interpolant."""
    xs = cheb_nodes(a, b, degree + 1)
    m = mp.matrix(degree + 1, degree + 1)
    v = mp.matrix(degree + 1, 1)
    for i, x in enumerate(xs):
        for j in range(degree + 1):
            m[i, j] = x ** j
        v[i] = f(x)
    c = mp.lu_solve(m, v)
    return [c[j] for j in range(degree + 1)]


def horner(row, t):
    """Row as stored (highest degree first), in double arithmetic."""
    y = row[0]
    for c in row[1:]:
        y = y * t + c
    return y


def to_row(coeffs):
    return [float(c) for c in reversed(coeffs)]


def grid(a, b, count):
    return [a + (b - a) * i / (count - 1) for i in range(count)]


# --- log-gamma ---------------------------------------------------------------

EULER = float(mp.euler)


def fit_small_rows():
    # 1/Gamma(w) = w P(w); P(w) = 1/Gamma(1 + w). Row 0 keeps P(0) = 1 and
    # P'(0) = Euler's constant exactly, so that tiny w keep full accuracy.
    def rest(w):
        return (1 / mp.gamma(1 + w) - 1 - mp.mpf(EULER) * w) / (w * w)
    r0 = interpolate(rest, 0, 0.25, 8)
    row0 = to_row(r0) + [EULER, 1.0]
    row1 = to_row(interpolate(lambda w: 1 / mp.gamma(1 + w), 0.25, 0.5, 10))
    return [row0, row1]


def w_of_u(u):
    # Inverse of u = w - 4.5 / (w + 0.5) for w > 0.
    return ((u - mp.mpf(0.5)) + mp.sqrt((mp.mpf(0.5) - u) ** 2 + 4 * (mp.mpf(4.5) + u / 2))) / 2


def fit_mid_rows():
    rows = []
    for k in range(7):
        shift = mp.mpf(k) - mp.mpf(3.5)
        rows.append(to_row(interpolate(lambda t: mp.loggamma(w_of_u(t + shift)), -0.5, 0.5, 13)))
    return rows


def fit_high_rows():
    rows = []
    for k in range(5):
        rows.append(to_row(interpolate(lambda t: mp.loggamma(t + k + mp.mpf(3.5)), -0.5, 0.5, 12)))
    return rows


def log_gamma_double(w, small, mid, high):
    if w < 0.5:
        row = small[0] if w < 0.25 else small[1]
        return -math.log(w * horner(row, w))
    if w < 3.5:
        t = w - 4.5 / (w + 0.5)
        k = int(t + 4)
        t = t - (k - 3.5)
        return horner(mid[k], t)
    k = int(w) - 3
    t = w - (k + 3.5)
    return horner(high[k], t)


def check_log_gamma(small, mid, high):
    worst_rel = 0.0
    worst_abs_near_zeros = 0.0
    for w in grid(1e-6, 7.999999, 80001):
        got = log_gamma_double(w, small, mid, high)
        true = mp.loggamma(w)
        err = abs(mp.mpf(got) - true)
        if abs(true) > 0.1:
            worst_rel = max(worst_rel, float(err / abs(true)))
        else:
            worst_abs_near_zeros = max(worst_abs_near_zeros, float(err))
    return worst_rel, worst_abs_near_zeros


# --- error function ----------------------------------------------------------

def fit_erf_rows():
    small = []
    for k in range(5):
        def f(t, k=k):
            s = mp.sqrt(k + t)
            return mp.erf(s) / s if s != 0 else 2 / mp.sqrt(mp.pi)
        small.append(to_row(interpolate(f, 0, 1, 12)))
    tail = []
    for k in range(2, 7):
        tail.append(to_row(interpolate(lambda t, k=k: mp.erfc(k + t) ** (mp.mpf(1) / 16), 0, 1, 12)))
    return small, tail


def erf_double(w, small, tail):
    if w < 2.2:
        t = w * w
        k = int(t)
        t -= k
        return w * horner(small[k], t)
    k = int(w)
    t = w - k
    y = horner(tail[k - 2], t)
    y *= y
    y *= y
    y *= y
    return 1 - y * y


def check_erf(small, tail):
    worst = 0.0
    for w in grid(0.0, 6.899999, 70001):
        worst = max(worst, float(abs(mp.mpf(erf_double(w, small, tail)) - mp.erf(w))))
    return worst


def emit(name, rows, comment):
    print(f"// {comment}")
    print(f"constexpr double {name}[{len(rows)}][{len(rows[0])}] = {{")
    for row in rows:
        print("    {" + ", ".join(repr(c) for c in row) + "},")
    print("};")
    print()


def main():
    small = fit_small_rows()
    mid = fit_mid_rows()
    high = fit_high_rows()
    lg_rel, lg_abs = check_log_gamma(small, mid, high)
    erf_small, erf_tail = fit_erf_rows()
    erf_abs = check_erf(erf_small, erf_tail)
    print("// Generated by math/special/tools/fit_special_tables.py; do not edit by hand.")
    print(f"// ln Gamma on (0, 8): worst relative error {lg_rel:.2e} where |ln Gamma| > 0.1,")
    print(f"// worst absolute error {lg_abs:.2e} near its zeros at 1 and 2.")
    print(f"// erf on [0, 6.9): worst absolute error {erf_abs:.2e}.")
    print()
    emit("kLogGammaSmall", small, "1/Gamma(1 + w) on [0, 0.25) and [0.25, 0.5), in w")
    emit("kLogGammaMid", mid, "ln Gamma on [0.5, 3.5), in t = w - 4.5/(w + 0.5) - (k - 3.5)")
    emit("kLogGammaHigh", high, "ln Gamma on [3.5, 8), in t = w - (k + 3.5)")
    emit("kErfSmall", erf_small, "erf(w)/w for w^2 in [k, k + 1), in t = w^2 - k")
    emit("kErfTail", erf_tail, "erfc(w)^(1/16) for w in [k, k + 1), k = 2..6, in t = w - k")
    print(f"lgamma rel {lg_rel:.3e}, near-zero abs {lg_abs:.3e}; erf abs {erf_abs:.3e}", file=sys.stderr)


if __name__ == "__main__":
    main()
