// gSOAP's runtime, compiled with our settings.

#define SOAP_MALLOC(context, size) NotingMalloc(context, size)

// The runtime sizes some buffers by what an answer merely claims, such as its Content-Length.
#define SOAP_MAXALLOCSIZE (256 << 20)

#include <stdsoap2.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "binding/allowance.h"

static void* NotingMalloc(const soap* context, std::size_t size) {
  void* memory = std::malloc(size);
  if (!memory && context) codec::NoteOutOfMemory(const_cast<soap*>(context));
  return memory;
}

// To report a duplicate id the runtime copies it onto itself, which strncpy does not allow.
static void CopyText(char* buffer, std::size_t size, const char* text) {
  const std::size_t length = strnlen(text, size - 1);
  std::memmove(buffer, text, length);
  buffer[length] = '\0';
}
#undef soap_strcpy
#define soap_strcpy CopyText

// A Content-ID of just "<" makes the runtime compute a length of -1, and index by it after a match.
static int ComparePrefix(const char* a, const char* b, std::size_t length) {
  return length == SIZE_MAX ? 1 : std::strncmp(a, b, length);
}
#define strncmp ComparePrefix

// The runtime compares the input with a MIME boundary until they differ, not until the boundary
// ends. NULs would lead it out of its buffer, where it then writes. So a text that it has put
// together is followed by a byte that, being negative, equals no input.
struct Ours {};
static int AppendText(char* buffer, std::size_t size, const char* text, std::size_t limit, Ours) {
  const std::size_t used = std::strlen(buffer), length = strnlen(text, limit);
  if (used + length + 2 > size) return SOAP_ERR;
  std::memcpy(buffer + used, text, length);
  std::memcpy(buffer + used + length, "\0\x80", 2);
  return SOAP_OK;
}
// In the runtime's own definition `Ours()` reads as a parameter, which makes that an unused
// overload.
#define soap_strncat(...) AppendText(__VA_ARGS__, Ours())

// Without timegm the runtime goes through C functions that on Windows know only the years 1970 to
// 3000, and turns every other date, such as an expiry date of "never", into the last second of
// 1969.
#ifndef HAVE_TIMEGM
static time_t UtcSeconds(const tm* fields) {
  using namespace std::chrono;
  if (std::abs(fields->tm_year + 0LL) > 10'000 || std::abs(fields->tm_mon + 0LL) > 12) return -1;
  const sys_days month = year(1900 + fields->tm_year) / January / 1 + months(fields->tm_mon);
  const sys_seconds time = month + days(fields->tm_mday - 1LL) + hours(fields->tm_hour) +
                           minutes(fields->tm_min) + seconds(fields->tm_sec);
  return time.time_since_epoch().count();
}

static time_t LocalOrUtcSeconds(tm* fields) {
  return fields->tm_year >= 70 && fields->tm_year < 1100 ? mktime(fields) : UtcSeconds(fields);
}

// The calendar repeats every 400 years, so any time can be moved to where gmtime works.
static tm* UtcFields(const time_t* time) {
  constexpr time_t kCycle = 146'097LL * 86'400;
  const time_t within = (*time % kCycle + kCycle) % kCycle;
  tm* fields = gmtime(&within);
  const time_t cycles = (*time - within) / kCycle;
  if (!fields || cycles < -5 || cycles > 20) return nullptr;
  fields->tm_year += 400 * cycles;
  return fields->tm_year >= -1900 && fields->tm_year <= 8099 ? fields : nullptr;
}

#define HAVE_TIMEGM
#define timegm UtcSeconds
#define mktime LocalOrUtcSeconds
#define gmtime UtcFields
#endif

// While it connects, the runtime waits only for its socket to become writable. Windows reports a
// refusal in the third set, so each would otherwise cost the whole connect time-out.
[[maybe_unused]] static int SelectOrFail(int count, fd_set* readable, fd_set* writable,
                                         fd_set* failed, timeval* timeout) {
  if (readable || !writable || failed) return select(count, readable, writable, failed, timeout);
  fd_set connected = *writable, refused = *writable;
  return select(count, nullptr, &connected, &refused, timeout);
}
#define select SelectOrFail

#include <stdsoap2.cpp>
