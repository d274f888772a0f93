#include <gtest/gtest.h>

#include <memory>

#include "framework/properties/check_box.h"
#include "framework/properties/choice_properties.h"
#include "framework/properties/server_properties.h"

namespace {

std::string ValueOf(const CMetadataProperty& property) {
  NameValuePair pair;
  property.FillValue(pair);
  return pair.second;
}

struct Accepted {
  std::string text;
  std::string stored = text;
};

void ExpectRule(CMetadataProperty&& property, const std::vector<Accepted>& accepted,
                const std::vector<std::string>& rejected) {
  for (const auto& [text, stored] : accepted) {
    EXPECT_TRUE(property.SetNameValue({"any name", text})) << text;
    EXPECT_EQ(ValueOf(property), stored);
  }
  for (const std::string& text : rejected) {
    EXPECT_FALSE(property.SetNameValue({"any name", text})) << text;
    EXPECT_EQ(ValueOf(property), accepted.back().stored);
  }
}

template <class Property>
Property WithRange(std::int64_t min, std::int64_t max) {
  Property property;
  property.SetMin(min);
  property.SetMax(max);
  return property;
}

CPropertyLineEdit WithDigitsOnly(std::uint32_t digitsOnly) {
  CPropertyLineEdit edit;
  edit.SetDigitsOnly(digitsOnly);
  return edit;
}

template <class Choice>
Choice WithItems() {
  Choice choice;
  choice.SetItems({{"a", "A"}, {"b", "B"}});
  return choice;
}

TEST(Property, TextRules) {
  ExpectRule(CPropertyCheckBox(), {{"false"}, {"true"}}, {"TRUE", "1", "", "true "});
  ExpectRule(CPropServerHost(), {{std::string(128, 'x')}}, {std::string(129, 'x')});
  ExpectRule(WithDigitsOnly(1), {{""}, {"0123"}}, {"12a", "-1"});
  ExpectRule(WithDigitsOnly(2), {{"12a"}}, {});
  ExpectRule(CPropTextEdit(), {{std::string(300, 'x')}}, {});
  ExpectRule(WithItems<CPropertyComboBox>(), {{"b"}}, {"x", "B", ""});
  ExpectRule(WithItems<CPropertyRadio>(), {{"b"}}, {"x"});
}

TEST(Property, NumberRules) {
  ExpectRule(CPropertySlider(), {{"100"}, {"abc", "0"}, {" +7.5", "7"}},
             {"101", "-1", "4294967296", "18446744073709551616"});
  ExpectRule(CPropertySpinBox(), {{"100"}, {"150xyz", "150"}}, {"abc", "", "99", "4294967446"});
  ExpectRule(WithRange<CPropertySpinBox>(INT64_MIN, INT64_MAX), {{"-2147483648"}, {"2147483647"}},
             {"2147483648", "-2147483649"});
  ExpectRule(WithRange<CPropServerPort>(1024, 65535), {{"8000"}}, {"80"});
  ExpectRule(WithRange<CPropServerPort>(-5, 70000), {{"1"}, {"65535"}}, {"0", "65536"});
}

TEST(Property, AddressRule) {
  ExpectRule(CPropServerIP(),
             {{"localhost"}, {"LOCALHOST"}, {"Localhost"}, {"0.0.0.255"}, {"1.2.3.4:80"}},
             {"LocalHost", "1.2.3", "1.2.3.", "1.2.256.4", "1.2.3.4294967297", "1.2.3.-4294967295",
              "1,2,3,4", std::string("1.2.3.4").append(128, ' ')});
}

TEST(Property, AnInvalidValueIsReportedWithItsPlaceholder) {
  CPropTextEdit tooLong;
  tooLong.SetText(std::string(257, 'x'));
  CPropertyComboBox combo;
  CPropertyRadio radio;
  auto spinBox = WithRange<CPropertySpinBox>(10, 20);
  spinBox.SetValue(21);
  const std::pair<CMetadataProperty*, std::string> cases[] = {
      {&tooLong, "untouched"}, {&combo, "0"}, {&radio, ""}, {&spinBox, "0"}};
  for (const auto& [property, placeholder] : cases) {
    property->SetName("key");
    NameValuePair pair{"", "untouched"};
    EXPECT_FALSE(property->GetNameValue(pair));
    EXPECT_EQ(pair, NameValuePair("key", placeholder));
  }
}

TEST(Property, ChoicesDifferInWhatAnUnknownKeyDoes) {
  auto combo = WithItems<CPropertyComboBox>();
  auto radio = WithItems<CPropertyRadio>();
  EXPECT_TRUE(combo.SetSelected("b") && radio.SetSelected("b"));
  EXPECT_FALSE(combo.SetSelected("x") || radio.SetSelected("x"));
  EXPECT_EQ(combo.GetSelected(), "a");
  EXPECT_EQ(radio.GetSelected(), "b");

  EXPECT_FALSE(radio.SetItems({{"c", "1"}, {"c", "2"}}));
  EXPECT_EQ(radio.GetSelected(), "b");
  EXPECT_TRUE(radio.SetItems({}));
  EXPECT_EQ(radio.GetSelected(), "");
  EXPECT_EQ(ValueOf(radio), "b");
}

TEST(Property, TheCloneOfAServerPropertyIsOfItsKindClass) {
  CPropServerIP address;
  address.SetName("key");
  address.SetText("1.2.3.4");
  const std::unique_ptr<CMetadataProperty> clone(address.Clone());
  EXPECT_EQ(clone->GetType(), PropertyKind::LineEdit);
  EXPECT_EQ(clone->GetName(), "key");
  EXPECT_EQ(ValueOf(*clone), "1.2.3.4");
  EXPECT_TRUE(clone->ValidateNameValue({"", "no address"}));
}

}  // namespace
