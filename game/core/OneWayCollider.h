#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/time/RoutineHandle.h"

namespace Ravlin::Core {

class Character;

/// A trigger volume in front of a wall that lets a character through for a second when, on its first
/// approach, it faces within 60 degrees of the allowed direction. Letting through switches off collisions
/// between the character's layer and the wall's layer; the switch is counted per layer pair over every wall
/// of the world, so overlapping passes and a wall disabled mid-pass leave the pair as it should be.
class OneWayCollider final : public Engine::Component {
public:
  /// The solid collider of the wall.
  Engine::Ref<Engine::Collider> col;
  /// The allowed direction of travel in this component's local axes.
  Engine::Vector3 direction = {0.0f, 0.0f, 1.0f};

  void Fields(Engine::FieldVisitor& visitor) override;

  /// `direction` in world axes.
  Engine::Vector3 GetDirection() const;

protected:
  void OnContactBegin(Engine::Collider& other) override;
  void OnDisabled() override;
  void OnDestroyed() override;

private:
  struct LayerPair {
    int a;
    int b;
    friend bool operator==(const LayerPair&, const LayerPair&) = default;
  };

  Engine::Routine IgnoreCollisionFor(const Engine::Collider& col1, const Engine::Collider& col2, float dur);
  void SwitchOff(LayerPair pair);
  /// Drops one pending switch of this wall and switches the pair back on when no wall holds it any more.
  void SwitchOn(LayerPair pair);
  void UndoPendingSwitches();
  bool HoldsSwitch(LayerPair pair) const;

  /// A character already seen, and its value, always 0.
  struct Seen {
    Engine::Ref<Character> character;
    float value = 0.0f;
  };
  /// Held by reference, so a character destroyed after its entry drops out and a later one is never taken for it.
  std::vector<Seen> _ignore;
  /// One entry per pass still running, each a layer pair switched off.
  std::vector<LayerPair> _pending;
};

}  // namespace Ravlin::Core
