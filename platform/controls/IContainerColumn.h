#pragma once

#include <functional>

#include "platform/base/IString.h"
#include "platform/controls/ICnrObj.h"
#include "platform/window/PmTypes.h"

// Field attributes of container columns
constexpr ULONG CFA_LEFT = 0x0001;
constexpr ULONG CFA_RIGHT = 0x0002;
constexpr ULONG CFA_CENTER = 0x0004;
constexpr ULONG CFA_TOP = 0x0008;
constexpr ULONG CFA_VCENTER = 0x0010;
constexpr ULONG CFA_BOTTOM = 0x0020;
constexpr ULONG CFA_SEPARATOR = 0x0200;
constexpr ULONG CFA_HORZSEPARATOR = 0x0400;
constexpr ULONG CFA_STRING = 0x0800;
constexpr ULONG CFA_FIREADONLY = 0x8000;
constexpr ULONG CFA_FITITLEREADONLY = 0x10000;
constexpr ULONG CFA_HORIZONTAL_ALIGNMENT = CFA_LEFT | CFA_RIGHT | CFA_CENTER;
constexpr ULONG CFA_VERTICAL_ALIGNMENT = CFA_TOP | CFA_VCENTER | CFA_BOTTOM;
constexpr ULONG CFA_SEPARATORS = CFA_SEPARATOR | CFA_HORZSEPARATOR;

// One column of a container's details view, bound to a text member of the container's objects.
class IContainerColumn {
 public:
  struct HeadingStyle {
    // The default: read-only text, left-aligned, vertically centred (0x10811).
    HeadingStyle(ULONG attributes = CFA_STRING | CFA_FITITLEREADONLY | CFA_LEFT | CFA_VCENTER)
        : flags(attributes) {}
    ULONG flags;
  };
  struct DataStyle {
    // The default: read-only text, left-aligned, vertically centred (0x8811).
    DataStyle(ULONG attributes = CFA_STRING | CFA_FIREADONLY | CFA_LEFT | CFA_VCENTER)
        : flags(attributes) {}
    ULONG flags;
  };
  enum Separators : ULONG {
    verticalSeparator = CFA_SEPARATOR,
    horizontalSeparator = CFA_HORZSEPARATOR,
  };
  enum VerticalAlignment : ULONG {
    top = CFA_TOP,
    centeredVertically = CFA_VCENTER,
    bottom = CFA_BOTTOM
  };
  enum HorizontalAlignment : ULONG { left = CFA_LEFT, centered = CFA_CENTER, right = CFA_RIGHT };

  // A column that shows `field` of every object, which must be of class Row.
  template <class Row>
  explicit IContainerColumn(IString Row::*field, const HeadingStyle& heading = HeadingStyle(),
                            const DataStyle& data = DataStyle())
      : cellText_([field](const ICnrObj& object) -> const IString& {
          return static_cast<const Row&>(object).*field;
        }),
        headingFlags_(heading.flags),
        dataFlags_(data.flags) {}

  IContainerColumn& setHeadingText(const IString& heading);
  // Replaces both separator bits by `separators` (verticalSeparator | horizontalSeparator).
  IContainerColumn& showSeparators(ULONG separators);
  // Replaces the six alignment bits of the cells.
  IContainerColumn& justifyData(VerticalAlignment vertical, HorizontalAlignment horizontal);

  const IString& headingText() const { return heading_; }
  ULONG headingAttributes() const { return headingFlags_; }
  ULONG dataAttributes() const { return dataFlags_; }
  // The field of `object` that the column shows: the object's own string, not a copy.
  const IString& cellText(const ICnrObj& object) const { return cellText_(object); }

 private:
  std::function<const IString&(const ICnrObj&)> cellText_;
  IString heading_;
  ULONG headingFlags_;
  ULONG dataFlags_;
};
