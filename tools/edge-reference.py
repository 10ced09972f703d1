#!/bin/sh
# A Python 3 program: the shell runs the next line, which starts it through
# tools/run-python3; to Python that line is a string that does nothing.
""":"; d=${0%/*}; [ "$d" != "$0" ] || d=.; exec "$d/run-python3" "$0" "$@"; ":"""
"""Reference values of Halvisk and Brimsel at the edges of their arguments:
mole fractions so small that 1/x^2 leaves the range of doubles, pressures
near and below the smallest normal double, a pure compound's liquid density
one ulp below its critical temperature. Computed independently of the
libraries in mpmath at 800 digits (a step of 1e-30 of p = 5e-324 moves the
value by 1e-350 of itself).

The values are evaluated from their defining formulas with the doubles the
library receives (arguments as written below, compound data as parsed from
compounds/compounds.tsv, IAPWS-IF97 coefficients from brimsel/data/); every
derivative comes from central differences at that precision with steps
of 1e-30 relative to each argument, not from the libraries' derivative formulas.
COSTALD takes its thirds as exact thirds, so that a pure compound's Tcm is its
Tcritical.

Prints one line per checked entry: function, component IDs, arguments,
entry (v, gK or hRC) and reference. An entry whose exact value is beyond the
largest double is printed as inf or -inf with its sign. Needs python3-mpmath.
"""
import csv
import os
import sys

try:
    import mpmath as mp
except ImportError:
    sys.exit("%s needs mpmath; install it as root with: "
             "apt-get install python3-mpmath" % sys.argv[0])

mp.mp.dps = 800
STEP = mp.mpf("1e-30")
LARGEST_DOUBLE = mp.mpf(sys.float_info.max)
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def compounds():
    with open(os.path.join(ROOT, "compounds", "compounds.tsv")) as f:
        rows = csv.reader(f, delimiter="\t")
        head = next(rows)
        return {int(r[0]): {k: mp.mpf(float(v)) for k, v in zip(head, r)
                            if k != "CompoundName"} for r in rows}


DB = compounds()
R = mp.mpf(8.314472)
R_KMOL = 1000 * R
P_REF = mp.mpf(1.01325)
T_REF = mp.mpf(298.15)


def s_ig(c, T):
    return (c["IGSo"] + c["IGCpRPPA"] * mp.log(T / T_REF)
            + c["IGCpRPPB"] * (T - T_REF) + c["IGCpRPPC"] / 2 * (T**2 - T_REF**2)
            + c["IGCpRPPD"] / 3 * (T**3 - T_REF**3)
            + c["IGCpRPPE"] / 4 * (T**4 - T_REF**4))


def vapour_pressure(c, T):  # DIPPR 101, bar
    assert c["VPressureEN"] == 101
    return mp.exp(c["VPressureA"] + c["VPressureB"] / T + c["VPressureC"] * mp.log(T)
                  + c["VPressureD"] * T ** c["VPressureE"]) / 100000


def heat_of_vaporization(c, T):  # DIPPR 106 with its cut-off, J/kmol
    if T > c["HVaporizationTmax"]:
        return mp.mpf(0)
    Tr = T / c["Tcritical"]
    e = (c["HVaporizationB"] + c["HVaporizationC"] * Tr + c["HVaporizationD"] * Tr**2
         + c["HVaporizationE"] * Tr**3)
    return c["HVaporizationA"] * (1 - Tr) ** e


def s_vap(ids, x):
    T, P, y = x[0], x[1], x[2:]
    return sum(mp.mpf("0.001") * yi * (s_ig(DB[i], T) - R_KMOL * mp.log(P / P_REF)
                                     - R_KMOL * mp.log(yi))
               for i, yi in zip(ids, y) if yi != 0)


def s_liq(ids, x):
    T, z = x[0], x[2:]
    return sum(mp.mpf("0.001") * zi * (s_ig(DB[i], T)
                                     - R_KMOL * mp.log(vapour_pressure(DB[i], T) / P_REF)
                                     - R_KMOL * mp.log(zi)
                                     - heat_of_vaporization(DB[i], T) / T)
               for i, zi in zip(ids, z) if zi != 0)


