// The owned heap texts of the station list.
#include "stnlist/heap_text.h"

#include <cstdlib>
#include <cstring>

#include "frame/result_codes.h"
#include "zelcfg.h"
#include "frame/storable_text.h"
#include "platform/platform.h"

namespace zel {

// Both replace functions finish the new copy before they free the old text, so running out of
// memory leaves the field as it was.
char* DuplicateText(const char* text) {
  const size_t size = std::strlen(text) + 1;
  char* copy = static_cast<char*>(std::malloc(size));
  if (copy != nullptr) std::memcpy(copy, text, size);
  return copy;
}

char* DuplicateTrimmedText(const char* text) {
  size_t length = std::strlen(text);
  while (length > 0 && (text[length - 1] == ' ' || text[length - 1] == '\t')) --length;
  char* copy = static_cast<char*>(std::malloc(length + 1));
  if (copy == nullptr) return nullptr;
  std::memcpy(copy, text, length);
  copy[length] = '\0';
  return copy;
}

namespace {

// A trimmed heap copy of a non-empty `text` into `*copy`: 0, -2 when `text` is unreadable,
// -1 when memory runs out.
int32_t TrimmedCopy(const char* text, char** copy) {
  if (!platform::IsReadableString(text)) return general::kInvalidArgument;
  *copy = DuplicateTrimmedText(text);
  return *copy != nullptr ? 0 : general::kNoMemory;
}

int32_t ReplaceText(char** field, const char* text, bool checked, size_t room) {
  char* copy = nullptr;
  if (!IsEmptyText(text)) {
    const int32_t code = TrimmedCopy(text, &copy);
    if (code != 0) return code;
    if (checked && !IsStorableText(copy, TextPlace::kLineRest, room)) {
      std::free(copy);
      return general::kInvalidArgument;
    }
  }
  std::free(*field);
  *field = copy;
  return 0;
}

}  // namespace

int32_t ReplaceTrimmedText(char** field, const char* text) {
  if (text != nullptr && !platform::IsReadableString(text)) return general::kInvalidArgument;
  return ReplaceText(field, text, false, kMostLineCharacters);
}

int32_t ReplaceStorableText(char** field, const char* text, size_t room) {
  if (text != nullptr && !platform::IsReadableString(text)) return general::kInvalidArgument;
  return ReplaceText(field, text, true, room);
}

int32_t ReplaceWithCopy(char** field, const char* source) {
  char* copy = nullptr;
  if (!IsEmptyText(source)) {
    copy = DuplicateText(source);
    if (copy == nullptr) return general::kNoMemory;
  }
  std::free(*field);
  *field = copy;
  return 0;
}

}  // namespace zel
