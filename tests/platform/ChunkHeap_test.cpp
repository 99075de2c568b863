// The storage of strings and container records: blocks come aligned from chunks that go back to
// the system when the last reference into them goes.

#include "platform/base/ChunkHeap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <new>
#include <vector>

namespace {

std::uintptr_t addressOf(const void* block) {
  return reinterpret_cast<std::uintptr_t>(block);
}

TEST(ChunkHeap, ChunksGoBackWithTheirLastReference) {
  const std::size_t before = ChunkHeap::chunksInUse();
  std::vector<void*> blocks;
  // Enough small blocks to fill several chunks, small and large.
  for (std::size_t made = 0; made < 3 * ChunkHeap::largeChunk; made += 1000) {
    blocks.push_back(ChunkHeap::allocate(1000));
    std::memset(blocks.back(), 0x5A, 1000);
  }
  EXPECT_GT(ChunkHeap::chunksInUse(), before + 2);
  ChunkHeap::retain(static_cast<char*>(blocks.front()) + 10);  // a part of the first
  for (void* block : blocks) {
    ChunkHeap::release(block);
  }
  EXPECT_GT(ChunkHeap::chunksInUse(), before);  // the part keeps its chunk
  EXPECT_EQ(static_cast<unsigned char*>(blocks.front())[999], 0x5A);
  ChunkHeap::release(static_cast<char*>(blocks.front()) + 10);
  // At most the chunk that hands out blocks stays, started afresh.
  EXPECT_LE(ChunkHeap::chunksInUse(), before + 1);
}

TEST(ChunkHeap, ABlockLargerThanASmallChunkHasAMappingOfItsOwn) {
  const std::size_t before = ChunkHeap::chunksInUse();
  void* big = ChunkHeap::allocate(3 * ChunkHeap::largeChunk);
  std::memset(big, 1, 3 * ChunkHeap::largeChunk);
  EXPECT_EQ(ChunkHeap::chunksInUse(), before + 1);
  ChunkHeap::release(big);
  EXPECT_EQ(ChunkHeap::chunksInUse(), before);
}

TEST(ChunkHeap, BlocksHaveTheirAlignmentAndAnAddressBelowTheLimit) {
  for (std::size_t alignment : {1u, 2u, 8u, 16u, 64u}) {
    void* odd = ChunkHeap::allocate(3, 1);
    void* block = ChunkHeap::allocate(40, alignment);
    EXPECT_EQ(addressOf(block) % alignment, 0u) << alignment;
    EXPECT_LT(addressOf(block) + 40, ChunkHeap::addressLimit);
    EXPECT_NE(block, odd);
    ChunkHeap::release(odd);
    ChunkHeap::release(block);
  }
}

TEST(ChunkHeap, RefusesWhatCannotBeHad) {
  EXPECT_THROW(ChunkHeap::allocate(SIZE_MAX / 2), std::bad_alloc);
  EXPECT_THROW(ChunkHeap::allocate(8, 3), std::bad_alloc);
  EXPECT_THROW(ChunkHeap::allocate(8, 128), std::bad_alloc);
  ChunkHeap::release(nullptr);
}

}  // namespace
