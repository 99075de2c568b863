#pragma once

#include "platform/window/IWindow.h"

// A frame window: from a dialog template of the program's resources, or the standard frame (title
// bar, system menu, minimise and maximise buttons, sizing border) where there is none.
// Every frame is built hidden and is destroyed when it is closed.
class IFrameWindow : public IWindow {
 public:
  enum FrameSource {
    noDialogResource,   // always the standard frame
    tryDialogResource,  // the template, else the standard frame
    dialogResource,     // the template; IInvalidParameter when there is none
  };

  explicit IFrameWindow(unsigned long id, IWindow* parent = desktopWindow(),
                        IWindow* owner = nullptr, FrameSource source = tryDialogResource);
  ~IFrameWindow() override;  // destroys the frame if it still exists

  IFrameWindow& setIcon(unsigned long pointerId);
  IFrameWindow& addToWindowList();
  IFrameWindow& removeFromWindowList();
  IFrameWindow& setClient(IWindow* client);
  IWindow* client() const;

  // Shows the frame modal to its owner and returns the dismiss result (2 when it was closed).
  unsigned long showModally();
  IFrameWindow& dismiss(unsigned long result);
  Boolean isModal() const;
  // Sends WM_CLOSE: ends a modal run, destroys the frame.
  IFrameWindow& close();

  // Where the system puts the next new top-level window.
  static IRectangle nextShellRect();
};
