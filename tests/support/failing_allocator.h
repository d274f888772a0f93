#pragma once

#include <cstddef>
#include <functional>

// Runs `work` with its nth allocation (from 0, by malloc or new) failing. Answers whether it got
// as far as that allocation. For programs that link failing_allocator, and for one thread.
bool FailAllocation(int nth, const std::function<void()>& work);

// The most bytes that `work` asks for at once.
std::size_t LargestAllocation(const std::function<void()>& work);
