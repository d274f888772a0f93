// Running out of memory, and what one answer is allowed to cost. Both are kept in slots that the
// context has for extensions.
#pragma once

#include <stdsoap2.h>

#include <cstddef>
#include <cstdint>
#include <new>

namespace codec {

// The runtime passes over some failed allocations and overwrites the error code of others, and its
// fill functions have no result. So each failure also leaves a lasting mark.
inline void NoteOutOfMemory(soap* context) {
  context->error = SOAP_EOM;
  context->data[3] = context;
}
inline bool RanOutOfMemory(const soap* context) { return context->data[3] != nullptr; }
inline void ForgetOutOfMemory(soap* context) { context->data[3] = nullptr; }

// Runs work that may allocate. False, with the failure noted, when it could not.
template <class Work>
bool Allocating(soap* context, Work work) noexcept {
  try {
    work();
    return true;
  } catch (const std::bad_alloc&) {
    if (context) NoteOutOfMemory(context);
    return false;
  }
}

// References let a small answer cost a lot, and the runtime resolves them when no time-out applies
// any more. Each may copy a long text; the time grows with the square of their number, and with the
// cube where one leads to the next. So each message that is read has an allowance, in bytes, that
// all three draw on.
inline constexpr std::size_t kAllowance = 256 << 20;
inline constexpr std::size_t kCostOfIdOrReference = kAllowance / 16'384;
inline constexpr std::size_t kCostOfChainedReference = kAllowance / 16;

inline std::uintptr_t Spent(const soap* context) {
  return reinterpret_cast<std::uintptr_t>(context->data[1]);
}
inline bool IsOverdrawn(const soap* context) { return Spent(context) > kAllowance; }
inline void RenewAllowance(soap* context) { context->data[1] = nullptr; }

// False, and as if memory had run out, once the allowance is overdrawn.
inline bool Spend(soap* context, std::size_t cost) {
  // NOLINTNEXTLINE(performance-no-int-to-ptr)
  context->data[1] = reinterpret_cast<void*>(Spent(context) + cost);
  if (IsOverdrawn(context)) NoteOutOfMemory(context);
  return !IsOverdrawn(context);
}

}  // namespace codec
