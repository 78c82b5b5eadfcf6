/*
 * Wraps one dlopen handle from construction to dlclose; RTLD_NOW makes unresolved functions fail
 * at opening, where dlerror explains them.
 */
#include "exports/dynamic_library.h"

#include <dlfcn.h>

DynamicLibrary::DynamicLibrary(const char* file) {
  handle_ = dlopen(file, RTLD_NOW | RTLD_LOCAL);
  if (!handle_) error_ = dlerror();
}

DynamicLibrary::~DynamicLibrary() {
  if (handle_) dlclose(handle_);
}

void* DynamicLibrary::Symbol(const char* name) const { return dlsym(handle_, name); }
