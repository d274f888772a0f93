// The cost of a call against the floor, which is the runtime alone going through the same answer,
// and the cost of a dispatch with long lists against short ones.
#include <benchmark/benchmark.h>

#include <map>

#include "bench/verdict.h"
#include "binding/binding.h"
#include "examples/stand_in_server.h"
#include "plugin/kovra_model.h"
#include "tests/plugin/host.h"
#include "tests/support/fixtures.h"
#include "tests/support/memory_context.h"

namespace {

constexpr char kEndpoint[] = "http://server/";

// Floor calls this twice, once to count the bytes and once to send them. The chain stops at the
// first step that returns an error.
bool WriteBareRequest(soap* context) {
  return !(soap_envelope_begin_out(context) || soap_body_begin_out(context) ||
           soap_element_empty(context, "ns1:GetAlarm", 0, nullptr) || soap_body_end_out(context) ||
           soap_envelope_end_out(context));
}

// Goes through the elements of one level. The values stand `depth` levels further down.
void Walk(soap* context, int depth) {
  // A null tag accepts any element. The loop ends when no further element begins, which is at the
  // end tag of the parent.
  while (soap_element_begin_in(context, nullptr, 1, nullptr) == SOAP_OK) {
    // An element such as <a/> has neither content nor an end tag of its own to read.
    if (!context->body) continue;
    if (depth > 0) {
      Walk(context, depth - 1);
    } else if (std::string_view(context->tag).ends_with("Image")) {
      // Images are decoded here as well, so that the floor includes the cost of base64 and the
      // ratio shows only what the binding adds.
      benchmark::DoNotOptimize(soap_getbase64(context, nullptr, 0));
    } else {
      benchmark::DoNotOptimize(soap_value(context));
    }
    soap_element_end_in(context, nullptr);
  }
}

bool Floor(soap* context) {
  soap_begin(context);
  // Cleared after soap_begin, which sets a style, as the measured call does.
  context->encodingStyle = nullptr;
  if (soap_begin_count(context) || !WriteBareRequest(context) || soap_end_count(context) ||
      soap_connect(context, kEndpoint, "GetAlarm") || !WriteBareRequest(context) ||
      soap_end_send(context) || soap_begin_recv(context) || soap_envelope_begin_in(context) ||
      soap_body_begin_in(context)) {
    return false;
  }
  // Two levels of wrapping, the response and its result, stand above the values.
  Walk(context, 2);
  return !(soap_body_end_in(context) || soap_envelope_end_in(context) || soap_end_recv(context) ||
           soap_closesock(context));
}

bool GetAlarm(soap* context) {
  int id = 1;
  bool withFrame = false;
  kovra::_ns1__GetAlarm request;
  // The request may point at locals, since no object of the binding frees what its pointers point
  // to.
  request.alarmId = &id;
  request.withFrame = &withFrame;
  kovra::_ns1__GetAlarmResponse response;
  kovra::soap_call___ns1__GetAlarm(context, kEndpoint, nullptr, &request, &response);
  // The result is null after a failed call, so the pointer serves as the sign of success.
  return response.GetAlarmResult;
}

bool GetIds(soap* context) {
  int id = 0;
  kovra::_ns1__GetAlarmIDSince request;
  request.id = &id;
  kovra::_ns1__GetAlarmIDSinceResponse response;
  kovra::soap_call___ns1__GetAlarmIDSince(context, kEndpoint, nullptr, &request, &response);
  return response.GetAlarmIDSinceResult;
}

// Registers the call and, under the same name with " floor" added, the bare runtime on the same
// answer. overFloor in main finds the pair by that suffix.
void RegisterCall(const std::string& name, bool (*call)(soap*), const std::string& envelope) {
  const auto run = [answer = Http(envelope)](benchmark::State& state, bool (*exchange)(soap*)) {
    while (state.KeepRunning()) {
      // Each turn has a fresh context, which lasts until the exchange is over. Making and
      // destroying it is part of both times.
      if (!exchange(MemoryContext(answer))) throw std::runtime_error("an exchange failed");
    }
  };
  benchmark::RegisterBenchmark(name.c_str(), run, call);
  benchmark::RegisterBenchmark((name + " floor").c_str(), run, Floor);
}

// A model with 64 channels of one camera, and that many names in both lists.
struct Dispatcher {
  explicit Dispatcher(int names) : names(names) {
    const ListFolder folder;
    std::string list;
    for (int i = 0; i < names; ++i) list += NameOf(i) + '\n';
    ListFolder::Write("blacklist.txt", list);
    ListFolder::Write("whitelist.txt", list);
    model.LoadSettings();
    for (int channel = 1; channel <= 64; ++channel) model.AddChannel(0, channel, "ID_KOVRA_CH");
    // A lambda without captures can be a plain function pointer, so the total is reached through
    // the context argument. That address is inside this object, which therefore must stay where it
    // is.
    model.SetDataCallback([](std::uint64_t, std::uint64_t, const char*, std::uint32_t length,
                             void* bytes) { *static_cast<std::size_t*>(bytes) += length; },
                          &bytes);
  }
  // Adding 1,000,000 gives each name seven digits, from "Subject 1000000" to "Subject 1999999" in
  // the long list. The lists then differ in their number of names, not in the length of a name.
  static std::string NameOf(int i) { return "Subject " + std::to_string(1'000'000 + i); }

