#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Animator;
}

namespace Ravlin::NumberSystem {

class NumberBody;

/// A digit slot on a number character's body: it shows one digit at a time by cloning the digit's template
/// into itself, and as a whole it can shrink away and pop back in (the second digit of two-digit numbers).
class CharacterNumber final : public Engine::Component {
public:
  /// Whether the slot is meant to be shown.
  bool IsActive() const { return _isActive; }
  /// The animator of the shown clone, or null.
  Engine::Animator* GetAnimator() const;
  /// The shown clone, or null.
  NumberBody* GetNumberBody() const { return _currentNumberBody.Get(); }

  /// Shows or hides the slot: pops it in from 0 or shrinks it away over 0.25 s, at once with `force`.
  void SetActive(bool active, bool force = false);
  /// Shows the digit of `numberBody` (a template): the old clone dies and a clone pops in, unless the same
  /// digit is shown already. The clone is one parked under this slot when there is one, so changing numbers
  /// allocates nothing once the slot holds enough copies of each digit.
  void SetNumber(NumberBody& numberBody, bool force = false);
  /// Clones `numberBody` (a template) into the slot and parks the copy, unless one is parked already; returns
  /// the new copy or null. The number controller does this for every template when it is created, so a digit
  /// shown for the first time in a race costs no allocation.
  NumberBody* Reserve(NumberBody& numberBody);

protected:
  void OnCreate() override;

private:
  /// The slot's local scale on creation. The number controller above may hide the slot before the slot's own
  /// creation step runs, so the scale is also taken on first use.
  Engine::Vector3 MainScale();
  /// A clone of `numberBody` that has finished dying under this slot, or null.
  NumberBody* ParkedCopyOf(const NumberBody& numberBody) const;
  /// A new clone of `numberBody` under this slot.
  NumberBody* CloneOf(NumberBody& numberBody);

  Engine::Vector3 _mainScale = Engine::Vector3::One();
  bool _mainScaleTaken = false;
  Engine::Ref<NumberBody> _currentNumberBody;
  bool _isActive = false;
};

}  // namespace Ravlin::NumberSystem
