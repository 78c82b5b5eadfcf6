// The private committed bytes of the process (Wine reports them as PagefileUsage too).
#include "threads/process_memory.h"

#include <windows.h>
#include <psapi.h>

namespace threads_test {

size_t ProcessMemoryBytes() {
  PROCESS_MEMORY_COUNTERS counters = {};
  counters.cb = sizeof counters;
  if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)) return 0;
  return counters.PagefileUsage;
}

}  // namespace threads_test
