// The stand-in host passes an output array for every derivative it asks for,
// also in a call without arguments, so that the library reports the count
// instead of ending the process on a broken contract.
#include <gtest/gtest.h>

#include <string>

#include "test_plugin_instance.h"

namespace {

TEST(HostEvaluate, CallWithoutArgumentsReportsTheCount) {
  const frame_test::TestPluginInstance instance(frame_test::kEighteenCompounds);
  const struct {
    const char* function;
    std::string text;
  } calls[] = {{"mix_value", "3 or more arguments expected. Called with 0"},
               {"water1_p", "1 arguments expected. Called with 0"}};
  for (const auto& call : calls) {
    for (const int derivrequest : {0, 1, 2}) {
      SCOPED_TRACE(testing::Message() << call.function << ", derivrequest "
                                      << derivrequest);
      const host::Evaluation evaluation = frame_test::test_plugin().evaluate(
          call.function, instance.data(), derivrequest, {}, 5);
      EXPECT_EQ(evaluation.status, 5);
      ASSERT_EQ(evaluation.errors.size(), 1u);
      EXPECT_EQ(evaluation.errors[0].text, call.text);
    }
  }
}

}  // namespace
