// Making the messages that the binding's tests read, and looking at those that it writes.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "binding/binding.h"
#include "tests/support/fixtures.h"
#include "tests/support/memory_context.h"

// Envelope binds the prefix s to one of these two, which decides the SOAP version of a message.
inline constexpr char kSoap11[] = "http://schemas.xmlsoap.org/soap/envelope/";
inline constexpr char kSoap12[] = "http://www.w3.org/2003/05/soap-envelope";

// An answer captured from a real service.
inline std::string Captured(const std::string& name) {
  return ReadFile(KOVRA_SOURCE_DIR "/tests/wire/" + name + ".xml");
}

// Content and attributes go in as they are, without escaping, so callers can pass markup. Empty
// content still gives a start tag and an end tag, not the short form, which matters where the
// result is compared with written text.
inline std::string Element(const std::string& tag, const std::string& content,
                           const std::string& attributes = "") {
  return '<' + tag + (attributes.empty() ? "" : ' ' + attributes) + '>' + content + "</" + tag +
         '>';
}

// `header` must be a whole Header element, since it is placed before the Body unwrapped. The
// prefixes declared here are the ones that test messages may use without declaring them.
inline std::string Envelope(const std::string& body, const std::string& header = "",
                            const std::string& version = kSoap11) {
  return Element("s:Envelope", header + Element("s:Body", body), "xmlns:s='" + version + R"('
      xmlns:xsi='http://www.w3.org/2001/XMLSchema-instance'
      xmlns:xsd='http://www.w3.org/2001/XMLSchema'
      xmlns:ns1='http://tempuri.org/'
      xmlns:ns2='http://schemas.microsoft.com/2003/10/Serialization/'
      xmlns:ns3='http://schemas.microsoft.com/2003/10/Serialization/Arrays'
      xmlns:ns4='http://schemas.datacontract.org/2004/07/DravikWebService'
      xmlns:ns5='http://schemas.datacontract.org/2004/07/System.Drawing'
      xmlns:ns6='http://schemas.datacontract.org/2004/07/System.Collections.Generic')");
}

// For GetAlarm this nests ns1:GetAlarmResult inside ns1:GetAlarmResponse.
inline std::string Response(const std::string& operation, const std::string& result) {
  return Element("ns1:" + operation + "Response", Element("ns1:" + operation + "Result", result));
}

// What stands between the Body's tags in a message that the binding wrote.
inline std::string BodyOf(const std::string& message) {
  // The Body's start tag is searched for without its closing bracket, because attributes may
  // follow the name; the content starts after the next bracket.
  const std::size_t begin = message.find('>', message.find("<SOAP-ENV:Body")) + 1;
  return message.substr(begin, message.find("</SOAP-ENV:Body>") - begin);
}

// A context that stands in the Body of a message, before the given elements.
struct Reading : MemoryContext {
  explicit Reading(const std::string& body, soap_mode mode = 0)
      : MemoryContext({}, mode), message(Envelope(body)) {
    // The base is constructed before `message` exists, so the input can only be set here. The
    // three calls must run in this order, and the first failure stops the chain.
    unread = message;
    EXPECT_FALSE(soap_begin_recv(*this) || soap_envelope_begin_in(*this) ||
                 soap_body_begin_in(*this));
  }
  std::string message;
};

// What `write` puts into the Body, once `mark` has marked it.
template <class Mark, class Write>
std::string Written(soap_mode mode, const char* encodingStyle, Mark mark, Write write) {
  // SOAP_ENC_PLAIN leaves out the HTTP header. The style and the marks come after soap_begin,
  // which starts the context afresh, and before sending starts.
  MemoryContext context({}, mode | SOAP_ENC_PLAIN);
  soap_begin(context);
  context->encodingStyle = encodingStyle;
  mark(context);
  // Each step returns zero on success, so the chain ends at the first error.
  EXPECT_FALSE(soap_begin_send(context) || soap_envelope_begin_out(context) ||
               soap_body_begin_out(context) || write(context) || soap_body_end_out(context) ||
               soap_envelope_end_out(context) || soap_end_send(context));
  return BodyOf(context.sent);
}

template <class Write>
std::string Written(Write write) {
  return Written(
      0, nullptr, [](soap*) {}, write);
}

template <class Object>
std::string WrittenObject(const Object& object, soap_mode mode = 0,
                          const char* encodingStyle = nullptr) {
  // The null tag makes the object write itself under its own default tag.
  return Written(
      mode, encodingStyle, [&](soap* context) { object.soap_serialize(context); },
      [&](soap* context) { return object.soap_put(context, nullptr, nullptr); });
}

// One call, made with an empty request and answered with the given HTTP message.
template <class ResponseClass>
struct Answered : MemoryContext {
  // Both message classes are deduced from the call's pointer type, so a test names only the
  // operation.
  template <class Request>
  Answered(int (*call)(soap*, const char*, const char*, Request*, ResponseClass*), std::string http,
           soap_mode mode = 0)
      : MemoryContext({}, mode), answer(std::move(http)) {
    unread = answer;
    // The request lives only for the call, whereas the response is a member and can be looked at
    // afterwards.
    Request request;
    status = call(*this, "http://server/", nullptr, &request, &response);
    // Whatever the outcome, the connection must be closed and the returned status must match the
    // context's error.
    EXPECT_FALSE(isOpen);
    EXPECT_EQ(status, (*this)->error);
  }
  std::string answer;
  ResponseClass response;
  int status;
};

inline std::string BytesOf(const kovra::xsd__base64Binary& blob) {
  // The length comes from the size field, so zero bytes within the data are kept.
  return {blob.__ptr, blob.__ptr + blob.__size};
}
