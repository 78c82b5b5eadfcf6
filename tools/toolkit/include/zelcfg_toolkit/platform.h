// What the zelcfg tool does differently on Windows and elsewhere: the user's character set,
// conversions between character sets, terminals and writing to them. One source file per
// platform (posix.cpp, win32.cpp) implements it; the build picks one.
#ifndef ZELCFG_TOOL_PLATFORM_TOOL_PLATFORM_H_
#define ZELCFG_TOOL_PLATFORM_TOOL_PLATFORM_H_

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace zelcfg_tool {
namespace platform {

// Takes on the user's locale for character handling (on POSIX systems setlocale from the
// environment; the character type category alone when the whole locale is not installed).
// The system's messages follow it at once; the rest is loaded when the functions below
// that depend on it are first called.
void AdoptUserLocale();

// The character set the user reads on `stream`, as a name the conversions below take: on
// POSIX systems the locale's codeset ("UTF-8", "ANSI_X3.4-1968", ...); on Windows "UTF-8"
// for a console (written as wide characters) and "CP<n>" of the console's code page for a
// file or pipe (the system's ANSI code page when there is no console).
std::string UserCharset(FILE* stream);

// The character set of the command-line arguments (file names): the locale's codeset on
// POSIX systems; on Windows UTF-8 once TakeArguments has read them, else the ANSI code page.
std::string ArgumentCharset();

// The program's command-line arguments, the program's name first. On POSIX systems `argv`
// as it is. On Windows the wide arguments the system holds (each with * or ? expanded into
// the names that match when `expandWildcards`, as the runtime does), as UTF-8: a file name
// may hold any character the file system holds. From then on the library reads its paths as
// UTF-8 too (ZelUseUtf8Paths), and OpenFile takes them.
std::vector<std::string> TakeArguments(int argc, char** argv, bool expandWildcards);

// std::fopen of `path`, a text in ArgumentCharset: on Windows through the wide name.
FILE* OpenFile(const std::string& path, const char* mode);

// The file system's path of `path`, a text in ArgumentCharset (on Windows its wide form),
// and back: a path's text with '/' between its parts.
std::filesystem::path PathOf(const std::string& path);
std::string PathText(const std::filesystem::path& path);

// True when the charset name says plain ASCII (the C locale): texts are then passed on as
// bytes, unconverted.
bool IsAsciiCharset(const std::string& charset);

// Converts `text` from charset `from` to charset `to`. A character the target cannot hold
// becomes "?"; a byte sequence that is no character of `from` is taken over byte for byte
// when `to` is not UTF-8, else each of its bytes becomes U+FFFD. False when either charset
// is unknown (then `out` is `text`).
bool ConvertCharset(const std::string& from, const std::string& to, const std::string& text,
                    std::string* out);

// Converts `text` from charset `from` to charset `to` only when every character of it has a
// form in `to` (no "?" in place of one, no best-fit look-alike). False, with `out` left as
// it is, when one has none, when `text` is no valid `from` text or a charset is unknown.
bool ConvertCharsetExactly(const std::string& from, const std::string& to,
                           const std::string& text, std::string* out);

// The terminal columns of character `c` as the system's character tables give them; -1
// when they do not know it.
int CharWidth(char32_t c);

// True when `stream` is a terminal (a console on Windows).
bool IsTerminal(FILE* stream);

// True when WriteText writes `stream` as characters and so must know their charset (a
// Windows console); false when it passes the bytes on.
bool WritesCharacters(FILE* stream);

// Writes `text`, in charset `charset`, to `stream`: as it is, or on a Windows console as wide
// characters (where escape sequences for colour are switched on first).
void WriteText(FILE* stream, const char* text, size_t size, const std::string& charset);
inline void WriteText(FILE* stream, const std::string& text, const std::string& charset) {
  WriteText(stream, text.data(), text.size(), charset);
}

// A write to a pipe whose reader has gone (`| head -c1`) fails with an error, as any other
// failed write does, instead of ending the process by a signal (SIGPIPE on POSIX systems;
// Windows has none): the tool then says so, removes its temporaries and exits 2.
void TreatBrokenPipeAsWriteError();

// The size of standard output's buffer: the pieces in which output reaches the system.
constexpr size_t kOutputBufferSize = 64 * 1024;
// Gives standard output a buffer of kOutputBufferSize bytes, written when full, for files,
// pipes, NUL and (Windows) consoles alike; a POSIX terminal keeps its line buffering. Called
// before anything is written.
void BufferStandardOutput();

// Standard input in binary mode (no CR LF translation).
void SetStdinBinary();
// Standard output in binary mode (no LF to CR LF translation), for the rest of the process.
void SetStdoutBinary();

}  // namespace platform
}  // namespace zelcfg_tool

#endif  // ZELCFG_TOOL_PLATFORM_TOOL_PLATFORM_H_
