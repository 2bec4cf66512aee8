#pragma once
// Memory for sequence frames. A freed frame's block is kept for the next frame of its size class, so a
// sequence started during play (a twinkle, a pop, a fade) allocates nothing once one of its size has run.
// Single-threaded, like the frame loop that runs the sequences. Under AddressSanitizer every frame comes
// from the heap, so a frame used after its end is still caught.
#include <cstddef>

namespace engine::frame_pool {

void* Take(std::size_t size);
// `size` is the one given to Take.
void Give(void* block, std::size_t size) noexcept;

}  // namespace engine::frame_pool
