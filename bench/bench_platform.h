// What the ratio program needs from the system it runs on: its clocks, its page fault count,
// the raw file reading and the safe replacement that serve as floors, and a scratch folder.
// One implementation per system (bench_platform_posix.cpp, bench_platform_win.cpp).
#ifndef ZELCFG_BENCH_BENCH_PLATFORM_H_
#define ZELCFG_BENCH_BENCH_PLATFORM_H_

#include <cstddef>
#include <cstdint>
#include <string>

namespace zelbench {

// Seconds of a steady wall clock (QueryPerformanceCounter on Windows).
double WallSeconds();
// Seconds of CPU time of the calling thread.
double ThreadCpuSeconds();
// Whether ThreadCpuSeconds is fine enough to time single runs of a few milliseconds.
bool CpuClockIsFine();
// Page faults of the process so far (soft ones included), or -1 when the system counts none.
int64_t PageFaults();
// The system's own unbuffered reading of a file (read, ReadFile), below the C library's
// streams: a handle, or -1 when the file cannot be opened; then blocks of up to `size` bytes
// (the count read, 0 at the end, negative after an error); then the handle closed.
intptr_t OpenRaw(const char* path);
long ReadRaw(intptr_t file, char* buf, size_t size);
void CloseRaw(intptr_t file);
// Replaces `path` with `bytes` the safe way Save does: a temporary file beside it, written
// with the system's own calls, synced to the disk, then moved over the target, and the move
// made durable as well (the folder synced on POSIX systems, a write-through move on Windows).
bool ReplaceWithBytes(const std::string& path, const std::string& bytes);
// A new empty folder for the files of one run, or "" when none can be made.
std::string MakeScratchFolder();
// Removes an empty folder.
void RemoveFolder(const std::string& path);
// The name of the system, for the tables: "Linux" or "Windows".
const char* SystemName();

}  // namespace zelbench

#endif  // ZELCFG_BENCH_BENCH_PLATFORM_H_
