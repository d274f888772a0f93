#include <gtest/gtest.h>

#include "tests/framework/test_model.h"

namespace {

template <class Block>
const Block& BlockOf(const PropertyInfo& info, PropertyKind kind) {
  EXPECT_EQ(info.kind, kind);
  return *static_cast<const Block*>(info.block);
}

std::vector<std::string> Values(TestModel& model) {
  NameValueInfo records[7];
  EXPECT_TRUE(model.GetModelPropertyValues(records));
  std::vector<std::string> values;
  for (const NameValueInfo& record : records) values.emplace_back(record.value);
  return values;
}

TEST(Exchange, DescribesEveryKindOfProperty) {
  TestModel model;
  PropertyInfo* info = nullptr;
  u32 count = 0;
  ASSERT_TRUE(model.GetModelProperties(&info, &count));
  ASSERT_EQ(count, 7u);

  EXPECT_STREQ(info[0].key, "check");
  EXPECT_STREQ(info[0].label, "check label");
  EXPECT_EQ(info[0].flag, 1);
  EXPECT_EQ(BlockOf<CheckBoxInfo>(info[0], PropertyKind::CheckBox).value, 1);
  const auto& line = BlockOf<LineEditInfo>(info[1], PropertyKind::LineEdit);
  EXPECT_EQ(std::tuple(line.maxLength, line.editOption, std::string(line.text), line.digitsOnly),
            std::tuple(128u, 1u, "some host", 0u));
  EXPECT_EQ(BlockOf<TextEditInfo>(info[2], PropertyKind::TextEdit).text, std::string(256, 't'));
  const auto& combo = BlockOf<ChoiceInfo>(info[3], PropertyKind::ComboBox);
  ASSERT_EQ(combo.itemCount, 2u);
  EXPECT_STREQ(combo.selectedKey, "a");
  EXPECT_STREQ(combo.items[1].key, "b");
  EXPECT_STREQ(combo.items[1].label, "B");
  EXPECT_EQ(BlockOf<ChoiceInfo>(info[4], PropertyKind::Radio).itemCount, 0u);
  const auto& slider = BlockOf<SliderInfo>(info[5], PropertyKind::Slider);
  EXPECT_EQ(std::tuple(slider.value, slider.max, slider.min, slider.step, slider.extra),
            std::tuple(50, 100, 0, 1, 1));
  const auto& port = BlockOf<SpinBoxInfo>(info[6], PropertyKind::SpinBox);
  EXPECT_EQ(std::tuple(port.value, port.max, port.min, port.step), std::tuple(443, 1000, 100, 1));

  EXPECT_FALSE(model.ReleaseModelProperties(&info, count + 1));
  EXPECT_TRUE(model.ReleaseModelProperties(&info, count));
  EXPECT_EQ(info, nullptr);
  EXPECT_FALSE(model.ReleaseModelProperties(&info, count));
}

TEST(Exchange, ListsChannelTypesInByteOrderAndInventsNone) {
  TestModel model;
  model.AddChannel(TestModel::kId, 1, "another");
  std::vector<NameValuePair> pairs = {{"mode", "bogus"}};
  EXPECT_TRUE(model.ValidateChannelPropertyValues("another", pairs));

  PropertyGroupInfo* groups = nullptr;
  u32 count = 0;
  ASSERT_TRUE(model.GetChannelProperties(&groups, &count));
  ASSERT_EQ(count, 2u);
  EXPECT_STREQ(groups[0].channelType, "cam");
  ASSERT_EQ(groups[0].count, 2u);
  EXPECT_STREQ(groups[0].properties[1].key, "mode");
  EXPECT_TRUE(model.ReleaseChannelProperties(&groups, count));
}

TEST(Exchange, LendsTheExtrasWhenThereAreAny) {
  TestModel model;
  ChannelTypeExtraInfo* extras = nullptr;
  u32 count = 0;
  ASSERT_TRUE(model.GetChannelTypeExtras(&extras, &count));
  ASSERT_EQ(count, 2u);
  EXPECT_EQ(std::tuple(extras[0].value2, extras[0].itemACount, extras[0].itemsA[0].number2),
            std::tuple(2u, 1u, 4u));
  EXPECT_EQ(extras[0].itemsB, nullptr);
  EXPECT_STREQ(extras[1].itemsB[0].text3, "b3");
  EXPECT_TRUE(model.ReleaseChannelTypeExtras(&extras, count));

  model.m_channelTypeExtras.clear();
  EXPECT_FALSE(model.GetChannelTypeExtras(&extras, &count));
  EXPECT_EQ(count, 0u);
}

TEST(Exchange, StoresTheAcceptableValuesAndReportsEachPropertysOwn) {
  TestModel model;
  const NameValueInfo records[] = {
      {"unknown", "x"}, {"slider", "7"}, {"port", "80"}, {"combo", "b"}, {"slider", "8"}};
  EXPECT_TRUE(model.SetModelPropertyValues(records, 2));
  EXPECT_FALSE(model.SetModelPropertyValues(records, 5));
  EXPECT_EQ(Values(model), (std::vector<std::string>{"true", "some host", std::string(256, 't'),
                                                     "b", "", "8", "443"}));

  EXPECT_TRUE(model.ValidateModelPropertyValues({{"slider", "9"}, {"unknown", ""}}));
  EXPECT_FALSE(model.ValidateModelPropertyValues({{"slider", "9"}, {"port", "80"}}));
  EXPECT_EQ(Values(model)[5], "8");
}

TEST(Exchange, ACarelessHostGetsFalse) {
  TestModel m;
  m.AddChannel(TestModel::kId, 1, "cam");
  u32 n = 0;
  PropertyInfo* info = nullptr;
  TypeIdEntry ids[4] = {"untouched"};
  ChannelTypeInfo types[4];
  NameValueInfo pairs[3];
  u32 codes[3];
  const bool answers[] = {
      m.GetModelInfo(nullptr),
      m.GetModelNumber(nullptr),
      m.GetRootChannelTypes(nullptr, 1),
      m.GetRootChannelTypes(ids, 3),
      m.GetChannelTypes(types, 4),
      m.GetChildChannelTypeCount(nullptr, &n),
      m.GetChildChannelTypeCount("cam", nullptr),
      m.GetChildChannelTypes("cam", ids, 2),
      m.GetChildChannelTypes(nullptr, ids, 0),
      m.GetChannelCount(TestModel::kId, nullptr),
      m.GetChannelName(1, nullptr),
      m.SetChannelName(1, nullptr),
      m.GetChannelEnabled(1, nullptr),
      m.CheckChannelCount(0, nullptr),
      m.AddChannel(TestModel::kId, 2, nullptr),
      m.GetModelProperties(&info, nullptr),
      m.GetChannelProperties(nullptr, &n),
      m.ReleaseChannelTypeExtras(nullptr, 0),
      m.GetModelPropertyValues(nullptr),
      m.SetModelPropertyValues(nullptr, 1),
      m.GetChannelAttributeCount(1, nullptr),
      m.GetChannelAttributes(1, pairs, 3),
      m.SetChannelAttributes(1, nullptr, 1),
      m.GetModelText(nullptr),
      m.GetEventCodeCount(nullptr, &n),
      m.GetEventCodes("ID_TEST", codes, 3),
      m.GetEventCodes("unknown", codes, 0),
  };
  for (const bool& answer : answers) EXPECT_FALSE(answer) << "row " << &answer - answers;
  EXPECT_STREQ(ids[0], "untouched");
  EXPECT_TRUE(m.GetRootChannelTypes(nullptr, 0));
}

}  // namespace
