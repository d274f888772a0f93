// Turns the catalogue into descriptions, and the classes' virtual operations and the call functions
// into forwarders.
#include <algorithm>
#include <array>
#include <initializer_list>
#include <utility>

#include "binding/binding.h"
#include "binding/call.h"
#include "binding/forms.h"
#include "binding/holders.h"
#include "binding/registry.h"

namespace kovra {
namespace {

using namespace codec;

struct IdsOfOperation {
  int request, response, requestPointer, responsePointer, wrapper;
};

// The ids of the first 53 operations lie in two ranges that are full; further ones follow the
// envelope's records.
constexpr IdsOfOperation OperationIds(int k) {
  if (k < 53) return {51 + 2 * k, 52 + 2 * k, 242 + 4 * k, 243 + 4 * k, 245 + 4 * k};
  const int first = 462 + 5 * (k - 53);
  return {first, first + 1, first + 2, first + 3, first + 4};
}

template <class T>
constexpr Type ValueType(int id, const char* name, const char* defaultTag, const Form& form) {
  const Type* madeAs = form.kind == Kind::String ? &KOVRA_TYPE(std__string) : nullptr;
  return {id, name, defaultTag, &form, &soap_types::kUnit, &kHolder<T>, madeAs};
}

template <class Item>
constexpr Type VectorType(int id, const Type& item) {
  return {id,    item.name,           nullptr, &kVector, item.unit, &kHolder<std::vector<Item>>,
          &item, &kVectorAccess<Item>};
}

template <class T>
constexpr Type StructType(int id, const char* name, const Form& form,
                          std::span<const Member> members, const Virtuals* virtuals) {
  if (members.size() > kMaxMembers) throw "raise kMaxMembers";
  return {id,          name,    name,    &form,    &soap_types::kUnit,
          &kHolder<T>, nullptr, nullptr, virtuals, members};
}

}  // namespace

constexpr Type KOVRA_TYPE(unclaimed) = ValueType<char*>(0, nullptr, nullptr, kUnclaimed);

#define KOVRA_VALUE(id, T, Held, xmlName, defaultTag, ...) \
  constexpr Type KOVRA_TYPE(T) = ValueType<Held>(id, xmlName, defaultTag, __VA_ARGS__);

#define KOVRA_POINTER(id, T) \
  constexpr Type KOVRA_TYPE(PointerTo##T) = PointerTo(id, KOVRA_TYPE(T), kPointer);

#define KOVRA_VECTOR(id, T)                             \
  constexpr Type KOVRA_TYPE(std__vectorTemplateOf##T) = \
      VectorType<KOVRA_HELD(T)>(id, KOVRA_TYPE(T));

#define KOVRA_MEMBER(tag, T, name) {tag, &KOVRA_TYPE(T), Locate<Self, &Self::name>},

#define KOVRA_MEMBER_LIST(T, ...)                                 \
  namespace members_of_##T {                                      \
    using Self = T;                                               \
    constexpr std::initializer_list<Member> list = {__VA_ARGS__}; \
  }

#define KOVRA_CLASS(id_, T, xmlName, form_, ...)                                                   \
  KOVRA_MEMBER_LIST(T, __VA_ARGS__)                                                                \
  constexpr Type KOVRA_TYPE(T) =                                                                   \
      StructType<T>(id_, xmlName, form_, members_of_##T::list, &kVirtuals<T>);                     \
  int T::soap_type() const { return KOVRA_TYPE(T).id; }                                            \
  void T::soap_default(struct soap* context) { form_.reset(context, KOVRA_TYPE(T), this); }        \
  void T::soap_serialize(struct soap* context) const { form_.mark(context, KOVRA_TYPE(T), this); } \
  int T::soap_put(struct soap* context, const char* tag, const char* xsiType) const {              \
    return Put(context, KOVRA_TYPE(T), tag, this, xsiType);                                        \
  }                                                                                                \
  int T::soap_out(struct soap* context, const char* tag, int elementId, const char* xsiType)       \
      const {                                                                                      \
    return soap_out_##T(context, tag, elementId, this, xsiType);                                   \
  }                                                                                                \
  void* T::soap_get(struct soap* context, const char* tag, const char* xsiType) {                  \
    return soap_get_##T(context, this, tag, xsiType);                                              \
  }                                                                                                \
  void* T::soap_in(struct soap* context, const char* tag, const char* xsiType) {                   \
    return soap_in_##T(context, tag, this, xsiType);                                               \
  }

// After its own members comes the one that it inherits.
#define KOVRA_DERIVED(id, T, xmlName, form, ...) \
  KOVRA_CLASS(id, T, xmlName, form, __VA_ARGS__* members_of_xsd__anyType::list.begin())

#define KOVRA_REQUEST_WRAPPER(id, Op)                                                      \
  KOVRA_MEMBER_LIST(__ns1__##Op, KOVRA_MEMBER("ns1:" #Op, PointerTo_ns1__##Op, ns1__##Op)) \
  constexpr Type KOVRA_TYPE(__ns1__##Op) = StructType<__ns1__##Op>(                        \
      id, "-ns1:" #Op, kRequestWrapper, members_of___ns1__##Op::list, nullptr);

#define KOVRA_CALL(Op, contract)                                                                \
  int soap_call___ns1__##Op(struct soap* context, const char* endpoint, const char* action,     \
                            _ns1__##Op* request, _ns1__##Op##Response* response) {              \
    const __ns1__##Op wrapper{request};                                                         \
    return Call(context, endpoint, action ? action : KOVRA_SERVICE_NAMESPACE #contract "/" #Op, \
                KOVRA_TYPE(__ns1__##Op), &wrapper, KOVRA_TYPE(_ns1__##Op##Response), response); \
  }

#include "binding/expand_catalogue.inc"

namespace {

#define KOVRA_VALUE(id, T, ...) &KOVRA_TYPE(T),
#define KOVRA_POINTER(id, T) &KOVRA_TYPE(PointerTo##T),
#define KOVRA_VECTOR(id, T) &KOVRA_TYPE(std__vectorTemplateOf##T),
#define KOVRA_CLASS KOVRA_VALUE
#define KOVRA_DERIVED KOVRA_VALUE
#define KOVRA_REQUEST_WRAPPER(id, Op) &KOVRA_TYPE(__ns1__##Op),
#define KOVRA_MEMBER(...)
#define KOVRA_CALL(...)
constexpr const Type* kAllTypes[] = {
#include "binding/expand_catalogue.inc"
};

constexpr auto kTable = [] {
  std::array<const Type*, std::ranges::max(kAllTypes, {}, &Type::id)->id + 1> table{};
  std::array<bool, table.size()> taken{};
  for (const Type* type : kAllTypes) {
    if (std::exchange(taken[type->id], true)) throw "two types have the same id";
    table[type->id] = type;
  }
  return table;
}();

}  // namespace

std::span<const codec::Type* const> soap_types::Table() { return kTable; }

}  // namespace kovra
