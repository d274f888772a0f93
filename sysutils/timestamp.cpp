#include "sysutils/timestamp.h"

#include <chrono>

namespace SysUtils {
namespace {

constexpr std::uint64_t kFileTimeUnitsPerSecond = 10'000'000;

// Plain calendar arithmetic: mktime would bring the local zone's history into a UTC reading.
std::int64_t UtcSeconds(int yearsSince1900, int monthFrom0, std::int64_t day, std::int64_t hour,
                        std::int64_t minute, std::int64_t second) {
  namespace chrono = std::chrono;
  const chrono::sys_days firstOfMonth = chrono::year(1900) / chrono::January / 1 +
                                        chrono::years(yearsSince1900) + chrono::months(monthFrom0);
  const std::int64_t days = firstOfMonth.time_since_epoch().count() + day - 1;
  return ((days * 24 + hour) * 60 + minute) * 60 + second;
}

// How much earlier the fields lie with their daylight flag than as standard time.
std::int64_t DaylightSaving(std::tm fields) {
  if (fields.tm_isdst == 0) return 0;
  std::tm standard = fields;
  standard.tm_isdst = 0;
  return _mktime64(&standard) - _mktime64(&fields);
}

std::int32_t Nanoseconds(std::uint32_t ms, std::uint32_t us, std::uint32_t ns) {
  return static_cast<std::int32_t>((ms * 1000 + us) * 1000 + ns);
}

std::tm OrZeros(const std::tm* fields) { return fields ? *fields : std::tm{}; }

}  // namespace

Timestamp Timestamp::Now() { return FromFileTime(U64ToFileTime(GetSystemFileTime())); }

Timestamp Timestamp::FromTickCount(std::uint32_t ticks) {
  return {ticks / 1000, Nanoseconds(ticks % 1000, 0, 0)};
}

Timestamp Timestamp::FromFileTime(const FILETIME& time) {
  const std::uint64_t units = FileTimeToU64(time);
  return {static_cast<std::int64_t>(units / kFileTimeUnitsPerSecond) - kSecondsFrom1601To1970,
          static_cast<std::int32_t>(units % kFileTimeUnitsPerSecond * 100)};
}

Timestamp Timestamp::FromSystemTime(const SYSTEMTIME& time) {
  return FromSystemTimeFields(time.wYear, time.wMonth, time.wDay, time.wHour, time.wMinute,
                              time.wSecond, time.wMilliseconds, 0, 0);
}

Timestamp Timestamp::FromTm(const std::tm& fields) {
  return FromTimeT(UtcSeconds(fields.tm_year, fields.tm_mon, fields.tm_mday, fields.tm_hour,
                              fields.tm_min, fields.tm_sec) -
                   DaylightSaving(fields));
}

Timestamp Timestamp::FromSystemTimeFields(std::uint16_t year, std::uint16_t month,
                                          std::uint16_t day, std::uint16_t hour,
                                          std::uint16_t minute, std::uint16_t second,
                                          std::uint16_t ms, std::uint16_t us, std::uint16_t ns) {
  return FromTmFields(year - 1900, month - 1, day, hour, minute, second, ms, us, ns);
}

Timestamp Timestamp::FromTmFields(std::uint32_t yearsSince1900, std::uint32_t monthFrom0,
                                  std::uint32_t day, std::uint32_t hour, std::uint32_t minute,
                                  std::uint32_t second, std::uint32_t ms, std::uint32_t us,
                                  std::uint32_t ns) {
  return {UtcSeconds(static_cast<int>(yearsSince1900), static_cast<int>(monthFrom0), day, hour,
                     minute, second),
          Nanoseconds(ms, us, ns)};
}

FILETIME Timestamp::ToFileTime() const {
  return U64ToFileTime((seconds + kSecondsFrom1601To1970) * kFileTimeUnitsPerSecond +
                       nanoseconds / 100);
}

SYSTEMTIME Timestamp::ToSystemTime() const {
  const std::tm fields = ToUtcTm();
  SYSTEMTIME time;
  time.wYear = fields.tm_year + 1900;
  time.wMonth = fields.tm_mon + 1;
  time.wDayOfWeek = fields.tm_wday;
  time.wDay = fields.tm_mday;
  time.wHour = fields.tm_hour;
  time.wMinute = fields.tm_min;
  time.wSecond = fields.tm_sec;
  time.wMilliseconds = nanoseconds / 1'000'000;
  return time;
}

std::tm Timestamp::ToUtcTm() const { return OrZeros(_gmtime64(&seconds)); }

std::tm Timestamp::ToLocalTm() const { return OrZeros(_localtime64(&seconds)); }

std::uint64_t FileTimeToU64(const FILETIME& time) {
  return std::uint64_t{time.dwHighDateTime} << 32 | time.dwLowDateTime;
}

FILETIME U64ToFileTime(std::uint64_t units) {
  return {static_cast<DWORD>(units), static_cast<DWORD>(units >> 32)};
}

std::uint64_t GetSystemFileTime() {
  FILETIME now;
  GetSystemTimeAsFileTime(&now);
  return FileTimeToU64(now);
}

void GetSystemTimeNow(SYSTEMTIME* now) { GetSystemTime(now); }

std::tm CurrentUtcTm() { return Timestamp::FromTimeT(_time64(nullptr)).ToUtcTm(); }

}  // namespace SysUtils
