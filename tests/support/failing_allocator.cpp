#include "tests/support/failing_allocator.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<int> untilFailure = -1;
std::atomic<std::size_t> largest = 0;
}  // namespace

extern "C" void* __real_malloc(std::size_t size);

extern "C" void* __wrap_malloc(std::size_t size) {
  if (size > largest) largest = size;
  return untilFailure >= 0 && untilFailure-- == 0 ? nullptr : __real_malloc(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return __wrap_malloc(size ? size : 1);
}
void* operator new(std::size_t size) {
  if (void* memory = operator new(size, std::nothrow)) return memory;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size, const std::nothrow_t& nothrow) noexcept {
  return operator new(size, nothrow);
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }

bool FailAllocation(int nth, const std::function<void()>& work) {
  untilFailure = nth;
  work();
  return untilFailure.exchange(-1) < 0;
}

std::size_t LargestAllocation(const std::function<void()>& work) {
  largest = 0;
  work();
  return largest;
}
