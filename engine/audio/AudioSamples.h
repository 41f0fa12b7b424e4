#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

/// Interleaved 16-bit PCM samples of one clip, ready for an audio output.
struct AudioSamples {
  int sampleRate = 44100;
  /// 1 (mono) or 2 (stereo, left sample first).
  int channels = 1;
  std::vector<std::int16_t> samples;

  std::size_t FrameCount() const { return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0; }
  /// Playing time at pitch 1, in seconds.
  double Seconds() const { return sampleRate > 0 ? static_cast<double>(FrameCount()) / sampleRate : 0.0; }
};

}  // namespace Engine
