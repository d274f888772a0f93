// The contract between a host and a metadata model. It needs only the standard library and can be
// handed to a host's author as it is.
//
// Throughout:
//  - A host may call any operation from any of its threads, but none while it destroys the model.
//  - An operation answers false when it fails, when a pointer that it needs is null, and when n is
//    above the count that the matching count operation reports.
//  - Text fields are NUL-terminated, and a longer text is cut to fit. Texts are compared exactly.
//  - The order of the operations is their slot order, which hosts rely on.
#pragma once

#include <cstddef>
#include <cstdint>

using TypeIdEntry = char[65];

enum class ConnectionState : std::uint32_t { Disconnected = 0, Connected = 1, Connecting = 2 };

enum class PropertyKind : std::uint32_t {
  CheckBox = 0,
  LineEdit = 1,
  ComboBox = 2,
  Slider = 3,
  Radio = 4,
  SpinBox = 5,
  TextEdit = 6
};

inline constexpr std::uint32_t EVENT_CONNECTION_LOST = 3600;
inline constexpr std::uint32_t EVENT_CONNECTION_RESTORE = 3601;

// The callbacks run on the model's own threads, with no lock held. They may call the model, but it
// will not wait for itself: in a callback, Connect and Disconnect do not wait, and the model can
// be neither uninitialized nor destroyed. The same holds once Windows has ended the threads of an
// exiting process, for a model that is still initialized. Do not stop a model from DllMain at any
// other time: no thread can end there.
//
// A callback must not throw. An exception from code that Microsoft's compiler built cannot be
// caught here, and ends the process.
//
// `text` is NUL-terminated and valid during the call; `length` leaves the NUL out.
using DataCallback = void (*)(std::uint64_t modelId, std::uint64_t channelId, const char* text,
                              std::uint32_t length, void* context);
using EventCallback = void (*)(std::uint64_t modelId, std::uint32_t eventCode, void* context);

struct ModelInfo {
  char typeId[65];
  char version[33];
  char text1[65];
  char text2[257];
  char text3[65];
  char text4[65];
  char text5[65];
  char text6[65];
  char text7[257];
};
static_assert(sizeof(ModelInfo) == 937);

struct ChannelTypeInfo {
  char id[65];
  char name[65];
  char description[257];
  std::uint32_t maxCount;
  std::uint32_t number2;
};
static_assert(sizeof(ChannelTypeInfo) == 396 && offsetof(ChannelTypeInfo, maxCount) == 388);

struct NameValueInfo {
  char name[65];
  char value[257];
};
static_assert(sizeof(NameValueInfo) == 322);

struct PropertyInfo {
  char key[65];
  char label[65];
  std::uint8_t flag;
  PropertyKind kind;
  void* block;  // The record below that goes with `kind`.
};
static_assert(sizeof(PropertyInfo) == 144 && offsetof(PropertyInfo, block) == 136);

struct CheckBoxInfo {
  std::uint8_t value;
};
static_assert(sizeof(CheckBoxInfo) == 1);

struct LineEditInfo {
  std::uint32_t maxLength;
  std::uint32_t editOption;
  char text[257];
  std::uint32_t digitsOnly;
  std::uint32_t editOption2;
};
static_assert(sizeof(LineEditInfo) == 276 && offsetof(LineEditInfo, digitsOnly) == 268);

struct ChoiceItemInfo {
  char label[257];
  char key[65];
};
static_assert(sizeof(ChoiceItemInfo) == 322 && offsetof(ChoiceItemInfo, key) == 257);

// For ComboBox and Radio.
struct ChoiceInfo {
  char selectedKey[257];
  ChoiceItemInfo* items;
  std::uint32_t itemCount;
};
static_assert(sizeof(ChoiceInfo) == 280 && offsetof(ChoiceInfo, items) == 264);

struct SliderInfo {
  std::int64_t value;
  std::int64_t max;
  std::int64_t min;
  std::int64_t step;
  std::int64_t extra;
};
static_assert(sizeof(SliderInfo) == 40);

struct SpinBoxInfo {
  std::int64_t value;
  std::int64_t max;
  std::int64_t min;
  std::int64_t step;
};
static_assert(sizeof(SpinBoxInfo) == 32);

struct TextEditInfo {
  std::uint32_t maxLength;
  char text[257];
};
static_assert(sizeof(TextEditInfo) == 264);

