// The test of every text a caller hands to a setter of a file's value: a value is stored only
// when the line Save writes of it reads back as the same value.
#ifndef ZELCFG_FRAME_STORABLE_TEXT_H_
#define ZELCFG_FRAME_STORABLE_TEXT_H_

#include <cstddef>
#include <cstdint>

namespace zel {

// Where a value stands in its line, which decides how the reader gives it back.
enum class TextPlace {
  // A field between commas (names, addresses, the station type, the INFO text): the reader
  // ends it at a comma and trims blanks and tabs from both ends.
  kField,
  // The rest of a line after its keyword fields (LOG, REMOTE, PROJECT, CMNT): the reader
  // skips its leading blanks and trims its trailing ones (REMOTE and PROJECT of a station
  // list keep them; refused all the same).
  kLineRest
};

// The longest line the reader reads as one line, its line end not counted: a longer one is
// read as pieces, each a line of its own.
constexpr size_t kMostLineCharacters = 2047;

// Whether `text` may become a value of a configuration file at `place`, in a line whose
// other characters leave room for at most `room` characters: a readable string with no line
// feed, no CR (one before the line end belongs to it, so none is taken anywhere), no comma in
// a field, no blank the reader would trim, and no more characters than the line has room for.
bool IsStorableText(const char* text, TextPlace place, size_t room = kMostLineCharacters);

// Copies `text` cut to a field of `capacity` bytes into `field`, when the cut text passes
// IsStorableText at `place`: 0, or -2 with the field as it was.
int32_t StoreFieldText(char* field, uint32_t capacity, const char* text, TextPlace place);

// StoreFieldText into a field of its own size.
template <size_t N>
int32_t StoreFieldText(char (&field)[N], const char* text, TextPlace place) {
  return StoreFieldText(field, static_cast<uint32_t>(N), text, place);
}

}  // namespace zel

#endif  // ZELCFG_FRAME_STORABLE_TEXT_H_
