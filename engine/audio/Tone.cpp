/*
 * Checks a tone's settings and turns them into 16-bit samples. Rendering walks the samples once,
 * carrying the waveform's phase and the noise state from one to the next, and scales each wave
 * value by volume and envelope.
 */
#include "engine/audio/Tone.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/math/Mathf.h"

namespace Engine {

namespace {

std::string Describe(const char* field, float value, const char* expected) {
  return std::string(field) + " " + std::to_string(value) + "; expected " + expected;
}

// NaN and infinity are refused along with values outside the limits; both limits themselves are
// accepted.
bool Within(float value, float min, float max) { return std::isfinite(value) && value >= min && value <= max; }

/// One period of the waveform at phase `cycle` in [0, 1), in [-1, 1].
float Wave(Waveform waveform, float cycle, std::uint32_t& noise) {
  switch (waveform) {
    case Waveform::Sine:
      return std::sin(2.0f * Mathf::Pi * cycle);
    case Waveform::Square:
      return cycle < 0.5f ? 1.0f : -1.0f;
    case Waveform::Triangle:
      // Rises from -1 at cycle 0 to 1 at 0.5, then falls back, passing 0 at 0.25 and 0.75.
      return cycle < 0.5f ? 4.0f * cycle - 1.0f : 3.0f - 4.0f * cycle;
    // The phase is not used here, so the tone's frequencies have no effect on noise.
    case Waveform::Noise:
      noise = noise * 1664525u + 1013904223u;  // a fixed generator, so a clip never depends on the game's seed
      // The top 24 bits, divided by 2^23, give 0 up to just under 2, shifted to -1 up to just
      // under 1.
      return static_cast<float>(noise >> 8) / static_cast<float>(1u << 23) - 1.0f;
  }
  return 0.0f;
}

}  // namespace

std::optional<std::string> Tone::Problem() const {
  const float nyquist = SampleRate / 2.0f;
  // The checks stop at the first bad field, so only that one is reported.
  if (!Within(duration, 0.001f, MaximumDuration)) return Describe("duration", duration, "0.001 to 60 seconds");
  if (!Within(frequencyStart, 1.0f, nyquist)) return Describe("frequencyStart", frequencyStart, "1 to 22050 Hz");
  if (!Within(frequencyEnd, 1.0f, nyquist)) return Describe("frequencyEnd", frequencyEnd, "1 to 22050 Hz");
  if (!Within(attack, 0.0f, MaximumDuration)) return Describe("attack", attack, "0 to 60 seconds");
  if (!Within(decay, 0.0f, MaximumDuration)) return Describe("decay", decay, "0 to 60 seconds");
  if (!Within(volume, 0.0f, 1.0f)) return Describe("volume", volume, "0 to 1");
  return std::nullopt;
}

AudioSamples Tone::Render() const {
  AudioSamples result;
  result.sampleRate = SampleRate;
  result.channels = 1;
  const auto count = static_cast<std::size_t>(std::lround(duration * SampleRate));
  result.samples.resize(count);
  std::uint32_t noise = 0x2545F491u;
  double cycle = 0.0;
  for (std::size_t i = 0; i < count; ++i) {
    const float seconds = static_cast<float>(i) / SampleRate;
    // Reaches exactly 1 at the last sample; a single sample would otherwise divide by 0.
    const float progress = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.0f;
    // The lower of the two ramps wins, so overlapping fades do not jump. With the default times
    // the level is 0.5 at 0.0025 s, full from 0.005 s to 0.15 s, and 0.5 again at 0.175 s.
    float envelope = 1.0f;
    if (attack > 0.0f) envelope = std::min(envelope, seconds / attack);
    if (decay > 0.0f) envelope = std::min(envelope, (duration - seconds) / decay);
    const float value = Wave(waveform, static_cast<float>(cycle), noise) * volume * Mathf::Clamp01(envelope);
    result.samples[i] = static_cast<std::int16_t>(std::lround(value * 32767.0f));
    // Adding up the phase step by step keeps the wave unbroken while the frequency glides. At 441
    // Hz each sample adds 0.01, so a period takes 100 samples.
    cycle += Mathf::LerpUnclamped(frequencyStart, frequencyEnd, progress) / SampleRate;
    cycle -= std::floor(cycle);
  }
  return result;
}

}  // namespace Engine
