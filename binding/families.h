// Stamps out the functions `soap_<family>_<T>`, each a one-line forwarder to an algorithm. They
// find T's holder and description in the nearest namespace `soap_types`.
#pragma once

#include <cstddef>

#include "binding/type.h"

#define KOVRA_HELD(T) soap_types::Held_##T
#define KOVRA_TYPE(T) soap_types::type_##T

#define KOVRA_DECLARE(T, ...)        \
  namespace soap_types {             \
  using Held_##T = __VA_ARGS__;      \
  extern const codec::Type type_##T; \
  }

#define KOVRA_IN_OUT(T)                                                             \
  inline KOVRA_HELD(T) * soap_in_##T(struct soap* context, const char* tag,         \
                                     KOVRA_HELD(T) * location, const char* type) {  \
    return static_cast<KOVRA_HELD(T)*>(                                             \
        KOVRA_TYPE(T).form->read(context, KOVRA_TYPE(T), tag, location, type));     \
  }                                                                                 \
  inline int soap_out_##T(struct soap* context, const char* tag, int id,            \
                          const KOVRA_HELD(T) * value, const char* type) {          \
    return KOVRA_TYPE(T).form->write(context, KOVRA_TYPE(T), tag, id, value, type); \
  }

#define KOVRA_GET(T)                                                                             \
  inline KOVRA_HELD(T) * soap_get_##T(struct soap* context, KOVRA_HELD(T) * location,            \
                                      const char* tag, const char* type) {                       \
    return static_cast<KOVRA_HELD(T)*>(codec::Get(context, KOVRA_TYPE(T), tag, location, type)); \
  }

#define KOVRA_PUT(T)                                                                          \
  inline int soap_put_##T(struct soap* context, const KOVRA_HELD(T) * value, const char* tag, \
                          const char* type) {                                                 \
    return codec::Put(context, KOVRA_TYPE(T), tag, value, type);                              \
  }

#define KOVRA_DEFAULT(T)                                                      \
  inline void soap_default_##T(struct soap* context, KOVRA_HELD(T) * value) { \
    codec::Reset(context, KOVRA_TYPE(T), value);                              \
  }

#define KOVRA_SERIALIZE(T)                                                            \
  inline void soap_serialize_##T(struct soap* context, const KOVRA_HELD(T) * value) { \
    codec::Mark(context, KOVRA_TYPE(T), value);                                       \
  }

// A negative count asks for one object, any other for an array.
#define KOVRA_INSTANTIATE(T)                                                                     \
  inline KOVRA_HELD(T) * soap_instantiate_##T(struct soap* context, int count, const char* type, \
                                              const char* /*arrayType*/, std::size_t* size) {    \
    return static_cast<KOVRA_HELD(T)*>(                                                          \
        codec::Instantiate(context, KOVRA_TYPE(T), count, type, size));                          \
  }

#define KOVRA_COPY(T)                                                                           \
  inline void soap_copy_##T(struct soap* context, int sourceType, int targetType, void* target, \
                            std::size_t index, const void* source, void** unused) {             \
    KOVRA_TYPE(T).holder->copy(context, sourceType, targetType, target, index, source, unused); \
  }

#define KOVRA_TRANSFER(T) KOVRA_IN_OUT(T) KOVRA_GET(T) KOVRA_PUT(T) KOVRA_SERIALIZE(T)

// The functions that go by type id. The binding and the envelope unit each have a set of their own.
#define KOVRA_REGISTRY                                                                           \
  /* Reads the next element, by the type recorded for its id, its xsi:type or its name. */       \
  void* soap_getelement(struct soap*, int* type);                                                \
  /* Write and mark a value. An id that they do not know is no error. */                         \
  int soap_putelement(struct soap*, const void* value, const char* tag, int id, int type);       \
  void soap_markelement(struct soap*, const void* value, int type);                              \
  /* Read and write the shared values that follow a top-level element in SOAP 1.1. */            \
  int soap_getindependent(struct soap*);                                                         \
  int soap_putindependent(struct soap*);                                                         \
  /* Skips the next element, unless it must be understood or the mode is strict. */              \
  int soap_ignore_element(struct soap*);                                                         \
  /* Makes one object; null for a type that is not made so. */                                   \
  void* soap_instantiate(struct soap*, int type, const char* xsiType, const char* arrayType,     \
                         std::size_t* size);                                                     \
  /* Enters the object, or a new one, in the id table. */                                        \
  void* soap_class_id_enter(struct soap*, const char* id, void* object, int type,                \
                            std::size_t size, const char* xsiType, const char* arrayType);       \
  /* Deletes what a record of the context's list holds; SOAP_ERR for a type it cannot delete. */ \
  int soap_fdelete(struct soap*, soap_clist* record);
