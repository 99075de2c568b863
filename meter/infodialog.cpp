/*
 * Builds the modal product-information dialog. The constructor sets the red product text,
 * registers the dialog as its own command handler, and blocks in showModally until OK dismisses
 * it.
 */
#include "meter/infodialog.h"

#include "platform/base/IColor.h"
#include "resources/ResourceIds.h"

infodialog::infodialog(IWindow* owner)
    : IFrameWindow(ID_INFODIALOG, desktopWindow(), owner),
      productText(ID_PRODUCTTEXT, this),
      okButton(ID_OK, this) {
  productText.setForegroundColor(IColor(IColor::red));
  productText.setText("Tarvolo 2.0");
  handleEventsFor(this);
  setFocus();
  showModally();
}

infodialog::~infodialog() {
  stopHandlingEventsFor(this);
}

IBase::Boolean infodialog::onCommand(ICommandEvent& event) {
  if (event.commandId() == ID_OK) {
    dismiss(ID_OK);
    return true;
  }
  return false;
}
