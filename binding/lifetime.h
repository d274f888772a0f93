// Resetting a value to its default. Nothing that it points to is freed: that is the context's.
#pragma once

#include "binding/type.h"

namespace codec {

void ResetToZero(soap*, const Type&, void* value);
void ResetString(soap*, const Type&, void* value);
void ResetVector(soap*, const Type&, void* value);
// Also binds an object to the context, which may be null.
void ResetMembers(soap*, const Type&, void* object);

}  // namespace codec
