// Watches malloc and free, the library's and operator new's included, in a program that links heap_probe.cpp.

#ifndef PACEWELL_TESTS_HEAP_PROBE_H
#define PACEWELL_TESTS_HEAP_PROBE_H

struct HeapProbe {
  long allocations = 0;
  long releases = 0;
  bool failNextMalloc = false;
};

// This thread's counts. Assign {} to start afresh.
extern thread_local HeapProbe heapProbe;

#endif  // PACEWELL_TESTS_HEAP_PROBE_H
