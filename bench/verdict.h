#pragma once

#include <cstdio>

// Prints figures beside their limits, and remembers whether any was over.
class Verdict {
 public:
  void AtMost(const char* what, double figure, double limit, const char* unit) {
    std::printf("%-62s %8.2f %-4s (limit %g)%s\n", what, figure, unit, limit,
                figure <= limit ? "" : "  MISSED");
    m_missed |= !(figure <= limit);
  }
  int ExitCode() const { return m_missed; }

 private:
  bool m_missed = false;
};
