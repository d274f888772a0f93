// How a concrete model describes itself. The host sees these as the records of plugin_model.h.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ChannelTypeDesc {
  std::string id;
  std::string name;
  std::string description;
  std::uint32_t maxCount = 0;
  std::uint32_t number2 = 0;
  std::vector<std::string> childTypes;
};

struct ExtraItemA {
  std::uint32_t number1 = 0;
  std::uint32_t number2 = 0;
  std::string text1;
  std::string text2;
};

struct ExtraItemB {
  std::string text1;
  std::string text2;
  std::string text3;
  std::uint32_t number = 0;
};

struct ChannelTypeExtraDesc {
  std::string name;
  std::uint32_t value1 = 0;
  std::uint32_t value2 = 0;
  std::vector<ExtraItemA> itemsA;
  std::vector<ExtraItemB> itemsB;
};

struct EventCodeList {
  std::string typeId;
  std::vector<std::uint32_t> codes;
};
