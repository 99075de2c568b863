/*
 * Keeps the thread's windows, window list, timers and message queue, and is the one place where
 * the program changes a window, so that each change reaches the screen through the table's changed
 * notification. Frames come from a dialog template or as standard frames placed in a cascade;
 * destroying a window takes its owned frames, children, timers, window list entry, modal run and
 * handler links with it. Messages are sent synchronously to the handlers, the last attached asked
 * first, and fall back to a frame's default processing. Destroying the last top-level frame posts
 * WM_QUIT, which ends the application loop.
 */
#include "platform/window/WindowSystem.h"

#include <algorithm>

#include "platform/window/DialogUnits.h"
#include "platform/window/IHandler.h"
#include "platform/window/IWindow.h"

namespace {

constexpr std::size_t windowListTitleLimit = 60;
constexpr ISize standardFrameSize{640, 360};
constexpr int shellCascadeStep = 24;
constexpr int shellCascadeSteps = 8;

}  // namespace

// A function-local static: one window system per process, built on the first call.
WindowSystem& WindowSystem::instance() {
  static WindowSystem system;
  return system;
}

// Frames are destroyed first so that their timers, list entries and modal runs go the ordinary
// way; the queue is cleared after that, so the WM_QUIT posted for the last frame is dropped as
// well.
void WindowSystem::reset() {
  for (HWND frame : frames()) {
    destroyWindow(frame);
  }
  windows_.clear();
  queue_.clear();
  timers_.clear();
  windowList_.clear();
  shellCascade_ = 0;
}

// --- windows

HWND WindowSystem::createWindow(WindowRecord prototype) {
  return windows_.add(std::move(prototype));
}

// Returns 0 when no template has this id. The frame's own height is the reference for its
// children, because template positions count from the parent's lower left.
HWND WindowSystem::createFrameFromTemplate(ULONG id, HWND parent, HWND owner) {
  const DialogTemplate* dialog = IResourceLibrary::dialog(id);
  if (dialog == nullptr) {
    return 0;
  }
  const DialogItem& item = dialog->frame;
  WindowRecord frame;
  frame.id = item.id;
  frame.kind = WindowKind::frame;
  frame.parent = parent;
  frame.owner = owner;
  // Built hidden whatever the template says: the program shows it when it is complete.
  frame.style = item.style & ~WS_VISIBLE;
  frame.frameFlags = dialog->frameFlags;
  frame.bounds = templateFramePlace(item);
  frame.text = item.text != nullptr ? item.text : "";
  HWND handle = createWindow(std::move(frame));
  int height = record(handle).bounds.height;
  for (const DialogItem& childItem : dialog->children) {
    WindowRecord child;
    child.id = childItem.id;
    child.kind = childItem.kind;
    child.parent = handle;
    child.owner = handle;
    child.style = childItem.style;
    child.bounds =
        dialogRectangleToPixels(childItem.x, childItem.y, childItem.cx, childItem.cy, height);
    child.text = childItem.text != nullptr ? childItem.text : "";
    child.visible = (childItem.style & WS_VISIBLE) != 0;
    child.enabled = (childItem.style & WS_DISABLED) == 0;
    child.picture = childItem.picture;
    createWindow(std::move(child));
  }
  return handle;
}

// Without FS_MOUSEALIGN the place counts from the desktop's lower left. With it, the pointer's y
// is the reference height and its x is added, and the result is clamped onto the desktop: a
// 300-pixel-wide frame at left 900 on a 1024-pixel desktop moves to 724. Without a screen the
// pointer counts as being at the desktop's lower left.
IRectangle WindowSystem::templateFramePlace(const DialogItem& frame) const {
  ISize desktop = desktopSize();
  if (!(frame.style & FS_MOUSEALIGN)) {
    return dialogRectangleToPixels(frame.x, frame.y, frame.cx, frame.cy, desktop.height);
  }
  // The template's offset counts from the pointer as from a lower-left corner: the frame stands
  // to the right of and above the pointer.
  IScreen* screen = windows_.screen();
  IPoint pointer = screen != nullptr ? screen->pointerPosition() : IPoint{0, desktop.height};
  IRectangle place = dialogRectangleToPixels(frame.x, frame.y, frame.cx, frame.cy, pointer.y);
  place.left += pointer.x;
  place.left = std::max(0, std::min(place.left, desktop.width - place.width));
  place.top = std::max(0, std::min(place.top, desktop.height - place.height));
  return place;
}

