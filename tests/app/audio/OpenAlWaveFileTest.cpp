// The sound device path for real: OpenAL Soft's wave-writer backend, chosen by a configuration file, renders
// what the framework plays into a WAV file, which is then listened to.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

#include "app/audio/OpenAlAudioOutput.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/world/World.h"
#include "framework/FrameworkDesign.h"
#include "framework/FrameworkRoot.h"
#include "framework/FrameworkTypes.h"
#include "framework/save/SaveDataBool.h"
#include "framework/sound/SoundManager.h"
#include "tests/support/TestWorld.h"

namespace {

/// What the wave writer has written so far: its 16-bit samples and their rate in bytes per second.
struct WaveData {
  std::vector<std::int16_t> samples;
  std::uint32_t bytesPerSecond = 0;

  double Seconds() const {
    return bytesPerSecond == 0 ? 0.0 : static_cast<double>(samples.size() * 2) / bytesPerSecond;
  }
  /// The loudest sample, from 0 to 1.
  float Peak() const {
    int peak = 0;
    for (std::int16_t sample : samples) peak = std::max(peak, std::abs(static_cast<int>(sample)));
    return static_cast<float>(peak) / 32768.0f;
  }
};

/// Reads the chunks of a WAV file; the data chunk runs to the end of the file while the writer is still at it.
WaveData ReadWave(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
  const auto word = [&](std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | bytes[at + 3] << 24);
  };
  WaveData wave;
  for (std::size_t chunk = 12; chunk + 8 <= bytes.size(); chunk += 8 + word(chunk + 4)) {
    const std::string name(bytes.begin() + static_cast<std::ptrdiff_t>(chunk),
                           bytes.begin() + static_cast<std::ptrdiff_t>(chunk + 4));
    if (name == "fmt " && chunk + 20 <= bytes.size()) wave.bytesPerSecond = word(chunk + 16);
    if (name != "data") continue;
    for (std::size_t at = chunk + 8; at + 1 < bytes.size(); at += 2) {
      wave.samples.push_back(static_cast<std::int16_t>(bytes[at] | bytes[at + 1] << 8));
    }
    break;
  }
  return wave;
}

class OpenAlWaveFileTest : public testing::Test {
protected:
  void SetUp() override {
    std::ofstream(config) << "[general]\ndrivers = wave\nsample-type = int16\nchannels = stereo\ndither = false\n"
                          << "[wave]\nfile = " << wav.string() << "\n";
    setenv("ALSOFT_CONF", config.c_str(), 1);
  }
  void TearDown() override { unsetenv("ALSOFT_CONF"); }

  /// Plays the framework's click with the effects switch as given (music off), on a world whose sound goes to
  /// the wave writer; false when that device does not open.
  bool PlayClick(bool effectsOn) {
    Engine::World::Options options;
    options.logToConsole = false;
    options.dataDirectory = dir.Path();
    // The engine ends a voice by its clock; the device plays by the wall's.
    options.clock = std::make_unique<Engine::WallClock>();
    Engine::World world(std::move(options));
    Velkor::RegisterFrameworkTypes(world.Types());
    std::unique_ptr<Engine::AudioOutput> output = App::OpenAlAudioOutput::Open(world.Log(), WaveDevice);
    if (dynamic_cast<Engine::NullAudioOutput*>(output.get()) != nullptr) return false;
    world.Audio().SetOutput(std::move(output));
    const auto opened = std::chrono::steady_clock::now();
    auto* design = world.Assets().Load<Velkor::FrameworkDesign>("Framework");
    EXPECT_NE(design, nullptr);
    if (design == nullptr) return false;
    design->ambientClip = nullptr;  // only the effects track is listened to
    Engine::Scene& scene = world.CreateScene("Sound");
    Velkor::FrameworkRoot::Build(scene, *design);
    world.ActivateScene(scene);
    design->soundSettings->SetValue(effectsOn);
    world.Frame();
    Velkor::SoundSystem::SoundManager::Instance()->Click();
    // The writer mixes as real time passes, late on a busy machine: wait until it has written a quarter of a
    // second past the click (which lasts a twentieth).
    const double needed = std::chrono::duration<double>(std::chrono::steady_clock::now() - opened).count() + 0.25;
    for (int wait = 0; wait < 500 && ReadWave(wav).Seconds() < needed; ++wait) {
      world.Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;  // closing the world closes the device, which finishes the file
  }

  static constexpr const char* WaveDevice = "Wave File Writer";
  Testing::TempDir dir;
  std::filesystem::path config = dir.Path() / "alsoft.conf";
  std::filesystem::path wav = dir.Path() / "out.wav";
};

TEST_F(OpenAlWaveFileTest, AClickReachesTheDeviceAndMutedEffectsLeaveItSilent) {
  struct Case {
    bool effectsOn;
    bool audible;
  };
  for (const Case& item : {Case{true, true}, Case{false, false}}) {
    SCOPED_TRACE(item.effectsOn ? "effects on" : "effects muted");
    std::filesystem::remove(wav);
    if (!PlayClick(item.effectsOn)) {
      GTEST_SKIP() << "the wave-writer device does not open here (OpenAL Soft without it, or set up earlier in "
                      "this process without the configuration file)";
    }
    const WaveData wave = ReadWave(wav);
    ASSERT_GT(wave.Seconds(), 0.25) << "too little sound data in " << wav;
    if (item.audible) {
      EXPECT_GT(wave.Peak(), 0.05f);
    } else {
      EXPECT_EQ(wave.Peak(), 0.0f);
    }
  }
}

}  // namespace
