#!/bin/sh
# A Python 3 program: the shell runs the next line, which starts it through
# tools/run-python3; to Python that line is a string that does nothing.
""":"; d=${0%/*}; [ "$d" != "$0" ] || d=.; exec "$d/../tools/run-python3" "$0" "$@"; ":"""
"""Writes the seed corpora of the fuzz targets into fuzz/corpus/<target>/.

The seeds are the edge cases of the file formats and of the calling
convention: hexadecimal and octal IDs, two-word names, 19 pairs, empty files,
interaction files of every shape, argument vectors with NaN, infinities,
denormals and the 1e12 boundary, every derivrequest from -3 to 2 and nargs
from INT_MIN to INT_MAX. Run it again after changing a seed; it only writes
the files named here, so regression cases added by hand stay.
"""
import math
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
INT_MIN, INT_MAX = -2**31, 2**31 - 1
DENORMAL = 5e-324
ABOVE_1E12 = math.nextafter(1e12, math.inf)


def database_rows():
    with open(os.path.join(ROOT, "compounds", "compounds.tsv")) as table:
        next(table)
        return {int(float(line.split("\t")[0])): row
                for row, line in enumerate(table)}


ROWS = database_rows()


def write(target, name, content):
    directory = os.path.join(HERE, "corpus", target)
    os.makedirs(directory, exist_ok=True)
    if isinstance(content, str):
        content = content.encode()
    with open(os.path.join(directory, name), "wb") as seed:
        seed.write(content)


def component_file_seeds():
    eighteen = "".join(f"C{i} {id}\n" for i, id in enumerate(
        [1, 2, 3, 4, 5, 7, 8, 9, 11, 12, 13, 14, 15, 17, 18, 19, 20, 21]))
    seeds = {
        "methane-water": "Methane 1\nWater 1921\n",
        "hex-and-octal": "Ethylhexane 0x1F\nIsopentane 010\nUpper 0X1f\n",
        "nineteen-pairs": eighteen + "Nineteenth 22\n",
        "empty": "",
        "first-zero": "Nothing 0\nMethane 1\n",
        "zero-in-the-middle": "First 1\nSecond 0\nThird 2\n",
        "two-word-name": "Carbon dioxide 909\nWater 1921\n",
        "unknown-id": "Absent 6\nMethane 1\n",
        "beyond-int": "Big 99999999999\nSmall -99999999999\nHex 0xFFFFFFFFF\n",
        "int-limits": "Max 2147483647\nMin -2147483648\nHexMax 0x7fffffff\n",
        "bare-prefixes": "A 0x\nB -\nC +\nD 09\nE 0xg\n",
        "signs": "Plus +1\nMinus -1\nPlusHex +0x2\n",
        "tabs-and-crlf": "Methane\t1\r\nWater\v1921\f\n",
        "label-only": "Methane",
        "nul-byte": "Meth\0ane 1\nWater 1921\n",
    }
    for name, text in seeds.items():
        write("component_file_fuzzer", name, text)


def interaction_file_seeds():
    seeds = {
        "two-one-pair": (2, "k12 0.1\n"),
        "three-in-order": (3, "k12 0.1\nk13 0.2\nk23 0.3\n"),
        "eighteen-all-pairs": (18, "".join(f"k{k} {k / 1000}\n" for k in range(153))),
        "too-few": (4, "k12 0.1\nk13 0.2\n"),
        "extra-pairs": (2, "k12 0.1\nk13 0.2\nk23 0.3\n"),
        "special-values": (3, "a nan\nb inf\nc -inf\n"),
        "out-of-range": (3, "a 1e400\nb 4.9e-324\nc -1e-400\n"),
        "hex-float": (3, "a 0x1p-3\nb 0X1.8P1\nc 1e\n"),
        "glued-value": (3, "k 1.5abc 2.0 k 3\n"),
        "unreadable-value": (3, "a b c d e f\n"),
        "empty": (5, ""),
        "no-component": (0, "k12 0.1\n"),
    }
    for name, (count, text) in seeds.items():
        write("interaction_file_fuzzer", name, bytes([count]) + text.encode())


def property_input(ids, function, derivrequest, nargs, x, aij=()):
    """One property-call input; an ID the database lacks is written as such."""
    data = struct.pack("<B", len(ids))
    for id in ids:
        data += struct.pack("<H", ROWS[id] if id in ROWS else 430 + id)
    pairs = len(ids) * (len(ids) - 1) // 2
    values = list(aij) + [0.0] * (pairs - len(aij))
    data += struct.pack(f"<{pairs}d", *values)
    data += struct.pack("<Bii", function, derivrequest, nargs)
    data += struct.pack(f"<{len(x)}d", *x)
    return data


