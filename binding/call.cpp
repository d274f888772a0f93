#include "binding/call.h"

#include "binding/allowance.h"
#include "binding/readers/readers.h"

namespace codec {
namespace {

#define KOVRA_URL(service) "http://" KOVRA_DEFAULT_HOST ":7999/Calmoro/" service
constexpr char kDefaultEndpoints[] =
    KOVRA_URL("Basic") " " KOVRA_URL("Bio") " " KOVRA_URL("Vistrel") " " KOVRA_URL("Mobile");

bool IsHttpSuccess(int status) { return status >= 200 && status <= 299; }

bool WriteEnvelope(soap* context, const Type& type, const void* wrapper) {
  return !(soap_envelope_begin_out(context) || soap_putheader(context) ||
           soap_body_begin_out(context) || Put(context, type, nullptr, wrapper, nullptr) ||
           soap_body_end_out(context) || soap_envelope_end_out(context));
}

// Goes through the request without sending it, for the Content-Length.
bool Count(soap* context, const Type& type, const void* wrapper) {
  soap_begin(context);
  context->encodingStyle = nullptr;  // Document/literal. Only now, since soap_begin sets a style.
  soap_serializeheader(context);
  Mark(context, type, wrapper);
  return !soap_begin_count(context) &&
         (!(context->mode & SOAP_IO_LENGTH) || WriteEnvelope(context, type, wrapper)) &&
         !soap_end_count(context) && !RanOutOfMemory(context);
}

bool BeginAnswer(soap* context) {
  context->error = soap_begin_recv(context);
  if (context->error) return false;

  // The runtime lets any XML through without an envelope, an HTML page included, and calls the lack
  // of any element by the HTTP status, even when that is 200.
  if (!soap_peek_element(context) && !soap_envelope_begin_in(context) && context->version == 0) {
    context->error = SOAP_TAG_MISMATCH;
  }
  if (context->error) {
    if (context->status && !IsHttpSuccess(context->status)) context->error = context->status;
    return false;
  }
  return !soap_recv_header(context) && !soap_body_begin_in(context);
}

// Reads the fault that stands in the response's place, if it is one.
void ReadFault(soap* context) {
  const int cause = context->error;
  const int verdict = soap_recv_fault(context, 0);
  // Without a fault the runtime calls an empty Body a success, and anything else "HTTP 200".
  if (verdict == SOAP_OK || IsHttpSuccess(verdict)) {
    context->error = cause;
    context->fault = nullptr;
  }
}

void Receive(soap* context, const Type& type, void* response) {
  if (!BeginAnswer(context)) return;
  if (!Get(context, type, type.name, response, "")) return ReadFault(context);

  if (soap_body_end_in(context) || !EndedAs(context, "Body") || soap_envelope_end_in(context) ||
      !EndedAs(context, "Envelope")) {
    return;
  }
  soap_end_recv(context);
}

}  // namespace

int Call(soap* context, const char* endpoint, const char* action, const Type& wrapperType,
         const void* wrapper, const Type& responseType, void* response) {
  ForgetOutOfMemory(context);
  if (response) Reset(context, responseType, response);

  const bool sent = Count(context, wrapperType, wrapper) &&
                    !soap_connect(context, endpoint ? endpoint : kDefaultEndpoints, action) &&
                    WriteEnvelope(context, wrapperType, wrapper) && !soap_end_send(context);
  if (sent && response) Receive(context, responseType, response);

  if (RanOutOfMemory(context)) context->error = SOAP_EOM;
  if (context->error) {
    context->keep_alive = 0;
    // What was read may be half filled, and its pointers links of the runtime's waiting lists.
    if (response) Reset(context, responseType, response);
  }
  return soap_closesock(context);
}

}  // namespace codec
