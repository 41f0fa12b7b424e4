/*
 * Adds the framework's asset types to a registry's asset table under the names used in designer
 * files. It touches no component table and keeps no state of its own.
 */
#include "framework/core/FrameworkTypes.h"

#include "engine/core/Registry.h"
#include "framework/core/FrameworkDesign.h"
#include "framework/core/VelkorSettings.h"
#include "framework/progression/Item.h"
#include "framework/progression/ItemProgressionUnlock.h"
#include "framework/progression/ScoreData.h"
#include "framework/progression/Shop.h"
#include "framework/progression/Wallet.h"
#include "framework/save/SaveDataBool.h"
#include "framework/save/SaveDataFloat.h"
#include "framework/sound/SoundData.h"

namespace Velkor {

void RegisterFrameworkTypes(Engine::Registry& registry) {
  auto& assets = registry.Assets();
  assets.Add<Core::VelkorSettings>("VelkorSettings");
  assets.Add<Core::FrameworkDesign>("FrameworkDesign");
  // Save-data types supply their own name, so it is written in one place; the other entries repeat
  // theirs as literals.
  assets.Add<SaveSystem::SaveDataBool>(SaveSystem::SaveDataBool::TypeName);
  assets.Add<SaveSystem::SaveDataFloat>(SaveSystem::SaveDataFloat::TypeName);
  assets.Add<SoundSystem::SoundData>("SoundData");
  assets.Add<WalletSystem::Wallet>("Wallet");
  assets.Add<ScoreSystem::ScoreData>("ScoreData");
  assets.Add<ItemSystem::Item>("Item");
  assets.Add<ItemSystem::ItemProgressionUnlock>("ItemProgressionUnlock");
  assets.Add<ItemSystem::Shop>("Shop");
}

}  // namespace Velkor
