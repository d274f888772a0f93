#pragma once

#include <compare>
#include <cstdint>
#include <ctime>

#include "sysutils/duration.h"
#include "sysutils/platform/platform.h"

namespace SysUtils {

inline constexpr std::int64_t kSecondsFrom1601To1970 = 11'644'473'600;

// A point in time, counted from 1970-01-01 00:00:00 UTC.
struct Timestamp {
  std::int64_t seconds = 0;
  std::int32_t nanoseconds = 0;

  static Timestamp Now();
  // The tick clock's reading, as if the system had started in 1970.
  static Timestamp FromTickCount(std::uint32_t ticks = GetTickCount());
  static Timestamp FromFileTime(const FILETIME& time);
  static Timestamp FromTimeT(std::time_t time) { return {time, 0}; }

  // These four read their fields as UTC, in whatever zone they run; a field out of its range
  // carries over. A tm that claims daylight time is moved back by the local zone's saving.
  static Timestamp FromSystemTime(const SYSTEMTIME& time);
  static Timestamp FromTm(const std::tm& fields);
  static Timestamp FromSystemTimeFields(std::uint16_t year, std::uint16_t month, std::uint16_t day,
                                        std::uint16_t hour, std::uint16_t minute,
                                        std::uint16_t second, std::uint16_t ms, std::uint16_t us,
                                        std::uint16_t ns);
  static Timestamp FromTmFields(std::uint32_t yearsSince1900, std::uint32_t monthFrom0,
                                std::uint32_t day, std::uint32_t hour, std::uint32_t minute,
                                std::uint32_t second, std::uint32_t ms, std::uint32_t us,
                                std::uint32_t ns);

  FILETIME ToFileTime() const;
  std::time_t ToTimeT() const { return seconds; }
  std::int64_t ToMilliseconds() const { return seconds * 1000 + nanoseconds / 1'000'000; }

  // A time that the C runtime cannot convert gives a tm of zeros, and so day 0.
  SYSTEMTIME ToSystemTime() const;
  std::tm ToUtcTm() const;
  std::tm ToLocalTm() const;

  auto operator<=>(const Timestamp&) const = default;
  Timestamp operator+(Duration span) const { return {seconds + span.TotalSeconds(), nanoseconds}; }
  Timestamp operator-(Duration span) const { return {seconds - span.TotalSeconds(), nanoseconds}; }
  Timestamp& operator+=(Duration span) { return *this = *this + span; }
  Timestamp& operator-=(Duration span) { return *this = *this - span; }
};

// A FILETIME's two halves as one number, and back.
std::uint64_t FileTimeToU64(const FILETIME& time);
FILETIME U64ToFileTime(std::uint64_t units);

// The wall clock, in UTC.
std::uint64_t GetSystemFileTime();
void GetSystemTimeNow(SYSTEMTIME* now);
std::tm CurrentUtcTm();

}  // namespace SysUtils
