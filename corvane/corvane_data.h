// CorvaneData: the instance block that Corvane's xcreate builds from the
// component file, the interaction-parameter file and the compound database.
// Slot i of every vector is component slot i of the component file.
#pragma once

#include "frame/mixture_instance.h"

namespace corvane {

inline constexpr int kSlots = frame::kMaxComponents;

struct CorvaneData {
  double aij[kSlots][kSlots];  // binary interaction parameters, symmetric
  double Tcritical[kSlots];    // K
  double Pcritical[kSlots];    // bar
  double Acentric[kSlots];
  double IGCpRPPA[kSlots];  // J/(kmol K)
  double IGCpRPPB[kSlots];  // J/(kmol K^2)
  double IGCpRPPC[kSlots];  // J/(kmol K^3)
  double IGCpRPPD[kSlots];  // J/(kmol K^4)
  double IGCpRPPE[kSlots];  // J/(kmol K^5)
  double IGHf[kSlots];      // J/kmol
  double IGSo[kSlots];      // J/(kmol K)
  frame::MixtureInstance instance;
};

inline constexpr char kComponentFile[] = "CorvaneID.txt";
inline constexpr char kInteractionFile[] = "Corvaneaij.txt";

}  // namespace corvane