def rho_liq(ids, x):
    T, z = x[0], x[2:]
    c = [DB[i] for i in ids]
    S = sum(z[i] * z[j] * mp.sqrt(c[i]["COSTLD"] * c[i]["Tcritical"] * c[j]["COSTLD"]
                                   * c[j]["Tcritical"])
            for i in range(len(c)) for j in range(len(c)))
    S1 = sum(zi * ci["COSTLD"] for zi, ci in zip(z, c))
    S2 = sum(zi * mp.cbrt(ci["COSTLD"]) ** 2 for zi, ci in zip(z, c))
    S3 = sum(zi * mp.cbrt(ci["COSTLD"]) for zi, ci in zip(z, c))
    wm = sum(zi * ci["SRKacentric"] for zi, ci in zip(z, c))
    Vm = (S1 + 3 * S2 * S3) / 4
    Tr = T / (S / Vm)
    tau = 1 - Tr
    V0 = (1 - mp.mpf(1.52816) * mp.cbrt(tau) + mp.mpf(1.43907) * mp.cbrt(tau) ** 2
          - mp.mpf(0.81446) * tau + mp.mpf(0.190454) * mp.cbrt(tau) ** 4)
    N = (mp.mpf(-0.296123) + mp.mpf(0.386914) * Tr - mp.mpf(0.0427258) * Tr**2
         - mp.mpf(0.0480645) * Tr**3)
    Vd = N / (Tr - mp.mpf(1.00001))
    return 1000 / (V0 * Vm * (1 - wm * Vd))


def table(name):
    rows = []
    with open(os.path.join(ROOT, "brimsel", "data", name)) as f:
        for line in f:
            if line.startswith("#") or line.startswith("i\t"):
                continue
            rows.append([mp.mpf(v) for v in line.split()[1:]])
    return rows


IDEAL = table("if97_region2_ideal.tsv")
RESIDUAL = table("if97_region2_residual.tsv")
R_WATER = mp.mpf(0.461526)


def region2_sums(p, T):
    pi, tau = p / 10, 540 / T
    c = tau - mp.mpf(0.5)
    A0 = sum(n * J * tau ** (J - 1) for J, n in IDEAL)
    B0 = sum(n * (J - 1) * tau**J for J, n in IDEAL)
    A = sum(n * J * pi**I * c ** (J - 1) for I, J, n in RESIDUAL)
    B = sum(n * (J - 1) * pi**I * c**J for I, J, n in RESIDUAL)
    return pi, A0, B0, A, B


def Hvap_pt(_, x):
    _, A0, _, A, _ = region2_sums(x[0], x[1])
    return 540 * R_WATER * (A0 + A)


def svap_pt(_, x):
    pi, _, B0, A, B = region2_sums(x[0], x[1])
    return R_WATER * B0 + R_WATER * A / 2 + R_WATER * B - R_WATER * mp.log(pi)


def vvap_pt(_, x):
    p, T = x
    pi, c = p / 10, 540 / T - mp.mpf(0.5)
    C2 = sum(n * I * pi**I * c**J for I, J, n in RESIDUAL)
    return R_WATER * T * (1 + C2) / (100 * p)


def partial(f, ids, x, k, l=None):
    """Central differences with steps of 1e-30 relative to each argument."""
    def at(*moved):
        y = list(x)
        for index, step in moved:
            y[index] = x[index] + step
        return f(ids, y)
    hk = abs(x[k]) * STEP
    if l is None:
        return (at((k, hk)) - at((k, -hk))) / (2 * hk)
    if k == l:
        return (at((k, hk)) - 2 * f(ids, x) + at((k, -hk))) / hk**2
    hl = abs(x[l]) * STEP
    return (at((k, hk), (l, hl)) - at((k, hk), (l, -hl)) - at((k, -hk), (l, hl))
            + at((k, -hk), (l, -hl))) / (4 * hk * hl)


