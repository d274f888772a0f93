#pragma once

#include <chrono>
#include <future>
#include <thread>

// Waits until the condition holds. False when it still does not after a generous time.
template <class Condition>
[[nodiscard]] bool Eventually(Condition holds,
                              std::chrono::seconds patience = std::chrono::seconds(60)) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  while (!holds()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

// Whether work on another thread ends within the same time.
template <class Result>
[[nodiscard]] bool Finishes(const std::future<Result>& work) {
  return Eventually(
      [&] { return work.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
}
