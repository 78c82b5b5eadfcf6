// The character sets of the tool's output. The library's messages and the configuration
// files' texts are Shift-JIS bytes (code page 932); the user reads another character set
// (the locale's, a Windows console's code page), and JSON is UTF-8. Every text on its way
// out goes through one of the conversions here.
#ifndef ZELCFG_TOOL_TEXT_ENCODING_H_
#define ZELCFG_TOOL_TEXT_ENCODING_H_

#include <cstdio>
#include <cstring>
#include <string>

#include "zelcfg_toolkit/platform.h"

namespace zelcfg_tool {

// Settles the output character set once, before anything is written: `option` is the value
// of --encoding, empty or "auto" for the user's own (the locale's codeset; on Windows a
// console's or its code page). "sjis" keeps the library's bytes; any other value names a
// character set ("utf-8", "euc-jp", "cp437", ...). Throws ToolError for an unknown name.
// In the C locale (plain ASCII) the library's bytes are passed on as they are.
void ChooseOutputCharset(const std::string& option);

// Whether every byte of the text is ASCII (the same in every character set used here).
inline bool IsAsciiText(const char* text, size_t size) {
  unsigned char high = 0;
  for (size_t i = 0; i < size; ++i) high |= static_cast<unsigned char>(text[i]);
  return high < 0x80;
}

// Library bytes (Shift-JIS) as `stream` shows them.
std::string Shown(FILE* stream, const std::string& libraryText);
// A UTF-8 text (a view the tool composes) as `stream` shows it; where the library's bytes
// are passed on unconverted (the C locale, --encoding sjis), as Shift-JIS bytes too.
std::string ShownUtf8(FILE* stream, const std::string& utf8Text);
// A text of the user's (a file name from the command line) as `stream` shows it.
std::string ShownUserText(FILE* stream, const std::string& userText);

// Library bytes as UTF-8 (for JSON); bytes that start no Shift-JIS character become U+FFFD.
std::string Utf8FromLibrary(const std::string& libraryText);
// Appends to *out the library bytes (Shift-JIS) of the one character whose UTF-8 form is the
// `size` bytes at `utf8`. False, nothing appended, when Shift-JIS has no such character.
bool AppendLibraryChar(const char* utf8, size_t size, std::string* out);
// A text of the user's as UTF-8.
std::string Utf8FromUser(const std::string& userText);
// A text converted for `stream` (by Shown, ShownUtf8 or ShownUserText) as UTF-8 again: the
// inverse of ShownUtf8.
std::string Utf8FromShown(FILE* stream, const std::string& shownText);

// The terminal columns that library bytes take when shown, whatever the output character set.
size_t LibraryTextWidth(const std::string& libraryText);

// Writes text already converted for `stream` (by Shown or ShownUserText) to it.
void WriteShown(FILE* stream, const std::string& shownText);
// Writes a UTF-8 document (JSON, SARIF) to `stream` whatever the output character set: as
// its bytes, or on a Windows console as its characters.
void WriteUtf8Document(FILE* stream, const std::string& utf8Text);
// Lines for `stream` gathered and written in large pieces (WriteShown of whole lines): texts
// in plain ASCII are taken as they are, and the stream's character set is settled once, at
// the first text that is not. The stream's character set must not change while one lives.
class ShownLines {
 public:
  explicit ShownLines(FILE* stream);
  ShownLines(const ShownLines&) = delete;
  ShownLines& operator=(const ShownLines&) = delete;
  // Writes what is left (Finish).
  ~ShownLines();

  // The tool's own ASCII text, as it is.
  void Append(const char* text, size_t size) {
    if (size > text_.size() - used_) Grow(size);
    std::memcpy(&text_[used_], text, size);
    used_ += size;
  }
  void Append(const char* text) { Append(text, std::strlen(text)); }
  void Append(const std::string& text) { Append(text.data(), text.size()); }
  void Append(size_t count, char c) {
    if (count > text_.size() - used_) Grow(count);
    std::memset(&text_[used_], c, count);
    used_ += count;
  }
  // Library bytes (Shift-JIS), as Shown gives them.
  void AppendLibrary(const char* libraryText, size_t size) {
    if (IsAsciiText(libraryText, size)) Append(libraryText, size);
    else AppendConverted(libraryText, size);
  }
  void AppendLibrary(const char* libraryText) {
    AppendLibrary(libraryText, std::strlen(libraryText));
  }
  void AppendLibrary(const std::string& text) { AppendLibrary(text.data(), text.size()); }
  // Ends the line; what is gathered is written when it fills a buffer of standard output.
  void EndLine() {
    Append("\n", 1);
    if (used_ >= kWriteSize) Finish();
  }
  // Writes what is gathered.
  void Finish();
  // Leaves out what is gathered and not written yet.
  void Discard() { used_ = 0; }

 private:
  static constexpr size_t kWriteSize = platform::kOutputBufferSize;
  void Grow(size_t size);
  void AppendConverted(const char* libraryText, size_t size);

  FILE* stream_;
  bool charsetKnown_ = false;  // convertTo_ settled
  std::string convertTo_;      // empty: texts keep their bytes
  std::string writeCharset_;   // as WriteShown names it
  std::string text_;           // the first used_ bytes are gathered
  size_t used_ = 0;
};

// WriteShown of a printf format and its arguments, texts among them already converted.
void PrintfShown(FILE* stream, const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 2, 3)))
#endif
    ;

}  // namespace zelcfg_tool

#endif  // ZELCFG_TOOL_TEXT_ENCODING_H_
