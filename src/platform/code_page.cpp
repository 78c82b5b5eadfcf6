// The platform's converters between code page 932 and UTF-8.
#include "platform/code_page.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <iconv.h>
#endif

#include <climits>
#include <vector>

namespace zel {
namespace platform {
namespace {

#if defined(_WIN32)

constexpr unsigned kCodePage932 = 932;

// The UTF-16 form of `size` bytes in code page `page`; false when a sequence is invalid.
bool ToWide(unsigned page, const char* in, size_t size, std::wstring& wide) {
  wide.clear();
  if (size == 0) return true;
  if (size > INT_MAX) return false;
  const int n = static_cast<int>(size);
  const int count = MultiByteToWideChar(page, MB_ERR_INVALID_CHARS, in, n, nullptr, 0);
  if (count <= 0) return false;
  wide.resize(static_cast<size_t>(count));
  return MultiByteToWideChar(page, MB_ERR_INVALID_CHARS, in, n, &wide[0], count) == count;
}

// Appends the form of `wide` in code page `page`; false when a character has none. Code
// page 932 is asked without best fit and tells when it used its default character.
bool FromWide(unsigned page, const std::wstring& wide, std::string& out) {
  if (wide.empty()) return true;
  const int n = static_cast<int>(wide.size());
  const bool utf8 = page == CP_UTF8;
  const DWORD flags = utf8 ? WC_ERR_INVALID_CHARS : WC_NO_BEST_FIT_CHARS;
  BOOL usedDefault = FALSE;
  BOOL* used = utf8 ? nullptr : &usedDefault;
  const int count = WideCharToMultiByte(page, flags, wide.data(), n, nullptr, 0, nullptr, used);
  if (count <= 0 || usedDefault) return false;
  std::vector<char> bytes(static_cast<size_t>(count));
  if (WideCharToMultiByte(page, flags, wide.data(), n, bytes.data(), count, nullptr, used) !=
          count ||
      usedDefault)
    return false;
  out.append(bytes.data(), bytes.size());
  return true;
}

bool Convert(unsigned from, unsigned to, const char* in, size_t size, std::string& out) {
  std::wstring wide;
  return ToWide(from, in, size, wide) && FromWide(to, wide, out);
}

}  // namespace

bool Cp932ToUtf8(const char* in, size_t size, std::string& out) {
  return Convert(kCodePage932, CP_UTF8, in, size, out);
}

bool Utf8ToCp932(const char* in, size_t size, std::string& out) {
  return Convert(CP_UTF8, kCodePage932, in, size, out);
}

#else

// One conversion with a converter of its own: iconv_open is cheap once the module is loaded,
// and a converter of its own keeps the call safe in every thread.
bool Convert(const char* to, const char* from, const char* in, size_t size, std::string& out) {
  if (size == 0) return true;
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  // UTF-8 takes at most three bytes for a character of code page 932 (at most two bytes);
  // code page 932 takes at most as many bytes as UTF-8.
  std::vector<char> buffer(size * 2 + 4);
  char* source = const_cast<char*>(in);
  size_t left = size;
  char* target = buffer.data();
  size_t room = buffer.size();
  const size_t done = iconv(cd, &source, &left, &target, &room);
  const bool whole = done != static_cast<size_t>(-1) && left == 0 &&
                     iconv(cd, nullptr, nullptr, &target, &room) != static_cast<size_t>(-1);
  iconv_close(cd);
  // A conversion that replaced a character irreversibly counts it in `done`.
  if (!whole || done != 0) return false;
  out.append(buffer.data(), static_cast<size_t>(target - buffer.data()));
  return true;
}

}  // namespace

bool Cp932ToUtf8(const char* in, size_t size, std::string& out) {
  return Convert("UTF-8", "CP932", in, size, out);
}

bool Utf8ToCp932(const char* in, size_t size, std::string& out) {
  return Convert("CP932", "UTF-8", in, size, out);
}

#endif

}  // namespace platform
}  // namespace zel
