// Moving calendar fields between zones.
#pragma once

#include <cstdint>
#include <ctime>

#include "sysutils/platform/platform.h"

namespace SysUtils {

// Minus the local zone's standard offset east of UTC, in seconds: -3600 for UTC+1, summer or not.
std::int64_t LocalBias();

// Between UTC and the current zone. False when the system cannot convert the time.
bool UtcToLocalSystemTime(const SYSTEMTIME& utc, SYSTEMTIME* local);
bool LocalToUtcSystemTime(const SYSTEMTIME& local, SYSTEMTIME* utc);
std::tm LocalTmToUtcTm(std::tm local);

// Move UTC fields by the sum of two offsets in seconds. Milliseconds are kept.
std::tm ShiftTmBack(const std::tm& fields, std::int32_t a, std::int32_t b);
std::tm ShiftTmForward(const std::tm& fields, std::int32_t a, std::int32_t b);
SYSTEMTIME ShiftSystemTimeBack(const SYSTEMTIME& time, std::int32_t a, std::int32_t b);
SYSTEMTIME ShiftSystemTimeForward(const SYSTEMTIME& time, std::int32_t a, std::int32_t b);

}  // namespace SysUtils
