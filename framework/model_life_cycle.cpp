// Starting and stopping the worker, and the connection that it keeps.
#include <algorithm>
#include <optional>
#include <string_view>

#include "framework/metadata_model.h"

using SysUtils::AprCond;
using SysUtils::Contain;
using SysUtils::ScopedLock;

namespace {

// Lets one worker thread make and break the connection at the request of host and receiver
// threads. Connect, Disconnect and OnConnectionLost push requests under m_queueLock; Run takes at
// most one in each pass, serves it, wakes whoever waits for it and reports a changed state as an
// event. When the queue is empty, a due reconnection takes the place of a request. Callers wait
// for the worker only between a successful Initialize and the moment it stops serving.
constexpr std::uint32_t kPassMs = 100;
constexpr std::uint64_t kReconnectDelayMs = 10'000;
constexpr std::uint32_t kUnknownCommandReply = 0xFFFFFFFF;
constexpr std::string_view kConnectionLost = "##CONNECTION_LOST##";
constexpr std::string_view kConnectionRestore = "##CONNECTION_RESTORE##";

}  // namespace

// The host's side.

void* CMetadataModelBase1::Destroy(unsigned flags) {
  if (!CanWaitForWorker()) {
    // The model has to stay, but a host that used `delete` cannot know: it expects silence, and may
    // unload the code that the worker runs.
    SetDataCallback(nullptr, nullptr);
    SetEventCallback(nullptr, nullptr);
    Disconnect(false);
    SysUtils::KeepLibraryLoaded();
    return nullptr;
  }
  Uninitialize();
  void* const address = this;
  if (flags & kFreeMemory) {
    delete this;
  } else {
    this->~CMetadataModelBase1();
  }
  return address;  // NOLINT(clang-analyzer-cplusplus.NewDelete): only the address, by contract.
}

bool CMetadataModelBase1::Initialize() {
  if (SysUtils::IsProcessEnding()) return m_initialized;  // No thread can start any more.

  ScopedLock lock(&m_startLock);
  if (m_initialized) return true;
  // OnInitialize comes before Start, so the worker never runs on a model whose preparation failed.
  // After a failure m_initialized stays false, and the next call tries again.
  if (!Contain("OnInitialize", [this] { return OnInitialize(); }) || !Start()) return false;

  // Connect and Disconnect read m_serving under this lock to decide whether to wait, so it turns
  // true only once the worker has started.
  ScopedLock queueLock(&m_queueLock);
  m_serving = true;
  m_initialized = true;
  return true;
}

bool CMetadataModelBase1::Uninitialize() {
  if (!CanWaitForWorker()) return false;

  ScopedLock lock(&m_stopLock);
  // m_startLock covers only this if statement. Held through Join, it would block a callback that
  // calls Initialize, while Join waits for the worker that runs the callback.
  if (ScopedLock startLock(&m_startLock); !m_initialized) {
    ForgetRequests();
    return true;
  }
  // The worker disconnects on its way out.
  const bool stopped = SendCommand(kStopCommand) && Join() &&
                       Contain("OnUninitialize", [this] { return OnUninitialize(); });
  // Catches requests that were queued after the worker's own ForgetRequests, and wakes the waiters
  // when stopping failed.
  ForgetRequests();
  m_initialized = !stopped;
  return stopped;
}

bool CMetadataModelBase1::Connect(bool wait) {
  return Contain("Connect", [&] {
    std::optional<AprCond> served;
    u64 disconnectsBefore = 0;
    {
      ScopedLock lock(&m_queueLock);
      // The choice to wait and the push share one lock. Otherwise ForgetRequests could run between
      // them, and nobody would wake this caller.
      if (wait && m_serving && CanWaitForWorker()) served.emplace(false);
      m_messageQueue.Push(CMetadataMessage::kConnect, 0, served ? &*served : nullptr);
      if (!served) SetAutoReconnect(true);
      disconnectsBefore = m_disconnectCount;
    }
    if (served) {
      // Waits outside m_queueLock, which the worker needs to take the request. The condition lives
      // on this stack, so the call must not return before it is signalled.
      served->Wait();
      ScopedLock lock(&m_queueLock);
      // A Disconnect during the wait raises the count, say from 4 to 5; arming now would undo it.
      if (m_disconnectCount == disconnectsBefore) SetAutoReconnect(true);
    }
    return !wait || m_connectionState == ConnectionState::Connected;
  });
}

bool CMetadataModelBase1::Disconnect(bool wait) {
  return Contain("Disconnect", [&] {
    std::optional<AprCond> served;
    {
      ScopedLock lock(&m_queueLock);
      CancelReconnection();
      if (wait && m_serving && CanWaitForWorker()) served.emplace(false);
      m_messageQueue.Push(CMetadataMessage::kDisconnect, 0, served ? &*served : nullptr);
    }
    if (served) served->Wait();
    return !wait || m_connectionState == ConnectionState::Disconnected;
  });
}

void CMetadataModelBase1::SetAutoReconnect(bool arm) {
  // Callers such as Connect already hold m_queueLock, so it has to be re-entrant.
  ScopedLock lock(&m_queueLock);
  m_autoReconnect = arm;
  if (arm) m_reconnectArmedAt = m_clock();
}

// Leaves nothing that could connect the model but the host's own queued requests. The caller holds
// m_queueLock.
void CMetadataModelBase1::CancelReconnection() {
  SetAutoReconnect(false);
  m_reconnectDue = false;
  // From here on OnConnectionLost ignores reports, until TakeRequest takes a connect with no
  // disconnect queued behind it.
  m_dismissed = true;
  ++m_disconnectCount;
}

