#include "base/Heap.h"

#include <malloc.h>

namespace tessaroon {

void keepFreedMemory() {
    constexpr int megabyte = 1 << 20;
    mallopt(M_TRIM_THRESHOLD, 64 * megabyte);
    mallopt(M_ARENA_MAX, 1);  // Or each thread that helps with a load keeps a heap of its own.
    mallopt(M_MMAP_THRESHOLD, 4 * megabyte);
}

void returnFreedMemory() {
    malloc_trim(0);
}

}  // namespace tessaroon
