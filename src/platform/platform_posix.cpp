// The platform layer on systems other than Windows: no pointer probes (null and size tests
// only), the language from the locale variables, the clock, host name and errno texts.
#ifndef _WIN32

#include "platform/platform.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>

extern char** environ;  // the process environment, as getenv reads it

namespace zel {
namespace platform {

namespace {

constexpr uint16_t kLangJapanese = 0x0411;
constexpr uint16_t kLangEnglishUs = 0x0409;

// The locale name that decides the message language: the first of LC_ALL, LC_MESSAGES and
// LANG that is set and not empty, as the C library itself resolves LC_MESSAGES. It is read
// for every message, so the environment is walked once for all three names (getenv would
// walk it once per name); as with getenv, the first entry of a name counts.
const char* MessageLocaleName() {
  struct Variable {
    const char* prefix;  // the name and "="
    size_t length;
  };
  static const Variable kVariables[] = {{"LC_ALL=", 7}, {"LC_MESSAGES=", 12}, {"LANG=", 5}};
  constexpr size_t kCount = sizeof kVariables / sizeof kVariables[0];
  const char* values[kCount] = {};
  for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
    const char* text = *entry;
    if (text[0] != 'L') continue;  // all three names start so
    for (size_t i = 0; i < kCount; ++i) {
      if (values[i] == nullptr &&
          std::strncmp(text, kVariables[i].prefix, kVariables[i].length) == 0) {
        values[i] = text + kVariables[i].length;
        break;
      }
    }
  }
  for (const char* value : values) {
    if (value != nullptr && value[0] != '\0') return value;
  }
  return nullptr;
}

// True when the locale's language part (before "_", "." or "@") is "ja".
bool IsJapaneseLocale(const char* locale) {
  if (locale == nullptr) return false;
  size_t len = std::strcspn(locale, "_.@");
  return len == 2 && locale[0] == 'j' && locale[1] == 'a';
}

// The blocks of FreeAtThreadEnd and ReleaseAtThreadEnd, with the function that gives each
// back (null: std::free); the destructor runs when the thread ends.
struct ThreadEndBlocks {
  void* blocks[kThreadBlockCount];
  ReleaseFn releases[kThreadBlockCount];
  bool ended;
  ~ThreadEndBlocks() {
    for (int i = 0; i < kThreadBlockCount; ++i) {
      if (blocks[i] == nullptr) continue;
      if (releases[i] != nullptr) {
        releases[i](blocks[i]);
      } else {
        std::free(blocks[i]);
      }
      blocks[i] = nullptr;
    }
    ended = true;
  }
};
thread_local ThreadEndBlocks t_threadEndBlocks;

}  // namespace

void FreeAtThreadEnd(ThreadBlock which, void* block) { ReleaseAtThreadEnd(which, block, nullptr); }

void ReleaseAtThreadEnd(ThreadBlock which, void* object, ReleaseFn release) {
  t_threadEndBlocks.blocks[which] = object;
  t_threadEndBlocks.releases[which] = release;
}

bool IsThreadEnding() { return t_threadEndBlocks.ended; }

bool IsReadableString(const char* text) { return text != nullptr; }

bool IsReadable(const void* p, size_t size) {
  (void)size;
  return p != nullptr;
}

bool IsCode(const void* p) { return p != nullptr; }

bool IsWritable(void* p, size_t size) {
  (void)size;
  return p != nullptr;
}

const char* FindByte(const char* p, char c, size_t n) {
  return static_cast<const char*>(std::memchr(p, c, n));
}

uint16_t UserDefaultLangId() {
  return IsJapaneseLocale(MessageLocaleName()) ? kLangJapanese : kLangEnglishUs;
}

void LocalTime(SYSTEMTIME* out) {
  if (out == nullptr) return;
  struct timespec now = {};
  clock_gettime(CLOCK_REALTIME, &now);
  time_t seconds = now.tv_sec;
  struct tm local = {};
  localtime_r(&seconds, &local);
  out->wYear = static_cast<uint16_t>(local.tm_year + 1900);
  out->wMonth = static_cast<uint16_t>(local.tm_mon + 1);
  out->wDayOfWeek = static_cast<uint16_t>(local.tm_wday);
  out->wDay = static_cast<uint16_t>(local.tm_mday);
  out->wHour = static_cast<uint16_t>(local.tm_hour);
  out->wMinute = static_cast<uint16_t>(local.tm_min);
  out->wSecond = static_cast<uint16_t>(local.tm_sec > 59 ? 59 : local.tm_sec);
  out->wMilliseconds = static_cast<uint16_t>(now.tv_nsec / 1000000);
}

bool ComputerName(char* buf, uint32_t size) {
  if (buf == nullptr || size == 0) return false;
  if (gethostname(buf, size) != 0) {
    buf[0] = '\0';
    return false;
  }
  buf[size - 1] = '\0';  // gethostname need not terminate a cut name
  return true;
}

unsigned long CurrentProcessId() { return static_cast<unsigned long>(getpid()); }

uint32_t LastErrorCode() { return static_cast<uint32_t>(errno); }

bool SystemErrorText(uint32_t code, char* buf, size_t size) {
  if (buf == nullptr || size == 0) return false;
  buf[0] = '\0';
  const char* text = std::strerror(static_cast<int>(code));
  if (text == nullptr) return false;
  // Like the Windows text, the line ends with a line break; cut to the buffer.
  std::snprintf(buf, size, "%s\n", text);
  return true;
}

}  // namespace platform
}  // namespace zel

#endif  // !_WIN32
