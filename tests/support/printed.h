#pragma once

#include <gtest/gtest.h>

#include <string>

// What `work` prints on standard output, or on standard error.

template <class Work>
std::string StdoutOf(Work work) {
  testing::internal::CaptureStdout();
  work();
  return testing::internal::GetCapturedStdout();
}

template <class Work>
std::string StderrOf(Work work) {
  testing::internal::CaptureStderr();
  work();
  return testing::internal::GetCapturedStderr();
}

inline bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}
