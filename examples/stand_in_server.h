#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "examples/loopback_socket.h"

// Plays the face-recognition server on a free loopback port, for the three operations that the
// plug-in calls. It shares no code with the binding, so the two cannot agree on a mistake.
class StandInServer {
 public:
  // The texts go into the XML as they are; a missing one is nil.
  struct Alarm {
    std::string camera = "Source1";
    std::optional<std::string> code = {}, name = {}, lastName = {}, group = {};
    std::string timeStamp = "2026-01-15T12:00:00Z";
    std::string faceImage = "/9j/2Q==";
  };

  struct Exchange {
    std::string operation;
    int id;              // The operation's parameter; 0 when it has none.
    std::string answer;  // The envelope. A meddler may change it, or empty it to send nothing.
    LoopbackSocket& peer;
  };
  // Sees each exchange before it is answered, on the server's thread.
  using Meddler = std::function<void(Exchange&)>;

  explicit StandInServer(Meddler meddler = {});
  ~StandInServer() { GoAway(); }

  int Port() const { return m_port; }
  // Ids count up from 1.
  void Raise(const Alarm& alarm, int times = 1);

  // While it is away, connections are refused.
  void GoAway();
  void ComeBack();

  static std::string Response(const std::string& operation, const std::string& content);
  static std::string AlarmAnswer(int id, const Alarm& alarm);
  static std::string IdsAnswer(int first, int last);

 private:
  void Serve(LoopbackSocket& peer);
  std::string Answer(const std::string& operation, int id);

  const Meddler m_meddler;
  LoopbackSocket m_reservation;  // Keeps the port ours while we are away.
  const int m_port = m_reservation.Bind(0);
  std::optional<LoopbackSocket> m_listener;
  std::atomic<bool> m_leaving = false;
  std::thread m_thread;

  std::mutex m_mutex;
  int m_lastId = 0;
  std::map<int, Alarm> m_alarms;  // By the last id that each was raised under.
};
