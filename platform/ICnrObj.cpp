/*
 * Builds container objects from a text and an icon. Their records come from the global heap
 * without throwing.
 */
#include "platform/ICnrObj.h"

#include <new>

ICnrObj::ICnrObj(const IString& text, const IPointerHandle& icon) : text_(text), icon_(icon) {}

ICnrObj::~ICnrObj() = default;

void* ICnrObj::newRecord(std::size_t size) noexcept {
  // Yields null instead of throwing when memory is short.
  return ::operator new(size, std::nothrow);
}

void ICnrObj::deleteRecord(void* record) noexcept {
  ::operator delete(record);
}
