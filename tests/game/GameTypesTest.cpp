/*
 * Checks the type names that data files use: the registry filled by RegisterGameTypes must turn a
 * name into a component and give the same name back for it, and a scene text naming those types
 * must come out with its references joined.
 */
#include "game/GameTypes.h"

#include <gtest/gtest.h>

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "game/level/Bridge.h"
#include "game/level/BridgeStep.h"
#include "game/player/PlayerController.h"
#include "tests/game/level/WorldRig.h"

namespace {

TEST(GameTypesTest, DesignerFilesCanNameEveryCharacterType) {
  Engine::Registry registry;
  Ravlin::RegisterGameTypes(registry);
  for (const char* name :
       {"Character", "Health", "LevelManager", "WorldCanvas", "TeamManager", "CharacterNumberController",
        "CharacterNumber", "NumberBody", "CharacterItem", "BlockModelPose", "PlayerInputs", "PlayerController",
        "PlayerNumber", "JoystickRotator", "PlayerWorldCanvas"}) {
    SCOPED_TRACE(name);
    const std::unique_ptr<Engine::Component> made = registry.Components().Make(name);
    ASSERT_NE(made, nullptr);
    // NameOf gives a pointer that is null for an unregistered type, so it is checked before the
    // next line dereferences it. Together they prove the round trip from name to component to
    // name.
    ASSERT_NE(registry.Components().NameOf(*made), nullptr);
    EXPECT_EQ(*registry.Components().NameOf(*made), name);
  }
  EXPECT_NE(dynamic_cast<Ravlin::Player::PlayerController*>(registry.Components().Make("PlayerController").get()),
            nullptr);
}

using GameTypesSceneTest = Testing::WorldRig;

// The bridge names its steps by object name and each step names its parent with "..", so the
// references run both ways and have to resolve whichever object is read first.
TEST_F(GameTypesSceneTest, ABridgeIsReadFromASceneFile) {
  Engine::World& engine = world.World();
  Ravlin::RegisterGameTypes(engine.Types());
  Engine::Scene& scene = engine.CreateScene("Bridges");
  engine.SceneFiles().BuildSceneText("Bridges.json", R"({"objects": [
    {"name": "Bridge", "components": [{"type": "Bridge", "allSteps": ["Step 1", "Step 2"], "lastStep": "Step 2"}],
     "children": [
       {"name": "Step 1", "components": [{"type": "BridgeStep", "bridge": ".."}]},
       {"name": "Step 2", "components": [{"type": "BridgeStep", "bridge": ".."}]}]}
  ]})",
                                     scene);
  engine.ActivateScene(scene);
  auto* bridge = scene.Roots().front()->Get<Ravlin::BridgeSystem::Bridge>();
  ASSERT_NE(bridge, nullptr);
  ASSERT_EQ(bridge->allSteps.size(), 2u);
  // "Step 2" is the second entry of allSteps, hence index 1.
  EXPECT_EQ(bridge->LastStep(), bridge->allSteps[1].Get());
  EXPECT_EQ(bridge->allSteps[0]->bridge.Get(), bridge);
  EXPECT_EQ(bridge->allSteps[0]->Cost(), 1);
}

}  // namespace
