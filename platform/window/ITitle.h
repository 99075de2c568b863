#pragma once

#include "platform/base/IString.h"

class IWindow;

// The text of a frame's title bar.
class ITitle {
 public:
  explicit ITitle(IWindow* frame, const char* objectText = nullptr, const char* viewText = nullptr);
  ITitle& setText(const IString& text);
  IString text() const;

 private:
  IWindow* frame_;
};
