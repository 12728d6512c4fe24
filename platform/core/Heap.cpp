#include "platform/core/Heap.h"

#include <cstdlib>  // names the C library: __GLIBC__ is set by its headers, not by the compiler

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace vx {

void Heap::keepLargeBlocksApart() {
#ifdef __GLIBC__
    ::mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
#endif
}

void Heap::giveBackFreePages() {
#ifdef __GLIBC__
    ::malloc_trim(0);
#endif
}

}  // namespace vx
