#pragma once

#include <cstdint>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "plugin/alarm_ledger.h"
#include "plugin/soap_session.h"
#include "sysutils/apr_thread_worker.h"

class CMetadataModelBase1;
namespace kovra {
class ns4__VistrelAlarm;
}

inline constexpr char kLoopbackAddress[] = "127.0.0.1";

// The thread that polls the server and posts each new alarm's text to its owner.
class CKovraReceiver : private SysUtils::AprThreadWorker {
 public:
  explicit CKovraReceiver(CMetadataModelBase1* owner) : m_owner(owner) {}
  ~CKovraReceiver() override { Stop(); }

  // Polls from the server's newest alarm on. False for port 0, and when the thread already runs or
  // cannot be created.
  bool Start(const std::string& address, std::uint16_t port, double intervalMs);
  // Waits for the cycle under way, with the time-outs of its calls.
  bool Stop();

  // One call each. They answer the SOAP status and write their result only on success, except that
  // `ids` is empty after a failure. A record belongs to the session.
  static int CallGetLastAlarmID(SoapSession& session, const char* endpoint, int* lastId);
  static int CallGetAlarmIDSince(SoapSession& session, const char* endpoint, int id,
                                 std::vector<int>* ids);
  static int CallGetAlarm(SoapSession& session, const char* endpoint, int alarmId,
                          kovra::ns4__VistrelAlarm** record);
  // Prints a failure on standard error, unless the server merely closed or stayed silent.
  static void ReportSoapError(soap* context, const int* status);

  // In alarm_text.cpp. The stamp is empty for null, and for a time outside 1970 to 3000.
  static std::string FormatAlarm(const kovra::ns4__VistrelAlarm* record);
  static std::string FormatTimeStamp(const std::time_t* time);

  // How long to sleep after a cycle, and a line for the debugger when the cycle overran or the wall
  // clock jumped.
  struct Pause {
    std::uint32_t milliseconds;
    char warning[96];
  };
  static Pause PauseAfterCycle(double intervalMs, std::int64_t startMs, std::int64_t finishMs);

 private:
  // How far one run has come.
  struct Progress {
    int firstId = 0;  // The server's newest alarm when the run began, which is not delivered.
    int lastId = 0;
    AlarmLedger delivered;
    std::map<int, int> passedOver;  // From an id that no query will list again to its tries left.
  };

  void Run() override;
  // Takes any command as the order to stop.
  bool KeepRunning();
  void Poll(Progress& progress);
  void FetchPassedOver(Progress& progress);
  void FetchNew(Progress& progress, const std::vector<int>& ids);
  bool Deliver(Progress& progress, int id);

  CMetadataModelBase1* const m_owner;

  // Set while the thread does not run, and then only read.
  std::string m_endpoint;
  double m_intervalMs = 0.0;

  bool m_keepRunning = false;  // The thread's own.
};
