// The loaded library under load and at rest. The server runs in this process, and counts in the
// figures for memory and processor time.
#include <atomic>
#include <chrono>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "bench/verdict.h"
#include "examples/stand_in_server.h"
#include "tests/plugin/host.h"
#include "tests/support/eventually.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kBurst = 10'000;

void Require(bool holds, const char* what) {
  if (!holds) throw std::runtime_error(what);
}

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Listing /proc/self/fd opens a descriptor that is itself in the list. Both readings include it,
// so their difference does not.
double EntriesOf(const char* folder) {
  return static_cast<double>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

double ResidentMiB() {
  double pages = 0;
  // The second field of statm is the resident size; reading twice into one variable drops the
  // first. 2,560 pages of 4,096 bytes give 10 MiB.
  std::ifstream("/proc/self/statm") >> pages >> pages;
  return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// Counts the alarms, without keeping them, and sees that each is the next one.
struct Tally {
  static void OnData(std::uint64_t, std::uint64_t, const char* text, std::uint32_t, void* context) {
    auto& self = *static_cast<Tally*>(context);
    // The clock starts at the first alarm of a burst, at counts 0, 10,000, 20,000 and so on, which
    // leaves the wait for that alarm out of the time.
    if (self.delivered % kBurst == 0) self.burstStart = Clock::now();
    self.burstSeconds = SecondsSince(self.burstStart);
    // Numbers must run from 1 without a gap. The comparison is with the count, so after one lost
    // or repeated alarm those that follow are misplaced too.
    if (std::atoi(std::strchr(text, '=') + 1) != self.delivered + 1) ++self.misplaced;
    // The count goes up last. burstSeconds is not atomic, and a thread that sees the full count
    // can then read the finished time.
    ++self.delivered;
  }
  Clock::time_point burstStart;
  double burstSeconds = 0;
  std::atomic<int> delivered = 0;
  std::atomic<int> misplaced = 0;
};

double BareExchangesPerSecond(int port) {
  const Clock::time_point start = Clock::now();
  for (int i = 0; i < kBurst; ++i) {
    const LoopbackSocket socket;
    Require(socket.Connect(port) &&
                socket.Send("POST /Calmoro/Vistrel HTTP/1.1\r\nSOAPAction: "
                            "\"/IBasicVistrelService/GetAlarm\"\r\n\r\n<a:alarmId>1</s:Envelope>"),
            "a bare request failed");
    std::string answer;
    while (socket.Receive(answer)) continue;
    // An answer that was cut off fails here too, and cannot pass for a quick exchange.
    Require(answer.ends_with("Envelope>"), "a bare request got no answer");
  }
  return kBurst / SecondsSince(start);
}

}  // namespace

int main() try {
  std::atomic<int> polls = 0;
  StandInServer server([&](const StandInServer::Exchange& exchange) {
    polls += exchange.operation == "GetAlarmIDSince";
  });
  const SharedLibrary library(KOVRA_LIBRARY);
  // Declared before the host, whose model is given its address, so that it is destroyed after it.
  Tally tally;
  Host host(library);
  host.model.SetDataCallback(Tally::OnData, &tally);
  host.model.SetEventCallback(nullptr, nullptr);
  host.AddChannel(1);

  const auto awaitPoll = [&] {
    // Polls counted earlier do not satisfy the wait; one more has to reach the server.
    const int before = polls;
    Require(Eventually([&] { return polls > before; }), "the polling stopped");
  };
  const auto connect = [&] {
    Require(host.Connect(server.Port()), "no connection");
    awaitPoll();
  };
  const auto disconnect = [&] { Require(host.model.Disconnect(true), "still connected"); };
  int raised = 0;
  const auto burst = [&] {
    server.Raise({.code = "S1", .name = "Zoë", .lastName = "O'Neil", .group = "Staff"}, kBurst);
    raised += kBurst;
    // The tally is never reset, so the target is the sum of all bursts: 20,000 after the second.
    Require(Eventually([&] { return tally.delivered >= raised; }), "alarms are missing");
  };

  // The first burst is also the warm-up.
  connect();
  burst();
  disconnect();
  // The bare exchanges run before the baselines are taken, so what they leave in the process is
  // not mistaken for growth.
  std::printf("A burst of 10,000 alarms: %.0f a second; bare socket exchanges: %.0f a second\n",
              kBurst / tally.burstSeconds, BareExchangesPerSecond(server.Port()));
  const double threads = EntriesOf("/proc/self/task");
  const double descriptors = EntriesOf("/proc/self/fd");
  const double memory = ResidentMiB();

  Verdict verdict;
  connect();
  for (int i = 0; i < 10; ++i) burst();
  awaitPoll();
  verdict.AtMost("Resident memory gained over 100,000 alarms", ResidentMiB() - memory, 1, "MiB");

  const Clock::time_point start = Clock::now();
  const std::clock_t used = std::clock();
  std::this_thread::sleep_for(std::chrono::seconds(10));
  // std::clock adds up the processor time of all threads: 0.03 seconds used in 10 make 0.3
  // percent.
  const double busySeconds = static_cast<double>(std::clock() - used) / CLOCKS_PER_SEC;
  verdict.AtMost("Share of one core, connected and idle", 100 * busySeconds / SecondsSince(start),
                 0.5, "%");
  disconnect();
  verdict.AtMost("Alarms out of order or repeated", tally.misplaced, 0, "");

  for (int round = 0; round < 200; ++round) {
    connect();
    disconnect();
  }
  // Still measured from the first baseline, so anything the 100,000 alarms left behind counts here
  // as well.
  verdict.AtMost("Resident memory gained after 200 connections more", ResidentMiB() - memory, 1,
                 "MiB");
  verdict.AtMost("Threads gained", EntriesOf("/proc/self/task") - threads, 0, "");
  verdict.AtMost("Descriptors gained", EntriesOf("/proc/self/fd") - descriptors, 0, "");
  return verdict.ExitCode();
} catch (const std::exception& error) {
  std::fprintf(stderr, "endurance: %s\n", error.what());
  return 1;
}
