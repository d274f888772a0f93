/*
 * Checks conversions between Unix seconds, calendar fields, file times and tick counts, along with
 * duration arithmetic and zone shifts. One known moment, a billion seconds after 1970, serves as
 * the reference in many of the tests. Those that depend on the local zone set it for their scope
 * and get the old one back afterwards. The clock test compares live readings with the standard
 * clock instead of fixed values.
 */
#include <gtest/gtest.h>

#include "sysutils/clock.h"
#include "sysutils/time_zone.h"
#include "sysutils/timestamp.h"
#include "tests/support/eventually.h"
#include "tests/support/scoped_time_zone.h"

namespace SysUtils {
namespace {

// Field order is year, month, weekday, day, hour, minute, second, millisecond: Sunday 9 September
// 2001, 01:46:40.250 UTC.
constexpr SYSTEMTIME kBillennium = {2001, 9, 0, 9, 1, 46, 40, 250};

TEST(Timestamp, ReadsFieldsAsUtcInEveryZone) {
  const struct {
    const char* name;
    // Seconds to add to local standard time to get UTC, so zones east of Greenwich are negative.
    // Daylight time isn't included: PST8PDT stays at 28800 in summer.
    int bias;
  } zones[] = {
      {"UTC0", 0},          {"CET-1", -3600},           {"PST8PDT", 28800},
#ifndef _WIN32
      {"Europe/London", 0}, {"Asia/Singapore", -28800},
#endif
  };
  for (const auto& [name, bias] : zones) {
    SCOPED_TRACE(name);
    const ScopedTimeZone zone(name);
    const Timestamp moment = Timestamp::FromSystemTime(kBillennium);
    EXPECT_EQ(moment, (Timestamp{1'000'000'000, 250'000'000}));
    EXPECT_EQ(Timestamp::FromTm(moment.ToUtcTm()), Timestamp::FromTimeT(1'000'000'000));
    EXPECT_EQ(Timestamp::FromTm(LocalTmToUtcTm(moment.ToLocalTm())).ToTimeT(), 1'000'000'000);
    // Takes tm conventions, with years from 1900 and months from 0. The last three are milli-,
    // micro- and nanoseconds: 1'000'000 + 2'000 + 3 = 1'002'003.
    EXPECT_EQ(Timestamp::FromTmFields(101, 8, 9, 1, 46, 40, 1, 2, 3),
              (Timestamp{1'000'000'000, 1'002'003}));
    // Out-of-range fields carry over: month 13 of 1969 is January 1970, and second 61 runs into
    // the next minute.
    EXPECT_EQ(Timestamp::FromSystemTimeFields(1969, 13, 1, 0, 0, 61, 0, 0, 0).seconds, 61);
    EXPECT_EQ(LocalBias(), bias);
  }
}

TEST(Timestamp, HonoursTheDaylightFlagOfATm) {
  const ScopedTimeZone zone("PST8PDT");
  std::tm fields = Timestamp::FromTimeT(1'000'000'000).ToUtcTm();
  // Marks the fields as daylight time, an hour ahead of standard, so the same clock reading means
  // a moment 3600 seconds earlier.
  fields.tm_isdst = 1;
  EXPECT_EQ(Timestamp::FromTm(fields).seconds, 1'000'000'000 - 3600);
}

TEST(Timestamp, ConvertsFileTimesAndTicks) {
  // File times count 100 ns steps from 1601. This is one step past the start of 1970, hence 100
  // ns.
  const Timestamp moment = Timestamp::FromFileTime(U64ToFileTime(116'444'736'000'000'001));
  EXPECT_EQ(moment, (Timestamp{0, 100}));
  EXPECT_EQ(FileTimeToU64(moment.ToFileTime()), 116'444'736'000'000'001u);
  // The largest 32-bit count must not turn negative: 4'294'967'295 ms is 4'294'967 s and 295 ms.
  EXPECT_EQ(Timestamp::FromTickCount(0xFFFFFFFF), (Timestamp{4'294'967, 295'000'000}));
  EXPECT_EQ(ToFileTimeEpochMs(0), 11'644'473'600'000);
  EXPECT_EQ(ToUnixEpochMs(11'644'473'599'999), -1);
}

TEST(Timestamp, OrdersAndMoves) {
  EXPECT_LT((Timestamp{5, 1}), (Timestamp{5, 2}));
  EXPECT_GT((Timestamp{0, 0}), (Timestamp{-1, 9}));
  Timestamp moment{100, 7};
  EXPECT_EQ(moment += Duration() - Duration(61), (Timestamp{39, 7}));
  // Two arguments are minutes and seconds: 39 - 60 = -21. The nanoseconds stay at 7.
  EXPECT_EQ(moment -= Duration(1, 0), (Timestamp{-21, 7}));
}

TEST(Duration, SplitsIntoUnitsTowardZero) {
  const Duration span(1, 2, 3, 4);
  // 86'400 + 7'200 + 180 + 4 = 93'784 seconds, which holds 26 whole hours.
  EXPECT_EQ(std::tuple(span.TotalSeconds(), span.TotalHours(), span.TotalDays()),
            std::tuple(93'784, 26, 1));
  EXPECT_EQ(std::tuple(span.Hours(), span.Minutes(), span.Seconds()), std::tuple(2, 3, 4));
  const Duration negative = Duration() - Duration(61);
  // -61 seconds splits into -1 minute and -1 second, not -2 minutes and 59 seconds.
  EXPECT_EQ(std::tuple(negative.TotalMinutes(), negative.Seconds()), std::tuple(-1, -1));
  // The sum wraps around to a large negative span rather than growing past the 32-bit maximum.
  EXPECT_LT(Duration(0x7FFFFFFF) + Duration(1), negative);
}

TEST(TimeZone, ShiftsAcrossMidnightAndKeepsTheMilliseconds) {
  // Both offsets are subtracted: 01:46 less two hours is 23:46 on Saturday the 8th, so day and
  // weekday must change together.
  const SYSTEMTIME earlier = ShiftSystemTimeBack(kBillennium, 3600, 3600);
  EXPECT_EQ(std::tuple(earlier.wDay, earlier.wDayOfWeek, earlier.wHour, earlier.wMilliseconds),
            std::tuple(8, 6, 23, 250));
  // Offsets may differ in sign: 10800 - 3600 moves 23:46 forward two hours to 01:46.
  EXPECT_EQ(ShiftSystemTimeForward(earlier, 10800, -3600).wHour, 1);

  const std::tm fields = Timestamp::FromSystemTime(kBillennium).ToUtcTm();
  EXPECT_EQ(ShiftTmBack(fields, 3600, 3600).tm_hour, 23);
  EXPECT_EQ(ShiftTmForward(fields, 3600, 3600).tm_hour, 3);
}

TEST(TimeZone, ConvertsToLocalTimeAndBack) {
  const ScopedTimeZone zone("CET-1");
  SYSTEMTIME local, utc;
  ASSERT_TRUE(UtcToLocalSystemTime(kBillennium, &local));
#ifndef _WIN32  // Windows takes this zone from its own settings, not from TZ.
  EXPECT_EQ(local.wHour, 2);
#endif
  ASSERT_TRUE(LocalToUtcSystemTime(local, &utc));
  // The round trip must hold whichever zone the system applied.
  EXPECT_EQ(Timestamp::FromSystemTime(utc), Timestamp::FromSystemTime(kBillennium));
}

TEST(Clock, AllReadingsAgreeWithTheStandardClock) {
  // One second of slack on either side allows for clocks that change seconds at slightly different
  // instants.
  const std::time_t before = std::time(nullptr) - 1;
  SYSTEMTIME fields;
  GetSystemTimeNow(&fields);
  for (const std::int64_t seconds :
       {Timestamp::FromSystemTime(fields).seconds, Timestamp::FromTm(CurrentUtcTm()).seconds,
        static_cast<std::int64_t>(GetSystemMilliseconds() / 1000)}) {
    EXPECT_GE(seconds, before);
    EXPECT_LE(seconds, std::time(nullptr) + 1);
  }
  const std::uint64_t ticks = GetTickMilliseconds();
  // Waits for a change, since two readings in a row may fall into the same tick.
  EXPECT_TRUE(Eventually([&] { return GetTickMilliseconds() != ticks; }));
}

}  // namespace
}  // namespace SysUtils
