// Ideal-gas molar enthalpy and entropy of one pure compound as functions of
// temperature, from the heat-capacity polynomial of the compound database.
// Shared by both mixture libraries, so that the same coefficients and
// temperature give the same numbers in each.
#pragma once

namespace compounds {

// Coefficients of the ideal-gas heat capacity A + B T + C T^2 + D T^3 + E T^4,
// in J/(kmol K^k) (the columns IGCpRPPA .. IGCpRPPE).
struct HeatCapacity {
  double A, B, C, D, E;
};

// A function of temperature with its first and second derivatives. Only the
// parts that the requested order asks for are set; the others are 0.
struct TemperatureFunction {
  double value, dT, dTT;
};

// Reference temperature of the enthalpy of formation and absolute entropy.
inline constexpr double kReferenceTemperature = 298.15;  // K
// Pressure at which s_ig holds.
inline constexpr double kReferencePressure = 1.01325;  // bar

// Ideal-gas enthalpy in J/kmol: IGHf plus the heat capacity integrated from
// 298.15 K to T. `order` 0, 1 or 2 fills value, then dT, then dTT.
TemperatureFunction h_ig(const HeatCapacity& cp, double IGHf, double T,
                         int order);

// Ideal-gas entropy at 1.01325 bar in J/(kmol K): IGSo plus the heat capacity
// divided by T integrated from 298.15 K to T. `order` as for h_ig.
TemperatureFunction s_ig(const HeatCapacity& cp, double IGSo, double T,
                         int order);

}  // namespace compounds
