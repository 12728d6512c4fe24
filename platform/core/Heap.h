#pragma once

namespace vx {

// How the process's allocator holds memory it no longer uses. Both calls do nothing where the C
// library has no such controls (the browser build).
class Heap {
public:
    // Blocks from kLargeBlockBytes up (pictures, sound, the GL driver's textures and buffers) each
    // get a mapping of their own, handed back to the system when freed. By default the C library
    // raises that limit to the largest block freed so far, after which every picture and clip of a
    // scene lands in the shared heap, whose free holes stay counted in the process's memory.
    static void keepLargeBlocksApart();
    // Hands the free pages of every heap back to the system: the scratch of a thread's drawing, a
    // scene's art once its successor is up.
    static void giveBackFreePages();

    static constexpr int kLargeBlockBytes = 256 * 1024;
};

}  // namespace vx
