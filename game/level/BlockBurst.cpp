/*
 * Builds a fixed set of hidden blocks on creation and reuses them group by group. Burst picks the
 * group, Throw gives each of its blocks a start, an end and a turn, and OnFrame advances the
 * flights until Fly hides the blocks again. _blocks and _flights are matched by index, and OnFrame
 * skips its loop while _flying is 0.
 */
#include "game/level/BlockBurst.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Ease.h"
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
  // Negative settings count as 0, which makes no blocks and turns Burst into a no-op. The defaults
  // give 8 × 3 = 24.
  const int total = std::max(blocks, 0) * std::max(groups, 0);
  for (int i = 0; i < total; ++i) {
    const Engine::Color color =
        colors.empty() ? Engine::Color::White() : colors[static_cast<std::size_t>(i) % colors.size()];
    Engine::MeshRenderer& block =
        LevelLook::Box(World(), "Block " + std::to_string(i + 1), GetTransform(), Engine::Vector3::Zero(), size, color);
    block.Object().SetActive(false);
    _blocks.emplace_back(block);
  }
  _flights.assign(_blocks.size(), Flight{});
  _flying = 0;
}

void BlockBurst::Burst(Engine::Vector3 position, Engine::Material* material) {
  const auto perGroup = static_cast<std::size_t>(std::max(blocks, 0));
  // Also keeps the divisor two lines down at 1 or more, since at least one whole group must exist.
  if (perGroup == 0 || _blocks.size() < perGroup) return;
  const std::size_t first = _nextGroup * perGroup;
  // With 24 blocks in groups of 8 the groups run 0, 1, 2, 0, so a fourth quick burst takes over
  // the blocks of the first, even in mid-flight.
  _nextGroup = (_nextGroup + 1) % (_blocks.size() / perGroup);
  for (std::size_t k = 0; k < perGroup; ++k) {
    Engine::MeshRenderer* block = _blocks[first + k].Get();
    if (block == nullptr) continue;
    if (material != nullptr) block->SetSharedMaterial(material);
    Throw(first + k, static_cast<int>(k), position);
  }
}

void BlockBurst::Throw(std::size_t index, int place, Engine::Vector3 position) {
  const float angle = static_cast<float>(place) * GoldenAngleDegrees * Engine::Mathf::Deg2Rad;
  // The added half keeps the first block off the centre and the last inside `reach`: with 8 blocks
  // and a reach of 1.2, place 0 lands 0.3 out and place 7 about 1.16.
  const float out = reach * std::sqrt((static_cast<float>(place) + 0.5f) / static_cast<float>(blocks));
  Flight& flight = _flights[index];
  // A block taken over in mid-flight is already counted; counting it twice would keep _flying
  // above 0 after all had landed.
  if (!flight.flying) ++_flying;
  // The multiples of 97 and 53 give neighbouring blocks different tumbles without a random draw:
  // place 4 turns to 28 and 212 degrees.
  flight = {
      position, position + Engine::Vector3{std::cos(angle) * out, lift, std::sin(angle) * out},
      Engine::Quaternion::Euler(static_cast<float>(place * 97 % 360), static_cast<float>(place * 53 % 360), 90.0f),
      0.0f, true};
  _blocks[index]->Object().SetActive(true);
  // Places the block at the start point at full size now, so it is not shown where its last flight
  // left it.
  Fly(index);
}

void BlockBurst::OnFrame() {
  if (_flying == 0) return;
  const float step = World().Time().DeltaTime();
  for (std::size_t i = 0; i < _flights.size(); ++i) {
    if (!_flights[i].flying) continue;
    _flights[i].elapsed += step;
    if (!Fly(i)) --_flying;
  }
}

bool BlockBurst::Fly(std::size_t index) {
  Flight& flight = _flights[index];
  Engine::MeshRenderer* block = _blocks[index].Get();
  const float progress = seconds > 0.0f ? std::min(flight.elapsed / seconds, 1.0f) : 1.0f;
  // A block destroyed in flight ends its flight here too, so OnFrame can take it off the count.
  if (block == nullptr || progress >= 1.0f) {
    flight.flying = false;
    if (block != nullptr) block->Object().SetActive(false);
    return false;
  }
  // Out fast and slowing down, turning as it goes, and shrinking away towards the end.
  const float travel = Engine::Evaluate(Engine::Ease::OutQuad, progress);
  Engine::Transform& place = block->GetTransform();
  place.SetPositionAndRotation(Engine::Vector3::LerpUnclamped(flight.from, flight.to, travel),
                               Engine::Quaternion::Slerp(Engine::Quaternion::Identity(), flight.turn, travel));
  // Halfway through, the block has covered 0.75 of its way and still has 0.75 of its size.
  place.SetLocalScale(size * (1.0f - Engine::Evaluate(Engine::Ease::InQuad, progress)));
  return true;
}

}  // namespace Ravlin::LevelSystem
