// The UTF-8 view of the C interface's texts. Every getter reads the library's bytes through
// its byte getter and decodes them from code page 932; every setter makes the UTF-8 text
// into code page 932 and hands it to the byte setter only when it fits the field whole, so
// that no field is ever cut inside a character.
#include <cstring>
#include <string>
#include <vector>

#include "capi/c_texts.h"
#include "frame/cp932_text.h"
#include "frame/result_codes.h"
#include "platform/platform.h"
#include "zelcfg_c.h"

namespace {

namespace general = zel::general;

// The bytes of each text field (0: no limit), per scope.
struct TextLimit {
  int32_t scope;
  int32_t which;
  uint32_t bytes;
};
const TextLimit kTextLimits[] = {
    {ZELC_SCOPE_STATION, ZELC_FIELD_STN_TYPE, 8},
    {ZELC_SCOPE_STATION, ZELC_FIELD_STN_NAME, 8},
    {ZELC_SCOPE_STATION, ZELC_FIELD_ETHER_HOST, 15},
    {ZELC_SCOPE_STATION, ZELC_FIELD_ETHER_IP, 15},
    {ZELC_SCOPE_STATION, ZELC_FIELD_XNET_HOST, 15},
    {ZELC_SCOPE_STATION, ZELC_FIELD_XNET_IP, 15},
    {ZELC_SCOPE_STATION, ZELC_FIELD_COMPUTER_NAME, 15},
    {ZELC_SCOPE_STATION, ZELC_FIELD_LOG_PATH, 0},
    {ZELC_SCOPE_STATION, ZELC_FIELD_REMOTE, 79},
    {ZELC_SCOPE_TGT_FILE, ZELC_TGT_PROJECT, 8},
    {ZELC_SCOPE_TGT_FILE, ZELC_TGT_LOG, 259},
    {ZELC_SCOPE_TGT_FILE, ZELC_TGT_REMOTE, 79},
    {ZELC_SCOPE_STN_LIST, ZELC_LIST_PROJECT, 8},
    {ZELC_SCOPE_STN_LIST, ZELC_LIST_COMMENT, 0},
    {ZELC_SCOPE_STN_LIST, ZELC_LIST_INFO, 259},
    {ZELC_SCOPE_SYS_STATION, ZELC_SYS_STN_NAME, 15},
    {ZELC_SCOPE_SYS_STATION, ZELC_SYS_STN_TYPE, 15},
    {ZELC_SCOPE_SYS_STATION, ZELC_SYS_ETHER_HOST, 15},
    {ZELC_SCOPE_SYS_STATION, ZELC_SYS_ETHER_IP, 15},
    {ZELC_SCOPE_SYS_STATION, ZELC_SYS_XNET_HOST, 15},
    {ZELC_SCOPE_SYS_STATION, ZELC_SYS_XNET_IP, 15},
    {ZELC_SCOPE_SYS_PROJECT, 0, 31},
};

const TextLimit* FindLimit(int32_t scope, int32_t which) {
  for (const TextLimit& row : kTextLimits) {
    if (row.scope == scope && row.which == which) return &row;
  }
  return nullptr;
}

// The largest text a getter is asked for: far beyond any line of a file.
constexpr size_t kLargestText = 1u << 24;

// Reads a text through `get` (a byte getter of buffer and size) whatever its length: 0 with
// the text in `*text`, or the getter's failure.
template <typename Get>
int32_t ReadWhole(Get get, std::string* text) {
  std::vector<char> bytes(ZELC_TEXT_MAX);
  for (;;) {
    const int32_t code = get(bytes.data(), static_cast<uint32_t>(bytes.size()));
    if (code == general::kOk) {
      text->assign(bytes.data());
      return code;
    }
    if (code != general::kBufferTooSmall || bytes.size() >= kLargestText) return code;
    bytes.resize(bytes.size() * 2);
  }
}

// Copies UTF-8 `text` out, cut at a whole character when the buffer is too small (-12).
int32_t CopyOutUtf8(const std::string& text, char* buffer, uint32_t size) {
  if (size == 0 || !zel::platform::IsWritable(buffer, size)) return general::kInvalidArgument;
  zel::CopyUtf8Whole(text.c_str(), buffer, size);
  return text.size() < size ? general::kOk : general::kBufferTooSmall;
}

// Decodes the library's `bytes` into `buffer`: 0, -12, -2, or ZELC_RESULT_NOT_CP932 when
// a byte starts no character (it then stands as \xNN).
int32_t DecodeOut(const char* bytes, char* buffer, uint32_t size) {
  std::string utf8;
  const bool whole = zel::AppendAsUtf8(bytes, utf8);
  const int32_t copied = CopyOutUtf8(utf8, buffer, size);
  if (copied == general::kInvalidArgument) return copied;
  return whole ? copied : ZELC_RESULT_NOT_CP932;
}

template <typename Get>
int32_t GetUtf8(Get get, char* buffer, uint32_t size) {
  if (size == 0 || !zel::platform::IsWritable(buffer, size)) return general::kInvalidArgument;
  std::string bytes;
  const int32_t code = ReadWhole(get, &bytes);
  return code != general::kOk ? code : DecodeOut(bytes.c_str(), buffer, size);
}

// Makes `text` into code page 932 within `limit` bytes (0: no limit): 0, -2 for an
// unreadable text, ZELC_RESULT_NOT_UTF8, _NOT_CP932 or _TEXT_TOO_LONG.
int32_t Encode(const char* text, uint32_t limit, std::string* out) {
  if (!zel::capi::IsInText(text)) return general::kInvalidArgument;
  switch (zel::EncodeCp932(text, std::strlen(text), *out)) {
    case zel::Cp932Encoding::kNotUtf8: return ZELC_RESULT_NOT_UTF8;
    case zel::Cp932Encoding::kNotInCodePage: return ZELC_RESULT_NOT_CP932;
    case zel::Cp932Encoding::kOk: break;
  }
  if (limit != 0 && out->size() > limit) return ZELC_RESULT_TEXT_TOO_LONG;
  return general::kOk;
}

template <typename Set>
int32_t SetUtf8(int32_t scope, int32_t which, const char* text, Set set) {
  const TextLimit* limit = FindLimit(scope, which);
  if (limit == nullptr) return general::kInvalidArgument;
  std::string bytes;
  const int32_t code = Encode(text, limit->bytes, &bytes);
  return code != general::kOk ? code : set(bytes.c_str());
}

// The scope of a station field: monitoring fields and record fields alike.
constexpr int32_t kStation = ZELC_SCOPE_STATION;

}  // namespace

