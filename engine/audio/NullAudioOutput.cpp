/*
 * Keeps a list of voice records in place of sound: a play appends one, and gain, pitch and stop
 * change the record while it is playing. A stopped record stays as history until a later play
 * trims the list. Lookups are binary searches, so callers must start voices with rising ids.
 */
#include "engine/audio/NullAudioOutput.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"

namespace Engine {

NullAudioOutput::NullAudioOutput(std::size_t historyLimit) : _historyLimit(historyLimit) {
  _voices.reserve(PlayingRoom);
}

void NullAudioOutput::Play(VoiceId id, const AudioClip& clip, const VoiceStart& start) {
  _voices.push_back({id, &clip, clip.Name(), start.gain, start.pitch, start.loop, start.offsetSeconds, true});
  if (_voices.size() <= 2 * _historyLimit) return;
  // Forget the stopped voices among the oldest, now and then, so the cost stays small per play.
  const auto oldest = _voices.begin() + static_cast<std::ptrdiff_t>(_voices.size() - _historyLimit);
  // With a limit of 1024, the 2049th record sets this off: the oldest 1025 are looked through and
  // the newest 1024 left alone. With 0, every play drops all stopped records. Playing voices are
  // kept, and the order by id survives.
  _voices.erase(std::remove_if(_voices.begin(), oldest, [](const Voice& voice) { return !voice.playing; }), oldest);
}

void NullAudioOutput::Stop(VoiceId id) {
  if (Voice* voice = FindPlaying(id)) voice->playing = false;
}

void NullAudioOutput::SetGain(VoiceId id, float gain) {
  if (Voice* voice = FindPlaying(id)) voice->gain = gain;
}

void NullAudioOutput::SetPitch(VoiceId id, float pitch) {
  if (Voice* voice = FindPlaying(id)) voice->pitch = pitch;
}

bool NullAudioOutput::IsPlaying(VoiceId id) const {
  const Voice* voice = Find(id);
  return voice != nullptr && voice->playing;
}

std::vector<const NullAudioOutput::Voice*> NullAudioOutput::Playing() const {
  // The pointers lead into `_voices`, so they hold only until the next `Play`, which may move the
  // records.
  std::vector<const Voice*> playing;
  for (const Voice& voice : _voices) {
    if (voice.playing) playing.push_back(&voice);
  }
  return playing;
}

const NullAudioOutput::Voice* NullAudioOutput::Find(VoiceId id) const {
  auto found = std::lower_bound(_voices.begin(), _voices.end(), id,
                                [](const Voice& voice, VoiceId wanted) { return voice.id < wanted; });
  return found != _voices.end() && found->id == id ? &*found : nullptr;
}

NullAudioOutput::Voice* NullAudioOutput::FindPlaying(VoiceId id) {
  auto* voice = const_cast<Voice*>(Find(id));
  // Stopped voices count as not found, so their records keep the gain and pitch they ended with.
  return voice != nullptr && voice->playing ? voice : nullptr;
}

}  // namespace Engine
