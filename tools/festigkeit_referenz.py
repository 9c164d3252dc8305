#!/usr/bin/env python3
"""Reference values of the blade strength check, computed independently of the program.

Takes what the check gets from the rest of the program -- the stations' radius, chord and twist,
the aerodynamic forces per length of each load case from the blade-element cross-check, the
rotor speed of each case, the material and the load factor -- from the output of
`ruvek-cli festigkeit --format csv` and `--format json`, and the profile contour from the
profile file, and computes everything else from the model's equations in its own way:

- the section at every station as a polygon in the rotor frame (the profile's contour fitted
  segment by segment with y = A sqrt(x) + B x + C through three points and walked in 10 steps,
  scaled by the chord, mirrored and turned by the twist), its area and second moments straight
  from the polygon (no principal axes);
- the centrifugal force, shear force and bending moments by the trapezoidal rule from the tip;
- the stress at every contour point by the unsymmetric bending formula
  sigma = N/A - (u, v) J^-1 (M_edge, M_flap);
- the tip deflection as the integral of kappa_v (R - s) ds;
- the natural frequencies of the coupled flap/edge Hermite beam (clamped at the hub) by inverse
  iteration with mass-orthogonal deflation on a banded Cholesky factor (the program uses
  LAPACK's dsbgvx).

Usage:
  ruvek-cli festigkeit windrad500.rvk --format csv > stationen.csv
  ruvek-cli festigkeit windrad500.rvk > ergebnis.json
  tools/festigkeit_referenz.py stationen.csv ergebnis.json examples/naca4412.pro

Prints the reference values as JSON (SI units, stresses in MPa, deflection in mm).
"""
import csv
import json
import math
import sys

G = 9.80665
PI_WINKEL = 3.14159265  # the program converts angles with this value of pi
CASES = ("betrieb", "durchgehen", "sturm")
WEIGHT = {"betrieb": True, "durchgehen": False, "sturm": True}


def read_profile(path):
    with open(path, encoding="latin-1") as f:
        lines = [l.strip() for l in f if l.strip()]
    i = 0
    if lines[0].startswith("*"):
        i = 1
    counts = {}
    for part in lines[i].replace("=", " ").split():
        pass
    toks = lines[i].replace("=", " ").split()
    for k in range(0, len(toks) - 1, 2):
        counts[toks[k]] = int(toks[k + 1])
    pts = [tuple(float(v) for v in l.split()[:2]) for l in lines[i + 1:]]
    a, b = counts["a"], counts["b"]
    return pts[:a], pts[a:a + b]


def fit_three(p1, p2, p3):
    # y = A sqrt(x) + B x + C through three points, by Cramer's rule.
    rows = [(math.sqrt(p[0]), p[0], 1.0, p[1]) for p in (p1, p2, p3)]

    def det(m):
        return (m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1])
                - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0])
                + m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]))
    base = [r[:3] for r in rows]
    d = det(base)
    out = []
    for col in range(3):
        m = [list(r[:3]) for r in rows]
        for k in range(3):
            m[k][col] = rows[k][3]
        out.append(det(m) / d)
    return out


def contour_line(pts):
    n = len(pts)
    fits = [fit_three(pts[k], pts[k + 1], pts[k + 2]) for k in range(n - 2)]
    line = []
    for k in range(n - 1):
        A, B, C = fits[min(k, n - 3)]
        x0, x1 = pts[k][0], pts[k + 1][0]
        y = lambda x: A * math.sqrt(x) + B * x + C
        seg = [(x0, y(x0))]
        dx = (x1 - x0) / 10
        x = x0
        if dx > 0:
            while x < x1 and len(seg) < 13:
                x = x + dx
                seg.append((x, y(x)))
        for (px, py) in seg:
            beyond = px > x1
            if beyond:
                px, py = x1, y(x1)
            if not line or abs(line[-1][0] - px) > 1e-9 or abs(line[-1][1] - py) > 1e-9:
                line.append((px, py))
            if beyond:
                break
    return line


def unit_contour(path):
    upper, lower = read_profile(path)
    poly = contour_line(upper)
    for p in reversed(contour_line(lower)):
        if abs(poly[-1][0] - p[0]) > 1e-9 or abs(poly[-1][1] - p[1]) > 1e-9:
            poly.append(p)
    if abs(poly[0][0] - poly[-1][0]) <= 1e-9 and abs(poly[0][1] - poly[-1][1]) <= 1e-9:
        poly.pop()
    return poly


