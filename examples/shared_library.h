#pragma once

#include <stdexcept>
#include <string>

#ifdef _WIN32
#include <winsock2.h>  // Brings in windows.h, and must come before it.
#else
#include <dlfcn.h>
#endif

// A library that is loaded for as long as this object lives.
class SharedLibrary {
 public:
  explicit SharedLibrary(const std::string& path) : m_handle(Load(path.c_str())) {
    if (!m_handle) throw std::runtime_error("cannot load " + path);
  }
  ~SharedLibrary() { Unload(m_handle); }
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  template <class FunctionPointer>
  FunctionPointer Get(const std::string& name) const {
    void* address = Find(m_handle, name.c_str());
    if (!address) throw std::runtime_error("the library has no " + name);
    return reinterpret_cast<FunctionPointer>(address);
  }

 private:
#ifdef _WIN32
  static void* Load(const char* path) { return LoadLibraryA(path); }
  static void Unload(void* handle) { FreeLibrary(static_cast<HMODULE>(handle)); }
  static void* Find(void* handle, const char* name) {
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle), name));
  }
#else
  static void* Load(const char* path) { return dlopen(path, RTLD_NOW); }
  static void Unload(void* handle) { dlclose(handle); }
  static void* Find(void* handle, const char* name) { return dlsym(handle, name); }
#endif

  void* m_handle;
};
