// HalviskData: the instance block that Halvisk's xcreate builds from the
// component file and the compound database. Slot i of every vector is
// component slot i of the component file; each vector holds the database
// column of its name unchanged (SI units on a kmol basis).
#pragma once

#include "compounds/ideal_gas.h"
#include "frame/mixture_instance.h"

namespace halvisk {

inline constexpr int kSlots = frame::kMaxComponents;

struct HalviskData {
  double Tcritical[kSlots];          // K
  double IGCpRPPA[kSlots];           // J/(kmol K)
  double IGCpRPPB[kSlots];           // J/(kmol K^2)
  double IGCpRPPC[kSlots];           // J/(kmol K^3)
  double IGCpRPPD[kSlots];           // J/(kmol K^4)
  double IGCpRPPE[kSlots];           // J/(kmol K^5)
  double IGHf[kSlots];               // J/kmol
  double HVaporizationA[kSlots];     // J/kmol
  double HVaporizationB[kSlots];
  double HVaporizationC[kSlots];
  double HVaporizationD[kSlots];
  double HVaporizationE[kSlots];
  double HVaporizationTmax[kSlots];  // K
  double IGSo[kSlots];               // J/(kmol K)
  double VPressureEN[kSlots];        // equation number 101, 10 or 200
  double VPressureA[kSlots];
  double VPressureB[kSlots];
  double VPressureC[kSlots];
  double VPressureD[kSlots];
  double VPressureE[kSlots];
  double COSTLD[kSlots];             // m3/kmol
  double SRKacentric[kSlots];
  frame::MixtureInstance instance;
};

inline constexpr char kComponentFile[] = "HalviskID.txt";

// The ideal-gas heat-capacity coefficients of slot i.
inline compounds::HeatCapacity heat_capacity(const HalviskData& block, int i) {
  return {block.IGCpRPPA[i], block.IGCpRPPB[i], block.IGCpRPPC[i],
          block.IGCpRPPD[i], block.IGCpRPPE[i]};
}

// Gas constant of the property functions, J/(mol K); times 1000 on the
// database's kmol basis.
inline constexpr double R = 8.314472;
inline constexpr double R_kmol = 1000 * R;

}  // namespace halvisk
