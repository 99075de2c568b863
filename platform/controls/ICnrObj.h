#pragma once

#include <cstddef>

#include "platform/base/IString.h"
#include "platform/window/PmTypes.h"

// A pointer (icon) handle; the null handle is no icon.
struct IPointerHandle {
  ULONG handle = 0;
};

// One object of a container. Objects live in container records: new asks the container storage
// for a record large enough for the whole object (null when memory is short), delete gives it back.
// The storage is the strings' own (ChunkHeap): records made one after another stand together.
class ICnrObj {
 public:
  explicit ICnrObj(const IString& text = IString(), const IPointerHandle& icon = IPointerHandle());
  ICnrObj(const ICnrObj&) = delete;
  ICnrObj& operator=(const ICnrObj&) = delete;
  virtual ~ICnrObj();

  const IString& iconText() const { return text_; }
  IPointerHandle icon() const { return icon_; }

  static void* newRecord(std::size_t size) noexcept;
  static void deleteRecord(void* record) noexcept;
  static void* operator new(std::size_t size) noexcept { return newRecord(size); }
  static void operator delete(void* record) noexcept { deleteRecord(record); }

 private:
  IString text_;
  IPointerHandle icon_;
};
