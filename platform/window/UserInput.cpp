// The user's input from a screen, turned into what the window system changes and posts. Apart
// from the windows: who takes input, and which button Enter presses, are rules of their own.
#include "platform/window/UserInput.h"

#include <cctype>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/window/IEvent.h"
#include "platform/window/WindowSystem.h"
#include "platform/window/WindowTable.h"

UserInput::UserInput(WindowSystem& system, WindowTable& windows)
    : system_(system), windows_(windows) {}

bool UserInput::takesInput(HWND window) const {
  while (windows_.exists(window) && window != HWND_DESKTOP) {
    const WindowRecord& current = windows_.record(window);
    if (!current.enabled || !current.visible) {
      return false;
    }
    window = current.parent;
  }
  return window == HWND_DESKTOP;
}

void UserInput::postCommand(HWND control, ULONG commandId, ULONG source) {
  const WindowRecord& button = windows_.record(control);
  HWND target = button.kind == WindowKind::frame ? control : button.owner;
  system_.postMessage(target, WM_COMMAND, makeParameter(commandId, 0), makeParameter(source, 0));
}

void UserInput::click(HWND control) {
  if (!takesInput(control)) {
    return;
  }
  const WindowRecord& clicked = windows_.record(control);
  if (clicked.kind == WindowKind::pushButton) {
    postCommand(control, clicked.id, CMDSRC_PUSHBUTTON);
  } else if (clicked.kind == WindowKind::checkBox) {
    system_.setChecked(control, !clicked.checked);
    system_.postMessage(clicked.owner, WM_CONTROL, makeParameter(clicked.id, BN_CLICKED), control);
  }
}

void UserInput::select(HWND control, long index) {
  if (!takesInput(control)) {
    return;
  }
  WindowRecord& target = windows_.edit(control);
  if (target.kind == WindowKind::listBox) {
    if (index < 0 || static_cast<std::size_t>(index) >= target.items.size() ||
        index == target.selection) {
      return;
    }
    target.selection = index;
    windows_.changed(control, WindowAspect::selection);
    system_.postMessage(target.owner, WM_CONTROL, makeParameter(target.id, LN_SELECT), control);
  } else if (target.kind == WindowKind::container) {
    if (index < -1 || index >= static_cast<long>(target.container.rowCount())) {
      return;
    }
    target.container.selectedRow = index;
    windows_.changed(control, WindowAspect::selection);
  }
}

void UserInput::listEnter(HWND list) {
  if (!takesInput(list)) {
    return;
  }
  const WindowRecord& box = windows_.record(list);
  system_.postMessage(box.owner, WM_CONTROL, makeParameter(box.id, LN_ENTER), list);
}

void UserInput::listKey(HWND control, ListKey key, long pageRows) {
  if (!takesInput(control)) {
    return;
  }
  const WindowRecord& target = windows_.record(control);
  std::optional<long> row;
  if (target.kind == WindowKind::listBox) {
    row = rowAfterKey(key, target.selection, static_cast<long>(target.items.size()), pageRows);
  } else if (target.kind == WindowKind::container) {
    row = rowAfterKey(key, target.container.selectedRow,
                      static_cast<long>(target.container.rowCount()), pageRows);
  }
  if (row) {
    select(control, *row);
  }
}

void UserInput::listCharacter(HWND list, char typed) {
  if (!takesInput(list)) {
    return;
  }
  const WindowRecord& box = windows_.record(list);
  if (box.kind != WindowKind::listBox) {
    return;
  }
  if (std::optional<long> item = itemAfterCharacter(box.items, box.selection, typed)) {
    select(list, *item);
  }
}

void UserInput::spinText(HWND spin, const std::string& typed) {
  if (!takesInput(spin)) {
    return;
  }
  const WindowRecord& field = windows_.record(spin);
  std::string accepted;
  for (char c : typed) {
    bool digit = std::isdigit(static_cast<unsigned char>(c)) != 0;
    if ((digit || !(field.style & SPBS_NUMERICONLY)) &&
        (field.textLimit == 0 || accepted.size() < field.textLimit)) {
      accepted += c;
    }
  }
  system_.setText(spin, accepted);
}

