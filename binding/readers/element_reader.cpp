// Elements of any type: the steps that all readers share, and the elements that none expects.
#include <algorithm>
#include <cstring>

#include "binding/allowance.h"
#include "binding/readers/readers.h"

namespace codec {
namespace {

// The runtime's own limit of 10,000 is too many frames for a stack of 2 MiB.
constexpr unsigned kMaxLevel = 512;

const char* LocalName(const char* tag) {
  const char* colon = std::strchr(tag, ':');
  return colon ? colon + 1 : tag;
}

int SkipContent(soap* context, const Unit& unit) {
  ++context->level;
  if (IsTooDeep(context)) return context->error;
  while (IgnoreElement(context, unit) == SOAP_OK) continue;
  if (context->error != SOAP_NO_TAG) return context->error;
  // What is left is text and the end tag. soap_ignore takes both, and counts the level itself.
  --context->level;
  return soap_ignore(context);
}

}  // namespace

int IdInTable(const Type& type) {
  // Both units share the one table. Under its own id, a fault's Code could be pointed at a string.
  return type.kind() == Kind::EnvelopeRecord ? type.id + kEnvelopeIdOffset : type.id;
}

void* EnterObject(soap* context, const Type& type, void* object) {
  if (IsInstantiated(type) && type.kind() != Kind::EnvelopeRecord) {
    return type.unit->enter(context, context->id, object, type.id, type.holder->size, context->type,
                            context->arrayType);
  }
  return soap_id_enter(context, context->id, object, IdInTable(type), type.holder->size, nullptr,
                       nullptr, nullptr, nullptr);
}

void* ForwardReference(soap* context, const Type& type, void* object) {
  if (!IsReference(context)) return object;
  return soap_id_forward(context, context->href, object, 0, IdInTable(type), IdInTable(type),
                         type.holder->size, 0, type.holder->chargedCopy, nullptr);
}

void* EndElement(soap* context, const char* tag, void* result) {
  return result && !(context->body && soap_element_end_in(context, tag)) ? result : nullptr;
}

bool EndedAs(soap* context, const char* tag) {
  if (!tag || *tag == '-' || std::strcmp(LocalName(context->tag), LocalName(tag)) == 0) return true;
  context->error = SOAP_SYNTAX_ERROR;
  return false;
}

bool IsTooDeep(soap* context) {
  if (context->level <= std::min(kMaxLevel, context->maxlevel)) return false;
  context->error = SOAP_LEVEL;
  return true;
}

void* Read(soap* context, const Type& type, const char* tag, void* location, const char* xsiType) {
  // Every element below the top level comes by here, already peeked at.
  if (const int marks = (*context->id != '\0') + IsReference(context)) {
    if (!Spend(context, marks == 1 ? kCostOfIdOrReference : kCostOfChainedReference))
      return nullptr;
  }
  return type.virtuals && location ? type.virtuals->read(location, context, tag, xsiType)
                                   : type.form->read(context, type, tag, location, xsiType);
}

void* Get(soap* context, const Type& type, const char* tag, void* location, const char* xsiType) {
  location = type.form->read(context, type, tag, location, xsiType);
  return location && GetIndependent(context, *type.unit) == SOAP_OK ? location : nullptr;
}

int RecordedType(soap* context) {
  const int type = soap_lookup_type(context, context->id);
  return type ? type : soap_lookup_type(context, context->href);
}

void* GetElement(soap* context, const Type& type, const char* xsiType) {
  void* location = Read(context, type, nullptr, nullptr, xsiType);
  return location && type.kind() == Kind::CString ? *static_cast<char**>(location) : location;
}

int GetIndependent(soap* context, const Unit& unit) {
  for (int type = 0; context->version == 1;) {
    if (unit.getElement(context, &type)) continue;
    if (context->error || IgnoreElement(context, unit)) break;
  }
  if (context->error == SOAP_NO_TAG || context->error == SOAP_EOF) context->error = SOAP_OK;
  return context->error;
}

int IgnoreElement(soap* context, const Unit& unit) {
  if (soap_peek_element(context)) return context->error;
  if (context->mustUnderstand && !context->other) return context->error = SOAP_MUSTUNDERSTAND;
  if ((IsStrict(context) && context->part != SOAP_IN_HEADER) ||
      soap_match_tag(context, context->tag, "SOAP-ENV:") == SOAP_OK) {
    return context->error = SOAP_TAG_MISMATCH;
  }

  // Another element may refer to one that has an id, so that is read if it can be. Once its reader
  // has begun, a failure is final: there is no telling where in the element the input stands.
  if (*context->id) {
    const unsigned level = context->level;
    int type = 0;
    unit.getElement(context, &type);
    if (!LeftUntouched(context, level)) return context->error;
  }

  context->peeked = 0;
  context->error = context->fignore ? context->fignore(context, context->tag) : SOAP_OK;
  return context->error || !context->body ? context->error : SkipContent(context, unit);
}

}  // namespace codec
