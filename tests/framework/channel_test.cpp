#include <gtest/gtest.h>

#include <cstring>

#include "tests/framework/test_model.h"
#include "tests/support/printed.h"

namespace {

struct Channels : testing::Test, TestModel {
  std::vector<std::uint64_t> Ids(std::uint64_t parent) {
    std::vector<std::uint64_t> ids;
    for (std::uint64_t id = 0; GetChannelId(parent, ids.size(), &id);) ids.push_back(id);
    return ids;
  }
  std::string Name(std::uint64_t id) {
    char name[65] = "not found";
    GetChannelName(id, name);
    return name;
  }
  std::vector<NameValuePair> Attributes(std::uint64_t id) {
    std::uint32_t count = 99;
    EXPECT_TRUE(GetChannelAttributeCount(id, &count));
    std::vector<NameValueInfo> records(count);
    GetChannelAttributes(id, records.data(), count);
    std::vector<NameValuePair> pairs(count);
    for (unsigned i = 0; i < count; ++i) pairs[i] = {records[i].name, records[i].value};
    return pairs;
  }
};

using IdList = std::vector<u64>;
using Pairs = std::vector<NameValuePair>;

TEST_F(Channels, AddingPrintsOneLineAndKeepsAnExistingChannel) {
  EXPECT_EQ(StdoutOf([&] {
              EXPECT_TRUE(AddChannel(kId, 0xFEDCBA9876543210, "cam"));
              EXPECT_TRUE(AddChannel(kId, 0xFEDCBA9876543210, "door"));
              EXPECT_FALSE(AddChannel(999, 1, "cam"));
            }),
            "[TQR Channel]:[AB] CID: [FEDCBA9876543210] Size:[1]\n"
            "[TQR Channel] CID: [FEDCBA9876543210] already exists\n");
  EXPECT_EQ(Name(0xFEDCBA9876543210), "cam");
}

TEST_F(Channels, TheTreeIsSearchedDepthFirstAndEditedInPlace) {
  for (const int id : {1, 2, 3}) AddChannel(kId, id, "top");
  AddChannel(1, 2, "nested");
  EXPECT_EQ(Name(2), "nested");

  EXPECT_TRUE(SetChannelId(1, 0, 20));
  EXPECT_FALSE(SetChannelId(1, 1, 21));
  EXPECT_EQ(Ids(1), IdList{20});
  EXPECT_TRUE(SetChannelName(20, std::string(100, 'n').c_str()));
  EXPECT_FALSE(SetChannelName(20, ""));
  EXPECT_EQ(Name(20), std::string(64, 'n'));

  EXPECT_FALSE(RemoveChannel(kId, 20));
  EXPECT_TRUE(RemoveChannel(kId, 1));
  EXPECT_EQ(Ids(kId), (IdList{2, 3}));
  EXPECT_EQ(Name(20), "not found");
  std::uint32_t count = 9;
  EXPECT_FALSE(GetChannelCount(1, &count));
  EXPECT_EQ(count, 0u);
}

TEST_F(Channels, AttributesComeFromTheTypeAndAreCheckedByIt) {
  AddChannel(kId, 1, "cam");
  AddChannel(kId, 2, "no type");
  AddChannel(1, 3, "cam");
  EXPECT_EQ(Attributes(1), (Pairs{{"source", "Source1"}, {"mode", "all"}}));
  EXPECT_EQ(Attributes(2), Pairs{});

  const NameValueInfo records[] = {{"mode", "bogus"}, {"other", "kept"}};
  EXPECT_FALSE(SetChannelAttributes(1, records, 2));
  EXPECT_EQ(Attributes(1), (Pairs{{"mode", "all"}, {"other", "kept"}}));
  EXPECT_TRUE(SetChannelAttributes(2, records, 1));
  EXPECT_EQ(Attributes(2), (Pairs{{"mode", "bogus"}}));
  EXPECT_TRUE(SetChannelAttributes(3, records, 2));  // Nested, and so no match.
  EXPECT_EQ(Attributes(3), Pairs{});

  SetChannelId(kId, 1, 1);  // Twins: the count is the last one's, the values the first one's.
  EXPECT_EQ(Attributes(1), (Pairs{{"mode", "all"}}));
}

TEST_F(Channels, UnterminatedFieldsAreReadUpToTheirWidth) {
  AddChannel(kId, 1, "cam");
  const auto record = std::make_unique<NameValueInfo>();
  std::memset(record.get(), 'x', sizeof(NameValueInfo));
  EXPECT_TRUE(SetChannelAttributes(1, record.get(), 1));
  EXPECT_TRUE(SetModelPropertyValues(record.get(), 1));
  EXPECT_EQ(Attributes(1), (Pairs{{std::string(64, 'x'), std::string(256, 'x')}}));
}

TEST_F(Channels, TheLimitIsTheFirstDescriptors) {
  EXPECT_TRUE(CheckChannelCount(64, "cam"));
  EXPECT_FALSE(CheckChannelCount(65, "cam"));
  EXPECT_TRUE(CheckChannelCount(0, "unknown"));
  EXPECT_FALSE(CheckChannelCount(1, "unknown"));
}

}  // namespace
