#!/usr/bin/env python3
"""Reference values of the blade-element-momentum cross-check, computed independently.

Reads the blade stations and polars that
    ruvek-cli kennlinie DATEI.rvk --art cp --stationen
writes (from a file or stdin) and prints Cp, Cm and Cs at the given tip-speed ratios, solved
with plain bisection on the inflow angle (not the program's root finder) from the equations of
S. A. Ning, "A simple solution method for the blade element momentum equations with guaranteed
convergence", Wind Energy 17 (2014): Prandtl tip and hub loss, Buhl's correction above
kappa = 2/3, drag in both inductions, the residual in phi, the brackets (0, pi/2],
(-pi/4, 0), (pi/2, pi) in this order. The sums run over the strip midpoints the file lists and
are normalised on the annulus pi (R^2 - (nabe R)^2).

    python3 tools/bem_referenz.py stationen.json 3 6 9
"""

import json
import math
import sys

RAND = 1e-6


def polarwert(punkte, alpha):
    """Linear interpolation in degrees, the end value beyond either end."""
    xs = [p[0] for p in punkte]
    lo, hi = min(xs[0], xs[-1]), max(xs[0], xs[-1])
    alpha = min(max(alpha, lo), hi)
    for k in range(1, len(punkte)):
        x0, y0 = punkte[k - 1]
        x1, y1 = punkte[k]
        if alpha <= x1:
            if x1 == x0:
                return y1
            return y0 + (y1 - y0) * (alpha - x0) / (x1 - x0)
    return punkte[-1][1]


def innerhalb(punkte, alpha):
    return punkte[0][0] <= alpha <= punkte[-1][0]


def prandtl(z, abstand, bezug, phi):
    f = z / 2 * abstand / (bezug * abs(math.sin(phi)))
    return 2 / math.pi * math.acos(math.exp(-f))


def zustand(d, st, lam, phi):
    """Residual, axial induction and the coefficients at inflow angle phi (radians)."""
    x, r, c, theta = st
    z, nabe = d["fluegel"], d["nabe"]
    alpha = math.degrees(phi) - theta
    cl = polarwert(d["auftrieb"], alpha)
    cd = polarwert(d["widerstand"], alpha)
    s, co = math.sin(phi), math.cos(phi)
    cn = cl * co + cd * s
    ct = cl * s - cd * co
    F = prandtl(z, 1 - x, x, phi)
    if nabe > 0:
        F *= prandtl(z, x - nabe, nabe, phi)
    sigma = z * c / (2 * math.pi * r)
    k = sigma * cn / (4 * F * s * s)
    kp = sigma * ct / (4 * F * s * co)
    lr = lam * x
    if phi > 0:
        if k <= 2 / 3:
            a = k / (1 + k)
        else:
            g1 = 2 * F * k - (10 / 9 - F)
            g2 = 2 * F * k - F * (4 / 3 - F)
            g3 = 2 * F * k - (25 / 9 - 2 * F)
            a = 1 - 1 / (2 * math.sqrt(g2)) if abs(g3) < 1e-6 else (g1 - math.sqrt(g2)) / g3
        rest = s / (1 - a) - co / lr * (1 - kp)
    else:
        a = k / (k - 1) if k > 1 else 0
        rest = s * (1 - k) - co / lr * (1 - kp)
    return rest, a, cl, cd, alpha


def bisektion(f, lo, hi):
    flo, fhi = f(lo), f(hi)
    if flo * fhi > 0:
        return None
    for _ in range(200):
        mid = (lo + hi) / 2
        fm = f(mid)
        if fm == 0 or hi - lo < 1e-15:
            return mid
        if (fm < 0) == (flo < 0):
            lo, flo = mid, fm
        else:
            hi = mid
    return (lo + hi) / 2


def kennwerte(d, lam):
    z, nabe, R = d["fluegel"], d["nabe"], d["radius"]
    stationen = d["stationen"]
    breite = (1 - nabe) / len(stationen) * R
    flaeche = math.pi * (R * R - (nabe * R) ** 2)
    leistung = schub = 0.0
    for st in stationen:
        f = lambda p: zustand(d, st, lam, p)[0]
        phi = None
        for lo, hi in ((RAND, math.pi / 2), (-math.pi / 4, -RAND), (math.pi / 2, math.pi - RAND)):
            phi = bisektion(f, lo, hi)
            if phi is not None:
                break
        if phi is None:
            return None
        _, a, cl, cd, alpha = zustand(d, st, lam, phi)
        if not (innerhalb(d["auftrieb"], alpha) and innerhalb(d["widerstand"], alpha)):
            return None
        u = (1 - a) / math.sin(phi)
        last = st[2] * u * u * breite
        leistung += last * (cl * math.sin(phi) - cd * math.cos(phi)) * lam * st[0]
        schub += last * (cl * math.cos(phi) + cd * math.sin(phi))
    cp = z * leistung / flaeche
    return cp, cp / lam, z * schub / flaeche


def main():
    if len(sys.argv) < 3:
        print(__doc__, file=sys.stderr)
        return 1
    quelle = sys.stdin if sys.argv[1] == "-" else open(sys.argv[1], encoding="utf-8")
    d = json.load(quelle)
    for text in sys.argv[2:]:
        lam = float(text)
        w = kennwerte(d, lam)
        if w is None:
            print(f"lambda {lam:g}: keine Lösung")
        else:
            print(f"lambda {lam:g}: cp {w[0]:.17g} cm {w[1]:.17g} cs {w[2]:.17g}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
