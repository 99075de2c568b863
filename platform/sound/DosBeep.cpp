/*
 * Sends DosBeep to the installed speaker, or else to one ALSA speaker made on first use. DosBeep
 * always returns 0 once the beep has returned.
 */
#include "platform/sound/DosBeep.h"

#include <atomic>
#include <utility>

#include "platform/sound/AlsaSpeaker.h"
#include "platform/sound/Speaker.h"

namespace {

AlsaSpeaker& alsaSpeaker() {
  static AlsaSpeaker speaker;
  return speaker;
}

// Atomic, so a speaker installed on one thread is seen whole by a beep on another.
std::atomic<ISpeaker*> installedSpeaker{nullptr};

}  // namespace

ISpeaker& currentSpeaker() {
  ISpeaker* installed = installedSpeaker.load();
  return installed ? *installed : alsaSpeaker();
}

void installSpeaker(ISpeaker* speaker) {
  installedSpeaker.store(speaker);
}

void setFallbackBell(std::function<void()> bell) {
  alsaSpeaker().setFallbackBell(std::move(bell));
}

std::uint32_t DosBeep(std::uint32_t frequency, std::uint32_t duration) {
  currentSpeaker().beep(frequency, duration);
  return 0;
}
