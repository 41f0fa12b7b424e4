/*
 * Runs a clock for each voice on real time and passes starts, stops, gains and pitches on to the
 * output. Playing a sound first drops the voices that have ended, then adds a new one to
 * `_voices`; the later calls look it up there by id. Position and end are worked out on demand
 * from the voice's anchor, so no per-frame update is needed. Volume, the voice's own mute and the
 * effects mute are stored apart and combined into one gain whenever one of them changes.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/time/Time.h"

namespace Engine {

namespace {

// NaN and infinity become 0. There is no upper limit: -0.5 becomes 0, but 3 stays 3.
float UsableVolume(float volume) { return std::isfinite(volume) ? std::max(volume, 0.0f) : 0.0f; }
// The floor of 0.01 keeps the voice's clock moving forward, so a voice that does not loop reaches
// its end even when pitch 0 is asked for.
float UsablePitch(float pitch) { return std::isfinite(pitch) ? std::clamp(pitch, 0.01f, 4.0f) : 1.0f; }

}  // namespace

AudioSystem::AudioSystem(const Time& time, Log& log)
    : _time(&time), _log(&log), _output(std::make_unique<NullAudioOutput>(0)) {
  _voices.reserve(NullAudioOutput::PlayingRoom);
}

AudioSystem::~AudioSystem() = default;

void AudioSystem::SetOutput(std::unique_ptr<AudioOutput> output) {
  // The old output must get its stops before it is replaced. `_lastId` runs on, so ids handed out
  // earlier become unknown and never name a new voice.
  for (const Voice& voice : _voices) _output->Stop(voice.id);
  _voices.clear();
  _output = output ? std::move(output) : std::make_unique<NullAudioOutput>(0);
}

void AudioSystem::Prepare(AudioClip* clip) {
  if (clip != nullptr) clip->Build(_contentFolder, *_log);
}

VoiceId AudioSystem::Play(const VoiceRequest& request) {
  RemoveEnded();
  if (request.clip == nullptr) return 0;
  const double length = request.clip->Build(_contentFolder, *_log).Seconds();
  // This also keeps `length` above 0 for `PositionOf`, where fmod by 0 would give NaN.
  if (length <= 0.0) return 0;
  Voice voice;
  voice.id = ++_lastId;
  voice.length = length;
  voice.volume = UsableVolume(request.volume);
  voice.pitch = UsablePitch(request.pitch);
  voice.loop = request.loop;
  voice.muted = request.muted;
  voice.track = request.track;
  voice.anchorTime = _time->RealTime();
  _output->Play(voice.id, *request.clip, {GainOf(voice), voice.pitch, voice.loop, 0.0});
  _voices.push_back(voice);
  return voice.id;
}

void AudioSystem::Stop(VoiceId id) {
  const Voice* voice = Find(id);
  if (voice == nullptr) return;
  _output->Stop(id);
  // The pointer's distance from the start is the index. Erasing in place keeps the id order that
  // `Find` searches by.
  _voices.erase(_voices.begin() + (voice - _voices.data()));
}

bool AudioSystem::IsPlaying(VoiceId id) const {
  const Voice* voice = Find(id);
  return voice != nullptr && !Ended(*voice);
}

double AudioSystem::Position(VoiceId id) const {
  const Voice* voice = Find(id);
  return voice != nullptr && !Ended(*voice) ? PositionOf(*voice) : 0.0;
}

void AudioSystem::SetVolume(VoiceId id, float volume) {
  if (Voice* voice = Find(id)) {
    // The volume is stored even while the voice is muted; the gain sent stays 0 and unmuting
    // brings the new volume out.
    voice->volume = UsableVolume(volume);
    _output->SetGain(id, GainOf(*voice));
  }
}

void AudioSystem::SetPitch(VoiceId id, float pitch) {
  Voice* voice = Find(id);
  if (voice == nullptr || Ended(*voice)) return;
  // Re-anchor, so the time played so far keeps the old speed.
  voice->anchorPosition = PositionOf(*voice);
  // A voice started at 10 s with pitch 1 and set to pitch 2 at 12 s is anchored at position 2, so
  // at 13 s it stands at 4, not 6.
  voice->anchorTime = _time->RealTime();
  voice->pitch = UsablePitch(pitch);
  _output->SetPitch(id, voice->pitch);
}

void AudioSystem::SetMuted(VoiceId id, bool muted) {
  if (Voice* voice = Find(id)) {
    voice->muted = muted;
    _output->SetGain(id, GainOf(*voice));
  }
}

void AudioSystem::SetEffectsMuted(bool muted) {
  _effectsMuted = muted;
  for (const Voice& voice : _voices) {
    // A voice muted on its own stays at gain 0 when the track's mute is lifted.
    if (voice.track == AudioTrack::Effects) _output->SetGain(voice.id, GainOf(voice));
  }
}

const AudioSystem::Voice* AudioSystem::Find(VoiceId id) const {
  // Ids grow with every voice and removals keep the order, so the voices stay sorted by id.
  auto found = std::lower_bound(_voices.begin(), _voices.end(), id,
                                [](const Voice& voice, VoiceId wanted) { return voice.id < wanted; });
  return found != _voices.end() && found->id == id ? &*found : nullptr;
}

AudioSystem::Voice* AudioSystem::Find(VoiceId id) {
  return const_cast<Voice*>(static_cast<const AudioSystem*>(this)->Find(id));
}

double AudioSystem::PositionOf(const Voice& voice) const {
  const double position = voice.anchorPosition + (_time->RealTime() - voice.anchorTime) * voice.pitch;
  // After 5 s at pitch 1, a 2 s clip stands at 1 when looping and at 2, its end, when not.
  return voice.loop ? std::fmod(position, voice.length) : std::min(position, voice.length);
}

bool AudioSystem::Ended(const Voice& voice) const { return !voice.loop && PositionOf(voice) >= voice.length; }

float AudioSystem::GainOf(const Voice& voice) const {
  const bool silenced = voice.muted || (voice.track == AudioTrack::Effects && _effectsMuted);
  return silenced ? 0.0f : voice.volume;
}

void AudioSystem::RemoveEnded() {
  std::erase_if(_voices, [this](const Voice& voice) {
    if (!Ended(voice)) return false;
    _output->Stop(voice.id);
    return true;
  });
}

}  // namespace Engine
