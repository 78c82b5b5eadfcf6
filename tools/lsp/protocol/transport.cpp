#include "protocol/transport.h"

#include <cctype>
#include <cstdlib>

namespace zelcfg_tool {

namespace {

// One header line without its CR LF (a bare LF is taken too). False at the end of input
// before any character of the line.
bool ReadHeaderLine(FILE* in, std::string* line) {
  line->clear();
  int c;
  while ((c = std::fgetc(in)) != EOF) {
    if (c == '\n') {
      if (!line->empty() && line->back() == '\r') line->pop_back();
      return true;
    }
    line->push_back(static_cast<char>(c));
  }
  return !line->empty();
}

bool SameNoCase(const std::string& a, const char* b) {
  size_t i = 0;
  for (; i < a.size() && b[i] != '\0'; ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return i == a.size() && b[i] == '\0';
}

// The value of a Content-Length line: decimal digits only, else -1.
long long ContentLength(const std::string& value) {
  if (value.empty() || value.size() > 18) return -1;
  long long n = 0;
  for (char c : value) {
    if (c < '0' || c > '9') return -1;
    n = n * 10 + (c - '0');
  }
  return n;
}

std::string Trimmed(const std::string& s) {
  size_t b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return std::string();
  return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

// Reads `n` bytes into *body, or skips them when keep is false. False when input ends first.
bool ReadBody(FILE* in, long long n, bool keep, std::string* body) {
  body->clear();
  char buf[65536];
  while (n > 0) {
    size_t want = n < static_cast<long long>(sizeof buf) ? static_cast<size_t>(n) : sizeof buf;
    size_t got = std::fread(buf, 1, want, in);
    if (got == 0) return false;
    if (keep) body->append(buf, got);
    n -= static_cast<long long>(got);
  }
  return true;
}

// A body sent without a usable length runs into the next header; the next message then
// starts where its Content-Length does, inside the line.
void ResyncOnContentLength(std::string* line) {
  static const char kName[] = "content-length";
  const size_t n = sizeof kName - 1;
  for (size_t i = 1; i + n <= line->size(); ++i) {
    if (SameNoCase(line->substr(i, n), kName)) {
      line->erase(0, i);
      return;
    }
  }
}

}  // namespace

ReadStatus ReadMessage(FILE* in, std::string* body) {
  std::string line;
  long long length = -1;
  bool sawHeader = false;
  bool badLength = false;
  for (;;) {
    if (!ReadHeaderLine(in, &line)) return ReadStatus::kEnd;
    if (line.empty()) {
      if (!sawHeader) continue;  // blank lines between messages are no header
      break;
    }
    sawHeader = true;
    ResyncOnContentLength(&line);
    size_t colon = line.find(':');
    if (colon == std::string::npos) {
      badLength = true;
      continue;
    }
    if (SameNoCase(Trimmed(line.substr(0, colon)), "Content-Length")) {
      length = ContentLength(Trimmed(line.substr(colon + 1)));
      if (length < 0) badLength = true;
    }
  }
  if (length < 0) {
    *body = "header without a valid Content-Length";
    return ReadStatus::kBadHeader;
  }
  // A body whose length is known is consumed even when it cannot be used, so that the next
  // message is read from its own header.
  bool keep = !badLength && static_cast<unsigned long long>(length) <= kMaxBodySize;
  if (!ReadBody(in, length, keep, body)) return ReadStatus::kEnd;
  if (badLength) {
    *body = "malformed header line";
    return ReadStatus::kBadHeader;
  }
  if (!keep) {
    *body = "message body larger than " + std::to_string(kMaxBodySize) + " bytes";
    return ReadStatus::kBadHeader;
  }
  return ReadStatus::kMessage;
}

void WriteMessage(FILE* out, const std::string& body) {
  const std::string header = "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n";
  std::fwrite(header.data(), 1, header.size(), out);
  std::fwrite(body.data(), 1, body.size(), out);
  std::fflush(out);
}

}  // namespace zelcfg_tool
