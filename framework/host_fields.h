// Reading and writing the memory that the host hands in.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/name_value_pair.h"
#include "framework/plugin_model.h"

// Fills a field with as much of the text as fits before a NUL, and the rest with NULs.
inline void FillText(std::span<char> field, std::string_view text) {
  const std::size_t length = text.copy(field.data(), field.size() - 1);
  std::ranges::fill(field.subspan(length), '\0');
}

// The text of a field up to its NUL or, when the host left that out, up to its end.
inline std::string ReadText(std::span<const char> field) {
  return {field.begin(), std::ranges::find(field, '\0')};
}

inline NameValuePair ReadNameValue(const NameValueInfo& record) {
  return {ReadText(record.name), ReadText(record.value)};
}

inline void FillNameValue(NameValueInfo& record, const NameValuePair& pair) {
  FillText(record.name, pair.first);
  FillText(record.value, pair.second);
}

// The Give functions answer false, and write nothing, when the host gave no place to write to.

template <class T>
bool Give(T* out, const std::type_identity_t<T>& value) {
  if (out) *out = value;
  return out != nullptr;
}

inline bool GiveText(char* field, std::size_t width, std::string_view text) {
  if (field) FillText({field, width}, text);
  return field != nullptr;
}

// Fills n records from the first n items; false as well when there are fewer.
template <class Record, class Item, class Fill>
bool GiveList(Record* records, std::size_t n, const std::vector<Item>& items, Fill fill) {
  if (n > items.size() || (n > 0 && !records)) return false;
  for (std::size_t i = 0; i < n; ++i) fill(records[i], items[i]);
  return true;
}
