// Describing the properties to the host, and exchanging their values with it.
#include "framework/host_fields.h"
#include "framework/lent_arrays.h"
#include "framework/metadata_model.h"
#include "framework/properties/check_box.h"
#include "framework/properties/choice_properties.h"
#include "framework/properties/number_properties.h"
#include "framework/properties/text_properties.h"

namespace {

// Turns property objects into plain records for the host, and the host's values back into property
// values. A description consists of heap blocks: an array of records, a block for each record that
// fits its kind, and for choices an array of items, lent until the matching release. Values travel
// as pairs matched by exact name, and a name that no property has counts as accepted. Channel
// types have their own sets, which supply default and replacement values.
// ValidateChannelPropertyValues and GetChannelPropertyValues take no lock and count on the caller
// to hold the model's.
NameValuePair CurrentValue(const CMetadataProperty& property) {
  NameValuePair pair;
  const PropertyKind kind = property.GetType();
  // A text over its maximum is still this property's value; GetNameValue would leave it out.
  if (!property.GetNameValue(pair) &&
      (kind == PropertyKind::LineEdit || kind == PropertyKind::TextEdit)) {
    property.FillValue(pair);
  }
  return pair;
}

// The void pointer loses the record's type, so whoever frees it has to go by PropertyInfo::kind.
// Any value but 0 becomes 1.
void* NewBlock(const CPropertyCheckBox& box) { return new CheckBoxInfo{box.GetValue() != 0}; }

void* NewBlock(const CPropertyLineEdit& edit) {
  LineEditInfo info{
      edit.GetMaxLength(), edit.GetEditOption(), {}, edit.GetDigitsOnly(), edit.GetEditOption2()};
  // The record is filled on the stack and copied to the heap last, so a failure in GetText leaks
  // nothing.
  FillText(info.text, edit.GetText());
  return new LineEditInfo(info);
}

void* NewBlock(const CPropTextEdit& edit) {
  TextEditInfo info{edit.GetMaxLength(), {}};
  FillText(info.text, edit.GetText());
  return new TextEditInfo(info);
}

void* NewBlock(const CChoiceProperty& choice) {
  std::vector<NameValuePair> items;
  choice.GetItems(items);
  // The unique_ptr frees the record if allocating the items fails; release gives it up only when
  // it is complete.
  auto info = std::make_unique<ChoiceInfo>();
  FillText(info->selectedKey, choice.GetSelected());
  info->items = new ChoiceItemInfo[items.size()];
  info->itemCount = items.size();
  for (std::size_t i = 0; i < items.size(); ++i) {
    // In the pair the key comes first and the label second, the reverse of the field order in
    // ChoiceItemInfo.
    FillText(info->items[i].key, items[i].first);
    FillText(info->items[i].label, items[i].second);
  }
  return info.release();
}

void* NewBlock(const CPropertySlider& slider) {
  return new SliderInfo{slider.GetValue(), slider.GetMax(), slider.GetMin(), slider.GetStep(),
                        slider.GetExtra()};
}

void* NewBlock(const CPropertySpinBox& box) {
  return new SpinBoxInfo{box.GetValue(), box.GetMax(), box.GetMin(), box.GetStep()};
}

// The casts are unchecked, so GetType has to match the object's real class. A kind outside the
// list gets a null block.
void* NewBlockOfKind(const CMetadataProperty& property) {
  switch (property.GetType()) {
    case PropertyKind::CheckBox:
      return NewBlock(static_cast<const CPropertyCheckBox&>(property));
    case PropertyKind::LineEdit:
      return NewBlock(static_cast<const CPropertyLineEdit&>(property));
    case PropertyKind::ComboBox:
    case PropertyKind::Radio:
      return NewBlock(static_cast<const CChoiceProperty&>(property));
    case PropertyKind::Slider:
      return NewBlock(static_cast<const CPropertySlider&>(property));
    case PropertyKind::SpinBox:
      return NewBlock(static_cast<const CPropertySpinBox&>(property));
    case PropertyKind::TextEdit:
      return NewBlock(static_cast<const CPropTextEdit&>(property));
  }
  return nullptr;
}

// Applies `accepts` to every property of that name, and answers whether all of them did accept.
template <class Accepts>
bool AllNamed(const CMetadataModelBase1::PropertySet& properties, const std::string& name,
              Accepts accepts) {
  bool all = true;
  for (const auto& property : properties) {
    // The operator &= does not short-circuit, so the properties after a refusing one are still
    // tried. Without a match the answer stays true.
    if (property->GetName() == name) all &= accepts(*property);
  }
  return all;
}

}  // namespace

void CMetadataModelBase1::FillPropertyInfo(PropertyInfo& info, const CMetadataProperty& property) {
  FillText(info.key, property.GetName());
  FillText(info.label, property.GetLabel());
  info.flag = property.GetFlag();
  info.kind = property.GetType();
  info.block = NewBlockOfKind(property);
}

