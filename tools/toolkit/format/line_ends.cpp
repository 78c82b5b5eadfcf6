#include "zelcfg_toolkit/format/line_ends.h"

namespace zelcfg_tool {

namespace {

const char kCrLf[] = "\r\n";
const char kLf[] = "\n";

}  // namespace

LineEnds FindLineEnds(const std::string& bytes) {
  size_t crlf = 0;
  size_t lf = 0;
  size_t loneCr = 0;
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\n') {
      ++(i > 0 && bytes[i - 1] == '\r' ? crlf : lf);
    } else if (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n')) {
      ++loneCr;
    }
  }
  if (loneCr > 0 || (crlf > 0 && lf > 0)) return LineEnds::kMixed;
  if (crlf > 0) return LineEnds::kCrLf;
  if (lf > 0) return LineEnds::kLf;
  return LineEnds::kNone;
}

const char* ChosenLineEnd(LineEndChoice choice, const std::string& bytes) {
  switch (choice) {
    case LineEndChoice::kCrLf:
      return kCrLf;
    case LineEndChoice::kLf:
      return kLf;
    case LineEndChoice::kKeep:
      break;
  }
  return FindLineEnds(bytes) == LineEnds::kLf ? kLf : kCrLf;
}

std::string WithLineEnd(const std::string& crlfText, const std::string& lineEnd) {
  if (lineEnd == kCrLf) return crlfText;
  std::string out;
  out.reserve(crlfText.size());
  for (size_t i = 0; i < crlfText.size(); ++i) {
    if (crlfText[i] == '\r' && i + 1 < crlfText.size() && crlfText[i + 1] == '\n') {
      out += lineEnd;
      ++i;
    } else {
      out += crlfText[i];
    }
  }
  return out;
}

const char* LineEndName(const std::string& lineEnd) {
  return lineEnd == kCrLf ? "CR LF" : "LF";
}

}  // namespace zelcfg_tool
