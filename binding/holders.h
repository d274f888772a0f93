// The only code that is compiled for each C++ type: the few steps that need to know it.
#pragma once

#include <new>
#include <vector>

#include "binding/out_of_memory.h"
#include "binding/type.h"

namespace codec {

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
      Allocating(context, [&] { *static_cast<T*>(target) = *static_cast<const T*>(source); });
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
      if (index >= items.size()) return;
      Allocating(context, [&] { items[index] = *static_cast<const Item*>(source); });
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
