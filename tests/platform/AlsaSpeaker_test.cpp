#include "platform/sound/AlsaSpeaker.h"

#include <alsa/asoundlib.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/sound/DosBeep.h"
#include "platform/sound/Speaker.h"
#include "platform/window/PmTypes.h"

namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;
using std::chrono::steady_clock;

// Sets or unsets one environment variable and puts the old value back at the end of the scope.
class ScopedEnvironmentVariable {
 public:
  ScopedEnvironmentVariable(std::string name, std::optional<std::string> value)
      : name_(std::move(name)) {
    if (const char* old = std::getenv(name_.c_str())) {
      old_ = old;
    }
    assign(value);
  }
  ~ScopedEnvironmentVariable() { assign(old_); }
  ScopedEnvironmentVariable(const ScopedEnvironmentVariable&) = delete;
  ScopedEnvironmentVariable& operator=(const ScopedEnvironmentVariable&) = delete;

 private:
  void assign(const std::optional<std::string>& value) {
    if (value) {
      setenv(name_.c_str(), value->c_str(), 1);
    } else {
      unsetenv(name_.c_str());
    }
  }

  std::string name_;
  std::optional<std::string> old_;
};

fs::path makeTemporaryDirectory() {
  std::string pattern = (fs::temp_directory_path() / "tarvolo-speaker-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    throw std::runtime_error("cannot create a temporary directory");
  }
  return pattern;
}

// A temporary HOME whose .asoundrc decides what ALSA's "default" device is. ALSA keeps its
// configuration once read, so the cached one is dropped whenever the file changes.
class TemporaryAlsaHome {
 public:
  TemporaryAlsaHome() = default;
  ~TemporaryAlsaHome() {
    snd_config_update_free_global();
    fs::remove_all(dir_);
  }
  TemporaryAlsaHome(const TemporaryAlsaHome&) = delete;
  TemporaryAlsaHome& operator=(const TemporaryAlsaHome&) = delete;

  void setAsoundrc(const std::string& text) {
    std::ofstream(dir_ / ".asoundrc") << text;
    snd_config_update_free_global();
  }

  fs::path path(const std::string& name) const { return dir_ / name; }

 private:
  fs::path dir_ = makeTemporaryDirectory();
  ScopedEnvironmentVariable home_{"HOME", dir_.string()};
  // Neither a user's own ALSA configuration nor another top-level file may take part.
  ScopedEnvironmentVariable configHome_{"XDG_CONFIG_HOME", dir_.string()};
  ScopedEnvironmentVariable configPath_{"ALSA_CONFIG_PATH", std::nullopt};
};

bool defaultPcmIsFileCapture() {
  snd_pcm_t* pcm = nullptr;
  if (snd_pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) {
    return false;
  }
  const bool capturing = snd_pcm_type(pcm) == SND_PCM_TYPE_FILE;
  snd_pcm_close(pcm);
  return capturing;
}

std::vector<std::int16_t> readSamples(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<std::int16_t> samples(fs::file_size(file) / sizeof(std::int16_t));
  in.read(reinterpret_cast<char*>(samples.data()),
          static_cast<std::streamsize>(samples.size() * sizeof(std::int16_t)));
  return samples;
}

// The pitch from the zero crossings between the first and the last one (silent samples skipped).
double zeroCrossingFrequency(const std::vector<std::int16_t>& samples, unsigned sampleRate) {
  std::optional<std::size_t> first;
  std::size_t last = 0;
  std::size_t crossings = 0;
  int previousSign = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const int sign = (samples[i] > 0) - (samples[i] < 0);
    if (sign == 0) {
      continue;
    }
    if (previousSign != 0 && sign != previousSign) {
      if (!first) {
        first = i;
      }
      last = i;
      ++crossings;
    }
    previousSign = sign;
  }
  if (crossings < 2) {
    return 0.0;
  }
  const double seconds = static_cast<double>(last - *first) / sampleRate;
  return static_cast<double>(crossings - 1) / 2.0 / seconds;
}

int peakMagnitude(const std::vector<std::int16_t>& samples) {
  int peak = 0;
  for (std::int16_t sample : samples) {
    peak = std::max(peak, std::abs(int{sample}));
  }
  return peak;
}

