// Elements that hold one value.
#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string>

#include "binding/allowance.h"
#include "binding/binding.h"
#include "binding/readers/readers.h"

namespace codec {
namespace {

// The runtime's two ways of reading text.
enum TextMode { kPlainText = 1, kQualifiedNames = 2 };
constexpr long kNoLimit = -1;

// Fails with SOAP_TYPE when the element has an xsi:type that matches none of the patterns.
bool HasType(soap* context, std::initializer_list<const char*> patterns) {
  const auto matches = [&](const char* pattern) {
    return soap_match_tag(context, context->type, pattern) == SOAP_OK;
  };
  if (!*context->type || std::ranges::any_of(patterns, matches)) return true;
  context->error = SOAP_TYPE;
  return false;
}

// The rest of an element whose text is a name from a code table.
template <class T>
void* ReadCode(soap* context, const Type& type, const char* tag, void* location,
               int (*convert)(soap*, const char*, T*)) {
  location = EnterObject(context, type, location);
  if (!location) return nullptr;
  if (IsReference(context))
    return EndElement(context, tag, ForwardReference(context, type, location));
  if (convert(context, soap_value(context), static_cast<T*>(location))) return nullptr;
  const bool hasChild = context->body && soap_peek_element(context) != SOAP_NO_TAG;
  return hasChild ? Fail(context, SOAP_TYPE) : EndElement(context, tag, location);
}

// The rest of an element that goes into a std::string.
void* ReadText(soap* context, const Type& type, const char* tag, void* location, TextMode mode) {
  if (!location) location = Instantiate(context, *type.target);
  if (!location || !EnterObject(context, type, location)) return nullptr;

  std::string& string = *static_cast<std::string*>(location);
  string.clear();
  if (context->body && !IsReference(context)) {
    const char* text = soap_string_in(context, mode, kNoLimit, kNoLimit, nullptr);
    if (!text || !Allocating(context, [&] { string = text; })) return nullptr;
  }
  return EndElement(context, tag, ForwardReference(context, type, location));
}

// A name from the table, or any number.
bool ConvertCode(soap* context, const soap_code_map* table, const char* text, int* code) {
  if (const soap_code_map* entry = soap_code(table, text)) {
    *code = static_cast<int>(entry->code);
    return true;
  }
  context->error = SOAP_OK;  // The runtime's converters answer whatever they find there.
  return soap_s2int(context, text, code) == SOAP_OK || ForgiveEmpty(context, code, sizeof *code);
}

}  // namespace

bool ForgiveEmpty(soap* context, void* value, std::size_t size) {
  if (context->error != SOAP_EMPTY) return false;
  std::memset(value, 0, size);
  context->error = IsStrict(context) ? SOAP_TYPE : SOAP_OK;
  return context->error == SOAP_OK;
}

void* ReadBool(soap* context, const Type& type, const char* tag, void* location,
               const char* xsiType) {
  if (soap_element_begin_in(context, tag, 0, nullptr) || !HasType(context, {xsiType, ":boolean"})) {
    return nullptr;
  }
  return ReadCode(context, type, tag, location, kovra::soap_s2bool);
}

void* ReadCameraType(soap* context, const Type& type, const char* tag, void* location,
                     const char* xsiType) {
  if (soap_element_begin_in(context, tag, 0, xsiType)) return nullptr;
  return ReadCode(context, type, tag, location, kovra::soap_s2ns4__CameraTypes);
}

void* ReadCString(soap* context, const Type& type, const char* tag, void* location,
                  const char* xsiType) {
  return soap_instring(context, tag, static_cast<char**>(location), xsiType, type.id, kPlainText,
                       kNoLimit, kNoLimit, nullptr);
}

void* ReadQNameCString(soap* context, const Type& type, const char* tag, void* location,
                       const char* xsiType) {
  return soap_instring(context, tag, static_cast<char**>(location), xsiType, type.id,
                       kQualifiedNames, kNoLimit, kNoLimit, nullptr);
}

void* ReadString(soap* context, const Type& type, const char* tag, void* location, const char*) {
  if (soap_element_begin_in(context, tag, 1, nullptr)) return nullptr;
  return ReadText(context, type, tag, location, kPlainText);
}

void* ReadQNameString(soap* context, const Type& type, const char* tag, void* location,
                      const char* xsiType) {
  if (soap_element_begin_in(context, tag, 1, xsiType)) return nullptr;
  return ReadText(context, type, tag, location, kQualifiedNames);
}

void* ReadLiteral(soap* context, const Type&, const char* tag, void* location, const char*) {
  // Finding nothing, the runtime still stores an empty text, which must not reach the member.
  char* text = nullptr;
  if (!soap_inliteral(context, tag, &text)) return nullptr;
  *static_cast<char**>(location) = text;
  return location;
}

void* ReadBlob(soap* context, const Type& type, const char* tag, void* location,
               const char* xsiType) {
  if (soap_element_begin_in(context, tag, 1, nullptr) ||
      !HasType(context, {xsiType, ":base64Binary", ":base64"})) {
    return nullptr;
  }
  auto* blob = static_cast<kovra::xsd__base64Binary*>(EnterObject(context, type, location));
  if (!blob) return nullptr;
  if (IsReference(context)) return EndElement(context, tag, ForwardReference(context, type, blob));

  const bool isInline = context->body && !*context->href;
  if (isInline) {
    blob->__ptr = soap_getbase64(context, &blob->__size, 0);
    if (!blob->__ptr) return nullptr;
  }
  // Either of them leaves the blob to be filled from an attachment, if the element names one. The
  // first looks for a child element, and hides it when that look failed.
  const auto awaitAttachment = isInline ? soap_xop_forward : soap_attachment_forward;
  awaitAttachment(context, &blob->__ptr, &blob->__size, &blob->id, &blob->type, &blob->options);
  if (context->error != SOAP_OK && context->error != SOAP_NO_TAG) return nullptr;
  return EndElement(context, tag, blob);
}

}  // namespace codec

int kovra::soap_s2bool(soap* context, const char* text, bool* value) {
  if (!text) return context->error;
  int code = 0;
  if (!codec::ConvertCode(context, kBoolCodes, text, &code) || (code != 0 && code != 1)) {
    return context->error = SOAP_TYPE;
  }
  *value = code == 1;
  return SOAP_OK;
}

int kovra::soap_s2ns4__CameraTypes(soap* context, const char* text, ns4__CameraTypes* value) {
  if (!text) return context->error;
  int code = 0;
  if (!codec::ConvertCode(context, kCameraTypeCodes, text, &code) ||
      (codec::IsStrict(context) && !soap_code_str(kCameraTypeCodes, code))) {
    return context->error = SOAP_TYPE;
  }
  *value = static_cast<ns4__CameraTypes>(code);
  return SOAP_OK;
}
