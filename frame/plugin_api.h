// The plain-C interface between a property library and the host that loads it:
// the callback type, the property-function signature and the export macro.
#pragma once

#if defined(_WIN32)
#define PLUGIN_EXPORT extern "C" __declspec(dllexport)
#else
#define PLUGIN_EXPORT extern "C" __attribute__((visibility("default")))
#endif

extern "C" {
// errorcallback(1, code, length-prefixed text, userdata); its result is what the
// failing property function returns.
typedef int (*ErrorCallback)(int, int, char*, void*);

// Every property function has this signature.
typedef int (*PropertyFunction)(const void* data, int derivrequest, int nargs,
                                const double* x, double* funcvalue,
                                double* gradient, double* hessian,
                                ErrorCallback errorcallback, void* userdata);
}

// Parameter list of a property function, for defining exports.
#define PROPERTY_PARAMETERS                                                   \
  const void *data, int derivrequest, int nargs, const double *x,            \
      double *funcvalue, double *gradient, double *hessian,                  \
      ErrorCallback errorcallback, void *userdata

// The same parameters bundled for the frame.
#define PROPERTY_CALL                                                         \
  ::frame::Call {                                                            \
    data, derivrequest, nargs, x, funcvalue, gradient, hessian,              \
        errorcallback, userdata                                              \
  }
