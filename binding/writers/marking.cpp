#include "binding/binding.h"
#include "binding/writers/writers.h"

namespace codec {

void Mark(soap* context, const Type& type, const void* value) {
  type.virtuals ? type.virtuals->mark(value, context) : type.form->mark(context, type, value);
}

void MarkNothing(soap*, const Type&, const void*) {}

void MarkCString(soap* context, const Type&, const void* value) {
  soap_reference(context, *static_cast<char* const*>(value), kCStringId);
}

void MarkPointer(soap* context, const Type& type, const void* value) {
  const Type& target = *type.target;
  const void* pointee = *static_cast<const void* const*>(value);
  // A blob is known by its bytes, not by its address, and enters those itself.
  if (pointee && (target.kind() == Kind::Blob || !soap_reference(context, pointee, target.id))) {
    Mark(context, target, pointee);
  }
}

void MarkVector(soap* context, const Type& type, const void* vector) {
  for (std::size_t i = 0; i < type.vector->size(vector); ++i) {
    Mark(context, *type.target, type.vector->at(vector, i));
  }
}

void MarkBlob(soap* context, const Type& type, const void* value) {
  const auto& blob = *static_cast<const kovra::xsd__base64Binary*>(value);
  const bool isNew = !soap_array_reference(context, &blob, blob.__ptr, blob.__size, type.id);
  const bool mayAttach = isNew || (blob.__ptr && (context->omode & SOAP_ENC_MTOM));
  if (mayAttach && (blob.id || blob.type)) context->mode |= SOAP_ENC_DIME;
}

void MarkMembers(soap* context, const Type& type, const void* object) {
  for (const Member& member : type.members) {
    const void* value = member.locate(object);
    // A pointer elsewhere may lead to a value that is held here.
    if (member.type->kind() != Kind::Pointer) soap_embedded(context, value, member.type->id);
    Mark(context, *member.type, value);
  }
}

}  // namespace codec
