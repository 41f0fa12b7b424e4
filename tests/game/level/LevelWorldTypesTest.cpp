/*
 * Builds a bridge with two steps from scene text and checks that references written as names come
 * out as links between the components. The types have to be registered before the text is built,
 * or the scene could not name them.
 */
#include "game/level/LevelWorldTypes.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "game/level/Bridge.h"
#include "game/level/BridgeStep.h"
#include "tests/game/level/WorldRig.h"

namespace {

using LevelWorldTypesTest = Testing::WorldRig;

TEST_F(LevelWorldTypesTest, ABridgeIsReadFromASceneFile) {
  Engine::World& engine = world.World();
  Ravlin::RegisterLevelWorldTypes(engine.Types());
  Engine::Scene& scene = engine.CreateScene("Bridges");
  // References are relative to the object that holds them: the bridge names its children, and `..`
  // leads from a step back to its parent.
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
  EXPECT_EQ(bridge->LastStep(), bridge->allSteps[1].Get());
  EXPECT_EQ(bridge->allSteps[0]->bridge.Get(), bridge);
  // The text gives no cost, so 1 is what a step asks by default.
  EXPECT_EQ(bridge->allSteps[0]->Cost(), 1);
}

}  // namespace
