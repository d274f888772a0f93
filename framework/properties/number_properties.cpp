#include "framework/properties/number_properties.h"

#include <cstdlib>

std::optional<std::int32_t> CNumberProperty::Parse(const std::string& text) const {
  // strtoll saturates, so that a number of any length is seen not to fit.
  char* end = nullptr;
  const long long number = std::strtoll(text.c_str(), &end, 10);
  if (end == text.c_str()) return m_withoutDigits;
  if (!std::in_range<std::int32_t>(number)) return std::nullopt;
  return number;
}

bool CNumberProperty::GetNameValue(NameValuePair& pair) const {
  const bool valid = InRange(m_value);
  pair = {m_name, std::to_string(valid ? m_value : 0)};
  return valid;
}

bool CNumberProperty::SetNameValue(const NameValuePair& pair) {
  if (!ValidateNameValue(pair)) return false;
  m_value = Parse(pair.second).value_or(0);
  return true;
}

bool CNumberProperty::ValidateNameValue(const NameValuePair& pair) const {
  const std::optional<std::int32_t> number = Parse(pair.second);
  return number && InRange(*number);
}
