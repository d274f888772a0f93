// Takes its input for a server's HTTP answer. The name before the first "Response" in it chooses
// the operation, and the word "strict" anywhere in it the mode.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string_view>

#include "binding/binding.h"
#include "plugin/receiver.h"
#include "tests/support/memory_context.h"

namespace {

void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "Broken: %s\n", what);
  std::abort();
}

template <class Response>
void CheckResult(const Response&) {}

void CheckResult(const kovra::_ns1__GetAlarmResponse& response) {
  if (!response.GetAlarmResult) return;
  const std::string text = CKovraReceiver::FormatAlarm(response.GetAlarmResult);
  Require(std::ranges::count(text, '\r') == 7 && std::ranges::count(text, '\n') == 7 &&
              text.ends_with("\r\n") && text.find('\0') == std::string::npos,
          "an alarm text has seven lines");
}

template <class Response, auto call>
void Exchange(MemoryContext& context) {
  Response response;
  const int status = call(context, "http://server/", nullptr, nullptr, &response);
  Require(!context.isOpen, "the connection is closed");
  if (status != SOAP_OK) {
    char report[256];
    soap_sprint_fault(context, report, sizeof report);
    return;
  }
  CheckResult(response);

  // Writing it follows every pointer that was read.
  MemoryContext copy({}, SOAP_ENC_PLAIN);
  Require(!soap_begin_send(copy) && !response.soap_put(copy, nullptr, nullptr),
          "what was read can be written");
}

#define KOVRA_VALUE(...)
#define KOVRA_POINTER(...)
#define KOVRA_VECTOR(...)
#define KOVRA_CLASS(...)
#define KOVRA_DERIVED(...)
#define KOVRA_REQUEST_WRAPPER(...)
#define KOVRA_MEMBER(...)
#define KOVRA_CALL(Op, contract) \
  {#Op, Exchange<kovra::_ns1__##Op##Response, kovra::soap_call___ns1__##Op>},
const std::map<std::string_view, void (*)(MemoryContext&)> kOperations = {
#include "binding/expand_catalogue.inc"
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view answer(reinterpret_cast<const char*>(data), size);
  const std::string_view before = answer.substr(0, answer.find("Response"));
  const std::string_view name = before.substr(before.find_last_of("<:") + 1);

  MemoryContext context(answer, answer.find("strict") == answer.npos ? 0 : SOAP_XML_STRICT);
  if (size % 2) context.packetSize = 1 + size % 31;
  kOperations.at(kOperations.contains(name) ? name : "GetAlarm")(context);
  return 0;
}
