#pragma once

#include <filesystem>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/audio/AudioSamples.h"
#include "engine/audio/Tone.h"

namespace Engine {

class Log;

/// A sound: a WAV file under the content folder, or, when `file` is empty, the synthesised `tone`.
/// Its samples are made once, on the first `Build`; a clip that cannot be made stays silent (0 seconds long)
/// after one error line, so a bad sound never stops the game.
class AudioClip final : public Asset {
public:
  /// Path of a WAV file relative to the content folder, such as "sounds/click.wav".
  std::string file;
  Tone tone;

  void Fields(FieldVisitor& v) override {
    v("file", file);
    v("tone", tone);
  }

  /// Reads or synthesises the samples the first time; later calls return them unchanged.
  const AudioSamples& Build(const std::filesystem::path& contentFolder, Log& log);
  bool IsBuilt() const { return _built; }
  const AudioSamples& Samples() const { return _samples; }
  /// Seconds at pitch 1; 0 before `Build` and for a clip that could not be made.
  double Length() const { return _samples.Seconds(); }

private:
  AudioSamples _samples;
  bool _built = false;
};

}  // namespace Engine
