/*
 * Holds a colour as three 8-bit parts; a named colour is looked up in a fixed table whose rows
 * follow the order of the enumerators.
 */
#pragma once

#include <cstdint>

// A colour by its red, green and blue parts.
class IColor {
 public:
  enum Color { black, white, red, green, blue, darkGray, paleGray };
  IColor(Color named);
  IColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue) : r_(red), g_(green), b_(blue) {}
  std::uint8_t redMix() const { return r_; }
  std::uint8_t greenMix() const { return g_; }
  std::uint8_t blueMix() const { return b_; }
  friend bool operator==(const IColor&, const IColor&) = default;

 private:
  std::uint8_t r_ = 0;
  std::uint8_t g_ = 0;
  std::uint8_t b_ = 0;
};

inline IColor::IColor(Color named) {
  struct Mix {
    std::uint8_t r, g, b;
  };
  static constexpr Mix mixes[] = {
      {0, 0, 0},   {255, 255, 255}, {255, 0, 0},     {0, 255, 0},
      {0, 0, 255}, {128, 128, 128}, {204, 204, 204},
  };
  // The enumerator is the row index, so a new enumerator needs its row at the same place in the
  // table, and `named` must be one of the enumerators.
  const Mix& mix = mixes[named];
  r_ = mix.r;
  g_ = mix.g;
  b_ = mix.b;
}
