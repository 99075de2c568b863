#pragma once

#include "platform/base/IString.h"
#include "platform/window/PmTypes.h"

class IWindow;

// A modal message box with one OK button. Without a title of its own it shows its owner's title
// text of that moment; when the owner has no frame left it stands alone with an empty title.
class IMessageBox {
 public:
  enum Response { unknown = 0, ok = MBID_OK };

  explicit IMessageBox(IWindow* owner);
  IMessageBox& setTitle(const IString& title);
  // Shows the box and returns when the user has closed it. `style` is a set of MB_* flags.
  Response show(const IString& text, ULONG style, unsigned long helpId = 0);

  static constexpr ULONG okButtonId = DID_OK;
  static constexpr ULONG textId = 0xFFF0;
  static constexpr ULONG iconId = 0xFFF1;

 private:
  IWindow* owner_;
  IString title_;
  bool hasTitle_ = false;
};
