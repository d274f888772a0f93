// gSOAP's runtime, with the settings that it offers and the edits of runtime_corrections.cmake.

#define SOAP_MALLOC(context, size) NotingMalloc(context, size)

// The runtime sizes some buffers by what an answer merely claims, such as its Content-Length.
#define SOAP_MAXALLOCSIZE (256 << 20)

#include <stdsoap2.h>

#include <cstdlib>

#include "binding/allowance.h"
#include "binding/value_text.h"

static void* NotingMalloc(const soap* context, std::size_t size) {
  void* memory = std::malloc(size);
  if (!memory && context) codec::NoteOutOfMemory(const_cast<soap*>(context));
  return memory;
}

#include <corrected_stdsoap2.inc>
