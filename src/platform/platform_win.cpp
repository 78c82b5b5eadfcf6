// Windows side of the platform layer: the system's pointer probes, language, clock, computer
// name and error texts.
#ifdef _WIN32

#include "platform/platform.h"

#include <windows.h>

#include <cstdlib>
#include <cstring>

namespace zel {
namespace platform {

namespace {

// The function that gives back the blocks of each kind (null: std::free), set by the first
// ReleaseAtThreadEnd of the kind; the slot's callback, fixed when the slot is made, asks it.
ReleaseFn g_releases[kThreadBlockCount];

template <int kWhich>
void WINAPI ReleaseThreadBlock(void* block) {
  const ReleaseFn release = g_releases[kWhich];
  if (release != nullptr) {
    release(block);
  } else {
    std::free(block);
  }
}
constexpr PFLS_CALLBACK_FUNCTION kReleaseCallbacks[kThreadBlockCount] = {
    ReleaseThreadBlock<0>, ReleaseThreadBlock<1>, ReleaseThreadBlock<2>, ReleaseThreadBlock<3>};

// A fiber-local slot whose callback the system runs when a thread ends, in the DLL as in a
// program (a thread_local destructor does not run at thread end in the DLL). The slot is
// given back when the library is unloaded or the program ends, so that no callback is left
// pointing into unloaded code; the system then frees the blocks of the threads still there.
class ThreadEndSlot {
 public:
  explicit ThreadEndSlot(PFLS_CALLBACK_FUNCTION callback) : m_index(FlsAlloc(callback)) {}
  ~ThreadEndSlot() {
    if (m_index != FLS_OUT_OF_INDEXES) FlsFree(m_index);
  }
  void Set(void* block) {
    if (m_index != FLS_OUT_OF_INDEXES) FlsSetValue(m_index, block);
  }

 private:
  DWORD m_index;
};

ThreadEndSlot& TheThreadEndSlot(ThreadBlock which) {
  static_assert(kThreadBlockCount == 4, "a callback for every kind of block");
  static ThreadEndSlot slots[kThreadBlockCount] = {
      ThreadEndSlot(kReleaseCallbacks[0]), ThreadEndSlot(kReleaseCallbacks[1]),
      ThreadEndSlot(kReleaseCallbacks[2]), ThreadEndSlot(kReleaseCallbacks[3])};
  return slots[which];
}

}  // namespace

void FreeAtThreadEnd(ThreadBlock which, void* block) { TheThreadEndSlot(which).Set(block); }

void ReleaseAtThreadEnd(ThreadBlock which, void* object, ReleaseFn release) {
  g_releases[which] = release;
  TheThreadEndSlot(which).Set(object);
}

bool IsThreadEnding() { return false; }

bool IsReadableString(const char* text) {
  // The probe walks the string up to its terminator; the limit is the largest size it takes.
  return text != nullptr && !IsBadStringPtrA(text, static_cast<UINT_PTR>(-1));
}

bool IsReadable(const void* p, size_t size) {
  return p != nullptr && !IsBadReadPtr(p, size);
}

bool IsWritable(void* p, size_t size) {
  return p != nullptr && !IsBadWritePtr(p, size);
}

bool IsCode(const void* p) {
  if (p == nullptr) return false;
  MEMORY_BASIC_INFORMATION page;
  if (VirtualQuery(p, &page, sizeof page) != sizeof page || page.State != MEM_COMMIT) return false;
  constexpr DWORD kExecutable =
      PAGE_EXECUTE | PAGE_EXECUTE_READ | PAGE_EXECUTE_READWRITE | PAGE_EXECUTE_WRITECOPY;
  return (page.Protect & kExecutable) != 0 && (page.Protect & PAGE_GUARD) == 0;
}

const char* FindByte(const char* p, char c, size_t n) {
  constexpr uint64_t kOnes = 0x0101010101010101ull;
  constexpr uint64_t kHighs = 0x8080808080808080ull;
  const uint64_t pattern = kOnes * static_cast<unsigned char>(c);
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    uint64_t w;
    std::memcpy(&w, p + i, sizeof w);
    const uint64_t x = w ^ pattern;
    // Nonzero exactly when some byte of x is zero, that is, some byte of w is c.
    if (((x - kOnes) & ~x & kHighs) != 0) break;
  }
  for (; i < n; ++i) {
    if (p[i] == c) return p + i;
  }
  return nullptr;
}

uint16_t UserDefaultLangId() { return GetUserDefaultLangID(); }

void LocalTime(SYSTEMTIME* out) {
  if (out != nullptr) GetLocalTime(out);
}

bool ComputerName(char* buf, uint32_t size) {
  if (buf == nullptr || size == 0) return false;
  DWORD len = size;
  if (!GetComputerNameA(buf, &len)) {
    buf[0] = '\0';
    return false;
  }
  return true;
}

unsigned long CurrentProcessId() { return GetCurrentProcessId(); }

uint32_t LastErrorCode() { return GetLastError(); }

bool SystemErrorText(uint32_t code, char* buf, size_t size) {
  if (buf == nullptr || size == 0) return false;
  buf[0] = '\0';
  char* text = nullptr;
  DWORD len = FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                 FORMAT_MESSAGE_IGNORE_INSERTS,
                             nullptr, code, MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT),
                             reinterpret_cast<char*>(&text), 0, nullptr);
  if (len == 0 || text == nullptr) return false;
  // The system text already ends with CR LF; keep it as given, cut to the buffer.
  std::strncpy(buf, text, size - 1);
  buf[size - 1] = '\0';
  LocalFree(text);
  return true;
}

}  // namespace platform
}  // namespace zel

#endif  // _WIN32
