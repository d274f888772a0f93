#include "sysutils/time_zone.h"

#include "sysutils/timestamp.h"

namespace SysUtils {

std::int64_t LocalBias() {
  // Measured now, not at the epoch: London and Singapore, among others, had other offsets in 1970.
  const std::time_t now = _time64(nullptr);
  std::tm fields = Timestamp::FromTimeT(now).ToUtcTm();
  return _mktime64(&fields) - now;
}

bool UtcToLocalSystemTime(const SYSTEMTIME& utc, SYSTEMTIME* local) {
  return SystemTimeToTzSpecificLocalTime(nullptr, &utc, local) != 0;
}

bool LocalToUtcSystemTime(const SYSTEMTIME& local, SYSTEMTIME* utc) {
  return TzSpecificLocalTimeToSystemTime(nullptr, &local, utc) != 0;
}

std::tm LocalTmToUtcTm(std::tm local) { return Timestamp::FromTimeT(_mktime64(&local)).ToUtcTm(); }

std::tm ShiftTmBack(const std::tm& fields, std::int32_t a, std::int32_t b) {
  return (Timestamp::FromTm(fields) - Duration(a) - Duration(b)).ToUtcTm();
}

std::tm ShiftTmForward(const std::tm& fields, std::int32_t a, std::int32_t b) {
  return (Timestamp::FromTm(fields) + Duration(a) + Duration(b)).ToUtcTm();
}

SYSTEMTIME ShiftSystemTimeBack(const SYSTEMTIME& time, std::int32_t a, std::int32_t b) {
  return (Timestamp::FromSystemTime(time) - Duration(a) - Duration(b)).ToSystemTime();
}

SYSTEMTIME ShiftSystemTimeForward(const SYSTEMTIME& time, std::int32_t a, std::int32_t b) {
  return (Timestamp::FromSystemTime(time) + Duration(a) + Duration(b)).ToSystemTime();
}

}  // namespace SysUtils
