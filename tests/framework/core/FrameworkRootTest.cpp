#include "framework/core/FrameworkRoot.h"

#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "framework/core/FrameworkDesign.h"
#include "framework/core/VelkorManager.h"
#include "framework/core/VelkorTimeManager.h"
#include "framework/progression/LevelsManager.h"
#include "framework/scene/SceneLoader.h"
#include "tests/framework/FrameworkWorld.h"

namespace {

using Velkor::Core::FrameworkDesign;
using Velkor::Core::VelkorSettings;

TEST(FrameworkRootTest, TheShippedDesignLoadsCleanlyAndBuildsAWorkingRootInARunningScene) {
  Testing::FrameworkWorld world;
  auto* design = world.World().Assets().Load<FrameworkDesign>("Framework");
  ASSERT_NE(design, nullptr);
  EXPECT_EQ(design->settings, world.World().Assets().Load<VelkorSettings>("Settings"));
  EXPECT_EQ(design->cover, Velkor::Core::SceneCover::Fade);

  Engine::SceneObject& root = Velkor::Core::FrameworkRoot::Build(world.GetScene(), *design);
  EXPECT_EQ(Velkor::Core::VelkorManager::Instance(), root.Get<Velkor::Core::VelkorManager>());
  EXPECT_EQ(root.GetScene(), &world.World().KeptScene());
  ASSERT_NE(Velkor::SceneLoaderSystem::SceneLoader::Instance(), nullptr) << "set up by the manager";
  EXPECT_NE(Velkor::Core::VelkorTimeManager::Instance(), nullptr);
  ASSERT_NE(Velkor::LevelsSystem::LevelsManager::Instance(), nullptr);
  EXPECT_EQ(Velkor::LevelsSystem::LevelsManager::Instance()->levelsCount, 10) << "as the design says";
  EXPECT_EQ(Velkor::Core::VelkorManager::Instance()->GetSettings()->GameName(), "Ravlin");
  EXPECT_TRUE(world.LogLines().Lines().empty()) << world.LogLines().Lines().front().text;
}

TEST(FrameworkRootTest, ABadDesignFileNamesTheFileThePlaceAndWhatWasExpected) {
  Testing::FrameworkWorld world;
  world.World().Assets().LoadFiles(
      {{"Broken.json", R"({"type": "FrameworkDesign", "name": "Broken", "cover": "Spin", "coverDuration": "long"})"}});
  auto* design = world.World().Assets().Load<FrameworkDesign>("Broken");
  ASSERT_NE(design, nullptr);
  EXPECT_EQ(design->cover, Velkor::Core::SceneCover::Fade) << "a bad value keeps the default";
  EXPECT_FLOAT_EQ(design->coverDuration, 0.3f);
  EXPECT_TRUE(world.LogLines().Contains(Engine::LogLevel::Error, "Broken.json"));
  EXPECT_TRUE(world.LogLines().Contains(Engine::LogLevel::Error, "one of Fade, Slide"));
  EXPECT_TRUE(world.LogLines().Contains(Engine::LogLevel::Error, "a number"));
}

}  // namespace
