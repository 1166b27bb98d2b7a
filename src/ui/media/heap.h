// How the game keeps its footprint: the C library's heap holds on to memory
// freed in the middle of it, and a picture or a deck read leaves a lot
// freed. Both calls do nothing where the C library is not glibc.
#pragma once

namespace nuboteru {

// Gives blocks of 128 KB and more (rows, felts, the window's backing store, a
// deck's file read whole) pages of their own, handed back to the system when
// they are freed. Left to itself glibc raises that limit, and with it the
// free memory it keeps at the top of each thread's heap, to the largest
// block freed so far: once a deck of 11 MB was read, as much stayed in the
// worker's heap for good. Call once, before the application is made.
void KeepLargeBlocksApart();

// Gives the heap's free pages back to the system: reading a large deck
// leaves megabytes free in the allocator (of the worker's thread too), which
// would otherwise stay in the footprint after the deck was replaced. Call
// once the art before has been dropped.
void ReleaseFreedMemory();

}  // namespace nuboteru