// The arrows step through the range and wrap at its ends; a value outside the range steps to the
// nearest end first.
void UserInput::spinArrow(HWND spin, int direction) {
  if (!takesInput(spin)) {
    return;
  }
  const WindowRecord& field = windows_.record(spin);
  long value = std::strtol(field.text.c_str(), nullptr, 10);
  long lower = field.spinLower;
  long upper = field.spinUpper;
  long next;
  if (value < lower) {
    next = direction > 0 ? lower : upper;
  } else if (value > upper) {
    next = direction > 0 ? lower : upper;
  } else if (direction > 0) {
    next = value >= upper ? lower : value + 1;
  } else {
    next = value <= lower ? upper : value - 1;
  }
  system_.setText(spin, std::to_string(next));
}

HWND UserInput::controlWithFocus(HWND frame) const {
  HWND focus = windows_.record(frame).focus;
  return windows_.exists(focus) ? focus : 0;
}

HWND UserInput::defaultButton(HWND frame) const {
  for (HWND child : windows_.record(frame).children) {
    if (windows_.record(child).isDefaultButton()) {
      return child;
    }
  }
  return 0;
}

// The screen shows the focus there already.
void UserInput::focus(HWND control) {
  HWND frame = windows_.frameOf(control);
  if (frame == 0 || control == frame || !takesInput(control)) {
    return;
  }
  WindowRecord& holder = windows_.edit(frame);
  holder.focus = control;
  holder.focusChosenByUser = true;
}

// A push button that disables itself hands the toolkit's focus on to the next one, so Enter
// pressed again must not press that one unless the user chose it.
void UserInput::enter(HWND frame) {
  if (!takesInput(frame)) {
    return;
  }
  HWND focused = controlWithFocus(frame);
  if (focused != 0 && windows_.record(focused).kind == WindowKind::listBox) {
    listEnter(focused);
    return;
  }
  HWND button = defaultButton(frame);
  bool defaultDisabled = button != 0 && !takesInput(button);
  if (focused != 0 && windows_.record(focused).kind == WindowKind::pushButton &&
      takesInput(focused) && (windows_.record(frame).focusChosenByUser || !defaultDisabled)) {
    click(focused);
  } else if (button != 0) {
    click(button);  // nothing while it is disabled
  }
}

void UserInput::escape(HWND frame) {
  if (takesInput(frame)) {
    postCommand(frame, DID_CANCEL, CMDSRC_OTHER);
  }
}

void UserInput::close(HWND frame) {
  if (takesInput(frame)) {
    system_.postMessage(frame, WM_SYSCOMMAND, SC_CLOSE, CMDSRC_OTHER);
  }
}

// A frame that takes no input while a modal window is open: its owner, or a frame under it.
bool UserInput::waitsForModal(HWND frame) const {
  return windows_.exists(frame) && !takesInput(frame) && system_.modalFrame() != 0;
}

void UserInput::activate(HWND frame) {
  if (waitsForModal(frame)) {
    system_.activate(system_.modalFrame());
  }
}

// A modal window that the user has minimised stays so: the window manager handed the focus on to
// the frame under it, the user did not turn to that frame.
void UserInput::windowManagerFocus(HWND frame) {
  if (waitsForModal(frame) && !windows_.record(system_.modalFrame()).minimised) {
    system_.activate(system_.modalFrame());
  }
}

// A frame that comes back while it waits for a modal window brings that one forward.
void UserInput::recordMinimised(HWND frame, bool minimised) {
  if (!windows_.exists(frame) || windows_.record(frame).kind != WindowKind::frame) {
    return;
  }
  WindowRecord& target = windows_.edit(frame);
  const bool cameBack = target.minimised && !minimised;
  target.minimised = minimised;
  if (cameBack) {
    activate(frame);
  }
}

HWND UserInput::activeFrame() const {
  std::vector<HWND> all = windows_.frames();
  for (auto frame = all.rbegin(); frame != all.rend(); ++frame) {
    if (takesInput(*frame)) {
      return *frame;
    }
  }
  return 0;
}
