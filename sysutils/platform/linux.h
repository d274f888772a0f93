// Stand-ins for the few Windows and C runtime functions that the library calls. They do what the
// library needs of them and no more.
#pragma once

#include <pthread.h>
#include <sys/socket.h>

#include <cstdint>
#include <ctime>

using BOOL = int;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;

using CRITICAL_SECTION = pthread_mutex_t;
void InitializeCriticalSection(CRITICAL_SECTION* section);
void DeleteCriticalSection(CRITICAL_SECTION* section);
void EnterCriticalSection(CRITICAL_SECTION* section);
BOOL TryEnterCriticalSection(CRITICAL_SECTION* section);
void LeaveCriticalSection(CRITICAL_SECTION* section);

DWORD GetCurrentThreadId();
void Sleep(DWORD milliseconds);
DWORD GetTickCount();

// 100-nanosecond units since 1601-01-01 UTC.
struct FILETIME {
  DWORD dwLowDateTime;
  DWORD dwHighDateTime;
};

struct SYSTEMTIME {
  WORD wYear, wMonth, wDayOfWeek, wDay, wHour, wMinute, wSecond, wMilliseconds;
};

void GetSystemTimeAsFileTime(FILETIME* now);
void GetSystemTime(SYSTEMTIME* now);

// Only the current zone is known, which Windows asks for with a null zone.
BOOL SystemTimeToTzSpecificLocalTime(std::nullptr_t zone, const SYSTEMTIME* utc, SYSTEMTIME* local);
BOOL TzSpecificLocalTimeToSystemTime(std::nullptr_t zone, const SYSTEMTIME* local, SYSTEMTIME* utc);

// The two conversions fill a record that belongs to the calling thread.
std::tm* _gmtime64(const std::time_t* time);
std::tm* _localtime64(const std::time_t* time);
inline std::time_t _mktime64(std::tm* fields) { return std::mktime(fields); }
inline std::time_t _time64(std::time_t* now) { return std::time(now); }

// Linux has no debugger channel: the line goes nowhere, as on Windows without a debugger.
void OutputDebugStringA(const char* line);

namespace SysUtils {

// The flags that keep a send on a broken connection from raising SIGPIPE.
inline constexpr int kQuietSendFlags = MSG_NOSIGNAL;

}  // namespace SysUtils
