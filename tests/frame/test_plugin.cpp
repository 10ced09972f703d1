// A plug-in built only for the tests: it runs the shared property-function
// frame around computations whose value, gradient and Hessian are known in
// closed form, so that the frame's checks, error reports and writing of the
// outputs can be observed through the same interface the host uses.
//
// Its instance block records the component file "FrameTestID.txt" the way
// the mixture libraries do.
//
//   mix_value  T P + T sum (i+1) z_i + sum (i+1) z_i^2
//   mix_fails  always fails with "No converge z inicial"
//   f3_mix     P z_2, a property of component slot 2
//   water1_p   p^2                    (one argument)
//   water2_pt  p t^2                  (two arguments)
#include "compounds/component_file.h"
#include "compounds/mixture_query.h"
#include "frame/entry_points.h"
#include "frame/mixture_frame.h"
#include "frame/water_frame.h"

namespace {

constexpr char kComponentFile[] = "FrameTestID.txt";

struct TestBlock {
  frame::MixtureInstance instance;
};

frame::Failure weighted_value(const TestBlock&, const frame::MixtureState& s,
                         int order, frame::Result& r) {
  const int nargs = s.n + 2;
  double weighted = 0.0, squares = 0.0;
  for (int i = 0; i < s.n; ++i) {
    weighted += (i + 1) * s.z[i];
    squares += (i + 1) * s.z[i] * s.z[i];
  }
  r.value = s.T * s.P + s.T * weighted + squares;
  if (order >= 1) {
    r.gradient[0] = s.P + weighted;
    r.gradient[1] = s.T;
    for (int i = 0; i < s.n; ++i) {
      r.gradient[2 + i] = (i + 1) * (s.T + 2 * s.z[i]);
    }
  }
  if (order >= 2) {
    for (int k = 0; k < nargs * nargs; ++k) r.hessian[k] = 0.0;
    r.hessian[1] = r.hessian[nargs] = 1.0;  // (T, P)
    for (int i = 0; i < s.n; ++i) {
      r.hessian[2 + i] = r.hessian[(2 + i) * nargs] = i + 1;  // (T, z_i)
      r.hessian[(2 + i) * nargs + 2 + i] = 2.0 * (i + 1);     // (z_i, z_i)
    }
  }
  return frame::Failure{};
}

frame::Failure slot_value(const TestBlock&, const frame::MixtureState& s,
                          int order, frame::Result& r) {
  constexpr int kSlot = 2;
  const int nargs = s.n + 2;
  r.value = s.P * s.z[kSlot];
  if (order >= 1) {
    for (int k = 0; k < nargs; ++k) r.gradient[k] = 0.0;
    r.gradient[1] = s.z[kSlot];
    r.gradient[2 + kSlot] = s.P;
  }
  if (order >= 2) {
    for (int k = 0; k < nargs * nargs; ++k) r.hessian[k] = 0.0;
    r.hessian[1 * nargs + 2 + kSlot] = r.hessian[(2 + kSlot) * nargs + 1] = 1.0;
  }
  return frame::Failure{};
}

}  // namespace

PLUGIN_EXPORT void xcreate(void** data) {
  TestBlock& block = frame::allocate_block<TestBlock>(data, "frame_test_plugin");
  block.instance = compounds::load_components(kComponentFile).instance;
}

PLUGIN_EXPORT int querylibrary(int type, int kind, int* intvalue,
                               const char** strvalue) {
  return compounds::mixture_query(kComponentFile, "Frame test plug-in", type,
                                  kind, intvalue, strvalue);
}

PLUGIN_EXPORT int mix_value(PROPERTY_PARAMETERS) {
  return frame::mixture_property<TestBlock>("mix_value", PROPERTY_CALL,
                                            frame::kNoSlot, weighted_value);
}

PLUGIN_EXPORT int mix_fails(PROPERTY_PARAMETERS) {
  return frame::mixture_property<TestBlock>(
      "mix_fails", PROPERTY_CALL, frame::kNoSlot,
      [](const TestBlock&, const frame::MixtureState&, int, frame::Result&) {
        return frame::fail(frame::message::kNoConvergence);
      });
}

PLUGIN_EXPORT int f3_mix(PROPERTY_PARAMETERS) {
  return frame::mixture_property<TestBlock>("f3_mix", PROPERTY_CALL, 2,
                                            slot_value);
}

PLUGIN_EXPORT int water1_p(PROPERTY_PARAMETERS) {
  return frame::water_property(
      "water1", PROPERTY_CALL, 1,
      [](const double* p, int order, frame::Result& r) {
        r.value = p[0] * p[0];
        if (order >= 1) r.gradient[0] = 2.0 * p[0];
        if (order >= 2) r.hessian[0] = 2.0;
        return frame::Failure{};
      });
}

PLUGIN_EXPORT int water2_pt(PROPERTY_PARAMETERS) {
  return frame::water_property(
      "water2", PROPERTY_CALL, 2,
      [](const double* a, int order, frame::Result& r) {
        r.value = a[0] * a[1] * a[1];
        if (order >= 1) {
          r.gradient[0] = a[1] * a[1];
          r.gradient[1] = 2.0 * a[0] * a[1];
        }
        if (order >= 2) {
          r.hessian[0] = 0.0;
          r.hessian[1] = r.hessian[2] = 2.0 * a[1];
          r.hessian[3] = 2.0 * a[0];
        }
        return frame::Failure{};
      });
}
