// The envelope unit.
#include "sysutils/apr_thread.h"
#include "tests/binding/messages.h"
#include "tests/support/printed.h"

namespace {

// Puts the fault last in the Body, after whatever `before` holds, and answers a GetAlarm call with
// it under HTTP status 500. `version` picks the envelope namespace, and with it the SOAP version
// that the fault is read as.
auto Faulted(const std::string& content, const char* version = kSoap11, soap_mode mode = 0,
             const std::string& before = "") {
  const std::string body = before + Element("s:Fault", content);
  return Answered(kovra::soap_call___ns1__GetAlarm, Http(Envelope(body, "", version), "500 Error"),
                  mode);
}

std::string Printed(soap* context) {
  return StderrOf([&] { soap_print_fault(context, stderr); });
}

TEST(Fault, Soap11IsReadAndPrinted) {
  const auto call = Faulted(
      "<faultcode>s:Client</faultcode><faultstring>No such alarm</faultstring>"
      "<faultactor>me</faultactor><detail><e:errorData xmlns:e='urn:e'><e:errorInfo>gone"
      "</e:errorInfo><errorCode>5</errorCode></e:errorData><more>text</more><last/></detail>");
  EXPECT_EQ(call.status, SOAP_CLI_FAULT);
  // Both accessors return the address of a slot, so this compares pointers: in SOAP 1.1 the
  // subcode and the code share one slot.
  EXPECT_EQ(soap_faultsubcode(call), soap_faultcode(call));
  EXPECT_STREQ(call->fault->faultactor, "me");
  // Type 7 marks the detail as an errorData record. It is found by its element name, with its
  // first member qualified and its second not.
  ASSERT_EQ(call->fault->detail->__type, 7);
  const auto& data = *static_cast<errorData*>(call->fault->detail->fault);
  EXPECT_EQ(std::tie(data.errorCode, data.errorInfo), std::tuple(5, "gone"));
  // The sender's prefix s comes out as the binding's own SOAP-ENV. Of the detail's untyped content
  // only the first element is printed; the typed record and the element after it are not.
  EXPECT_EQ(Printed(call),
            "SOAP 1.1 fault SOAP-ENV:Client [no subcode]\n\"No such alarm\"\n"
            "Detail: <more>text</more>\n");
}

TEST(Fault, Soap12IsReadAndPrinted) {
  const auto call = Faulted(
      "<s:Code><s:Value>s:Receiver</s:Value><s:Subcode><s:Value>ns1:Busy</s:Value></s:Subcode>"
      "</s:Code><s:Reason><s:Text xml:lang='en'>Later</s:Text></s:Reason><s:Detail>why</s:Detail>",
      kSoap12);
  EXPECT_EQ(call.status, SOAP_SVR_FAULT);
  EXPECT_STREQ(*soap_faultsubcode(call), "ns1:Busy");
  EXPECT_EQ(Printed(call), "SOAP 1.2 fault SOAP-ENV:Receiver [ns1:Busy]\n\"Later\"\nDetail: why\n");

  const auto bare = Faulted("", kSoap12);
  EXPECT_NE(bare.status, SOAP_OK);
  // Even an empty fault leaves a Code record behind, so the accessor has a Value slot to point at.
  EXPECT_EQ(soap_faultcode(bare), (const char**)&bare->fault->SOAP_ENV__Code->SOAP_ENV__Value);
}

TEST(Fault, ADetailIsReadByItsType) {
  const auto string = Faulted("<detail><a xsi:type='xsd:string'>text</a></detail>");
  ASSERT_EQ(string->fault->detail->__type, 8);
  EXPECT_EQ(*static_cast<std::string*>(string->fault->detail->fault), "text");

  const std::string incomplete = "<errorData><errorInfo>x</errorInfo></errorData>";
  // The record lacks its errorCode. The lenient reader fills in 0, while the strict one gives null
  // and SOAP_OCCURS.
  const Reading lenient(incomplete), strict(incomplete, SOAP_XML_STRICT);
  EXPECT_EQ(soap_in_errorData(lenient, "errorData", nullptr, nullptr)->errorCode, 0);
  EXPECT_EQ(soap_in_errorData(strict, "errorData", nullptr, nullptr), nullptr);
  EXPECT_EQ(strict->error, SOAP_OCCURS);
}

TEST(Fault, AReferenceNeverPassesOffSomethingElseAsARecord) {
  const std::string alarm = Response("GetAlarm", "<ns4:CameraId id='a'>a string</ns4:CameraId>");
  // Id a, where defined, belongs to a string inside the alarm, and no element carries id b. So
  // each reference leads either to an object of the wrong type or to nothing.
  const std::string soap12 = "<s:Code><s:Subcode ref='a'/></s:Code><s:Reason ref='b'/>";
  for (const auto& [content, version] :
       {std::pair<std::string, const char*>{"<s:Code href='#a'/>", kSoap11},
        {"<faultcode href='#b'/><faultstring href='#b'/>", kSoap11},
        {"<s:Detail href='#b'/><detail href='#b'/>", kSoap11},
        {soap12, kSoap12}}) {
    // Only the SOAP 1.1 cases get the alarm in front of the fault. With no usable fault left, the
    // printed text falls back to the HTTP status.
    const auto call = Faulted(content, version, 0, version == kSoap11 ? alarm : "");
    EXPECT_PRED2(Contains, Printed(call), "HTTP 500") << content;
  }
}

TEST(Fault, IsWrittenWithItsDetailInEitherVersion) {
  errorData data{5, "gone"};
  const auto written = [&](short version) {
    return Written([&](soap* context) {
      context->version = version;
      // The quoted namespace in the subcode is replaced by its prefix when written, which is why
      // ns1:Bad is expected below.
      soap_sender_fault_subcode(context, "\"http://tempuri.org/\":Bad", "No", "<x/>");
      // The context must be free of errors before writing starts, so whatever raising the fault
      // left there is cleared.
      context->error = SOAP_OK;
      SOAP_ENV__Fault& fault = *context->fault;
      SOAP_ENV__Detail& detail = *(version == 1 ? fault.detail : fault.SOAP_ENV__Detail);
      // The type number tells the writer what the untyped pointer refers to, so both must change
      // together. The record outlives the writing because it belongs to the test.
      detail.__type = 7;
      detail.fault = &data;
      soap_serializefault(context);
      soap_header(context);
      return soap_putheader(context) || soap_putfault(context);
    });
  };
  const std::string detail =
      "<fault "
      "xsi:type=\"errorData\"><errorCode>5</errorCode><errorInfo>gone</errorInfo></fault><x/>";
  const std::string header = Element("SOAP-ENV:Header", "");
  // SOAP 1.1 has one code element, so the subcode takes the place of the Client code. The header
  // stands in front because Written has already opened the Body.
  EXPECT_EQ(written(1), header + Element("SOAP-ENV:Fault", Element("faultcode", "ns1:Bad") +
                                                               Element("faultstring", "No") +
                                                               Element("detail", detail)));
  EXPECT_EQ(written(2),
            header +
                "<SOAP-ENV:Fault><SOAP-ENV:Code><SOAP-ENV:Value>SOAP-ENV:Sender"
                "</SOAP-ENV:Value><SOAP-ENV:Subcode><SOAP-ENV:Value>ns1:Bad</SOAP-ENV:Value>"
                "</SOAP-ENV:Subcode></SOAP-ENV:Code><SOAP-ENV:Reason><SOAP-ENV:Text "
                "xml:lang=\"en\">No</SOAP-ENV:Text></SOAP-ENV:Reason>" +
                Element("SOAP-ENV:Detail", detail) + "</SOAP-ENV:Fault>");
}

// On the stack that the receiver has.
struct DeepNesting : testing::Test, SysUtils::AprThread {
  DeepNesting() : AprThread(kNoOption, kNoOption) {}

