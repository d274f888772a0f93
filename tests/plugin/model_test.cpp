// The model on its own, without a server.
#include <gtest/gtest.h>

#include <span>
#include <sstream>

#include "framework/properties/check_box.h"
#include "plugin/kovra_model.h"
#include "plugin/list_file.h"
#include "tests/plugin/host.h"

namespace {

// A model's properties as "key|label|details" lines.
std::string Describe(const PropertyInfo* properties, std::uint32_t count) {
  std::ostringstream out;
  for (const PropertyInfo& info : std::span(properties, count)) {
    out << info.key << '|' << info.label << '|';
    if (info.kind == PropertyKind::LineEdit) {
      const auto& edit = *static_cast<const LineEditInfo*>(info.block);
      out << edit.text << ' ' << edit.maxLength << ' ' << edit.editOption << edit.digitsOnly;
    } else if (info.kind == PropertyKind::SpinBox) {
      const auto& box = *static_cast<const SpinBoxInfo*>(info.block);
      out << box.value << ' ' << box.min << '-' << box.max << '/' << box.step;
    } else if (info.kind == PropertyKind::ComboBox) {
      const auto& choice = *static_cast<const ChoiceInfo*>(info.block);
      out << choice.selectedKey;
      for (const auto& item : std::span(choice.items, choice.itemCount)) {
        out << ' ' << item.key << '=' << item.label;
      }
    }
    out << '\n';
  }
  return out.str();
}

TEST(Model, HasItsIdentity) {
  CMetadataModelKovra model;
  ModelInfo info;
  model.GetModelInfo(&info);
  EXPECT_STREQ(info.typeId, "ID_KOVRA");
  EXPECT_STREQ(info.version, "2.3.0.5");
  for (const char* text : {+info.text1, +info.text2, +info.text3, +info.text4, +info.text5,
                           +info.text6, +info.text7}) {
    EXPECT_STREQ(text, "Kovra");
  }
  char kind[257];
  model.GetConnectionKind(kind);
  EXPECT_STREQ(kind, "QV-CONNECTION");

  TypeIdEntry root;
  ChannelTypeInfo type;
  std::uint32_t count = 0, codes[4];
  ChannelTypeExtraInfo* extras = nullptr;
  ASSERT_TRUE(model.GetRootChannelTypes(&root, 1) && model.GetChannelTypes(&type, 1) &&
              model.GetEventCodes("ID_KOVRA", codes, 2) &&
              model.GetEventCodes("ID_KOVRA_CH", codes + 2, 2) &&
              model.GetChannelTypeExtras(&extras, &count));
  for (const char* id : {+root, +type.id, +extras->name}) EXPECT_STREQ(id, "ID_KOVRA_CH");
  EXPECT_EQ(std::tie(type.maxCount, type.number2, extras->value1, extras->value2),
            std::tuple(64u, 1u, 0u, 10u));
  EXPECT_EQ(std::vector(codes, codes + 4), (std::vector{3600u, 3601u, 3902u, 3903u}));
  model.ReleaseChannelTypeExtras(&extras, count);
}

TEST(Model, HasSixSettings) {
  CMetadataModelKovra model;
  PropertyInfo* properties = nullptr;
  PropertyGroupInfo* groups = nullptr;
  std::uint32_t count = 0, groupCount = 0;
  ASSERT_TRUE(model.GetModelProperties(&properties, &count) &&
              model.GetChannelProperties(&groups, &groupCount));
  EXPECT_EQ(Describe(properties, count) + Describe(groups->properties, groups->count),
            "ModelKovraServerIP|Server IP|127.0.0.1 64 00\n"
            "ModelKovraServerPort|Server HTTP Port|8000 1024-65535/1\n"
            "ModelKovraBlacklist|Blacklist File|blacklist.txt 255 00\n"
            "ModelKovraWhitelist|Whitelist File|whitelist.txt 255 00\n"
            "ModelKovraChannelName|Channel ID|Source1 255 00\n"
            "ModelKovraFilterMode|Filter|KovraFilterModeAll KovraFilterModeAll=All "
            "KovraFilterModeIdentificationOnly=Identification Only "
            "KovraFilterModeDetentionOnly=Detention Only\n");
  model.ReleaseModelProperties(&properties, count);
  model.ReleaseChannelProperties(&groups, groupCount);
}

TEST(Model, DoesNotConnectWithAPropertyOfTheWrongClass) {
  struct Tampered : CMetadataModelKovra {
    Tampered() {
      m_modelProperties.push_back(std::make_unique<CPropertyCheckBox>());
      m_modelProperties.back()->SetName("ModelKovraWhitelist");
    }
  } model;
  EXPECT_FALSE(model.OnConnect());
}

TEST(Model, DispatchesOnlyWhatIsComplete) {
  CMetadataModelKovra model;
  Host host(&model);
  const NameValueInfo onlyFilter = {"ModelKovraFilterMode", "KovraFilterModeAll"};
  const NameValueInfo onlyCamera = {"ModelKovraChannelName", ""};
  host.AddChannel(1);
  host.AddChannel(2);
  model.SetChannelAttributes(1, &onlyFilter, 1);
  model.SetChannelAttributes(2, &onlyCamera, 1);

  for (const char* text : {"", "0Alarm Id=1\r\n", "0x=Camera Id=\r\n", "1Camera Id=\r\n"}) {
    model.OnMetadataText(text, 0);
  }
  EXPECT_EQ(host.Messages(), std::vector<std::string>{
                                 "1:<TRANSACTION_START>\r\nCamera Id=\r\n<TRANSACTION_END>\r\n"});

  model.SetDataCallback([](auto...) { ADD_FAILURE() << "called without a context"; }, nullptr);
  model.OnMetadataText("1Camera Id=\r\n", 0);
}

TEST(Model, AListNameStaysInItsFolder) {
  const ListFolder folder;
  for (const char* name : {"a..b", "sub/in", "../out"}) ListFolder::Write(name, "x\r\ny\rz");
  for (const char* name : {"a..b", "sub/in", "sub\\in", "./sub/../a..b"}) {
    EXPECT_EQ(ReadListFile(name), "x\ny\rz") << name;
  }
  const std::string absolute = std::filesystem::absolute("PluginPack/out").string();
  for (const char* name : {"../out", "..\\out", "sub/../../out", "./../out", "sub//../../out",
                           "../MetadataModelKovra/a..b", absolute.c_str(), "sub", "", "missing"}) {
    EXPECT_EQ(ReadListFile(name), "") << name;
  }
}

}  // namespace
