// Elements that hold other elements, and the pointers and vectors that lead to them.
#include <bitset>
#include <cstdio>
#include <cstring>

#include "binding/binding.h"
#include "binding/readers/readers.h"

namespace codec {
namespace {

// One bit for each member that has been read.
using MemberSet = std::bitset<kMaxMembers>;

// Sets the error to SOAP_OK when the peeked element has that name, else to why not.
int MatchElement(soap* context, const char* tag) {
  if (!*context->tag) return context->error = SOAP_NO_TAG;
  if (context->other) return context->error = SOAP_TAG_MISMATCH;
  return context->error = soap_match_tag(context, context->tag, tag);
}

// Has the vector's last item filled, at the end of the message, from the object entered as `key`.
bool ForwardLastItem(soap* context, const Type& type, void* vector, const char* key) {
  const bool holdsPointers = type.target->kind() == Kind::Pointer;
  const Type& item = holdsPointers ? *type.target->target : *type.target;
  return kovra::soap_container_id_forward(context, key, vector, type.vector->size(vector) - 1,
                                          item.id, type.id, item.holder->size, holdsPointers);
}

// Appends the peeked element to a vector. An item moves when its vector grows, so one whose address
// the runtime would keep is read elsewhere and copied in at the end of the message.
bool ReadItem(soap* context, const Type& type, void* vector, const char* xsiType) {
  const Type& item = *type.target;
  void* slot = type.vector->append(context, vector);
  if (!slot) return false;

  if (*context->id || IsReference(context)) {
    return ForwardLastItem(context, type, vector, *context->id ? context->id : context->href) &&
           Read(context, item, nullptr, nullptr, xsiType);
  }
  if (item.kind() != Kind::Blob) return Read(context, item, nullptr, slot, xsiType);

  auto* blob = kovra::soap_in_xsd__base64Binary(context, nullptr, nullptr, xsiType);
  if (!blob) return false;
  *static_cast<kovra::xsd__base64Binary*>(slot) = *blob;
  if (!blob->id) return true;
  // It waits for an attachment. No id from the wire can clash with this one: those start with '#'.
  std::snprintf(context->id, sizeof context->id, "@%p", static_cast<void*>(blob));
  return EnterObject(context, item, blob) && ForwardLastItem(context, type, vector, context->id);
}

// Appends the peeked item and those after it that are spelt alike. As long as none of them declares
// a namespace, the same spelling is the same name, and the first one's match holds for all.
bool ReadRun(soap* context, const Type& type, void* vector) {
  char spelling[sizeof context->tag];
  std::memcpy(spelling, context->tag, std::strlen(context->tag) + 1);
  const auto isSpeltAlike = [&] { return std::strcmp(context->tag, spelling) == 0; };
  const auto declaresNothing = [&] {
    return !context->nlist || context->nlist->level < context->level;
  };

  const bool mayGoOn = declaresNothing();
  do {
    if (!ReadItem(context, type, vector, type.name)) return false;
    if (!isSpeltAlike() && !EndedAs(context, spelling)) return false;
    if (soap_peek_element(context)) return context->error == SOAP_NO_TAG;
  } while (mayGoOn && isSpeltAlike() && declaresNothing() && !context->other);
  return true;
}

enum class Offer { Taken, Declined, Failed };

// Offers what has been peeked at to one member. Its name is matched here and only here.
Offer OfferTo(soap* context, const Member& member, void* object) {
  const Type& type = *member.type;
  if (*member.tag == '-') {
    const unsigned level = context->level;
    if (Read(context, type, member.tag, member.locate(object), nullptr)) return Offer::Taken;
    return LeftUntouched(context, level) ? Offer::Declined : Offer::Failed;
  }

  if (MatchElement(context, member.tag)) {
    return IsDeclined(context) ? Offer::Declined : Offer::Failed;
  }
  void* location = member.locate(object);
  const bool read =
      type.kind() == Kind::Vector
          ? ReadRun(context, type, location)
          : Read(context, type, nullptr, location, type.name) && EndedAs(context, member.tag);
  return read ? Offer::Taken : Offer::Failed;
}

// Reads an element's children up to its end tag: members in any order, each at most once, except
// that a vector takes any number of items.
bool ReadMembers(soap* context, const Type& type, void* object, MemberSet& done) {
  for (;;) {
    if (soap_peek_element(context) && context->error != SOAP_NO_TAG) return false;

    Offer offer = Offer::Declined;
    for (std::size_t i = 0; i < type.members.size() && offer == Offer::Declined; ++i) {
      if (done[i]) continue;
      offer = OfferTo(context, type.members[i], object);
      done[i] = offer == Offer::Taken && type.members[i].type->kind() != Kind::Vector;
    }
    if (offer == Offer::Failed) return false;
    if (offer == Offer::Taken) continue;
    if (!*context->tag) return true;

    // An encoded SOAP 1.2 response has an element of its own that names the result.
    context->error = SOAP_TAG_MISMATCH;
    if (type.kind() == Kind::Response) soap_check_result(context, type.members[0].tag);
    if (context->error == SOAP_TAG_MISMATCH) IgnoreElement(context, *type.unit);
    if (context->error) return false;
  }
}

// A member that is held by value has no way to say that it was absent.
bool LacksRequiredMember(const Type& type, const MemberSet& done) {
  for (std::size_t i = 0; i < type.members.size(); ++i) {
    const Kind kind = type.members[i].type->kind();
    if (!done[i] && (kind == Kind::Value || kind == Kind::String)) return true;
  }
  return false;
}

}  // namespace

void* ReadPointer(soap* context, const Type& type, const char* tag, void* location,
                  const char* xsiType) {
  if (soap_element_begin_in(context, tag, 1, nullptr)) return nullptr;
  auto** slot = static_cast<void**>(location ? location : soap_malloc(context, sizeof(void*)));
  if (!slot) return nullptr;
  *slot = nullptr;

  const Type& target = *type.target;
  if (IsReference(context)) {
    return EndElement(context, tag,
                      soap_id_lookup(context, context->href, slot, IdInTable(target),
                                     target.holder->size, 0, nullptr));
  }
  if (context->null) return EndElement(context, tag, slot);

  soap_revert(context);
  if (target.virtuals) {
    *slot = Instantiate(context, target);
    return *slot && Read(context, target, tag, *slot, nullptr) ? slot : nullptr;
  }
  *slot = Read(context, target, tag, nullptr, xsiType);
  return *slot ? slot : nullptr;
}

void* ReadVector(soap* context, const Type& type, const char* tag, void* vector,
                 const char* xsiType) {
  const bool repeats = tag && *tag != '-';
  const auto atItem = [&] {
    return !soap_peek_element(context) && !MatchElement(context, repeats ? tag : nullptr);
  };
  if (!atItem()) return nullptr;
  if (!vector) vector = Instantiate(context, type);
  do {
    if (!vector || !ReadItem(context, type, vector, xsiType) || !EndedAs(context, tag)) {
      return nullptr;
    }
  } while (repeats && atItem());
  if (IsDeclined(context)) context->error = SOAP_OK;
  return context->error ? nullptr : vector;
}

void* ReadWrapper(soap* context, const Type& type, const char* tag, void* object,
                  const char* xsiType) {
  if (soap_element_begin_in(context, tag, 1, nullptr)) return nullptr;
  object = EnterObject(context, type, object);
  if (!object) return Fail(context, context->error == SOAP_EOM ? SOAP_EOM : SOAP_TAG_MISMATCH);

  // The same element is now read again as the value; its id stays with the wrapper.
  soap_revert(context);
  *context->id = '\0';
  const bool isDerived = context->alloced && context->alloced != type.id;
  if (isDerived) return Read(context, type, tag, object, xsiType);
  const Member& value = type.members[0];
  return Read(context, *value.type, tag, value.locate(object), type.name) ? object : nullptr;
}

void* ReadRecord(soap* context, const Type& type, const char* tag, void* object,
                 const char* xsiType) {
  // The envelope's records check their xsi:type, and are reset even when the caller gave one.
  const bool ofEnvelope = !type.virtuals;
  if (soap_element_begin_in(context, tag, 0, ofEnvelope ? xsiType : nullptr) ||
      IsTooDeep(context)) {
    return nullptr;
  }
  object = EnterObject(context, type, object);
  if (!object) return nullptr;
  if (ofEnvelope) Reset(context, type, object);

  MemberSet done;
  if (context->body && !IsReference(context)) {
    if (!ReadMembers(context, type, object, done) || soap_element_end_in(context, tag)) {
      return nullptr;
    }
  } else if (!EndElement(context, tag, ForwardReference(context, type, object))) {
    return nullptr;
  }
  context->error = SOAP_OK;
  if (!EndedAs(context, tag)) return nullptr;
  return IsStrict(context) && LacksRequiredMember(type, done) ? Fail(context, SOAP_OCCURS) : object;
}

void* ReadRequestWrapper(soap* context, const Type& type, const char*, void* wrapper, const char*) {
  if (!wrapper) wrapper = soap_malloc(context, type.holder->size);
  if (!wrapper) return nullptr;
  Reset(context, type, wrapper);
  const Member& request = type.members[0];
  const bool read = Read(context, *request.type, request.tag, request.locate(wrapper), "");
  return read || context->error == SOAP_NO_TAG ? wrapper : nullptr;
}

}  // namespace codec
