// The conversions of lsp_text_encoding.h by the C library's iconv, whose CP932 is the
// Windows form of Shift-JIS that the manager's files use.
#include "lsp_text_encoding.h"

#include <iconv.h>

#include <cerrno>

namespace zelcfg_tool {

namespace {

const char kReplacement[] = "\xEF\xBF\xBD";  // U+FFFD

// One converter per direction for the life of the process; (iconv_t)-1 when the C library
// lacks CP932.
iconv_t Converter(const char* to, const char* from) {
  return iconv_open(to, from);
}

iconv_t ToShiftJis() {
  static iconv_t cd = Converter("CP932", "UTF-8");
  return cd;
}

iconv_t FromShiftJis() {
  static iconv_t cd = Converter("UTF-8", "CP932");
  return cd;
}

}  // namespace

void UseBinaryStdio() {}  // POSIX streams do not translate line ends.

bool AppendShiftJisChar(const char* utf8, size_t size, std::string* out) {
  iconv_t cd = ToShiftJis();
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  char buf[8];
  char* in = const_cast<char*>(utf8);
  char* dst = buf;
  size_t inLeft = size;
  size_t outLeft = sizeof buf;
  if (iconv(cd, &in, &inLeft, &dst, &outLeft) == static_cast<size_t>(-1) || inLeft != 0)
    return false;
  out->append(buf, static_cast<size_t>(dst - buf));
  return true;
}

std::string ShiftJisToUtf8(const std::string& text) {
  iconv_t cd = FromShiftJis();
  std::string out;
  if (cd == reinterpret_cast<iconv_t>(-1)) return text;
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  char* in = const_cast<char*>(text.data());
  size_t inLeft = text.size();
  char buf[4096];
  while (inLeft > 0) {
    char* dst = buf;
    size_t outLeft = sizeof buf;
    size_t r = iconv(cd, &in, &inLeft, &dst, &outLeft);
    out.append(buf, static_cast<size_t>(dst - buf));
    if (r == static_cast<size_t>(-1) && errno != E2BIG) {
      // A byte that starts no character, or a character cut off by the end of the text.
      out += kReplacement;
      ++in;
      --inLeft;
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
  }
  return out;
}

}  // namespace zelcfg_tool
