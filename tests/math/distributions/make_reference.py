#!/usr/bin/python3
"""Writes ReferenceTable.inc: distribution values computed in 40-digit
arithmetic with mpmath (python3-mpmath) from the textbook definitions (SciPy
for the incomplete beta function where mpmath does not converge),
rounded to the nearest double. Arguments are in typed order; parameters are
the calculator's (binomialpdf(n, p, x), the geometric distribution counts
trials from 1).

Each row carries the tolerance the routine is held to (a case passes when
|got - want| <= max(rel * |want|, abs)), with the reason in the comments
below. The tests read only the generated file:
  /usr/bin/python3 tests/math/distributions/make_reference.py > tests/math/distributions/ReferenceTable.inc
"""

import mpmath as mp
import scipy.special

mp.mp.dps = 40
M = mp.mpf

rows = []


def add(id_, name, args, value, rel, abs_=0.0):
    rows.append((id_, name, args, value, rel, abs_))


def d(v):
    return repr(float(v))


def betainc(a, b, x):
    """I_x(a, b); mpmath's series gives up for parameters in the millions,
    where SciPy's double-precision routine (python3-scipy) serves instead."""
    try:
        return mp.betainc(a, b, 0, x, regularized=True)
    except (ValueError, mp.libmp.NoConvergence):
        return M(scipy.special.betainc(float(a), float(b), float(x)))


def upper_gamma(a, x):
    """Q(a, x); mpmath's series give up for parameters beyond 1e15 or so,
    where SciPy's double-precision routine serves instead."""
    try:
        return mp.gammainc(a, x, mp.inf, regularized=True)
    except mp.libmp.NoConvergence:
        return M(scipy.special.gammaincc(float(a), float(x)))


def t_cdf(x, v):
    x, v = M(x), M(v)
    if x == 0:
        return M(0.5)
    lower = betainc(v / 2, M(0.5), v / (v + x * x)) / 2
    return lower if x < 0 else 1 - lower


def binom_pmf(n, p, x):
    n, p, x = M(n), M(p), M(x)
    return mp.binomial(n, x) * p ** x * (1 - p) ** (n - x)


# normalpdf: e raised to -(x-mu)^2/(2 sigma^2); the power turns the rounding
# of its exponent y into a relative error of about |y| * 2e-16.
for x, mu, s in [("1", "0.5", "2"), ("0", "0", "1"), ("3", "-1", "0.5"), ("-40", "0", "1")]:
    y = (M(x) - M(mu)) ** 2 / (2 * M(s) ** 2)
    add(47, "normalpdf", [x, mu, s], mp.npdf(M(x), M(mu), M(s)), float(4e-16 * (2 + y)))

# normalcdf: a difference of two error functions, each within 3e-16.
for lo, up, mu, s in [("-1", "1", "0.5", "2"), ("-1e99", "1.96", "0", "1"), ("0", "1e99", "0", "1"),
                      ("-3", "3", "0", "1"), ("2", "3", "0", "1"), ("-5", "-4", "1", "3")]:
    v = mp.ncdf(M(up), M(mu), M(s)) - mp.ncdf(M(lo), M(mu), M(s))
    add(48, "normalcdf", [lo, up, mu, s], v, 0.0, 4e-16)

# inverseNormal: the rational approximation holds 1.15e-9 relative.
for p in ["0.01", "0.3", "0.975"]:
    add(49, "inverseNormal", [p], mp.sqrt(2) * mp.erfinv(2 * M(p) - 1), 1.2e-9)

# studentTpdf: rounding 1 + x^2/v costs (v + 1)/2 * 1.1e-16 relative once
# raised to the power -(v + 1)/2; above v = 341 the gamma ratio comes from
# logarithms because both gamma values overflow.
for x, v in [("1", "5"), ("0", "1"), ("-2.5", "3.5"), ("0.7", "40"), ("3", "500"), ("0.5", "1e6")]:
    xv, vv = M(x), M(v)
    pdf = mp.gamma((vv + 1) / 2) / (mp.sqrt(vv * mp.pi) * mp.gamma(vv / 2)) * (1 + xv * xv / vv) ** (-(vv + 1) / 2)
    add(50, "studentTpdf", [x, v], pdf, float(2e-14 + 1.1e-16 * (vv + 1) / 2))

