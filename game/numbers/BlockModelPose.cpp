#include "game/numbers/BlockModelPose.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"
#include "engine/world/World.h"

namespace Ravlin::NumberSystem {

namespace {

constexpr float FullStrideSpeed = 5.0f;
constexpr float LegSwingDegrees = 35.0f;
constexpr float BobHeight = 0.06f;
constexpr float FallDegrees = -75.0f;
constexpr float FallBlendPerSecond = 8.0f;
constexpr float HappySeconds = 0.5f;
constexpr float HappyHopHeight = 0.35f;
constexpr float VictoryHopsPerSecond = 1.6f;
constexpr float VictoryHopHeight = 0.3f;
constexpr float DefeatSeconds = 0.4f;
constexpr float DefeatDegrees = 85.0f;

/// Only what changed is set: a standing model costs no transform updates.
void Pose(const Engine::Ref<Engine::SceneObject>& block, Engine::Vector3 position, float pitchDegrees) {
  if (!block) return;
  Engine::Transform& transform = block->GetTransform();
  if (transform.LocalPosition() != position) transform.SetLocalPosition(position);
  const Engine::Quaternion rotation = Engine::Quaternion::AngleAxis(pitchDegrees, Engine::Vector3::Right());
  if (transform.LocalRotation() != rotation) transform.SetLocalRotation(rotation);
}

Engine::Vector3 RestOf(const Engine::Ref<Engine::SceneObject>& block) {
  return block ? Engine::Vector3(block->GetTransform().LocalPosition().x, 0.0f, 0.0f) : Engine::Vector3::Zero();
}

}  // namespace

void BlockModelPose::Fields(Engine::FieldVisitor& visitor) {
  visitor("animator", animator);
  visitor("figure", figure);
  visitor("leftLeg", leftLeg);
  visitor("rightLeg", rightLeg);
  visitor("strideRate", strideRate);
}

void BlockModelPose::OnAfterFrame() {
  if (!animator) return;
  const float deltaTime = World().Time().DeltaTime();
  const std::string& state = animator->CurrentState();
  const float time = animator->StateTime();
  const float speed = animator->GetFloat("Speed");
  const float target = animator->GetBool("IsFalling") ? 1.0f : 0.0f;
  _fallBlend = Engine::Mathf::MoveTowards(_fallBlend, target, deltaTime * FallBlendPerSecond);
  _stridePhase = std::fmod(_stridePhase + speed * strideRate * deltaTime, 1.0f);

  const float stride = std::clamp(speed / FullStrideSpeed, 0.0f, 1.0f);
  const float swing = std::sin(_stridePhase * 2.0f * Engine::Mathf::Pi);
  float lift = std::fabs(swing) * BobHeight * stride;
  float pitch = _fallBlend * FallDegrees;
  float legSwing = swing * LegSwingDegrees * stride;
  if (state == HappyState) {
    lift = std::sin(std::min(time / HappySeconds, 1.0f) * Engine::Mathf::Pi) * HappyHopHeight;
    if (time >= HappySeconds) animator->Play(LocomotionState);
  } else if (state == VictoryState) {
    lift = std::fabs(std::sin(time * VictoryHopsPerSecond * Engine::Mathf::Pi)) * VictoryHopHeight;
    legSwing = 0.0f;
  } else if (state == DefeatState) {
    pitch = std::min(time / DefeatSeconds, 1.0f) * DefeatDegrees;
    lift = 0.0f;
    legSwing = 0.0f;
  }
  Pose(figure, {0.0f, lift, 0.0f}, pitch);
  Pose(leftLeg, RestOf(leftLeg) + Engine::Vector3(0.0f, lift, 0.0f), legSwing);
  Pose(rightLeg, RestOf(rightLeg) + Engine::Vector3(0.0f, lift, 0.0f), -legSwing);
}

}  // namespace Ravlin::NumberSystem