def mixture_seeds(target):
    # Function numbers of the table minus 1: rho_liq 0, h_vap 3, s_liq 4,
    # f1_liq 6, f3_liq 10, f18_vap 41.
    pair = [1, 1921]
    state = [300.0, 1.0, 0.5, 0.5]
    seeds = {f"derivrequest{d}": property_input(pair, 0, d, 4, state)
             for d in range(-3, 3)}
    seeds.update({
        "h-vap-hessian": property_input(pair, 3, 2, 4, state, [0.1]),
        "nargs-2": property_input(pair, 0, 0, 2, state[:2]),
        "nargs-negative": property_input(pair, 0, 1, -1, []),
        "nargs-int-min": property_input(pair, 0, 0, INT_MIN, []),
        "nargs-int-max": property_input(pair, 0, 2, INT_MAX, state),
        "more-fractions-than-components": property_input(pair, 0, 2, 5, state + [0.1]),
        "fugacity-beyond-nargs": property_input([1, 2, 3], 10, 1, 4, state),
        "fugacity-beyond-components": property_input(pair, 10, 2, 4, state),
        "nan-temperature": property_input(pair, 4, 2, 4, [math.nan, 1.0, 0.5, 0.5]),
        "infinite-pressure": property_input(pair, 0, 1, 4, [300.0, math.inf, 0.5, 0.5]),
        "minus-infinity-fraction": property_input(pair, 6, 2, 4, [300.0, 1.0, -math.inf, 0.5]),
        "denormals": property_input(pair, 3, 2, 4, [DENORMAL, DENORMAL, DENORMAL, -DENORMAL]),
        "exactly-1e12": property_input(pair, 0, 2, 4, [1e12, -1e12, 1e12, -1e12]),
        "just-above-1e12": property_input(pair, 0, 2, 4, [300.0, 1.0, 0.5, ABOVE_1E12]),
        "zero-fractions": property_input(pair, 4, 2, 4, [300.0, 1.0, 0.0, -0.0]),
        "unnormalised-fractions": property_input(pair, 5, 2, 4, [300.0, 1.0, 2.0, -0.5]),
        "zero-temperature": property_input(pair, 5, 2, 4, [0.0, 1.0, 0.5, 0.5]),
        "unknown-id": property_input([1, 6], 0, 0, 4, state),
        "empty-component-list": property_input([], 0, 0, 3, [300.0, 1.0, 1.0]),
        "zero-id-ends-list": property_input([1, 0, 2], 0, 2, 3, [300.0, 1.0, 1.0]),
        "equation-200": property_input([20101, 1], 4, 2, 4, state),
        "equation-200-fugacity": property_input([22158], 6, 2, 3, [350.0, 1.0, 1.0]),
        "equation-10": property_input([1723, 28366], 7, 2, 4, state),
        "no-costald-data": property_input([73, 102, 1810], 0, 2, 5, [300.0, 1.0, 0.3, 0.3, 0.4]),
        "elemental-gases": property_input([915, 913], 3, 2, 4, state),
        "above-critical": property_input(pair, 1, 2, 4, [900.0, 300.0, 0.5, 0.5]),
    })
    eighteen = [1, 2, 3, 4, 5, 7, 8, 9, 11, 12, 13, 14, 15, 17, 18, 19, 20, 21]
    seeds["eighteen-components"] = property_input(
        eighteen, 41, 2, 20, [300.0, 10.0] + [1 / 18] * 18, [0.01] * 153)
    for name, data in seeds.items():
        write(target, name, data)


def water_seeds():
    # Function numbers minus 1: Tsat_p 0, Hliq_pt 1, Hvap_pt 2, Htit_px 3,
    # sliq_pt 4, svap_pt 5, stit_px 6, vliq_pt 7, vvap_pt 8.
    seeds = {f"derivrequest{d}": property_input([], 1, d, 2, [10.0, 300.0])
             for d in range(-3, 3)}
    seeds.update({
        "tsat-one-bar": property_input([], 0, 2, 1, [1.0]),
        "tsat-nargs-0": property_input([], 0, 0, 0, []),
        "tsat-nargs-2": property_input([], 0, 2, 2, [1.0, 300.0]),
        "nargs-1": property_input([], 1, 1, 1, [1.0]),
        "nargs-3": property_input([], 2, 2, 3, [1.0, 300.0, 1.0]),
        "nargs-negative": property_input([], 5, 0, -1, []),
        "nargs-int-min": property_input([], 6, 0, INT_MIN, []),
        "nargs-int-max": property_input([], 7, 2, INT_MAX, [1.0, 300.0]),
        "wet-steam-half": property_input([], 3, 2, 2, [1.0, 0.5]),
        "wet-steam-entropy": property_input([], 6, 2, 2, [10.0, 0.9]),
        "steam": property_input([], 2, 2, 2, [1.0, 400.0]),
        "steam-volume": property_input([], 8, 2, 2, [1.0, 400.0]),
        "liquid-volume": property_input([], 7, 2, 2, [100.0, 300.0]),
        "liquid-entropy": property_input([], 4, 2, 2, [100.0, 300.0]),
        "vapour-entropy": property_input([], 5, 2, 2, [0.5, 500.0]),
        "nan-pressure": property_input([], 1, 2, 2, [math.nan, 300.0]),
        "infinite-temperature": property_input([], 2, 2, 2, [1.0, math.inf]),
        "negative-pressure": property_input([], 0, 2, 1, [-1.0]),
        "zero-pressure": property_input([], 3, 2, 2, [0.0, 0.5]),
        "denormals": property_input([], 2, 2, 2, [DENORMAL, DENORMAL]),
        "exactly-1e12": property_input([], 1, 2, 2, [1e12, -1e12]),
        "just-above-1e12": property_input([], 0, 2, 1, [ABOVE_1E12]),
    })
    for name, data in seeds.items():
        write("brimsel_property_fuzzer", name, data)


if __name__ == "__main__":
    component_file_seeds()
    interaction_file_seeds()
    mixture_seeds("corvane_property_fuzzer")
    mixture_seeds("halvisk_property_fuzzer")
    water_seeds()
