#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/SceneObject.h"
#include "framework/core/GameActionEvent.h"
#include "framework/gameloop/GameManager.h"
#include "framework/gameloop/PauseManager.h"
#include "tests/framework/FrameworkWorld.h"

namespace Testing {

/// Records every action broadcast on the action channel.
class ActionRecorder final : public Velkor::Core::IGameActionEventListener {
public:
  std::vector<Velkor::Core::GameActionType> actions;
  void OnActionTriggered(Velkor::Core::GameActionType type) override { actions.push_back(type); }
};

/// A level scene's game object: a game manager and a pause manager wired to each other, with every action
/// recorded and the channel's lines written to the world's log.
class GameLoopFixture : public ::testing::Test {
protected:
  void SetUp() override {
    Velkor::Core::GameActionEvent::AddListener(&recorder);
    Engine::SceneObject& object = world.Create("GameManager");
    game = &object.AddComponent<Velkor::GameLoopSystem::GameManager>();
    pause = &object.AddComponent<Velkor::GameLoopSystem::PauseManager>();
    game->pauseManager = pause;
    pause->gameManager = game;
  }

  Velkor::GameLoopSystem::GameLoopState State() const { return game->CurrentGameLoopState().Value(); }

  FrameworkWorld world;
  ActionRecorder recorder;
  Velkor::GameLoopSystem::GameManager* game = nullptr;
  Velkor::GameLoopSystem::PauseManager* pause = nullptr;
};

}  // namespace Testing
