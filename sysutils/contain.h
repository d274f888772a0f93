#pragma once

#include <cstdio>
#include <exception>

namespace SysUtils {

// Runs `work` and keeps its exceptions from the host's process: one is reported on standard error
// under the name `place`, and the result is then false, null or nothing. On Windows it cannot catch
// what code built by Microsoft's compiler throws.
template <class Work>
auto Contain(const char* place, Work&& work) noexcept -> decltype(work()) {
  try {
    return work();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "Exception in %s: %s\n", place, error.what());
  } catch (...) {
    std::fprintf(stderr, "Exception in %s\n", place);
  }
  return decltype(work())();
}

}  // namespace SysUtils
