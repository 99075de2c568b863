/*
 * Chainable setters for a column's heading text and cell flags; each flag setter keeps the bits it
 * does not own.
 */
#include "platform/controls/IContainerColumn.h"

IContainerColumn& IContainerColumn::setHeadingText(const IString& heading) {
  heading_ = heading;
  return *this;
}

IContainerColumn& IContainerColumn::showSeparators(ULONG separators) {
  dataFlags_ = (dataFlags_ & ~CFA_SEPARATORS) | (separators & CFA_SEPARATORS);
  return *this;
}

IContainerColumn& IContainerColumn::justifyData(VerticalAlignment vertical,
                                                HorizontalAlignment horizontal) {
  // The old alignment bits are cleared first, so right replaces left instead of both being set.
  dataFlags_ =
      (dataFlags_ & ~(CFA_HORIZONTAL_ALIGNMENT | CFA_VERTICAL_ALIGNMENT)) | vertical | horizontal;
  return *this;
}
