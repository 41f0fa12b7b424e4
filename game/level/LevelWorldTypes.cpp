/*
 * Ties the level world's component classes to the text names by which scene and prefab files refer
 * to them. The function is one flat list of Add calls on the registry's component table, each
 * pairing a C++ type, given as the template argument, with a string. A file can use these names
 * only once the call has run on the registry it is read with.
 */
#include "game/level/LevelWorldTypes.h"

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
#include "game/core/OneWayCollider.h"
#include "game/core/PoolManager.h"
#include "game/core/Shredder.h"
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
#include "game/numbers/CharacterNumber.h"
#include "game/numbers/CharacterTrip.h"
#include "game/numbers/NumberBody.h"
#include "game/numbers/PickupItem.h"
#include "game/weapons/Projectile.h"
#include "game/weapons/Weapon.h"

namespace Ravlin {

// The strings are the contract with stored files. Renaming a class leaves those files valid, while
// changing a string leaves files with the old name asking for a type that is not registered here.
// A new component class needs its header included above and its own line in this list.
void RegisterLevelWorldTypes(Engine::Registry& registry) {
  // Bound by reference so that the Add calls reach the registry's own table and not a copy.
  auto& components = registry.Components();
  components.Add<LevelSystem::Level>("Level");
  components.Add<LevelSystem::Stage>("Stage");
  components.Add<LevelSystem::LevelUI>("LevelUI");
  components.Add<LevelSystem::Goal>("Goal");
  components.Add<LevelSystem::FloatingTexts>("FloatingTexts");
  components.Add<LevelSystem::FirstLevelHint>("FirstLevelHint");
  components.Add<LevelSystem::BlockBurst>("BlockBurst");
  // The one entry whose text differs from its class name: LevelLoader in a file stands for
  // LevelFileLoader.
  components.Add<LevelFileLoader>("LevelLoader");
  components.Add<LevelSystem::StageMarkerRow>("StageMarkerRow");
  components.Add<LevelSystem::RacingCamera>("RacingCamera");
  components.Add<PickupSystem::NumberPickup>("NumberPickup");
  // Registered in addition to its base class NumberPickup, because a name stands for one concrete
  // type.
  components.Add<PickupSystem::NumberPickupIdle>("NumberPickupIdle");
  components.Add<PickupSystem::PickupArea>("PickupArea");
  components.Add<PickupSystem::PickupItem>("PickupItem");
  components.Add<PickupSystem::ShopItemPickup>("ShopItemPickup");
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
}

}  // namespace Ravlin