  void ThreadMain() override {
    constexpr int kLevels = 200'000;
    const auto nest = [](const std::string& tag) {
      return Repeat('<' + tag + '>', kLevels) + Repeat("</" + tag + '>', kLevels);
    };
    std::string shared;
    // These 20,000 elements are opened and not closed, so the depth limit must strike before the
    // mismatched end tag is reached. Each has an id of its own.
    for (int i = 0; i < kLevels / 10; ++i) {
      shared += "<ns1:GetAlarm id='" + std::to_string(i) + "'>";
    }
    // The nesting sits in turn in an unknown element, in elements with ids, in content after an
    // unclaimed element, and in the Header.
    for (const std::string& envelope : {Envelope(Element("ns1:GetAlarmResponse", nest("a"))),
                                        Envelope(Element("ns1:GetAlarmResponse", shared)),
                                        Envelope(Response("GetAlarm", "<a/>" + nest("b"))),
                                        Envelope("", Element("s:Header", nest("a")))}) {
      EXPECT_EQ(Answered(kovra::soap_call___ns1__GetAlarm, Http(envelope)).status, SOAP_LEVEL);
    }
    // A fault that cannot be read gives way to the HTTP status, so the result is 500 and not
    // SOAP_LEVEL.
    EXPECT_EQ(Faulted(Element("s:Code", nest("s:Subcode")), kSoap12).status, 500);
  }
};

// Join waits for ThreadMain, so its expectations are done before the fixture goes away. It is
// skipped if the thread could not be created.
TEST_F(DeepNesting, EndsInAnErrorCode) { EXPECT_TRUE(Create(kNoOption, kNoOption) && Join()); }

}  // namespace
