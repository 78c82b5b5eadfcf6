// Counts the heap use of the whole process (the library included): every malloc, calloc,
// realloc and operator new of the program goes through the counting replacements.
#ifndef ZELCFG_BENCH_HEAP_COUNTER_H_
#define ZELCFG_BENCH_HEAP_COUNTER_H_

#include <cstdint>

namespace zelbench {

struct HeapFigures {
  int64_t allocations;   // blocks allocated during the measurement
  int64_t peakBytes;     // highest live heap above the level at its start
  int64_t endBytes;      // live heap at its end above the level at its start
};

// Starts a measurement: counts from zero and takes the current live heap as its level.
void StartHeapMeasurement();
// The figures since StartHeapMeasurement.
HeapFigures StopHeapMeasurement();

}  // namespace zelbench

#endif  // ZELCFG_BENCH_HEAP_COUNTER_H_
