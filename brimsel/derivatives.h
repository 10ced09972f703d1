// A value with its derivatives, in the two forms the water functions use:
// partial derivatives in pressure and temperature at a state point, and total
// derivatives in pressure along the saturation line. Entries that a call's
// derivative order does not ask for stay 0.
#pragma once

namespace brimsel {

// f(p, T) with ∂/∂p, ∂/∂T, ∂²/∂p², ∂²/∂p∂T and ∂²/∂T².
struct PointDerivatives {
  double value = 0, p = 0, T = 0, pp = 0, pT = 0, TT = 0;
};

inline PointDerivatives operator+(const PointDerivatives& f,
                                  const PointDerivatives& g) {
  return {f.value + g.value, f.p + g.p,   f.T + g.T,
          f.pp + g.pp,       f.pT + g.pT, f.TT + g.TT};
}

inline PointDerivatives operator*(double k, const PointDerivatives& f) {
  return {k * f.value, k * f.p, k * f.T, k * f.pp, k * f.pT, k * f.TT};
}

// f(p) along the saturation line with d/dp and d²/dp².
struct LineDerivatives {
  double value = 0, p = 0, pp = 0;
};

inline LineDerivatives operator+(const LineDerivatives& f,
                                 const LineDerivatives& g) {
  return {f.value + g.value, f.p + g.p, f.pp + g.pp};
}

inline LineDerivatives operator*(double k, const LineDerivatives& f) {
  return {k * f.value, k * f.p, k * f.pp};
}

}  // namespace brimsel
