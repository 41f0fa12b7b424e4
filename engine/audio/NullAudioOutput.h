#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/audio/AudioOutput.h"

namespace Engine {

/// An output without a device: it records what it was asked to play, for tests and headless runs.
class NullAudioOutput final : public AudioOutput {
public:
  struct Voice {
    VoiceId id = 0;
    const AudioClip* clip = nullptr;
    /// The clip's asset name when it started.
    std::string clipName;
    float gain = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    double offsetSeconds = 0.0;
    bool playing = true;
  };

  /// Stopped voices older than the latest this many are forgotten from time to time, so a long run stays
  /// small (at most twice this many voices are remembered, besides those still playing).
  static constexpr std::size_t HistoryLimit = 1024;
  /// Room made at creation for the voices a busy scene plays at once, so a headless game that keeps no
  /// history never allocates for a sound.
  static constexpr std::size_t PlayingRoom = 32;

  /// `historyLimit` 0 keeps only the voices still playing: the audio system's own fallback, which nobody
  /// reads back. Tests that look at what played use a recorder with the default history.
  explicit NullAudioOutput(std::size_t historyLimit = HistoryLimit);

  void Play(VoiceId id, const AudioClip& clip, const VoiceStart& start) override;
  void Stop(VoiceId id) override;
  void SetGain(VoiceId id, float gain) override;
  void SetPitch(VoiceId id, float pitch) override;
  bool IsPlaying(VoiceId id) const override;

  /// Every remembered voice in the order it started, with its latest gain and pitch.
  const std::vector<Voice>& Voices() const { return _voices; }
  /// The voices still playing, in start order.
  std::vector<const Voice*> Playing() const;
  const Voice* Find(VoiceId id) const;

private:
  Voice* FindPlaying(VoiceId id);

  std::size_t _historyLimit;
  std::vector<Voice> _voices;
};

}  // namespace Engine
