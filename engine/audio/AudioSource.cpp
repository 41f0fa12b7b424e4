/*
 * Keeps one main voice and a list of one-shot voices in step with the fields of the source. Voice
 * 0 means there is none. `Apply` drops finished voices and sends changed fields; it runs after the
 * frame and before a new voice starts.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/world/World.h"

namespace Engine {

AudioSystem& AudioSource::Audio() const { return World().Audio(); }

float AudioSource::Level() const { return std::clamp(volume, 0.0f, 1.0f); }

void AudioSource::Play() {
  if (clip == nullptr || !IsActiveAndEnabled()) return;
  // Records the current fields as applied, so the new voice, which starts with them, is not sent
  // them again.
  Apply();
  Audio().Stop(_voice);
  _voice = Audio().Play({clip, Level(), pitch, loop, mute, AudioTrack::Main});
}

void AudioSource::Stop() {
  Audio().Stop(_voice);
  _voice = 0;
  for (const OneShot& shot : _oneShots) Audio().Stop(shot.voice);
  _oneShots.clear();
}

bool AudioSource::IsPlaying() const { return _voice != 0 && Audio().IsPlaying(_voice); }

void AudioSource::PlayOneShot(AudioClip* oneShot, float volumeScale) {
  if (oneShot == nullptr || !IsActiveAndEnabled()) return;
  Apply();
  const VoiceId voice = Audio().Play({oneShot, Level() * volumeScale, pitch, false, mute, AudioTrack::Main});
  // The scale is kept for later volume changes: at scale 0.4, raising `volume` from 0.5 to 1 takes
  // the shot from 0.2 to 0.4.
  if (voice != 0) _oneShots.push_back({voice, volumeScale});
}

int AudioSource::PlayingOneShots() {
  Apply();
  return static_cast<int>(_oneShots.size());
}

double AudioSource::PlaybackTime() const { return _voice != 0 ? Audio().Position(_voice) : 0.0; }

void AudioSource::OnCreate() { Audio().Prepare(clip); }

void AudioSource::OnEnabled() {
  if (playOnCreate) Play();
}

void AudioSource::OnDisabled() { Stop(); }

void AudioSource::Apply() {
  AudioSystem& audio = Audio();
  std::erase_if(_oneShots, [&audio](const OneShot& shot) {
    if (audio.IsPlaying(shot.voice)) return false;
    audio.Stop(shot.voice);
    return true;
  });
  if (_voice != 0 && !audio.IsPlaying(_voice)) {
    audio.Stop(_voice);
    _voice = 0;
  }
  // One-shots are updated here too, so these fields reach sounds already under way.
  if (volume != _appliedVolume || mute != _appliedMute) {
    audio.SetVolume(_voice, Level());
    audio.SetMuted(_voice, mute);
    for (const OneShot& shot : _oneShots) {
      audio.SetVolume(shot.voice, Level() * shot.volumeScale);
      audio.SetMuted(shot.voice, mute);
    }
  }
  if (pitch != _appliedPitch) {
    audio.SetPitch(_voice, pitch);
    for (const OneShot& shot : _oneShots) audio.SetPitch(shot.voice, pitch);
  }
  _appliedVolume = volume;
  _appliedPitch = pitch;
  _appliedMute = mute;
}

}  // namespace Engine
