// What the runtime asks of us by name: the namespace table, the header and the fault.
#include "binding/envelope.h"

// Prefix, URI, a pattern for URIs that are accepted as well, and a slot of the runtime's own.
Namespace namespaces[] = {
    {"SOAP-ENV", "http://schemas.xmlsoap.org/soap/envelope/", "http://www.w3.org/*/soap-envelope",
     nullptr},
    {"SOAP-ENC", "http://www.w3.org/2003/05/soap-encoding",
     "http://www.w3.org/2003/05/soap-encoding", nullptr},
    {"xsi", "http://www.w3.org/2001/XMLSchema-instance", "http://www.w3.org/*/XMLSchema-instance",
     nullptr},
    {"xsd", "http://www.w3.org/2001/XMLSchema", "http://www.w3.org/*/XMLSchema", nullptr},
    {"ns3", "http://schemas.microsoft.com/2003/10/Serialization/Arrays", nullptr, nullptr},
    {"ns5", "http://schemas.datacontract.org/2004/07/System.Drawing", nullptr, nullptr},
    {"ns6", "http://schemas.datacontract.org/2004/07/System.Collections.Generic", nullptr, nullptr},
    {"ns2", "http://schemas.microsoft.com/2003/10/Serialization/", nullptr, nullptr},
    {"ns4", "http://schemas.datacontract.org/2004/07/DravikWebService", nullptr, nullptr},
    {"ns1", KOVRA_SERVICE_NAMESPACE, nullptr, nullptr},
    {nullptr, nullptr, nullptr, nullptr},
};

namespace {

bool IsSoap12(const soap* context) { return context->version == 2; }

// The record in the slot, made when it is missing; null without memory.
template <class Record>
Record* Ensure(soap* context, Record*& slot, const codec::Type& type) {
  if (!slot) slot = static_cast<Record*>(codec::Instantiate(context, type));
  return slot;
}

// The address of a record's text. The runtime reads and stores through it unchecked, so without the
// record it gets a spare slot of the context, which holds an empty text.
template <class Record>
const char** SlotOf(soap* context, Record* record, char* Record::*text) {
  if (record) return const_cast<const char**>(&(record->*text));
  auto** spare = reinterpret_cast<const char**>(const_cast<const void**>(&context->data[2]));
  *spare = "";
  return spare;
}

}  // namespace

void soap_header(soap* context) { Ensure(context, context->header, KOVRA_TYPE(SOAP_ENV__Header)); }

void soap_serializeheader(soap*) {}

int soap_getheader(soap* context) {
  const unsigned level = context->level;
  context->part = SOAP_IN_HEADER;
  context->header = soap_in_SOAP_ENV__Header(context, "SOAP-ENV:Header", nullptr, nullptr);
  // The runtime takes any mismatch for "no header", and would look for the Body right there.
  if (context->error == SOAP_TAG_MISMATCH && context->level != level) {
    context->error = SOAP_SYNTAX_ERROR;
  }
  context->part = SOAP_END_HEADER;
  return context->header == nullptr;
}

int soap_putheader(soap* context) {
  if (!context->header) return SOAP_OK;
  context->part = SOAP_IN_HEADER;
  if (soap_out_SOAP_ENV__Header(context, "SOAP-ENV:Header", 0, context->header, nullptr)) {
    return context->error;
  }
  context->part = SOAP_END_HEADER;
  return SOAP_OK;
}

void soap_fault(soap* context) {
  SOAP_ENV__Fault* fault = Ensure(context, context->fault, KOVRA_TYPE(SOAP_ENV__Fault));
  if (!fault || !IsSoap12(context)) return;
  Ensure(context, fault->SOAP_ENV__Code, KOVRA_TYPE(SOAP_ENV__Code));
  Ensure(context, fault->SOAP_ENV__Reason, KOVRA_TYPE(SOAP_ENV__Reason));
}

