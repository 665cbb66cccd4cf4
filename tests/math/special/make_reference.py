#!/usr/bin/python3
"""Writes ReferenceTable.inc: special-function values computed in 50-digit
arithmetic with mpmath (python3-mpmath), rounded to the nearest double.

Each row carries the tolerance the routine is held to, relative and absolute
(a case passes when |got - want| <= max(rel * |want|, abs)); the reasons for
each tolerance are in the comments of the cases below. The tests read only the
generated file; run this script again after changing the cases:
  /usr/bin/python3 tests/math/special/make_reference.py > tests/math/special/ReferenceTable.inc
"""

import mpmath as mp

mp.mp.dps = 50

rows = []


def add(name, args, value, rel, abs_=0.0):
    rows.append((name, args, value, rel, abs_))


def d(v):
    """Shortest text that reads back as the nearest double."""
    f = float(v)
    if f != f:
        return "kNaN"
    if f == float("inf"):
        return "kInf"
    if f == float("-inf"):
        return "-kInf"
    return repr(f)


# ln Gamma: the fitted tables hold 1.5e-15 relative (abs 1.5e-16 near the
# zeros at 1 and 2); Stirling's series beyond 8 is as good. Negative arguments
# go through the reflection formula, which loses a few digits near poles.
for x in ["1e-300", "1e-10", "0.001", "0.1", "0.2499", "0.25", "0.3", "0.4999", "0.5", "0.7",
          "0.9", "1", "1.2", "1.5", "1.9", "2", "2.3", "3", "3.4999", "3.5", "4.2", "6.5", "7.9999",
          "8", "12.5", "100", "1e5", "1e10", "1e100", "1e300"]:
    add("LogGamma", [x], mp.loggamma(mp.mpf(x)), 2e-15, 2e-16)
for x in ["-1.5", "-3.5", "-5.25", "-21.5"]:
    add("LogGamma", [x], mp.re(mp.loggamma(mp.mpf(x))), 1e-14, 1e-15)

# Gamma is e raised to ln Gamma, so an absolute error of ln Gamma becomes a
# relative error of Gamma: 2e-16 * (1 + |ln Gamma|) relative, with room for
# the product of the negative branch.
for x in ["1e-8", "0.5", "1", "2", "4", "5.5", "10", "20.3", "100", "170.5", "-0.5", "-1.5",
          "-2.5", "-10.3", "-100.5", "-170.5", "-183.7"]:
    g = mp.gamma(mp.mpf(x))
    lg = abs(mp.log(abs(g)))
    add("Gamma", [x], g, float(6e-16 * (1 + lg)), 1e-320)

# erf: 2.2e-16 absolute from the fitted tables, rounding of the last step.
for x in ["0", "1e-300", "1e-10", "0.1", "0.5", "0.9999", "1", "1.5", "2", "2.1999", "2.2",
          "2.5", "3", "3.7", "4.5", "5.5", "6.5", "6.8999", "6.9", "7", "30", "-1", "-2.6"]:
    add("ErrorFunction", [x], mp.erf(mp.mpf(x)), 0.0, 3e-16)

# The normal cdf is the seven-digit rational fit (|error| < 7.5e-8); below -7
# the one-term tail phi/sqrt(x^2+1) is used, whose relative error is under
# 1/(2 x^2).
for x in ["-7", "-5", "-3", "-1.96", "-1", "-0.3", "0", "0.3", "1", "1.96", "3", "5", "7"]:
    add("StandardNormalCdf", [x], mp.ncdf(mp.mpf(x)), 0.0, 7.5e-8)
for x in ["-7.5", "-10", "-30", "7.5", "20"]:
    xv = mp.mpf(x)
    add("StandardNormalCdf", [x], mp.ncdf(xv), float(1 / (2 * xv * xv)), 0.0)

# Acklam's approximation without refinement: relative error 1.15e-9.
for p in ["1e-300", "1e-20", "1e-5", "0.001", "0.02", "0.02425", "0.1", "0.3", "0.5", "0.7",
          "0.975", "0.97575", "0.98", "0.999", "0.99999"]:
    pv = mp.mpf(p)
    add("InverseNormalCdf", [p], mp.sqrt(2) * mp.erfinv(2 * pv - 1), 1.2e-9, 1e-15)

# P(a, x) for a <= 1000: the series and the continued fraction stop at
# 1e-14, so 1e-13 absolute and relative, plus the rounding of the logarithm
# of the prefactor, a ln x - x - ln Gamma(a), which is a difference of large
# terms for large a and x. Above a = 1000 the cube-root normal
# approximation holds to about 5e-6 at a = 1001, falling to the 7.5e-8 of the
# normal cdf it goes through for large a (held to 1e-5).
for a in ["0.5", "1", "2", "5.5", "10", "100", "999"]:
    for x in ["0.01", "0.5", "1", "2", "3", "10", "50", "200", "990", "1100", "5000"]:
        av, xv = mp.mpf(a), mp.mpf(x)
        lead = abs(av * mp.log(xv)) + xv + abs(mp.loggamma(av))
        add("RegularizedLowerGamma", [a, x], mp.gammainc(av, 0, xv, regularized=True),
            float(1e-13 + 2e-16 * lead), 1e-14)
for a, x in [("1001", "1001"), ("1001", "950"), ("5000", "5100"), ("1e6", "1e6")]:
    av, xv = mp.mpf(a), mp.mpf(x)
    add("RegularizedLowerGamma", [a, x], mp.gammainc(av, 0, xv, regularized=True), 0.0, 1e-5)

# Gamma(a, x) = e^lnGamma(a) (1 - P(a, x)): the relative error of the
# difference 1 - P grows as P nears 1.
for a, x in [("0.5", "0.5"), ("2", "3"), ("3.5", "1"), ("10", "4"), ("10", "20"), ("50", "40")]:
    av, xv = mp.mpf(a), mp.mpf(x)
    add("UpperIncompleteGamma", [a, x], mp.gammainc(av, xv, mp.inf), 1e-12, 0.0)

# The incomplete beta continued fraction settles to 3e-16 per step; the
# prefactor x^a (1-x)^b / B(a, b) carries the rounding of its logarithm.
for a, b, x in [("0.5", "2.5", "0.3"), ("2.5", "0.5", "0.99"), ("10", "20", "0.4"),
                ("1e-8", "0.5", "0.5"), ("500", "0.5", "0.99"), ("3000", "2000", "0.6")]:
    av, bv, xv = mp.mpf(a), mp.mpf(b), mp.mpf(x)
    lead = abs(av * mp.log(xv)) + abs(bv * mp.log(1 - xv))
    add("RegularizedIncompleteBeta", [a, b, x], mp.betainc(av, bv, 0, xv, regularized=True),
        float(1e-13 + 4e-16 * lead), 0.0)

print("// Generated by make_reference.py in this folder; do not edit by hand.")
print("// name, arguments, expected value, relative tolerance, absolute tolerance.")
print("const ReferenceCase kReferenceCases[] = {")
for name, args, value, rel, abs_ in rows:
    a = list(args) + ["0"] * (3 - len(args))
    print(f'    {{"{name}", {{{", ".join(d(mp.mpf(x)) for x in a)}}}, {d(value)}, {rel!r}, {abs_!r}}},')
print("};")
