#include "game/level/BlockBurst.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/world/World.h"
#include "game/level/LevelLook.h"

namespace Ravlin::LevelSystem {

namespace {
/// Successive blocks turn by the golden angle and reach out by the square root of their place, which spreads
/// any number of them evenly over a disc without a random draw (seeded runs stay as they were).
constexpr float GoldenAngleDegrees = 137.5f;
}  // namespace

void BlockBurst::Fields(Engine::FieldVisitor& visitor) {
  visitor("blocks", blocks);
  visitor("groups", groups);
  visitor("size", size);
  visitor("reach", reach);
  visitor("lift", lift);
  visitor("seconds", seconds);
  visitor("colors", colors);
}

void BlockBurst::OnCreate() {
  _blocks.clear();
  const int total = std::max(blocks, 0) * std::max(groups, 0);
  for (int i = 0; i < total; ++i) {
    const Engine::Color color =
        colors.empty() ? Engine::Color::White() : colors[static_cast<std::size_t>(i) % colors.size()];
    Engine::MeshRenderer& block =
        LevelLook::Box(World(), "Block " + std::to_string(i + 1), GetTransform(), Engine::Vector3::Zero(), size, color);
    block.Object().SetActive(false);
    _blocks.emplace_back(block);
  }
}

void BlockBurst::Burst(Engine::Vector3 position, Engine::Material* material) {
  const auto perGroup = static_cast<std::size_t>(std::max(blocks, 0));
  if (perGroup == 0 || _blocks.size() < perGroup) return;
  const std::size_t first = _nextGroup * perGroup;
  _nextGroup = (_nextGroup + 1) % (_blocks.size() / perGroup);
  for (std::size_t k = 0; k < perGroup; ++k) {
    Engine::MeshRenderer* block = _blocks[first + k].Get();
    if (block == nullptr) continue;
    if (material != nullptr) block->SetSharedMaterial(material);
    Throw(*block, static_cast<int>(k), position);
  }
}

void BlockBurst::Throw(Engine::MeshRenderer& block, int index, Engine::Vector3 position) {
  Engine::Transform& place = block.GetTransform();
  World().Tweens().Kill(&place);
  block.Object().SetActive(true);
  const float angle = static_cast<float>(index) * GoldenAngleDegrees * Engine::Mathf::Deg2Rad;
  const float out = reach * std::sqrt((static_cast<float>(index) + 0.5f) / static_cast<float>(blocks));
  const Engine::Vector3 end = position + Engine::Vector3{std::cos(angle) * out, lift, std::sin(angle) * out};
  place.SetPositionAndRotation(position, Engine::Quaternion::Identity());
  place.SetLocalScale(size);
  Engine::TransformTweens::Position(place, end, seconds);
  Engine::TransformTweens::LocalRotation(
      place,
      Engine::Quaternion::Euler(static_cast<float>(index * 97 % 360), static_cast<float>(index * 53 % 360), 90.0f),
      seconds);
  Engine::SceneObject* object = &block.Object();
  Engine::TransformTweens::LocalScale(place, Engine::Vector3::Zero(), seconds)
      .SetEase(Engine::Ease::InQuad)
      .OnComplete([object] { object->SetActive(false); });
}

}  // namespace Ravlin::LevelSystem
