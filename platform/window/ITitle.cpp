/*
 * Reads and writes a frame's title text through the window system's record for its handle.
 */
#include "platform/window/ITitle.h"

#include "platform/window/IWindow.h"
#include "platform/window/WindowSystem.h"

ITitle::ITitle(IWindow* frame, const char* objectText, const char* viewText) : frame_(frame) {
  // With both texts null the existing title is kept; a view text is appended after " - ".
  if (objectText != nullptr || viewText != nullptr) {
    IString title(objectText);
    if (viewText != nullptr) {
      title += IString(" - ") + viewText;
    }
    setText(title);
  }
}

ITitle& ITitle::setText(const IString& text) {
  WindowSystem::instance().setText(frame_->handle(), text.str());
  return *this;
}

IString ITitle::text() const {
  return IString(WindowSystem::instance().record(frame_->handle()).text);
}
