/*
 * Fills a registry with the framework's asset types first and its component types second, pairing
 * each C++ type with the text name it is added under. Nothing is kept here: one call runs straight
 * through both tables, and the result lives in the registry passed in. The names are hand-written
 * strings apart from the two that save-data types supply themselves, so the compiler cannot notice
 * one that no longer matches its type.
 */
#include "framework/FrameworkTypes.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "framework/FrameworkDesign.h"
#include "framework/core/VelkorManager.h"
#include "framework/core/VelkorSettings.h"
#include "framework/core/VelkorTimeManager.h"
#include "framework/gameloop/GameManager.h"
#include "framework/gameloop/PauseManager.h"
#include "framework/progression/CurrentLevelDisplay.h"
#include "framework/progression/Item.h"
#include "framework/progression/ItemProgressionUnlock.h"
#include "framework/progression/ItemsManager.h"
#include "framework/progression/LevelsManager.h"
#include "framework/progression/ScoreData.h"
#include "framework/progression/ScoreDisplay.h"
#include "framework/progression/ScoreManager.h"
#include "framework/progression/Shop.h"
#include "framework/progression/ShopItemSlot.h"
#include "framework/progression/ShopUI.h"
#include "framework/progression/ShopUIPreview.h"
#include "framework/progression/StarsDisplay.h"
#include "framework/progression/Wallet.h"
#include "framework/progression/WalletDisplay.h"
#include "framework/progression/WalletsManager.h"
#include "framework/progression/WinReward.h"
#include "framework/save/SaveDataBool.h"
#include "framework/save/SaveDataFloat.h"
#include "framework/save/SaveDataManager.h"
#include "framework/scene/SceneLoader.h"
#include "framework/scene/SceneLoaderAnimation.h"
#include "framework/scene/SceneLoaderAnimation2.h"
#include "framework/sound/GameSettings.h"
#include "framework/sound/SoundData.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/ask/AskManager.h"
#include "framework/ui/ask/AskPopup.h"
#include "framework/ui/ask/AskPopupAnimation.h"
#include "framework/ui/buttons/ActionButton.h"
#include "framework/ui/buttons/AskButton.h"
#include "framework/ui/buttons/ButtonAnimation.h"
#include "framework/ui/buttons/MenuButton.h"
#include "framework/ui/creative/CreativePointer.h"
#include "framework/ui/menus/GameLoopUI.h"
#include "framework/ui/menus/InGameMenu.h"
#include "framework/ui/menus/MenuManager.h"
#include "framework/ui/menus/PopupAnimation.h"
#include "framework/ui/notifications/NotificationManager.h"
#include "framework/ui/notifications/NotificationPopup.h"
#include "framework/ui/notifications/NotificationPopupAnimation.h"
#include "framework/ui/switchers/SaveDataBoolSwitcher.h"
#include "framework/ui/tabs/TabButton.h"
#include "framework/ui/tabs/TabContainer.h"
#include "framework/ui/tabs/TabIgnoreDrag.h"
#include "framework/ui/tabs/TabManager.h"
#include "framework/ui/widgets/Test.h"
#include "framework/ui/widgets/UIManager.h"
#include "framework/ui/widgets/WidgetAnimation.h"
#include "framework/ui/widgets/WidgetManager.h"

