// Derivatives of the mixture attraction `am` with respect to temperature and
// the mole fractions, up to the third temperature derivative. Each function
// fills one group, so that a property forms only what its order needs.
#pragma once

#include "corvane/peng_robinson.h"

namespace corvane {

struct Attraction {
  double S[kSlots];  // d am / d z_i
  double dm[kSlots], d2m[kSlots], d3m[kSlots];  // T-derivatives of m_i
  double daa[kSlots][kSlots], d2aa[kSlots][kSlots];
  double am_T, am_TT, am_TTT;
  double am_Ti[kSlots];   // d am_T / d z_i
  double am_TTi[kSlots];  // d am_TT / d z_i
};

// S_i.
void form_composition_slopes(const PengRobinson& pr, Attraction& at);
// S_k alone.
double composition_slope_of(const PengRobinson& pr, int k);
// dm_i, daa_ij and am_T.
void form_first_temperature_derivatives(const PengRobinson& pr, Attraction& at);
// d2m_i, d2aa_ij and am_TT; needs the first group.
void form_second_temperature_derivatives(const PengRobinson& pr,
                                         Attraction& at);
// am_Ti; needs the first group.
void form_am_Ti(const PengRobinson& pr, Attraction& at);
// am_Tk alone; needs the first group.
double am_T_slope_of(const PengRobinson& pr, const Attraction& at, int k);
// d3m_i and am_TTT; needs the first and second groups.
void form_third_temperature_derivatives(const PengRobinson& pr, Attraction& at);
// am_TTi; needs the second group.
void form_am_TTi(const PengRobinson& pr, Attraction& at);
// am_TTk alone; needs the second group.
double am_TT_slope_of(const PengRobinson& pr, const Attraction& at, int k);

// d am / d z_i d z_j.
inline double am_ij(const PengRobinson& pr, int i, int j) {
  return pr.aa[i][j] + pr.aa[j][i];
}
// d am_T / d z_i d z_j.
inline double am_Tij(const Attraction& at, int i, int j) {
  return at.daa[i][j] + at.daa[j][i];
}

}  // namespace corvane
