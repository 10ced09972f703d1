// The frame of the six functions of a state point (p [bar], T [K]) of liquid
// water or steam: exactly two arguments, outputs gradient (∂/∂p, ∂/∂T) and
// Hessian (pp, pT, Tp, TT) as far as derivrequest asks.
#pragma once

#include "brimsel/derivatives.h"
#include "brimsel/reduced_temperature.h"
#include "frame/water_frame.h"

namespace brimsel {

// Runs `compute(p, T, order) -> PointDerivatives` inside the water frame.
template <class Compute>
int state_function(const char* unit, const frame::Call& call,
                   Compute&& compute) {
  return frame::water_property(
      unit, call, 2, [&](const double* args, int order, frame::Result& result) {
        const PointDerivatives f = compute(args[0], args[1], order);
        result.value = f.value;
        if (order >= 1) {
          result.gradient[0] = f.p;
          result.gradient[1] = f.T;
        }
        if (order >= 2) {
          result.hessian[0] = f.pp;
          result.hessian[1] = f.pT;
          result.hessian[2] = f.pT;
          result.hessian[3] = f.TT;
        }
        return frame::Failure{};
      });
}

// A property form of a region: f(p, τ, order) with τ = θ/T.
using PointForm = PointDerivatives (*)(double p, const ReducedTemperature& tau,
                                       int order);

// Runs `form` of the region whose reducing temperature is `theta`.
inline int state_function(const char* unit, const frame::Call& call,
                          double theta, PointForm form) {
  return state_function(unit, call, [&](double p, double T, int order) {
    return form(p, reduce_temperature(theta, T, order), order);
  });
}

}  // namespace brimsel
