#pragma once

#include "framework/properties/property.h"

// Its text is exactly "true" or "false".
class CPropertyCheckBox : public CMetadataProperty {
 public:
  PropertyKind GetType() const override { return PropertyKind::CheckBox; }
  bool GetNameValue(NameValuePair& pair) const override {
    pair.first = m_name;
    FillValue(pair);
    return true;
  }
  bool SetNameValue(const NameValuePair& pair) override {
    if (!ValidateNameValue(pair)) return false;
    m_value = pair.second == "true";
    return true;
  }
  bool ValidateNameValue(const NameValuePair& pair) const override {
    return pair.second == "true" || pair.second == "false";
  }
  CMetadataProperty* Clone() const override { return new CPropertyCheckBox(*this); }
  void FillValue(NameValuePair& pair) const override { pair.second = m_value ? "true" : "false"; }

  std::uint8_t GetValue() const { return m_value; }
  void SetValue(std::uint8_t value) { m_value = value; }

 private:
  std::uint8_t m_value = 0;
};
