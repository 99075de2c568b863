#include "platform/controls/ICnrObj.h"

#include <algorithm>
#include <cstddef>
#include <new>

#include "platform/base/ChunkHeap.h"

ICnrObj::ICnrObj(const IString& text, const IPointerHandle& icon) : text_(text), icon_(icon) {}

ICnrObj::~ICnrObj() = default;

// Records come from the storage that the strings use too, so that a row and its texts stand side
// by side and a view's rows go back to the system together.
// An object of `size` bytes needs no stricter alignment than the largest power of two that divides
// its size (its size is a multiple of its alignment), nor more than new gives any object.
void* ICnrObj::newRecord(std::size_t size) noexcept {
  const std::size_t alignment = std::min(size & (~size + 1), alignof(std::max_align_t));
  try {
    return ChunkHeap::allocate(size, alignment);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

void ICnrObj::deleteRecord(void* record) noexcept {
  ChunkHeap::release(record);
}
