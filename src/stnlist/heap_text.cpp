// The owned heap texts of the station list.
#include "stnlist/heap_text.h"

#include <cstdlib>
#include <cstring>

#include "frame/result_codes.h"
#include "frame/tokenizer.h"
#include "zelcfg.h"
#include "frame/storable_text.h"

namespace zel {

// Both replace functions finish the new copy before they free the old text, so running out of
// memory leaves the field as it was.
char* DuplicateText(const char* text) {
  const size_t size = std::strlen(text) + 1;
  char* copy = static_cast<char*>(std::malloc(size));
  if (copy != nullptr) std::memcpy(copy, text, size);
  return copy;
}

int32_t ReplaceTrimmedText(char** field, const char* text) {
  // Null passes this test and goes on to clear the field.
  if (text != nullptr && !IsStorableText(text)) return general::kInvalidArgument;
  if (IsEmptyText(text)) {
    std::free(*field);
    *field = nullptr;
    return 0;
  }
  const size_t size = std::strlen(text) + 1;
  char* copy = static_cast<char*>(std::malloc(size));
  if (copy == nullptr) return general::kNoMemory;
  StrSafeCopy(copy, text, static_cast<uint32_t>(size));
  // The trim works in place: "ab" with two trailing blanks takes five bytes and keeps them.
  TrimTrailingBlanks(copy);
  // Freed only after the copy, so `text` may point into the field's old value.
  std::free(*field);
  *field = copy;
  return 0;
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
