#pragma once

#include <compare>
#include <cstdint>

namespace SysUtils {

// A signed span of whole seconds. Its arithmetic wraps at 32 bits; its readings truncate toward 0.
class Duration {
  using u32 = std::uint32_t;

 public:
  constexpr Duration() = default;
  constexpr explicit Duration(u32 seconds) { Set(seconds); }
  constexpr Duration(u32 minutes, u32 seconds) { Set(minutes, seconds); }
  constexpr Duration(u32 hours, u32 minutes, u32 seconds) { Set(hours, minutes, seconds); }
  constexpr Duration(u32 days, u32 hours, u32 minutes, u32 seconds) {
    Set(days, hours, minutes, seconds);
  }

  constexpr void Set(u32 seconds) { m_seconds = static_cast<std::int32_t>(seconds); }
  constexpr void Set(u32 minutes, u32 seconds) { Set(minutes * 60 + seconds); }
  constexpr void Set(u32 hours, u32 minutes, u32 seconds) { Set(hours * 60 + minutes, seconds); }
  constexpr void Set(u32 days, u32 hours, u32 minutes, u32 seconds) {
    Set(days * 24 + hours, minutes, seconds);
  }

  constexpr std::int32_t TotalSeconds() const { return m_seconds; }
  constexpr std::int32_t TotalMinutes() const { return m_seconds / 60; }
  constexpr std::int32_t TotalHours() const { return TotalMinutes() / 60; }
  constexpr std::int32_t TotalDays() const { return TotalHours() / 24; }
  constexpr std::int32_t Hours() const { return TotalHours() % 24; }
  constexpr std::int32_t Minutes() const { return TotalMinutes() % 60; }
  constexpr std::int32_t Seconds() const { return m_seconds % 60; }

  constexpr auto operator<=>(const Duration&) const = default;
  constexpr Duration operator+(Duration other) const { return Duration(Bits() + other.Bits()); }
  constexpr Duration operator-(Duration other) const { return Duration(Bits() - other.Bits()); }
  constexpr Duration& operator+=(Duration other) { return *this = *this + other; }
  constexpr Duration& operator-=(Duration other) { return *this = *this - other; }

 private:
  constexpr u32 Bits() const { return static_cast<u32>(m_seconds); }

  std::int32_t m_seconds = 0;
};

}  // namespace SysUtils
