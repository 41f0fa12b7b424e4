#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"
#include "framework/core/VelkorSettings.h"
#include "framework/progression/LevelsManager.h"
#include "framework/ui/notifications/NotificationData.h"

namespace Engine {
class AudioClip;
}

namespace Velkor::SaveSystem {
class SaveDataBase;
class SaveDataBool;
}  // namespace Velkor::SaveSystem

namespace Velkor::SoundSystem {
class SoundData;
}

namespace Velkor::WalletSystem {
class Wallet;
}

namespace Velkor::ScoreSystem {
class ScoreData;
}

namespace Velkor::ItemSystem {
class Item;
class Shop;
}  // namespace Velkor::ItemSystem

namespace Velkor {

/// How the scene loader covers the screen while it reloads.
enum class SceneCover { Fade, Slide };

/// Designer data of the framework's root object ("type": "FrameworkDesign" in asset files): what
/// `FrameworkRoot::Build` puts below the engine manager.
class FrameworkDesign : public Engine::Asset {
public:
  /// The settings asset; null: the manager loads the one named "Settings".
  Core::VelkorSettings* settings = nullptr;
  bool saveOnLoseFocus = true;
  SceneCover cover = SceneCover::Fade;
  /// Seconds of each half of the cover animation.
  float coverDuration = 0.3f;
  Engine::Color coverColor{0.08f, 0.08f, 0.12f, 1.0f};
  /// The loading bar's fill on the cover (which shows the settings' game name as its title).
  Engine::Color coverBarColor{0.98f, 0.8f, 0.25f, 1.0f};

  /// The saved values the save-data module loads and saves.
  std::vector<SaveSystem::SaveDataBase*> saveData;
  /// The player's switches: music (the ambient track), sound (effects and feedbacks) and haptics.
  SaveSystem::SaveDataBool* musicSettings = nullptr;
  SaveSystem::SaveDataBool* soundSettings = nullptr;
  SaveSystem::SaveDataBool* hapticSettings = nullptr;
  /// The click of buttons and switches, the named effects and the looping ambient track.
  SoundSystem::SoundData* click = nullptr;
  std::vector<SoundSystem::SoundData*> allSounds;
  Engine::AudioClip* ambientClip = nullptr;

  /// The level counter: whether the current level cycles, through how many levels, and the stars' limit.
  LevelsSystem::LevelsManager::LevelsType levelsType = LevelsSystem::LevelsManager::LevelsType::Levels;
  std::int32_t levelsCount = 10;
  std::int32_t maxStarsCount = 3;

  /// The currencies; the main one (`money`) is loaded and saved only when `allWallets` lists it too.
  WalletSystem::Wallet* money = nullptr;
  std::vector<WalletSystem::Wallet*> allWallets;
  /// The scores; the main one is set up even when `scores` does not list it.
  ScoreSystem::ScoreData* mainScore = nullptr;
  std::vector<ScoreSystem::ScoreData*> scores;
  /// Every item of the game, and the shops that sell them.
  std::vector<ItemSystem::Item*> allItems;
  std::vector<ItemSystem::Shop*> shops;

  /// The toast's picture for each type; a type without one shows the toast's plain round icon.
  std::vector<NotificationSystem::NotificationIcon> notificationIcons;
  /// The background of the toast and of the question's panel.
  Engine::Color popupColor{0.15f, 0.2f, 0.35f, 1.0f};

  void Fields(Engine::FieldVisitor& visitor) override;
};

}  // namespace Velkor

template <>
struct Engine::EnumNames<Velkor::SceneCover> {
  static constexpr std::array<std::string_view, 2> names{"Fade", "Slide"};
};
