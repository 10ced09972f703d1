#!/bin/sh
# A Python 3 program: the shell runs the next line, which starts it through
# tools/run-python3; to Python that line is a string that does nothing.
""":"; d=${0%/*}; [ "$d" != "$0" ] || d=.; exec "$d/run-python3" "$0" "$@"; ":"""
"""Reference values, gradients and Hessians of Corvane functions at the edges
of double precision, computed independently of the library at high
precision: a trace mole fraction whose 1/z^2 or 1/z leaves the range of
doubles, a trace component whose fugacity coefficient overflows while its
fugacity does not, a zero mole fraction beside such a coefficient, a
coefficient near the largest double whose derivatives overflow.

The model, the root of the phase and the derivatives are those of
tools/corvane-floor-reference.py (mpmath, Newton's method from outside all
roots, numerical differentiation through each argument's scale where it is
not 0 and through a shift of it where it is 0: the fugacity is analytic in
its own mole fraction there).

An exact entry beyond the largest double is written as inf or -inf with its
sign. Needs python3-mpmath. Writes tests/corvane/data/edge_reference.tsv:
    tools/corvane-edge-reference.py > tests/corvane/data/edge_reference.tsv
The lines have the format of liquid_reference.tsv.
"""
import importlib.util
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
module_spec = importlib.util.spec_from_file_location(
    "corvane_floor_reference", os.path.join(HERE, "corvane-floor-reference.py"))
floor = importlib.util.module_from_spec(module_spec)
module_spec.loader.exec_module(floor)
mpmath, mp, mpf = floor.mpmath, floor.mp, floor.mpf

LARGEST_DOUBLE = mpf(sys.float_info.max)
HELIUM, HYDROGEN, METHANE, ETHANE, CO2, WATER = 913, 902, 1, 2, 909, 1921
METHANOL, ETHANOL, N_HEXANE, N_NONACOSANE = 1101, 1102, 11, 82

# name, compound IDs, interaction parameters (upper triangle), T, P, mole
# fractions, functions.
STATES = [
    ("nonacosane_helium_1e-200", [N_NONACOSANE, HELIUM], [0.02], 300, 1,
     [1, 1e-200], ["s_vap", "s_liq"]),
    ("nonacosane_helium_1e-306", [N_NONACOSANE, HELIUM], [0.02], 300, 1,
     [1, 1e-306], ["s_vap", "s_liq"]),
    ("co2_water_hydrogen_1e-300", [CO2, WATER, HYDROGEN], [0.03, 0.03, 0.03],
     5, 1e4, [0.5, 0.5, 1e-300], ["f3_liq", "f3_vap"]),
    ("methane_ethane_0", [METHANE, ETHANE], [0], 1, 1e4, [1, 0], ["f2_vap"]),
    ("water_helium_1e-9_1e-80bar", [WATER, HELIUM], [0.02], 10, 1e-80,
     [1, 1e-9], ["f2_liq"]),
    ("water_helium_1e-9_1.3e-80bar", [WATER, HELIUM], [0.02], 10, 1.3e-80,
     [1, 1e-9], ["f2_liq"]),
    ("water_helium_1e-9_kij0.03", [WATER, HELIUM], [0.03], 10, 1e-80,
     [1, 1e-9], ["f2_liq"]),
    # Ordinary mole fractions, but a temperature and pressure where phi of
    # the hydrogen-rich liquid overflows while its fugacity does not.
    ("hydrogen_alcohols_hexane_1.07K", [HYDROGEN, ETHANOL, METHANOL, N_HEXANE],
     [0.0133, -0.021, 0.0609, 0.0963, 0.0202, 0.0652], 1.0682203144784219,
     5.9197053825303935e-77,
     [0.42202021511607796, 0.20803606816742198, 0.27836009128199496,
      0.091583625434505142], ["f1_liq"]),
    # A subnormal mole fraction at the pressure floor: z_k P underflows.
    ("water_co2_methanol_1e-320", [WATER, CO2, METHANOL],
     [0.0788, 0.0341, 0.006], 16.498448398159717, 1e-80, [1, 1e-320, 1e-300],
     ["f2_liq", "s_vap"]),
]



def digits_for(x):
    """Working digits at x: a trace mole fraction z moves the value by terms of
    relative order z, which the differences must resolve."""
    smallest = min(abs(mpf(v)) for v in x if v != 0)
    return 60 + 2 * max(0, int(-mpmath.log10(smallest)))


def text(v):
    if abs(v) > LARGEST_DOUBLE:
        return "inf" if v > 0 else "-inf"
    return mpmath.nstr(v, 25, strip_zeros=False)


def main():
    out = sys.stdout
    out.write("# Written by tools/corvane-edge-reference.py; one line per state "
              "and function:\n# compound IDs, interaction parameters, T P and "
              "mole fractions, function, value, gradient, row-major Hessian.\n")
    for name, ids, aij, T, P, z, functions in STATES:
        model = floor.model_of(tuple(ids), tuple(aij))
        x = [float(T), float(P)] + [float(v) for v in z]
        mp.dps = digits_for(x)
        for function in functions:
            value, gradient, hessian = floor.derivatives(
                model, x, function.endswith("_liq"), [function])[function]
            out.write("\t".join([
                name, ",".join(map(str, ids)),
                ",".join(map(str, aij)) if aij else "-",
                ",".join(repr(v) for v in x), function, text(value),
                ",".join(map(text, gradient)), ",".join(map(text, hessian))]) + "\n")
            out.flush()


if __name__ == "__main__":
    main()
