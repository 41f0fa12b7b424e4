/*
 * Plays a clip on a given source, or through the sound manager, which calls PlayOneShot back with
 * its own effect source. Without a manager, Play does nothing.
 */
#include "framework/sound/SoundData.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/world/World.h"
#include "framework/sound/SoundManager.h"

namespace Velkor::SoundSystem {

void SoundData::PlayOneShot(Engine::AudioSource* source) const {
  if (!isActive || source == nullptr || clip == nullptr) return;
  // With the default offset of 0.25 the pitch falls between 0.75 and 1.25. It is set on the source
  // itself, so it outlasts this play.
  if (randomPitch) source->pitch = 1.0f + source->World().Random().Range(-pitchOffset, pitchOffset);
  source->PlayOneShot(clip, volume);
}

void SoundData::Play() const {
  if (SoundManager* manager = SoundManager::Instance()) manager->PlaySound(this);
}

void SoundData::Fields(Engine::FieldVisitor& visitor) {
  visitor("clip", clip);
  visitor("volume", volume);
  visitor("pitchOffset", pitchOffset);
  visitor("randomPitch", randomPitch);
  visitor("isActive", isActive);
}

}  // namespace Velkor::SoundSystem
