// The conversions of lsp_text_encoding.h by the Windows code page functions.
#include "lsp_text_encoding.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <vector>

namespace zelcfg_tool {

namespace {

constexpr UINT kShiftJis = 932;

// Calls the system twice, first to measure and then to fill. An empty result stands for empty
// input and for a failed conversion alike.
std::wstring Wide(UINT codePage, DWORD flags, const char* text, size_t size) {
  if (size == 0) return std::wstring();
  int n = MultiByteToWideChar(codePage, flags, text, static_cast<int>(size), nullptr, 0);
  if (n <= 0) return std::wstring();
  std::wstring w(static_cast<size_t>(n), L'\0');
  MultiByteToWideChar(codePage, flags, text, static_cast<int>(size), &w[0], n);
  return w;
}

}  // namespace

// Content-Length counts bytes, so translated line ends would make the counts disagree with the
// stream.
void UseBinaryStdio() {
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
}

// Goes through UTF-16 and appends only on full success; otherwise `*out` stays as it was. For
// example, the UTF-8 bytes E3 81 82 become 82 A0.
bool AppendShiftJisChar(const char* utf8, size_t size, std::string* out) {
  std::wstring w = Wide(CP_UTF8, MB_ERR_INVALID_CHARS, utf8, size);
  if (w.empty()) return false;
  // Enough for one character, as this code page uses at most two bytes each; a result that did not
  // fit would give n = 0 and return false.
  char buf[8];
  BOOL usedDefault = FALSE;
  int n = WideCharToMultiByte(kShiftJis, WC_NO_BEST_FIT_CHARS, w.data(),
                              static_cast<int>(w.size()), buf, sizeof buf, nullptr,
                              &usedDefault);
  // With best-fit look-alikes switched off, a character the code page lacks sets usedDefault and
  // is refused here.
  if (n <= 0 || usedDefault) return false;
  out->append(buf, static_cast<size_t>(n));
  return true;
}

std::string ShiftJisToUtf8(const std::string& text) {
  // Without MB_ERR_INVALID_CHARS the system puts U+FFFD (or the code page's default) in
  // place of bytes that are no character.
  std::wstring w = Wide(kShiftJis, 0, text.data(), text.size());
  if (w.empty()) return std::string();
  int n = WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), nullptr, 0,
                              nullptr, nullptr);
  std::string out(static_cast<size_t>(n > 0 ? n : 0), '\0');
  if (n > 0)
    WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), &out[0], n, nullptr,
                        nullptr);
  return out;
}

}  // namespace zelcfg_tool
