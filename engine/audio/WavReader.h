#pragma once

#include <filesystem>
#include <stdexcept>

#include "engine/audio/AudioSamples.h"

namespace Engine {

/// What was wrong with a WAV file: "{file}: at byte {offset}: expected {what}".
class WavError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

/// Reads uncompressed WAV files: PCM, 16 bits, mono or stereo. Anything else is a `WavError`.
class WavReader {
public:
  /// Files larger than this are refused before they are read.
  static constexpr std::uintmax_t MaximumBytes = std::uintmax_t{64} * 1024 * 1024;

  static AudioSamples Read(const std::filesystem::path& file);
};

}  // namespace Engine
