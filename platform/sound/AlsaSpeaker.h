#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>

#include "platform/sound/Speaker.h"

// Plays a square-wave tone through ALSA's "default" PCM, the way the PC speaker sounded.
// The device is opened per beep, so the program never holds the sound card between beeps.
// When no device can be opened the fallback bell rings instead; either way the beep takes
// its full duration, measured from the start of the call.
//
// The tone plays on a thread of its own, and the beep waits for it no longer than its duration
// plus kGiveUpMargin: a device that does not drain (a stopped sound server, a full pipe) cannot
// hold up the caller. While such a tone is still stuck, later tones are dropped.
class AlsaSpeaker : public ISpeaker {
 public:
  static constexpr unsigned kSampleRate = 48000;  // mono, signed 16 bit little endian
  static constexpr std::chrono::milliseconds kGiveUpMargin{200};

  // Silences ALSA's own error printing for the whole process: a machine without sound
  // must not fill the terminal with ALSA's complaints on every beep.
  AlsaSpeaker();

  // Frequencies of 0 or at or above half the sample rate cannot be played; they give silence.
  void beep(unsigned long frequency, unsigned long milliseconds) override;

  // What rings when no sound device can be used; an empty function rings nothing.
  void setFallbackBell(std::function<void()> bell);

 private:
  class Playback;

  void ringFallbackBell();

  std::mutex bellMutex_;
  std::function<void()> fallbackBell_;
  std::shared_ptr<Playback> lastPlayback_;  // the newest tone handed to a player thread
};
