/*
 * Takes a character from its first contact with the goal to its finishing point. The contact
 * records the arrival, announces it, hands out a point and starts the walk; when the walk ends,
 * its callback runs the second half, which lifts point and character together. The list of
 * arrivals, the next point's index and the win flag carry over from one arrival to the next.
 */
#include "game/level/Goal.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/feedback/FeedbackSequence.h"
#include "engine/physics/Collider.h"
#include "engine/tween/TransformTweens.h"
#include "engine/world/World.h"
#include "game/level/BlockBurst.h"
#include "game/numbers/CharacterNumberController.h"

namespace Ravlin::LevelSystem {

namespace {
constexpr float LiftHeight = 1.0f;
constexpr float LiftSeconds = 0.25f;
}  // namespace

void Goal::Fields(Engine::FieldVisitor& visitor) {
  visitor("confetti", confetti);
  visitor("winFeedbacks", winFeedbacks);
  visitor("stages", stages);
}

void Goal::OnContactBegin(Engine::Collider& other) {
  auto* character = other.GetInParents<NumberSystem::CharacterNumberController>();
  // A character touching the goal again is dropped here, before it could win twice or use up
  // another point.
  if (character == nullptr || std::find(_arrived.begin(), _arrived.end(), character) != _arrived.end()) return;
  _arrived.emplace_back(character);
  OnArrival.Raise(*character);
  character->Win();
  if (_arrived.size() == 1 && character->TeamType() == Core::TeamType::Player && confetti) {
    confetti->Burst(confetti->GetTransform().Position());
  }
  // With three points the arrivals get 0, 1, 2, then 2 again; an empty list gives null, reported
  // below.
  const Engine::Ref<Engine::SceneObject> point =
      static_cast<std::size_t>(_stagesIndex) < stages.size() ? stages[static_cast<std::size_t>(_stagesIndex)] : nullptr;
  // Each arrival takes the next point while there is one: two characters cannot stand on one point.
  if (static_cast<std::size_t>(_stagesIndex) + 1 < stages.size()) ++_stagesIndex;
  if (!point) {
    World().Log().Error("Goal on " + Object().Name() + ": no finishing point; " + character->Object().Name() +
                        " stays where it is");
    return;
  }
  Engine::Ref<NumberSystem::CharacterNumberController> arriving = character;
  Engine::Ref<Goal> goal = this;
  // The walk ends later, so the callback holds references and tests them before use.
  character->MoveTo(point->GetTransform(), [goal, arriving, point] {
    if (goal && arriving && point) goal->Arrive(*arriving, *point);
  });
}

void Goal::Arrive(NumberSystem::CharacterNumberController& character, Engine::SceneObject& point) {
  // Parented before the tween starts, so that raising the point carries the character up with it.
  character.GetTransform().SetParent(&point.GetTransform(), true);
  Engine::Transform& lift = point.GetTransform();
  Engine::Vector3 raised = lift.LocalPosition();
  raised.y += LiftHeight;
  Engine::TransformTweens::LocalPosition(lift, raised, LiftSeconds);
  character.ReachGoal();
  if (_win) return;
  if (winFeedbacks) winFeedbacks->Play();
  _win = true;
}

}  // namespace Ravlin::LevelSystem
