// Elements that hold other elements, the pointers and vectors that lead to them, and top-level
// elements.
#include <string>

#include "binding/allowance.h"
#include "binding/binding.h"
#include "binding/writers/writers.h"

namespace codec {

int Write(soap* context, const Type& type, const char* tag, int id, const void* value,
          const char* xsiType) {
  return type.virtuals ? type.virtuals->write(value, context, tag, id, xsiType)
                       : type.form->write(context, type, tag, id, value, xsiType);
}

int WritePointer(soap* context, const Type& type, const char* tag, int id, const void* value,
                 const char* xsiType) {
  const Type& target = *type.target;
  const void* pointee = *static_cast<const void* const*>(value);
  // A blob finds its own id. A second look-up would forget that its attachment is already queued.
  if (!pointee || target.kind() != Kind::Blob) {
    id = soap_element_id(context, tag, id, pointee, nullptr, 0, xsiType, target.id, nullptr);
    // Below zero, the runtime has written all there is to write: nothing, nil or a reference.
    if (id < 0) return context->error;
  }
  return Write(context, target, tag, id, pointee, xsiType);
}

int WriteVector(soap* context, const Type& type, const char* tag, int id, const void* vector,
                const char*) {
  // Plain items are not marked. What the table has for one is of pointers to it, which write their
  // own copy under that id.
  const Kind kind = type.target->kind();
  if (id < 0 && (kind == Kind::Value || kind == Kind::String)) id = 0;
  for (std::size_t i = 0; i < type.vector->size(vector); ++i) {
    if (Write(context, *type.target, tag, id, type.vector->at(vector, i), "")) {
      return context->error;
    }
  }
  return SOAP_OK;
}

int WriteWrapper(soap* context, const Type& type, const char* tag, int id, const void* object,
                 const char*) {
  const Member& value = type.members[0];
  return Write(context, *value.type, tag, id, value.locate(object), type.name);
}

int WriteQNameWrapper(soap* context, const Type& type, const char* tag, int id, const void* object,
                      const char*) {
  const std::string& names = static_cast<const kovra::xsd__QName_*>(object)->__item;
  const char* text = soap_QName2s(context, names.c_str());
  std::string converted;
  if (!text || !Allocating(context, [&] { converted = text; })) return context->error;
  return kovra::soap_out_xsd__QName(context, tag, id, &converted, type.name);
}

int WriteMembers(soap* context, const Type& type, const char*, int, const void* object,
                 const char*) {
  for (const Member& member : type.members) {
    const char* tag = *member.tag == ':' ? member.tag + 1 : member.tag;
    const void* value = member.locate(object);
    if (type.kind() == Kind::Response && *static_cast<const void* const*>(value)) {
      soap_element_result(context, tag);
    }
    if (Write(context, *member.type, tag, -1, value, "")) return context->error;
  }
  return SOAP_OK;
}

int WriteRecord(soap* context, const Type& type, const char* tag, int id, const void* object,
                const char* xsiType) {
  id = soap_embedded_id(context, id, object, type.id);
  if (soap_element_begin_out(context, tag, id, xsiType) ||
      WriteMembers(context, type, tag, id, object, xsiType)) {
    return context->error;
  }
  return soap_element_end_out(context, tag);
}

int WriteTypedRecord(soap* context, const Type& type, const char* tag, int id, const void* object,
                     const char*) {
  return WriteRecord(context, type, tag, id, object, type.name);
}

int Put(soap* context, const Type& type, const char* tag, const void* value, const char* xsiType) {
  if (!tag) tag = type.defaultTag;
  if (type.kind() == Kind::RequestWrapper) return Write(context, type, tag, 0, value, xsiType);

  // The runtime knows a blob by its bytes, and every other value by its address.
  const auto* blob =
      type.kind() == Kind::Blob ? static_cast<const kovra::xsd__base64Binary*>(value) : nullptr;
  const int id = blob ? soap_embed(context, value, blob->__ptr, blob->__size, type.id)
                      : soap_embed(context, value, nullptr, 0, type.id);
  if (Write(context, type, tag, id, value, xsiType)) return context->error;
  return PutIndependent(context, *type.unit);
}

int PutElement(soap* context, const Type& type, const char* tag, int id, const void* value) {
  if (type.kind() != Kind::CString) return Write(context, type, tag, id, value, type.name);
  char* text = static_cast<char*>(const_cast<void*>(value));
  return soap_outstring(context, tag, id, &text, type.name, kCStringId);
}

int PutIndependent(soap* context, const Unit& unit) {
  if (context->version != 1 || !context->encodingStyle ||
      (context->mode & (SOAP_XML_TREE | SOAP_XML_GRAPH))) {
    return SOAP_OK;
  }
  constexpr char kShared = 2;
  for (const soap_plist* entry : context->pht) {
    for (; entry; entry = entry->next) {
      if (entry->mark1 != kShared && entry->mark2 != kShared) continue;
      if (unit.putElement(context, entry->ptr, "id", entry->id, entry->type)) return context->error;
    }
  }
  return SOAP_OK;
}

}  // namespace codec
