/*
 * Opens an OpenAL device and context, then maps each voice id to a source and each clip to a
 * buffer of its samples. `Play` gets the clip's buffer, creates a source for the voice and records
 * it; the other voice calls look the source up by id and do nothing when there is none. A source
 * stays in the map after its sound has run out, until `Stop` or the destructor deletes it.
 */
#include "app/audio/OpenAlAudioOutput.h"

#include <AL/al.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/log/Log.h"

namespace App {

namespace {

/// While alive, the process's standard error goes nowhere. The sound libraries print their probing straight to
/// it (a machine without a sound card gets a dozen lines of configuration errors); what matters of it, that no
/// device opened, is said in one line of the game's own log.
class QuietStandardError {
public:
  QuietStandardError() {
    // Text buffered so far belongs to the real standard error, so it is written out before the
    // switch.
    std::fflush(stderr);
    _saved = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    // Redirects only when a saved copy exists, since without one the destructor could not restore
    // the stream.
    if (_saved >= 0 && nowhere >= 0) dup2(nowhere, STDERR_FILENO);
    if (nowhere >= 0) close(nowhere);
  }
  ~QuietStandardError() {
    if (_saved < 0) return;
    // Pushes out what was buffered during the silence while it still goes to the null device.
    std::fflush(stderr);
    dup2(_saved, STDERR_FILENO);
    close(_saved);
  }
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
  int _saved = -1;
};

}  // namespace

std::unique_ptr<Engine::AudioOutput> OpenAlAudioOutput::Open(Engine::Log& log, const char* deviceName) {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  {
    // The inner scope ends before the warning below, so standard error is back by the time
    // anything is logged.
    const QuietStandardError quiet;
    device = alcOpenDevice(deviceName);
    context = device != nullptr ? alcCreateContext(device, nullptr) : nullptr;
  }
  // No device, no context and a context that cannot be made current all end here; whatever was
  // created is released in reverse order.
  if (context == nullptr || alcMakeContextCurrent(context) == ALC_FALSE) {
    if (context != nullptr) alcDestroyContext(context);
    if (device != nullptr) alcCloseDevice(device);
    std::string name = "the default device";
    if (deviceName != nullptr) name = std::string(1, '"').append(deviceName).append(1, '"');
    log.Warning("Audio: no sound device could be opened (" + name + "); the game plays without sound");
    return std::make_unique<Engine::NullAudioOutput>();
  }
  // The constructor is private, which `std::make_unique` could not call.
  return std::unique_ptr<Engine::AudioOutput>(new OpenAlAudioOutput(device, context));
}

OpenAlAudioOutput::~OpenAlAudioOutput() {
  // Sources go before buffers because OpenAL refuses to delete a buffer still attached to a
  // source.
  for (const auto& [voice, source] : _sources) {
    alSourceStop(source);
    alDeleteSources(1, &source);
  }
  for (const auto& [clip, buffer] : _buffers) alDeleteBuffers(1, &buffer);
  // A context must not be current when it is destroyed, and the device can close only after its
  // contexts are gone.
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(_context);
  alcCloseDevice(_device);
}

void OpenAlAudioOutput::Play(Engine::VoiceId id, const Engine::AudioClip& clip, const Engine::VoiceStart& start) {
  const ALuint buffer = BufferFor(clip);
  if (buffer == 0) return;
  // Clears any older error, so the check below speaks for `alGenSources` alone.
  alGetError();
  ALuint source = 0;
  alGenSources(1, &source);
  if (alGetError() != AL_NO_ERROR) return;  // every source is in use: this voice stays silent
  alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
  alSourcef(source, AL_GAIN, start.gain);
  alSourcef(source, AL_PITCH, start.pitch);
  alSourcei(source, AL_LOOPING, start.loop ? AL_TRUE : AL_FALSE);
  // Set before playing, so the voice begins at the offset instead of jumping to it.
  alSourcef(source, AL_SEC_OFFSET, static_cast<ALfloat>(start.offsetSeconds));
  alSourcePlay(source);
  _sources[id] = source;
}

void OpenAlAudioOutput::Stop(Engine::VoiceId id) {
  auto found = _sources.find(id);
  if (found == _sources.end()) return;
  alSourceStop(found->second);
  alDeleteSources(1, &found->second);
  _sources.erase(found);
}

void OpenAlAudioOutput::SetGain(Engine::VoiceId id, float gain) {
  if (const ALuint source = SourceOf(id)) alSourcef(source, AL_GAIN, gain);
}

void OpenAlAudioOutput::SetPitch(Engine::VoiceId id, float pitch) {
  if (const ALuint source = SourceOf(id)) alSourcef(source, AL_PITCH, pitch);
}

// False for a voice that was never given a source as well as for one that has played to its end.
bool OpenAlAudioOutput::IsPlaying(Engine::VoiceId id) const {
  const ALuint source = SourceOf(id);
  if (source == 0) return false;
  ALint state = AL_STOPPED;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

unsigned OpenAlAudioOutput::BufferFor(const Engine::AudioClip& clip) {
  auto found = _buffers.find(&clip);
  if (found != _buffers.end()) return found->second;
  const Engine::AudioSamples& samples = clip.Samples();
  alGetError();
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  if (alGetError() != AL_NO_ERROR) return 0;
  // OpenAL copies the samples. The size is in bytes: 1000 16-bit values make 2000.
  alBufferData(buffer, samples.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.samples.data(),
               static_cast<ALsizei>(samples.samples.size() * sizeof(std::int16_t)), samples.sampleRate);
  // A refused buffer is not remembered, so the next `Play` of the clip tries again.
  if (alGetError() != AL_NO_ERROR) {
    alDeleteBuffers(1, &buffer);
    return 0;
  }
  _buffers[&clip] = buffer;
  return buffer;
}

unsigned OpenAlAudioOutput::SourceOf(Engine::VoiceId id) const {
  auto found = _sources.find(id);
  return found != _sources.end() ? found->second : 0;
}

}  // namespace App
