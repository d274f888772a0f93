#include "framework/lent_arrays.h"

void FreeParts(const PropertyInfo& info) {
  switch (info.kind) {
    case PropertyKind::CheckBox:
      delete static_cast<CheckBoxInfo*>(info.block);
      break;
    case PropertyKind::LineEdit:
      delete static_cast<LineEditInfo*>(info.block);
      break;
    case PropertyKind::ComboBox:
    case PropertyKind::Radio:
      if (auto* choice = static_cast<ChoiceInfo*>(info.block)) {
        delete[] choice->items;
        delete choice;
      }
      break;
    case PropertyKind::Slider:
      delete static_cast<SliderInfo*>(info.block);
      break;
    case PropertyKind::SpinBox:
      delete static_cast<SpinBoxInfo*>(info.block);
      break;
    case PropertyKind::TextEdit:
      delete static_cast<TextEditInfo*>(info.block);
      break;
  }
}

void FreeParts(const PropertyGroupInfo& group) {
  PropertyInfo* properties = group.properties;
  TakeBack(&properties, group.count, group.count);
}

void FreeParts(const ChannelTypeExtraInfo& extra) {
  delete[] extra.itemsA;
  delete[] extra.itemsB;
}
