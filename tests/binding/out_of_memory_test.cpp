// The sanitizer build also sees that no failure leaks.
#include "tests/binding/messages.h"
#include "tests/support/failing_allocator.h"

namespace {

// Makes the call again and again, with another of its allocations failing each time.
template <class Request, class Response>
void FailEachAllocation(int (*call)(soap*, const char*, const char*, Request*, Response*),
                        const std::string& answer, int statusWithMemory) {
  // Each pass fails one later allocation. The loop ends with the first pass whose chosen
  // allocation is not reached, and that pass must give the status expected with enough memory.
  int nth = 0;
  for (bool failed = true; failed; ++nth) {
    MemoryContext context(answer);
    // Room for the request is set aside beforehand, so that recording what was sent does not count
    // among the call's own allocations.
    context.sent.reserve(10'000);
    Request request;
    Response response;
    int status = 0;
    failed = FailAllocation(
        nth, [&] { status = call(context, "http://server/", nullptr, &request, &response); });
    EXPECT_EQ(status, failed ? SOAP_EOM : statusWithMemory) << "allocation " << nth;
    EXPECT_FALSE(context.isOpen);
  }
  // More than 20 passes mean that at least 20 allocations were made to fail, so the loop cannot
  // pass by failing nothing.
  EXPECT_GT(nth, 20);
}

TEST(OutOfMemory, EachAllocationOfGetAlarm) {
  // Makes one string 800 characters long, so that it needs memory of its own.
  const std::string alarm = Replace(Captured("alarm-identification"), "Staff", Repeat("long", 200));
  FailEachAllocation(kovra::soap_call___ns1__GetAlarm, Http(alarm), SOAP_OK);
}

TEST(OutOfMemory, EachAllocationOfReferencesAndFaults) {
  // The first item refers to an element that comes only after the response, so the failures also
  // hit the resolving of references.
  const std::string items = "<ns3:string href='#a'/><ns3:string>b</ns3:string>";
  FailEachAllocation(
      kovra::soap_call___ns1__ListUsers,
      Http(Envelope(Response("ListUsers", items) + Element("x", Repeat("a", 50), "id='a'"))),
      SOAP_OK);
  const std::string fault = "<s:Fault><s:Detail><errorData/><x/></s:Detail></s:Fault>";
  FailEachAllocation(kovra::soap_call___ns1__GetAlarm,
                     Http(Envelope(fault, "", kSoap12), "500 Error"), SOAP_SVR_FAULT);
}

TEST(OutOfMemory, ALengthThatIsOnlyClaimedIsNotAllocated) {
  const std::size_t largest = LargestAllocation([] {
    // The header claims 2,000,000,000 bytes but only five follow. No single allocation may reach
    // one mebibyte.
    const Answered call(kovra::soap_call___ns1__GetAlarm,
                        "HTTP/1.1 503 Busy\r\nContent-Length: 2000000000\r\n\r\nSorry");
    EXPECT_NE(call.status, SOAP_OK);
  });
  EXPECT_LT(largest, 1u << 20);
}

TEST(OutOfMemory, TheFaultAccessorsAlwaysGiveASlot) {
  for (const short version : {short{1}, short{2}}) {
    for (const auto accessor :
         {soap_faultcode, soap_faultsubcode, soap_faultstring, soap_faultdetail}) {
      bool failed = true;
      for (int nth = 0; failed; ++nth) {
        MemoryContext context;
        context->version = version;
        // Writes through the returned pointer even when the allocation failed, so the accessor
        // must not give null; only the context's error tells of the failure.
        failed = FailAllocation(nth, [&] { *accessor(context) = "text"; });
        EXPECT_EQ(context->error, failed ? SOAP_EOM : SOAP_OK);
      }
    }
  }
}

}  // namespace
