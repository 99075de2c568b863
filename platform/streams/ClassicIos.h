#pragma once

// The classic stream library's open flags and state bits, one word each.
namespace classic {

class ios {
 public:
  // Open flags.
  static constexpr int in = 0x01;
  static constexpr int out = 0x02;
  static constexpr int ate = 0x04;
  static constexpr int app = 0x08;
  static constexpr int trunc = 0x10;
  static constexpr int nocreate = 0x20;
  static constexpr int noreplace = 0x40;
  static constexpr int binary = 0x80;

  // State bits.
  static constexpr int goodbit = 0;
  static constexpr int eofbit = 0x01;
  static constexpr int failbit = 0x02;
  static constexpr int badbit = 0x04;
  static constexpr int hardfail = 0x80;

  int rdstate() const { return state_; }
  bool good() const { return state_ == goodbit; }
  bool eof() const { return (state_ & eofbit) != 0; }
  bool fail() const { return (state_ & (failbit | badbit | hardfail)) != 0; }
  bool bad() const { return (state_ & (badbit | hardfail)) != 0; }
  explicit operator bool() const { return !fail(); }
  bool operator!() const { return fail(); }

  // Sets the state to `state`; an unrecoverable error (hardfail) stays.
  void clear(int state = goodbit) { state_ = state | (state_ & hardfail); }

 protected:
  void setstate(int bits) { state_ |= bits; }

 private:
  int state_ = goodbit;
};

}  // namespace classic
