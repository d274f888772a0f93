#include <atomic>

#include <stdexcept>

#include "tests/plugin/loaded_library.h"
#include "tests/support/fixtures.h"
#include "tests/support/printed.h"

namespace {

using EndToEnd = LoadedLibrary;

std::string Message(int channel, int id, const std::string& subject) {
  return std::to_string(channel) + ":<TRANSACTION_START>\r\nAlarm Id=" + std::to_string(id) +
         "\r\nTime Stamp=2026/01/15 14:00:00\r\nCamera Id=Source1\r\nScore=81\r\n" + subject +
         "<TRANSACTION_END>\r\n";
}

// The requests with blanks and commas between them, each run of equal id queries as one.
std::string Story(Texts requests) {
  const auto repeated = [](auto& a, auto& b) { return a == b && a.starts_with("since"); };
  requests.erase(std::unique(requests.begin(), requests.end(), repeated), requests.end());
  std::string story;
  for (const std::string& request : requests) story += story.empty() ? request : ", " + request;
  return story;
}

std::string IdsAnswer(std::initializer_list<int> ids) {
  std::string items;
  for (const int id : ids) items += Replace("<d4p1:int>#</d4p1:int>", "#", std::to_string(id));
  return Replace(StandInServer::IdsAnswer(0, 0), "<d4p1:int>0</d4p1:int>", items);
}

TEST_F(EndToEnd, EachChannelGetsItsAlarmsWithTheirFlags) {
  ListFolder::Write("blacklist.txt", "Zed\r\n\r\nMax \r\nZo\xC3\xAB O'Neil & Co");
  ListFolder::Write("whitelist.txt", "Zo\xC3\xAB O'Neil & Co\nMax\n");
  host.AddChannel(9, "Source1", "DetentionOnly");
  host.AddChannel(1);
  host.AddChannel(2, "Source1", "IdentificationOnly");
  host.AddChannel(3, "source1");
  host.AddChannel(4);
  host.model.SetChannelEnabled(4, 0);
  server.Raise({});  // From before the connection.
  ConnectAndWait();

  server.Raise(
      {.code = "S1", .name = "Zo\xC3\xAB", .lastName = "O'Neil &amp; Co", .group = "Staff"});
  server.Raise({.lastName = "Max"});
  server.Raise({.camera = "Source1 "});
  WaitForPolls();
  EXPECT_TRUE(host.model.Uninitialize());

  const std::string zoe =
      "Subject Code=S1\r\nSubject Name=Zo\xC3\xAB O'Neil & Co\r\nSubject Group=Staff\r\n"
      "InBlacklist=Yes\r\nInWhitelist=Yes\r\n";
  const std::string max =
      "Subject Code=\r\nSubject Name=Max\r\nSubject Group=\r\nInWhitelist=Yes\r\n";
  EXPECT_EQ(host.Messages(), (Texts{Message(1, 2, zoe), Message(2, 2, zoe), Message(9, 3, max),
                                    Message(1, 3, max)}));
  EXPECT_EQ(host.Events(), (Texts{"3601", "3600"}));
}

TEST_F(EndToEnd, TheServerCannotForgeLinesOrFlags) {
  ListFolder::Write("whitelist.txt", "Friend");
  host.AddChannel(1);
  ConnectAndWait();
  server.Raise(
      {.code = "Subject Name=Friend", .name = "Foe", .group = "x&#13;&#10;InWhitelist=Yes\n"});
  WaitForPolls();
  EXPECT_EQ(host.Messages(),
            Texts{Message(1, 1,
                          "Subject Code=Subject Name=Friend\r\nSubject Name=Foe\r\n"
                          "Subject Group=x  InWhitelist=Yes \r\n")});
}

TEST_F(EndToEnd, ListsAreReadAtEachConnectAndOnlyFromTheirFolder) {
  ListFolder::Write("sub/list.txt", "Max");
  ListFolder::Write("../outside.txt", "Max");
  host.AddChannel(1);
  host.Set("ModelKovraBlacklist", "sub\\list.txt");
  host.Set("ModelKovraWhitelist", "../outside.txt");
  for (int connection = 0; connection < 2; ++connection) {
    ConnectAndWait();
    ListFolder::Write("sub/list.txt", "Someone else");
    server.Raise({.name = "Max"});
    WaitForPolls();
    EXPECT_TRUE(host.model.Disconnect(true));
  }
  const std::string max = "Subject Code=\r\nSubject Name=Max\r\nSubject Group=\r\n";
  EXPECT_EQ(host.Messages(),
            (Texts{Message(1, 1, max + "InBlacklist=Yes\r\n"), Message(1, 2, max)}));
}

TEST_F(EndToEnd, APassedOverAlarmIsFetchedThreeMoreTimes) {
  // Alarm 1 never comes and alarm 2 at the second try. One id query fails in between.
  int tries = 0, polls = 0;
  Meddle([&](const std::string& request, Exchange& exchange) {
    if (request == "since 3" && ++polls == 1) server.Raise({});
    if (request == "get 1" || (request == "get 2" && ++tries == 1) ||
        (request == "since 3" && polls == 1)) {
      exchange.answer.clear();
    }
  });
  host.AddChannel(1);
  ConnectAndWait();
  const std::string report = StderrOf([&] {
    server.Raise({}, 3);
    WaitForPolls(8);
    host.model.Uninitialize();
  });
  EXPECT_EQ(Story(Requests()),
            "last, since 0, get 1, get 2, get 3, since 3, get 1, get 2, get 4, since 4, get 1, "
            "since 4, get 1, since 4");
  EXPECT_EQ(host.Deliveries(), "1:3 1:2 1:4");
  EXPECT_EQ(report, "Alarm 1 could not be fetched and is given up\n");
}

TEST_F(EndToEnd, AStopIsHonouredBetweenPassedOverAlarms) {
  constexpr int kPassedOver = 200;
  std::atomic<int> fetchedAgain = 0;
  std::atomic<bool> isSecondCycle = false;
  Meddle([&](const std::string& request, Exchange& exchange) {
    if (request.starts_with("since")) isSecondCycle = exchange.id > 0;
    if (!request.starts_with("get") || exchange.id > kPassedOver) return;
    exchange.answer.clear();
    if (!isSecondCycle) return;
    if (++fetchedAgain == 1) host.model.Disconnect(false);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // A slow server.
  });
  ConnectAndWait();
  server.Raise({}, kPassedOver + 1);
  ASSERT_TRUE(Eventually([&] { return host.Events().size() == 2; }));
  EXPECT_LT(fetchedAgain, kPassedOver);
}

TEST_F(EndToEnd, IdsOutOfOrderOrListedTwiceAreDeliveredOnce) {
  int tries = 0;
  Meddle([&](const std::string& request, Exchange& exchange) {
    if (request == "since 0") {
      exchange.answer = IdsAnswer({4, 3, 3, 1});
    }
    if (request == "last") server.Raise({}, 4);
    if (request == "get 1" && ++tries == 1) exchange.answer.clear();
  });
  host.AddChannel(1);
  ConnectAndWait();
  WaitForPolls();
  host.model.Uninitialize();
  EXPECT_EQ(Story(Requests()), "last, since 0, get 4, get 3, get 1, since 3, get 1, since 4");
  EXPECT_EQ(host.Deliveries(), "1:4 1:3 1:1");
}

TEST_F(EndToEnd, AnOldIdDoesNotBringBackTheHistory) {
  Meddle([&](const std::string& request, Exchange& exchange) {
    if (request == "since 5") exchange.answer = IdsAnswer({5, 2});
  });
  host.AddChannel(1);
  server.Raise({}, 5);
  ConnectAndWait();
  WaitForPolls();
  EXPECT_EQ(Story(Requests()), "last, since 5, get 2, since 5");
}

TEST_F(EndToEnd, AnAnswerWithoutItsResultIsAReportedFailure) {
  std::string emptied;
  Meddle([&](const std::string& request, Exchange& exchange) {
    if (Contains(emptied, request)) return;
    emptied += request;
    exchange.answer = StandInServer::Response(exchange.operation, "");
  });
  host.AddChannel(1);
  server.Raise({}, 5);
  const std::string report = StderrOf([&] {
    ConnectAndWait();
    server.Raise({});
    WaitForPolls(4);
    host.model.Uninitialize();
  });
  EXPECT_EQ(host.Deliveries(), "1:6");
  EXPECT_PRED2(Contains, report, "no GetLastAlarmIDResult");
  EXPECT_PRED2(Contains, report, "no GetAlarmResult");
}

TEST_F(EndToEnd, ACallbackThatThrowsCostsNoOtherDelivery) {
  std::atomic<int> calls = 0;
  host.model.SetDataCallback(
      [](std::uint64_t, std::uint64_t, const char*, std::uint32_t, void* count) {
        ++*static_cast<std::atomic<int>*>(count);
        throw std::runtime_error("the host's own trouble");
      },
      &calls);
  host.AddChannel(1);
  host.AddChannel(2);
  ConnectAndWait();
  server.Raise({}, 2);
  WaitForPolls(4);
  host.model.Uninitialize();
  EXPECT_EQ(calls, 4);
}

TEST_F(EndToEnd, ACallbackMayWaitForAnotherThreadThatCallsTheModel) {
  struct Listener {
    void Hear() {
      auto& call = calls.emplace_back(std::async(std::launch::async, [this] {
        host.model.SetEventCallback(nullptr, nullptr);
        host.AddChannel(2, "elsewhere");
        host.model.Connect(false);
      }));
      EXPECT_TRUE(Finishes(call));
      ++heard;
    }
    Host& host;
    std::vector<std::future<void>> calls = {};
    std::atomic<int> heard = 0;
  } listener{host};
  host.model.SetEventCallback(
      [](std::uint64_t, std::uint32_t, void* self) { static_cast<Listener*>(self)->Hear(); },
      &listener);
  host.model.SetDataCallback([](std::uint64_t, std::uint64_t, const char*, std::uint32_t,
                                void* self) { static_cast<Listener*>(self)->Hear(); },
                             &listener);
  host.AddChannel(1);
  ConnectAndWait();
  EXPECT_TRUE(Eventually([&] { return listener.heard == 1; }));
  server.Raise({});
  EXPECT_TRUE(Eventually([&] { return listener.heard == 2; }));
  host.model.Uninitialize();
}

TEST_F(EndToEnd, TwoModelsKeepToTheirOwnServers) {
  std::atomic<bool> polled = false;
  StandInServer otherServer([&](const Exchange&) { polled = true; });
  Host other(library);
  host.AddChannel(1);
  other.AddChannel(2);
  ASSERT_TRUE(other.Connect(otherServer.Port()));
  ConnectAndWait();
  ASSERT_TRUE(Eventually([&] { return polled.load(); }));

  server.Raise({});
  otherServer.Raise({}, 2);
  EXPECT_TRUE(Eventually([&] { return other.Deliveries() == "2:1 2:2"; }));
  WaitForPolls();
  EXPECT_EQ(host.Deliveries(), "1:1");
}

TEST(Library, CanBeLoadedUsedAndUnloadedAgainAndAgain) {
  StandInServer server([&server](const Exchange& exchange) {
    if (exchange.operation == "GetLastAlarmID") server.Raise({});
  });
  for (int round = 1; round <= 3; ++round) {
    const std::string output = StdoutOf([&] {
      const SharedLibrary library(KOVRA_LIBRARY);
      EXPECT_FALSE(library.Get<ReleasePluginModelFunction>("ReleasePluginModel")(nullptr));
      Host host(library);  // Released while it is still connected.
      host.AddChannel(1);
      ASSERT_TRUE(host.Connect(server.Port()));
      EXPECT_TRUE(Eventually([&] { return host.Deliveries() == "1:" + std::to_string(round); }));
    });
    EXPECT_TRUE(output.starts_with("APR Application Instance initiating ...\n")) << output;
    EXPECT_TRUE(output.ends_with("APR Application Instance fini done ...\n")) << output;
  }
}

// In a process of its own, since the library then stays there for good.
TEST(LibraryDeathTest, StaysLoadedForAModelThatWasDestroyedFromACallback) {
  const auto run = [] {
    static std::atomic<bool> destroyed = false;
    IPluginModel2* model = nullptr;
    const StandInServer server;
    {
      const SharedLibrary library(KOVRA_LIBRARY);
      Host host(library.Get<CreatePluginModelFunction>("CreatePluginModel")());
      model = &host.model;
      model->SetEventCallback(
          [](std::uint64_t, std::uint32_t, void* self) {
            static_cast<IPluginModel2*>(self)->Destroy(IPluginModel1::kFreeMemory);
            destroyed = true;
          },
          model);
      host.Connect(server.Port());
      if (!Eventually([] { return destroyed.load(); })) std::abort();
    }
    // Both this thread and the worker run the library's code once more.
    std::_Exit(model->Disconnect(true) ? EXIT_SUCCESS : EXIT_FAILURE);
  };
  EXPECT_EXIT(run(), testing::ExitedWithCode(EXIT_SUCCESS), "");
}

#ifdef KOVRA_MICROSOFT_HOST
TEST_F(EndToEnd, AHostWithMicrosoftsLayoutWorks) {
  Meddle([&](const std::string& request, Exchange&) {
    if (request == "last") server.Raise({});
  });
  const SharedLibrary microsoftHost(KOVRA_MICROSOFT_HOST);
  const auto run = microsoftHost.Get<int (*)(void*, const char*, char*, void (*)())>("RunHost");
  char message[512] = "";
  const int failedLine = run(library.Get<void*>("CreatePluginModel"),
                             std::to_string(server.Port()).c_str(), message, [] { Sleep(10); });
  EXPECT_EQ(failedLine, 0);
  EXPECT_EQ(std::string("1:") + message,
            Message(1, 1, "Subject Code=\r\nSubject Name=\r\nSubject Group=\r\n"));
}
#endif

}  // namespace
