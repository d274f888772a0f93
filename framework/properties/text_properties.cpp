#include "framework/properties/text_properties.h"

bool CTextProperty::GetNameValue(NameValuePair& pair) const {
  pair.first = m_name;
  if (m_text.size() > m_maxLength) return false;
  FillValue(pair);
  return true;
}

bool CTextProperty::SetNameValue(const NameValuePair& pair) {
  if (!ValidateNameValue(pair)) return false;
  m_text = pair.second;
  return true;
}

bool CPropertyLineEdit::ValidateNameValue(const NameValuePair& pair) const {
  const std::string& text = pair.second;
  return text.size() <= m_maxLength &&
         (m_digitsOnly != 1 || text.find_first_not_of("0123456789") == std::string::npos);
}
