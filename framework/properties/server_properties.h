#pragma once

#include "framework/properties/number_properties.h"
#include "framework/properties/text_properties.h"

// A host name or address of any form.
class CPropServerHost : public CPropertyLineEdit {};

// The loopback host's name, or a text that starts with four dotted numbers below 256.
class CPropServerIP : public CPropertyLineEdit {
 public:
  bool ValidateNameValue(const NameValuePair& pair) const override;
};

// A number within both the spin box's range and 1 to 65535.
class CPropServerPort : public CPropertySpinBox {
 public:
  bool ValidateNameValue(const NameValuePair& pair) const override;
};
