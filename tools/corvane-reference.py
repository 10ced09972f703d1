#!/bin/sh
# A Python 3 program: the shell runs the next line, which starts it through
# tools/run-python3; to Python that line is a string that does nothing.
""":"; d=${0%/*}; [ "$d" != "$0" ] || d=.; exec "$d/run-python3" "$0" "$@"; ":"""
"""Reference values of Corvane's liquid functions, mostly at states whose cubic
has three real roots, computed independently of the library at high precision;
below 1e-4 bar at states with three real roots and with one.

The Peng-Robinson model is evaluated in mpmath from the compound data of
compounds/compounds.tsv: the cubic in Z is solved exactly (all roots,
polished by Newton's method at the working precision) and the liquid takes
the smallest real one, or the only real one where the other two are complex.
rho_liq, h_liq, s_liq and the fugacity of every component are formed from
that root, and their gradients and Hessians come from mpmath's numerical
differentiation at raised precision, not from the library's derivative
formulas. Its steps are absolute, about 2^-(bits of precision + 10), so even
at 1e-9 bar they are more than 30 orders of magnitude below P.

Inputs are the doubles the library receives (T, P and mole fractions as
written below, the compound data as parsed into doubles); constants are those
of the library's formulas (R = 8.314472, 0.0778, 0.45724, the double-precision
1 + sqrt 2, 1 - sqrt 2 and 2 sqrt 2, the stored powers of 298.15).

Needs python3-mpmath. Writes tests/corvane/data/liquid_reference.tsv:
    tools/corvane-reference.py > tests/corvane/data/liquid_reference.tsv
Run with --check to evaluate every entry at two precisions and report the
largest relative disagreement instead.
"""
import csv
import os
import sys

try:
    import mpmath
    from mpmath import mp, mpf
except ImportError:
    # Named as it was run: another program that imports this one is named too.
    sys.exit("%s needs mpmath; install it as root with: "
             "apt-get install python3-mpmath" % sys.argv[0])

HERE = os.path.dirname(os.path.abspath(__file__))
COMPOUNDS = os.path.join(HERE, "..", "compounds", "compounds.tsv")

METHANE, ETHANE, PROPANE = 1, 2, 3
N_HEXANE, N_NONACOSANE = 11, 82
METHANOL, ETHANOL, WATER = 1101, 1102, 1921

