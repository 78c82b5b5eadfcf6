// Texts of code page 932 (Shift-JIS) as the files hold them: where their characters end, how
// they read as UTF-8, and UTF-8 texts made into them. The conversions go through the
// platform's converter (platform/code_page.h); the rules here make both platforms agree.
#ifndef ZELCFG_FRAME_CP932_TEXT_H_
#define ZELCFG_FRAME_CP932_TEXT_H_

#include <cstddef>
#include <cstdint>
#include <string>

namespace zel {

// The length of the character of code page 932 at `p` (`left` bytes readable, at least 1):
// 1 for a single-byte character, 2 for a double-byte one, 0 when no character starts there
// (0x80, 0xA0, 0xFD to 0xFF, or a lead byte without its second byte).
size_t Cp932CharLength(const unsigned char* p, size_t left);
// Whether `c` is the first byte of a double-byte character.
bool IsCp932LeadByte(unsigned char c);

// Whether the `size` bytes at `text` are all whole characters of code page 932 (as
// Cp932CharLength sees them).
bool IsCp932Text(const char* text, size_t size);

// The length of the longest start of the `length` bytes at `text` that ends at a character
// boundary: a text cut by bytes loses the first byte of a double-byte character that the
// cut split. Bytes that start no character count as one character each.
size_t WholeCharacterLength(const char* text, size_t length);

// Appends `text` (NUL-terminated) as UTF-8 to `out` for showing: each character of code
// page 932 decoded, each byte that starts none written as \xNN (also a lead byte whose pair
// is no character of the code page). Returns whether no byte had to be written so.
bool AppendAsUtf8(const char* text, std::string& out);
// The same into `buffer` of `size` bytes (at least 1), always terminated, cut at a whole
// UTF-8 character when it does not fit.
void CopyAsUtf8(const char* text, char* buffer, size_t size);

// Copies the UTF-8 text `utf8` into `buffer` of `size` bytes (at least 1), always terminated,
// cut at a whole character when it does not fit.
void CopyUtf8Whole(const char* utf8, char* buffer, size_t size);

// Whether the `size` bytes at `text` are UTF-8 (every sequence well formed, shortest form, no
// surrogate, nothing above U+10FFFF). `*longest` receives the length of the longest
// sequence (1 for ASCII only).
bool IsUtf8(const char* text, size_t size, size_t* longest);

// What becomes of a UTF-8 text made into code page 932.
enum class Cp932Encoding : int32_t { kOk, kNotUtf8, kNotInCodePage };
// Appends the code page 932 form of the `size` bytes of UTF-8 at `text` to `out`. A
// character counts as held by the code page only when its bytes read back as the same
// character: the look-alikes that one platform's converter maps (U+301C WAVE DASH to the
// FULLWIDTH TILDE's 0x8160, U+2212 MINUS SIGN, U+00A5 YEN SIGN to 0x5C) are refused on every
// platform. `out` is unchanged unless the result is kOk.
Cp932Encoding EncodeCp932(const char* text, size_t size, std::string& out);

}  // namespace zel

#endif  // ZELCFG_FRAME_CP932_TEXT_H_