def polygon(poly):
    """Area, centroid and central second moments (int x^2, int y^2, int x y) of a polygon."""
    a = sx = sy = ixx = iyy = ixy = 0.0
    n = len(poly)
    for i in range(n):
        x0, y0 = poly[i]
        x1, y1 = poly[(i + 1) % n]
        k = x0 * y1 - x1 * y0
        a += k / 2
        sx += (x0 + x1) * k / 6
        sy += (y0 + y1) * k / 6
        iyy += (x0 * x0 + x0 * x1 + x1 * x1) * k / 12
        ixx += (y0 * y0 + y0 * y1 + y1 * y1) * k / 12
        ixy += (x0 * y1 + 2 * x0 * y0 + 2 * x1 * y1 + x1 * y0) * k / 24
    if a < 0:
        a, sx, sy, ixx, iyy, ixy = -a, -sx, -sy, -ixx, -iyy, -ixy
    cx, cy = sx / a, sy / a
    return a, cx, cy, iyy - a * cx * cx, ixx - a * cy * cy, ixy - a * cx * cy


def rotor_section(unit, c, theta_deg):
    t = theta_deg * PI_WINKEL / 180
    pts = [(-x * c * math.cos(t) + y * c * math.sin(t), x * c * math.sin(t) + y * c * math.cos(t))
           for (x, y) in unit]
    a, cu, cv, juu, jvv, juv = polygon(pts)
    rel = [(u - cu, v - cv) for (u, v) in pts]
    return a, juu, jvv, juv, rel


def from_tip(r, f):
    out = [0.0] * len(r)
    for i in range(len(r) - 2, -1, -1):
        out[i] = out[i + 1] + (f[i] + f[i + 1]) / 2 * (r[i + 1] - r[i])
    return out


# --- natural frequencies -------------------------------------------------------------------

def assemble(r, ej, mu):
    ne = len(r) - 1
    n = 4 * ne
    K = [dict() for _ in range(n)]
    M = [dict() for _ in range(n)]

    def add(A, i, j, v):
        if i >= 0 and j >= 0:
            A[i][j] = A[i][j] + v if j in A[i] else v
    for e in range(ne):
        L = r[e + 1] - r[e]
        k = [[12, 6 * L, -12, 6 * L], [6 * L, 4 * L * L, -6 * L, 2 * L * L],
             [-12, -6 * L, 12, -6 * L], [6 * L, 2 * L * L, -6 * L, 4 * L * L]]
        m = [[156, 22 * L, 54, -13 * L], [22 * L, 4 * L * L, 13 * L, -3 * L * L],
             [54, 13 * L, 156, -22 * L], [-13 * L, -3 * L * L, -22 * L, 4 * L * L]]
        D = [[(ej[e][0] + ej[e + 1][0]) / 2, (ej[e][2] + ej[e + 1][2]) / 2],
             [(ej[e][2] + ej[e + 1][2]) / 2, (ej[e][1] + ej[e + 1][1]) / 2]]
        mm = (mu[e] + mu[e + 1]) / 2

        def dof(p, d):
            node = e + p // 2
            return (node - 1) * 4 + 2 * d + p % 2
        for a_ in range(2):
            for b_ in range(2):
                for p in range(4):
                    for q in range(4):
                        add(K, dof(p, a_), dof(q, b_), D[a_][b_] * k[p][q] / L ** 3)
                        if a_ == b_:
                            add(M, dof(p, a_), dof(q, b_), mm * m[p][q] * L / 420)
    return n, K, M


def cholesky_band(n, K, bw=7):
    Lf = [dict() for _ in range(n)]  # Lf[i][j], j <= i
    for i in range(n):
        for j in range(max(0, i - bw), i + 1):
            s = K[i].get(j, 0.0)
            for k in range(max(0, i - bw, j - bw), j):
                s -= Lf[i].get(k, 0.0) * Lf[j].get(k, 0.0)
            if i == j:
                Lf[i][i] = math.sqrt(s)
            else:
                Lf[i][j] = s / Lf[j][j]
    return Lf


def solve(Lf, b, bw=7):
    n = len(b)
    y = [0.0] * n
    for i in range(n):
        s = b[i]
        for k in range(max(0, i - bw), i):
            s -= Lf[i][k] * y[k]
        y[i] = s / Lf[i][i]
    x = [0.0] * n
    for i in range(n - 1, -1, -1):
        s = y[i]
        for k in range(i + 1, min(n, i + bw + 1)):
            s -= Lf[k][i] * x[k]
        x[i] = s / Lf[i][i]
    return x


def matvec(A, x):
    return [sum(v * x[j] for j, v in row.items()) for row in A]


