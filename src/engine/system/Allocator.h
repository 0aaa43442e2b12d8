// How the process's allocator keeps memory that has been freed.
#pragma once

namespace reelpath {

// By default each new thread may get a heap of its own, up to eight for each core, and each clip starts decoder
// threads, from whose heaps its pictures come. When a thread's heap has free memory at its top, malloc_trim does not
// give that back, so what the game holds once its clips have closed wanders by tens of MB with the threads' timing.
// From this call on, all threads share the one heap that can be trimmed whole; most small blocks still come from each
// thread's own cache, without a lock. Call it first in main, before any thread starts.
void ShareOneHeap();

}  // namespace reelpath
