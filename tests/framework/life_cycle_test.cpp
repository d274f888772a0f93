#include <gtest/gtest.h>

#include <future>
#include <stdexcept>
#include <thread>

#include "tests/framework/test_model.h"
#include "tests/support/eventually.h"

namespace {

constexpr char kLost[] = "##CONNECTION_LOST##";

struct LifeCycle : testing::Test {
  LifeCycle() { journal.Follow(model); }

  // Has one hook do `instead` after it is noted in the journal.
  void In(const std::string& hook, const std::function<bool()>& instead) {
    model.hook = [=, this](const std::string& name) {
      journal.Add(name);
      return name != hook || instead();
    };
  }

  // What has happened once the worker has had time to queue a request and to serve it. It answers
  // a command at the start of a pass, so n + 1 commands enclose n whole passes.
  std::string Settled(int passes = 2) {
    for (int i = 0; i <= passes; ++i) {
      u32 reply = 0;
      EXPECT_TRUE(model.SendCommand(1, &reply));
      EXPECT_EQ(reply, 0xFFFFFFFF);
    }
    return journal.Take();
  }

  void Post(const std::string& text) { TestModel::PostText(text.c_str(), text.size(), &model); }

  ConnectionState State() {
    u32 state = 9;
    model.GetConnectionState(&state);
    return ConnectionState{state};
  }

