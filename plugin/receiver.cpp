#include "plugin/receiver.h"

#include <algorithm>
#include <cstdio>

#include "binding/binding.h"
#include "framework/metadata_model.h"
#include "sysutils/clock.h"
#include "sysutils/contain.h"

using SysUtils::Contain;
using SysUtils::SleepMs;

namespace {

constexpr std::uint32_t kLongestSleepMs = 500;
constexpr int kTriesOfAPassedOverAlarm = 3;

// Makes one call in a session of its own, which lasts while `call` uses the result. A failure or an
// exception is reported, and costs just this attempt.
template <class Call>
bool Attempt(Call call) {
  return Contain("the receiver", [&] {
    SoapSession session;
    const int status = call(session);
    if (status != SOAP_OK) CKovraReceiver::ReportSoapError(session.GetSoap(), &status);
    return status == SOAP_OK;
  });
}

template <class Message>
Message* Make(Message* (*instantiate)(soap*, int, const char*, const char*, std::size_t*),
              soap* context) {
  return instantiate(context, -1, nullptr, nullptr, nullptr);
}

int FailWithoutResult(soap* context, const char* complaint) {
  return soap_set_receiver_error(context, complaint, nullptr, SOAP_NO_DATA);
}

}  // namespace

bool CKovraReceiver::Start(const std::string& address, std::uint16_t port, double intervalMs) {
  if (port == 0 || IsRunning()) return false;
  m_endpoint = "http://" + address + ':' + std::to_string(port) + "/Calmoro/Vistrel";
  m_intervalMs = intervalMs;
  return AprThreadWorker::Start();
}

bool CKovraReceiver::Stop() {
  SendCommand(kStopCommand);
  return Join();
}

bool CKovraReceiver::KeepRunning() {
  if (std::uint32_t command = 0; m_keepRunning && PollCommand(&command)) {
    Reply(0);
    m_keepRunning = false;
  }
  return m_keepRunning;
}

void CKovraReceiver::Run() {
  m_keepRunning = true;
  Progress progress;

  const auto askForNewest = [&](SoapSession& session) {
    return CallGetLastAlarmID(session, m_endpoint.c_str(), &progress.firstId);
  };
  while (KeepRunning() && !Attempt(askForNewest)) SleepMs(kLongestSleepMs);
  progress.lastId = progress.firstId;

  while (KeepRunning()) {
    const auto start = static_cast<std::int64_t>(SysUtils::GetSystemMilliseconds());
    Contain("the receiver", [&] { Poll(progress); });
    if (!m_keepRunning) break;
    const auto finish = static_cast<std::int64_t>(SysUtils::GetSystemMilliseconds());
    const Pause pause = PauseAfterCycle(m_intervalMs, start, finish);
    if (*pause.warning) OutputDebugStringA(pause.warning);
    SleepMs(pause.milliseconds);
  }
}

void CKovraReceiver::Poll(Progress& progress) {
  std::vector<int> ids;
  const auto askForIds = [&](SoapSession& session) {
    return CallGetAlarmIDSince(session, m_endpoint.c_str(), progress.lastId, &ids);
  };
  if (!Attempt(askForIds)) return;
  FetchPassedOver(progress);
  if (m_keepRunning) FetchNew(progress, ids);
  progress.delivered.Trim(progress.lastId);
}

void CKovraReceiver::FetchPassedOver(Progress& progress) {
  auto& waiting = progress.passedOver;
  for (auto entry = waiting.begin(); entry != waiting.end();) {
    // Only between them: a stop that comes earlier or later waits for the cycle's new alarms.
    if (entry != waiting.begin() && !KeepRunning()) return;
    auto& [id, triesLeft] = *entry++;
    if (Deliver(progress, id)) {
      triesLeft = 0;
    } else if (--triesLeft == 0) {
      std::fprintf(stderr, "Alarm %d could not be fetched and is given up\n", id);
    }
  }
  std::erase_if(waiting, [](const auto& entry) { return entry.second == 0; });
}

