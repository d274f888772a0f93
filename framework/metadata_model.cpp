// What the model says about itself, and the few things that the host simply stores in it.
#include "framework/metadata_model.h"

#include <algorithm>

#include "framework/host_fields.h"
#include "framework/lent_arrays.h"

using SysUtils::ScopedLock;

namespace {

// The first descriptor with that type id, or null.
template <class Descriptor>
const Descriptor* Find(const std::vector<Descriptor>& descriptors, std::string Descriptor::*id,
                       const char* typeId) {
  if (!typeId) return nullptr;
  const auto found = std::ranges::find(descriptors, std::string_view(typeId), id);
  return found == descriptors.end() ? nullptr : &*found;
}

void FillTypeId(TypeIdEntry& entry, const std::string& typeId) { FillText(entry, typeId); }

void FillChannelType(ChannelTypeInfo& info, const ChannelTypeDesc& type) {
  FillText(info.id, type.id);
  FillText(info.name, type.name);
  FillText(info.description, type.description);
  info.maxCount = type.maxCount;
  info.number2 = type.number2;
}

void FillItem(ExtraItemAInfo& info, const ExtraItemA& item) {
  info.number1 = item.number1;
  info.number2 = item.number2;
  FillText(info.text1, item.text1);
  FillText(info.text2, item.text2);
}

void FillItem(ExtraItemBInfo& info, const ExtraItemB& item) {
  FillText(info.text1, item.text1);
  FillText(info.text2, item.text2);
  FillText(info.text3, item.text3);
  info.number = item.number;
}

template <class Info, class Item>
void DescribeItems(Info*& records, std::uint32_t& count, const std::vector<Item>& items) {
  if (items.empty()) return;
  records = new Info[items.size()]();
  count = items.size();
  for (std::size_t i = 0; i < count; ++i) FillItem(records[i], items[i]);
}

void FillExtra(ChannelTypeExtraInfo& info, const ChannelTypeExtraDesc& extra) {
  FillText(info.name, extra.name);
  info.value1 = extra.value1;
  info.value2 = extra.value2;
  DescribeItems(info.itemsA, info.itemACount, extra.itemsA);
  DescribeItems(info.itemsB, info.itemBCount, extra.itemsB);
}

}  // namespace

bool CMetadataModelBase1::GetModelInfo(ModelInfo* info) { return Give(info, m_modelInfo); }

bool CMetadataModelBase1::GetModelNumber(u32* number) { return Give(number, m_modelNumber); }

bool CMetadataModelBase1::GetRootChannelTypeCount(u32* count) {
  return Give(count, m_rootChannelTypes.size());
}

bool CMetadataModelBase1::GetRootChannelTypes(TypeIdEntry* typeIds, u32 n) {
  return GiveList(typeIds, n, m_rootChannelTypes, FillTypeId);
}

bool CMetadataModelBase1::GetChannelTypeCount(u32* count) {
  return Give(count, m_channelTypes.size());
}

bool CMetadataModelBase1::GetChannelTypes(ChannelTypeInfo* types, u32 n) {
  return GiveList(types, n, m_channelTypes, FillChannelType);
}

bool CMetadataModelBase1::GetChildChannelTypeCount(const char* typeId, u32* count) {
  if (!typeId || !Give(count, 0)) return false;
  // Here the last match counts, in GetChildChannelTypes the first: hosts may rely on both.
  for (const ChannelTypeDesc& type : m_channelTypes) {
    if (type.id == typeId) *count = type.childTypes.size();
  }
  return true;
}

bool CMetadataModelBase1::GetChildChannelTypes(const char* typeId, TypeIdEntry* typeIds, u32 n) {
  const ChannelTypeDesc* type = Find(m_channelTypes, &ChannelTypeDesc::id, typeId);
  return type && GiveList(typeIds, n, type->childTypes, FillTypeId);
}

bool CMetadataModelBase1::CheckChannelCount(u32 n, const char* typeId) {
  const ChannelTypeDesc* type = Find(m_channelTypes, &ChannelTypeDesc::id, typeId);
  return typeId && n <= (type ? type->maxCount : 0);
}

bool CMetadataModelBase1::GetChannelTypeExtras(ChannelTypeExtraInfo** extras, u32* count) {
  return Lend(extras, count, [&](ChannelTypeExtraInfo*& records, u32& n) {
    if (m_channelTypeExtras.empty()) return false;
    records = new ChannelTypeExtraInfo[m_channelTypeExtras.size()]();
    n = m_channelTypeExtras.size();
    return GiveList(records, n, m_channelTypeExtras, FillExtra);
  });
}

bool CMetadataModelBase1::ReleaseChannelTypeExtras(ChannelTypeExtraInfo** extras, u32 count) {
  return TakeBack(extras, count, m_channelTypeExtras.size());
}

bool CMetadataModelBase1::GetEventCodeCount(const char* typeId, u32* count) {
  const EventCodeList* list = Find(m_eventCodes, &EventCodeList::typeId, typeId);
  return Give(count, list ? list->codes.size() : 0) && list;
}

bool CMetadataModelBase1::GetEventCodes(const char* typeId, u32* codes, u32 n) {
  const EventCodeList* list = Find(m_eventCodes, &EventCodeList::typeId, typeId);
  return list && GiveList(codes, n, list->codes, [](u32& out, u32 code) { out = code; });
}

bool CMetadataModelBase1::GetModelText(char text[257]) { return GiveText(text, 257, m_modelText); }

bool CMetadataModelBase1::GetModelText2(char text[257]) {
  return GiveText(text, 257, m_modelText2);
}

bool CMetadataModelBase1::GetConnectionKind(char kind[257]) {
  return GiveText(kind, 257, m_connectionKind);
}

bool CMetadataModelBase1::GetConnectionState(u32* state) {
  return Give(state, static_cast<u32>(m_connectionState.load()));
}

bool CMetadataModelBase1::GetModelId(u64* id) { return Give(id, m_modelId); }

bool CMetadataModelBase1::SetModelId(u64 id) {
  m_modelId = id;
  return true;
}

bool CMetadataModelBase1::GetHostFlag(u8* flag) { return Give(flag, m_hostFlag); }

bool CMetadataModelBase1::SetHostFlag(u8 flag) {
  m_hostFlag = flag;
  return true;
}

bool CMetadataModelBase1::SetDataCallback(DataCallback callback, void* context) {
  ScopedLock lock(&m_callbackLock);
  m_dataCallback = callback;
  m_dataContext = context;
  return true;
}

bool CMetadataModelBase1::SetEventCallback(EventCallback callback, void* context) {
  ScopedLock lock(&m_callbackLock);
  m_eventCallback = callback;
  m_eventContext = context;
  return true;
}

std::pair<DataCallback, void*> CMetadataModelBase1::GetDataCallback() {
  ScopedLock lock(&m_callbackLock);
  return {m_dataCallback, m_dataContext};
}

void CMetadataModelBase1::SendEvent(u32 code) {
  m_callbackLock.Lock();
  const EventCallback callback = m_eventCallback;
  void* const context = m_eventContext;
  m_callbackLock.Unlock();
  if (!callback) return;
  SysUtils::Contain("the event callback", [&] { callback(m_modelId, code, context); });
}
