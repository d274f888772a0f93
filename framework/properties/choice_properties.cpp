#include "framework/properties/choice_properties.h"

#include <algorithm>

bool CChoiceProperty::HasKey(const std::string& key) const {
  return std::ranges::find(m_items, key, &NameValuePair::first) != m_items.end();
}

bool CChoiceProperty::GetNameValue(NameValuePair& pair) const {
  const bool valid = HasKey(m_selected);
  pair = {m_name, valid ? m_selected : m_noSelection};
  return valid;
}

bool CChoiceProperty::SetNameValue(const NameValuePair& pair) {
  return ValidateNameValue(pair) && SetSelected(pair.second);
}

bool CChoiceProperty::SetItems(std::vector<NameValuePair> items) {
  for (const NameValuePair& item : items) {
    if (std::ranges::count(items, item.first, &NameValuePair::first) > 1) return false;
  }
  m_items = std::move(items);
  if (!m_items.empty()) m_selected = m_items.front().first;
  return true;
}

bool CChoiceProperty::SetSelected(std::string key) {
  if (!HasKey(key)) return false;
  m_selected = std::move(key);
  return true;
}

bool CPropertyComboBox::SetSelected(std::string key) {
  if (CChoiceProperty::SetSelected(std::move(key))) return true;
  if (!m_items.empty()) m_selected = m_items.front().first;
  return false;
}
