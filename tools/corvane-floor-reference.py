#!/bin/sh
# A Python 3 program: the shell runs the next line, which starts it through
# tools/run-python3; to Python that line is a string that does nothing.
""":"; d=${0%/*}; [ "$d" != "$0" ] || d=.; exec "$d/run-python3" "$0" "$@"; ":"""
"""Reference values, gradients and Hessians of all kinds of Corvane functions
(rho, h, s and every fugacity, liquid and vapour) at very low pressure,
computed independently of the library at high precision.

The model is that of tools/corvane-reference.py, with the cubic's root of
the phase found by Newton's method from outside all roots (fast at the many
hundreds of digits that the derivatives need). Derivatives come from mpmath's
numerical differentiation with steps relative to each argument, so that they
stay far below P however small P is; all functions of a phase share the
evaluations of the model.

States: light (helium, hydrogen), middle and heavy (n-nonacosane) compounds,
pure and mixed, a trace of a heavy compound in a light gas, from 10 K to
1e4 K. Pressures are given on the command line (default: the library's
pressure floor, 1e-80 bar). A function whose exact value or derivatives are
not real there (a negative liquid root puts ln(Z - B) off the real line) is
left out.

Needs python3-mpmath. Writes tests/corvane/data/floor_reference.tsv:
    tools/corvane-floor-reference.py > tests/corvane/data/floor_reference.tsv
    tools/corvane-floor-reference.py 1e-90 1e-100   # other pressures
The lines have the format of liquid_reference.tsv.
"""
import functools
import importlib.util
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
module_spec = importlib.util.spec_from_file_location(
    "corvane_reference", os.path.join(HERE, "corvane-reference.py"))
reference = importlib.util.module_from_spec(module_spec)
module_spec.loader.exec_module(reference)
mpmath, mp, mpf = reference.mpmath, reference.mp, reference.mpf

HELIUM, HYDROGEN, METHANE, WATER, CO2 = 913, 902, 1, 1921, 909
N_NONACOSANE = 82

# name, compound IDs, interaction parameters (upper triangle), mole fractions.
MIXTURES = [
    ("helium", [HELIUM], [], [1]),
    ("hydrogen", [HYDROGEN], [], [1]),
    ("water", [WATER], [], [1]),
    ("nonacosane", [N_NONACOSANE], [], [1]),
    ("helium_nonacosane_trace", [HELIUM, N_NONACOSANE], [0],
     [1 - 1e-8, 1e-8]),
    ("co2_water_hydrogen", [CO2, WATER, HYDROGEN], [0.01, 0.02, 0.005],
     [0.3, 0.5, 0.2]),
    ("methane_water", [METHANE, WATER], [0.05], [0.4, 0.6]),
]
TEMPERATURES = [10, 300, 1e4]


def digits_for(P):
    """Working digits at pressure P. The vapour's values depend on P only
    through terms of relative order P, which the differences of the numerical
    derivatives must resolve well below the size of the largest entry of a
    row (scaled by its arguments)."""
    return 20 + int(-mpmath.log10(P))


def phase_root(c2, c1, c0, liquid):
    """The root of the phase of Z^3 + c2 Z^2 + c1 Z + c0 by Newton's method
    started beyond every root, on the side of the phase's root (the
    smallest for the liquid, the largest for the vapour; the only one where
    the other two are complex). Beyond the outermost root on either side the
    cubic is monotone and its curvature has the sign of its value, so the
    iteration approaches that root from outside without overshooting it. The
    liquid takes the smallest root when three are real, which then lies below
    the inflection point; otherwise the real root, on whichever side of the
    inflection point the cubic's value there puts it."""
    F = lambda Z: ((Z + c2) * Z + c1) * Z + c0
    Fz = lambda Z: (3 * Z + 2 * c2) * Z + c1
    bound = 1 + max(abs(c2), abs(c1), abs(c0))
    Zinf = -c2 / 3
    D = c2**2 - 3 * c1
    three = False
    if D > 0:
        low, high = Zinf - mpmath.sqrt(D) / 3, Zinf + mpmath.sqrt(D) / 3
        three = F(low) >= 0 >= F(high)
    if three:
        Z = -bound if liquid else bound
    else:
        Z = -bound if F(Zinf) > 0 else bound
    for _ in range(100000):
        step = F(Z) / Fz(Z)
        Z -= step
        if abs(step) <= abs(Z) * mpf(2) ** (8 - mp.prec):
            return Z
    raise ValueError("Newton's method did not converge")


