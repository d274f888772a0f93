#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "framework/name_value_pair.h"
#include "framework/plugin_model.h"

// A typed setting with a text form. It has no lock: the model's guards it. The plain setters check
// nothing, and no operation looks at the name of a pair that it is given.
class CMetadataProperty {
 public:
  virtual ~CMetadataProperty() = default;

  virtual PropertyKind GetType() const = 0;
  // Writes the name and the value's text. False when the value breaks the property's own rule.
  virtual bool GetNameValue(NameValuePair& pair) const = 0;
  // Stores the value when ValidateNameValue accepts it.
  virtual bool SetNameValue(const NameValuePair& pair) = 0;
  virtual bool ValidateNameValue(const NameValuePair& pair) const = 0;
  // A new copy, which the caller owns. That of a server property is of its plain kind class.
  virtual CMetadataProperty* Clone() const = 0;
  // Writes the value's text, valid or not.
  virtual void FillValue(NameValuePair& pair) const = 0;

  // The name is the key under which the host stores the value.
  std::string GetName() const { return m_name; }
  void SetName(std::string name) { m_name = std::move(name); }
  std::string GetLabel() const { return m_label; }
  void SetLabel(std::string label) { m_label = std::move(label); }
  std::uint8_t GetFlag() const { return m_flag; }
  void SetFlag(std::uint8_t flag) { m_flag = flag; }

 protected:
  std::string m_name;
  std::string m_label;
  std::uint8_t m_flag = 1;
};
