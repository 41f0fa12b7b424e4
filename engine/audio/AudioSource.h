#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Component.h"

namespace Engine {

class AudioSystem;

/// Plays clips on its object through the world's audio system: its own clip (`Play`, looping or not) and any
/// number of overlapping one-shots. Changes to `volume`, `pitch` and `mute` reach what is playing within the
/// frame (at once when made through a call below). Muting leaves everything playing silently.
class AudioSource final : public Component {
public:
  AudioClip* clip = nullptr;
  /// 0 to 1.
  float volume = 1.0f;
  /// Playback speed; 1 is the clip's own pitch.
  float pitch = 1.0f;
  bool mute = false;
  bool loop = false;
  /// Starts `clip` whenever the source becomes enabled and active.
  bool playOnCreate = true;

  void Fields(FieldVisitor& v) override {
    v("clip", clip);
    v("volume", volume);
    v("pitch", pitch);
    v("mute", mute);
    v("loop", loop);
    v("playOnCreate", playOnCreate);
  }

  /// Starts `clip` from its beginning (restarting it if it plays). Nothing without a clip or while disabled.
  void Play();
  /// Stops the clip and every one-shot of this source.
  void Stop();
  /// Whether `clip` is playing (a muted clip is playing); one-shots do not count.
  bool IsPlaying() const;
  /// Plays `oneShot` once at `volume` × `volumeScale`, overlapping whatever the source plays.
  void PlayOneShot(AudioClip* oneShot, float volumeScale = 1.0f);
  /// How many one-shots of this source are still playing.
  int PlayingOneShots();
  /// Seconds into `clip`; it runs on while muted, so an unmuted loop carries on where it is.
  double PlaybackTime() const;

protected:
  void OnCreate() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnAfterFrame() override { Apply(); }

private:
  struct OneShot {
    VoiceId voice;
    float volumeScale;
  };

  AudioSystem& Audio() const;
  /// `volume` clamped to 0 to 1.
  float Level() const;
  /// Brings playing voices up to the current fields and forgets finished one-shots.
  void Apply();

  VoiceId _voice = 0;
  std::vector<OneShot> _oneShots;
  float _appliedVolume = 1.0f;
  float _appliedPitch = 1.0f;
  bool _appliedMute = false;
};

}  // namespace Engine
