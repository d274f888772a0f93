// The only code that is compiled for each C++ type: the few steps that need to know it.
#pragma once

#include <new>
#include <string>
#include <type_traits>
#include <vector>

#include "binding/allowance.h"
#include "binding/type.h"

namespace codec {

// How much a copy of the value allocates.
template <class T>
std::size_t HeapBytes(const T& value) {
  std::size_t bytes = 0;
  if constexpr (std::is_same_v<T, std::string>) {
    bytes = value.size();
  } else if constexpr (requires { value.errorInfo; }) {
    bytes = value.errorInfo.size();
  } else if constexpr (requires { value.items; }) {
    for (const auto& item : value.items)
      bytes += sizeof(item) + HeapBytes(item);  // NOLINT(bugprone-sizeof-expression)
  }
  return bytes;
}

template <class T>
void Assign(soap* context, T& target, const void* source) {
  const T& value = *static_cast<const T*>(source);
  if (!context || Spend(context, HeapBytes(value))) Allocating(context, [&] { target = value; });
}

template <class T>
inline constexpr Holder kHolder = {
    sizeof(T),
    [](int count) -> void* {
      return count < 0 ? new (std::nothrow) T() : new (std::nothrow) T[count]();
    },
    [](void* objects, int count) {
      count < 0 ? delete static_cast<T*>(objects) : delete[] static_cast<T*>(objects);
    },
    [](soap* context, int, int, void* target, std::size_t, const void* source, void**) {
      Assign(context, *static_cast<T*>(target), source);
    },
};

template <class T>
inline constexpr Virtuals kVirtuals = {
    [](void* object, soap* context) { static_cast<T*>(object)->soap = context; },
    [](void* object, soap* context) { static_cast<T*>(object)->soap_default(context); },
    [](const void* object, soap* context) {
      static_cast<const T*>(object)->soap_serialize(context);
    },
    [](const void* object, soap* context, const char* tag, int id, const char* xsiType) {
      return static_cast<const T*>(object)->soap_out(context, tag, id, xsiType);
    },
    [](void* object, soap* context, const char* tag, const char* xsiType) {
      return static_cast<T*>(object)->soap_in(context, tag, xsiType);
    },
};

template <class Item, class Vector = std::vector<Item>>
inline constexpr VectorAccess kVectorAccess = {
    [](const void* vector) { return static_cast<const Vector*>(vector)->size(); },
    [](const void* vector, std::size_t index) -> void* {
      return const_cast<Item*>(&(*static_cast<const Vector*>(vector))[index]);
    },
    [](soap* context, void* vector) {
      void* item = nullptr;
      Allocating(context, [&] { item = &static_cast<Vector*>(vector)->emplace_back(); });
      return item;
    },
    [](void* vector) { static_cast<Vector*>(vector)->clear(); },
    [](soap* context, int, int, void* vector, std::size_t index, const void* source, void**) {
      Vector& items = *static_cast<Vector*>(vector);
      if (index < items.size()) Assign(context, items[index], source);
    },
};

template <class Object, auto member>
void* Locate(const void* object) {
  return &(const_cast<Object*>(static_cast<const Object*>(object))->*member);
}

constexpr Type PointerTo(int id, const Type& target, const Form& form) {
  return {id, target.name, target.defaultTag, &form, target.unit, &kHolder<void*>, &target};
}

}  // namespace codec
