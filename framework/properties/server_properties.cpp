#include "framework/properties/server_properties.h"

#include <cstdlib>

namespace {

// Reads as scanf's "%u.%u.%u.%u" does, except that no number wraps into the range.
bool StartsWithDottedQuad(const char* text) {
  for (int i = 0; i < 4; ++i) {
    if (i > 0 && *text++ != '.') return false;
    char* end = nullptr;
    const long long number = std::strtoll(text, &end, 10);
    if (end == text || number < 0 || number > 255) return false;
    text = end;
  }
  return true;
}

}  // namespace

bool CPropServerIP::ValidateNameValue(const NameValuePair& pair) const {
  const std::string& text = pair.second;
  return CPropertyLineEdit::ValidateNameValue(pair) &&
         (text == "localhost" || text == "LOCALHOST" || text == "Localhost" ||
          StartsWithDottedQuad(text.c_str()));
}

bool CPropServerPort::ValidateNameValue(const NameValuePair& pair) const {
  const std::int32_t port = Parse(pair.second).value_or(0);
  return CPropertySpinBox::ValidateNameValue(pair) && port >= 1 && port <= 65535;
}
