/*
 * Creates a container window in the WindowSystem and keeps the columns and row objects, which it
 * owns. Each change to columns, attributes or selection mode republishes a ContainerView of
 * headings and flags. The rows are not copied: the view points back at this object, whose
 * IContainerRows overrides produce cell texts on demand from the columns. Adding an object only
 * tells the window system that the rows changed.
 */
#include "platform/controls/ICnrCtl.h"

#include <algorithm>
#include <new>

#include "platform/base/IException.h"
#include "platform/window/WindowSystem.h"

ICnrCtl::ICnrCtl(unsigned long id, IWindow* parent, IWindow* owner, const IRectangle& initial,
                 ULONG style, ULONG attributes)
    : attributes_(attributes) {
  WindowRecord control;
  control.id = id;
  control.kind = WindowKind::container;
  control.parent = parent != nullptr ? parent->handle() : HWND_DESKTOP;
  // Without an owner, the parent, or the desktop, owns the control.
  control.owner = owner != nullptr ? owner->handle() : control.parent;
  control.style = style;
  control.bounds = initial;
  control.visible = (style & WS_VISIBLE) != 0;
  startHandling(WindowSystem::instance().createWindow(std::move(control)));
  publish();
}

ICnrCtl::~ICnrCtl() {
  WindowSystem& system = WindowSystem::instance();
  // The window may already have been destroyed, so it is checked first.
  if (system.exists(handle_)) {
    system.destroyWindow(handle_);
  }
}

ICnrCtl& ICnrCtl::setSingleSelection() {
  singleSelection_ = true;
  publish();
  return *this;
}

ICnrCtl& ICnrCtl::addColumn(const IContainerColumn* column, const IContainerColumn* after) {
  auto position = columns_.end();
  if (after != nullptr) {
    position = std::find_if(columns_.begin(), columns_.end(),
                            [after](const auto& c) { return c.get() == after; });
    if (position != columns_.end()) {
      ++position;
    }
  }
  columns_.insert(position, std::unique_ptr<const IContainerColumn>(column));
  publish();
  return *this;
}

ICnrCtl& ICnrCtl::addObject(const ICnrObj* object, ICnrObj* parent) {
  if (parent != nullptr) {
    throw IInvalidParameter("objects have no parent in this container",
                            IExceptionLocation{__FILE__, "ICnrCtl::addObject", __LINE__});
  }
  std::unique_ptr<const ICnrObj> row(object);
  try {
    objects_.push_back(std::move(row));
  } catch (const std::bad_alloc&) {
    // A failed push_back leaves the deque unchanged, so the object goes back to the caller instead
    // of being deleted with row.
    row.release();  // there was no room for it, and nothing was taken
    throw;
  }
  WindowSystem::instance().containerRowsChanged(handle_);
  return *this;
}

ICnrCtl& ICnrCtl::showDetailsView() {
  // Clears every view bit and sets only detail; CA_ICON in the defaults is removed.
  attributes_ = (attributes_ & ~CA_VIEWS) | CA_DETAIL;
  publish();
  return *this;
}

std::string_view ICnrCtl::cellText(std::size_t row, std::size_t column) const {
  if (column >= columns_.size()) {
    // A column past the list reads as empty text; row is not checked and must be below rowCount().
    return {};
  }
  return columns_[column]->cellText(*objects_[row]).view();
}

void ICnrCtl::rowTexts(std::size_t row, std::span<std::string_view> texts) const {
  const ICnrObj& object = *objects_[row];
  // Only as many texts as both the span and the columns allow are written; further span entries
  // keep their values.
  const std::size_t count = std::min(texts.size(), columns_.size());
  for (std::size_t column = 0; column < count; ++column) {
    texts[column] = columns_[column]->cellText(object).view();
  }
}

// Hands the screen what it shows: headings, flags and the rows, which it reads from the objects.
void ICnrCtl::publish() {
  WindowSystem& system = WindowSystem::instance();
  if (!system.exists(handle_)) {
    return;
  }
  ContainerView view;
  view.attributes = attributes_;
  view.singleSelection = singleSelection_;
  // The selection is carried over from the window record so that republishing keeps it.
  view.selectedRow = system.record(handle_).container.selectedRow;
  for (const auto& column : columns_) {
    view.columns.push_back(ContainerColumnView{
        column->headingText().str(), column->headingAttributes(), column->dataAttributes()});
  }
  view.rows = this;
  system.setContainerView(handle_, std::move(view));
}
