// The writers of each family of types, and the marking that goes before them.
//
// An id of -1 asks for the one that the marking gave the value, 0 for none. An xsi:type that is
// null or empty is left out. A message is written twice, to count and to send, so no writer keeps
// any state.
#pragma once

#include "binding/type.h"
#include "binding/value_text.h"

namespace codec {

// The id under which C strings are marked: in both units, and for qualified names too.
inline constexpr int kCStringId = 4;

using Writer = int(soap*, const Type&, const char* tag, int id, const void* value,
                   const char* xsiType);

// In value_writer.cpp.
Writer WriteBool, WriteCameraType, WriteCString, WriteString, WriteBlob, WriteAnyType, WriteNothing;
// In record_writer.cpp. WriteMembers writes no element of its own, and WriteRecord puts them in
// one; WriteTypedRecord gives that the type's own name as its xsi:type.
Writer WritePointer, WriteVector, WriteWrapper, WriteQNameWrapper, WriteMembers, WriteRecord,
    WriteTypedRecord;

template <class T, int (*runtimeWriter)(soap*, const char*, int, const T*, const char*, int)>
int WriteNumber(soap* context, const Type& type, const char* tag, int id, const void* value,
                const char* xsiType) {
  return runtimeWriter(context, tag, id, static_cast<const T*>(value), xsiType, type.id);
}

// The element for `value`, with `text` as its content.
int WriteText(soap*, const Type&, const char* tag, int id, const void* value, const char* xsiType,
              const char* text);

template <class T>
int WriteTextOf(soap* context, const Type& type, const char* tag, int id, const void* value,
                const char* xsiType) {
  const ValueText text = TextOf(*static_cast<const T*>(value));
  return WriteText(context, type, tag, id, value, xsiType, text.data());
}

// Marking enters what a value reaches in the context's pointer table, so that the writers know what
// is reached twice. The runtime keeps that table only under SOAP_XML_GRAPH or an encoding style.
using Marker = void(soap*, const Type&, const void* value);
Marker MarkNothing, MarkCString, MarkPointer, MarkVector, MarkBlob, MarkMembers;

}  // namespace codec