@functools.lru_cache(maxsize=None)
def model_of(ids, aij):
    return reference.Model(reference.read_compounds(list(ids)), list(aij),
                           root=phase_root)


def derivatives(model, x, liquid, functions=None):
    """For every function of the phase (or those named in `functions`):
    value, gradient and row-major Hessian at x, or None where the exact
    function is not real there.

    Each argument is differentiated through its scale: with
    g(s) = f(y_0(s_0), y_1(s_1), ...) and y_v(s) = x_v s,
    df/dx_v = dg/ds_v / x_v at s = 1, so that the steps of the differences
    are relative to each argument. An argument that is 0 is moved instead:
    y_v(s) = s - 1 and df/dx_v = dg/ds_v."""
    x = [mpf(float(v)) for v in x]
    nvars = len(x)
    ones = [mpf(1)] * nvars
    c = [v if v != 0 else mpf(1) for v in x]

    # Keyed by the working precision too: the differences evaluate the
    # centre point at raised precision, where the value at the caller's
    # precision would not do.
    @functools.lru_cache(maxsize=None)
    def at_precision(prec, *scales):
        try:
            return model.functions(*[xv * sv if xv != 0 else sv - 1
                                     for xv, sv in zip(x, scales)],
                                   liquid=liquid)
        except (TypeError, ValueError, ZeroDivisionError):
            return None

    def at(*scales):
        return at_precision(mp.prec, *scales)

    out = {}
    for name in functions or list(at(*ones) or []):
        def g(*scales):
            values = at(*scales)
            if values is None or isinstance(values[name], mpmath.mpc):
                raise ValueError("not real")
            return values[name]
        try:
            value = g(*ones)
            gradient = []
            hessian = [[None] * nvars for _ in range(nvars)]
            for v in range(nvars):
                order = [0] * nvars
                order[v] = 1
                gradient.append(mpmath.diff(g, ones, tuple(order)) / c[v])
                for w in range(v, nvars):
                    order = [0] * nvars
                    order[v] += 1
                    order[w] += 1
                    hessian[v][w] = hessian[w][v] = (
                        mpmath.diff(g, ones, tuple(order)) / (c[v] * c[w]))
            out[name] = (value, gradient, [h for row in hessian for h in row])
        except ValueError:
            out[name] = None
    return out


def main():
    pressures = [float(p) for p in sys.argv[1:]] or [1e-80]
    out = sys.stdout
    out.write("# Written by tools/corvane-floor-reference.py; one line per state "
              "and function:\n# compound IDs, interaction parameters, T P and "
              "mole fractions, function, value, gradient, row-major Hessian.\n")
    join = lambda values: ",".join(repr(v) for v in values)
    numbers = lambda values: ",".join(mpmath.nstr(v, 25, strip_zeros=False)
                                      for v in values)
    for P in pressures:
        mp.dps = digits_for(P)
        for name, ids, aij, z in MIXTURES:
            model = model_of(tuple(ids), tuple(aij))
            for T in TEMPERATURES:
                x = [float(T), P] + z
                for liquid in (True, False):
                    for function, entry in derivatives(model, x, liquid).items():
                        if entry is None:
                            continue
                        value, gradient, hessian = entry
                        out.write("\t".join([
                            "%s_%gK_%gbar" % (name, T, P), ",".join(map(str, ids)),
                            ",".join(map(str, aij)) if aij else "-", join(x),
                            function, numbers([value]), numbers(gradient),
                            numbers(hessian)]) + "\n")
                        out.flush()


if __name__ == "__main__":
    main()
