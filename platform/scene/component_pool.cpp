#include "platform/scene/component_pool.h"

#include <new>

namespace engine {

void* SizeClassPool::allocate(std::size_t size) {
  const std::lock_guard guard(lock_);
  const std::size_t index = classOf(size);
  SizeClass& sizeClass = classes_[index];
  if (!sizeClass.free) carve(sizeClass, (index + 1) * kGrain);
  FreeChunk* taken = sizeClass.free;
  sizeClass.free = taken->next;
  return taken;
}

void SizeClassPool::release(void* memory, std::size_t size) {
  const std::lock_guard guard(lock_);
  push(classes_[classOf(size)], memory);
}

void SizeClassPool::push(SizeClass& sizeClass, void* memory) {
  sizeClass.free = new (memory) FreeChunk{sizeClass.free};
}

void SizeClassPool::carve(SizeClass& sizeClass, std::size_t chunk) {
  std::byte* block = sizeClass.blocks.emplace_back(new std::byte[kBlockBytes]).get();
  // Pushed back to front so the chunks are handed out in address order.
  for (std::size_t at = kBlockBytes / chunk; at-- > 0;) push(sizeClass, block + at * chunk);
}

namespace {

// The address checker watches each allocation on its own; pooled chunks would hide from it.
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

SizeClassPool& componentPool() {
  static SizeClassPool* const pool = new SizeClassPool;  // outlives any component in a static
  return *pool;
}

}  // namespace

void* allocateComponent(std::size_t size) {
  if (!kPooled || !SizeClassPool::holds(size)) return ::operator new(size);
  return componentPool().allocate(size);
}

void releaseComponent(void* memory, std::size_t size) {
  if (!memory) return;
  if (!kPooled || !SizeClassPool::holds(size)) {
    ::operator delete(memory, size);
    return;
  }
  componentPool().release(memory, size);
}

}  // namespace engine
