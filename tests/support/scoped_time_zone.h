#pragma once

#include <cstdlib>
#include <ctime>
#include <string>

// Sets the C runtime's zone for a scope. Windows knows only the POSIX form, such as "CET-1".
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* zone) {
    if (const char* before = std::getenv("TZ")) m_before = before;
    Set(zone);
  }
  ~ScopedTimeZone() { Set(m_before.c_str()); }

 private:
  static void Set(const char* zone) {
#ifdef _WIN32
    _putenv_s("TZ", zone);
#else
    *zone ? setenv("TZ", zone, 1) : unsetenv("TZ");
#endif
    tzset();
  }

  std::string m_before;
};
