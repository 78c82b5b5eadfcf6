// The system part of the ratio program on Windows (and under Wine).
#include <windows.h>
#include <psapi.h>

#include <cstdio>
#include <cstring>

#include "bench_platform.h"

namespace zelbench {

namespace {

double Frequency() {
  LARGE_INTEGER f;
  QueryPerformanceFrequency(&f);
  return static_cast<double>(f.QuadPart);
}

}  // namespace

double WallSeconds() {
  // The counter's rate is fixed while the system runs, so it is queried once, on the first call.
  // At 10,000,000 counts a second, a counter of 25,000,000 gives 2.5 seconds.
  static const double frequency = Frequency();
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return static_cast<double>(now.QuadPart) / frequency;
}

// Adds kernel and user time, both in units of 100 ns, hence the factor 1e-7. Gives 0 when the
// times cannot be had.
double ThreadCpuSeconds() {
  FILETIME created, exited, kernel, user;
  if (!GetThreadTimes(GetCurrentThread(), &created, &exited, &kernel, &user)) return 0;
  const auto ticks = [](const FILETIME& t) {
    // Widened before the shift, since a DWORD has only 32 bits: high 1 and low 0 make 4294967296
    // ticks, about 429.5 seconds.
    return (static_cast<unsigned long long>(t.dwHighDateTime) << 32) | t.dwLowDateTime;
  };
  return static_cast<double>(ticks(kernel) + ticks(user)) * 1e-7;
}

// The thread times advance in scheduler ticks: too coarse for runs of a few milliseconds.
bool CpuClockIsFine() { return false; }

int64_t PageFaults() {
  PROCESS_MEMORY_COUNTERS counters = {};
  counters.cb = sizeof counters;
  if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)) return -1;
  // A running process has taken page faults; a count of none means the system keeps none
  // (Wine does not).
  if (counters.PageFaultCount == 0) return -1;
  return static_cast<int64_t>(counters.PageFaultCount);
}

intptr_t OpenRaw(const char* path) {
  HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  return file == INVALID_HANDLE_VALUE ? -1 : reinterpret_cast<intptr_t>(file);
}

// ReadFile succeeds with a count of 0 at the end of the file, which keeps the end apart from an
// error (-1).
long ReadRaw(intptr_t file, char* buf, size_t size) {
  DWORD got = 0;
  if (!ReadFile(reinterpret_cast<HANDLE>(file), buf, static_cast<DWORD>(size), &got, nullptr))
    return -1;
  return static_cast<long>(got);
}

void CloseRaw(intptr_t file) { CloseHandle(reinterpret_cast<HANDLE>(file)); }

bool ReplaceWithBytes(const std::string& path, const std::string& bytes) {
  const std::string temp = path + ".tmp";
  HANDLE file = CreateFileA(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  // The count passed is 32 bits wide, so for 4 GiB + 10 bytes only 10 are written and the
  // comparison with the full size gives false.
  bool ok = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written,
                      nullptr) != 0 &&
            written == bytes.size();
  // Flush and close stand left of && so that they run even after a failed write. The handle,
  // opened without sharing, must be closed before the move can rename the file.
  ok = FlushFileBuffers(file) != 0 && ok;
  ok = CloseHandle(file) != 0 && ok;
  return ok && MoveFileExA(temp.c_str(), path.c_str(),
                           MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

std::string MakeScratchFolder() {
  char base[MAX_PATH];
  const DWORD n = GetTempPathA(sizeof base, base);
  // A result of at least the buffer size is the length needed, with base not filled.
  if (n == 0 || n >= sizeof base) return std::string();
  for (unsigned attempt = 0; attempt < 100; ++attempt) {
    char name[MAX_PATH + 64];
    std::snprintf(name, sizeof name, "%szelcfg-ratios-%lu-%u", base, GetCurrentProcessId(),
                  attempt);
    // Fails for a name that exists, so success means a new, empty folder; the next attempt number
    // steps past leftovers of an equal process id.
    if (CreateDirectoryA(name, nullptr)) return name;
  }
  return std::string();
}

// Fails on a folder that still holds files, so these must be removed first.
void RemoveFolder(const std::string& path) { RemoveDirectoryA(path.c_str()); }

const char* SystemName() { return "Windows"; }

}  // namespace zelbench