  Journal journal;
  std::atomic<bool> proceed = false;
  TestModel model;
};

TEST_F(LifeCycle, EachStepHappensOnceHoweverOftenItIsAskedFor) {
  for (int round = 0; round < 2; ++round) {
    EXPECT_TRUE(model.Initialize() && model.Initialize());
    EXPECT_TRUE(model.Connect(true) && model.Connect(true));
    EXPECT_TRUE(model.Disconnect(true) && model.Disconnect(true));
    EXPECT_TRUE(model.Uninitialize() && model.Uninitialize());
    EXPECT_EQ(journal.Take(), "OnInitialize OnConnect 3601 OnDisconnect 3600 OnUninitialize");
  }
}

TEST_F(LifeCycle, AFailingHookFailsItsSlot) {
  In("OnInitialize", []() -> bool { throw std::runtime_error("no"); });
  EXPECT_FALSE(model.Initialize());
  EXPECT_FALSE(model.SendCommand(1));

  In("OnConnect", []() -> bool { throw std::runtime_error("no"); });
  EXPECT_TRUE(model.Initialize());
  EXPECT_FALSE(model.Connect(true));
  EXPECT_EQ(Settled(), "OnInitialize OnInitialize OnConnect");

  In("OnUninitialize", [] { return false; });
  EXPECT_FALSE(model.Uninitialize());
}

TEST_F(LifeCycle, RequestsWaitForTheWorkerButTheirSendersDoNot) {
  EXPECT_FALSE(model.Connect(true));
  EXPECT_TRUE(model.Disconnect(true));
  EXPECT_TRUE(model.Connect(false));
  model.Initialize();
  EXPECT_EQ(Settled(3), "OnInitialize OnConnect 3601 OnDisconnect 3600 OnConnect 3601");
}

TEST_F(LifeCycle, ReconnectsAfterMoreThanTenSecondsUntilDisconnected) {
  In("OnConnect", [] { return false; });
  model.Initialize();
  EXPECT_FALSE(model.Connect(true));
  journal.Take();
  for (int attempt = 0; attempt < 2; ++attempt) {
    model.now += 10'000;
    EXPECT_EQ(Settled(), "");
    model.now += 1;
    EXPECT_EQ(Settled(), "OnConnect");
  }
  model.Disconnect(false);
  model.now += 20'000;
  EXPECT_EQ(Settled(), "");
}

TEST_F(LifeCycle, DisconnectWithdrawsAReconnectionThatIsDue) {
  model.SetAutoReconnect(true);
  model.now += 10'001;
  // The worker arms anew when it finds the reconnection due, a pass before it serves it.
  model.afterArming = [&] { model.Disconnect(false); };
  model.Initialize();
  EXPECT_EQ(Settled(3), "OnInitialize");
}

TEST_F(LifeCycle, TheHostsRequestsGoBeforeTheReconnection) {
  // Each attempt takes so long that the next is due when it has failed.
  std::atomic<int> attempts = 0;
  In("OnConnect", [&] {
    ++attempts;
    if (!proceed) model.now += 10'001;
    return false;
  });
  model.Initialize();
  model.Connect(false);
  ASSERT_TRUE(Eventually([&] { return attempts > 2; }));
  auto connect = std::async(std::launch::async, [&] { return model.Connect(true); });
  EXPECT_TRUE(Finishes(connect));
  proceed = true;
  connect.wait();
  model.Uninitialize();
}

TEST_F(LifeCycle, AWaitingConnectDoesNotRearmAfterADisconnect) {
  In("OnConnect", [&] { return !Eventually([&] { return proceed.load(); }); });
  model.Initialize();
  auto connect = std::async(std::launch::async, [&] { return model.Connect(true); });
  ASSERT_TRUE(Eventually([&] { return State() == ConnectionState::Connecting; }));
  model.Disconnect(false);
  proceed = true;
  EXPECT_FALSE(connect.get());
  model.now += 20'000;
  EXPECT_EQ(Settled(3), "OnInitialize OnConnect");
}

TEST_F(LifeCycle, ALostConnectionIsRestoredUnlessTheHostEndedIt) {
  In("OnDisconnect", [&] {
    if (proceed) Post(kLost);
    return true;
  });
  model.Initialize();
  model.Connect(true);
  Settled();
  for (int connection = 0; connection < 2; ++connection) {
    proceed = false;
    Post(kLost);
    EXPECT_EQ(Settled(), "OnDisconnect 3600");
    model.now += 10'001;
    EXPECT_EQ(Settled(), "OnConnect 3601");

    proceed = true;
    model.Disconnect(true);
    model.now += 10'001;
    EXPECT_EQ(Settled(), "OnDisconnect 3600");
    model.Connect(true);
    Settled();
  }
}

TEST_F(LifeCycle, UninitializeEndsAConnectUnderWayAndForgetsTheRest) {
  In("OnConnect", [&] { return Eventually([&] { return proceed.load(); }); });
  model.Initialize();
  model.Connect(false);
  ASSERT_TRUE(Eventually([&] { return State() == ConnectionState::Connecting; }));
  for (int i = 0; i < 1000; ++i) model.Connect(false);
  auto waiter = std::async(std::launch::async, [&] { model.Disconnect(true); });
  auto stopper = std::async(std::launch::async, [&] { return model.Uninitialize(); });
  proceed = true;
  EXPECT_TRUE(stopper.get());
  waiter.get();
  EXPECT_EQ(State(), ConnectionState::Disconnected);
  EXPECT_EQ(journal.Take(), "OnInitialize OnConnect 3601 OnDisconnect 3600 OnUninitialize");

  model.now += 20'000;
  model.Initialize();
  EXPECT_EQ(Settled(), "OnInitialize");
}

TEST_F(LifeCycle, AConnectFromTheLastEventDoesNotSurviveUninitialize) {
  model.SetEventCallback([](u64, u32, void* m) { static_cast<TestModel*>(m)->Connect(false); },
                         &model);
  model.Initialize();
  model.Connect(true);
  model.Uninitialize();
  journal.Take();
  model.Initialize();
  EXPECT_EQ(Settled(), "OnInitialize");
}

TEST_F(LifeCycle, InitializeDoesNotWaitForAnUninitializeUnderWay) {
  std::future<bool> initialize;
  In("OnDisconnect", [&] {
    initialize = std::async(std::launch::async, [&] { return model.Initialize(); });
    EXPECT_TRUE(Finishes(initialize));
    return true;
  });
  model.Initialize();
  model.Connect(true);
  EXPECT_TRUE(model.Uninitialize());
  EXPECT_TRUE(initialize.get());
  EXPECT_EQ(journal.Take(), "OnInitialize OnConnect 3601 OnDisconnect 3600 OnUninitialize");
}

TEST_F(LifeCycle, ACallbackIsNeverMadeToWaitForItself) {
  static constexpr auto callBack = [](TestModel& model) {
    EXPECT_TRUE(model.Initialize());
    EXPECT_TRUE(model.Connect(true));
    EXPECT_FALSE(model.Uninitialize());
    return true;
  };
  In("text", [&] { return callBack(model); });
  model.SetEventCallback([](u64, u32, void* m) { callBack(*static_cast<TestModel*>(m)); }, &model);
  model.Initialize();
  model.Connect(true);
  Post("text");
  EXPECT_EQ(Settled(), "OnInitialize OnConnect text");
  model.SetEventCallback(nullptr, nullptr);
}

TEST_F(LifeCycle, AHookDoesNotWaitWhateverIsPostedMeanwhile) {
  const std::function<void()> interludes[] = {
      [&] { std::thread([&] { Post("other"); }).join(); },
      [&] { TestModel::PostConnectionEvent(kLost, 0, &model); },
  };
  for (const auto& interlude : interludes) {
    model.hook = [&](const std::string& name) {
      if (name == "text") interlude(), model.Disconnect(true);
      // As a model does that stops its receiver.
      if (name == "OnDisconnect") {
        EXPECT_TRUE(Eventually([&] { return proceed.load(); }));
      }
      return true;
    };
    proceed = false;
    model.Initialize();
    model.Connect(true);
    Post("text");
    proceed = true;
    EXPECT_TRUE(model.Uninitialize());
    journal.Follow(model);
  }
}

TEST_F(LifeCycle, DestroyedFromACallbackItOnlyFallsSilent) {
  In("text", [&] { return model.Destroy(TestModel::kFreeMemory) == nullptr; });
  model.Initialize();
  model.Connect(true);
  Settled();
  Post("text");
  EXPECT_EQ(Settled(), "text OnDisconnect");
}

TEST_F(LifeCycle, PostedTextsReachTheHookOrBecomeEvents) {
  Post("##CONNECTION_RESTORE##");
  TestModel::PostText("text", 4, nullptr);
  for (const char* text : {"##CONNECTION_RESTORE##", "other", kLost}) {
    TestModel::PostConnectionEvent(text, 0, &model);
  }
  EXPECT_EQ(journal.Take(), "##CONNECTION_RESTORE## 3601 3600");
}

template <int n>
struct Listener {
  static void Event(u64, u32, void* given) { EXPECT_EQ(given, &context); }
  static void Data(u64, u64, const char*, u32, void* given) { EXPECT_EQ(given, &context); }
  static void Register(TestModel& model) {
    model.SetEventCallback(Event, &context);
    model.SetDataCallback(Data, &context);
  }
  static inline int context = n;
};

TEST_F(LifeCycle, HostThreadsMayDoEverythingAtOnce) {
  Listener<0>::Register(model);
  const NameValueInfo value = {"mode", "few"};
  const std::function<void()> chores[] = {
      [&] { model.Connect(true); },
      [&] { model.Disconnect(true); },
      [&] { Listener<0>::Register(model), Listener<1>::Register(model); },
      [&] { model.AddChannel(TestModel::kId, 1, "cam"), model.RemoveChannel(TestModel::kId, 1); },
      [&] { model.SetChannelAttributes(1, &value, 1), model.SetModelId(TestModel::kId), State(); },
      [&] {
        const auto [callback, context] = model.GetDataCallback();
        callback(0, 0, "", 0, context);
        TestModel::PostConnectionEvent(kLost, 0, &model);
        model.now += 5000;
      },
  };
  {
    std::vector<std::jthread> threads;
    for (const auto& chore : chores) {
      threads.emplace_back([&chore](const std::stop_token& stop) {
        for (; !stop.stop_requested(); SysUtils::SleepMs(1)) chore();
      });
    }
    for (int round = 0; round < 4; ++round) {
      EXPECT_TRUE(model.Initialize());
      Settled(3);
      EXPECT_TRUE(model.Uninitialize());
      EXPECT_EQ(State(), ConnectionState::Disconnected);
    }
  }
}

}  // namespace