namespace Velkor {

// A new asset or component type needs its own line below and a header that declares it above,
// because the type is passed as a template argument.
void RegisterFrameworkTypes(Engine::Registry& registry) {
  // Bound by reference so that the additions land in the registry's own table; a plain auto would
  // work on a copy instead.
  auto& assets = registry.Assets();
  assets.Add<Core::VelkorSettings>("VelkorSettings");
  // Looked up in Velkor itself, not in Velkor::Core, where the settings type on the line above
  // comes from.
  assets.Add<Velkor::FrameworkDesign>("FrameworkDesign");
  // The save-data types carry their own name in TypeName, so changing that constant changes the
  // registration with it, while the literals around it have to be edited by hand.
  assets.Add<SaveSystem::SaveDataBool>(SaveSystem::SaveDataBool::TypeName);
  assets.Add<SaveSystem::SaveDataFloat>(SaveSystem::SaveDataFloat::TypeName);
  assets.Add<SoundSystem::SoundData>("SoundData");
  assets.Add<WalletSystem::Wallet>("Wallet");
  assets.Add<ScoreSystem::ScoreData>("ScoreData");
  assets.Add<ItemSystem::Item>("Item");
  // The text leaves the namespace out, so two types with the same short name in different
  // namespaces would ask for the same text.
  assets.Add<ItemSystem::ItemProgressionUnlock>("ItemProgressionUnlock");
  assets.Add<ItemSystem::Shop>("Shop");
  assets.Add<LevelsSystem::WinReward>("WinReward");

  // Components go into a table of their own, again held by reference for the same reason as the
  // assets.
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
  components.Add<UI::UIManager>("UIManager");
  components.Add<UI::WidgetSystem::WidgetManager>("WidgetManager");
  // No header above is named after Widget, so its declaration arrives through one of the others.
  // The same holds for Menu, MenuAnimation, SimpleButton and Switcher below, so an include that
  // seems unneeded may still be what makes these lines compile.
  components.Add<UI::WidgetSystem::Widget>("Widget");
  components.Add<UI::WidgetSystem::WidgetAnimation>("WidgetAnimation");
  // Written without a namespace, so it is looked up from Velkor outwards, unlike the other
  // component types here.
  components.Add<Test>("Test");
  components.Add<UI::MenuSystem::MenuManager>("MenuManager");
  components.Add<UI::MenuSystem::Menu>("Menu");
  components.Add<UI::MenuSystem::InGameMenu>("InGameMenu");
  components.Add<UI::MenuSystem::MenuAnimation>("MenuAnimation");
  components.Add<UI::MenuSystem::PopupAnimation>("PopupAnimation");
  components.Add<UI::Components::SimpleButton>("SimpleButton");
  components.Add<UI::MenuSystem::MenuButton>("MenuButton");
  // UI::Core is a different namespace from the plain Core used for VelkorManager, which resolves
  // to Velkor::Core because this function sits in Velkor.
  components.Add<UI::Core::ActionButton>("ActionButton");
  components.Add<UI::AnimationSystem::ButtonAnimation>("ButtonAnimation");
  components.Add<GameLoopSystem::GameLoopUI>("GameLoopUI");
  components.Add<UI::Components::Switcher>("Switcher");
  components.Add<SaveSystem::SaveDataBoolSwitcher>("SaveDataBoolSwitcher");
  components.Add<NotificationSystem::NotificationManager>("NotificationManager");
  components.Add<NotificationSystem::NotificationPopup>("NotificationPopup");
  components.Add<NotificationSystem::NotificationPopupAnimation>("NotificationPopupAnimation");
  components.Add<AskSystem::AskManager>("AskManager");
  components.Add<AskSystem::AskPopup>("AskPopup");
  components.Add<AskSystem::AskPopupAnimation>("AskPopupAnimation");
  components.Add<AskSystem::AskButton>("AskButton");
  components.Add<UI::TabSystem::TabManager>("TabManager");
  components.Add<UI::TabSystem::TabButton>("TabButton");
  components.Add<UI::TabSystem::TabContainer>("TabContainer");
  components.Add<UI::TabSystem::TabIgnoreDrag>("TabIgnoreDrag");
  components.Add<CreativeSystem::CreativePointer>("CreativePointer");
  // The four progression managers come first, then the shop views and displays. FrameworkRoot adds
  // these managers by type from code; the names here serve files that refer to them by text.
  components.Add<WalletSystem::WalletsManager>("WalletsManager");
  components.Add<LevelsSystem::LevelsManager>("LevelsManager");
  components.Add<ScoreSystem::ScoreManager>("ScoreManager");
  components.Add<ItemSystem::ItemsManager>("ItemsManager");
  components.Add<ItemSystem::ShopItemSlot>("ShopItemSlot");
  components.Add<ItemSystem::ShopUI>("ShopUI");
  components.Add<ItemSystem::ShopUIPreview>("ShopUIPreview");
  components.Add<WalletSystem::WalletDisplay>("WalletDisplay");
  components.Add<ScoreSystem::ScoreDisplay>("ScoreDisplay");
  components.Add<LevelsSystem::CurrentLevelDisplay>("CurrentLevelDisplay");
  components.Add<LevelsSystem::StarsDisplay>("StarsDisplay");
}

}  // namespace Velkor
