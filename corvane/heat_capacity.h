// The ideal-gas heat-capacity coefficients of one component slot.
#pragma once

#include "compounds/ideal_gas.h"
#include "corvane/corvane_data.h"

namespace corvane {

inline compounds::HeatCapacity heat_capacity(const CorvaneData& block, int i) {
  return compounds::HeatCapacity{block.IGCpRPPA[i], block.IGCpRPPB[i],
                                 block.IGCpRPPC[i], block.IGCpRPPD[i],
                                 block.IGCpRPPE[i]};
}

}  // namespace corvane
