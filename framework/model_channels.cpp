// The channel tree.
#include <algorithm>
#include <cinttypes>
#include <cstdio>

#include "framework/host_fields.h"
#include "framework/metadata_model.h"

namespace {

using ChannelList = std::vector<CMetadataChannel>;

// Keeps a tree of channels for the host, in which the model has the top-level list and each
// channel a list of its children. An operation takes the model lock, turns a parent id into a list
// or searches the tree for a channel id, and works through the pointer that it finds. These
// pointers lead into vectors, so they last only until a list grows or shrinks. The attribute
// operations look at the top level alone.
CMetadataChannel* FindInList(ChannelList* list, std::uint64_t id) {
  if (!list) return nullptr;
  const auto found = std::ranges::find(*list, id, &CMetadataChannel::GetId);
  return found == list->end() ? nullptr : &*found;
}

// Depth first, each channel before its children.
CMetadataChannel* FindInTree(ChannelList& list, std::uint64_t id) {
  for (CMetadataChannel& channel : list) {
    if (channel.GetId() == id) return &channel;
    // A branch is searched to its end before the next sibling: if channel 1 has a child 5 and a
    // sibling 5 follows it, the child is found.
    if (CMetadataChannel* below = FindInTree(channel.GetChildren(), id)) return below;
  }
  return nullptr;
}

CMetadataChannel* At(ChannelList* list, std::uint32_t index) {
  return list && index < list->size() ? &(*list)[index] : nullptr;
}

}  // namespace

// The model's id is compared first, so a channel that shares it cannot be reached as a parent.
// FindInList and At both accept the null for an unknown parent.
ChannelList* CMetadataModelBase1::FindChannelList(u64 parentId) {
  if (parentId == m_modelId) return &m_channels;
  CMetadataChannel* parent = FindInTree(m_channels, parentId);
  return parent ? &parent->GetChildren() : nullptr;
}

bool CMetadataModelBase1::GetChannelCount(u64 parentId, u32* count) {
  return WithModelLock([&] {
    const ChannelList* list = FindChannelList(parentId);
    // Give stands before the list test, so an unknown parent still puts 0 in the count while the
    // answer is false.
    return Give(count, list ? list->size() : 0) && list;
  });
}

bool CMetadataModelBase1::GetChannelIndex(u64 parentId, u64 channelId, u32* index) {
  return WithModelLock([&] {
    ChannelList* list = FindChannelList(parentId);
    const CMetadataChannel* channel = FindInList(list, channelId);
    // A vector is contiguous, so the distance from its start is the index: the third channel gives
    // 2. Without a channel or a list the subtraction is not reached.
    return channel && Give(index, channel - list->data());
  });
}

bool CMetadataModelBase1::GetChannelId(u64 parentId, u32 index, u64* id) {
  return WithModelLock([&] {
    const CMetadataChannel* channel = At(FindChannelList(parentId), index);
    return channel && Give(id, channel->GetId());
  });
}

bool CMetadataModelBase1::SetChannelId(u64 parentId, u32 index, u64 id) {
  return WithModelLock([&] {
    CMetadataChannel* channel = At(FindChannelList(parentId), index);
    return channel && channel->SetId(id);
  });
}

bool CMetadataModelBase1::GetChannelName(u64 channelId, char name[65]) {
  return WithModelLock([&] {
    const CMetadataChannel* channel = FindInTree(m_channels, channelId);
    return channel && GiveText(name, 65, channel->GetName());
  });
}

bool CMetadataModelBase1::SetChannelName(u64 channelId, const char* name) {
  return WithModelLock([&] {
    CMetadataChannel* channel = FindInTree(m_channels, channelId);
    return channel && name && channel->SetName(name);
  });
}

bool CMetadataModelBase1::GetChannelEnabled(u64 channelId, u8* enabled) {
  return WithModelLock([&] {
    const CMetadataChannel* channel = FindInTree(m_channels, channelId);
    return channel && channel->GetEnabled(enabled);
  });
}

bool CMetadataModelBase1::SetChannelEnabled(u64 channelId, u8 enabled) {
  return WithModelLock([&] {
    CMetadataChannel* channel = FindInTree(m_channels, channelId);
    return channel && channel->SetEnabled(enabled);
  });
}

bool CMetadataModelBase1::AddChannel(u64 parentId, u64 channelId, const char* name) {
  return WithModelLock([&] {
    ChannelList* list = FindChannelList(parentId);
    if (!list || !name) return false;
    // Only siblings are compared; the same id under another parent does not stop the addition.
    if (FindInList(list, channelId)) {
      std::printf("[TQR Channel] CID: [%" PRIX64 "] already exists\n", channelId);
      return true;
    }

    std::vector<NameValuePair> attributes;
    // A name that matches no channel type adds no pairs, and the channel starts without
    // attributes.
    GetChannelPropertyValues(name, attributes);
    CMetadataChannel channel;
    channel.SetId(channelId);
    channel.SetName(name);
    channel.SetAttributes(attributes);
    list->push_back(std::move(channel));
    std::printf("[TQR Channel]:[%" PRIX64 "] CID: [%" PRIX64 "] Size:[%u]\n", parentId, channelId,
                static_cast<unsigned>(list->size()));
    return true;
  });
}

bool CMetadataModelBase1::RemoveChannel(u64 parentId, u64 channelId) {
  return WithModelLock([&] {
    ChannelList* list = FindChannelList(parentId);
    const CMetadataChannel* channel = FindInList(list, channelId);
    // erase needs an iterator, so the pointer becomes an offset first. Afterwards it is only
    // compared with null, as its channel is gone.
    if (channel) list->erase(list->begin() + (channel - list->data()));
    return channel != nullptr;
  });
}

bool CMetadataModelBase1::GetChannelAttributeCount(u64 channelId, u32* count) {
  return WithModelLock([&] {
    // Zero is written first, so an id that no top-level channel has answers true with a count of
    // 0.
    if (!Give(count, 0)) return false;
    // Here the last match counts, in GetChannelAttributes the first: hosts may rely on both.
    for (const CMetadataChannel& channel : m_channels) {
      if (channel.GetId() == channelId) *count = channel.Attributes().size();
    }
    return true;
  });
}

bool CMetadataModelBase1::GetChannelAttributes(u64 channelId, NameValueInfo* attributes, u32 n) {
  return WithModelLock([&] {
    const CMetadataChannel* channel = FindInList(&m_channels, channelId);
    return channel && GiveList(attributes, n, channel->Attributes(), FillNameValue);
  });
}

bool CMetadataModelBase1::SetChannelAttributes(u64 channelId, const NameValueInfo* attributes,
                                               u32 n) {
  // Null is allowed when n is 0, which empties the channel's attributes.
  if (n > 0 && !attributes) return false;
  return WithModelLock([&] {
    std::vector<NameValuePair> pairs(n);
    std::transform(attributes, attributes + n, pairs.begin(), ReadNameValue);
    bool all = true;
    for (CMetadataChannel& channel : m_channels) {
      if (channel.GetId() != channelId) continue;
      // Refused values are replaced inside pairs, so this has to run before SetAttributes.
      all &= ValidateChannelPropertyValues(channel.GetName(), pairs);
      channel.SetAttributes(pairs);
    }
    return all;
  });
}
