// Fuzzes the property functions of one library (THERMO_LIBRARY), loaded as
// the host loads it. Each input builds an instance from its own component
// list and interaction parameters (for the libraries that read those files),
// then calls one function of the library's table with an arbitrary nargs,
// arbitrary argument bits and any derivrequest that the contract allows
// (at most 2; null gradient and hessian where the request lets them be null).
//
// Input, little-endian, zeros once it runs out:
//   u8    listed compounds m (mod 19)
//   u16   m compound selectors: below 430 the ID of that database row,
//         otherwise the selector minus 430 as the ID itself
//   f64   m(m-1)/2 interaction parameters (written only for a library that
//         reads an interaction file)
//   u8    function, index into the library's table (mod its size)
//   i32   derivrequest; values above 2 fold into -3 .. 2
//   i32   nargs
//   f64   the arguments, as many as nargs asks for (at most 64)
//
// Every call must end in exactly one of: status 0 with every requested output
// written, or one error report with the expected code that leaves every
// output as passed. Argument, gradient and Hessian buffers are sized exactly,
// so that AddressSanitizer sees any access beyond them. The same call after
// the stack has been scribbled over must give the same bits.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "compounds/compound_database.h"
#include "corvane/composition_floor.h"
#include "corvane/pressure_floor.h"
#include "frame/failure.h"
#include "frame/property_frame.h"
#include "fuzz/input_reader.h"
#include "fuzz/scratch_directory.h"
#include "host/plugin.h"

