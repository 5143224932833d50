#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

// Memory for small objects, carved by size class from large blocks and reused through free
// lists. Components come from one, kept apart from everything else, so the runtime's walk over
// a big scene's components reads a few dense pages instead of thousands of scattered ones.
class SizeClassPool {
 public:
  static constexpr std::size_t kGrain = alignof(std::max_align_t);
  static constexpr std::size_t kLargest = 1024;
  static constexpr std::size_t kBlockBytes = 64 * 1024;

  static bool holds(std::size_t size) { return size > 0 && size <= kLargest; }
  // Both take a size the pool holds; release takes the size the memory was allocated with.
  void* allocate(std::size_t size);
  void release(void* memory, std::size_t size);

 private:
  struct FreeChunk {
    FreeChunk* next;
  };
  struct SizeClass {
    FreeChunk* free = nullptr;
    std::vector<std::unique_ptr<std::byte[]>> blocks;
  };
  static std::size_t classOf(std::size_t size) { return (size + kGrain - 1) / kGrain - 1; }
  static void push(SizeClass& sizeClass, void* memory);
  static void carve(SizeClass& sizeClass, std::size_t chunk);

  std::mutex lock_;
  std::array<SizeClass, kLargest / kGrain> classes_;
};

void* allocateComponent(std::size_t size);
void releaseComponent(void* memory, std::size_t size);

}  // namespace engine
