// The runtime passes over some failed allocations and overwrites the error code of others, and its
// fill functions have no result. So each failure also leaves a lasting mark in the context, in one
// of the slots that the runtime keeps for extensions.
#pragma once

#include <stdsoap2.h>

#include <new>

namespace codec {

inline void NoteOutOfMemory(soap* context) {
  context->error = SOAP_EOM;
  context->data[3] = context;
}
inline bool RanOutOfMemory(const soap* context) { return context->data[3] != nullptr; }
inline void ForgetOutOfMemory(soap* context) { context->data[3] = nullptr; }

// Runs work that may allocate. False, with the failure noted, when it could not.
template <class Work>
bool Allocating(soap* context, Work work) noexcept {
  try {
    work();
    return true;
  } catch (const std::bad_alloc&) {
    if (context) NoteOutOfMemory(context);
    return false;
  }
}

}  // namespace codec
