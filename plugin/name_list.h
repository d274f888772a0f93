// The black list and the white list.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Subject names, which match only byte for byte.
class NameList {
 public:
  NameList() = default;
  explicit NameList(std::vector<std::string> names);

  bool Contains(std::string_view name) const;

 private:
  std::vector<std::string> m_sortedNames;
};

// The text of a file in the plug-in's folder. Empty when it cannot be read, or when its name leads
// out of that folder.
std::string ReadListFile(const std::string& fileName);
