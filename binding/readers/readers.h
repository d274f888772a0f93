// The readers of each family of types, and the steps that they share.
#pragma once

#include "binding/type.h"

namespace codec {

using Reader = void*(soap*, const Type&, const char* tag, void* location, const char* xsiType);

// In value_reader.cpp.
Reader ReadBool, ReadCameraType, ReadCString, ReadQNameCString, ReadString, ReadQNameString,
    ReadLiteral, ReadBlob;
// In record_reader.cpp.
Reader ReadPointer, ReadVector, ReadWrapper, ReadRecord, ReadRequestWrapper;

inline bool IsStrict(const soap* context) { return (context->mode & SOAP_XML_STRICT) != 0; }

// What an empty number element comes to: zero, or SOAP_TYPE in strict mode. Leaves any other error
// as it is. Answers whether the value is now good.
bool ForgiveEmpty(soap*, void* value, std::size_t size);

template <class T, T* (*runtimeReader)(soap*, const char*, T*, const char*, int), bool isTime>
void* ReadNumber(soap* context, const Type& type, const char* tag, void* location,
                 const char* xsiType) {
  // Made here, since the runtime does not hand out the one that it made for an empty element.
  if (!location) location = soap_malloc(context, sizeof(T));
  if (!location || soap_peek_element(context)) return nullptr;

  // Only in strict mode does the runtime object to child elements, which it otherwise reads as 0.
  // That mode would also refuse nil, and the looser forms of a time.
  const soap_mode borrowed = context->null || isTime || IsStrict(context) ? 0 : SOAP_XML_STRICT;
  context->mode |= borrowed;
  const bool read = runtimeReader(context, tag, static_cast<T*>(location), xsiType, type.id);
  context->mode &= ~borrowed;
  if (context->error == SOAP_END_TAG) context->error = SOAP_TYPE;
  return read || ForgiveEmpty(context, location, sizeof(T)) ? location : nullptr;
}

inline std::nullptr_t Fail(soap* context, int error) {
  context->error = error;
  return nullptr;
}

// Whether the current element stands for another one of the same message.
inline bool IsReference(const soap* context) { return context->href[0] == '#'; }

// Whether the error only says that what comes next is for someone else.
inline bool IsDeclined(const soap* context) {
  return context->error == SOAP_TAG_MISMATCH || context->error == SOAP_NO_TAG;
}

// Whether a reader that began at `level` declined without taking any input. The same errors from
// further inside an element are failures.
inline bool LeftUntouched(const soap* context, unsigned level) {
  return IsDeclined(context) && context->peeked && context->level == level;
}

// The id under which the context's id table knows objects of the type.
int IdInTable(const Type&);

// Enters the object, or a new one, under the current element's id.
void* EnterObject(soap*, const Type&, void* object);

// Has the object filled at the end of the message, when the current element is a reference.
void* ForwardReference(soap*, const Type&, void* object);

// Reads the current element's end tag, if it has one. Answers `result`, or null on failure.
void* EndElement(soap*, const char* tag, void* result);

// Checks the name of the tag last read, which the runtime does only in strict mode.
bool EndedAs(soap*, const char* tag);

// Fails with SOAP_LEVEL when reading on could overflow the stack.
bool IsTooDeep(soap*);

}  // namespace codec