# studentTcdf: the series and the beta relation both reach 1e-14 absolute,
# and the beta relation keeps 1e-13 relative in the far tails. Where the
# normal approximation of the tails used to give 0.90206 for (-1e99, 1.5, 5)
# and a non-monotone cdf at x = 9 / 10 for v = 1, the true values hold.
for lo, up, v in [("-1e99", "1.5", "5"), ("0", "1.5", "5"), ("-1e99", "9", "1"), ("-1e99", "10", "1"),
                  ("9", "10", "1"), ("-20", "20", "1"), ("-2", "2", "30"), ("-1e99", "-12", "3"),
                  ("-1e99", "-200", "2.5"), ("50", "1e99", "4"), ("-1e99", "2", "0.01"),
                  ("-1e99", "1", "1e-10"), ("-1e99", "2", "1e6"), ("-1e99", "-9.5", "1e5"),
                  ("-1e99", "30", "2.5"), ("-0.5", "8.9", "7")]:
    add(51, "studentTcdf", [lo, up, v], t_cdf(up, v) - t_cdf(lo, v), 1e-13, 2e-15)

# studentTcdf just inside |x| = 9, where 1 minus the series loses a small
# lower tail in rounding (and once gave -3.1e-15 for (-1e99, -9, 1000)):
# held to its relative digits, with no absolute slack.
for lo, up, v in [("-1e99", "-9", "1000"), ("-1e99", "-8.99", "1000"), ("-1e99", "-8", "500"),
                  ("-1e99", "-5", "100"), ("-1e99", "-6", "30"), ("-9", "-8", "1000")]:
    add(51, "studentTcdf", [lo, up, v], t_cdf(up, v) - t_cdf(lo, v), 1e-12, 0.0)

# chiSquarepdf: e^(-x/2) and the powers, a few units of rounding; for
# k = 400 the gamma function overflows and logarithms take over.
for x, k in [("1.5", "4"), ("0.5", "1"), ("10", "7"), ("400", "400"), ("3", "2")]:
    xv, kv = M(x), M(k)
    pdf = mp.exp(-xv / 2) * xv ** (kv / 2 - 1) / (2 ** (kv / 2) * mp.gamma(kv / 2))
    add(52, "chiSquarepdf", [x, k], pdf, 1e-13)

# chiSquarecdf: the incomplete gamma function to 1e-13; for k/2 > 1000 it
# is the cube-root normal approximation, good to about 5e-6 (held to 1e-5).
for lo, up, k, tol in [("0", "3", "4", 1e-13), ("-1", "3", "4", 1e-13), ("1", "2", "1", 1e-13),
                       ("2", "1e99", "3", 1e-13), ("0", "400", "400", 1e-12), ("0", "2500", "2500", 1e-5)]:
    kv = M(k)
    lov = max(M(lo), 0)
    v = mp.gammainc(kv / 2, lov / 2, M(up) / 2, regularized=True)
    add(53, "chiSquarecdf", [lo, up, k], v, 0.0, tol)

# Fpdf: a product of powers and gamma values, a few units of rounding.
for x, d1, d2 in [("1.5", "3", "5"), ("0.5", "1", "1"), ("2", "10", "20"), ("1", "500", "600")]:
    xv, a, b = M(x), M(d1), M(d2)
    pdf = mp.sqrt((a * xv) ** a * b ** b / (a * xv + b) ** (a + b)) / (xv * mp.beta(a / 2, b / 2))
    add(54, "Fpdf", [x, d1, d2], pdf, 1e-12)

# Fcdf: the integer recurrences hold about 1e-14 for small degrees of
# freedom, losing digits slowly as they grow; above 100000 degrees of freedom
# the beta relation takes over, and also where the recurrences' starting
# power z^(d2/2) would underflow; its prefactor carries the rounding of
# logarithms of size d/2 * ln(...). (0, 2, 1, 1) is (2/pi) atan(sqrt 2) with the
# full-precision constants.
for lo, up, d1, d2, tol in [("0", "2", "3", "5", 1e-14), ("-0.5", "2", "3", "5", 1e-14),
                            ("0", "2", "1", "1", 1e-15), ("0", "2", "2.9", "5", 1e-14),
                            ("0.5", "3", "4", "6", 1e-14), ("0", "1.2", "1000", "1000", 1e-12),
                            ("0", "1.02", "30000", "40000", 1e-10), ("0", "1.01", "1e5", "1e5", 1e-10),
                            ("0", "1.001", "1e7", "1e7", 3e-9), ("0", "30", "4", "2000", 1e-12)]:
    a, b = mp.floor(M(d1)), mp.floor(M(d2))

    def f_cdf(x):
        x = max(M(x), 0)
        return betainc(a / 2, b / 2, a * x / (a * x + b))
    add(55, "Fcdf", [lo, up, d1, d2], f_cdf(up) - f_cdf(lo), 0.0, tol)

