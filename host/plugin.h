// The stand-in host: drives a property library through its exports exactly as
// the modelling system does, and records every errorcallback call.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "frame/plugin_api.h"
#include "host/shared_library.h"

namespace host {

// One errorcallback call as the library made it.
struct ErrorReport {
  int first;            // always 1
  int code;             // 1 or 4
  int length_byte;      // byte 0 of the text buffer
  std::string text;     // the characters after it, up to the zero byte
  const void* userdata;
};

// querylibrary's kinds that the host reads. Of the library (type 0): its
// vendor text and its description with the number of functions. Of function
// `type` (1 onwards): its name, its description, its argument count, and the
// label of argument i at kind kFirstLabel + i.
namespace query_kind {
inline constexpr int kVendor = 1;
inline constexpr int kLibrary = 2;
inline constexpr int kName = 1;
inline constexpr int kDescription = 2;
inline constexpr int kArgumentCount = 6;
inline constexpr int kFirstLabel = 1001;
}  // namespace query_kind

// Answer to one querylibrary question.
struct QueryAnswer {
  int result;
  int intvalue;
  const char* strvalue;
};

// Outcome of one property-function call.
struct Evaluation {
  int status;
  double value;
  std::vector<double> gradient;  // nargs entries when derivrequest >= 1
  std::vector<double> hessian;   // nargs * nargs entries when derivrequest 2
  std::vector<ErrorReport> errors;
};

class Plugin {
 public:
  // Loads the library at `path`; throws std::runtime_error when it cannot or
  // when an entry point is missing.
  explicit Plugin(const std::string& path);

  int libinit(int version, char* buffer) const;
  QueryAnswer query(int type, int kind) const;
  void xcreate(void** slot) const;
  void xfree(void** slot) const;

  // The property function `name`, or null when the library lacks it.
  PropertyFunction function(const std::string& name) const;

  // Calls property function `name` with `data` and arguments `x`; the
  // callback records errors and returns `callback_result`.
  Evaluation evaluate(const std::string& name, const void* data,
                      int derivrequest, const std::vector<double>& x,
                      int callback_result = 0) const;

  // The recording callback: `userdata` must point to an ErrorRecorder.
  static int record_error(int first, int code, char* text, void* userdata);

 private:
  std::unique_ptr<SharedLibrary> library_;
  int (*libinit_)(const char*, int, char*);
  void (*xcreate_)(void**);
  void (*xfree_)(void**);
  int (*querylibrary_)(int, int, int*, const char**);
};

// What record_error fills and returns.
struct ErrorRecorder {
  std::vector<ErrorReport> reports;
  int callback_result = 0;
};

// One instance of a library: xcreate on construction, xfree on destruction.
class Instance {
 public:
  explicit Instance(const Plugin& plugin) : plugin_(plugin) {
    plugin_.xcreate(&data_);
  }
  ~Instance() { plugin_.xfree(&data_); }
  Instance(const Instance&) = delete;
  Instance& operator=(const Instance&) = delete;

  const void* data() const { return data_; }
  Evaluation evaluate(const std::string& name, int derivrequest,
                      const std::vector<double>& x) const {
    return plugin_.evaluate(name, data_, derivrequest, x);
  }

 private:
  const Plugin& plugin_;
  void* data_ = nullptr;
};

}  // namespace host
