// Elements that hold one value.
#include <cstdio>
#include <string>

#include "binding/binding.h"
#include "binding/writers/writers.h"

namespace codec {
namespace {

// In a graph, blobs with the same bytes are one value, and so at most one attachment under one id.
const kovra::xsd__base64Binary& FirstWithSameBytes(soap* context, const Type& type,
                                                   const void* value) {
  const auto* blob = static_cast<const kovra::xsd__base64Binary*>(value);
  soap_plist* first = nullptr;
  if (context->omode & SOAP_XML_GRAPH) {
    soap_array_pointer_lookup(context, blob, blob->__ptr, blob->__size, type.id, &first);
  }
  return first ? *static_cast<const kovra::xsd__base64Binary*>(first->ptr) : *blob;
}

}  // namespace

int WriteText(soap* context, const Type& type, const char* tag, int id, const void* value,
              const char* xsiType, const char* text) {
  id = soap_embedded_id(context, id, value, type.id);
  if (soap_element_begin_out(context, tag, id, xsiType) || soap_string_out(context, text, 0)) {
    return context->error;
  }
  return soap_element_end_out(context, tag);
}

int WriteNothing(soap*, const Type&, const char*, int, const void*, const char*) { return SOAP_OK; }

int WriteBool(soap* context, const Type& type, const char* tag, int id, const void* value,
              const char* xsiType) {
  const char* text = kovra::soap_bool2s(context, *static_cast<const bool*>(value));
  return WriteText(context, type, tag, id, value, xsiType, text);
}

int WriteCameraType(soap* context, const Type& type, const char* tag, int id, const void* value,
                    const char* xsiType) {
  // Copied, since a number stands in a buffer of the context that the start tag also uses.
  char text[16];
  const auto cameraType = *static_cast<const kovra::ns4__CameraTypes*>(value);
  std::snprintf(text, sizeof text, "%s", kovra::soap_ns4__CameraTypes2s(context, cameraType));
  return WriteText(context, type, tag, id, value, xsiType, text);
}

int WriteCString(soap* context, const Type& type, const char* tag, int id, const void* value,
                 const char* xsiType) {
  return soap_outstring(context, tag, id, static_cast<char* const*>(value), xsiType, type.id);
}

int WriteString(soap* context, const Type& type, const char* tag, int id, const void* value,
                const char* xsiType) {
  const auto& string = *static_cast<const std::string*>(value);
  if (string.empty() && (context->mode & SOAP_C_NILSTRING)) {
    return soap_element_null(context, tag, id, xsiType);
  }
  return WriteText(context, type, tag, id, value, xsiType, string.c_str());
}

int WriteBlob(soap* context, const Type& type, const char* tag, int id, const void* value,
              const char* xsiType) {
  const kovra::xsd__base64Binary& blob = FirstWithSameBytes(context, type, value);
  id = soap_attachment(context, tag, id, &blob, blob.__ptr, blob.__size, blob.id, blob.type,
                       blob.options, xsiType, type.id);
  if (id < 0 || soap_element_begin_out(context, tag, id, xsiType) ||
      soap_putbase64(context, blob.__ptr, blob.__size)) {
    return context->error;
  }
  return soap_element_end_out(context, tag);
}

int WriteAnyType(soap* context, const Type&, const char* tag, int, const void* value, const char*) {
  const auto& any = *static_cast<const kovra::xsd__anyType*>(value);
  return soap_outliteral(context, tag, &any.__item, nullptr);
}

}  // namespace codec

const char* kovra::soap_bool2s(soap*, bool value) { return soap_code_str(kBoolCodes, value); }

const char* kovra::soap_ns4__CameraTypes2s(soap* context, ns4__CameraTypes value) {
  const char* name = soap_code_str(kCameraTypeCodes, value);
  return name ? name : soap_long2s(context, value);
}
