// gSOAP's runtime, compiled with our settings.

#define SOAP_MALLOC(context, size) NotingMalloc(context, size)

// The runtime sizes some buffers by what an answer merely claims, such as its Content-Length.
#define SOAP_MAXALLOCSIZE (256 << 20)

#include <stdsoap2.h>

#include <cstdlib>
#include <cstring>

#include "binding/out_of_memory.h"

static void* NotingMalloc(const soap* context, std::size_t size) {
  void* memory = std::malloc(size);
  if (!memory && context) codec::NoteOutOfMemory(const_cast<soap*>(context));
  return memory;
}

// To report a duplicate id the runtime copies it onto itself, which strncpy does not allow.
static void CopyText(char* buffer, std::size_t size, const char* text) {
  const std::size_t length = strnlen(text, size - 1);
  std::memmove(buffer, text, length);
  buffer[length] = '\0';
}
#undef soap_strcpy
#define soap_strcpy CopyText

// While it connects, the runtime waits only for its socket to become writable. Windows reports a
// refusal in the third set, so each would otherwise cost the whole connect time-out.
[[maybe_unused]] static int SelectOrFail(int count, fd_set* readable, fd_set* writable,
                                         fd_set* failed, timeval* timeout) {
  if (readable || !writable || failed) return select(count, readable, writable, failed, timeout);
  fd_set connected = *writable, refused = *writable;
  return select(count, nullptr, &connected, &refused, timeout);
}
#define select SelectOrFail

#include <stdsoap2.cpp>
