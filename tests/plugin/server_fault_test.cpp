// Whatever the server does, the host lives, the polling goes on, and each alarm arrives once.
#include <atomic>
#include <set>

#include "tests/plugin/loaded_library.h"
#include "tests/support/fixtures.h"
#include "tests/support/printed.h"

namespace {

void SendInstead(Exchange& exchange, const std::string& bytes) {
  exchange.peer.Send(bytes);
  exchange.answer.clear();
}

void StaySilent(Exchange& exchange) {
  for (std::string ignored; exchange.peer.Receive(ignored);) continue;
  exchange.answer.clear();
}

const struct Fault {
  const char* name;
  void (*commit)(Exchange&);
} kFaults[] = {
    {"Resets", [](Exchange& e) { e.peer.Abort(), e.answer.clear(); }},
    {"ClosesWithoutAWord", [](Exchange& e) { e.answer.clear(); }},
    {"StopsInMidMessage",
     [](Exchange& e) { SendInstead(e, Http(e.answer).substr(0, e.answer.size())); }},
    {"SendsNoise", [](Exchange& e) { SendInstead(e, Repeat("\x0C\x20\xFE<\x01&/>\xC3", 999)); }},
    {"SendsAnErrorPage",
     [](Exchange& e) { SendInstead(e, Http("<html>Sorry</html>", "503 Busy", "text/html")); }},
    {"SendsAFault",
     [](Exchange& e) {
       SendInstead(e,
                   Http("<s:Envelope xmlns:s='http://schemas.xmlsoap.org/soap/envelope/'><s:Body>"
                        "<s:Fault><faultcode>s:Server</faultcode><faultstring>No</faultstring>"
                        "</s:Fault></s:Body></s:Envelope>",
                        "500 Error"));
     }},
    {"SendsAWrongType", [](Exchange& e) { e.answer = Replace(e.answer, "1</", "one</"); }},
    {"SendsADanglingReference",
     [](Exchange& e) {
       e.answer = StandInServer::Response(e.operation, '<' + e.operation + "Result href='#x'/>");
     }},
    {"NestsWithoutEnd",
     [](Exchange& e) {
       e.answer =
           StandInServer::Response(e.operation, Repeat("<a>", 200'000) + Repeat("</a>", 200'000));
     }},
};

struct ServerFault : LoadedLibrary, testing::WithParamInterface<Fault> {};

TEST_P(ServerFault, CostsNoAlarm) {
  // It strikes each operation, and both the first and the last alarm of one answer.
  std::set<std::string> pending = {"last", "since 1", "get 2", "get 11"};
  Meddle([&](const std::string& request, Exchange& exchange) {
    if (request == "since 1" && pending.contains(request)) {
      server.Raise({}, 10);
      exchange.answer = StandInServer::IdsAnswer(2, 11);
    }
    if (pending.erase(request)) GetParam().commit(exchange);
  });
  host.AddChannel(1);
  server.Raise({});
  ConnectAndWait();
  WaitForPolls(4);
  server.Raise({});
  WaitForPolls();
  host.model.Uninitialize();
  server.GoAway();

  EXPECT_TRUE(pending.empty());
  EXPECT_EQ(std::ranges::count(Requests(), "last"), 2);
  EXPECT_EQ(host.Deliveries(), "1:3 1:4 1:5 1:6 1:7 1:8 1:9 1:10 1:2 1:11 1:12");
}

INSTANTIATE_TEST_SUITE_P(TheServer, ServerFault, testing::ValuesIn(kFaults),
                         [](const auto& row) { return row.param.name; });

// A refusal leaves no trace at the server, so these tests watch the library's report instead.
struct AbsentServer : LoadedLibrary {
  void BeRefused() {
    std::string report;
    EXPECT_TRUE(Eventually([&] {
      report += StderrOf([] { std::this_thread::sleep_for(std::chrono::milliseconds(100)); });
      return Contains(report, "connect failed");
    }));
    EXPECT_FALSE(Contains(report, "Timeout")) << report;
  }
};

TEST_F(AbsentServer, IsPolledUntilItComesBack) {
  host.AddChannel(1);
  server.GoAway();
  ASSERT_TRUE(host.Connect(server.Port()));
  BeRefused();
  server.ComeBack();
  WaitForPolls(1);
  server.Raise({});
  WaitForPolls();

  server.GoAway();
  server.Raise({}, 2);
  BeRefused();
  server.ComeBack();
  WaitForPolls(4);
  EXPECT_EQ(host.Deliveries(), "1:1 1:2 1:3");
  EXPECT_EQ(host.Events(), Texts{"3601"});
}

struct SilentServer : LoadedLibrary {
  // Raises an alarm, and returns while the server sits on its first fetch.
  void FallSilent() {
    Meddle([this](const std::string& request, Exchange& exchange) {
      if (request == "get 1" && !m_isSilent.exchange(true)) StaySilent(exchange);
    });
    host.AddChannel(1);
    ConnectAndWait();
    server.Raise({});
    ASSERT_TRUE(Eventually([&] { return m_isSilent.load(); }));
  }
  std::atomic<bool> m_isSilent = false;
};

TEST_F(SilentServer, CostsOnlyTheTimeOut) {
  FallSilent();
  WaitForPolls();
  EXPECT_EQ(host.Deliveries(), "1:1");
}

TEST_F(SilentServer, HoldsUpADisconnectUntilTheTimeOut) {
  const auto start = std::chrono::steady_clock::now();
  FallSilent();
  EXPECT_TRUE(host.model.Disconnect(true));
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::seconds(14));
}

}  // namespace
