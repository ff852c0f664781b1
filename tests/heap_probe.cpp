#include "heap_probe.h"

#include <cstddef>

thread_local HeapProbe heapProbe;

// A program's own malloc and free take the place of glibc's in every library that it loads.
extern "C" {

// NOLINTBEGIN(bugprone-reserved-identifier): glibc's names for the real ones
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void __libc_free(void* block);
// NOLINTEND(bugprone-reserved-identifier)

void* malloc(std::size_t size) {
  if (heapProbe.failNextMalloc) {
    heapProbe.failNextMalloc = false;
    return nullptr;
  }
  ++heapProbe.allocations;
  return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) {
  ++heapProbe.allocations;
  return __libc_calloc(count, size);
}

void free(void* block) {
  if (block != nullptr) {
    ++heapProbe.releases;
  }
  __libc_free(block);
}

}  // extern "C"
