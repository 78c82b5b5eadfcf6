// A shared library loaded at run time, as the manager's programs load zelcfg: by file name,
// looking symbols up by their exported names.
#ifndef ZELCFG_TESTS_EXPORTS_DYNAMIC_LIBRARY_H_
#define ZELCFG_TESTS_EXPORTS_DYNAMIC_LIBRARY_H_

#include <string>

class DynamicLibrary {
 public:
  explicit DynamicLibrary(const char* file);
  ~DynamicLibrary();
  DynamicLibrary(const DynamicLibrary&) = delete;
  DynamicLibrary& operator=(const DynamicLibrary&) = delete;

  bool IsLoaded() const { return handle_ != nullptr; }
  // The address exported under exactly `name`, or null.
  void* Symbol(const char* name) const;
  // Why loading failed.
  const std::string& Error() const { return error_; }

 private:
  void* handle_ = nullptr;
  std::string error_;
};

#endif  // ZELCFG_TESTS_EXPORTS_DYNAMIC_LIBRARY_H_
