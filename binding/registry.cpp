// The functions that go by type id or by name.
#include "binding/registry.h"

#include "binding/binding.h"
#include "binding/envelope.h"

namespace kovra {
namespace {

using codec::Kind;
using codec::Type;

const Type* Find(int id) {
  const auto table = soap_types::Table();
  return id >= 0 && static_cast<std::size_t>(id) < table.size() ? table[id] : nullptr;
}

bool IsMessage(const Type& type) {
  return type.kind() == Kind::Request || type.kind() == Kind::Response;
}

bool IsAnyTypeOrDerived(const Type& type) {
  return type.kind() == Kind::AnyType || type.kind() == Kind::Wrapper ||
         type.kind() == Kind::Record;
}

// The readers enter objects, never the pointers, vectors or wrappers that lead to them.
bool IsOnlyAWayToOthers(const Type& type) {
  return type.kind() == Kind::Pointer || type.kind() == Kind::Vector ||
         type.kind() == Kind::RequestWrapper;
}

const Type* FindByName(soap* context, const char* name, bool (*isCandidate)(const Type&)) {
  for (const Type* type : soap_types::Table()) {
    if (type && isCandidate(*type) && !soap_match_tag(context, name, type->name)) return type;
  }
  return nullptr;
}

const Type& ClassNamed(soap* context, const char* xsiType) {
  const Type* type = FindByName(context, xsiType, IsAnyTypeOrDerived);
  return type ? *type : KOVRA_TYPE(xsd__anyType);
}

}  // namespace

// Qualified throughout, since the envelope unit has global functions of the same names.

const codec::Unit soap_types::kUnit = {kovra::soap_getelement, kovra::soap_putelement,
                                       kovra::soap_class_id_enter, kovra::soap_fdelete, ClassNamed};

void* soap_getelement(soap* context, int* typeId) {
  if (soap_peek_element(context)) return nullptr;

  *typeId = codec::RecordedType(context);
  const Type* type = Find(*typeId);
  if (type && !IsMessage(*type) && !IsOnlyAWayToOthers(*type)) {
    return codec::GetElement(context, *type, type->name);
  }

  type = FindByName(context, *context->type ? context->type : context->tag, IsAnyTypeOrDerived);
  if (!type) type = FindByName(context, context->tag, IsMessage);
  if (!type) {
    context->error = SOAP_TAG_MISMATCH;
    return nullptr;
  }
  *typeId = type->id;
  return codec::GetElement(context, *type, nullptr);
}

int soap_putelement(soap* context, const void* value, const char* tag, int id, int typeId) {
  const Type* type = Find(typeId);
  if (!type || type->kind() == Kind::Vector || type->kind() == Kind::RequestWrapper) return SOAP_OK;
  if (IsMessage(*type)) return codec::Write(context, *type, type->name, id, value, nullptr);
  return codec::PutElement(context, *type, tag, id, value);
}

void soap_markelement(soap* context, const void* value, int typeId) {
  const Type* type = Find(typeId);
  if (!type || type->kind() == Kind::Vector) return;
  codec::Mark(context, *type, type->kind() == Kind::CString ? &value : value);
}

int soap_getindependent(soap* context) { return codec::GetIndependent(context, soap_types::kUnit); }

int soap_putindependent(soap* context) { return codec::PutIndependent(context, soap_types::kUnit); }

int soap_ignore_element(soap* context) { return codec::IgnoreElement(context, soap_types::kUnit); }

void* soap_instantiate(soap* context, int typeId, const char* xsiType, const char* /*arrayType*/,
                       std::size_t* size) {
  const Type* type = Find(typeId);
  if (!type || !codec::IsInstantiated(*type)) return nullptr;
  const bool isPlainAlias = type->kind() == Kind::String && type != &KOVRA_TYPE(xsd__QName);
  void* object =
      codec::Instantiate(context, isPlainAlias ? *type->target : *type, -1, xsiType, size);
  if (isPlainAlias) context->alloced = typeId;  // The type that the runtime enters it under.
  return object;
}

void* soap_class_id_enter(soap* context, const char* id, void* object, int typeId, std::size_t size,
                          const char* xsiType, const char* arrayType) {
  return soap_id_enter(context, id, object, typeId, size, xsiType, arrayType,
                       kovra::soap_instantiate, nullptr);
}

int soap_fdelete(soap* /*context*/, soap_clist* record) {
  const Type* type = Find(record->type);
  if (!type) {
    type = ::soap_types::Find(record->type - codec::kEnvelopeIdOffset);
    if (type && type->kind() != Kind::EnvelopeRecord) type = nullptr;
  }
  return codec::Release(type, *record);
}

void* soap_container_id_forward(soap* context, const char* id, void* vector, std::size_t index,
                                int itemType, int vectorType, std::size_t itemSize,
                                unsigned holdsPointers) {
  const Type* type = Find(vectorType);
  if (!type || !type->vector) return nullptr;
  // Recorded as a wait for the item's own type. Under the vector's, the runtime would not see that
  // the array is incomplete, and might copy it too early.
  return soap_id_forward(context, id, vector, index, itemType, itemType, itemSize, holdsPointers,
                         type->vector->chargedInsert, nullptr);
}

void soap_container_insert(soap* context, int itemType, int vectorType, void* vector,
                           std::size_t index, const void* item, void** unused) {
  const Type* type = Find(vectorType);
  if (!type || !type->vector) return;
  type->vector->insert(context, itemType, vectorType, vector, index, item, unused);
}

}  // namespace kovra