  const int names;
  std::size_t bytes = 0;
  CMetadataModelKovra model;
};

void RegisterDispatch(const char* name, Dispatcher& dispatcher) {
  // Each alarm names another subject, so that the search does not stay in the nearest cache.
  std::vector<std::string> texts;
  for (int i = 0; i < 1000; ++i) {
    // The remainder keeps the subject within the lists. Of 1,000,000 names the first alarms take
    // numbers 0, 7919 and 15838; of 10 names they take 0, 9 and 8. The largest product, 999 *
    // 7919, still fits an int.
    std::string camera = "Source1", subject = Dispatcher::NameOf(i * 7919 % dispatcher.names);
    kovra::ns4__VistrelAlarm alarm;
    alarm.CameraId = &camera;
    alarm.SubjectName = &subject;
    texts.push_back(CKovraReceiver::FormatAlarm(&alarm));
  }
  // The texts are copied into the benchmark, but the dispatcher is held by reference and must
  // outlive the run.
  benchmark::RegisterBenchmark(name, [texts, &dispatcher](benchmark::State& state) {
    for (std::size_t i = 0; state.KeepRunning(); ++i) {
      dispatcher.model.OnMetadataText(texts[i % texts.size()].c_str(), 0);
    }
    // Alarms that reached no channel would cost little and make the ratio meaningless.
    if (dispatcher.bytes == 0) throw std::runtime_error("nothing was dispatched");
  });
}

// Keeps the median time of each benchmark.
struct Medians : benchmark::ConsoleReporter {
  Medians() : ConsoleReporter(OO_None) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // Repetitions also report single runs and other aggregates, which are neither printed nor
      // kept.
      if (run.aggregate_name != "median") continue;
      times[run.run_name.function_name] = run.GetAdjustedCPUTime();
      ConsoleReporter::ReportRuns({run});
    }
  }
  std::map<std::string, double> times;
};

}  // namespace

int main(int, char** argv) try {
  // Many short turns in random order, so that a busy moment falls on both sides of a ratio.
  std::string flags[] = {"--benchmark_repetitions=41", "--benchmark_min_time=0.03",
                         "--benchmark_enable_random_interleaving=true"};
  char* arguments[] = {argv[0], flags[0].data(), flags[1].data(), flags[2].data()};
  // Initialize takes the flags it knows out of the list and lowers the count, so neither can be
  // constant.
  int count = std::size(arguments);
  benchmark::Initialize(&count, arguments);

  StandInServer::Alarm alarm{.code = "S1", .name = "Zoë", .lastName = "O'Neil", .group = "Staff"};
  RegisterCall("small alarm", GetAlarm, StandInServer::AlarmAnswer(1, alarm));
  // Four characters of base64 hold three bytes: 10,240 groups are 40,960 characters, or 30,720
  // bytes.
  alarm.faceImage = Repeat("/9j/", 30 * 1024 / 3);
  RegisterCall("30 KB image", GetAlarm, StandInServer::AlarmAnswer(1, alarm));
  // Both lists of ids start at 100,001 so that every id has six digits and costs the same number
  // of characters.
  RegisterCall("1,000 ids", GetIds, StandInServer::IdsAnswer(100'001, 101'000));
  RegisterCall("100,000 ids", GetIds, StandInServer::IdsAnswer(100'001, 200'000));
  Dispatcher few(10), many(1'000'000);
  RegisterDispatch("10 names", few);
  RegisterDispatch("1,000,000 names", many);

  Medians medians;
  benchmark::RunSpecifiedBenchmarks(&medians);
  const auto& time = medians.times;
  const auto overFloor = [&](const std::string& name) {
    // at() throws when a benchmark left no median, so a missing figure ends the program with an
    // error.
    return time.at(name) / time.at(name + " floor");
  };

  Verdict verdict;
  verdict.AtMost("GetAlarm, small record, over the floor", overFloor("small alarm"), 1.3, "x");
  verdict.AtMost("GetAlarm, 30 KB image, over the floor", overFloor("30 KB image"), 1.1, "x");
  verdict.AtMost("GetAlarmIDSince, 1,000 ids, over the floor", overFloor("1,000 ids"), 1.5, "x");
  verdict.AtMost("GetAlarmIDSince, 100,000 ids, over the floor", overFloor("100,000 ids"), 1.5,
                 "x");
  // Divided by 100 because there are 100 times as many ids. A cost that grows in step with their
  // number gives 1; 110 times the time gives 1.1, which is within the limit.
  verdict.AtMost("Time for each of 100,000 ids, over that for each of 1,000",
                 time.at("100,000 ids") / time.at("1,000 ids") / 100, 1.2, "x");
  verdict.AtMost("Dispatch to 64 channels, lists of 1,000,000 over lists of 10",
                 time.at("1,000,000 names") / time.at("10 names"), 2, "x");
  return verdict.ExitCode();
} catch (const std::exception& error) {
  std::fprintf(stderr, "speed: %s\n", error.what());
  return 1;
}
