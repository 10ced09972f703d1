#!/bin/sh
# A Python 3 program: the shell runs the next line, which starts it through
# tools/run-python3; to Python that line is a string that does nothing.
""":"; d=${0%/*}; [ "$d" != "$0" ] || d=.; exec "$d/run-python3" "$0" "$@"; ":"""
# Literal double-precision evaluation of Corvane's property values, operation
# by operation in the order the formulas are written: the root count and the
# other two roots as the library forms them, and the chosen root
# polished by Newton's method on the undeflated cubic (or, where the roots
# nearly meet, taken from the depressed cubic). Python floats are IEEE
# doubles; pow, log, exp and sqrt come from the math module (the C library's).
# Prints the expected values of tests/corvane/value_order_test.cpp for
# methane, ethane and propane with aij 0.01, 0.02 and 0.005.
import csv, math, os
R = 8.314472
ROWS = {}
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "compounds", "compounds.tsv")) as f:
    for r in csv.DictReader(f, delimiter="\t"):
        ROWS[int(float(r["IDcompund"]))] = r
def data(i):
    r = ROWS[i]; g = lambda c: float(r[c])
    return dict(Tc=g("Tcritical"), Pc=g("Pcritical") * 1e-5, w=g("Acentric"), Hf=g("IGHf"), So=g("IGSo"),
                cp=[g("IGCpRPPA"), g("IGCpRPPB"), g("IGCpRPPC"), g("IGCpRPPD"), g("IGCpRPPE")])
Tref, Tref2, Tref3, Tref4, Tref5 = 298.15, 88893.42249999999, 26503573.918374993, 7902040563.763504, 2355993394086.0884
third = 0.3333333333333333
def h_ig(c, T):
    A, B, C, D, E = c["cp"]
    return c["Hf"] + A * (T - Tref) + (B * 0.5) * (math.pow(T, 2) - Tref2) + (C * third) * (math.pow(T, 3) - Tref3) + (D * 0.25) * (math.pow(T, 4) - Tref4) + (E * 0.2) * (math.pow(T, 5) - Tref5)
def s_ig(c, T):
    A, B, C, D, E = c["cp"]
    return c["So"] + A * math.log(T / Tref) + B * (T - Tref) + (C * 0.5) * (math.pow(T, 2) - Tref2) + (D * third) * (math.pow(T, 3) - Tref3) + (E * 0.25) * (math.pow(T, 4) - Tref4)
def first_root(c2, c1, c0):
    if c0 == 0: return 0.0
    Zinf = -c2 / 3
    Finf = Zinf * Zinf * Zinf + c2 * Zinf * Zinf + c1 * Zinf + c0
    if Finf == 0: return Zinf
    D = c2 * c2 - 3 * c1
    assert D != 0
    Z1 = Zinf
    if D > 0: Z1 = Zinf - 2 * math.sqrt(D) / 3 if Finf >= 0 else Zinf + 2 * math.sqrt(D) / 3
    for _ in range(100):
        F = Z1 * Z1 * Z1 + c2 * Z1 * Z1 + c1 * Z1 + c0
        F1 = 3 * Z1 * Z1 + 2 * c2 * Z1 + c1
        F2 = 6 * Z1 + 2 * c2
        Znew = Z1 - 2 * F * F1 / (2 * F1 * F1 - F * F2)
        err = abs((Znew - Z1) / Z1); Z1 = Znew
        if err < 1e-5: return Z1
    raise RuntimeError("no convergence")
def choose(c2, c1, c0, Z1, liquid):
    # Where Z1 is the large root, the quadratic of the other two roots is
    # rebuilt from the products of the roots; otherwise it is the deflation.
    p = Z1 + c2
    if Z1 != 0 and abs(Z1) >= abs(p):
        q = -c0 / Z1; p = (q - c1) / Z1; disc = p * p - 4 * q
        if not disc >= 0: return Z1
        r1 = (-p - math.copysign(math.sqrt(disc), p)) / 2; r2 = q / r1 if r1 != 0 else 0.0
    else:
        q = p * Z1 + c1; disc = p * p - 4 * q
        if not disc >= 0: return Z1
        r1 = (math.sqrt(disc) - p) / 2; r2 = (-p - math.sqrt(disc)) / 2
    return min(Z1, min(r1, r2)) if liquid else max(Z1, max(r1, r2))
def clustered(c2, c1, c0, liquid):
    # Where the roots nearly meet: the depressed cubic t^3 + p t + q around
    # the inflection point, in closed form, polished by Newton's method.
    Zinf = -c2 / 3
    q = Zinf * Zinf * Zinf + c2 * Zinf * Zinf + c1 * Zinf + c0
    p = c1 - c2 * c2 / 3
    hq = q / 2; tp = p / 3
    disc = hq * hq + tp * tp * tp
    if disc >= 0:
        u = -math.copysign(math.cbrt(abs(hq) + math.sqrt(disc)), q)
        t = u - tp / u if u != 0 else 0.0
    else:
        r = 2 * math.sqrt(-tp)
        theta = math.acos(max(-1.0, min(1.0, 3 * q / (p * r)))) / 3
        t = r * math.cos(theta + 2.0943951023931953) if liquid else r * math.cos(theta)
    bound = 1e-5 * abs(Zinf + t)
    for _ in range(4):
        corr = ((t * t + p) * t + q) / (3 * (t * t) + p)
        if not abs(corr) < bound: break
        t -= corr; bound = abs(corr)
    return Zinf + t
