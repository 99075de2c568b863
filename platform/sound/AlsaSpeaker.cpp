#include "platform/sound/AlsaSpeaker.h"

#include <alsa/asoundlib.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <span>
#include <system_error>
#include <thread>
#include <utility>

namespace {

constexpr unsigned kLatencyMicroseconds = 30'000;
constexpr std::uint64_t kFadeFrames = AlsaSpeaker::kSampleRate / 500;  // 2 ms
// A quarter of full scale: clearly audible without startling.
constexpr std::int32_t kAmplitude = 8192;

// The samples of one beep, produced a chunk at a time so that a long beep needs no long buffer.
// The amplitude ramps up at the start and down at the end so that the tone does not click.
class SquareWave {
 public:
  SquareWave(unsigned long frequency, std::uint64_t totalFrames)
      : frequency_(frequency),
        totalFrames_(totalFrames),
        fadeFrames_(std::min(kFadeFrames, totalFrames / 4)),
        silent_(frequency == 0 || frequency >= AlsaSpeaker::kSampleRate / 2) {}

  // Fills the front of `buffer` with the next samples; returns how many (0 when done).
  std::size_t fill(std::span<std::int16_t> buffer) {
    const auto count =
        static_cast<std::size_t>(std::min<std::uint64_t>(buffer.size(), totalFrames_ - next_));
    for (std::size_t i = 0; i < count; ++i) {
      buffer[i] = sampleAt(next_++);
    }
    return count;
  }

 private:
  std::int16_t sampleAt(std::uint64_t frame) const {
    if (silent_) {
      return 0;
    }
    // Counting half periods in integers keeps the pitch exact however long the tone.
    const std::uint64_t halfPeriods = frame * 2 * frequency_ / AlsaSpeaker::kSampleRate;
    const std::int32_t level = halfPeriods % 2 == 0 ? kAmplitude : -kAmplitude;
    return static_cast<std::int16_t>(level * envelopeAt(frame));
  }

  double envelopeAt(std::uint64_t frame) const {
    const std::uint64_t fromEdge = std::min(frame, totalFrames_ - 1 - frame);
    if (fromEdge >= fadeFrames_) {
      return 1.0;
    }
    return static_cast<double>(fromEdge) / static_cast<double>(fadeFrames_);
  }

  std::uint64_t frequency_;
  std::uint64_t totalFrames_;
  std::uint64_t fadeFrames_;
  bool silent_;
  std::uint64_t next_ = 0;
};

struct PcmCloser {
  void operator()(snd_pcm_t* pcm) const { snd_pcm_close(pcm); }
};
using PcmHandle = std::unique_ptr<snd_pcm_t, PcmCloser>;

// The default playback device set up for our tone, or null when there is none that works.
PcmHandle openDefaultPlayback() {
  snd_pcm_t* opened = nullptr;
  // Opened non-blocking so that a device held by another program fails at once instead of
  // stalling the meter; playback itself blocks.
  if (snd_pcm_open(&opened, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) {
    return nullptr;
  }
  PcmHandle pcm(opened);
  constexpr unsigned channels = 1;
  constexpr int allowResampling = 1;
  if (snd_pcm_nonblock(pcm.get(), 0) < 0 ||
      snd_pcm_set_params(pcm.get(), SND_PCM_FORMAT_S16_LE, SND_PCM_ACCESS_RW_INTERLEAVED, channels,
                         AlsaSpeaker::kSampleRate, allowResampling, kLatencyMicroseconds) < 0) {
    return nullptr;
  }
  return pcm;
}

// Writes every frame, recovering from underruns; false when the device gives up.
bool writeAll(snd_pcm_t* pcm, std::span<const std::int16_t> frames) {
  while (!frames.empty()) {
    const snd_pcm_sframes_t written = snd_pcm_writei(pcm, frames.data(), frames.size());
    if (written < 0) {
      constexpr int silently = 1;
      if (snd_pcm_recover(pcm, static_cast<int>(written), silently) < 0) {
        return false;
      }
      continue;
    }
    frames = frames.subspan(static_cast<std::size_t>(written));
  }
  return true;
}

// Plays the tone to its end; false when no sound device could be used at all.
bool playTone(unsigned long frequency, unsigned long milliseconds) {
  PcmHandle pcm = openDefaultPlayback();
  if (!pcm) {
    return false;
  }
  SquareWave wave(frequency, std::uint64_t{milliseconds} * AlsaSpeaker::kSampleRate / 1000);
  std::array<std::int16_t, 1024> chunk;
  while (const std::size_t count = wave.fill(chunk)) {
    if (!writeAll(pcm.get(), std::span(chunk).first(count))) {
      // A device lost halfway has already sounded; the rest of the beep is waited out.
      return true;
    }
  }
  snd_pcm_drain(pcm.get());
  return true;
}

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

// One tone on its player thread, and what came of it. Shared by the thread and the speaker, so
// that a player stuck in the device outlives a beep that has given up on it.
class AlsaSpeaker::Playback {
 public:
  enum class Outcome { playing, played, noDevice };

  void finish(Outcome outcome) {
    {
      std::lock_guard lock(mutex_);
      outcome_ = outcome;
    }
    finished_.notify_all();
  }

  // The outcome once the player has finished, or `playing` when the deadline came first.
  Outcome waitUntil(std::chrono::steady_clock::time_point deadline) {
    std::unique_lock lock(mutex_);
    finished_.wait_until(lock, deadline, [this] { return outcome_ != Outcome::playing; });
    return outcome_;
  }

  bool stillPlaying() {
    std::lock_guard lock(mutex_);
    return outcome_ == Outcome::playing;
  }

 private:
  std::mutex mutex_;
  std::condition_variable finished_;
  Outcome outcome_ = Outcome::playing;
};

AlsaSpeaker::AlsaSpeaker() {
  static std::once_flag silenced;
  std::call_once(silenced, [] { snd_lib_error_set_handler(ignoreAlsaError); });
}

void AlsaSpeaker::beep(unsigned long frequency, unsigned long milliseconds) {
  // Devices that do not pace playback (or a bell instead of a tone) return early; the caller
  // relies on the beep taking its duration, so the clock decides when it ends.
  const auto start = std::chrono::steady_clock::now();
  const auto end = start + std::chrono::milliseconds(milliseconds);
  if (milliseconds > 0 && !(lastPlayback_ && lastPlayback_->stillPlaying())) {
    auto playback = std::make_shared<Playback>();
    try {
      std::thread([playback, frequency, milliseconds] {
        playback->finish(playTone(frequency, milliseconds) ? Playback::Outcome::played
                                                           : Playback::Outcome::noDevice);
      }).detach();
      lastPlayback_ = playback;
      // The bell belongs to the display, which only this thread may use.
      if (playback->waitUntil(end + kGiveUpMargin) == Playback::Outcome::noDevice) {
        ringFallbackBell();
      }
    } catch (const std::system_error&) {
      // No thread to play on: the tone is dropped, the beep still takes its duration.
    }
  }
  std::this_thread::sleep_until(end);
}

void AlsaSpeaker::setFallbackBell(std::function<void()> bell) {
  std::lock_guard lock(bellMutex_);
  fallbackBell_ = std::move(bell);
}

void AlsaSpeaker::ringFallbackBell() {
  std::function<void()> bell;
  {
    std::lock_guard lock(bellMutex_);
    bell = fallbackBell_;
  }
  if (bell) {
    bell();
  }
}
