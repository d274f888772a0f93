#pragma once

#include "framework/properties/property.h"

// What the line edit and the text edit share: a text with a maximum length.
class CTextProperty : public CMetadataProperty {
 public:
  // Leaves the pair's value alone when the text is over its maximum.
  bool GetNameValue(NameValuePair& pair) const override;
  bool SetNameValue(const NameValuePair& pair) override;
  void FillValue(NameValuePair& pair) const override { pair.second = m_text; }

  std::string GetText() const { return m_text; }
  void SetText(std::string text) { m_text = std::move(text); }
  std::uint32_t GetMaxLength() const { return m_maxLength; }
  void SetMaxLength(std::uint32_t maxLength) { m_maxLength = maxLength; }

 protected:
  explicit CTextProperty(std::uint32_t maxLength) : m_maxLength(maxLength) {}

  std::string m_text;
  std::uint32_t m_maxLength;
};

// Accepts a text up to the maximum; when digits-only is exactly 1, one of decimal digits alone.
class CPropertyLineEdit : public CTextProperty {
 public:
  CPropertyLineEdit() : CTextProperty(128) {}

  PropertyKind GetType() const override { return PropertyKind::LineEdit; }
  bool ValidateNameValue(const NameValuePair& pair) const override;
  CMetadataProperty* Clone() const override { return new CPropertyLineEdit(*this); }

  std::uint32_t GetDigitsOnly() const { return m_digitsOnly; }
  void SetDigitsOnly(std::uint32_t digitsOnly) { m_digitsOnly = digitsOnly; }
  // The two options mean something only to the host.
  std::uint32_t GetEditOption() const { return m_editOption; }
  void SetEditOption(std::uint32_t option) { m_editOption = option; }
  std::uint32_t GetEditOption2() const { return m_editOption2; }
  void SetEditOption2(std::uint32_t option) { m_editOption2 = option; }

 private:
  std::uint32_t m_editOption = 1;
  std::uint32_t m_digitsOnly = 0;
  std::uint32_t m_editOption2 = 0;
};

// Accepts every text, even one over its maximum.
class CPropTextEdit : public CTextProperty {
 public:
  CPropTextEdit() : CTextProperty(256) {}

  PropertyKind GetType() const override { return PropertyKind::TextEdit; }
  bool ValidateNameValue(const NameValuePair&) const override { return true; }
  CMetadataProperty* Clone() const override { return new CPropTextEdit(*this); }
};
