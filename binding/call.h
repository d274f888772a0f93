#pragma once

#include "binding/type.h"

namespace codec {

// One exchange with the server: what every soap_call___ns1__<Op> comes to.
int Call(soap*, const char* endpoint, const char* action, const Type& wrapperType,
         const void* wrapper, const Type& responseType, void* response);

}  // namespace codec
