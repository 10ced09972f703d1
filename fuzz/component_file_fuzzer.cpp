// Fuzzes the component-file reader with arbitrary bytes as file contents.
// The reader must agree with the C library's "%*s %i" reads wherever no ID
// leaves the int range (where the reader saturates instead), its count must
// follow the first-zero rule, the database and the compound table must agree
// on every listed ID, and querylibrary must count the same components.
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "compounds/component_file.h"
#include "compounds/compound_database.h"
#include "compounds/mixture_query.h"
#include "fuzz/scratch_directory.h"

namespace {

constexpr char kFileName[] = "components.txt";

void require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "component file fuzzer: %s\n", what);
  std::abort();
}

// The 18 IDs as the C library's formatted input reads them.
struct IdList {
  int ids[frame::kMaxComponents];
};

IdList read_with_scanf(const std::uint8_t* data, std::size_t size) {
  IdList list{};
  if (size > 0) {
    std::FILE* file = fmemopen(const_cast<std::uint8_t*>(data), size, "r");
    require(file != nullptr, "fmemopen failed");
    for (int& id : list.ids) std::fscanf(file, "%*s %i", &id);
    std::fclose(file);
  }
  return list;
}

int query(int type, int kind) {
  int intvalue = 0;
  const char* strvalue = nullptr;
  compounds::mixture_query(kFileName, "fuzz", type, kind, &intvalue, &strvalue);
  return intvalue;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::prepare_arguments(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  fuzz::write_file(kFileName, data, size);
  const compounds::ComponentList list = compounds::read_component_file(kFileName);

  require(list.count >= 0 && list.count <= frame::kMaxComponents,
          "count out of range");
  for (int i = 0; i < list.count; ++i) require(list.ids[i] != 0, "zero ID counted");
  require(list.count == frame::kMaxComponents || list.ids[list.count] == 0,
          "count does not stop at the first zero ID");

  bool saturated = false;
  for (int id : list.ids) saturated = saturated || id == INT_MAX || id == INT_MIN;
  if (!saturated) {
    const IdList reference = read_with_scanf(data, size);
    for (int i = 0; i < frame::kMaxComponents; ++i) {
      require(list.ids[i] == reference.ids[i], "ID differs from %i");
    }
  }

  const compounds::MixtureComponents components =
      compounds::load_components(kFileName);
  require(components.instance.component_count == list.count,
          "instance count differs from the list");
  int first_unknown = 0;
  for (int i = 0; i < list.count; ++i) {
    const bool in_database = components.rows[i] != nullptr;
    require(!in_database ||
                components.rows[i]->IDcompund == static_cast<double>(list.ids[i]),
            "row of another compound");
    require(in_database == (compounds::compound_name(list.ids[i]) != nullptr),
            "database and compound table disagree");
    if (!in_database && first_unknown == 0) first_unknown = list.ids[i];
  }
  require(components.instance.unknown_compound_id == first_unknown,
          "wrong unknown compound ID");

  require(query(0, 2) == 2 * list.count + 6, "library kind 2 miscounts");
  require(query(1, 6) == list.count + 2, "function kind 6 miscounts");
  return 0;
}
