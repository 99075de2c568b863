#pragma once

// Points, sizes and rectangles in pixels, and a range of numbers.

struct IPoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const IPoint&, const IPoint&) = default;
};

struct ISize {
  int width = 0;
  int height = 0;
  friend bool operator==(const ISize&, const ISize&) = default;
};

// Left, top, width, height in pixels; top-left origin.
struct IRectangle {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const IRectangle&, const IRectangle&) = default;
};

class IRange {
 public:
  IRange(long lowerBound, long upperBound) : lower_(lowerBound), upper_(upperBound) {}
  long lowerBound() const { return lower_; }
  long upperBound() const { return upper_; }

 private:
  long lower_;
  long upper_;
};
