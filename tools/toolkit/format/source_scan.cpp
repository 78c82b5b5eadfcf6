/*
 * Tallies line ends and passes line texts to the comment notes while a source is fed in pieces;
 * Finish follows the last Feed.
 */
#include "zelcfg_toolkit/format/source_scan.h"

#include <cstring>

namespace zelcfg_tool {

void SourceScan::Feed(const char* data, size_t size) {
  const char* end = data + size;
  // Counts the CR of a CR LF too, so lone ones are cr_ less crlf_.
  for (const char* p = data; (p = static_cast<const char*>(std::memchr(p, '\r', end - p))); ++p)
    ++cr_;
  lines_.Feed(data, size);
}

void SourceScan::NoteLine::operator()(const char* text, size_t length, LineEnd end) const {
  if (end == LineEnd::kCrLf) ++scan->crlf_;
  if (end == LineEnd::kLf) ++scan->lf_;
  scan->comments_.NoteSourceLine(text, length);
}

void SourceScan::Finish() {
  lines_.Finish();
  comments_.EndSource();
}

}  // namespace zelcfg_tool
