#include "binding/value_text.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace codec {
namespace {

using namespace std::chrono;

// Whether a number that no double holds is too small for one, rather than too large.
bool IsTiny(const char* text) {
  const auto firstDigit = static_cast<long long>(std::strcspn(text, "123456789"));
  const auto point = static_cast<long long>(std::strcspn(text, ".eE"));
  const char* exponent = std::strpbrk(text, "eE");
  return (exponent ? std::strtoll(exponent + 1, nullptr, 10) : 0) < firstDigit - point;
}

template <class Fraction>
ValueText FractionText(Fraction value) {
  if (std::isnan(value)) return {"NaN"};
  if (std::isinf(value)) return value > 0 ? ValueText{"INF"} : ValueText{"-INF"};
  ValueText text{};
  std::to_chars(text.data(), &text.back(), value, std::chars_format::general,
                std::numeric_limits<Fraction>::max_digits10);
  std::ranges::replace(text, 'e', 'E');
  return text;
}

}  // namespace

std::time_t UtcSeconds(const std::tm& fields) {
  constexpr long long kMostMonths = 12 * 30'000LL;  // About all that the calendar types hold.
  const months since1900(
      std::clamp(12LL * fields.tm_year + fields.tm_mon, -kMostMonths, kMostMonths));
  const sys_seconds time = sys_days(1900y / January / 1 + since1900) + days(fields.tm_mday - 1LL) +
                           hours(fields.tm_hour) + minutes(fields.tm_min) + seconds(fields.tm_sec);
  return time.time_since_epoch().count();
}

std::time_t LocalSeconds(std::tm fields) {
  const std::time_t asUtc = UtcSeconds(fields);
  if (fields.tm_year < 1970 - 1900 || fields.tm_year > 3000 - 1900) return asUtc;
  const std::time_t local =
      std::mktime(&fields);  // On Windows it fails within hours of either end.
  return local == -1 ? asUtc : local;
}

int ParseFraction(soap* context, const char* text, double* value) {
  if (!text) return context->error;
  if (!*text) return context->error = SOAP_EMPTY;
  if (text[0] == '+' && text[1] != '-') ++text;

  const auto [rest, error] = std::from_chars(text, text + std::strlen(text), *value);
  if (*rest || error == std::errc::invalid_argument) return context->error = SOAP_TYPE;
  if (error == std::errc::result_out_of_range) {
    *value = std::copysign(IsTiny(text) ? 0.0 : HUGE_VAL, *text == '-' ? -1.0 : 1.0);
  }
  return context->error;
}

int ParseFraction(soap* context, const char* text, float* value) {
  double wide = 0;
  if (ParseFraction(context, text, &wide) == SOAP_OK) *value = static_cast<float>(wide);
  return context->error;
}

ValueText TextOf(std::time_t time) {
  constexpr sys_seconds kFirst = sys_days(1y / January / 1);
  constexpr sys_seconds kLast = sys_days(10'000y / January / 1) - 1s;
  const sys_seconds moment = std::clamp(sys_seconds(seconds(time)), kFirst, kLast);
  const sys_days day = floor<days>(moment);
  const year_month_day date(day);
  const int second = static_cast<int>((moment - day).count());

  ValueText text;
  std::snprintf(text.data(), text.size(), "%04d-%02u-%02uT%02d:%02d:%02dZ", int{date.year()},
                unsigned{date.month()}, unsigned{date.day()}, second / 3600 % 24, second / 60 % 60,
                second % 60);
  return text;
}

ValueText TextOf(double value) { return FractionText(value); }

ValueText TextOf(float value) { return FractionText(value); }

}  // namespace codec
