/*
 * Exercises the life cycle of AprThread and the command and reply exchange of AprThreadWorker. The
 * two small subclasses run a replaceable `body`, so a test can choose what the thread does, and
 * must set it before the thread starts. Worker tests send from one or more threads and compare
 * each reply with the command. Restarts matter throughout: a new run must not see commands left
 * from before it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <future>
#include <stdexcept>
#include <vector>

#include "sysutils/apr_thread_worker.h"
#include "tests/support/eventually.h"
#include "tests/support/printed.h"

namespace SysUtils {
namespace {

struct Thread : AprThread {
  Thread() : AprThread(kNoOption, kNoOption) {}
  bool Create() { return AprThread::Create(kNoOption, kNoOption); }
  void ThreadMain() override { body(); }
  std::function<void()> body;
};

struct Worker : AprThreadWorker {
  void Run() override { body(); }

  // Answers each command with its successor, until the stop command.
  std::function<void()> body = [this] {
    // The stop command is answered too, before the loop ends, so its sender gets a reply like the
    // others.
    for (std::uint32_t code = 1; code != kStopCommand;) {
      code = WaitCommand();
      Reply(code + 1);
    }
  };
};

TEST(AprThread, RunsAgainAfterEndingUnjoined) {
  Thread thread;
  int runs = 0;
  thread.body = [&] { ++runs; };
  // No Join between rounds: Create has to cope with an earlier thread that ended unjoined.
  for (int i = 0; i < 50; ++i) {
    ASSERT_TRUE(thread.Create());
    ASSERT_TRUE(Eventually([&] { return !thread.IsRunning(); }));
    EXPECT_TRUE(thread.IsFinished());
  }
  EXPECT_TRUE(thread.Join());
  EXPECT_EQ(runs, 50);
}

TEST(AprThread, ReportsAnExceptionAndEnds) {
  Thread thread;
  thread.body = [] { throw std::runtime_error("out of luck"); };
  // Join comes inside the capture, so the thread has ended before the captured text is collected.
  const std::string report = StderrOf([&] { EXPECT_TRUE(thread.Create() && thread.Join()); });
  EXPECT_PRED2(Contains, report, "out of luck");
  EXPECT_TRUE(thread.IsFinished());
}

TEST(AprThreadWorker, AnswersEachSenderAndCanBeRestarted) {
  Worker worker;
  for (int run = 0; run < 2; ++run) {
    // Holds in both rounds: before the first Start, and again after the first run was stopped and
    // joined.
    EXPECT_FALSE(worker.SendCommand(1));
    ASSERT_TRUE(worker.Start());
    EXPECT_FALSE(worker.Start());

    std::vector<std::jthread> senders;
    // Ranges don't overlap (1000 to 1099, 2000 to 2099, 3000 to 3099), so a reply delivered to the
    // wrong sender shows up as a mismatch.
    for (std::uint32_t first : {1000, 2000, 3000}) {
      senders.emplace_back([&worker, first] {
        for (std::uint32_t code = first, reply = 0; code < first + 100; ++code) {
          EXPECT_TRUE(worker.SendCommand(code, &reply));
          EXPECT_EQ(reply, code + 1);
        }
      });
    }
    // Destroying a jthread joins it, so the senders are done before the stop command goes out.
    senders.clear();

    EXPECT_TRUE(worker.SendCommand(Worker::kStopCommand));
    EXPECT_TRUE(worker.Join());
    EXPECT_TRUE(worker.Join());
  }
}

TEST(AprThreadWorker, ASenderGetsFalseWhenTheBodyEndsWithoutAnswering) {
  for (const bool throws : {false, true}) {
    Worker worker;
    worker.body = [&] {
      worker.WaitCommand();
      // An int, not a std::exception, so the worker must also handle exceptions of other types.
      if (throws) throw 1;
    };
    ASSERT_TRUE(worker.Start());
    std::uint32_t reply = 77;
    EXPECT_FALSE(worker.SendCommand(5, &reply));
    // A failed send leaves the caller's variable untouched.
    EXPECT_EQ(reply, 77u);
    worker.Join();
  }
}

TEST(AprThreadWorker, OfRacingStoppersOneWinsAndNoneReachesTheNextRun) {
  Worker worker;
  for (int round = 0; round < 100; ++round) {
    ASSERT_TRUE(worker.Start());
    std::uint32_t reply = 0;
    // A stop left over from the previous round would end this run early; the reply 7 + 1 = 8 shows
    // that none did.
    ASSERT_TRUE(worker.SendCommand(7, &reply));
    ASSERT_EQ(reply, 8u);

    const auto stop = [&] { return worker.SendCommand(Worker::kStopCommand); };
    auto first = std::async(std::launch::async, stop);
    auto second = std::async(std::launch::async, stop);
    // Adds three bools: one stopper gets its answer and the two that lose get false instead of
    // hanging.
    ASSERT_EQ(stop() + first.get() + second.get(), 1);
    ASSERT_TRUE(worker.Join());
  }
}

TEST(AprThreadWorker, PollsOnlyCommandsOfItsOwnRun) {
  Worker worker;
  // Posted before Start, so the first poll in the body must not find it.
  worker.PostCommand(9);
  worker.body = [&] {
    std::uint32_t code = 0;
    EXPECT_FALSE(worker.PollCommand(&code));
    worker.PostCommand(4);
    // A null target yields false and doesn't consume the command: the next poll still gets the 4.
    EXPECT_FALSE(worker.PollCommand(nullptr));
    EXPECT_TRUE(worker.PollCommand(&code));
    worker.Reply(code);
  };
  ASSERT_TRUE(worker.Start());
  EXPECT_EQ(worker.WaitReply(), 4u);
  worker.Join();
}

}  // namespace
}  // namespace SysUtils
