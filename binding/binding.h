// The client side of the server's web service. catalogue.inc lists its types and operations; this
// header declares their classes and functions.
//
// What the instantiators and the readers make belongs to the context, and goes with soap_destroy
// and soap_end. No object frees what its pointers point to. A context and its objects are for one
// thread at a time. Nothing here throws: exhausted memory is SOAP_EOM.
#pragma once

#include <stdsoap2.h>

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "binding/envelope.h"
#include "binding/families.h"

namespace kovra {

using unsignedLONG64 = std::uint64_t;
using xsd__byte = char;
using xsd__unsignedByte = unsigned char;
using ns2__char = int;
using xsd__ID = std::string;
using xsd__IDREF = std::string;
using xsd__QName = std::string;
using xsd__anyURI = std::string;
using xsd__decimal = std::string;
using xsd__duration = std::string;
using ns2__duration = std::string;
using ns2__guid = std::string;

// Outside strict mode it holds whatever number the server sent.
enum ns4__CameraTypes : int {
  ns4__CameraTypes__None,
  ns4__CameraTypes__Mjpeg,
  ns4__CameraTypes__H26X,
  ns4__CameraTypes__Snapshot,
  ns4__CameraTypes__Video,
  ns4__CameraTypes__Image,
  ns4__CameraTypes__Other,
  ns4__CameraTypes__All,
};

inline constexpr soap_code_map kCameraTypeCodes[] = {{0, "None"},     {1, "Mjpeg"}, {2, "H26X"},
                                                     {3, "Snapshot"}, {4, "Video"}, {5, "Image"},
                                                     {6, "Other"},    {7, "All"},   {0, nullptr}};
inline constexpr soap_code_map kBoolCodes[] = {{0, "false"}, {1, "true"}, {0, nullptr}};

// Between values and their texts. A text for an unnamed number lasts until the next conversion.
int soap_s2bool(struct soap*, const char* text, bool* value);
int soap_s2ns4__CameraTypes(struct soap*, const char* text, ns4__CameraTypes* value);
const char* soap_bool2s(struct soap*, bool value);
const char* soap_ns4__CameraTypes2s(struct soap*, ns4__CameraTypes value);

KOVRA_REGISTRY

// Has the item at `index` of a vector filled, at the end of the message, from the element of that
// id. soap_container_insert fills it at once.
void* soap_container_id_forward(struct soap*, const char* id, void* vector, std::size_t index,
                                int itemType, int vectorType, std::size_t itemSize,
                                unsigned holdsPointers);
void soap_container_insert(struct soap*, int itemType, int vectorType, void* vector,
                           std::size_t index, const void* item, void** unused);

// The type of xsd__anyType's `__item`: literal XML that no member claimed, or null.
KOVRA_DECLARE(unclaimed, char*)

#define KOVRA_VALUE(id, T, Held, ...) \
  KOVRA_DECLARE(T, Held) KOVRA_IN_OUT(T) KOVRA_GET(T) KOVRA_PUT(T) KOVRA_DEFAULT(T)

#define KOVRA_POINTER(id, T)                  \
  KOVRA_DECLARE(PointerTo##T, KOVRA_HELD(T)*) \
  KOVRA_TRANSFER(PointerTo##T)

#define KOVRA_VECTOR(id, T)                                           \
  KOVRA_DECLARE(std__vectorTemplateOf##T, std::vector<KOVRA_HELD(T)>) \
  KOVRA_IN_OUT(std__vectorTemplateOf##T)                              \
  KOVRA_DEFAULT(std__vectorTemplateOf##T)                             \
  KOVRA_SERIALIZE(std__vectorTemplateOf##T)                           \
  KOVRA_INSTANTIATE(std__vectorTemplateOf##T)

#define KOVRA_MEMBER(tag, T, name) KOVRA_HELD(T) name{};

// Every class has these eight, in this order: its type id; binding it to a context and resetting
// it; marking what it reaches; writing it at the top level and within an element; reading it
// likewise, into this very object; and destroying it.
#define KOVRA_VIRTUALS(T, OVERRIDE)                                                             \
  virtual int soap_type() const OVERRIDE;                                                       \
  virtual void soap_default(struct soap*) OVERRIDE;                                             \
  virtual void soap_serialize(struct soap*) const OVERRIDE;                                     \
  virtual int soap_put(struct soap*, const char* tag, const char* type) const OVERRIDE;         \
  virtual int soap_out(struct soap*, const char* tag, int id, const char* type) const OVERRIDE; \
  virtual void* soap_get(struct soap*, const char* tag, const char* type) OVERRIDE;             \
  virtual void* soap_in(struct soap*, const char* tag, const char* type) OVERRIDE;              \
  virtual ~T() OVERRIDE = default;

#define KOVRA_CLASS_FUNCTIONS(T) \
  KOVRA_DECLARE(T, T) KOVRA_IN_OUT(T) KOVRA_GET(T) KOVRA_INSTANTIATE(T) KOVRA_COPY(T)

#define KOVRA_CLASS(id, T, xmlName, form, ...) \
  class T {                                    \
   public:                                     \
    __VA_ARGS__                                \
    struct soap* soap = nullptr;               \
    KOVRA_VIRTUALS(T, )                        \
  };                                           \
  KOVRA_CLASS_FUNCTIONS(T)

#define KOVRA_DERIVED(id, T, xmlName, form, ...) \
  class T : public xsd__anyType {                \
   public:                                       \
    __VA_ARGS__                                  \
    KOVRA_VIRTUALS(T, override)                  \
  };                                             \
  KOVRA_CLASS_FUNCTIONS(T)

// Carries a request into the Body, and has no element of its own.
#define KOVRA_REQUEST_WRAPPER(id, Op)     \
  struct __ns1__##Op {                    \
    _ns1__##Op* ns1__##Op = nullptr;      \
  };                                      \
  KOVRA_DECLARE(__ns1__##Op, __ns1__##Op) \
  KOVRA_TRANSFER(__ns1__##Op)             \
  KOVRA_DEFAULT(__ns1__##Op)              \
  KOVRA_INSTANTIATE(__ns1__##Op)

// Runs one exchange and answers 0 or the error code. `endpoint` is a URL, or several with blanks
// between them to be tried in turn; it and `action` may be null for the defaults. Null members of
// the request are left out. Without a response, no answer is read. The response's result is null
// after a failure, and may be after a success.
#define KOVRA_CALL(Op, contract)                                                    \
  int soap_call___ns1__##Op(struct soap*, const char* endpoint, const char* action, \
                            _ns1__##Op* request, _ns1__##Op##Response* response);

#include "binding/expand_catalogue.inc"

KOVRA_SERIALIZE(string)
KOVRA_INSTANTIATE(std__string)
KOVRA_COPY(std__string)
KOVRA_INSTANTIATE(xsd__QName)
KOVRA_COPY(xsd__QName)

}  // namespace kovra
