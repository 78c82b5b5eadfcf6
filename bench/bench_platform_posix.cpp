// The system part of the ratio program on POSIX systems.
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "bench_platform.h"

namespace zelbench {

namespace {

double Seconds(clockid_t clock) {
  struct timespec now = {};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Flushes the folder of `path` after a rename in it, as Save does, so that the move itself
// is on the disk: the floor then has the same durability as the work it stands beside.
void SyncFolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

}  // namespace

double WallSeconds() { return Seconds(CLOCK_MONOTONIC); }
double ThreadCpuSeconds() { return Seconds(CLOCK_THREAD_CPUTIME_ID); }
bool CpuClockIsFine() { return true; }

int64_t PageFaults() {
  struct rusage usage = {};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<int64_t>(usage.ru_minflt + usage.ru_majflt);
}

intptr_t OpenRaw(const char* path) { return open(path, O_RDONLY); }

long ReadRaw(intptr_t file, char* buf, size_t size) {
  return static_cast<long>(read(static_cast<int>(file), buf, size));
}

void CloseRaw(intptr_t file) { close(static_cast<int>(file)); }

bool ReplaceWithBytes(const std::string& path, const std::string& bytes) {
  const std::string temp = path + ".tmp";
  const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return false;
  bool ok = write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
  ok = fsync(fd) == 0 && ok;
  ok = close(fd) == 0 && ok;
  if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) return false;
  SyncFolderOf(path);
  return true;
}

std::string MakeScratchFolder() {
  char templ[] = "/tmp/zelcfg-ratios-XXXXXX";
  return mkdtemp(templ) != nullptr ? std::string(templ) : std::string();
}

void RemoveFolder(const std::string& path) { rmdir(path.c_str()); }

const char* SystemName() { return "Linux"; }

}  // namespace zelbench
