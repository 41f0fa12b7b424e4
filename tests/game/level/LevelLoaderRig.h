#pragma once

#include "engine/core/SceneObject.h"
#include "game/LevelFileLoader.h"
#include "tests/game/LevelFixture.h"

namespace Testing {

/// The level scene of `LevelFixture` without its floor (a level brings its own), with a level loader that
/// builds from `folder` when `StartLoader` activates it.
class LevelLoaderRig : public LevelFixture {
protected:
  void SetUp() override {
    LevelFixture::SetUp();
    world.World().Destroy(*floor);
  }

  Ravlin::LevelSystem::LevelLoader& StartLoader(const std::string& folder = "content/levels") {
    Engine::SceneObject& object = world.Create("Level Loader");
    object.SetActive(false);
    auto& loader = object.AddComponent<Ravlin::LevelFileLoader>();
    loader.match = level;
    loader.joystick = joystick;
    loader.folder = folder;
    object.SetActive(true);
    return loader;
  }
};

}  // namespace Testing
