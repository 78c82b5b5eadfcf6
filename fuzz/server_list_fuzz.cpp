// Server lists: the text reader must fill only well-formed records, and what the writer makes
// of them must read back to the same records; the writer must stay inside any buffer, also
// for records that come straight from the input bytes.
#include <string>

#include "fuzz_support.h"
#include "zelcfg.h"

namespace {

constexpr int kMaxRecords = 16;

// The text that the writer gives for `count` records: "name:number;" each.
std::string ExpectedText(const _ZELDVSSERVER* servers, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    text.append(servers[i].szServer, strnlen(servers[i].szServer, sizeof servers[i].szServer));
    text += ":" + std::to_string(servers[i].lValue) + ";";
  }
  return text;
}

// A buffer of `size` bytes; the writer must end its text inside it.
void CheckSmallBuffer(const _ZELDVSSERVER* servers, int count, int size,
                      const std::string& full) {
  std::string buffer(static_cast<size_t>(size), '\x7f');
  const int result = ZelBinToTextRadServer(&buffer[0], size, servers, count);
  const size_t length = strnlen(buffer.data(), buffer.size());
  ZELFUZZ_CHECK(length < buffer.size());
  const std::string written = buffer.substr(0, length);
  if (result == 0) {
    ZELFUZZ_CHECK(written == full);
  } else {
    ZELFUZZ_CHECK(result == -12);
    // Only whole entries: a prefix of the full text that ends after a ";".
    ZELFUZZ_CHECK(full.compare(0, length, written) == 0 && length < full.size());
    ZELFUZZ_CHECK(length == 0 || written.back() == ';');
  }
}

void FuzzTextToRecords(const std::string& text, int count, int size) {
  _ZELDVSSERVER servers[kMaxRecords];
  memset(servers, 0x5a, sizeof servers);
  const int filled = ZelTextToBinRadServer(text.c_str(), servers, count);
  ZELFUZZ_CHECK(filled >= 0 && filled <= count);
  for (int i = 0; i < count; ++i) {
    const _ZELDVSSERVER& s = servers[i];
    if (i >= filled) {
      static const _ZELDVSSERVER kZero = {};
      ZELFUZZ_CHECK(zelfuzz::SameBytes(&s, &kZero, sizeof s));
      continue;
    }
    const size_t length = strnlen(s.szServer, sizeof s.szServer);
    ZELFUZZ_CHECK(length > 0 && length < sizeof s.szServer);
    ZELFUZZ_CHECK(memchr(s.szServer, ':', length) == nullptr &&
                  memchr(s.szServer, ';', length) == nullptr);
    ZELFUZZ_CHECK(s.lValue == 1 || s.lValue == 2);
  }

  const std::string full = ExpectedText(servers, filled);
  std::string buffer(full.size() + 1, '\x7f');
  ZELFUZZ_CHECK(ZelBinToTextRadServer(&buffer[0], static_cast<int>(buffer.size()), servers,
                                      filled) == 0);
  ZELFUZZ_CHECK(std::string(buffer.c_str()) == full);

  _ZELDVSSERVER again[kMaxRecords];
  ZELFUZZ_CHECK(ZelTextToBinRadServer(buffer.c_str(), again, filled) == filled);
  ZELFUZZ_CHECK(zelfuzz::SameBytes(again, servers, sizeof(_ZELDVSSERVER) * filled));
  if (size > 0) CheckSmallBuffer(servers, filled, size, full);
}

void FuzzRawRecords(const uint8_t* data, size_t size, int bufferSize) {
  _ZELDVSSERVER servers[kMaxRecords];
  const int count = static_cast<int>(std::min(size / sizeof(_ZELDVSSERVER),
                                              static_cast<size_t>(kMaxRecords)));
  memcpy(servers, data, sizeof(_ZELDVSSERVER) * count);
  if (bufferSize > 0) CheckSmallBuffer(servers, count, bufferSize, ExpectedText(servers, count));
}

}  // namespace

// Input: a mode byte, a count byte, a buffer size byte, then the text (or raw records).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  const int mode = data[0] & 1;
  const int count = data[1] % (kMaxRecords + 1);
  const int bufferSize = data[2];
  data += 3;
  size -= 3;
  if (mode == 0) {
    FuzzTextToRecords(std::string(reinterpret_cast<const char*>(data), size), count, bufferSize);
  } else {
    FuzzRawRecords(data, size, bufferSize);
  }
  return 0;
}
