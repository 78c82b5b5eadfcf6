// Shared helpers of the fuzz targets: the loaders read files by path, so each input is
// written to an in-memory file first; invariants that fail abort with a message so that the
// fuzzer keeps the input as a crash.
#ifndef ZELCFG_FUZZ_FUZZ_SUPPORT_H_
#define ZELCFG_FUZZ_FUZZ_SUPPORT_H_

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "zelcfg.h"

namespace zelfuzz {

// Stops the run with a message; the fuzzer records the input that led here.
[[noreturn]] inline void Fail(const char* what, const char* file, int line) {
  fprintf(stderr, "%s:%d: invariant broken: %s\n", file, line, what);
  fflush(stderr);
  abort();
}

#define ZELFUZZ_CHECK(cond) \
  do { \
    if (!(cond)) ::zelfuzz::Fail(#cond, __FILE__, __LINE__); \
  } while (0)

// An in-memory file with a path (/proc/self/fd/N) that fopen can open, rewritten with every
// input. Nothing touches the disk, and each fopen starts reading at offset 0.
class InputFile {
 public:
  InputFile() {
    fd_ = memfd_create("zelcfg-fuzz-input", 0);
    if (fd_ < 0) Fail("memfd_create", __FILE__, __LINE__);
    snprintf(path_, sizeof path_, "/proc/self/fd/%d", fd_);
  }
  // Replaces the contents by `data` and returns the path.
  const char* Write(const uint8_t* data, size_t size) {
    if (ftruncate(fd_, 0) != 0) Fail("ftruncate", __FILE__, __LINE__);
    size_t done = 0;
    while (done < size) {
      const ssize_t n = pwrite(fd_, data + done, size - done, static_cast<off_t>(done));
      if (n <= 0) Fail("pwrite", __FILE__, __LINE__);
      done += static_cast<size_t>(n);
    }
    return path_;
  }
  const char* Path() const { return path_; }

 private:
  int fd_;
  char path_[64];
};

// A stream that swallows what is written to it (the dumps and reports are exercised for
// their memory safety only).
inline FILE* NullSink() {
  static FILE* sink = fopen("/dev/null", "w");
  return sink;
}

// A file the targets save to: in the RAM disk when there is one, unique per process, and
// removed when the process ends.
class ScratchFile {
 public:
  explicit ScratchFile(const char* name) {
    const char* dir = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    path_ = std::string(dir) + "/zelcfg-fuzz-" + std::to_string(getpid()) + "-" + name;
  }
  ~ScratchFile() { unlink(path_.c_str()); }
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;
  const char* Path() const { return path_.c_str(); }

 private:
  std::string path_;
};

// Whether the `size` bytes at `a` and `b` are the same.
inline bool SameBytes(const void* a, const void* b, size_t size) {
  return memcmp(a, b, size) == 0;
}

// Whether a stored text cannot come back unchanged from a saved file, as the file format
// has it: a text that was cut to its field width just after a blank or tab ends with it, and
// the reader trims fields, so the blank is lost when the file is read again; and a CR at the
// end of a line is taken as part of its line end.
inline bool ChangesWhenReadBack(const char* text) {
  const size_t length = strlen(text);
  if (length == 0) return false;
  const char last = text[length - 1];
  return last == ' ' || last == '\t' || last == '\r';
}

// The same for every text of a target station record.
template <typename Station>
bool StationChangesWhenReadBack(const Station& stn) {
  return ChangesWhenReadBack(stn.m_szStnType) || ChangesWhenReadBack(stn.m_szStnName) ||
         ChangesWhenReadBack(stn.m_szEtherHostName) ||
         ChangesWhenReadBack(stn.m_szEtherIpAddress) ||
         ChangesWhenReadBack(stn.m_szXnetHostName) ||
         ChangesWhenReadBack(stn.m_szXnetIpAddress);
}

// Whether a save and a load of the configuration in `path` lose something by design: the
// documented losses of Save are the ones a check warns of as it reads the file (an element
// Save does not write back, a unit a save and a load do not give back), so exactly those
// inputs are left out of the round trips. A loss that no warning names is a new fault.
template <typename FileClass>
bool SaveLosesByDesign(const char* path) {
  bool loses = false;
  FileClass checked;
  checked.ExamineFaults(
      path,
      [](const ZELFAULT* fault, void* context) {
        if (fault->lSeverity == ZEL_SEVERITY_WARNING &&
            (fault->lCode == ZEL_WARN_NOT_SAVED || fault->lCode == ZEL_WARN_UNIT_NOT_KEPT)) {
          *static_cast<bool*>(context) = true;
        }
      },
      &loses);
  return loses;
}

}  // namespace zelfuzz

#endif  // ZELCFG_FUZZ_FUZZ_SUPPORT_H_
