#include "ui/media/heap.h"

#include <cstdlib>  // defines __GLIBC__ where the C library is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace nuboteru {

void KeepLargeBlocksApart() {
#if defined(__GLIBC__)
    // Setting the limit also keeps glibc from moving it (and the trim
    // threshold that follows it) later.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

void ReleaseFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace nuboteru
