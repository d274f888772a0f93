#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/channel.h"
#include "framework/descriptors.h"
#include "framework/marked_threads.h"
#include "framework/message.h"
#include "framework/plugin_model.h"
#include "framework/properties/property.h"
#include "sysutils/apr_thread_worker.h"
#include "sysutils/clock.h"
#include "sysutils/contain.h"
#include "sysutils/critical_section.h"

// Serves the whole host interface from what a concrete model fills in through the hooks.
//
// The order of the virtual functions is their slot order, so every one that IPluginModel2 lacks,
// the destructor included, has its fixed place below.
class CMetadataModelBase1 : public IPluginModel2, protected SysUtils::AprThreadWorker {
 public:
  using u8 = std::uint8_t;
  using u32 = std::uint32_t;
  using u64 = std::uint64_t;
  using PropertySet = std::vector<std::unique_ptr<CMetadataProperty>>;
  using TickClock = std::function<u64()>;

  // The clock times the reconnection, in milliseconds.
  explicit CMetadataModelBase1(TickClock clock = SysUtils::GetTickMilliseconds)
      : m_clock(std::move(clock)) {}

  // Hands a receiver's text to the model's OnMetadataText, on the caller's thread; its exceptions
  // are the caller's. "##CONNECTION_LOST##" instead disconnects and arms the reconnection.
  static void PostText(const char* text, u32 length, void* model);
  // Turns "##CONNECTION_LOST##" and "##CONNECTION_RESTORE##" into their events.
  static void PostConnectionEvent(const char* text, u32 length, void* model);

  // In model_life_cycle.cpp.
  void* Destroy(unsigned flags) override;
  bool Initialize() override;
  bool Uninitialize() override;
  bool Connect(bool wait) override;
  bool Disconnect(bool wait) override;

  // In metadata_model.cpp.
  bool GetModelInfo(ModelInfo* info) override;
  bool GetModelNumber(u32* number) override;
  bool GetRootChannelTypeCount(u32* count) override;
  bool GetRootChannelTypes(TypeIdEntry* typeIds, u32 n) override;
  bool GetChannelTypeCount(u32* count) override;
  bool GetChannelTypes(ChannelTypeInfo* types, u32 n) override;
  bool GetChildChannelTypeCount(const char* typeId, u32* count) override;
  bool GetChildChannelTypes(const char* typeId, TypeIdEntry* typeIds, u32 n) override;
  bool CheckChannelCount(u32 n, const char* typeId) override;
  bool GetChannelTypeExtras(ChannelTypeExtraInfo** extras, u32* count) override;
  bool ReleaseChannelTypeExtras(ChannelTypeExtraInfo** extras, u32 count) override;
  bool GetEventCodeCount(const char* typeId, u32* count) override;
  bool GetEventCodes(const char* typeId, u32* codes, u32 n) override;
  bool GetModelText(char text[257]) override;
  bool GetModelText2(char text[257]) override;
  bool GetConnectionKind(char kind[257]) override;
  bool GetConnectionState(u32* state) override;
  bool GetModelId(u64* id) override;
  bool SetModelId(u64 id) override;
  bool GetHostFlag(u8* flag) override;
  bool SetHostFlag(u8 flag) override;
  bool SetDataCallback(DataCallback callback, void* context) override;
  bool SetEventCallback(EventCallback callback, void* context) override;

  // In model_channels.cpp.
  bool GetChannelCount(u64 parentId, u32* count) override;
  bool GetChannelIndex(u64 parentId, u64 channelId, u32* index) override;
  bool GetChannelId(u64 parentId, u32 index, u64* id) override;
  bool SetChannelId(u64 parentId, u32 index, u64 id) override;
  bool GetChannelName(u64 channelId, char name[65]) override;
  bool SetChannelName(u64 channelId, const char* name) override;
  bool GetChannelEnabled(u64 channelId, u8* enabled) override;
  bool SetChannelEnabled(u64 channelId, u8 enabled) override;
  bool AddChannel(u64 parentId, u64 channelId, const char* name) override;
  bool RemoveChannel(u64 parentId, u64 channelId) override;
  bool GetChannelAttributeCount(u64 channelId, u32* count) override;
  bool GetChannelAttributes(u64 channelId, NameValueInfo* attributes, u32 n) override;
  bool SetChannelAttributes(u64 channelId, const NameValueInfo* attributes, u32 n) override;

  // In model_properties.cpp.
  bool GetModelProperties(PropertyInfo** properties, u32* count) override;
  bool ReleaseModelProperties(PropertyInfo** properties, u32 count) override;
  bool GetChannelProperties(PropertyGroupInfo** groups, u32* count) override;
  bool ReleaseChannelProperties(PropertyGroupInfo** groups, u32 count) override;
  bool GetModelPropertyCount(u32* count) override;
  bool GetModelPropertyValues(NameValueInfo* values) override;
  bool SetModelPropertyValues(const NameValueInfo* values, u32 n) override;

