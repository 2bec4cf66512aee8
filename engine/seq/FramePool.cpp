#include "engine/seq/FramePool.h"

#include <new>

namespace engine::frame_pool {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

constexpr std::size_t kStep = 64;       // size classes of 64, 128, ... bytes
constexpr std::size_t kLargest = 2048;  // larger frames come from the heap each time

struct FreeBlock {
  FreeBlock* next;
};

// The free blocks of each class; the blocks stay reachable from here, so leak checkers see no leak.
FreeBlock* g_free[kLargest / kStep] = {};

bool Pooled(std::size_t size) {
  return kPooled && size > 0 && size <= kLargest;
}
std::size_t ClassOf(std::size_t size) {
  return (size + kStep - 1) / kStep - 1;
}

}  // namespace

void* Take(std::size_t size) {
  if (!Pooled(size)) return ::operator new(size);
  const std::size_t c = ClassOf(size);
  if (FreeBlock* block = g_free[c]) {
    g_free[c] = block->next;
    return block;
  }
  return ::operator new((c + 1) * kStep);
}

void Give(void* block, std::size_t size) noexcept {
  if (!block) return;
  if (!Pooled(size)) {
    ::operator delete(block);
    return;
  }
  const std::size_t c = ClassOf(size);
  auto* freed = static_cast<FreeBlock*>(block);
  freed->next = g_free[c];
  g_free[c] = freed;
}

}  // namespace engine::frame_pool
