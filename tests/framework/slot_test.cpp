// Calls the model as a foreign host does: by number, through the bare table.
#include <gtest/gtest.h>

#include <array>

#include "tests/framework/test_model.h"

namespace {

template <class Result = bool, class... Arguments>
Result Slot(int number, void* model, Arguments... arguments) {
  using Function = Result (*)(void*, Arguments...);
  return (*static_cast<Function**>(model))[number](model, arguments...);
}

// The one value that the slot writes through its last argument.
template <class Value, class... Arguments>
Value Read(int number, void* model, Arguments... arguments) {
  Value value{};
  EXPECT_TRUE(Slot(number, model, arguments..., &value)) << "slot " << number;
  return value;
}

std::string ReadText(int number, void* model) {
  return Read<std::array<char, 257>>(number, model).data();
}

template <class Record>
u32 BorrowAndReturn(int lendingSlot, void* model) {
  Record* records = nullptr;
  const u32 count = Read<u32>(lendingSlot, model, &records);
  EXPECT_TRUE(Slot(lendingSlot + 1, model, &records, count));
  EXPECT_EQ(records, nullptr);
  return count;
}

TEST(Slots, DescribeTheModel) {
  TestModel model;
  void* m = &model;
  TypeIdEntry ids[2];
  ChannelTypeInfo type;
  u32 codes[2];

  EXPECT_STREQ(Read<ModelInfo>(3, m).text7, "seven");
  EXPECT_EQ(Read<u32>(4, m), 16u);
  EXPECT_EQ(Read<u32>(5, m), 2u);
  EXPECT_TRUE(Slot(6, m, ids, 2u));
  EXPECT_STREQ(ids[1], "door");
  EXPECT_EQ(Read<u32>(7, m), 3u);
  EXPECT_TRUE(Slot(8, m, &type, 1u));
  EXPECT_STREQ(type.description, "A camera");
  EXPECT_EQ(Read<u32>(9, m, "cam"), 4u);  // The last descriptor of that id,
  EXPECT_TRUE(Slot(10, m, "cam", ids, 1u));
  EXPECT_STREQ(ids[0], "zone");  // and here the first.
  EXPECT_TRUE(Slot(12, m, u64{1} << 40));
  EXPECT_EQ(Read<u64>(11, m), u64{1} << 40);
  EXPECT_TRUE(Slot(47, m, u8{5}));
  EXPECT_EQ(Read<u8>(13, m), 5);
  EXPECT_EQ(BorrowAndReturn<PropertyInfo>(28, m), 7u);
  EXPECT_EQ(BorrowAndReturn<PropertyGroupInfo>(30, m), 2u);
  EXPECT_EQ(BorrowAndReturn<ChannelTypeExtraInfo>(38, m), 2u);
  EXPECT_EQ(ReadText(42, m), "one");
  EXPECT_EQ(ReadText(43, m), std::string(256, 'k'));
  EXPECT_EQ(ReadText(44, m), "two");
  EXPECT_EQ(Read<u32>(45, m, "ID_TEST"), 2u);
  EXPECT_TRUE(Slot(46, m, "ID_TEST", codes, 2u));
  EXPECT_EQ(codes[1], 3601u);
}

TEST(Slots, EditChannelsAndProperties) {
  TestModel model;
  void* m = &model;
  const u64 root = TestModel::kId;
  const u64 id = 6;
  NameValueInfo values[7] = {{"check", "false"}};

  EXPECT_TRUE(Slot(26, m, root, u64{5}, "cam"));
  EXPECT_EQ(Read<u32>(17, m, root), 1u);
  EXPECT_TRUE(Slot(20, m, root, 0u, id));
  EXPECT_EQ(Read<u32>(18, m, root, id), 0u);
  EXPECT_EQ(Read<u64>(19, m, root, 0u), id);
  EXPECT_TRUE(Slot(22, m, id, "renamed"));
  EXPECT_STREQ((Read<std::array<char, 65>>(21, m, id).data()), "renamed");
  EXPECT_EQ(Read<u8>(23, m, id), 1);
  EXPECT_TRUE(Slot(24, m, id, u8{0}));
  EXPECT_EQ(Read<u8>(23, m, id), 0);
  EXPECT_TRUE(Slot(25, m, 2u, "door"));
  EXPECT_TRUE(Slot(37, m, id, values, 1u));
  EXPECT_EQ(Read<u32>(35, m, id), 1u);
  EXPECT_TRUE(Slot(36, m, id, values + 1, 1u));
  EXPECT_STREQ(values[1].name, "check");
  EXPECT_TRUE(Slot(27, m, root, id));
  EXPECT_EQ(Read<u32>(17, m, root), 0u);

  EXPECT_EQ(Read<u32>(32, m), 7u);
  EXPECT_TRUE(Slot(34, m, values, 1u));
  EXPECT_TRUE(Slot(33, m, values));
  EXPECT_STREQ(values[0].value, "false");
  EXPECT_STREQ(values[6].value, "443");

  std::vector<NameValuePair> pairs = {{"port", "80"}, {"mode", "bogus"}};
  const std::string type = "cam";
  EXPECT_FALSE(Slot(49, m, pairs));
  EXPECT_FALSE(Slot(50, m, &type, &pairs));
  EXPECT_EQ(pairs[1].second, "all");
}

TEST(Slots, RunTheLifeCycleAndTheHooks) {
  Journal journal;
  auto* model = new TestModel;
  journal.Follow(*model);
  void* m = model;

  for (int hook = 51; hook <= 62; ++hook) EXPECT_TRUE(Slot(hook, m));
  Slot<void>(63, m, "text", 4u);
  EXPECT_EQ(journal.Take(),
            "InitModelInfo InitModelNumber InitRootChannelTypes InitChannelTypes InitProperties "
            "InitConnectionKind OnInitialize OnUninitialize OnConnect OnDisconnect "
            "InitChannelTypeExtras InitEventCodes text");

  EXPECT_TRUE(Slot(40, m, DataCallback{}, &journal));
  EXPECT_EQ(model->GetDataCallback().second, &journal);
  EXPECT_TRUE(Slot(41, m, EventCallback{}, nullptr));
  EXPECT_TRUE(Slot(1, m));
  EXPECT_TRUE(Slot(14, m, true));
  EXPECT_EQ(Read<u32>(16, m), 1u);
  EXPECT_TRUE(Slot(15, m, true));
  model->afterArming = [&] { journal.Add("armed"); };
  Slot<void>(48, m, true);
  EXPECT_TRUE(Slot(2, m));
  EXPECT_EQ(Slot<void*>(0, m, 1u), m);
  EXPECT_EQ(journal.Take(), "OnInitialize OnConnect OnDisconnect armed OnUninitialize destroyed");
}

TEST(Slots, DestroyUninitializesFirstAndFreesOnlyWhenAsked) {
  Journal journal;
  alignas(TestModel) char memory[sizeof(TestModel)];
  auto* model = new (memory) TestModel;
  journal.Follow(*model);
  ASSERT_TRUE(model->Initialize() && model->Connect(true));
  EXPECT_EQ(Slot<void*>(0, memory, 0u), memory);
  EXPECT_EQ(journal.Take(),
            "OnInitialize OnConnect 3601 OnDisconnect 3600 OnUninitialize destroyed");
}

}  // namespace
