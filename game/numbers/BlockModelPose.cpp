#include "game/numbers/BlockModelPose.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"
#include "engine/world/World.h"

namespace Ravlin::NumberSystem {

namespace {

using Engine::Vector3;

constexpr float FullStrideSpeed = 5.0f;
constexpr float LegSwingDegrees = 35.0f;
constexpr float BobHeight = 0.06f;
constexpr float TumbleDegreesPerSecond = 540.0f;
constexpr float HappySeconds = 0.5f;
constexpr float HappyHopHeight = 0.35f;
constexpr float VictoryHopsPerSecond = 1.6f;
constexpr float VictoryHopHeight = 0.3f;
constexpr float VictoryTurnsPerSecond = 0.8f;
constexpr float DefeatSeconds = 0.4f;
/// A defeated model ends this tall (and a little wider), its feet still on the ground.
constexpr float DefeatHeight = 0.15f;
constexpr float DefeatWidening = 1.4f;
/// How far the hips are over the feet (the legs' length).
constexpr float HipHeight = 0.3f;

/// Only what changed is set: a standing model costs no transform updates.
void Pose(Engine::Transform& transform, Vector3 position, Engine::Quaternion rotation, Vector3 scale) {
  if (transform.LocalPosition() != position) transform.SetLocalPosition(position);
  if (transform.LocalRotation() != rotation) transform.SetLocalRotation(rotation);
  if (transform.LocalScale() != scale) transform.SetLocalScale(scale);
}

Engine::Quaternion Pitch(float degrees) { return Engine::Quaternion::AngleAxis(degrees, Vector3::Right()); }

}  // namespace

void BlockModelPose::Fields(Engine::FieldVisitor& visitor) {
  visitor("animator", animator);
  visitor("figure", figure);
  visitor("leftLeg", leftLeg);
  visitor("rightLeg", rightLeg);
  visitor("strideRate", strideRate);
}

void BlockModelPose::OnEnabled() {
  _stridePhase = 0.0f;
  _tumbleDegrees = 0.0f;
}

void BlockModelPose::OnAfterFrame() {
  if (!animator) return;
  const float deltaTime = World().Time().DeltaTime();
  const std::string& state = animator->CurrentState();
  const float time = animator->StateTime();
  const float speed = animator->GetFloat("Speed");
  _stridePhase = std::fmod(_stridePhase + speed * strideRate * deltaTime, 1.0f);
  Tumble(animator->GetBool("IsFalling"), deltaTime);

  const float stride = std::clamp(speed / FullStrideSpeed, 0.0f, 1.0f);
  const float swing = std::sin(_stridePhase * 2.0f * Engine::Mathf::Pi);
  float lift = std::fabs(swing) * BobHeight * stride;
  float legSwing = swing * LegSwingDegrees * stride;
  float turn = 0.0f;
  // 1 standing, `DefeatHeight` flattened.
  float height = 1.0f;
  if (state == HappyState) {
    lift = std::sin(std::min(time / HappySeconds, 1.0f) * Engine::Mathf::Pi) * HappyHopHeight;
    if (time >= HappySeconds) animator->Play(LocomotionState);
  } else if (state == VictoryState) {
    lift = std::fabs(std::sin(time * VictoryHopsPerSecond * Engine::Mathf::Pi)) * VictoryHopHeight;
    legSwing = 0.0f;
    turn = std::fmod(time * VictoryTurnsPerSecond, 1.0f) * 360.0f;
  } else if (state == DefeatState) {
    height = Engine::Mathf::Lerp(1.0f, DefeatHeight, std::min(time / DefeatSeconds, 1.0f));
    // The hips sink with the legs, so the feet stay where they stood.
    lift = -(1.0f - height) * HipHeight;
    legSwing = 0.0f;
  }
  const float widening = Engine::Mathf::Lerp(1.0f, DefeatWidening, (1.0f - height) / (1.0f - DefeatHeight));
  Engine::Transform& root = GetTransform();
  const Engine::Quaternion spin = Engine::Quaternion::AngleAxis(turn, Vector3::Up());
  if (root.LocalRotation() != spin) root.SetLocalRotation(spin);
  if (figure) {
    Pose(figure->GetTransform(), {0.0f, lift, 0.0f}, Pitch(_tumbleDegrees), {widening, height, widening});
  }
  for (const auto* leg : {&leftLeg, &rightLeg}) {
    if (!*leg) continue;
    Engine::Transform& transform = (*leg)->GetTransform();
    const float side = leg == &leftLeg ? 1.0f : -1.0f;
    Pose(transform, {transform.LocalPosition().x, lift, 0.0f}, Pitch(side * legSwing + _tumbleDegrees),
         {1.0f, height, 1.0f});
  }
}

void BlockModelPose::Tumble(bool falling, float deltaTime) {
  // Head over heels while falling; after the fall the roll goes on to the next whole turn, so it lands upright.
  if (!falling && _tumbleDegrees == 0.0f) return;
  const float next = _tumbleDegrees + deltaTime * TumbleDegreesPerSecond;
  if (falling) {
    _tumbleDegrees = std::fmod(next, 360.0f);
  } else {
    _tumbleDegrees = next >= 360.0f ? 0.0f : next;
  }
}

}  // namespace Ravlin::NumberSystem
