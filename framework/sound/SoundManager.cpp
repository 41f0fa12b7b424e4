/*
 * Plays effects on one source and a looping ambient sound on another, each muted by its own saved
 * switch. Setup indexes the sounds by name, subscribes to the switches and starts the loop; the
 * first frame applies the switches' current values, and their events carry later changes. Click,
 * TryPlay and SoundData::Play all go through PlaySound, which hands the effect source to the
 * sound.
 */
#include "framework/sound/SoundManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/world/World.h"
#include "framework/save/SaveDataBool.h"
#include "framework/sound/SoundData.h"

namespace Velkor::SoundSystem {

void SoundManager::Setup(Core::VelkorManager&) {
  _instance = this;
  for (SoundData* sound : allSounds) {
    // The first sound of a name wins, and repeats are dropped without a report. The map is not
    // cleared, so entries from an earlier set-up stay.
    if (sound != nullptr) _sounds.try_emplace(sound->Name(), sound);
  }
  // A second set-up (after a data reset) subscribes again; both subscriptions set the same mute.
  if (ambientSettings != nullptr) ambientSettings->OnValueChanged.Subscribe(this, &SoundManager::OnAmbientChanged);
  if (sfxSoundSettings != nullptr) sfxSoundSettings->OnValueChanged.Subscribe(this, &SoundManager::OnSfxChanged);
  if (ambientAudioSource) {
    ambientAudioSource->loop = true;
    ambientAudioSource->playOnCreate = true;
    ambientAudioSource->Play();
  }
}

void SoundManager::ReportMissingSwitch(const char* field) const {
  World().Log().Error("SoundManager on " + Object().Name() + ": " + field +
                      " is not assigned; expected a saved switch (SaveDataBool). That sound is never muted.");
}

void SoundManager::OnFirstFrame() {
  // Checked here rather than in every set-up, so a data reset does not report the same configuration again.
  if (ambientSettings != nullptr) {
    // Loading a switch raises no event, so its value has to be read once by hand.
    OnAmbientChanged(ambientSettings->CurrentValue());
  } else {
    ReportMissingSwitch("ambientSettings");
  }
  if (sfxSoundSettings != nullptr) {
    OnSfxChanged(sfxSoundSettings->CurrentValue());
  } else {
    ReportMissingSwitch("sfxSoundSettings");
  }
}

void SoundManager::OnDisabled() {
  if (ambientSettings != nullptr) ambientSettings->OnValueChanged.Unsubscribe(this, &SoundManager::OnAmbientChanged);
  if (sfxSoundSettings != nullptr) sfxSoundSettings->OnValueChanged.Unsubscribe(this, &SoundManager::OnSfxChanged);
}

void SoundManager::OnAmbientChanged(bool audible) {
  // Muting leaves the loop playing silently, so it is heard again where it is.
  if (ambientAudioSource) ambientAudioSource->mute = !audible;
}

void SoundManager::OnSfxChanged(bool audible) {
  // Only the source is muted: PlaySound does not look at the switch, so effects are still started
  // while it is off.
  if (sfxAudioSource) sfxAudioSource->mute = !audible;
}

void SoundManager::Click() { PlaySound(click); }

void SoundManager::PlaySound(const SoundData* soundData) {
  // A null sound, such as an unassigned click, is ignored here; a missing source is passed on as
  // null and PlayOneShot ignores it.
  if (soundData != nullptr) soundData->PlayOneShot(sfxAudioSource.Get());
}

void SoundManager::TryPlay(const std::string& soundName) {
  auto found = _sounds.find(soundName);
  // An unknown name plays nothing and is not reported.
  if (found != _sounds.end()) PlaySound(found->second);
}

void SoundManager::Fields(Engine::FieldVisitor& visitor) {
  visitor("sfxAudioSource", sfxAudioSource);
  visitor("ambientAudioSource", ambientAudioSource);
  visitor("click", click);
  visitor("allSounds", allSounds);
  visitor("ambientSettings", ambientSettings);
  visitor("sfxSoundSettings", sfxSoundSettings);
}

}  // namespace Velkor::SoundSystem