# name, compound IDs, interaction parameters (upper triangle, row by row),
# T [K], P [bar], mole fractions.
STATES = [
    ("water_300K_0.1bar", [WATER], [], 300, 0.1, [1]),
    ("water_300K_1bar", [WATER], [], 300, 1, [1]),
    # Deep vacuum: the deflated quadratic alone is off here in the fifth
    # digit (1 mbar, 0.1 mbar) and beyond, and the pressure derivatives of
    # the liquid are differences of terms of order 1 / P and 1 / P^2.
    ("water_300K_1mbar", [WATER], [], 300, 0.001, [1]),
    ("water_300K_0.01mbar", [WATER], [], 300, 1e-5, [1]),
    ("methanol_300K_0.1mbar", [METHANOL], [], 300, 1e-4, [1]),
    ("water_327.6K_0.158bar", [WATER], [], 327.6, 0.158, [1]),
    ("methanol_300K_0.1bar", [METHANOL], [], 300, 0.1, [1]),
    ("water_ethanol_330K_0.3bar", [WATER, ETHANOL], [0], 330, 0.3, [0.7, 0.3]),
    ("hexane_water_310K_0.5bar", [N_HEXANE, WATER], [0], 310, 0.5, [0.5, 0.5]),
    # One real root: a liquid far below its critical temperature.
    ("nonacosane_200K_0.1bar", [N_NONACOSANE], [], 200, 0.1, [1]),
    ("methane_150K_5bar", [METHANE], [], 150, 5, [1]),
    ("methane_ethane_150K_1bar", [METHANE, ETHANE], [0], 150, 1, [0.5, 0.5]),
    ("methane_ethane_150K_5bar", [METHANE, ETHANE], [0.01], 150, 5, [0.6, 0.4]),
    ("methane_ethane_propane_150K_5bar", [METHANE, ETHANE, PROPANE],
     [0.01, 0.02, 0.005], 150, 5, [0.5, 0.3, 0.2]),
    # Below 1e-4 bar (names in microbar). The two small roots of the cubic
    # scale with P, and so does their product, which falls below the
    # rounding of terms of order 1 once P is below about 1e-5 bar; whether
    # they are real is decided almost by the temperature alone. Three real
    # roots:
    ("water_300K_0.1ubar", [WATER], [], 300, 1e-7, [1]),
    ("water_300K_0.001ubar", [WATER], [], 300, 1e-9, [1]),
    ("methanol_300K_0.1ubar", [METHANOL], [], 300, 1e-7, [1]),
    ("water_ethanol_350K_0.1ubar", [WATER, ETHANOL], [0], 350, 1e-7, [0.2, 0.8]),
    ("water_ethanol_350K_0.001ubar", [WATER, ETHANOL], [0], 350, 1e-9, [0.2, 0.8]),
    ("methane_hexane_250K_0.1ubar", [METHANE, N_HEXANE], [0], 250, 1e-7, [0.3, 0.7]),
    # One real root and a complex pair of small ones: the liquid functions
    # take the real, vapour-like root.
    ("water_625K_19.4ubar", [WATER], [], 625, 1.94e-5, [1]),
    ("water_625K_10ubar", [WATER], [], 625, 1e-5, [1]),
    ("water_625K_0.1ubar", [WATER], [], 625, 1e-7, [1]),
    ("water_625K_0.001ubar", [WATER], [], 625, 1e-9, [1]),
    ("water_ethanol_485.6K_37.224ubar", [WATER, ETHANOL], [0], 485.6, 3.7224e-5,
     [0.2, 0.8]),
    ("water_ethanol_485.6K_1.012ubar", [WATER, ETHANOL], [0], 485.6, 1.012e-6,
     [0.2, 0.8]),
    ("water_ethanol_485.6K_0.001ubar", [WATER, ETHANOL], [0], 485.6, 1e-9,
     [0.2, 0.8]),
    # Mole fractions whose sum differs from 1 by rounding, so that its
    # remainder enters the entropy's pressure row divided by P and P^2: the
    # exact sum of the doubles 0.7, 0.2 and 0.1 lies 2.8e-17 below 1, while
    # summing them in double precision gives 1 - 1.1e-16 (for 0.2 and 0.8
    # above: 1 + 5.6e-17 exactly, 1 in double precision).
    ("water_ethanol_methanol_300K_0.001ubar", [WATER, ETHANOL, METHANOL],
     [-0.07, -0.09, 0.01], 300, 1e-9, [0.7, 0.2, 0.1]),
]

# Evaluated at every state, followed by the fugacity of every component,
# f1_liq .. fn_liq.
FUNCTIONS = ["rho_liq", "h_liq", "s_liq"]

R = mpf("8.314472")
ONE_PLUS_SQRT2 = mpf("2.414213562373095")
ONE_MINUS_SQRT2 = mpf("-0.41421356237309515")
TWO_SQRT2 = mpf("2.8284271247461903")
P_REF = mpf("1.01325")


def exact(value):
    """The double nearest `value`, as an exact mpf."""
    return mpf(float(value))


def read_compounds(ids):
    columns = ["Tcritical", "Pcritical", "Acentric", "IGHf", "IGSo",
               "IGCpRPPA", "IGCpRPPB", "IGCpRPPC", "IGCpRPPD", "IGCpRPPE"]
    rows = {}
    with open(COMPOUNDS, newline="") as f:
        for row in csv.DictReader(f, delimiter="\t"):
            cid = int(float(row["IDcompund"]))
            if cid in ids:
                rows[cid] = {c: exact(row[c]) for c in columns}
    # The library stores the critical pressure in bar: Pa times 1e-5.
    for r in rows.values():
        r["Pcritical"] = exact(float(r["Pcritical"]) * 1e-5)
    return [rows[i] for i in ids]


def h_ig(c, T):
    T = mpf(T)
    return (c["IGHf"] + c["IGCpRPPA"] * (T - mpf("298.15"))
            + c["IGCpRPPB"] * mpf("0.5") * (T**2 - mpf("88893.42249999999"))
            + c["IGCpRPPC"] * mpf("0.3333333333333333")
            * (T**3 - mpf("26503573.918374993"))
            + c["IGCpRPPD"] * mpf("0.25") * (T**4 - mpf("7902040563.763504"))
            + c["IGCpRPPE"] * mpf("0.2") * (T**5 - mpf("2355993394086.0884")))


