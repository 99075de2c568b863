#include "platform/base/ChunkHeap.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define TARVOLO_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TARVOLO_ASAN 1
#endif
#endif

#ifdef TARVOLO_ASAN
#include <sanitizer/asan_interface.h>
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// The head of every chunk, at its start. Chunks start at a multiple of largeChunk and every block
// starts within the first largeChunk bytes of its chunk, so an address inside a block finds its
// chunk by rounding down. The count comes first: the header's inline operations use it.
struct Chunk {
  std::size_t references;  // into its blocks, plus one while the chunk hands out blocks
  std::size_t used;        // bytes from the chunk's start that have been handed out
  std::size_t mappedBytes;
};

constexpr std::size_t headerBytes = 64;  // the chunk head, padded to the largest alignment
static_assert(sizeof(Chunk) <= headerBytes);
static_assert(offsetof(Chunk, references) == 0);
constexpr std::size_t largestAlignment = 64;
constexpr std::uintptr_t chunkAlignment = ChunkHeap::largeChunk;

// The chunk that hands out blocks now.
constinit Chunk* current = nullptr;
constinit std::size_t chunksMapped = 0;

std::uintptr_t roundUp(std::uintptr_t value, std::uintptr_t multiple) {
  return (value + multiple - 1) & ~(multiple - 1);
}

Chunk* chunkOf(const void* address) {
  return reinterpret_cast<Chunk*>(reinterpret_cast<std::uintptr_t>(address) &
                                  ~(chunkAlignment - 1));
}

// What the sanitizer may check: the bytes between blocks are off limits, and the rows and strings
// inside the chunks hold the only pointers to some of the program's other memory.
void hideFromUse([[maybe_unused]] void* start, [[maybe_unused]] std::size_t bytes) {
#ifdef TARVOLO_ASAN
  ASAN_POISON_MEMORY_REGION(start, bytes);
#endif
}

void allowUse([[maybe_unused]] void* start, [[maybe_unused]] std::size_t bytes) {
#ifdef TARVOLO_ASAN
  ASAN_UNPOISON_MEMORY_REGION(start, bytes);
#endif
}

// A chunk of at least `bytes` (head included), its pages present.
Chunk* mapChunk(std::size_t bytes) {
  static const std::uintptr_t pageSize = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
  const std::uintptr_t mapped = roundUp(bytes, pageSize);
  const std::uintptr_t reserved = mapped + chunkAlignment - pageSize;
  void* raw = ::mmap(nullptr, reserved, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (raw == MAP_FAILED) {
    throw std::bad_alloc();
  }
  const auto rawStart = reinterpret_cast<std::uintptr_t>(raw);
  const std::uintptr_t start = roundUp(rawStart, chunkAlignment);
  if (start > rawStart) {
    ::munmap(raw, start - rawStart);
  }
  if (rawStart + reserved > start + mapped) {
    ::munmap(reinterpret_cast<void*>(start + mapped), rawStart + reserved - (start + mapped));
  }
  void* memory = reinterpret_cast<void*>(start);
  if (start + mapped > ChunkHeap::addressLimit) {
    ::munmap(memory, mapped);
    throw std::bad_alloc();
  }
  // Huge pages where a chunk can fill them: one page fault for 2 MB instead of 512. Then one call
  // makes every page present; on a kernel without these the pages come as they are touched.
  if (mapped >= ChunkHeap::largeChunk) {
    ::madvise(memory, mapped, MADV_HUGEPAGE);
  }
  ::madvise(memory, mapped, MADV_POPULATE_WRITE);
#ifdef TARVOLO_ASAN
  __lsan_register_root_region(memory, mapped);
#endif
  hideFromUse(static_cast<char*>(memory) + headerBytes, mapped - headerBytes);
  ++chunksMapped;
  return new (memory) Chunk{1, headerBytes, mapped};
}

void unmapChunk(Chunk* chunk) noexcept {
  const std::size_t mapped = chunk->mappedBytes;
  allowUse(chunk, mapped);  // the next mapping at this address starts clean
#ifdef TARVOLO_ASAN
  __lsan_unregister_root_region(chunk, mapped);
#endif
  ::munmap(chunk, mapped);
  --chunksMapped;
}

// After a reference has gone: the last gives the chunk back; the current chunk starts afresh
// when only its own is left.
void referenceDropped(Chunk* chunk) noexcept {
  if (chunk->references > 0) {
    if (chunk == current && chunk->references == 1 && chunk->used > headerBytes) {
      hideFromUse(reinterpret_cast<char*>(chunk) + headerBytes, chunk->used - headerBytes);
      chunk->used = headerBytes;
    }
    return;
  }
  if (chunk == current) {
    current = nullptr;
  }
  unmapChunk(chunk);
}

void* carve(Chunk* chunk, std::size_t bytes, std::size_t alignment) {
  const auto base = reinterpret_cast<std::uintptr_t>(chunk);
  const std::uintptr_t start = roundUp(base + chunk->used, alignment);
  chunk->used = start + bytes - base;
  ++chunk->references;
  void* block = reinterpret_cast<void*>(start);
  allowUse(block, bytes);
  return block;
}

}  // namespace

void* ChunkHeap::allocate(std::size_t bytes, std::size_t alignment) {
  if (alignment == 0 || alignment > largestAlignment || (alignment & (alignment - 1)) != 0 ||
      bytes > addressLimit) {
    throw std::bad_alloc();
  }
  if (bytes == 0) {
    bytes = 1;  // every block has an address of its own
  }
  // A block that would take much of a small chunk gets a mapping of its own.
  if (bytes > smallChunk / 4) {
    Chunk* own = mapChunk(headerBytes + bytes);
    void* block = carve(own, bytes, alignment);
    --own->references;  // the chunk hands out nothing else
    return block;
  }
  if (current != nullptr) {
    const auto base = reinterpret_cast<std::uintptr_t>(current);
    if (roundUp(base + current->used, alignment) + bytes <= base + current->mappedBytes) {
      return carve(current, bytes, alignment);
    }
  }
  Chunk* full = current;
  current = mapChunk(chunksMapped < smallChunksFirst ? smallChunk : largeChunk);
  if (full != nullptr) {
    --full->references;
    referenceDropped(full);
  }
  return carve(current, bytes, alignment);
}

void ChunkHeap::lastReferences(const void* address) noexcept {
  referenceDropped(chunkOf(address));
}

bool ChunkHeap::sameChunk(const void* first, const void* second) noexcept {
  return chunkOf(first) == chunkOf(second);
}

std::size_t ChunkHeap::chunksInUse() noexcept {
  return chunksMapped;
}
