#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif

// Windows Sockets must come first, or windows.h brings in their first version.
#include <winsock2.h>

#include <windows.h>

#include <ctime>

namespace SysUtils {

// The flags that keep a send on a broken connection from raising a signal. Windows raises none.
inline constexpr int kQuietSendFlags = 0;

}  // namespace SysUtils
