#include <fstream>
#include <iterator>

#include "sysutils/platform/platform.h"

namespace SysUtils {

std::string ReadTextFile(const std::string& path) {
  std::ifstream file(path);
  try {
    return {std::istreambuf_iterator<char>(file), {}};
  } catch (const std::ios_base::failure&) {
    return {};
  }
}

}  // namespace SysUtils
