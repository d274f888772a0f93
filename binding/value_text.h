// Times and fractions from and to their texts, alike on every system and in every locale.
#pragma once

#include <stdsoap2.h>

#include <array>
#include <ctime>

namespace codec {

// The time that the fields name, in any year. One that is out of its range carries over.
std::time_t UtcSeconds(const std::tm& fields);
// The same for local time, which Windows knows from 1970 to 3000. Other years are UTC on every
// system, which also lets .NET's dates for "unset" and "never" go back to the server as they came.
std::time_t LocalSeconds(std::tm fields);

// They answer the error code, which is also left in the context. A null text has already failed.
int ParseFraction(soap*, const char* text, double* value);
int ParseFraction(soap*, const char* text, float* value);

using ValueText = std::array<char, 32>;

// In UTC, and clamped to the years 1 to 9999.
ValueText TextOf(std::time_t time);
// With all the digits that it takes to read the same value back.
ValueText TextOf(double value);
ValueText TextOf(float value);

}  // namespace codec
