// Every property value agrees bit for bit with a literal evaluation of the
// model in the order its formulas are written: sums from left to right,
// groupings as bracketed, the same constants.
#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <string>
#include <vector>

#include "case_name.h"
#include "corvane_mixture.h"

namespace corvane_test {
namespace {

struct ValueCase {
  const char* function;
  std::vector<double> x;  // T, P, three mole fractions
  double value;
};

// The function and the state's temperature and pressure, which tell the four
// states below apart.
void PrintTo(const ValueCase& c, std::ostream* os) {
  *os << c.function << " at " << c.x[0] << " K, " << c.x[1] << " bar";
}

// Methane, ethane and propane with aij 0.01, 0.02 and 0.005. The values come
// from tools/corvane-literal-values.py, which evaluates every formula in double
// precision, operation by operation, in the written order (the compound data
// read from compounds.tsv, Pcritical times 1e-5). The first two states were
// picked from random states because there a regrouped product or sum
// (Nh (kb Lz), (0.001 z) h, one pressure-and-mixing subtraction in s,
// sid (z 0.001), (Lz am_T) / (2 sqrt 2 bm), Lz Q W, z (phi P), R T Z in the
// density) changes the last bits of some value; in the Halley step the terms
// c2 Z^2 can be grouped as (c2 Z) Z or c2 (Z Z), and every value below comes
// out the same either way. The chosen root is polished by Newton's method on
// the undeflated cubic, as the library does; at 200 K and at 150 K, where the
// cubic has three real roots, that moves 20 of the values below away from the
// unpolished ones, each to within a few ulps of the exact root's value. The
// other two states hold three real roots (150 K) and zero mole fractions
// (250 K). ln(Zp / Zm) is log1p(2 sqrt 2 B / Zm) where that argument is
// below 1 (every vapour root here, and the single root at 250 K), as the
// library forms it; against the quotient's logarithm that moves six values
// below by one to five ulps, three of them closer to the exact model and
// three further from it by less than 5e-17 (relative).
const ValueCase kCases[] = {
    {"rho_liq", {200, 40, 0.2, 0.35, 0.1}, 17383.94466060565},
    {"h_liq", {200, 40, 0.2, 0.35, 0.1}, -63811.107993483834},
    {"s_liq", {200, 40, 0.2, 0.35, 0.1}, 92.55821181774462},
    {"f1_liq", {200, 40, 0.2, 0.35, 0.1}, 7.2240412850627145},
    {"f2_liq", {200, 40, 0.2, 0.35, 0.1}, 1.3180061102719662},
    {"f3_liq", {200, 40, 0.2, 0.35, 0.1}, 0.0667926889629609},
    {"rho_vap", {200, 40, 0.2, 0.35, 0.1}, 4402.826966395172},
    {"h_vap", {200, 40, 0.2, 0.35, 0.1}, -59850.974560502145},
    {"s_vap", {200, 40, 0.2, 0.35, 0.1}, 112.38066794746358},
    {"f1_vap", {200, 40, 0.2, 0.35, 0.1}, 5.943377972240693},
    {"f2_vap", {200, 40, 0.2, 0.35, 0.1}, 4.673776737503438},
    {"f3_vap", {200, 40, 0.2, 0.35, 0.1}, 0.6962563435292101},
    {"rho_liq", {175, 30, 0.7, 0.1, 0.2}, 21182.676874792138},
    {"h_liq", {175, 30, 0.7, 0.1, 0.2}, -96712.4246383166},
    {"s_liq", {175, 30, 0.7, 0.1, 0.2}, 120.82496308798333},
    {"f1_liq", {175, 30, 0.7, 0.1, 0.2}, 16.276108626081445},
    {"f2_liq", {175, 30, 0.7, 0.1, 0.2}, 0.07528444511070646},
    {"f3_liq", {175, 30, 0.7, 0.1, 0.2}, 0.01214608669373209},
    {"rho_vap", {175, 30, 0.7, 0.1, 0.2}, 21182.676874792138},
    {"h_vap", {175, 30, 0.7, 0.1, 0.2}, -96712.4246383166},
    {"s_vap", {175, 30, 0.7, 0.1, 0.2}, 120.82496308798333},
    {"f1_vap", {175, 30, 0.7, 0.1, 0.2}, 16.276108626081445},
    {"f2_vap", {175, 30, 0.7, 0.1, 0.2}, 0.07528444511070646},
    {"f3_vap", {175, 30, 0.7, 0.1, 0.2}, 0.01214608669373209},
    {"rho_liq", {150, 5, 0.5, 0.3, 0.2}, 22149.52490338934},
    {"h_liq", {150, 5, 0.5, 0.3, 0.2}, -102233.38535788671},
    {"s_liq", {150, 5, 0.5, 0.3, 0.2}, 116.64883234393835},
    {"f1_liq", {150, 5, 0.5, 0.3, 0.2}, 5.30607694319945},
    {"f2_liq", {150, 5, 0.5, 0.3, 0.2}, 0.03253505086747365},
    {"f3_liq", {150, 5, 0.5, 0.3, 0.2}, 0.0008229916192780023},
    {"rho_vap", {150, 5, 0.5, 0.3, 0.2}, 512.6194592453197},
    {"h_vap", {150, 5, 0.5, 0.3, 0.2}, -90279.00723171695},
    {"s_vap", {150, 5, 0.5, 0.3, 0.2}, 179.72481604096905},
    {"f1_vap", {150, 5, 0.5, 0.3, 0.2}, 2.3978775888264146},
    {"f2_vap", {150, 5, 0.5, 0.3, 0.2}, 1.1447273489629475},
    {"f3_vap", {150, 5, 0.5, 0.3, 0.2}, 0.6292322935485434},
    {"rho_liq", {250, 20, 1, 0, 0}, 1042.1578633426054},
    {"h_liq", {250, 20, 1, 0, 0}, -76692.57923248799},
    {"s_liq", {250, 20, 1, 0, 0}, 153.99945887380312},
    {"f1_liq", {250, 20, 1, 0, 0}, 18.51993339908468},
    {"f2_liq", {250, 20, 1, 0, 0}, 0.0},
    {"f3_liq", {250, 20, 1, 0, 0}, 0.0},
    {"rho_vap", {250, 20, 1, 0, 0}, 1042.1578633426054},
    {"h_vap", {250, 20, 1, 0, 0}, -76692.57923248799},
    {"s_vap", {250, 20, 1, 0, 0}, 153.99945887380312},
    {"f1_vap", {250, 20, 1, 0, 0}, 18.51993339908468},
    {"f2_vap", {250, 20, 1, 0, 0}, 0.0},
    {"f3_vap", {250, 20, 1, 0, 0}, 0.0},
};

class CorvaneValueOrder : public ::testing::TestWithParam<ValueCase> {};

TEST_P(CorvaneValueOrder, MatchesTheLiteralEvaluationBitForBit) {
  const CorvaneMixture mixture({kMethane, kEthane, kPropane}, {0.01, 0.02, 0.005});
  const ValueCase& c = GetParam();
  const host::Evaluation e = mixture.evaluate(c.function, 0, c.x);
  EXPECT_EQ(e.status, 0);
  EXPECT_EQ(e.value, c.value)
      << std::setprecision(17) << e.value << " against the literal " << c.value
      << ": relative difference " << std::setprecision(3)
      << (e.value - c.value) / c.value << ", "
      << std::fabs(e.value - c.value) /
             (std::nextafter(std::fabs(c.value), INFINITY) - std::fabs(c.value))
      << " ulps";
}

INSTANTIATE_TEST_SUITE_P(States, CorvaneValueOrder, ::testing::ValuesIn(kCases),
                         test_support::CaseName());

}  // namespace
}  // namespace corvane_test
