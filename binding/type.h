// How a type is described, and the algorithms that work from such a description. The service's
// types and the envelope's are both described so; nothing here knows either.
//
// A reader answers the location that it filled, a writer 0; on failure they answer null and the
// error code, which is also left in the context. A null location asks a reader to make one, which
// then belongs to the context. A null tag accepts any element.
#pragma once

#include <stdsoap2.h>

#include <cstddef>
#include <span>

namespace codec {

struct Type;

inline constexpr std::size_t kMaxMembers = 32;

// What the binding's numbering adds to the ids of the envelope's records.
inline constexpr int kEnvelopeIdOffset = 445;

enum class Kind {
  Value,    // A number, time, boolean or enumeration.
  CString,  // A char pointer.
  String,   // A std::string.
  Literal,  // Content that no named member claims.
  Pointer,
  Vector,
  Blob,
  AnyType,
  Wrapper,  // A class around one value, so that it can stand for an xsd:anyType.
  Record,   // A data contract, or an array of them.
  Request,
  Response,
  RequestWrapper,
  EnvelopeRecord,
  FaultData,
};

// The algorithms of one family of types; forms.h has them all.
struct Form {
  Kind kind;
  void* (*read)(soap*, const Type&, const char* tag, void* location, const char* xsiType);
  int (*write)(soap*, const Type&, const char* tag, int id, const void* value, const char* xsiType);
  void (*reset)(soap*, const Type&, void* value);
  void (*mark)(soap*, const Type&, const void* value);
};

// What the runtime calls to fill `target` once the element that it refers to has been read. Each
// comes twice: plain for a caller's own use, and charged to the message's allowance.
using FillFunction = void (*)(soap*, int sourceType, int targetType, void* target,
                              std::size_t index, const void* source, void** unused);

// What depends on the C++ type that holds a value; holders.h makes these three. A negative count
// means one object, any other an array.
struct Holder {
  std::size_t size;
  void* (*create)(int count);
  void (*destroy)(void* objects, int count);
  FillFunction copy, chargedCopy;
};

// The back-pointer and the virtual operations of a binding class.
struct Virtuals {
  void (*bind)(void* object, soap*);
  void (*reset)(void* object, soap*);
  void (*mark)(const void* object, soap*);
  int (*write)(const void* object, soap*, const char* tag, int id, const char* xsiType);
  void* (*read)(void* object, soap*, const char* tag, const char* xsiType);
};

struct VectorAccess {
  std::size_t (*size)(const void* vector);
  void* (*at)(const void* vector, std::size_t index);
  void* (*append)(soap*, void* vector);
  void (*clear)(void* vector);
  FillFunction insert, chargedInsert;
};

// A tag that starts with ':' is read under any prefix and written without one. A member whose tag
// starts with '-' has no element of its own, and is offered whatever the others leave.
struct Member {
  const char* tag;
  const Type* type;
  void* (*locate)(const void* object);
};

// The registry that a type's id belongs to.
struct Unit {
  void* (*getElement)(soap*, int* type);
  int (*putElement)(soap*, const void* value, const char* tag, int id, int type);
  void* (*enter)(soap*, const char* id, void* object, int type, std::size_t size,
                 const char* xsiType, const char* arrayType);
  int (*release)(soap*, soap_clist* record);
  // The class that an xsd:anyType of that xsi:type is made as.
  const Type& (*classNamed)(soap*, const char* xsiType);
};

struct Type {
  int id;
  const char* name;        // In XML. A pointer or vector has the name of its target.
  const char* defaultTag;  // For a putter that is given none.
  const Form* form;
  const Unit* unit;
  const Holder* holder;
  // What a pointer points to or a vector holds; for a string, the type that new ones are made as.
  const Type* target = nullptr;
  const VectorAccess* vector = nullptr;
  const Virtuals* virtuals = nullptr;
  std::span<const Member> members = {};

  constexpr Kind kind() const { return form->kind; }
};

// These four go through the virtual operation of an object, and so find its real class.
void* Read(soap*, const Type&, const char* tag, void* location, const char* xsiType);
int Write(soap*, const Type&, const char* tag, int id, const void* value, const char* xsiType);
void Reset(soap*, const Type&, void* value);
void Mark(soap*, const Type&, const void* value);

// A top-level element, with the independent elements that follow it.
void* Get(soap*, const Type&, const char* tag, void* location, const char* xsiType);
int Put(soap*, const Type&, const char* tag, const void* value, const char* xsiType);

// Objects that belong to the context. Only an xsd:anyType looks at `xsiType`.
void* Instantiate(soap*, const Type&, int count = -1, const char* xsiType = nullptr,
                  std::size_t* size = nullptr);
// For a record of the context's list. SOAP_ERR when `type` is null or never instantiated.
int Release(const Type* type, const soap_clist& record);
// Whether objects of the type are made by Instantiate, rather than in the context's plain memory.
bool IsInstantiated(const Type&);

// What the two registries share. For these, a C string is the value itself, not its holder.

// The type that the id table knows for the id, or else the reference, of the peeked element.
int RecordedType(soap*);
void* GetElement(soap*, const Type&, const char* xsiType);
int PutElement(soap*, const Type&, const char* tag, int id, const void* value);
int GetIndependent(soap*, const Unit&);
int PutIndependent(soap*, const Unit&);
int IgnoreElement(soap*, const Unit&);

}  // namespace codec
