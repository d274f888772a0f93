#include "plugin/list_file.h"

#include <algorithm>
#include <string_view>

#include "sysutils/platform/platform.h"

namespace {

constexpr char kListFolder[] = "PluginPack\\MetadataModelKovra\\";

bool StaysInFolder(std::string_view path) {
  int depth = 0;
  for (std::size_t begin = 0; begin < path.size() && depth >= 0;) {
    const std::size_t end = std::min(path.find_first_of("/\\", begin), path.size());
    const std::string_view step = path.substr(begin, end - begin);
    // Windows drops the dots and blanks at the end of a name, so these alone name no subfolder.
    if (step.find_first_not_of(". ") != std::string_view::npos) {
      ++depth;
    } else if (step.find("..") != std::string_view::npos) {
      --depth;
    }
    begin = end + 1;
  }
  return depth >= 0;
}

}  // namespace

std::string ReadListFile(const std::string& fileName) {
  return StaysInFolder(fileName) ? SysUtils::ReadTextFile(kListFolder + fileName) : std::string();
}
