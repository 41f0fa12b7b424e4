#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/AudioSamples.h"
#include "engine/core/Fields.h"

namespace Engine {

enum class Waveform { Sine, Square, Triangle, Noise };

template <>
struct EnumNames<Waveform> {
  static constexpr std::array<std::string_view, 4> names{"Sine", "Square", "Triangle", "Noise"};
};

/// A short synthesised sound: one waveform whose frequency glides from start to end, shaped by a linear
/// attack (fade in) and decay (fade out). Enough for clicks, pickups and a soft ambient hum without files.
struct Tone {
  static constexpr int SampleRate = 44100;
  static constexpr float MaximumDuration = 60.0f;

  Waveform waveform = Waveform::Sine;
  /// Hertz at the first and at the last sample.
  float frequencyStart = 440.0f;
  float frequencyEnd = 440.0f;
  /// Seconds.
  float duration = 0.2f;
  float attack = 0.005f;
  float decay = 0.05f;
  /// Peak amplitude, 0 to 1.
  float volume = 0.5f;

  void Fields(FieldVisitor& v) {
    v("waveform", waveform);
    v("frequencyStart", frequencyStart);
    v("frequencyEnd", frequencyEnd);
    v("duration", duration);
    v("attack", attack);
    v("decay", decay);
    v("volume", volume);
  }

  /// What is out of range, as "{field} {value}; expected {range}", or nothing when every value is usable.
  std::optional<std::string> Problem() const;
  /// Mono samples at `SampleRate`; the same tone always gives the same samples (noise included).
  /// Call only when `Problem()` is empty.
  AudioSamples Render() const;
};

}  // namespace Engine