struct PropertyGroupInfo {
  char channelType[65];
  PropertyInfo* properties;
  std::uint32_t count;
};
static_assert(sizeof(PropertyGroupInfo) == 88 && offsetof(PropertyGroupInfo, properties) == 72);

struct ExtraItemAInfo {
  std::uint32_t number1;
  std::uint32_t number2;
  char text1[65];
  char text2[65];
};
static_assert(sizeof(ExtraItemAInfo) == 140);

struct ExtraItemBInfo {
  char text1[65];
  char text2[65];
  char text3[65];
  std::uint32_t number;
};
static_assert(sizeof(ExtraItemBInfo) == 200);

struct ChannelTypeExtraInfo {
  char name[65];
  std::uint32_t value1;
  std::uint32_t value2;
  std::uint32_t itemACount;
  ExtraItemAInfo* itemsA;  // Null when there are none, as is itemsB.
  std::uint32_t itemBCount;
  ExtraItemBInfo* itemsB;
};
static_assert(sizeof(ChannelTypeExtraInfo) == 104 && offsetof(ChannelTypeExtraInfo, itemsA) == 80 &&
              offsetof(ChannelTypeExtraInfo, itemsB) == 96);

class IPluginModel1 {
 public:
  static constexpr unsigned kFreeMemory = 1;

  // Slot 0. Uninitializes and destroys the model, and frees it when kFreeMemory is set; answers the
  // address that it had. Where it may not, it only falls silent and answers null, and the library
  // can then no longer be unloaded.
  //
  // This is the shape of Microsoft's deleting destructor, so `delete model` arrives here from a
  // host that declares a virtual destructor in this place. GCC would give such a destructor two
  // slots and move all the others.
  virtual void* Destroy(unsigned flags) = 0;

  // Slots 1 and 2. Start and stop the model's worker. Uninitialize waits for the callbacks, and
  // until it returns the model counts as initialized. Then the model is disconnected, no callback
  // runs, and what was asked for before is forgotten.
  virtual bool Initialize() = 0;
  virtual bool Uninitialize() = 0;

  // Slots 3 to 10: what the model is, and which types of channel it has. A list is read in two
  // steps, its count and then its first n entries.
  virtual bool GetModelInfo(ModelInfo* info) = 0;
  virtual bool GetModelNumber(std::uint32_t* number) = 0;
  virtual bool GetRootChannelTypeCount(std::uint32_t* count) = 0;
  virtual bool GetRootChannelTypes(TypeIdEntry* typeIds, std::uint32_t n) = 0;
  virtual bool GetChannelTypeCount(std::uint32_t* count) = 0;
  virtual bool GetChannelTypes(ChannelTypeInfo* types, std::uint32_t n) = 0;
  virtual bool GetChildChannelTypeCount(const char* typeId, std::uint32_t* count) = 0;
  virtual bool GetChildChannelTypes(const char* typeId, TypeIdEntry* typeIds, std::uint32_t n) = 0;

  // Slots 11 to 13. The host gives the model its id, which the callbacks pass back.
  virtual bool GetModelId(std::uint64_t* id) = 0;
  virtual bool SetModelId(std::uint64_t id) = 0;
  virtual bool GetHostFlag(std::uint8_t* flag) = 0;

  // Slots 14 to 16. Queue a request for the worker. With `wait` they answer whether the state is
  // the wanted one once it has been served, or at once when the worker does not run. From Connect
  // until Disconnect, a model that is not connected tries again every ten seconds.
  virtual bool Connect(bool wait) = 0;
  virtual bool Disconnect(bool wait) = 0;
  virtual bool GetConnectionState(std::uint32_t* state) = 0;  // A ConnectionState.

  // Slots 17 to 24: the channel tree. As a parent, the model's id names the top level. Any other id
  // names the first channel that has it, depth first.
  virtual bool GetChannelCount(std::uint64_t parentId, std::uint32_t* count) = 0;
  virtual bool GetChannelIndex(std::uint64_t parentId, std::uint64_t channelId,
                               std::uint32_t* index) = 0;
  virtual bool GetChannelId(std::uint64_t parentId, std::uint32_t index, std::uint64_t* id) = 0;
  virtual bool SetChannelId(std::uint64_t parentId, std::uint32_t index, std::uint64_t id) = 0;
  virtual bool GetChannelName(std::uint64_t channelId, char name[65]) = 0;
  virtual bool SetChannelName(std::uint64_t channelId, const char* name) = 0;
  virtual bool GetChannelEnabled(std::uint64_t channelId, std::uint8_t* enabled) = 0;
  virtual bool SetChannelEnabled(std::uint64_t channelId, std::uint8_t enabled) = 0;

