// Readable output of the stand-in host: one property call shown with the
// function's description, its arguments' labels and units as the library's
// querylibrary gives them, and every gradient and Hessian entry named by the
// arguments it belongs to.
#pragma once

#include <string>
#include <vector>

#include "host/plugin.h"

namespace host {

// What the library's function table says about one function.
struct FunctionDescription {
  std::string name;
  std::string description;
  std::vector<std::string> labels;  // one per argument of the call
};

// Looks `name` up in the library's function table and labels `nargs`
// arguments; a function the table does not list is described as such, and
// an argument it does not label is shown as "(no label)".
FunctionDescription describe_function(const Plugin& plugin,
                                      const std::string& name, int nargs);

// A call that succeeded, as text: the function and its description, each
// argument x[i] with its label, then the value, the gradient entries
// labelled d/dx[i] and the Hessian rows and columns numbered by argument.
// The error reports of a refused call are not part of it.
std::string format_evaluation(const FunctionDescription& function,
                              const std::vector<double>& x,
                              const Evaluation& evaluation);

}  // namespace host