def entries(function, ids, x, wanted, fixed):
    """fixed: the argument positions that the function does not depend on."""
    f = globals()[function]
    x = [mp.mpf(v) for v in x]
    n = len(x)
    live = [k for k in range(n) if k not in fixed]
    grad = {k: partial(f, ids, x, k) for k in live}
    hess = {}
    for entry in wanted:
        if entry[0] == "h":
            r = int(entry[1])
            for c in live:
                if (r, c) not in hess and r in live:
                    hess[(r, c)] = partial(f, ids, x, r, c)
    value = f(ids, x)
    for entry in wanted:
        if entry == "v":
            ref = value
        elif entry[0] == "g":
            ref = grad[int(entry[1])]
        else:
            ref = hess[(int(entry[1]), int(entry[2]))]
        if abs(ref) > LARGEST_DOUBLE:
            text = "inf" if ref > 0 else "-inf"
        else:
            text = mp.nstr(ref, 17)
        print("\t".join([function, ",".join(map(str, ids)),
                         ",".join(repr(float(v)) for v in x), entry, text]))


for fn, ids, x, wanted in [
        ("s_vap", [1], [133.392, 1, 1e-154], ["v", "g2", "h22"]),
        ("s_liq", [1], [133.392, 1, 1e-154], ["v", "g2", "h22"]),
        ("s_vap", [1921], [400, 1, 6.8e-153], ["g2", "h22"]),
        ("s_vap", [1, 2], [133.392, 1e-300, 0.5, 1e-160], ["v", "g2", "g3", "h22", "h33"]),
        ("s_vap", [1921], [400, 1, 4.6e-305], ["v", "g2"]),
        ("s_liq", [1], [133.392, 1, 1e-306], ["v", "g2"]),
        ("s_vap", [1, 2], [300, 1e-160, 1e-150, 1e-150], ["v", "g1", "h11"]),
        ("s_vap", [1, 2], [300, 1e-310, 1e-200, 1e-200], ["v", "g1", "g2"]),
        ("s_vap", [1], [300, 5e-324, 1], ["v", "g2"]),
        ("rho_liq", [1402], [466.69999999999993, 1, 1], ["v", "g0", "g2"]),
]:
    fixed = {1} if fn in ("s_liq", "rho_liq") else set()
    entries(fn, ids, x, wanted, fixed)

for fn, x, wanted in [
        ("Hvap_pt", [1e-310, 300], ["v", "g0", "g1", "h00", "h01", "h11"]),
        ("Hvap_pt", [5.562684646268005e-308, 300], ["h00"]),
        ("Hvap_pt", [5e-324, 300], ["v", "g0", "h00", "h11"]),
        ("svap_pt", [2.5e-323, 300], ["v", "g1", "h11"]),
        ("svap_pt", [1e-310, 300], ["v", "g1", "h01", "h11"]),
        ("svap_pt", [2.62e-309, 300], ["g0", "h00"]),
        ("vvap_pt", [1e-308, 300], ["v", "g0", "g1", "h00", "h01", "h11"]),
        ("vvap_pt", [1e-310, 300], ["v", "g0", "g1", "h00", "h01", "h11"]),
        ("vvap_pt", [1e-315, 300], ["g1", "h01", "h11"]),
        ("vvap_pt", [1e-320, 1000], ["h11"]),
        ("vvap_pt", [5e-324, 300], ["v", "g0", "g1", "h00", "h01", "h11"]),
        ("vvap_pt", [1e-300, 1], ["v", "g0", "g1", "h00", "h01", "h11"]),
        ("vvap_pt", [1e-200, 2000], ["v", "g0", "g1", "h00", "h01", "h11"]),
        ("vvap_pt", [1e-305, 1e9], ["v", "g0", "g1", "h00", "h01", "h11"]),
]:
    entries(fn, [], x, wanted, set())
