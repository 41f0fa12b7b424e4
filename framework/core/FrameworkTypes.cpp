#include "framework/core/FrameworkTypes.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "framework/core/FrameworkDesign.h"
#include "framework/core/GameManager.h"
#include "framework/core/PauseManager.h"
#include "framework/core/VelkorManager.h"
#include "framework/core/VelkorSettings.h"
#include "framework/core/VelkorTimeManager.h"
#include "framework/save/SaveDataBool.h"
#include "framework/save/SaveDataFloat.h"
#include "framework/save/SaveDataManager.h"
#include "framework/scene/SceneLoader.h"
#include "framework/scene/SceneLoaderAnimation.h"
#include "framework/scene/SceneLoaderAnimation2.h"
#include "framework/sound/GameSettings.h"
#include "framework/sound/SoundData.h"
#include "framework/sound/SoundManager.h"

namespace Velkor {

void RegisterFrameworkTypes(Engine::Registry& registry) {
  auto& assets = registry.Assets();
  assets.Add<Core::VelkorSettings>("VelkorSettings");
  assets.Add<Core::FrameworkDesign>("FrameworkDesign");
  assets.Add<SaveSystem::SaveDataBool>(SaveSystem::SaveDataBool::TypeName);
  assets.Add<SaveSystem::SaveDataFloat>(SaveSystem::SaveDataFloat::TypeName);
  assets.Add<SoundSystem::SoundData>("SoundData");

  auto& components = registry.Components();
  components.Add<Core::VelkorManager>("VelkorManager");
  components.Add<Core::VelkorTimeManager>("VelkorTimeManager");
  components.Add<Core::GameSettings>("GameSettings");
  components.Add<GameLoopSystem::GameManager>("GameManager");
  components.Add<GameLoopSystem::PauseManager>("PauseManager");
  components.Add<SaveSystem::SaveDataManager>("SaveDataManager");
  components.Add<SceneLoaderSystem::SceneLoader>("SceneLoader");
  components.Add<SceneLoaderSystem::SceneLoaderAnimation>("SceneLoaderAnimation");
  components.Add<SceneLoaderSystem::SceneLoaderAnimation2>("SceneLoaderAnimation2");
  components.Add<SoundSystem::SoundManager>("SoundManager");
}

}  // namespace Velkor
