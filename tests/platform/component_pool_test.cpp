/*
 * Takes chunks of several sizes from the pool, fills them and gives them back, to show that they
 * stay apart, aligned and reusable.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/scene/component_pool.h"

namespace {

using engine::SizeClassPool;

// Fills every chunk with its own byte, so any two chunks that overlap show it.
TEST(SizeClassPool, ChunksNeverOverlapStayAlignedAndComeBackForReuse) {
  for (const std::size_t size : {1u, 16u, 17u, 48u, 1000u, 1024u}) {
    SizeClassPool pool;
    const std::size_t count = 3 * SizeClassPool::kBlockBytes / size + 5;  // several blocks
    std::vector<unsigned char*> chunks;
    for (std::size_t i = 0; i < count; ++i) {
      auto* chunk = static_cast<unsigned char*>(pool.allocate(size));
      ASSERT_EQ(reinterpret_cast<std::uintptr_t>(chunk) % SizeClassPool::kGrain, 0u) << size;
      // The remainder keeps the value within one byte; neighbouring chunks always get different
      // values.
      std::memset(chunk, static_cast<int>(i % 251), size);
      chunks.push_back(chunk);
    }
    for (std::size_t i = 0; i < count; ++i)
      for (std::size_t at = 0; at < size; ++at)
        ASSERT_EQ(chunks[i][at], i % 251) << "chunk " << i << " of size " << size;
    // Sizes round up to a multiple of 16: for 17 the step is (17 + 15) / 16 * 16 = 32.
    EXPECT_EQ(chunks[1] - chunks[0], static_cast<std::ptrdiff_t>((size + 15) / 16 * 16))
        << "a fresh block is handed out in address order";
    pool.release(chunks[7], size);
    // The chunk released last is handed out first. Chunk 7 is then in use again, so the loop below
    // releases each chunk once.
    EXPECT_EQ(pool.allocate(size), chunks[7]);
    for (unsigned char* chunk : chunks) pool.release(chunk, size);
  }
}

}  // namespace
