#include "engine/system/Allocator.h"

#include <malloc.h>

namespace reelpath {

void ShareOneHeap() {
    // A sanitizer's allocator ignores this, and then nothing changes.
    mallopt(M_ARENA_MAX, 1);
}

}  // namespace reelpath