void soap_serializefault(soap* context) {
  soap_fault(context);
  if (context->fault) soap_serialize_SOAP_ENV__Fault(context, context->fault);
}

int soap_getfault(soap* context) {
  SOAP_ENV__Fault* fault = soap_get_SOAP_ENV__Fault(context, nullptr, "SOAP-ENV:Fault", nullptr);
  // The runtime looks into the fault before it resolves the message's references. Until then, a
  // member that is one holds a link of a waiting list, which must not be taken for a record.
  context->fault = fault && soap_resolve(context) == SOAP_OK ? fault : nullptr;
  // It then classifies the code, which by now has our prefix, by the prefixes of the document.
  if (context->fault) soap_push_namespace(context, namespaces[0].id, namespaces[0].ns);
  return context->fault == nullptr;
}

int soap_putfault(soap* context) {
  if (!context->fault) return SOAP_OK;
  return soap_put_SOAP_ENV__Fault(context, context->fault, "SOAP-ENV:Fault", nullptr);
}

// These four make the records that lead to their text.

const char** soap_faultcode(soap* context) {
  soap_fault(context);
  SOAP_ENV__Fault* fault = context->fault;
  if (!fault || !IsSoap12(context)) return SlotOf(context, fault, &SOAP_ENV__Fault::faultcode);
  return SlotOf(context, fault->SOAP_ENV__Code, &SOAP_ENV__Code::SOAP_ENV__Value);
}

const char** soap_faultsubcode(soap* context) {
  const char** codeSlot = soap_faultcode(context);
  SOAP_ENV__Code* code = context->fault ? context->fault->SOAP_ENV__Code : nullptr;
  if (!code || !IsSoap12(context)) return codeSlot;
  return SlotOf(context, Ensure(context, code->SOAP_ENV__Subcode, KOVRA_TYPE(SOAP_ENV__Code)),
                &SOAP_ENV__Code::SOAP_ENV__Value);
}

const char** soap_faultstring(soap* context) {
  soap_fault(context);
  SOAP_ENV__Fault* fault = context->fault;
  if (!fault || !IsSoap12(context)) return SlotOf(context, fault, &SOAP_ENV__Fault::faultstring);
  return SlotOf(context, fault->SOAP_ENV__Reason, &SOAP_ENV__Reason::SOAP_ENV__Text);
}

const char** soap_faultdetail(soap* context) {
  soap_fault(context);
  SOAP_ENV__Detail* detail = nullptr;
  if (SOAP_ENV__Fault* fault = context->fault) {
    detail = Ensure(context, context->version == 1 ? fault->detail : fault->SOAP_ENV__Detail,
                    KOVRA_TYPE(SOAP_ENV__Detail));
  }
  return SlotOf(context, detail, &SOAP_ENV__Detail::__any);
}

// These three only read, and answer null for what is not there.

const char* soap_fault_subcode(soap* context) {
  const SOAP_ENV__Fault* fault = context->fault;
  if (!fault) return nullptr;
  if (!IsSoap12(context)) return fault->faultcode;
  const SOAP_ENV__Code* code = fault->SOAP_ENV__Code;
  return code && code->SOAP_ENV__Subcode ? code->SOAP_ENV__Subcode->SOAP_ENV__Value : nullptr;
}

const char* soap_fault_string(soap* context) {
  const SOAP_ENV__Fault* fault = context->fault;
  if (!fault) return nullptr;
  if (!IsSoap12(context)) return fault->faultstring;
  return fault->SOAP_ENV__Reason ? fault->SOAP_ENV__Reason->SOAP_ENV__Text : nullptr;
}

const char* soap_fault_detail(soap* context) {
  const SOAP_ENV__Fault* fault = context->fault;
  if (!fault) return nullptr;
  const SOAP_ENV__Detail* detail = context->version == 1 ? fault->detail : fault->SOAP_ENV__Detail;
  return detail ? detail->__any : nullptr;
}
