// The binding's types by their ids.
#pragma once

#include <span>

#include "binding/type.h"

namespace kovra::soap_types {

extern const codec::Unit kUnit;

// Indexed by id; null where an id has no type.
std::span<const codec::Type* const> Table();

}  // namespace kovra::soap_types
