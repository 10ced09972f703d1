/*
 * Builds a text report of one library function call. describe_function looks a function up by name
 * in the plugin's function table and gathers its description and one label per argument.
 * format_evaluation then prints the arguments, the value, the gradient and, when one is given, the
 * Hessian as a square table. format_evaluation indexes those labels by argument and gradient
 * position, so they must cover both.
 */
#include "host/function_report.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace host {
namespace {

// printf into a std::string.
void append(std::string& text, const char* format, ...) {
  char line[512];
  va_list arguments;
  va_start(arguments, format);
  // A formatted line longer than 511 characters is cut to fit the buffer.
  std::vsnprintf(line, sizeof line, format, arguments);
  va_end(arguments);
  text += line;
}

std::string text_of(const QueryAnswer& answer) {
  return answer.result == 1 && answer.strvalue != nullptr ? answer.strvalue
                                                          : "";
}

// The number of `name` in the function table, or 0 when it is not listed.
int function_type(const Plugin& plugin, const std::string& name) {
  // The library query gives the table's function count as intvalue, and function types run from 1
  // to that count.
  const int count = plugin.query(0, query_kind::kLibrary).intvalue;
  for (int type = 1; type <= count; ++type) {
    // The first match wins, so a name listed twice resolves to its lower number.
    if (text_of(plugin.query(type, query_kind::kName)) == name) return type;
  }
  return 0;
}

std::string argument_name(int i) { return "x[" + std::to_string(i) + "]"; }

}  // namespace

FunctionDescription describe_function(const Plugin& plugin,
                                      const std::string& name, int nargs) {
  const int type = function_type(plugin, name);
  FunctionDescription function{
      name,
      type > 0 ? text_of(plugin.query(type, query_kind::kDescription))
               : "(not in the library's function table)",
      {}};
  for (int i = 0; i < nargs; ++i) {
    const std::string label =
        type > 0 ? text_of(plugin.query(type, query_kind::kFirstLabel + i)) : "";
    function.labels.push_back(label.empty() ? "(no label)" : label);
  }
  return function;
}

std::string format_evaluation(const FunctionDescription& function,
                              const std::vector<double>& x,
                              const Evaluation& evaluation) {
  std::string text;
  append(text, "%s  %s\n", function.name.c_str(), function.description.c_str());
  // Pads the labels into one column; for labels "T" and "x_methane" the width is 9.
  int width = 0;
  for (const std::string& label : function.labels) {
    width = std::max(width, static_cast<int>(label.size()));
  }
  const int n = static_cast<int>(x.size());
  for (int i = 0; i < n; ++i) {
    append(text, "  x[%d] %-*s %.15g\n", i, width, function.labels[i].c_str(),
           x[i]);
  }
  append(text, "  value %.15g\n", evaluation.value);
  for (std::size_t i = 0; i < evaluation.gradient.size(); ++i) {
    append(text, "  %s d/dx[%zu] %-*s %.15g\n",
           i == 0 ? "gradient" : "        ", i, width,
           function.labels[i].c_str(), evaluation.gradient[i]);
  }
  if (!evaluation.hessian.empty()) {
    append(text, "  hessian, entry (i, j) = d2/dx[i]dx[j]:\n  %6s", "");
    for (int j = 0; j < n; ++j) append(text, " %22s", argument_name(j).c_str());
    text += '\n';
    for (int i = 0; i < n; ++i) {
      append(text, "  %6s", argument_name(i).c_str());
      for (int j = 0; j < n; ++j) {
        // The Hessian is row-major over n = x.size(), so entry (i, j) sits at i * n + j.
        append(text, " %22.15g", evaluation.hessian[i * n + j]);
      }
      text += '\n';
    }
  }
  return text;
}

}  // namespace host