milliseconds timedDosBeep(ULONG frequency, ULONG duration) {
  const auto start = steady_clock::now();
  EXPECT_EQ(DosBeep(frequency, duration), 0u);
  return std::chrono::duration_cast<milliseconds>(steady_clock::now() - start);
}

class RecordingSpeaker : public ISpeaker {
 public:
  void beep(unsigned long frequency, unsigned long milliseconds) override {
    beeps.emplace_back(frequency, milliseconds);
  }
  std::vector<std::pair<unsigned long, unsigned long>> beeps;
};

class AlsaSpeakerTest : public testing::Test {
 protected:
  void TearDown() override {
    installSpeaker(nullptr);
    setFallbackBell({});
  }

  // Routes "default" into a raw file through the null device: the real ALSA path, no sound.
  void captureToneInto(const fs::path& file) {
    ASSERT_NO_FATAL_FAILURE(routeDefaultInto(file));
    fs::remove(file);  // the check above may already have created it
  }

  void routeDefaultInto(const fs::path& file) {
    home_.setAsoundrc("pcm.!default { type file; slave.pcm { type null }; file \"" + file.string() +
                      "\"; format \"raw\" }\n");
    ASSERT_TRUE(defaultPcmIsFileCapture()) << "refusing to beep on a real sound device";
  }

  TemporaryAlsaHome home_;
  const fs::path capture_ = home_.path("tone.raw");
};

TEST_F(AlsaSpeakerTest, PlaysTheToneAtItsPitchAndLengthAndTakesItsDuration) {
  struct Case {
    ULONG frequency;
    ULONG duration;
  };
  const Case cases[] = {{1440, 500}, {1440, 50}, {440, 200}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.frequency << " Hz for " << c.duration << " ms");
    ASSERT_NO_FATAL_FAILURE(captureToneInto(capture_));
    int bells = 0;
    setFallbackBell([&bells] { ++bells; });

    EXPECT_GE(timedDosBeep(c.frequency, c.duration), milliseconds(c.duration));

    EXPECT_EQ(bells, 0);
    ASSERT_TRUE(fs::exists(capture_));
    const std::vector<std::int16_t> samples = readSamples(capture_);
    const double expectedSamples = AlsaSpeaker::kSampleRate * c.duration / 1000.0;
    EXPECT_NEAR(static_cast<double>(samples.size()), expectedSamples,
                AlsaSpeaker::kSampleRate * 0.005);
    EXPECT_NEAR(zeroCrossingFrequency(samples, AlsaSpeaker::kSampleRate), c.frequency,
                c.frequency * 0.02);
    // Audible, and faded in and out rather than starting or stopping on a full step.
    const int peak = peakMagnitude(samples);
    EXPECT_GT(peak, 1000);
    ASSERT_FALSE(samples.empty());
    EXPECT_LE(std::abs(int{samples.front()}), peak / 4);
    EXPECT_LE(std::abs(int{samples.back()}), peak / 4);
  }
}

TEST_F(AlsaSpeakerTest, FrequencyZeroIsSilenceOfTheFullLength) {
  ASSERT_NO_FATAL_FAILURE(captureToneInto(capture_));

  EXPECT_GE(timedDosBeep(0, 100), milliseconds(100));

  const std::vector<std::int16_t> samples = readSamples(capture_);
  EXPECT_NEAR(static_cast<double>(samples.size()), AlsaSpeaker::kSampleRate / 10.0,
              AlsaSpeaker::kSampleRate * 0.005);
  EXPECT_EQ(peakMagnitude(samples), 0);
}

TEST_F(AlsaSpeakerTest, WithoutASoundDeviceRingsTheBellQuietlyAndStillTakesTheDuration) {
  // A card that does not exist: ALSA fails to open "default" and would complain on stderr.
  home_.setAsoundrc("pcm.!default { type hw; card \"NoSuchCard\" }\n");
  int bells = 0;
  setFallbackBell([&bells] { ++bells; });

  testing::internal::CaptureStderr();
  const milliseconds taken = timedDosBeep(1440, 50);
  const std::string alsaComplaints = testing::internal::GetCapturedStderr();

  EXPECT_EQ(bells, 1);
  EXPECT_GE(taken, milliseconds(50));
  EXPECT_EQ(alsaComplaints, "");
}

