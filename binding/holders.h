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
void Copy(soap* context, int, int, void* target, std::size_t, const void* source, void**) {
  Allocating(context, [&] { *static_cast<T*>(target) = *static_cast<const T*>(source); });
}

template <class Item>
void Insert(soap* context, int, int, void* vector, std::size_t index, const void* source, void**) {
  auto& items = *static_cast<std::vector<Item>*>(vector);
  if (index < items.size()) Copy<Item>(context, 0, 0, &items[index], 0, source, nullptr);
}

// `fill` for a reference of the message, whose allowance pays for the copy of a T.
template <class T, FillFunction fill>
void Charged(soap* context, int, int, void* target, std::size_t index, const void* source, void**) {
  if (Spend(context, HeapBytes(*static_cast<const T*>(source)))) {
    fill(context, 0, 0, target, index, source, nullptr);
  }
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
    Copy<T>,
    Charged<T, Copy<T>>,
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
    Insert<Item>,
    Charged<Item, Insert<Item>>,
};

template <class Object, auto member>
void* Locate(const void* object) {
  return &(const_cast<Object*>(static_cast<const Object*>(object))->*member);
}

constexpr Type PointerTo(int id, const Type& target, const Form& form) {
  return {id, target.name, target.defaultTag, &form, target.unit, &kHolder<void*>, &target};
}

}  // namespace codec
