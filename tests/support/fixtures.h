/*
 * Small text helpers for tests: they load a file or build a string, and the two that can fail
 * throw rather than return an empty result.
 */
#pragma once

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

inline std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path);
  // Empty braces stand for the end-of-stream iterator. Binary mode keeps line endings as they are
  // on disk.
  return {std::istreambuf_iterator<char>(file), {}};
}

inline std::string Repeat(const std::string& text, int times) {
  std::string all;
  for (int i = 0; i < times; ++i) all += text;
  return all;
}

// Replaces every `from`; there must be one.
inline std::string Replace(std::string text, const std::string& from, const std::string& to) {
  std::size_t at = text.find(from);
  if (at == std::string::npos) throw std::logic_error("no such text: " + from);
  // Searching resumes behind the inserted text, so a `to` that contains `from` isn't replaced
  // again.
  for (; at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

inline std::string Http(const std::string& body, const std::string& status = "200 OK",
                        const std::string& contentType = "text/xml; charset=utf-8") {
  // The length counts bytes, not characters.
  return "HTTP/1.1 " + status + "\r\nContent-Type: " + contentType +
         "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}