TEST_F(AlsaSpeakerTest, WithoutASoundDeviceOrBellStillTakesTheDuration) {
  home_.setAsoundrc("pcm.!default { type hw; card \"NoSuchCard\" }\n");

  EXPECT_GE(timedDosBeep(1440, 50), milliseconds(50));
}

// A sound device that does not drain: the tone goes into a pipe that is full and that nobody
// empties, so ALSA's writes block. The beep gives up after its duration and a small margin, and
// drops the tones that come while the device is stuck; once the pipe is emptied, tones play again.
TEST_F(AlsaSpeakerTest, ADeviceThatDoesNotDrainIsGivenUpAndLaterTonesDropped) {
  const fs::path pipe = home_.path("stalled.raw");
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  // Held open for reading, so that ALSA can open it for writing, but not read yet.
  const int held = open(pipe.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(held, 0);
  std::size_t filled = 0;
  const std::vector<char> block(4096);
  for (ssize_t written; (written = write(held, block.data(), block.size())) > 0;) {
    filled += static_cast<std::size_t>(written);
  }
  ASSERT_NO_FATAL_FAILURE(routeDefaultInto(pipe));
  int bells = 0;
  setFallbackBell([&bells] { ++bells; });

  // Room for a busy machine, far below a device that is waited for.
  const milliseconds slack(150);
  const milliseconds givenUp = timedDosBeep(1440, 50);
  EXPECT_GE(givenUp, milliseconds(50));
  EXPECT_LT(givenUp, milliseconds(50) + AlsaSpeaker::kGiveUpMargin + slack);
  const milliseconds dropped = timedDosBeep(1440, 500);
  EXPECT_GE(dropped, milliseconds(500));
  EXPECT_LT(dropped, milliseconds(500) + slack);
  EXPECT_EQ(bells, 0);

  std::atomic<bool> draining = true;
  std::atomic<std::size_t> received = 0;
  std::thread reader([&] {
    std::vector<char> buffer(65536);
    pollfd readable{held, POLLIN, 0};
    while (draining) {
      if (poll(&readable, 1, 20) > 0) {
        const ssize_t got = read(held, buffer.data(), buffer.size());
        received += got > 0 ? static_cast<std::size_t>(got) : 0;
      }
    }
  });
  const auto waitForBytes = [&](std::size_t count) {
    const auto deadline = steady_clock::now() + std::chrono::seconds(2);
    while (received < count && steady_clock::now() < deadline) {
      std::this_thread::sleep_for(milliseconds(10));
    }
    return received >= count;
  };
  // The stuck tone ends (about 4800 bytes), then a new one plays in full.
  const std::size_t toneBytes = AlsaSpeaker::kSampleRate / 20 * sizeof(std::int16_t);
  const std::size_t nearlyATone = toneBytes * 9 / 10;
  EXPECT_TRUE(waitForBytes(filled + nearlyATone));
  bool playedAgain = false;
  for (int attempt = 0; attempt < 5 && !playedAgain; ++attempt) {
    const std::size_t before = received;
    timedDosBeep(1440, 50);
    playedAgain = waitForBytes(before + nearlyATone);
  }
  EXPECT_TRUE(playedAgain);
  draining = false;
  reader.join();
  close(held);
}

TEST_F(AlsaSpeakerTest, AnInstalledSpeakerTakesTheBeepsUntilRemoved) {
  ASSERT_NO_FATAL_FAILURE(captureToneInto(capture_));
  RecordingSpeaker recorder;

  installSpeaker(&recorder);
  EXPECT_EQ(&currentSpeaker(), &recorder);
  EXPECT_EQ(DosBeep(1440, 50), 0u);
  EXPECT_THAT(recorder.beeps, testing::ElementsAre(testing::Pair(1440ul, 50ul)));
  EXPECT_FALSE(fs::exists(capture_));

  installSpeaker(nullptr);
  EXPECT_NE(dynamic_cast<AlsaSpeaker*>(&currentSpeaker()), nullptr);
  EXPECT_EQ(DosBeep(1440, 50), 0u);
  EXPECT_EQ(recorder.beeps.size(), 1u);
  EXPECT_TRUE(fs::exists(capture_));
}

}  // namespace
