#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "platform/base/ChunkHeap.h"
#include "platform/base/IGeometry.h"
#include "platform/controls/ICnrObj.h"
#include "platform/controls/IContainerColumn.h"
#include "platform/window/IWindow.h"
#include "platform/window/WindowRecord.h"

// Container attributes
constexpr ULONG CA_ICON = 0x0004;
constexpr ULONG CA_DETAIL = 0x0008;
constexpr ULONG CA_VIEWS = 0x0001 | 0x0002 | CA_ICON | CA_DETAIL | 0x0010 | 0x0020;
constexpr ULONG CA_DETAILSVIEWTITLES = 0x8000;
constexpr ULONG CA_ORDEREDTARGETEMPH = 0x10000;
constexpr ULONG CA_TITLEREADONLY = 0x80000;
constexpr ULONG CA_TREELINE = 0x400000;

// A container control: objects shown as rows of text columns in details view. It owns the columns
// and objects added to it and deletes them with itself. The screen reads the rows from the objects
// themselves.
class ICnrCtl : public IWindow, private IContainerRows {
 public:
  static constexpr ULONG defaultStyle = WS_VISIBLE;  // single selection
  static constexpr ULONG defaultAttributes =
      CA_ICON | CA_DETAILSVIEWTITLES | CA_ORDEREDTARGETEMPH | CA_TITLEREADONLY | CA_TREELINE;

  ICnrCtl(unsigned long id, IWindow* parent, IWindow* owner,
          const IRectangle& initial = IRectangle(), ULONG style = defaultStyle,
          ULONG attributes = defaultAttributes);
  ~ICnrCtl() override;  // destroys the control, its objects and its columns

  ICnrCtl& setSingleSelection();
  // Appends `column` after `after`, or as the last column when `after` is null.
  ICnrCtl& addColumn(const IContainerColumn* column, const IContainerColumn* after = nullptr);
  // Appends `object` at the end of the top level (`parent` must be null: no tree here). Raises
  // std::bad_alloc when there is no room for one more row; the object then stays the caller's.
  ICnrCtl& addObject(const ICnrObj* object, ICnrObj* parent = nullptr);
  ICnrCtl& showDetailsView();

  ULONG attributes() const { return attributes_; }

 private:
  std::size_t rowCount() const override { return objects_.size(); }
  std::string_view cellText(std::size_t row, std::size_t column) const override;
  void rowTexts(std::size_t row, std::span<std::string_view> texts) const override;
  void publish();

  std::vector<std::unique_ptr<const IContainerColumn>> columns_;
  // Rows grow at the end without moving the ones there (a log can have a million).
  std::deque<std::unique_ptr<const ICnrObj>, ChunkAllocator<std::unique_ptr<const ICnrObj>>>
      objects_;
  ULONG attributes_;
  bool singleSelection_ = true;
};
