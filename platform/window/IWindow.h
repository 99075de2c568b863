#pragma once

#include "platform/base/IBase.h"
#include "platform/base/IGeometry.h"
#include "platform/base/IString.h"
#include "platform/window/PmTypes.h"

// A window object: stands for one window of the window system by its handle. Wrappers made on an
// existing control act on that control; the window stays when the wrapper goes.
class IWindow : public IBase {
 public:
  IWindow(const IWindow&) = delete;
  IWindow& operator=(const IWindow&) = delete;
  virtual ~IWindow();

  HWND handle() const { return handle_; }
  unsigned long id() const;
  bool isValid() const;  // the window still exists

  virtual IWindow& enable(Boolean enabled = true);
  virtual IWindow& disable() { return enable(false); }
  Boolean isEnabled() const;
  virtual IWindow& show(Boolean visible = true);
  virtual IWindow& hide() { return show(false); }
  Boolean isVisible() const;
  virtual IWindow& setFocus();
  IRectangle rect() const;

  static IWindow* desktopWindow();
  static IWindow* windowWithHandle(HWND handle);

 protected:
  IWindow() = default;
  explicit IWindow(HWND existing) : handle_(existing) {}
  // Makes this object the one that stands for `window` (events then name it).
  void startHandling(HWND window);
  // The child `id` of `parent`; raises IInvalidParameter when the parent has no such child.
  static HWND childOf(IWindow* parent, unsigned long id);

  HWND handle_ = 0;
};
