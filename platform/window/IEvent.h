#pragma once

#include "platform/base/IBase.h"
#include "platform/window/PmTypes.h"

class IWindow;

// One message as the handlers see it: the window it was sent to, its id and its two parameters.
class IEvent : public IBase {
 public:
  IEvent(IWindow* window, HWND handle, ULONG eventId, MPARAM parameter1, MPARAM parameter2)
      : window_(window), handle_(handle), id_(eventId), p1_(parameter1), p2_(parameter2) {}
  virtual ~IEvent() = default;

  IWindow* window() const { return window_; }  // the window object of the handle; may be null
  HWND handle() const { return handle_; }
  ULONG eventId() const { return id_; }
  MPARAM parameter1() const { return p1_; }
  MPARAM parameter2() const { return p2_; }

 private:
  IWindow* window_;
  HWND handle_;
  ULONG id_;
  MPARAM p1_;
  MPARAM p2_;
};

constexpr ULONG lowWord(MPARAM value) {
  return value & 0xFFFFu;
}
constexpr ULONG highWord(MPARAM value) {
  return (value >> 16) & 0xFFFFu;
}
constexpr MPARAM makeParameter(ULONG low, ULONG high) {
  return (low & 0xFFFFu) | (high << 16);
}

// WM_COMMAND and WM_SYSCOMMAND: the command id is the low 16 bits of the first parameter.
class ICommandEvent : public IEvent {
 public:
  explicit ICommandEvent(const IEvent& event) : IEvent(event) {}
  ULONG commandId() const { return lowWord(parameter1()); }
};

// WM_CONTROL: the control id is the low 16 bits of the first parameter, the notification the high.
class IControlEvent : public IEvent {
 public:
  explicit IControlEvent(const IEvent& event) : IEvent(event) {}
  ULONG controlId() const { return lowWord(parameter1()); }
  ULONG notificationId() const { return highWord(parameter1()); }
};
