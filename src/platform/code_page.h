// Conversion between code page 932 (Shift-JIS as Windows defines it, the encoding of the
// files and of the library's Japanese texts) and UTF-8, through the platform's own
// converter: iconv's CP932 module on POSIX systems, the system's code page 932 on Windows.
// Both are strict: nothing is replaced by a default character, and no character is mapped
// to a look-alike. What the two converters do differently (0x80, 0xA0 and 0xFD to 0xFF,
// which Windows maps to private characters; the look-alikes glibc takes in, such as U+301C
// for 0x8160) is refused by the callers in frame/cp932_text before or after asking.
#ifndef ZELCFG_PLATFORM_CODE_PAGE_H_
#define ZELCFG_PLATFORM_CODE_PAGE_H_

#include <cstddef>
#include <string>

namespace zel {
namespace platform {

// Appends the UTF-8 form of the `size` bytes of code page 932 at `in` to `out`. False (and
// `out` as it was) when a byte sequence among them is no character of the code page.
bool Cp932ToUtf8(const char* in, size_t size, std::string& out);
// Appends the code page 932 form of the `size` bytes of UTF-8 at `in` to `out`. False (and
// `out` as it was) when they are not UTF-8 or hold a character that the code page lacks.
bool Utf8ToCp932(const char* in, size_t size, std::string& out);

}  // namespace platform
}  // namespace zel

#endif  // ZELCFG_PLATFORM_CODE_PAGE_H_
