// The saturation temperature of water from the pressure by the region-4
// saturation equation of IAPWS-IF97, with its exact first and second
// derivatives by the closed chain of the equation's intermediate quantities.
#pragma once

#include <cmath>

namespace brimsel {

struct SaturationTemperature {
  double value;   // Ts [K]
  double first;   // dTs/dp [K/bar]
  double second;  // d²Ts/dp² [K/bar²]
};

// Ts at p [bar] with the derivatives that `order` asks for (the others are
// 0). A pressure at which a root is not real (p <= 0) gives NaN.
inline SaturationTemperature saturation_temperature(double p, int order) {
  constexpr double n1 = 1167.0521452767;
  constexpr double n2 = -724213.16703206;
  constexpr double n3 = -17.073846940092;
  constexpr double n4 = 12020.82470247;
  constexpr double n5 = -3232555.0322333;
  constexpr double n6 = 14.91510861353;
  constexpr double n7 = -4823.2657361591;
  constexpr double n8 = 405113.40542057;
  constexpr double n9 = -0.23855557567849;
  constexpr double n10 = 650.17534844798;
  SaturationTemperature Ts{0, 0, 0};

  const double w = p / 10;  // MPa
  const double beta = std::pow(w, 0.25);
  const double beta_squared = beta * beta;
  const double E = beta_squared + n3 * beta + n6;
  const double F = n1 * beta_squared + n4 * beta + n7;
  const double G = n2 * beta_squared + n5 * beta + n8;
  const double Delta = F * F - 4 * E * G;
  const double d = -F - std::sqrt(Delta);
  const double D = 2 * G / d;
  const double rho = n10 * n10 - 4 * n9 - 2 * n10 * D + D * D;
  Ts.value = (n10 + D - std::sqrt(rho)) * 0.5;
  if (order < 1) return Ts;

  const double beta1 = 0.25 * std::pow(w, -0.75) / 10;
  const double E1 = n3 * beta1 + 2 * beta * beta1;
  const double F1 = n4 * beta1 + 2 * n1 * beta * beta1;
  const double G1 = n5 * beta1 + 2 * n2 * beta * beta1;
  const double Delta1 = 2 * F * F1 - 4 * E1 * G - 4 * E * G1;
  const double d1 = -F1 - 0.5 * Delta1 * std::pow(Delta, -0.5);
  const double D1 = (2 * G1 * d - 2 * G * d1) / (d * d);
  const double rho1 = 2 * D * D1 - 2 * n10 * D1;
  Ts.first = (D1 - 0.5 * rho1 * std::pow(rho, -0.5)) * 0.5;
  if (order < 2) return Ts;

  const double beta2 = -0.1875 * std::pow(w, -1.75) / 100;
  const double beta1_squared = beta1 * beta1;
  const double E2 = n3 * beta2 + 2 * beta1_squared + 2 * beta * beta2;
  const double F2 = n4 * beta2 + 2 * n1 * beta1_squared + 2 * n1 * beta * beta2;
  const double G2 = n5 * beta2 + 2 * n2 * beta1_squared + 2 * n2 * beta * beta2;
  const double Delta2 =
      2 * F * F2 + 2 * F1 * F1 - 4 * E2 * G - 8 * E1 * G1 - 4 * E * G2;
  const double d2 = -F2 + 0.25 * Delta1 * Delta1 * std::pow(Delta, -1.5) -
                    0.5 * Delta2 * std::pow(Delta, -0.5);
  const double d_squared = d * d;
  const double D2 = ((2 * G2 * d - 2 * G * d2) * d_squared -
                     (2 * G1 * d - 2 * G * d1) * 2 * d * d1) /
                    (d_squared * d_squared);
  const double rho2 = 2 * D1 * D1 + 2 * D * D2 - 2 * n10 * D2;
  Ts.second = (D2 + 0.25 * rho1 * rho1 * std::pow(rho, -1.5) -
               0.5 * rho2 * std::pow(rho, -0.5)) *
              0.5;
  return Ts;
}

}  // namespace brimsel