  // Slot 48. Arming starts the ten seconds anew.
  virtual void SetAutoReconnect(bool arm);
  // Slot 49. Whether every value would be accepted; stores nothing.
  virtual bool ValidateModelPropertyValues(std::vector<NameValuePair> values);
  // Slot 50. Replaces each value that the type rejects by the type's own; false when it did.
  virtual bool ValidateChannelPropertyValues(const std::string& channelType,
                                             std::vector<NameValuePair>& values);

 protected:
  // Slots 51 to 63: the hooks. The concrete constructor calls the Init ones itself, to fill the
  // members below. An On hook that throws has answered false.
  virtual bool InitModelInfo() = 0;
  virtual bool InitModelNumber() = 0;
  virtual bool InitRootChannelTypes() = 0;
  virtual bool InitChannelTypes() = 0;
  virtual bool InitProperties() = 0;
  virtual bool InitConnectionKind() = 0;
  virtual bool OnInitialize() = 0;    // On the host's thread, before the worker starts.
  virtual bool OnUninitialize() = 0;  // On the host's thread, after the worker has ended.
  virtual bool OnConnect() = 0;       // On the worker, with no lock held.
  virtual bool OnDisconnect() = 0;    // Likewise. The model is disconnected whatever it answers.
  virtual bool InitChannelTypeExtras() = 0;
  virtual bool InitEventCodes() = 0;
  virtual void OnMetadataText(const char* text, u32 length) = 0;  // See PostText.

 public:
  // The worker calls the hooks, so a concrete model that can be destroyed other than through
  // Destroy calls Uninitialize in its own destructor.
  ~CMetadataModelBase1() override = default;

 protected:
  // The data callback and its context, read as one pair.
  std::pair<DataCallback, void*> GetDataCallback();

  // Appends the current values of a channel type's properties. The caller holds m_modelLock.
  void GetChannelPropertyValues(const std::string& channelType, std::vector<NameValuePair>& values);
  // Describes a property in a zeroed record, which then owns a newly allocated kind block.
  static void FillPropertyInfo(PropertyInfo& info, const CMetadataProperty& property);

  // Filled by the concrete constructor and only read afterwards.
  ModelInfo m_modelInfo{};
  u32 m_modelNumber = 0;
  std::vector<std::string> m_rootChannelTypes;
  std::vector<ChannelTypeDesc> m_channelTypes;
  std::vector<ChannelTypeExtraDesc> m_channelTypeExtras;
  std::vector<EventCodeList> m_eventCodes;
  std::string m_connectionKind;
  std::string m_modelText;
  std::string m_modelText2;

  std::atomic<u64> m_modelId = 0;
  std::atomic<u8> m_hostFlag = 0;
  std::atomic<ConnectionState> m_connectionState{};  // Only the worker changes it.

  SysUtils::CriticalSection m_modelLock;
  std::vector<CMetadataChannel> m_channels;
  PropertySet m_modelProperties;
  std::map<std::string, PropertySet> m_channelProperties;  // By channel type.

 private:
  void Run() override;
  CMetadataMessage TakeRequest();
  void Serve(CMetadataMessage request);
  bool DoConnect();
  bool DoDisconnect();
  void CheckReconnect();
  void OnConnectionLost();
  void CancelReconnection();
  void ForgetRequests();
  void SendEvent(u32 code);
  bool CanWaitForWorker();

  std::vector<CMetadataChannel>* FindChannelList(u64 parentId);
  const PropertySet& FindChannelProperties(const std::string& channelType) const;
  static void DescribeProperties(PropertyInfo*& records, u32& count, const PropertySet& properties);

  // Runs a slot's work under m_modelLock. An exception is the answer false.
  template <class Work>
  bool WithModelLock(Work work) {
    SysUtils::ScopedLock lock(&m_modelLock);
    return SysUtils::Contain("a call from the host", work);
  }

  const TickClock m_clock;

  MarkedThreads m_callbackThreads;  // They may be in a callback, so must not wait for the worker.

  SysUtils::CriticalSection m_callbackLock;
  DataCallback m_dataCallback = nullptr;
  void* m_dataContext = nullptr;
  EventCallback m_eventCallback = nullptr;
  void* m_eventContext = nullptr;

  // Initialize acts only while the flag is clear and Uninitialize only while it is set, and each
  // turns it last. So they need no common lock, on which Initialize would wait for the callbacks.
  std::atomic<bool> m_initialized = false;
  SysUtils::CriticalSection m_startLock;
  SysUtils::CriticalSection m_stopLock;

  SysUtils::CriticalSection m_queueLock;
  CMetadataMessageQueue m_messageQueue;
  bool m_serving = false;  // A request queued now will be completed, so one may wait for it.
  bool m_autoReconnect = false;
  u64 m_reconnectArmedAt = 0;
  bool m_reconnectDue = false;  // The worker's own request; a Disconnect withdraws it.
  bool m_dismissed = false;     // The host has ended the present connection: its loss is no news.
  u64 m_disconnectCount = 0;    // Tells a waiting Connect that a Disconnect overtook it.
};