# binomialpdf: the gamma form within 1e-14 while n! is finite, logarithms
# for larger n (their rounding grows with n ln n). A whole x outside 0..n
# gives 0, where the gamma form with its pole substitute gave 1.4e-12 for
# (5, 0.3, 6); (200, 0.5, 100) used to overflow.
for n, p, x, tol in [("5", "0.3", "2", 1e-14), ("200", "0.5", "100", 1e-12), ("5", "0.3", "6", 0),
                     ("5", "0.3", "-1", 0), ("10", "0.5", "0", 1e-14), ("1e4", "0.3", "3000", 1e-11),
                     ("1e6", "0.5", "500000", 1e-9), ("5", "0", "0", 1e-15), ("5", "1", "5", 1e-15),
                     ("5", "0.3", "2.5", 1e-14)]:
    nv, xv = M(n), M(x)
    v = 0 if (xv == int(xv) and (xv < 0 or xv > nv)) else binom_pmf(n, p, x)
    add(56, "binomialpdf", [n, p, x], v, tol, 1e-300 if tol == 0 else 0.0)

# binomialcdf: the summed terms, or the beta relation for wide sums.
for n, p, x, tol in [("5", "0.3", "2.9", 1e-14), ("5", "0.3", "7", 1e-14), ("200", "0.5", "100", 1e-12),
                     ("1e4", "0.3", "3050", 1e-10), ("1e6", "0.5", "500500", 1e-9), ("5", "0.3", "-1", 0)]:
    m = mp.floor(M(x))
    if m < 0:
        v = M(0)
    elif m >= M(n):
        v = M(1)
    else:
        v = betainc(M(n) - m, m + 1, 1 - M(p))
    add(57, "binomialcdf", [n, p, x], v, 0.0, tol if tol else 1e-300)

# poissonpdf: the gamma form, or logarithms once x! overflows. A whole x
# below 0 gives 0 (the pole substitute gave 2.7e-10 for (2.5, -1)).
for mu, x, tol in [("2.5", "3", 1e-14), ("2.5", "-1", 0), ("100", "100", 1e-12), ("1e4", "1e4", 1e-11),
                   ("0.5", "0", 1e-15), ("3", "2.5", 1e-14)]:
    muv, xv = M(mu), M(x)
    v = 0 if (xv == int(xv) and xv < 0) else muv ** xv * mp.exp(-muv) / mp.gamma(xv + 1)
    add(58, "poissonpdf", [mu, x], v, tol, 1e-300 if tol == 0 else 0.0)

# poissoncdf: the summed terms; a mean so large that the sum would need more
# than 100000 terms takes the regularised gamma function (its cube-root
# normal approximation above 1000, good to about 5e-6, held to 1e-5).
for mu, x, tol in [("2.5", "-1", 1e-300), ("2.5", "3", 1e-14), ("2.5", "1e300", 1e-15), ("1e4", "1e4", 1e-11),
                   ("1e6", "1001000", 1e-9), ("1e8", "1e8", 1e-5),
                   # Means beyond 2^53, where a double no longer counts the terms.
                   ("1e20", "1e19", 1e-300), ("1e16", "2e16", 1e-15), ("9007199254740992", "9007199254740992", 1e-5)]:
    m = mp.floor(M(x))
    v = M(0) if m < 0 else upper_gamma(m + 1, M(mu))
    add(59, "poissoncdf", [mu, x], v, 0.0, tol)

# geometericpdf: one power; x below the support (trials count from 1) is 0.
for p, x, tol in [("0.3", "3", 1e-15), ("0.3", "0", 0), ("0.3", "1", 1e-15), ("0.01", "100", 1e-14)]:
    v = 0 if M(x) < 1 else (1 - M(p)) ** (M(x) - 1) * M(p)
    add(60, "geometericpdf", [p, x], v, tol, 1e-300 if tol == 0 else 0.0)

# geometericcdf: 1 - (1 - p)^m, summed term by term up to 100000 terms.
for p, x, tol in [("0.3", "0", 1e-300), ("0.3", "3", 1e-15), ("0.3", "1e300", 1e-15), ("1e-9", "1e12", 1e-6),
                  ("0.001", "5000", 1e-12)]:
    m = mp.floor(M(x))
    v = M(0) if m < 1 else 1 - (1 - M(p)) ** m
    add(61, "geometericcdf", [p, x], v, 0.0, tol)

print("// Generated by make_reference.py in this folder; do not edit by hand.")
print("// id, name, arguments in typed order, expected, relative and absolute tolerance.")
print("const DistributionCase kReferenceCases[] = {")
for id_, name, args, value, rel, abs_ in rows:
    a = list(args) + ["0"] * (4 - len(args))
    print(f'    {{{id_}, "{name}", {len(args)}, {{{", ".join(d(M(x)) for x in a)}}}, {d(value)}, {rel!r}, {abs_!r}}},')
print("};")
