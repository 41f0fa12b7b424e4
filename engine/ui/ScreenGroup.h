#pragma once

#include "engine/core/Component.h"

namespace Engine {

class SceneObject;
class ScreenGroup;

/// What the screen groups over an element say about it, multiplied down the tree.
struct ScreenGroupState {
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;

  /// The state of an element that lies under `group` (null: no group) and under this state.
  ScreenGroupState Under(const ScreenGroup* group) const;
};

/// A container of screen elements with a common opacity and two switches: whether its elements react to input,
/// and whether they block input from reaching what lies behind. Both multiply down the tree: an element is as
/// opaque as the product of its groups' opacities, and a switch is on only when every group over it agrees. An
/// element that blocks but does not react takes the pointer from what lies behind it and does nothing with it;
/// one that does not block lets the pointer through.
class ScreenGroup : public Component {
public:
  /// Opacity, 0 to 1.
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;

  void Fields(FieldVisitor& visitor) override;

  /// The combined state of every enabled group on `object` and its ancestors.
  static ScreenGroupState StateOf(const SceneObject& object);
};

}  // namespace Engine
