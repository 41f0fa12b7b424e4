#pragma once

#include <cstdint>

namespace Engine {

class AudioClip;

/// Names one playing sound between the audio system and its output; 0 is never a voice.
using VoiceId = std::uint32_t;

/// How a voice starts: gain (0 silent, 1 the clip's own level), pitch (playback speed factor), whether it
/// loops, and the clip time in seconds to start from.
struct VoiceStart {
  float gain = 1.0f;
  float pitch = 1.0f;
  bool loop = false;
  double offsetSeconds = 0.0;
};

/// Where sound goes: a device in the app, a recorder in tests and headless runs. The audio system keeps the
/// clock of every voice; an output only plays, changes and stops what it is told.
class AudioOutput {
public:
  virtual ~AudioOutput() = default;

  /// Starts a built clip (see `AudioClip::Build`) as the new voice `id`; each id is larger than the ones before.
  virtual void Play(VoiceId id, const AudioClip& clip, const VoiceStart& start) = 0;
  /// Stops and forgets the voice; an unknown or finished voice is ignored.
  virtual void Stop(VoiceId id) = 0;
  virtual void SetGain(VoiceId id, float gain) = 0;
  virtual void SetPitch(VoiceId id, float pitch) = 0;
  /// Whether the output is still sounding the voice (a finished one-shot is not).
  virtual bool IsPlaying(VoiceId id) const = 0;
};

}  // namespace Engine
