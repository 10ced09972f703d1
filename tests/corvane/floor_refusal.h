// The refusals of Corvane's floors as every kind of function shows them.
#pragma once

#include <string>
#include <vector>

#include "corvane_mixture.h"

namespace corvane_test {

// A function of each kind of a two-component mixture, liquid and vapour.
extern const std::vector<std::string> kEveryKindOfFunction;

// Every function of kEveryKindOfFunction of `mixture` at `x` (4 arguments),
// at every derivative request: one report with code 4 and `message`, the
// callback's result returned and nothing written.
void expect_every_function_refused(const CorvaneMixture& mixture,
                                   const std::vector<double>& x,
                                   const std::string& message);

}  // namespace corvane_test