def polish(c2, c1, c0, Z, liquid):
    bound = 1e-5 * abs(Z)
    for step in range(4):
        F = ((Z + c2) * Z + c1) * Z + c0
        Fz = (3 * Z + 2 * c2) * Z + c1
        corr = F / Fz
        if not abs(corr) < bound:
            if step == 0 and math.isfinite(corr): return clustered(c2, c1, c0, liquid)
            break
        Z -= corr; bound = abs(corr)
    return Z
def values(ids, aij, T, P, z, liquid):
    n = len(ids); c = [data(i) for i in ids]
    k = [[0.0] * n for _ in range(n)]; it = iter(aij)
    for i in range(n):
        for j in range(i + 1, n): k[i][j] = k[j][i] = next(it)
    b = [0.0778 * R * ci["Tc"] / ci["Pc"] for ci in c]
    a = [0.45724 * ((R * ci["Tc"]) * (R * ci["Tc"])) / ci["Pc"] for ci in c]
    kap = [0.37464 + 1.54226 * ci["w"] - 0.26992 * (ci["w"] * ci["w"]) for ci in c]
    m = [1 + kap[i] * (1 - math.sqrt(T / c[i]["Tc"])) for i in range(n)]
    sa = [[math.sqrt(a[i] * a[j]) for j in range(n)] for i in range(n)]
    aa = [[(1 - k[i][j]) * m[i] * m[j] * sa[i][j] for j in range(n)] for i in range(n)]
    bm = 0.0; am = 0.0
    for i in range(n):
        bm += z[i] * b[i]
        for j in range(n): am += z[i] * z[j] * aa[i][j]
    RT = R * T
    A = am * P / (RT * RT); B = bm * P / RT
    c2 = -(1 - B); c1 = A - 3 * (B * B) - 2 * B; c0 = -A * B + B * B + B * B * B
    Z = polish(c2, c1, c0, choose(c2, c1, c0, first_root(c2, c1, c0), liquid), liquid)
    out = {"rho": 1e5 * P / (R * Z * T)}
    dm = [-kap[i] / (2 * math.sqrt(c[i]["Tc"] * T)) for i in range(n)]
    daa = [[(1 - k[i][j]) * sa[i][j] * (dm[i] * m[j] + m[i] * dm[j]) for j in range(n)] for i in range(n)]
    am_T = 0.0
    for i in range(n):
        for j in range(n): am_T += z[i] * z[j] * daa[i][j]
    Zp = Z + 2.414213562373095 * B; Zm = Z + -0.41421356237309515 * B
    # ln(Zp / Zm) as log1p((Zp - Zm) / Zm) while that argument is below 1,
    # with Zp - Zm = ((1 + sqrt 2) - (1 - sqrt 2)) B from the two constants.
    x = (2.414213562373095 - -0.41421356237309515) * B / Zm
    Lz = math.log1p(x) if x < 1 else math.log(Zp / Zm); kb = 1 / (2.8284271247461903 * bm)
    Nh = am - T * am_T
    Hdep = T * R * (Z - 1) - (Nh * kb) * Lz
    ideal = 0.0
    for i in range(n): ideal = 0.001 * (z[i] * h_ig(c[i], T)) + ideal
    out["h"] = ideal + Hdep
    Sdep = Lz * (am_T / (2.8284271247461903 * bm)) + math.log(Z - B) * R
    pt = (R * math.log(P / 1.01325)) * 1000
    Sid = 0.0
    for i in range(n):
        sid = 0.0
        if z[i] != 0: sid = s_ig(c[i], T) - pt - (R * math.log(z[i])) * 1000
        Sid = (sid * z[i]) * 0.001 + Sid
    out["s"] = Sid + Sdep
    for kk in range(n):
        S_k = 0.0
        for j in range(n): S_k += 2 * z[j] * aa[j][kk]
        Q = A / (2.8284271247461903 * B); W = S_k / am - b[kk] / bm; r = b[kk] / bm
        lnphi = ((Z - 1) * r - math.log(Z - B)) - Lz * (Q * W)
        out["f%d" % (kk + 1)] = (z[kk] * math.exp(lnphi)) * P
    return out
if __name__ == "__main__":
    ids, aij = [1, 2, 3], [0.01, 0.02, 0.005]
    for x in [[200, 40, 0.2, 0.35, 0.1], [175, 30, 0.7, 0.1, 0.2], [150, 5, 0.5, 0.3, 0.2], [250, 20, 1, 0, 0]]:
        for phase in ["liq", "vap"]:
            v = values(ids, aij, x[0], x[1], x[2:], phase == "liq")
            for name in ["rho", "h", "s", "f1", "f2", "f3"]:
                print('    {"%s_%s", {%s}, %r},' % (name, phase, ", ".join("%g" % t for t in x), v[name]))
