#pragma once

#include <array>
#include <cstdint>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/math/Vector2.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/OnScreenJoystick.h"
#include "engine/ui/ScreenRect.h"
#include "game/CharacterBuilder.h"
#include "game/core/Character.h"
#include "game/core/LevelManager.h"
#include "game/numbers/TeamManager.h"
#include "tests/framework/gameloop/GameLoopFixture.h"

namespace Testing {

/// A level scene: the game manager of `GameLoopFixture`, the match manager, the team registry with a material
/// per team, a main camera behind and above the origin, a stage floor on the ground layer with its top at
/// y = 0, and a full-screen joystick. Characters are built on the floor and listed in the match manager.
class LevelFixture : public GameLoopFixture {
protected:
  static constexpr int GroundLayer = 6;
  static constexpr int CharacterLayer = 8;
  static constexpr std::uint32_t GroundMask = std::uint32_t{1} << GroundLayer;

  void SetUp() override {
    GameLoopFixture::SetUp();
    Engine::SceneObject& view = world.Create("Main Camera");
    view.AddComponent<Engine::Camera>().isMain = true;
    view.GetTransform().SetPosition({0.0f, 8.0f, -10.0f});
    view.GetTransform().SetLocalEulerAngles({30.0f, 0.0f, 0.0f});
    camera = &view;

    Engine::SceneObject& floorObject = world.Create("Stage Floor");
    floorObject.SetLayer(GroundLayer);
    floorObject.GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
    floorObject.AddComponent<Engine::BoxCollider>().size = {60.0f, 1.0f, 60.0f};
    floor = &floorObject;

    level = &world.Create("Level Manager").AddComponent<Ravlin::Core::LevelManager>();
    teams = &world.Create("Team Manager").AddComponent<Ravlin::NumberSystem::TeamManager>();
    teams->playerTeamData = {Ravlin::Core::TeamType::Player, {0.0f, 1.0f, 1.0f, 1.0f}, materials.data()};
    teams->team1Data = {Ravlin::Core::TeamType::Team1, {1.0f, 0.3f, 0.2f, 1.0f}, &materials[1]};
    teams->team2Data = {Ravlin::Core::TeamType::Team2, {0.3f, 0.9f, 0.2f, 1.0f}, &materials[2]};
    teams->teamNone = {Ravlin::Core::TeamType::None, {1.0f, 1.0f, 1.0f, 1.0f}, &materials[3]};

    Engine::SceneObject& stick = world.Create("Joystick");
    auto& area = stick.AddComponent<Engine::ScreenRect>();
    area.anchorMin = {0.0f, 0.0f};
    area.anchorMax = {1.0f, 1.0f};
    stick.AddComponent<Engine::Image>();
    joystick = &stick.AddComponent<Engine::OnScreenJoystick>();
  }

  /// Builds the character on the floor and lists it in the match manager.
  Ravlin::BuiltCharacter AddCharacter(Ravlin::CharacterDescription description) {
    description.groundLayer = GroundMask;
    description.layer = CharacterLayer;
    if (description.isPlayer) description.joystick = joystick;
    Ravlin::BuiltCharacter built = Ravlin::CharacterBuilder::Build(world.World(), description);
    level->allCharacters.emplace_back(built.motor);
    return built;
  }
  Ravlin::BuiltCharacter AddPlayer(Engine::Vector3 position = {}) {
    Ravlin::CharacterDescription description;
    description.name = "Player";
    description.isPlayer = true;
    description.position = position;
    return AddCharacter(std::move(description));
  }
  Ravlin::BuiltCharacter AddRival(Engine::Vector3 position, int priority = 0,
                                  Ravlin::Core::TeamType team = Ravlin::Core::TeamType::Team1) {
    Ravlin::CharacterDescription description;
    description.name = "Rival";
    description.team = team;
    description.position = position;
    description.priority = priority;
    return AddCharacter(std::move(description));
  }

  /// Holds the stick at `deflection` (each part -1 to 1) from the next frame on: a press at the screen's
  /// centre, then the pointer moved off it.
  void HoldStick(Engine::Vector2 deflection) {
    Engine::World& engine = world.World();
    const Engine::Vector2 window = engine.Screen().WindowSize();
    const Engine::Vector2 centre = window * 0.5f;
    if (!joystick->IsPressed()) {
      engine.Input().SetPointer(true, centre);
      world.Frames(1);
    }
    const float range = joystick->movementRange * engine.Screen().ScaleFactor();
    // Window coordinates grow downwards.
    engine.Input().SetPointer(true, {centre.x + deflection.x * range, centre.y - deflection.y * range});
  }
  void ReleaseStick() { world.World().Input().SetPointer(false, world.World().Screen().WindowSize() * 0.5f); }

  Engine::SceneObject* camera = nullptr;
  Engine::SceneObject* floor = nullptr;
  Ravlin::Core::LevelManager* level = nullptr;
  Ravlin::NumberSystem::TeamManager* teams = nullptr;
  Engine::OnScreenJoystick* joystick = nullptr;
  std::array<Engine::Material, 4> materials;
};

}  // namespace Testing
