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

bool IsProcessEnding() {
  // Documented, but in no header.
  const FARPROC ask = GetProcAddress(GetModuleHandleA("ntdll.dll"), "RtlDllShutdownInProgress");
  return ask && reinterpret_cast<BOOLEAN(WINAPI*)()>(reinterpret_cast<void (*)()>(ask))();
}

}  // namespace SysUtils
