#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/world/World.h"
#include "framework/gameloop/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/numbers/TeamManager.h"

namespace Bench {

/// The world of a level scene for a benchmark: a loaded scene, a save folder of its own under the temporary
/// directory (removed afterwards), the game manager, the match manager, the team registry with a material per
/// team, and a main camera above and behind the origin.
struct LevelWorld {
  std::filesystem::path dataDirectory;
  std::unique_ptr<Engine::World> world;
  std::array<Engine::Material, 4> materials;
  Ravlin::Core::LevelManager* level = nullptr;
  Ravlin::NumberSystem::TeamManager* teams = nullptr;

  explicit LevelWorld(const std::string& name, std::uint64_t seed = 1)
      : dataDirectory(std::filesystem::temp_directory_path() / ("ravlin-" + name + "-bench")) {
    Engine::World::Options options;
    options.logToConsole = false;
    options.dataDirectory = dataDirectory;
    options.seed = seed;
    world = std::make_unique<Engine::World>(std::move(options));
    Engine::Scene& scene = world->CreateScene(name);
    world->SetActiveScene(scene);
    world->ActivateScene(scene);

    world->CreateObject("Game Manager").AddComponent<Velkor::GameLoopSystem::GameManager>();
    level = &world->CreateObject("Level Manager").AddComponent<Ravlin::Core::LevelManager>();
    teams = &world->CreateObject("Team Manager").AddComponent<Ravlin::NumberSystem::TeamManager>();
    for (auto* team : {&teams->playerTeamData, &teams->team1Data, &teams->team2Data, &teams->teamNone}) {
      team->teamMaterial = &materials[static_cast<std::size_t>(team - &teams->playerTeamData)];
    }
    Engine::SceneObject& camera = world->CreateObject("Camera");
    camera.AddComponent<Engine::Camera>().isMain = true;
    camera.GetTransform().SetPosition({0.0f, 30.0f, -30.0f});
    camera.GetTransform().SetLocalEulerAngles({45.0f, 0.0f, 0.0f});
  }
  ~LevelWorld() {
    world.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dataDirectory, ignored);
  }
  LevelWorld(const LevelWorld&) = delete;
  LevelWorld& operator=(const LevelWorld&) = delete;
};

}  // namespace Bench