void CKovraReceiver::FetchNew(Progress& progress, const std::vector<int>& ids) {
  const double spacingMs = m_intervalMs / static_cast<double>(ids.size());
  int lastId = progress.lastId;
  std::vector<int> failed;
  for (const int& id : ids) {
    if (Deliver(progress, id)) {
      lastId = std::max(id, progress.firstId);  // Asking from further back would replay history.
      if (&id != &ids.back()) SleepMs(static_cast<std::uint32_t>(spacingMs));
    } else {
      failed.push_back(id);
    }
  }
  // The next query lists only the ids above the last one. That moves on only when the others have
  // been remembered, so that running out of memory here loses none.
  for (const int id : failed) {
    if (id <= lastId) progress.passedOver.try_emplace(id, kTriesOfAPassedOverAlarm);
  }
  progress.lastId = lastId;
}

// Whether the alarm is now dealt with, be it just now or before.
bool CKovraReceiver::Deliver(Progress& progress, int id) {
  if (id == progress.firstId || progress.delivered.Contains(id)) return true;
  return Attempt([&](SoapSession& session) {
    kovra::ns4__VistrelAlarm* record = nullptr;
    const int status = CallGetAlarm(session, m_endpoint.c_str(), id, &record);
    if (status != SOAP_OK) return status;
    const std::string text = FormatAlarm(record);
    progress.delivered.Record(
        id, [&] { CMetadataModelBase1::PostText(text.c_str(), text.size(), m_owner); });
    return status;
  });
}

CKovraReceiver::Pause CKovraReceiver::PauseAfterCycle(double intervalMs, std::int64_t startMs,
                                                      std::int64_t finishMs) {
  const double rest = intervalMs - static_cast<double>(finishMs - startMs);
  if (rest >= 0.0 && rest <= kLongestSleepMs) return {static_cast<std::uint32_t>(rest), ""};

  Pause pause{kLongestSleepMs, ""};
  std::snprintf(pause.warning, sizeof pause.warning,
                "error: sleep for a long time [%lld] by start[%lld] finish[%lld] \n",
                static_cast<long long>(rest), static_cast<long long>(startMs / 1000),
                static_cast<long long>(finishMs / 1000));
  return pause;
}

int CKovraReceiver::CallGetLastAlarmID(SoapSession& session, const char* endpoint, int* lastId) {
  soap* context = session.GetSoap();
  auto* request = Make(kovra::soap_instantiate__ns1__GetLastAlarmID, context);
  auto* response = Make(kovra::soap_instantiate__ns1__GetLastAlarmIDResponse, context);
  if (!request || !response) return SOAP_EOM;

  const int status =
      kovra::soap_call___ns1__GetLastAlarmID(context, endpoint, nullptr, request, response);
  if (status != SOAP_OK) return status;
  const int* result = response->GetLastAlarmIDResult;
  if (!result) return FailWithoutResult(context, "The answer has no GetLastAlarmIDResult");
  *lastId = *result;
  return SOAP_OK;
}

int CKovraReceiver::CallGetAlarmIDSince(SoapSession& session, const char* endpoint, int id,
                                        std::vector<int>* ids) {
  ids->clear();
  soap* context = session.GetSoap();
  auto* request = Make(kovra::soap_instantiate__ns1__GetAlarmIDSince, context);
  auto* response = Make(kovra::soap_instantiate__ns1__GetAlarmIDSinceResponse, context);
  if (!request || !response) return SOAP_EOM;
  request->id = &id;

  const int status =
      kovra::soap_call___ns1__GetAlarmIDSince(context, endpoint, nullptr, request, response);
  if (response->GetAlarmIDSinceResult) ids->swap(response->GetAlarmIDSinceResult->items);
  return status;
}

int CKovraReceiver::CallGetAlarm(SoapSession& session, const char* endpoint, int alarmId,
                                 kovra::ns4__VistrelAlarm** record) {
  soap* context = session.GetSoap();
  auto* request = Make(kovra::soap_instantiate__ns1__GetAlarm, context);
  auto* response = Make(kovra::soap_instantiate__ns1__GetAlarmResponse, context);
  if (!request || !response) return SOAP_EOM;
  bool withFrame = false;
  request->alarmId = &alarmId;
  request->withFrame = &withFrame;

  const int status =
      kovra::soap_call___ns1__GetAlarm(context, endpoint, nullptr, request, response);
  if (status != SOAP_OK) return status;
  if (!response->GetAlarmResult)
    return FailWithoutResult(context, "The answer has no GetAlarmResult");
  *record = response->GetAlarmResult;
  return SOAP_OK;
}

void CKovraReceiver::ReportSoapError(soap* context, const int* status) {
  if (*status != SOAP_EOF) soap_print_fault(context, stderr);
}