// Hidden and untitled; its place comes from the shell cascade.
HWND WindowSystem::createStandardFrame(ULONG id, HWND parent, HWND owner) {
  WindowRecord frame;
  frame.id = id;
  frame.kind = WindowKind::frame;
  frame.parent = parent;
  frame.owner = owner;
  frame.frameFlags = FCF_STANDARD_FRAME;
  frame.bounds = nextShellRect();
  return createWindow(std::move(frame));
}

// The desktop is never destroyed, and a handle that no longer exists is ignored, so destroying a
// window twice does nothing.
void WindowSystem::destroyWindow(HWND window) {
  if (!exists(window) || window == HWND_DESKTOP) {
    return;
  }
  // Owned frames go with their owner, children with their parent.
  for (HWND frame : frames()) {
    // Checked again because an earlier recursive destroy in this loop may already have removed a
    // frame from the snapshot.
    if (exists(frame) && record(frame).owner == window && frame != window) {
      destroyWindow(frame);
    }
  }
  // Iterates over a copy, since destroying a child may change its parent's list of children.
  for (HWND child : std::vector<HWND>(record(window).children)) {
    destroyWindow(child);
  }
  // Destroying the owned frames and children may already have removed this window.
  if (!exists(window)) {
    return;
  }
  WindowRecord& doomed = windows_.edit(window);
  bool topLevelFrame = doomed.kind == WindowKind::frame && doomed.parent == HWND_DESKTOP;
  timers_.forget(window);
  std::erase_if(windowList_,
                [window](const WindowListEntry& entry) { return entry.frame == window; });
  // Ends the frame's modal run, if it has one, before the record goes.
  queue_.frameDestroyed(window);
  for (IHandler* handler : doomed.handlers) {
    std::erase(handler->windows_, window);
  }
  doomed.handlers.clear();
  windows_.remove(window);
  // The end of the run: the last frame of the thread is gone.
  if (topLevelFrame && frames().empty()) {
    postMessage(0, WM_QUIT);
  }
}

// The offset steps by 24 from 24 to 192 and then starts again. The third frame (counter 2) gets
// offset 72; on a 640 x 480 desktop it is min(640, 568) = 568 wide and min(360, 408) = 360 high.
IRectangle WindowSystem::nextShellRect() {
  int offset = shellCascadeStep * (1 + shellCascade_++ % shellCascadeSteps);
  ISize desktop = desktopSize();
  int width = std::min(standardFrameSize.width, desktop.width - offset);
  int height = std::min(standardFrameSize.height, desktop.height - offset);
  return IRectangle{offset, offset, width, height};
}

void WindowSystem::setText(HWND window, std::string text) {
  windows_.edit(window).text = std::move(text);
  windows_.changed(window, WindowAspect::text);
}

void WindowSystem::setEnabled(HWND window, bool enabled) {
  windows_.edit(window).enabled = enabled;
  windows_.changed(window, WindowAspect::enabled);
}

void WindowSystem::setVisible(HWND window, bool visible) {
  WindowRecord& target = windows_.edit(window);
  target.visible = visible;
  // Showing or hiding a frame clears its minimised mark.
  target.minimised = false;  // a frame that the program shows again shows on the screen
  windows_.changed(window, WindowAspect::visible);
}

void WindowSystem::setForeground(HWND window, IColor colour) {
  windows_.edit(window).foreground = colour;
  windows_.changed(window, WindowAspect::foreground);
}

void WindowSystem::setPicture(HWND window, ULONG pointerId) {
  windows_.edit(window).picture = pointerId;
  windows_.changed(window, WindowAspect::picture);
}

