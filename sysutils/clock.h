// Sleep, and the clocks in milliseconds.
#pragma once

#include <cstdint>

namespace SysUtils {

void SleepMs(std::uint32_t milliseconds);

// Since the system started. Setting the wall clock does not move it; it wraps at 32 bits.
std::uint64_t GetTickMilliseconds();

// Since 1970-01-01 UTC, by the wall clock.
std::uint64_t GetSystemMilliseconds();

// Moves a count between the epochs of 1970 and 1601.
std::int64_t ToFileTimeEpochMs(std::int64_t unixMilliseconds);
std::int64_t ToUnixEpochMs(std::int64_t fileTimeMilliseconds);

}  // namespace SysUtils
