#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/feedback/FeedbackSequence.h"
#include "game/LevelBuilder.h"
#include "game/RivalBuilder.h"
#include "game/enemies/EnemyAI.h"
#include "game/level/PickupArea.h"
#include "game/level/Stage.h"
#include "game/numbers/CharacterNumberController.h"
#include "game/numbers/NumberPickup.h"
#include "tests/game/LevelFixture.h"

namespace Testing {

/// A number controller that records the failure call-backs of bridge steps.
class RecordingNumber final : public Ravlin::NumberSystem::CharacterNumberController {
public:
  int cantUnlockCalls = 0;
  void OnCantUnlockStep(Ravlin::BridgeSystem::BridgeStep* step) override {
    ++cantUnlockCalls;
    CharacterNumberController::OnCantUnlockStep(step);
  }
};

/// The level scene of `LevelFixture` with the level builders at hand: stages on the fixture's ground layer,
/// characters of any team standing still (the match is not started unless a test starts it).
class WorldRig : public LevelFixture {
protected:
  Ravlin::LevelSystem::Stage& AddStage(Engine::Vector3 centre, Engine::Vector3 size = {20.0f, 4.0f, 20.0f},
                                       bool isFirstStage = false, Engine::Transform* parent = nullptr) {
    Ravlin::StageDescription description;
    description.name = "Stage " + std::to_string(++_stages);
    description.centre = centre;
    description.size = size;
    description.isFirstStage = isFirstStage;
    description.groundLayer = GroundLayer;
    return Ravlin::LevelBuilder::BuildStage(world.World(), description, parent);
  }
  Ravlin::BridgeSystem::Bridge& AddBridge(Ravlin::LevelSystem::Stage* stage, Engine::Vector3 start, int steps,
                                          Engine::Vector3 forward = {0.0f, 0.0f, 1.0f},
                                          Engine::Transform* parent = nullptr) {
    Ravlin::BridgeDescription description;
    description.start = start;
    description.forward = forward;
    description.steps = steps;
    description.groundLayer = GroundLayer;
    return Ravlin::LevelBuilder::BuildBridge(world.World(), description, stage, parent);
  }

  /// A character of `team` standing at `position` (no trip volume).
  Ravlin::NumberSystem::CharacterNumberController& AddNumber(Ravlin::Core::TeamType team, Engine::Vector3 position,
                                                             int startValue = 1) {
    return *AddCharacter(Describe(team, position, startValue)).number;
  }
  /// The same with a `RecordingNumber`.
  RecordingNumber& AddRecording(Ravlin::Core::TeamType team, Engine::Vector3 position, int startValue = 1) {
    Ravlin::CharacterDescription description = Describe(team, position, startValue);
    description.makeParts = [](Engine::SceneObject& object) {
      auto& motor = object.AddComponent<Ravlin::Core::Character>();
      return Ravlin::CharacterParts{&motor, &object.AddComponent<RecordingNumber>()};
    };
    return static_cast<RecordingNumber&>(*AddCharacter(std::move(description)).number);
  }
  /// A bridge-racing rival, listed in the match manager.
  Ravlin::EnemySystem::EnemyAI& AddRacer(Ravlin::Core::TeamType team, Engine::Vector3 position, int startValue = 1,
                                         int priority = 0) {
    Ravlin::CharacterDescription description = Describe(team, position, startValue);
    description.priority = priority;
    description.groundLayer = GroundMask;
    description.layer = CharacterLayer;
    auto& racer = Ravlin::RivalBuilder::BuildBridgeRacer(world.World(), std::move(description));
    level->allCharacters.emplace_back(racer.character);
    return racer;
  }

  /// A feedback with one short particle burst, so that `IsPlaying` tells it played.
  Engine::FeedbackSequence& Feedback(std::string name) {
    auto& feedback = world.Create(std::move(name)).AddComponent<Engine::FeedbackSequence>();
    Engine::FeedbackItem burst;
    burst.kind = Engine::FeedbackKind::Particles;
    burst.duration = 0.5f;
    feedback.items.push_back(burst);
    return feedback;
  }

  /// `count` points from `first` on, `step` apart.
  static std::vector<Engine::Vector3> Row(Engine::Vector3 first, Engine::Vector3 step, int count) {
    std::vector<Engine::Vector3> points;
    points.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) points.emplace_back(first + step * static_cast<float>(i));
    return points;
  }

  /// A few physics steps, so that a new contact has begun and stayed.
  void Touch() { world.Frames(4); }

private:
  static Ravlin::CharacterDescription Describe(Ravlin::Core::TeamType team, Engine::Vector3 position, int startValue) {
    Ravlin::CharacterDescription description;
    description.name = std::string(Engine::EnumNames<Ravlin::Core::TeamType>::names.at(static_cast<std::size_t>(team)));
    description.team = team;
    description.position = position;
    description.startValue = startValue;
    return description;
  }

  int _stages = 0;
};

}  // namespace Testing
