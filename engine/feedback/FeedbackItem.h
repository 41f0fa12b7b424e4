#pragma once

#include <array>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/haptics/Haptics.h"
#include "engine/math/Vector3.h"

namespace Engine {

class SceneObject;

enum class FeedbackKind { Sound, CameraShake, Particles, ScalePunch, Vibration };

template <>
struct EnumNames<FeedbackKind> {
  static constexpr std::array<std::string_view, 5> names{"Sound", "CameraShake", "Particles", "ScalePunch",
                                                         "Vibration"};
};

/// One step of a feedback sequence. Which fields count depends on `kind`:
/// - Sound: `clip` at `volume`, on the effects track.
/// - CameraShake: the main camera shakes by `amplitude` units for `duration` seconds.
/// - Particles: a burst of `count` particles at `target` (or the sequence's object) lasting `duration`.
/// - ScalePunch: the scale of `target` swings by `strength` around its rest scale `vibrato` times and settles
///   back on it after `duration` seconds.
/// - Vibration: the device vibrates with `haptic`, when the haptics switch is on.
struct FeedbackItem {
  FeedbackKind kind = FeedbackKind::Sound;
  AudioClip* clip = nullptr;
  float volume = 1.0f;
  float amplitude = 0.2f;
  float duration = 0.2f;
  int count = 10;
  Ref<SceneObject> target;
  Vector3 strength = {0.2f, 0.2f, 0.2f};
  int vibrato = 10;
  HapticKind haptic = HapticKind::Light;

  void Fields(FieldVisitor& v) {
    v("kind", kind);
    v("clip", clip);
    v("volume", volume);
    v("amplitude", amplitude);
    v("duration", duration);
    v("count", count);
    v("target", target);
    v("strength", strength);
    v("vibrato", vibrato);
    v("haptic", haptic);
  }
};

}  // namespace Engine
