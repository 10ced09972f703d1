// Fuzzes Corvane's reading of the interaction-parameter file with arbitrary
// bytes as file contents. The first input byte chooses the component count
// (0 to 18, known compounds); the rest is the file. xcreate runs through the
// loaded library as the host calls it; the block must hold the count, a
// symmetric matrix with a zero diagonal and, pair by pair in file order, the
// values that the C library's "%*s %lf" reads find (0 where a read fails).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "corvane/corvane_data.h"
#include "fuzz/input_reader.h"
#include "fuzz/scratch_directory.h"
#include "host/plugin.h"

namespace {

std::unique_ptr<host::Plugin> corvane_library;

void require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "interaction file fuzzer: %s\n", what);
  std::abort();
}

bool same_bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The first `count` compounds of the database, one pair per line.
void write_component_file(int count) {
  static const int kIds[corvane::kSlots] = {1,  2,  3,  4,  5,  7,  8,  9,  11,
                                            12, 13, 14, 15, 17, 18, 19, 20, 21};
  std::string text;
  for (int i = 0; i < count; ++i) {
    text += "C" + std::to_string(i) + " " + std::to_string(kIds[i]) + "\n";
  }
  fuzz::write_file(corvane::kComponentFile, text.data(), text.size());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  corvane_library = std::make_unique<host::Plugin>(CORVANE_LIBRARY);
  fuzz::prepare_arguments(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  fuzz::InputReader input(data, size);
  const int n = input.read<std::uint8_t>() % (corvane::kSlots + 1);
  write_component_file(n);
  fuzz::write_file(corvane::kInteractionFile, input.rest(), input.rest_size());

  double expected[corvane::kSlots * (corvane::kSlots - 1) / 2] = {};
  const int pairs = n * (n - 1) / 2;
  if (pairs > 0 && input.rest_size() > 0) {
    std::FILE* file = fmemopen(const_cast<std::uint8_t*>(input.rest()),
                               input.rest_size(), "r");
    require(file != nullptr, "fmemopen failed");
    for (int k = 0; k < pairs; ++k) {
      if (std::fscanf(file, "%*s %lf", &expected[k]) == EOF) break;
    }
    std::fclose(file);
  }

  void* slot = nullptr;
  corvane_library->xcreate(&slot);
  require(slot != nullptr, "xcreate left the slot empty");
  const auto& block = *static_cast<const corvane::CorvaneData*>(slot);
  require(block.instance.component_count == n, "wrong component count");
  require(block.instance.unknown_compound_id == 0, "known compound refused");
  int k = 0;
  for (int i = 0; i < n; ++i) {
    require(block.aij[i][i] == 0.0, "diagonal not zero");
    for (int j = i + 1; j < n; ++j, ++k) {
      require(same_bits(block.aij[i][j], block.aij[j][i]), "not symmetric");
      require(same_bits(block.aij[i][j], expected[k]), "pair out of order");
    }
  }
  corvane_library->xfree(&slot);
  require(slot == nullptr, "xfree left the slot set");
  return 0;
}
