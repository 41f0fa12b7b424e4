/*
 * Checks how scenes from the build list replace one another: held activation, reloading, and loads
 * that fail. The scenes are built by functions in code, so no files are needed. Those functions,
 * the Recorder components and the SceneLoaded subscription feed one shared event list, which lets
 * a test compare the order of destruction, creation and loading. Tests clear that list after their
 * setup so that it holds just the events of the load under test.
 */
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/support/TestWorld.h"

namespace Testing {
namespace {

using Engine::Ref;
using Engine::Scene;
using Engine::SceneObject;

/// Writes "{object} created" / "{object} destroyed" into a shared list.
class Recorder final : public Engine::Component {
public:
  // The list is held by pointer, so recorders in different scenes add to the same one and their
  // order is kept.
  explicit Recorder(std::vector<std::string>& list) : events(&list) {}

protected:
  void OnCreate() override { events->push_back(Object().Name() + " created"); }
  void OnDestroyed() override { events->push_back(Object().Name() + " destroyed"); }

private:
  std::vector<std::string>* events;
};

class SceneManagerTest : public ::testing::Test {
protected:
  TestWorld test;
  Engine::World& world = test.World();
  Engine::SceneManager& scenes = world.SceneManager();
  std::vector<std::string> events;
  int builds = 0;

  void SetUp() override {
    // Menu gets index 0 and Level index 1, and the tests rely on these numbers. The name is
    // captured by value because the loop variable is gone when the function runs; it points to a
    // literal, which stays valid.
    for (const char* name : {"Menu", "Level"}) {
      scenes.AddScene(name, [this, name](Scene& scene) {
        ++builds;
        scene.CreateObject(std::string(name) + " object").AddComponent<Recorder>(events);
      });
    }
    scenes.SceneLoaded.Subscribe([this](Scene& scene) { events.push_back("loaded " + scene.Name()); });
  }

  SceneObject* Find(const std::string& name) const { return world.ActiveScene()->FindRoot(name); }
};

TEST_F(SceneManagerTest, HeldActivationKeepsTheOldSceneUntilAllowedThenReplacesItKeepingKeptObjects) {
  scenes.LoadScene("Menu");
  SceneObject& keeper = world.CreateObject("keeper");
  keeper.AddComponent<Recorder>(events);
  world.KeepAcrossLoads(keeper);
  // A Ref turns false once its object is destroyed, which a plain pointer could not show after the
  // switch.
  Ref<SceneObject> menuObject = Find("Menu object");
  events.clear();

  auto load = scenes.LoadSceneAsync(1);
  load->allowSceneActivation = false;
  test.Frames(3);
  EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
  EXPECT_FALSE(load->IsDone());
  EXPECT_EQ(world.ActiveScene()->Name(), "Menu");
  EXPECT_TRUE(menuObject && menuObject->IsRunning());
  EXPECT_TRUE(events.empty());

  load->allowSceneActivation = true;
  test.Frames(1);
  EXPECT_TRUE(load->IsDone());
  EXPECT_FLOAT_EQ(load->Progress(), 1.0f);
  EXPECT_EQ(world.ActiveScene()->Name(), "Level");
  EXPECT_EQ(scenes.ActiveSceneIndex(), 1);
  EXPECT_FALSE(menuObject);
  EXPECT_TRUE(keeper.IsRunning());
  // The old scene is destroyed before the new one is created, and the loaded event comes last. The
  // keeper has no entry, so it was neither destroyed nor created again.
  EXPECT_EQ(events, (std::vector<std::string>{"Menu object destroyed", "Level object created", "loaded Level"}));
  test.Frames(1);
  EXPECT_EQ(world.Scenes().size(), 2u);  // the kept scene and Level: the unloaded ones are gone
}

TEST_F(SceneManagerTest, ReloadingTheActiveSceneByIndexBuildsAFreshScene) {
  scenes.LoadScene(1);
  Ref<SceneObject> first = Find("Level object");
  Scene* firstScene = world.ActiveScene();
  scenes.LoadScene(scenes.ActiveSceneIndex());
  // One build per load, so the reload did not reuse the first scene's objects.
  EXPECT_EQ(builds, 2);
  EXPECT_FALSE(first);
  EXPECT_NE(world.ActiveScene(), firstScene);
  ASSERT_NE(Find("Level object"), nullptr);
  EXPECT_TRUE(Find("Level object")->IsRunning());
  EXPECT_EQ(scenes.ActiveSceneIndex(), 1);
}

TEST_F(SceneManagerTest, UnknownOrFailingScenesAreErrorLinesAndTheRunningSceneGoesOn) {
  // Throws after making an object, so the load fails with a half-filled scene. It is also the
  // third entry, hence "3 scenes" below.
  scenes.AddScene("Broken", [](Scene& scene) {
    scene.CreateObject("half built");
    throw std::runtime_error("missing prefab");
  });
  scenes.LoadScene("Menu");
  events.clear();
  scenes.LoadScene(7);
  EXPECT_TRUE(test.LogLines().Contains(Engine::LogLevel::Error, "Scene 7 is not in the build list of 3 scenes"));
  // An unknown name still gives an operation that can be asked, and it is done at once without a
  // frame.
  EXPECT_TRUE(scenes.LoadSceneAsync("Credits")->IsDone());
  EXPECT_TRUE(test.LogLines().Contains(Engine::LogLevel::Error, "Scene \"Credits\" is not in the build list"));
  auto broken = scenes.LoadSceneAsync("Broken");
  test.Frames(2);
  EXPECT_TRUE(broken->IsDone());
  EXPECT_TRUE(test.LogLines().Contains(Engine::LogLevel::Error, "building scene Broken: missing prefab"));
  EXPECT_EQ(world.ActiveScene()->Name(), "Menu");
  EXPECT_TRUE(Find("Menu object")->IsRunning());
  // No event means that Menu was not torn down before the broken build failed.
  EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace Testing