void CMetadataModelBase1::DescribeProperties(PropertyInfo*& records, u32& count,
                                             const PropertySet& properties) {
  // The parentheses zero the records, and both results are set before the filling starts. If a
  // block cannot be allocated halfway, the caller already has the array and its count, with null
  // blocks in the records not yet reached.
  records = new PropertyInfo[properties.size()]();
  count = properties.size();
  for (u32 i = 0; i < count; ++i) FillPropertyInfo(records[i], *properties[i]);
}

bool CMetadataModelBase1::GetModelProperties(PropertyInfo** properties, u32* count) {
  SysUtils::ScopedLock lock(&m_modelLock);
  return Lend(properties, count, [&](PropertyInfo*& records, u32& n) {
    DescribeProperties(records, n, m_modelProperties);
    return true;
  });
}

bool CMetadataModelBase1::ReleaseModelProperties(PropertyInfo** properties, u32 count) {
  return WithModelLock([&] { return TakeBack(properties, count, m_modelProperties.size()); });
}

bool CMetadataModelBase1::GetChannelProperties(PropertyGroupInfo** groups, u32* count) {
  SysUtils::ScopedLock lock(&m_modelLock);
  return Lend(groups, count, [&](PropertyGroupInfo*& records, u32& n) {
    records = new PropertyGroupInfo[m_channelProperties.size()]();
    for (const auto& [channelType, properties] : m_channelProperties) {
      // Counted before it is filled, so a group that fails halfway lies within n. The loop relies
      // on n being 0 at the start.
      PropertyGroupInfo& group = records[n++];
      FillText(group.channelType, channelType);
      DescribeProperties(group.properties, group.count, properties);
    }
    return true;
  });
}

bool CMetadataModelBase1::ReleaseChannelProperties(PropertyGroupInfo** groups, u32 count) {
  return WithModelLock([&] { return TakeBack(groups, count, m_channelProperties.size()); });
}

bool CMetadataModelBase1::GetModelPropertyCount(u32* count) {
  return Give(count, m_modelProperties.size());
}

bool CMetadataModelBase1::GetModelPropertyValues(NameValueInfo* values) {
  return WithModelLock([&] {
    // The host passes no size, so its array needs room for as many records as
    // GetModelPropertyCount reports.
    return GiveList(values, m_modelProperties.size(), m_modelProperties,
                    [](NameValueInfo& record, const auto& property) {
                      FillNameValue(record, CurrentValue(*property));
                    });
  });
}

bool CMetadataModelBase1::SetModelPropertyValues(const NameValueInfo* values, u32 n) {
  if (n > 0 && !values) return false;
  return WithModelLock([&] {
    bool all = true;
    for (const NameValueInfo& record : std::span(values, n)) {
      const NameValuePair pair = ReadNameValue(record);
      // Each value is stored at once and nothing is undone: when the second of three is refused,
      // the first and third stay and the answer is false.
      all &= AllNamed(m_modelProperties, pair.first,
                      [&](CMetadataProperty& property) { return property.SetNameValue(pair); });
    }
    return all;
  });
}

bool CMetadataModelBase1::ValidateModelPropertyValues(std::vector<NameValuePair> values) {
  return WithModelLock([&] {
    // Stopping at the first refused pair loses nothing, as validation changes no property here.
    return std::ranges::all_of(values, [&](const NameValuePair& pair) {
      return AllNamed(m_modelProperties, pair.first, [&](const CMetadataProperty& property) {
        return property.ValidateNameValue(pair);
      });
    });
  });
}

bool CMetadataModelBase1::ValidateChannelPropertyValues(const std::string& channelType,
                                                        std::vector<NameValuePair>& values) {
  // An unknown type gives an empty set, so its values are all accepted and left as they are.
  const PropertySet& properties = FindChannelProperties(channelType);
  bool all = true;
  for (NameValuePair& pair : values) {
    all &= AllNamed(properties, pair.first, [&](const CMetadataProperty& property) {
      const bool valid = property.ValidateNameValue(pair);
      // The result was taken before this repair, so the caller learns of the refusal although the
      // pair now holds the property's own value.
      if (!valid) property.FillValue(pair);
      return valid;
    });
  }
  return all;
}

void CMetadataModelBase1::GetChannelPropertyValues(const std::string& channelType,
                                                   std::vector<NameValuePair>& values) {
  // Appends to what the vector already holds, one pair for each property in the set's order.
  for (const auto& property : FindChannelProperties(channelType)) {
    values.push_back(CurrentValue(*property));
  }
}

const CMetadataModelBase1::PropertySet& CMetadataModelBase1::FindChannelProperties(
    const std::string& channelType) const {
  // The function returns a reference, so the empty set has to outlive the call. A reference to a
  // found set lasts only as long as its entry in m_channelProperties.
  static const PropertySet none;
  const auto found = m_channelProperties.find(channelType);
  return found == m_channelProperties.end() ? none : found->second;
}
