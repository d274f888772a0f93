/*
 * Checks the ownership count of CriticalSection and the two reset modes of AprCond, using a second
 * thread where the calling thread alone couldn't show the result.
 */
#include <gtest/gtest.h>

#include <future>

#include "sysutils/apr_cond.h"
#include "sysutils/critical_section.h"

namespace SysUtils {
namespace {

bool IsFreeForOthers(CriticalSection& section) {
  const auto tryIt = [&] {
    const bool entered = section.TryLock();
    if (entered) section.Unlock();
    return entered;
  };
  // The owner may enter again, so trying from the calling thread would succeed even while the
  // section is held.
  return std::async(std::launch::async, tryIt).get();
}

TEST(CriticalSection, StaysHeldUntilEveryEntryIsLeft) {
  CriticalSection section;
  {
    ScopedLock outer(&section);
    { ScopedLock inner(&section); }
    EXPECT_FALSE(IsFreeForOthers(section));
    // Adds a second entry. The destructor of `outer` leaves one, so the section stays held until
    // the explicit Unlock below.
    EXPECT_TRUE(outer.TryLock());
  }
  EXPECT_FALSE(IsFreeForOthers(section));
  section.Unlock();
  EXPECT_TRUE(IsFreeForOthers(section));

  EXPECT_FALSE(ScopedLock(nullptr).TryLock());
}

TEST(AprCond, AutoResetGivesASignalToOneWait) {
  AprCond event(false);
  EXPECT_FALSE(event.TimedWait(0));
  event.Signal();
  // Signals don't add up: two before a wait still release one wait.
  event.Signal();
  EXPECT_TRUE(event.TimedWait(0));
  EXPECT_FALSE(event.TimedWait(20));

  auto waiter = std::async(std::launch::async, [&] { return event.TimedWait(60'000); });
  // May come before or after the waiter starts waiting; the signal is kept, so both orders pass.
  event.Signal();
  EXPECT_TRUE(waiter.get());
  EXPECT_FALSE(event.TimedWait(0));
}

TEST(AprCond, ManualResetKeepsTheSignal) {
  AprCond event(true);
  event.Signal();
  EXPECT_TRUE(event.Wait());
  EXPECT_TRUE(event.TimedWait(0));
  EXPECT_TRUE(event.Wait());
  event.Reset();
  EXPECT_FALSE(event.TimedWait(0));
}

}  // namespace
}  // namespace SysUtils
