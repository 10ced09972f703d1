/*
 * Loads a property library, resolves four of its exports once at construction and forwards the
 * host's calls to them. Property functions are looked up by name on each `evaluate`. `evaluate`
 * sizes the output arrays from derivrequest and calls the function with `record_error` and a fresh
 * ErrorRecorder as userdata. It returns the status, the outputs and every report the library made
 * during that call.
 */
#include "host/plugin.h"

#include <cstring>
#include <stdexcept>

namespace host {
namespace {

// Turns a missing export into an exception naming it, so a `Plugin` is never built with a null
// entry point.
template <class Function>
Function resolve(const SharedLibrary& library, const char* name) {
  void* address = library.symbol(name);
  if (address == nullptr) {
    throw std::runtime_error(std::string("the library lacks the export ") +
                             name);
  }
  return reinterpret_cast<Function>(address);
}

}  // namespace

// `library_` is declared before the function pointers, so it is already loaded when each `resolve`
// dereferences it.
Plugin::Plugin(const std::string& path)
    : library_(SharedLibrary::open(path)),
      libinit_(resolve<decltype(libinit_)>(*library_, "libinit")),
      xcreate_(resolve<decltype(xcreate_)>(*library_, "xcreate")),
      xfree_(resolve<decltype(xfree_)>(*library_, "xfree")),
      querylibrary_(
          resolve<decltype(querylibrary_)>(*library_, "querylibrary")) {}

int Plugin::libinit(int version, char* buffer) const {
  // The first argument always goes to the library as null.
  return libinit_(nullptr, version, buffer);
}

QueryAnswer Plugin::query(int type, int kind) const {
  // Zeroed first, so any field the library leaves unwritten reads as 0 or null.
  QueryAnswer answer{0, 0, nullptr};
  answer.result = querylibrary_(type, kind, &answer.intvalue, &answer.strvalue);
  return answer;
}

void Plugin::xcreate(void** slot) const { xcreate_(slot); }
void Plugin::xfree(void** slot) const { xfree_(slot); }

PropertyFunction Plugin::function(const std::string& name) const {
  // Unlike the constructor, a missing name gives null here instead of throwing.
  return reinterpret_cast<PropertyFunction>(library_->symbol(name.c_str()));
}

int Plugin::record_error(int first, int code, char* text, void* userdata) {
  auto& recorder = *static_cast<ErrorRecorder*>(userdata);
  // Byte 0 of `text` is a length byte and the message follows, read up to its zero byte:
  // {5,'h','e','l','l','o',0} gives length_byte 5 and text "hello".
  recorder.reports.push_back(
      ErrorReport{first, code, static_cast<unsigned char>(text[0]),
                  std::string(text + 1), userdata});
  // The library receives this as the callback's result.
  return recorder.callback_result;
}

Evaluation Plugin::evaluate(const std::string& name, const void* data,
                            int derivrequest, const std::vector<double>& x,
                            int callback_result) const {
  const PropertyFunction property = function(name);
  if (property == nullptr) {
    throw std::runtime_error("the library has no function " + name);
  }
  const int nargs = static_cast<int>(x.size());
  Evaluation evaluation{0, 0.0, {}, {}, {}};
  // With two arguments and derivrequest 2, the gradient holds 2 entries and the Hessian 4,
  // row-major; derivrequest 0 or below leaves both empty.
  if (derivrequest >= 1) evaluation.gradient.assign(x.size(), 0.0);
  if (derivrequest >= 2) evaluation.hessian.assign(x.size() * x.size(), 0.0);
  ErrorRecorder recorder;
  recorder.callback_result = callback_result;
  // A call without arguments still passes valid addresses for x and for the
  // arrays that derivrequest asks for, as the modelling system does.
  double no_entries[1] = {0.0};
  // Arrays that derivrequest does not ask for go to the library as null.
  evaluation.status = property(
      data, derivrequest, nargs, x.empty() ? no_entries : x.data(),
      &evaluation.value,
      derivrequest < 1 ? nullptr
      : x.empty()      ? no_entries
                       : evaluation.gradient.data(),
      derivrequest < 2 ? nullptr
      : x.empty()      ? no_entries
                       : evaluation.hessian.data(),
      &Plugin::record_error, &recorder);
  // Only the reports of this call, since the recorder is local.
  evaluation.errors = std::move(recorder.reports);
  return evaluation;
}

}  // namespace host
