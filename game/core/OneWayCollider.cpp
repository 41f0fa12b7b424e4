/*
 * Tests on a character's first contact whether it faces the allowed way, and if so starts a
 * routine that switches off collisions between two layers for a second. Each pass keeps its layer
 * pair in _pending while it runs, and the pair comes back on only when no wall in the world's
 * scenes still lists it. Disabling or destroying the component ends its passes early. The switch
 * covers whole layers, so other objects on that pair pass through each other meanwhile too.
 */
#include "game/core/OneWayCollider.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/time/Routine.h"
#include "engine/world/World.h"
#include "game/core/Character.h"

namespace Ravlin::Core {

namespace {
/// cos 60°: the facing must lie within 60 degrees of the allowed direction.
constexpr float AllowedFacing = 0.5f;
constexpr float PassSeconds = 1.0f;
}  // namespace

void OneWayCollider::Fields(Engine::FieldVisitor& visitor) {
  visitor("col", col);
  visitor("direction", direction);
}

Engine::Vector3 OneWayCollider::GetDirection() const { return GetTransform().Rotation() * direction; }

void OneWayCollider::OnContactBegin(Engine::Collider& other) {
  auto* character = other.GetInParents<Character>();
  if (character == nullptr) return;
  std::erase_if(_ignore, [](const Seen& seen) { return !seen.character; });
  auto entry =
      std::find_if(_ignore.begin(), _ignore.end(), [&](const Seen& seen) { return seen.character == character; });
  if (entry != _ignore.end()) {
    entry->value = 0.0f;
    return;
  }
  // Listed before the outcome is known, so a character held back now is not tested again by this
  // wall.
  _ignore.push_back({character, 0.0f});
  // With two unit vectors the dot product is the cosine of the angle between them: 45 degrees off
  // gives 0.71 and passes, 90 gives 0 and does not. `direction` is not normalised here, so it must
  // have length 1 for the limit to mean 60 degrees.
  const float facing = Engine::Vector3::Dot(other.GetTransform().Forward(), GetDirection());
  const bool passes = facing > AllowedFacing && col;
  char line[160];
  std::snprintf(line, sizeof line, "One-way wall %s: %s comes facing it at %.2f and %s", Object().Name().c_str(),
                character->Object().Name().c_str(), static_cast<double>(facing), passes ? "passes" : "is held back");
  World().Log().Info(line);
  if (passes) StartRoutine(IgnoreCollisionFor(other, *col, PassSeconds));
}

Engine::Routine OneWayCollider::IgnoreCollisionFor(const Engine::Collider& col1, const Engine::Collider& col2,
                                                   float dur) {
  // The layers are copied before the wait, so neither collider is read after it and SwitchOn gets
  // exactly the pair that was switched off.
  const LayerPair pair{col1.Object().Layer(), col2.Object().Layer()};
  SwitchOff(pair);
  co_await Engine::WaitSeconds(dur);
  SwitchOn(pair);
}

void OneWayCollider::SwitchOff(LayerPair pair) {
  _pending.push_back(pair);
  World().Physics().IgnoreLayerCollision(pair.a, pair.b, true);
}

void OneWayCollider::SwitchOn(LayerPair pair) {
  auto held = std::find(_pending.begin(), _pending.end(), pair);
  if (held == _pending.end()) return;
  // Removes one entry only, and before the search below, which includes this wall. With two
  // overlapping passes on a pair, the first to end finds the second's entry and leaves the pair
  // off.
  _pending.erase(held);
  for (const auto& scene : World().Scenes()) {
    for (const auto& root : scene->Roots()) {
      for (const OneWayCollider* wall : root->GetAllInChildren<OneWayCollider>(true)) {
        if (wall->HoldsSwitch(pair)) return;
      }
    }
  }
  World().Physics().IgnoreLayerCollision(pair.a, pair.b, false);
}

bool OneWayCollider::HoldsSwitch(LayerPair pair) const {
  // Layer order does not matter to a collision, so an entry (8, 3) also holds (3, 8).
  const LayerPair mirrored{pair.b, pair.a};
  return std::find(_pending.begin(), _pending.end(), pair) != _pending.end() ||
         std::find(_pending.begin(), _pending.end(), mirrored) != _pending.end();
}

// Each SwitchOn call erases one entry equal to the last, so the list shrinks every turn and the
// loop ends.
void OneWayCollider::UndoPendingSwitches() {
  // Stopping the passes first keeps a stopped routine from switching anything later.
  StopAllRoutines();
  while (!_pending.empty()) SwitchOn(_pending.back());
}

void OneWayCollider::OnDisabled() { UndoPendingSwitches(); }

void OneWayCollider::OnDestroyed() { UndoPendingSwitches(); }

}  // namespace Ravlin::Core