namespace {

// Largest argument count for which the harness provides the buffers that the
// contract asks for; every library refuses far smaller counts.
constexpr int kMaxBufferedArguments = 64;
constexpr int kCallbackResult = 7;
constexpr int kMaxListed = 18;

const char kComponentFile[] = COMPONENT_FILE;      // "" when none is read
const char kInteractionFile[] = INTERACTION_FILE;  // "" when none is read

// An output entry that nothing wrote: a signalling NaN that no arithmetic
// produces.
constexpr std::uint64_t kUnwrittenBits = 0x7FF4DEADBEEF0001ull;

void require(bool condition, const char* what, const char* function) {
  if (condition) return;
  std::fprintf(stderr, "property call fuzzer, %s: %s\n", function, what);
  std::abort();
}

double unwritten() {
  double value;
  std::memcpy(&value, &kUnwrittenBits, sizeof value);
  return value;
}

bool is_unwritten(double value) {
  std::uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits == kUnwrittenBits;
}

bool same_bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

struct TableEntry {
  std::string name;
  PropertyFunction function;
  int slot;   // component slot of a fugacity function, -1 for the others
  int arity;  // the argument count that querylibrary answers (kind 6)
};

struct Library {
  std::unique_ptr<host::Plugin> plugin;
  std::vector<TableEntry> table;
};

Library library;

// The library's whole function table, every entry resolved to its export.
void load_library() {
  library.plugin = std::make_unique<host::Plugin>(THERMO_LIBRARY);
  for (int type = 1;; ++type) {
    const host::QueryAnswer name = library.plugin->query(type, 1);
    if (name.result != 1) break;
    TableEntry entry{name.strvalue, library.plugin->function(name.strvalue), -1,
                     library.plugin->query(type, 6).intvalue};
    require(entry.function != nullptr, "listed in the table but not exported",
            name.strvalue);
    int component = 0;
    if (std::sscanf(name.strvalue, "f%d_", &component) == 1) {
      entry.slot = component - 1;
    }
    library.table.push_back(entry);
  }
  require(!library.table.empty(), "empty function table", THERMO_LIBRARY);
}

// What the instance of one input holds, as far as the checks need it.
struct InstanceFacts {
  int component_count = 0;
  bool unknown_compound = false;
};

bool is_mixture_library() { return kComponentFile[0] != '\0'; }
bool is_corvane() { return std::string(kComponentFile) == "CorvaneID.txt"; }

InstanceFacts write_instance_files(fuzz::InputReader& input) {
  const int listed = input.read<std::uint8_t>() % (kMaxListed + 1);
  InstanceFacts facts;
  bool ended = false;
  std::string components;
  for (int i = 0; i < listed; ++i) {
    const int selector = input.read<std::uint16_t>();
    const int id = selector < compounds::kCompoundCount
                       ? static_cast<int>(compounds::kCompoundDatabase[selector].IDcompund)
                       : selector - compounds::kCompoundCount;
    components += "C" + std::to_string(i) + " " + std::to_string(id) + "\n";
    ended = ended || id == 0;
    if (ended) continue;
    ++facts.component_count;
    facts.unknown_compound =
        facts.unknown_compound || compounds::find_compound(id) == nullptr;
  }
  std::string parameters;
  for (int k = 0; k < listed * (listed - 1) / 2; ++k) {
    char pair[64];
    std::snprintf(pair, sizeof pair, "k%d %.17g\n", k, input.read<double>());
    parameters += pair;
  }
  if (is_mixture_library()) {
    fuzz::write_file(kComponentFile, components.data(), components.size());
  }
  if (kInteractionFile[0] != '\0') {
    fuzz::write_file(kInteractionFile, parameters.data(), parameters.size());
  }
  return facts;
}

struct Report {
  int count = 0;
  int first = 0;
  int code = 0;
  std::string text;
  void* userdata = nullptr;
};

int record(int first, int code, char* text, void* userdata) {
  Report& report = *static_cast<Report*>(userdata);
  ++report.count;
  report.first = first;
  report.code = code;
  const auto length = static_cast<unsigned char>(text[0]);
  report.text.assign(text + 1, length);
  require(text[1 + length] == '\0', "text not closed by a zero byte", "errorcallback");
  require(std::strlen(text + 1) == length, "length byte disagrees", "errorcallback");
  report.userdata = userdata;
  return kCallbackResult;
}

// A heap buffer of exactly `size` doubles, all unwritten; its address is
// never null, even for size 0.
struct Buffer {
  explicit Buffer(std::size_t count) : size(count), data(new double[count]) {
    for (std::size_t k = 0; k < size; ++k) data[k] = unwritten();
  }
  std::size_t size;
  std::unique_ptr<double[]> data;
};

// The outputs of one call. A request that lets gradient or hessian be null
// gets null, so that any write to them would crash.
struct Outputs {
  Outputs(int derivrequest, int count)
      : gradient(derivrequest >= 1 ? count : 0),
        hessian(derivrequest >= 2 ? std::size_t(count) * count : 0),
        gradient_pointer(derivrequest >= 1 ? gradient.data.get() : nullptr),
        hessian_pointer(derivrequest >= 2 ? hessian.data.get() : nullptr) {}
  double value = unwritten();
  Buffer gradient;
  Buffer hessian;
  double* gradient_pointer;
  double* hessian_pointer;
  Report report;
  int status = 0;
};

// Makes garbage of whatever a callee might read from the stack uninitialised.
__attribute__((noinline)) void scribble_stack(unsigned char pattern) {
  volatile unsigned char area[32768];
  for (auto& byte : area) byte = pattern;
}

void call(const TableEntry& entry, const void* data, int derivrequest,
          int nargs, const double* x, Outputs& out) {
  out.status = entry.function(data, derivrequest, nargs, x, &out.value,
                              out.gradient_pointer, out.hessian_pointer,
                              &record, &out.report);
}

enum class Expected {
  kCountError,
  kMagnitudeError,
  kPressureFloorError,
  kCompositionFloorError,
  kComputed
};

Expected expected_outcome(const TableEntry& entry, const InstanceFacts& facts,
                          int nargs, const double* x) {
  bool count_ok;
  if (is_mixture_library()) {
    count_ok = nargs >= 3 && !facts.unknown_compound &&
               nargs - 2 <= facts.component_count && entry.slot < nargs - 2;
  } else {
    count_ok = nargs == entry.arity;
  }
  if (!count_ok) return Expected::kCountError;
  for (int k = 0; k < nargs; ++k) {
    if (std::fabs(x[k]) > frame::kMaxMagnitude) return Expected::kMagnitudeError;
  }
  if (is_corvane() && corvane::below_pressure_floor(x[1])) {
    return Expected::kPressureFloorError;
  }
  if (is_corvane() && corvane::below_composition_floor(x + 2, nargs - 2)) {
    return Expected::kCompositionFloorError;
  }
  return Expected::kComputed;
}

bool ends_with(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

void check_outcome(const TableEntry& entry, Expected expected, int nargs,
                   const Outputs& out) {
  const char* name = entry.name.c_str();
  require(out.report.count <= 1, "more than one error report", name);
  if (out.report.count == 1) {
    require(out.status == kCallbackResult, "callback's result not returned", name);
    require(out.report.first == 1, "first callback argument is not 1", name);
    require(out.report.userdata == &out.report, "userdata not handed back", name);
    require(is_unwritten(out.value), "failed call wrote the value", name);
    for (std::size_t k = 0; k < out.gradient.size; ++k) {
      require(is_unwritten(out.gradient.data[k]), "failed call wrote the gradient", name);
    }
    for (std::size_t k = 0; k < out.hessian.size; ++k) {
      require(is_unwritten(out.hessian.data[k]), "failed call wrote the Hessian", name);
    }
  }
  switch (expected) {
    case Expected::kCountError:
      require(out.report.count == 1 && out.report.code == frame::kCodeBadArguments,
              "bad count or instance not reported with code 1", name);
      require(ends_with(out.report.text, "Called with " + std::to_string(nargs)) ||
                  out.report.text.compare(0, 12, "Compound ID ") == 0,
              "count error without the count", name);
      return;
    case Expected::kMagnitudeError:
      require(out.report.count == 1 && out.report.code == frame::kCodeMagnitude &&
                  out.report.text == frame::message::kMagnitude,
              "magnitude above 1e12 not reported with code 4", name);
      return;
    case Expected::kPressureFloorError:
      require(out.report.count == 1 && out.report.code == frame::kCodeMagnitude &&
                  out.report.text == corvane::kPressureFloorMessage,
              "pressure below the floor not reported with code 4", name);
      return;
    case Expected::kCompositionFloorError:
      require(out.report.count == 1 && out.report.code == frame::kCodeMagnitude &&
                  out.report.text == corvane::kCompositionFloorMessage,
              "mole fractions below the floor not reported with code 4", name);
      return;
    case Expected::kComputed:
      break;
  }
  if (out.report.count == 1) {
    require(is_mixture_library() && out.report.code == frame::kCodeBadArguments &&
                (out.report.text == frame::message::kNoConvergence ||
                 out.report.text == frame::message::kMissingEquation200),
            "unexpected error from a computation", name);
    return;
  }
  require(out.status == 0, "success without status 0", name);
  require(!is_unwritten(out.value), "value not written", name);
  // A call that succeeds has a valid nargs, for which the buffers hold
  // exactly the requested entries: every one must have been written.
  for (std::size_t k = 0; k < out.gradient.size; ++k) {
    require(!is_unwritten(out.gradient.data[k]), "gradient entry not written", name);
  }
  for (std::size_t k = 0; k < out.hessian.size; ++k) {
    require(!is_unwritten(out.hessian.data[k]), "Hessian entry not written", name);
  }
}

void check_same(const Outputs& a, const Outputs& b, const char* name) {
  bool same = a.status == b.status && a.report.count == b.report.count &&
              a.report.code == b.report.code && a.report.text == b.report.text &&
              same_bits(a.value, b.value);
  for (std::size_t k = 0; same && k < a.gradient.size; ++k) {
    same = same_bits(a.gradient.data[k], b.gradient.data[k]);
  }
  for (std::size_t k = 0; same && k < a.hessian.size; ++k) {
    same = same_bits(a.hessian.data[k], b.hessian.data[k]);
  }
  require(same, "a repeated call gives other bits", name);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  load_library();
  fuzz::prepare_arguments(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  fuzz::InputReader input(data, size);
  const InstanceFacts facts = write_instance_files(input);
  const TableEntry& entry =
      library.table[input.read<std::uint8_t>() % library.table.size()];
  int derivrequest = input.read<std::int32_t>();
  if (derivrequest > 2) {
    derivrequest = 2 - static_cast<int>(static_cast<unsigned>(derivrequest) % 6u);
  }
  const int nargs = input.read<std::int32_t>();
  const int buffered =
      nargs < 0 ? 0 : (nargs > kMaxBufferedArguments ? kMaxBufferedArguments : nargs);
  const std::unique_ptr<double[]> x(new double[buffered]);
  for (int k = 0; k < buffered; ++k) {
    x[k] = input.read<double>();
    if (is_unwritten(x[k])) x[k] = std::nan("");
  }

  void* instance = nullptr;
  library.plugin->xcreate(&instance);
  const Expected expected = expected_outcome(entry, facts, nargs, x.get());
  Outputs first(derivrequest, buffered);
  Outputs second(derivrequest, buffered);
  scribble_stack(0x00);
  call(entry, instance, derivrequest, nargs, x.get(), first);
  scribble_stack(0xA5);
  call(entry, instance, derivrequest, nargs, x.get(), second);
  library.plugin->xfree(&instance);

  check_outcome(entry, expected, nargs, first);
  check_same(first, second, entry.name.c_str());
  return 0;
}