def modes(r, ej, mu, count=4, iterations=400):
    n, K, M = assemble(r, ej, mu)
    Lf = cholesky_band(n, K)
    found = []
    for m in range(count):
        x = [1.0 + 0.1 * ((i * 7919 + m * 104729) % 13) for i in range(n)]
        lam = None
        for _ in range(iterations):
            y = solve(Lf, matvec(M, x))
            for (lv, v) in found:  # mass-orthogonal to the modes found
                mv = matvec(M, v)
                c = sum(a * b for a, b in zip(y, mv))
                y = [a - c * b for a, b in zip(y, v)]
            my = matvec(M, y)
            norm = math.sqrt(sum(a * b for a, b in zip(y, my)))
            y = [a / norm for a in y]
            ky = matvec(K, y)
            new = sum(a * b for a, b in zip(y, ky))
            x = y
            if lam is not None and abs(new - lam) <= 1e-14 * new:
                lam = new
                break
            lam = new
        found.append((lam, x))
    flap = edge = float("nan")
    for lam, v in sorted(found, key=lambda t: t[0]):
        su = sum(v[4 * k] ** 2 for k in range(n // 4))
        sv = sum(v[4 * k + 2] ** 2 for k in range(n // 4))
        hz = math.sqrt(lam) / (2 * math.pi)
        if sv >= su and math.isnan(flap):
            flap = hz
        if sv < su and math.isnan(edge):
            edge = hz
    return flap, edge


# --- the check -----------------------------------------------------------------------------

def main(csv_path, json_path, profile_path):
    with open(csv_path) as f:
        rows = list(csv.DictReader(f))
    with open(json_path) as f:
        res = json.load(f)
    mat = res["werkstoff"]
    rho = mat["dichte_kg_m3"]
    strength = mat["festigkeit_mpa"] * 1e6
    E = mat["emodul_gpa"] * 1e9
    gamma = res["lastfaktor"]
    R = res["radius_m"]
    unit = unit_contour(profile_path)
    r = [float(w["r_m"]) for w in rows]
    sections = [rotor_section(unit, float(w["tiefe_m"]), float(w["einbauwinkel_grad"]))
                for w in rows]
    mu = [rho * s[0] for s in sections]
    mass = from_tip(r, mu)[0]
    cg = from_tip(r, [m * ri for m, ri in zip(mu, r)])[0] / mass
    chord_frame = polygon([(x * float(rows[0]["tiefe_m"]), y * float(rows[0]["tiefe_m"]))
                           for (x, y) in unit])
    out = {"masse_kg": mass, "schwerpunkt_m": cg, "flaeche_wurzel_m2": sections[0][0],
           "i_sehne_m4": chord_frame[4], "i_quer_m4": chord_frame[3], "faelle": {}}
    for case in CASES:
        omega = res["faelle"][case]["drehzahl_1_min"] * 2 * math.pi / 60
        fv = [float(w[case + "_fn_n_m"]) for w in rows]
        fu = [float(w[case + "_ft_n_m"]) + (m * G if WEIGHT[case] else 0.0)
              for w, m in zip(rows, mu)]
        N = from_tip(r, [m * omega * omega * ri for m, ri in zip(mu, r)])
        Mf = from_tip(r, from_tip(r, fv))
        Me = from_tip(r, from_tip(r, fu))
        best = (-1.0, 0.0)
        bend = []
        for i, (a, juu, jvv, juv, rel) in enumerate(sections):
            det = juu * jvv - juv * juv
            gu = (jvv * Me[i] - juv * Mf[i]) / det
            gv = (juu * Mf[i] - juv * Me[i]) / det
            sig = max(abs(N[i] / a - (u * gu + v * gv)) for (u, v) in rel)
            if sig > best[0]:
                best = (sig, float(rows[i]["r_R"]))
            bend.append(gv / E * (R - r[i]))
        out["faelle"][case] = {
            "fliehkraft_n": N[0], "moment_schlag_nm": Mf[0], "moment_schwenk_nm": Me[0],
            "spannung_max_mpa": best[0] / 1e6, "ort_r_R": best[1],
            "reserve": strength / (gamma * best[0]),
            "durchbiegung_mm": from_tip(r, bend)[0] * 1000}
    ej = [(E * s[1], E * s[2], E * s[3]) for s in sections]
    flap, edge = modes(r, ej, mu)
    out["eigenfrequenz_schlag_hz"] = flap
    out["eigenfrequenz_schwenk_hz"] = edge
    print(json.dumps(out, indent=2))


if __name__ == "__main__":
    main(*sys.argv[1:4])
