#include "binding/lifetime.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "binding/allowance.h"

namespace codec {

bool IsInstantiated(const Type& type) {
  const Kind kind = type.kind();
  return kind != Kind::Value && kind != Kind::CString && kind != Kind::Pointer;
}

void* Instantiate(soap* context, const Type& declared, int count, const char* xsiType,
                  std::size_t* size) {
  const bool isPolymorphic = declared.kind() == Kind::AnyType && xsiType;
  const Type& type = isPolymorphic ? declared.unit->classNamed(context, xsiType) : declared;
  count = std::max(count, -1);  // To the runtime, -2 means an object that it should not own.
  soap_clist* record = soap_link(context, type.id, count, type.unit->release);
  if (!record) return nullptr;
  record->ptr = type.holder->create(count);
  if (!record->ptr) {
    NoteOutOfMemory(context);
    return nullptr;
  }

  const std::size_t bytes = (count < 0 ? 1 : count) * type.holder->size;
  if (size) *size = bytes;
  for (std::size_t offset = 0; type.virtuals && offset < bytes; offset += type.holder->size) {
    type.virtuals->bind(static_cast<char*>(record->ptr) + offset, context);
  }
  return record->ptr;
}

int Release(const Type* type, const soap_clist& record) {
  if (!type || !IsInstantiated(*type)) return SOAP_ERR;
  type->holder->destroy(record.ptr, record.size);
  return SOAP_OK;
}

void Reset(soap* context, const Type& type, void* value) {
  type.virtuals ? type.virtuals->reset(value, context) : type.form->reset(context, type, value);
}

void ResetToZero(soap*, const Type& type, void* value) { std::memset(value, 0, type.holder->size); }

void ResetString(soap*, const Type&, void* value) { static_cast<std::string*>(value)->clear(); }

void ResetVector(soap*, const Type& type, void* value) { type.vector->clear(value); }

void ResetMembers(soap* context, const Type& type, void* object) {
  if (type.virtuals) type.virtuals->bind(object, context);
  for (const Member& member : type.members) Reset(context, *member.type, member.locate(object));
}

}  // namespace codec
