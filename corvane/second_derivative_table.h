// Fills a table of second derivatives over the arguments T, P and the mole
// fractions, in row-major order. An entry in the row or column of T or P is
// evaluated once, with the earlier argument as the row, and copied to its
// mirror, so those entries are exactly symmetric; every ordered pair of mole
// fractions is evaluated from its own (row, column).
#pragma once

#include "corvane/peng_robinson.h"

namespace corvane {

// `entry(v, w)` gives the reference to position (v, w); `evaluate(v, w)`
// computes the derivative there.
template <class Entry, class Evaluate>
void fill_second_derivatives(int nvars, Entry&& entry, Evaluate&& evaluate) {
  for (int v = 0; v < nvars; ++v) {
    for (int w = 0; w < nvars; ++w) {
      entry(v, w) = (w < v && w <= kP) ? entry(w, v) : evaluate(v, w);
    }
  }
}

}  // namespace corvane
