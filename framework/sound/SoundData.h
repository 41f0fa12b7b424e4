#pragma once

#include "engine/assets/Asset.h"

namespace Engine {
class AudioClip;
class AudioSource;
}  // namespace Engine

namespace Velkor::SoundSystem {

/// A designer-authored effect sound: a clip with its volume and an optional random pitch.
/// Its name for lookups is the asset's name.
class SoundData : public Engine::Asset {
public:
  /// Designer-set.
  Engine::AudioClip* clip = nullptr;
  /// Volume scale of each play; designers choose it between 0.1 and 1.5.
  float volume = 1.0f;
  /// Half-width of the random pitch range around 1; designers choose it between 0.1 and 1.5.
  float pitchOffset = 0.25f;
  /// Whether each play sets a random pitch; without it the source keeps the pitch it last had.
  bool randomPitch = true;
  /// An inactive sound never plays.
  bool isActive = true;

  /// Plays the clip once on `source`, overlapping what it already plays. Nothing happens when the sound is
  /// inactive or the source or the clip is missing.
  void PlayOneShot(Engine::AudioSource* source) const;
  /// Plays on the sound manager's effect source.
  void Play() const;

  void Fields(Engine::FieldVisitor& visitor) override;
};

}  // namespace Velkor::SoundSystem
