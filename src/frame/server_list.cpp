// Conversion of server lists between the one-line text "name:number;name:number;" and an
// array of _ZELDVSSERVER records.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "frame/result_codes.h"
#include "platform/platform.h"
#include "zelcfg.h"

static_assert(sizeof(_ZELDVSSERVER) == 20, "_ZELDVSSERVER is a 20-byte record");
static_assert(offsetof(_ZELDVSSERVER, szServer) == 0, "szServer comes first");
static_assert(offsetof(_ZELDVSSERVER, lValue) == 16, "lValue follows the 16-byte name");

namespace zel {
namespace {

constexpr size_t kServerNameSize = sizeof(_ZELDVSSERVER::szServer);

// A piece of the caller's text, which is never written to.
struct Span {
  const char* begin;
  size_t length;
};

// Takes the next non-empty piece of [*pos, end) delimited by `delim`, skipping empty ones as
// strtok does; false when only delimiters are left. The text need not end with a delimiter.
bool NextPiece(const char** pos, const char* end, char delim, Span* piece) {
  const char* p = *pos;
  while (p < end && *p == delim) ++p;
  if (p == end) {
    *pos = p;
    return false;
  }
  const char* stop = static_cast<const char*>(std::memchr(p, delim, end - p));
  if (stop == nullptr) stop = end;
  piece->begin = p;
  piece->length = static_cast<size_t>(stop - p);
  *pos = stop;
  return true;
}

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Reads a number as atoi does (leading white space, an optional sign, digits, anything after
// them ignored) but within the piece and without overflow: large values saturate, which
// keeps them out of the accepted range 1 to 2.
long ReadEntryNumber(Span text) {
  const char* p = text.begin;
  const char* end = text.begin + text.length;
  while (p < end && IsSpace(*p)) ++p;
  bool negative = false;
  if (p < end && (*p == '+' || *p == '-')) negative = (*p++ == '-');
  long value = 0;
  for (; p < end && *p >= '0' && *p <= '9'; ++p) {
    if (value < 1000000) value = value * 10 + (*p - '0');
  }
  return negative ? -value : value;
}

// Converts one entry into `record`; false when the entry is faulty: no name, no number, a
// number other than 1 or 2, or a name too long for szServer (it is not cut into another name).
bool ConvertEntry(Span entry, _ZELDVSSERVER* record) {
  const char* pos = entry.begin;
  const char* end = entry.begin + entry.length;
  Span name;
  Span number;
  if (!NextPiece(&pos, end, ':', &name) || !NextPiece(&pos, end, ':', &number)) return false;
  long value = ReadEntryNumber(number);
  if (value != 1 && value != 2) return false;
  if (name.length >= kServerNameSize) return false;
  std::memcpy(record->szServer, name.begin, name.length);
  record->szServer[name.length] = '\0';
  record->lValue = static_cast<int32_t>(value);
  return true;
}

// The size in bytes of `count` records; false when the count is negative or the size does
// not fit a size_t (on the 32-bit product a large count would wrap round to a small size).
bool RecordBytes(int count, size_t* bytes) {
  if (count < 0 || static_cast<size_t>(count) > SIZE_MAX / sizeof(_ZELDVSSERVER)) return false;
  *bytes = sizeof(_ZELDVSSERVER) * static_cast<size_t>(count);
  return true;
}

}  // namespace
}  // namespace zel

int ZEL_STDCALL ZelTextToBinRadServer(const char* text, _ZELDVSSERVER* servers, int count) {
  size_t bytes = 0;
  if (!zel::platform::IsReadableString(text) || !zel::RecordBytes(count, &bytes))
    return zel::general::kInvalidArgument;
  if (!zel::platform::IsWritable(servers, bytes)) return zel::general::kInvalidArgument;
  std::memset(servers, 0, bytes);
  const char* pos = text;
  const char* end = text + std::strlen(text);
  int filled = 0;
  zel::Span entry;
  // Record k always holds entry k: the first faulty entry ends the conversion.
  while (filled < count && zel::NextPiece(&pos, end, ';', &entry)) {
    if (!zel::ConvertEntry(entry, &servers[filled])) break;
    ++filled;
  }
  return filled;
}

int ZEL_STDCALL ZelBinToTextRadServer(char* buffer, int size, const _ZELDVSSERVER* servers,
                                      int count) {
  size_t bytes = 0;
  // A negative size would become a huge capacity; a size of 0 holds no entry (-12).
  if (!zel::RecordBytes(count, &bytes) || size < 0) return zel::general::kInvalidArgument;
  if (!zel::platform::IsReadable(servers, bytes)) return zel::general::kInvalidArgument;
  if (!zel::platform::IsWritable(buffer, static_cast<size_t>(size)))
    return zel::general::kInvalidArgument;
  std::memset(buffer, 0, static_cast<size_t>(size));
  size_t left = static_cast<size_t>(size);
  char* out = buffer;
  for (int i = 0; i < count; ++i) {
    // A name without a terminator inside its field is written up to the field's end.
    char entry[64];
    int length = std::snprintf(entry, sizeof entry, "%.*s:%d;",
                               static_cast<int>(zel::kServerNameSize), servers[i].szServer,
                               static_cast<int>(servers[i].lValue));
    if (length < 0 || left < static_cast<size_t>(length) + 1) return zel::general::kBufferTooSmall;
    std::memcpy(out, entry, static_cast<size_t>(length) + 1);
    out += length;
    left -= static_cast<size_t>(length);
  }
  return 0;
}
