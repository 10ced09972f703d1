/*
 * Runs the attraction, root and departure routines in the order their inputs need, in three stages
 * that a property calls as its order asks: value terms, then slopes, then curvatures. Each stage
 * reads what the earlier stages stored in the same CaloricDerivatives.
 */
#include "corvane/caloric_derivatives.h"

namespace corvane {

void form_caloric_value_terms(const PengRobinson& pr, CaloricDerivatives& c) {
  form_first_temperature_derivatives(pr, c.at);
  form_departure_roots(pr, c.dep);
  form_departure_values(pr, c.dep);
}

void form_caloric_slopes(const PengRobinson& pr, CaloricDerivatives& c) {
  form_composition_slopes(pr, c.at);
  form_root_slopes(pr, c.at, c.d);
  form_second_temperature_derivatives(pr, c.at);
  form_am_Ti(pr, c.at);
  form_departure_slopes(pr, c.d, c.dep);
  form_kb_slopes(pr, c.dep);
}

void form_caloric_curvatures(const PengRobinson& pr, CaloricDerivatives& c) {
  form_third_temperature_derivatives(pr, c.at);
  form_am_TTi(pr, c.at);
  form_root_curvatures(pr, c.at, c.d, c.dd);
  form_departure_curvatures(pr, c.d, c.dd, c.dep);
}

}  // namespace corvane
