// Data files that are not regular files: a FIFO without a writer (a plain
// open would wait for one forever) and a symbolic link to /dev/zero (bytes
// without end) in place of a component file or of Corvaneaij.txt. Each reads
// at once as a missing file, in xcreate and in querylibrary alike.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "corvane/corvane_data.h"
#include "library_table.h"
#include "temp_directory.h"

namespace {

using test_support::LibraryUnderTest;

constexpr std::chrono::seconds kTimeLimit{10};

// Runs `call` on a thread of its own and returns its result. A call that
// blocks or spins cannot be stopped from outside, so one that has not
// returned within the limit fails the test and ends the process: the test
// run fails instead of hanging.
template <class Call>
auto within_time_limit(Call call) {
  std::packaged_task<decltype(call())()> task(std::move(call));
  auto result = task.get_future();
  std::thread(std::move(task)).detach();
  if (result.wait_for(kTimeLimit) == std::future_status::timeout) {
    ADD_FAILURE() << "the call did not return within " << kTimeLimit.count()
                  << " s";
    std::fflush(stdout);
    std::_Exit(EXIT_FAILURE);
  }
  return result.get();
}

struct SpecialFile {
  const char* name;
  void (*make)(const std::filesystem::path& at);
};

void PrintTo(const SpecialFile& file, std::ostream* os) { *os << file.name; }

void make_fifo(const std::filesystem::path& at) {
  ASSERT_EQ(mkfifo(at.c_str(), 0600), 0) << std::strerror(errno);
}

void make_link_to_dev_zero(const std::filesystem::path& at) {
  std::filesystem::create_symlink("/dev/zero", at);
}

const SpecialFile kSpecialFiles[] = {
    {"Fifo", make_fifo},
    {"LinkToDevZero", make_link_to_dev_zero},
};

// What querylibrary tells from the component file: the number of functions,
// the argument counts of function 1 and its argument labels.
std::vector<std::string> list_answers(const host::Plugin& plugin) {
  std::vector<std::string> answers;
  const auto record = [&](int type, int kind) {
    const host::QueryAnswer a = plugin.query(type, kind);
    answers.push_back(std::to_string(a.result) + " " +
                      std::to_string(a.intvalue) + " " +
                      (a.strvalue == nullptr ? "(null)" : a.strvalue));
  };
  record(0, 2);
  record(1, 6);
  record(1, 7);
  for (int kind = 1001; kind <= 1020; ++kind) record(1, kind);
  return answers;
}

// What an instance answers to rho_liq with two and with three arguments:
// status, value bits and error texts.
std::vector<std::string> instance_answers(const host::Instance& instance) {
  std::vector<std::string> answers;
  for (const std::vector<double>& x :
       {std::vector<double>{300, 1}, std::vector<double>{300, 1, 1}}) {
    const host::Evaluation result = instance.evaluate("rho_liq", 2, x);
    std::uint64_t bits;
    std::memcpy(&bits, &result.value, sizeof bits);
    answers.push_back(std::to_string(result.status) + " " + std::to_string(bits));
    for (const host::ErrorReport& error : result.errors) {
      answers.push_back(error.text);
    }
  }
  return answers;
}

class SpecialComponentFile
    : public ::testing::TestWithParam<std::tuple<SpecialFile, LibraryUnderTest>> {
 protected:
  const SpecialFile& special() const { return std::get<0>(GetParam()); }
  const LibraryUnderTest& library() const { return std::get<1>(GetParam()); }

  void put_special_file() const {
    special().make(directory_.path() / library().component_file);
  }

  test_support::ScopedWorkingDirectory directory_;
  host::Plugin plugin_{library().path};
};

TEST_P(SpecialComponentFile, QuerylibraryReadsItAsMissing) {
  const std::vector<std::string> missing = list_answers(plugin_);
  put_special_file();
  EXPECT_EQ(within_time_limit([&] { return list_answers(plugin_); }), missing);
}

TEST_P(SpecialComponentFile, XcreateReadsItAsMissing) {
  const std::vector<std::string> missing =
      instance_answers(host::Instance(plugin_));
  ASSERT_EQ(missing.back(), "2 or fewer arguments expected. Called with 3");
  put_special_file();
  const auto instance = within_time_limit(
      [&] { return std::make_unique<host::Instance>(plugin_); });
  EXPECT_EQ(instance_answers(*instance), missing);
}

INSTANTIATE_TEST_SUITE_P(
    Libraries, SpecialComponentFile,
    ::testing::Combine(::testing::ValuesIn(kSpecialFiles),
                       ::testing::Values(test_support::kLibraries[0],
                                         test_support::kLibraries[1])),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).name) +
             std::get<1>(info.param).name;
    });

class SpecialInteractionFile : public ::testing::TestWithParam<SpecialFile> {};

// Three components ask for three interaction parameters; none can be read,
// so every entry of the matrix stays 0, as without the file.
TEST_P(SpecialInteractionFile, ReadsAsMissing) {
  const test_support::ScopedWorkingDirectory directory;
  directory.write(corvane::kComponentFile, "Methane 1\nEthane 2\nWater 1921\n");
  GetParam().make(directory.path() / corvane::kInteractionFile);
  const host::Plugin plugin(test_support::kLibraries[0].path);
  const auto instance = within_time_limit(
      [&] { return std::make_unique<host::Instance>(plugin); });
  const auto& block = *static_cast<const corvane::CorvaneData*>(instance->data());
  EXPECT_EQ(block.instance.component_count, 3);
  for (int i = 0; i < corvane::kSlots; ++i) {
    for (int j = 0; j < corvane::kSlots; ++j) {
      EXPECT_EQ(block.aij[i][j], 0.0) << "aij[" << i << "][" << j << "]";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Files, SpecialInteractionFile,
                         ::testing::ValuesIn(kSpecialFiles),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
