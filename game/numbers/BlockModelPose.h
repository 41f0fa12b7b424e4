#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Animator;
}

namespace Ravlin::NumberSystem {

/// Poses a block model (a digit or the dollar sign) from its animator, after every frame's updates: the legs
/// swing and the figure bobs with "Speed", it tumbles head over heels while "IsFalling" (rolling on to upright
/// afterwards), hops on "happy" (then goes back to "locomotion"), hops and spins round in "victory" and is
/// flattened to the ground in "defeat". The spin turns the model's own object; the rest moves its parts.
class BlockModelPose final : public Engine::Component {
public:
  static constexpr const char* LocomotionState = "locomotion";
  static constexpr const char* HappyState = "happy";
  static constexpr const char* VictoryState = "victory";
  static constexpr const char* DefeatState = "defeat";

  Engine::Ref<Engine::Animator> animator;
  /// The blocks of the figure itself, and the two legs under it; any may be left empty.
  Engine::Ref<Engine::SceneObject> figure;
  Engine::Ref<Engine::SceneObject> leftLeg;
  Engine::Ref<Engine::SceneObject> rightLeg;
  /// Stride cycles per unit walked.
  float strideRate = 0.8f;

  void Fields(Engine::FieldVisitor& visitor) override;

protected:
  /// A model shown again (a parked copy reused) starts standing, as a fresh copy does.
  void OnEnabled() override;
  void OnAfterFrame() override;

private:
  void Tumble(bool falling, float deltaTime);

  float _stridePhase = 0.0f;
  /// The roll of the tumble, 0 to 360 degrees.
  float _tumbleDegrees = 0.0f;
};

}  // namespace Ravlin::NumberSystem
