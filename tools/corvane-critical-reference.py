#!/bin/sh
# A Python 3 program: the shell runs the next line, which starts it through
# tools/run-python3; to Python that line is a string that does nothing.
""":"; d=${0%/*}; [ "$d" != "$0" ] || d=.; exec "$d/run-python3" "$0" "$@"; ":"""
"""Reference densities of pure compounds near the model's own critical point,
computed independently of the library at high precision.

The Peng-Robinson cubic of a pure compound has a triple root at one state:
with Zc = (1 - B) / 3 the coefficients are those of (Z - Zc)^3, so that
A = 3 Zc^2 + 3 B^2 + 2 B and Zc^3 = A B - B^2 - B^3, a cubic in B alone. With
B = 0.0778 (Tc / T)(P / Pc) and A = 0.45724 alpha(T) (Tc / T)^2 (P / Pc) the
state follows from the compound's Tc, Pc and acentric factor. Because 0.0778
and 0.45724 are rounded, it lies a little away from the database's Tc and Pc
(for water 647.126 K and 220.624 bar against 647.14 K and 220.64 bar).

For every compound and every pair of relative offsets (dT, dP) from that
state, T and P are rounded to doubles and the cubic is solved exactly at 80
digits (all three roots); the liquid takes the smallest real root, the vapour
the largest. rho = 1e5 P / (R Z T) and its pressure slope (implicit
differentiation of the cubic at the exact root) are written together with
their 1-ulp spread: the largest change of the exact function when T and P
move to their neighbouring doubles, which bounds what any double-precision
evaluation can be asked for there.

Inputs are the doubles the library receives: the compound data as parsed into
doubles, Pcritical times 1e-5 rounded to a double (the library stores bar),
and the constants of the library's formulas (R = 8.314472, 0.0778, 0.45724 and
the kappa polynomial).

Needs python3-mpmath. Writes tests/corvane/data/critical_point_reference.tsv:
    tools/corvane-critical-reference.py > tests/corvane/data/critical_point_reference.tsv
and, with --spinodal, tests/corvane/data/spinodal_reference.tsv:
    tools/corvane-critical-reference.py --spinodal > tests/corvane/data/spinodal_reference.tsv
"""
import csv
import math
import os
import sys

try:
    import mpmath
    from mpmath import mp, mpf
except ImportError:
    sys.exit("%s needs mpmath; install it as root with: "
             "apt-get install python3-mpmath" % sys.argv[0])

HERE = os.path.dirname(os.path.abspath(__file__))
COMPOUNDS = os.path.join(HERE, "..", "compounds", "compounds.tsv")

# Methane, ethane, nitrogen, carbon dioxide, water and n-nonacosane (heavy,
# acentric factor about 1.2).
IDS = [1, 2, 905, 909, 1921, 82]
OFFSETS = [0, 1e-15, -1e-15, 1e-13, -1e-13, 1e-11, -1e-11, 1e-9, -1e-9,
           1e-7, -1e-7]

R = mpf("8.314472")
OMEGA_B = mpf("0.0778")
OMEGA_A = mpf("0.45724")


def compound(cid):
    with open(COMPOUNDS, newline="") as f:
        for row in csv.DictReader(f, delimiter="\t"):
            if int(float(row["IDcompund"])) == cid:
                return (mpf(float(row["Tcritical"])),
                        mpf(float(row["Pcritical"]) * 1e-5),
                        mpf(float(row["Acentric"])))
    raise KeyError(cid)


