/*
 * Wraps a container window of the window system. Columns and objects are kept on this side, and
 * publish rebuilds the whole view after each change of layout: the headings, the flags and the
 * cell texts of every row. addObject instead sends only the new row. The control owns its columns
 * through unique_ptr, and it destroys its window with itself if that window still exists.
 */
#include "platform/ICnrCtl.h"

#include <algorithm>

#include "platform/IException.h"
#include "platform/WindowSystem.h"

ICnrCtl::ICnrCtl(unsigned long id, IWindow* parent, IWindow* owner, const IRectangle& initial,
                 ULONG style, ULONG attributes)
    : attributes_(attributes) {
  WindowRecord control;
  control.id = id;
  control.kind = WindowKind::container;
  control.parent = parent != nullptr ? parent->handle() : HWND_DESKTOP;
  // Without an owner, the parent owns the control.
  control.owner = owner != nullptr ? owner->handle() : control.parent;
  control.style = style;
  control.bounds = initial;
  control.visible = (style & WS_VISIBLE) != 0;
  startHandling(WindowSystem::instance().createWindow(std::move(control)));
  publish();
}

ICnrCtl::~ICnrCtl() {
  WindowSystem& system = WindowSystem::instance();
  // The window may already be gone, so only an existing one is destroyed.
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
    // The new column goes right after `after`. When `after` is not found, it goes last, as with
    // null.
    position = std::find_if(columns_.begin(), columns_.end(),
                            [after](const auto& c) { return c.get() == after; });
    if (position != columns_.end()) {
      ++position;
    }
  }
  // The control takes ownership of the column here.
  columns_.insert(position, std::unique_ptr<const IContainerColumn>(column));
  publish();
  return *this;
}

ICnrCtl& ICnrCtl::addObject(const ICnrObj* object, ICnrObj* parent) {
  if (parent != nullptr) {
    // Only a flat list is kept, so a parent is refused before anything is stored.
    throw IInvalidParameter("objects have no parent in this container",
                            IExceptionLocation{__FILE__, "ICnrCtl::addObject", __LINE__});
  }
  objects_.emplace_back(object);
  // The row's cells follow the columns present now; a column added later reaches this row only
  // through the next publish.
  std::vector<std::string> cells;
  for (const auto& column : columns_) {
    cells.push_back(column->cellText(*object).str());
  }
  WindowSystem::instance().addContainerRow(handle_, std::move(cells));
  return *this;
}

ICnrCtl& ICnrCtl::showDetailsView() {
  // Any other view flag within CA_VIEWS is cleared first, so exactly the detail view is asked for.
  attributes_ = (attributes_ & ~CA_VIEWS) | CA_DETAIL;
  publish();
  return *this;
}

// Hands the screen what it shows: headings, flags and the cell texts of every object.
void ICnrCtl::publish() {
  WindowSystem& system = WindowSystem::instance();
  // A no-op once the window is gone.
  if (!system.exists(handle_)) {
    return;
  }
  ContainerView view;
  view.attributes = attributes_;
  view.singleSelection = singleSelection_;
  // The selection the screen holds is carried over, so republishing does not lose it.
  view.selectedRow = system.record(handle_).container.selectedRow;
  for (const auto& column : columns_) {
    view.columns.push_back(ContainerColumnView{
        column->headingText().str(), column->headingAttributes(), column->dataAttributes()});
  }
  for (const auto& object : objects_) {
    std::vector<std::string> cells;
    for (const auto& column : columns_) {
      cells.push_back(column->cellText(*object).str());
    }
    view.rows.push_back(std::move(cells));
  }
  system.setContainerView(handle_, std::move(view));
}
