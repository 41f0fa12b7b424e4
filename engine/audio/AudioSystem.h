#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/audio/AudioOutput.h"

namespace Engine {

class AudioClip;
class Log;
class Time;

/// The mix a voice belongs to. Effects are the feedback sounds; their track can be muted as a whole.
enum class AudioTrack { Main, Effects };

/// What to play: volume and pitch are clamped to usable ranges (volume at least 0, pitch 0.01 to 4).
struct VoiceRequest {
  AudioClip* clip = nullptr;
  float volume = 1.0f;
  float pitch = 1.0f;
  bool loop = false;
  bool muted = false;
  AudioTrack track = AudioTrack::Main;
};

/// The world's sound service. It keeps the clock of every voice on real time, so a muted voice goes on
/// playing silently and a looping one is heard again at its current position when unmuted; the output (a
/// device, or by default a null output that remembers only the voices playing) only does what it is told.
class AudioSystem {
public:
  AudioSystem(const Time& time, Log& log);
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  /// Replaces the output; voices playing on the old one stop. Null installs a `NullAudioOutput` without history.
  void SetOutput(std::unique_ptr<AudioOutput> output);
  AudioOutput& Output() { return *_output; }

  /// Where clips find their files; "content" (relative to the working folder) unless told otherwise.
  void SetContentFolder(std::filesystem::path folder) { _contentFolder = std::move(folder); }
  const std::filesystem::path& ContentFolder() const { return _contentFolder; }

  /// Makes the clip's samples now (nothing for null or a clip made before), so that its first play in the
  /// middle of a game does not read or synthesise them. Components call it when they are created.
  void Prepare(AudioClip* clip);
  /// Starts a voice and returns its id; 0 (and nothing plays) without a clip or for a silent one.
  VoiceId Play(const VoiceRequest& request);
  /// Stopping an unknown or finished voice does nothing.
  void Stop(VoiceId id);
  /// A looping voice plays until stopped; another until its clip ends.
  bool IsPlaying(VoiceId id) const;
  /// Seconds into the clip; 0 for a voice that is not playing.
  double Position(VoiceId id) const;
  void SetVolume(VoiceId id, float volume);
  void SetPitch(VoiceId id, float pitch);
  void SetMuted(VoiceId id, bool muted);

  /// Silences every voice of the effects track, playing or yet to play, until unmuted.
  void SetEffectsMuted(bool muted);
  bool EffectsMuted() const { return _effectsMuted; }

private:
  struct Voice {
    VoiceId id = 0;
    double length = 0.0;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool muted = false;
    AudioTrack track = AudioTrack::Main;
    /// Clip position at `anchorTime` (real seconds); the position runs on from there at `pitch`.
    double anchorPosition = 0.0;
    double anchorTime = 0.0;
  };

  const Voice* Find(VoiceId id) const;
  Voice* Find(VoiceId id);
  double PositionOf(const Voice& voice) const;
  bool Ended(const Voice& voice) const;
  float GainOf(const Voice& voice) const;
  /// Stops the voices whose clips have ended, so the output can let their resources go.
  void RemoveEnded();

  const Time* _time;
  Log* _log;
  std::unique_ptr<AudioOutput> _output;
  std::filesystem::path _contentFolder = "content";
  std::vector<Voice> _voices;
  VoiceId _lastId = 0;
  bool _effectsMuted = false;
};

}  // namespace Engine