int32_t ZEL_STDCALL ZelcTextLimit(int32_t scope, int32_t which, uint32_t* bytes) {
  const TextLimit* limit = FindLimit(scope, which);
  if (limit == nullptr || !zel::platform::IsWritable(bytes, sizeof *bytes))
    return general::kInvalidArgument;
  *bytes = limit->bytes;
  return general::kOk;
}

int32_t ZEL_STDCALL ZelcTextToUtf8(const char* text, char* buffer, uint32_t size) {
  if (!zel::capi::IsInText(text)) return general::kInvalidArgument;
  return DecodeOut(text, buffer, size);
}

int32_t ZEL_STDCALL ZelcTextFromUtf8(const char* utf8, char* buffer, uint32_t size) {
  if (size == 0 || !zel::platform::IsWritable(buffer, size)) return general::kInvalidArgument;
  std::string bytes;
  const int32_t code = Encode(utf8, 0, &bytes);
  if (code != general::kOk) return code;
  if (bytes.size() >= size) return general::kBufferTooSmall;
  std::memcpy(buffer, bytes.c_str(), bytes.size() + 1);
  return general::kOk;
}

int32_t ZEL_STDCALL ZelcTgtFileGetTextUtf8(ZelcTgtFile* file, int32_t which, char* buffer,
                                           uint32_t size) {
  return GetUtf8([&](char* b, uint32_t n) { return ZelcTgtFileGetText(file, which, b, n); },
                 buffer, size);
}

int32_t ZEL_STDCALL ZelcTgtFileSetTextUtf8(ZelcTgtFile* file, int32_t which,
                                           const char* text) {
  return SetUtf8(ZELC_SCOPE_TGT_FILE, which, text,
                 [&](const char* t) { return ZelcTgtFileSetText(file, which, t); });
}

int32_t ZEL_STDCALL ZelcTgtStnGetTextUtf8(ZelcTgtFile* file, uint32_t index, int32_t field,
                                          char* buffer, uint32_t size) {
  return GetUtf8(
      [&](char* b, uint32_t n) { return ZelcTgtStnGetText(file, index, field, b, n); },
      buffer, size);
}

int32_t ZEL_STDCALL ZelcTgtStnSetTextUtf8(ZelcTgtFile* file, uint32_t index, int32_t field,
                                          const char* text) {
  return SetUtf8(kStation, field, text,
                 [&](const char* t) { return ZelcTgtStnSetText(file, index, field, t); });
}

int32_t ZEL_STDCALL ZelcStnListGetTextUtf8(ZelcStnList* list, int32_t which, char* buffer,
                                           uint32_t size) {
  return GetUtf8([&](char* b, uint32_t n) { return ZelcStnListGetText(list, which, b, n); },
                 buffer, size);
}

int32_t ZEL_STDCALL ZelcStnListSetTextUtf8(ZelcStnList* list, int32_t which,
                                           const char* text) {
  return SetUtf8(ZELC_SCOPE_STN_LIST, which, text,
                 [&](const char* t) { return ZelcStnListSetText(list, which, t); });
}

int32_t ZEL_STDCALL ZelcListStnGetTextUtf8(ZelcStnList* list, uint32_t index, int32_t field,
                                           char* buffer, uint32_t size) {
  return GetUtf8(
      [&](char* b, uint32_t n) { return ZelcListStnGetText(list, index, field, b, n); },
      buffer, size);
}

int32_t ZEL_STDCALL ZelcListStnSetTextUtf8(ZelcStnList* list, uint32_t index, int32_t field,
                                           const char* text) {
  return SetUtf8(kStation, field, text,
                 [&](const char* t) { return ZelcListStnSetText(list, index, field, t); });
}

int32_t ZEL_STDCALL ZelcStnTypeGetTextUtf8(ZelcStnTypes* types, uint32_t index, int32_t field,
                                           char* buffer, uint32_t size) {
  return GetUtf8(
      [&](char* b, uint32_t n) { return ZelcStnTypeGetText(types, index, field, b, n); },
      buffer, size);
}

int32_t ZEL_STDCALL ZelcSysRevProjectUtf8(ZelcSysRev* rev, char* buffer, uint32_t size) {
  return GetUtf8([&](char* b, uint32_t n) { return ZelcSysRevProject(rev, b, n); }, buffer,
                 size);
}

int32_t ZEL_STDCALL ZelcSysStnGetTextUtf8(ZelcSysRev* rev, uint32_t index, int32_t field,
                                          char* buffer, uint32_t size) {
  return GetUtf8(
      [&](char* b, uint32_t n) { return ZelcSysStnGetText(rev, index, field, b, n); },
      buffer, size);
}
