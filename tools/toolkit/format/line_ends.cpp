#include "zelcfg_toolkit/format/line_ends.h"

#include <cstring>

#include "zelcfg_toolkit/text/crlf_text.h"

namespace zelcfg_tool {

namespace {

const char kCrLf[] = "\r\n";
const char kLf[] = "\n";

}  // namespace

// The number of `c` in the `size` bytes at `data`.
static size_t CountOf(const char* data, size_t size, char c) {
  size_t n = 0;
  const char* end = data + size;
  for (const char* p = data; (p = static_cast<const char*>(std::memchr(p, c, end - p))); ++p)
    ++n;
  return n;
}

LineEnds FindLineEnds(const std::string& bytes) {
  size_t crlf = 0;
  size_t lf = 0;
  const char* data = bytes.data();
  const char* end = data + bytes.size();
  for (const char* p = data; (p = static_cast<const char*>(std::memchr(p, '\n', end - p)));
       ++p)
    ++(p > data && p[-1] == '\r' ? crlf : lf);
  // Every CR that is not the CR of a CR LF stands alone.
  return LineEndsOf(crlf, lf, CountOf(data, bytes.size(), '\r') - crlf);
}

LineEnds LineEndsOf(size_t crlf, size_t lf, size_t loneCr) {
  if (loneCr > 0 || (crlf > 0 && lf > 0)) return LineEnds::kMixed;
  if (crlf > 0) return LineEnds::kCrLf;
  if (lf > 0) return LineEnds::kLf;
  return LineEnds::kNone;
}

const char* ChosenLineEnd(LineEndChoice choice, const std::string& bytes) {
  // The file's line ends are looked for only when they are kept.
  return ChosenLineEnd(choice, choice == LineEndChoice::kKeep ? FindLineEnds(bytes)
                                                              : LineEnds::kNone);
}

const char* ChosenLineEnd(LineEndChoice choice, LineEnds had) {
  switch (choice) {
    case LineEndChoice::kCrLf:
      return kCrLf;
    case LineEndChoice::kLf:
      return kLf;
    case LineEndChoice::kKeep:
      break;
  }
  return had == LineEnds::kLf ? kLf : kCrLf;
}

std::string WithLineEnd(const std::string& crlfText, const std::string& lineEnd) {
  if (lineEnd == kCrLf) return crlfText;
  std::string out;
  out.reserve(crlfText.size());
  AppendWithLineEnd(crlfText.data(), crlfText.size(), lineEnd, &out);
  return out;
}

const char* LineEndName(const std::string& lineEnd) {
  return lineEnd == kCrLf ? "CR LF" : "LF";
}

}  // namespace zelcfg_tool
