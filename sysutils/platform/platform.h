// The one door to the operating system. On Windows it opens on the real functions; on Linux on
// stand-ins of the same names.
#pragma once

#include <string>

#ifdef _WIN32
#include "sysutils/platform/windows.h"
#else
#include "sysutils/platform/linux.h"
#endif

namespace SysUtils {

// The whole file as Windows reads it in text mode: `\` separates folders and CR LF reads as LF.
// Empty when the file cannot be read.
std::string ReadTextFile(const std::string& path);

// Whether the system has already ended every other thread, as Windows does before it runs the
// destructors of a process's DLLs.
bool IsProcessEnding();

// From now on the library that holds this code stays in the process, whoever unloads it.
void KeepLibraryLoaded();

}  // namespace SysUtils
