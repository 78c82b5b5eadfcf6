/*
 * Wraps one LoadLibraryA module from construction to FreeLibrary, with a null handle marking a
 * failed load.
 */
#include "exports/dynamic_library.h"

#include <windows.h>

DynamicLibrary::DynamicLibrary(const char* file) {
  handle_ = reinterpret_cast<void*>(LoadLibraryA(file));
  // GetLastError is read right after the failed load, before another call can overwrite it.
  if (!handle_) error_ = "LoadLibraryA failed with error " + std::to_string(GetLastError());
}

DynamicLibrary::~DynamicLibrary() {
  if (handle_) FreeLibrary(static_cast<HMODULE>(handle_));
}

void* DynamicLibrary::Symbol(const char* name) const {
  return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle_), name));
}
