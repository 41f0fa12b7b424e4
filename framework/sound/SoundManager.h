#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldInstance.h"
#include "framework/core/ISetup.h"

namespace Engine {
class AudioSource;
}

namespace Velkor::SaveSystem {
class SaveDataBool;
}

namespace Velkor::SoundSystem {

class SoundData;

/// The module that plays effects, the click of buttons and switches and the looping ambient track, and keeps
/// both sources muted as the player's sound and music switches say.
class SoundManager : public Engine::Component, public Core::ISetup {
public:
  /// Designer-set: plays every effect, one-shot.
  Engine::Ref<Engine::AudioSource> sfxAudioSource;
  /// Designer-set: plays the ambient track in a loop.
  Engine::Ref<Engine::AudioSource> ambientAudioSource;
  SoundData* click = nullptr;
  /// The named effects; the first sound of a name wins.
  std::vector<SoundData*> allSounds;
  /// On: ambient track audible.
  SaveSystem::SaveDataBool* ambientSettings = nullptr;
  /// On: effects audible.
  SaveSystem::SaveDataBool* sfxSoundSettings = nullptr;

  /// The manager set up last, or null.
  static SoundManager* Instance() { return _instance.Get(); }

  void Setup(Core::VelkorManager& engine) override;
  Engine::SceneObject& ModuleObject() override { return Object(); }

  void Click();
  void PlaySound(const SoundData* soundData);
  /// Plays the named sound; an unknown name does nothing.
  void TryPlay(const std::string& soundName);

  void Fields(Engine::FieldVisitor& visitor) override;

protected:
  void OnFirstFrame() override;
  void OnDisabled() override;

private:
  void OnAmbientChanged(bool audible);
  void OnSfxChanged(bool audible);
  void ReportMissingSwitch(const char* field) const;

  static inline Engine::WorldInstance<SoundManager> _instance;
  std::unordered_map<std::string, SoundData*> _sounds;
};

}  // namespace Velkor::SoundSystem
