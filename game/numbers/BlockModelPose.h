#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Animator;
}

namespace Ravlin::NumberSystem {

/// Poses a block model (a digit or the dollar sign) from its animator, after every frame's updates: the legs
/// swing and the figure bobs with "Speed", it lies back while "IsFalling", hops on "happy" (then goes back to
/// "locomotion"), jumps for joy in "victory" and slumps forward in "defeat".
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
  void OnAfterFrame() override;

private:
  float _stridePhase = 0.0f;
  float _fallBlend = 0.0f;
};

}  // namespace Ravlin::NumberSystem