// For when the worker serves no more: wakes whoever waits, and drops what they asked for.
void CMetadataModelBase1::ForgetRequests() {
  ScopedLock lock(&m_queueLock);
  m_serving = false;
  CancelReconnection();
  for (CMetadataMessage& request : m_messageQueue) request.Complete();
  m_messageQueue.clear();
}

bool CMetadataModelBase1::CanWaitForWorker() {
  // The worker of an ending process will never answer, but there may be none.
  return SysUtils::IsProcessEnding() ? !IsRunning() : !m_callbackThreads.ContainsCaller();
}

// The worker's side.

void CMetadataModelBase1::Run() {
  const MarkedThreads::Mark mark(m_callbackThreads);
  for (;;) {
    if (u32 command = 0; PollCommand(&command)) {
      // The stop command gets its reply at the end of Run, after the disconnection and the release
      // of the waiters.
      if (command == kStopCommand) break;
      Reply(kUnknownCommandReply);
    }
    Serve(TakeRequest());
    CheckReconnect();
    SysUtils::SleepMs(kPassMs);
  }

  // Served directly and not through the queue, so connects that are still queued are dropped, not
  // carried out.
  CMetadataMessage farewell;
  farewell.Set(CMetadataMessage::kDisconnect, 0, nullptr);
  Serve(farewell);
  ForgetRequests();
  Reply(0);
}

// The oldest queued request, or else the reconnection; one that is already completed when there is
// neither.
CMetadataMessage CMetadataModelBase1::TakeRequest() {
  ScopedLock lock(&m_queueLock);
  CMetadataMessage request;
  if (!m_messageQueue.empty()) {
    request = m_messageQueue.front();
    m_messageQueue.erase(m_messageQueue.begin());
  } else if (m_reconnectDue) {
    request.Set(CMetadataMessage::kConnect, 0, nullptr);
  }

  const auto disconnects = [](const CMetadataMessage& queued) {
    return queued.GetType() == CMetadataMessage::kDisconnect;
  };
  if (request.GetType() == CMetadataMessage::kConnect) {
    m_reconnectDue = false;
    // With a connect and then a disconnect queued, the flag stays set while the connect is served,
    // because the later request is to disconnect.
    if (std::ranges::none_of(m_messageQueue, disconnects)) m_dismissed = false;
  }
  return request;
}

void CMetadataModelBase1::Serve(CMetadataMessage request) {
  const ConnectionState before = m_connectionState;
  if (request.GetType() == CMetadataMessage::kConnect) DoConnect();
  if (request.GetType() == CMetadataMessage::kDisconnect) DoDisconnect();
  // Completed before the event is sent, so a slow event callback does not hold up the waiting
  // caller.
  request.Complete();

  // A failed attempt goes from Disconnected to Connecting and back, so it sends no event.
  if (m_connectionState == before) return;
  SendEvent(before == ConnectionState::Connected ? EVENT_CONNECTION_LOST
                                                 : EVENT_CONNECTION_RESTORE);
}

bool CMetadataModelBase1::DoConnect() {
  if (m_connectionState != ConnectionState::Disconnected) return true;
  m_connectionState = ConnectionState::Connecting;
  const bool connected = Contain("OnConnect", [this] { return OnConnect(); });
  m_connectionState = connected ? ConnectionState::Connected : ConnectionState::Disconnected;
  return connected;
}

bool CMetadataModelBase1::DoDisconnect() {
  if (m_connectionState == ConnectionState::Disconnected) return true;
  const bool clean = Contain("OnDisconnect", [this] { return OnDisconnect(); });
  // Set even when OnDisconnect fails, as CheckReconnect acts only in this state.
  m_connectionState = ConnectionState::Disconnected;
  return clean;
}

void CMetadataModelBase1::CheckReconnect() {
  ScopedLock lock(&m_queueLock);
  // Armed at 5,000, the reconnection is due from 15,001 on, since exactly 10,000 ms is not enough.
  // Arming again below spaces the further attempts.
  if (m_autoReconnect && m_connectionState == ConnectionState::Disconnected &&
      m_clock() - m_reconnectArmedAt > kReconnectDelayMs) {
    m_reconnectDue = true;
    SetAutoReconnect(true);
  }
}

// The receiver's side.

void CMetadataModelBase1::PostText(const char* text, u32 length, void* model) {
  auto* self = static_cast<CMetadataModelBase1*>(model);
  if (!self || !text) return;
  if (text == kConnectionLost) {
    self->OnConnectionLost();
  } else {
    // The mark lets CanWaitForWorker recognize this thread, so that a Connect or Disconnect made
    // from within OnMetadataText does not wait.
    const MarkedThreads::Mark mark(self->m_callbackThreads);
    self->OnMetadataText(text, length);
  }
}

void CMetadataModelBase1::OnConnectionLost() {
  ScopedLock lock(&m_queueLock);
  if (m_dismissed) return;
  // Unlike Disconnect, this leaves m_disconnectCount alone and arms the reconnection, so the
  // worker drops the connection and later tries again.
  m_messageQueue.Push(CMetadataMessage::kDisconnect, 0, nullptr);
  SetAutoReconnect(true);
}

void CMetadataModelBase1::PostConnectionEvent(const char* text, u32 /*length*/, void* model) {
  auto* self = static_cast<CMetadataModelBase1*>(model);
  if (!self || !text) return;
  const MarkedThreads::Mark mark(self->m_callbackThreads);
  // Only passes the event on; m_connectionState stays as it is.
  if (text == kConnectionLost) self->SendEvent(EVENT_CONNECTION_LOST);
  if (text == kConnectionRestore) self->SendEvent(EVENT_CONNECTION_RESTORE);
}
