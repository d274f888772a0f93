#include "sysutils/clock.h"

#include "sysutils/timestamp.h"

namespace SysUtils {

void SleepMs(std::uint32_t milliseconds) { Sleep(milliseconds); }

std::uint64_t GetTickMilliseconds() { return Timestamp::FromTickCount().ToMilliseconds(); }

std::uint64_t GetSystemMilliseconds() { return Timestamp::Now().ToMilliseconds(); }

std::int64_t ToFileTimeEpochMs(std::int64_t unixMilliseconds) {
  return unixMilliseconds + kSecondsFrom1601To1970 * 1000;
}

std::int64_t ToUnixEpochMs(std::int64_t fileTimeMilliseconds) {
  return fileTimeMilliseconds - kSecondsFrom1601To1970 * 1000;
}

}  // namespace SysUtils
