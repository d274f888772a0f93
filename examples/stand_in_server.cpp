#include "examples/stand_in_server.h"

#include <cstdlib>

namespace {

// The text from just after `begin` up to `end`; empty when there is none.
std::string Between(const std::string& text, const std::string& begin, const std::string& end) {
  const std::size_t found = text.find(begin);
  if (found == std::string::npos) return {};
  const std::size_t from = found + begin.size();
  return text.substr(from, text.find(end, from) - from);
}

std::string Member(const std::string& name, const std::optional<std::string>& value) {
  if (!value) return "<d4p1:" + name + " i:nil=\"true\" />";
  return "<d4p1:" + name + '>' + *value + "</d4p1:" + name + '>';
}

std::string ContractResponse(const std::string& operation, const std::string& uri,
                             const std::string& members) {
  return StandInServer::Response(
      operation, '<' + operation + "Result xmlns:d4p1=\"" + uri +
                     R"(" xmlns:i="http://www.w3.org/2001/XMLSchema-instance">)" + members + "</" +
                     operation + "Result>");
}

}  // namespace

StandInServer::StandInServer(Meddler meddler) : m_meddler(std::move(meddler)) { ComeBack(); }

void StandInServer::Raise(const Alarm& alarm, int times) {
  const std::lock_guard lock(m_mutex);
  m_alarms[m_lastId += times] = alarm;
}

void StandInServer::ComeBack() {
  m_listener.emplace().Bind(m_port);
  m_listener->Listen();
  m_leaving = false;
  m_thread = std::thread([this] {
    while (!m_leaving) {
      LoopbackSocket peer = m_listener->Accept();
      Serve(peer);
    }
  });
}

void StandInServer::GoAway() {
  if (!m_listener) return;
  m_leaving = true;
  LoopbackSocket().Connect(m_port);  // Wakes the thread.
  m_thread.join();
  m_listener.reset();
}

void StandInServer::Serve(LoopbackSocket& peer) {
  std::string request;
  while (request.find(":Envelope>") == std::string::npos) {
    if (!peer.Receive(request)) return;
  }
  if (!request.starts_with("POST /Calmoro/Vistrel ")) return;

  const std::string operation = Between(request, "/IBasicVistrelService/", "\"");
  const char* parameter = operation == "GetAlarm" ? ":alarmId>" : ":id>";
  const int id = std::atoi(Between(request, parameter, "<").c_str());
  Exchange exchange{operation, id, Answer(operation, id), peer};
  if (m_meddler) m_meddler(exchange);
  if (exchange.answer.empty()) return;

  const std::string length = std::to_string(exchange.answer.size());
  peer.Send("HTTP/1.1 200 OK\r\nContent-Type: text/xml; charset=utf-8\r\nContent-Length: " +
            length + "\r\nConnection: close\r\n\r\n" + exchange.answer);
}

std::string StandInServer::Answer(const std::string& operation, int id) {
  const std::lock_guard lock(m_mutex);
  if (operation == "GetAlarmIDSince") return IdsAnswer(id + 1, m_lastId);
  if (operation == "GetLastAlarmID") {
    const std::string last = std::to_string(m_lastId);
    return Response(operation, "<GetLastAlarmIDResult>" + last + "</GetLastAlarmIDResult>");
  }
  const auto alarm = m_alarms.lower_bound(id);
  return operation == "GetAlarm" && alarm != m_alarms.end() ? AlarmAnswer(id, alarm->second) : "";
}

std::string StandInServer::Response(const std::string& operation, const std::string& content) {
  return R"(<?xml version="1.0" encoding="utf-8"?>)"
         R"(<s:Envelope xmlns:s="http://schemas.xmlsoap.org/soap/envelope/"><s:Body><)" +
         operation + "Response xmlns=\"" KOVRA_SERVICE_NAMESPACE "\">" + content + "</" +
         operation + "Response></s:Body></s:Envelope>";
}

std::string StandInServer::IdsAnswer(int first, int last) {
  std::string items;
  for (int id = first; id <= last; ++id) items += Member("int", std::to_string(id));
  return ContractResponse("GetAlarmIDSince",
                          "http://schemas.microsoft.com/2003/10/Serialization/Arrays", items);
}

std::string StandInServer::AlarmAnswer(int id, const Alarm& alarm) {
  return ContractResponse(
      "GetAlarm", "http://schemas.datacontract.org/2004/07/DravikWebService",
      Member("CameraId", alarm.camera) + Member("FacePosition", "120,64") +
          Member("FaceSize", "96") + Member("FrameImage", {}) + Member("FrameIndex", "5000000000") +
          Member("Id", std::to_string(id)) + Member("Quality", "71") + Member("Score", "81") +
          Member("SubjectCode", alarm.code) + Member("SubjectFaceImage", alarm.faceImage) +
          Member("SubjectGroup", alarm.group) + Member("SubjectId", "7") +
          Member("SubjectLastName", alarm.lastName) + Member("SubjectModelImage", {}) +
          Member("SubjectName", alarm.name) + Member("TimeStamp", alarm.timeStamp));
}
