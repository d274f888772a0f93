#include "plugin/receiver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "binding/binding.h"
#include "examples/stand_in_server.h"
#include "tests/framework/test_model.h"
#include "tests/support/eventually.h"
#include "tests/support/printed.h"
#include "tests/support/scoped_time_zone.h"

namespace {

TEST(AlarmText, AbsentMembersHaveDefaults) {
  int score = -3;
  kovra::ns4__VistrelAlarm alarm;
  alarm.Score = &score;
  EXPECT_EQ(CKovraReceiver::FormatAlarm(&alarm),
            "1Alarm Id=0\r\nTime Stamp=\r\nCamera Id=\r\nScore=-3\r\nSubject Code=\r\n"
            "Subject Name=\r\nSubject Group=\r\n");
}

TEST(AlarmText, KindAndNameFollowTheSubjectsMembers) {
  std::string empty, x = "X", y = "Y";
  const struct {
    std::string *code, *group, *name, *lastName;
    char kind;
    std::string line;
  } cases[] = {
      {&empty, nullptr, nullptr, nullptr, '0', ""}, {nullptr, &empty, nullptr, nullptr, '0', ""},
      {nullptr, nullptr, &x, &y, '0', "X Y"},       {nullptr, nullptr, &x, &empty, '0', "X"},
      {nullptr, nullptr, &empty, &y, '0', "Y"},     {nullptr, nullptr, nullptr, &y, '1', "Y"},
  };
  for (const auto& c : cases) {
    kovra::ns4__VistrelAlarm alarm;
    std::tie(alarm.SubjectCode, alarm.SubjectGroup, alarm.SubjectName, alarm.SubjectLastName) =
        std::tie(c.code, c.group, c.name, c.lastName);
    const std::string text = CKovraReceiver::FormatAlarm(&alarm);
    EXPECT_EQ(text[0], c.kind);
    EXPECT_PRED2(Contains, text, "\nSubject Name=" + c.line + '\r');
  }
}

TEST(AlarmText, TheStampIsShiftedOnceMoreByTheStandardOffset) {
  constexpr std::time_t kJanuary = 1'768'478'400;  // The 15th, 12:00 UTC.
  const struct {
    const char* zone;
    std::time_t time;
    const char* stamp;
  } cases[] = {
      {"UTC0", kJanuary, "2026/01/15 12:00:00"},
      {"CET-1", kJanuary, "2026/01/15 14:00:00"},
      {"EST5EDT", kJanuary, "2026/01/15 02:00:00"},
#ifndef _WIN32  // Under Wine, TZ does not bring daylight time.
      {"EST5EDT", kJanuary + std::time_t{181} * 86'400, "2026/07/15 03:00:00"},
#endif
      {"CET-1", 0, "1970/01/01 02:00:00"},
      {"CET-1", -1, ""},
      {"UTC0", 32'535'215'999, "3000/12/31 23:59:59"},
      {"UTC0", 32'535'216'000, ""},
      {"CET-1", INT64_MAX, ""},
  };
  for (const auto& [name, time, stamp] : cases) {
    const ScopedTimeZone zone(name);
    EXPECT_EQ(CKovraReceiver::FormatTimeStamp(&time), stamp) << name << ' ' << time;
  }
}

TEST(Receiver, SleepsOutTheIntervalUnlessTheClockMisbehaved) {
  const struct {
    std::int64_t finishMs;
    std::uint32_t sleepMs;
    const char* warning;
  } cases[] = {
      {100'000, 500, ""},
      {100'500, 0, ""},
      {100'501, 500, "error: sleep for a long time [-1] by start[100] finish[100] \n"},
      {40'000, 500, "error: sleep for a long time [60500] by start[100] finish[40] \n"},
  };
  for (const auto& [finishMs, sleepMs, warning] : cases) {
    const CKovraReceiver::Pause pause = CKovraReceiver::PauseAfterCycle(500, 100'000, finishMs);
    EXPECT_EQ(pause.milliseconds, sleepMs);
    EXPECT_STREQ(pause.warning, warning);
  }
}

TEST(Receiver, StartsOnlyWithAPortAndOnlyOnce) {
  const StandInServer server;
  CKovraReceiver receiver(nullptr);
  EXPECT_FALSE(receiver.Start("127.0.0.1", 0, 1));
  EXPECT_TRUE(receiver.Start("127.0.0.1", server.Port(), 1));
  EXPECT_FALSE(receiver.Start("127.0.0.1", server.Port(), 1));
}

TEST(Receiver, SpreadsAlarmsOverTheCycleAndTriesAgainAfterAnException) {
  StandInServer server([&server](const StandInServer::Exchange& exchange) {
    if (exchange.operation == "GetLastAlarmID") server.Raise({}, 2);
  });
  // Alarm 2 throws at first, and so comes again in the second cycle.
  std::vector<std::uint64_t> postedAt;
  std::atomic<int> posts = 0;
  Journal journal;
  TestModel owner;
  owner.hook = [&](const std::string& text) {
    if (!text.starts_with("1Alarm Id=")) return true;
    postedAt.push_back(SysUtils::GetSystemMilliseconds());
    if (++posts == 2) throw std::bad_alloc();
    return journal.Add(text.substr(10, 1));
  };
  CKovraReceiver receiver(&owner);
  const std::uint64_t start = SysUtils::GetSystemMilliseconds();
  ASSERT_TRUE(receiver.Start("127.0.0.1", server.Port(), 400));
  ASSERT_TRUE(Eventually([&] { return posts == 3; }));
  receiver.Stop();

  EXPECT_EQ(journal.Take(), "1 2");
  EXPECT_GE(postedAt[1] - postedAt[0], 180u);
  EXPECT_GE(postedAt[2] - start, 380u);
}

TEST(AlarmLedger, RemembersIdsInAnyOrderAndForgetsOnlyOldOnes) {
  AlarmLedger ledger;
  for (const int id : {3, 1, INT_MAX, 2, 5, INT_MIN}) ledger.Record(id, [] {});
  EXPECT_THROW(ledger.Record(4, [] { throw 1; }), int);
  for (const int id : {INT_MIN, 1, 2, 3, 5, INT_MAX}) EXPECT_TRUE(ledger.Contains(id)) << id;
  for (const int id : {0, 4, 6}) EXPECT_FALSE(ledger.Contains(id)) << id;

  for (int id = 10; id < 10'000; id += 2) ledger.Record(id, [] {});
  ledger.Trim(20);
  EXPECT_FALSE(ledger.Contains(18));
  EXPECT_TRUE(ledger.Contains(20));
}

int AskForLastId(SoapSession& session, const std::string& host, const StandInServer& server) {
  const std::string endpoint =
      "http://" + host + ':' + std::to_string(server.Port()) + "/Calmoro/Vistrel";
  int id = 0;
  return CKovraReceiver::CallGetLastAlarmID(session, endpoint.c_str(), &id);
}

TEST(SoapSession, ABrokenConnectionRaisesNoSignal) {
  const StandInServer server;
  SoapSession session;
  session.GetSoap()->fprepareinitsend = [](soap* context) {
    if (soap_valid_socket(context->socket)) shutdown(context->socket, SOAP_SHUT_WR);
    return SOAP_OK;
  };
  soap_set_omode(session.GetSoap(),
                 SOAP_IO_STORE);  // Only then does the hook run after the connect.
  EXPECT_EQ(AskForLastId(session, "127.0.0.1", server), SOAP_EOF);
}

TEST(SoapSession, AnEmptyAddressLeavesTheStandardStreamsAlone) {
  const StandInServer server;
  SoapSession session;
  EXPECT_EQ(StdoutOf([&] { AskForLastId(session, "", server); }), "");
}

TEST(SoapSession, AConnectThatIsNotAnsweredIsGivenUp) {
  // A listener that accepts nobody stops answering once its queue is full.
  LoopbackSocket listener;
  const std::string endpoint = "http://127.0.0.1:" + std::to_string(listener.Bind(0));
  listener.Listen(1);
  for (const SoapSession& session : std::vector<SoapSession>(16)) {
    soap* context = session.GetSoap();
    context->connect_timeout = std::min(context->connect_timeout, 1);  // If there is one.
    if (soap_connect(context, endpoint.c_str(), "") == SOAP_OK) continue;
    EXPECT_STREQ(soap_fault_string(context), "Timeout");
    return;
  }
  FAIL() << "every connect was answered";
}

TEST(SoapSession, AnAnswerThatNeverEndsIsGivenUp) {
  for (const std::size_t packet : {1, 1 << 20}) {
    std::size_t sent = 0;
    StandInServer server([&](const StandInServer::Exchange& exchange) {
      const std::string blanks(packet, ' ');
      exchange.peer.Send("HTTP/1.1 200 OK\r\n\r\n");
      for (; exchange.peer.Send(blanks); sent += packet) SysUtils::SleepMs(1);
    });
    SoapSession session;
    // The trickle meets the time limit, which is shortened if there is one; the flood meets none.
    int& seconds = session.GetSoap()->transfer_timeout;
    seconds = packet == 1 ? std::min(seconds, 1) : 0;
    EXPECT_EQ(AskForLastId(session, "127.0.0.1", server), SOAP_EOF);
    server.GoAway();
    EXPECT_LT(sent, 128u << 20);
  }
}

}  // namespace