class PureCompound:
    def __init__(self, cid):
        self.Tc, self.Pc, omega = compound(cid)
        self.kappa = (mpf("0.37464") + mpf("1.54226") * omega
                      - mpf("0.26992") * omega**2)
        self.b = OMEGA_B * R * self.Tc / self.Pc
        self.a = OMEGA_A * (R * self.Tc)**2 / self.Pc

    def alpha(self, T):
        return (1 + self.kappa * (1 - mpmath.sqrt(T / self.Tc)))**2

    def critical_point(self):
        """T and P of the triple root."""
        def triple(B):
            Zc = (1 - B) / 3
            A = 3 * Zc**2 + 3 * B**2 + 2 * B
            return Zc**3 - (A * B - B**2 - B**3)
        B = mpmath.findroot(triple, mpf("0.0778"))
        Zc = (1 - B) / 3
        A = 3 * Zc**2 + 3 * B**2 + 2 * B
        # A / B = a alpha(T) / (b R T) fixes T, then B = b P / (R T) fixes P.
        T = mpmath.findroot(
            lambda T: self.a * self.alpha(T) / (self.b * R * T) - A / B, self.Tc)
        return T, B * R * T / self.b

    def coefficients(self, T, P):
        A = self.a * self.alpha(T) * P / (R * T)**2
        B = self.b * P / (R * T)
        return A, B, (B - 1, A - 3 * B**2 - 2 * B, -A * B + B**2 + B**3)

    def density(self, T, P, liquid):
        """rho and d rho / dP of the phase at the exact root."""
        A, B, (c2, c1, c0) = self.coefficients(T, P)
        roots = mpmath.polyroots([1, c2, c1, c0], maxsteps=800, extraprec=400)
        disc = (18 * c2 * c1 * c0 - 4 * c2**3 * c0 + c2**2 * c1**2
                - 4 * c1**3 - 27 * c0**2)
        if disc >= 0:
            real = [mpmath.re(r) for r in roots]
        else:
            real = [mpmath.re(min(roots, key=lambda r: abs(mpmath.im(r))))]
        Z = min(real) if liquid else max(real)
        for _ in range(8):
            F = ((Z + c2) * Z + c1) * Z + c0
            Fz = (3 * Z + 2 * c2) * Z + c1
            if Fz == 0:
                break
            Z -= F / Fz
        A_P, B_P = A / P, B / P
        c2_P = B_P
        c1_P = A_P - 6 * B * B_P - 2 * B_P
        c0_P = -A_P * B - A * B_P + 2 * B * B_P + 3 * B**2 * B_P
        Z_P = -(c0_P + c1_P * Z + c2_P * Z**2) / ((3 * Z + 2 * c2) * Z + c1)
        u = 10**5 / (R * T)
        return u * P / Z, u * (Z - P * Z_P) / Z**2


def neighbours(x):
    return [math.nextafter(x, -math.inf), x, math.nextafter(x, math.inf)]


# States within an ulp of a spinodal, where two roots of the cubic meet and
# the exact function jumps between neighbouring doubles: compound ID, T, P,
# function. o-Cymene's vapour root at these doubles is the only real root,
# at the next T up the vapour root is the pair of nearly equal roots.
SPINODAL_STATES = [(522, 352.8428828565501, 3.414463011799993, "rho_vap")]


def spinodal():
    """For each state near a spinodal, the exact density of the phase at the
    state and at its eight neighbours one ulp away in T and P: the library
    must come out near one of them."""
    mp.dps = 80
    out = sys.stdout
    out.write("# Written by tools/corvane-critical-reference.py --spinodal; "
              "one line per state:\n# compound ID, T, P, function, the exact "
              "rho at T and P one ulp down, equal and up.\n")
    for cid, T, P, function in SPINODAL_STATES:
        pure = PureCompound(cid)
        liquid = function == "rho_liq"
        values = [pure.density(mpf(Tn), mpf(Pn), liquid)[0]
                  for Tn in neighbours(T) for Pn in neighbours(P)]
        out.write("\t".join([str(cid), repr(T), repr(P), function,
                             ",".join(mpmath.nstr(v, 20) for v in values)])
                  + "\n")


def main():
    mp.dps = 80
    out = sys.stdout
    out.write("# Written by tools/corvane-critical-reference.py; one line per "
              "state and function:\n# compound ID, T, P, function, rho, its "
              "1-ulp spread, d rho / dP, its 1-ulp spread.\n")
    for cid in IDS:
        pure = PureCompound(cid)
        Tcm, Pcm = pure.critical_point()
        for dT in OFFSETS:
            for dP in OFFSETS:
                T = float(Tcm * (1 + mpf(dT)))
                P = float(Pcm * (1 + mpf(dP)))
                for function, liquid in (("rho_liq", True), ("rho_vap", False)):
                    rho, rho_P = pure.density(mpf(T), mpf(P), liquid)
                    spread = spread_P = mpf(0)
                    for Tn in neighbours(T):
                        for Pn in neighbours(P):
                            r, r_P = pure.density(mpf(Tn), mpf(Pn), liquid)
                            spread = max(spread, abs(r - rho))
                            spread_P = max(spread_P, abs(r_P - rho_P))
                    out.write("\t".join([
                        str(cid), repr(T), repr(P), function,
                        mpmath.nstr(rho, 20), mpmath.nstr(spread, 6),
                        mpmath.nstr(rho_P, 20), mpmath.nstr(spread_P, 6)]) + "\n")


if __name__ == "__main__":
    if "--spinodal" in sys.argv[1:]:
        spinodal()
    else:
        main()