def s_ig(c, T):
    T = mpf(T)
    return (c["IGSo"] + c["IGCpRPPA"] * mpmath.log(T / mpf("298.15"))
            + c["IGCpRPPB"] * (T - mpf("298.15"))
            + c["IGCpRPPC"] * mpf("0.5") * (T**2 - mpf("88893.42249999999"))
            + c["IGCpRPPD"] * mpf("0.3333333333333333")
            * (T**3 - mpf("26503573.918374993"))
            + c["IGCpRPPE"] * mpf("0.25") * (T**4 - mpf("7902040563.763504")))


def phase_root(c2, c1, c0, liquid=True):
    """The root of a phase of Z^3 + c2 Z^2 + c1 Z + c0: for the liquid the
    smallest of three real roots, for the vapour the largest, or for both the
    real one where the other two are a complex pair. No two roots may lie
    within 1e-6 (relative) of each other, where which of them is real would be
    ill-conditioned."""
    disc = 18 * c2 * c1 * c0 - 4 * c2**3 * c0 + c2**2 * c1**2 - 4 * c1**3 - 27 * c0**2
    roots = mpmath.polyroots([1, c2, c1, c0], maxsteps=500, extraprec=4 * mp.prec)
    for i in range(3):
        for j in range(i + 1, 3):
            if abs(roots[i] - roots[j]) <= mpf("1e-6") * max(abs(roots[i]), abs(roots[j])):
                raise ValueError("the cubic has nearly a double root")
    if disc > 0:
        real = [mpmath.re(r) for r in roots]
        Z = min(real) if liquid else max(real)
    else:
        Z = mpmath.re(min(roots, key=lambda r: abs(mpmath.im(r))))
    for _ in range(5):
        F = ((Z + c2) * Z + c1) * Z + c0
        Z -= F / ((3 * Z + 2 * c2) * Z + c1)
    return Z


class Model:
    def __init__(self, compounds, aij, root=phase_root):
        """`root(c2, c1, c0, liquid)` is the root of the phase."""
        self.c = compounds
        self.root = root
        n = len(compounds)
        self.k = [[mpf(0)] * n for _ in range(n)]
        pairs = iter(aij)
        for i in range(n):
            for j in range(i + 1, n):
                self.k[i][j] = self.k[j][i] = exact(next(pairs))

    def functions(self, T, P, *z, liquid=True):
        """rho, h, s and the fugacity of every component of the phase at
        (T, P, z), named as the library's functions."""
        n = len(self.c)
        Tc = [c["Tcritical"] for c in self.c]
        Pc = [c["Pcritical"] for c in self.c]
        w = [c["Acentric"] for c in self.c]
        b = [mpf("0.0778") * R * Tc[i] / Pc[i] for i in range(n)]
        a = [mpf("0.45724") * (R * Tc[i])**2 / Pc[i] for i in range(n)]
        kappa = [mpf("0.37464") + mpf("1.54226") * w[i] - mpf("0.26992") * w[i]**2
                 for i in range(n)]
        m = [1 + kappa[i] * (1 - mpmath.sqrt(T / Tc[i])) for i in range(n)]
        dm = [-kappa[i] / (2 * mpmath.sqrt(Tc[i] * T)) for i in range(n)]
        aa = [[(1 - self.k[i][j]) * m[i] * m[j] * mpmath.sqrt(a[i] * a[j])
               for j in range(n)] for i in range(n)]
        daa = [[(1 - self.k[i][j]) * mpmath.sqrt(a[i] * a[j])
                * (dm[i] * m[j] + m[i] * dm[j]) for j in range(n)] for i in range(n)]
        bm = sum(z[i] * b[i] for i in range(n))
        am = sum(z[i] * z[j] * aa[i][j] for i in range(n) for j in range(n))
        am_T = sum(z[i] * z[j] * daa[i][j] for i in range(n) for j in range(n))
        A = am * P / (R * T)**2
        B = bm * P / (R * T)
        Z = self.root(B - 1, A - 3 * B**2 - 2 * B, -A * B + B**2 + B**3, liquid)

        Lz = mpmath.log((Z + ONE_PLUS_SQRT2 * B) / (Z + ONE_MINUS_SQRT2 * B))
        kb = 1 / (TWO_SQRT2 * bm)
        rho = 10**5 * P / (R * Z * T)
        h = (sum(mpf("0.001") * z[i] * h_ig(self.c[i], T) for i in range(n))
             + R * T * (Z - 1) - (am - T * am_T) * kb * Lz)
        s_ideal = sum(
            z[i] * mpf("0.001") * (s_ig(self.c[i], T)
                                   - 1000 * R * mpmath.log(P / P_REF)
                                   - 1000 * R * mpmath.log(z[i]))
            for i in range(n) if z[i] != 0)
        s = s_ideal + Lz * am_T * kb + R * mpmath.log(Z - B)
        suffix = "_liq" if liquid else "_vap"
        out = {"rho" + suffix: rho, "h" + suffix: h, "s" + suffix: s}
        for k in range(n):
            S_k = sum(2 * z[j] * aa[j][k] for j in range(n))
            lnphi = ((Z - 1) * b[k] / bm - mpmath.log(Z - B)
                     - Lz * A / (TWO_SQRT2 * B) * (S_k / am - b[k] / bm))
            out["f%d%s" % (k + 1, suffix)] = z[k] * mpmath.exp(lnphi) * P
        return out


