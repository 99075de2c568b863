/*
 * Builds a message box by hand. The text's size is estimated from fixed character metrics. A frame
 * holding an icon, the text and an OK button is created through the WindowSystem. A local
 * MessageBoxFrame handles its commands while a modal run waits. The box is centred over the
 * owner's frame, or over the desktop when there is none, and show returns ok however the box
 * ended.
 */
#include "platform/window/IMessageBox.h"

#include <algorithm>
#include <sstream>

#include "platform/window/ICommandHandler.h"
#include "platform/window/IWindow.h"
#include "platform/window/WindowSystem.h"

namespace {

constexpr int characterWidth = 7;
constexpr int lineHeight = 16;
constexpr int margin = 16;
constexpr int iconSize = 32;
constexpr ISize buttonSize{80, 28};
constexpr int minimumWidth = 260;

// OK, Enter and Esc all end the box.
class MessageBoxFrame : public IWindow, public ICommandHandler {
 public:
  explicit MessageBoxFrame(HWND frame) { startHandling(frame); }
  ~MessageBoxFrame() override {
    if (WindowSystem::instance().exists(handle_)) {
      stopHandlingEventsFor(this);
      WindowSystem::instance().destroyWindow(handle_);
    }
  }

 protected:
  Boolean onCommand(ICommandEvent& event) override {
    ULONG command = event.commandId();
    // The OK button and the cancel command both dismiss with MBID_OK, so the box has only one
    // answer.
    if (command == IMessageBox::okButtonId || command == DID_CANCEL) {
      WindowSystem::instance().dismiss(handle_, MBID_OK);
      return true;
    }
    return false;
  }
};

// Counts the lines and the length of the longest in characters: "ab\ncdef" is 2 lines of at most
// 4, which gives 28 x 32 pixels. Empty text reads no lines, yet still gets one line's height.
ISize textSize(const std::string& text) {
  std::istringstream lines(text);
  std::string line;
  int widest = 0;
  int count = 0;
  while (std::getline(lines, line)) {
    widest = std::max(widest, static_cast<int>(line.size()));
    ++count;
  }
  return ISize{widest * characterWidth, std::max(count, 1) * lineHeight};
}

}  // namespace

IMessageBox::IMessageBox(IWindow* owner) : owner_(owner) {}

IMessageBox& IMessageBox::setTitle(const IString& title) {
  title_ = title;
  hasTitle_ = true;
  return *this;
}

IMessageBox::Response IMessageBox::show(const IString& text, ULONG style, unsigned long) {
  WindowSystem& system = WindowSystem::instance();
  HWND ownerFrame = owner_ != nullptr ? system.frameOf(owner_->handle()) : 0;

  ISize textArea = textSize(text.str());
  // For text 200 pixels wide the box is max(260, 48+32+200) = 280 wide. The height leaves three
  // margins around the taller of icon and text, and the button.
  int width = std::max(minimumWidth, margin * 3 + iconSize + textArea.width);
  int height = margin * 3 + std::max(iconSize, textArea.height) + buttonSize.height;
  ISize desktop = system.desktopSize();
  IRectangle around = ownerFrame != 0 ? system.record(ownerFrame).bounds
                                      : IRectangle{0, 0, desktop.width, desktop.height};

  WindowRecord frame;
  frame.kind = WindowKind::frame;
  frame.parent = HWND_DESKTOP;
  frame.owner = ownerFrame;
  frame.frameFlags = FCF_TITLEBAR | FCF_SYSMENU;
  frame.messageStyle = style;
  // A title set with setTitle wins, then the owner frame's current text, else empty.
  frame.text = hasTitle_ ? title_.str() : ownerFrame != 0 ? system.record(ownerFrame).text : "";
  frame.bounds = IRectangle{around.left + (around.width - width) / 2,
                            around.top + (around.height - height) / 2, width, height};
  HWND handle = system.createWindow(std::move(frame));

  WindowRecord icon;
  icon.id = iconId;
  icon.kind = WindowKind::staticIcon;
  icon.parent = icon.owner = handle;
  icon.visible = true;
  // The error icon is chosen only when every bit of MB_ERROR is set; any other style gets the
  // information icon.
  icon.picture = (style & MB_ERROR) == MB_ERROR ? SPTR_ICONERROR : SPTR_ICONINFORMATION;
  icon.bounds = IRectangle{margin, margin, iconSize, iconSize};
  system.createWindow(std::move(icon));

  WindowRecord message;
  message.id = textId;
  message.kind = WindowKind::staticText;
  message.parent = message.owner = handle;
  message.visible = true;
  message.style = SS_TEXT | DT_LEFT | DT_VCENTER;
  message.text = text.str();
  message.bounds = IRectangle{margin * 2 + iconSize, margin, textArea.width,
                              std::max(iconSize, textArea.height)};
  system.createWindow(std::move(message));

  WindowRecord button;
  button.id = okButtonId;
  button.kind = WindowKind::pushButton;
  button.parent = button.owner = handle;
  button.visible = true;
  button.style = WS_TABSTOP | BS_DEFAULT;
  button.text = "~OK";
  button.bounds = IRectangle{(width - buttonSize.width) / 2, height - margin - buttonSize.height,
                             buttonSize.width, buttonSize.height};
  HWND okButton = system.createWindow(std::move(button));

  // The frame object lives only for the modal run. Its destructor detaches the handler and
  // destroys the window if it still exists.
  MessageBoxFrame box(handle);
  box.handleEventsFor(&box);
  system.setFocus(okButton);
  system.runModal(handle);
  return ok;
}
