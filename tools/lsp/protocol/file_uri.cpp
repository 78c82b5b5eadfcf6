#include "protocol/file_uri.h"

#include <cctype>
#include <cstring>

namespace zelcfg_tool {

namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// Undoes the %XX escapes of `text`. False for a broken escape or an escaped zero byte.
bool Unescaped(const std::string& text, std::string* out) {
  out->clear();
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out->push_back(text[i]);
      continue;
    }
    if (i + 2 >= text.size()) return false;
    const int high = HexValue(text[i + 1]), low = HexValue(text[i + 2]);
    if (high < 0 || low < 0 || (high == 0 && low == 0)) return false;
    out->push_back(static_cast<char>(high * 16 + low));
    i += 2;
  }
  return true;
}

}  // namespace

bool PathOfFileUri(const std::string& uri, std::string* path) {
  static const char kScheme[] = "file://";
  const size_t schemeLength = sizeof kScheme - 1;
  if (uri.size() <= schemeLength) return false;
  for (size_t i = 0; i < schemeLength; ++i)
    if (std::tolower(static_cast<unsigned char>(uri[i])) != kScheme[i]) return false;
  const size_t slash = uri.find('/', schemeLength);
  if (slash == std::string::npos) return false;
  const std::string host = uri.substr(schemeLength, slash - schemeLength);
  if (!host.empty() && host != "localhost") return false;
  if (!Unescaped(uri.substr(slash), path)) return false;
  // "/C:/a.cfg": a Windows path, its drive letter after the slash (no POSIX file of a
  // configuration is kept in a folder named "C:" at the root).
  if (path->size() >= 4 && (*path)[0] == '/' &&
      std::isalpha(static_cast<unsigned char>((*path)[1])) && (*path)[2] == ':' &&
      (*path)[3] == '/')
    path->erase(0, 1);
  return true;
}

std::string FileUriOfPath(const std::string& path) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string uri = "file://";
  if (path.empty() || (path[0] != '/' && path[0] != '\\')) uri += '/';
  for (char c : path) {
    const unsigned char b = static_cast<unsigned char>(c == '\\' ? '/' : c);
    if ((b < 0x80 && std::isalnum(b)) || (b != 0 && std::strchr("-._~/:", b) != nullptr)) {
      uri += static_cast<char>(b);
    } else {
      uri += '%';
      uri += kHex[b >> 4];
      uri += kHex[b & 15];
    }
  }
  return uri;
}

}  // namespace zelcfg_tool
