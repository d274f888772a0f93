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

// Documented, but in no header. Looked up as we load, since a look-up takes the loader's lock.
static const auto kShutdownInProgress =
    reinterpret_cast<BOOLEAN(WINAPI*)()>(reinterpret_cast<void (*)()>(
        GetProcAddress(GetModuleHandleA("ntdll.dll"), "RtlDllShutdownInProgress")));

bool IsProcessEnding() { return kShutdownInProgress && kShutdownInProgress(); }

void KeepLibraryLoaded() {
  HMODULE library = nullptr;
  GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_PIN,
                     reinterpret_cast<const char*>(KeepLibraryLoaded), &library);
}

}  // namespace SysUtils
