#include <atomic>
#include <utility>

#include "platform/sound/AlsaSpeaker.h"
#include "platform/sound/Speaker.h"
#include "platform/window/PmTypes.h"

namespace {

AlsaSpeaker& alsaSpeaker() {
  static AlsaSpeaker speaker;
  return speaker;
}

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

APIRET DosBeep(ULONG frequency, ULONG duration) {
  currentSpeaker().beep(frequency, duration);
  return 0;
}
