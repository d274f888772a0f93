#include <gtest/gtest.h>

#include "tests/framework/test_model.h"
#include "tests/support/failing_allocator.h"

namespace {

// The sanitizer build also sees that a failed call leaks nothing.
TEST(OutOfMemory, ASlotAnswersFalse) {
  TestModel m;
  u32 n = 0;
  PropertyInfo* properties = nullptr;
  PropertyGroupInfo* groups = nullptr;
  ChannelTypeExtraInfo* extras = nullptr;
  NameValueInfo values[7] = {{"line", "a text too long for a short string"}};
  const std::function<bool()> slots[] = {
      [&] {
        return m.GetModelProperties(&properties, &n) && m.ReleaseModelProperties(&properties, n);
      },
      [&] { return m.GetChannelProperties(&groups, &n) && m.ReleaseChannelProperties(&groups, n); },
      [&] { return m.GetChannelTypeExtras(&extras, &n) && m.ReleaseChannelTypeExtras(&extras, n); },
      [&] { return m.SetModelPropertyValues(values, 1); },
      [&] { return m.AddChannel(TestModel::kId, 1, "cam"); },
      [&] { return m.SetChannelAttributes(1, values, 1); },
      [&] { return m.GetModelPropertyValues(values); },
      [&] { return m.Connect(false); },
  };
  for (const auto& slot : slots) {
    SCOPED_TRACE(&slot - slots);
    bool answer = false;
    int nth = 0;
    for (; FailAllocation(nth, [&] { answer = slot(); }); ++nth) EXPECT_FALSE(answer) << nth;
    EXPECT_GT(nth, 0);
    EXPECT_TRUE(answer);
  }
}

}  // namespace