void WindowSystem::setChecked(HWND window, bool checked) {
  windows_.edit(window).checked = checked;
  windows_.changed(window, WindowAspect::checked);
}

// A negative position, or one past the end, appends: position 5 in a list of 3 items puts the text
// at index 3.
void WindowSystem::addItem(HWND list, long position, std::string text) {
  std::vector<std::string>& items = windows_.edit(list).items;
  if (position < 0 || static_cast<std::size_t>(position) >= items.size()) {
    items.push_back(std::move(text));
  } else {
    items.insert(items.begin() + position, std::move(text));
  }
  windows_.changed(list, WindowAspect::items);
}

// An index out of range changes nothing. Unlike a selection by the user, this sends LN_SELECT to
// the owner at once, even when the item was already selected.
void WindowSystem::selectItem(HWND list, long index) {
  WindowRecord& box = windows_.edit(list);
  if (index < 0 || static_cast<std::size_t>(index) >= box.items.size()) {
    return;
  }
  box.selection = index;
  windows_.changed(list, WindowAspect::selection);
  sendMessage(box.owner, WM_CONTROL, makeParameter(box.id, LN_SELECT), list);
}

void WindowSystem::setSpinRange(HWND spin, long lower, long upper) {
  WindowRecord& field = windows_.edit(spin);
  field.spinLower = lower;
  field.spinUpper = upper;
  windows_.changed(spin, WindowAspect::spinRange);
}

// Reported as spinRange, the aspect under which the screen shows both the range and the limit.
void WindowSystem::setTextLimit(HWND spin, ULONG limit) {
  windows_.edit(spin).textLimit = limit;
  windows_.changed(spin, WindowAspect::spinRange);
}

void WindowSystem::setContainerView(HWND container, ContainerView view) {
  windows_.edit(container).container = std::move(view);
  windows_.changed(container, WindowAspect::container);
}

// The container may already be gone when its rows change.
void WindowSystem::containerRowsChanged(HWND container) {
  if (exists(container)) {
    windows_.changed(container, WindowAspect::container);
  }
}

// Focus on the frame itself is stored as 0. The mark is cleared because the program, not the user,
// chose this control, which changes which button Enter presses.
void WindowSystem::setFocus(HWND window) {
  HWND frame = frameOf(window);
  if (frame == 0) {
    return;
  }
  WindowRecord& holder = windows_.edit(frame);
  holder.focus = window == frame ? 0 : window;
  holder.focusChosenByUser = false;
  windows_.changed(window, WindowAspect::focus);
}

void WindowSystem::setClient(HWND frame, HWND client) {
  windows_.edit(frame).client = client;
  windows_.changed(frame, WindowAspect::client);
}

void WindowSystem::setBounds(HWND window, IRectangle bounds) {
  windows_.edit(window).bounds = bounds;
  windows_.changed(window, WindowAspect::bounds);
}

// --- window list

void WindowSystem::addToWindowList(HWND frame) {
  // The title is cut to its first 60 characters. A frame that is already listed keeps its place
  // and only gets the new title.
  std::string title = record(frame).text.substr(0, windowListTitleLimit);
  auto entry = std::find_if(windowList_.begin(), windowList_.end(),
                            [frame](const WindowListEntry& e) { return e.frame == frame; });
  if (entry != windowList_.end()) {
    entry->title = std::move(title);
  } else {
    windowList_.push_back(WindowListEntry{frame, std::move(title)});
  }
  windows_.edit(frame).inWindowList = true;
  windows_.changed(frame, WindowAspect::windowList);
}

void WindowSystem::removeFromWindowList(HWND frame) {
  // The entry goes even when the frame no longer exists; only the frame's mark needs the record.
  std::erase_if(windowList_, [frame](const WindowListEntry& e) { return e.frame == frame; });
  if (exists(frame)) {
    windows_.edit(frame).inWindowList = false;
    windows_.changed(frame, WindowAspect::windowList);
  }
}

std::vector<std::string> WindowSystem::windowList() const {
  std::vector<std::string> titles;
  for (const WindowListEntry& entry : windowList_) {
    titles.push_back(entry.title);
  }
  return titles;
}

