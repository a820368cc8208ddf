#include "base/Heap.h"

namespace tessaroon {

// The browser's memory only ever grows, and its allocator keeps what is freed for the next call.

void keepFreedMemory() {}

void returnFreedMemory() {}

}  // namespace tessaroon
