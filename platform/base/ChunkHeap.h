#pragma once

#include <cstddef>
#include <cstdint>
#include <new>

// Storage for the class library's strings and container records. Blocks are carved one after
// another from chunks whose pages are made present in one go when the chunk is mapped: touching
// fresh pages one by one costs far more than the work a call log does in them. The first chunks
// are small (the texts of the meter need little); once the heap grows, chunks are large and ask
// for huge pages. A block larger than a quarter of a small chunk has a mapping of its own.
//
// A chunk counts the references into it rather than its blocks: allocate gives one, retain adds
// one for any address inside a block (a string shared by a copy or a part), release takes one.
// When the last goes, the chunk goes back to the system; the chunk that hands out blocks starts
// afresh instead. So blocks are not reused one by one, which suits objects that come and go in
// groups (the rows of a view, the texts of one step). For the one message thread.
class ChunkHeap {
 public:
  static constexpr std::size_t smallChunk = 256 * 1024;
  static constexpr std::size_t largeChunk = 2 * 1024 * 1024;
  // Chunks in use before the heap takes large ones.
  static constexpr std::size_t smallChunksFirst = 4;
  // Every address the heap hands out lies below this: a string keeps its length above it.
  static constexpr std::size_t addressLimit = std::size_t{1} << 48;

  // A block of `bytes` aligned to `alignment` (a power of two up to 64), with one reference;
  // std::bad_alloc when the system has no memory for it.
  static void* allocate(std::size_t bytes, std::size_t alignment = alignof(std::max_align_t));
  // One more reference to the block that holds `address`.
  static void retain(const void* address) noexcept { ++referencesOf(address); }
  // One reference less to the block that holds `address`; null does nothing.
  static void release(const void* address) noexcept {
    if (address != nullptr && --referencesOf(address) <= 1) {
      lastReferences(address);
    }
  }
  // Whether two addresses inside blocks belong to the same chunk window, so that a reference
  // taken through either finds the same chunk.
  static bool sameChunk(const void* first, const void* second) noexcept;

  // Chunks in use (mapped), for tests.
  static std::size_t chunksInUse() noexcept;

 private:
  // The count at the head of the chunk that holds `address` (chunks start at a multiple of
  // largeChunk, and every block starts within the first largeChunk bytes of its chunk).
  static std::size_t& referencesOf(const void* address) noexcept {
    return *reinterpret_cast<std::size_t*>(reinterpret_cast<std::uintptr_t>(address) &
                                           ~std::uintptr_t{largeChunk - 1});
  }
  // A chunk is down to its last reference, or to none.
  static void lastReferences(const void* address) noexcept;
};

// The heap as the allocator of a standard container, for containers that grow with many small
// objects made along with them (the rows of a view).
template <class T>
struct ChunkAllocator {
  using value_type = T;
  ChunkAllocator() = default;
  template <class U>
  ChunkAllocator(const ChunkAllocator<U>&) noexcept {}
  T* allocate(std::size_t count) {
    if (count > ChunkHeap::addressLimit / sizeof(T)) {
      throw std::bad_alloc();
    }
    return static_cast<T*>(ChunkHeap::allocate(count * sizeof(T), alignof(T)));
  }
  void deallocate(T* objects, std::size_t) noexcept { ChunkHeap::release(objects); }
  friend bool operator==(const ChunkAllocator&, const ChunkAllocator&) = default;
};
