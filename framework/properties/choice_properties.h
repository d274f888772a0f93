#pragma once

#include <vector>

#include "framework/properties/property.h"

// What the combo box and the radio share: one choice among (key, label) items. Its text is a key.
class CChoiceProperty : public CMetadataProperty {
 public:
  bool GetNameValue(NameValuePair& pair) const override;
  bool SetNameValue(const NameValuePair& pair) override;
  bool ValidateNameValue(const NameValuePair& pair) const override { return HasKey(pair.second); }
  void FillValue(NameValuePair& pair) const override { pair.second = m_selected; }

  void GetItems(std::vector<NameValuePair>& items) const { items = m_items; }
  // Selects the first item. Refuses a list that has a key twice.
  bool SetItems(std::vector<NameValuePair> items);
  // Empty when the selection is no item's key.
  std::string GetSelected() const { return HasKey(m_selected) ? m_selected : std::string(); }
  // Refuses a key that no item has.
  bool SetSelected(std::string key);

 protected:
  // `noSelection` is what GetNameValue gives when the selection is no item's key.
  explicit CChoiceProperty(const char* noSelection) : m_noSelection(noSelection) {}

  std::vector<NameValuePair> m_items;
  std::string m_selected;

 private:
  bool HasKey(const std::string& key) const;

  const char* m_noSelection;
};

class CPropertyComboBox : public CChoiceProperty {
 public:
  CPropertyComboBox() : CChoiceProperty("0") {}

  PropertyKind GetType() const override { return PropertyKind::ComboBox; }
  CMetadataProperty* Clone() const override { return new CPropertyComboBox(*this); }

  // Unlike the radio, falls back on the first item when it refuses the key.
  bool SetSelected(std::string key);
};

class CPropertyRadio : public CChoiceProperty {
 public:
  CPropertyRadio() : CChoiceProperty("") {}

  PropertyKind GetType() const override { return PropertyKind::Radio; }
  CMetadataProperty* Clone() const override { return new CPropertyRadio(*this); }
};
