/*
 * Lets a sky manager cycle through up to three materials and reads the result back from the active
 * scene. `Cycler` fills in the list and the delay while the object is inactive, since activation
 * starts the cycle. A switch advances the index first and then shows that material, so the second
 * one in the list appears first.
 */
#include "animation/sky/SkyboxManager.h"

#include <gtest/gtest.h>

#include <array>

#include "engine/world/World.h"
#include "tests/support/TestWorld.h"

namespace {

using GradientSkybox::SkyboxManager;

class SkyboxManagerTest : public testing::Test {
protected:
  SkyboxManager& Cycler(std::size_t count, float delay) {
    Engine::SceneObject& object = world.Create("Sky");
    object.SetActive(false);
    auto& sky = object.AddComponent<SkyboxManager>();
    // The manager gets pointers into the fixture's array, so `count` must not exceed its three
    // entries.
    for (std::size_t i = 0; i < count; ++i) sky.materials.push_back(&materials[i]);
    sky.delay = delay;
    object.SetActive(true);
    return sky;
  }
  const Engine::Material* Shown() { return world.World().ActiveScene()->SkyMaterial(); }

  Testing::TestWorld world;
  std::array<Engine::Material, 3> materials;
};

// Checks fall at 9.9, 10.1, 20.1 and 30.1 s, just clear of the switches; the third switch wraps to
// the first material.
TEST_F(SkyboxManagerTest, ThreeSkiesTenSecondsEachComeRoundInOrder) {
  Cycler(3, 10.0f);
  world.Seconds(9.9);
  EXPECT_EQ(Shown(), nullptr) << "the scene's own sky until the first switch";
  world.Seconds(0.2);
  EXPECT_EQ(Shown(), &materials[1]);
  world.Seconds(10.0);
  EXPECT_EQ(Shown(), &materials[2]);
  world.Seconds(10.0);
  EXPECT_EQ(Shown(), materials.data());
}

TEST_F(SkyboxManagerTest, RunsOnGameTimeAndKeepsItsIndexWithinTheList) {
  SkyboxManager& sky = Cycler(3, 0.1f);
  // The largest int. One more is 2147483648, which leaves 2 when divided by 3, so the step must be
  // computed without overflowing.
  sky.skyboxIndex = 2'147'483'647;
  world.Seconds(0.15);
  EXPECT_EQ(sky.skyboxIndex, 2) << "the count after the largest one wraps into the list";
  world.World().Time().SetTimeScale(0.0f);
  world.Seconds(1.0);
  EXPECT_EQ(Shown(), &materials[2]) << "a paused game keeps its sky";
  world.World().Time().SetTimeScale(1.0f);
  // Room for about ten switches; the exact number is left open, and just the range and the match
  // between index and sky are checked.
  world.Seconds(1.05);
  EXPECT_GE(sky.skyboxIndex, 0);
  EXPECT_LT(sky.skyboxIndex, 3);
  EXPECT_EQ(Shown(), &materials[static_cast<std::size_t>(sky.skyboxIndex)]);
}

TEST_F(SkyboxManagerTest, DeactivatingEndsTheCycleForGood) {
  SkyboxManager& sky = Cycler(2, 1.0f);
  world.Seconds(1.1);
  ASSERT_EQ(Shown(), &materials[1]);
  sky.Object().SetActive(false);
  world.Seconds(1.5);
  sky.Object().SetActive(true);
  // Three delays would flip two materials an odd number of times, so a restarted cycle would show
  // the first one.
  world.Seconds(3.0);
  EXPECT_EQ(Shown(), &materials[1]);
}

TEST_F(SkyboxManagerTest, NoMaterialsIsOneErrorLineAndTheSkyStays) {
  Cycler(0, 0.5f);
  // Six delays long, so a message repeated at each switch would be counted more than once.
  world.Seconds(3.0);
  EXPECT_EQ(world.LogLines().Count("SkyboxManager on Sky: no materials to cycle through"), 1u);
  EXPECT_EQ(Shown(), nullptr);
}

}  // namespace
