/*
 * Opens the sound output both ways: with a device name that does not exist, and with the machine's
 * default device. Opening always yields an output here, a silent one if no device is available, so
 * callers tell the two apart by type and by the single log line.
 */
#include "app/audio/OpenAlAudioOutput.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace {

TEST(OpenAlAudioOutputTest, FallsBackToSilenceWithOneNoticeWhenNoDeviceOpens) {
  Engine::Log log(false);
  Engine::LogCapture& lines = log.Capture();
  std::unique_ptr<Engine::AudioOutput> output = App::OpenAlAudioOutput::Open(log, "No Such Sound Device");
  // Kept as a plain pointer because ownership moves to the audio system below; the object itself
  // lives on there and can still be asked about its voices.
  auto* fallback = dynamic_cast<Engine::NullAudioOutput*>(output.get());
  ASSERT_NE(fallback, nullptr);
  ASSERT_EQ(lines.Lines().size(), 1u);
  EXPECT_EQ(lines.Lines()[0].text,
            "Audio: no sound device could be opened (\"No Such Sound Device\"); the game plays without sound");

  // The game goes on: the audio system plays its voices on the fallback.
  Engine::Time time;
  Engine::AudioSystem audio(time, log);
  audio.SetOutput(std::move(output));
  Engine::AudioClip click;
  const Engine::VoiceId voice = audio.Play({&click});
  EXPECT_TRUE(audio.IsPlaying(voice));
  EXPECT_TRUE(fallback->IsPlaying(voice));
}

TEST(OpenAlAudioOutputTest, DefaultDevicePlaysAndStopsVoicesWhenThereIsOne) {
  Engine::Log log(false);
  Engine::LogCapture& lines = log.Capture();
  std::unique_ptr<Engine::AudioOutput> output = App::OpenAlAudioOutput::Open(log);
  // A machine without sound is a valid outcome: the notice is checked, and the rest, which needs a
  // device, is left out.
  if (dynamic_cast<Engine::NullAudioOutput*>(output.get()) != nullptr) {
    ASSERT_EQ(lines.Lines().size(), 1u);
    EXPECT_EQ(lines.Lines()[0].text,
              "Audio: no sound device could be opened (the default device); the game plays without sound");
    return;
  }
  EXPECT_TRUE(lines.Lines().empty());
  Engine::AudioClip hum;
  hum.tone.duration = 1.0f;
  hum.Build(".", log);
  // The caller picks the voice number, and later calls refer to the voice by it.
  output->Play(7, hum, {0.0f, 1.0f, true, 0.25});
  EXPECT_TRUE(output->IsPlaying(7));
  output->SetGain(7, 0.5f);
  output->SetPitch(7, 1.5f);
  output->Stop(7);
  EXPECT_FALSE(output->IsPlaying(7));
  // Stopping a voice that has already stopped must be accepted.
  output->Stop(7);
}

}  // namespace
