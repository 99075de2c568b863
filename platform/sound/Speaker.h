#pragma once

#include <functional>

// The speaker behind DosBeep. The real one plays through ALSA; tests may install their own.
class ISpeaker {
 public:
  virtual ~ISpeaker() = default;
  // Sounds `frequency` Hz for `milliseconds` and returns when that time has passed.
  virtual void beep(unsigned long frequency, unsigned long milliseconds) = 0;
};

// The speaker DosBeep uses: the one installed, else the ALSA speaker.
ISpeaker& currentSpeaker();
// Installs `speaker` (null: back to ALSA). The caller keeps it alive while installed.
void installSpeaker(ISpeaker* speaker);
// What the ALSA speaker does when no sound device can be opened (a screen sets its bell here).
void setFallbackBell(std::function<void()> bell);
