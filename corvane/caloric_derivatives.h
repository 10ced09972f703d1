// The derivative work that the enthalpy and entropy functions share: both
// need am_T and Zp, Zm for the value, am_TT and am_Ti already for the
// gradient, and the third temperature derivatives of the attraction for the
// Hessian.
#pragma once

#include "corvane/attraction.h"
#include "corvane/departure.h"
#include "corvane/peng_robinson.h"
#include "corvane/root_derivatives.h"

namespace corvane {

struct CaloricDerivatives {
  Attraction at;
  Departure dep;
  RootSlopes d;
  RootCurvatures dd;
};

// dm_i, daa_ij, am_T, Zp, Zm, Lz and kb.
void form_caloric_value_terms(const PengRobinson& pr, CaloricDerivatives& c);
// The first derivatives of Z and the departure pieces (kb's included), am_TT
// and am_Ti.
void form_caloric_slopes(const PengRobinson& pr, CaloricDerivatives& c);
// The second derivatives of Z and the departure pieces, am_TTT and am_TTi.
void form_caloric_curvatures(const PengRobinson& pr, CaloricDerivatives& c);

}  // namespace corvane
