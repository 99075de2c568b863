#pragma once

// Common base of the class library: truth values and the "not found" index.
class IBase {
 public:
  using Boolean = bool;
};