  // Slot 25. Whether the type allows n channels. AddChannel does not enforce it.
  virtual bool CheckChannelCount(std::uint32_t n, const char* typeId) = 0;
  // Slot 26. The name is also the channel's type, whose properties give it its attributes. An id
  // that the parent already has changes nothing and answers true.
  virtual bool AddChannel(std::uint64_t parentId, std::uint64_t channelId, const char* name) = 0;
  // Slot 27. Removes the channel with all below it.
  virtual bool RemoveChannel(std::uint64_t parentId, std::uint64_t channelId) = 0;

  // Slots 28 to 31. Lend the host a description of the model's properties, and of each channel
  // type's. Give it back with the same count; that sets the host's pointer to null.
  virtual bool GetModelProperties(PropertyInfo** properties, std::uint32_t* count) = 0;
  virtual bool ReleaseModelProperties(PropertyInfo** properties, std::uint32_t count) = 0;
  virtual bool GetChannelProperties(PropertyGroupInfo** groups, std::uint32_t* count) = 0;
  virtual bool ReleaseChannelProperties(PropertyGroupInfo** groups, std::uint32_t count) = 0;

  // Slots 32 to 34: the model's property values. Get writes one record for each property. Set
  // stores every acceptable value and answers false when there was another.
  virtual bool GetModelPropertyCount(std::uint32_t* count) = 0;
  virtual bool GetModelPropertyValues(NameValueInfo* values) = 0;
  virtual bool SetModelPropertyValues(const NameValueInfo* values, std::uint32_t n) = 0;

  // Slots 35 to 37: the attributes of a top-level channel. Set replaces them all; a value that is
  // not acceptable becomes the type's own, and the answer false.
  virtual bool GetChannelAttributeCount(std::uint64_t channelId, std::uint32_t* count) = 0;
  virtual bool GetChannelAttributes(std::uint64_t channelId, NameValueInfo* attributes,
                                    std::uint32_t n) = 0;
  virtual bool SetChannelAttributes(std::uint64_t channelId, const NameValueInfo* attributes,
                                    std::uint32_t n) = 0;

  // Slots 38 and 39. Lent and given back like the properties; false when there are none.
  virtual bool GetChannelTypeExtras(ChannelTypeExtraInfo** extras, std::uint32_t* count) = 0;
  virtual bool ReleaseChannelTypeExtras(ChannelTypeExtraInfo** extras, std::uint32_t count) = 0;

  // Slots 40 and 41. Null unregisters. A call that is already under way is not waited for.
  virtual bool SetDataCallback(DataCallback callback, void* context) = 0;
  virtual bool SetEventCallback(EventCallback callback, void* context) = 0;

  // Slots 42 and 43.
  virtual bool GetModelText(char text[257]) = 0;
  virtual bool GetConnectionKind(char kind[257]) = 0;

 protected:
  ~IPluginModel1() = default;
};

class IPluginModel2 : public IPluginModel1 {
 public:
  // Slot 44.
  virtual bool GetModelText2(char text[257]) = 0;

  // Slots 45 and 46: the event codes that the model declares for its own or a channel's type id.
  virtual bool GetEventCodeCount(const char* typeId, std::uint32_t* count) = 0;
  virtual bool GetEventCodes(const char* typeId, std::uint32_t* codes, std::uint32_t n) = 0;

  // Slot 47. The flag is only kept for GetHostFlag.
  virtual bool SetHostFlag(std::uint8_t flag) = 0;

 protected:
  ~IPluginModel2() = default;
};

// The library's two exports, "CreatePluginModel" and "ReleasePluginModel". Create answers null
// without memory, and may once the library's exit handlers have run. Release is
// Destroy(kFreeMemory), and answers false for null.
using CreatePluginModelFunction = IPluginModel2* (*)();
using ReleasePluginModelFunction = bool (*)(IPluginModel1* model);
