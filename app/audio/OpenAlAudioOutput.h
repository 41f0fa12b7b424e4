#pragma once

#include <AL/alc.h>

#include <memory>
#include <unordered_map>

#include "engine/audio/AudioOutput.h"

namespace Engine {
class Log;
}

namespace App {

/// Plays the engine's voices on a sound device through OpenAL: one source per voice, one buffer per clip.
/// Clips are assets and live for the whole run, so their buffers are kept until the output closes.
class OpenAlAudioOutput final : public Engine::AudioOutput {
public:
  /// Opens the named device (null: the system's default). When no device opens, writes one notice line and
  /// returns a `NullAudioOutput`, so the game runs on without sound.
  static std::unique_ptr<Engine::AudioOutput> Open(Engine::Log& log, const char* deviceName = nullptr);

  ~OpenAlAudioOutput() override;
  OpenAlAudioOutput(const OpenAlAudioOutput&) = delete;
  OpenAlAudioOutput& operator=(const OpenAlAudioOutput&) = delete;

  void Play(Engine::VoiceId id, const Engine::AudioClip& clip, const Engine::VoiceStart& start) override;
  void Stop(Engine::VoiceId id) override;
  void SetGain(Engine::VoiceId id, float gain) override;
  void SetPitch(Engine::VoiceId id, float pitch) override;
  bool IsPlaying(Engine::VoiceId id) const override;

private:
  OpenAlAudioOutput(ALCdevice* device, ALCcontext* context) : _device(device), _context(context) {}
  /// The buffer holding the clip's samples, made on first use; 0 when the device refused it.
  unsigned BufferFor(const Engine::AudioClip& clip);
  /// The source playing the voice, or 0.
  unsigned SourceOf(Engine::VoiceId id) const;

  ALCdevice* _device;
  ALCcontext* _context;
  std::unordered_map<const Engine::AudioClip*, unsigned> _buffers;
  std::unordered_map<Engine::VoiceId, unsigned> _sources;
};

}  // namespace App
