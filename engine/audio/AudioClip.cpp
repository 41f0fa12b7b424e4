/*
 * Makes the samples of a clip from its WAV file or its tone and keeps them.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/WavReader.h"
#include "engine/log/Log.h"

namespace Engine {

const AudioSamples& AudioClip::Build(const std::filesystem::path& contentFolder, Log& log) {
  if (_built) return _samples;
  // Set before the work, so a failed clip is neither retried nor logged again.
  _built = true;
  if (!file.empty()) {
    try {
      _samples = WavReader::Read(contentFolder / file);
    } catch (const WavError& error) {
      log.Error("Audio clip \"" + Name() + "\": " + error.what());
    }
  } else if (auto problem = tone.Problem()) {
    log.Error("Audio clip \"" + Name() + "\": tone " + *problem);
  } else {
    _samples = tone.Render();
  }
  return _samples;
}

}  // namespace Engine
