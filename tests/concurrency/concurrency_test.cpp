// Property functions called from several threads at once, on one shared
// instance and on instances that each thread creates (and so reads the
// component file for) while the others compute, with querylibrary asked in
// between: every result must equal, bit for bit, the result of the same call
// made on one thread before. All three libraries run at the same time.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "library_table.h"
#include "temp_directory.h"

namespace {

using test_support::LibraryUnderTest;

constexpr int kRounds = 20;
constexpr int kThreadsPerInstanceKind = 3;

struct Call {
  std::string function;
  std::vector<double> x;
};

// Every function of the table at a few points, each with derivrequest 2.
std::vector<Call> calls_of(const LibraryUnderTest& library,
                           const host::Plugin& plugin) {
  const std::vector<std::vector<double>> mixture_points = {
      {300, 1, 0.2, 0.3, 0.5}, {250, 40, 0.7, 0.2, 0.1}, {450, 5, 0.1, 0.1, 0.8}};
  const std::vector<std::vector<double>> water_points = {
      {1, 300}, {50, 600}, {0.5, 0.3}, {150, 450}};
  std::vector<Call> calls;
  for (const std::string& name : test_support::function_names(plugin)) {
    for (std::vector<double> x : library.is_mixture() ? mixture_points : water_points) {
      if (name == "Tsat_p") x.resize(1);
      calls.push_back({name, x});
    }
  }
  return calls;
}

bool same_bits(const std::vector<double>& a, const std::vector<double>& b) {
  return a.size() == b.size() &&
         (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof a[0]) == 0);
}

bool same_result(const host::Evaluation& a, const host::Evaluation& b) {
  bool same = a.status == b.status && a.errors.size() == b.errors.size() &&
              std::memcmp(&a.value, &b.value, sizeof a.value) == 0 &&
              same_bits(a.gradient, b.gradient) && same_bits(a.hessian, b.hessian);
  for (std::size_t k = 0; same && k < a.errors.size(); ++k) {
    same = a.errors[k].code == b.errors[k].code && a.errors[k].text == b.errors[k].text;
  }
  return same;
}

// One library under load: its calls, their single-threaded results and a
// shared instance.
struct Workload {
  const LibraryUnderTest* library;
  std::unique_ptr<host::Plugin> plugin;
  std::vector<Call> calls;
  std::vector<host::Evaluation> expected;
  void* shared = nullptr;
};

// Runs every call of `work` kRounds times, each thread starting at another
// offset, on the shared instance or on one of its own; returns the calls
// whose result differed from the single-threaded one.
std::vector<std::string> hammer(const Workload& work, bool own_instance,
                                std::size_t offset) {
  std::vector<std::string> differences;
  void* own = nullptr;
  if (own_instance) work.plugin->xcreate(&own);
  const void* data = own_instance ? own : work.shared;
  const std::size_t count = work.calls.size();
  for (int round = 0; round < kRounds; ++round) {
    for (std::size_t i = 0; i < count; ++i) {
      const std::size_t k = (i + offset) % count;
      const Call& call = work.calls[k];
      if (!same_result(work.plugin->evaluate(call.function, data, 2, call.x),
                       work.expected[k])) {
        differences.push_back(std::string(work.library->name) + " " + call.function);
      }
      if (i % 16 == 0) work.plugin->query(1 + static_cast<int>(k % 9), 1003);
    }
  }
  if (own_instance) work.plugin->xfree(&own);
  return differences;
}

TEST(Concurrency, ThreadsAgreeBitForBitWithOneThread) {
  const test_support::ScopedWorkingDirectory directory;
  std::vector<Workload> workloads;
  for (const LibraryUnderTest& library : test_support::kLibraries) {
    if (library.is_mixture()) {
      directory.write(library.component_file, "Methane 1\nEthane 2\nWater 1921\n");
    }
    Workload work{&library, std::make_unique<host::Plugin>(library.path), {}, {}, nullptr};
    work.calls = calls_of(library, *work.plugin);
    work.plugin->xcreate(&work.shared);
    std::set<std::string> answered;  // functions with a successful call
    for (const Call& call : work.calls) {
      work.expected.push_back(work.plugin->evaluate(call.function, work.shared, 2, call.x));
      if (work.expected.back().errors.empty()) answered.insert(call.function);
    }
    // Every function that the instance offers (library kind 2) must compute
    // somewhere, or the comparison would only see error reports; the other
    // fugacities are refused, which is compared as well.
    EXPECT_EQ(static_cast<int>(answered.size()), work.plugin->query(0, 2).intvalue)
        << library.name;
    workloads.push_back(std::move(work));
  }

  std::vector<std::vector<std::string>> differences(
      workloads.size() * 2 * kThreadsPerInstanceKind);
  // The threads start computing together, once all of them exist.
  std::atomic<std::size_t> waiting{differences.size()};
  std::vector<std::thread> threads;
  std::size_t slot = 0;
  for (const Workload& work : workloads) {
    for (int t = 0; t < 2 * kThreadsPerInstanceKind; ++t, ++slot) {
      const bool own_instance = t % 2 == 1;
      const std::size_t offset = slot * work.calls.size() / differences.size();
      threads.emplace_back([&differences, &waiting, &work, own_instance, offset, slot] {
        --waiting;
        while (waiting.load() != 0) std::this_thread::yield();
        differences[slot] = hammer(work, own_instance, offset);
      });
    }
  }
  for (std::thread& thread : threads) thread.join();

  for (const std::vector<std::string>& thread_differences : differences) {
    EXPECT_TRUE(thread_differences.empty())
        << thread_differences.size() << " results differ, the first from "
        << thread_differences.front();
  }
  for (Workload& work : workloads) work.plugin->xfree(&work.shared);
}

}  // namespace
