// Texts that setters may store: each reads back from its line as it was stored.
#include "frame/storable_text.h"

#include <cstring>

#include "frame/field_copy.h"
#include "frame/result_codes.h"
#include "platform/platform.h"

namespace zel {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The characters no value holds anywhere at `place`.
const char* RefusedCharacters(TextPlace place) {
  return place == TextPlace::kField ? "\n\r," : "\n\r";
}

// Both places trim blanks from both ends of a value.
bool HasTrimmedEnds(const char* text, size_t length) {
  return length > 0 && (IsBlank(text[0]) || IsBlank(text[length - 1]));
}

}  // namespace

bool IsStorableText(const char* text, TextPlace place, size_t room) {
  if (!platform::IsReadableString(text)) return false;
  const size_t length = std::strlen(text);
  if (length > room) return false;
  if (text[std::strcspn(text, RefusedCharacters(place))] != '\0') return false;
  return !HasTrimmedEnds(text, length);
}

int32_t StoreFieldText(char* field, uint32_t capacity, const char* text, TextPlace place) {
  constexpr uint32_t kMostField = 512;
  if (capacity == 0 || capacity > kMostField || !platform::IsReadableString(text))
    return general::kInvalidArgument;
  char cut[kMostField];
  CopyIntoField(cut, text, capacity);
  if (!IsStorableText(cut, place)) return general::kInvalidArgument;
  std::memcpy(field, cut, capacity);
  return general::kOk;
}

}  // namespace zel
