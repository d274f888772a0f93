// The envelope unit: the SOAP envelope's own elements, which the runtime reads and writes through
// the hooks that stdsoap2.h declares. It numbers its types apart from the binding, and has global
// functions of the same names as the binding's that know only these types.
#pragma once

#include <stdsoap2.h>

#include <string>

#include "binding/families.h"

using _QName = char*;

// The char pointers of these records point into the context's memory, and are null when absent.

struct SOAP_ENV__Header {};

struct SOAP_ENV__Code {
  _QName SOAP_ENV__Value;
  SOAP_ENV__Code* SOAP_ENV__Subcode;
};

struct SOAP_ENV__Reason {
  char* SOAP_ENV__Text;
};

struct SOAP_ENV__Detail {
  int __type;  // The envelope type id of `fault`; 0 without one.
  void* fault;
  char* __any;  // What else the detail holds, as literal XML.
};

// The first four members are SOAP 1.1's, the others SOAP 1.2's.
struct SOAP_ENV__Fault {
  _QName faultcode;
  char* faultstring;
  char* faultactor;
  struct SOAP_ENV__Detail* detail;
  struct SOAP_ENV__Code* SOAP_ENV__Code;
  struct SOAP_ENV__Reason* SOAP_ENV__Reason;
  char* SOAP_ENV__Node;
  char* SOAP_ENV__Role;
  struct SOAP_ENV__Detail* SOAP_ENV__Detail;
};

// The server's own fault detail.
struct errorData {
  int errorCode = 0;
  std::string errorInfo;
};

KOVRA_REGISTRY

#define KOVRA_ENVELOPE_VALUE(T, Held) KOVRA_DECLARE(T, Held) KOVRA_TRANSFER(T) KOVRA_DEFAULT(T)
#define KOVRA_ENVELOPE_RECORD(T, Held) \
  KOVRA_ENVELOPE_VALUE(T, Held) KOVRA_INSTANTIATE(T) KOVRA_COPY(T)

KOVRA_ENVELOPE_VALUE(int, int)
KOVRA_ENVELOPE_VALUE(byte, char)
KOVRA_ENVELOPE_VALUE(string, char*)
KOVRA_ENVELOPE_VALUE(_QName, char*)
KOVRA_ENVELOPE_RECORD(std__string, std::string)
KOVRA_ENVELOPE_RECORD(errorData, errorData)
KOVRA_ENVELOPE_RECORD(SOAP_ENV__Header, SOAP_ENV__Header)
KOVRA_ENVELOPE_RECORD(SOAP_ENV__Code, SOAP_ENV__Code)
KOVRA_ENVELOPE_RECORD(SOAP_ENV__Detail, SOAP_ENV__Detail)
KOVRA_ENVELOPE_RECORD(SOAP_ENV__Reason, SOAP_ENV__Reason)
KOVRA_ENVELOPE_RECORD(SOAP_ENV__Fault, SOAP_ENV__Fault)
KOVRA_ENVELOPE_VALUE(PointerToSOAP_ENV__Code, SOAP_ENV__Code*)
KOVRA_ENVELOPE_VALUE(PointerToSOAP_ENV__Detail, SOAP_ENV__Detail*)
KOVRA_ENVELOPE_VALUE(PointerToSOAP_ENV__Reason, SOAP_ENV__Reason*)

namespace soap_types {

// The envelope's type of that id, or null.
const codec::Type* Find(int id);

}  // namespace soap_types
