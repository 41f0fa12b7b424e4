/*
 * Ties the game's component classes to the plain strings that scene and prefab files use for them.
 * One call runs through a fixed list of Add calls on the registry's component table, the racing
 * characters first and the level world second, and then hands the same registry to the menus' own
 * registration. No object is created here and no state is kept outside the registry, so the call
 * has to come before a file that uses these names is loaded.
 */
#include "game/GameTypes.h"

#include "engine/animation/Animator.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/feedback/FeedbackSequence.h"
#include "engine/physics/Collider.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/LevelFileLoader.h"
#include "game/core/Character.h"
#include "game/core/Health.h"
#include "game/core/LevelManager.h"
#include "game/core/OneWayCollider.h"
#include "game/core/PoolManager.h"
#include "game/core/Shredder.h"
#include "game/core/WorldCanvas.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyAI.h"
#include "game/enemies/EnemyEquation.h"
#include "game/level/BlockBurst.h"
#include "game/level/Bridge.h"
#include "game/level/BridgeGate.h"
#include "game/level/BridgeStep.h"
#include "game/level/EquationGate.h"
#include "game/level/FirstLevelHint.h"
#include "game/level/FloatingTexts.h"
#include "game/level/Goal.h"
#include "game/level/Level.h"
#include "game/level/LevelUI.h"
#include "game/level/NumberPickupIdle.h"
#include "game/level/PickupArea.h"
#include "game/level/RacingCamera.h"
#include "game/level/ShopItemPickup.h"
#include "game/level/Stage.h"
#include "game/level/StageMarkerRow.h"
#include "game/numbers/BlockModelPose.h"
#include "game/numbers/CameraFacingBody.h"
#include "game/numbers/CharacterItem.h"
#include "game/numbers/CharacterNumber.h"
#include "game/numbers/CharacterNumberController.h"
#include "game/numbers/CharacterTrip.h"
#include "game/numbers/NumberBody.h"
#include "game/numbers/NumberLabel.h"
#include "game/numbers/PickupItem.h"
#include "game/numbers/TeamManager.h"
#include "game/player/JoystickRotator.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerEarnings.h"
#include "game/player/PlayerFeedback.h"
#include "game/player/PlayerInputs.h"
#include "game/player/PlayerNumber.h"
#include "game/player/PlayerWorldCanvas.h"
#include "game/ui/UiTypes.h"
#include "game/weapons/Projectile.h"
#include "game/weapons/Weapon.h"

namespace Ravlin {

void RegisterGameTypes(Engine::Registry& registry) {
  // Taken by reference, so the entries below land in the caller's registry; a copy would be filled
  // and then lost on return.
  auto& components = registry.Components();
  // The racing characters: motor, health, match manager, number controller, digit bodies, teams, player control.
  components.Add<Core::Character>("Character");
  // The string is what a file writes, and it is independent of the C++ name. Renaming the class
  // needs no change to the files, while changing the string leaves files that still use the old
  // one without a match.
  components.Add<Core::Health>("Health");
  components.Add<Core::LevelManager>("LevelManager");
  components.Add<Core::WorldCanvas>("WorldCanvas");
  // Namespaces are left out of the strings, so classes from Core, NumberSystem, Player and the
  // others share one flat set of names. A new class needs a string that is not in the list yet,
  // even when its namespace differs.
  components.Add<NumberSystem::TeamManager>("TeamManager");
  components.Add<NumberSystem::CharacterNumberController>("CharacterNumberController");
  components.Add<NumberSystem::CharacterNumber>("CharacterNumber");
  components.Add<NumberSystem::NumberBody>("NumberBody");
  components.Add<NumberSystem::CharacterItem>("CharacterItem");
  components.Add<NumberSystem::BlockModelPose>("BlockModelPose");
  components.Add<NumberSystem::NumberLabel>("NumberLabel");
  components.Add<NumberSystem::CameraFacingBody>("CameraFacingBody");
  components.Add<Player::PlayerInputs>("PlayerInputs");
  components.Add<Player::PlayerController>("PlayerController");
  components.Add<Player::PlayerNumber>("PlayerNumber");
  components.Add<Player::PlayerEarnings>("PlayerEarnings");
  components.Add<Player::PlayerFeedback>("PlayerFeedback");
  components.Add<Player::JoystickRotator>("JoystickRotator");
  components.Add<Player::PlayerWorldCanvas>("PlayerWorldCanvas");
  // The level world: stages, tokens, bridges, gates, the goal, the world helpers and the rivals.
  components.Add<LevelSystem::Level>("Level");
  components.Add<LevelSystem::Stage>("Stage");
  components.Add<LevelSystem::LevelUI>("LevelUI");
  components.Add<LevelSystem::Goal>("Goal");
  components.Add<LevelSystem::FloatingTexts>("FloatingTexts");
  components.Add<LevelSystem::FirstLevelHint>("FirstLevelHint");
  components.Add<LevelSystem::BlockBurst>("BlockBurst");
  // The one string in this list that differs from its class name: a file writes "LevelLoader" to
  // get a LevelFileLoader, so search scene files for the string and not for the class.
  components.Add<LevelFileLoader>("LevelLoader");
  components.Add<LevelSystem::StageMarkerRow>("StageMarkerRow");
  components.Add<LevelSystem::RacingCamera>("RacingCamera");
  components.Add<PickupSystem::NumberPickup>("NumberPickup");
  components.Add<PickupSystem::NumberPickupIdle>("NumberPickupIdle");
  components.Add<PickupSystem::PickupArea>("PickupArea");
  components.Add<PickupSystem::PickupItem>("PickupItem");
  components.Add<LevelSystem::ShopItemPickup>("ShopItemPickup");
  components.Add<BridgeSystem::Bridge>("Bridge");
  components.Add<BridgeSystem::BridgeStep>("BridgeStep");
  components.Add<BridgeSystem::BridgeGate>("BridgeGate");
  components.Add<EquationSystem::EquationGate>("EquationGate");
  components.Add<Core::OneWayCollider>("OneWayCollider");
  components.Add<Core::CharacterTrip>("CharacterTrip");
  components.Add<Core::Shredder>("Shredder");
  components.Add<Core::PoolManager>("PoolManager");
  components.Add<WeaponSystem::Weapon>("Weapon");
  components.Add<WeaponSystem::Projectile>("Projectile");
  components.Add<EnemySystem::Enemy>("Enemy");
  components.Add<EnemySystem::EnemyAI>("EnemyAI");
  components.Add<EnemySystem::EnemyEquation>("EnemyEquation");
  // The menu types go into the same registry, so callers need no second call for them, and their
  // names must stay distinct from those above as well.
  UI::RegisterUiTypes(registry);
}

}  // namespace Ravlin
