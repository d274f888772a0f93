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

#include <stdsoap2.cpp>  // NOLINT(bugprone-suspicious-include)
