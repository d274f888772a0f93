#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

#include "sysutils/platform/platform.h"
#include "sysutils/timestamp.h"

namespace {

SysUtils::Timestamp ReadClock(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return {now.tv_sec, static_cast<std::int32_t>(now.tv_nsec)};
}

}  // namespace

void InitializeCriticalSection(CRITICAL_SECTION* section) {
  pthread_mutexattr_t attributes;
  pthread_mutexattr_init(&attributes);
  pthread_mutexattr_settype(&attributes, PTHREAD_MUTEX_RECURSIVE);
  pthread_mutex_init(section, &attributes);
  pthread_mutexattr_destroy(&attributes);
}

void DeleteCriticalSection(CRITICAL_SECTION* section) { pthread_mutex_destroy(section); }
void EnterCriticalSection(CRITICAL_SECTION* section) { pthread_mutex_lock(section); }
BOOL TryEnterCriticalSection(CRITICAL_SECTION* section) {
  return pthread_mutex_trylock(section) == 0;
}
void LeaveCriticalSection(CRITICAL_SECTION* section) { pthread_mutex_unlock(section); }

DWORD GetCurrentThreadId() { return gettid(); }

void Sleep(DWORD milliseconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

DWORD GetTickCount() { return static_cast<DWORD>(ReadClock(CLOCK_BOOTTIME).ToMilliseconds()); }

void GetSystemTimeAsFileTime(FILETIME* now) { *now = ReadClock(CLOCK_REALTIME).ToFileTime(); }
void GetSystemTime(SYSTEMTIME* now) { *now = ReadClock(CLOCK_REALTIME).ToSystemTime(); }

BOOL SystemTimeToTzSpecificLocalTime(std::nullptr_t, const SYSTEMTIME* utc, SYSTEMTIME* local) {
  SysUtils::Timestamp moment = SysUtils::Timestamp::FromSystemTime(*utc);
  moment.seconds += moment.ToLocalTm().tm_gmtoff;
  *local = moment.ToSystemTime();
  return 1;
}

BOOL TzSpecificLocalTimeToSystemTime(std::nullptr_t, const SYSTEMTIME* local, SYSTEMTIME* utc) {
  SysUtils::Timestamp moment = SysUtils::Timestamp::FromSystemTime(*local);
  std::tm fields = moment.ToUtcTm();
  fields.tm_isdst = -1;
  moment.seconds = std::mktime(&fields);
  *utc = moment.ToSystemTime();
  return 1;
}

std::tm* _gmtime64(const std::time_t* time) {
  thread_local std::tm fields;
  return gmtime_r(time, &fields);
}

std::tm* _localtime64(const std::time_t* time) {
  thread_local std::tm fields;
  tzset();  // localtime_r alone would not notice that the zone has changed.
  return localtime_r(time, &fields);
}

void OutputDebugStringA(const char*) {}

namespace SysUtils {

std::string ReadTextFile(const std::string& path) {
  std::string native = path;
  std::replace(native.begin(), native.end(), '\\', '/');
  std::ifstream file(native);
  std::string text;
  try {
    for (std::istreambuf_iterator<char> next(file), end; next != end;) {
      const char c = *next++;
      if (c != '\r' || next == end || *next != '\n') text += c;
    }
  } catch (const std::ios_base::failure&) {  // A folder opens, and fails only when it is read.
    return {};
  }
  return text;
}

bool IsProcessEnding() { return false; }

void KeepLibraryLoaded() {
  Dl_info library{};
  if (dladdr(reinterpret_cast<void*>(KeepLibraryLoaded), &library)) {
    dlopen(library.dli_fname, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
  }
}

}  // namespace SysUtils
