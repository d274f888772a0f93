#pragma once

#include <optional>

#include "framework/properties/property.h"

// What the slider and the spin box share: a number in a range. Its text starts with a decimal
// number that fits 32 bits, after white space and a sign; whatever follows is ignored.
class CNumberProperty : public CMetadataProperty {
 public:
  // Gives "0" for a value outside the range.
  bool GetNameValue(NameValuePair& pair) const override;
  bool SetNameValue(const NameValuePair& pair) override;
  bool ValidateNameValue(const NameValuePair& pair) const override;
  void FillValue(NameValuePair& pair) const override { pair.second = std::to_string(m_value); }

  std::int64_t GetValue() const { return m_value; }
  void SetValue(std::int64_t value) { m_value = value; }
  std::int64_t GetMax() const { return m_max; }
  void SetMax(std::int64_t max) { m_max = max; }
  std::int64_t GetMin() const { return m_min; }
  void SetMin(std::int64_t min) { m_min = min; }
  // The step means something only to the host.
  std::int64_t GetStep() const { return m_step; }
  void SetStep(std::int64_t step) { m_step = step; }

 protected:
  // `withoutDigits` is what a text counts as that starts with no number.
  CNumberProperty(std::int64_t min, std::int64_t max, std::optional<std::int32_t> withoutDigits)
      : m_max(max), m_min(min), m_withoutDigits(withoutDigits) {}

  std::optional<std::int32_t> Parse(const std::string& text) const;

 private:
  bool InRange(std::int64_t value) const { return m_min <= value && value <= m_max; }

  std::int64_t m_value = 0;
  std::int64_t m_max;
  std::int64_t m_min;
  std::int64_t m_step = 1;
  std::optional<std::int32_t> m_withoutDigits;
};

class CPropertySlider : public CNumberProperty {
 public:
  CPropertySlider() : CNumberProperty(0, 100, 0) {}

  PropertyKind GetType() const override { return PropertyKind::Slider; }
  CMetadataProperty* Clone() const override { return new CPropertySlider(*this); }

  // Means something only to the host.
  std::int64_t GetExtra() const { return m_extra; }
  void SetExtra(std::int64_t extra) { m_extra = extra; }

 private:
  std::int64_t m_extra = 1;
};

class CPropertySpinBox : public CNumberProperty {
 public:
  CPropertySpinBox() : CNumberProperty(100, 1000, std::nullopt) {}

  PropertyKind GetType() const override { return PropertyKind::SpinBox; }
  CMetadataProperty* Clone() const override { return new CPropertySpinBox(*this); }
};