std::optional<std::string> WindowSystem::windowListEntry(HWND frame) const {
  for (const WindowListEntry& entry : windowList_) {
    if (entry.frame == frame) {
      return entry.title;
    }
  }
  return std::nullopt;
}

// --- objects and handlers

void WindowSystem::registerObject(HWND window, IWindow* object) {
  // Only the first object is kept; registering another one for the same window changes nothing.
  WindowRecord& target = windows_.edit(window);
  if (target.object == nullptr) {
    target.object = object;
  }
}

// Clears only the object that is registered, so an object that was never kept cannot unregister
// the one that was.
void WindowSystem::unregisterObject(HWND window, const IWindow* object) {
  if (exists(window) && record(window).object == object) {
    windows_.edit(window).object = nullptr;
  }
}

IWindow* WindowSystem::objectFor(HWND window) const {
  return exists(window) ? record(window).object : nullptr;
}

void WindowSystem::attachHandler(HWND window, IHandler* handler) {
  std::vector<IHandler*>& handlers = windows_.edit(window).handlers;
  // Erasing before pushing moves a handler that is already attached to the end, where it is asked
  // first; the handler's own list of windows gets no duplicates.
  std::erase(handlers, handler);
  handlers.push_back(handler);
  if (std::find(handler->windows_.begin(), handler->windows_.end(), window) ==
      handler->windows_.end()) {
    handler->windows_.push_back(window);
  }
}

void WindowSystem::detachHandler(HWND window, IHandler* handler) {
  std::erase(handler->windows_, window);
  if (exists(window)) {
    std::erase(windows_.edit(window).handlers, handler);
  }
}

// --- messages

bool WindowSystem::sendMessage(HWND window, ULONG message, MPARAM parameter1, MPARAM parameter2) {
  // Returns true when a handler handled the message, or when the window was destroyed while a
  // handler had it; in both cases default processing is skipped. Returns false for a window that
  // does not exist.
  if (!exists(window)) {
    return false;
  }
  IEvent event(objectFor(window), window, message, parameter1, parameter2);
  // A handler may attach or detach handlers, or destroy the window, while it handles the message.
  std::vector<IHandler*> handlers = record(window).handlers;
  for (auto handler = handlers.rbegin(); handler != handlers.rend(); ++handler) {
    // Skips handlers that an earlier handler detached, or that are disabled, during this message.
    const std::vector<IHandler*>& attached = record(window).handlers;
    if (std::find(attached.begin(), attached.end(), *handler) == attached.end() ||
        !(*handler)->isEnabled()) {
      continue;
    }
    if ((*handler)->dispatchHandlerEvent(event)) {
      return true;
    }
    if (!exists(window)) {
      return true;
    }
  }
  defaultProcessing(event);
  return false;
}

// Acts only on frames: a command goes on to the client window, a close system command becomes
// WM_CLOSE, and WM_CLOSE ends a modal run with DID_CANCEL before destroying the frame.
void WindowSystem::defaultProcessing(IEvent& event) {
  HWND window = event.handle();
  if (!exists(window) || record(window).kind != WindowKind::frame) {
    return;
  }
  switch (event.eventId()) {
    case WM_COMMAND:
      if (HWND client = record(window).client; client != 0) {
        sendMessage(client, WM_COMMAND, event.parameter1(), event.parameter2());
      }
      break;
    case WM_SYSCOMMAND:
      if (lowWord(event.parameter1()) == SC_CLOSE) {
        sendMessage(window, WM_CLOSE);
      }
      break;
    case WM_CLOSE:
      if (isModal(window)) {
        dismiss(window, DID_CANCEL);
      }
      destroyWindow(window);
      break;
    default:
      break;
  }
}

// A hidden or missing frame is not activated; for a visible one the minimised mark is cleared and
// the screen is told through the focus aspect.
void WindowSystem::activate(HWND frame) {
  if (exists(frame) && record(frame).visible) {
    windows_.edit(frame).minimised = false;  // the screen brings it back
    windows_.changed(frame, WindowAspect::focus);
  }
}