def derivatives(model, function, x):
    """Value, gradient and row-major Hessian of `function` at x."""
    x = [exact(v) for v in x]
    f = lambda *args: model.functions(*args)[function]
    nvars = len(x)
    value = f(*x)
    gradient = []
    hessian = [[None] * nvars for _ in range(nvars)]
    for v in range(nvars):
        order = [0] * nvars
        order[v] = 1
        gradient.append(mpmath.diff(f, x, tuple(order)))
        for w in range(v, nvars):
            order = [0] * nvars
            order[v] += 1
            order[w] += 1
            hessian[v][w] = hessian[w][v] = mpmath.diff(f, x, tuple(order))
    return value, gradient, [h for row in hessian for h in row]


def evaluate_all(digits):
    mp.dps = digits
    rows = []
    for name, ids, aij, T, P, z in STATES:
        model = Model(read_compounds(ids), aij)
        x = [T, P] + z
        fugacities = ["f%d_liq" % (k + 1) for k in range(len(ids))]
        for function in FUNCTIONS + fugacities:
            rows.append((name, ids, aij, x, function,
                         derivatives(model, function, x)))
    return rows


def flat(entry):
    value, gradient, hessian = entry
    return [value] + gradient + hessian


def check():
    low = evaluate_all(40)
    high = evaluate_all(60)
    worst = {}
    for (name, _, _, _, function, a), (_, _, _, _, _, b) in zip(low, high):
        for p, q in zip(flat(a), flat(b)):
            if q != 0:
                worst[name] = max(worst.get(name, mpf(0)), abs(p - q) / abs(q))
    print("largest relative difference, 40 against 60 digits:")
    for name, _, _, _, _, _ in STATES:
        print("  %-38s %s" % (name, mpmath.nstr(worst[name], 3)))
    print("  %-38s %s" % ("all states", mpmath.nstr(max(worst.values()), 3)))


def write():
    rows = evaluate_all(40)
    mp.dps = 40
    out = sys.stdout
    out.write("# Written by tools/corvane-reference.py; one line per state and\n"
              "# function: compound IDs, interaction parameters, T P and mole\n"
              "# fractions, function, value, gradient, row-major Hessian.\n")
    join = lambda values: ",".join(str(v) for v in values)
    for name, ids, aij, x, function, (value, gradient, hessian) in rows:
        numbers = lambda values: ",".join(mpmath.nstr(v, 25, strip_zeros=False)
                                          for v in values)
        out.write("\t".join([name, join(ids), join(aij) if aij else "-",
                             join(x), function, numbers([value]),
                             numbers(gradient), numbers(hessian)]) + "\n")


if __name__ == "__main__":
    if "--check" in sys.argv[1:]:
        check()
    else:
        write()
